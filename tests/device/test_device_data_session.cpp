#include "device/DeviceDataSession.h"
#include "framework/core/Services.h"
#include "graph/FileStamps.h"
#include "tests/device/TestData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace
{
// Answers OK or Cancel and counts the calls; OK leaves the lines as they are.
struct CScriptedEditor : IDeviceDataEditor
{
    bool Edit(std::vector<std::string>& lines) override
    {
        ++calls;
        seen = lines;
        return ok;
    }
    bool ok = true;
    int calls = 0;
    std::vector<std::string> seen;
};

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string TempPath(const char* name)
{
    return ::testing::TempDir() + "/" + name;
}
} // namespace

TEST(DeviceDataSession, OpenShowsTheFilesOwnLines)
{
    const std::string path = std::string(MORVANE_TEST_DATA_DIR) + "/qzx2201.eq";
    // The editor's OK makes the lines accepted and unsaved; Cancel leaves both modes.
    const struct
    {
        bool acceptedBefore, savedBefore, ok;
        bool acceptedAfter, savedAfter;
    } cases[] = {
        {false, true, true, true, false},
        {true, true, false, true, true},
        {false, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        CDeviceDataSession session(48000);
        session.m_Status.m_GeneratedMode.TurnOn();
        session.m_Status.m_AcceptedMode.SetState(c.acceptedBefore);
        session.m_Status.m_SavedMode.SetState(c.savedBefore);
        CScriptedEditor editor;
        editor.ok = c.ok;
        std::string error;
        ASSERT_TRUE(session.Open(path, kDeviceQZX2201, editor, error)) << error;
        EXPECT_EQ(editor.seen, SplitDeviceDataText(ReadFile("qzx2201.eq")));
        EXPECT_EQ(session.m_Lines, editor.seen);
        EXPECT_EQ(session.m_Status.GetName(), path);
        EXPECT_TRUE(session.m_Status.m_OpenedFromFileMode.IsOn());
        EXPECT_TRUE(session.m_Status.m_HasFilterSectionMode.IsOn());
        EXPECT_FALSE(session.m_Status.m_GeneratedMode.IsOn());
        EXPECT_EQ(session.m_Status.m_AcceptedMode.IsOn() != 0, c.acceptedAfter) << c.ok;
        EXPECT_EQ(session.m_Status.m_SavedMode.IsOn() != 0, c.savedAfter) << c.ok;
    }
}

TEST(DeviceDataSession, CancellingTheEditorInsideSaveCancelsTheSave)
{
    CDeviceDataSession session(48000);
    CScriptedEditor editor;
    editor.ok = false;
    std::vector<std::string> warnings;
    session.Generate({"a.eq", "1/2/26", 48000}, CFilterBlock{}, 6, editor, warnings);
    // Cancel in Generate leaves the data as it was: none.
    EXPECT_TRUE(session.m_Lines.empty());
    EXPECT_TRUE(session.m_Status.m_GeneratedMode.IsOff());
    std::string error;
    const std::string path = TempPath("cancelled_save.eq");
    std::remove(path.c_str());
    EXPECT_FALSE(session.Save(path, "cancelled_save.eq", "3/4/26", editor, error));
    EXPECT_EQ(editor.calls, 2);
    EXPECT_TRUE(ReadFileBytes(path).empty());
    EXPECT_FALSE(session.m_Status.m_SavedMode.IsOn());
}

TEST(DeviceDataSession, SaveWritesNameAndDateOrReportsTheFailure)
{
    CDeviceDataSession session(48000);
    CScriptedEditor editor;
    std::vector<std::string> warnings;
    ASSERT_TRUE(session.Generate({"a.eq", "1/2/26", 48000}, CFilterBlock{}, 6, editor, warnings));
    std::string error;
    const std::string path = TempPath("saved.eq");
    ASSERT_TRUE(session.Save(path, path, "3/4/26", editor, error)) << error;
    const std::vector<std::string> back = SplitDeviceDataText(ReadFileBytes(path));
    ASSERT_EQ(back.size(), 15u);
    EXPECT_EQ(back[0], "! NAME: " + path + "\r\n");
    EXPECT_EQ(back[1], "! Date                : 3/4/26\r\n");
    EXPECT_TRUE(session.m_Status.m_SavedMode.IsOn());

    EXPECT_FALSE(session.Save("/nonexistent/dir/x.eq", "x.eq", "3/4/26", editor, error));
    EXPECT_FALSE(error.empty());
}

// Device data opened, then changed by a text editor into data the program refuses and opened
// again: the refusal leaves what the program knew of the file, so a save of the session's data
// to it asks before it writes over the edited file, and No keeps it. Changed into data the
// program opens, and opened, it is saved without a question.
TEST(DeviceDataSession, DataRefusedWhenOpenedAgainIsWrittenOverOnlyAfterYes)
{
    CRecordingMessageBox box;
    Services::SetMessageBox(&box);
    FileStamps::ForgetAll();
    const std::string path = TempPath("refused_on_reopen.eq");
    const std::string data = ReadFile("qzx2201.eq");
    WriteFileBytes(path, data);
    CDeviceDataSession session(48000);
    CScriptedEditor editor;
    std::string error;
    ASSERT_TRUE(session.Open(path, kDeviceQZX2201, editor, error)) << error;

    const std::string refused = "not device data\r\n";
    WriteFileBytes(path, refused);
    EXPECT_FALSE(session.Open(path, kDeviceQZX2201, editor, error));
    box.questions.clear();
    box.yesNoAnswer = false;
    EXPECT_FALSE(session.Save(path, "refused_on_reopen.eq", "3/4/26", editor, error));
    ASSERT_EQ(box.questions.size(), 1u);
    EXPECT_NE(box.questions[0].find("changed on disk"), std::string::npos) << box.questions[0];
    EXPECT_EQ(ReadFileBytes(path), refused);

    WriteFileBytes(path, data + "\r\n");
    ASSERT_TRUE(session.Open(path, kDeviceQZX2201, editor, error)) << error;
    box.questions.clear();
    EXPECT_TRUE(session.Save(path, "refused_on_reopen.eq", "3/4/26", editor, error)) << error;
    EXPECT_TRUE(box.questions.empty()) << box.questions[0];
    Services::SetMessageBox(nullptr);
}
