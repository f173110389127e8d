// Every text reader of the program reads a file alike whichever program wrote it: with a
// UTF-8 byte order mark in front, as many editors save one, or without, and with its lines
// ended by LF, CR LF or a CR alone, as older exports end them. Each reader reads every form
// of one file; what it read is told as one text, which is the same for every form and the
// one the file holds.
#include "device/DeviceDataCheck.h"
#include "device/DeviceDataText.h"
#include "device/EqFile.h"
#include "document/FilterCoeffFile.h"
#include "document/MasterPointGrid.h"
#include "document/MasterPtFile.h"
#include "document/RawResponseFile.h"
#include "filters/FilterLists.h"
#include "filters/FilterParameterFile.h"
#include "filters/MatrixPtrArray.h"
#include "graph/CFormat.h"
#include "graph/Mode.h"
#include "matrix/libinit.h"
#include "numerics/filio81.h"
#include "numerics/filio_p81.h"
#include "shell/QtSettingsStore.h"
#include "tests/document/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Kept at namespace scope, so it is constructed before any test in this file runs and lives until
// the program ends, past every mwMatrix the readers build.
mwLibraryInit s_libraryInit;

// The three bytes of the UTF-8 byte order mark, written in front of the marked forms of each file.
const char* const kByteOrderMark = "\xEF\xBB\xBF";

// The text, whose lines end in "\n", with its lines ended by end and the mark in front.
std::string Form(const std::string& text, const std::string& mark, const std::string& end)
{
    // Starts with the mark, then copies the text and swaps each "\n" for end. For example,
    // "a\nb\n" with no mark and CR LF gives "a\r\nb\r\n", and with CR alone gives "a\rb\r".
    std::string form = mark;
    for (const char c : text)
        form += c == '\n' ? end : std::string(1, c);
    return form;
}

// A file of the device tests' data, its lines ended by "\n".
std::string DeviceData(const std::string& name)
{
    // Drops every '\r', so a data file stored with CR LF becomes the LF text that Form expects.
    // For example, "x\r\ny\r\n" reads as "x\ny\n".
    std::string text;
    for (const char c : ReadFileBytes(std::string(MORVANE_DEVICE_DATA_DIR) + "/" + name))
        if (c != '\r')
            text += c;
    return text;
}

// Elements are indexed from 1. The first one has no leading space, and an empty matrix gives "".
// %.9g writes 100.0000 as "100" and -3.50000 as "-3.5", so the expected texts need no trailing
// zeros.
std::string Numbers(const mwMatrix& m)
{
    std::string text;
    for (int i = 1; i <= m.NumberOfElements(); ++i)
        text += FormatC(i == 1 ? "%.9g" : " %.9g", m.RealElement(i));
    return text;
}

// Element returns the real part and writes the imaginary part through the pointer. %+ always
// prints the imaginary part's sign, so 1 prints as "1.000000+0.000000i".
std::string ComplexNumbers(const mwMatrix& m)
{
    std::string text;
    for (int i = 1; i <= m.NumberOfElements(); ++i)
    {
        double imag = 0.0;
        const double real = m.Element(&imag, i);
        text += FormatC(i == 1 ? "%.6f%+.6fi" : " %.6f%+.6fi", real, imag);
    }
    return text;
}

// A refusal comes back as text with its line, so it shows up as a mismatch against read_as rather
// than stopping the test. Otherwise the frequencies, magnitudes and phases are joined by " | ",
// followed by the opening notice and the not-written-back note. When both are empty, the result
// ends in "|  | ".
std::string ReadRaw(const std::string& path)
{
    CMode mode;
    CRawResponseFile file(&mode);
    std::string name = path;
    if (!file.OpenForRead(name))
        return FormatC("refused at line %d: ", file.GetErrorLine()) + file.GetError();
    mwMatrix f, m, p;
    file.Parse(&f, &m, &p);
    return Numbers(f) + " | " + Numbers(m) + " | " + Numbers(p) + " | " + file.GetOpeningNotice() +
           " | " + file.GetNotWrittenBack();
}

// Reads the three sections in this order. Each section's rows start at 1 and stop at the first row
// whose column 0 is "*". Each point adds "f a, " and each section ends with "| ", so one point at
// 100 Hz and 1 dB gives "100 1, | ".
std::string ReadMasterPoints(const std::string& path)
{
    CMasterPtFile file;
    std::string name = path;
    if (!file.OpenForRead(name))
        return FormatC("refused at line %d: ", file.GetErrorLine()) + file.GetError();
    std::string read;
    for (const int nSection : {CMasterPtFile::kDesiredResponse, CMasterPtFile::kUpperTolerance,
                               CMasterPtFile::kLowerTolerance})
    {
        CMemoryMasterPointGrid grid;
        file.ReadSection(nSection, &grid);
        for (int row = 1; grid.Cell(row, 0) != "*"; ++row)
            read += FormatC("%g %g, ", grid.GetFrequency(row), grid.GetAmplitude(row));
        read += "| ";
    }
    return read + file.GetSkippedLinesNote();
}

// The calls keep the file's order: open and validate, take the row count, skip to the numerator
// rows and read n of them, then skip to the denominator rows and read n more. Row i of each list
// is then paired as "b / a; ".
std::string ReadCoefficients(const std::string& path)
{
    FilterCoeffFile file(nullptr);
    std::string name = path;
    if (!file.OpenForRead(name) || !file.Validate())
        return "refused: " + file.GetError();
    CMatrixPtrArray numerators, denominators;
    const int n = file.GetRowCount();
    file.SkipToNumeratorRows();
    for (int i = 0; i < n; ++i)
        file.ReadCoefficientRow(numerators);
    file.SkipToDenominatorRows();
    for (int i = 0; i < n; ++i)
        file.ReadCoefficientRow(denominators);
    file.Close();
    std::string read;
    for (int i = 0; i < n; ++i)
        read += Numbers(numerators.GetAt(i)) + " / " + Numbers(denominators.GetAt(i)) + "; ";
    return read;
}

// What was read is shown by writing the filter lists back out. In the expected text, the written
// lines end in CR LF and EQ-1 comes before HPB-1, whatever the input's line ends.
std::string ReadParameters(const std::string& path)
{
    CFilterParameterFile file;
    CFilterLists lists;
    std::string error;
    if (!file.OpenFile(path, lists, 48000, error))
        return FormatC("refused at line %d: ", file.GetErrorLine()) + error;
    std::ostringstream written;
    CFilterParameterFile::WriteFilters(lists, written);
    return written.str() + "| " + file.GetNotWrittenBack();
}

// For the device cases, the expected text is the data file re-ended in CR LF, and the joined lines
// are compared against that.
std::string ReadDeviceData(const std::string& path, const CDeviceDataRules& rules)
{
    std::vector<std::string> lines;
    std::string error;
    if (!CEqFile::ReadDeviceData(path, rules, lines, error))
        return "refused: " + error;
    return JoinDeviceDataLines(lines);
}

// The reader fills the response and count through the pointers and returns the frequencies; the
// path is passed as a matrix. In the expected texts, 20 dB reads as 10 and 0 dB as 1. With a
// phase, 0 dB at 90 degrees reads as 0+1i and 20 dB at 180 degrees as -10.
template <typename Reader> std::string ReadPoints(const Reader& reader, const std::string& path)
{
    mwMatrix response, count;
    const mwMatrix frequencies = reader(&response, &count, mwMatrix(path.c_str()));
    return Numbers(frequencies) + " | " + ComplexNumbers(response) + " | " + Numbers(count);
}

// Reads one key as text and one as an integer from the MVQ_Settings group. Each result is prefixed
// by its success flag as 1 or 0, so a missing key shows up as "0" and an empty value.
std::string ReadSettings(const std::string& path)
{
    const CQtSettingsStore store(path, "MVQ_Settings");
    std::string top;
    int nRate = 0;
    const bool bTop = store.ReadText("SpeakerMax_db", top);
    const bool bRate = store.ReadInt("SamplingFrequency", nRate);
    return FormatC("%d %s, %d %d", bTop, top.c_str(), bRate, nRate);
}

// One reader case: a sample file in LF form, the reader to run on each form of it, and the single
// text every form must read as.
struct CReaderCase
{
    const char* name;
    const char* extension;
    std::string text; // lines ended by "\n"
    std::function<std::string(const std::string& path)> read;
    std::string read_as; // what the reader reads from every form of the text
};

std::vector<CReaderCase> ReaderCases()
{
    const std::string raw = "\"Loudspeaker Raw Response Data for the Morvane Program\"\n"
                            "       \"Hz\" \"Mag (dB)\"      \"deg\"\n"
                            "  100.0000,  -3.50000,  45.00000\n"
                            "  200.0000,  -4.00000,   5.00000\n";
    const std::string eq = DeviceData("qzx2201.eq");
    const std::string family = DeviceData("speaker.EQ241X");
    // The device readers' expected texts are the data files with each line ended by CR LF.
    const std::string eqLines = Form(eq, "", "\r\n");
    const std::string familyLines = Form(family, "", "\r\n");
    return {
        {"RawResponse", ".raw", raw, ReadRaw, "100 200 | -3.5 -4 | 45 5 |  | "},
        // A measurement with no header line, as other programs write one.
        {"RawResponseWithoutHeader", ".txt", "100 -3.5 45\n200 -4 5\n", ReadRaw,
         "100 200 | -3.5 -4 | 45 5 |  | "},
        {"MasterPoints", ".mpt",
         "Desired Response\n100.000000, 1.000000\n200, 2\nUpper Tolerance\n100, 4\n200, 5\n"
         "Lower Tolerance\n100, -2\n200, -1\n",
         ReadMasterPoints, "100 1, 200 2, | 100 4, 200 5, | 100 -2, 200 -1, | "},
        {"FilterCoefficients", ".flt",
         "H(Z) = B(Z)/A(Z) = [b0 + b1*Z^-1 + b2*Z^-2] / [a0 + a1*Z^-1 + a2*Z^-2]\n"
         "   b0                   b1                   b2\n"
         "   1.000000000000000    -1.900000000000000    0.950000000000000 \n"
         "   a0                   a1                   a2\n"
         "   1.000000000000000    -1.800000000000000    0.850000000000000 \n",
         ReadCoefficients, "1 -1.9 0.95 / 1 -1.8 0.85; "},
        {"FilterParameters", ".par",
         "HPB-1, 40.000000, Yes, 2\nEQ-1, -3.000000, 2.000000, 1000.000000, No, Yes, 1\n",
         ReadParameters,
         "EQ-1, -3.000000, 2.000000, 1000.000000, No, Yes, 1\r\nHPB-1, 40.000000, Yes, 2\r\n| "},
        {"QZX2201DeviceData", ".eq", eq,
         [](const std::string& path) { return ReadDeviceData(path, EqDataRules(48000)); }, eqLines},
        {"QZX2410DeviceData", ".EQ241X", family,
         [](const std::string& path)
         { return ReadDeviceData(path, FamilyDataRules(false, 48000)); },
         familyLines},
        {"PointPairs", ".txt", "Speaker\nFreq, dB\n100, 0\n1000, 20\n",
         [](const std::string& path) { return ReadPoints(filio81, path); },
         "100 1000 | 1.000000+0.000000i 10.000000+0.000000i | 2"},
        {"PointTriples", ".txt", "Speaker\nFreq, dB, deg\n100, 0, 90\n1000, 20, 180\n",
         [](const std::string& path) { return ReadPoints(filio_p81, path); },
         "100 1000 | 0.000000+1.000000i -10.000000+0.000000i | 2"},
        {"SettingsProfile", ".conf",
         "[MVQ_Settings]\nSamplingFrequency=44100\nSpeakerMax_db=40.000000\n", ReadSettings,
         "1 40.000000, 1 44100"},
    };
}
} // namespace

// Each reader gets two marks times three line ends, so six files. Each file is compared with the
// same read_as.
TEST(TextReaders, EveryReaderReadsEveryLineEndWithAndWithoutAByteOrderMark)
{
    TempFolder folder;
    for (const CReaderCase& reader : ReaderCases())
    {
        // Stops the whole test at a case with no text, since every form of an empty text would
        // read alike.
        ASSERT_FALSE(reader.text.empty()) << reader.name << ": its text is missing";
        int nForm = 0;
        for (const std::string mark : {"", kByteOrderMark})
            for (const char* end : {"\n", "\r\n", "\r"})
            {
                // "\n" is LF. "\r\n" has "\n" second, so it is CR LF. For "\r", end[1] is the
                // string's terminating zero, so it falls to CR.
                const std::string form = FormatC("%s with %s line ends%s", reader.name,
                                                 end[0] == '\n'   ? "LF"
                                                 : end[1] == '\n' ? "CR LF"
                                                                  : "CR",
                                                 mark.empty() ? "" : " and a byte order mark");
                // nForm runs from 1 to 6 within each reader, so no form overwrites another one's
                // file. The extension stays last, where the readers may look at it.
                const std::string path =
                    folder.Path(reader.name + std::to_string(++nForm) + reader.extension);
                WriteFileBytes(path, Form(reader.text, mark, end));
                EXPECT_EQ(reader.read(path), reader.read_as) << form;
            }
    }
}
