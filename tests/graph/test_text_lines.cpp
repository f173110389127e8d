// The lines of a text as every text reader of the program sees them: split at CR LF, LF
// and a CR alone, a last line without line end kept when not empty, a UTF-8 byte order
// mark in front of the first line no part of it.
#include "graph/TextLines.h"
#include "tests/support/Utf16Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> Lines(const CTextLines& lines)
{
    std::vector<std::string> result;
    for (const std::string_view line : lines)
        result.emplace_back(line);
    return result;
}

struct CSplitCase
{
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class TextLinesSplit : public ::testing::TestWithParam<CSplitCase>
{
};

TEST_P(TextLinesSplit, GivesEachLineAndCountsThem)
{
    const CSplitCase& c = GetParam();
    const CTextLines lines(c.text);
    EXPECT_EQ(Lines(lines), c.lines);
    EXPECT_EQ(lines.size(), c.lines.size());
    EXPECT_EQ(lines.empty(), c.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinesSplit,
    ::testing::Values(CSplitCase{"Empty", "", {}}, CSplitCase{"OneLineFeed", "\n", {""}},
                      CSplitCase{"OneCarriageReturn", "\r", {""}},
                      CSplitCase{"CrLfAndLf", "a\r\nb\nc\r\n", {"a", "b", "c"}},
                      CSplitCase{"LastLineWithoutLineFeed", "a\nb", {"a", "b"}},
                      CSplitCase{"EmptyLines", "\n\r\n\n", {"", "", ""}},
                      // A carriage return alone ends a line, as older exports write them.
                      CSplitCase{"CarriageReturnsAlone", "a\rb\r\r\n\rc", {"a", "b", "", "", "c"}},
                      CSplitCase{"LineFeedCarriageReturn", "a\n\rb", {"a", "", "b"}},
                      CSplitCase{"CarriageReturnLast", "a\rb\r", {"a", "b"}},
                      // A byte order mark starts no line, and stands only in front.
                      CSplitCase{"ByteOrderMark",
                                 "\xEF\xBB\xBF"
                                 "a\r\nb",
                                 {"a", "b"}},
                      CSplitCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", {}},
                      CSplitCase{"TwoByteOrderMarks",
                                 "\xEF\xBB\xBF\xEF\xBB\xBF"
                                 "a",
                                 {"a"}},
                      CSplitCase{"ByteOrderMarkThenLineEnd", "\xEF\xBB\xBF\r", {""}},
                      CSplitCase{"ByteOrderMarkLater",
                                 "a\n\xEF\xBB\xBF"
                                 "b",
                                 {"a", "\xEF\xBB\xBF"
                                       "b"}},
                      CSplitCase{"PartOfAMark",
                                 "\xEF\xBB"
                                 "a",
                                 {"\xEF\xBB"
                                  "a"}},
                      CSplitCase{
                          "NulBytesStay", std::string("a\0b\n", 4), {std::string("a\0b", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLines, ClearLeavesNoLine)
{
    CTextLines lines(std::string("a\nb\n"));
    lines.clear();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(lines.begin(), lines.end());
}
} // namespace

namespace
{
std::string Utf8(std::u8string_view text)
{
    return std::string(text.begin(), text.end());
}

struct CUtf16Case
{
    const char* name;
    bool bLittleEndian;
    bool bMark;
};

class TextLinesUtf16 : public ::testing::TestWithParam<CUtf16Case>
{
};

// Every text of the program's files, and characters beyond ASCII (a degree sign, a letter of
// another script and one beyond the 16-bit plane, as a character pair), read as the same text
// in UTF-8.
TEST_P(TextLinesUtf16, DecodesToTheSameTextInUtf8)
{
    const CUtf16Case& c = GetParam();
    const std::u16string_view texts[] = {
        u"\"Loudspeaker Raw Response Data\"\r\n  \"Hz\" \"Mag (dB)\" \"deg\"\r\n  100.0000,  "
        u"-3.50000\r\n",
        u"EQ-1, -3.000000, 100.000000, 1000.000000, Yes, Yes, 1\n",
        u"Phase (\u00B0)\t\u03A9 \U0001F50A\n",
        u"ab",
    };
    const std::u8string_view expected[] = {
        u8"\"Loudspeaker Raw Response Data\"\r\n  \"Hz\" \"Mag (dB)\" \"deg\"\r\n  100.0000,  "
        u8"-3.50000\r\n",
        u8"EQ-1, -3.000000, 100.000000, 1000.000000, Yes, Yes, 1\n",
        u8"Phase (\u00B0)\t\u03A9 \U0001F50A\n",
        u8"ab",
    };
    for (std::size_t i = 0; i < std::size(texts); ++i)
    {
        std::string bytes = Utf16Bytes(texts[i], c.bLittleEndian, c.bMark);
        std::string problem;
        ASSERT_TRUE(CTextLines::DecodeUtf16(bytes, problem)) << i << ": " << problem;
        EXPECT_EQ(bytes, Utf8(expected[i])) << i;
    }
}

// A byte cut off, or half of a character pair alone, is named as UTF-16 with the byte, and the
// bytes stay as they were.
TEST_P(TextLinesUtf16, NamesUtf16ThatDoesNotDecode)
{
    const CUtf16Case& c = GetParam();
    const std::string whole = Utf16Bytes(u"100 -3\n\U0001F50A", c.bLittleEndian, c.bMark);
    const std::size_t nMark = c.bMark ? 2 : 0;
    struct CDamage
    {
        std::string bytes;
        std::size_t nByte; // 1-based, as the message names it
    };
    const CDamage damages[] = {
        {whole.substr(0, whole.size() - 1), whole.size() - 1},                // cut in a unit
        {whole.substr(0, whole.size() - 2), whole.size() - 3},                // pair's first alone
        {whole.substr(0, nMark + 14) + whole.substr(nMark + 16), nMark + 15}, // pair's second alone
    };
    for (const CDamage& damage : damages)
    {
        std::string bytes = damage.bytes;
        std::string problem;
        EXPECT_FALSE(CTextLines::DecodeUtf16(bytes, problem));
        EXPECT_EQ(bytes, damage.bytes);
        EXPECT_NE(problem.find("UTF-16"), std::string::npos) << problem;
        EXPECT_NE(problem.find("byte " + std::to_string(damage.nByte) + " "), std::string::npos)
            << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, TextLinesUtf16,
                         ::testing::Values(CUtf16Case{"LittleEndianMarked", true, true},
                                           CUtf16Case{"BigEndianMarked", false, true},
                                           CUtf16Case{"LittleEndian", true, false},
                                           CUtf16Case{"BigEndian", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text of 8-bit characters stays as it is: ASCII, UTF-8 with or without its mark, Latin-1, and
// bytes that begin as no UTF-16 text does.
TEST(TextLines, LeavesTextThatIsNoUtf16Alone)
{
    const std::string texts[] = {
        "100 -3\n",
        "\xEF\xBB\xBF"
        "100 -3\n",
        "Phase (\xC2\xB0)\n",
        "Phase (\xB0)\n",
        "",
        "x",
        std::string("\x01\0", 2),
        std::string("\0\x01", 2),
        std::string("a\0", 2),
        std::string("\0\n \t", 4),
        std::string("a\0\x01\0b\0", 6),
        // Bytes that begin as UTF-16 and go on as text of 8-bit characters.
        std::string("2\0\x30\0 80 -180\r\n25 81 -170\r\n", 26),
        std::string("\0\x32\0\x30 80 -180\n25 81 -170\n", 24),
        std::string("H\0z\0\tdB\tdeg\n100\t-3\t45\n", 22),
    };
    for (const std::string& text : texts)
    {
        std::string bytes = text;
        std::string problem;
        EXPECT_TRUE(CTextLines::DecodeUtf16(bytes, problem));
        EXPECT_EQ(bytes, text);
        EXPECT_TRUE(problem.empty());
    }
}
} // namespace
