// A filter parameter file the program wrote (Save As Filter Parameters), one line edited by
// hand in a text editor and opened with File > Open Filter Parameter File into the filter
// grids as the program runs it: each edit is read as the person meant it, the grids then
// holding the filters written, or as the edit left it with the open naming the line and what
// was taken for it, or the file is refused at the edited line with what to correct, the grids
// staying as they were. A line cut in two by a stray line end came in as an inactive filter
// without its output order, the rest of the line dropped, in silence; a filter line behind a
// comment mark ("; EQ-2, ...") came in as an active filter labelled "; EQ-2"; a short line
// in small letters ("eq-2, 2.0, 200, 2000") was dropped in silence; a label followed by a
// blank, a semicolon or a colon and a number with a decimal comma ("EQ-2 2,5, ...") took the
// digits before the comma into its label and those after it as the value: 5 dB for 2.5.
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
    // The message that refuses the file at line 2; empty for an edit that opens.
    std::string error;
    // How the open names the lines it read otherwise than as written, each as the notice
    // names it; empty: it names none.
    std::vector<std::string> named = {};
    // The filters as a save then writes them; empty: the filters as written.
    std::vector<std::string> saved = {};
};

// "Line <n> (<label>) ends after its ...": what was taken for the fields a line lacks.
std::string EndsEarly(int nLine, const std::string& label, const std::string& after,
                      const std::string& taken)
{
    return "Line " + std::to_string(nLine) + " (" + label + ") ends after its " + after + ": " +
           taken + "it has no output order (the filter grids give it the next one).";
}

std::string ValuesAlone(int nLine)
{
    return "Line " + std::to_string(nLine) +
           " holds values but no label, as the rest of a filter line cut in two does: it gives "
           "no filter.";
}

std::string NoFilter(int nLine)
{
    return "Line " + std::to_string(nLine) +
           " gives no filter, and a save of the filters does not keep it.";
}

// "Line <n> (EQ-2) was read without <what>.": a filter line copied from elsewhere.
std::string ReadWithout(int nLine, const std::string& what)
{
    return "Line " + std::to_string(nLine) + " (EQ-2) was read without " + what + ".";
}

// The refusal of a line that holds a filter's fields under a label no kind takes, with a
// slip besides.
std::string NoKind(const std::string& label, const std::string& slip)
{
    return "This line holds the fields of a filter, but its label \"" + label +
           "\" is not one the program takes and " + slip +
           ": a filter line is its label and then its values, each a number alone or Yes or No, "
           "with a comma between two of them; a label is the prefix of its filter's kind, EQ-, "
           "TS-, BS-, HPB-, HPLR-, LPB-, LPLR-, NT-, C1HP-, C1LP-, B1HP-, B1LP-, LOPT-, HIPT-, "
           "VQLP-, VQHP- or ALPS-, followed by its number, such as EQ-1.  The file was not "
           "opened.  Correct the line, or remove it.";
}

// The filters written but the one of line 2.
std::vector<std::string> WithoutLine2()
{
    std::vector<std::string> lines = kWritten;
    lines.erase(lines.begin() + 1);
    return lines;
}

// The filters written with line 2 in its place.
std::vector<std::string> WithLine2(const std::string& line)
{
    std::vector<std::string> lines = kWritten;
    lines[1] = line;
    return lines;
}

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
    const std::string blanks = "blanks separate its fields where a filter line has commas.";
    // Without an output order of its own, a filter gets the next one above the file's.
    const std::string eq2Cut = "EQ-2, 2.000000, 200.000000, 2000.000000, No, No, 6";

    const std::vector<CParameterEdit> cases{
        // Blank lines, comments and notes.
        {"BlankLine", {kWritten[1], ""}, ""},
        {"BlanksAndTabs", {kWritten[1], " \t "}, ""},
        // A line that gives no filter, a note, is named: a save does not keep it.
        {"Comment", {"; the woofer's filters", kWritten[1]}, "", {NoFilter(2)}},
        {"HashComment", {"# measured 2024-05-01, 1 m, 2.83 V", kWritten[1]}, "", {NoFilter(2)}},
        {"PortTuning", {kWritten[1], "150 Hz port tuning"}, "", {NoFilter(3)}},
        {"Pad", {kWritten[1], "15 dB pad on the tweeter"}, "", {NoFilter(3)}},
        {"NoteNamingAFilter", {kWritten[1], "eq-2 was 3 dB too loud"}, "", {NoFilter(3)}},
        {"NoteNamingAFilterInCapitals", {kWritten[1], "EQ-2 was 3 dB too loud"}, "", {NoFilter(3)}},
        {"Notes",
         {"; woofer", "; tweeter", kWritten[1], "! made 2024", "# x"},
         "",
         {"Lines 2, 3, 5 and 6 give no filter, and a save of the filters does not keep them."}},
        // A filter line commented out is a note: the filter is not among those opened.
        {"CommentedOutBySemicolon", {"; " + kWritten[1]}, "", {NoFilter(2)}, WithoutLine2()},
        {"CommentedOutByHash", {"# " + kWritten[1]}, "", {NoFilter(2)}, WithoutLine2()},
        {"CommentedOutBySlashes", {"// " + kWritten[1]}, "", {NoFilter(2)}, WithoutLine2()},
        {"CommentedOutByRem", {"REM " + kWritten[1]}, "", {NoFilter(2)}, WithoutLine2()},
        {"CommentedOutIndented", {"  ;" + kWritten[1]}, "", {NoFilter(2)}, WithoutLine2()},
        // Blanks around the fields, fewer decimals, Yes and No in other letters.
        {"Blanks", {"EQ-2,  2 ,200.0,   2000 ,no ,YES, 2 "}, ""},
        {"NoBlanks", {"EQ-2,2,200,2000,No,Yes,2"}, ""},
        // A label in other letters is the label in capitals, whatever else the line holds.
        {"SmallLetters", {"eq-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2"}, ""},
        {"MixedLettersIndented", {"  Eq-2 , 2.0, 200, 2000, No, Yes, 2"}, ""},
        // A line cut in two by a line end: both halves are named, the first taken as far as
        // it goes.
        {"CutAfterAValue",
         {"EQ-2, 2.000000, 200.000000, 2000.000000", "No, Yes, 2"},
         "",
         {EndsEarly(2, "EQ-2", "Center Frequency",
                    "its Modifiable and Active were taken as No and "),
          ValuesAlone(3)},
         WithLine2(eq2Cut)},
        {"CutInAValue",
         {"EQ-2, 2.000000, 200.000000, 2000.000000, No, Y", "es, 2"},
         "",
         {EndsEarly(2, "EQ-2", "Active", ""), NoFilter(3)},
         WithLine2("EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 6")},
        // Values alone, as the rest of a line cut in its output order leaves them.
        {"ValuesAlone", {kWritten[1], "2"}, "", {ValuesAlone(3)}},
        {"CommaInTheOutputOrder",
         {"EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 1,2"},
         "",
         {"Line 2 (EQ-2) holds \"2\" after its output order, which is not read."},
         WithLine2("EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 1")},
        // Short lines, in small letters as in capitals.
        {"ShortInSmallLetters",
         {"eq-2, 2.0, 200, 2000"},
         "",
         {EndsEarly(2, "EQ-2", "Center Frequency",
                    "its Modifiable and Active were taken as No and ")},
         WithLine2(eq2Cut)},
        {"ShortInCapitals",
         {"EQ-2, 2.0, 200, 2000"},
         "",
         {EndsEarly(2, "EQ-2", "Center Frequency",
                    "its Modifiable and Active were taken as No and ")},
         WithLine2(eq2Cut)},
        {"ShortPassInSmallLetters",
         {kWritten[1], "hpb-2, 40"},
         "",
         {EndsEarly(3, "HPB-2", "Cut Frequency", "its Active was taken as No and ")},
         {kWritten[0], kWritten[1], kWritten[2], "HPB-2, 40.000000, No, 6", kWritten[3],
          kWritten[4]}},
        // Other separators than commas, in small letters as in capitals: named, never read
        // with the digits of a value in the label's field.
        {"ShortWithBlanks", {"eq-2 2.0 200 2000"}, NotTaken("EQ-2", blanks)},
        {"SmallLettersAndBlanks",
         {"eq-2 2.000000 200.000000 2000.000000 No Yes 2"},
         NotTaken("EQ-2", blanks)},
        {"SmallLettersIndentedAndBlanks",
         {"   eq-2  2.0  200  2000  no  yes  2"},
         NotTaken("EQ-2", blanks)},
        {"SmallLettersAndTabs",
         {"eq-2\t2.0\t200\t2000\tNo\tYes\t2"},
         NotTaken("EQ-2", "tabs separate its fields where a filter line has commas.")},
        {"SmallLettersAndSemicolons",
         {"eq-2;2.0;200;2000;No;Yes;2"},
         NotTaken("EQ-2", "semicolons separate its fields where a filter line has commas.")},
        {"MixedLettersAndAColon",
         {"Eq-2: 2.0, 200, 2000, No, Yes, 2"},
         NotTaken("EQ-2", "colons separate its fields where a filter line has commas.")},
        {"SmallLettersBlanksAndUnits",
         {"hpb-1 40 Hz yes 4"},
         NotTaken("HPB-1", "blanks separate its fields where a filter line has commas and \"Hz\" "
                           "is neither a number nor Yes or No.")},
        {"Semicolons",
         {"EQ-2;2.0;200;2000;No;Yes;2"},
         NotTaken("EQ-2", "semicolons separate its fields where a filter line has commas.")},
        {"BlanksAlone",
         {"EQ-2 2.000000 200.000000 2000.000000 No Yes 2"},
         NotTaken("EQ-2", blanks)},
        {"BlankBeforeADecimalComma", {"EQ-2 2,5, 200, 2000, No, Yes, 2"}, NotTaken("EQ-2", blanks)},
        {"ColonBeforeADecimalComma",
         {"EQ-2: 2,5, 200, 2000, No, Yes, 2"},
         NotTaken("EQ-2", "colons separate its fields where a filter line has commas.")},
        {"SemicolonBeforeADecimalComma",
         {"BS-1; -6,5, 120, Yes, 3"},
         NotTaken("BS-1", "semicolons separate its fields where a filter line has commas.")},
        {"SemicolonBeforeADecimalCommaOfANotch",
         {"NT-2; 50,5, 3000, Yes, 5"},
         NotTaken("NT-2", "semicolons separate its fields where a filter line has commas.")},
        // A name after the label, as the grids keep a label and the program writes it.
        {"WordsAfterTheLabel",
         {"EQ-2 (woofer), 2.000000, 200.000000, 2000.000000, No, Yes, 2"},
         "",
         {},
         WithLine2("EQ-2 (woofer), 2.000000, 200.000000, 2000.000000, No, Yes, 2")},
        {"WordAfterTheLabel",
         {"EQ-2 woofer, 2.000000, 200.000000, 2000.000000, No, Yes, 2"},
         "",
         {},
         WithLine2("EQ-2 woofer, 2.000000, 200.000000, 2000.000000, No, Yes, 2")},
        {"PrefixAfterLetters",
         {"XEQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2"},
         "",
         {},
         WithLine2("XEQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2")},
        // A number after the name may be a value whose comma was lost: named, never read.
        {"NumberAfterTheName",
         {"EQ-2 woofer 2,5, 200.000000, 2000.000000, No, Yes, 2"},
         NotTaken("EQ-2", "its label is followed by \"woofer 2\", where a number, a Yes or No "
                          "or a second label may be a field that lost the comma before it: a "
                          "name after a label holds other words alone, without a comment "
                          "mark.")},
        // A filter line copied from elsewhere: read as a person reads it, and named.
        {"Quotes",
         {"\"EQ-2\", \"2.000000\", \"200.000000\", \"2000.000000\", \"No\", \"Yes\", \"2\""},
         "",
         {ReadWithout(2, "the quotes around its fields")}},
        {"QuotesOfASpreadsheet",
         {"\"EQ-2\", 2.0, 200, 2000, \"No\", \"Yes\", 2"},
         "",
         {ReadWithout(2, "the quotes around its fields")}},
        {"LineInQuotes",
         {"\"EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2\""},
         "",
         {ReadWithout(2, "the quotes around it")}},
        {"CurlyQuotes",
         {"\u201cEQ-2\u201d, \u201c2.0\u201d, \u201c200\u201d, \u201c2000\u201d, \u201cNo\u201d, "
          "\u201cYes\u201d, \u201c2\u201d"},
         "",
         {ReadWithout(2, "the quotes around its fields")}},
        {"TableRow",
         {"| EQ-2 | 2.0 | 200 | 2000 | No | Yes | 2 |"},
         "",
         {ReadWithout(2, "the \"|\" around its cells")}},
        {"DeviceDataLine",
         {"!# EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2"},
         "",
         {ReadWithout(2, "the \"!#\" before its label")}},
        {"DeviceDataLineInQuotes",
         {"!# \"EQ-2\", 2.0, 200, 2000, \"No\", \"Yes\", 2"},
         "",
         {ReadWithout(2, "the \"!#\" before its label and the quotes around its fields")}},
        {"CommaBeforeTheLabel",
         {",EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2"},
         "",
         {ReadWithout(2, "the comma before its label")}},
        {"NoteAfterTheLine",
         {"EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 2 ! woofer"},
         "",
         {"Line 2 (EQ-2) holds the note \"! woofer\" after its output order, which is not "
          "read."}},
        {"OutputOrder0",
         {"EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 0"},
         "",
         {"Line 2 (EQ-2) has the output order 0, which is none: the filter grids give it the "
          "next one."},
         WithLine2("EQ-2, 2.000000, 200.000000, 2000.000000, No, Yes, 6")},
        // A line in the form of one copied from elsewhere that holds no filter's fields is a
        // note, as it was before such lines were read past their quotes, bars, marks and
        // commas: named, and the file opens.
        {"TableRowOfANote", {kWritten[1], "| EQ-2 | woofer dip |"}, "", {NoFilter(3)}},
        {"QuotedNote", {kWritten[1], "\"EQ-2\", \"3 dB too loud, fix\""}, "", {NoFilter(3)}},
        {"QuotedNoteWithAComma", {kWritten[1], "\"EQ-2 was too loud, fix it\""}, "",
         {NoFilter(3)}},
        {"CommaBeforeANote", {kWritten[1], ",EQ-2, woofer dip"}, "", {NoFilter(3)}},
        {"DeviceMarkBeforeANote", {kWritten[1], "!# EQ-2, woofer dip"}, "", {NoFilter(3)}},
        {"TableRowOfANoteWithAComma", {kWritten[1], "| EQ-2 | too loud, 3 dB |"}, "",
         {NoFilter(3)}},
        // A comma inside a quoted value may be a decimal comma: named, never read.
        {"DecimalCommaInQuotes",
         {"\"EQ-2\", \"2,5\", \"200\", \"2000\", \"No\", \"Yes\", \"2\""},
         NotTaken("EQ-2", "its field \"2,5\" in quotes holds a comma, where a filter line has "
                          "one between two fields: write each number with a decimal point and "
                          "without thousands separators.")},
        // A label whose number was lost, or ran into its value: named with what to correct.
        {"NumberLost",
         {"EQ 2.000000, 200.000000, 2000.000000, No, Yes, 2"},
         NoKind("EQ", "blanks separate its fields where a filter line has commas")},
        {"ValueRunsIntoTheNumber",
         {"EQ-22.000000, 200.000000, 2000.000000, No, Yes, 2"},
         NoKind("EQ-22.000000", "a value runs into its number, the comma between them lost")},
        // Cut before a comma: both halves named.
        {"CutBeforeAComma",
         {"EQ-2, 2.000000, 200.000000, 2000.000000, No", ", Yes, 2"},
         "",
         {EndsEarly(2, "EQ-2", "Modifiable", "its Active was taken as No and "), ValuesAlone(3)},
         WithLine2(eq2Cut)},
        {"TabsBetweenTheLastFields",
         {"EQ-2, 2.000000, 200.000000, 2000.000000, No\tYes\t2"},
         NotTaken("EQ-2", "its Modifiable field \"No\tYes\t2\" is neither Yes nor No.")},
        // A unit, in small letters as in capitals: its kind names the field.
        {"AUnit",
         {"EQ-2, 2.0 dB, 200.000000, 2000.000000, No, Yes, 2"},
         NotTaken("EQ-2", "its Gain in DB \"2.0 dB\" is not a finite number; give it one number "
                          "in digits alone, such as -3.0.")},
        {"SmallLettersAndAUnit",
         {"eq-2, 2.0 dB, 200.000000, 2000.000000, No, Yes, 2"},
         NotTaken("EQ-2", "its Gain in DB \"2.0 dB\" is not a finite number; give it one number "
                          "in digits alone, such as -3.0.")},
        {"SmallLettersAndUnits",
         {"eq-2, 2.0dB, 200Hz, 2000Hz, No, Yes, 2"},
         NotTaken("EQ-2", "its Gain in DB \"2.0dB\" is not a finite number; give it one number "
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
    // Each case on its own: a failed check ends its case, not the others.
    const auto check = [&](const CParameterEdit& c)
    {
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
            return;
        }
        ASSERT_TRUE(app.fileReadErrors.empty()) << app.fileReadErrors[0].error;
        if (c.named.empty())
        {
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        }
        else
        {
            // One notice names each line, and no other.
            ASSERT_EQ(messages.texts.size(), 1u);
            const std::string& notice = messages.texts[0];
            std::string entries;
            for (const std::string& named : c.named)
                entries += "\n" + named;
            EXPECT_NE(notice.find(":\n" + entries + "\n\n"), std::string::npos) << notice;
        }
        const std::vector<std::string>& saved = c.saved.empty() ? kWritten : c.saved;
        std::vector<std::string> labels;
        for (const std::string& line : saved)
            labels.push_back(line.substr(0, line.find(',')));
        EXPECT_EQ(Labels(), labels);
        if (c.saved.empty())
        {
            EXPECT_EQ(app.Cells(), cellsWritten);
        }
        EXPECT_EQ(SaveAs(), TextOf(saved));
    };
    for (const CParameterEdit& c : cases)
    {
        SCOPED_TRACE(c.name);
        check(c);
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
