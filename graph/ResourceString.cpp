/*
 * Maps numeric identifiers to the program's fixed texts (messages, labels, file extensions and
 * file-dialog filters), all held in one constexpr table sorted by identifier. Several texts hold
 * printf-style placeholders such as %s, %d and %.0f. A compile-time check rejects a table whose
 * identifiers are out of order or repeated, because the binary search in LoadResourceString
 * depends on that order. LoadResourceString copies the matching text into a std::string, or
 * returns an empty one for an identifier the table lacks. CHelpString is built as a
 * CResourceString for an identifier and keeps its own copy of that object's characters, ending in
 * a '\0'.
 */
#include "graph/ResourceString.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace
{
// One row of the table: an identifier and its text, kept as a plain aggregate so the whole table
// can be a constexpr array with no construction at run time.
struct CStringEntry
{
    // The key of the lookup: each row's id must be larger than the one before it, which the
    // static_assert below enforces at compile time.
    unsigned id;
    // Points at a string literal, which lives for the whole run of the program, so the table never
    // owns or frees it; LoadResourceString copies it into a std::string.
    const char* text;
};

// The string table, sorted by identifier.
// clang-format off
constexpr CStringEntry kStringTable[] = {
    {130, "db"},
    {131, "Frequency Hz"},
    {134, "Response"},
    {135, "Hz"},
    {136, "db"},
    {141, "Open Raw Response File"},
    {142, "Calculation Stopped by User"},
    {143, "Calculation Ended"},
    {144, "Calculation Completed"},
    {154, ".crv"},
    {156, "Curve Files (*.crv) |*.crv||"},
    {157, ".flt"},
    {158, "Filter Files (*.flt) |*.flt||"},
    {159, "H(Z) = B(Z)/A(Z) = [b0 + b1*Z^-1 + b2*Z^-2] / [a0 + a1*Z^-1 + a2*Z^-2]"},
    {160, "   b0                   b1                   b2"},
    {161, "   a0                   a1                   a2"},
    {162, "LF"},
    {163, "HF"},
    {164, "1/2 Fs"},
    {165, "The maximum number of filters set by the user was reached.  Calculation ended."},
    {166, "The number of coefficent rows and header lines is in consistent."},
    {167, "The B coefficients header must contain \"b0\" or B0\"."},
    {168, "Only numeric characters and blanks should be in a coefficient row."},
    {169, "A coefficient row cannot have less than 2 coefficients."},
    {170, "The A coefficients header must contain \"a0\" or A0\"."},
    {171, "The number of coefficients in the A row is not the same as the corresponding B row."},
    {172, "The filter of this A row and its B row has a response that is not a finite number at "
          "every frequency (an a0 of 0, or coefficients too large or too small to divide by): "
          "it is no filter."},
    {173, "The coefficient %s of this row, \"%s\", is not a finite number: write each "
          "coefficient as one number in digits alone, with a decimal point, such as "
          "-1.987654321098765."},
    {174, "The a0 of this A row is 0, or so near 0 that the fifteen decimals of the file write "
          "it as 0: a filter divides by its a0, so no filter has an a0 of 0."},
    {179, "TS-"},
    {180, "*"},
    {186, "Point"},
    {187, "Frequency"},
    {188, "Amplitude"},
    {190, "?"},
    {191, "Error"},
    {193, "EQ-"},
    {194, "BS-"},
    {195, "HPB-"},
    {196, "HPLR-"},
    {197, "LPB-"},
    {198, "LPLR-"},
    {199, "NT-"},
    {201, "C1HP-"},
    {202, "C1LP-"},
    {203, "Yes"},
    {204, "No"},
    {205, "YES"},
    {206, ".par"},
    {207, "Parameter Files (*.par) |*.par||"},
    {208, "*.par"},
    {213, "Phase"},
    {214, "Deg"},
    {216, ".mpt"},
    {217, "Master Pt. Files (*.mpt) |*.mpt||"},
    {218, "*.mpt"},
    {221, "Lower Tolerance"},
    {223, "Delete Point "},
    {224, ".eq"},
    {225, "QZX2201  Files [*.eq] |*.eq||"},
    {226, "*.eq"},
    {227, "The Speaker Response is already within Tolerance."},
    {232, "Do you want to clear all the Master Points?"},
    {236, "B1HP-"},
    {237, "B1LP-"},
    {238, "LOPT-"},
    {239, "HIPT-"},
    {240, "VQHP-"},
    {241, "VQLP-"},
    {262, "Desired Response"},
    {263, ".h"},
    {264, "DSP EQ Files (*.h) |*.h| All Files (*.*) |*.*||"},
    {267, "DRC"},
    {268, "Output db"},
    {270, "Input db"},
    {271, "Upper Tolerance"},
    {272, ".drc"},
    {273, "DRC EQ Files (*.drc) |*.drc| All Files (*.*) |*.*||"},
    {276, "1:1 Ratio"},
    {277, "Above Threshold"},
    {278, "Below Threshold"},
    {279, "Threshold"},
    {280, "Dynamic Range Compression"},
    {281, "Compression"},
    {285, "ALPS-"},
    {286, ".EQ241X"},
    {287, "QZX241X EQ Files[*.EQ241X]|*.EQ241X||"},
    {288, "*.EQ241X"},
    {297, "DRC Curve"},
    {298, "Expansion"},
    {299, ".DR241X"},
    {300, "QZX241X DRC Files (*.DR241X) |*.DR241X| All Files (*.*) |*.*||"},
    {301, ".LD241X"},
    {302, "QZX241X LOUDNESS EQ Files (*.LD241X) |*.LD241X| All Files (*.*) |*.*||"},
    {304, "QZX606X LOUDNESS EQ Files (*.LD606X) |*.LD606X| All Files (*.*) |*.*||"},
    {305, ".LD606X"},
    {308, "QZX606X DRC Files (*.DRC606X) |*.DRC606X| All Files (*.*) |*.*||"},
    {309, ".DRC606X"},
    {311, ".EQ606X"},
    {312, "QZX606X EQ Files[*.EQ606X]|*.EQ606X||"},
    {313, "*.EQ606X"},
    {5101, ".*"},
    {5102, "Text and  Raw Files (*.txt; *.raw) |*.txt; *.raw| All Files (*.*) |*.*||"},
    {5103, ".raw"},
    {5104, "Raw Files (*.raw) |*.raw||"},
    {5105, "\"Loudspeaker Raw Response Data for the Morvane Program\""},
    {5106, "       \"Hz\" \"Mag (dB)\"      \"deg\""},
    {5107, "Mod"},
    {5109, ".eq"},
    {5110, "FilterParameters"},
    {5111, "MasterPt"},
    {5112, "QZX2xxxData"},
    {5113, "The file holds no response points: no row of numbers follows the title and column "
           "header lines."},
    {5114, "A response row must hold a frequency and a magnitude as numbers."},
    {5115, "A response row must hold a frequency, a magnitude and a phase as numbers."},
    {5117, "The file was not saved."},
    {5118, "The response was not saved: its curves do not have one point per frequency."},
    {5119, "The file holds a single response point: a response needs at least two rows."},
    {5120, "The frequency of this row is not above 0 Hz."},
    {5121, "The frequency of this row is not above the frequency of the row before it: the "
           "frequencies must increase from row to row."},
    {5122, "The frequency of this row is outside what a measurement holds: frequencies must lie "
           "from 0.001 Hz to 10 MHz."},
    {5123, "The magnitude of this row is outside what a measurement holds: magnitudes must lie "
           "from -1000 dB to 1000 dB."},
    {5124, "The number \"%s\" holds a decimal comma: where blanks or tabs separate the "
           "numbers, a comma between two digits is a decimal mark, and numbers are read with "
           "a decimal point only.  Write it with a point, such as 85.5."},
    {5126, "The response was not saved: its point %d is not a frequency from 0.001 Hz to "
           "10 MHz with a magnitude from -1000 dB to 1000 dB and a phase, all finite numbers, "
           "and a file holding it would not open again.  An older file of that name is left "
           "as it was."},
    {5127, "This line is no master point: a point line holds a frequency from 0.001 Hz to "
           "10 MHz and an amplitude from -1000 dB to 1000 dB as its first two numbers, such "
           "as 1000.000000, -3.000000, and numbers alone.  The file was not opened."},
    {5128, "The master point file was not saved: point %d of \"%s\" is not a frequency from "
           "0.001 Hz to 10 MHz with an amplitude from -1000 dB to 1000 dB, and a file holding "
           "it would not open again.  An older file of that name is left as it was."},
    {5129, "The master point file was opened.  Lines that hold no point gave no row: %s.  A "
           "point line begins with its frequency, such as 1000.000000, -3.000000; any other "
           "text is read as a note."},
    {5130, "The file names none of the sections \"Desired Response\", \"Upper Tolerance\" "
           "and \"Lower Tolerance\": this is no master point file."},
    {5131, "The numbers of this line are separated by \"%s\", which the file does not take "
           "as a separator: numbers are separated by blanks, tabs or commas, such as 1000.0, "
           "-3.5."},
    {5132, "Line %d is read as the first row of numbers: the two lines before it are the "
           "title and the column header, and every line after them is a row."},
    {5133, "The file was opened with the columns %s, as its first row gives them.  Its rows "
           "hold more numbers: %s not read, and Save Raw Response File does not write %s "
           "back."},
    {5134, "This file holds what a save does not write back: %s.  Saving replaces it with %s.  "
           "Do you want to replace it?"},
    {5135, "The raw response was log sampled or smoothed after it was read from this file, "
           "and the file holds what a save does not write back: %s.  Saving replaces the "
           "measurement in the file.  Do you want to replace it?"},
    {5136, "The points after line %d (\"%s\"), which is no section name, were read into "
           "\"%s\"."},
    {5137, "The points after line %d (\"%s\") were not read: that line names a section a "
           "second time, and the points of the first \"%s\" section were read."},
    {5138, "the response as the program writes it"},
    {5139, "the points of the master point grids as the program writes them"},
    {5140, "the filters of the grids as the program writes them"},
    {5141, "the desired response curves as the program writes them"},
    {5142, "The file was opened without line %d (\"%s\"), which holds numbers: it was read as "
           "a header line, not as a response point, as it does not read as a row of the "
           "response's columns before its first row, on line %d."},
    {5143, "The file was opened without lines 1 (\"%s\") and 2 (\"%s\"), which hold numbers: "
           "they were read as its title and column header, not as response points, as they do "
           "not read as rows of the response's columns before its first row, on line %d."},
    {5150, "The frequency limits leave fewer than two response points to calculate on.  "
           "Calculation ended."},
    {5155, "This line is no filter, and no line of the file is one: this is no filter parameter "
           "file.  A filter line begins with the label of its filter, such as EQ-1 or HPB-2."},
    {5156, "This line holds a point, but no section name comes before it: this is no master "
           "point file.  Its points follow the name of their section, \"Desired Response\", "
           "\"Upper Tolerance\" or \"Lower Tolerance\"."},
    {5160, "The raw response was log sampled or smoothed after it was read from this file.  "
           "Saving it replaces the measurement in the file.  Do you want to replace it?"},
    {5161, "Desired Response Pts."},
    {5162, "Upper Tolerance Pts."},
    {5163, "Lower Tolerance Pts."},
    {5164, "The curves were not changed.  Every master point grid needs points at two or more "
           "different frequencies above 0 Hz, each with an amplitude.  Different frequencies "
           "in"},
    {5165, "The curves were not changed.  A master point needs a frequency from 0.001 Hz to "
           "10 MHz and an amplitude from -1000 dB to 1000 dB; a point without either is left "
           "out.  Incomplete point"},
    {5166, "The filter parameter file was not written: the %s of the filter %s is not a finite "
           "number, and a file holding it would not open again.  Correct it in the filter "
           "editor."},
    {5167, "The filter %s on this line cannot be taken as the line gives it: %s  The file "
           "was not opened.  Correct the line, or remove it."},
    {5168, "The filter parameter file was not written: the filter %s cannot be designed as "
           "it is, and a file holding it would not open again: %s  Correct it in the filter "
           "editor."},
    {5169, "This line %s  The file was not opened.  Correct its label, or remove the line."},
    {5170, "Nothing was written to \"%s\": %s"},
    {5171, "Nothing was written for the %s: %s"},
    {5172, "An older file of that name is left as it was."},
    {5173, "Older files of those names are left as they were."},
    {5174, "no raw response file was opened."},
    {5175, "there are no desired response curves."},
    {5176, "no filter is active in the grids, and there is no calculated or restart filter."},
    {5177, "the filter grids hold no filters (Copy Generated Filters to Edit Grid puts "
           "calculated filters there)."},
    {5178, "the response view shows no modified response curve."},
    {5179, "there are no master points: the master point editor was never opened."},
    {5180, "no device data was generated, opened or typed, and the filter grids hold no "
           "filters to generate it from."},
    {5181, "the DSP target has no device program data, and no other device's data is "
           "unsaved."},
    {5182, "no other device's data is unsaved."},
    {5183, "The older file %s is left as it was."},
    {5184, "The older files %s are left as they were."},
    {5185, "The curves were not changed.  A master point needs a frequency from 0.001 Hz to "
           "10 MHz and an amplitude from -1000 dB to 1000 dB.  Out of range: point"},
    {5190, "There is not enough memory to log sample the raw response to %ld points: about "
           "%.0f MB are needed and %.0f MB are free.  The raw response was not changed; use "
           "fewer points."},
    {5191, "There is not enough memory to calculate on the %ld points of the raw response: "
           "about %.0f MB are needed and %.0f MB are free.  The calculation was not started."},
    {5192, "There is not enough memory for another filter on the %ld points of the raw "
           "response: about %.0f MB are needed and %.0f MB are free.  The calculation ended "
           "with the filters placed so far."},
    {5230, "Create New Desired Response Curve was ended before its curve was built: %s"},
    {5231, "the raw response was replaced."},
    {5232, "a calculation started, which designs for the desired response curves as they were "
           "before the new curve was begun; they are kept."},
    {5233, "desired response curves were read from a file."},
    {5234, "desired response curves were generated from the master point grids."},
    {5235, "  The %d master points clicked for it are given up."},
    {5236, "  The master point clicked for it is given up."},
    {5237, "its master points lie at one frequency, or so close to one that no line runs "
           "between them."},
    {5250, "The file holds nothing but blank lines: a coefficient file holds its title, the B "
           "coefficients heading (\"b0\" or \"B0\") with a row of b coefficients for each "
           "filter under it, and the A coefficients heading (\"a0\" or \"A0\") with a row of "
           "a coefficients for each filter under it."},
    {5251, "The file ends after this line, before the B coefficients heading (\"b0\" or "
           "\"B0\"): after its title a coefficient file holds that heading with a row of b "
           "coefficients for each filter under it, and the A coefficients heading (\"a0\" or "
           "\"A0\") with a row of a coefficients for each filter under it."},
    {5252, "The file ends after this line, before the A coefficients heading (\"a0\" or "
           "\"A0\"): under that heading a coefficient file holds a row of a coefficients for "
           "each filter, in the order of the rows of b coefficients."},
    {5253, "This heading stands out of place: a coefficient file holds one B coefficients "
           "heading, above the rows of b coefficients, and one A coefficients heading, between "
           "them and the rows of a coefficients.  Remove the line."},
    {5254, "This line is neither a row of coefficients nor a heading: among its rows a "
           "coefficient file holds only rows of numbers, blank lines and the A coefficients "
           "heading between the rows of b coefficients and those of a coefficients.  Remove the "
           "line, or write it as a row of numbers."},
    {5255, "This B row has no A row: the file holds %d rows of a coefficients, and each filter "
           "has one row of b coefficients and one of a coefficients."},
    {5256, "This A row has no B row: the file holds %d rows of b coefficients, and each filter "
           "has one row of b coefficients and one of a coefficients."},
    {5257, "This row holds %d coefficients, more than the %d of a section (%c0, %c1 and %c2): "
           "a number with a blank inside it reads as two.  Write each coefficient as one "
           "number."},
    {5258, "This line %s  The file was not opened.  Correct the line, or remove it."},
    {5262, "This %c row holds %d %s where its %c row on line %d holds %d: a filter's "
           "two rows hold as many coefficients.  Correct the number typed into it, or taken out "
           "of it."},
    {5263, "Reading \"%s\" skipped %s, which hold no coefficient."},
    {5460, "The master point file was not saved: point %d of \"%s\" holds only one of its "
           "values, and a point is a frequency with an amplitude.  Type the other value or "
           "delete the point.  An older file of that name is left as it was."},
    {5630, "This line, \"%s\", holds %d numbers where the lines around it hold %d: its "
           "numbers are separated by commas alone, so a number written with a decimal comma or "
           "a thousands separator is read there as two.  Write each number with a decimal "
           "point and without thousands separators."},
    {5631, "%s %s more numbers than the rows around %s: %s numbers after the %s were not read, "
           "and Save Raw Response File does not write them back."},
    {5632, "The numbers after the first two on %s were not read: a point line holds a "
           "frequency and an amplitude, and a save does not write further numbers back."},
    {5633, "The number \"%s\" holds a comma between two digits: where blanks or tabs separate "
           "the numbers, numbers are read with a decimal point and without thousands "
           "separators.  Write it as %s."},
    {5650, "This line, \"%s\", holds %d numbers where the column header on line %d names %d "
           "columns: its numbers are separated by commas alone, so a number written with a "
           "decimal comma or a thousands separator is read there as two, and the line does "
           "not tell which numbers it means.  Write each number with a decimal point and "
           "without thousands separators."},
    {5651, "%s %s numbers written with decimal commas or thousands separators among the commas "
           "that separate them: %s read as the %d columns the column header on line %d names, "
           "line %d as %s."},
    {5660, "The column header names column %d, \"%s\", as %s, where the program reads the %s, "
           "which it takes in %s alone: the file is not read, rather than take that column for "
           "what it does not hold."},
    {5661, "The column header on line %d names the columns in another order: the frequency is "
           "read from column %d, the magnitude from column %d%s."},
    {5662, "The column header on line %d names the %s in column %d, and this row holds no "
           "number there."},
    {5663, "The file was opened without the Ctrl-Z (the end-of-file mark of DOS programs) on "
           "line %d, which holds no point."},
};
// clang-format on

// The lookup below is a binary search: an identifier out of order would load as an empty
// text, with no other sign.
constexpr bool IsSortedByIdentifier()
{
    // Checks each neighbouring pair from the second row on. Using >= rejects a repeated identifier
    // as well as a descent: 135 then 136 passes, while 136 then 136 or 136 then 135 fails. Equal
    // texts under different identifiers, such as "db" at 130 and 136, are not checked and are
    // allowed.
    for (std::size_t i = 1; i < std::size(kStringTable); ++i)
        if (kStringTable[i - 1].id >= kStringTable[i].id)
            return false;
    // Reached only when every neighbouring pair strictly increases, which makes the whole table
    // strictly increasing.
    return true;
}
// Evaluated while compiling, so an edit that puts a row out of order or repeats an identifier
// stops the build instead of making a lookup quietly return an empty text.
static_assert(IsSortedByIdentifier(), "the string table must be sorted by identifier, each once");
} // namespace

// Finds the text for id by binary search and returns a copy of it. No row in the table has an
// empty text, so an empty result means the identifier is not in the table. For example, 132 lies
// between the rows 131 and 134 and so yields an empty string, and 6000 lies above the last
// identifier, 5663, and yields one too.
std::string LoadResourceString(unsigned id)
{
    // lower_bound with an (entry, key) comparator returns the first row whose id is not less than
    // the one sought. That is the row itself when present, or the next larger identifier, or the
    // end of the table when id is above them all.
    const auto it =
        std::lower_bound(std::begin(kStringTable), std::end(kStringTable), id,
                         [](const CStringEntry& e, unsigned key) { return e.id < key; });
    // Both tests are needed. The end test comes first so that a row past the table is never read,
    // and the equality test turns the next larger identifier that lower_bound returns for a
    // missing one into an empty result. For instance, looking up 132 lands on row 134, and 134 !=
    // 132 gives the empty string.
    return it != std::end(kStringTable) && it->id == id ? it->text : std::string();
}

// The base is constructed before any member, so begin() and end() already cover the base's
// characters when m_Buffer is filled from that range.
CHelpString::CHelpString(unsigned id) : CResourceString(id), m_Buffer(begin(), end())
{
    // Appends a '\0' after the copied characters, so the buffer's contents end the way a C string
    // does for code that reads it through a pointer.
    m_Buffer.push_back('\0');
}
