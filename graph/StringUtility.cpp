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
    // From comma to comma: a row of numbers holds few.
    for (std::size_t i = text.find(',', std::max<std::size_t>(from, 1));
         i != std::string_view::npos && i + 1 < text.size(); i = text.find(',', i + 1))
        if (IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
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
// A sign in front of a number, as a person writes one: the count of its characters.
std::size_t SignLength(std::string_view text)
{
    return !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
}

// The digits before a decimal comma as a person writes them: one digit at least, and no 0 in
// front of others ("0" and "12", not "00" or "012").
bool IsWholePart(std::string_view digits)
{
    return IsDigits(digits) && (digits.size() == 1 || digits[0] != '0');
}

// The number with its one comma as a decimal point, where the digits before it are a whole
// number as a person writes one (its sign allowed) and the number then reads whole; empty
// otherwise.
std::string WithDecimalPoint(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        !IsWholePart(text.substr(SignLength(text), comma - SignLength(text))))
        return {};
    std::string pointed(text);
    pointed[comma] = '.';
    return ParseWholeDouble(pointed) ? pointed : std::string();
}

// The number without its commas where each stands before a group of three digits, after a
// leading group of one to three digits that is no 0 and has none in front ("0,500" is no
// thousands), before the decimal point; empty otherwise.
std::string WithoutThousandsSeparators(std::string_view text)
{
    const std::size_t signs = SignLength(text);
    const std::size_t end = std::min(text.find_first_of(".eE", signs), text.size());
    if (text.find(',', end) != std::string_view::npos)
        return {};
    std::string number(text.substr(0, signs));
    int nGroups = 0;
    for (std::size_t first = signs; first <= end; ++nGroups)
    {
        const std::size_t comma = std::min(text.find(',', first), end);
        const std::string_view group = text.substr(first, comma - first);
        if (nGroups == 0 ? !IsDigits(group) || group.size() > 3 || group[0] == '0'
                         : !IsDigits(group) || group.size() != 3)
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
    const std::string_view text = Trimmed(number);
    if (FindCommaBetweenDigits(text) == std::string_view::npos)
        return {};
    return {WithDecimalPoint(text), WithoutThousandsSeparators(text)};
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
// The separators of a row's numbers (blanks, tabs and commas) and its blanks, told by
// comparison: every row of a measurement passes here character by character, and a search in
// a set of characters costs a call for each.
constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool IsSeparator(char c)
{
    return IsBlank(c) || c == ',';
}

// Where the first character at or after from that is (bSeparator) or is not a separator
// stands; the row's size for none.
std::size_t FindSeparator(std::string_view row, std::size_t from, bool bSeparator)
{
    while (from < row.size() && IsSeparator(row[from]) != bSeparator)
        ++from;
    return from;
}

// True when the row, without its leading and trailing blanks, holds a blank or a tab.
bool HasInnerBlank(std::string_view row)
{
    std::size_t first = 0;
    std::size_t end = row.size();
    while (first < end && IsBlank(row[first]))
        ++first;
    while (end > first && IsBlank(row[end - 1]))
        --end;
    for (std::size_t i = first; i < end; ++i)
        if (IsBlank(row[i]))
            return true;
    return false;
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

// The text of fields that single commas join reads as one number written with a decimal comma
// or thousands separators ("86,5", "1,000", "1,000.5").
bool MayBeOneNumber(std::string_view text)
{
    const CCommaReadings readings = CommaReadings(text);
    return !readings.decimal.empty() || !readings.thousands.empty();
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
    for (std::size_t first = FindSeparator(row, 0, false); first < row.size();
         first = FindSeparator(row, first, false))
    {
        const std::size_t end = FindSeparator(row, first, true);
        const std::string_view field = row.substr(first, end - first);
        // Two numbers that one comma joins may be one number written with a comma.
        if (bCommasAlone && !previous.empty() &&
            previous.data() + previous.size() + 1 == field.data() &&
            MayBeOneNumber(std::string_view(previous.data(), previous.size() + 1 + field.size())))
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
        first = end;
    }
    return result;
}

namespace
{
// One number that the fields of a row from one of them on may be: its count of fields, its
// text with a decimal point and without separators, and whether a decimal comma made it.
struct CGroupReading
{
    std::size_t nFields = 1;
    std::string text;
    bool bDecimalComma = false;
};

// The numbers that fields first, first + 1, ... may be: the field alone, and the fields that
// single commas join to it (joined[i]: one comma alone parts field i from the next) read as one
// number (CommaReadings) in each reading it has.
std::vector<CGroupReading> GroupReadings(const std::vector<std::string_view>& fields,
                                         const std::vector<bool>& joined, std::size_t first)
{
    std::vector<CGroupReading> readings;
    if (NumberField(fields[first]))
        readings.push_back({1, std::string(fields[first]), false});
    for (std::size_t last = first + 1; last < fields.size() && joined[last - 1]; ++last)
    {
        const std::string_view text(
            fields[first].data(),
            std::size_t(fields[last].data() + fields[last].size() - fields[first].data()));
        const CCommaReadings group = CommaReadings(text);
        if (!group.decimal.empty())
            readings.push_back({last + 1 - first, group.decimal, true});
        if (!group.thousands.empty())
            readings.push_back({last + 1 - first, group.thousands, false});
        // Only a group of three digits stands inside a number written with commas.
        if (fields[last].size() != 3 || !IsDigits(fields[last]))
            break;
    }
    return readings;
}
} // namespace

CMeantRow ReadRowAsMeant(std::string_view row, int nColumns)
{
    CMeantRow meant;
    // More fields than a row of a file's columns holds are read only as written.
    constexpr std::size_t kMostFields = 64;
    if (HasInnerBlank(row) || nColumns < 1)
        return meant;
    const std::string_view text = Trimmed(row);
    std::vector<std::string_view> fields;
    std::vector<bool> joined;
    for (std::size_t at = text.find_first_not_of(','); at != std::string_view::npos;)
    {
        const std::size_t end = std::min(text.find(',', at), text.size());
        fields.push_back(text.substr(at, end - at));
        const std::size_t next = text.find_first_not_of(',', end);
        joined.push_back(next == end + 1);
        at = next;
    }
    const std::size_t nFields = fields.size();
    const std::size_t nNumbers = std::size_t(nColumns);
    if (nFields > kMostFields || nNumbers > nFields)
        return meant;
    std::vector<std::vector<CGroupReading>> starting(nFields);
    for (std::size_t i = 0; i < nFields; ++i)
        starting[i] = GroupReadings(fields, joined, i);
    // ways[i][j]: in how many ways the fields from i on read as j numbers (2: two or more).
    std::vector<std::vector<int>> ways(nFields + 1, std::vector<int>(nNumbers + 1, 0));
    ways[nFields][0] = 1;
    for (std::size_t i = nFields; i-- > 0;)
        for (std::size_t j = 1; j <= nNumbers; ++j)
            for (const CGroupReading& reading : starting[i])
                ways[i][j] = std::min(2, ways[i][j] + ways[i + reading.nFields][j - 1]);
    meant.nWays = ways[0][nNumbers];
    if (meant.nWays != 1)
        return meant;
    std::size_t nDecimal = 0;
    for (std::size_t i = 0, j = nNumbers; j > 0; --j)
    {
        const CGroupReading& reading =
            *std::find_if(starting[i].begin(), starting[i].end(),
                          [&](const CGroupReading& r) { return ways[i + r.nFields][j - 1] == 1; });
        meant.numbers.push_back(reading.text);
        meant.values.push_back(*NumberField(reading.text));
        nDecimal += reading.bDecimalComma ? 1 : 0;
        i += reading.nFields;
    }
    meant.bMeant = nDecimal == 0 || nDecimal == nNumbers;
    return meant;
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

std::string NameEveryLine(const std::vector<int>& lines)
{
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < lines.size();)
    {
        std::size_t j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1)
            ++j;
        if (j >= i + 2)
            parts.push_back(std::to_string(lines[i]) + " to " + std::to_string(lines[j]));
        else
            for (std::size_t k = i; k <= j; ++k)
                parts.push_back(std::to_string(lines[k]));
        i = j + 1;
    }
    if (parts.empty())
        return {};
    return (lines.size() == 1 ? "line " : "lines ") + JoinAsList(parts);
}

std::string JoinAsList(const std::vector<std::string>& parts)
{
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i)
        list += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return list;
}
