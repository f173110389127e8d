// What a person sees in the rows of numbers of a text file, as the fuzz targets of the
// measurement and master point readers compare the readers with it: how many numbers each
// row holds, how many most rows hold, the rows that hold more, and whether such a row may
// hold a number written with a comma: its numbers separated by commas alone, and two of them
// that one comma joins a whole number (its sign allowed) and digits alone, as "86,5" or
// "1,000" are. Written from the row's characters, apart from the readers' own detectors.
#pragma once

#include "graph/TextLines.h"
#include "tests/fuzz/StrictRow.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The row's numbers are separated by commas alone (no blank or tab between two of them), and
// one comma joins two that may be one number written with a comma.
inline bool MayJoinANumber(std::string_view row)
{
    const auto digits = [](std::string_view s)
    { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; };
    if (BlankSeparated(row))
        return false;
    const std::size_t first = row.find_first_not_of(" \t");
    const std::size_t last = row.find_last_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    const std::string_view text = row.substr(first, last + 1 - first);
    std::vector<std::string_view> pieces; // between single commas; "" where commas repeat
    for (std::size_t at = 0; at <= text.size();)
    {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        pieces.push_back(text.substr(at, comma - at));
        at = comma + 1;
    }
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
    {
        std::string_view left = pieces[i];
        if (!left.empty() && (left[0] == '+' || left[0] == '-'))
            left.remove_prefix(1);
        if (digits(left) && digits(pieces[i + 1]))
            return true;
    }
    return false;
}

// The rows of a file: their lines and counts of numbers.
class CRowModel
{
public:
    void Take(int nLine, std::string_view row)
    {
        const std::optional<std::vector<double>> fields = StrictFields(row);
        const int nNumbers = fields ? int(fields->size()) : 0;
        m_Rows.push_back({nLine, nNumbers, MayJoinANumber(row)});
        ++m_Counts[nNumbers];
    }
    // The count most rows hold; of counts as many rows hold, the smaller.
    int Usual() const
    {
        int nUsual = 0;
        std::size_t nMost = 0;
        for (const auto& [nNumbers, nRows] : m_Counts)
            if (nRows > nMost)
                nUsual = nNumbers, nMost = nRows;
        return nUsual;
    }
    // The lines of the rows that hold more numbers than most rows.
    std::vector<int> WideLines() const
    {
        std::vector<int> lines;
        for (const CRow& row : m_Rows)
            if (row.nNumbers > Usual())
                lines.push_back(row.nLine);
        return lines;
    }
    // The first of them that may hold a number written with a comma; 0 for none.
    int FirstJoinedWideLine() const
    {
        for (const CRow& row : m_Rows)
            if (row.nNumbers > Usual() && row.bJoined)
                return row.nLine;
        return 0;
    }
    int CountOf(int nLine) const
    {
        for (const CRow& row : m_Rows)
            if (row.nLine == nLine)
                return row.nNumbers;
        return -1;
    }

private:
    struct CRow
    {
        int nLine;
        int nNumbers;
        bool bJoined;
    };
    std::vector<CRow> m_Rows;
    std::map<int, std::size_t> m_Counts;
};

// "line 3", "lines 3 and 5", "lines 1, 2, ..., 10 and 4 more", as a message names lines.
inline std::string NamedLines(const std::vector<int>& lines)
{
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i)
        parts.push_back(std::to_string(lines[i]));
    if (lines.size() > 10)
        parts.push_back(std::to_string(lines.size() - 10) + " more");
    std::string named = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        named += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return named;
}

// The line as a message quotes it: trimmed of blanks and tabs, up to a zero byte, a long one
// by its first 40 characters and "...".
inline std::string QuotedLine(std::string_view line)
{
    line = line.substr(0, line.find('\0'));
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    std::string text(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// The line nLine (1-based) of the text; empty beyond its end.
inline std::string LineOfText(const std::string& text, int nLine)
{
    int n = 0;
    for (const std::string_view line : CTextLines(text))
        if (++n == nLine)
            return std::string(line);
    return {};
}

// Where error refuses line for holding more numbers than the rows around it, a comma perhaps
// having made two of one: the line is such a row, quoted, holding the count of numbers the
// message says, more than the count it says the rows around it hold, which is nUsual where
// that is known (not -1). Any other error passes.
inline void CheckCommaJoinedRefusal(const std::string& error, std::string_view line, int nUsual)
{
    const std::string kLead = "This line, \"";
    const std::string kHolds = "\", holds ";
    const std::string kAround = " numbers where the lines around it hold ";
    const std::size_t around = error.find(kAround);
    if (error.rfind(kLead, 0) != 0 || around == std::string::npos)
        return;
    const std::size_t holds = error.find(kHolds);
    if (holds == std::string::npos || holds > around)
        std::abort();
    const int nSaid = std::atoi(error.c_str() + holds + kHolds.size());
    const int nUsualSaid = std::atoi(error.c_str() + around + kAround.size());
    const std::optional<std::vector<double>> fields = StrictFields(line);
    if (!MayJoinANumber(line) || !fields || int(fields->size()) != nSaid || !(nSaid > nUsualSaid) ||
        (nUsual >= 0 && nUsual != nUsualSaid) ||
        error.compare(kLead.size(), holds - kLead.size(), QuotedLine(line)) != 0)
        std::abort();
}
