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
