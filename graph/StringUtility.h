// Text functions shared by the whole program: cutting texts and file names, and reading a
// text line as a row of numbers. A blank is a space or a tab.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text before (after) the first occurrence of part; the whole text when part does
// not occur.
std::string LeftOfSubstring(const std::string& text, const std::string& part);
std::string RightOfSubstring(const std::string& text, const std::string& part);
// The text before (after) the last occurrence of c; empty when c does not occur.
std::string LeftOfLastChar(const std::string& text, char c);
std::string RightOfLastChar(const std::string& text, char c);

// Every character is one of "0123456789.+-eE \t\n" (an empty text included).
bool IsNumeric(const std::string& text);
// '0' to '9'.
bool IsDigit(char c);

// The position of the first comma at or after from that stands between two digits, as a
// decimal comma does ("85,5", "1,000"); npos for none. The one place that tells where a
// text may hold a decimal comma: each reader decides by its own format what such a comma
// is (ReadNumberRow, and the reasons a filter line gives).
std::size_t FindCommaBetweenDigits(std::string_view text, std::size_t from = 0);

// What a row of numbers holds: its count of numbers, or why it holds none.
struct CNumberRow
{
    enum EFault
    {
        kNone,
        kNotANumber,   // field: the field that is none
        kDecimalComma, // field: the number that holds it
        kSeparator,    // field: the character that separates its numbers instead
    };
    EFault fault = kNone;
    int nNumbers = 0;
    // The field at fault, as the row writes it.
    std::string field;
};

// The one reader of a row of numbers: it counts them (the columns a row gives) and reads
// the first nMax into values. Every field must be a whole finite number in C notation
// (ParseWholeDouble): "nan", "inf", "1e400", "1.5dB" or a word is kNotANumber. The row's
// own separators tell a decimal comma from a separator: where blanks or tabs separate its
// numbers ("100.0, 85.5" as the program writes it, "100 85.5"), a comma between two
// digits, as in "85,5", is a decimal mark, and the row is kDecimalComma; every other comma
// separates, as do all commas of a row that commas alone separate ("100,85.5"). A field
// of numbers joined by another character, such as "20.0;62.1", is kSeparator naming it: a
// row separates its numbers by blanks, tabs and commas only. A blank row holds no number.
// Any row length.
CNumberRow ReadNumberRow(std::string_view row, double* values, int nMax);

// The index of the first element that contains text (case-sensitive); -1 when none does.
int FindStringInArray(const std::string& text, const std::vector<std::string>& array);

// Line numbers as a message names them: "line 3", "lines 1 and 5", "lines 1, 2 and 7"; the
// first ten by number and the rest counted ("lines 1, 2, ..., 10 and 4 more"). Empty for
// none.
std::string NameLines(const std::vector<int>& lines);
// The parts as a text lists them: "a", "a and b", "a, b and c"; empty for none.
std::string JoinAsList(const std::vector<std::string>& parts);
