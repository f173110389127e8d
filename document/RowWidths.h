// How many numbers the rows of a text file hold, taken row by row as its reader reads them,
// to tell the rows that hold more than the rows around them. Most rows of a file hold the
// numbers of its columns; a row that holds more is a person's edit: a number added, or,
// where commas alone separate the numbers, a number written with a decimal comma or a
// thousands separator ("86,5", "1,000"), which the row reads as two. A reader names such
// a row by its line: it cannot say which numbers the person meant, so it refuses the row
// that may hold a number written with a comma, and names any other as one whose further
// numbers it does not read. Rows that all hold a further number (a column the reader does
// not take) are no such rows. The coefficient file counts its rows here too, for the count
// most of them hold. Memory grows with the counts the rows hold, not with the rows.
#pragma once

#include "graph/StringUtility.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CRowWidths
{
public:
    // The row read from line, the file's line nLine (ReadNumberRow), in file order.
    void Take(const CNumberRow& row, int nLine, std::string_view line);
    // A row of nNumbers numbers on line nLine that no comma parts (a row of coefficients).
    void Take(int nNumbers, int nLine);

    // The count of numbers that most rows hold, the smaller of counts that as many rows hold;
    // 0 before the first row.
    int Usual() const;
    // The rows that hold more numbers than Usual: how many, and the lines of the first ten
    // in file order (NameLines names them so).
    std::size_t WideRows() const;
    std::vector<int> FirstWideLines() const;
    // Some row holds nNumbers numbers where no comma may join two of them
    // (CNumberRow::bCommaJoined): the file has rows of that many numbers as written.
    bool HoldsUnjoinedRowOf(int nNumbers) const;

    // The first of those rows that may hold a number written with a comma
    // (CNumberRow::bCommaJoined): its line (0 for none), its count of numbers and its text as
    // a message quotes it.
    struct CJoined
    {
        int nLine = 0;
        int nNumbers = 0;
        std::string text;
    };
    CJoined FirstJoined() const;

private:
    struct CWidth
    {
        std::size_t nRows = 0;
        std::size_t nJoined = 0;
        std::vector<int> firstLines;
        CJoined joined;
    };
    std::map<int, CWidth> m_Widths;
};

// Why a row that may hold a number written with a comma (CRowWidths::FirstJoined) is not
// read: it holds more numbers than the nUsual of the lines around it. The message names no
// number as meant: which two numbers are one, and in which reading, only the person knows.
std::string CommaJoinedProblem(const CRowWidths::CJoined& joined, int nUsual);
