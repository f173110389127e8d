// The master point file: sections in the fixed order, zero rows left out, sections found
// in any order and letter case, lines that hold no usable point refused with their line,
// and rows no file may hold left unwritten with the older file kept.
#include "document/MasterPointGrid.h"
#include "document/MasterPtFile.h"
#include "tests/document/TempFolder.h"
#include "tests/graph/AssertionCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace
{
using Points = std::vector<std::pair<double, double>>;

void Fill(CMemoryMasterPointGrid& grid, const Points& points)
{
    grid.Initialize();
    int row = 0;
    for (const auto& [f, a] : points)
    {
        ++row;
        grid.SetPointNumber(row, row);
        grid.SetFrequency(row, f);
        grid.SetAmplitude(row, a);
    }
    grid.SetNewEntryMarker(row + 1);
}

Points PointsOf(const CMemoryMasterPointGrid& grid)
{
    Points points;
    for (int row = 1; row < grid.GetRows() && grid.Cell(row, 0) != "*"; ++row)
        points.emplace_back(grid.GetFrequency(row), grid.GetAmplitude(row));
    return points;
}

Points ReadSection(const std::string& text, int section, CMemoryMasterPointGrid& grid)
{
    CMasterPtFile file;
    EXPECT_TRUE(file.OpenText(text, "points.mpt"));
    EXPECT_TRUE(file.ReadSection(section, &grid));
    file.Close();
    return PointsOf(grid);
}
} // namespace

TEST(MasterPtFile, WritesThreeSectionsWithoutZeroRows)
{
    TempFolder folder;
    CMemoryMasterPointGrid desired, upper, lower;
    Fill(desired, {{1000.0, -3.0}, {0.0, 0.0}, {0.001, -3.0}});
    Fill(upper, {{20.0, 3.5}});
    Fill(lower, {});
    std::string path = folder.Path("points.mpt");
    CMasterPtFile file;
    ASSERT_TRUE(file.OpenForWrite(path, false));
    file.WriteSection(CMasterPtFile::kDesiredResponse, &desired);
    file.WriteSection(CMasterPtFile::kUpperTolerance, &upper);
    file.WriteSection(CMasterPtFile::kLowerTolerance, &lower);
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadFileBytes(path), "Desired Response\r\n"
                                   "1000.000000, -3.000000\r\n"
                                   "0.001000, -3.000000\r\n"
                                   "Upper Tolerance\r\n"
                                   "20.000000, 3.500000\r\n"
                                   "Lower Tolerance\r\n");
}

TEST(MasterPtFile, ReadsSectionsInAnyOrderAndCase)
{
    const std::string text = "LOWER TOLERANCE\n10 -9\n"
                             "desired response\r\n100, 1\r\n200 2\r\n"
                             "Upper Tolerance\n50,4\n"
                             "Desired Response\n999 9\n";
    CMemoryMasterPointGrid grid;
    EXPECT_EQ(ReadSection(text, CMasterPtFile::kUpperTolerance, grid), (Points{{50, 4}}));
    EXPECT_EQ(ReadSection(text, CMasterPtFile::kDesiredResponse, grid),
              (Points{{100, 1}, {200, 2}}));
    EXPECT_EQ(grid.Cell(3, 0), "*");
    EXPECT_EQ(grid.Cell(2, 1), "200.000000");
    EXPECT_EQ(ReadSection(text, CMasterPtFile::kLowerTolerance, grid), (Points{{10, -9}}));
    EXPECT_EQ(grid.GetNotifyCount(), 3);
}

TEST(MasterPtFile, BlankLinesAreSkipped)
{
    const std::string text = "\n  \nDesired Response\n\n   \n100 -3\n\t\n200,-4\n \n";
    CMemoryMasterPointGrid grid;
    AssertionCapture capture;
    EXPECT_EQ(ReadSection(text, CMasterPtFile::kDesiredResponse, grid),
              (Points{{100, -3}, {200, -4}}));
    EXPECT_EQ(grid.Cell(1, 0), "1");
    EXPECT_EQ(grid.Cell(2, 0), "2");
    EXPECT_EQ(grid.Cell(3, 0), "*");
    EXPECT_TRUE(capture.reports().empty());
}

namespace
{
const char* const kNoPoint =
    "This line is no master point: a point line holds a frequency from 0.001 Hz to 10 MHz and "
    "an amplitude from -1000 dB to 1000 dB as its first two numbers, such as 1000.000000, "
    "-3.000000, and numbers alone.  The file was not opened.";
const char* const kDecimalComma85 =
    "The number \"85,5\" holds a decimal comma: where blanks or tabs separate the numbers, a "
    "comma between two digits is a decimal mark, and numbers are read with a decimal point "
    "only.  Write it with a point, such as 85.5.";

struct BadLine
{
    const char* name;
    const char* line;
    const char* error;
};

class MasterPtBadLine : public ::testing::TestWithParam<BadLine>
{
};
} // namespace

// A point line that does not read as written refuses the whole file at its line, in any
// section: no grid takes a point of it.
TEST_P(MasterPtBadLine, RefusesTheFileAtItsLine)
{
    const std::string text = std::string("Desired Response\n1000.000000, -3.000000\n") +
                             "Upper Tolerance\n100, 1\n\n" + GetParam().line + "\n200, 2\n";
    CMasterPtFile file;
    EXPECT_FALSE(file.OpenText(text, "bad.mpt"));
    EXPECT_EQ(file.GetErrorLine(), 6);
    EXPECT_EQ(file.GetError(), GetParam().error);
    // Nothing is open to read from.
    CMemoryMasterPointGrid grid;
    Fill(grid, {{50, 5}});
    AssertionCapture capture;
    EXPECT_FALSE(file.ReadSection(CMasterPtFile::kDesiredResponse, &grid));
    EXPECT_EQ(PointsOf(grid), (Points{{50, 5}}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MasterPtBadLine,
    ::testing::Values(BadLine{"NanAmplitude", "1000.000000, nan", kNoPoint},
                      BadLine{"InfAmplitude", "1000.000000, inf", kNoPoint},
                      BadLine{"MinusInfAmplitude", "1000.000000, -inf", kNoPoint},
                      BadLine{"TooLargeToHold", "1000.000000, 1e400", kNoPoint},
                      BadLine{"NanFrequency", "nan, -3.000000", kNoPoint},
                      BadLine{"InfFrequency", "-INF 3", kNoPoint},
                      BadLine{"FrequencyTooLargeToHold", "1e400, 3", kNoPoint},
                      BadLine{"HugeAmplitude", "1000.000000, 1e300", kNoPoint},
                      BadLine{"HugeFrequency", "1e308, -3.000000", kNoPoint},
                      BadLine{"AmplitudeBeyond1000", "1000, -1000.5", kNoPoint},
                      BadLine{"FrequencyBeyond10MHz", "10000000.5, 1", kNoPoint},
                      BadLine{"FrequencyZero", "0.000000, -3.000000", kNoPoint},
                      BadLine{"FrequencyBelowAThousandthHz", "0.0009, 1", kNoPoint},
                      BadLine{"DecimalComma", "1000, 85,5", kDecimalComma85},
                      BadLine{"DecimalCommaBetweenTabs", "1000\t85,5\t1", kDecimalComma85},
                      BadLine{"DecimalCommaAfterAThirdNumber", "1000 85 85,5", kDecimalComma85},
                      // Among commas alone, a number written with a comma reads as two: a line
                      // that then holds more numbers than the lines around it is named.
                      BadLine{"DecimalCommaAmongCommas", "1000,85,5",
                              "This line, \"1000,85,5\", holds 3 numbers where the lines "
                              "around it hold 2: its numbers are separated by commas alone, so "
                              "a number written with a decimal comma or a thousands separator "
                              "is read there as two.  Write each number with a decimal point "
                              "and without thousands separators."},
                      BadLine{"ThousandsSeparatorAmongCommas", "1,000,85",
                              "This line, \"1,000,85\", holds 3 numbers where the lines around "
                              "it hold 2: its numbers are separated by commas alone, so a "
                              "number written with a decimal comma or a thousands separator is "
                              "read there as two.  Write each number with a decimal point and "
                              "without thousands separators."},
                      BadLine{"ThousandsSeparatorAmongBlanks", "1,000.5 85",
                              "The number \"1,000.5\" holds a comma between two digits: where "
                              "blanks or tabs separate the numbers, numbers are read with a "
                              "decimal point and without thousands separators.  Write it as "
                              "1000.5."},
                      BadLine{"LoneNumber", "1000", kNoPoint},
                      BadLine{"WordAfterThePoint", "1000 -3 dB", kNoPoint},
                      BadLine{"WordAfterAThirdNumber", "1000, -3, 1, x", kNoPoint},
                      BadLine{"UnitOnTheAmplitude", "1000, -3dB", kNoPoint},
                      BadLine{"TwoPoints", "1000 1.0.5", kNoPoint}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
struct OpenedLines
{
    const char* name;
    const char* text; // after "Desired Response\n" at line 1
    Points desired;
    const char* skipped; // the lines named, or empty
    // The line that points follow, named with the section they were read into; 0 for none.
    int nBefore = 0;
    const char* before = "";
    // The point lines named for their numbers after the first two, or empty.
    const char* further = "";
};

// The sentence that names a note that points follow in "Desired Response".
std::string PointsAfter(int nLine, const char* text)
{
    return "  The points after line " + std::to_string(nLine) + " (\"" + text +
           "\"), which is no section name, were read into \"Desired Response\".";
}

void PrintTo(const OpenedLines& c, std::ostream* os)
{
    *os << c.name;
}

class MasterPtOpens : public ::testing::TestWithParam<OpenedLines>
{
};
} // namespace

// A stored file opens with the points it holds: each point line read as written, its
// further numbers not read and named; the other lines that are not blank hold no point,
// give no row and are named in the same message.
TEST_P(MasterPtOpens, WithThePointsItHolds)
{
    const OpenedLines& c = GetParam();
    CMasterPtFile file;
    ASSERT_TRUE(file.OpenText(std::string("Desired Response\n") + c.text, "kept.mpt"))
        << file.GetError() << " line " << file.GetErrorLine();
    CMemoryMasterPointGrid grid;
    file.ReadSection(CMasterPtFile::kDesiredResponse, &grid);
    EXPECT_EQ(PointsOf(grid), c.desired);
    const std::string note = file.GetSkippedLinesNote();
    const std::string further =
        *c.further ? std::string("  The numbers after the first two on ") + c.further +
                         " were not read: a point line holds a frequency and an amplitude, and "
                         "a save does not write further numbers back."
                   : std::string();
    if (*c.skipped == 0 && *c.further == 0)
        EXPECT_EQ(note, "");
    else if (*c.skipped == 0)
        EXPECT_EQ(note, "The master point file was opened." + further);
    else
        EXPECT_EQ(note, std::string("The master point file was opened.  Lines that hold no point "
                                    "gave no row: ") +
                            c.skipped +
                            ".  A point line begins with its frequency, such as 1000.000000, "
                            "-3.000000; any other text is read as a note." +
                            further +
                            (c.nBefore ? PointsAfter(c.nBefore, c.before) : std::string()));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MasterPtOpens,
    ::testing::Values(
        // Numbers after a point's two are named as the file opens.
        OpenedLines{"ThirdNumber", "100.000000, 85.000000, 1\n", {{100, 85}}, "", 0, "", "line 2"},
        OpenedLines{"FourNumbersWithBlanks", "100 85 1 0.5\n", {{100, 85}}, "", 0, "", "line 2"},
        OpenedLines{"ThirdNumberAndANote",
                    "; woofer\n100 85 1\n200 86\n",
                    {{100, 85}, {200, 86}},
                    "line 2",
                    2,
                    "; woofer",
                    "line 3"},
        // Commas alone separate: the line that holds more numbers than the lines around it
        // holds none that may be one number written with a comma, and is named.
        OpenedLines{"CommasAlone", "100,85.5\n200,86.5\n", {{100, 85.5}, {200, 86.5}}, ""},
        OpenedLines{"CommasAloneAThirdNumber",
                    "100,85.5\n200,86.5,-5\n",
                    {{100, 85.5}, {200, 86.5}},
                    "",
                    0,
                    "",
                    "line 3"},
        OpenedLines{"CommaAndBlanks", "100 , 85\n200 ,86\n", {{100, 85}, {200, 86}}, ""},
        OpenedLines{"TabsAndSigns", "+100\t-3\n.5e3\t+2.5\n", {{100, -3}, {500, 2.5}}, ""},
        OpenedLines{"NoteBetweenPoints",
                    "100, 1\n; woofer, measured 2019\n200, 2\n",
                    {{100, 1}, {200, 2}},
                    "line 3",
                    3,
                    "; woofer, measured 2019"},
        OpenedLines{"Words", "abc def\n100, 1\n", {{100, 1}}, "line 2", 2, "abc def"},
        // A section name with blanks around it, in any letter case, is one.
        OpenedLines{
            "SectionNameWithABlankAfterIt", "100, 1\nUpper Tolerance \n200, 2\n", {{100, 1}}, ""},
        OpenedLines{"SectionNameInLowerCaseBetweenTabs",
                    "100, 1\n\tupper tolerance\t\n200, 2\n",
                    {{100, 1}},
                    ""},
        // A misspelled section name is a note: the points after it are named with the
        // section they were read into.
        OpenedLines{"MisspelledSectionName",
                    "100, 1\nUpper Tolerence\n200, 2\n300, 3\n",
                    {{100, 1}, {200, 2}, {300, 3}},
                    "line 3",
                    3,
                    "Upper Tolerence"},
        // A first field that is not a number as a whole makes no point line.
        OpenedLines{
            "UnitOnTheFrequency", "1000Hz, -3\n100, 1\n", {{100, 1}}, "line 2", 2, "1000Hz, -3"},
        OpenedLines{"SignWithoutANumber", "- note\n100, 1\n", {{100, 1}}, "line 2", 2, "- note"},
        // Of a run of notes, the one the points follow is named.
        OpenedLines{"ManyNotes",
                    "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\n100, 1\n",
                    {{100, 1}},
                    "lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 2 more",
                    13,
                    "l"},
        OpenedLines{"TwoNotes", "# a\n100, 1\n# b\n", {{100, 1}}, "lines 2 and 4", 2, "# a"},
        // A note that no point follows names no section.
        OpenedLines{"NoteAtTheEnd", "100, 1\n; end\n\n", {{100, 1}}, "line 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// A note may come before the first section; a point may not, and a file that names no
// section is no master point file.
TEST(MasterPtFile, ANoteMayComeBeforeTheFirstSection)
{
    CMasterPtFile file;
    ASSERT_TRUE(file.OpenText("; woofer\nDesired Response\n100, 1\n", "kept.mpt"));
    CMemoryMasterPointGrid grid;
    file.ReadSection(CMasterPtFile::kDesiredResponse, &grid);
    EXPECT_EQ(PointsOf(grid), (Points{{100, 1}}));
    EXPECT_NE(file.GetSkippedLinesNote().find("gave no row: line 1."), std::string::npos);

    const struct
    {
        const char* text;
        int nLine;
        const char* error;
    } refused[] = {
        {"; woofer\n100, 1\nDesired Response\n", 2, "This line holds a point, but no section"},
        {"\n; only notes\nand words\n", 2, "The file names none of the sections"},
        {"", 1, "The file names none of the sections"},
    };
    for (const auto& c : refused)
    {
        CMasterPtFile other;
        EXPECT_FALSE(other.OpenText(c.text, "other.mpt")) << c.text;
        EXPECT_EQ(other.GetErrorLine(), c.nLine) << c.text;
        EXPECT_EQ(other.GetError().rfind(c.error, 0), 0u) << other.GetError();
    }
}

TEST(MasterPtFile, TheEdgesOfAPointAreRead)
{
    CMemoryMasterPointGrid grid;
    EXPECT_EQ(ReadSection("Desired Response\n0.001 -1000\n1e7, 1000\n",
                          CMasterPtFile::kDesiredResponse, grid),
              (Points{{0.001, -1000}, {1e7, 1000}}));
}

namespace
{
struct UnwritablePoint
{
    const char* frequency;
    const char* amplitude;
};
} // namespace

// A grid row the reader would refuse leaves the file unwritten: the older file stays byte
// for byte, and the message names the row and its section.
TEST(MasterPtFile, ARowNoFileMayHoldIsNotWritten)
{
    TempFolder folder;
    std::string path = folder.Path("kept.mpt");
    const std::string older = "Desired Response\r\n100.000000, 1.000000\r\n";
    WriteFileBytes(path, older);
    for (const UnwritablePoint bad :
         {UnwritablePoint{"nan", "1"}, UnwritablePoint{"1000", "inf"},
          UnwritablePoint{"1e308", "-3"}, UnwritablePoint{"1000", "1e300"},
          UnwritablePoint{"-5", "-3"}})
    {
        CMemoryMasterPointGrid desired, upper, lower;
        Fill(desired, {{100, 1}});
        Fill(upper, {{20, 3}, {40, 3}});
        upper.SetTextMatrix(2, 1, bad.frequency);
        upper.SetTextMatrix(2, 2, bad.amplitude);
        CMasterPtFile file;
        ASSERT_TRUE(file.OpenForWrite(path, false));
        EXPECT_TRUE(file.WriteSection(1, &desired));
        EXPECT_FALSE(file.WriteSection(2, &upper));
        EXPECT_FALSE(file.Close());
        EXPECT_EQ(file.GetError(),
                  "The master point file was not saved: point 2 of \"Upper Tolerance\" is not a "
                  "frequency from 0.001 Hz to 10 MHz with an amplitude from -1000 dB to 1000 dB, "
                  "and a file holding it would not open again.  An older file of that name is "
                  "left as it was.");
        EXPECT_EQ(ReadFileBytes(path), older) << bad.frequency << " " << bad.amplitude;
    }
}

// A point given with one of its values only used to be written with 0 for the other
// (5000 Hz at 0 dB): the save is refused, naming it, and the older file stays. A zero is
// no exception, in either cell.
TEST(MasterPtFile, APointWithOneValueIsNotWritten)
{
    TempFolder folder;
    std::string path = folder.Path("kept.mpt");
    const std::string older = "Desired Response\r\n100.000000, 1.000000\r\n";
    for (const UnwritablePoint half :
         {UnwritablePoint{"5000", ""}, UnwritablePoint{"", "-3"}, UnwritablePoint{"", "0"},
          UnwritablePoint{"0", " "}, UnwritablePoint{" 5000 ", "  "}})
    {
        SCOPED_TRACE(std::string("\"") + half.frequency + "\", \"" + half.amplitude + "\"");
        WriteFileBytes(path, older);
        CMemoryMasterPointGrid desired, upper, lower;
        Fill(desired, {{100, 1}, {200, 2}, {300, 3}});
        Fill(upper, {{20, 3}});
        desired.SetTextMatrix(3, 1, half.frequency);
        desired.SetTextMatrix(3, 2, half.amplitude);
        CMasterPtFile file;
        ASSERT_TRUE(file.OpenForWrite(path, false));
        EXPECT_FALSE(file.WriteSection(CMasterPtFile::kDesiredResponse, &desired));
        EXPECT_FALSE(file.Close());
        EXPECT_EQ(file.GetError(),
                  "The master point file was not saved: point 3 of \"Desired Response\" holds "
                  "only one of its values, and a point is a frequency with an amplitude.  Type "
                  "the other value or delete the point.  An older file of that name is left as "
                  "it was.");
        EXPECT_EQ(ReadFileBytes(path), older);
    }
}

TEST(MasterPtFile, ReadOnlyGridGetsNoMarker)
{
    CMemoryMasterPointGrid grid(true);
    EXPECT_EQ(ReadSection("Desired Response\n1 2\n", CMasterPtFile::kDesiredResponse, grid),
              (Points{{1, 2}}));
    EXPECT_EQ(grid.GetRows(), 2);
}

TEST(MasterPtFile, WrittenSectionsReadBack)
{
    TempFolder folder;
    CMemoryMasterPointGrid desired, upper, lower;
    const Points d{{20, 0.5}, {1000, -3.25}, {20000, 1e-6}};
    Fill(desired, d);
    Fill(upper, {{20, 3}});
    Fill(lower, {{20, -3}, {40, -2}});
    std::string path = folder.Path("round.mpt");
    {
        CMasterPtFile file;
        ASSERT_TRUE(file.OpenForWrite(path, false));
        file.WriteSection(1, &desired);
        file.WriteSection(2, &upper);
        file.WriteSection(3, &lower);
        ASSERT_TRUE(file.Close());
    }
    CMasterPtFile file;
    std::string again = path;
    ASSERT_TRUE(file.OpenForRead(again));
    CMemoryMasterPointGrid grid;
    file.ReadSection(3, &grid);
    EXPECT_EQ(PointsOf(grid), (Points{{20, -3}, {40, -2}}));
    file.ReadSection(1, &grid);
    EXPECT_EQ(PointsOf(grid), (Points{{20, 0.5}, {1000, -3.25}, {20000, 1e-6}}));
}

TEST(MasterPtFile, UnknownSectionIsAReportedProgramError)
{
    AssertionCapture capture;
    CMemoryMasterPointGrid grid;
    Fill(grid, {{1, 2}});
    CMasterPtFile file;
    ASSERT_TRUE(file.OpenText("Desired Response\n1 2\n\n3 4\n", "x.mpt"));
    EXPECT_TRUE(file.ReadSection(4, &grid));
    EXPECT_TRUE(capture.reported("false"));
    EXPECT_EQ(PointsOf(grid), Points{});
}

// What a save does not write back is named by its lines: notes, numbers after a point's
// first two in a section read, the points of a section named a second time; blank lines,
// section names in another case or with blanks around them and a file the program wrote name
// nothing.
TEST(MasterPtFile, WhatASaveDoesNotWriteBackIsNamedByItsLines)
{
    const struct
    {
        const char* text;
        const char* lost;
    } cases[] = {
        {"; woofer\nDesired Response\n100, 1\n", "the note on line 1"},
        {"Desired Response\n100, 1, 0.5\n; a\n1000 2 3\n",
         "the note on line 3 and the numbers after the first two on lines 2 and 4"},
        {"Desired Response\n100, 1\nUpper Tolerance\n100, 2\ndesired response\n200, 3, 4\n",
         "the points of the section named a second time on line 5"},
        {"; a\nDesired Response\n100, 1, 2\nDesired Response\n200, 3\n",
         "the note on line 1, the numbers after the first two on line 3 and the points of the "
         "section named a second time on line 4"},
        {"  desired RESPONSE \n\n100, 1\n\tLower Tolerance\n100 -1\nDesired Response\n", ""},
        {"Desired Response\r\n100.000000, 1.000000\r\nUpper Tolerance\r\nLower "
         "Tolerance\r\n",
         ""},
    };
    for (const auto& c : cases)
    {
        CMasterPtFile file;
        ASSERT_TRUE(file.OpenText(c.text, "notes.mpt")) << c.text;
        EXPECT_EQ(file.GetNotWrittenBack(), c.lost) << c.text;
        file.Close();
    }
}
