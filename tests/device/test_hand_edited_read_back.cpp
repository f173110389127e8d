// Device data the program wrote for each chip, one filter line ("!# " and the filter's line)
// edited by hand in a text editor, opened with File > Open Device Data and read back into
// the filter grids with Replace Filter Parameters Grid Data and Add Device Data to Filter
// Parameters Grid as the program runs them: each edit is read as the person meant it, or
// named by its line. A line whose label a kind takes but whose fields do not read refuses the
// data at the open; one whose label no kind takes (a prefix in small letters) opens as a note
// of the data and is named, and not taken, by each read-back. A label in small letters
// together with blanks, tabs, semicolons or colons between the fields, or a unit after a
// value, was dropped in silence: Add took the other filters and said nothing.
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
    // The grids read back: all three filters, or EQ-1 and LPB-1 without the edited one.
    bool bTaken;
    // What the read-back says of the line ("holds the fields of a filter, but ...", without
    // its full stop); empty for a line read as meant or kept as a note in silence.
    std::string reason;
};

std::string HandWritten(const std::string& label, const std::string& capitals,
                        const std::string& slips)
{
    return "holds the fields of a filter, but its label \"" + label +
           "\" is not one the program takes: the prefix of a label is written in capitals, as in "
           "\"" +
           capitals + "\"; and " + slips +
           ": a filter line is its label and then its values, each a number alone or Yes or No, "
           "with a comma between two of them";
}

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
    const std::string blanks = "blanks separate its fields where a filter line has commas";
    const std::vector<CReadBackEdit> cases{
        {"AsWritten", kEdited, true, ""},
        {"NoBlanks", "!#EQ-2,4,100,150,no,yes,3", true, ""},
        {"Blanks", "!# EQ-2,  4.0 ,100.0,  150.0 ,No ,Yes, 3 ", true, ""},
        {"Note", "!# 150 Hz port tuning", false, ""},
        {"NoteNamingAFilter", "!# eq-2 was 4 dB too loud", false, ""},
        {"SmallLetters", "!# eq-2, 4.000000, 100.000000, 150.000000, No, Yes, 3", false,
         "holds the fields of a filter, but its label \"eq-2\" is not one the program takes: the "
         "prefix of a label is written in capitals, as in \"EQ-2\""},
        {"SmallLettersAndBlanks", "!# eq-2 4.000000 100.000000 150.000000 No Yes 3", false,
         HandWritten("eq-2", "EQ-2", blanks)},
        {"SmallLettersIndentedAndBlanks", "!#    eq-2   4   100   150   no   yes   3", false,
         HandWritten("eq-2", "EQ-2", blanks)},
        {"SmallLettersAndTabs", "!# eq-2\t4.0\t100.0\t150.0\tNo\tYes\t3", false,
         HandWritten("eq-2", "EQ-2", "tabs separate its fields where a filter line has commas")},
        {"SmallLettersAndSemicolons", "!# eq-2;4.0;100;150;No;Yes;3", false,
         HandWritten("eq-2", "EQ-2",
                     "semicolons separate its fields where a filter line has commas")},
        {"MixedLettersAndAColon", "!# Eq-2: 4.0, 100, 150, No, Yes, 3", false,
         HandWritten("Eq-2", "EQ-2", "colons separate its fields where a filter line has commas")},
        {"SmallLettersAndAUnit", "!# eq-2, 4.0 dB, 100.000000, 150.000000, No, Yes, 3", false,
         HandWritten("eq-2", "EQ-2", "\"dB\" is neither a number nor Yes or No")},
        {"SmallLettersAndUnitsGlued", "!# eq-2, 4dB, 100Hz, 150Hz, No, Yes, 3", false,
         HandWritten("eq-2", "EQ-2", "\"4dB\" is neither a number nor Yes or No")},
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
            ASSERT_EQ(opened.size(), c.bTaken ? 0u : 1u);
            if (!c.bTaken)
            {
                EXPECT_NE(opened[0].find("that no filter line gives"), std::string::npos)
                    << opened[0];
            }

            std::vector<std::string> expected = grids;
            if (!c.bTaken)
                expected.erase(
                    std::find(expected.begin(), expected.end(), kEdited.substr(3) + "\n"));
            const std::vector<std::string> named =
                c.reason.empty()
                    ? std::vector<std::string>{}
                    : std::vector<std::string>{"The device data line \"" + c.line + "\" " +
                                               c.reason + "; the filter was not taken."};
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

// With its label in capitals the edited line's kind takes it, and the open refuses the data
// at it, naming what to correct; the data in hand stays.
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
