#include "graph/TypedNumber.h"

#include "graph/Convert.h"

#include <cctype>

namespace
{
// The text without the blanks and tabs around it, as the parse reads it.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsDigitAt(const std::string& text, std::size_t at)
{
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// The text with its one comma, which stands between two digits, written as a decimal
// point, where that reads as a number; empty otherwise.
std::string DecimalPointForComma(const std::string& text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0 ||
        text.find(',', comma + 1) != std::string::npos || !IsDigitAt(text, comma - 1) ||
        !IsDigitAt(text, comma + 1))
        return {};
    std::string pointed = text;
    pointed[comma] = '.';
    return ParseWholeDouble(pointed) ? pointed : std::string();
}
} // namespace

std::string NoNumberReason(const std::string& text)
{
    if (ParseWholeDouble(text))
        return {};
    const std::string typed = Trimmed(text);
    const std::string pointed = DecimalPointForComma(typed);
    if (pointed.empty())
        return "Please enter a number.";
    return "\"" + typed +
           "\" has a decimal comma; please enter the number with a decimal point: " + pointed + ".";
}

std::string NoIntegerReason(const std::string& text)
{
    return ParseWholeLong(text) ? std::string() : "Please enter an integer.";
}
