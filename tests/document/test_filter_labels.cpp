// The labels of a parameter file opened with File > Open Filter Parameter File into the
// filter grids as the program runs it: a line that holds a filter's fields under a label no
// kind takes ("XYZ-1, ...", "EQ--1, ...") refuses the file at its line, saying what to
// correct, where it opened without that filter and said nothing, or with a filter labelled so;
// a label in small letters ("eq-1, ...") is the label in capitals; a label that holds its prefix
// after letters ("XEQ-7") or a name after it ("HPB-1 woofer"), as the grids keep one and the
// program writes it, is read as written; a line that gives no filter is named; a byte order
// mark, such as two files joined put in front of a line, is no part of a label, is not written
// back and shows in no message.
#include "tests/document/ParameterOpenFixture.h"
#include "tests/filters/LabelLineCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string kMark = "\xEF\xBB\xBF";

class FilterLabelTest : public ParameterOpenTest
{
protected:
    // Opens the text, the reports of an open before forgotten.
    void OpenAnew(const std::string& text)
    {
        app.fileReadErrors.clear();
        messages.texts.clear();
        Open(text);
    }
};
} // namespace

// Each line after a filter line on line 1 and a blank line 2, as a file holds it: a line
// that holds a filter's fields under a label no kind takes refuses the file at its line,
// the lists, the grids and the file record staying as the open before left them (the
// fixture's EQ-3 at first); every other line opens,
// its filter labelled without a mark, and Save As writes no mark and no label that no kind
// takes.
TEST_F(FilterLabelTest, AFilterLineOfALabelNoKindTakesIsNamedWithWhatToCorrect)
{
    for (const CLabelLineCase& c : LabelLineCases())
    {
        SCOPED_TRACE(c.name);
        const std::string text = "B1LP-1, 15000.000000, Yes, 10\r\n\r\n" + c.line + "\r\n";
        const auto cellsBefore = app.Cells();
        const std::vector<std::string> labelsBefore = Labels();
        const std::string nameBefore = doc->m_ParameterFile.GetName();
        OpenAnew(text);
        if (!c.reason.empty())
        {
            ASSERT_EQ(app.fileReadErrors.size(), 1u);
            EXPECT_EQ(app.fileReadErrors[0].file, folder.Path("opened.par"));
            EXPECT_EQ(app.fileReadErrors[0].nLine, 3);
            EXPECT_EQ(app.fileReadErrors[0].error,
                      "This line " + c.reason + "  The file was not opened.  " +
                          (c.bHandWritten ? "Correct the line, or remove it."
                                          : "Correct its label, or remove the line."));
            EXPECT_EQ(app.fileReadErrors[0].error.find(kMark), std::string::npos);
            EXPECT_TRUE(messages.texts.empty());
            EXPECT_EQ(app.Cells(), cellsBefore);
            EXPECT_EQ(Labels(), labelsBefore);
            EXPECT_EQ(doc->m_ParameterFile.GetName(), nameBefore);
            continue;
        }
        ASSERT_TRUE(app.fileReadErrors.empty()) << app.fileReadErrors[0].error;
        // A line that gives no filter, a note, is named: a save does not keep it.
        // A filter taken otherwise than as written is named with how.
        const std::string named =
            !c.notice.empty() ? "Line 3 (" + c.label + ") " + c.notice + "."
            : c.label.empty() && c.line.find_first_not_of(" \t") != std::string::npos
                ? "Line 3 gives no filter, and a save of the filters does not keep it."
                : "";
        if (!named.empty())
        {
            ASSERT_EQ(messages.texts.size(), 1u);
            EXPECT_NE(messages.texts[0].find("\n" + named + "\n"), std::string::npos)
                << messages.texts[0];
            EXPECT_EQ(messages.texts[0].find(kMark), std::string::npos);
        }
        else
        {
            EXPECT_TRUE(messages.texts.empty());
        }
        // The kinds of the cases come before B1LP in the file's order.
        std::vector<std::string> labels{"B1LP-1"};
        std::string written = "B1LP-1, 15000.000000, Yes, 10\r\n";
        if (!c.label.empty())
        {
            labels.insert(labels.begin(), c.label);
            written = c.written + "\r\n" + written;
        }
        EXPECT_EQ(Labels(), labels);
        EXPECT_EQ(SaveAs(), written);
        // What was saved opens again as the same filters.
        OpenAnew(written);
        EXPECT_TRUE(app.fileReadErrors.empty());
        EXPECT_EQ(Labels(), labels);
    }
}

// Two files joined, each saved with a mark: the second file's first line begins with its
// mark. Its filters open under their labels, filters of one label number are numbered apart
// and told without a mark, and Save As writes the filters without one, which open again the
// same.
TEST_F(FilterLabelTest, TwoFilesJoinedEachWithAMarkOpenAsTheirFilters)
{
    const std::string first = kMark + "EQ-1, -3.000000, 100.000000, 1000.000000, No, Yes, 1\r\n"
                                      "HPB-1, 40.000000, Yes, 2\r\n";
    const std::string second = kMark + "EQ-1, 2.000000, 200.000000, 4000.000000, No, Yes, 3\r\n";
    OpenAnew(first + second);
    ASSERT_TRUE(app.fileReadErrors.empty()) << app.fileReadErrors[0].error;
    EXPECT_EQ(Labels(), (std::vector<std::string>{"EQ-1", "EQ-2", "HPB-1"}));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Filters of one kind had the same label number: they were "
                                 "numbered apart.  EQ-1 is now EQ-2.");
    const std::string saved = SaveAs();
    EXPECT_EQ(saved, "EQ-1, -3.000000, 100.000000, 1000.000000, No, Yes, 1\r\n"
                     "EQ-2, 2.000000, 200.000000, 4000.000000, No, Yes, 3\r\n"
                     "HPB-1, 40.000000, Yes, 2\r\n");
    OpenAnew(saved);
    EXPECT_TRUE(app.fileReadErrors.empty());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"EQ-1", "EQ-2", "HPB-1"}));
}

// A file whose only filter line is under a label no kind takes is a parameter file: named
// at that line with what to correct, not told it is no parameter file.
TEST_F(FilterLabelTest, AFileOfOnlyLinesOfALabelNoKindTakesIsNamedAtThatLine)
{
    OpenAnew(
        "Filters of the left woofer\r\nXYZ-1, 1.000000, 100.000000, 500.000000, No, Yes, 1\r\n");
    ASSERT_EQ(app.fileReadErrors.size(), 1u);
    EXPECT_EQ(app.fileReadErrors[0].nLine, 2);
    EXPECT_EQ(app.fileReadErrors[0].error,
              "This line " + NoKindReason("its label \"XYZ-1\" is not one the program takes: ") +
                  "  The file was not opened.  Correct its label, or remove the line.");
    // Notes alone are still no parameter file, named at their first line.
    OpenAnew("Filters of the left woofer\r\n; made 2024, 12, 3\r\n");
    ASSERT_EQ(app.fileReadErrors.size(), 1u);
    EXPECT_EQ(app.fileReadErrors[0].nLine, 1);
    EXPECT_EQ(app.fileReadErrors[0].error.rfind("This line is no filter, and no line of the file "
                                                "is one",
                                                0),
              0u);
}

// Filters of one label number that the sample rate cannot design: numbered apart, and then
// named by the labels the grids show, where the notice named both by the label they shared.
TEST_F(FilterLabelTest, FiltersTheRateCannotDesignAreNamedByTheLabelsTheGridsShow)
{
    OpenAnew("LPB-1, 30000.000000, No, 11\r\nLPB-1, 30000.000000, No, 12\r\n");
    ASSERT_TRUE(app.fileReadErrors.empty()) << app.fileReadErrors[0].error;
    EXPECT_EQ(Labels(), (std::vector<std::string>{"LPB-1", "LPB-2"}));
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts[0], "Filters of one kind had the same label number: they were "
                                 "numbered apart.  LPB-1 is now LPB-2.");
    const std::string& notice = messages.texts[1];
    const std::size_t first = notice.find("LPB-1: ");
    EXPECT_NE(first, std::string::npos) << notice;
    EXPECT_EQ(notice.find("LPB-1: ", first + 1), std::string::npos) << notice;
    EXPECT_NE(notice.find("LPB-2: "), std::string::npos) << notice;
}
