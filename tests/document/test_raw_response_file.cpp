// The raw response file: the exact bytes written, the column decision, the separators
// it accepts, and the files it refuses without touching the phase-column mode.
#include "document/RawResponseFile.h"
#include "framework/core/Services.h"
#include "graph/Mode.h"
#include "tests/document/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
const std::string kTitle = "\"Loudspeaker Raw Response Data for the Morvane Program\"\r\n";
const std::string kHeader = "       \"Hz\" \"Mag (dB)\"      \"deg\"\r\n";

mwMatrix Column(std::vector<double> values)
{
    return mwMatrix(int(values.size()), 1, values.data(), nullptr, 1);
}

std::vector<double> Values(const mwMatrix& m)
{
    std::vector<double> v(std::size_t(m.NumberOfElements()));
    if (!v.empty())
        m.CopyRealTo(v.data());
    return v;
}

struct ReadResult
{
    bool ok = false;
    bool phase = false;
    std::vector<double> f, m, p;
    int errorLine = -1;
    std::string error;
};

ReadResult Read(const std::string& text, CMode& mode)
{
    CRawResponseFile file(&mode);
    ReadResult r;
    r.ok = file.OpenText(text, "speaker.raw");
    r.errorLine = file.GetErrorLine();
    r.error = file.GetError();
    if (!r.ok)
        return r;
    mwMatrix f, m, p;
    EXPECT_TRUE(file.Parse(&f, &m, &p));
    file.Close();
    r.phase = mode.IsOn() != 0;
    r.f = Values(f);
    r.m = Values(m);
    if (r.phase)
        r.p = Values(p);
    return r;
}
} // namespace

TEST(RawResponseFile, WritesTitleHeaderAndRowsByteForByte)
{
    TempFolder folder;
    std::string path = folder.Path("out.raw");
    CMode mode;
    CRawResponseFile file(&mode);
    ASSERT_TRUE(file.OpenForWrite(path));
    ASSERT_TRUE(file.Write(Column({100.0, 20000.0}), Column({-3.5, 1.234567}),
                           Column({45.0, -179.999999})));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadFileBytes(path), kTitle + kHeader +
                                       "  100.0000,  -3.50000,  45.00000\r\n"
                                       "  20000.0000,   1.23457, -180.00000\r\n");
    EXPECT_EQ(kHeader.size(), 33u + 2u);
}

TEST(RawResponseFile, WrittenFileReadsBackInPhaseMode)
{
    TempFolder folder;
    std::string path = folder.Path("round.raw");
    CMode mode;
    {
        CRawResponseFile file(&mode);
        ASSERT_TRUE(file.OpenForWrite(path));
        file.Write(Column({2.5, 1000.12346, 24000.0}), Column({0.0, -6.123456, 3.2}),
                   Column({0.0, 90.5, -45.25}));
        ASSERT_TRUE(file.Close());
    }
    CRawResponseFile file(&mode);
    std::string again = path;
    ASSERT_TRUE(file.OpenForRead(again));
    mwMatrix f, m, p;
    ASSERT_TRUE(file.Parse(&f, &m, &p));
    EXPECT_TRUE(mode.IsOn());
    EXPECT_EQ(Values(f), (std::vector<double>{2.5, 1000.1235, 24000.0}));
    EXPECT_EQ(Values(m), (std::vector<double>{0.0, -6.12346, 3.2}));
    EXPECT_EQ(Values(p), (std::vector<double>{0.0, 90.5, -45.25}));
    EXPECT_EQ(f.Size(1), 3);
    EXPECT_EQ(f.Size(2), 1);
}

struct ColumnCase
{
    const char* name;
    std::string rows;
    bool phase;
    std::vector<double> f, m, p;
};

class RawColumns : public ::testing::TestWithParam<ColumnCase>
{
};

TEST_P(RawColumns, FirstRowDecidesTheColumns)
{
    const ColumnCase& c = GetParam();
    CMode mode;
    mode.SetState(c.phase ? 0 : 1); // the opposite, so that the decision shows
    const ReadResult r = Read("title\r\nheader\r\n" + c.rows, mode);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.phase, c.phase);
    EXPECT_EQ(r.f, c.f);
    EXPECT_EQ(r.m, c.m);
    EXPECT_EQ(r.p, c.p);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawColumns,
    ::testing::Values(
        ColumnCase{"TwoNumbersFirst", "100 -3.5\r\n200 -4\r\n", false, {100, 200}, {-3.5, -4}, {}},
        ColumnCase{"ThreeWithBlanks",
                   "100 -3.5 45\r\n200 -4 -10\r\n",
                   true,
                   {100, 200},
                   {-3.5, -4},
                   {45, -10}},
        ColumnCase{"ThreeWithCommaAndBlank",
                   "100, -3.5, 45\n200, -4, 5\n",
                   true,
                   {100, 200},
                   {-3.5, -4},
                   {45, 5}},
        // Three numbers separated by commas alone make a phase column too.
        ColumnCase{"ThreeWithCommasOnly",
                   "100,-3.5,45\n200,-4,5\n",
                   true,
                   {100, 200},
                   {-3.5, -4},
                   {45, 5}},
        ColumnCase{"TwoWithCommasOnly", "100,-3.5\n200,-4\n", false, {100, 200}, {-3.5, -4}, {}},
        ColumnCase{"TabsAndLfOnly",
                   "100\t-3.5\t45\n1e3\t+2\t-1E1",
                   true,
                   {100, 1000},
                   {-3.5, 2},
                   {45, -10}},
        ColumnCase{"BlankLinesSkipped",
                   "\r\n   \r\n100 -3.5 45\r\n\r\n200 -4 5\r\n\r\n",
                   true,
                   {100, 200},
                   {-3.5, -4},
                   {45, 5}},
        // Opening repairs a first row at 0 Hz to the square root of the second frequency.
        ColumnCase{"ZeroHzFirstRow", "0 -3\n100 -1\n", false, {0, 100}, {-3, -1}, {}},
        ColumnCase{"BoundsOfAMeasurement",
                   "0.001 -1000\n1e7 1000\n",
                   false,
                   {0.001, 1e7},
                   {-1000, 1000},
                   {}},
        // Three numbers or more in the first row: the third is the phase; numbers beyond the
        // columns are not read.
        ColumnCase{"FourNumbersFirst",
                   "100 85.5 -10 0.99\n200 86 -12 0.98\n",
                   true,
                   {100, 200},
                   {85.5, 86},
                   {-10, -12}},
        ColumnCase{"FiveNumbersFirst",
                   "100\t85.5\t-10\t0.99\t7\n200\t86\t-12\t0.98\t7\n",
                   true,
                   {100, 200},
                   {85.5, 86},
                   {-10, -12}},
        ColumnCase{"ThirdNumberInATwoColumnFile",
                   "100 -3.5\n200, -4, 45\n",
                   false,
                   {100, 200},
                   {-3.5, -4},
                   {}},
        ColumnCase{"FourthNumberInAPhaseFile",
                   "100 -3 45\n200 -4 5 0.97\n",
                   true,
                   {100, 200},
                   {-3, -4},
                   {45, 5}},
        ColumnCase{"FourNumbersWithCommasOnly",
                   "100,-3.5,45,0.9\n200,-4,5,0.9\n",
                   true,
                   {100, 200},
                   {-3.5, -4},
                   {45, 5}},
        // Commas that follow a number, or stand between blanks, separate.
        ColumnCase{"CommaBetweenBlanks", "100 , 85\n200 ,86\n", false, {100, 200}, {85, 86}, {}},
        ColumnCase{
            "CommaBeforeASign", "100 -3,-4\n200 -4,-5\n", true, {100, 200}, {-3, -4}, {-4, -5}},
        // A row that commas alone separate reads its commas as separators, whatever the
        // other rows do (where it then holds more numbers than they do, two of which may be
        // one, it is refused: RawRejects).
        ColumnCase{"CommasAloneInABlankFile",
                   "100 85.5\n200,86.5,-5\n",
                   false,
                   {100, 200},
                   {85.5, 86.5},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase
{
    const char* name;
    std::string text;
    int line;
    std::string error;
};

class RawRejects : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(RawRejects, NamesTheLineAndLeavesTheModeAlone)
{
    const BadCase& c = GetParam();
    for (int state : {0, 1})
    {
        CMode mode;
        mode.SetState(state);
        const ReadResult r = Read(c.text, mode);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorLine, c.line);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(mode.IsOn(), state);
    }
}

const char* const kNoPoints = "The file holds no response points: no row of numbers follows the "
                              "title and column header lines.";
const char* const kOnePoint =
    "The file holds a single response point: a response needs at least two rows.";
const char* const kNotPositive = "The frequency of this row is not above 0 Hz.";
const char* const kNotIncreasing = "The frequency of this row is not above the frequency of the "
                                   "row before it: the frequencies must increase from row to row.";
const char* const kFrequencyRange = "The frequency of this row is outside what a measurement "
                                    "holds: frequencies must lie from 0.001 Hz to 10 MHz.";
const char* const kLevelRange = "The magnitude of this row is outside what a measurement holds: "
                                "magnitudes must lie from -1000 dB to 1000 dB.";
const char* const kBadTwo = "A response row must hold a frequency and a magnitude as numbers.";
const char* const kBadThree =
    "A response row must hold a frequency, a magnitude and a phase as numbers.";
// A decimal comma is named by the number that holds it.
std::string DecimalComma(const char* number)
{
    return std::string("The number \"") + number +
           "\" holds a decimal comma: where blanks or tabs separate the numbers, a comma "
           "between two digits is a decimal mark, and numbers are read with a decimal point "
           "only.  Write it with a point, such as 85.5.";
}
const std::string kComma85 = DecimalComma("85,5");
// A first row that is no row of numbers is named as the line read as the first row.
std::string FirstRow(int nLine)
{
    return "Line " + std::to_string(nLine) +
           " is read as the first row of numbers: the two lines before it are the title and "
           "the column header, and every line after them is a row.  " +
           kBadTwo;
}
// Numbers joined by a character that separates no numbers are named by it.
std::string Separator(const char* separator)
{
    return std::string("The numbers of this line are separated by \"") + separator +
           "\", which the file does not take as a separator: numbers are separated by "
           "blanks, tabs or commas, such as 1000.0, -3.5.";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawRejects,
    // A file without rows names line 3, where the first row was expected.
    ::testing::Values(
        BadCase{"Empty", "", 3, kNoPoints}, BadCase{"OneLine", "title\n", 3, kNoPoints},
        BadCase{"HeadersOnly", "title\r\nheader\r\n", 3, kNoPoints},
        BadCase{"OnlyBlankRows", "t\nh\n\n  \n\t\n", 3, kNoPoints},
        // A response of one point: the line after it.
        BadCase{"SinglePoint", "t\nh\n\n1000 85.5 10\n", 5, kOnePoint},
        BadCase{"Descending", "t\nh\n100 80\n200 81\n150 82\n", 5, kNotIncreasing},
        BadCase{"Repeated", "t\nh\n100 80\n200 81\n200 82\n", 5, kNotIncreasing},
        // The rows are all checked before their frequencies: a bad row after
        // a frequency fault is the one named; of two frequency faults the first.
        BadCase{"BadRowAfterAFrequencyFault", "t\nh\n100 80\n50 81\n200 x\n", 5, kBadTwo},
        BadCase{"TwoFrequencyFaults", "t\nh\n100 80\n50 81\n0 82\n", 4, kNotIncreasing},
        // A 0 Hz first row becomes the square root of the second: 1 Hz.
        BadCase{"ZeroHzBeforeOneHz", "t\nh\n0 80\n1 81\n2 82\n", 4, kNotIncreasing},
        BadCase{"ZeroHzInTheMiddle", "t\nh\n20 80\n40 81\n0 82\n", 5, kNotPositive},
        BadCase{"NothingAboveZero", "t\nh\n0 80\n-5 81\n", 3, kNotPositive},
        // Only 0 Hz is repaired: a first row below it is no measured point.
        BadCase{"NegativeFirstRow", "t\nh\n-42 2\n4 2\n", 3, kNotPositive},
        BadCase{"QuotedWordRow", "t\nh\n\"Hz\" \"dB\"\n", 3, FirstRow(3)},
        // A block of four comment lines: the first two are the header, the third is read as
        // the first row.
        BadCase{"FourCommentLines",
                "; measured 2019\n; woofer\n; 1 m on axis\n; gated\n20.0 62.1\n40.0 63.0\n", 3,
                FirstRow(3)},
        BadCase{"FirstRowAfterBlankLines", "t\nh\n\n\nFreq SPL\n20 62\n", 5, FirstRow(5)},
        BadCase{"OneNumberFirst", "t\nh\n100\n200 -3\n", 3, FirstRow(3)},
        // Numbers joined by ';', in any row: the separator is named.
        BadCase{"Semicolons", "20.0000;62.159\n40.0000;63.012\n20.0000;62.159\n40.0000;63.012\n", 3,
                Separator(";")},
        BadCase{"SemicolonInALaterRow", "t\nh\n20 62\n40;63\n", 4, Separator(";")},
        BadCase{"SemicolonsAndDecimalCommas", "t\nh\n20,5;62,1\n", 3, Separator(";")},
        BadCase{"Bars", "t\nh\n20|62|1\n", 3, Separator("|")},
        BadCase{"OneNumber", "t\nh\n100 -3\n\n200\n", 5, kBadTwo},
        BadCase{"ShortThreeColumnRow", "t\nh\n100 -3 45\n200 -4\n", 4, kBadThree},
        BadCase{"SignWithoutDigits", "t\nh\n100 -3\n- 4\n", 4, kBadTwo},
        BadCase{"NotFinite", "t\nh\n100 -3\n200 1e999\n", 4, kBadTwo},
        // Anything but a number is refused, not skipped: a "nan" magnitude
        // must not turn the phases into magnitudes.
        BadCase{"NanMagnitudeFirstRow", "t\nh\n100 nan 45\n200 -4 5\n", 3, FirstRow(3)},
        BadCase{"NanMagnitudeLaterRow", "t\nh\n100 -3 45\n200 nan 5\n", 4, kBadThree},
        BadCase{"InfinitePhase", "t\nh\n100 -3 45\n200 -4 -inf\n", 4, kBadThree},
        BadCase{"NanFrequency", "t\nh\n100 -3\nNaN -4\n", 4, kBadTwo},
        BadCase{"WordAfterTheNumbers", "t\nh\n100 -3\n200 -4 dB\n", 4, kBadTwo},
        BadCase{"UnitOnANumber", "t\nh\n100 -3\n200Hz -4\n", 4, kBadTwo},
        // Values no measurement holds.
        BadCase{"HugeFrequency", "t\nh\n100 -3\n1e300 -4\n", 4, kFrequencyRange},
        BadCase{"AboveTenMegahertz", "t\nh\n100 -3\n10000000.5 -4\n", 4, kFrequencyRange},
        BadCase{"TinyFrequencies", "t\nh\n1e-300 -3\n2e-300 -4\n", 3, kFrequencyRange},
        BadCase{"HugeLevel", "t\nh\n100 1e200\n200 -4\n", 3, kLevelRange},
        BadCase{"LevelBelowMinus1000", "t\nh\n100 -3 0\n200 -1000.5 0\n", 4, kLevelRange},
        // Where blanks or tabs separate the numbers, a comma between two digits is a
        // decimal mark: its row is refused, naming it.
        BadCase{"DecimalCommaInAPhaseRow", "t\nh\n4871.0308, 85.5, 10.0\n4900, 85,5, 10.0\n", 4,
                kComma85},
        BadCase{"DecimalCommaInTheFirstRow", "t\nh\n4871.0308, 85,5, 10.0\n", 3, kComma85},
        BadCase{"DecimalCommaInATwoColumnRow", "t\nh\n100 -3\n200 85,5\n", 4, kComma85},
        BadCase{"DecimalCommaBetweenTabs", "t\nh\n100\t-3\n200\t85,5\n", 4, kComma85},
        BadCase{"DecimalCommaInAFrequency", "t\nh\n100 -3\n1000,5 -3\n", 4, DecimalComma("1000,5")},
        BadCase{"DecimalCommaInAFourthNumber", "t\nh\n100 -3 45\n200 -4 5 0,97\n", 4,
                DecimalComma("0,97")},
        // A comma before three digits may also separate thousands: both readings are named.
        BadCase{"ThousandsSeparator", "t\nh\n100 -3\n1,000 -4\n", 4,
                "The number \"1,000\" holds a comma between two digits: where blanks or tabs "
                "separate the numbers, numbers are read with a decimal point and without "
                "thousands separators.  Write it as 1.000 where its comma is a decimal comma, "
                "or 1000 where it separates thousands."},
        // A row that commas alone separate and that holds more numbers than the rows around
        // it, two of which may be one number written with a comma, reads as other numbers
        // than the person wrote: it is refused, naming it.
        BadCase{"CommasAloneInABlankFile", "t\nh\n100 85.5\n200,86,5\n", 4,
                "This line, \"200,86,5\", holds 3 numbers where the lines around it hold 2: its "
                "numbers are separated by commas alone, so a number written with a decimal comma "
                "or a thousands separator is read there as two.  Write each number with a "
                "decimal point and without thousands separators."},
        BadCase{"ThousandsSeparatorInAFirstRowOfCommas", "t\nh\n1,000,-3\n2000,-4\n3000,-5\n", 3,
                "This line, \"1,000,-3\", holds 3 numbers where the lines around it hold 2: its "
                "numbers are separated by commas alone, so a number written with a decimal comma "
                "or a thousands separator is read there as two.  Write each number with a "
                "decimal point and without thousands separators."},
        BadCase{"BlanksInACommaFile", "t\nh\n100,-3\n200 85,5\n", 4, kComma85},
        BadCase{"InfFrequency", "t\nh\n100 -3\ninf -4\n", 4, kBadTwo},
        BadCase{"MinusInfMagnitude", "t\nh\n100 -3\n200 -inf\n", 4, kBadTwo},
        BadCase{"HugeLevelInAThreeColumnFile", "t\nh\n100 -3 0\n200 1e300 0\n", 4, kLevelRange}),
    [](const auto& info) { return std::string(info.param.name); });

// n rows of three numbers from 20 Hz in steps of 20 Hz, each "f level phase\n".
std::string Rows(int n, double dFirstHz = 20.0)
{
    std::string rows;
    for (int i = 0; i < n; ++i)
        rows += std::to_string(dFirstHz + 20.0 * i) + " " + std::to_string(80.0 + 0.1 * i) + " " +
                std::to_string(-1.0 * i) + "\n";
    return rows;
}

struct HeaderCase
{
    const char* name;
    std::string text;
    std::size_t nPoints;
    double dFirstHz;
    std::string notice;         // the header lines of numbers that give no point
    std::string notWrittenBack; // what a save would not write back
};

class RawHeaderLines : public ::testing::TestWithParam<HeaderCase>
{
};

// A line 1 or 2 that reads as a row of the response's columns is a row, as other programs
// write a measurement with one header line or none: no row is taken for a header. One that
// holds numbers yet is read as a header line is named, and a save names the header lines
// it does not write back, and only those.
TEST_P(RawHeaderLines, ReadsEveryRowAndNamesEveryLineItDoesNotRead)
{
    const HeaderCase& c = GetParam();
    CMode mode;
    CRawResponseFile file(&mode);
    ASSERT_TRUE(file.OpenText(c.text, "speaker.raw")) << file.GetError();
    mwMatrix f, m, p;
    ASSERT_TRUE(file.Parse(&f, &m, &p));
    EXPECT_EQ(Values(f).size(), c.nPoints);
    EXPECT_EQ(Values(f).front(), c.dFirstHz);
    EXPECT_EQ(file.GetHeaderNumbersNotice(), c.notice);
    EXPECT_EQ(file.GetOpeningNotice(), c.notice);
    EXPECT_EQ(file.GetNotWrittenBack(), c.notWrittenBack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawHeaderLines,
    ::testing::Values(
        HeaderCase{"OneHeaderLine", "Freq(Hz) SPL(dB) Phase(deg)\n" + Rows(100), 100, 20.0, "",
                   "its own header line"},
        HeaderCase{"NoHeaderLine", Rows(100), 100, 20.0, "", ""},
        HeaderCase{"TwoRowsAlone", Rows(2), 2, 20.0, "", ""},
        HeaderCase{"TheProgramsOwnHeader", kTitle + kHeader + Rows(100), 100, 20.0, "", ""},
        HeaderCase{"ATitleAndHeaderOfItsOwn", "title\nheader\n" + Rows(100), 100, 20.0, "",
                   "its own title and column header"},
        HeaderCase{"ABlankLineAndRows", "\n" + Rows(100), 100, 20.0, "", ""},
        HeaderCase{"BlankHeaderLines", "\n \n" + Rows(100), 100, 20.0, "", ""},
        HeaderCase{"AHeaderLineAfterABlankOne", "\nFreq SPL Phase\n" + Rows(100), 100, 20.0, "",
                   "its own header line"},
        // Numbers in another count than the response's columns: a header line, named.
        HeaderCase{"ACountLineBeforeRowsOfThree", "48000 4096\n" + Rows(100), 100, 20.0,
                   "The file was opened without line 1 (\"48000 4096\"), which holds numbers: it "
                   "was read as a header line, not as a response point, as it does not read as a "
                   "row of the response's columns before its first row, on line 2.",
                   "its own header line"},
        HeaderCase{"TwoLinesOfTwoNumbersBeforeRowsOfThree", "1 2\n3 4\n" + Rows(100), 100, 20.0,
                   "The file was opened without lines 1 (\"1 2\") and 2 (\"3 4\"), which hold "
                   "numbers: they were read as its title and column header, not as response "
                   "points, as they do not read as rows of the response's columns before its "
                   "first row, on line 3.",
                   "its own title and column header"},
        // Numbers that the rows after them do not continue (a frequency of 1 Hz before 0 Hz):
        // a header line, named, rather than a file refused.
        HeaderCase{"ColumnNumbersBeforeARowAt0Hz", "1 2 3\n0 60 180\n" + Rows(99, 5.0), 100, 0.0,
                   "The file was opened without line 1 (\"1 2 3\"), which holds numbers: it was "
                   "read as a header line, not as a response point, as it does not read as a row "
                   "of the response's columns before its first row, on line 2.",
                   "its own header line and the row at 0 Hz on line 2, which opening changed into "
                   "a point at 2.2361 Hz"},
        // A first row at 0 Hz, which opening moves, is written back as the point it became.
        HeaderCase{"TheProgramsOwnFileFromARowAt0Hz",
                   kTitle + kHeader + "  0.0000,  60.00000, 180.00000\r\n" + Rows(99, 5.0), 100,
                   0.0, "",
                   "the row at 0 Hz on line 3, which opening changed into a point at 2.2361 Hz"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MeantCase
{
    const char* name;
    std::string text;
    // Read (nLine 0) with the columns and the notice; or refused at nLine with error.
    std::vector<double> f, m, p;
    std::string notice;
    int nLine = 0;
    std::string error;
};

class RawReadAsMeant : public ::testing::TestWithParam<MeantCase>
{
};

// Where a column header names the file's columns, a row that commas alone separate and that
// holds more numbers than it names, a number written with a decimal comma or a thousands
// separator having made two of one, is read as the person meant it where the row reads so in
// one way alone, every number written alike, and named by its line otherwise; a row of as
// many numbers that no comma joins shows a further column. Such rows were read as the
// first numbers of each (53 Hz, 7 dB, 85 degrees), naming only further columns.
TEST_P(RawReadAsMeant, RowsAreReadAsTheHeaderNamesThemOrNamedByTheirLine)
{
    const MeantCase& c = GetParam();
    CMode mode;
    CRawResponseFile file(&mode);
    const bool bRead = file.OpenText(c.text, "speaker.raw");
    if (c.nLine)
    {
        EXPECT_FALSE(bRead);
        EXPECT_EQ(file.GetErrorLine(), c.nLine);
        EXPECT_EQ(file.GetError(), c.error);
        return;
    }
    ASSERT_TRUE(bRead) << file.GetErrorLine() << ": " << file.GetError();
    mwMatrix f, m, p;
    ASSERT_TRUE(file.Parse(&f, &m, &p));
    EXPECT_EQ(Values(f), c.f);
    EXPECT_EQ(Values(m), c.m);
    EXPECT_EQ(mode.IsOn() ? Values(p) : std::vector<double>{}, c.p);
    EXPECT_EQ(file.GetOpeningNotice(), c.notice);
}

// The refusal of a row that does not tell which numbers it means.
std::string Unclear(const char* line, int nNumbers, int nHeaderLine, int nColumns)
{
    return "This line, \"" + std::string(line) + "\", holds " + std::to_string(nNumbers) +
           " numbers where the column header on line " + std::to_string(nHeaderLine) + " names " +
           std::to_string(nColumns) +
           " columns: its numbers are separated by commas alone, so a number written with a "
           "decimal comma or a thousands separator is read there as two, and the line does not "
           "tell which numbers it means.  Write each number with a decimal point and without "
           "thousands separators.";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawReadAsMeant,
    ::testing::Values(
        // Every number written with a decimal comma, under the program's own header.
        MeantCase{"DecimalCommasInEveryRow",
                  kTitle + kHeader + "53,7,85,5,-10,0\r\n60,2,84,5,-12,5\r\n",
                  {53.7, 60.2},
                  {85.5, 84.5},
                  {-10.0, -12.5},
                  "Lines 3 and 4 hold numbers written with decimal commas or thousands "
                  "separators among the commas that separate them: they were read as the 3 "
                  "columns the column header on line 2 names, line 3 as 53.7, 85.5 and -10.0.",
                  0,
                  ""},
        // Thousands separators before a decimal point, under a header line of its own.
        MeantCase{"ThousandsSeparators",
                  "Freq (Hz) SPL (dB) Phase (deg)\n900.0,85.5,-10.0\n1,000.0,85.0,-9.0\n"
                  "12,500.0,84.0,-8.0\n",
                  {900.0, 1000.0, 12500.0},
                  {85.5, 85.0, 84.0},
                  {-10.0, -9.0, -8.0},
                  "Lines 3 and 4 hold numbers written with decimal commas or thousands "
                  "separators among the commas that separate them: they were read as the 3 "
                  "columns the column header on line 1 names, line 3 as 1000.0, 85.0 and -9.0.",
                  0,
                  ""},
        // Two columns named by names parted by tabs; one row so written.
        MeantCase{"OneRowOfTwoColumns",
                  "Measured 2024\nFrequency\tLevel\n100.5,85.5\n200,5,86,5\n",
                  {100.5, 200.5},
                  {85.5, 86.5},
                  {},
                  "Line 4 holds numbers written with decimal commas or thousands separators "
                  "among the commas that separate them: it was read as the 2 columns the column "
                  "header on line 2 names, line 4 as 200.5 and 86.5.",
                  0,
                  ""},
        // A further column that the header does not name, in rows that no comma joins,
        // is a column: a row of as many numbers that a comma joins reads as written.
        MeantCase{"AFurtherColumnNoCommaJoins",
                  kTitle + kHeader +
                      "100.0,85.5,-10.5,0.97\r\n200.0,85.0,-10,1\r\n"
                      "300.0,84.5,-9.5,0.99\r\n",
                  {100.0, 200.0, 300.0},
                  {85.5, 85.0, 84.5},
                  {-10.5, -10.0, -9.5},
                  "The file was opened with the columns frequency, magnitude and phase, as its "
                  "first row gives them.  Its rows hold more numbers: column 4 is not read, and "
                  "Save Raw Response File does not write it back.",
                  0,
                  ""},
        // Two readings (100.85 Hz and 5 dB, or 100 Hz and 85.5 dB), or one that writes one
        // number with a decimal comma and another without: named by its line.
        MeantCase{"TwoReadings",
                  "Hz dB\n100,85,5\n200,86,5\n",
                  {},
                  {},
                  {},
                  "",
                  2,
                  Unclear("100,85,5", 3, 1, 2)},
        MeantCase{"OneNumberWithoutAComma",
                  kTitle + kHeader + "53,7,85,5,-10\r\n60,2,84,5,-12\r\n",
                  {},
                  {},
                  {},
                  "",
                  3,
                  Unclear("53,7,85,5,-10", 5, 2, 3)},
        MeantCase{"AnUnnamedColumnOfWholeNumbers",
                  kTitle + kHeader + "100,85.5,-10,1\r\n200,85,-10,1\r\n",
                  {},
                  {},
                  {},
                  "",
                  3,
                  Unclear("100,85.5,-10,1", 4, 2, 3)},
        // Beside rows of fewer numbers, the row is named as holding more than they do.
        MeantCase{"AmongRowsOfFewer",
                  kTitle + kHeader + "100,85.5,-10\r\n200,85,5,-10\r\n300,84.5,-9\r\n",
                  {},
                  {},
                  {},
                  "",
                  4,
                  "This line, \"200,85,5,-10\", holds 4 numbers where the lines around it hold 3: "
                  "its numbers are separated by commas alone, so a number written with a "
                  "decimal comma or a thousands separator is read there as two.  Write each "
                  "number with a decimal point and without thousands separators."},
        // Without a header that names the columns, rows of as many numbers are read as
        // written, as before.
        MeantCase{"NoColumnHeader",
                  "100,5,85,5\n200,5,86,5\n",
                  {100, 200},
                  {5, 5},
                  {85, 86},
                  "The file was opened with the columns frequency, magnitude and phase, as its "
                  "first row gives them.  Its rows hold more numbers: column 4 is not read, and "
                  "Save Raw Response File does not write it back.",
                  0,
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The notice of rows read as the 3 columns of the header on line nHeaderLine.
std::string ReadAsThree(const char* lines, const char* verb, int nHeaderLine, int nFirst,
                        const char* numbers)
{
    return std::string(lines) + " " + verb +
           " numbers written with decimal commas or thousands separators among the commas "
           "that separate them: " +
           (std::string(verb) == "hold" ? "they were" : "it was") +
           " read as the 3 columns the column header on line " + std::to_string(nHeaderLine) +
           " names, line " + std::to_string(nFirst) + " as " + numbers + ".";
}

// The refusal of a column header naming, for a column the program reads, what it does not take.
std::string Foreign(int nColumn, const char* name, const char* as, const char* reads,
                    const char* unit)
{
    return "The column header names column " + std::to_string(nColumn) + ", \"" + name + "\", as " +
           as + ", where the program reads the " + reads + ", which it takes in " + unit +
           " alone: the file is not read, rather than take that column for what it does "
           "not hold.";
}

// A column header is read for what it names. Its names are counted inside a single pair of
// quotes and without a comment mark in front, so that the rows under it read as meant; the
// columns it names in another order are read so, and named; a column the program reads that
// it names as a quantity the program does not take refuses the file at the header's line.
INSTANTIATE_TEST_SUITE_P(
    Headers, RawReadAsMeant,
    ::testing::Values(
        MeantCase{"NamesInOnePairOfQuotes",
                  kTitle + "\"Hz dB deg\"\r\n53,7,85,5,-10,0\r\n60,2,84,5,-12,5\r\n",
                  {53.7, 60.2},
                  {85.5, 84.5},
                  {-10.0, -12.5},
                  ReadAsThree("Lines 3 and 4", "hold", 2, 3, "53.7, 85.5 and -10.0"),
                  0,
                  ""},
        MeantCase{"HashMarkInFront",
                  kTitle + "# Hz dB deg\r\n53,7,85,5,-10,0\r\n60,2,84,5,-12,5\r\n",
                  {53.7, 60.2},
                  {85.5, 84.5},
                  {-10.0, -12.5},
                  ReadAsThree("Lines 3 and 4", "hold", 2, 3, "53.7, 85.5 and -10.0"),
                  0,
                  ""},
        MeantCase{"StarMarksInFront",
                  "* Measured 2024\n* Freq(Hz) SPL(dB) Phase(degrees)\n53,7,85,5,-10,0\n"
                  "60,2,84,5,-12,5\n",
                  {53.7, 60.2},
                  {85.5, 84.5},
                  {-10.0, -12.5},
                  ReadAsThree("Lines 3 and 4", "hold", 2, 3, "53.7, 85.5 and -10.0"),
                  0,
                  ""},
        MeantCase{"PhaseBeforeTheLevel",
                  "Measured 2024\nFreq(Hz),Phase(deg),SPL(dB)\n100,45,85\n200,40,84.5\n",
                  {100, 200},
                  {85, 84.5},
                  {45, 40},
                  "The column header on line 2 names the columns in another order: the "
                  "frequency is read from column 1, the magnitude from column 3 and the phase "
                  "from column 2.",
                  0,
                  ""},
        MeantCase{"LevelBeforeTheFrequency",
                  "SPL [dB]\tFrequency [Hz]\n85\t100\n84.5\t200\n",
                  {100, 200},
                  {85, 84.5},
                  {},
                  "The column header on line 1 names the columns in another order: the "
                  "frequency is read from column 2, the magnitude from column 1.",
                  0,
                  ""},
        MeantCase{"Kilohertz",
                  kTitle +
                      "\"Freq (kHz)\" \"SPL (dB)\" \"Phase (deg)\"\r\n0.1,85,45\r\n0.2,84,40\r\n",
                  {},
                  {},
                  {},
                  "",
                  2,
                  Foreign(1, "Freq (kHz)", "a frequency in kHz", "frequency", "Hz")},
        MeantCase{"Radians",
                  "Freq (Hz), SPL (dB), Phase (rad)\n100,85,0.5\n200,84,0.4\n",
                  {},
                  {},
                  {},
                  "",
                  1,
                  Foreign(3, "Phase (rad)", "a phase in radians", "phase", "degrees")},
        MeantCase{"LinearMagnitude",
                  "Frequency [Hz]\tMagnitude [Pa]\n100\t0.3\n200\t0.4\n",
                  {},
                  {},
                  {},
                  "",
                  1,
                  Foreign(2, "Magnitude [Pa]", "a linear magnitude in Pa", "magnitude", "dB")},
        MeantCase{"Impedance",
                  "Impedance\nFreq (Hz)  Impedance (Ohm)  Phase (deg)\n100 8.2 10\n200 7.5 5\n",
                  {},
                  {},
                  {},
                  "",
                  2,
                  Foreign(2, "Impedance (Ohm)", "an impedance in Ohm", "magnitude", "dB")},
        MeantCase{"Milliseconds",
                  "Time (ms), Level (dB)\n0.5,85\n1.0,84\n",
                  {},
                  {},
                  {},
                  "",
                  1,
                  Foreign(1, "Time (ms)", "a time in milliseconds", "frequency", "Hz")},
        MeantCase{"PhaseWhereTheLevelIsRead",
                  "Freq(Hz)\tPhase(deg)\n100\t45\n200\t40\n",
                  {},
                  {},
                  {},
                  "",
                  1,
                  Foreign(2, "Phase(deg)", "the phase", "magnitude", "dB")},
        // A phase column named in radians that the rows do not hold is not read: no refusal.
        MeantCase{"RadiansNotRead",
                  "Freq (Hz), SPL (dB), Phase (rad)\n100,85\n200,84\n",
                  {100, 200},
                  {85, 84},
                  {},
                  "",
                  0,
                  ""},
        // Headers that read as before: the program's own, names in the program's order, a
        // level in dB against a reference in pascals, names the program does not know.
        MeantCase{"OwnHeader",
                  kTitle + kHeader + "100,85,45\r\n200,84,40\r\n",
                  {100, 200},
                  {85, 84},
                  {45, 40},
                  "",
                  0,
                  ""},
        MeantCase{"NamesInOrder",
                  "Frequency  Magnitude  Phase\n100 85 45\n200 84 40\n",
                  {100, 200},
                  {85, 84},
                  {45, 40},
                  "",
                  0,
                  ""},
        MeantCase{"DecibelsAgainstPascals",
                  "Freq (Hz)\tSPL (dB re 20 uPa)\n100\t85\n200\t84\n",
                  {100, 200},
                  {85, 84},
                  {},
                  "",
                  0,
                  ""},
        MeantCase{"UnknownNames",
                  "x y z\n100 85 45\n200 84 40\n",
                  {100, 200},
                  {85, 84},
                  {45, 40},
                  "",
                  0,
                  ""},
        // A title whose words name quantities among others is no header of another order:
        // its rows read as written, the first one too (they opened so before).
        MeantCase{"TitleOfLevelAndFrequency",
                  "Level vs frequency\r\n100 85 45\r\n200 84 40\r\n300 83 35\r\n",
                  {100, 200, 300},
                  {85, 84, 83},
                  {45, 40, 35},
                  "",
                  0,
                  ""},
        MeantCase{"TitleOfUnitsLevelFirst",
                  "SPL (dB) vs Frequency (Hz)\n100 85\n200 84\n300 83\n",
                  {100, 200, 300},
                  {85, 84, 83},
                  {},
                  "",
                  0,
                  ""},
        MeantCase{"TitleOfUnitsFrequencyFirst",
                  "\"Frequency (Hz) vs SPL (dB)\"\n100 85 45\n200 84 40\n300 83 35\n",
                  {100, 200, 300},
                  {85, 84, 83},
                  {45, 40, 35},
                  "",
                  0,
                  ""},
        // The columns a header names stay so where the line below it, a row too short for
        // them, is read as a header line.
        MeantCase{"HeaderAboveARowTakenAsAHeaderLine",
                  "Freq(Hz),Phase(deg),SPL(dB)\n100,45\n200,40,84.5\n300,35,84\n",
                  {200, 300},
                  {84.5, 84},
                  {40, 35},
                  "The file was opened without line 2 (\"100,45\"), which holds numbers: it "
                  "was read as a header line, not as a response point, as it does not read as "
                  "a row of the response's columns before its first row, on line 3.  The "
                  "column header on line 1 names the columns in another order: the frequency "
                  "is read from column 1, the magnitude from column 3 and the phase from "
                  "column 2.",
                  0,
                  ""},
        // A header of the program's order there reads as it did: its names are not taken for
        // the rows below the row read as a header line.
        MeantCase{"HeaderInOrderAboveARowTakenAsAHeaderLine",
                  "Freq,SPL,Phase\n20,80,-180,0.9\n25,81,-170,0.8\n30,82,-160,0.7\n",
                  {25, 30},
                  {81, 82},
                  {-170, -160},
                  "The file was opened without line 2 (\"20,80,-180,0.9\"), which holds "
                  "numbers: it was read as a header line, not as a response point, as it does "
                  "not read as a row of the response's columns before its first row, on line 3.  "
                  "The file was opened with the columns frequency, magnitude and phase, as its "
                  "first row gives them.  Its rows hold more numbers: column 4 is not read, and "
                  "Save Raw Response File does not write it back.",
                  0,
                  ""},
        MeantCase{"KilohertzAboveARowTakenAsAHeaderLine",
                  "Freq (kHz)\tSPL (dB)\n0.1\n0.2\t84.5\n0.3\t84\n",
                  {},
                  {},
                  {},
                  "",
                  1,
                  Foreign(1, "Freq (kHz)", "a frequency in kHz", "frequency", "Hz")},
        // A row without the column the header names for the magnitude is no point, and its
        // refusal names that column: the magnitude was read there as 0 dB.
        MeantCase{"RowsWithoutTheMagnitudeColumn",
                  "Freq,Phase,Coherence,SPL\n100,45,0.9\n200,40,0.8\n300,35,0.7\n",
                  {},
                  {},
                  {},
                  "",
                  2,
                  "A response row must hold a frequency and a magnitude as numbers.  The column "
                  "header on line 1 names the magnitude in column 4, and this row holds no "
                  "number there."},
        MeantCase{"ARowWithoutTheMagnitudeColumn",
                  "Freq,Phase,Coherence,SPL\n100,45,0.9,85\n200,40,0.8\n300,35,0.7,84\n",
                  {},
                  {},
                  {},
                  "",
                  3,
                  "A response row must hold a frequency, a magnitude and a phase as numbers.  "
                  "The column header on line 1 names the magnitude in column 4, and this row "
                  "holds no number there."},
        MeantCase{"RowsOfTwoUnderTheMagnitudeInColumn3",
                  "Freq Phase SPL\n100 45\n200 40\n300 35\n",
                  {},
                  {},
                  {},
                  "",
                  2,
                  "A response row must hold a frequency and a magnitude as numbers.  The column "
                  "header on line 1 names the magnitude in column 3, and this row holds no "
                  "number there."},
        // Columns named beyond the sixteenth that a row is read for are not taken in another
        // order: the rows read as before.
        MeantCase{"OrderBeyondTheColumnsRead",
                  "c1,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,c14,c15,c16,Freq,SPL\n"
                  "100,85,45,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                  "200,84,40,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n",
                  {100, 200},
                  {85, 84},
                  {45, 40},
                  "The file was opened with the columns frequency, magnitude and phase, as its "
                  "first row gives them.  Its rows hold more numbers: columns 4 to 18 are not "
                  "read, and Save Raw Response File does not write them back.",
                  0,
                  ""},
        // A Ctrl-Z at the end, as DOS programs end a text file, is no row: skipped and named.
        MeantCase{"EndOfFileMark",
                  kTitle + kHeader + "100,85,45\r\n200,84,40\r\n\x1A",
                  {100, 200},
                  {85, 84},
                  {45, 40},
                  "The file was opened without the Ctrl-Z (the end-of-file mark of DOS "
                  "programs) on line 5, which holds no point.",
                  0,
                  ""},
        MeantCase{"EndOfFileMarkAfterTheLastRow",
                  "100 85\n200 84\x1A\r\n",
                  {100, 200},
                  {85, 84},
                  {},
                  "The file was opened without the Ctrl-Z (the end-of-file mark of DOS "
                  "programs) on line 2, which holds no point.",
                  0,
                  ""},
        // Words that each name a quantity are a header, in another order too.
        MeantCase{"WordsOfQuantitiesInAnotherOrder",
                  "Freq Phase SPL\n100 45 85\n200 40 84.5\n",
                  {100, 200},
                  {85, 84.5},
                  {45, 40},
                  "The column header on line 1 names the columns in another order: the "
                  "frequency is read from column 1, the magnitude from column 3 and the phase "
                  "from column 2.",
                  0,
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RawResponseFile, CloseFrequenciesGetTheDecimalsThatKeepThemApart)
{
    TempFolder folder;
    std::string path = folder.Path("close.raw");
    CMode mode;
    const std::vector<double> f = {2.0, 2.00004, 2.0001, 100.0, 100.0000000001};
    {
        CRawResponseFile file(&mode);
        ASSERT_TRUE(file.OpenForWrite(path));
        ASSERT_TRUE(file.Write(Column(f), Column({0, 1, 2, 3, 4}), Column({0, 0, 0, 0, 0})));
        ASSERT_TRUE(file.Close());
    }
    // Four decimals wherever they tell a point from its neighbours.
    EXPECT_EQ(ReadFileBytes(path), kTitle + kHeader +
                                       "   2.00000,   0.00000,   0.00000\r\n"
                                       "   2.00004,   1.00000,   0.00000\r\n"
                                       "    2.0001,   2.00000,   0.00000\r\n"
                                       "  100.0000000000,   3.00000,   0.00000\r\n"
                                       "  100.0000000001,   4.00000,   0.00000\r\n");
    const ReadResult r = Read(ReadFileBytes(path), mode);
    ASSERT_TRUE(r.ok) << r.error << " line " << r.errorLine;
    ASSERT_EQ(r.f.size(), f.size());
    for (std::size_t i = 0; i < f.size(); ++i)
        EXPECT_NEAR(r.f[i], f[i], 1e-9) << i;

    // A first row at 0 Hz reads as the geometric middle of 0 and the second row's
    // frequency: 1.000041 Hz written as "1.0000" would meet it at 1 Hz.
    {
        CRawResponseFile file(&mode);
        ASSERT_TRUE(file.OpenForWrite(path));
        ASSERT_TRUE(
            file.Write(Column({0.0, 1.000041, 50.0}), Column({0, 1, 2}), Column({0, 0, 0})));
        ASSERT_TRUE(file.Close());
    }
    const ReadResult z = Read(ReadFileBytes(path), mode);
    ASSERT_TRUE(z.ok) << z.error << " line " << z.errorLine;
    EXPECT_NEAR(z.f[1], 1.000041, 1e-5);
}

// Points a step of a few ulps apart, as log sampling or a measurement of fine steps gives them,
// are written with decimals that keep every point apart from its neighbours when read back:
// 16.474656060198853 was written with fourteen decimals, 16.47465606019885, beside
// 16.474656060198850 with fifteen, and the file was refused as going backwards.
TEST(RawResponseFile, PointsAFewUlpsApartReadBackInTheirOrder)
{
    for (const double dFirst : {16.474656060198846, 0.001, 1.0, 999.999, 12345.678, 9999999.0})
    {
        std::vector<double> f;
        for (double v = dFirst; f.size() < 40; v = std::nextafter(v, 1e7))
            f.push_back(v);
        const std::vector<double> zeros(f.size(), 0.0);
        CMode mode;
        CRawResponseFile file(&mode);
        std::string path = "unused.raw";
        ASSERT_TRUE(file.OpenForWrite(path));
        ASSERT_TRUE(file.Write(Column(f), Column(zeros), Column(zeros)));
        const ReadResult r = Read(file.GetText(), mode);
        ASSERT_TRUE(r.ok) << dFirst << ": " << r.error << " line " << r.errorLine;
        ASSERT_EQ(r.f.size(), f.size());
        for (std::size_t i = 0; i < f.size(); ++i)
            EXPECT_NEAR(r.f[i], f[i], 1e-13 * std::max(f[i], 1.0)) << dFirst << " " << i;
    }
}

TEST(RawResponseFile, LongTokensAreReadWhole)
{
    CMode mode;
    const std::string longNumber = "1000000." + std::string(150, '0');
    const ReadResult r = Read("t\nh\n1 -2\n" + longNumber + " -3\n", mode);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_DOUBLE_EQ(r.f[1], 1e6);
}

TEST(RawResponseFile, CancelledDialogChangesNothing)
{
    CScriptedFileDialogs dialogs;
    CMemoryWorkingDirectory directory("/start");
    Services::SetFileDialogs(&dialogs);
    Services::SetWorkingDirectory(&directory);
    CMode mode;
    mode.TurnOn();
    CRawResponseFile file(&mode);
    std::string path;
    EXPECT_FALSE(file.OpenForRead(path));
    EXPECT_TRUE(file.GetError().empty());
    EXPECT_EQ(directory.Get(), "/start");
    EXPECT_TRUE(mode.IsOn());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].defaultExtension, ".*");
    EXPECT_EQ(dialogs.requests[0].filter,
              "Text and  Raw Files (*.txt; *.raw) |*.txt; *.raw| All Files (*.*) |*.*||");
    EXPECT_EQ(dialogs.requests[0].initialDirectory, "/start");
    Services::SetFileDialogs(nullptr);
    Services::SetWorkingDirectory(nullptr);
}

TEST(RawResponseFile, FailedSaveKeepsThePreviousFile)
{
    TempFolder folder;
    std::string path = folder.Path("missing-folder/out.raw");
    CMode mode;
    CRawResponseFile file(&mode);
    ASSERT_TRUE(file.OpenForWrite(path));
    file.Write(Column({100.0}), Column({0.0}), Column({0.0}));
    EXPECT_FALSE(file.Close());
    EXPECT_NE(file.GetError().find("The file was not saved."), std::string::npos);
}

TEST(RawResponseFile, ShortPhaseColumnIsRefused)
{
    TempFolder folder;
    std::string path = folder.Path("short.raw");
    WriteFileBytes(path, "previous");
    CMode mode;
    CRawResponseFile file(&mode);
    ASSERT_TRUE(file.OpenForWrite(path));
    EXPECT_FALSE(file.Write(Column({100.0, 200.0}), Column({0.0, 1.0}), Column({0.0})));
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(ReadFileBytes(path), "previous");
}

// A point the reader would refuse is not written: the older file stays byte for byte and
// the message names the point.
TEST(RawResponseFile, APointNoFileMayHoldIsNotWritten)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double f, m, p;
    };
    TempFolder folder;
    std::string path = folder.Path("kept.raw");
    WriteFileBytes(path, "previous");
    for (const Case c : {Case{kNan, 0, 0}, Case{kInf, 0, 0}, Case{1e308, 0, 0}, Case{0.0005, 0, 0},
                         Case{200, kNan, 0}, Case{200, -kInf, 0}, Case{200, 1e300, 0},
                         Case{200, -1000.5, 0}, Case{200, 0, kNan}, Case{200, 0, kInf}})
    {
        CMode mode;
        CRawResponseFile file(&mode);
        ASSERT_TRUE(file.OpenForWrite(path));
        EXPECT_FALSE(file.Write(Column({100.0, c.f}), Column({1.0, c.m}), Column({0.0, c.p})));
        EXPECT_EQ(file.GetError(),
                  "The response was not saved: its point 2 is not a frequency from 0.001 Hz to "
                  "10 MHz with a magnitude from -1000 dB to 1000 dB and a phase, all finite "
                  "numbers, and a file holding it would not open again.  An older file of that "
                  "name is left as it was.");
        EXPECT_FALSE(file.Close());
        EXPECT_EQ(ReadFileBytes(path), "previous") << c.f << " " << c.m << " " << c.p;
    }
}
