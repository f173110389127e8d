// Lines that every reader of filter lines (the parameter file, device data read back) takes
// alike: a filter line whose label a kind takes gives its filter, the label in any letter
// case and taken in capitals, a label's byte order marks being no part of it; a line that
// holds a filter's fields under a label no kind takes is named with what to correct; blank
// lines, comments (a filter line commented out among them) and notes give no filter, and only
// the parameter file names them (a save of it does not keep them).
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
    // How the readers name a filter taken of the line otherwise than as written, a clause;
    // empty for none.
    std::string notice = {};
};

// "holds the fields of a filter, but " and the rest, with the prefixes a label begins with.
inline std::string NoKindReason(const std::string& rest)
{
    return "holds the fields of a filter, but " + rest +
           "a label is the prefix of its filter's kind, EQ-, TS-, BS-, HPB-, HPLR-, LPB-, "
           "LPLR-, NT-, C1HP-, C1LP-, B1HP-, B1LP-, LOPT-, HIPT-, VQLP-, VQHP- or ALPS-, "
           "followed by its number, such as EQ-1.";
}

// The reason for a line written by hand under a label no kind takes, with slips besides.
inline std::string HandWrittenReason(const std::string& label, const std::string& slips)
{
    return NoKindReason("its label \"" + label + "\" is not one the program takes and " + slips +
                        ": a filter line is its label and then its values, each a number alone or "
                        "Yes or No, with a comma between two of them; ");
}

inline const std::vector<CLabelLineCase>& LabelLineCases()
{
    static const std::vector<CLabelLineCase> cases{
        {"Good", "HPB-1, 40.000000, Yes, 2", "HPB-1", "HPB-1, 40.000000, Yes, 2", ""},
        // A label in other letters is the label in capitals, blanks around it dropped.
        {"LowerCase", "eq-1, 1.000000, 100.000000, 500.000000, No, Yes, 1", "EQ-1",
         "EQ-1, 1.000000, 100.000000, 500.000000, No, Yes, 1", ""},
        {"MixedCaseWithBlanks", "  Hplr-3 , 80.0, yes, 4", "HPLR-3", "HPLR-3, 80.000000, Yes, 4",
         ""},
        {"MistypedKind", "XYZ-1, 1.000000, 100.000000, 500.000000, No, Yes, 1", "", "",
         NoKindReason("its label \"XYZ-1\" is not one the program takes: ")},
        {"NoDash", "EQ1, -3.0, 200.0, 1000.0, No, Yes, 3", "", "",
         NoKindReason("its label \"EQ1\" is not one the program takes: ")},
        {"NoLabel", ", 40.0, Yes, 2", "", "", NoKindReason("it has no label: ")},
        // A label as the grids keep one and the program writes it: its prefix after letters,
        // or a name after it.
        {"PrefixAfterLetters", "XEQ-7, 1.0, 2.0, 3.0, No, Yes, 9", "XEQ-7",
         "XEQ-7, 1.000000, 2.000000, 3.000000, No, Yes, 9", ""},
        {"NameAfterTheLabel", "HPB-1 woofer, 40.0, Yes, 2", "HPB-1 woofer",
         "HPB-1 woofer, 40.000000, Yes, 2", ""},
        {"NameInBracketsAfterASmallLabel", "  eq-2 (left woofer) , 1.0, 100.0, 500.0, No, Yes, 1",
         "EQ-2 (left woofer)", "EQ-2 (left woofer), 1.000000, 100.000000, 500.000000, No, Yes, 1",
         ""},
        // A word that holds a prefix after letters, in a line that gives no filter's fields as
        // written: a note.
        {"WordHoldingAPrefix", "FREQ-1, 100, 200", "", "", ""},
        {"WordHoldingAPrefixInANote", "POINT-2 moved to 1200 Hz", "", "", ""},
        // A label the grids would not take: two prefixes in it, no number, a number of 0 or
        // one that is no decimal number alone.
        {"TwoPrefixes", "HPLR-LPB-1, 90.0, Yes, 1", "", "",
         NoKindReason("its label \"HPLR-LPB-1\" is not one the program takes: ")},
        {"NoNumber", "NT-, 50.0, 1000.0, Yes, 7", "", "",
         NoKindReason("its label \"NT-\" is not one the program takes: ")},
        {"NumberZero", "EQ-0, -3.0, 200.0, 1000.0, No, Yes, 3", "", "",
         NoKindReason("its label \"EQ-0\" is not one the program takes: ")},
        {"SignedNumber", "EQ--1, -3.0, 200.0, 1000.0, No, Yes, 3", "", "",
         NoKindReason("its label \"EQ--1\" is not one the program takes: ")},
        {"NumberWithAnExponent", "EQ-1e20, -3.0, 200.0, 1000.0, No, Yes, 4", "", "",
         NoKindReason("its label \"EQ-1e20\" is not one the program takes: ")},
        // A label whose number was lost, or ran into the first value, its comma lost.
        {"NumberLost", "HPB 40.000000, Yes, 2", "", "",
         HandWrittenReason("HPB", "blanks separate its fields where a filter line has commas"),
         true},
        {"ValueRunsIntoTheNumber", "LPB-15000.000000, Yes, 2", "", "",
         HandWrittenReason("LPB-15000.000000",
                           "a value runs into its number, the comma between them lost"),
         true},
        // Text before the label's prefix that is no letters makes no label the grids take.
        {"ColonBeforeTheLabel", ":EQ-6,-3,200,1000,No,Yes,9", "", "",
         NoKindReason("its label \":EQ-6\" is not one the program takes: ")},
        // A NUL byte in the label cuts no message short.
        {"NulInLabel", std::string("X\0Y-1, 40.0, Yes, 2", 19), "", "",
         NoKindReason("its label \"" + std::string("X\0Y-1", 5) +
                      "\" is not one the program takes: ")},
        // A mark in front, as two files joined put one, or in the label: no part of it.
        {"MarkInFront", "\xEF\xBB\xBFTS-1, 6.0, 8000.0, Yes, 6", "TS-1",
         "TS-1, 6.000000, 8000.000000, Yes, 6", ""},
        {"MarkInside",
         "NT-\xEF\xBB\xBF"
         "2, 50.0, 1000.0, Yes, 7",
         "NT-2", "NT-2, 50.000000, 1000.000000, Yes, 7", ""},
        {"MarkInFrontOfLowerCase",
         "\xEF\xBB\xBF"
         "nt-1, 200.0, 1500.0, Yes, 8",
         "NT-1", "NT-1, 200.000000, 1500.000000, Yes, 8", ""},
        // Written by hand under a label no kind takes, with other separators or a unit: named
        // with each thing to correct.
        {"NoKindAndBlanks", "eq-2x 2.000000 200.000000 2000.000000 No Yes 2", "", "",
         HandWrittenReason("eq-2x", "blanks separate its fields where a filter line has commas"),
         true},
        {"NoKindIndentedAndTabs", "\t hpb-\t40.0\tyes\t2", "", "",
         HandWrittenReason("hpb-", "tabs separate its fields where a filter line has commas"),
         true},
        {"NoKindBlanksAndUnits", "lpb-01x 15 kHz no 3", "", "",
         HandWrittenReason("lpb-01x",
                           "blanks separate its fields where a filter line has commas and "
                           "\"kHz\" is neither a number nor Yes or No"),
         true},
        // A note after the modes is no slip: the filter is taken, and the note named.
        {"LowerCaseWithANote", "eq-2, 2.0, 200.0, 2000.0, No, Yes, 2, woofer", "EQ-2",
         "EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2", "", false,
         "holds the note \"woofer\" after its output order, which is not read"},
        {"Blank", "", "", "", ""},
        {"Blanks", " \t ", "", "", ""},
        {"Note", "Filters of the left woofer", "", "", ""},
        {"NoteWithNumbers", "; made 2024, 12, 3", "", "", ""},
        {"NoteNamingAFilter", "Gain, EQ-1, 3, 4", "", "", ""},
        {"PortTuning", "150 Hz port tuning", "", "", ""},
        {"Pad", "15 dB pad on the tweeter", "", "", ""},
        {"NoteInSmallLetters", "eq-2 was 3 dB too loud, no", "", "", ""},
        {"NoteInCapitals", "EQ-2 was 3 dB too loud", "", "", ""},
        {"NoteOfAPrefixWithoutANumber", "eq settings: 3 dB, yes", "", "", ""},
        {"NoteOfAPrefixAndWords", "EQ-settings were changed", "", "", ""},
        // A filter line behind a comment mark, as a person comments one out.
        {"FilterLineCommentedOut", "; eq-2 2.000000 200.000000 2000.000000 No Yes 2", "", "", ""},
        {"Semicolon", "; EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1", "", "", ""},
        {"Hash", "# EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1", "", "", ""},
        {"Slashes", "  // EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1", "", "", ""},
        {"Apostrophe", "'HPB-1, 40.000000, Yes, 2", "", "", ""},
        {"Rem", "REM EQ-4, -3.000000, 200.000000, 1000.000000, No, Yes, 1", "", "", ""},
        {"RemInSmallLetters", "rem\tHPB-1, 40.000000, Yes, 2", "", "", ""},
        {"MarkThenComment", "\xEF\xBB\xBF; TS-1, 6.0, 8000.0, Yes, 6", "", "", ""},
        {"Headings",
         "Filter, Gain in DB, Bandwidth, Center Frequency, Modifiable, Active, Output Order", "",
         "", ""},
    };
    return cases;
}
