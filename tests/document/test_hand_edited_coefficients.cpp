// A coefficient file the program wrote (Save As Filter Coefficients), edited by hand in a
// text editor and opened with File > Open Filter Coefficient File for Additive Restart as the
// program runs it: each edit is read as the person meant it, and the restart then applies the
// same filters, or it is named by its line (never line 0), the restart keeping the rows it
// had. Blank lines were refused with line 0 wherever they stood, one at the end included, as
// many editors leave one; so were a deleted title, a note between rows and a repeated heading;
// a row of four numbers beside another of four was read as a filter of another order.
#include "document/FilterCoeffFile.h"
#include "filters/FilterParameterFile.h"
#include "graph/CFormat.h"
#include "tests/document/DocumentFixture.h"
#include "tests/document/HigherOrderDesign.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const std::string kRaw = "t\nh\n100 -6 90\n1000 0 170\n10000 6 190\n";

const std::string kBHeading = "   b0                   b1                   b2";
const std::string kAHeading = "   a0                   a1                   a2";

std::string TextOf(const std::vector<std::string>& lines, const std::string& end = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

using CEdit = std::function<std::string(std::vector<std::string>)>;

// The lines with text put in front of line n (1-based; one past the last appends).
CEdit Insert(int n, std::string text)
{
    return [n, text](std::vector<std::string> lines)
    {
        lines.insert(lines.begin() + (n - 1), text);
        return TextOf(lines);
    };
}
CEdit Remove(int n)
{
    return [n](std::vector<std::string> lines)
    {
        lines.erase(lines.begin() + (n - 1));
        return TextOf(lines);
    };
}
CEdit Replace(int n, std::string text)
{
    return [n, text](std::vector<std::string> lines)
    {
        lines[std::size_t(n - 1)] = text;
        return TextOf(lines);
    };
}
// Every row (lines 3 to 5 and 7 to 9 of three filters) through the change.
CEdit EachRow(std::function<std::string(std::string)> change)
{
    return [change](std::vector<std::string> lines)
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (i != 0 && i != 1 && i != 5)
                lines[i] = change(lines[i]);
        return TextOf(lines);
    };
}
std::string Blanks(std::string row, const std::string& with)
{
    std::string out;
    bool bBlank = false;
    for (char c : row)
    {
        if (c == ' ')
        {
            if (!bBlank)
                out += with;
            bBlank = true;
            continue;
        }
        bBlank = false;
        out += c;
    }
    return out;
}

struct CEditCase
{
    const char* name;
    CEdit edit;
    int nLine;         // the line named; 0 for an edit read as meant
    std::string error; // the start of the message that names it
};

const std::string k166 = "The number of coefficent rows and header lines is in consistent.  ";
const std::string kNote = "This line is neither a row of coefficients nor a heading";
const std::string kHeading = "This heading stands out of place";

class HandEditedCoefficientsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(Open("spk.raw", kRaw));
        doc->m_FiltersInGridMode.TurnOn();
        std::istringstream grids("EQ-1, -3.000000, 100.000000, 1000.000000, No, Yes, 1\n"
                                 "HPB-1, 40.000000, Yes, 2\n"
                                 "TS-1, 2.000000, 8000.000000, Yes, 3\n");
        CFilterParameterFile::ReadFilters(doc->m_FilterLists, grids, doc->m_nSamplingFrequency);
        dialogs.answers = {folder.Path("design.flt")};
        ASSERT_TRUE(doc->SaveFilterCoefficients(true));
        written = ReadFileBytes(folder.Path("design.flt"));
        ASSERT_EQ(LinesOf(written).size(), 9u);
    }
    bool OpenForRestart(const std::string& text)
    {
        app.fileReadErrors.clear();
        WriteFileBytes(folder.Path("restart.flt"), text);
        return doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("restart.flt"));
    }
    std::vector<std::vector<double>> Rows(const CMatrixPtrArray& list)
    {
        std::vector<std::vector<double>> rows;
        for (int i = 0; i < list.GetSize(); ++i)
            rows.push_back(Values(list.GetAt(i)));
        return rows;
    }

    std::string written;
};
} // namespace

TEST_F(HandEditedCoefficientsTest, EachEditIsReadAsMeantOrNamedByItsLine)
{
    // The file as written: its rows, and the modified response of its restart.
    ASSERT_TRUE(OpenForRestart(written));
    const auto numerators = Rows(doc->m_RestartFileNumerators);
    const auto denominators = Rows(doc->m_RestartFileDenominators);
    ASSERT_EQ(numerators.size(), 3u);
    doc->OnAdditiveRestartFromCoefficientFile();
    const std::vector<double> restarted = Values(doc->m_ModifiedResponse);
    ASSERT_FALSE(restarted.empty());

    const std::vector<CEditCase> cases{
        // Blank lines are nothing, wherever they stand.
        {"BlankLineAtTheEnd", [](auto lines) { return TextOf(lines) + "\r\n"; }, 0, ""},
        {"BlankLinesAtTheEnd", [](auto lines) { return TextOf(lines) + "\r\n \t\r\n\r\n"; }, 0, ""},
        {"BlankLineBeforeTheTitle", Insert(1, ""), 0, ""},
        {"BlankLineAfterTheTitle", Insert(2, ""), 0, ""},
        {"BlankLineBetweenBRows", Insert(4, ""), 0, ""},
        {"BlankLineBetweenTheBlocks", Insert(6, ""), 0, ""},
        {"BlankLinesBetweenARows", Insert(8, "   "), 0, ""},
        // A byte order mark alone, as a file joined after one saved with a mark leaves, is
        // unseen: the line is blank.
        {"MarkAloneBetweenRows", Insert(4, "\xEF\xBB\xBF"), 0, ""},
        {"MarkInsideAHeading",
         Replace(2, "   b\xEF\xBB\xBF"
                    "0 b1 b2"),
         0, ""},
        // A title deleted or rewritten, headings in capitals, rows indented or parted by tabs,
        // line ends of another system.
        {"TitleDeleted", Remove(1), 0, ""},
        {"TitleRewritten", Replace(1, "Left woofer, 2024"), 0, ""},
        {"HeadingsInCapitals",
         [](auto lines)
         {
             lines[1] = "B0 B1 B2";
             lines[5] = "A0\tA1\tA2";
             return TextOf(lines);
         },
         0, ""},
        {"RowsIndentedByTabs", EachRow([](std::string row) { return "\t" + row; }), 0, ""},
        {"NumbersPartedByTabs", EachRow([](std::string row) { return Blanks(row, "\t"); }), 0, ""},
        {"LineFeedsAlone", [](auto lines) { return TextOf(lines, "\n"); }, 0, ""},
        // A note or a heading out of place is named by its line.
        {"NoteBeforeTheBHeading", Insert(2, "Left woofer"), 2,
         "The B coefficients header must contain \"b0\" or B0\"."},
        {"NoteBetweenBRows", Insert(4, "woofer"), 4, kNote},
        {"NoteBetweenARows", Insert(8, "; tweeter"), 8, kNote},
        {"NoteAtTheEnd", Insert(10, "end of the filters"), 10, kNote},
        {"BHeadingRepeated", Insert(3, kBHeading), 3, kHeading},
        {"AHeadingRepeated", Insert(7, kAHeading), 7, kHeading},
        {"BHeadingAfterTheARows", Insert(10, kBHeading), 10, kHeading},
        {"AHeadingDeleted", Remove(6), 8,
         "The file ends after this line, before the A coefficients heading"},
        {"BHeadingDeleted", Remove(2), 2, "The B coefficients header must contain \"b0\" or B0\"."},
        {"Empty", [](auto) { return std::string("\r\n\r\n"); }, 1,
         "The file holds nothing but blank lines"},
        // Rows that the layout does not pair are named at the row without its partner.
        {"ARowDeleted", Remove(8), 5, k166 + "This B row has no A row"},
        {"ARowAdded", Insert(10, "   1.0 0.0 0.0 "), 10, k166 + "This A row has no B row"},
        // Numbers as a person writes them: a comma (decimal or thousands), a unit, a blank
        // inside a number, which makes a row of more numbers than a section's.
        {"DecimalComma", Replace(3, "   1,0 -1.9 0.905 "), 3,
         "Only numeric characters and blanks should be in a coefficient row."},
        {"ThousandsSeparator", Replace(4, "   1,000.5 0 0 "), 4,
         "Only numeric characters and blanks should be in a coefficient row."},
        {"Unit", Replace(7, "   1.0 -1.8 0.81 dB"), 7,
         "Only numeric characters and blanks should be in a coefficient row."},
        {"BlankInsideANumber", Replace(3, "   1.0 -1.9 0. 905 "), 3,
         "This row holds 4 coefficients, more than the 3 of a section (b0, b1 and b2)"},
        {"BlankInsideNumbersOfBothRows",
         [](auto lines)
         {
             lines[2] = "   1.0 -1 .9 0.905 ";
             lines[6] = "   1.0 -1 .8 0.81 ";
             return TextOf(lines);
         },
         3, "This row holds 4 coefficients"},
    };
    for (const CEditCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rows of the file as written stay until an edit is taken.
        ASSERT_TRUE(OpenForRestart(written));
        const std::string edited = c.edit(LinesOf(written));
        const bool bOpened = OpenForRestart(edited);
        if (c.nLine > 0)
        {
            EXPECT_FALSE(bOpened);
            ASSERT_EQ(app.fileReadErrors.size(), 1u);
            EXPECT_EQ(app.fileReadErrors[0].nLine, c.nLine) << app.fileReadErrors[0].error;
            EXPECT_EQ(app.fileReadErrors[0].error.rfind(c.error, 0), 0u)
                << app.fileReadErrors[0].error;
            EXPECT_EQ(Rows(doc->m_RestartFileNumerators), numerators);
            EXPECT_EQ(Rows(doc->m_RestartFileDenominators), denominators);
            continue;
        }
        ASSERT_TRUE(bOpened) << app.fileReadErrors[0].nLine << ": " << app.fileReadErrors[0].error;
        EXPECT_TRUE(app.fileReadErrors.empty());
        EXPECT_EQ(Rows(doc->m_RestartFileNumerators), numerators);
        EXPECT_EQ(Rows(doc->m_RestartFileDenominators), denominators);
        doc->OnAdditiveRestartFromCoefficientFile();
        EXPECT_EQ(Values(doc->m_ModifiedResponse), restarted);
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    }
}

// Rows of more numbers than a section's are refused only beside rows of fewer: a file whose
// rows all hold more, a design of higher orders written elsewhere, opens as it did before
// rows of more than three numbers were named, and the restart applies its filters.
TEST_F(HandEditedCoefficientsTest, RowsOfHigherOrdersOpenWhereMostRowsHoldThem)
{
    const std::string title = "Title H(z) = (b0 + b1 z^-1 + ...)/(a0 + a1 z^-1 + ...)";
    // Each denominator two sections' multiplied: poles at 0.9 and 0.8, and inside 0.71.
    const std::string fourthOrder = title + "\r\n" + kBHeading + "\r\n" +
                                    "   0.9 -3.6 5.4 -3.6 0.9\r\n"
                                    "   1.0 -3.0 3.5 -2.0 0.5\r\n" +
                                    kAHeading + "\r\n" +
                                    "   1.0 -3.4 4.33 -2.448 0.5184\r\n"
                                    "   1.0 -1.5 1.25 -0.5 0.125\r\n";
    ASSERT_TRUE(OpenForRestart(fourthOrder))
        << app.fileReadErrors[0].nLine << ": " << app.fileReadErrors[0].error;
    EXPECT_EQ(Rows(doc->m_RestartFileNumerators),
              (std::vector<std::vector<double>>{{0.9, -3.6, 5.4, -3.6, 0.9},
                                                {1.0, -3.0, 3.5, -2.0, 0.5}}));
    EXPECT_EQ(Rows(doc->m_RestartFileDenominators),
              (std::vector<std::vector<double>>{{1.0, -3.4, 4.33, -2.448, 0.5184},
                                                {1.0, -1.5, 1.25, -0.5, 0.125}}));
    doc->OnAdditiveRestartFromCoefficientFile();
    EXPECT_FALSE(Values(doc->m_ModifiedResponse).empty());

    // One such row among the rows of sections, typed by a person, is a number with a blank
    // inside it.
    std::vector<std::string> lines = LinesOf(written);
    lines[3] = "   1.0 -1.9 0.905 0.1 0.2";
    lines[7] = "   1.0 -1.8 0.81 0.1 0.2";
    EXPECT_FALSE(OpenForRestart(TextOf(lines)));
    ASSERT_EQ(app.fileReadErrors.size(), 1u);
    EXPECT_EQ(app.fileReadErrors[0].nLine, 4);
}

namespace
{
// The rows as the file writes them: each coefficient to fifteen decimals.
std::vector<std::vector<std::string>> AsWritten(const std::vector<std::vector<double>>& rows)
{
    std::vector<std::vector<std::string>> written;
    for (const std::vector<double>& row : rows)
    {
        written.emplace_back();
        for (const double v : row)
            written.back().push_back(FormatC("%.15f", v));
    }
    return written;
}

// The line with a blank put inside its second number, seven characters after the point that
// number writes: "-1.900000 000000000" for "-1.900000000000000".
std::string BlankInsideItsSecondNumber(std::string line)
{
    const std::size_t second =
        line.find_first_not_of(' ', line.find(' ', line.find_first_not_of(' ')));
    line.insert(line.find('.', second) + 7, " ");
    return line;
}

} // namespace

// What the program writes opens again as written: after a restart from a design of higher
// orders, Save As Filter Coefficients writes the grids' sections beside the restart's filters
// as the second-order sections they were taken in as, rows of three all, and that file opens
// again for the restart with the same sections, which the restart applies. A file as the
// program wrote it before, the restart's filters in rows of five beside the grids' rows of
// three, opens too (it was refused at the first row of five as a number with a blank inside
// it). A number with a blank inside it is still named in such a file, in a row of either
// length, and in both rows of a filter.
TEST_F(HandEditedCoefficientsTest, ASaveAfterARestartOfHigherOrdersOpensAgainWithItsFilters)
{
    ASSERT_TRUE(OpenForRestart(kFourthOrderCoefficients)) << app.fileReadErrors[0].error;
    CMatrixPtrArray fileNumerators = doc->m_RestartFileNumerators;
    CMatrixPtrArray fileDenominators = doc->m_RestartFileDenominators;
    doc->OnAdditiveRestartFromCoefficientFile();
    dialogs.answers.push_back(folder.Path("saved.flt"));
    ASSERT_TRUE(doc->SaveFilterCoefficients(true));
    // The grids' three sections, then the restart's two filters as four sections.
    const auto sections = Rows(doc->m_CoeffNumerators);
    ASSERT_EQ(sections.size(), 7u);
    for (const auto& row : sections)
        EXPECT_EQ(row.size(), 3u);
    ASSERT_TRUE(OpenForRestart(ReadFileBytes(folder.Path("saved.flt"))))
        << app.fileReadErrors[0].nLine << ": " << app.fileReadErrors[0].error;
    EXPECT_EQ(AsWritten(Rows(doc->m_RestartFileNumerators)), AsWritten(sections));
    doc->OnAdditiveRestartFromCoefficientFile();
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_EQ(doc->m_RestartNumerators.GetSize(), 7);

    // The file as the program wrote it before: the grids' sections, then the restart's
    // filters of five coefficients.
    CMatrixPtrArray numerators, denominators;
    for (int i = 0; i < 3; ++i)
    {
        numerators.Add(doc->m_CoeffNumerators.GetAt(i));
        denominators.Add(doc->m_CoeffDenominators.GetAt(i));
    }
    for (int i = 0; i < fileNumerators.GetSize(); ++i)
    {
        numerators.Add(fileNumerators.GetAt(i));
        denominators.Add(fileDenominators.GetAt(i));
    }
    FilterCoeffFile before(nullptr);
    std::string beforePath = folder.Path("mixed.flt");
    ASSERT_TRUE(before.OpenForWrite(beforePath));
    ASSERT_TRUE(before.Write(denominators, numerators));
    ASSERT_TRUE(before.Close());
    const std::string mixed = ReadFileBytes(beforePath);
    ASSERT_TRUE(OpenForRestart(mixed))
        << app.fileReadErrors[0].nLine << ": " << app.fileReadErrors[0].error;
    EXPECT_EQ(AsWritten(Rows(doc->m_RestartFileNumerators)), AsWritten(Rows(numerators)));
    EXPECT_EQ(AsWritten(Rows(doc->m_RestartFileDenominators)), AsWritten(Rows(denominators)));
    doc->OnAdditiveRestartFromCoefficientFile();
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_EQ(doc->m_RestartNumerators.GetSize(), 7);

    // Lines 3 to 7 are the b rows, 9 to 13 the a rows; 6 and 12 a filter of five.
    const struct
    {
        const char* name;
        std::vector<int> split; // the lines with a blank inside their second number
        int nLine;
        int nNumbers;
    } cases[] = {
        {"InARowOfThree", {3}, 3, 4},
        {"InAnARowOfThree", {9}, 9, 4},
        {"InARowOfFive", {6}, 6, 6},
        {"InAnARowOfFive", {12}, 12, 6},
        {"InBothRowsOfASection", {3, 9}, 3, 4},
        {"InBothRowsOfAFilterOfFive", {6, 12}, 6, 6},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = LinesOf(mixed);
        for (const int nSplit : c.split)
            lines[std::size_t(nSplit - 1)] =
                BlankInsideItsSecondNumber(lines[std::size_t(nSplit - 1)]);
        EXPECT_FALSE(OpenForRestart(TextOf(lines)));
        ASSERT_EQ(app.fileReadErrors.size(), 1u);
        EXPECT_EQ(app.fileReadErrors[0].nLine, c.nLine);
        EXPECT_EQ(
            app.fileReadErrors[0].error.rfind("This row holds " + std::to_string(c.nNumbers) +
                                                  " coefficients, more than the 3 of a section",
                                              0),
            0u)
            << app.fileReadErrors[0].error;
    }
    // Commas in the A row of a filter of five: that row is named, not its B row.
    std::vector<std::string> lines = LinesOf(mixed);
    std::string& aRow = lines[11];
    aRow.erase(0, aRow.find_first_not_of(' '));
    for (std::size_t at; (at = aRow.find("   ")) != std::string::npos;)
        aRow.replace(at, aRow.find_first_not_of(' ', at) - at, ",");
    EXPECT_FALSE(OpenForRestart(TextOf(lines)));
    ASSERT_EQ(app.fileReadErrors.size(), 1u);
    EXPECT_EQ(app.fileReadErrors[0].nLine, 12) << app.fileReadErrors[0].error;
    EXPECT_EQ(app.fileReadErrors[0].error,
              "Only numeric characters and blanks should be in a coefficient row.");
}

// A comma after a row's last coefficient and a Ctrl-Z at the end, which the reading of the
// file skips, are named when the restart takes the file: its rows are the rows as written.
TEST_F(HandEditedCoefficientsTest, WhatTheRestartsReadingSkipsIsNamed)
{
    ASSERT_TRUE(OpenForRestart(written));
    const auto numerators = Rows(doc->m_RestartFileNumerators);
    const auto denominators = Rows(doc->m_RestartFileDenominators);
    std::vector<std::string> lines = LinesOf(written);
    lines[2] += ",";
    lines[6] += " ,";
    messages.texts.clear();
    ASSERT_TRUE(OpenForRestart(TextOf(lines) + "\x1A"))
        << app.fileReadErrors[0].nLine << ": " << app.fileReadErrors[0].error;
    EXPECT_EQ(Rows(doc->m_RestartFileNumerators), numerators);
    EXPECT_EQ(Rows(doc->m_RestartFileDenominators), denominators);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0],
              "Reading \"" + folder.Path("restart.flt") +
                  "\" skipped the comma after the last coefficient of lines 3 and 7 and the "
                  "Ctrl-Z (the end-of-file mark of DOS programs) on line 10, which hold no "
                  "coefficient.");
}
