// Text as a Windows editor saves it in UTF-16, for the tests of the text readers: the
// compiler's UTF-16 of a literal, each unit's bytes in the order given, the byte order mark
// U+FEFF in front or none.
#pragma once

#include <string>
#include <string_view>

inline std::string Utf16Bytes(std::u16string_view text, bool bLittleEndian, bool bMark)
{
    std::u16string units = bMark ? std::u16string(1, u'\uFEFF') : std::u16string();
    units += text;
    std::string bytes;
    for (const char16_t unit : units)
    {
        const char low = char(unit & 0xFF);
        const char high = char(unit >> 8);
        bytes += bLittleEndian ? low : high;
        bytes += bLittleEndian ? high : low;
    }
    return bytes;
}

// The same for a text of ASCII characters.
inline std::string Utf16Bytes(std::string_view ascii, bool bLittleEndian, bool bMark)
{
    return Utf16Bytes(std::u16string(ascii.begin(), ascii.end()), bLittleEndian, bMark);
}
