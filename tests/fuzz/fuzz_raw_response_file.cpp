// Feeds arbitrary text to the raw response reader, and a measurement that the program's own
// writer wrote from values drawn from the fuzzer's bytes and that a person then edited.
//
// Arbitrary text: a refused file is refused at a line, with a message, the phase-column mode
// left as it was; a decimal comma is named only on a line that holds a comma between two
// digits, a separator only on a line with a field of numbers joined by it, and the line read
// as the first row only at the first row after two header lines. An accepted file has two
// header lines or fewer, and gives one point per row after them that is not blank; a row
// that holds no comma between two digits is read as it writes it: every field a whole finite
// number in C notation, the columns' values the row's first numbers, bit for bit, a phase
// column exactly where the first row holds three numbers or more. A header line that holds a
// row of numbers is named in a notice, and none other; header lines other than the program's
// title and column header and a first row at 0 Hz are named as what a save would not write
// back. Frequencies and magnitudes are ones a measurement holds, phases finite; written back
// and read again the file gives the same points in the same order, to the decimals written,
// holds nothing a save would not write back, and names nothing.
//
// A column header that names the columns in another order is read in that order, named in the
// notice with the column of each quantity: the points are those columns of the rows. A refusal
// for a column the header names as a quantity the program does not take is at a header line
// that holds the name it quotes, a name of a quantity or a unit.
//
// UTF-16: a text of ASCII characters reads alike in UTF-16 (either byte order, with a byte
// order mark or without one), and UTF-16 of ASCII characters as its text; other UTF-16 is read
// or named as UTF-16.
//
// A measurement written and edited (WrittenRows): its points, its header (the program's title
// and column header, a header line of another program, one of another program that names the
// phase before the level, with its rows in that order, one that names the frequency in kHz,
// or none) and the edit of a person to
// one row after line 2 (or, under a column header, to every row: decimal commas among commas,
// thousands separators) are drawn from the bytes. An edit that keeps the numbers as written
// opens with the points written and names nothing; any other opens with the points written,
// or names the edited line: the file is refused at it, or a notice names it where its point
// is not the one written.
#include "document/RawResponseFile.h"
#include "graph/Assert.h"
#include "graph/Convert.h"
#include "graph/Mode.h"
#include "graph/TextLines.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/StrictRow.h"
#include "tests/fuzz/WrittenRows.h"

#include <algorithm>
#include <cctype>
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

// The name, in lower case, holds a word of a quantity or a unit.
bool NamesAQuantity(std::string name)
{
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word :
         {"hz", "freq", "f",     "db",  "spl", "mag", "level", "gain", "ampl", "lin",
          "pa", "v",    "phase", "deg", "rad", "ohm", "imp",   "time", "ms",   "s"})
        if (name.find(word) != std::string::npos)
            return true;
    return false;
}

void CheckRefusal(const CRawResponseFile& file, const std::string& text, const CMode& mode,
                  int stateBefore)
{
    const std::string& error = file.GetError();
    if (file.GetErrorLine() < 1 || error.empty() || mode.GetState() != stateBefore)
        std::abort();
    const std::string line = LineAt(text, file.GetErrorLine());
    constexpr std::string_view kForeign = "The column header names column ";
    if (error.rfind(kForeign, 0) == 0)
    {
        const std::size_t open = error.find('"');
        const std::size_t close = error.find("\", as ", open);
        if (file.GetErrorLine() > 2 || open == std::string::npos || close == std::string::npos)
            std::abort();
        // The name as a message quotes it: up to a zero byte, a long one by its start.
        std::string name = error.substr(open + 1, close - open - 1);
        if (name.size() > 3 && name.ends_with("..."))
            name.resize(name.size() - 3);
        // A name in one pair of quotes is quoted without them.
        std::string unquoted = line;
        std::erase(unquoted, '"');
        if ((line.find(name) == std::string::npos && unquoted.find(name) == std::string::npos) ||
            !NamesAQuantity(line))
            std::abort();
        // The name quoted may hold any text.
        return;
    }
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
}

// What a save would not write back that the reader must name, apart from numbers beyond the
// columns: header lines other than the program's title and column header, and a first row at
// 0 Hz (on nFirstLine), which opening moves.
bool NamesWhatIsNotWrittenBack(const std::string& notWrittenBack, const std::string& text,
                               int nHeader, double dFirstHz, int nFirstLine)
{
    const bool bOwnHeader =
        nHeader == 2 &&
        LineAt(text, 1) == "\"Loudspeaker Raw Response Data for the Morvane Program\"" &&
        LineAt(text, 2) == "       \"Hz\" \"Mag (dB)\"      \"deg\"";
    int nWritten = 0;
    for (int i = 1; i <= nHeader; ++i)
        nWritten += IsBlank(LineAt(text, i)) ? 0 : 1;
    const auto names = [&notWrittenBack](const std::string& part)
    { return notWrittenBack.find(part) != std::string::npos; };
    return names("its own title and column header") == (!bOwnHeader && nWritten == 2) &&
           names("its own header line") == (!bOwnHeader && nWritten == 1) &&
           names("the row at 0 Hz on line " + std::to_string(nFirstLine) + ",") ==
               (dFirstHz == 0.0);
}

// The columns (1-based) the notice says the frequency, the magnitude and the phase were read
// from, where the column header names them in another order; none otherwise (0 for a phase
// not read).
struct COrder
{
    bool bOther = false;
    int f = 1, m = 2, p = 3;
};

COrder OrderOfNotice(const std::string& notice)
{
    COrder order;
    const std::size_t at = notice.find("names the columns in another order: the frequency is read "
                                       "from column ");
    if (at == std::string::npos)
        return order;
    order.bOther = true;
    order.p = 0;
    const std::string rest = notice.substr(at);
    const auto number = [&rest](const std::string& before)
    {
        const std::size_t where = rest.find(before);
        return where == std::string::npos ? 0 : std::atoi(rest.c_str() + where + before.size());
    };
    order.f = number("frequency is read from column ");
    order.m = number("the magnitude from column ");
    order.p = number("and the phase from column ");
    return order;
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

// The headers a measurement is written with: the program's title and column header, a column
// header of another program in their place, or none.
enum class EHeader
{
    kOwn,
    kOtherProgram,
    kNone,
    kPhaseBeforeLevel, // "Freq(Hz),Phase(deg),SPL(dB)" over rows written in that order
    kKilohertz,        // "Freq (kHz) SPL (dB) Phase (deg)": refused at the header
    kCount,
};

// The row written "  f, m, p" with its numbers in the order f, p, m, parted by commas alone.
std::string PhaseBeforeLevel(const std::string& row)
{
    const std::size_t first = row.find(',');
    const std::size_t second = row.find(',', first + 1);
    const auto field = [](std::string_view text) { return std::string(Trimmed(text)); };
    return field(std::string_view(row).substr(0, first)) + "," +
           field(std::string_view(row).substr(second + 1)) + "," +
           field(std::string_view(row).substr(first + 1, second - first - 1));
}

// A measurement drawn from the bytes, written by the program's writer, with its header and a
// person's edit; then opened, and the oracle above checked.
void CheckWrittenAndEdited(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes bytes(data, size);
    const std::size_t n = 2 + bytes.Byte() % 40;
    std::vector<double> f(n), m(n), p(n);
    double dHz = bytes.LogBetween(0.001, 1e5);
    for (std::size_t i = 0; i < n; ++i)
    {
        // Some steps closer than the four decimals a frequency is written with.
        f[i] = dHz;
        const unsigned step = bytes.Byte();
        dHz = step < 16 ? std::nextafter(dHz, 1e7) + step * 1e-9 : dHz * (1.0 + step / 256.0);
        m[i] = bytes.Between(-1000.0, 1000.0);
        p[i] = bytes.Between(-2000.0, 2000.0);
    }
    if (f.back() > 1e7)
        return;
    const EHeader header = EHeader(bytes.Byte() % unsigned(EHeader::kCount));
    const unsigned utf16 = bytes.Byte();
    const EPersonEdit edit = EPersonEdit(bytes.Byte() % unsigned(EPersonEdit::kCount));
    // Under a column header, decimal commas or thousands separators in every row, as a program
    // set to another language writes them.
    const bool bEveryRow = header != EHeader::kNone && header != EHeader::kPhaseBeforeLevel &&
                           bytes.Byte() % 2 == 0 &&
                           (edit == EPersonEdit::kDecimalCommasAmongCommas ||
                            edit == EPersonEdit::kThousandsAmongCommas);
    const unsigned pick = bytes.Byte();

    CMode mode;
    CRawResponseFile writer(&mode);
    std::string path = "/dev/null";
    writer.OpenForWrite(path);
    if (!writer.Write(mwMatrix(int(n), 1, f.data(), nullptr, 1),
                      mwMatrix(int(n), 1, m.data(), nullptr, 1),
                      mwMatrix(int(n), 1, p.data(), nullptr, 1)))
        std::abort();
    std::vector<std::string> lines = LinesOfText(writer.GetText());
    if (header != EHeader::kOwn)
        lines.erase(lines.begin(), lines.begin() + 2);
    if (header == EHeader::kPhaseBeforeLevel)
        for (std::string& row : lines)
            row = PhaseBeforeLevel(row);
    if (header == EHeader::kOtherProgram)
        lines.insert(lines.begin(), "Freq (Hz) SPL (dB) Phase (deg)");
    if (header == EHeader::kPhaseBeforeLevel)
        lines.insert(lines.begin(), "Freq(Hz),Phase(deg),SPL(dB)");
    if (header == EHeader::kKilohertz)
        lines.insert(lines.begin(), "Freq (kHz) SPL (dB) Phase (deg)");
    const int nFirstRow = header == EHeader::kOwn ? 3 : header == EHeader::kNone ? 1 : 2;
    // Lines 1 and 2 may be header lines to the reader: the person edits the rows after them,
    // one of them after the first row (a first row edited to 0 Hz would be moved, and the row
    // after it named), or every one.
    std::vector<int> edited;
    const int nFirstEdited = bEveryRow ? 3 : std::max(4, nFirstRow + 1);
    for (int nLine = nFirstEdited; nLine <= int(lines.size()); ++nLine)
        if (bEveryRow || nLine == nFirstEdited + int(pick % (lines.size() + 1 - nFirstEdited)))
            edited.push_back(nLine);
    for (const int nLine : edited)
        lines[std::size_t(nLine - 1)] = EditedLine(lines[std::size_t(nLine - 1)], edit, pick);
    std::string text = TextOfLines(lines);
    // Saved as UTF-16 by a Windows editor, about half of the time: it reads as its text.
    if (utf16 % 2 == 0 && IsAsciiText(text))
        text = SomeUtf16Of(text, utf16 / 2);
    const auto isEdited = [&edited](int nLine)
    { return std::find(edited.begin(), edited.end(), nLine) != edited.end(); };

    CRawResponseFile file(&mode);
    const bool bRead = file.OpenText(text, "edited.raw");
    // A frequency in kHz is named at its header line, before any row.
    if (header == EHeader::kKilohertz)
    {
        if (bRead || file.GetErrorLine() != 1 ||
            file.GetError().find("\"Freq (kHz)\", as a frequency in kHz") == std::string::npos)
            std::abort();
        return;
    }
    if (!bRead)
    {
        if (KeepsTheNumbers(edit) || !isEdited(file.GetErrorLine()))
            std::abort();
        return;
    }
    mwMatrix fr, mr, pr;
    file.Parse(&fr, &mr, &pr);
    const std::vector<double> fv = Values(fr), mv = Values(mr), pv = Values(pr);
    std::string notice = file.GetOpeningNotice();
    // The phase before the level is followed, and named.
    const std::string kOrder = "The column header on line 1 names the columns in another order: "
                               "the frequency is read from column 1, the magnitude from column 3 "
                               "and the phase from column 2.";
    if (header == EHeader::kPhaseBeforeLevel)
    {
        if (notice.rfind(kOrder, 0) != 0)
            std::abort();
        notice.erase(0, std::min(notice.size(), kOrder.size() + 2));
    }
    if (fv.size() != n || !mode.IsOn() || pv.size() != n ||
        (KeepsTheNumbers(edit) && !notice.empty()))
        std::abort();
    for (std::size_t i = 0; i < n; ++i)
    {
        const int nLine = nFirstRow + int(i);
        const bool bWritten = NearWritten(fv[i], f[i], 4) && NearWritten(mv[i], m[i], 5) &&
                              NearWritten(pv[i], p[i], 5);
        if (!bWritten && (KeepsTheNumbers(edit) || !isEdited(nLine) || !NamesLine(notice, nLine)))
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mclSetAssertionHandler(&Quiet);
    CheckWrittenAndEdited(data, size);
    std::string text(data, data + size);
    std::string ascii;
    switch (Utf16Form(text, ascii))
    {
    case EUtf16Form::kNone:
        // The same text saved as UTF-16 reads alike.
        if (IsAsciiText(text) && ReadAs(text, 0) != ReadAs(SomeUtf16Of(text, unsigned(size)), 0))
            std::abort();
        break;
    case EUtf16Form::kAscii:
        // UTF-16 reads as its text, which the checks below take.
        if (ReadAs(text, 0) != ReadAs(ascii, 0))
            std::abort();
        text = ascii;
        break;
    case EUtf16Form::kOther:
    {
        // Read, or named as UTF-16 where it does not decode.
        CMode mode;
        CRawResponseFile file(&mode);
        if (!file.OpenText(text, "fuzz.raw") && file.GetErrorLine() == 0 &&
            file.GetError().find("UTF-16") == std::string::npos)
            std::abort();
        return 0;
    }
    }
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
    // The columns as the notice says they were read: the first three, or another order.
    const COrder order = OrderOfNotice(file.GetOpeningNotice());
    if (order.bOther &&
        (order.f < 1 || order.m < 1 || order.f == order.m || (mode.IsOn() != (order.p > 0))))
        std::abort();
    const std::size_t nColumns =
        std::size_t(std::max({mode.IsOn() ? 3 : 2, order.f, order.m, mode.IsOn() ? order.p : 0}));
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const std::optional<std::vector<double>> fields = StrictFields(rows[i]);
        if (i == 0 && !order.bOther && !HoldsDecimalComma(rows[i]) && fields &&
            (fields->size() >= 3) != mode.IsOn())
            std::abort();
        if (BlankSeparated(rows[i]) && HoldsDecimalComma(rows[i]))
            std::abort();
        // A row of commas that may be decimal commas or thousands separators is the measurement
        // the target writes and edits below; any other is read as written.
        if (HoldsDecimalComma(rows[i]))
            continue;
        if (!fields || fields->size() < nColumns || (*fields)[std::size_t(order.f - 1)] != fv[i] ||
            (*fields)[std::size_t(order.m - 1)] != mv[i] ||
            (mode.IsOn() && (*fields)[std::size_t(order.p - 1)] != pv0[i]))
            std::abort();
    }
    if (!NamesWhatIsNotWrittenBack(file.GetNotWrittenBack(), text, nHeader, fv[0], nFirstLine))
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
