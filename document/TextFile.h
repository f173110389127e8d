// Plain-text files of the document: read whole into lines, whatever the line ends (CR LF,
// LF or CR) and with a byte order mark or none (CTextLines), and written line by line with CR LF
// into memory, then put in place through a temporary file so that a failed save leaves the previous
// file as it was.
#pragma once

#include "graph/DoublePoint.h"
#include "graph/StringUtility.h"
#include "graph/TextLines.h"

#include <cstddef>
#include <string>
#include <string_view>

// The largest text file the document reads.
constexpr std::size_t kMaxTextFileBytes = std::size_t(64) << 20;

// The 1-based line of the Ctrl-Z (the end-of-file mark of DOS programs) that ends the text,
// blanks, line ends and further marks after it allowed, taken out of the text with all that
// follows it; 0, the text as it was, for none.
int TakeEndOfFileMark(std::string& text);

// Reads the file's lines (CTextLines tells how it splits them), the file decoded from
// UTF-16 where a Windows editor saved it so (ReadTextFile). False with a message in error
// when it cannot be read, is larger than kMaxTextFileBytes or does not decode. With
// pEndMarkLine, a Ctrl-Z at the end is no part of the lines, and its line goes there
// (TakeEndOfFileMark).
bool ReadTextFileLines(const std::string& path, CTextLines& lines, std::string& error,
                       int* pEndMarkLine = nullptr);
// The same for a file's contents already in memory; name stands for the file.
bool TextFileLines(std::string text, const std::string& name, CTextLines& lines, std::string& error,
                   int* pEndMarkLine = nullptr);

// True when the line holds only blanks and tabs.
bool IsBlankLine(std::string_view line);

// True when the line's first field (up to a blank, tab or comma) is a number as C reads it
// whole, whatever its value ("100", "-3.5", "nan", "inf", "1e400"): a line meant to hold a
// point. A note such as "; woofer, measured 2019" is not one.
bool IsNumberLine(std::string_view line);

// A point line read as written (ReadNumberRow): its first two numbers (further numbers
// are ignored), a frequency in Hz and a level in dB inside PointBounds. False otherwise, row
// telling why (its fault; kNone for a row of too few numbers or a point out of bounds).
bool ReadPointLine(std::string_view line, CDoublePoint& point, CNumberRow& row);

// What every reader of rows and point lines says of a row whose numbers a decimal comma, a
// thousands separator or another separator (';') breaks up, naming the field and, for a
// comma, the number in each reading it has; empty for any other row.
std::string SeparatorProblem(const CNumberRow& row);

// A line as a message quotes it: its text trimmed, up to a zero byte, which no message
// carries, and a very long one by its start.
std::string Quotable(std::string_view line);

class CTextFileWriter
{
public:
    // Appends the text; every "\n" in it becomes CR LF.
    void Write(const std::string& text);
    const std::string& Text() const { return m_strText; }
    // Puts the collected text in place of the file at path (temporary file, then rename).
    // False with a message in error on failure; an existing file then stays as it was.
    bool Save(const std::string& path, std::string& error) const;

private:
    std::string m_strText;
};
