#include "GoldenText.h"
#include "LoudnessFakes.h"
#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataText.h"
#include "framework/core/Services.h"
#include "loudness/QZX2410_LoudnessManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace
{
// Channel 1's register line as the program writes it: its tag and the twenty pairs of a
// section's five words, line end aside.
std::string ChannelOneLine()
{
    std::string line = "A6";
    for (int i = 0; i < 20; ++i)
        line += " 00";
    return line;
}

class QZX2410LoudnessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services::SetMessageBox(&m_Box);
        Services::SetFileDialogs(&m_Dialogs);
        m_Manager.SetDocument(&m_Doc);
        m_Manager.SetManager(&m_Data);
    }
    void TearDown() override
    {
        Services::SetMessageBox(nullptr);
        Services::SetFileDialogs(nullptr);
    }
    std::string AddFilter(double B0, double A1, const double (&scaling)[4])
    {
        std::string name;
        EXPECT_TRUE(m_Manager.AddLoudnessCoefficients(B0, 0, 0, A1, 0, 1, 1, name));
        EXPECT_TRUE(m_Manager.AddGainOffset(scaling[0], scaling[1], scaling[2], scaling[3], name));
        return name;
    }
    std::string SaveToTemp(bool bQZX6060)
    {
        const auto path = std::filesystem::temp_directory_path() /
                          ("morvane_ld_" + std::to_string(::getpid()) + ".LD");
        m_Dialogs.answers.push_back(path.string());
        const bool ok = bQZX6060 ? m_Manager.SaveAsLD606X() : m_Manager.SaveAsLD241X();
        std::string text = ok ? ReadFileBytes(path.string()) : std::string("<not saved>");
        std::filesystem::remove(path);
        return text;
    }

    CRecordingMessageBox m_Box;
    CScriptedFileDialogs m_Dialogs;
    CFakeLoudnessDocument m_Doc;
    CFakeDeviceData m_Data;
    CFlatSectionDesigner m_Designer;
    bool m_bQZX6060 = false;
    CQZX2410_LoudnessManager m_Manager{&m_Designer, [this] { return m_bQZX6060; }};
};
} // namespace

TEST(QZX2410LoudnessWords, HexWords)
{
    const struct
    {
        double value;
        const char* key;
        const char* text;
    } cases[] = {
        {1.0, "B0", " 00 80 00 00"},
        {-1.0, "B0", " FF 80 00 00"},
        {1.0, "A1", " FF 80 00 00"},
        {1.0, "A8", " 00 00 00 00 00 80 00 00"},
        {-1.0, "A8", " 00 00 00 00 0F 80 00 00"},
        {0.0, "A2", " 00 00 00 00"},
        {0.0, "A8", " 00 00 00 00 00 00 00 00"},
        {-16.0, "B0", " F8 00 00 00"},
        // Out of range: limited, never wrapped to the other sign.
        {16.0, "B0", " 07 FF FF FF"},
        {100.0, "A4", " 07 FF FF FF"},
        {-100.0, "B1", " F8 00 00 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CQZX2410_LoudnessManager::FormatHexWords(c.value, c.key), c.text)
            << c.value << " " << c.key;
    bool saturated = false;
    CQZX2410_LoudnessManager::FormatHexWords(16.0, "B0", &saturated);
    EXPECT_TRUE(saturated);
}

TEST_F(QZX2410LoudnessTest, DefaultChannelLines)
{
    const auto& lines = m_Manager.DataFileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "AB 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00    "
                        "Channel 2 Loudness Biquad\r\n");
}

TEST_F(QZX2410LoudnessTest, BothTextLayoutsAndTheirFiles)
{
    EXPECT_EQ(SaveToTemp(false), "<not saved>");
    EXPECT_EQ(m_Box.texts.size(), 1u);
    const std::string first = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, first));
    EXPECT_EQ(SaveToTemp(false), GoldenText("loudness_qzx2410.LD241X"));
    m_bQZX6060 = true;
    const std::string second = AddFilter(0.5, 0.25, {-0.5, 0.25, 1.0, -1.0});
    ASSERT_TRUE(m_Manager.AddToDataFileByName(second));
    EXPECT_EQ(SaveToTemp(true), GoldenText("loudness_qzx6060.LD606X"));
    EXPECT_EQ(m_Dialogs.requests.back().defaultExtension, ".LD606X");
}

TEST_F(QZX2410LoudnessTest, MergeReplacesTheBlockMergedBefore)
{
    m_Data.lines = {"A0 01\r\n", ChannelOneLine() + "\r\n", "A6 second\r\n"};
    const std::string name = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
    ASSERT_EQ(m_Data.lines.size(), 3u);
    EXPECT_EQ(m_Data.lines[1], m_Manager.LoudnessText());
    EXPECT_EQ(m_Data.lines[2], "A6 second\r\n");
    const std::string other = AddFilter(0.25, 0.0, {0.5, 0, 0, 0});
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, other));
    ASSERT_TRUE(m_Manager.MergeIntoDataFile(m_Data.lines));
    ASSERT_EQ(m_Data.lines.size(), 3u);
    EXPECT_EQ(m_Data.lines[1], m_Manager.LoudnessText());
}

// The editor joins the lines and splits them again, so the block merged as one entry comes
// back as six lines; the next merge still replaces it instead of adding a second block.
TEST_F(QZX2410LoudnessTest, MergeReplacesTheBlockAfterTheEditorSplitIt)
{
    m_Data.lines = {"A0 01\r\n", "B0 tail\r\n"};
    const std::string name = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
    ASSERT_EQ(m_Data.lines.size(), 3u);
    m_Data.lines = SplitDeviceDataText(JoinDeviceDataLines(m_Data.lines));
    ASSERT_EQ(m_Data.lines.size(), 8u); // "L" and five words
    const std::string other = AddFilter(0.25, 0.0, {0.5, 0, 0, 0});
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, other));
    ASSERT_EQ(m_Data.lines.size(), 3u);
    EXPECT_EQ(m_Data.lines[0], "A0 01\r\n");
    EXPECT_EQ(m_Data.lines[1], "B0 tail\r\n");
    EXPECT_EQ(m_Data.lines[2], m_Manager.LoudnessText());
}

// A word line of no entry right after the place the block goes to (the channel's register
// line, or a QZX6060 value line a person left) stays where it stands, the block after it: right
// before it, the block's "L" read it as a sixth word, and the next merge took it away.
TEST_F(QZX2410LoudnessTest, AWordLineOfNoEntryAfterThePlaceStaysAndMergeAfterMergeChangesNothing)
{
    const std::string stray = " FF 00 0A 00\r\n";
    for (const std::string& place : {ChannelOneLine() + "\r\n", std::string("x91 00 80 00 00\r\n")})
    {
        SCOPED_TRACE(place);
        m_Data.lines = {"A0 01\r\n", place, "\r\n", stray, "B0 tail\r\n"};
        const std::string name = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
        ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
        EXPECT_EQ(m_Data.lines, (std::vector<std::string>{"A0 01\r\n", "\r\n", stray,
                                                          m_Manager.LoudnessText(),
                                                          "B0 tail\r\n"}));
        const std::vector<std::string> merged = m_Data.lines;
        for (int n = 0; n < 2; ++n)
        {
            ASSERT_TRUE(m_Manager.MergeIntoDataFile(m_Data.lines));
            EXPECT_EQ(m_Data.lines, merged);
            m_Data.lines = SplitDeviceDataText(JoinDeviceDataLines(m_Data.lines));
            ASSERT_TRUE(m_Manager.MergeIntoDataFile(m_Data.lines));
            EXPECT_EQ(JoinDeviceDataLines(m_Data.lines), JoinDeviceDataLines(merged));
        }
        m_Manager.RemoveLoudnessFilter(name);
    }
}

// A line that only begins with the channel's tag is the user's note: the block takes the
// place of the channel's register line, or is appended, and the note stays as it is.
TEST_F(QZX2410LoudnessTest, ALineThatOnlyBeginsWithTheChannelsTagIsANote)
{
    for (const bool bRegisterLine : {true, false})
    {
        SCOPED_TRACE(bRegisterLine);
        m_Data.lines = {"A6 dB below the woofer\r\n", "A6 listening test\r\n"};
        if (bRegisterLine)
            m_Data.lines.push_back(ChannelOneLine() + "    Channel 1 Loudness Biquad\r\n");
        const std::vector<std::string> notes(m_Data.lines.begin(), m_Data.lines.begin() + 2);
        const std::string name = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
        ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
        ASSERT_EQ(m_Data.lines.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(m_Data.lines.begin(), m_Data.lines.begin() + 2), notes);
        EXPECT_EQ(m_Data.lines[2], m_Manager.LoudnessText());
    }
}

TEST_F(QZX2410LoudnessTest, MergeAppendsForTheChannelWithoutItsRegister)
{
    m_Data.nChannel = 3;
    m_Data.lines = {"A6 x\r\n"};
    const std::string name = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
    ASSERT_EQ(m_Data.lines.size(), 2u);
    EXPECT_EQ(m_Data.lines[0], "A6 x\r\n");
    m_Manager.AddToDataFileMode().TurnOff();
    EXPECT_FALSE(m_Manager.MergeIntoDataFile(m_Data.lines));
}

TEST_F(QZX2410LoudnessTest, PlotGainLaws)
{
    double P = -1.0;
    m_bQZX6060 = true;
    ASSERT_TRUE(m_Manager.CalculatePlotGain(1.0, 0, 0, 20, 0, &P));
    EXPECT_EQ(P, 15.5);
    ASSERT_TRUE(m_Manager.CalculatePlotGain(1.0, 0, 0, 10, 0, &P));
    EXPECT_EQ(P, 10.0);
    ASSERT_TRUE(m_Manager.CalculatePlotGain(0.5, 1.0, 0, 1, 0, &P));
    EXPECT_DOUBLE_EQ(P, 0.5);
    m_bQZX6060 = false;
    // Volume 1: base2log(2^43) = 3.9375, e = -0.0625; base2alog(-4.0625) takes 0: 15.5.
    ASSERT_TRUE(m_Manager.CalculatePlotGain(1.0, 1.0, 0, 1, 0, &P));
    EXPECT_EQ(P, 15.5);
    P = -1.0;
    for (bool b6060 : {true, false})
    {
        m_bQZX6060 = b6060;
        for (double V : {0.0, -1.0, 16.0, std::nan("")})
            EXPECT_FALSE(m_Manager.CalculatePlotGain(V, 0.5, 0, 1, 0, &P)) << V;
        // An unbounded power: no infinity comes back.
        EXPECT_FALSE(m_Manager.CalculatePlotGain(1.0, 1.0, 1e9, -1, 0, &P));
    }
    EXPECT_EQ(P, -1.0);
    m_bQZX6060 = true;
    ASSERT_TRUE(m_Manager.CalculatePlotGain(1.0, 1.0, 1e9, 1, 0, &P));
    EXPECT_EQ(P, 15.5);
}

TEST_F(QZX2410LoudnessTest, GainOffsetRecordsFollowTheirFilters)
{
    const std::string name = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
    EXPECT_FALSE(m_Manager.AddGainOffset(0, 0, 0, 0, "XY-1"));
    EXPECT_NE(m_Manager.FindGainOffset(m_Manager.GainOffsets(kLoudnessCoeff), name), nullptr);
    CRecordingEditor editor;
    m_Manager.SetEditor(&editor);
    ASSERT_TRUE(m_Manager.EditLoudnessFilterByName(name));
    EXPECT_EQ(editor.hadGainOffset, std::vector<bool>{true});
    ASSERT_TRUE(m_Manager.RemoveLoudnessFilter(name));
    EXPECT_EQ(m_Manager.GainOffsets(kLoudnessCoeff)->GetSize(), 0);
    EXPECT_EQ(m_Manager.List(kLoudnessCoeff)->GetSize(), 0);
    EXPECT_FALSE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
    EXPECT_FALSE(m_Manager.EditLoudnessFilter(kLoudnessCoeff, name));
}

TEST_F(QZX2410LoudnessTest, ASectionThatIsNotFiniteIsNeitherMergedNorSaved)
{
    m_Data.lines = {"A0 01\r\n"};
    const std::string name = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
    CLoudnessInfo& record = *m_Manager.List(kLoudnessCoeff)->GetAt(0);
    record.m_dB1 = std::nan("");
    for (bool bQZX6060 : {false, true})
    {
        m_bQZX6060 = bQZX6060;
        m_Box.texts.clear();
        EXPECT_FALSE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
        EXPECT_TRUE(m_Manager.AddToDataFileMode().IsOff());
        EXPECT_TRUE(m_Manager.LoudnessText().empty());
        EXPECT_EQ(m_Data.lines, std::vector<std::string>{"A0 01\r\n"});
        ASSERT_EQ(m_Box.texts.size(), 1u);
        EXPECT_NE(m_Box.texts[0].find("not finite"), std::string::npos);
    }
    EXPECT_EQ(SaveToTemp(true), "<not saved>");
}

namespace
{
// The text lines of the lines, as a file of them reads.
std::vector<std::string> AsFileReads(const std::vector<std::string>& lines)
{
    return SplitDeviceDataText(JoinDeviceDataLines(lines));
}

// How many loudness blocks the lines hold: blocks begin with "L" (QZX2410) or with the
// "// EQ Gain" line (QZX6060).
int BlockCount(const std::vector<std::string>& lines)
{
    int count = 0;
    for (const std::string& line : AsFileReads(lines))
        count += line == "L\r\n" || line.rfind("// EQ Gain", 0) == 0;
    return count;
}
} // namespace

// Data that already holds a channel's loudness block, as a file saved after a merge reads
// when opened again: the next merges keep one block for the channel. The block placed
// before or the one the file holds is replaced in its place, a second one left by an older
// merge is removed, merging again changes nothing, and every other line stays in order.
TEST_F(QZX2410LoudnessTest, MergeKeepsOneBlockPerChannelWhateverTheDataHolds)
{
    const std::vector<std::string> head = {"! NAME: x\r\n", "Q1\r\n"};
    const std::vector<std::string> tail = {"! Installed in cabinet 7\r\n"};
    for (const bool bQZX6060 : {false, true})
    {
        m_bQZX6060 = bQZX6060;
        // The blocks of two filters, as another run of the program merged and saved them.
        std::vector<std::string> saved[2];
        for (int k = 0; k < 2; ++k)
        {
            CFakeDeviceData data;
            CQZX2410_LoudnessManager other{&m_Designer, [bQZX6060] { return bQZX6060; }};
            other.SetDocument(&m_Doc);
            other.SetManager(&data);
            std::string name;
            ASSERT_TRUE(other.AddLoudnessCoefficients(0.5 + 0.25 * k, 0, 0, 0, 0, 1, 1, name));
            ASSERT_TRUE(other.AddToDataFile(kLoudnessCoeff, name));
            saved[k] = AsFileReads(data.lines);
        }
        const auto join = [](std::initializer_list<std::vector<std::string>> parts)
        {
            std::vector<std::string> all;
            for (const auto& part : parts)
                all.insert(all.end(), part.begin(), part.end());
            return all;
        };
        const struct
        {
            const char* what;
            std::vector<std::string> opened;
            bool mergedBefore; // this run merged the block the file holds before it was saved
        } cases[] = {
            {"the block of another filter", join({head, saved[1], tail}), false},
            {"the block of the same filter", join({head, saved[0], tail}), false},
            {"two blocks an older merge left", join({head, saved[1], tail, saved[0]}), false},
            {"the block this run merged, saved", join({head, saved[0], tail}), true},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(bQZX6060 ? "QZX6060: " : "QZX2410: ") + c.what);
            CQZX2410_LoudnessManager manager{&m_Designer, [bQZX6060] { return bQZX6060; }};
            CFakeDeviceData data;
            manager.SetDocument(&m_Doc);
            manager.SetManager(&data);
            std::string first, second;
            ASSERT_TRUE(manager.AddLoudnessCoefficients(0.5, 0, 0, 0, 0, 1, 1, first));
            ASSERT_TRUE(manager.AddLoudnessCoefficients(0.125, 0, 0, 0, 0, 1, 1, second));
            if (c.mergedBefore)
            {
                data.lines = join({head, tail});
                ASSERT_TRUE(manager.AddToDataFile(kLoudnessCoeff, first));
            }
            data.lines = c.opened;
            for (const std::string& name : {first, second})
            {
                ASSERT_TRUE(manager.AddToDataFile(kLoudnessCoeff, name));
                EXPECT_EQ(BlockCount(data.lines), 1);
                EXPECT_EQ(data.lines, join({head, {manager.LoudnessText()}, tail}));
                const std::vector<std::string> merged = data.lines;
                ASSERT_TRUE(manager.MergeIntoDataFile(data.lines));
                EXPECT_EQ(data.lines, merged);
                data.lines = AsFileReads(data.lines);
            }
        }
    }
}

// Lines of the user's own that only look like a loudness block ("L" with words that are no
// hexadecimal words, an entry's words) are no block: they stay, and the block is appended.
// "L" with a word line that lost a pair among its words is the block as a person left it:
// named, and the block goes in its place.
TEST_F(QZX2410LoudnessTest, LinesThatOnlyLookLikeABlockStay)
{
    const std::vector<std::string> own[] = {
        {"L\r\n", " ## ## ## ##\r\n", " ## ## ## ##\r\n", " ## ## ## ##\r\n", " ## ## ## ##\r\n",
         " ## ## ## ##\r\n"},
        {"Q1\r\n", " 00 40 00 00\r\n", " 00 40 00 00\r\n", " 00 40 00 00\r\n", " 00 40 00 00\r\n",
         " 00 40 00 00\r\n"},
    };
    for (const auto& lines : own)
    {
        SCOPED_TRACE(lines[1]);
        m_Data.lines = lines;
        const std::string name = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
        ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
        std::vector<std::string> expected = lines;
        expected.push_back(m_Manager.LoudnessText());
        EXPECT_EQ(m_Data.lines, expected);
    }    const std::vector<std::string> edited = {"L\r\n", " 00 40 00\r\n", " 00 40 00 00\r\n",
                                             " 00 40 00 00\r\n", " 00 40 00 00\r\n",
                                             " 00 40 00 00\r\n"};
    EXPECT_NE(DeviceDataNotices(edited, FamilyDataRules(false, 0)).find("line 2 (\" 00 40 00\")"),
              std::string::npos);
    m_Data.lines = edited;
    const std::string name = AddFilter(0.5, 0.0, {0.5, 0, 0, 0});
    ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
    EXPECT_EQ(m_Data.lines, std::vector<std::string>{m_Manager.LoudnessText()});
}

// The loudness block merged into device data follows the chip the data was made for: a
// block laid out for the chip selected when its filter was added goes into data of that
// chip (or data made for none known); into data of the other chip it is refused, with a
// message naming both chips, and the lines stay as they were, whichever way the merge is
// reached.
TEST_F(QZX2410LoudnessTest, TheMergedBlockFollowsTheChipTheDataWasMadeFor)
{
    const std::vector<std::string> data = {"! NAME: x\r\n", "Q1\r\n", ChannelOneLine() + "\r\n"};
    const EDeviceId kNone = EDeviceId(0);
    for (const EDeviceId textChip : {kDeviceQZX2410, kDeviceQZX6060})
        for (const EDeviceId dataChip : {kNone, kDeviceQZX2410, kDeviceQZX6060})
            for (const bool bDirect : {false, true})
            {
                SCOPED_TRACE(std::string(DeviceNameOf(textChip)) + " block into data of the " +
                             (dataChip ? DeviceNameOf(dataChip) : "(none known)") +
                             (bDirect ? ", merged again" : ", added"));
                CQZX2410_LoudnessManager manager{&m_Designer,
                                                 [textChip] { return textChip == kDeviceQZX6060; }};
                CFakeDeviceData lines;
                manager.SetDocument(&m_Doc);
                manager.SetManager(&lines);
                std::string name;
                ASSERT_TRUE(manager.AddLoudnessCoefficients(0.5, 0, 0, 0.25, 0, 1, 1, name));
                // Merged again: added while no data existed, the data made since.
                lines.bHasData = !bDirect;
                lines.nDevice = dataChip;
                lines.lines = data;
                m_Box.texts.clear();
                ASSERT_TRUE(manager.AddToDataFile(kLoudnessCoeff, name));
                EXPECT_EQ(manager.LoudnessTextDevice(), textChip);
                const bool bMerged =
                    bDirect ? manager.MergeIntoDataFile(lines.lines) : lines.lines != data;
                if (dataChip == kNone || dataChip == textChip)
                {
                    EXPECT_TRUE(bMerged);
                    EXPECT_EQ(lines.lines,
                              (std::vector<std::string>{data[0], data[1], manager.LoudnessText()}));
                    EXPECT_TRUE(m_Box.texts.empty());
                    continue;
                }
                const EDeviceId other =
                    textChip == kDeviceQZX6060 ? kDeviceQZX2410 : kDeviceQZX6060;
                EXPECT_FALSE(bMerged);
                EXPECT_EQ(lines.lines, data);
                ASSERT_EQ(m_Box.texts.size(), 1u);
                EXPECT_EQ(m_Box.texts[0],
                          "The loudness block of " + name + " is laid out for the " +
                              DeviceNameOf(textChip) + ", and the device data was made for the " +
                              DeviceNameOf(other) +
                              ": the block was not merged, and the device data was left as it "
                              "was. Add the filter to the data file while the " +
                              DeviceNameOf(other) + " is selected to merge a block of the " +
                              DeviceNameOf(other) + ".");
            }
}

// Each loudness file takes the text of its chip alone: ".LD241X" the QZX2410 layout,
// ".LD606X" the QZX6060 layout, whatever is selected when it is saved; the other is refused
// with a message, and no file is written.
TEST_F(QZX2410LoudnessTest, EachLoudnessFileTakesTheTextOfItsChip)
{
    for (const bool bTextQZX6060 : {false, true})
    {
        m_bQZX6060 = bTextQZX6060;
        const std::string name = AddFilter(0.5, 0.25, {-0.5, 0.25, 1.0, -1.0});
        ASSERT_TRUE(m_Manager.AddToDataFile(kLoudnessCoeff, name));
        const std::string text = m_Manager.LoudnessText();
        for (const bool bSelectedQZX6060 : {false, true})
            for (const bool bFileQZX6060 : {false, true})
            {
                SCOPED_TRACE(std::string(bTextQZX6060 ? "QZX6060" : "QZX2410") + " text saved as " +
                             (bFileQZX6060 ? ".LD606X" : ".LD241X"));
                m_bQZX6060 = bSelectedQZX6060;
                m_Box.texts.clear();
                const std::string saved = SaveToTemp(bFileQZX6060);
                if (bFileQZX6060 == bTextQZX6060)
                {
                    EXPECT_EQ(saved, text);
                    EXPECT_TRUE(m_Box.texts.empty());
                    continue;
                }
                EXPECT_EQ(saved, "<not saved>");
                EXPECT_EQ(m_Box.texts,
                          std::vector<std::string>{
                              std::string("The loudness data was made for the ") +
                              (bTextQZX6060 ? "QZX6060: it is not saved as a .LD241X file of "
                                              "the QZX2410."
                                            : "QZX2410: it is not saved as a .LD606X file of "
                                              "the QZX6060.")});
            }
    }
}
