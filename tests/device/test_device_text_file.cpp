#include "../support/TestFiles.h"
#include "device/DeviceTextFile.h"
#include "device/EqFile.h"
#include "framework/core/Services.h"
#include "tests/support/Utf16Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
class DeviceTextFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Folder = std::filesystem::temp_directory_path() /
                   ("morvane_device_text_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Folder);
        Services::SetFileDialogs(&m_Dialogs);
        Services::SetMessageBox(&m_Box);
        Services::SetWorkingDirectory(&m_Directory);
    }
    void TearDown() override
    {
        Services::SetFileDialogs(nullptr);
        Services::SetMessageBox(nullptr);
        Services::SetWorkingDirectory(nullptr);
        std::filesystem::remove_all(m_Folder);
    }
    std::filesystem::path m_Folder;
    CScriptedFileDialogs m_Dialogs;
    CRecordingMessageBox m_Box;
    CMemoryWorkingDirectory m_Directory{"/start"};
};
} // namespace

TEST_F(DeviceTextFileTest, WritesCrLfAndMovesTheWorkingDirectory)
{
    const auto path = m_Folder / "a.drc";
    m_Dialogs.answers = {path.string()};
    ASSERT_TRUE(AskAndWriteDeviceTextFile(".drc", "filter", "a\nb\n"));
    EXPECT_EQ(ReadFileBytes(path.string()), "a\r\nb\r\n");
    ASSERT_EQ(m_Dialogs.requests.size(), 1u);
    EXPECT_EQ(m_Dialogs.requests[0].initialDirectory, "/start");
    EXPECT_TRUE(m_Dialogs.requests[0].overwritePrompt);
    EXPECT_EQ(m_Directory.Get(), m_Folder.string());
}

TEST_F(DeviceTextFileTest, CancelWritesNothingAndAFailedWriteIsReported)
{
    EXPECT_FALSE(AskAndWriteDeviceTextFile(".drc", "filter", "a\n"));
    EXPECT_TRUE(m_Box.texts.empty());
    m_Dialogs.answers = {"", (m_Folder / "missing" / "a.drc").string()};
    EXPECT_FALSE(AskAndWriteDeviceTextFile(".drc", "filter", "a\n"));
    EXPECT_EQ(m_Box.texts.size(), 1u);
}

namespace
{
// Device data that a Windows editor saved as UTF-16 (either byte order, with a byte order mark
// or without one) reads as the same lines as in UTF-8; UTF-16 cut in a character is named.
TEST_F(DeviceTextFileTest, DeviceDataSavedAsUtf16ReadsAsInUtf8)
{
    const std::string text = "! Sample Rate 48000 Hz\r\n!# EQ-1, -3.000000, 100.000000, "
                             "1000.000000, Yes, Yes, 1\r\n 0A 7F FF FF\r\n";
    const std::string utf8 = (m_Folder / "utf8.eq").string();
    std::ofstream(utf8, std::ios::binary) << text;
    std::vector<std::string> expected, read;
    std::string error;
    ASSERT_TRUE(CEqFile::ReadLines(utf8, expected, error)) << error;
    for (const bool bLittleEndian : {true, false})
        for (const bool bMark : {true, false})
        {
            const std::string bytes = Utf16Bytes(text, bLittleEndian, bMark);
            const std::string utf16 = (m_Folder / "utf16.eq").string();
            std::ofstream(utf16, std::ios::binary | std::ios::trunc) << bytes;
            ASSERT_TRUE(CEqFile::ReadLines(utf16, read, error)) << error;
            EXPECT_EQ(read, expected) << bLittleEndian << bMark;
            std::ofstream(utf16, std::ios::binary | std::ios::trunc)
                << bytes.substr(0, bytes.size() - 1);
            EXPECT_FALSE(CEqFile::ReadLines(utf16, read, error));
            EXPECT_NE(error.find("UTF-16"), std::string::npos) << error;
        }
}
} // namespace

namespace
{
// Device data, the DSP header and the loudness and compression files, written again after a
// text editor changed them on disk: asked first, No keeping the edited file and the write
// reported as not made (the question and the failure named in the message box), Yes writing.
TEST_F(DeviceTextFileTest, AFileChangedOnDiskIsWrittenOverOnlyAfterYes)
{
    const std::string data = (m_Folder / "spk.eq").string();
    const std::string drc = (m_Folder / "spk.drc").string();
    std::string error;
    // Device data read, then changed, then written back by the program.
    std::ofstream(data, std::ios::binary) << "! Sample Rate 48000 Hz\r\n";
    std::vector<std::string> lines;
    ASSERT_TRUE(CEqFile::ReadLines(data, lines, error)) << error;
    // A compression file the program wrote, then changed.
    m_Dialogs.answers = {drc, drc, drc};
    ASSERT_TRUE(AskAndWriteDeviceTextFile(".drc", "filter", "a\n"));
    for (const std::string& path : {data, drc})
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "edited\r\n";

    m_Box.yesNoAnswer = false;
    EXPECT_FALSE(CEqFile::WriteLines(data, lines, error));
    EXPECT_NE(error.find("changed on disk"), std::string::npos) << error;
    EXPECT_FALSE(AskAndWriteDeviceTextFile(".drc", "filter", "b\n"));
    ASSERT_EQ(m_Box.questions.size(), 2u);
    EXPECT_NE(m_Box.questions[0].find(data), std::string::npos);
    EXPECT_NE(m_Box.questions[1].find(drc), std::string::npos);
    ASSERT_EQ(m_Box.texts.size(), 1u);
    EXPECT_NE(m_Box.texts[0].find("No was the answer"), std::string::npos) << m_Box.texts[0];
    EXPECT_EQ(ReadFileBytes(data), "edited\r\n");
    EXPECT_EQ(ReadFileBytes(drc), "edited\r\n");

    m_Box.yesNoAnswer = true;
    EXPECT_TRUE(CEqFile::WriteLines(data, lines, error)) << error;
    EXPECT_TRUE(AskAndWriteDeviceTextFile(".drc", "filter", "b\n"));
    EXPECT_EQ(m_Box.questions.size(), 4u);
    EXPECT_EQ(ReadFileBytes(data), "! Sample Rate 48000 Hz\r\n");
    EXPECT_EQ(ReadFileBytes(drc), "b\r\n");
}
} // namespace
