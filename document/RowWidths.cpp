/*
 * Counts rows by how many numbers each holds, in a map keyed by that count, so memory follows the
 * distinct counts and not the rows. Take records each row, and Usual picks the count most rows
 * hold. WideRows, FirstWideLines and FirstJoined look only at counts above Usual, found with
 * upper_bound. Each count keeps only its first ten lines and its first comma-joined row, so Take
 * must be called in file order for the kept lines to be the earliest ones.
 */
#include "document/RowWidths.h"

#include "document/DocumentStrings.h"
#include "document/TextFile.h"
#include "graph/CFormat.h"
#include "graph/ResourceString.h"

#include <algorithm>

namespace
{
// The lines a message names by number; the others it counts.
constexpr std::size_t kNamedLines = 10;
} // namespace

void CRowWidths::Take(const CNumberRow& row, int nLine, std::string_view line)
{
    // Every row is counted here, joined or not, so a count's nJoined never exceeds its nRows,
    // which HoldsUnjoinedRowOf relies on.
    Take(row.nNumbers, nLine);
    if (!row.bCommaJoined)
        return;
    CWidth& width = m_Widths[row.nNumbers];
    ++width.nJoined;
    // Only the first joined row of each count is kept; a line of 0 marks none kept yet.
    if (width.joined.nLine == 0)
        width.joined = {nLine, row.nNumbers, Quotable(line)};
}

void CRowWidths::Take(int nNumbers, int nLine)
{
    CWidth& width = m_Widths[nNumbers];
    ++width.nRows;
    if (width.firstLines.size() < kNamedLines)
        width.firstLines.push_back(nLine);
}

bool CRowWidths::HoldsUnjoinedRowOf(int nNumbers) const
{
    const auto width = m_Widths.find(nNumbers);
    return width != m_Widths.end() && width->second.nRows > width->second.nJoined;
}

int CRowWidths::Usual() const
{
    int nUsual = 0;
    std::size_t nMost = 0;
    for (const auto& [nNumbers, width] : m_Widths)
        if (width.nRows > nMost)
        {
            nUsual = nNumbers;
            nMost = width.nRows;
        }
    return nUsual;
}

std::size_t CRowWidths::WideRows() const
{
    std::size_t nRows = 0;
    // upper_bound skips Usual and every smaller count.
    for (auto width = m_Widths.upper_bound(Usual()); width != m_Widths.end(); ++width)
        nRows += width->second.nRows;
    return nRows;
}

std::vector<int> CRowWidths::FirstWideLines() const
{
    // The first ten wide lines are among the first ten of each count.
    std::vector<int> lines;
    // Each wide count holds its own first ten lines in file order, so sorting them all and cutting
    // to ten gives the first ten wide lines of the file.
    for (auto width = m_Widths.upper_bound(Usual()); width != m_Widths.end(); ++width)
        lines.insert(lines.end(), width->second.firstLines.begin(), width->second.firstLines.end());
    std::sort(lines.begin(), lines.end());
    lines.resize(std::min(lines.size(), kNamedLines));
    return lines;
}

CRowWidths::CJoined CRowWidths::FirstJoined() const
{
    CJoined first;
    for (auto width = m_Widths.upper_bound(Usual()); width != m_Widths.end(); ++width)
    {
        const CJoined& joined = width->second.joined;
        // Keeps the earliest line across all the wide counts.
        if (joined.nLine && (first.nLine == 0 || joined.nLine < first.nLine))
            first = joined;
    }
    return first;
}

std::string CommaJoinedProblem(const CRowWidths::CJoined& joined, int nUsual)
{
    return FormatC(CResourceString(IDS_COMMA_JOINED_ROW).c_str(), joined.text.c_str(),
                   joined.nNumbers, nUsual);
}
