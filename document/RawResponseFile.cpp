#include "document/RawResponseFile.h"

#include "document/ColumnHeader.h"
#include "document/DocumentStrings.h"
#include "document/RowWidths.h"
#include "document/TextFile.h"
#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/MatrixUtilities.h"
#include "graph/Mode.h"
#include "graph/PointBounds.h"
#include "graph/ResourceString.h"
#include "graph/StringUtility.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

// The rows read as meant (CResponseRows): how many, the lines of the first ten and the
// numbers of the first.
struct CRowsAsMeant
{
    std::size_t nRows = 0;
    std::vector<int> firstLines;
    std::vector<std::string> firstNumbers;
};

namespace
{
// Lines before the first row as the program writes them: the title and the column header.
constexpr int kHeaderLines = 2;

// Decimals of a frequency as the file writes it, and as many more as it takes to keep a
// point apart from its neighbours.
constexpr int kFrequencyDecimals = 4;
constexpr int kMaxFrequencyDecimals = 20;

std::string Fixed(double value, int decimals)
{
    return FormatC("%.*f", decimals, value);
}

// The fewest decimals, at least four, that tell frequency i from the frequencies before and
// after it at one count of decimals. Equal frequencies stay equal.
int FrequencyDecimals(const std::vector<double>& f, std::size_t i, std::size_t n)
{
    int decimals = kFrequencyDecimals;
    // For the first point i - 1 wraps around and, like i + 1 for the last, is not below n.
    for (const std::size_t j : {i - 1, i + 1})
    {
        if (j >= n || f[j] == f[i])
            continue;
        while (decimals < kMaxFrequencyDecimals && Fixed(f[i], decimals) == Fixed(f[j], decimals))
            ++decimals;
    }
    return decimals;
}

// The decimals of the first n frequencies as the file writes them: those FrequencyDecimals
// gives, and more where two points so written would not read back in the order of their
// frequencies. Texts of one count of decimals that differ keep the order, those of two counts
// may not (16.474656060198850 with fifteen decimals and 16.474656060198853 with fourteen,
// 16.47465606019885, are one frequency read back); with as many decimals as the step between
// two points needs, any two keep it.
std::vector<int> FrequencyDecimalsOfAll(const std::vector<double>& f, std::size_t n)
{
    std::vector<int> decimals(n);
    for (std::size_t i = 0; i < n; ++i)
        decimals[i] = FrequencyDecimals(f, i, n);
    const auto readBack = [&](std::size_t i) { return WholeDoubleOrNaN(Fixed(f[i], decimals[i])); };
    for (bool bChanged = true; bChanged;)
    {
        bChanged = false;
        for (std::size_t i = 0; i + 1 < n; ++i)
            while (f[i] != f[i + 1] && (readBack(i) < readBack(i + 1)) != (f[i] < f[i + 1]) &&
                   std::min(decimals[i], decimals[i + 1]) < kMaxFrequencyDecimals)
            {
                for (const std::size_t j : {i, i + 1})
                    decimals[j] = std::min(decimals[j] + 1, kMaxFrequencyDecimals);
                bChanged = true;
            }
    }
    return decimals;
}

mwMatrix Column(std::vector<double>& values)
{
    if (values.empty())
        return empty();
    return mwMatrix(int(values.size()), 1, values.data(), nullptr, 1);
}

// Where and why a file is refused; no line while it is not.
struct CRowFault
{
    int nLine = 0;
    std::string text;
};

// Why the row at nLine is not a point of the file's columns, of which a row holds nNeeded
// numbers; empty when it is one. bFirst: the row is the first after the title and column
// header lines. farthest: where the column header names the columns in another order that
// needs more numbers than the first ones, the note that names the farthest column read.
std::string RowProblem(const CNumberRow& numbers, const double* values, bool bPhaseColumn,
                       int nNeeded, const std::string& farthest, bool bFirst, int nLine)
{
    if (std::string separator = SeparatorProblem(numbers); !separator.empty())
        return separator;
    if (numbers.fault != CNumberRow::kNone || numbers.nNumbers < nNeeded)
    {
        std::string rule = CResourceString(bPhaseColumn ? IDS_RAW_BAD_ROW_3 : IDS_RAW_BAD_ROW_2);
        // A row of numbers short of the farthest column alone holds the first ones.
        if (numbers.fault == CNumberRow::kNone && !farthest.empty())
            rule += "  " + farthest;
        // A first row that is no row of numbers is most often a third line of text: the
        // reader takes two lines before the rows, and no more.
        return bFirst ? FormatC(CResourceString(IDS_RAW_FIRST_ROW).c_str(), nLine) + "  " + rule
                      : rule;
    }
    if (!PointBounds::IsLevel(values[1]))
        return CResourceString(IDS_RAW_LEVEL_OUT_OF_RANGE);
    return {};
}

// The line of the column header among the first nHeaderLines lines: the last that is not
// blank; 0 for none.
int ColumnHeaderLine(const CTextLines& lines, int nHeaderLines)
{
    int nHeader = 0;
    int nLine = 0;
    for (auto line = lines.begin(); line != lines.end() && nLine < nHeaderLines; ++line)
        if (++nLine; !IsBlankLine(*line))
            nHeader = nLine;
    return nHeader;
}

// A row of the response as read: its numbers, and, where it is read as the column header names
// the file's columns, how.
struct CResponseRow
{
    CNumberRow numbers;
    // Read as the numbers the person meant (ReadRowAsMeant): their texts.
    std::vector<std::string> meant;
    // It holds more numbers than the header names, a comma perhaps joining two, and does not
    // tell which numbers it means.
    bool bUnclear = false;
};

// How the rows after the header lines read: as written (ReadNumberRow), the frequency, the
// magnitude and the phase taken from the columns the column header names for them
// (ReadColumnHeader: the first three, or the order its names give). Where the column header
// names the file's columns, a row whose numbers commas alone separate and that holds more
// numbers than it names, two of which one comma may join (CNumberRow::bCommaJoined), holds
// numbers written with a decimal comma or a thousands separator, unless a row of as many
// numbers that no comma joins shows the file to hold that many columns: it is read as meant
// where it reads so in one way alone, every number written alike (CMeantRow::bMeant), and is
// unclear otherwise.
class CResponseRows
{
public:
    // The most numbers of a row that the columns read may need.
    static constexpr int kMostRead = 16;

    CResponseRows(const CTextLines& lines, int nHeaderLines)
        : m_pLines(&lines), m_nHeaderLines(nHeaderLines),
          m_nHeaderLine(ColumnHeaderLine(lines, nHeaderLines))
    {
        if (m_nHeaderLine)
            m_Header = ReadColumnHeader(*std::next(lines.begin(), m_nHeaderLine - 1));
        // A header line that names no columns (a row read as a header line, a word) below one
        // that names the columns read leaves them as that one names them.
        for (int nLine = m_nHeaderLine - 1; m_Header.names.empty() && nLine > 0; --nLine)
            if (CColumnHeader above = ReadColumnHeader(*std::next(lines.begin(), nLine - 1));
                above.NamesTheColumnsRead())
            {
                m_Header = std::move(above);
                m_nHeaderLine = nLine;
            }
        // Columns beyond those a row is read for are not read in another order.
        if (m_Header.bOtherOrder &&
            std::max({m_Header.nFrequency, m_Header.nMagnitude, m_Header.nPhase}) >= kMostRead)
            m_Header = CColumnHeader{m_Header.names};
        for (const bool bPhase : {false, true})
            m_Farthest[bPhase] = m_Header.FarthestColumnNote(m_nHeaderLine, bPhase);
    }
    int HeaderLines() const { return m_nHeaderLines; }
    int ColumnHeader() const { return m_nHeaderLine; }
    int NamedColumns() const { return m_Header.Named(); }
    const CColumnHeader& Header() const { return m_Header; }
    // The numbers a row of the file's columns holds: with a phase column or without one.
    int Needed(bool bPhaseColumn) const
    {
        return bPhaseColumn ? std::max(3, m_Header.ColumnsForPhase())
                            : std::max(2, m_Header.ColumnsForLevel());
    }
    // The note of the farthest column read (CColumnHeader::FarthestColumnNote).
    const std::string& Farthest(bool bPhaseColumn) const { return m_Farthest[bPhaseColumn]; }
    // A first row of these numbers gives the file a phase column.
    bool HasPhaseColumn(const CNumberRow& numbers) const
    {
        return numbers.fault == CNumberRow::kNone && numbers.nNumbers >= Needed(true);
    }

    CResponseRow Read(std::string_view line, double (&values)[3]) const
    {
        double read[kMostRead] = {};
        const bool bOrdered = m_Header.bOtherOrder;
        CResponseRow row{
            ReadNumberRow(line, bOrdered ? read : values, bOrdered ? kMostRead : 3), {}, false};
        const CNumberRow& numbers = row.numbers;
        const int nNamed = m_Header.Named();
        if (nNamed && numbers.fault == CNumberRow::kNone && numbers.bCommaJoined &&
            numbers.nNumbers > nNamed && !AsWritten().HoldsUnjoinedRowOf(numbers.nNumbers))
        {
            const CMeantRow meant = ReadRowAsMeant(line, nNamed);
            if (!meant.bMeant)
            {
                row.bUnclear = true;
                return row;
            }
            row.numbers.nNumbers = nNamed;
            row.numbers.bCommaJoined = false;
            std::fill(std::begin(read), std::end(read), 0.0);
            std::copy_n(meant.values.begin(), std::min<std::size_t>(meant.values.size(), kMostRead),
                        read);
            if (!bOrdered)
                std::copy_n(read, 3, values);
            row.meant = meant.numbers;
        }
        if (bOrdered)
        {
            const auto at = [&](int nColumn) { return nColumn >= 0 ? read[nColumn] : 0.0; };
            values[0] = at(m_Header.nFrequency);
            values[1] = at(m_Header.nMagnitude);
            values[2] = at(m_Header.nPhase);
        }
        return row;
    }

private:
    // How many numbers the rows hold as written, up to the first that is no row of numbers:
    // counted the first time a row needs them, which rows as the program writes them never do.
    const CRowWidths& AsWritten() const
    {
        if (m_AsWritten)
            return *m_AsWritten;
        CRowWidths& widths = m_AsWritten.emplace();
        int nLine = 0;
        for (const std::string_view line : *m_pLines)
        {
            if (++nLine <= m_nHeaderLines || IsBlankLine(line))
                continue;
            const CNumberRow row = ReadNumberRow(line, nullptr, 0);
            if (row.fault != CNumberRow::kNone)
                break;
            widths.Take(row, nLine, line);
        }
        return widths;
    }

    const CTextLines* m_pLines;
    int m_nHeaderLines = 0;
    int m_nHeaderLine = 0;
    CColumnHeader m_Header;
    std::string m_Farthest[2];
    mutable std::optional<CRowWidths> m_AsWritten;
};

// A row after the header lines, as ForEachRow hands it on: its 1-based line, its text, how it
// reads, and its values (frequency, magnitude, phase).
struct CRowRead
{
    int nLine = 0;
    std::string_view line;
    CResponseRow row;
    double values[3] = {0.0, 0.0, 0.0};
};

// Reads each row after the header lines in file order and hands it to take. Blank lines are
// skipped; take returns false to stop.
template <class Take> void ForEachRow(const CTextLines& lines, const CResponseRows& rows, Take take)
{
    int nLine = 0;
    CRowRead read;
    for (const std::string_view line : lines)
    {
        if (++nLine <= rows.HeaderLines() || IsBlankLine(line))
            continue;
        read.nLine = nLine;
        read.line = line;
        read.values[0] = read.values[1] = read.values[2] = 0.0;
        read.row = rows.Read(line, read.values);
        if (!take(read))
            return;
    }
}

// Reads the points of the rows as ForEachRow does: the first row decides the columns (a phase
// column where it holds its numbers, CResponseRows::HasPhaseColumn), numbers beyond the
// columns are not read. False, with the fault, at the first row that is not a point; each
// point before it is handed to take with its line.
template <class Take>
bool ForEachPoint(const CTextLines& lines, const CResponseRows& rows, bool& bPhaseColumn,
                  CRowFault& fault, Take take)
{
    bool bDecided = false;
    ForEachRow(lines, rows,
               [&](const CRowRead& read)
               {
                   const bool bFirst = !bDecided;
                   if (bFirst)
                   {
                       bPhaseColumn = rows.HasPhaseColumn(read.row.numbers);
                       bDecided = true;
                   }
                   std::string problem =
                       RowProblem(read.row.numbers, read.values, bPhaseColumn,
                                  rows.Needed(bPhaseColumn), rows.Farthest(bPhaseColumn),
                                  bFirst && rows.HeaderLines() == kHeaderLines, read.nLine);
                   if (!problem.empty())
                   {
                       fault = {read.nLine, std::move(problem)};
                       return false;
                   }
                   take(read.values, read.nLine);
                   return true;
               });
    return fault.nLine == 0;
}

// "column 4", "columns 4 and 5", "columns 4 to 7".
std::string ColumnNames(int nFirst, int nLast)
{
    if (nFirst == nLast)
        return FormatC("column %d", nFirst);
    return FormatC(nLast == nFirst + 1 ? "columns %d and %d" : "columns %d to %d", nFirst, nLast);
}

// Checks the frequencies of the rows as they come: every one above 0 Hz, within the
// measured range and above the one before it, the first as opening the file repairs it (a
// row at 0 Hz moves below the second). Keeps the first fault.
class CFrequencyCheck
{
public:
    void Take(double frequency, int nLine)
    {
        if (++m_nRows == 1)
        {
            m_First = frequency;
            m_nFirstLine = nLine;
            return;
        }
        if (m_nRows == 2)
            Check(RepairedFirstFrequency(m_First, frequency), m_nFirstLine, true);
        Check(frequency, nLine, false);
    }
    const CRowFault& Fault() const { return m_Fault; }

private:
    void Check(double f, int nLine, bool bFirst)
    {
        if (m_Fault.nLine)
            return;
        // Only a first row at 0 Hz is repaired; one below 0 Hz is no measured point.
        if (!(f > 0.0) || (bFirst && m_First < 0.0))
            m_Fault = {nLine, CResourceString(IDS_RAW_FREQUENCY_NOT_POSITIVE)};
        else if (!PointBounds::IsFrequency(f))
            m_Fault = {nLine, CResourceString(IDS_RAW_FREQUENCY_OUT_OF_RANGE)};
        else if (!bFirst && !(f > m_Previous))
            m_Fault = {nLine, CResourceString(IDS_RAW_FREQUENCY_NOT_INCREASING)};
        m_Previous = f;
    }

    std::size_t m_nRows = 0;
    double m_First = 0.0;
    int m_nFirstLine = 0;
    double m_Previous = 0.0;
    CRowFault m_Fault;
};

// The columns of a line that reads as a row of numbers (none refused, two at least): 3 for
// a row of three numbers or more, 2 for two; 0 for a line that is no such row.
int RowColumns(std::string_view line)
{
    double values[3] = {0.0, 0.0, 0.0};
    const CNumberRow row = ReadNumberRow(line, values, 3);
    if (row.fault != CNumberRow::kNone || row.nNumbers < 2)
        return 0;
    return row.nNumbers >= 3 ? 3 : 2;
}

// The fewest of the first two lines that can be the title and column header: a line 2, or
// lines 1 and 2, that read as rows of the response's columns are rows, as other programs
// write a measurement with one header line or none. The response's columns are those of
// the first line after line 2 that is not blank; without one that reads as a row, those
// the rows of lines 1 and 2 give. A blank line is neither row nor header: lines 1 and 2
// blank leave two header lines, as the program reads a file.
int FewestHeaderLines(const CTextLines& lines)
{
    int columns[kHeaderLines] = {0, 0};
    bool bBlank[kHeaderLines] = {true, true};
    int nNext = 0;
    int nLine = 0;
    for (const std::string_view line : lines)
    {
        const bool bBlankLine = IsBlankLine(line);
        if (++nLine <= kHeaderLines)
        {
            bBlank[nLine - 1] = bBlankLine;
            columns[nLine - 1] = RowColumns(line);
        }
        else if (!bBlankLine)
        {
            nNext = RowColumns(line);
            break;
        }
    }
    int nHeader = kHeaderLines;
    for (int n = kHeaderLines; n > 0; --n)
    {
        const int i = n - 1;
        if (bBlank[i])
            continue;
        if (columns[i] == 0 || (nNext != 0 && columns[i] != nNext))
            break;
        nNext = columns[i];
        nHeader = n - 1;
    }
    return nHeader;
}

// What the check of a file's rows found, read with a count of header lines.
struct CRowsCheck
{
    bool bPhaseColumn = false;
    std::size_t nRows = 0;
    int nFirstRowLine = 0;
    CRowWidths widths; // of the rows as read
    CRowsAsMeant asMeant;
    CRowFault fault; // no line: the rows are a response
};

// Checks every row after nHeaderLines lines, keeping nothing of them: each a point of the
// file's columns, two at least, their frequencies as a response holds them, and none that
// holds more numbers than the rows around it where two of them may be one number written
// with a comma (CRowWidths), or more numbers than the column header names where it does not
// tell which numbers it means (CResponseRows). Such a row makes other numbers of itself, and
// of the columns when it is the first: it is named where it comes before the first other
// fault, or on the same line. Each row is read once: its numbers are counted up to the first
// row that is no row of numbers, its point checked up to the first row that is no point.
CRowsCheck CheckRows(const CTextLines& lines, const CResponseRows& rows)
{
    CRowsCheck check;
    CRowFault commaFault;
    CFrequencyCheck frequencies;
    bool bDecided = false;
    bool bPoints = true;
    ForEachRow(lines, rows,
               [&](const CRowRead& read)
               {
                   const CResponseRow& row = read.row;
                   if (row.numbers.fault == CNumberRow::kNone)
                   {
                       check.widths.Take(row.numbers, read.nLine, read.line);
                       if (!row.meant.empty() && check.asMeant.nRows++ < 10)
                       {
                           check.asMeant.firstLines.push_back(read.nLine);
                           if (check.asMeant.firstNumbers.empty())
                               check.asMeant.firstNumbers = row.meant;
                       }
                       if (row.bUnclear && !commaFault.nLine)
                           commaFault = {read.nLine,
                                         FormatC(CResourceString(IDS_HEADER_COMMA_ROW).c_str(),
                                                 Quotable(read.line).c_str(), row.numbers.nNumbers,
                                                 rows.ColumnHeader(), rows.NamedColumns())};
                   }
                   if (bPoints)
                   {
                       const bool bFirst = !bDecided;
                       if (bFirst)
                       {
                           check.bPhaseColumn = rows.HasPhaseColumn(row.numbers);
                           bDecided = true;
                       }
                       std::string problem = RowProblem(
                           row.numbers, read.values, check.bPhaseColumn,
                           rows.Needed(check.bPhaseColumn), rows.Farthest(check.bPhaseColumn),
                           bFirst && rows.HeaderLines() == kHeaderLines, read.nLine);
                       if (!problem.empty())
                       {
                           check.fault = {read.nLine, std::move(problem)};
                           bPoints = false;
                       }
                       else
                       {
                           if (check.nRows++ == 0)
                               check.nFirstRowLine = read.nLine;
                           frequencies.Take(read.values[0], read.nLine);
                       }
                   }
                   return row.numbers.fault == CNumberRow::kNone;
               });
    if (const CRowWidths::CJoined joined = check.widths.FirstJoined();
        joined.nLine && (!commaFault.nLine || joined.nLine <= commaFault.nLine))
        commaFault = {joined.nLine, CommaJoinedProblem(joined, check.widths.Usual())};
    if (bPoints)
    {
        // The line named is the one where the missing row was expected.
        if (check.nRows == 0)
            check.fault = {kHeaderLines + 1, CResourceString(IDS_RAW_NO_POINTS)};
        else if (check.nRows == 1)
            check.fault = {check.nFirstRowLine + 1, CResourceString(IDS_RAW_ONE_POINT)};
        else
            check.fault = frequencies.Fault();
    }
    if (commaFault.nLine && (!check.fault.nLine || commaFault.nLine <= check.fault.nLine))
        check.fault = std::move(commaFault);
    return check;
}
} // namespace

CRawResponseFile::CRawResponseFile(CMode* pPhaseColumnMode)
    : m_OpenTexts{CResourceString(IDS_RAW_OPEN_EXTENSION), CResourceString(IDS_RAW_OPEN_FILTER)},
      m_SaveTexts{CResourceString(IDS_RAW_EXTENSION), CResourceString(IDS_RAW_SAVE_FILTER)},
      m_pPhaseColumnMode(pPhaseColumnMode)
{
}

bool CRawResponseFile::Fail(int nLine, const std::string& text)
{
    m_nErrorLine = nLine;
    m_strError = text;
    return false;
}

bool CRawResponseFile::OpenForRead(std::string& path)
{
    m_strError.clear();
    m_nErrorLine = 0;
    if (!MORVANE_CHECK(m_State == EState::Closed) || !AskFilePath(false, m_OpenTexts, path))
        return false;
    CTextLines lines;
    std::string error;
    if (!ReadTextFileLines(path, lines, error, &m_nEndMarkLine))
        return Fail(0, error);
    m_strPath = path;
    return ReadRows(lines);
}

bool CRawResponseFile::OpenText(const std::string& text, const std::string& name)
{
    m_strError.clear();
    m_nErrorLine = 0;
    if (!MORVANE_CHECK(m_State == EState::Closed))
        return false;
    CTextLines lines;
    std::string error;
    if (!TextFileLines(text, name, lines, error, &m_nEndMarkLine))
        return Fail(0, error);
    m_strPath = name;
    return ReadRows(lines);
}

bool CRawResponseFile::ReadRows(const CTextLines& lines)
{
    // The rows are read twice: first checked and counted, nothing kept, then, only when
    // the file is a response, kept in columns of the size counted. A refused file thus
    // costs nothing for its rows, and a good one no more than its points. Header lines
    // that read as rows are rows where the file then reads as a response; otherwise they
    // are read as the title and column header, and named.
    const int nFewest = FewestHeaderLines(lines);
    int nHeaderLines = nFewest;
    auto rows = std::make_unique<CResponseRows>(lines, nFewest);
    CRowsCheck check = CheckRows(lines, *rows);
    for (int n = nFewest + 1; check.fault.nLine && n <= kHeaderLines; ++n)
    {
        auto moreRows = std::make_unique<CResponseRows>(lines, n);
        if (CRowsCheck more = CheckRows(lines, *moreRows); !more.fault.nLine)
        {
            check = std::move(more);
            rows = std::move(moreRows);
            nHeaderLines = n;
        }
    }
    // A column the program reads that the column header names as another quantity is named
    // before any row, as its line comes first.
    if (const std::string foreign = rows->Header().ForeignQuantity(check.bPhaseColumn);
        !foreign.empty() && (!check.fault.nLine || rows->ColumnHeader() < check.fault.nLine))
        return Fail(rows->ColumnHeader(), foreign);
    // A file that is no response however many header lines it has is refused as it reads
    // with the fewest.
    if (check.fault.nLine)
        return Fail(check.fault.nLine, check.fault.text);

    const bool bPhaseColumn = check.bPhaseColumn;
    CRowFault fault;
    m_Frequencies.clear();
    m_Magnitudes.clear();
    m_Phases.clear();
    m_Frequencies.reserve(check.nRows);
    m_Magnitudes.reserve(check.nRows);
    if (bPhaseColumn)
        m_Phases.reserve(check.nRows);
    const auto keep = [&](const double* values, int)
    {
        m_Frequencies.push_back(values[0]);
        m_Magnitudes.push_back(values[1]);
        if (bPhaseColumn)
            m_Phases.push_back(values[2]);
    };
    bool bPhase = bPhaseColumn;
    ForEachPoint(lines, *rows, bPhase, fault, keep);
    m_bPhaseColumn = bPhaseColumn;
    if (m_pPhaseColumnMode)
        m_pPhaseColumnMode->SetState(bPhaseColumn ? 1 : 0);
    NoteWhatIsNotWritten(lines, nHeaderLines, rows->Needed(bPhaseColumn), check.widths,
                         check.nFirstRowLine);
    NoteRowsReadAsMeant(check.asMeant, rows->ColumnHeader(), rows->NamedColumns());
    m_strColumnOrderNotice = rows->Header().OrderNotice(rows->ColumnHeader(), bPhaseColumn);
    // A Ctrl-Z that ends the file, as DOS programs end a text file, is no row.
    m_strEndMarkNotice.clear();
    if (m_nEndMarkLine)
        m_strEndMarkNotice = FormatC(CResourceString(IDS_RAW_END_MARK).c_str(), m_nEndMarkLine);
    m_State = EState::Reading;
    return true;
}

void CRawResponseFile::NoteWhatIsNotWritten(const CTextLines& lines, int nHeaderLines, int nColumns,
                                            const CRowWidths& widths, int nFirstRowLine)
{
    m_strFurtherColumnsNotice.clear();
    m_strHeaderNumbersNotice.clear();
    m_strWideRowsNotice.clear();
    std::vector<std::string> parts;
    // Columns beyond the file's that most rows hold are named as columns ...
    const int nUsual = widths.Usual();
    if (nUsual > nColumns)
    {
        const std::string columns = ColumnNames(nColumns + 1, nUsual);
        const bool bOne = nUsual == nColumns + 1;
        m_strFurtherColumnsNotice =
            FormatC(CResourceString(IDS_RAW_FURTHER_COLUMNS).c_str(),
                    m_bPhaseColumn ? "frequency, magnitude and phase" : "frequency and magnitude",
                    (columns + (bOne ? " is" : " are")).c_str(), bOne ? "it" : "them");
        parts.push_back(columns);
    }
    // ... and a row that holds more numbers than the rows around it by its line.
    if (const std::size_t nWide = widths.WideRows())
    {
        const std::string named = NameLines(widths.FirstWideLines(), nWide);
        const char* after = m_bPhaseColumn ? "third" : "second";
        const bool bOne = nWide == 1;
        m_strWideRowsNotice =
            FormatC(CResourceString(IDS_RAW_WIDE_ROWS).c_str(), ("L" + named.substr(1)).c_str(),
                    bOne ? "holds" : "hold", bOne ? "it" : "them", bOne ? "its" : "their", after);
        parts.push_back(FormatC("the numbers after the %s on %s", after, named.c_str()));
    }
    // The header lines as read; those of numbers, which give no point, are named.
    std::vector<std::string> header;
    std::vector<int> numberLines;
    int nLine = 0;
    for (auto line = lines.begin(); line != lines.end() && nLine < nHeaderLines; ++line)
    {
        header.emplace_back(*line);
        if (RowColumns(*line) != 0)
            numberLines.push_back(nLine + 1);
        ++nLine;
    }
    if (numberLines.size() == 1)
        m_strHeaderNumbersNotice =
            FormatC(CResourceString(IDS_RAW_HEADER_NUMBERS).c_str(), numberLines[0],
                    Quotable(header[std::size_t(numberLines[0] - 1)]).c_str(), nFirstRowLine);
    else if (numberLines.size() == 2)
        m_strHeaderNumbersNotice =
            FormatC(CResourceString(IDS_RAW_HEADERS_NUMBERS).c_str(), Quotable(header[0]).c_str(),
                    Quotable(header[1]).c_str(), nFirstRowLine);
    // The title and column header a save writes are the program's own.
    const bool bOwnHeader = header.size() == 2 && header[0] == CResourceString(IDS_RAW_TITLE) &&
                            header[1] == CResourceString(IDS_RAW_COLUMN_HEADER);
    const auto nWritten = std::count_if(header.begin(), header.end(),
                                        [](const std::string& line) { return !IsBlankLine(line); });
    if (!bOwnHeader && nWritten == 2)
        parts.push_back("its own title and column header");
    else if (!bOwnHeader && nWritten == 1)
        parts.push_back("its own header line");
    // Opening moves a first row at 0 Hz (RepairedFirstFrequency): a save writes the point it
    // became.
    if (m_Frequencies.size() >= 2 && !(m_Frequencies[0] > 0.0))
        parts.push_back(FormatC("the row at 0 Hz on line %d, which opening changed into a point "
                                "at %.4f Hz",
                                nFirstRowLine,
                                RepairedFirstFrequency(m_Frequencies[0], m_Frequencies[1])));
    m_strNotWrittenBack = JoinAsList(parts);
}

void CRawResponseFile::NoteRowsReadAsMeant(const CRowsAsMeant& rows, int nHeaderLine, int nColumns)
{
    m_strReadAsMeantNotice.clear();
    if (rows.nRows == 0)
        return;
    const bool bOne = rows.nRows == 1;
    m_strReadAsMeantNotice =
        FormatC(CResourceString(IDS_RAW_READ_AS_MEANT).c_str(),
                ("L" + NameLines(rows.firstLines, rows.nRows).substr(1)).c_str(),
                bOne ? "holds" : "hold", bOne ? "it was" : "they were", nColumns, nHeaderLine,
                rows.firstLines.front(), JoinAsList(rows.firstNumbers).c_str());
}

std::string CRawResponseFile::GetOpeningNotice() const
{
    std::string notice;
    for (const std::string* part :
         {&m_strHeaderNumbersNotice, &m_strColumnOrderNotice, &m_strReadAsMeantNotice,
          &m_strFurtherColumnsNotice, &m_strWideRowsNotice, &m_strEndMarkNotice})
        if (!part->empty())
            notice += (notice.empty() ? "" : "  ") + *part;
    return notice;
}

bool CRawResponseFile::Parse(mwMatrix* pFrequencies, mwMatrix* pMagnitudes, mwMatrix* pPhases)
{
    if (!MORVANE_CHECK(m_State == EState::Reading && pFrequencies && pMagnitudes && pPhases))
        return false;
    pFrequencies->Share(Column(m_Frequencies));
    pMagnitudes->Share(Column(m_Magnitudes));
    if (m_bPhaseColumn)
        pPhases->Share(Column(m_Phases));
    return true;
}

bool CRawResponseFile::OpenForWrite(std::string& path, const std::string& initialName)
{
    m_strError.clear();
    if (!MORVANE_CHECK(m_State == EState::Closed) ||
        !AskFilePath(true, m_SaveTexts, path, initialName))
        return false;
    m_strPath = path;
    m_Writer = CTextFileWriter();
    m_bWritten = false;
    m_State = EState::Writing;
    return true;
}

bool CRawResponseFile::Write(mwMatrix frequencies, mwMatrix magnitudes, mwMatrix phases)
{
    if (!MORVANE_CHECK(m_State == EState::Writing))
        return false;
    const std::size_t n = std::size_t(std::max(magnitudes.Size(1), 0));
    const std::vector<double> f = Values(frequencies);
    const std::vector<double> m = Values(magnitudes);
    const std::vector<double> p = Values(phases);
    if (f.size() < n || m.size() < n || p.size() < n)
        return Fail(0, CResourceString(IDS_RAW_CURVES_DIFFER));
    // A first row at 0 Hz is read as the point that opening moves it to, so the second row
    // is told apart from that point, and that point is the one that must be a frequency.
    std::vector<double> apart(f.begin(), f.begin() + std::ptrdiff_t(n));
    if (n >= 2)
        apart[0] = RepairedFirstFrequency(f[0], f[1]);
    // What the reader would refuse is not written: the older file stays.
    for (std::size_t i = 0; i < n; ++i)
        if (!PointBounds::IsFrequency(apart[i]) || !PointBounds::IsLevel(m[i]) ||
            !std::isfinite(p[i]))
            return Fail(0, FormatC(CResourceString(IDS_RAW_UNWRITABLE_POINT).c_str(), int(i + 1)));
    m_Writer.Write(CResourceString(IDS_RAW_TITLE) + "\n");
    m_Writer.Write(CResourceString(IDS_RAW_COLUMN_HEADER) + "\n");
    const std::vector<int> decimals = FrequencyDecimalsOfAll(apart, n);
    for (std::size_t i = 0; i < n; ++i)
        m_Writer.Write(FormatC("  %8.*f, %9.5f, %9.5f\n", decimals[i], f[i], m[i], p[i]));
    m_bWritten = true;
    return true;
}

bool CRawResponseFile::Close()
{
    const EState state = m_State;
    m_State = EState::Closed;
    // The points read were handed on by Parse; they go with the read.
    m_Frequencies = {};
    m_Magnitudes = {};
    m_Phases = {};
    if (state != EState::Writing)
        return true;
    if (!m_bWritten)
    {
        if (m_strError.empty())
            m_strError = CResourceString(IDS_SAVE_FAILED);
        return false;
    }
    std::string error;
    if (!m_Writer.Save(m_strPath, error))
        return Fail(0, CResourceString(IDS_SAVE_FAILED) + " " + error);
    return true;
}
