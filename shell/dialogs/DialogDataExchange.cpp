/*
 * Implements the dialog number helpers on std::to_chars and std::to_string for output and on the
 * graph parsers for input, so every field writes and reads numbers the same way.
 */
#include "shell/dialogs/DialogDataExchange.h"

#include "graph/Convert.h"
#include "graph/TypedNumber.h"

#include <charconv>

namespace DialogData
{
std::string FormatDouble(double value)
{
    char buffer[64];
    // to_chars ignores the locale, and 64 characters hold the longest 15-digit general form, such
    // as "-1.23456789012345e-308".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

std::string FormatLong(long value)
{
    return std::to_string(value);
}

std::string RealRangeMessage(double dMin, double dMax)
{
    return "Please enter a number between " + FormatDouble(dMin) + " and " + FormatDouble(dMax) +
           ".";
}

std::string IntegerRangeMessage(long nMin, long nMax)
{
    return "Please enter an integer between " + FormatLong(nMin) + " and " + FormatLong(nMax) + ".";
}

std::string AnotherNumberMessage(const std::string& problem)
{
    return problem.empty() ? problem : "Please enter another number: " + problem;
}

std::optional<double> ParseDouble(const std::string& text)
{
    return ParseWholeDouble(text);
}

std::string DoubleRefusal(const std::string& text, const std::optional<CDoubleRange>& range,
                          double* pValue)
{
    // The value goes to *pValue before the range test, so with bounds 1 to 30000 the text "40000"
    // stores 40000 and returns "Please enter a number between 1 and 30000."; text that does not
    // parse stores nothing.
    const std::optional<double> value = ParseDouble(text);
    if (!value)
        return NoNumberReason(text);
    if (pValue)
        *pValue = *value;
    if (range && !range->Contains(*value))
        return RealRangeMessage(range->dMin, range->dMax);
    return {};
}

std::optional<long> ParseLong(const std::string& text)
{
    return ParseWholeLong(text);
}

std::optional<bool> ParseYesNo(const std::string& text)
{
    // The global qualifier is needed: unqualified, the name would find this function and call
    // itself.
    return ::ParseYesNo(text);
}
} // namespace DialogData
