// A filter parameter file the program wrote (Save As Filter Parameters), one line edited by
// hand in a text editor and opened with File > Open Filter Parameter File into the filter
// grids as the program runs it: each edit is read as the person meant it, the grids then
// holding the filters written, or the file is refused at the edited line with what to
// correct, the grids staying as they were. A filter line with two slips (a label in small
// letters together with blanks, tabs, semicolons or colons between the fields, or with a unit
// after a value) was dropped in silence, its filter missing from the grids; "3,000" was
// refused with the advice to write 3.000, which makes a 3000 Hz filter a 3 Hz one.
#include "tests/document/ParameterOpenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The filters as the program writes them; the cases edit line 2.
const std::vector<std::string> kWritten{
    "EQ-1, -3.000000, 100.000000, 1000.000000, No, Yes, 1",
    "EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2",
    "EQ-3, -6.000000, 400.000000, 2500.000000, No, Yes, 3",
    "HPB-1, 40.000000, Yes, 4",
    "NT-1, 50.000000, 3000.000000, Yes, 5",
};

std::string TextOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// "This line holds the fields of a filter, but its label ..." for a line written by hand.
std::string HandWritten(const std::string& label, const std::string& slips)
{
    std::string capitals = label;
    for (char& c : capitals)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return "This line holds the fields of a filter, but its label \"" + label +
           "\" is not one the program takes: the prefix of a label is written in capitals, as in "
           "\"" +
           capitals + "\"; and " + slips +
           ": a filter line is its label and then its values, each a number alone or Yes or No, "
           "with a comma between two of them.  The file was not opened.  Correct the line, or "
           "remove it.";
}

// The problem of a number whose comma reads both ways, a decimal comma or a thousands
// separator, advised both ways.
std::string BothReadings(const std::string& name, const std::string& number,
                         const std::string& pointed, const std::string& joined)
{
    return "its " + name + " \"" + number +
           "\" has a comma; write the number with a decimal point and without thousands "
           "separators: " +
           pointed + " where its comma is a decimal comma, or " + joined +
           " where it separates thousands.";
}

// The refusal of a line whose filter of the label cannot come in as the line gives it.
std::string NotTaken(const std::string& label, const std::string& problem)
{
    return "The filter " + label +
           " on this line cannot be taken as the line gives it: " + problem +
           "  The file was not opened.  Correct the line, or remove it.";
}

struct CParameterEdit
{
    const char* name;
    std::vector<std::string> lines; // line 2 and any lines added after it
    // The message that refuses the file at line 2; empty for an edit read as meant.
    std::string error;
};

class HandEditedParametersTest : public ParameterOpenTest
{
};
} // namespace

TEST_F(HandEditedParametersTest, EachEditIsReadAsMeantOrNamedAtItsLine)
{
    // The file the program writes of the filters, and what the grids then hold.
    Open(TextOf(kWritten));
    ASSERT_TRUE(app.fileReadErrors.empty()) << app.fileReadErrors[0].error;
    ASSERT_EQ(SaveAs(), TextOf(kWritten));
    const auto cellsWritten = app.Cells();
    const std::string twoSlips = "blanks separate its fields where a filter line has commas";

    const std::vector<CParameterEdit> cases{
        // Blank lines, comments and notes.
        {"BlankLine", {kWritten[1], ""}, ""},
        {"BlanksAndTabs", {kWritten[1], " \t "}, ""},
        {"Comment", {"; the woofer's filters", kWritten[1]}, ""},
        {"HashComment", {"# measured 2024-05-01, 1 m, 2.83 V", kWritten[1]}, ""},
        {"PortTuning", {kWritten[1], "150 Hz port tuning"}, ""},
        {"Pad", {kWritten[1], "15 dB pad on the tweeter"}, ""},
        {"NoteNamingAFilter", {kWritten[1], "eq-2 was 3 dB too loud"}, ""},
        // Blanks around the fields, fewer decimals, Yes and No in other letters.
        {"Blanks", {"EQ-2,  2 ,200.0,   2000 ,no ,YES, 2 "}, ""},
        {"NoBlanks", {"EQ-2,2,200,2000,No,Yes,2"}, ""},
        // A label in other letters: named with the label in capitals.
        {"SmallLetters",
         {"eq-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2"},
         "This line holds the fields of a filter, but its label \"eq-2\" is not one the program "
         "takes: the prefix of a label is written in capitals, as in \"EQ-2\".  The file was not "
         "opened.  Correct its label, or remove the line."},
        // Two slips: the label's letters and the separators, or a unit.
        {"SmallLettersAndBlanks",
         {"eq-2 2.000000 200.000000 2000.000000 No Yes 2"},
         HandWritten("eq-2", twoSlips)},
        {"SmallLettersIndentedAndBlanks",
         {"   eq-2  2.0  200  2000  no  yes  2"},
         HandWritten("eq-2", twoSlips)},
        {"SmallLettersAndTabs",
         {"eq-2\t2.0\t200\t2000\tNo\tYes\t2"},
         HandWritten("eq-2", "tabs separate its fields where a filter line has commas")},
        {"SmallLettersAndSemicolons",
         {"eq-2;2.0;200;2000;No;Yes;2"},
         HandWritten("eq-2", "semicolons separate its fields where a filter line has commas")},
        {"MixedLettersAndAColon",
         {"Eq-2: 2.0, 200, 2000, No, Yes, 2"},
         HandWritten("Eq-2", "colons separate its fields where a filter line has commas")},
        {"SmallLettersAndAUnit",
         {"eq-2, 2.0 dB, 200.000000, 2000.000000, No, Yes, 2"},
         HandWritten("eq-2", "\"dB\" is neither a number nor Yes or No")},
        {"SmallLettersAndUnits",
         {"eq-2, 2.0dB, 200Hz, 2000Hz, No, Yes, 2"},
         HandWritten("eq-2", "\"2.0dB\" is neither a number nor Yes or No")},
        {"SmallLettersBlanksAndUnits",
         {"hpb-1 40 Hz yes 4"},
         HandWritten("hpb-1", twoSlips + " and \"Hz\" is neither a number nor Yes or No")},
        // One slip with the label in capitals: its kind names the field at fault.
        {"Semicolons",
         {"EQ-2;2.0;200;2000;No;Yes;2"},
         NotTaken("EQ-2;2.0;200;2000;No;Yes;2",
                  "semicolons separate its fields where a filter line has commas.")},
        {"BlanksAlone",
         {"EQ-2 2.000000 200.000000 2000.000000 No Yes 2"},
         NotTaken("EQ-2 2.000000 200.000000 2000.000000 No Yes 2",
                  "blanks separate its fields where a filter line has commas.")},
        {"TabsBetweenTheLastFields",
         {"EQ-2, 2.000000, 200.000000, 2000.000000, No\tYes\t2"},
         NotTaken("EQ-2", "its Modifiable field \"No\tYes\t2\" is neither Yes nor No.")},
        {"AUnit",
         {"EQ-2, 2.0 dB, 200.000000, 2000.000000, No, Yes, 2"},
         NotTaken("EQ-2", "its Gain in DB \"2.0 dB\" is not a finite number; give it one number "
                          "in digits alone, such as -3.0.")},
        // Commas inside a number: a decimal comma is advised as a decimal point; a comma that
        // may as well separate thousands is advised both ways.
        {"DecimalComma",
         {"EQ-2, 2,5, 200.000000, 2000.000000, No, Yes, 2"},
         NotTaken("EQ-2", "its Gain in DB \"2,5\" has a decimal comma; write the number with a "
                          "decimal point, such as 2.5.")},
        {"ThousandsSeparator",
         {"EQ-2, 2.000000, 200.000000, 2,000, No, Yes, 2"},
         NotTaken("EQ-2", BothReadings("Center Frequency", "2,000", "2.000", "2000"))},
    };
    for (const CParameterEdit& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The file as written first: the grids hold its filters.
        app.fileReadErrors.clear();
        Open(TextOf(kWritten));
        ASSERT_TRUE(app.fileReadErrors.empty());
        std::vector<std::string> lines = kWritten;
        lines.erase(lines.begin() + 1);
        lines.insert(lines.begin() + 1, c.lines.begin(), c.lines.end());
        const int nEdited = c.lines[0] == kWritten[1] ? 3 : 2;
        messages.texts.clear();
        Open(TextOf(lines));
        if (!c.error.empty())
        {
            ASSERT_EQ(app.fileReadErrors.size(), 1u);
            EXPECT_EQ(app.fileReadErrors[0].nLine, nEdited);
            EXPECT_EQ(app.fileReadErrors[0].error, c.error);
            EXPECT_EQ(app.Cells(), cellsWritten);
            EXPECT_EQ(doc->m_ParameterFile.GetName(), folder.Path("opened.par"));
            continue;
        }
        ASSERT_TRUE(app.fileReadErrors.empty()) << app.fileReadErrors[0].error;
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        EXPECT_EQ(Labels(), (std::vector<std::string>{"EQ-1", "EQ-2", "EQ-3", "HPB-1", "NT-1"}));
        EXPECT_EQ(app.Cells(), cellsWritten);
        EXPECT_EQ(SaveAs(), TextOf(kWritten));
    }
}

// The two readings of a comma that may separate thousands are named only where both make
// the line open; a comma before other than three digits, or after four, is a decimal comma
// alone.
TEST_F(HandEditedParametersTest, ACommaBeforeThreeDigitsIsAdvisedBothWaysOrNotAtAll)
{
    const struct
    {
        const char* line;
        std::string problem;
    } cases[] = {
        {"HPB-1, 3,000, Yes, 4", BothReadings("Cut Frequency", "3,000", "3.000", "3000")},
        {"LPB-1, 80,000, Yes, 4", BothReadings("Cut Frequency", "80,000", "80.000", "80000")},
        {"EQ-2, 2.000000, 1,500, 2000.000000, No, Yes, 2",
         BothReadings("Bandwidth", "1,500", "1.500", "1500")},
        // No one writes 500 as "0,500": a 0 before the comma is a decimal comma's, and no
        // advice drops the digit ("0500").
        {"HPB-1, 0,500, Yes, 4",
         "its Cut Frequency \"0,500\" has a decimal comma; write the number with a decimal "
         "point, such as 0.500."},
        // A cut-off of 150000 Hz, or a gain of -12500 dB, is none that a sample rate the
        // settings accept designs: neither reading is advised, the line's own fault is named.
        {"LPB-1, 150,000, Yes, 4", "its Active field \"000\" is neither Yes nor No."},
        {"EQ-2, -12,500, 200.000000, 2000.000000, No, Yes, 2",
         "its Modifiable field \"2000.000000\" is neither Yes nor No."},
        // Not three digits after the comma, or four before it: a decimal comma alone.
        {"HPB-1, 40,50, Yes, 4",
         "its Cut Frequency \"40,50\" has a decimal comma; write the number with a decimal "
         "point, such as 40.50."},
        {"HPB-1, 4000,500, Yes, 4",
         "its Cut Frequency \"4000,500\" has a decimal comma; write the number with a decimal "
         "point, such as 4000.500."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        app.fileReadErrors.clear();
        const std::string line = c.line;
        Open(TextOf({kWritten[0], line}));
        ASSERT_EQ(app.fileReadErrors.size(), 1u);
        EXPECT_EQ(app.fileReadErrors[0].nLine, 2);
        EXPECT_EQ(app.fileReadErrors[0].error, NotTaken(line.substr(0, line.find(',')), c.problem));
    }
}
