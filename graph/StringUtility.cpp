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

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::vector<CTextWord> SplitWords(std::string_view text, std::string_view separators)
{
    std::vector<CTextWord> words;
    for (std::size_t at = text.find_first_not_of(separators); at != std::string_view::npos;)
    {
        const std::size_t end = std::min(text.find_first_of(separators, at), text.size());
        words.push_back({text.substr(at, end - at), at});
        at = text.find_first_not_of(separators, end);
    }
    return words;
}

namespace
{
// A whole number as a person writes one: digits, a sign in front allowed.
bool IsWholeNumberText(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return IsDigits(text);
}

// The number without its commas where each stands before a group of three digits, after a
// group of one to three, before the decimal point; empty otherwise.
std::string WithoutThousandsSeparators(std::string_view text)
{
    const std::size_t signs = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t end = std::min(text.find_first_of(".eE", signs), text.size());
    if (text.find(',', end) != std::string_view::npos)
        return {};
    std::string number(text.substr(0, signs));
    int nGroups = 0;
    for (std::size_t first = signs; first <= end; ++nGroups)
    {
        const std::size_t comma = std::min(text.find(',', first), end);
        const std::string_view group = text.substr(first, comma - first);
        if (!IsDigits(group) || (nGroups == 0 ? group.size() > 3 : group.size() != 3))
            return {};
        number += group;
        first = comma + 1;
    }
    number += text.substr(end);
    return nGroups >= 2 && ParseWholeDouble(number) ? number : std::string();
}
} // namespace

CCommaReadings CommaReadings(std::string_view number)
{
    CCommaReadings readings;
    const std::string_view text = Trimmed(number);
    const std::size_t comma = FindCommaBetweenDigits(text);
    if (comma == std::string_view::npos)
        return readings;
    if (text.find(',') == comma && text.find(',', comma + 1) == std::string_view::npos)
    {
        std::string pointed(text);
        pointed[comma] = '.';
        if (ParseWholeDouble(pointed))
            readings.decimal = pointed;
    }
    readings.thousands = WithoutThousandsSeparators(text);
    return readings;
}

std::string CommaReadingsAdvice(const CCommaReadings& readings)
{
    if (readings.decimal.empty() || readings.thousands.empty())
        return readings.decimal + readings.thousands;
    return readings.decimal + " where its comma is a decimal comma, or " + readings.thousands +
           " where it separates thousands";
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
    const bool bCommasAlone = !HasInnerBlank(row);
    if (!bCommasAlone)
        if (const std::size_t at = FindCommaBetweenDigits(row); at != std::string_view::npos)
        {
            result.fault = CNumberRow::kDecimalComma;
            result.field = FieldAround(row, at);
            return result;
        }
    std::string_view previous;
    std::size_t first = row.find_first_not_of(kSeparators);
    while (first != std::string_view::npos)
    {
        const std::size_t end = row.find_first_of(kSeparators, first);
        const std::string_view field =
            row.substr(first, end == std::string_view::npos ? end : end - first);
        // Two numbers that one comma joins may be one number written with a comma.
        if (bCommasAlone && !previous.empty() &&
            previous.data() + previous.size() + 1 == field.data() && IsWholeNumberText(previous) &&
            IsDigits(field))
            result.bCommaJoined = true;
        previous = field;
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
    return NameLines(lines, lines.size());
}

std::string NameLines(const std::vector<int>& lines, std::size_t nAll)
{
    constexpr std::size_t kNamed = 10;
    if (lines.empty() || nAll == 0)
        return {};
    const std::size_t nNamed = std::min({lines.size(), nAll, kNamed});
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < nNamed; ++i)
        parts.push_back(std::to_string(lines[i]));
    if (nAll > nNamed)
        parts.push_back(std::to_string(nAll - nNamed) + " more");
    return (nNamed == 1 && nAll == 1 ? "line " : "lines ") + JoinAsList(parts);
}

std::string JoinAsList(const std::vector<std::string>& parts)
{
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i)
        list += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return list;
}
