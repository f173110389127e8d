/*
 * Turns typed text that fails to parse into the message a box shows. A text that parses gives an
 * empty reason; otherwise its commas are read with CommaReadings, and the readings found pick a
 * decimal-comma, thousands or both-readings message, or the plain one.
 */
#include "graph/TypedNumber.h"

#include "graph/Convert.h"
#include "graph/StringUtility.h"

#include <cmath>
#include <optional>

std::string NoNumberReason(const std::string& text)
{
    if (ParseWholeDouble(text))
        return {};
    const std::string_view typed = Trimmed(text);
    const CCommaReadings readings = CommaReadings(typed);
    const std::string quoted = "\"" + std::string(typed) + "\"";
    // Only a decimal reading, as "-3,5" gives "-3.5".
    if (!readings.decimal.empty() && readings.thousands.empty())
        return quoted + " has a decimal comma; please enter the number with a decimal point: " +
               readings.decimal + ".";
    if (readings.decimal.empty() && !readings.thousands.empty())
        return quoted + " has thousands separators; please enter the number without them: " +
               readings.thousands + ".";
    // Both readings remain, as for "3,000": 3.000 and 3000.
    if (!readings.decimal.empty())
        return quoted +
               " has a comma; please enter the number with a decimal point and without "
               "thousands separators: " +
               CommaReadingsAdvice(readings) + ".";
    return kEnterNumber;
}

std::string NoIntegerReason(const std::string& text)
{
    return ParseWholeLong(text) ? std::string() : kEnterInteger;
}

std::string NoWholeNumberReason(const std::string& text, long nMin, long nMax, const char* unit)
{
    const std::optional<double> value = ParseWholeDouble(text);
    // Parsed as a double, so "2.5e1" passes as 25, while trunc rejects 25.5.
    if (value && *value == std::trunc(*value) && *value >= double(nMin) && *value <= double(nMax))
        return {};
    const std::string_view typed = Trimmed(text);
    // The lead ends in "P" or "; p", and "lease" completes either form.
    const std::string lead = typed.find(',') == std::string_view::npos
                                 ? std::string("P")
                                 : "\"" + std::string(typed) + "\" has a comma; p";
    return lead + "lease enter a whole number of " + unit + " between " + std::to_string(nMin) +
           " and " + std::to_string(nMax) + ".";
}
