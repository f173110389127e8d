// Feeds arbitrary text to the raw response reader. A refused file is refused at a line,
// with a message, the phase-column mode left as it was; a decimal comma is named only on a
// line that holds a comma between two digits, a separator only on a line with a field of
// numbers joined by it, and the line read as the first row only at the first row after two
// header lines. An accepted file has two header lines or fewer, and gives one point per
// row after them that is not blank, each read as the row writes it: every field of the row
// a whole finite number in C notation, the columns' values the row's first numbers, bit
// for bit, a phase column exactly where the first row holds three numbers or more, and no
// comma between two digits in a row whose numbers blanks or tabs separate. A header line
// that holds a row of numbers is named in a notice, and none other; so are numbers beyond
// the columns that most rows hold, by column; a row that holds more numbers than most rows,
// by its line, exactly those rows (RowWidthModel); and no accepted file holds such a row
// that may hold a number written with a comma among commas alone ("86,5", "1,000"), which a
// refusal names by its line, quoting it, with the counts the line and the rows around it
// hold. What a save would not write back (those columns and numbers, header lines other
// than the program's title and column header, a first row at 0 Hz, which opening moves) is
// named exactly when the file holds it. Frequencies and magnitudes are ones a measurement holds,
// phases finite; written back and read again the file gives the same points in the same
// order, to the decimals written, holds nothing a save would not write back, and names no
// further column and no header line.
#include "document/RawResponseFile.h"
#include "graph/Assert.h"
#include "graph/Mode.h"
#include "graph/TextLines.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/RowWidthModel.h"
#include "tests/fuzz/StrictRow.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
void Quiet(const char*, const char*, int) {}

std::vector<double> Values(const mwMatrix& m)
{
    std::vector<double> v(std::size_t(m.NumberOfElements()));
    if (!v.empty())
        m.CopyRealTo(v.data());
    return v;
}

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The rows after nHeader header lines that are not blank.
std::vector<std::string> Rows(const std::string& text, int nHeader)
{
    std::vector<std::string> rows;
    int nLine = 0;
    for (const std::string_view line : CTextLines(text))
        if (++nLine > nHeader && !IsBlank(line))
            rows.emplace_back(line);
    return rows;
}

// The line holds two numbers or more and nothing else.
bool IsRowOfNumbers(std::string_view line)
{
    const std::optional<std::vector<double>> fields = StrictFields(line);
    return fields && fields->size() >= 2 && !(BlankSeparated(line) && HoldsDecimalComma(line));
}

// Equal to the decimals written: half a unit of the last decimal, and the ulps a value
// that large has (44444441000.000046 written as 44444441000.00005 is one ulp away).
bool Near(double read, double taken, int decimals)
{
    const double tolerance =
        0.50001 * std::pow(10.0, -decimals) + 2.0 * DBL_EPSILON * std::fabs(taken);
    return std::fabs(read - taken) <= tolerance;
}

// The line of the text at nLine (1-based); empty beyond its end.
std::string LineAt(const std::string& text, int nLine)
{
    int n = 0;
    for (const std::string_view line : CTextLines(text))
        if (++n == nLine)
            return std::string(line);
    return {};
}

// The line of the first row: the first line after the two header lines that is not blank;
// 0 for none.
int FirstRowLine(const std::string& text)
{
    int nLine = 0;
    for (const std::string_view line : CTextLines(text))
        if (++nLine > 2 && !IsBlank(line))
            return nLine;
    return 0;
}

// A field of the row (between blanks, tabs and commas) of two numbers or more joined by
// the character c and nothing else.
bool JoinsNumbers(std::string_view row, char c)
{
    std::size_t first = row.find_first_not_of(" \t,");
    while (first != std::string_view::npos)
    {
        const std::size_t end = std::min(row.find_first_of(" \t,", first), row.size());
        const std::string field(row.substr(first, end - first));
        int nNumbers = 0;
        bool bAll = field.find(c) != std::string::npos;
        for (std::size_t at = 0; bAll && at <= field.size();)
        {
            const std::size_t next = std::min(field.find(c, at), field.size());
            if (next > at)
            {
                bAll = ParseWholeDouble(field.substr(at, next - at)).has_value();
                ++nNumbers;
            }
            at = next + 1;
        }
        if (bAll && nNumbers >= 2)
            return true;
        first = row.find_first_not_of(" \t,", end);
    }
    return false;
}

void CheckRefusal(const CRawResponseFile& file, const std::string& text, const CMode& mode,
                  int stateBefore)
{
    const std::string& error = file.GetError();
    if (file.GetErrorLine() < 1 || error.empty() || mode.GetState() != stateBefore)
        std::abort();
    const std::string line = LineAt(text, file.GetErrorLine());
    if (error.find("decimal comma") != std::string::npos && !HoldsDecimalComma(line))
        std::abort();
    constexpr std::string_view kSeparator = "The numbers of this line are separated by \"";
    if (error.rfind(kSeparator, 0) == 0 &&
        (error.size() <= kSeparator.size() || !JoinsNumbers(line, error[kSeparator.size()])))
        std::abort();
    if (error.find("is read as the first row") != std::string::npos &&
        (file.GetErrorLine() != FirstRowLine(text) ||
         error.rfind("Line " + std::to_string(file.GetErrorLine()) + " is read", 0) != 0))
        std::abort();
    // A row refused for numbers a comma may have made of one is such a row.
    CheckCommaJoinedRefusal(error, line, -1);
}

// What a save would not write back, as the reader must name it: columns beyond the
// file's that most rows hold (nUsual numbers), the numbers after the columns of rows that
// hold more (on wideLines), header lines other than the program's title and column header,
// and a first row at 0 Hz (on nFirstLine).
std::string NotWrittenBack(const std::string& text, int nHeader, std::size_t nColumns,
                           std::size_t nUsual, const std::vector<int>& wideLines, double dFirstHz,
                           double dSecondHz, int nFirstLine)
{
    std::string named;
    if (nUsual > nColumns)
        named = nUsual == nColumns + 1
                    ? "column " + std::to_string(nUsual)
                    : "columns " + std::to_string(nColumns + 1) +
                          (nUsual == nColumns + 2 ? " and " : " to ") + std::to_string(nUsual);
    const bool bOwnHeader =
        nHeader == 2 &&
        LineAt(text, 1) == "\"Loudspeaker Raw Response Data for the Morvane Program\"" &&
        LineAt(text, 2) == "       \"Hz\" \"Mag (dB)\"      \"deg\"";
    int nWritten = 0;
    for (int i = 1; i <= nHeader; ++i)
        nWritten += IsBlank(LineAt(text, i)) ? 0 : 1;
    std::vector<std::string> parts;
    if (!named.empty())
        parts.push_back(named);
    if (!wideLines.empty())
        parts.push_back(std::string("the numbers after the ") +
                        (nColumns == 3 ? "third" : "second") + " on " + NamedLines(wideLines));
    if (!bOwnHeader && nWritten > 0)
        parts.push_back(nWritten == 2 ? "its own title and column header" : "its own header line");
    if (dFirstHz == 0.0)
    {
        char point[64];
        std::snprintf(point, sizeof point, "%.4f", std::pow(10.0, std::log10(dSecondHz) / 2.0));
        parts.push_back("the row at 0 Hz on line " + std::to_string(nFirstLine) +
                        ", which opening changed into a point at " + point + " Hz");
    }
    std::string all;
    for (std::size_t i = 0; i < parts.size(); ++i)
        all += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return all;
}
// What the reader takes of the text, as one text: its points bit for bit, or where and why
// it refuses the text, the phase-column mode and what it names.
std::string ReadAs(const std::string& text, int nModeBefore)
{
    CMode mode;
    mode.SetState(nModeBefore);
    CRawResponseFile file(&mode);
    std::string read = file.OpenText(text, "fuzz.raw") ? "read" : "refused";
    read += std::to_string(file.GetErrorLine()) + file.GetError() + "|" +
            std::to_string(mode.GetState()) + file.GetOpeningNotice() + "|" +
            file.GetNotWrittenBack() + "|";
    mwMatrix f, m, p;
    if (file.Parse(&f, &m, &p))
        for (const mwMatrix* column : {&f, &m, &p})
            for (const double v : Values(*column))
                read.append(reinterpret_cast<const char*>(&v), sizeof v);
    return read;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mclSetAssertionHandler(&Quiet);
    const std::string text(data, data + size);
    // Its lines written by another program read alike.
    if (ReadAs(text, int(size % 2)) != ReadAs(InOtherLineForm(text), int(size % 2)))
        std::abort();
    CMode mode;
    mode.SetState(size % 2);
    const int stateBefore = mode.GetState();
    CRawResponseFile file(&mode);
    if (!file.OpenText(text, "fuzz.raw"))
    {
        CheckRefusal(file, text, mode, stateBefore);
        return 0;
    }
    mwMatrix f, m, p;
    file.Parse(&f, &m, &p);
    file.Close();
    const int n = f.NumberOfElements();
    if (n < 1 || m.NumberOfElements() != n || (mode.IsOn() && p.NumberOfElements() != n))
        std::abort();
    const std::vector<double> fv = Values(f), mv = Values(m);
    const std::vector<double> pv0 = mode.IsOn() ? Values(p) : std::vector<double>();

    // Each point is its row as written, after two header lines or fewer; the first row's
    // count gives the columns. The header lines are those after which the rows are the
    // points read.
    int nHeader = 2;
    while (nHeader >= 0 && Rows(text, nHeader).size() != std::size_t(n))
        --nHeader;
    if (nHeader < 0)
        std::abort();
    const std::vector<std::string> rows = Rows(text, nHeader);
    int nFirstLine = 0;
    for (int i = nHeader + 1; nFirstLine == 0; ++i)
        if (!IsBlank(LineAt(text, i)))
            nFirstLine = i;
    // The header lines of numbers, and only those, are named, with the first row's line.
    std::vector<int> numberLines;
    for (int i = 1; i <= nHeader; ++i)
        if (IsRowOfNumbers(LineAt(text, i)))
            numberLines.push_back(i);
    const std::string& notice = file.GetHeaderNumbersNotice();
    const std::string opening =
        numberLines.empty() ? std::string()
        : numberLines.size() == 1
            ? "The file was opened without line " + std::to_string(numberLines[0]) + " (\""
            : std::string("The file was opened without lines 1 (\"");
    const std::string closing = "first row, on line " + std::to_string(nFirstLine) + ".";
    if (numberLines.empty()
            ? !notice.empty()
            : notice.rfind(opening, 0) != 0 || notice.size() < closing.size() ||
                  notice.compare(notice.size() - closing.size(), closing.size(), closing) != 0)
        std::abort();
    const std::size_t nColumns = mode.IsOn() ? 3 : 2;
    CRowModel model;
    {
        int nLine = 0;
        for (const std::string_view line : CTextLines(text))
            if (++nLine > nHeader && !IsBlank(line))
                model.Take(nLine, line);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const std::optional<std::vector<double>> fields = StrictFields(rows[i]);
        if (!fields || fields->size() < nColumns || (*fields)[0] != fv[i] ||
            (*fields)[1] != mv[i] || (mode.IsOn() && (*fields)[2] != pv0[i]))
            std::abort();
        if (i == 0 && (fields->size() >= 3) != mode.IsOn())
            std::abort();
        if (BlankSeparated(rows[i]) && HoldsDecimalComma(rows[i]))
            std::abort();
    }
    // No row holds more numbers than most rows where a comma may have made two of one.
    if (model.FirstJoinedWideLine() != 0)
        std::abort();
    // The further columns most rows hold are named once, the rows that hold more by their
    // lines, exactly, and what a save would not write back exactly.
    const std::size_t nUsual = std::size_t(model.Usual());
    const std::vector<int> wide = model.WideLines();
    std::string wideNotice;
    if (!wide.empty())
    {
        const std::string named = NamedLines(wide);
        const bool bOne = wide.size() == 1;
        wideNotice = "L" + named.substr(1) + (bOne ? " holds" : " hold") +
                     " more numbers than the rows around " + (bOne ? "it: its" : "them: their") +
                     " numbers after the " + (nColumns == 3 ? "third" : "second") +
                     " were not read, and Save Raw Response File does not write them back.";
    }
    if (file.GetFurtherColumnsNotice().empty() != (nUsual <= nColumns) ||
        file.GetWideRowsNotice() != wideNotice ||
        file.GetNotWrittenBack() !=
            NotWrittenBack(text, nHeader, nColumns, nUsual, wide, fv[0], fv[1], nFirstLine))
        std::abort();
    for (int i = 0; i < n; ++i)
    {
        // A first row at 0 Hz stays 0 until opening repairs it; none is below 0 Hz.
        const double fi = fv[std::size_t(i)];
        if (!std::isfinite(fi) || (!(fi >= 0.001 && fi <= 10e6) && !(i == 0 && fi == 0.0)) ||
            !(std::fabs(mv[std::size_t(i)]) <= 1000.0))
            std::abort();
    }
    if (mode.IsOff())
        p = mwMatrix(n, 1, mwMatrix::kZeros);
    const std::vector<double> pv = Values(p);
    for (const double phase : pv)
        if (!std::isfinite(phase))
            std::abort();

    // What is written reads back in phase mode with the same point count.
    CRawResponseFile writer(&mode);
    std::string path = "/dev/null";
    writer.OpenForWrite(path);
    if (!writer.Write(f, m, p))
        std::abort();
    CRawResponseFile again(&mode);
    if (!again.OpenText(writer.GetText(), "again.raw") || again.GetPointCount() != n ||
        !mode.IsOn() || !again.GetOpeningNotice().empty())
        std::abort();
    // Only a first row at 0 Hz, written as it is, would be moved again.
    if (fv[0] != 0.0 && !again.GetNotWrittenBack().empty())
        std::abort();
    mwMatrix f2, m2, p2;
    again.Parse(&f2, &m2, &p2);
    const std::vector<double> fv2 = Values(f2), mv2 = Values(m2), pv2 = Values(p2);
    for (std::size_t i = 0; i < fv.size(); ++i)
        if (!Near(fv2[i], fv[i], 4) || !Near(mv2[i], mv[i], 5) || !Near(pv2[i], pv[i], 5))
            std::abort();
    return 0;
}
