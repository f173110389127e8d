// A save never writes over a file that changed on disk since the program read or wrote it
// without asking: every read of a whole file and every save remembers the file's bytes, and
// the one save routine asks the message service before it replaces bytes it does not know.
#include "framework/core/Services.h"
#include "graph/BinaryStream.h"
#include "graph/FileStamps.h"
#include "graph/TextLines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

class FileStampsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "morvane-stamps-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        FileStamps::ForgetAll();
        Services::SetMessageBox(&m_Box);
    }
    void TearDown() override
    {
        Services::SetMessageBox(nullptr);
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }

    std::string Path(const std::string& name) const { return (m_Folder / name).string(); }

    // Another program writes the file: an editor's save.
    static void Edit(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string Contents(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static bool Save(const std::string& path, const std::string& text, std::string& error)
    {
        return ReplaceFile(path,
                           std::span<const std::uint8_t>(
                               reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                           error);
    }

    CRecordingMessageBox m_Box;
    fs::path m_Folder;
};

// The ways the program reads or writes a file before it saves it again.
enum class EFirst
{
    kReadBytes,  // ReadWholeFile into bytes (the curve file)
    kReadString, // ReadWholeFile into a string
    kReadText,   // ReadTextFile (every text reader)
    kWritten,    // a save of the program
};

void First(EFirst how, const std::string& path)
{
    std::string error;
    std::vector<std::uint8_t> bytes;
    std::string text;
    switch (how)
    {
    case EFirst::kReadBytes:
        ASSERT_TRUE(ReadWholeFile(path, 1 << 20, bytes, error)) << error;
        break;
    case EFirst::kReadString:
        ASSERT_TRUE(ReadWholeFile(path, 1 << 20, text, error)) << error;
        break;
    case EFirst::kReadText:
        ASSERT_TRUE(ReadTextFile(path, 1 << 20, text, error)) << error;
        break;
    case EFirst::kWritten:
    {
        const std::string written = "as the program wrote it\r\n";
        ASSERT_TRUE(
            ReplaceFile(path,
                        std::span<const std::uint8_t>(
                            reinterpret_cast<const std::uint8_t*>(written.data()), written.size()),
                        error))
            << error;
        break;
    }
    }
}

TEST_F(FileStampsTest, AFileChangedSinceItWasReadOrWrittenIsWrittenOverOnlyAfterYes)
{
    for (const EFirst how :
         {EFirst::kReadBytes, EFirst::kReadString, EFirst::kReadText, EFirst::kWritten})
        // Changes of another size, and of the same size.
        for (const std::string edit :
             {"edited in a text editor, longer\r\n", "as the program wrote iT\r\n"})
        {
            SCOPED_TRACE(int(how));
            SCOPED_TRACE(edit);
            FileStamps::ForgetAll();
            const std::string path = Path("design.par");
            Edit(path, "as the program wrote it\r\n");
            First(how, path);
            Edit(path, edit);
            m_Box.questions.clear();
            m_Box.yesNoAnswer = false;
            std::string error;
            EXPECT_FALSE(Save(path, "the program's save\r\n", error));
            ASSERT_EQ(m_Box.questions.size(), 1u);
            EXPECT_NE(m_Box.questions[0].find(path), std::string::npos);
            EXPECT_NE(m_Box.questions[0].find("changed on disk"), std::string::npos);
            EXPECT_NE(error.find(path), std::string::npos) << error;
            EXPECT_NE(error.find("No was the answer"), std::string::npos) << error;
            EXPECT_EQ(Contents(path), edit);
            // Asked again at the next save, as the file is still not what the program knows.
            m_Box.yesNoAnswer = true;
            EXPECT_TRUE(Save(path, "the program's save\r\n", error)) << error;
            EXPECT_EQ(m_Box.questions.size(), 2u);
            EXPECT_EQ(Contents(path), "the program's save\r\n");
            // What the program wrote is what it knows now.
            EXPECT_TRUE(Save(path, "the next save\r\n", error)) << error;
            EXPECT_EQ(m_Box.questions.size(), 2u);
            EXPECT_EQ(Contents(path), "the next save\r\n");
        }
}

TEST_F(FileStampsTest, AFileAsTheProgramKnowsItIsWrittenOverWithoutAQuestion)
{
    const std::string path = Path("design.flt");
    for (const EFirst how : {EFirst::kReadBytes, EFirst::kReadText, EFirst::kWritten})
    {
        FileStamps::ForgetAll();
        Edit(path, "as the program wrote it\r\n");
        First(how, path);
        // Written again as it was, by an editor that saves without a change.
        Edit(path, Contents(path));
        std::string error;
        EXPECT_TRUE(Save(path, "saved\r\n", error)) << error;
        EXPECT_EQ(Contents(path), "saved\r\n");
    }
    EXPECT_TRUE(m_Box.questions.empty());
}

TEST_F(FileStampsTest, AFileTheProgramDidNotReadOrWriteOrThatIsGoneAsksNothing)
{
    std::string error;
    const std::string unknown = Path("unknown.mpt");
    Edit(unknown, "a file of another program\r\n");
    EXPECT_TRUE(Save(unknown, "saved\r\n", error)) << error;
    const std::string gone = Path("gone.crv");
    Edit(gone, "read\r\n");
    First(EFirst::kReadBytes, gone);
    fs::remove(gone);
    EXPECT_TRUE(Save(gone, "saved\r\n", error)) << error;
    EXPECT_EQ(Contents(gone), "saved\r\n");
    EXPECT_TRUE(m_Box.questions.empty());
}

// A read that the reader refuses (a file edited into what the program does not open, or a
// reread that fails) leaves what the program knew of the file: the bytes refused are none
// the program has, and a save asks before it replaces them. A read that the reader takes is
// what the program knows from then on.
TEST_F(FileStampsTest, AReadThatIsRefusedLeavesWhatTheProgramKnew)
{
    for (const EFirst how : {EFirst::kReadBytes, EFirst::kReadString, EFirst::kReadText,
                             EFirst::kWritten})
    {
        SCOPED_TRACE(int(how));
        FileStamps::ForgetAll();
        m_Box.questions.clear();
        const std::string path = Path("design.par");
        Edit(path, "as the program wrote it\r\n");
        First(how, path);
        FileStamps::Taken(path);
        // Edited into what the program refuses: read, never taken.
        Edit(path, "refused by the reader\r\n");
        std::string text, error;
        ASSERT_TRUE(ReadTextFile(path, 1 << 20, text, error)) << error;
        m_Box.yesNoAnswer = false;
        EXPECT_FALSE(Save(path, "the program's save\r\n", error));
        ASSERT_EQ(m_Box.questions.size(), 1u);
        EXPECT_EQ(Contents(path), "refused by the reader\r\n");
        // Edited again into what the program takes: read and taken, then saved unasked.
        Edit(path, "taken by the reader\r\n");
        ASSERT_TRUE(ReadTextFile(path, 1 << 20, text, error)) << error;
        FileStamps::Taken(path);
        EXPECT_TRUE(Save(path, "the program's save\r\n", error)) << error;
        EXPECT_EQ(m_Box.questions.size(), 1u);
        EXPECT_EQ(Contents(path), "the program's save\r\n");
        // A read refused after the program's own save leaves the save's bytes known.
        Edit(path, "refused again\r\n");
        ASSERT_TRUE(ReadTextFile(path, 1 << 20, text, error)) << error;
        EXPECT_FALSE(Save(path, "the next save\r\n", error));
        EXPECT_EQ(m_Box.questions.size(), 2u);
        EXPECT_EQ(Contents(path), "refused again\r\n");
    }
}

// Two names of one file are one file: read through a link, saved through its target.
TEST_F(FileStampsTest, AFileIsKnownByItsOwnPathThroughLinks)
{
    const std::string target = Path("design.eq");
    const std::string link = Path("link.eq");
    Edit(target, "read\r\n");
    fs::create_symlink(target, link);
    First(EFirst::kReadText, link);
    Edit(target, "changed\r\n");
    std::string error;
    EXPECT_FALSE(Save(target, "saved\r\n", error));
    EXPECT_FALSE(Save(Path("./link.eq"), "saved\r\n", error));
    EXPECT_EQ(m_Box.questions.size(), 2u);
    EXPECT_EQ(Contents(target), "changed\r\n");
}

// A box that cannot ask (none installed) answers No: nothing is written over unasked.
TEST_F(FileStampsTest, WithoutABoxThatAsksTheChangedFileStays)
{
    Services::SetMessageBox(nullptr);
    const std::string path = Path("design.par");
    Edit(path, "read\r\n");
    First(EFirst::kReadText, path);
    Edit(path, "changed\r\n");
    std::string error;
    EXPECT_FALSE(Save(path, "saved\r\n", error));
    EXPECT_EQ(Contents(path), "changed\r\n");
}
} // namespace
