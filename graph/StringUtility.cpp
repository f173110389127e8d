#include "graph/StringUtility.h"

#include "graph/Convert.h"

#include <algorithm>
#include <cctype>
#include <optional>

std::string LeftOfSubstring(const std::string& text, const std::string& part)
{
    const auto pos = text.find(part);
    return pos == std::string::npos ? text : text.substr(0, pos);
}

std::string RightOfSubstring(const std::string& text, const std::string& part)
{
    const auto pos = text.find(part);
    return pos == std::string::npos ? text : text.substr(pos + part.size());
}

std::string LeftOfLastChar(const std::string& text, char c)
{
    const auto pos = text.rfind(c);
    return pos == std::string::npos ? std::string() : text.substr(0, pos);
}

std::string RightOfLastChar(const std::string& text, char c)
{
    const auto pos = text.rfind(c);
    return pos == std::string::npos ? std::string() : text.substr(pos + 1);
}

bool IsNumeric(const std::string& text)
{
    return text.find_first_not_of("0123456789.+-eE \t\n") == std::string::npos;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t FindCommaBetweenDigits(std::string_view text, std::size_t from)
{
    for (std::size_t i = std::max<std::size_t>(from, 1); i + 1 < text.size(); ++i)
        if (text[i] == ',' && IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
            return i;
    return std::string_view::npos;
}

namespace
{
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kSeparators = " \t,";

// True when the row, without its leading and trailing blanks, holds a blank or a tab.
bool HasInnerBlank(std::string_view row)
{
    const std::size_t first = row.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return false;
    const std::size_t last = row.find_last_not_of(kBlanks);
    return row.substr(first, last - first + 1).find_first_of(kBlanks) != std::string_view::npos;
}

// The field around position at: the run of characters other than blanks and tabs, without
// the commas that separate it from its neighbours.
std::string FieldAround(std::string_view row, std::size_t at)
{
    const std::size_t before = row.find_last_of(kBlanks, at);
    std::size_t first = before == std::string_view::npos ? 0 : before + 1;
    std::size_t end = std::min(row.find_first_of(kBlanks, at), row.size());
    while (row[first] == ',')
        ++first;
    while (row[end - 1] == ',')
        --end;
    // A message names the field: a very long one by its start.
    constexpr std::size_t kMaxNamed = 40;
    if (end - first > kMaxNamed)
        return std::string(row.substr(first, kMaxNamed)) + "...";
    return std::string(row.substr(first, end - first));
}

std::optional<double> NumberField(std::string_view field)
{
    return ParseWholeDouble(std::string(field));
}

// The character that joins numbers into the field, as ';' does in "20.0;62.1": the
// field's first character that no number and no word holds, a punctuation mark, when
// every non-empty piece of the field between such characters is a number and there are
// two or more. '\0' for none.
char JoiningSeparator(std::string_view field)
{
    std::size_t at = 0;
    while (at < field.size() && (std::isalnum(static_cast<unsigned char>(field[at])) ||
                                 field[at] == '.' || field[at] == '+' || field[at] == '-'))
        ++at;
    if (at == field.size() || !std::ispunct(static_cast<unsigned char>(field[at])))
        return '\0';
    const char c = field[at];
    int nPieces = 0;
    for (std::size_t first = 0; first <= field.size();)
    {
        const std::size_t end = std::min(field.find(c, first), field.size());
        if (end > first)
        {
            if (!NumberField(field.substr(first, end - first)))
                return '\0';
            ++nPieces;
        }
        first = end + 1;
    }
    return nPieces >= 2 ? c : '\0';
}
} // namespace

CNumberRow ReadNumberRow(std::string_view row, double* values, int nMax)
{
    CNumberRow result;
    if (HasInnerBlank(row))
        if (const std::size_t at = FindCommaBetweenDigits(row); at != std::string_view::npos)
        {
            result.fault = CNumberRow::kDecimalComma;
            result.field = FieldAround(row, at);
            return result;
        }
    std::size_t first = row.find_first_not_of(kSeparators);
    while (first != std::string_view::npos)
    {
        const std::size_t end = row.find_first_of(kSeparators, first);
        const std::string_view field =
            row.substr(first, end == std::string_view::npos ? end : end - first);
        const std::optional<double> value = NumberField(field);
        if (!value)
        {
            if (const char separator = JoiningSeparator(field))
            {
                result.fault = CNumberRow::kSeparator;
                result.field = std::string(1, separator);
            }
            else
            {
                result.fault = CNumberRow::kNotANumber;
                result.field = std::string(field);
            }
            return result;
        }
        if (result.nNumbers < nMax)
            values[result.nNumbers] = *value;
        ++result.nNumbers;
        first = end == std::string_view::npos ? end : row.find_first_not_of(kSeparators, end);
    }
    return result;
}

int FindStringInArray(const std::string& text, const std::vector<std::string>& array)
{
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i].find(text) != std::string::npos)
            return int(i);
    return -1;
}

std::string NameLines(const std::vector<int>& lines)
{
    constexpr std::size_t kNamed = 10;
    if (lines.empty())
        return {};
    const std::size_t nNamed = std::min(lines.size(), kNamed);
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < nNamed; ++i)
        parts.push_back(std::to_string(lines[i]));
    if (lines.size() > nNamed)
        parts.push_back(std::to_string(lines.size() - nNamed) + " more");
    return (nNamed == 1 ? "line " : "lines ") + JoinAsList(parts);
}

std::string JoinAsList(const std::vector<std::string>& parts)
{
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i)
        list += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return list;
}
