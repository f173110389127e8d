// Device data the program wrote for each chip, one filter line ("!# " and the filter's line)
// edited by hand in a text editor, opened with File > Open Device Data and read back into
// the filter grids with Replace Filter Parameters Grid Data and Add Device Data to Filter
// Parameters Grid as the program runs them: each edit is read as the person meant it, or
// named by its line. A label in small letters is the label in capitals, whatever else the
// line holds; a line whose label a kind takes but whose fields do not read, or do not follow
// the label as in a filter line, refuses the data at the open; a filter line behind a comment
// mark is a note; a line that ends early is taken and named with what was taken for its
// missing fields; a line copied as a person copies one (a second "!#", quotes, a note after
// it) is read past what came with it and named. A label in small letters was dropped with its
// filter, and "; EQ-2, ..." was taken as an active filter labelled "; EQ-2"; "!# !# EQ-2" and
// "!# "EQ-2", ..." were dropped in silence, and a note after the order refused the line.
#include "tests/device/ChipDataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using Cmd = CDeviceDataCommands;

const char kGrids[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                      "LPB-1, 15000.000000, Yes, 2\n"
                      "EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 3\n";
// The line the cases edit, as the program writes it.
const std::string kEdited = "!# EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 3";

struct CReadBackEdit
{
    const char* name;
    std::string line; // in place of kEdited
    // The filter read back of the line, as the program writes it; empty for none.
    std::string taken;
    // What each read-back says of the line after quoting it; empty for nothing.
    std::string said;
};

class HandEditedReadBackTest : public ChipDataTest
{
protected:
    // The data the program writes of the grids' filters for the chip, as a file holds its
    // lines, and the 1-based number of the line the cases edit; nothing is held afterwards.
    std::vector<std::string> Written(EDeviceId id, std::size_t& nLine)
    {
        SetGridsTo(kGrids);
        const std::vector<std::string> written = SplitDeviceDataText(
            ReadFileBytes(SaveDataOf(id, std::string("written ") + DeviceNameOf(id))));
        nLine = std::size_t(std::find(written.begin(), written.end(), kEdited + "\r\n") -
                            written.begin()) +
                1;
        Said();
        return written;
    }
    // The written data with line nLine edited, opened as the chip's.
    void OpenEdited(EDeviceId id, std::vector<std::string> lines, std::size_t nLine,
                    const std::string& line)
    {
        lines[nLine - 1] = line + "\r\n";
        const std::string path =
            Path(std::string("edited ") + DeviceNameOf(id) + DataFileExtensionOf(id));
        std::ofstream(path, std::ios::binary) << JoinDeviceDataLines(lines);
        Open(id, path);
    }
};
} // namespace

TEST_F(HandEditedReadBackTest, EachEditIsReadAsMeantOrNamedByEveryReadBack)
{
    const std::string asWritten = kEdited.substr(3);
    const std::vector<CReadBackEdit> cases{
        {"AsWritten", kEdited, asWritten, ""},
        {"NoBlanks", "!#EQ-2,4,100,150,no,yes,3", asWritten, ""},
        {"Blanks", "!# EQ-2,  4.0 ,100.0,  150.0 ,No ,Yes, 3 ", asWritten, ""},
        {"Note", "!# 150 Hz port tuning", "", ""},
        {"NoteNamingAFilter", "!# eq-2 was 4 dB too loud", "", ""},
        {"SmallLetters", "!# eq-2, 4.000000, 100.000000, 150.000000, No, Yes, 3", asWritten, ""},
        {"MixedLettersIndented", "!#   Eq-2 , 4.0, 100, 150, No, Yes, 3", asWritten, ""},
        {"CommentedOutBySemicolon", "!# ; " + asWritten, "", ""},
        {"CommentedOutByHash", "!# # " + asWritten, "", ""},
        {"CommentedOutBySlashes", "!# //" + asWritten, "", ""},
        {"CommentedOutByRem", "!# REM " + asWritten, "", ""},
        {"CutAfterAValue", "!# EQ-2, 4.000000, 100.000000, 150.000000",
         "EQ-2, 4.000000, 100.000000, 150.000000, No, No, 0",
         "ends after its Center Frequency: its Modifiable and Active were taken as No and it has "
         "no output order (the filter grids give it the next one); the filter was taken."},
        {"ShortInSmallLetters", "!# eq-2, 4.0, 100, 150, No",
         "EQ-2, 4.000000, 100.000000, 150.000000, No, No, 0",
         "ends after its Modifiable: its Active was taken as No and it has no output order (the "
         "filter grids give it the next one); the filter was taken."},
        {"ValuesAlone", "!# No, Yes, 3", "",
         "holds values but no label, as the rest of a filter line cut in two does; the filter "
         "was not taken."},
        {"CutBeforeAComma", "!# , Yes, 3", "",
         "holds values but no label, as the rest of a filter line cut in two does; the filter "
         "was not taken."},
        // Copied as a person copies a filter line: read past what came with it, and named.
        {"MarkDoubled", "!# !# " + asWritten, asWritten,
         "was read without the \"!#\" before its label; the filter was taken."},
        {"Quotes", "!# \"EQ-2\", 4.0, 100, 150, \"No\", \"Yes\", 3", asWritten,
         "was read without the quotes around its fields; the filter was taken."},
        {"NoteAfterTheOrder", kEdited + " ! woofer", asWritten,
         "holds the note \"! woofer\" after its output order, which is not read; the filter was "
         "taken."},
        // A label whose number was lost: named, not taken.
        {"NumberLost", "!# EQ 4.000000, 100.000000, 150.000000, No, Yes, 3", "",
         "holds the fields of a filter, but its label \"EQ\" is not one the program takes and "
         "blanks separate its fields where a filter line has commas: a filter line is its label "
         "and then its values, each a number alone or Yes or No, with a comma between two of "
         "them; a label is the prefix of its filter's kind, EQ-, TS-, BS-, HPB-, HPLR-, LPB-, "
         "LPLR-, NT-, C1HP-, C1LP-, B1HP-, B1LP-, LOPT-, HIPT-, VQLP-, VQHP- or ALPS-, followed "
         "by its number, such as EQ-1; the filter was not taken."},
    };
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        std::size_t nLine = 0;
        const std::vector<std::string> written = Written(id, nLine);
        ASSERT_LE(nLine, written.size());
        const std::vector<std::string> grids = GridTexts();

        for (const CReadBackEdit& c : cases)
        {
            SCOPED_TRACE(c.name);
            // A line that gives no filter leaves the filter's words to no filter line: the
            // open says so, and nothing else.
            OpenEdited(id, written, nLine, c.line);
            const std::vector<std::string> opened = Said();
            ASSERT_EQ(WithoutDisagreement(opened), std::vector<std::string>{});
            const bool bAgrees = c.taken == asWritten;
            ASSERT_EQ(opened.size(), bAgrees ? 0u : 1u);
            if (c.taken.empty())
            {
                EXPECT_NE(opened[0].find("that no filter line gives"), std::string::npos)
                    << opened[0];
            }

            std::vector<std::string> expected = grids;
            const auto edited = std::find(expected.begin(), expected.end(), asWritten + "\n");
            if (c.taken.empty())
                expected.erase(edited);
            else
                *edited = c.taken + "\n";
            const std::vector<std::string> named =
                c.said.empty()
                    ? std::vector<std::string>{}
                    : std::vector<std::string>{"The device data line \"" + c.line + "\" " + c.said};
            commands->Execute(Cmd::kReplaceGridWithDeviceData);
            EXPECT_EQ(WithoutDisagreement(Said()), named);
            EXPECT_EQ(FilterTexts(doc->m_FilterLists), expected);
            doc->m_FilterLists.RemoveAll();
            commands->Execute(Cmd::kAddDeviceDataToGrid);
            EXPECT_EQ(WithoutDisagreement(Said()), named);
            EXPECT_EQ(FilterTexts(doc->m_FilterLists), expected);
        }
    }
}

// The edited line's kind takes its label, in capitals as in small letters, and the open
// refuses the data at it, naming what to correct; the data in hand stays. A value after the
// label with a blank, a semicolon or a colon is never read with its decimal comma split
// between the label and the value ("EQ-2 4,5, ..." was a gain of 5 dB).
TEST_F(HandEditedReadBackTest, ALineOfAKindWhoseFieldsDoNotReadRefusesTheDataAtTheOpen)
{
    const struct
    {
        const char* line;
        const char* why;
    } cases[] = {
        {"!# EQ-2 4.000000 100.000000 150.000000 No Yes 3",
         "blanks separate its fields where a filter line has commas."},
        {"!# EQ-2;4.0;100;150;No;Yes;3",
         "semicolons separate its fields where a filter line has commas."},
        {"!# EQ-2, 4.0 dB, 100.000000, 150.000000, No, Yes, 3",
         "its Gain in DB \"4.0 dB\" is not a finite number; give it one number in digits alone, "
         "such as -3.0."},
        {"!# eq-2 4.000000 100.000000 150.000000 No Yes 3",
         "blanks separate its fields where a filter line has commas."},
        {"!#    eq-2   4   100   150   no   yes   3",
         "blanks separate its fields where a filter line has commas."},
        {"!# eq-2\t4.0\t100.0\t150.0\tNo\tYes\t3",
         "tabs separate its fields where a filter line has commas."},
        {"!# eq-2;4.0;100;150;No;Yes;3",
         "semicolons separate its fields where a filter line has commas."},
        {"!# Eq-2: 4.0, 100, 150, No, Yes, 3",
         "colons separate its fields where a filter line has commas."},
        {"!# eq-2, 4.0 dB, 100.000000, 150.000000, No, Yes, 3",
         "its Gain in DB \"4.0 dB\" is not a finite number; give it one number in digits alone, "
         "such as -3.0."},
        {"!# eq-2, 4dB, 100Hz, 150Hz, No, Yes, 3",
         "its Gain in DB \"4dB\" is not a finite number; give it one number in digits alone, "
         "such as -3.0."},
        {"!# EQ-2 4,5, 100, 150, No, Yes, 3",
         "blanks separate its fields where a filter line has commas."},
        {"!# EQ-2: 4,5, 100, 150, No, Yes, 3",
         "colons separate its fields where a filter line has commas."},
        {"!# EQ-2, 4.000000, 100.000000, 1,500, No, Yes, 3",
         "its Center Frequency \"1,500\" has a comma; write the number with a decimal point "
         "and without thousands separators: 1.500 where its comma is a decimal comma, or 1500 "
         "where it separates thousands."},
    };
    for (const EDeviceId id : {kDeviceQZX2202, kDeviceQZX2410})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        std::size_t nLine = 0;
        const std::vector<std::string> written = Written(id, nLine);
        ASSERT_LE(nLine, written.size());
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.line);
            const std::vector<std::string> before = DataOf(id);
            OpenEdited(id, written, nLine, c.line);
            EXPECT_EQ(DataOf(id), before);
            const std::vector<std::string> said = Said();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].find("line " + std::to_string(nLine) + " (\"" + c.line + "\")"),
                      std::string::npos)
                << said[0];
            EXPECT_NE(said[0].find(c.why), std::string::npos) << said[0];
        }
    }
}
