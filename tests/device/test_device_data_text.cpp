#include "device/DeviceDataCheck.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/EqFile.h"

#include "tests/device/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// The eight filters of the golden files: "parameters|words" per line.
CFilterBlock GoldenBlock()
{
    CFilterBlock block;
    std::istringstream in(ReadFile("filters.txt"));
    std::string line;
    while (std::getline(in, line))
    {
        const std::size_t bar = line.find('|');
        block.texts.push_back("!# " + line.substr(0, bar) + "\r\n");
        block.coefficientLines.push_back(line.substr(bar + 1) + "\r\n");
        ++block.count;
    }
    return block;
}

const CDeviceDataHeader kHeader{"test.eq", "3/7/26", 44100};
} // namespace

namespace
{
// The line (with or without its line end) read alone, as data of the family (bEntries).
CDataLine Read(const std::string& line, bool bEntries)
{
    return ReadDataLine(line.substr(0, line.find_first_of("\r\n")), bEntries);
}
} // namespace

TEST(DeviceDataText, GeneratesTheGoldenFilesAndNamesTheFiltersLeftOut)
{
    const CFilterBlock block = GoldenBlock();
    ASSERT_EQ(block.count, 8);
    struct
    {
        bool qzx2202;
        const char* file;
        std::vector<std::string> leftOut;
    } const cases[] = {{false, "qzx2201.eq", {"EQ-7", "EQ-8"}}, {true, "qzx2202.eq", {"EQ-8"}}};
    for (const auto& c : cases)
    {
        std::vector<std::string> lines, warnings;
        GenerateDeviceDataLines(lines, kHeader, block, RegisterCountOf(c.qzx2202), warnings);
        EXPECT_EQ(JoinDeviceDataLines(lines), ReadFile(c.file)) << c.file;
        ASSERT_EQ(warnings.size(), c.leftOut.size()) << c.file;
        for (std::size_t i = 0; i < warnings.size(); ++i)
            EXPECT_NE(warnings[i].find(c.leftOut[i] + " was left out"), std::string::npos)
                << warnings[i];
    }
}

TEST(DeviceDataText, LimitedWordsAreReportedOnlyForTheFiltersWritten)
{
    CFilterBlock block = GoldenBlock();
    block.warnings = {"Filter EQ-1: coefficient B0 was limited.",
                      "Filter EQ-8: coefficient A2 was limited."};
    block.warningEntries = {0, 7};
    std::vector<std::string> lines, warnings;
    GenerateDeviceDataLines(lines, kHeader, block, RegisterCountOf(false), warnings);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("EQ-7 was left out"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("EQ-8 was left out"), std::string::npos) << warnings[1];
    EXPECT_EQ(warnings[2], block.warnings[0]);
}

TEST(DeviceDataText, NoActiveFilterGivesTheHeaderAndTheFixedLines)
{
    std::vector<std::string> lines, warnings;
    GenerateDeviceDataLines(lines, kHeader, CFilterBlock{}, 6, warnings);
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[9], "!# Filter Parameters\r\n");
    EXPECT_EQ(lines[10], "4 -6.0 Volume\r\n");
    EXPECT_EQ(lines[14], "$8 -70.0 Mixer2\r\n");
    EXPECT_TRUE(warnings.empty());
}

TEST(DeviceDataText, ReadsBackTheGoldenFileWhateverItsLineEnds)
{
    const std::string crlf = ReadFile("qzx2202.eq");
    std::string lf;
    for (char ch : crlf)
        if (ch != '\r')
            lf += ch;
    const std::pair<std::string, std::size_t> cases[] = {
        {crlf, 36u}, {lf, 36u}, {lf + "tail", 37u}};
    for (const auto& [text, count] : cases)
    {
        const std::vector<std::string> lines = SplitDeviceDataText(text);
        ASSERT_EQ(lines.size(), count);
        for (const std::string& l : lines)
            EXPECT_EQ(l.substr(l.size() - 2), "\r\n");
        EXPECT_EQ(JoinDeviceDataLines(lines).substr(0, crlf.size()), crlf);
        EXPECT_TRUE(HasFilterParameterSection(lines));
    }
}

// Every line end a text may hold gives one line of the one form, and the file written of
// the lines reads back as the same lines.
TEST(DeviceDataText, EveryLineEndEndsOneLineAndTheWrittenTextReadsBackTheSame)
{
    const struct
    {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\nc", {"a\r\n", "b\r\n", "c\r\n"}},
        {"Yes, 2\r5\r\n", {"Yes, 2\r\n", "5\r\n"}},
        {"a\r\r\n", {"a\r\n", "\r\n"}},
        {"a\n\rb", {"a\r\n", "\r\n", "b\r\n"}},
        {"\r", {"\r\n"}},
        {"a\r", {"a\r\n"}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(SplitDeviceDataText(c.text), c.lines) << c.text;
        EXPECT_EQ(SplitDeviceDataText(DeviceDataFileText(c.lines)), c.lines) << c.text;
    }
    // Lines in hand that hold a lone carriage return are written as the lines it ends.
    EXPECT_EQ(DeviceDataFileText({"Yes, 2\r5\r\n", "x\n"}), "Yes, 2\r\n5\r\nx\r\n");
}

TEST(DeviceDataText, NameAndDateRewrites)
{
    std::vector<std::string> lines = SplitDeviceDataText(ReadFile("qzx2201.eq"));
    EXPECT_TRUE(SetNameLine("/home/u/speaker.eq", lines));
    EXPECT_EQ(lines[0], "! NAME: /home/u/speaker.eq\r\n");
    EXPECT_TRUE(SetDateLine("12/10/26", lines));
    EXPECT_EQ(lines[1], "! Date                : 12/10/26\r\n");

    std::vector<std::string> noName = {"! Title\r\n", "x\r\n"};
    EXPECT_FALSE(SetNameLine("a.eq", noName));
    EXPECT_FALSE(SetDateLine("1/1/26", noName));
    EXPECT_EQ(noName, (std::vector<std::string>{"! Title\r\n", "x\r\n"}));

    std::vector<std::string> empty;
    EXPECT_FALSE(SetNameLine("a.eq", empty));
    EXPECT_TRUE(empty.empty());

    // A filter's line is no NAME line: rewritten, it would read back as another filter.
    std::vector<std::string> filterFirst = {"!# EQ-NAME:1, 6.0, 2.0, 100.0, No, Yes, 1\r\n"};
    EXPECT_FALSE(SetNameLine("a.eq", filterFirst));
    EXPECT_EQ(filterFirst[0], "!# EQ-NAME:1, 6.0, 2.0, 100.0, No, Yes, 1\r\n");
}

TEST(DeviceDataText, FilterBlockGrowsTheArrayPastAnyFixedSize)
{
    std::vector<std::string> lines(250, "keep\r\n"), warnings;
    const CFilterBlock block = GoldenBlock();
    EXPECT_EQ(WriteFilterBlock(lines, 245, block, 7, warnings), 245 + 21);
    ASSERT_EQ(lines.size(), 266u);
    EXPECT_EQ(lines[244], "keep\r\n");
    EXPECT_EQ(lines[252].substr(0, 3), "0A ");
    EXPECT_EQ(lines[265].substr(0, 3), "19 ");
}

TEST(EqFile, WritesCrLfAtomicallyAndReadsBack)
{
    const std::string dir = ::testing::TempDir();
    const std::string path = dir + "/device_data_roundtrip.eq";
    const std::vector<std::string> golden = SplitDeviceDataText(ReadFile("qzx2201.eq"));
    std::string error;
    ASSERT_TRUE(CEqFile::WriteLines(path, golden, error)) << error;
    EXPECT_EQ(ReadFileBytes(path), ReadFile("qzx2201.eq"));

    std::vector<std::string> back;
    ASSERT_TRUE(CEqFile::ReadLines(path, back, error)) << error;
    EXPECT_EQ(back, golden);
}

TEST(EqFile, FailuresAreReportedAndChangeNothing)
{
    // No file, a folder, and a file far larger than any device data.
    const std::string huge = ::testing::TempDir() + "/device_data_huge.eq";
    std::ofstream(huge) << "! NAME: x\r\n";
    std::filesystem::resize_file(huge, CEqFile::kMaxFileBytes + 1);
    std::vector<std::string> lines = {"keep\r\n"};
    std::string error;
    for (const std::string& path :
         {std::string("/nonexistent/dir/a.eq"), ::testing::TempDir(), huge})
    {
        error.clear();
        EXPECT_FALSE(CEqFile::ReadLines(path, lines, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_EQ(lines, std::vector<std::string>{"keep\r\n"}) << path;
    }
    std::filesystem::remove(huge);
    error.clear();
    EXPECT_FALSE(CEqFile::WriteLines("/nonexistent/dir/a.eq", lines, error));
    EXPECT_FALSE(error.empty());
}

TEST(DeviceDataRecords, OnlyTheLinesAChipIsProgrammedFromCount)
{
    const struct
    {
        const char* line;
        bool eq;
        bool family;
    } cases[] = {
        {"0A 010000 010111 010222 010333 010444\r\n", true, false},
        {"19 7FFFFF 000000 000000 000000 000000\r\n", true, false},
        {"21 000000 000000 000000 000000 000000    Left Loudness Biquad\r\n", true, false},
        {"4 -6.0 Volume\r\n", true, false},
        {"$8 -70.0 Mixer2\r\n", true, false},
        {"! Channel Number 1\r\n", false, true},
        {"Q1\r\n", false, true},
        {"Q10\r\n", false, true},
        {" 00 FF 24 A2\r\n", false, true},
        {"34 00FF24A2 FF80D5C5 00006AE2 00000000 FFFF951E\r\n", false, true},
        // Header and comment lines of either family, and what a measurement holds.
        {"! NAME: test.eq\r\n", false, false},
        {"!# Filter Parameters\r\n", false, false},
        {"!# EQ-1, 6.000000, 2.000000, 100.000000, No, Yes, 1\r\n", false, false},
        {"13 5 20\r\n", false, false},
        {"13 -5 20 1 1 1\r\n", false, false},
        {"4 -6.0 12.0\r\n", false, false},
        {"4 -6.0 Volume NAME: speaker.eq\r\n", true, false},
        {"4 -6.0 12 Volume\r\n", false, false},
        // Lines that begin with a setting's register but set none of the chip's settings.
        {"5 inch Woofer\r\n", false, false},
        {"7 Mixer1 setting, see manual\r\n", false, false},
        {"5 -3.0 Woofer\r\n", false, false},
        {"44 -6.0 Volume\r\n", false, false},
        {"   20.0000, -12.00000,  45.00000\r\n", false, false},
        {"Q\r\n", false, false},
        {"QZ\r\n", false, false},
        {" 00 FF 24\r\n", false, false},
        {"! Channel Number one\r\n", false, false},
        {"", false, false},
        // Blanks and tabs that end a line, which no one sees, change nothing.
        {"0A 010000 010111 010222 010333 010444 \r\n", true, false},
        {"19 7FFFFF 000000 000000 000000 000000\t\r\n", true, false},
        {"4 -6.0 Volume \r\n", true, false},
        {"$8 -70.0 Mixer2\t\r\n", true, false},
        {"! Channel Number 1 \r\n", false, true},
        {"! Channel Number 1\t\r\n", false, true},
        {"Q1 \r\n", false, true},
        {"Q10\t\r\n", false, true},
        {" 00 FF 24 A2 \r\n", false, true},
        {"34 00FF24A2 FF80D5C5 00006AE2 00000000 FFFF951E\t\r\n", false, true},
        {"A6 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\t\r\n", false, true},
        {" \t\r\n", false, false},
        // A setting's words parted by tabs or by more than one blank read as they always have.
        {"4\t-6.0\tVolume\r\n", true, false},
        {"5  0.0  Treble\r\n", true, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Read(c.line, false).IsData(), c.eq) << c.line;
        EXPECT_EQ(Read(c.line, true).IsData(), c.family) << c.line;
    }
}

// The Sample Rate line is read as a person writes the rate: in Hz with a comma or a point
// between its thousands ("48,000 Hz", "48.000 Hz", as a spreadsheet or another locale writes
// them) it is that rate, not 48 Hz; in kHz with a decimal comma ("44,1 kHz") the rate itself.
TEST(DeviceDataRecords, TheSampleRateLineReadsAsAPersonWritesTheRate)
{
    const struct
    {
        const char* line;
        int nFromHz, nToHz;
    } cases[] = {
        {"! Sample Rate         : 48 K Hz", 48000, 49000},
        {"! Sample Rate         : 44 K Hz", 44000, 45000},
        {"! Sample Rate         : 48000 Hz", 48000, 48001},
        {"! Sample Rate         : 48,000 Hz", 48000, 48001},
        {"! Sample Rate         : 48.000 Hz", 48000, 48001},
        {"! Sample Rate         : 44,100 Hz", 44100, 44101},
        {"! Sample Rate         : 44.100 Hz", 44100, 44101},
        {"! Sample Rate         : 192.000 Hz", 192000, 192001},
        {"! Sample Rate         : 48.000,0 Hz", 48000, 48001},
        {"! Sample Rate         : 48,000.0 Hz", 48000, 48001},
        {"! Sample Rate         : 44,1 kHz", 44100, 44101},
        {"! Sample Rate         : 44.1 kHz", 44100, 44101},
        {"! Sample Rate         : 48,0 K Hz", 48000, 48001},
        {"! Sample Rate         : 48,000", 48000, 48001},
        {"! Sample Rate         : 48.000", 48000, 48001},
    };
    for (const auto& c : cases)
    {
        const CRateLine rate = CDeviceDataReading({std::string(c.line) + "\r\n"}, false).RateLine();
        ASSERT_TRUE(rate.claim) << c.line;
        EXPECT_EQ(rate.claim->nFromHz, c.nFromHz) << c.line;
        EXPECT_EQ(rate.claim->nToHz, c.nToHz) << c.line;
    }
    // A number that reads neither way says no rate: the line does not read.
    for (const char* line : {"! Sample Rate : 4,8,0 Hz", "! Sample Rate : 4.8,0,0 Hz"})
    {
        const CRateLine rate = CDeviceDataReading({std::string(line) + "\r\n"}, false).RateLine();
        EXPECT_TRUE(rate.bFound && !rate.bRead && !rate.claim) << line;
    }
}

// A fixed setting's value is read whole as one level: read from the front, "-6.0dB" was
// -6, and "-99999999999999999999999.0" a volume no chip holds. Each such line is named;
// a line of another shape is none of the settings'.
TEST(DeviceDataRecords, AFixedSettingHoldsALevelReadWhole)
{
    const struct
    {
        const char* line;
        const char* value; // null: no fault
    } cases[] = {
        {"4 -6.0 Volume\r\n", nullptr},
        {"4 -10.0 Volume\r\n", nullptr},
        {"$8 -70.0 Mixer2\r\n", nullptr},
        {"5 +1e3 Treble\r\n", nullptr},
        {"6 1000 Bass", nullptr},
        {"4 -6.0 Volume NAME: speaker.eq\r\n", nullptr},
        {"4 -99999999999999999999999.0 Volume\r\n", "-99999999999999999999999.0"},
        {"4 abc Volume\r\n", "abc"},
        {"4 -6.0dB Volume\r\n", "-6.0dB"},
        {"5 1000.5 Treble\r\n", "1000.5"},
        {"6 nan Bass\r\n", "nan"},
        {"7 -1,5 Mixer1\r\n", "-1,5"},
        {"4 -6.0 12.0\r\n", nullptr},
        {"13 5 20\r\n", nullptr},
        {"! 4 abc Volume\r\n", nullptr},
        {"45x 1 Volume\r\n", nullptr},
        // The user's own lines: no setting of the chip, whatever their words.
        {"5 inch Woofer\r\n", nullptr},
        {"4 way active crossover\r\n", nullptr},
        {"6 dB Boost below 80 Hz\r\n", nullptr},
        {"7 Mixer1 setting, see manual\r\n", nullptr},
        {"4 -6.0 Bass\r\n", nullptr},
    };
    for (const auto& c : cases)
    {
        const CDataLine read = Read(c.line, false);
        const std::string fault = read.kind == EDataLine::kSetting ? read.settingFault : "";
        if (!c.value)
        {
            EXPECT_EQ(fault, "") << c.line;
            continue;
        }
        const std::string line = c.line;
        const std::string name =
            line.substr(line.rfind(' ') + 1, line.find('\r') - line.rfind(' ') - 1);
        EXPECT_EQ(fault, std::string("holds \"") + c.value + "\" where the level of the " + name +
                             " setting belongs: one number of dB from -1000 to 1000 in digits "
                             "alone, such as -6.0")
            << c.line;
        // It is still a line of device data: the text holds data, and the fault is named.
        EXPECT_TRUE(read.IsData()) << c.line;
    }
}

// A line a person reads as the chip's data, but that does not read whole, is damaged: a
// register name (or a channel's tag, or an entry's head) after blanks or tabs, in either
// case, then coefficient words whatever parts them, or a line of data with a filter joined
// to it. Notes that begin with a number or a register's name stay notes, however many
// numbers they hold; lines that read whole are no damaged lines.
TEST(DeviceDataRecords, ALineAPersonReadsAsTheChipsDataReadsWholeOrIsDamaged)
{
    const struct
    {
        const char* line;
        bool eq;     // damaged in QZX2201/QZX2202 data
        bool family; // damaged in QZX2410/QZX6060 data
    } cases[] = {
        {" 13 0FF50A E0907C 0FBFEA E0907C 0FB4F5\r\n", true, false},
        {"\t13 0FF50A E0907C 0FBFEA E0907C 0FB4F5\r\n", true, false},
        {"131041F8 E278B3 0EECFD E278B3 0F2EF5\r\n", true, false},
        {"13 1041F8,E278B3,0EECFD,E278B3,0F2EF5\r\n", true, false},
        {"13 1041F8;E278B3;0EECFD;E278B3;0F2EF5\r\n", true, false},
        {"15: 100F94 E278B3 0EECFD E278B3 0F2EF5\r\n", true, false},
        {"0c 030000 030111 030222 030333 030444\r\n", true, false},
        {"21 000000 000000 000000 000000 000000!#EQ-9, -3.5, 200.0, 1000.0, No, Yes, 8\r\n", true,
         false},
        {"4 -6.0 Volume!#EQ-9, -3.5, 200.0, 1000.0, No, Yes, 8\r\n", true, false},
        {"4f 00800000 FF800000 00400000 FFC00000 00000000\r\n", false, true},
        {" 35 00800000 FF800000 00400000 FFC00000 00000000\r\n", false, true},
        {"3400800000 FF800000 00400000 FFC00000 00000000\r\n", false, true},
        {" Q2\r\n", false, true},
        {"q2\r\n", false, true},
        {"Q2:\r\n", false, true},
        {"Q2 00 80 00 00\r\n", false, true},
        {"A6 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00!#EQ-9, -3.5, 200.0, "
         "1000.0, No, Yes, 8\r\n",
         false, true},
        {" A6 00 80 00 00\r\n", false, true},
        {"! Channel Number 1!#EQ-9, -3.5, 200.0, 1000.0, No, Yes, 8\r\n", false, true},
        // A fixed setting written otherwise: indented, its name in other letters, its words
        // parted otherwise, a colon after its register, a unit after its level.
        {" 4 -6.0 Volume\r\n", true, false},
        {"\t5 0.0 Treble\r\n", true, false},
        {"4 -6.0 volume\r\n", true, false},
        {"6 0.0 BASS\r\n", true, false},
        {"4,-6.0,Volume\r\n", true, false},
        {"7;-12.0;Mixer1\r\n", true, false},
        {"4: -6.0 Volume\r\n", true, false},
        {"$8:-70.0 mixer2\r\n", true, false},
        {"4 -6.0 dB Volume\r\n", true, false},
        {"7 -12.0 DB mixer1 \r\n", true, false},
        {"4 -6.0 Volume;\r\n", true, false},
        {"4, abc, Volume\r\n", true, false},
        {" 4 -6.0 volume!#EQ-9, -3.5, 200.0, 1000.0, No, Yes, 8\r\n", true, false},
        // A fixed setting with one slip, or cut short.
        {"4 - 6.0 Volume\r\n", true, false},
        {"4 -6.0 Vol\r\n", true, false},
        {"Volume -6.0\r\n", true, false},
        {"Volume: -6.0 dB\r\n", true, false},
        {"4 -6.0\r\n", true, false},
        {"$8 -70.0 Mix\r\n", true, false},
        {"7 - 0F6B4512.0 Mixer1\r\n", true, false},
        // Read whole: words in small letters, a filter joined after a blank or to an entry's
        // head, blanks and tabs that end a line (which no one sees).
        {"13 1041f8 e278b3 0eecfd e278b3 0f2ef5\r\n", false, false},
        {"13 1041F8 E278B3 0EECFD E278B3 0F2EF5 !#EQ-9, -3.5, 200.0, 1000.0, No, Yes, 8\r\n", false,
         false},
        {"4 -6.0 Volume !#EQ-9, -3.5, 200.0, 1000.0, No, Yes, 8\r\n", false, false},
        {"Q2!#EQ-9, -3.5, 200.0, 1000.0, No, Yes, 8\r\n", false, false},
        {"34 00800000 ff800000 00400000 ffc00000 00000000\r\n", false, false},
        {"13 1041F8 E278B3 0EECFD E278B3 0F2EF5\t\r\n", false, false},
        {"13 1041F8 E278B3 0EECFD E278B3 0F2EF5 \t\r\n", false, false},
        {"4 -6.0 Volume\t\r\n", false, false},
        {"4\t-6.0\tVolume\r\n", false, false},
        {"Q2 \r\n", false, false},
        {"Q2 !#EQ-9, -3.5, 200.0, 1000.0, No, Yes, 8\r\n", false, false},
        {" 00 80 00 00\t\r\n", false, false},
        {"! Channel Number 1 \r\n", false, false},
        {"A6 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 \r\n", false, false},
        {"34 00800000 FF800000 00400000 FFC00000 00000000\t\r\n", false, false},
        // Notes.
        {"150 Hz port tuning\r\n", false, false},
        {"15 dB pad on the tweeter\r\n", false, false},
        {"15 inch woofer\r\n", false, false},
        {"5A Hz\r\n", false, false},
        {"10 dB at 1 kHz, 3 dB at 10 kHz\r\n", false, false},
        {"1500 Hz crossover, 24 dB/oct\r\n", false, false},
        {"1300 1400 1500 Hz measured\r\n", false, false},
        {"1000000 cycles tested\r\n", false, false},
        {"13th of May\r\n", false, false},
        {"Q3 2019 review\r\n", false, false},
        {"4F Face plate\r\n", false, false},
        {"AB listening test: 3 of 5 preferred\r\n", false, false},
        {"! 13 1041F8 E278B3 0EECFD E278B3 0F2EF5\r\n", false, false},
        {"5 inch Woofer\r\n", false, false},
        {"7 Mixer1 setting, see manual\r\n", false, false},
        {"4 way active crossover, volume knob\r\n", false, false},
        {"6 dB Boost below 80 Hz\r\n", false, false},
        {"4 -6.0 Bass\r\n", false, false},
        {"44 -6.0 volume\r\n", false, false},
        {"4 Volume\r\n", false, false},
        {"Bass 6 dB boost below 80 Hz\r\n", false, false},
        {"Volume knob at -6.0\r\n", false, false},
        {"4 -6.0 Vol knob\r\n", false, false},
        {"! 4 -6.0 volume\r\n", false, false},
        {"150 Hz port tuning \r\n", false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Read(c.line, false).bDamaged, c.eq) << c.line;
        EXPECT_EQ(Read(c.line, true).bDamaged, c.family) << c.line;
    }
}

// The words of a QZX2410/QZX6060 entry whose head a person deleted read as a filter lost: each
// such word line is named, by its number, as a line that programs nothing. An entry's head
// holds the five word lines right after it, an entry's head written otherwise too (named
// itself), and so does the QZX2410 loudness block's "L"; one after a note is on its own. An
// entry of six word lines holds a word written twice: the chip reads no section of it, and
// its head and every word are named, the one written twice among them (the sixth alone was
// named, which is the entry's intact fifth word). In QZX2201/QZX2202 data such lines are
// notes.
TEST(DeviceDataRecords, AnEntrysWordsWithoutItsHeadAreNamed)
{
    std::vector<std::string> lines = {"! Channel Number 1\r\n", "Q1\r\n"};
    const auto words = [&lines](int n)
    {
        for (int i = 0; i < n; ++i)
            lines.push_back(" 00 80 00 0" + std::to_string(i) + "\r\n");
    };
    words(10); // lines 3 to 12: Q1's, then the five of the head deleted
    lines.push_back("L\r\n");
    words(5); // 14 to 18
    lines.push_back(" Q3\r\n");
    words(5); // 20 to 24
    lines.push_back("Q4 \r\n");
    words(6); // 26 to 31
    lines.push_back("! a note\r\n");
    words(1); // 33
    const std::string notice = RegisterLikeNotesNotice(lines, FamilyDataRules(false, 48000));
    std::vector<int> named;
    for (std::size_t p = notice.find("\nline "); p != std::string::npos;
         p = notice.find("\nline ", p + 1))
        named.push_back(std::stoi(notice.substr(p + 6)));
    EXPECT_EQ(named, (std::vector<int>{8, 9, 10, 11, 12, 19, 25, 26, 27, 28, 29, 30, 31, 33}))
        << notice;
    EXPECT_EQ(notice.rfind("These lines begin with a register name of the QZX241X, an entry head "
                           "\"Q<n>\", an entry's word or the channel line but do not read as such "
                           "lines: ",
                           0),
              0u)
        << notice;
    EXPECT_EQ(RegisterLikeNotesNotice(lines, EqDataRules(48000)), "");
    const CDeviceDataReading reading(lines, true);
    EXPECT_EQ(std::count_if(reading.Lines().begin(), reading.Lines().end(),
                            [](const CDataLine& line)
                            { return line.kind == EDataLine::kWord && line.entry < 0; }),
              6);
}

// The bound of a device data file counts the bytes of the file as it is: 999,999 bytes with
// LF line ends open (each line then ends in CR LF in hand). Written, every line end is CR LF
// and the file would be larger than the reader takes, so the writer refuses it, naming the
// bytes it would hold; the older file keeps its bytes.
TEST(EqFile, TheSizeBoundCountsTheBytesOfTheFileAsItIs)
{
    std::string text;
    for (const char c : ReadFile("qzx2201.eq"))
        if (c != '\r')
            text += c;
    const std::size_t size = 999999;
    while (text.size() + 16 < size)
        text += "!\n"; // a comment line: a third larger with CR LF
    text += "! " + std::string(size - text.size() - 3, 'y') + "\n";
    ASSERT_EQ(text.size(), size);
    const std::string path = ::testing::TempDir() + "/device_data_lf.eq";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(CEqFile::ReadDeviceData(path, EqDataRules(48000), lines, error)) << error;
    EXPECT_EQ(JoinDeviceDataLines(lines).size(), size + lines.size());

    const std::string written = ::testing::TempDir() + "/device_data_crlf.eq";
    std::ofstream(written, std::ios::binary | std::ios::trunc) << "older\r\n";
    EXPECT_FALSE(CEqFile::WriteDeviceData(written, lines, EqDataRules(48000), error));
    EXPECT_EQ(error, "The device data was not written to \"" + written +
                         "\": written with its line ends as CR LF it holds " +
                         std::to_string(size + lines.size()) + " bytes, more than the " +
                         std::to_string(CEqFile::kMaxFileBytes) +
                         " that device data is read from.");
    EXPECT_TRUE(ReadFileBytes(written) == "older\r\n");
    std::filesystem::remove(path);
    std::filesystem::remove(written);
}
