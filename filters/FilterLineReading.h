// A filter line read as a person reads it: the one reading of every reader of filter lines
// (the parameter file, device data read back). A line gives one filter whose label the filter
// grids take and whose fields are read as written, or it is named with why, or it is a note.
//
// The label is the line's first word, after blanks, tabs and byte order marks alone
// (FirstWordOfLabel), compared with the kinds' prefixes in any letter case: "eq-2" is the
// label EQ-2. It must be one the grids take (IsFilterLabel: "EQ-2", not "EQ--1" or
// "EQ-2x"), and stand alone in its field: a comma follows it, as the writer writes it, or
// the line ends. The grids also keep, and the program writes, a label with letters before its
// prefix ("XEQ-2") or a name after it ("EQ-2 woofer"): read as written where the line gives a
// filter's fields as the writer writes them. A line whose label is followed by a value with
// another separator ("EQ-2 2,5, 200", "BS-1; -6,5, ...", "EQ-2: 2.0, ...", "EQ-2 woofer
// 2,5, ...") is named, never read: its first field would take the value's digits before a
// decimal comma, and the value the digits after it.
//
// A line copied from elsewhere is read past what comes with it, and says so (notice): device
// data's "!#" before the label, a table row's "|" around its cells, quotes around its fields
// (straight or curly, as a spreadsheet exports them), commas typed before the label. A comma
// inside a quoted field or a table's cell may be a decimal comma: named, never read. A note
// after the output order ("..., 1 ! woofer") is read as a field after the filter's own.
//
// A line that begins with a comment mark (";", "#", "//", "'", "REM " and the like) is a
// note, whatever follows the mark: "; EQ-1, ..." is a filter line commented out.
#pragma once

#include <string>
#include <string_view>

struct CFilterLineReading
{
    enum class EMeaning
    {
        // Blank, a comment, or a note ("150 Hz port tuning", "EQ-2 was 3 dB too loud"): it
        // gives no filter and nothing is said of it.
        kNote,
        // A filter of kind: line is what its kind parses (CDigFilterBase::Parse).
        kFilter,
        // Its label is one of kind, but its fields do not stand after it as a filter line
        // has them: reason says why, a clause in lower case ending with a full stop
        // ("blanks separate its fields where a filter line has commas.").
        kFieldsNotTaken,
        // It holds the fields of a filter under a label that no kind takes ("XYZ-1, ...",
        // "EQ--1, ...", ", 40.0, Yes, 2"): reason says what to correct, "holds the fields of
        // a filter, but ..." ending with a full stop; bWholeLine when more than the label is
        // to be corrected (other separators, units).
        kLabelNotTaken,
        // Values alone, without a label, as the rest of a filter line cut in two holds them
        // ("No, Yes, 1", "200.000000, 1000.000000, No, Yes, 1"): every field reads as a
        // number or as Yes or No. It gives no filter; reason, in the form of kLabelNotTaken's,
        // says so.
        kValuesWithoutLabel,
    };
    EMeaning meaning = EMeaning::kNote;
    int kind = -1;      // kFilter, kFieldsNotTaken: the kind of the label
    std::string label;  // kFilter, kFieldsNotTaken: the label in capitals ("EQ-2")
    std::string line;   // kFilter: the label, then the line's fields after its first comma
    std::string reason; // every meaning that is named
    bool bWholeLine = false;
    // kFilter: what a person should know of how the line was read, a clause in lower case
    // without a full stop ("was read without the quotes around its fields"); empty for a line
    // read as written.
    std::string notice;
};

// The line (its line end, if any, is no part of it) as a person reads it.
CFilterLineReading ReadFilterLine(std::string_view line);

// The kind of the label that the line, read as a person reads a filter line, begins with:
// past device data's "!#" marks, a table row's "|", the quotes around its fields and commas
// typed before the label, the kind whose prefix the label holds (FindLabelKind); -1 for none.
int FindFilterLineKind(std::string_view line);
