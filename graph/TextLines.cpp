#include "graph/TextLines.h"

#include "graph/BinaryStream.h"

#include <utility>

namespace
{
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the line that starts at start ends in the text (its size for a last line without a
// line end), with next set to where the line after it starts: past CR LF, LF or a CR alone.
std::size_t LineEnd(std::string_view text, std::size_t start, std::size_t& next)
{
    // Character by character: a search in a set of characters costs a call for each.
    std::size_t end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    if (end == text.size())
    {
        next = text.size();
        return text.size();
    }
    const bool bCrLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    next = end + (bCrLf ? 2 : 1);
    return end;
}
} // namespace

CTextLines::CIterator::CIterator(const std::string* pText, std::size_t nStart)
    : m_pText(pText), m_nStart(nStart)
{
    const std::string& text = *m_pText;
    if (m_nStart >= text.size())
    {
        m_nStart = m_nNext = text.size();
        return;
    }
    const std::size_t end = LineEnd(text, m_nStart, m_nNext);
    m_Line = std::string_view(text).substr(m_nStart, end - m_nStart);
}

CTextLines::CIterator& CTextLines::CIterator::operator++()
{
    return *this = CIterator(m_pText, m_nNext);
}

CTextLines::CIterator CTextLines::CIterator::operator++(int)
{
    const CIterator before = *this;
    ++*this;
    return before;
}

CTextLines::CTextLines(std::string text)
    : m_strText(std::move(text)), m_nFirst(ByteOrderMarkSize(m_strText))
{
    for (std::size_t at = m_nFirst; at < m_strText.size(); ++m_nLines)
        LineEnd(m_strText, at, at);
}

void CTextLines::clear()
{
    m_strText = std::string();
    m_nFirst = 0;
    m_nLines = 0;
}

std::size_t CTextLines::ByteOrderMarkSize(std::string_view bytes)
{
    std::size_t size = 0;
    while (bytes.substr(size, kByteOrderMark.size()) == kByteOrderMark)
        size += kByteOrderMark.size();
    return size;
}

namespace
{
// The byte order of UTF-16 bytes, and where their text starts (after a mark).
enum class EUtf16
{
    kNone,
    kLittleEndian,
    kBigEndian,
};

// The characters of a first line that tell UTF-16 without a mark.
constexpr std::size_t kFirstLineUnits = 64;

EUtf16 Utf16Order(std::string_view bytes, std::size_t& start)
{
    start = 0;
    if (bytes.size() < 2)
        return EUtf16::kNone;
    const auto byte = [&](std::size_t i) { return std::uint8_t(bytes[i]); };
    if (byte(0) == 0xFF && byte(1) == 0xFE)
    {
        start = 2;
        return EUtf16::kLittleEndian;
    }
    if (byte(0) == 0xFE && byte(1) == 0xFF)
    {
        start = 2;
        return EUtf16::kBigEndian;
    }
    // Without a mark: the first two characters below U+0100 and no control characters, each
    // beside its zero byte: after it (little endian) or before it (big endian); and so are
    // half of the characters of the first line at least (of its first 64), as in text of a
    // letter or digit each, while bytes that only begin so ("2\0" "0\0" " 80 -180") hold
    // no more zero bytes.
    if (bytes.size() < 4)
        return EUtf16::kNone;
    const auto isSingle = [](std::uint8_t c)
    { return c >= 0x20 || c == '\t' || c == '\r' || c == '\n'; };
    const auto firstLineSingle = [&](std::size_t nZero)
    {
        std::size_t nUnits = 0;
        std::size_t nSingle = 0;
        for (std::size_t at = 0; at + 1 < bytes.size() && nUnits < kFirstLineUnits; at += 2)
        {
            ++nUnits;
            const std::uint8_t c = byte(at + 1 - nZero);
            if (byte(at + nZero) != 0)
                continue;
            ++nSingle;
            if (c == '\n')
                break;
        }
        return 2 * nSingle >= nUnits;
    };
    if (byte(1) == 0 && byte(3) == 0 && isSingle(byte(0)) && isSingle(byte(2)) &&
        firstLineSingle(1))
        return EUtf16::kLittleEndian;
    if (byte(0) == 0 && byte(2) == 0 && isSingle(byte(1)) && isSingle(byte(3)) &&
        firstLineSingle(0))
        return EUtf16::kBigEndian;
    return EUtf16::kNone;
}

void AppendUtf8(std::string& text, std::uint32_t c)
{
    if (c < 0x80)
        text += char(c);
    else if (c < 0x800)
    {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
    else
    {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}
} // namespace

bool CTextLines::DecodeUtf16(std::string& bytes, std::string& problem)
{
    std::size_t start = 0;
    const EUtf16 order = Utf16Order(bytes, start);
    if (order == EUtf16::kNone)
        return true;
    const bool bLittle = order == EUtf16::kLittleEndian;
    const auto unit = [&](std::size_t at) -> std::uint32_t
    {
        const std::uint32_t first = std::uint8_t(bytes[at]);
        const std::uint32_t second = std::uint8_t(bytes[at + 1]);
        return bLittle ? first | (second << 8) : (first << 8) | second;
    };
    const auto refuse = [&](std::size_t at, const char* what)
    {
        problem = "The file is saved as UTF-16 text (" + std::string(bLittle ? "little" : "big") +
                  " endian, as Windows editors save "
                  "\"Unicode\"), and its byte " +
                  std::to_string(at + 1) + " " + what +
                  ": it does not read as such text.  Save it again as UTF-8 or ANSI text.";
        return false;
    };
    if ((bytes.size() - start) % 2 != 0)
        return refuse(bytes.size() - 1, "is the half of a character at its end");
    std::string text;
    text.reserve(bytes.size() - start);
    for (std::size_t at = start; at < bytes.size(); at += 2)
    {
        std::uint32_t c = unit(at);
        if (c >= 0xDC00 && c < 0xE000)
            return refuse(at, "is the second half of a character pair without its first");
        if (c >= 0xD800 && c < 0xDC00)
        {
            const std::uint32_t low = at + 2 < bytes.size() ? unit(at + 2) : 0;
            if (low < 0xDC00 || low >= 0xE000)
                return refuse(at, "is the first half of a character pair without its second");
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        }
        AppendUtf8(text, c);
    }
    bytes = std::move(text);
    return true;
}

std::string CTextLines::WithoutByteOrderMarks(std::string_view text)
{
    // A mark taken out may join the bytes around it into another ("\xEF" mark "\xBB\xBF"):
    // the text is kept free of marks byte by byte.
    std::string without;
    without.reserve(text.size());
    for (const char c : text)
    {
        without += c;
        if (std::string_view(without).ends_with(kByteOrderMark))
            without.resize(without.size() - kByteOrderMark.size());
    }
    return without;
}

bool DecodeTextFile(std::string& bytes, const std::string& name, std::string& error)
{
    std::string problem;
    if (CTextLines::DecodeUtf16(bytes, problem))
        return true;
    error = "\"" + name + "\": " + problem;
    return false;
}

bool ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& text,
                  std::string& error)
{
    if (ReadWholeFile(path, maxBytes, text, error) && DecodeTextFile(text, path, error))
        return true;
    text.clear();
    return false;
}
