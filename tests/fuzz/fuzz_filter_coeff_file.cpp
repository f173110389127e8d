// Feeds arbitrary text to the coefficient file validator and, when it passes, reads the
// rows: every row pair has the same length of two or more, an a0 that is not 0 (nor written
// as 0), and its response is a finite number over the check grid (HasFiniteResponse); the
// text is laid out as a person reads a coefficient file with those rows (LaidOutAs: a title
// at most, the b heading, the b rows, the a heading, the a rows, blank lines anywhere). A
// refusal names a line of the file, never line 0. Blank lines read as nothing: the text
// without them, with one at its end or with one after its first line reads alike. The rows
// taken are written as a save writes them and read again: the file passes the validator
// again, with the same rows to the file's fifteen decimals, and writes again to the same text.
//
// A comma after the last coefficient of a row, and a Ctrl-Z at the end of the file (as DOS
// programs end one), read as the file without them, and are named in the notice of what the
// reading skipped, which names nothing else. UTF-16: a text of ASCII characters reads alike in
// UTF-16, UTF-16 of ASCII characters as its text; other UTF-16 is read or named as UTF-16.
//
// Filters written and edited (WrittenRows): sections of three coefficients and filters of
// other orders (two, four, five coefficients) side by side, as a save after a restart from a
// design of higher orders writes them, drawn from the bytes and written by the program's
// writer; then a person edits the file: a row (tabs, an indent, blanks at its end, a blank
// inside a number, a decimal comma, a unit, a further number), a blank line put in, headings
// in capitals, the title deleted or rewritten. An edit that keeps the numbers as written opens
// with the filters written; any other opens with them or names the edited line.
#include "document/DocumentServices.h"
#include "document/FilterCoeffFile.h"
#include "filters/FilterDesignCheck.h"
#include "filters/MatrixPtrArray.h"
#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "tests/fuzz/CoefficientRows.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/WrittenRows.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace
{
void Quiet(const char*, const char*, int) {}

// Counts the reports, each of a line of the file (the first, for a file of none).
class CountingReport : public IFileReadErrorReport
{
public:
    explicit CountingReport(int nLines) : m_nLastLine(std::max(nLines, 1)) {}
    void ShowFileReadError(const std::string&, int nLine, const std::string& error) override
    {
        if (nLine < 1 || nLine > m_nLastLine || error.empty())
            std::abort();
        ++count;
        nReportedLine = nLine;
    }
    int count = 0;
    int nReportedLine = 0;

private:
    int m_nLastLine;
};

// The text holds a row whose last number a comma follows, or ends with a Ctrl-Z: what the
// reading skips and names.
bool HoldsWhatIsSkipped(const std::string& text)
{
    if (WithoutEndOfFileMark(text) != text)
        return true;
    for (const std::string& line : CoefficientFileLines(text))
    {
        const std::string seen = SeenText(line);
        const std::size_t first = seen.find_first_not_of(" \t");
        if (first != std::string::npos &&
            std::string_view("0123456789+-.").find(seen[first]) != std::string_view::npos &&
            WithoutTrailingComma(seen) != seen)
            return true;
    }
    return false;
}

// The rows of a valid text, b rows then a rows; false when the validator refuses it. The
// checks take the text as seen: the ASCII text that UTF-16 bytes hold (pSeen), or the text.
bool ReadRows(const std::string& text, CMatrixPtrArray& b, CMatrixPtrArray& a,
              const std::string* pSeen = nullptr)
{
    const std::string& seen = pSeen ? *pSeen : text;
    CountingReport report(int(CoefficientFileLines(seen).size()));
    FilterCoeffFile file(&report);
    // UTF-16 that does not decode is named as such.
    if (!file.OpenText(text, "fuzz.flt"))
    {
        if (file.GetError().find("UTF-16") == std::string::npos)
            std::abort();
        return false;
    }
    if (!file.Validate())
    {
        if (report.count != 1)
            std::abort();
        return false;
    }
    if (file.GetReadNotice().empty() == HoldsWhatIsSkipped(seen))
        std::abort();
    const int n = file.GetRowCount();
    file.SkipToNumeratorRows();
    for (int i = 0; i < n; ++i)
        file.ReadCoefficientRow(b);
    file.SkipToDenominatorRows();
    for (int i = 0; i < n; ++i)
        file.ReadCoefficientRow(a);
    file.Close();
    if (b.GetSize() != n || a.GetSize() != n || !LaidOutAs(seen, b, a))
        std::abort();
    // Every filter: rows of the same length of two or more, an a0 that is not 0, also as
    // the file's fifteen decimals write it, and a finite response.
    for (int i = 0; i < n; ++i)
        if (b.GetAt(i).NumberOfElements() < 2 ||
            a.GetAt(i).NumberOfElements() != b.GetAt(i).NumberOfElements() ||
            a.GetAt(i).RealElement(1) == 0.0 ||
            ReadBackValue(a.GetAt(i).RealElement(1), "  %18.15lf ") == 0.0 ||
            !HasFiniteResponse(a.GetAt(i), b.GetAt(i)))
            std::abort();
    return true;
}

// The line the validator names in refusing the text; 0 where it takes it.
int RefusedLine(const std::string& text)
{
    CountingReport report(int(CoefficientFileLines(text).size()));
    FilterCoeffFile file(&report);
    file.OpenText(text, "fuzz.flt");
    return file.Validate() ? 0 : report.nReportedLine;
}

// The text a save writes of the rows.
std::string Written(const CMatrixPtrArray& b, const CMatrixPtrArray& a)
{
    static const std::string path = FuzzFolder("flt") + "/written.flt";
    std::string chosen = path;
    FilterCoeffFile file(nullptr);
    if (!file.OpenForWrite(chosen) || !file.Write(a, b))
        std::abort();
    std::string text = file.GetText();
    file.Close();
    return text;
}

// What a person does to the file as a whole, beside editing a row.
enum class EFileEdit
{
    kRow,
    kBlankLine,
    kCapitalHeadings,
    kTitleDeleted,
    kTitleRewritten,
    kCount
};

// Filters drawn from the bytes, written, the file edited, read; the oracle above checked.
void CheckWrittenAndEdited(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes bytes(data, size);
    CMatrixPtrArray b, a;
    for (unsigned k = 0, n = bytes.Byte() % 7; k < n; ++k)
    {
        static const int kCounts[] = {3, 3, 3, 5, 5, 4, 2, 3};
        const int nCount = kCounts[bytes.Byte() % std::size(kCounts)];
        std::vector<double> bValues, aValues;
        for (int i = 0; i < nCount; ++i)
        {
            bValues.push_back(bytes.Between(-4.0, 4.0));
            aValues.push_back(i == 0 ? bytes.Between(0.5, 2.0) : bytes.Between(-2.0, 2.0));
        }
        // A filter with a pole on the unit circle is none a save writes.
        const mwMatrix bRow(1, nCount, bValues.data(), nullptr, 1);
        const mwMatrix aRow(1, nCount, aValues.data(), nullptr, 1);
        if (!HasFiniteResponse(aRow, bRow))
            return;
        b.Add(bRow);
        a.Add(aRow);
    }
    const EFileEdit fileEdit = EFileEdit(bytes.Byte() % unsigned(EFileEdit::kCount));
    const EPersonEdit edit = EPersonEdit(bytes.Byte() % unsigned(EPersonEdit::kCount));
    const unsigned pick = bytes.Byte();
    std::vector<std::string> lines = LinesOfText(Written(b, a));
    const std::size_t nRows = std::size_t(b.GetSize());
    int nEdited = 0; // the line the person edited or put in
    bool bKept = true;
    switch (fileEdit)
    {
    case EFileEdit::kRow:
        if (nRows > 0)
        {
            // Lines 3 to n + 2 are the b rows, n + 4 to 2n + 3 the a rows.
            const std::size_t nRow = pick % (2 * nRows);
            nEdited = int(nRow < nRows ? 3 + nRow : 4 + nRow);
            std::string& line = lines[std::size_t(nEdited - 1)];
            line = EditedLine(line, edit, pick / 16);
            // Only blanks part the coefficients of a row: commas are none of the file's.
            bKept = KeepsTheNumbers(edit) && line.find(',') == std::string::npos;
        }
        break;
    case EFileEdit::kBlankLine:
        lines.insert(lines.begin() + std::ptrdiff_t(pick % (lines.size() + 1)),
                     pick % 2 ? "" : " \t");
        break;
    case EFileEdit::kCapitalHeadings:
        lines[1] = "B0\tB1\tB2";
        lines[nRows + 2] = "A0 A1 A2";
        break;
    case EFileEdit::kTitleDeleted:
        lines.erase(lines.begin());
        break;
    case EFileEdit::kTitleRewritten:
        lines[0] = "Left woofer, 2024";
        break;
    case EFileEdit::kCount:
        break;
    }
    const std::string edited = TextOfLines(lines);
    CMatrixPtrArray bRead, aRead;
    if (!ReadRows(edited, bRead, aRead))
    {
        if (bKept || RefusedLine(edited) != nEdited)
            std::abort();
        return;
    }
    if (!SameRows(bRead, b) || !SameRows(aRead, a))
        std::abort();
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
        break;
    case EUtf16Form::kAscii:
    {
        // UTF-16 reads as its text, which the checks below take.
        CMatrixPtrArray b16, a16, b8, a8;
        if (ReadRows(text, b16, a16, &ascii) != ReadRows(ascii, b8, a8) || !SameRows(b16, b8) ||
            !SameRows(a16, a8))
            std::abort();
        text = ascii;
        break;
    }
    case EUtf16Form::kOther:
    {
        FilterCoeffFile file(nullptr);
        if (!file.OpenText(text, "fuzz.flt") && file.GetError().find("UTF-16") == std::string::npos)
            std::abort();
        return 0;
    }
    }
    CMatrixPtrArray b, a;
    const bool bRead = ReadRows(text, b, a);
    // Saved as UTF-16, and ended by a Ctrl-Z, it reads alike.
    const std::string ended = text + "\r\n\x1A";
    std::vector<std::pair<std::string, const std::string*>> forms = {{ended, nullptr}};
    if (IsAsciiText(text))
        forms.push_back({SomeUtf16Of(text, unsigned(size)), &text});
    for (const auto& [form, pSeen] : forms)
    {
        CMatrixPtrArray bForm, aForm;
        if (ReadRows(form, bForm, aForm, pSeen) != bRead ||
            (bRead && (!SameRows(b, bForm) || !SameRows(a, aForm))))
            std::abort();
    }
    // Its lines written by another program read alike.
    CMatrixPtrArray bOther, aOther;
    if (ReadRows(InOtherLineForm(text), bOther, aOther) != bRead ||
        (bRead && (!SameRows(b, bOther) || !SameRows(a, aOther))))
        std::abort();
    // Blank lines are nothing: taken out, one more at the end, or one after the first line.
    std::vector<std::string> lines = CoefficientFileLines(text);
    std::vector<std::string> spaced = lines;
    spaced.insert(spaced.begin() + (spaced.empty() ? 0 : 1), " \t");
    for (const std::string& variant :
         {TextOfLines(CoefficientFileLines(text, false), "\n"), TextOfLines(lines, "\n") + "\r\n",
          TextOfLines(spaced, "\n")})
    {
        // A variant that begins as UTF-16 does (blank lines taken out before "a\0b\0") is
        // another file.
        if (Utf16Form(variant, ascii) != EUtf16Form::kNone)
            continue;
        CMatrixPtrArray bVariant, aVariant;
        if (ReadRows(variant, bVariant, aVariant) != bRead ||
            (bRead && (!SameRows(b, bVariant) || !SameRows(a, aVariant))))
            std::abort();
    }
    if (!bRead)
        return 0;
    const std::string written = Written(b, a);
    CMatrixPtrArray bAgain, aAgain;
    if (!ReadRows(written, bAgain, aAgain) || !SameRows(b, bAgain) || !SameRows(a, aAgain) ||
        Written(bAgain, aAgain) != written)
        std::abort();
    return 0;
}
