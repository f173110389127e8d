#include "GoldenText.h"
#include "LoudnessFakes.h"
#include "framework/core/Services.h"
#include "loudness/QZX2202LoudnessManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class QZX2202LoudnessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services::SetMessageBox(&m_Box);
        m_Manager.SetDocument(&m_Doc);
        m_Manager.SetDeviceData(&m_Data);
        std::string name;
        // The list's only filter, which the tests below call LDC-1; once chosen, its words 1.0,
        // -1.0 and 0.5 are what the lines carry.
        ASSERT_TRUE(m_Manager.AddLoudnessCoefficients(1.0, -1.0, 0.5, 0.0, 0.0, 1, 1, name));
    }
    // Clears the service so that nothing later reaches the box, which is destroyed with the
    // fixture.
    void TearDown() override { Services::SetMessageBox(nullptr); }

    CRecordingMessageBox m_Box;
    CFakeLoudnessDocument m_Doc;
    CFakeDeviceData m_Data;
    CFlatSectionDesigner m_Designer;
    // Declared after m_Designer, so the designer it is given is built before it and destroyed
    // after it.
    CQZX2202LoudnessManager m_Manager{&m_Designer};
};
} // namespace

TEST_F(QZX2202LoudnessTest, DefaultLinesAreNotMergedBeforeAFilterIsChosen)
{
    // Until a filter is chosen, the lines hold zero words, and merging them is refused with the
    // data left at one line.
    EXPECT_EQ(m_Manager.DataFileLines()[0],
              "21 000000 000000 000000 000000 000000    Left Loudness Biquad\r\n");
    EXPECT_EQ(m_Manager.DataFileLines()[1],
              "22 000000 000000 000000 000000 000000    Right Loudness Biquad\r\n");
    std::vector<std::string> lines = {"01 000000\r\n"};
    EXPECT_FALSE(m_Manager.MergeIntoDataFile(lines));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(QZX2202LoudnessTest, MergeReplacesInPlaceEveryTime)
{
    // The register 21 and 22 lines sit between other registers and must be rewritten where they
    // stand, not moved.
    m_Data.lines = {"01 000000\r\n", "21 000000 000000 000000 000000 000000\r\n",
                    "22 000000 000000 000000 000000 000000    Right\r\n", "23 000000\r\n"};
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, "LDC-1"));
    EXPECT_EQ(m_Data.lines, GoldenLines("qzx2202_merged_in_place.txt"));
    // Adding again, or regenerating, leaves one block.
    ASSERT_TRUE(m_Manager.AddToDataFileByName("LDC-1"));
    // Re-adding by name and merging again must give the same golden text, so a repeated merge
    // never duplicates the block.
    ASSERT_TRUE(m_Manager.MergeIntoDataFile(m_Data.lines));
    EXPECT_EQ(m_Data.lines, GoldenLines("qzx2202_merged_in_place.txt"));
}

TEST_F(QZX2202LoudnessTest, MergeAppendsLeftThenRightWhenMissing)
{
    // Neither register is present, so both lines are appended, left first.
    m_Data.lines = {"01 000000\r\n", "23 000000\r\n"};
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, "LDC-1"));
    EXPECT_EQ(m_Data.lines, GoldenLines("qzx2202_merged_appended.txt"));
    ASSERT_TRUE(m_Manager.MergeIntoDataFile(m_Data.lines));
    EXPECT_EQ(m_Data.lines, GoldenLines("qzx2202_merged_appended.txt"));
}

// Every register line of registers 21 and 22 is replaced; a line that only begins with
// their digits, or with their name and no five words, is the user's note and stays.
TEST_F(QZX2202LoudnessTest, EveryRegisterLineOfTheRegistersIsReplacedAndNotesStay)
{
    m_Data.lines = {"21 000000 000000 000000 000000 000000\r\n",
                    "21 FFFFFF 000001 000000 000000 000000 old\r\n",
                    "22 000000 000000 000000 000000 000000\r\n",
                    "220 V mains\r\n",
                    "21 inch woofer\r\n",
                    "22 000000 000000 nan 000000 000000\r\n"};
    // Notes kept: a line starting 220, a line with no words after 21, and a register-22 line with
    // a word that is not hexadecimal.
    const std::vector<std::string> notes(m_Data.lines.begin() + 3, m_Data.lines.end());
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, "LDC-1"));
    // The count stays at six: both register-21 lines become the left line, and nothing is
    // appended.
    ASSERT_EQ(m_Data.lines.size(), 6u);
    EXPECT_EQ(m_Data.lines[0], m_Manager.DataFileLines()[0]);
    EXPECT_EQ(m_Data.lines[1], m_Manager.DataFileLines()[0]);
    EXPECT_EQ(m_Data.lines[2], m_Manager.DataFileLines()[1]);
    EXPECT_EQ(std::vector<std::string>(m_Data.lines.begin() + 3, m_Data.lines.end()), notes);
}

TEST_F(QZX2202LoudnessTest, WithoutDeviceDataTheLinesWait)
{
    m_Data.bHasData = false;
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, "LDC-1"));
    EXPECT_TRUE(m_Data.lines.empty());
    // One is 0x100000, so 1.0, -1.0 and 0.5 give 100000, F00000 and 080000 as 24-bit two's
    // complement words.
    EXPECT_EQ(m_Manager.DataFileLines()[0],
              "21 100000 F00000 080000 000000 000000    Left Loudness Biquad\r\n");
}

TEST_F(QZX2202LoudnessTest, OutOfRangeWordsSaturateWithAWarning)
{
    std::string name;
    ASSERT_TRUE(m_Manager.AddLoudnessCoefficients(9.0, -9.0, 0, 0, 0, 1, 1, name));
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
    // Nine times 0x100000 is beyond 0x7FFFFF, so the words clamp to 7FFFFF and 800000 instead of
    // wrapping, with one warning.
    EXPECT_EQ(m_Manager.DataFileLines()[0].substr(0, 17), "21 7FFFFF 800000 ");
    EXPECT_EQ(m_Box.texts.size(), 1u);
}

TEST_F(QZX2202LoudnessTest, ASectionThatIsNotFiniteNeverReachesTheLines)
{
    m_Data.lines = {"01 000000\r\n"};
    const std::vector<std::string> defaults = m_Manager.DataFileLines();
    CLoudnessInfo& record = *m_Manager.List(kLoudnessCoeff)->GetAt(0);
    // NaN and both infinities must each stop the choice before anything is formatted or merged.
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL})
    {
        m_Box.texts.clear();
        record.m_dB2 = bad;
        EXPECT_FALSE(m_Manager.AddToDataFile(kLoudnessCoeff, "LDC-1"));
        EXPECT_EQ(m_Manager.DataFileLines(), defaults);
        // A failed choice also leaves add-to-data-file mode off, so no later merge uses it.
        EXPECT_TRUE(m_Manager.AddToDataFileMode().IsOff());
        EXPECT_EQ(m_Data.lines, std::vector<std::string>{"01 000000\r\n"});
        ASSERT_EQ(m_Box.texts.size(), 1u);
        EXPECT_NE(m_Box.texts[0].find("not finite"), std::string::npos);
        // The value is reported as not finite, not as a word limited to the range.
        EXPECT_EQ(m_Box.texts[0].find("limited"), std::string::npos);
    }
    // Once chosen, a filter later found not finite leaves the lines of the one before.
    record.m_dB2 = 0.5;
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, "LDC-1"));
    const std::vector<std::string> chosen = m_Manager.DataFileLines();
    record.m_dA1 = std::nan("");
    // Reformatting from the broken record fails, and the lines of the earlier choice stay.
    EXPECT_FALSE(m_Manager.FormatDataFileLines(&record));
    EXPECT_EQ(m_Manager.DataFileLines(), chosen);
}
