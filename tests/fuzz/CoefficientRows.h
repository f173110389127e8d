// What the fuzz targets of the coefficient file compare: rows of coefficients as the file
// keeps them, fifteen decimals, and the layout a person reads in a file.
#pragma once

#include "filters/MatrixPtrArray.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/TextLines.h"
#include "tests/fuzz/WrittenRows.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Row k of both lists is the same to the file's fifteen decimals.
inline bool SameRows(const CMatrixPtrArray& x, const CMatrixPtrArray& y)
{
    if (x.GetSize() != y.GetSize())
        return false;
    for (int k = 0; k < x.GetSize(); ++k)
    {
        const int n = x.GetAt(k).NumberOfElements();
        if (y.GetAt(k).NumberOfElements() != n)
            return false;
        for (int i = 1; i <= n; ++i)
            if (FormatC("%.15lf", x.GetAt(k).RealElement(i)) !=
                FormatC("%.15lf", y.GetAt(k).RealElement(i)))
                return false;
    }
    return true;
}

// The text as a person sees it: without the byte order marks it holds.
inline std::string SeenText(std::string text)
{
    for (std::size_t at; (at = text.find("\xEF\xBB\xBF")) != std::string::npos;)
        text.erase(at, 3);
    return text;
}

// The lines of the text as every text reader splits them (CTextLines), those that a person
// sees as blank (blanks and unseen byte order marks alone) left out (bBlanks false) or kept.
inline std::vector<std::string> CoefficientFileLines(const std::string& text, bool bBlanks = true)
{
    std::vector<std::string> lines = LinesOfText(text);
    if (!bBlanks)
        std::erase_if(lines,
                      [](const std::string& line) {
                          return SeenText(line).find_first_not_of(" \t\r\v\f") == std::string::npos;
                      });
    return lines;
}

// The numbers of a line that holds numbers alone, each word read whole as one finite number;
// nothing for any other line.
inline std::optional<std::vector<double>> NumbersOfLine(const std::string& line)
{
    std::vector<double> values;
    std::istringstream words(line);
    for (std::string word; words >> word;)
    {
        const std::optional<double> value = ParseWholeDouble(word);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    if (values.empty())
        return std::nullopt;
    return values;
}

// The text without a Ctrl-Z at its end (the end-of-file mark of DOS programs), which a person
// does not see, and all after the first of the marks that only blanks, line ends and marks
// follow.
inline std::string WithoutEndOfFileMark(std::string text)
{
    std::size_t end = text.size();
    std::size_t mark = std::string::npos;
    while (end > 0 && std::string_view(" \t\r\n\x1A").find(text[end - 1]) != std::string_view::npos)
        if (text[--end] == '\x1A')
            mark = end;
    if (mark != std::string::npos)
        text.erase(mark);
    return text;
}

// The line of a row without a comma after its last number, which a person reads as no part of
// the row ("1 -1.9 0.9,").
inline std::string WithoutTrailingComma(const std::string& line)
{
    const std::size_t last = line.find_last_not_of(" \t");
    if (last == std::string::npos || line[last] != ',' || last == 0)
        return line;
    const std::string before = line.substr(0, last);
    const std::size_t number = before.find_last_not_of(" \t");
    return number == std::string::npos || before[number] == ',' ? line : before;
}

// The text is laid out as a person reads a coefficient file whose rows are b's and a's, each
// of two coefficients or more: with its blank lines passed over and its byte order marks
// unseen, at most one line (the title), a line naming b0 (or B0), the rows of b, a line naming
// a0 (or A0), the rows of a; every row a line of numbers alone that are the row's values, and
// no other line. (Which rows of more than a section's three coefficients are a filter of a
// higher order and which hold a number with a blank inside it, the targets learn from rows
// they wrote and edited themselves.)
inline bool LaidOutAs(const std::string& text, const CMatrixPtrArray& b, const CMatrixPtrArray& a)
{
    std::vector<std::string> lines = CoefficientFileLines(WithoutEndOfFileMark(text), false);
    for (std::string& line : lines)
        line = SeenText(line);
    const std::size_t n = std::size_t(b.GetSize());
    if (a.GetSize() != b.GetSize() || lines.size() < 2 * n + 2 || lines.size() > 2 * n + 3)
        return false;
    const std::size_t bHeading = lines.size() - 2 * n - 2;
    const auto names = [](const std::string& line, const char* x, const char* y)
    { return line.find(x) != std::string::npos || line.find(y) != std::string::npos; };
    if (!names(lines[bHeading], "b0", "B0") || !names(lines[bHeading + n + 1], "a0", "A0") ||
        NumbersOfLine(lines[bHeading]) || NumbersOfLine(lines[bHeading + n + 1]) ||
        (bHeading == 1 && NumbersOfLine(lines[0])))
        return false;
    for (std::size_t k = 0; k < n; ++k)
        for (const auto& [line, row] : {std::pair{lines[bHeading + 1 + k], &b.GetAt(int(k))},
                                        std::pair{lines[bHeading + n + 2 + k], &a.GetAt(int(k))}})
        {
            const std::optional<std::vector<double>> values =
                NumbersOfLine(WithoutTrailingComma(line));
            if (!values || values->size() < 2 || int(values->size()) != row->NumberOfElements())
                return false;
            for (std::size_t i = 0; i < values->size(); ++i)
                if (row->RealElement(int(i) + 1) != (*values)[i])
                    return false;
        }
    return true;
}
