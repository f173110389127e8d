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
// Digits alone, one at least ("007"; not "", "+7" or "7.0").
bool IsDigits(std::string_view text);

// The blanks of a line of text: a space and a tab.
inline constexpr std::string_view kBlanks = " \t";

// A word of a text: a run of characters between separators, and where it starts.
struct CTextWord
{
    std::string_view text;
    std::size_t at = 0;
};
// The words of text parted by runs of any of the separators, in order; views into text.
std::vector<CTextWord> SplitWords(std::string_view text, std::string_view separators);

// The position of the first comma at or after from that stands between two digits, as a
// decimal comma does ("85,5", "1,000"); npos for none. The one place that tells where a
// text may hold a decimal comma: each reader decides by its own format what such a comma
// is (ReadNumberRow, and the reasons a filter line gives).
std::size_t FindCommaBetweenDigits(std::string_view text, std::size_t from = 0);

// The numbers a number written with commas stands for, as a person reads it, each written
// with a decimal point and without thousands separators: decimal, where its one comma is a
// decimal comma ("-3,5" gives -3.5, "0,500" 0.500, "3,000" 3.000, "1,5e3" 1.5e3); thousands,
// where every comma stands between a group of one to three digits (or one of three) and three
// digits before the decimal point ("3,000" gives 3000, "12,345,678" 12345678, "1,000,000.5"
// 1000000.5). The digits before the comma, or before the first of them, are written as a
// person writes a number: no 0 in front of other digits, so that "0,500" is 0.500 alone (no
// one writes 500 so) and "00,500" has no reading. Empty for a reading the number does not
// have; no reading changes a digit.
struct CCommaReadings
{
    std::string decimal;
    std::string thousands;
};
CCommaReadings CommaReadings(std::string_view number);
// The readings as an advice writes them: "-3.5", "1000000", or, for a number that has both,
// "3.000 where its comma is a decimal comma, or 3000 where it separates thousands", so that
// no advice makes another number of what the person meant; empty for none.
std::string CommaReadingsAdvice(const CCommaReadings& readings);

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
    // The row's numbers are separated by commas alone, and one comma joins two of them that
    // may be one number written with a decimal comma or a thousands separator ("86,5",
    // "1,000", "1,000.5": CommaReadings). Such a row may hold a number more than the person
    // wrote.
    bool bCommaJoined = false;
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
// Any row length. In a row that commas alone separate it notes a pair of numbers that may
// be one (bCommaJoined): what the row's count then means is for its reader to judge against
// the rows around it.
CNumberRow ReadNumberRow(std::string_view row, double* values, int nMax);

// A row whose numbers commas alone separate ("53,7,85,5,-10,0", "1,000.0,85.5,-10.0") read as
// the nColumns numbers that a file's column header names, where a number written with a
// decimal comma or thousands separators reads there as two or more: the ways its fields read
// as nColumns numbers, each field once and in order, the fields of one number joined by single
// commas (CommaReadings).
struct CMeantRow
{
    // The ways: 0, 1, or 2 for two or more.
    int nWays = 0;
    // There is one way, and every number of it is written alike: each with a decimal comma,
    // or none (thousands separators, or no comma): the row as the person meant it.
    bool bMeant = false;
    // The numbers of the one way, with a decimal point and without separators, and their
    // values; empty for none.
    std::vector<std::string> numbers;
    std::vector<double> values;
};
// Nothing for a row that blanks or tabs separate, or of more than 64 fields.
CMeantRow ReadRowAsMeant(std::string_view row, int nColumns);

// The index of the first element that contains text (case-sensitive); -1 when none does.
int FindStringInArray(const std::string& text, const std::vector<std::string>& array);

// Line numbers as a message names them: "line 3", "lines 1 and 5", "lines 1, 2 and 7"; the
// first ten by number and the rest counted ("lines 1, 2, ..., 10 and 4 more"). Empty for
// none.
std::string NameLines(const std::vector<int>& lines);
// The same for nAll lines of which lines holds the first ones, in order.
std::string NameLines(const std::vector<int>& lines, std::size_t nAll);
// Every one of the lines (in ascending order), runs of three or more as a range: "line 3",
// "lines 1, 2 and 7", "lines 1 to 40 and 45"; none counted without its number. Empty for
// none.
std::string NameEveryLine(const std::vector<int>& lines);
// The parts as a text lists them: "a", "a and b", "a, b and c"; empty for none.
std::string JoinAsList(const std::vector<std::string>& parts);
