// Device data read back into the grids takes its filter lines ("!# " and a filter's line) as
// the parameter file takes them: a line that holds a filter's fields under a label no kind
// takes is named with what to correct, where it was dropped in silence; a byte order mark is
// no part of a label and shows in no message; blank lines, comments and notes stay silent.
#include "device/DeviceDataReadBack.h"
#include "filters/FilterLists.h"
#include "graph/TextLines.h"
#include "tests/filters/LabelLineCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LabelLinesReadBack, AFilterLineOfALabelNoKindTakesIsNamedWithWhatToCorrect)
{
    for (const CLabelLineCase& c : LabelLineCases())
    {
        SCOPED_TRACE(c.name);
        const std::string line = "!# " + c.line + "\r\n";
        const std::vector<std::string> lines{"!# Filter Parameters\r\n",
                                             "!# B1LP-1, 15000.000000, Yes, 10\r\n", line};
        CFilterLists lists;
        std::vector<std::string> messages;
        EXPECT_EQ(ParameterLinesToFilters(lines, lists, 48000, &messages), c.label.empty() ? 1 : 2);
        std::vector<std::string> labels;
        lists.ForEach(
            [&](EFilterKind, auto& list)
            {
                for (int i = 0; i < list.GetSize(); ++i)
                    labels.push_back(list.GetAt(i)->GetLabel());
            });
        std::vector<std::string> expected{"B1LP-1"};
        if (!c.label.empty())
            expected.insert(expected.begin(), c.label);
        EXPECT_EQ(labels, expected);
        if (!c.notice.empty())
        {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "The device data line \"" + line.substr(0, line.size() - 2) +
                                       "\" " + c.notice + "; the filter was taken.");
            continue;
        }
        if (c.reason.empty())
        {
            EXPECT_TRUE(messages.empty()) << messages[0];
            continue;
        }
        // The line is quoted as the data holds it, without its marks, its line end dropped.
        const std::string quoted = CTextLines::WithoutByteOrderMarks("!# " + c.line);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "The device data line \"" + quoted + "\" " +
                                   c.reason.substr(0, c.reason.size() - 1) +
                                   "; the filter was not taken.");
    }
}
