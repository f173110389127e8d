// Feeds arbitrary text to the coefficient file validator and, when it passes, reads the
// rows: every row pair has the same length of two or more (three, a section's, at most where
// most rows hold no more), an a0 that is not 0 (nor written as 0), and its response is a
// finite number over the check grid (HasFiniteResponse); the text is laid out as a person reads a coefficient file with those
// rows (LaidOutAs: a title at most, the b heading, the b rows, the a heading, the a rows,
// blank lines anywhere). A refusal names a line of the file, never line 0. Blank lines read
// as nothing: the text without them, with one at its end or with one after its first line
// reads alike. The rows taken are written as a save writes them and read again: the file
// passes the validator again, with the same rows to the file's fifteen decimals, and writes
// again to the same text.
#include "document/DocumentServices.h"
#include "document/FilterCoeffFile.h"
#include "filters/FilterDesignCheck.h"
#include "filters/MatrixPtrArray.h"
#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "tests/fuzz/CoefficientRows.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
    }
    int count = 0;

private:
    int m_nLastLine;
};

// The rows of a valid text, b rows then a rows; false when the validator refuses it.
bool ReadRows(const std::string& text, CMatrixPtrArray& b, CMatrixPtrArray& a)
{
    CountingReport report(int(CoefficientFileLines(text).size()));
    FilterCoeffFile file(&report);
    file.OpenText(text, "fuzz.flt");
    if (!file.Validate())
    {
        if (report.count != 1)
            std::abort();
        return false;
    }
    const int n = file.GetRowCount();
    file.SkipToNumeratorRows();
    for (int i = 0; i < n; ++i)
        file.ReadCoefficientRow(b);
    file.SkipToDenominatorRows();
    for (int i = 0; i < n; ++i)
        file.ReadCoefficientRow(a);
    file.Close();
    if (b.GetSize() != n || a.GetSize() != n || !LaidOutAs(text, b, a))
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mclSetAssertionHandler(&Quiet);
    const std::string text(data, data + size);
    CMatrixPtrArray b, a;
    const bool bRead = ReadRows(text, b, a);
    // Its lines written by another program read alike.
    CMatrixPtrArray bOther, aOther;
    if (ReadRows(InOtherLineForm(text), bOther, aOther) != bRead ||
        (bRead && (!SameRows(b, bOther) || !SameRows(a, aOther))))
        std::abort();
    // Blank lines are nothing: taken out, one more at the end, or one after the first line.
    std::vector<std::string> lines = CoefficientFileLines(text);
    std::vector<std::string> spaced = lines;
    spaced.insert(spaced.begin() + (spaced.empty() ? 0 : 1), " \t");
    for (const std::string& variant : {JoinedLines(CoefficientFileLines(text, false)),
                                       JoinedLines(lines) + "\r\n", JoinedLines(spaced)})
    {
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
