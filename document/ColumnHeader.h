// What the column header of a measurement names: its column names, and which of them the
// program reads as the frequency, the magnitude and the phase. A header is read for what it
// names where it names it plainly ("Freq(Hz),Phase(deg),SPL(dB)" has the magnitude in its third
// column and the phase in its second), and a column the program would read that names a
// quantity it does not take (kHz, radians, a linear magnitude, Ohm, milliseconds) is named
// rather than read as Hz, dB or degrees. A header that names nothing the program knows reads
// as before: frequency, magnitude and phase in the first three columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CColumnHeader
{
    // The names of the line's columns, as it writes them; none for a line that holds a
    // number or names fewer than two columns.
    std::vector<std::string> names;
    // Where the program reads each quantity: the 0-based column. The first three columns
    // unless the names tell another order.
    int nFrequency = 0;
    int nMagnitude = 1;
    int nPhase = 2;
    // The names tell another order than the first three columns (the columns above follow it).
    bool bOtherOrder = false;
    // Every name says a quantity (a frequency, a magnitude, a phase, an impedance, a time).
    bool bQuantities = false;

    int Named() const { return int(names.size()); }
    // The columns a row must hold for a frequency and a magnitude, and for a phase too (the
    // frequency and the magnitude as well, wherever they stand).
    int ColumnsForLevel() const;
    // No row holds a phase that the names give in another order without naming it.
    int ColumnsForPhase() const;
    static constexpr int kNoColumns = 1 << 30;
    // Where the columns read in another order make a row hold more numbers than the first two
    // (bPhase: three): the sentence that names the column of the header on line nLine that a
    // row of fewer does not hold; empty otherwise.
    std::string FarthestColumnNote(int nLine, bool bPhase) const;

    // Why the program cannot read the columns as the names give them, where a column it reads
    // names a quantity it does not take (a unit it does not take; or, in a header that names
    // the frequency, another quantity it reads elsewhere), naming the column and what the
    // program takes; bPhase: the phase column is read. Empty when none does.
    std::string ForeignQuantity(bool bPhase) const;
    // The names change what the columns read hold: another order, or a quantity the program
    // does not take for one of the first three columns. A title's words do not.
    bool NamesTheColumnsRead() const { return bOtherOrder || !ForeignQuantity(true).empty(); }
    // The notice that the columns were read in the order the names give (bOtherOrder), for
    // the header on line nLine; bPhase: the phase column was read.
    std::string OrderNotice(int nLine, bool bPhase) const;
};

// The header's names: those in double quotes ("Hz" "Mag (dB)" "deg"; the words inside a single
// pair of quotes, "Hz dB deg", as below), else those that tabs, commas or semicolons part,
// else those that runs of two blanks or more part ("Freq (Hz)  SPL (dB)"), else its words, a
// unit in brackets counted with the name before it ("Freq (Hz) SPL (dB)"); such words tell
// another order only where each names a quantity, as a title's words may name some. A comment
// mark in front ("*", "#", "!", "%", ";", "//"), as measurement programs write their header
// lines, is no name.
CColumnHeader ReadColumnHeader(std::string_view line);
