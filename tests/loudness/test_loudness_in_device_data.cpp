// The loudness lines in the device data, across the chips, through the device data commands as
// the application reaches them: a chip's loudness goes only into data of that chip, generated
// data carries the loudness block of its chip as the QZX2202's carries its registers, and every
// loudness line that does not read as written is named by the commands that read the data,
// with what a merge then does, which it does.
#include "LoudnessFakes.h"
#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataChip.h"
#include "device/DeviceDataCommands.h"
#include "device/DeviceDataLoudness.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/GenericDspHeader.h"
#include "device/QZX2410_Manager.h"
#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "filters/FilterParameterFile.h"
#include "framework/core/Services.h"
#include "loudness/DigitalSectionDesigner.h"
#include "loudness/QZX2202LoudnessManager.h"
#include "loudness/QZX2410_LoudnessManager.h"
#include "tests/support/DeviceServiceFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace
{
// The speaker document's ".eq" lines, as the QZX2202 loudness design reaches them.
struct CSpeakerData : ILoudnessDeviceData
{
    explicit CSpeakerData(CMorvaneDoc& doc) : m_Doc(doc) {}
    bool HasDeviceData() const override
    {
        return m_Doc.m_EqFileStatus.m_GeneratedMode.IsOn() ||
               m_Doc.m_EqFileStatus.m_OpenedFromFileMode.IsOn();
    }
    std::vector<std::string>& DeviceDataLines() override { return m_Doc.m_DeviceDataLines; }
    int DataDevice() const override { return m_Doc.m_EqFileStatus.m_nDevice; }
    CMorvaneDoc& m_Doc;
};

// The family manager's data, as the QZX2410/QZX6060 loudness design reaches it.
struct CFamilyData : ILoudnessDeviceData
{
    explicit CFamilyData(CQZX2410_Manager& family) : m_Family(family) {}
    bool HasDeviceData() const override { return m_Family.HasDeviceData(); }
    std::vector<std::string>& DeviceDataLines() override { return m_Family.m_DataLines; }
    int CurrentChannel() const override { return m_Family.m_nChannelNumber; }
    int DataDevice() const override { return m_Family.m_FileStatus.m_nDevice; }
    CQZX2410_Manager& m_Family;
};

template <class Manager> struct CMerger : ILoudnessLineMerger
{
    explicit CMerger(Manager& manager) : m_Manager(manager) {}
    bool MergeIntoDataFile(std::vector<std::string>& lines, EDeviceId dataDevice) override
    {
        return m_Manager.MergeIntoDataOf(lines, dataDevice);
    }
    Manager& m_Manager;
};

const char kFilters[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                        "LPB-1, 15000.000000, Yes, 2\n";

// The loudness lines merged into data, counted: the QZX2202's register lines of 21 and 22
// read whole, the family's loudness blocks.
int LoudnessRegisterLines(const std::vector<std::string>& lines)
{
    const CDeviceDataReading reading(lines, false);
    return int(std::count_if(reading.Lines().begin(), reading.Lines().end(),
                             [](const CDataLine& line) {
                                 return line.kind == EDataLine::kRegister &&
                                        line.reg->kind == ERegisterKind::kLoudness;
                             }));
}

// The text of the lines as one file holds them.
std::string TextOf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

bool Holds(const std::vector<std::string>& texts, const std::string& part)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&part](const std::string& text) { return text.find(part) != std::string::npos; });
}

class LoudnessInDeviceDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Services::SetMessageBox(&m_Box);
        Services::SetFileDialogs(&m_Dialogs);
        m_Folder = std::filesystem::temp_directory_path() /
                   ("morvane_loudness_data_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Folder);
        m_App.Settings().m_strKT47Directory = m_Folder.string();
        m_Doc = std::make_unique<CMorvaneDoc>(m_App);
        m_Doc->m_nSamplingFrequency = 48000;
        ASSERT_TRUE(m_Doc->CreateDefaultResponse());
        m_Family = std::make_unique<CQZX2410_Manager>(m_Services);
        m_Family->SetDocument(m_Doc.get());
        m_SpeakerData = std::make_unique<CSpeakerData>(*m_Doc);
        m_FamilyData = std::make_unique<CFamilyData>(*m_Family);
        m_2202.SetDocument(&m_LoudnessDoc);
        m_2202.SetDeviceData(m_SpeakerData.get());
        m_2410.SetDocument(&m_LoudnessDoc);
        m_2410.SetManager(m_FamilyData.get());
        m_Family->SetLoudness(&m_FamilyMerger);
        m_Commands = std::make_unique<CDeviceDataCommands>(
            *m_Doc,
            CDeviceCommandServices{m_Services, m_Labels, m_Launcher, &m_2202Merger, nullptr},
            *m_Family, m_Header);
        m_App.OpenFilterEditor();
        std::istringstream in(kFilters);
        CFilterParameterFile::ReadFilters(m_Doc->m_FilterLists, in, 48000);
        m_Doc->m_FiltersInGridMode.TurnOn();
    }
    void TearDown() override
    {
        m_Commands.reset();
        std::filesystem::remove_all(m_Folder);
        Services::SetMessageBox(nullptr);
        Services::SetFileDialogs(nullptr);
    }
    std::string Path(const std::string& name) const { return (m_Folder / name).string(); }
    bool IsFamily() const { return m_Device.id == kDeviceQZX2410 || m_Device.id == kDeviceQZX6060; }
    std::vector<std::string>& Lines()
    {
        return IsFamily() ? m_Family->m_DataLines : m_Doc->m_DeviceDataLines;
    }
    // A loudness filter of the chip selected added to the data file.
    void AddLoudnessFilter(double B0)
    {
        std::string name;
        if (IsFamily())
        {
            ASSERT_TRUE(m_2410.AddLoudnessCoefficients(B0, 0.0, 0.0, -0.25, 0.0, 1, 1, name));
            ASSERT_TRUE(m_2410.AddGainOffset(0.5, 0.25, 1.0, -0.5, name));
            ASSERT_TRUE(m_2410.AddToDataFile(kLoudnessCoeff, name));
        }
        else
        {
            ASSERT_TRUE(m_2202.AddLoudnessCoefficients(B0, 0.0, 0.0, -0.25, 0.0, 1, 1, name));
            ASSERT_TRUE(m_2202.AddToDataFile(kLoudnessCoeff, name));
        }
    }
    // Save As to path, then Open of it, with the chip selected then.
    void SaveAndOpen(const std::string& path)
    {
        m_Dialogs.requests.clear();
        m_Dialogs.answers = {path};
        ASSERT_TRUE(m_Commands->OnFileSaveAsDeviceData())
            << (m_Box.texts.empty() ? "" : m_Box.texts.back());
        m_Box.texts.clear();
        m_Dialogs.requests.clear();
        m_Dialogs.answers = {path};
        m_Commands->Execute(CDeviceDataCommands::kOpenDeviceData);
    }

    CRecordingMessageBox m_Box;
    CScriptedFileDialogs m_Dialogs;
    std::filesystem::path m_Folder;
    CHeadlessAppServices m_App;
    CFixedDevice m_Device;
    CAnsweringEditor m_Editor;
    CCancelledLabelDialog m_Labels;
    CRecordingProcessLauncher m_Launcher;
    GenericDspHeader m_Header;
    const CDeviceServices m_Services{m_App.Settings(), m_Device, m_Editor,
                                     [] { return std::string("3/7/26"); }};
    std::unique_ptr<CMorvaneDoc> m_Doc;
    std::unique_ptr<CQZX2410_Manager> m_Family;
    std::unique_ptr<CSpeakerData> m_SpeakerData;
    std::unique_ptr<CFamilyData> m_FamilyData;
    CDigitalSectionDesigner m_Designer;
    CFakeLoudnessDocument m_LoudnessDoc;
    CQZX2202LoudnessManager m_2202{&m_Designer};
    CQZX2410_LoudnessManager m_2410{&m_Designer, [this] { return m_Device.id == kDeviceQZX6060; }};
    CMerger<CQZX2202LoudnessManager> m_2202Merger{m_2202};
    CMerger<CQZX2410_LoudnessManager> m_FamilyMerger{m_2410};
    std::unique_ptr<CDeviceDataCommands> m_Commands;
};
} // namespace

// With the QZX2202's loudness filter added to the data file, the data generated, edited or
// opened for the QZX2202 carries registers 21 and 22; the QZX2201's carries none, and the user
// is told they were left out, so that the file reads back as the QZX2201's.
TEST_F(LoudnessInDeviceDataTest, TheQZX2202sRegistersGoIntoItsDataAlone)
{
    for (const EDeviceId chip : {kDeviceQZX2201, kDeviceQZX2202})
    {
        SCOPED_TRACE(DeviceNameOf(chip));
        m_Device.id = chip;
        m_Box.texts.clear();
        AddLoudnessFilter(0.5);
        m_Commands->Execute(CDeviceDataCommands::kGenerateDeviceData);
        const bool bCarried = chip == kDeviceQZX2202;
        EXPECT_EQ(LoudnessRegisterLines(Lines()), bCarried ? 2 : 0);
        EXPECT_EQ(Holds(m_Box.texts, "were left out of the device data: it is data of the QZX2201"),
                  !bCarried);
        if (bCarried)
        {
            EXPECT_NE(std::find(Lines().begin(), Lines().end(), m_2202.DataFileLines()[0]),
                      Lines().end());
            EXPECT_NE(std::find(Lines().begin(), Lines().end(), m_2202.DataFileLines()[1]),
                      Lines().end());
        }
        // Read back as the data of the chip it was made for, without a word of another.
        SaveAndOpen(Path(std::string("speaker_") + DeviceNameOf(chip) + ".eq"));
        EXPECT_EQ(EqDataMadeFor(CDeviceDataReading(Lines(), false)).device,
                  bCarried ? kDeviceQZX2202 : EDeviceId(0));
        EXPECT_FALSE(Holds(m_Box.texts, "holds data of the QZX2202"));
        EXPECT_EQ(LoudnessRegisterLines(Lines()), bCarried ? 2 : 0);
        // Added again while the QZX2201's data is in hand: left as it was, and told.
        m_Box.texts.clear();
        const std::vector<std::string> before = Lines();
        AddLoudnessFilter(0.25);
        EXPECT_EQ(LoudnessRegisterLines(Lines()), bCarried ? 2 : 0);
        if (!bCarried)
        {
            EXPECT_EQ(Lines(), before);
            EXPECT_TRUE(Holds(m_Box.texts, "(registers 21 and 22) were left out"));
        }
        m_Doc->m_DeviceDataLines.clear();
        m_Doc->m_EqFileStatus.Reset();
        m_Doc->m_EqFileStatus.m_nDevice = 0;
    }
}

// Generate Device Data on the QZX2410 and the QZX6060 carries the loudness block added for the
// chip, once however often it is generated, saved, opened and edited again; data of the other
// chip takes none, and the user is told.
TEST_F(LoudnessInDeviceDataTest, GeneratedFamilyDataCarriesTheLoudnessBlock)
{
    for (const EDeviceId chip : {kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(chip));
        m_Device.id = chip;
        AddLoudnessFilter(0.5);
        const std::vector<std::string> block = SplitDeviceDataText(m_2410.LoudnessText());
        for (int n = 0; n < 2; ++n)
        {
            m_Commands->Execute(CDeviceDataCommands::kGenerateDeviceData);
            const std::vector<std::string> lines = SplitDeviceDataText(TextOf(Lines()));
            ASSERT_GE(lines.size(), block.size());
            EXPECT_TRUE(std::equal(block.begin(), block.end(), lines.end() - std::ptrdiff_t(block.size())));
            EXPECT_EQ(CDeviceDataReading(Lines(), true).LoudnessBlocks().size(), 1u);
        }
        m_Box.texts.clear();
        SaveAndOpen(Path(std::string("speaker") + (chip == kDeviceQZX6060 ? ".EQ606X" : ".EQ241X")));
        EXPECT_TRUE(m_Box.texts.empty()) << (m_Box.texts.empty() ? "" : m_Box.texts[0]);
        m_Commands->Execute(CDeviceDataCommands::kEditDeviceData);
        EXPECT_EQ(CDeviceDataReading(Lines(), true).LoudnessBlocks().size(), 1u);
        EXPECT_TRUE(m_Box.texts.empty()) << (m_Box.texts.empty() ? "" : m_Box.texts[0]);
    }
    // The QZX6060's block into data generated for the QZX2410: left out, and told.
    m_Device.id = kDeviceQZX2410;
    m_Box.texts.clear();
    m_Commands->Execute(CDeviceDataCommands::kGenerateDeviceData);
    EXPECT_TRUE(CDeviceDataReading(Lines(), true).LoudnessBlocks().empty());
    EXPECT_TRUE(Holds(m_Box.texts, "is laid out for the QZX6060, and the device data was made for "
                                   "the QZX2410: the block was not merged"));
}

namespace
{
// QZX2410/QZX6060 data as the program writes it without filter lines: the channel line and one
// entry, which no loudness notice concerns.
const std::vector<std::string> kFamilyHead = {
    "! Channel Number 1\r\n", "Q1\r\n",          " 00 00 00 00\r\n", " 00 00 00 00\r\n",
    " 00 80 00 00\r\n",       " 00 00 00 00\r\n", " 00 00 00 00\r\n"};

// The loudness block of a filter as the manager of the layout writes it, one text line an
// element, as the data reads after a file or the editor.
std::vector<std::string> WrittenBlock(bool bQZX6060, double B0, const double (&scaling)[4])
{
    CFlatSectionDesigner designer;
    CFakeLoudnessDocument document;
    CFakeDeviceData data;
    CQZX2410_LoudnessManager manager(&designer, [bQZX6060] { return bQZX6060; });
    manager.SetDocument(&document);
    manager.SetManager(&data);
    std::string name;
    EXPECT_TRUE(manager.AddLoudnessCoefficients(B0, 0.0625, -0.03125, -0.25, 0.125, 1, 1, name));
    EXPECT_TRUE(manager.AddGainOffset(scaling[0], scaling[1], scaling[2], scaling[3], name));
    EXPECT_TRUE(manager.AddToDataFile(kLoudnessCoeff, name));
    return SplitDeviceDataText(manager.LoudnessText());
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One way a person leaves a loudness block: the block's lines edited, and the lines (numbers
// from 1 of the data) a notice must name.
struct CBlockCase
{
    const char* what;
    std::vector<std::string> block;
    std::vector<int> named;
};

// Each edited block is named by the notice every command gives of the data, naming the lines
// of the case and saying that a merge puts its block in place of the whole block; a merge then
// leaves one block, the new one, where the edited one stood, every other line as it was, and
// nothing named.
void CheckBlockCases(bool bQZX6060, const std::vector<CBlockCase>& cases)
{
    CRecordingMessageBox box;
    Services::SetMessageBox(&box);
    const CDeviceDataRules rules = FamilyDataRules(bQZX6060, 48000);
    const std::vector<std::string> tail = {"! cabinet 7\r\n"};
    for (const CBlockCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = Joined(Joined(kFamilyHead, c.block), tail);
        const std::string notice = DeviceDataNotices(lines, rules);
        EXPECT_NE(notice.find("The loudness block of line " + std::to_string(kFamilyHead.size() + 1) +
                              " ("),
                  std::string::npos)
            << notice;
        EXPECT_NE(notice.find("Merging a loudness filter into the data puts its block in place "
                              "of this whole block"),
                  std::string::npos)
            << notice;
        for (const int n : c.named)
            EXPECT_NE(notice.find("line " + std::to_string(n) + " ("), std::string::npos)
                << "line " << n << " in:\n"
                << notice;
        // The merge does what the notice says.
        CFlatSectionDesigner designer;
        CFakeLoudnessDocument document;
        CFakeDeviceData data;
        CQZX2410_LoudnessManager manager(&designer, [bQZX6060] { return bQZX6060; });
        manager.SetDocument(&document);
        manager.SetManager(&data);
        data.lines = lines;
        std::string name;
        ASSERT_TRUE(manager.AddLoudnessCoefficients(0.75, 0.0, 0.0, 0.0, 0.0, 1, 1, name));
        ASSERT_TRUE(manager.AddToDataFile(kLoudnessCoeff, name));
        EXPECT_EQ(data.lines, Joined(Joined(kFamilyHead, {manager.LoudnessText()}), tail));
        EXPECT_EQ(LoudnessLinesNotice(CDeviceDataReading(data.lines, true), rules), "");
    }
    Services::SetMessageBox(nullptr);
}
} // namespace

// Loudness blocks as the program writes them say nothing, in either layout, whatever their
// scaling values (limited to the chip's word among them), after a file or the editor as merged.
TEST(LoudnessLinesNotice, BlocksAsWrittenSayNothing)
{
    CRecordingMessageBox box;
    Services::SetMessageBox(&box);
    const double scalings[][4] = {{0.5, 0.25, 1.0, -0.5}, {-3.333, 7.777, 0.004, -0.006},
                                  {20.0, -20.0, 15.999, -16.5}};
    for (const bool bQZX6060 : {false, true})
        for (const auto& scaling : scalings)
        {
            const std::vector<std::string> lines =
                Joined(kFamilyHead, WrittenBlock(bQZX6060, 0.5, scaling));
            const CDeviceDataReading reading(lines, true);
            EXPECT_EQ(reading.LoudnessBlocks().size(), 1u);
            EXPECT_EQ(DeviceDataNotices(lines, FamilyDataRules(bQZX6060, 48000)), "");
        }
    Services::SetMessageBox(nullptr);
}

// A QZX2410 block one word short, a word line written twice inside it, one word more, a word
// line written otherwise and a file cut inside the block are named, and a merge writes one block
// in place of the whole.
TEST(LoudnessLinesNotice, QZX2410BlocksAsAPersonLeavesThem)
{
    const std::vector<std::string> block = WrittenBlock(false, 0.5, {0.5, 0, 0, 0});
    ASSERT_EQ(block.size(), 6u);
    const int head = int(kFamilyHead.size()) + 1; // the line number of "L"
    std::vector<CBlockCase> cases;
    for (std::size_t w = 1; w <= 5; ++w)
    {
        std::vector<std::string> shorter = block;
        shorter.erase(shorter.begin() + std::ptrdiff_t(w));
        cases.push_back({"a word line deleted", shorter, {head}});
        std::vector<std::string> doubled = block;
        doubled.insert(doubled.begin() + std::ptrdiff_t(w), block[w]);
        // The line written again is named (the second of the two), and the last word.
        cases.push_back({"a word line written twice", doubled, {head + int(w) + 1, head + 6}});
    }
    cases.push_back({"one word more", Joined(block, {" 00 11 22 33\r\n"}), {head, head + 6}});
    std::vector<std::string> otherwise = block;
    otherwise[2] = " 00 40 00\r\n";
    cases.push_back({"a word line written otherwise", otherwise, {head + 2}});
    cases.push_back({"the file cut inside the block",
                     {block[0], block[1], block[2], block[3].substr(0, 6)},
                     {head, head + 3}});
    CheckBlockCases(false, cases);
}

// QZX6060 loudness lines of 16 of 20 pairs, 3 of the 4 scaling lines, a line or the block written
// twice, a scaling word or its note edited, and a file cut inside the lines are named, and a merge
// writes one block in place of the whole.
TEST(LoudnessLinesNotice, QZX6060BlocksAsAPersonLeavesThem)
{
    const std::vector<std::string> block = WrittenBlock(true, 0.5, {0.5, 0.25, 1.0, -0.5});
    ASSERT_EQ(block.size(), 14u);
    const int first = int(kFamilyHead.size()) + 1;
    const int x91 = first + 9; // the line numbers of the value lines: x91 ... x95
    std::vector<CBlockCase> cases;
    std::vector<std::string> pairs16 = block;
    pairs16[13] = block[13].substr(0, 3 + 16 * 3) + "\r\n";
    cases.push_back({"16 of 20 pairs", pairs16, {x91 + 4}});
    for (std::size_t v = 0; v < 4; ++v)
    {
        std::vector<std::string> three = block;
        three.erase(three.begin() + std::ptrdiff_t(9 + v));
        cases.push_back({"3 of 4 scaling lines", three, {first}});
        std::vector<std::string> twice = block;
        twice.insert(twice.begin() + std::ptrdiff_t(9 + v), block[9 + v]);
        cases.push_back({"a value line written twice", twice, {x91 + int(v) + 1}});
    }
    cases.push_back({"the block written twice", Joined(block, block), {x91 + 14}});
    std::vector<std::string> word = block;
    word[11] = "x93  00 90 00 00\r\n"; // 1.125, where its note says 1.00
    cases.push_back({"a scaling word edited", word, {x91 + 2, first + 5}});
    std::vector<std::string> note = block;
    note[6] = "// Offset           (0x94) = -0.75\r\n";
    cases.push_back({"a note's value edited", note, {x91 + 3, first + 6}});
    cases.push_back({"the file cut after x93", {block.begin(), block.begin() + 12}, {first}});
    std::vector<std::string> cut(block.begin(), block.begin() + 14);
    cut[13] = block[13].substr(0, 25);
    cases.push_back({"the file cut inside x95", cut, {x91 + 4}});
    CheckBlockCases(true, cases);
}

// Of the QZX2202's data, registers 21 and 22 with other words are named; the two as the program
// writes them, and one of them alone (the other channel without loudness), say nothing.
TEST(LoudnessLinesNotice, QZX2202RegistersAsAPersonLeavesThem)
{
    const std::string left = "21 080000 000000 000000 FC0000 000000    Left Loudness Biquad\r\n";
    const std::string right = "22 080000 000000 000000 FC0000 000000    Right Loudness Biquad\r\n";
    const std::vector<std::string> head = {"! NAME: a.eq\r\n", "4 -6.0 Volume\r\n"};
    const CDeviceDataRules rules = EqDataRules(48000);
    for (const auto& lines : {Joined(head, {left, right}), Joined(head, {left}), Joined(head, {right})})
        EXPECT_EQ(LoudnessLinesNotice(CDeviceDataReading(lines, false), rules), "");
    const struct
    {
        const char* what;
        std::vector<std::string> lines;
        std::vector<int> named;
    } cases[] = {
        {"a word of 21 edited",
         Joined(head, {"21 080000 000000 000100 FC0000 000000    Left Loudness Biquad\r\n", right}),
         {3, 4}},
        {"a word of 22 edited",
         Joined(head, {left, "22 080000 000000 000000 FC0010 000000    Right Loudness Biquad\r\n"}),
         {3, 4}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string notice = DeviceDataNotices(c.lines, rules);
        EXPECT_NE(notice.find("The loudness registers 21 and 22 do not read as the program "
                              "writes them"),
                  std::string::npos)
            << notice;
        for (const int n : c.named)
            EXPECT_NE(notice.find("line " + std::to_string(n) + " ("), std::string::npos) << notice;
    }
}
