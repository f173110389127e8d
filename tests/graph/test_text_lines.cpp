// The lines of a text as every text reader of the program sees them: split at CR LF, LF
// and a CR alone, a last line without line end kept when not empty, a UTF-8 byte order
// mark in front of the first line no part of it.
#include "graph/TextLines.h"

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
