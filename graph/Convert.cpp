/*
 * Converts numbers, truth values, dates and bytes to text through FormatC, and parses text back
 * through from_chars, so both directions keep C numeric notation. Every number read from text goes
 * through TrimmedNumber, then ParseWholeDouble or ParseWhole, which accept only the whole trimmed
 * text. WholeDoubleOrNaN, CellNumber, ReadBackValue and SixDecimalProblem build on
 * ParseWholeDouble, and the last two check that a formatted value survives writing and reading
 * back. Argument checks report through MORVANE_CHECK or ReportAssertion and give an empty or
 * neutral result.
 */
#include "graph/Convert.h"

#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/ResourceString.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>

std::string IntToString(int value)
{
    return FormatC("%d", value);
}

std::string DoubleToString(double value)
{
    return FormatC("%lf", value);
}

std::string FormatDouble(double value, const char* format)
{
    // The check keeps the variadic call to one double argument, matching the format's one
    // conversion.
    if (!MORVANE_CHECK(IsSingleDoubleFormat(format)))
        return std::string();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return FormatC(format, value);
#pragma GCC diagnostic pop
}

std::string DoubleToShortString(double value)
{
    // The division gives 1.0 only without a fraction: 3.0 gives "3", while 3.5 / 3 is not 1 and
    // gives "3.500". Magnitudes below 1 skip it, so 0.5 gives "0.500".
    const bool whole =
        value == 0.0 || (std::fabs(value) >= 1.0 && value / std::trunc(value) == 1.0);
    return FormatC(whole ? "%.0f" : "%.3f", value);
}

std::string BoolToYesNo(bool value)
{
    return CResourceString(value ? 203 : 204);
}

std::string BoolToString(bool value)
{
    return value ? "true" : "false";
}

std::string ByteToHexText(std::uint8_t byte)
{
    return FormatC("%x", unsigned(byte));
}

bool ByteToHexText(std::uint8_t byte, std::string* text)
{
    if (!MORVANE_CHECK(text))
        return false;
    *text = ByteToHexText(byte);
    return true;
}

std::string CharToDecimalText(std::uint8_t byte)
{
    // The byte is taken as signed: 0xFF gives "-1" and 0x7F gives "127".
    return FormatC("%d", int(std::int8_t(byte)));
}

bool CharToDecimalText(std::uint8_t byte, std::string* text)
{
    if (!MORVANE_CHECK(text))
        return false;
    *text = CharToDecimalText(byte);
    return true;
}

bool ByteToBitString(std::uint8_t byte, int nDataWidth, std::string* text)
{
    if (!MORVANE_CHECK(text))
        return false;
    // Another width reports an assertion but still returns true with the text untouched; only a
    // missing text pointer gives false.
    if (nDataWidth != 7 && nDataWidth != 8)
    {
        ReportAssertion("nDataWidth IS 7 || nDataWidth IS 8", __FILE__, __LINE__);
        return true;
    }
    text->clear();
    // Width 7 starts at bit 6 and drops the top bit: 0xC1 gives "1000001".
    for (int bit = nDataWidth - 1; bit >= 0; --bit)
        text->push_back((byte >> bit) & 1 ? '1' : '0');
    return true;
}

std::string ByteToBitString(std::uint8_t byte, int nDataWidth)
{
    std::string text;
    ByteToBitString(byte, nDataWidth, &text);
    return text;
}

namespace
{
std::uint64_t FixedPointWord(double value)
{
    // Scaling by 2^23 leaves 23 fraction bits below the point: 1.5 gives 12582912, which
    // DoubleToHex12 writes as "000000C00000".
    const double scaled = std::trunc(value * 8388608.0);
    if (std::isnan(scaled))
        return 0;
    // These comparisons come before the cast, because converting a double outside long long's
    // range is undefined; beyond it the word saturates.
    if (scaled >= 9223372036854775807.0)
        return std::uint64_t(LLONG_MAX);
    if (scaled <= -9223372036854775808.0)
        return std::uint64_t(LLONG_MIN);
    // A negative keeps its two's-complement bits through the casts: -1.0 in 48 bits reads
    // "FFFFFF800000".
    return std::uint64_t(static_cast<long long>(scaled));
}
} // namespace

std::string DoubleToHex12(double value)
{
    return FormatC("%012llX", (unsigned long long)(FixedPointWord(value) & 0xFFFFFFFFFFFFull));
}

std::string DoubleToHex7(double value)
{
    return FormatC("%07llX", (unsigned long long)(FixedPointWord(value) & 0xFFFFFFFull));
}

namespace
{
std::tm LocalNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    return date;
}

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
} // namespace

std::string TimeStampText()
{
    return TimeStampText(LocalNow());
}

std::string TimeStampText(const std::tm& date)
{
    // tm counts months from 0 and years from 1900, hence the +1 and +1900.
    return FormatC("_%d_%d_%d", date.tm_mon + 1, date.tm_mday, date.tm_year + 1900);
}

std::string DateText()
{
    return DateText(LocalNow());
}

std::string DateText(const std::tm& date)
{
    return FormatC("%d/%d/%02d", date.tm_mon + 1, date.tm_mday, (date.tm_year + 1900) % 100);
}

std::string MonthName(std::uint16_t month)
{
    if (!MORVANE_CHECK(month >= 1 && month <= 12))
        return std::string();
    return kMonthNames[month - 1];
}

int MonthNumber(const std::string& text)
{
    // Only the first three letters after white space are compared, so "mar", "March" and
    // "marzipan" all give 3; fewer than three characters there give 0.
    const auto start = text.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string::npos || text.size() - start < 3)
        return 0;
    for (int m = 0; m < 12; ++m)
    {
        bool same = true;
        for (int i = 0; i < 3 && same; ++i)
            same = std::tolower(static_cast<unsigned char>(text[start + std::size_t(i)])) ==
                   std::tolower(static_cast<unsigned char>(kMonthNames[m][i]));
        if (same)
            return m + 1;
    }
    return 0;
}

int DayOfYear(std::uint16_t wMonth, std::uint16_t wDay, std::uint16_t wYear)
{
    if (!MORVANE_CHECK(wMonth >= 1 && wMonth <= 12))
        return 0;
    // The day checks only report, and the count goes on with the given day.
    MORVANE_CHECK(wDay >= 1 && wDay <= 31);
    const bool leap = (wYear % 4 == 0 && wYear % 100 != 0) || wYear % 400 == 0;
    if (leap && wMonth == 2)
        MORVANE_CHECK(wDay <= 29);
    else if (wDay > kMonthDays[wMonth - 1])
        ReportAssertion("wDay <= MonthDays[wMonth - 1].Days", __FILE__, __LINE__);
    int day = wDay;
    // The full months before are added, with February as 28, and then one more day in a leap year
    // past February: month 3, day 1 gives 31 + 28 + 1 = 60, or 61.
    for (int m = 0; m < wMonth - 1; ++m)
        day += kMonthDays[m];
    return day + (leap && wMonth > 2 ? 1 : 0);
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](unsigned char x, unsigned char y)
                                              { return std::tolower(x) == std::tolower(y); });
}

namespace
{

// The lower-case letters of the text without the blanks and tabs around it.
std::string TrimmedLowerCase(const std::string& text)
{
    std::string word(Trimmed(text));
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return word;
}

std::string_view TrimmedNumber(const std::string& text)
{
    std::string_view view = Trimmed(text);
    // A sign in front of a positive number is accepted as people type it.
    if (view.size() > 1 && view.front() == '+' && view[1] != '-' && view[1] != '+')
        view.remove_prefix(1);
    return view;
}

template <class T> std::optional<T> ParseWhole(const std::string& text)
{
    const std::string_view view = TrimmedNumber(text);
    T value{};
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // The parse must reach the view's end, so "12abc" fails; an out-of-range value gives an error
    // and fails too.
    if (view.empty() || error != std::errc{} || end != view.data() + view.size())
        return std::nullopt;
    return value;
}
} // namespace

std::optional<double> ParseWholeDouble(const std::string& text)
{
    const std::string_view view = TrimmedNumber(text);
    double value = 0.0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (view.empty() || end != view.data() + view.size())
        return std::nullopt;
    // Beyond the doubles: one too small to hold ("1e-400") is 0 with its sign, as the C
    // library reads it; one too large ("1e400") is infinite, which is no number here.
    if (error == std::errc::result_out_of_range)
        value = ScanDouble(std::string(view));
    else if (error != std::errc{})
        return std::nullopt;
    // from_chars reads "inf" and "nan" as numbers; this refuses them along with any infinity.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long> ParseWholeLong(const std::string& text)
{
    return ParseWhole<long>(text);
}

std::optional<bool> ParseYesNo(const std::string& text)
{
    const std::string word = TrimmedLowerCase(text);
    if (word.empty())
        return std::nullopt;
    for (const bool bYes : {true, false})
        if (std::string(bYes ? "yes" : "no").compare(0, word.size(), word) == 0)
            return bYes;
    return std::nullopt;
}

std::optional<bool> ParseTrueFalse(const std::string& text)
{
    const std::string word = TrimmedLowerCase(text);
    // Only the whole words match; "t" or "f" falls through to ParseYesNo and gets nothing there.
    if (word == "true" || word == "false")
        return word == "true";
    return ParseYesNo(text);
}

double WholeDoubleOrNaN(const std::string& text)
{
    return ParseWholeDouble(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

double CellNumber(const std::string& text)
{
    // Only blanks and tabs count as empty; other white space goes to the parse and gives NaN.
    return Trimmed(text).empty() ? 0.0 : WholeDoubleOrNaN(text);
}

double ReadBackValue(double value, const char* format)
{
    // A refused format gives an empty text, which reads back as NaN; NaN never equals itself, so
    // ReadsBack is false then, and for a NaN value.
    return WholeDoubleOrNaN(FormatDouble(value, format));
}

bool ReadsBack(double value, const char* format)
{
    return ReadBackValue(value, format) == value;
}

std::string SixDecimalProblem(const std::string& name, double value, const std::string& thing)
{
    const std::string text = DoubleToString(value);
    const double written = WholeDoubleOrNaN(text);
    // Beyond an exact read-back, the relative difference decides: 0.00012345 written "0.000123" is
    // off by 4.5e-7, about 3.6e-3 of itself, so it is reported.
    if (written == value || !std::isfinite(value) ||
        std::fabs(written - value) <= kSixDecimalTolerance * std::fabs(value))
        return {};
    return FormatC("the %s %.10g would be written with six decimals as %s, and read back as "
                   "another %s.",
                   name.c_str(), value, text.c_str(), thing.c_str());
}

std::string GetDelimitedField(const std::string& text, int n, char delimiter)
{
    if (n < 0)
        return std::string();
    std::size_t start = 0;
    for (int field = 0; field < n; ++field)
    {
        // Each of the n delimiters before the field must exist: "a,b" with n 2 gives an empty
        // text.
        const auto next = text.find(delimiter, start);
        if (next == std::string::npos)
            return std::string();
        start = next + 1;
    }
    const auto end = text.find(delimiter, start);
    // The last field runs to the text's end: "a,b" with n 1 gives "b".
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string FileNameFromPath(const std::string& path)
{
    const auto pos = path.find_last_of("\\/");
    // Either separator counts, so "C:\dir/file.txt" gives "file.txt"; a path ending in one gives
    // an empty text.
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

bool IsFirstWordEmpty(const std::string& text)
{
    return text.empty() || text[0] == ' ';
}

bool SplitTextToArray(const std::string& text, std::vector<std::string>& lines)
{
    lines.clear();
    if (text.empty())
        return false;
    std::size_t start = 0;
    for (;;)
    {
        const auto pair = text.find("\r\n", start);
        if (pair == std::string::npos)
            break;
        lines.push_back(text.substr(start, pair + 2 - start));
        start = pair + 2;
    }
    // Only "\r\n" splits, and a lone "\n" stays inside its piece; a text ending in "\r\n" gets no
    // empty final element.
    if (start < text.size())
        lines.push_back(text.substr(start));
    return true;
}
