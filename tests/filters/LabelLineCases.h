// Lines that every reader of filter lines (the parameter file, device data read back) takes
// alike: a filter line whose label a kind takes gives its filter, a label's byte order marks
// being no part of it; a line that holds a filter's fields under a label no kind takes is
// named with what to correct; blank lines, comments and notes stay silent.
#pragma once

#include <string>
#include <vector>

struct CLabelLineCase
{
    const char* name;
    std::string line; // without its line end
    // The label of the filter the line gives, and its line as the writer writes it back;
    // empty for a line that gives none.
    std::string label;
    std::string written;
    // Why a line that gives no filter gives none, as the readers name it; empty for a line
    // that gives a filter or is silent.
    std::string reason;
    // The line is written by hand: more than its label is to be corrected.
    bool bHandWritten = false;
};

// "holds the fields of a filter, but " and the rest, with the prefixes a label begins with.
inline std::string NoKindReason(const std::string& rest)
{
    return "holds the fields of a filter, but " + rest +
           "a label is the prefix of its filter's kind, EQ-, TS-, BS-, HPB-, HPLR-, LPB-, "
           "LPLR-, NT-, C1HP-, C1LP-, B1HP-, B1LP-, LOPT-, HIPT-, VQLP-, VQHP- or ALPS-, "
           "followed by its number, such as EQ-1.";
}

inline std::string CapitalsReason(const std::string& label, const std::string& written)
{
    return "holds the fields of a filter, but its label \"" + label +
           "\" is not one the program takes: the prefix of a label is written in capitals, "
           "as in \"" +
           written + "\".";
}

// The reason for a line written by hand, its label in other letters and slips besides.
inline std::string HandWrittenReason(const std::string& label, const std::string& written,
                                     const std::string& slips)
{
    return "holds the fields of a filter, but its label \"" + label +
           "\" is not one the program takes: the prefix of a label is written in capitals, "
           "as in \"" +
           written + "\"; and " + slips +
           ": a filter line is its label and then its values, each a number alone or Yes or No, "
           "with a comma between two of them.";
}

inline const std::vector<CLabelLineCase>& LabelLineCases()
{
    static const std::vector<CLabelLineCase> cases{
        {"Good", "HPB-1, 40.000000, Yes, 2", "HPB-1", "HPB-1, 40.000000, Yes, 2", ""},
        {"LowerCase", "eq-1, 1.000000, 100.000000, 500.000000, No, Yes, 1", "", "",
         CapitalsReason("eq-1", "EQ-1")},
        {"MixedCaseWithBlanks", "  Hplr-3 , 80.0, yes, 4", "", "",
         CapitalsReason("Hplr-3", "HPLR-3")},
        {"MistypedKind", "XYZ-1, 1.000000, 100.000000, 500.000000, No, Yes, 1", "", "",
         NoKindReason("its label \"XYZ-1\" is not one the program takes: ")},
        {"NoDash", "EQ1, -3.0, 200.0, 1000.0, No, Yes, 3", "", "",
         NoKindReason("its label \"EQ1\" is not one the program takes: ")},
        {"NoLabel", ", 40.0, Yes, 2", "", "", NoKindReason("it has no label: ")},
        // A NUL byte in the label cuts no message short.
        {"NulInLabel", std::string("X\0Y-1, 40.0, Yes, 2", 19), "", "",
         NoKindReason("its label \"" + std::string("X\0Y-1", 5) +
                      "\" is not one the program takes: ")},
        {"DecimalCommaLowerCase", "bs-1, -3,5, 100.0, Yes, 5", "", "",
         CapitalsReason("bs-1", "BS-1")},
        // A mark in front, as two files joined put one, or in the label: no part of it.
        {"MarkInFront", "\xEF\xBB\xBFTS-1, 6.0, 8000.0, Yes, 6", "TS-1",
         "TS-1, 6.000000, 8000.000000, Yes, 6", ""},
        {"MarkInside",
         "NT-\xEF\xBB\xBF"
         "2, 50.0, 1000.0, Yes, 7",
         "NT-2", "NT-2, 50.000000, 1000.000000, Yes, 7", ""},
        {"MarkInFrontOfLowerCase",
         "\xEF\xBB\xBF"
         "alps-1, 200.0, 1500.0, Yes, 8",
         "", "", CapitalsReason("alps-1", "ALPS-1")},
        // Written by hand: a label in small letters with other separators or a unit, each
        // named with what to correct.
        {"LowerCaseAndBlanks", "eq-2 2.000000 200.000000 2000.000000 No Yes 2", "", "",
         HandWrittenReason("eq-2", "EQ-2",
                           "blanks separate its fields where a filter line has commas"),
         true},
        {"LowerCaseIndentedAndTabs", "\t hpb-1\t40.0\tyes\t2", "", "",
         HandWrittenReason("hpb-1", "HPB-1",
                           "tabs separate its fields where a filter line has commas"),
         true},
        {"LowerCaseAndSemicolons", "eq-2;2.0;200;2000;No;Yes;2", "", "",
         HandWrittenReason("eq-2", "EQ-2",
                           "semicolons separate its fields where a filter line has commas"),
         true},
        {"MixedCaseAndAColon", "Ts-1: 6.0, 8000.0, Yes, 6", "", "",
         HandWrittenReason("Ts-1", "TS-1",
                           "colons separate its fields where a filter line has commas"),
         true},
        {"LowerCaseAndAUnit", "eq-2, 2.0 dB, 200.000000, 2000.000000, No, Yes, 2", "", "",
         HandWrittenReason("eq-2", "EQ-2", "\"dB\" is neither a number nor Yes or No"), true},
        {"LowerCaseBlanksAndUnits", "lpb-1 15 kHz no 3", "", "",
         HandWrittenReason("lpb-1", "LPB-1",
                           "blanks separate its fields where a filter line has commas and "
                           "\"kHz\" is neither a number nor Yes or No"),
         true},
        {"MarkInFrontOfLowerCaseAndBlanks", "\xEF\xBB\xBFnt-1 50 1000 yes 7", "", "",
         HandWrittenReason("nt-1", "NT-1",
                           "blanks separate its fields where a filter line has commas"),
         true},
        // A field that does not read, or a mark inside a number, in a line of a label in small
        // letters: the label is named, as the kind names the field once the label is
        // corrected.
        {"LowerCaseAndAnEmptyField", "eq-2, , 2000.0, No, Yes, 2", "", "",
         CapitalsReason("eq-2", "EQ-2")},
        {"LowerCaseAndAMarkInANumber",
         "Hplr-3 , 80.\xEF\xBB\xBF"
         "0, yes, 3",
         "", "", CapitalsReason("Hplr-3", "HPLR-3")},
        // A note after the modes is no slip: the label alone is named.
        {"LowerCaseWithANote", "eq-2, 2.0, 200.0, 2000.0, No, Yes, 2, woofer", "", "",
         CapitalsReason("eq-2", "EQ-2")},
        {"Blank", "", "", "", ""},
        {"Blanks", " \t ", "", "", ""},
        {"Note", "Filters of the left woofer", "", "", ""},
        {"NoteWithNumbers", "; made 2024, 12, 3", "", "", ""},
        {"NoteNamingAFilter", "Gain, EQ-1, 3, 4", "", "", ""},
        {"PortTuning", "150 Hz port tuning", "", "", ""},
        {"Pad", "15 dB pad on the tweeter", "", "", ""},
        {"NoteInSmallLetters", "eq-2 was 3 dB too loud, no", "", "", ""},
        {"NoteOfAPrefixWithoutANumber", "eq settings: 3 dB, yes", "", "", ""},
        {"FilterLineCommentedOut", "; eq-2 2.000000 200.000000 2000.000000 No Yes 2", "", "", ""},
        {"Headings",
         "Filter, Gain in DB, Bandwidth, Center Frequency, Modifiable, Active, Output Order", "",
         "", ""},
    };
    return cases;
}
