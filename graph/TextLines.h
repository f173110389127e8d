// The lines of a text held whole in one buffer, walked in order as views into it. Every
// text reader of the program splits its text here, so that a file reads alike whichever
// program wrote it: a UTF-8 byte order mark in front of the first line is no part of it, as
// many editors write one (nor is a second one), and a line ends at CR LF, at LF and at a CR that no
// LF follows, as older exports end their lines. Reading a file thus costs its size and little more,
// whatever its lines hold: a string or even a view kept for each line would cost 16 to 40
// bytes for every empty line of one byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

class CTextLines
{
public:
    // A line of the text, and the way to the next. It points into the text: it is valid
    // while the CTextLines it came from lives and is not moved or assigned to.
    class CIterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = const std::string_view&;

        CIterator() = default;
        const std::string_view& operator*() const { return m_Line; }
        const std::string_view* operator->() const { return &m_Line; }
        CIterator& operator++();
        CIterator operator++(int);
        // Iterators of the same text are equal at the same line.
        bool operator==(const CIterator& other) const { return m_nStart == other.m_nStart; }

    private:
        friend class CTextLines;
        CIterator(const std::string* pText, std::size_t nStart);

        const std::string* m_pText = nullptr;
        std::size_t m_nStart = 0; // where the line starts in the text; its size at the end
        std::size_t m_nNext = 0;  // where the next line starts
        std::string_view m_Line;
    };

    CTextLines() = default;
    // The text split into lines as above, without their line ends. A last line without a
    // line end counts when it is not empty; nothing follows the last line end.
    explicit CTextLines(std::string text);

    std::size_t size() const { return m_nLines; }
    bool empty() const { return m_nLines == 0; }
    CIterator begin() const { return CIterator(&m_strText, m_nFirst); }
    CIterator end() const { return CIterator(&m_strText, m_strText.size()); }
    // Lets the text go; no line is left.
    void clear();

    // The bytes of the UTF-8 byte order marks at the start of the bytes: 3 for one, 0 for
    // none, more for a text that a program marked again (no line then starts with one, so
    // that lines written back as they are read again as they were).
    static std::size_t ByteOrderMarkSize(std::string_view bytes);
    // The text without the UTF-8 byte order marks it holds, wherever they stand, and
    // holding none (a mark taken out joins no bytes into another): for a text that a mark is
    // no part of, such as a filter's label, where a file joined to another that was saved
    // with a mark put one in front of a line.
    static std::string WithoutByteOrderMarks(std::string_view text);

    // The text of a text file's bytes as every reader takes it. A file that a Windows editor
    // saved as UTF-16 ("Unicode", little or big endian, with a byte order mark or without one)
    // becomes the same text in UTF-8, so that it reads as the file saved as UTF-8 or ANSI
    // text would; any other bytes stay as they are. Without a mark, bytes are UTF-16 when
    // their first two characters are each a single byte that is no control character beside a
    // zero byte (letters, digits, blanks, quotes, line ends), as no text of 8-bit characters
    // begins, and so are half of the characters of the first line at least. False, with the
    // reason in problem and bytes left alone, for UTF-16 that does not decode (an odd count of
    // bytes, half of a character pair alone).
    static bool DecodeUtf16(std::string& bytes, std::string& problem);

private:
    std::string m_strText;
    std::size_t m_nFirst = 0; // where the first line starts: after a byte order mark
    std::size_t m_nLines = 0;
};

// The bytes of the text file that name stands for as its reader takes them
// (CTextLines::DecodeUtf16). False, with a message that names the file in error, for UTF-16
// that does not decode.
bool DecodeTextFile(std::string& bytes, const std::string& name, std::string& error);
// Reads a text file whole for a reader of its lines: its bytes (ReadWholeFile) as
// DecodeTextFile gives them. False with a message in error when the file cannot be read, is
// larger than maxBytes, or is UTF-16 that does not decode.
bool ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& text,
                  std::string& error);
