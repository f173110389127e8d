#include "graph/TextLines.h"

#include <utility>

namespace
{
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the line that starts at start ends in the text (its size for a last line without a
// line end), with next set to where the line after it starts: past CR LF, LF or a CR alone.
std::size_t LineEnd(std::string_view text, std::size_t start, std::size_t& next)
{
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos)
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
