#include "AssertionCapture.h"

#include "framework/core/RecordingDC.h"
#include "framework/core/Services.h"
#include "graph/MorvaneUtilities.h"
#include "graph/NamedColor.h"
#include "graph/ResourceString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

TEST(RoundToInt, HalvesAwayFromZeroAndHeldInRange)
{
    const std::pair<double, int> cases[] = {{2.5, 3},         {-2.5, -3},        {2.4999, 2},
                                            {-0.4, 0},        {0.5, 1},          {-0.5, -1},
                                            {1e300, INT_MAX}, {-1e300, INT_MIN}, {NAN, 0}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(out, RoundToInt(in)) << in;
}

TEST(RoundToMultiple, UpAndDownAfterRounding)
{
    struct Case
    {
        double in;
        double up;
        double down;
    };
    // Beyond the int range too (a window of 1e12 dB), a small negative value rounds to 0
    // without a sign, no number to 0, and an infinite value stays.
    const Case cases[] = {{23.4, 30, 20},
                          {-23.4, -20, -30},
                          {23.6, 30, 20},
                          {40.2, 40, 40},
                          {-40.0, -40, -40},
                          {0.4, 0, 0},
                          {-0.4, 0, 0},
                          {1e12 + 3.4, 1e12 + 10, 1e12},
                          {-1e12 - 3.4, -1e12, -1e12 - 10},
                          {-1e300, -1e300, -1e300},
                          {NAN, 0, 0},
                          {INFINITY, INFINITY, INFINITY}};
    for (const Case& c : cases)
    {
        double up = c.in, down = c.in;
        EXPECT_TRUE(RoundUpToMultiple(10, &up));
        EXPECT_TRUE(RoundDownToMultiple(10, &down));
        EXPECT_EQ(c.up, up) << c.in;
        EXPECT_EQ(c.down, down) << c.in;
        EXPECT_FALSE(std::signbit(up) && up == 0.0) << c.in;
    }
    AssertionCapture checks;
    double v = 7.0;
    EXPECT_FALSE(RoundUpToMultiple(0, &v));
    EXPECT_EQ(7.0, v);
    EXPECT_FALSE(checks.reports().empty());
}

TEST(ReplaceNonPositiveValues, RepairsEveryRun)
{
    struct Case
    {
        std::vector<double> in;
        std::vector<double> out;
    };
    const Case cases[] = {
        {{1, 0, -3, 5}, {1, 3, 3, 5}},
        {{4, -1, 2, 0, 8}, {4, 3, 2, 5, 8}},
        {{0, -1, 6, 2}, {6, 6, 6, 2}}, // leading run from its neighbour
        {{3, 2, 0, -4}, {3, 2, 2, 2}}, // trailing run
        {{-1, 4, -2, 6, 0}, {4, 4, 5, 6, 6}},
        {{7}, {7}},
        {{}, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<double> v = c.in;
        EXPECT_TRUE(ReplaceNonPositiveValues(v) || c.in.empty());
        EXPECT_EQ(c.out, v);
    }
}

TEST(ReplaceNonPositiveValues, NoPositiveValueFailsUnchanged)
{
    AssertionCapture checks;
    std::vector<double> v = {0, -1, -2};
    EXPECT_FALSE(ReplaceNonPositiveValues(v));
    EXPECT_EQ((std::vector<double>{0, -1, -2}), v);
}

TEST(CenteredText, CentresOrFallsBackToLeft)
{
    CRecordingDC dc;                                        // 10 units per character
    EXPECT_EQ(135, GetCenteredTextX(&dc, "abc", 100, 200)); // 100 + (100 - 30) / 2
    EXPECT_EQ(100, GetCenteredTextX(&dc, "0123456789", 100, 200));
    EXPECT_EQ(100, GetCenteredTextX(&dc, "0123456789abc", 100, 200));
}

TEST(Utilities, SmallHelpers)
{
    EXPECT_DOUBLE_EQ(5.0, ComplexMagnitude(3, 4));
    EXPECT_DOUBLE_EQ(10.0, DbToLinear(20));
    CDoublePoint pts[2];
    EXPECT_TRUE(FillPointArray(pts, 1.5, 2));
    EXPECT_EQ((CDoublePoint{1.5, 1.5}), pts[1]);
    CRect r{10, 20, 0, 5};
    EXPECT_TRUE(NormalizeRectangle(nullptr, &r));
    EXPECT_EQ((CRect{0, 5, 10, 20}), r);
    EXPECT_EQ(3, SmallestNonZeroWord({0, 7, 3, 0}));
    EXPECT_EQ(0xFFFF, SmallestNonZeroWord({0, 0}));
    AssertionCapture checks;
    EXPECT_EQ(0xFFFF, SmallestNonZeroWord({}));
    EXPECT_TRUE(checks.reported("nLength"));
}

TEST(ShowMessage, GoesToTheInstalledMessageBox)
{
    CRecordingMessageBox box;
    Services::SetMessageBox(&box);
    EXPECT_EQ(IDOK, ShowMessage("WARNING: something"));
    Services::SetMessageBox(nullptr);
    EXPECT_EQ(std::vector<std::string>{"WARNING: something"}, box.texts);
}

TEST(TextFunctions, CuttingTexts)
{
    EXPECT_EQ("name", LeftOfSubstring("name.ext", "."));
    EXPECT_EQ("noext", LeftOfSubstring("noext", "."));
    EXPECT_EQ("ext", RightOfSubstring("name.ext", "."));
    EXPECT_EQ("noext", RightOfSubstring("noext", "."));
    EXPECT_EQ("a.b", LeftOfLastChar("a.b.c", '.'));
    EXPECT_EQ("", LeftOfLastChar("noext", '.'));
    EXPECT_EQ("c", RightOfLastChar("a.b.c", '.'));
    EXPECT_EQ("", RightOfLastChar("noext", '.'));
}

TEST(TextFunctions, CharacterClasses)
{
    EXPECT_TRUE(IsNumeric(""));
    EXPECT_TRUE(IsNumeric("1.5e3"));
    EXPECT_TRUE(IsNumeric(" -2\t\n"));
    EXPECT_FALSE(IsNumeric("12a"));
    EXPECT_TRUE(IsDigit('0'));
    EXPECT_TRUE(IsDigit('9'));
    EXPECT_FALSE(IsDigit('a'));
    EXPECT_FALSE(IsDigit('.'));
    EXPECT_FALSE(IsDigit('\0'));
}

// The one place that tells where a text may hold a decimal comma: a comma between two
// digits, from the position asked on.
TEST(TextFunctions, FindCommaBetweenDigits)
{
    const struct
    {
        const char* text;
        std::size_t from;
        std::size_t at;
    } cases[] = {
        {"85,5", 0, 2},
        {"1,000 -4", 0, 1},
        {"100, 85.5", 0, std::string::npos},
        {"100 ,85", 0, std::string::npos},
        {",5", 0, std::string::npos},
        {"5,", 0, std::string::npos},
        {"1,2,3", 2, 3},
        {"1,2,3", 4, std::string::npos},
        {"", 0, std::string::npos},
        {"a,1", 0, std::string::npos},
        {"EQ-1,-3,5", 0, 7},
        {"EQ-1, -3,5", 0, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindCommaBetweenDigits(c.text, c.from), c.at) << '"' << c.text << '"';
}

// The one row reader decides both how many numbers a row holds and what they are.
TEST(TextFunctions, ReadNumberRowCountsAndReadsTheSameFields)
{
    const struct
    {
        const char* row;
        CNumberRow::EFault fault;
        int nNumbers;
        std::vector<double> values; // the first three
        const char* field;
    } cases[] = {
        {"  1.5 -2 ", CNumberRow::kNone, 2, {1.5, -2}, ""},
        {"7", CNumberRow::kNone, 1, {7}, ""},
        {"", CNumberRow::kNone, 0, {}, ""},
        {" \t ", CNumberRow::kNone, 0, {}, ""},
        {"\t3\t4\t5", CNumberRow::kNone, 3, {3, 4, 5}, ""},
        {"100.0, -3.5, 45, 0.99", CNumberRow::kNone, 4, {100, -3.5, 45}, ""},
        {"100,-3.5,45,0.99,1", CNumberRow::kNone, 5, {100, -3.5, 45}, ""},
        {"100 , 85", CNumberRow::kNone, 2, {100, 85}, ""},
        {"1e3\t+2\t-1E1", CNumberRow::kNone, 3, {1000, 2, -10}, ""},
        // A field is read whole or the row holds no number: never the number at its front.
        {"abc 12", CNumberRow::kNotANumber, 0, {}, "abc"},
        {"1 x 2", CNumberRow::kNotANumber, 1, {1}, "x"},
        {"1x 2", CNumberRow::kNotANumber, 0, {}, "1x"},
        {"3 1.0.5", CNumberRow::kNotANumber, 1, {3}, "1.0.5"},
        {"3 1e400", CNumberRow::kNotANumber, 1, {3}, "1e400"},
        {"3 -", CNumberRow::kNotANumber, 1, {3}, "-"},
        {"3 1-2", CNumberRow::kNotANumber, 1, {3}, "1-2"},
        {"3 5e", CNumberRow::kNotANumber, 1, {3}, "5e"},
        {"3 2.5e+", CNumberRow::kNotANumber, 1, {3}, "2.5e+"},
        {"3 +-1", CNumberRow::kNotANumber, 1, {3}, "+-1"},
        {"3 1..0", CNumberRow::kNotANumber, 1, {3}, "1..0"},
        {"3 nan", CNumberRow::kNotANumber, 1, {3}, "nan"},
        // Blanks separate the numbers: a comma between two digits is a decimal mark.
        {"1,5 2", CNumberRow::kDecimalComma, 0, {}, "1,5"},
        {"100, 85,5, 10", CNumberRow::kDecimalComma, 0, {}, "85,5"},
        // Commas alone separate: every comma does.
        {"1,5", CNumberRow::kNone, 2, {1, 5}, ""},
        // Numbers joined by another character: that character is named.
        {"20.0000;62.159", CNumberRow::kSeparator, 0, {}, ";"},
        {"20 62;1", CNumberRow::kSeparator, 1, {20}, ";"},
        {"100|85|3", CNumberRow::kSeparator, 0, {}, "|"},
        {"20;", CNumberRow::kNotANumber, 0, {}, "20;"},
        {"20;x", CNumberRow::kNotANumber, 0, {}, "20;x"},
        {"1000Hz;5", CNumberRow::kNotANumber, 0, {}, "1000Hz;5"},
        // Only a punctuation mark is named as a separator: a control character is none.
        {"20\x01"
         "62",
         CNumberRow::kNotANumber,
         0,
         {},
         "20\x01"
         "62"},
    };
    for (const auto& c : cases)
    {
        double values[3] = {-7, -7, -7};
        const CNumberRow row = ReadNumberRow(c.row, values, 3);
        EXPECT_EQ(row.fault, c.fault) << '"' << c.row << '"';
        EXPECT_EQ(row.field, c.field) << '"' << c.row << '"';
        if (row.fault == CNumberRow::kNone)
        {
            EXPECT_EQ(row.nNumbers, c.nNumbers) << '"' << c.row << '"';
        }
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(values[i], c.values[i]) << '"' << c.row << '"' << i;
        // Only the first three are stored; entries without a number keep theirs.
        for (std::size_t i = c.values.size(); i < 3; ++i)
            EXPECT_EQ(values[i], -7) << '"' << c.row << '"' << i;
    }
}

TEST(TextFunctions, ReadNumberRowTakesFieldsOfAnyLength)
{
    const std::string longNumber = "1." + std::string(500, '0') + "1";
    double v[2] = {0, 0};
    const CNumberRow row = ReadNumberRow(longNumber + " " + std::string(300, '2'), v, 2);
    EXPECT_EQ(row.fault, CNumberRow::kNone);
    EXPECT_EQ(row.nNumbers, 2);
    EXPECT_EQ(1.0, v[0]);
    EXPECT_EQ(2.2222222222222222e299, v[1]);
    // A field a message names is named by its start.
    const std::string longComma = std::string(100, '1') + ",5";
    EXPECT_EQ(ReadNumberRow("1 " + longComma, v, 2).field, std::string(40, '1') + "...");
}

// A row that commas alone separate notes two numbers that one comma joins where they may
// be one number written with a decimal comma or a thousands separator.
TEST(TextFunctions, ReadNumberRowNotesNumbersACommaMayJoin)
{
    const struct
    {
        const char* row;
        bool bJoined;
    } cases[] = {
        {"143.9371,86,5,-20.00000", true},
        {"143.9371,86.00000,-20,5", true},
        {"1,000,86", true},
        {"-3,5", true},
        {"100,85,45", true},
        {"143.9371,86.00000,-20.00000", false},
        {"143.9371,86.00000,-20.00000,0.97", false},
        {"100,-3", false},
        {"100,,5", false},
        {"1e3,5", false},
        {"100, 85", false},
        {"100 85 5", false},
        {"100,+5", false},
        // A thousands separator before a decimal point: "000.0" is three digits and more.
        {"1,000.0,85.5,-10.0", true},
        {"143.9371,86.00000,-20.00000,0,97", true},
        // Digits no one writes before a comma: a 0 in front of others.
        {"100.5,00,5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadNumberRow(c.row, nullptr, 0).bCommaJoined, c.bJoined) << c.row;
}

// The numbers a number written with commas stands for, each as it is written without them.
TEST(TextFunctions, CommaReadingsNameEveryReading)
{
    const struct
    {
        const char* number;
        const char* decimal;
        const char* thousands;
        const char* advice;
    } cases[] = {
        {"85,5", "85.5", "", "85.5"},
        {"-3,5e2", "-3.5e2", "", "-3.5e2"},
        {"3,000", "3.000", "3000",
         "3.000 where its comma is a decimal comma, or 3000 where it separates thousands"},
        {" +1,000.25 ", "", "+1000.25", "+1000.25"},
        {"12,345,678", "", "12345678", "12345678"},
        {"1234,567", "1234.567", "", "1234.567"},
        {"1,00", "1.00", "", "1.00"},
        {"1,000,00", "", "", ""},
        {"1.000,5", "", "", ""},
        {"1,000e3", "1.000e3", "1000e3",
         "1.000e3 where its comma is a decimal comma, or 1000e3 where it separates thousands"},
        {"85", "", "", ""},
        {",5", "", "", ""},
        {"a,5", "", "", ""},
        // A 0 before the comma is a decimal comma's: no one writes 500 as "0,500", and no
        // advice drops a digit ("0500") or changes one.
        {"0,5", "0.5", "", "0.5"},
        {"0,500", "0.500", "", "0.500"},
        {"-0,500", "-0.500", "", "-0.500"},
        {"+0,500", "+0.500", "", "+0.500"},
        {"0,500,000", "", "", ""},
        // Digits with a 0 in front of others are no number a person writes with a comma.
        {"00,500", "", "", ""},
        {"012,345", "", "", ""},
        {"1,000", "1.000", "1000",
         "1.000 where its comma is a decimal comma, or 1000 where it separates thousands"},
        {"-1,000", "-1.000", "-1000",
         "-1.000 where its comma is a decimal comma, or -1000 where it separates thousands"},
        {"10,000", "10.000", "10000",
         "10.000 where its comma is a decimal comma, or 10000 where it separates thousands"},
        {"1000,000", "1000.000", "", "1000.000"},
        {"1,5e3", "1.5e3", "", "1.5e3"},
        {"1,000.5e3", "", "1000.5e3", "1000.5e3"},
        {"1,000.", "", "1000.", "1000."},
        {"1,000,5", "", "", ""},
    };
    for (const auto& c : cases)
    {
        const CCommaReadings readings = CommaReadings(c.number);
        EXPECT_EQ(readings.decimal, c.decimal) << c.number;
        EXPECT_EQ(readings.thousands, c.thousands) << c.number;
        EXPECT_EQ(CommaReadingsAdvice(readings), c.advice) << c.number;
    }
}

// A row whose numbers commas alone separate read as the count of numbers a header names:
// every way of reading its fields so, and the one way where it is the only one and writes
// all its numbers alike.
TEST(TextFunctions, ReadRowAsMeantFindsEveryWayOfReadingTheRow)
{
    const struct
    {
        const char* row;
        int nColumns;
        int nWays;
        bool bMeant;
        std::vector<std::string> numbers;
    } cases[] = {
        // Every number with a decimal comma.
        {"53,7,85,5,-10,0", 3, 1, true, {"53.7", "85.5", "-10.0"}},
        {" 100,5,85,5 ", 2, 1, true, {"100.5", "85.5"}},
        {"0,5,85,5", 2, 1, true, {"0.5", "85.5"}},
        // A thousands separator before a point, the other numbers with points.
        {"1,000.0,85.5,-10.0", 3, 1, true, {"1000.0", "85.5", "-10.0"}},
        {"12,345,678.5,85.5", 2, 1, true, {"12345678.5", "85.5"}},
        // One way, but one number with a decimal comma among numbers without: a header that
        // names fewer columns than the file holds reads so too (100, 85, -10).
        {"100,85,-10", 2, 1, false, {"100.85", "-10"}},
        {"53,7,85,5,-10", 3, 1, false, {"53.7", "85.5", "-10"}},
        // Two ways or more: 100.85 and 5, or 100 and 85.5; 1.000 or 1000.
        {"100,85,5", 2, 2, false, {}},
        {"1,000,85.5,-10.0", 3, 2, false, {}},
        {"100,85,5,-10,0", 3, 2, false, {}},
        // None.
        {"100.5,85.5,-10.5,0.97", 3, 0, false, {}},
        {"100,,5,85,5", 2, 0, false, {}},
        {"00,5,85,5", 2, 0, false, {}},
        {"100,85", 3, 0, false, {}},
        {"100,x,5", 2, 0, false, {}},
        // Blanks separate: the commas are no part of a number.
        {"100, 85,5", 2, 0, false, {}},
        {"", 2, 0, false, {}},
    };
    for (const auto& c : cases)
    {
        const CMeantRow meant = ReadRowAsMeant(c.row, c.nColumns);
        EXPECT_EQ(meant.nWays, c.nWays) << c.row;
        EXPECT_EQ(meant.bMeant, c.bMeant) << c.row;
        EXPECT_EQ(meant.numbers, c.nWays == 1 ? c.numbers : std::vector<std::string>{}) << c.row;
        ASSERT_EQ(meant.values.size(), meant.numbers.size()) << c.row;
        for (std::size_t i = 0; i < meant.values.size(); ++i)
            EXPECT_EQ(meant.values[i], std::stod(meant.numbers[i])) << c.row;
    }
    // A row of many fields is read only as written.
    std::string many = "1";
    for (int i = 0; i < 70; ++i)
        many += ",1";
    EXPECT_EQ(ReadRowAsMeant(many, 36).nWays, 0);
}

TEST(FindStringInArray, FindsPartsAndSaysWhenNothingMatches)
{
    const std::vector<std::string> lines = {"#define COEF_A", "#define Gain", "end"};
    EXPECT_EQ(0, FindStringInArray("COEF", lines));
    EXPECT_EQ(1, FindStringInArray("Gain", lines));
    EXPECT_EQ(-1, FindStringInArray("gain", lines)); // case counts
    EXPECT_EQ(-1, FindStringInArray("x", {}));
}

TEST(ResourceString, LoadsTheTableAndEmptyForUnknownIds)
{
    EXPECT_EQ(".crv", CResourceString(154));
    EXPECT_EQ("Curve Files (*.crv) |*.crv||", CResourceString(156));
    EXPECT_EQ("Yes", CResourceString(203));
    EXPECT_EQ("No", CResourceString(204));
    EXPECT_EQ("YES", CResourceString(205));
    EXPECT_EQ("", CResourceString(1));
    EXPECT_EQ("", CResourceString());
}

TEST(HelpString, KeepsAWritableZeroTerminatedCopy)
{
    CHelpString missing(1);
    EXPECT_EQ('\0', missing.GetText()[0]);
    CHelpString yes(203);
    yes.GetText()[0] = 'y';
    EXPECT_STREQ("yes", yes.GetText());
    EXPECT_EQ("Yes", yes); // the text itself stays
}

TEST(NamedColor, ColourFollowsTheComponents)
{
    const CNamedColor orange("Orange", 255, 128, 0);
    EXPECT_EQ(COLORREF(0x000080FF), orange.GetColor());
    EXPECT_EQ(128, orange.GetGreen());
    const CNamedColor plain;
    EXPECT_EQ("Red", plain.GetName());
    EXPECT_EQ(COLORREF(0), plain.GetColor());
    CNamedColor c;
    c.Set("Blue", 0, 0, 255);
    EXPECT_EQ(COLORREF(0xFF0000), c.GetColor());
    EXPECT_EQ(255, c.GetBlue());
    EXPECT_EQ(0, c.GetRed());
}
