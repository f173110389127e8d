#include "document/FilterCoeffFile.h"

#include "document/DocumentServices.h"
#include "document/DocumentStrings.h"
#include "document/RowWidths.h"
#include "filters/FilterDesignCheck.h"
#include "filters/MatrixPtrArray.h"
#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/ResourceString.h"
#include "graph/StringUtility.h"
#include "graph/TextLines.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
bool ContainsEither(std::string_view line, const char* a, const char* b)
{
    return line.find(a) != std::string_view::npos || line.find(b) != std::string_view::npos;
}

// A coefficient as the file writes it: fifteen decimals.
const char kCoefficientFormat[] = "  %18.15lf ";

// The values as the file would write them and read them back.
std::vector<double> AsWritten(std::vector<double> values)
{
    for (double& v : values)
        v = ReadBackValue(v, kCoefficientFormat);
    return values;
}

// The text of a row as its coefficients read: without a comma after its last coefficient
// (blanks around it allowed), as a program that writes its numbers with commas leaves one.
std::string_view RowText(std::string_view line)
{
    std::size_t end = line.find_last_not_of(" \t");
    if (end == std::string_view::npos || line[end] != ',')
        return line;
    const std::size_t before = line.find_last_not_of(" \t", end == 0 ? 0 : end - 1);
    if (end == 0 || before == std::string_view::npos || line[before] == ',')
        return line;
    return line.substr(0, before + 1);
}

// The numbers of a row of number characters and blanks, each read whole (ParseWholeDouble);
// the first that is none goes to bad (its index and text) and ends the reading.
std::vector<double> RowNumbers(std::string_view line, std::size_t& nBad, std::string& bad)
{
    std::vector<double> values;
    for (const CTextWord& word : SplitWords(line, kBlanks))
    {
        const std::optional<double> value = ParseWholeDouble(std::string(word.text));
        if (!value)
        {
            nBad = values.size();
            bad = word.text;
            break;
        }
        values.push_back(*value);
    }
    return values;
}

// The coefficients of a biquad section, b0 b1 b2 or a0 a1 a2, as the title's transfer
// function names them and every writer of the program writes them.
constexpr std::size_t kSectionColumns = 3;

// The row holds numbers alone, each read whole, as a row of coefficients does.
bool IsRowOfNumbers(std::string_view line)
{
    std::size_t nBad = 0;
    std::string bad;
    line = RowText(line);
    return IsNumeric(std::string(line)) && (RowNumbers(line, nBad, bad), bad.empty());
}

// Every coefficient of the row is written as a save writes it (kCoefficientFormat: fifteen
// decimals), as no number with a blank inside it is.
bool IsWrittenAsSaved(std::string_view line)
{
    const std::vector<CTextWord> words = SplitWords(RowText(line), kBlanks);
    return !words.empty() &&
           std::all_of(words.begin(), words.end(),
                       [](const CTextWord& word)
                       {
                           const std::string text(word.text);
                           const std::optional<double> value = ParseWholeDouble(text);
                           return value && Trimmed(FormatC(kCoefficientFormat, *value)) == text;
                       });
}

// What a line of the file is to the reader.
enum class ELineKind
{
    kBlank,    // blanks, tabs and byte order marks alone: nothing
    kRow,      // begins, after its blanks, with a number's character: a row of coefficients
    kBHeading, // names b0 (or B0) and not a0: the B coefficients heading
    kAHeading, // names a0 (or A0) and not b0: the A coefficients heading
    kNote,     // any other, such as the title, which names both
};

ELineKind KindOfLine(std::string_view text)
{
    // A byte order mark is unseen: a line of marks and blanks is blank.
    const std::string line = CTextLines::WithoutByteOrderMarks(text);
    const std::size_t first = line.find_first_not_of(" \t\r\v\f");
    if (first == std::string_view::npos)
        return ELineKind::kBlank;
    if (IsDigit(line[first]) || std::string_view("+-.").find(line[first]) != std::string_view::npos)
        return ELineKind::kRow;
    const bool bB = ContainsEither(line, "b0", "B0");
    const bool bA = ContainsEither(line, "a0", "A0");
    return bB == bA ? ELineKind::kNote : bB ? ELineKind::kBHeading : ELineKind::kAHeading;
}

// The values as a 1-by-n matrix; none give the empty matrix.
mwMatrix RowMatrix(std::vector<double> values)
{
    return values.empty() ? empty() : mwMatrix(1, int(values.size()), values.data(), nullptr, 1);
}
} // namespace

FilterCoeffFile::FilterCoeffFile(IFileReadErrorReport* pErrorReport)
    : m_SaveTexts{CResourceString(IDS_COEFF_EXTENSION), CResourceString(IDS_COEFF_FILTER)},
      m_OpenTexts{CResourceString(IDS_COEFF_EXTENSION), CResourceString(IDS_COEFF_FILTER)},
      m_strTitle(CResourceString(IDS_COEFF_TITLE)),
      m_strBHeading(CResourceString(IDS_COEFF_B_HEADING)),
      m_strAHeading(CResourceString(IDS_COEFF_A_HEADING)), m_pErrorReport(pErrorReport)
{
}

bool FilterCoeffFile::OpenForWrite(std::string& path, const std::string& initialName)
{
    m_strError.clear();
    if (!MORVANE_CHECK(!m_bWriting && !m_nOpened) ||
        !AskFilePath(true, m_SaveTexts, path, initialName))
        return false;
    m_strFileName = path;
    m_Writer = CTextFileWriter();
    m_bWriting = true;
    return true;
}

bool FilterCoeffFile::Write(const CMatrixPtrArray& denominators, const CMatrixPtrArray& numerators)
{
    if (!MORVANE_CHECK(m_bWriting))
        return false;
    auto writeRows = [this](const CMatrixPtrArray& list)
    {
        for (int k = 0; k < list.GetSize(); ++k)
        {
            const mwMatrix& m = list.GetAt(k);
            const int rows = std::max(m.Size(1), 0);
            const int cols = rows ? m.NumberOfElements() / rows : 0;
            std::vector<double> values(std::size_t(rows) * std::size_t(cols));
            if (!values.empty())
                m.CopyRealTo(values.data());
            for (int r = 0; r < rows; ++r)
            {
                for (int c = 0; c < cols; ++c)
                    m_Writer.Write(FormatC(kCoefficientFormat, values[std::size_t(c * rows + r)]));
                m_Writer.Write("\n");
            }
        }
    };
    m_Writer.Write(m_strTitle + "\n" + m_strBHeading + "\n");
    writeRows(numerators);
    m_Writer.Write(m_strAHeading + "\n");
    writeRows(denominators);
    return true;
}

bool FilterCoeffFile::OpenForRead(std::string& path)
{
    m_strError.clear();
    if (!MORVANE_CHECK(!m_bWriting && !m_nOpened) || !AskFilePath(false, m_OpenTexts, path))
        return false;
    std::string text;
    if (!ReadTextFile(path, kMaxTextFileBytes, text, m_strError))
        return false;
    m_strFileName = path;
    TakeText(std::move(text));
    return true;
}

bool FilterCoeffFile::OpenText(const std::string& text, const std::string& name)
{
    if (!MORVANE_CHECK(!m_bWriting && !m_nOpened))
        return false;
    m_strError.clear();
    std::string decoded = text;
    if (!DecodeTextFile(decoded, name, m_strError))
        return false;
    m_strFileName = name;
    TakeText(std::move(decoded));
    return true;
}

void FilterCoeffFile::TakeText(std::string text)
{
    m_nEndMarkLine = TakeEndOfFileMark(text);
    m_CommaRows.clear();
    m_Lines = CTextLines(std::move(text));
    m_nLineCount = int(m_Lines.size());
    m_NextLine = m_Lines.begin();
    m_nOpened = 1;
}

bool FilterCoeffFile::Report(int nLine, unsigned nMessage)
{
    return Report(nLine, std::string(CResourceString(nMessage)));
}

bool FilterCoeffFile::Report(int nLine, const std::string& error)
{
    m_strError = error;
    if (m_pErrorReport)
        m_pErrorReport->ShowFileReadError(m_strFileName, nLine, m_strError);
    Close();
    return false;
}

bool FilterCoeffFile::NextLine(std::string& line)
{
    while (m_nOpened && m_NextLine != m_Lines.end() && KindOfLine(*m_NextLine) == ELineKind::kBlank)
        ++m_NextLine;
    if (!m_nOpened || m_NextLine == m_Lines.end())
        return false;
    line = *m_NextLine++;
    return true;
}

bool FilterCoeffFile::ReadRow(int nLine, char name, std::vector<double>& values)
{
    const std::string_view text = *m_NextLine++;
    const std::string line(RowText(text));
    if (line.size() != text.size())
        m_CommaRows.push_back(nLine);
    values.clear();
    if (!IsNumeric(line))
        return Report(nLine, IDS_COEFF_NOT_NUMERIC);
    std::size_t nBad = 0;
    std::string bad;
    values = RowNumbers(line, nBad, bad);
    if (!bad.empty())
        return Report(nLine, FormatC(CResourceString(IDS_COEFF_NOT_A_NUMBER).c_str(),
                                     FormatC("%c%zu", name, nBad).c_str(), bad.c_str()));
    // More numbers than a section's coefficients are other numbers than the row means (a
    // blank inside a number) but in a filter of a higher order (FindHigherOrderRows).
    if (values.size() > kSectionColumns &&
        !std::binary_search(m_HigherOrderRows.begin(), m_HigherOrderRows.end(), nLine))
        return Report(nLine, FormatC(CResourceString(IDS_COEFF_TOO_MANY).c_str(),
                                     int(values.size()), int(kSectionColumns), name, name, name));
    return true;
}

bool FilterCoeffFile::Validate()
{
    if (!m_nOpened)
        return false;
    // The layout as a person reads it: the title, the B coefficients heading over one row of
    // b coefficients per filter, the A coefficients heading over one row of a coefficients per
    // filter, in the same order. Blank lines are nothing, wherever they stand; a title deleted
    // is no loss. Every other line out of place, and every row that the layout does not pair,
    // is named by its line.
    int nFirstAHeading = 0;
    {
        // The rows under the first B heading and under the first A heading after it, which
        // make the filters where the file is laid out as written.
        int n = 0;
        CRowWidths widths;
        CFilterRows rows;
        for (const std::string_view line : m_Lines)
        {
            const ELineKind kind = KindOfLine(line);
            if (++n; nFirstAHeading == 0 && kind == ELineKind::kAHeading)
                nFirstAHeading = n;
            if (kind == ELineKind::kBHeading && rows.bBeforeB)
                rows.bBeforeB = false;
            else if (kind == ELineKind::kAHeading && !rows.bBeforeB)
                rows.bUnderA = true;
            if (kind != ELineKind::kRow)
                continue;
            const CCountedRow row{n, SplitWords(RowText(line), kBlanks).size(),
                                  IsRowOfNumbers(line), IsWrittenAsSaved(line)};
            widths.Take(int(row.nNumbers), n);
            if (!rows.bBeforeB)
                (rows.bUnderA ? rows.a : rows.b).push_back(row);
        }
        m_nUsualCount = widths.Usual();
        FindHigherOrderRows(rows, m_nUsualCount);
    }
    enum class EPlace
    {
        kBeforeB,
        kUnderB,
        kUnderA
    } place = EPlace::kBeforeB;
    bool bTitle = false;
    int nLastText = 0;
    std::vector<std::vector<double>> numerators;
    std::vector<int> numeratorLines;
    std::vector<bool> numeratorsAsSaved;
    std::size_t nDenominators = 0;
    int nLine = 0;
    for (m_NextLine = m_Lines.begin(); m_NextLine != m_Lines.end();)
    {
        const ELineKind kind = KindOfLine(*m_NextLine);
        ++nLine;
        if (kind == ELineKind::kBlank)
        {
            ++m_NextLine;
            continue;
        }
        nLastText = nLine;
        if (kind != ELineKind::kRow)
            ++m_NextLine;
        switch (place)
        {
        case EPlace::kBeforeB:
            if (kind == ELineKind::kBHeading)
                place = EPlace::kUnderB;
            else if (kind == ELineKind::kNote && !bTitle)
                bTitle = true;
            else
                return Report(nLine, IDS_COEFF_B_HEADER);
            break;
        case EPlace::kUnderB:
            if (kind == ELineKind::kRow)
            {
                std::vector<double> numerator;
                numeratorsAsSaved.push_back(IsWrittenAsSaved(*m_NextLine));
                if (!ReadRow(nLine, 'b', numerator))
                    return false;
                if (numerator.size() < 2)
                    return Report(nLine, IDS_COEFF_TOO_FEW);
                numerators.push_back(std::move(numerator));
                numeratorLines.push_back(nLine);
            }
            else if (kind == ELineKind::kAHeading)
                place = EPlace::kUnderA;
            else if (kind == ELineKind::kBHeading)
                return Report(nLine, IDS_COEFF_STRAY_HEADING);
            else
                // No A heading follows: this line stands where it belongs.
                return Report(nLine, nFirstAHeading > nLine ? IDS_COEFF_NOTE_AMONG_ROWS
                                                            : IDS_COEFF_A_HEADER);
            break;
        case EPlace::kUnderA:
            if (kind == ELineKind::kRow)
            {
                if (nDenominators == numerators.size())
                    return Report(nLine,
                                  RowCountMessage(IDS_COEFF_A_ROW_WITHOUT_B, numerators.size()));
                std::vector<double> denominator;
                const bool bAsSaved = IsWrittenAsSaved(*m_NextLine);
                if (!ReadRow(nLine, 'a', denominator) ||
                    !CheckFilter({nLine, bAsSaved},
                                 {numeratorLines[nDenominators], numeratorsAsSaved[nDenominators]},
                                 numerators[nDenominators], denominator))
                    return false;
                ++nDenominators;
            }
            else
                return Report(nLine, kind == ELineKind::kNote ? IDS_COEFF_NOTE_AMONG_ROWS
                                                              : IDS_COEFF_STRAY_HEADING);
            break;
        }
    }
    if (place == EPlace::kBeforeB)
        return Report(std::max(nLastText, 1),
                      nLastText == 0 ? IDS_COEFF_NO_TEXT : IDS_COEFF_ENDS_BEFORE_B);
    if (place == EPlace::kUnderB)
        return Report(nLastText, IDS_COEFF_ENDS_BEFORE_A);
    if (nDenominators < numerators.size())
        return Report(numeratorLines[nDenominators],
                      RowCountMessage(IDS_COEFF_B_ROW_WITHOUT_A, nDenominators));
    m_nRowCount = int(nDenominators);
    m_NextLine = m_Lines.begin();
    NoteWhatWasSkipped();
    return true;
}

bool FilterCoeffFile::CheckFilter(CRowAt aRow, CRowAt bRow, const std::vector<double>& numerator,
                                  const std::vector<double>& denominator)
{
    const int nLine = aRow.nLine;
    const int nBLine = bRow.nLine;
    if (denominator.size() != numerator.size())
    {
        // The row named is the one a person edited: the one not written as a save writes it
        // beside one that is; else the one of a count the file's rows do not hold, beside one
        // of the count they do (a number typed into it, or taken out); else the one of more
        // numbers, a number typed in.
        const std::size_t nUsual = std::size_t(m_nUsualCount);
        const bool bB = aRow.bAsSaved != bRow.bAsSaved                               ? aRow.bAsSaved
                        : numerator.size() != nUsual && denominator.size() == nUsual ? true
                        : denominator.size() != nUsual && numerator.size() == nUsual
                            ? false
                            : numerator.size() > denominator.size();
        const std::size_t nNamed = (bB ? numerator : denominator).size();
        return Report(bB ? nBLine : nLine,
                      FormatC(CResourceString(IDS_COEFF_COUNT_DIFFERS).c_str(), bB ? 'B' : 'A',
                              int(nNamed), nNamed == 1 ? "coefficient" : "coefficients",
                              bB ? 'A' : 'B', bB ? nLine : nBLine,
                              int((bB ? denominator : numerator).size())));
    }
    // A filter divides by its a0, and so does the filter its written row gives.
    if (denominator[0] == 0.0 || AsWritten(denominator)[0] == 0.0)
        return Report(nLine, IDS_COEFF_A0_ZERO);
    // Finite coefficients can still make no filter (1e-320 or 1e308 each), and neither
    // may the fifteen decimals that a save writes of them. Of rows longer than a section's the
    // response valued in doubles is no test: near a cluster of poles the terms of a(z) cancel
    // down to their rounding and may sum to 0 where the filter's response is finite (a 9th-order
    // high pass at 380 Hz, 96 kHz, at 0 Hz); the restart takes such a filter in as the sections
    // of its response, and names it where it gives none.
    if (denominator.size() > kSectionColumns)
        return true;
    if (!HasFiniteResponse(RowMatrix(denominator), RowMatrix(numerator)) ||
        !HasFiniteResponse(RowMatrix(AsWritten(denominator)), RowMatrix(AsWritten(numerator))))
        return Report(nLine, IDS_COEFF_NO_RESPONSE);
    return true;
}

void FilterCoeffFile::FindHigherOrderRows(const CFilterRows& rows, int nUsual)
{
    m_HigherOrderRows.clear();
    const std::size_t nPairs = std::min(rows.b.size(), rows.a.size());
    for (std::size_t i = 0; i < rows.b.size() + rows.a.size(); ++i)
    {
        const bool bB = i < rows.b.size();
        const CCountedRow& row = bB ? rows.b[i] : rows.a[i - rows.b.size()];
        const std::size_t nPair = bB ? i : i - rows.b.size();
        if (row.nNumbers <= kSectionColumns)
            continue;
        // A row without its partner is refused as such; of as many numbers as most rows, it
        // is named for that alone.
        if (nPair >= nPairs)
        {
            if (row.nNumbers <= std::size_t(nUsual))
                m_HigherOrderRows.push_back(row.nLine);
            continue;
        }
        // Of two rows that hold other counts the one of more holds a number with a blank
        // inside it, and is the one named; beside a partner that is no row of numbers, a row is
        // judged by itself.
        const CCountedRow& partner = bB ? rows.a[nPair] : rows.b[nPair];
        const bool bPaired = partner.bNumbers;
        if ((bPaired && row.nNumbers < partner.nNumbers) ||
            ((!bPaired || row.nNumbers == partner.nNumbers) &&
             (row.nNumbers <= std::size_t(nUsual) || row.bAsSaved ||
              (bPaired && partner.bAsSaved))))
            m_HigherOrderRows.push_back(row.nLine);
    }
    std::sort(m_HigherOrderRows.begin(), m_HigherOrderRows.end());
}

std::string FilterCoeffFile::RowCountMessage(unsigned nMessage, std::size_t nRows) const
{
    return CResourceString(IDS_COEFF_LINE_COUNT) + "  " +
           FormatC(CResourceString(nMessage).c_str(), int(nRows));
}

void FilterCoeffFile::NoteWhatWasSkipped()
{
    std::vector<std::string> parts;
    if (!m_CommaRows.empty())
        parts.push_back(
            FormatC("the comma after the last coefficient of %s", NameLines(m_CommaRows).c_str()));
    if (m_nEndMarkLine)
        parts.push_back(FormatC("the Ctrl-Z (the end-of-file mark of DOS programs) on line %d",
                                m_nEndMarkLine));
    m_strReadNotice.clear();
    if (!parts.empty())
        m_strReadNotice = FormatC(CResourceString(IDS_COEFF_SKIPPED).c_str(), m_strFileName.c_str(),
                                  JoinAsList(parts).c_str());
}

bool FilterCoeffFile::SkipToNumeratorRows()
{
    while (m_nOpened && m_NextLine != m_Lines.end())
        if (KindOfLine(*m_NextLine++) == ELineKind::kBHeading)
            return true;
    return false;
}

bool FilterCoeffFile::SkipToDenominatorRows()
{
    std::string line;
    return NextLine(line);
}

bool FilterCoeffFile::ReadCoefficientRow(CMatrixPtrArray& list)
{
    std::string line;
    if (!NextLine(line))
        return false;
    // Validate has read every row whole: the row gives its numbers as it did there.
    std::size_t nBad = 0;
    std::string bad;
    list.Add(RowMatrix(RowNumbers(RowText(line), nBad, bad)));
    return true;
}

bool FilterCoeffFile::Close()
{
    m_nOpened = 0;
    m_Lines.clear();
    if (!m_bWriting)
        return true;
    m_bWriting = false;
    std::string error;
    if (!m_Writer.Save(m_strFileName, error))
    {
        m_strError = CResourceString(IDS_SAVE_FAILED) + " " + error;
        return false;
    }
    return true;
}
