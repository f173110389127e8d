// A file that a Windows editor saved as UTF-16 ("Unicode", little or big endian, with a byte
// order mark or without one) reads in every text reader as the same file saved as UTF-8: the
// measurement, the master points, the coefficient file and the filter parameter file. UTF-16
// that does not decode is named as UTF-16 by each of them.
#include "document/FilterCoeffFile.h"
#include "document/MasterPointGrid.h"
#include "document/MasterPtFile.h"
#include "document/RawResponseFile.h"
#include "filters/FilterLists.h"
#include "filters/FilterParameterFile.h"
#include "graph/CFormat.h"
#include "graph/Mode.h"
#include "tests/document/TempFolder.h"
#include "tests/support/Utf16Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace
{
// The UTF-16 of a text of ASCII characters and, where it holds one, the degree sign.
std::string Utf16(const std::string& utf8, bool bLittleEndian, bool bMark)
{
    // Each byte of the UTF-8 becomes one UTF-16 unit, which holds only for ASCII. The two-byte
    // degree sign C2 B0 is the one sequence folded into a single unit U+00B0. Near the end,
    // compare with length 2 sees one byte, so it fails and the byte passes through as itself.
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (utf8.compare(i, 2, "\xC2\xB0") == 0)
        {
            units += u'\u00B0';
            // This skips the B0 byte so that it is not also emitted as a unit of its own.
            ++i;
        }
        else
            units += char16_t(static_cast<unsigned char>(utf8[i]));
    return Utf16Bytes(units, bLittleEndian, bMark);
}

// What a reader took of a file: whether it read it, and all it gives, as text.
using CReader = std::function<std::string(const std::string& path)>;

// A refusal becomes "refused: " plus the reader's error. Otherwise the result is the opening
// notice, then every frequency, magnitude and phase value at 17 significant digits, so any
// difference in a parsed number shows in the compared text.
std::string ReadMeasurement(const std::string& path)
{
    CMode mode;
    CRawResponseFile file(&mode);
    std::string opened = path;
    if (!file.OpenForRead(opened))
        return "refused: " + file.GetError();
    mwMatrix f, m, p;
    file.Parse(&f, &m, &p);
    file.Close();
    // Putting the opening notice in the result makes any notice raised for the UTF-16 file but not
    // for the UTF-8 one a mismatch in the first test.
    std::string read = file.GetOpeningNotice();
    for (const mwMatrix* column : {&f, &m, &p})
        for (int i = 1; i <= column->NumberOfElements(); ++i)
            read += FormatC(" %.17g", column->RealElement(i));
    return read;
}

// Each of the three sections is read into its own grid and marked "section:" or "none:" by
// ReadSection's result, then each row's first two cells are listed as a/b. The sample text has no
// Lower Tolerance heading.
std::string ReadMasterPoints(const std::string& path)
{
    CMasterPtFile file;
    std::string opened = path;
    if (!file.OpenForRead(opened))
        return "refused: " + file.GetError();
    std::string read;
    for (const int section : {CMasterPtFile::kDesiredResponse, CMasterPtFile::kUpperTolerance,
                              CMasterPtFile::kLowerTolerance})
    {
        // The grid flag is false only for the desired response and true for both tolerance
        // sections.
        CMemoryMasterPointGrid grid(section != CMasterPtFile::kDesiredResponse);
        read += file.ReadSection(section, &grid) ? " section:" : " none:";
        for (int row = 1; row <= grid.GetDataRows(); ++row)
            read += " " + grid.Cell(row, 1) + "/" + grid.Cell(row, 2);
    }
    file.Close();
    return read;
}

// A failed open or a failed Validate is refused with the reader's error. After that, GetRowCount
// numerator rows and then as many denominator rows go into one array. Its values follow the row
// count and come before the read notice.
std::string ReadCoefficients(const std::string& path)
{
    FilterCoeffFile file(nullptr);
    std::string opened = path;
    if (!file.OpenForRead(opened))
        return "refused: " + file.GetError();
    if (!file.Validate())
        return "refused: " + file.GetError();
    std::string read = FormatC("%d rows", file.GetRowCount());
    CMatrixPtrArray rows;
    file.SkipToNumeratorRows();
    // Both loops use GetRowCount, so the numerator and denominator are each read with that one
    // count.
    for (int i = 0; i < file.GetRowCount(); ++i)
        file.ReadCoefficientRow(rows);
    file.SkipToDenominatorRows();
    for (int i = 0; i < file.GetRowCount(); ++i)
        file.ReadCoefficientRow(rows);
    for (int i = 0; i < rows.GetSize(); ++i)
        for (int j = 1; j <= rows.GetAt(i).NumberOfElements(); ++j)
            read += FormatC(" %.17g", rows.GetAt(i).RealElement(j));
    return read + " " + file.GetReadNotice();
}

// The file is loaded into filter lists at 48000 Hz and written back out. The comparison therefore
// covers every parsed parameter, plus the read notice and what was not written back.
std::string ReadParameters(const std::string& path)
{
    CFilterLists lists;
    CFilterParameterFile file;
    std::string error;
    if (!file.OpenFile(path, lists, 48000, error))
        return "refused: " + error;
    std::ostringstream written;
    CFilterParameterFile::WriteFilters(lists, written);
    return written.str() + file.GetReadNotice() + file.GetNotWrittenBack();
}

struct CReaderCase
{
    const char* name;
    CReader read;
    // The only non-ASCII character in any text is the degree sign in the measurement's title, the
    // one character Utf16 converts beyond ASCII.
    std::string text; // in UTF-8
};

// Every text ends its lines in CRLF. The in-memory test takes entries 0 to 2 by position, so their
// order matters.
const CReaderCase kReaders[] = {
    {"Measurement", ReadMeasurement,
     "\"Speaker, 0\xC2\xB0\"\r\n\"Hz\" \"Mag (dB)\" \"deg\"\r\n  100.0000,  -3.50000,  45.00000\r\n"
     "  1000.5000,  -1.25000,  -10.00000\r\n"},
    {"MasterPoints", ReadMasterPoints,
     "Desired Response\r\n100 -3\r\n1000 0\r\nUpper Tolerance\r\n100 -1\r\n"},
    {"Coefficients", ReadCoefficients,
     "H(Z) = B(Z)/A(Z)\r\n   b0   b1   b2\r\n   1.000000000000000   -1.900000000000000    "
     "0.905000000000000 \r\n   a0   a1   a2\r\n   1.000000000000000   -1.800000000000000    "
     "0.810000000000000 \r\n"},
    {"Parameters", ReadParameters,
     "EQ-1, -3.000000, 100.000000, 1000.000000, Yes, Yes, 1\r\n"
     "HPB-1, 40.000000, Yes, 2\r\n"},
};

// The UTF-8 file is read first and must not be refused. Its result is then the expected text for
// all four UTF-16 forms: both byte orders, each with and without a mark.
TEST(Utf16Files, EveryReaderReadsUtf16AsTheSameFileInUtf8)
{
    TempFolder folder;
    for (const CReaderCase& reader : kReaders)
    {
        SCOPED_TRACE(reader.name);
        const std::string utf8 = folder.Path(std::string(reader.name) + "-utf8.txt");
        WriteFileBytes(utf8, reader.text);
        const std::string asUtf8 = reader.read(utf8);
        ASSERT_EQ(asUtf8.find("refused"), std::string::npos) << asUtf8;
        for (const bool bLittleEndian : {true, false})
            for (const bool bMark : {true, false})
            {
                SCOPED_TRACE(FormatC("little endian %d, mark %d", bLittleEndian, bMark));
                // One path is reused for all four forms, each overwriting the last, so the path
                // substitution below is the same each time.
                const std::string utf16 = folder.Path(std::string(reader.name) + "-utf16.txt");
                WriteFileBytes(utf16, Utf16(reader.text, bLittleEndian, bMark));
                std::string read = reader.read(utf16);
                // The measurement's notices name no file; the others' name it by its path.
                if (const std::size_t at = read.find(utf16); at != std::string::npos)
                    read.replace(at, utf16.size(), utf8);
                EXPECT_EQ(read, asUtf8);
            }
    }
}

// The little-endian text with a mark is cut by its last byte. That leaves an odd byte count and
// the final line feed's unit half written. Every reader must refuse it, say UTF-16 and name the
// path.
TEST(Utf16Files, EveryReaderNamesUtf16ThatDoesNotDecode)
{
    TempFolder folder;
    for (const CReaderCase& reader : kReaders)
    {
        SCOPED_TRACE(reader.name);
        const std::string path = folder.Path(std::string(reader.name) + "-cut.txt");
        const std::string whole = Utf16(reader.text, true, true);
        WriteFileBytes(path, whole.substr(0, whole.size() - 1));
        const std::string read = reader.read(path);
        // rfind from position 0 can match only at the start, so the result must begin with
        // "refused: ".
        EXPECT_EQ(read.rfind("refused: ", 0), 0u) << read;
        EXPECT_NE(read.find("UTF-16"), std::string::npos) << read;
        EXPECT_NE(read.find(path), std::string::npos) << read;
    }
}
} // namespace

namespace
{
// The readers of file contents already in memory (OpenText), as the fuzz targets reach them,
// take UTF-16 as the file readers do.
TEST(Utf16Files, ContentsInMemoryReadAsTheFileInUtf8)
{
    // OpenText is given the text and a file name of its own. Unlike the file reader, no opening
    // notice is added to the result.
    const auto measurement = [](const std::string& text)
    {
        CMode mode;
        CRawResponseFile file(&mode);
        if (!file.OpenText(text, "speaker.raw"))
            return "refused: " + file.GetError();
        mwMatrix f, m, p;
        file.Parse(&f, &m, &p);
        std::string read;
        for (const mwMatrix* column : {&f, &m, &p})
            for (int i = 1; i <= column->NumberOfElements(); ++i)
                read += FormatC(" %.17g", column->RealElement(i));
        return read;
    };
    const auto masterPoints = [](const std::string& text)
    {
        CMasterPtFile file;
        if (!file.OpenText(text, "speaker.mpt"))
            return "refused: " + file.GetError();
        CMemoryMasterPointGrid grid(false);
        // Only the desired response is read: an empty prefix when it is found, "none" otherwise.
        std::string read = file.ReadSection(CMasterPtFile::kDesiredResponse, &grid) ? "" : "none";
        for (int row = 1; row <= grid.GetDataRows(); ++row)
            read += " " + grid.Cell(row, 1) + "/" + grid.Cell(row, 2);
        return read;
    };
    const auto coefficients = [](const std::string& text)
    {
        FilterCoeffFile file(nullptr);
        if (!file.OpenText(text, "speaker.flt") || !file.Validate())
            return "refused: " + file.GetError();
        CMatrixPtrArray rows;
        file.SkipToNumeratorRows();
        // One numerator row and one denominator row are read, which is every row of the sample's
        // single section.
        file.ReadCoefficientRow(rows);
        file.SkipToDenominatorRows();
        file.ReadCoefficientRow(rows);
        std::string read;
        for (int i = 0; i < rows.GetSize(); ++i)
            for (int j = 1; j <= rows.GetAt(i).NumberOfElements(); ++j)
                read += FormatC(" %.17g", rows.GetAt(i).RealElement(j));
        return read;
    };
    // The texts come from kReaders by position: 0 is the measurement, 1 the master points and 2
    // the coefficients.
    const struct
    {
        const char* name;
        std::function<std::string(const std::string&)> read;
        std::string text;
    } readers[] = {{"Measurement", measurement, kReaders[0].text},
                   {"MasterPoints", masterPoints, kReaders[1].text},
                   {"Coefficients", coefficients, kReaders[2].text}};
    for (const auto& reader : readers)
    {
        SCOPED_TRACE(reader.name);
        const std::string asUtf8 = reader.read(reader.text);
        ASSERT_EQ(asUtf8.find("refused"), std::string::npos) << asUtf8;
        // An empty result would make the comparison hold trivially, so the UTF-8 read must yield
        // some value.
        ASSERT_FALSE(asUtf8.empty());
        for (const bool bLittleEndian : {true, false})
            EXPECT_EQ(reader.read(Utf16(reader.text, bLittleEndian, true)), asUtf8);
    }
}
} // namespace
