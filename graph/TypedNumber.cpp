#include "graph/TypedNumber.h"

#include "graph/Convert.h"
#include "graph/StringUtility.h"

namespace
{
// The text with its one comma, which stands between two digits, written as a decimal
// point, where that reads as a number; empty otherwise.
std::string DecimalPointForComma(std::string_view text)
{
    // The only comma of the text, between two digits.
    const std::size_t comma = FindCommaBetweenDigits(text);
    if (comma == std::string_view::npos || text.find(',') != comma ||
        text.find(',', comma + 1) != std::string_view::npos)
        return {};
    std::string pointed(text);
    pointed[comma] = '.';
    return ParseWholeDouble(pointed) ? pointed : std::string();
}
} // namespace

std::string NoNumberReason(const std::string& text)
{
    if (ParseWholeDouble(text))
        return {};
    const std::string_view typed = Trimmed(text);
    const std::string pointed = DecimalPointForComma(typed);
    if (pointed.empty())
        return kEnterNumber;
    return "\"" + std::string(typed) +
           "\" has a decimal comma; please enter the number with a decimal point: " + pointed + ".";
}

std::string NoIntegerReason(const std::string& text)
{
    return ParseWholeLong(text) ? std::string() : kEnterInteger;
}
