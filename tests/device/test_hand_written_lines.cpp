// Lines of device data written or edited by hand, in the forms a person reads as the chip's
// data: every command that reads the data (the open, the editor's OK, the additive restart,
// Replace Filter Parameters Grid Data with QZX2xxx Data, Add, Replace QZX2xxx Data with Data
// from the Filter Parameters Grid, the loudness merge) reads such a line whole or names it,
// and a named line programs nothing, before a Replace or after it.
#include "tests/device/ChipDataFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace
{
using Cmd = CDeviceDataCommands;

// The filter a person joins to a line of the data.
const char kJoinedFilter[] = "EQ-9, -3.500000, 200.000000, 1000.000000, No, Yes, 8";

// What the line written otherwise stands for.
enum class ELine
{
    kRegister,  // a register line of a filter's section (of the second bank: the restart reads it)
    kFirstBank, // a QZX2201/QZX2202 register line of the first bank, which nothing reads back
    kEntry,     // a QZX2410/QZX6060 entry's head "Q<n>", its five words after it
    kChannel,   // a QZX2410/QZX6060 loudness channel line
    kSetting,   // a QZX2201/QZX2202 fixed setting
    kWord,      // a QZX2410/QZX6060 entry's word line
    kChannelNumber, // the QZX2410/QZX6060 channel line "! Channel Number <n>"
};

// A line of the data as the program writes it (the one that begins with begins), written
// otherwise by hand.
struct CHandForm
{
    const char* what;
    bool bFamily;       // QZX2410/QZX6060 data; else QZX2201/QZX2202
    const char* begins; // the line the program wrote
    ELine line;
    std::string (*write)(const std::string& text);
    bool bNamed;    // named by every command that reads the data; else read whole
    bool bFilter;   // a filter joined to it, which the read-back takes
    bool bNoteKept; // Replace keeps it as a note, "! " before it
};

std::string Indented(const std::string& text)
{
    return " " + text;
}
std::string TabIndented(const std::string& text)
{
    return "\t" + text;
}
std::string BlankLost(const std::string& text)
{
    std::string written = text;
    written.erase(written.find(' '), 1);
    return written;
}
// The words after the name parted by separator instead of blanks.
std::string PartedBy(const std::string& text, char separator)
{
    std::string written = text;
    std::replace(written.begin() + std::ptrdiff_t(written.find(' ') + 1), written.end(), ' ',
                 separator);
    return written;
}
std::string Commas(const std::string& text)
{
    return PartedBy(text, ',');
}
std::string Semicolons(const std::string& text)
{
    return PartedBy(text, ';');
}
std::string ColonAfterName(const std::string& text)
{
    std::string written = text;
    return written.insert(written.find(' '), ":");
}
// Every blank parted by separator instead.
std::string EveryBlank(const std::string& text, char separator)
{
    std::string written = text;
    std::replace(written.begin(), written.end(), ' ', separator);
    return written;
}
std::string Tabs(const std::string& text)
{
    return EveryBlank(text, '\t');
}
std::string EveryComma(const std::string& text)
{
    return EveryBlank(text, ',');
}
std::string EverySemicolon(const std::string& text)
{
    return EveryBlank(text, ';');
}
// A unit after a setting's level: "4 -6.0 dB Volume".
std::string UnitAfterLevel(const std::string& text)
{
    std::string written = text;
    return written.insert(written.find(' ', written.find(' ') + 1), " dB");
}
std::string TrailingBlank(const std::string& text)
{
    return text + " ";
}
std::string TrailingTab(const std::string& text)
{
    return text + "\t";
}
std::string Lowered(const std::string& text)
{
    std::string lowered = text;
    for (char& c : lowered)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}
std::string NameInSmallLetters(const std::string& text)
{
    return Lowered(text.substr(0, 2)) + text.substr(2);
}
std::string WordsInSmallLetters(const std::string& text)
{
    return text.substr(0, 3) + Lowered(text.substr(3));
}
std::string FilterJoined(const std::string& text)
{
    return text + "!#" + kJoinedFilter;
}
std::string SmallTabIndented(const std::string& text)
{
    return "\t" + NameInSmallLetters(text);
}
// A setting's name (its last word) in other letters.
std::string SettingNameInSmallLetters(const std::string& text)
{
    const std::size_t name = text.rfind(' ') + 1;
    return text.substr(0, name) + Lowered(text.substr(name));
}

const CHandForm kForms[] = {
    {"indented by a blank", false, "13 ", ELine::kRegister, &Indented, true, false, false},
    {"indented by a tab", false, "14 ", ELine::kRegister, &TabIndented, true, false, false},
    {"the blank after the name lost", false, "13 ", ELine::kRegister, &BlankLost, true, false,
     false},
    {"words parted by commas", false, "13 ", ELine::kRegister, &Commas, true, false, false},
    {"words parted by semicolons", false, "14 ", ELine::kRegister, &Semicolons, true, false, false},
    {"a colon after the name", false, "15 ", ELine::kRegister, &ColonAfterName, true, false, false},
    {"the name in small letters", false, "0C ", ELine::kFirstBank, &NameInSmallLetters, true, false,
     false},
    {"the words in small letters", false, "13 ", ELine::kRegister, &WordsInSmallLetters, false,
     false, false},
    {"a filter joined to the last word", false, "16 ", ELine::kRegister, &FilterJoined, true, true,
     true},
    {"a filter joined to a setting", false, "4 -6.0 Volume", ELine::kSetting, &FilterJoined, true,
     true, true},
    {"indented by a blank", true, "34 ", ELine::kRegister, &Indented, true, false, false},
    {"the name in small letters", true, "4F ", ELine::kRegister, &NameInSmallLetters, true, false,
     false},
    {"indented by a tab, the name in small letters", true, "3A ", ELine::kRegister,
     &SmallTabIndented, true, false, false},
    {"the blank after the name lost", true, "34 ", ELine::kRegister, &BlankLost, true, false,
     false},
    {"words parted by commas", true, "4F ", ELine::kRegister, &Commas, true, false, false},
    {"a colon after the name", true, "3A ", ELine::kRegister, &ColonAfterName, true, false, false},
    {"the words in small letters", true, "34 ", ELine::kRegister, &WordsInSmallLetters, false,
     false, false},
    {"an entry's head indented", true, "Q2", ELine::kEntry, &Indented, true, false, false},
    {"an entry's head in small letters", true, "Q3", ELine::kEntry, &Lowered, true, false, false},
    {"a filter joined to an entry's head", true, "Q4", ELine::kEntry, &FilterJoined, false, true,
     false},
    {"a filter joined to a channel line", true, "A6 ", ELine::kChannel, &FilterJoined, true, true,
     true},
    {"a channel line indented", true, "A6 ", ELine::kChannel, &Indented, true, false, false},
    {"a channel line's name in small letters", true, "A6 ", ELine::kChannel, &NameInSmallLetters,
     true, false, false},
    // The fixed settings written otherwise: named, save parted by tabs as they always read.
    {"a setting indented", false, "4 -6.0 Volume", ELine::kSetting, &Indented, true, false, false},
    {"a setting's name in small letters", false, "5 0.0 Treble", ELine::kSetting,
     &SettingNameInSmallLetters, true, false, false},
    {"a setting parted by commas", false, "6 0.0 Bass", ELine::kSetting, &EveryComma, true, false,
     false},
    {"a setting parted by semicolons", false, "7 -12.0 Mixer1", ELine::kSetting, &EverySemicolon,
     true, false, false},
    {"a colon after a setting's register", false, "$8 -70.0 Mixer2", ELine::kSetting,
     &ColonAfterName, true, false, false},
    {"a unit after a setting's level", false, "4 -6.0 Volume", ELine::kSetting, &UnitAfterLevel,
     true, false, false},
    {"a setting parted by tabs", false, "6 0.0 Bass", ELine::kSetting, &Tabs, false, false, false},
    // A blank or a tab that ends a line, which no one sees, changes nothing.
    {"a blank after a setting", false, "5 0.0 Treble", ELine::kSetting, &TrailingBlank, false,
     false, false},
    {"a tab after a register line", false, "13 ", ELine::kRegister, &TrailingTab, false, false,
     false},
    {"a blank after a register line", false, "0D ", ELine::kFirstBank, &TrailingBlank, false, false,
     false},
    {"a tab after a register line", true, "4F ", ELine::kRegister, &TrailingTab, false, false,
     false},
    {"a blank after an entry's head", true, "Q2", ELine::kEntry, &TrailingBlank, false, false,
     false},
    {"a tab after an entry's word line", true, " ", ELine::kWord, &TrailingTab, false, false,
     false},
    {"a blank after the channel line", true, "! Channel Number 1", ELine::kChannelNumber,
     &TrailingBlank, false, false, false},
    {"a tab after a loudness channel line", true, "A6 ", ELine::kChannel, &TrailingTab, false,
     false, false},
};

// A loudness channel 1 line as a person writes it: the register and its pairs.
std::string ChannelLine()
{
    std::string line = "A6";
    for (int i = 0; i < 20; ++i)
        line += " 00";
    return line + "\r\n";
}

std::string FamilyOf(EDeviceId id)
{
    return IsEq(id) ? "QZX2201/QZX2202" : id == kDeviceQZX6060 ? "QZX606X" : "QZX241X";
}

class HandWrittenLinesTest : public ChipDataTest
{
protected:
    // The data of the chip with kFiveGrids' filters, as the program saves it; of the QZX2410
    // and QZX6060 with register lines and channel 1's loudness line beside the entries.
    std::vector<std::string> WrittenData(EDeviceId id)
    {
        SetGridsTo(kFiveGrids);
        std::vector<std::string> lines =
            SplitDeviceDataText(ReadFileBytes(SaveDataOf(id, "whole")));
        if (!IsEq(id))
        {
            lines.insert(lines.end(), std::begin(kFamilyRegisterLines),
                         std::end(kFamilyRegisterLines));
            lines.push_back(ChannelLine());
        }
        return lines;
    }
    std::string Write(EDeviceId id, const std::string& name, const std::vector<std::string>& lines)
    {
        const std::string path = Path(name) + DataFileExtensionOf(id);
        std::ofstream(path, std::ios::binary) << JoinDeviceDataLines(lines);
        return path;
    }
    std::size_t RestartedSections()
    {
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        return TakeRestartSections().size();
    }
};
} // namespace

// Every hand-written form of a line, on each chip whose data holds such a line: the line is
// named by its text line and its text by every command that reads the data, and programs
// nothing (the restart takes one section fewer, the loudness merge leaves it), or it is read
// whole and said nothing of. A filter joined to a line is read back; Replace QZX2xxx Data with
// Data from the Filter Parameters Grid keeps a named line once, as a note ("! " before it)
// where alone it would program the chip, an entry's head with its five words, and puts the
// joined filter in the new block.
TEST_F(HandWrittenLinesTest, EveryCommandReadsAHandWrittenLineWholeOrNamesIt)
{
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        const bool bEq = IsEq(id);
        const std::vector<std::string> written = WrittenData(id);
        const std::string plain = Write(id, "plain", written);
        Open(id, plain);
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheAddedRegisterLinesNamed(Said(), written, id))
            << DeviceNameOf(id);
        const std::size_t nSections = RestartedSections();
        ASSERT_EQ(nSections, bEq ? 5u : 8u);
        Forget();
        const std::string of = " with a register name of the " + FamilyOf(id);
        for (const CHandForm& form : kForms)
        {
            if (form.bFamily == bEq)
                continue;
            SCOPED_TRACE(std::string(DeviceNameOf(id)) + ", " + form.begins + ": " + form.what);
            std::vector<std::string> lines = written;
            const auto at = std::find_if(lines.begin(), lines.end(),
                                         [&](const std::string& line)
                                         { return line.rfind(form.begins, 0) == 0; });
            ASSERT_NE(at, lines.end());
            const std::size_t nAt = std::size_t(at - lines.begin());
            const std::string text = form.write(at->substr(0, at->size() - 2));
            *at = text + "\r\n";
            const std::string numbered = "line " + std::to_string(nAt + 1) + " (\"" + text + "\")";
            const auto named = [&](const std::vector<std::string>& said, const std::string& lead)
            { return Names(said, lead + of, numbered); };
            const bool bSection = form.line == ELine::kRegister || form.line == ELine::kEntry;
            const std::size_t nRead = nSections - (form.bNamed && bSection ? 1 : 0);

            // The open, and the editor's OK where the line is typed.
            const std::string path = Write(id, "hand", lines);
            Open(id, path);
            EXPECT_EQ(named(Said(), "These lines begin"), form.bNamed);
            ASSERT_EQ(Data(), lines);
            Forget();
            Open(id, plain);
            Said();
            editor.edit = [&](std::vector<std::string>& edited) { edited = lines; };
            commands->Execute(Cmd::kEditDeviceData);
            editor.edit = nullptr;
            EXPECT_EQ(named(Said(), "These lines begin"), form.bNamed);
            ASSERT_EQ(Text(), lines);

            // The additive restart: a named line gives no section.
            EXPECT_EQ(RestartedSections(), nRead);
            EXPECT_EQ(named(Said(), "The additive restart leaves out these lines, which begin"),
                      form.bNamed);

            // Read back into the grids: the joined filter with the others.
            const std::string readBack =
                "Reading the device data back into the grids leaves out these lines, which begin";
            commands->Execute(Cmd::kReplaceGridWithDeviceData);
            EXPECT_EQ(named(Said(), readBack), form.bNamed);
            const std::size_t nFilters = GridTexts().size();
            EXPECT_EQ(nFilters, form.bFilter ? 6u : 5u);
            commands->Execute(Cmd::kAddDeviceDataToGrid);
            EXPECT_EQ(named(Said(), readBack), form.bNamed);
            EXPECT_EQ(GridTexts().size(), 2 * nFilters);
            commands->Execute(Cmd::kReplaceGridWithDeviceData);
            Said();

            // The loudness merge leaves a named line as it is (the QZX2202's loudness goes into
            // no data of the QZX2201, which stays as it was).
            std::vector<std::string> merged;
            MergeLoudnessInto(Data(), id, &merged);
            EXPECT_EQ(named(Said(), "Merging the loudness lines into the device data leaves out "
                                    "these lines, which begin"),
                      form.bNamed && id != kDeviceQZX2201);
            if (form.bNamed)
            {
                EXPECT_EQ(std::count(merged.begin(), merged.end(), text + "\r\n"), 1);
            }

            // The grids' filters in place of the block: a named line stays once, a note where
            // alone it would program the chip; an entry's head with its five words; a line read
            // whole is the old block's.
            commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
            const std::vector<std::string> replaced = Text();
            const std::string before = text.substr(0, text.find("!#"));
            const std::string kept = (form.bNoteKept ? "! " + before : text) + "\r\n";
            // Register lines beside the QZX2410/QZX6060 entries, settings and loudness channel
            // lines are no part of the block.
            const bool bStays = form.bNamed || form.line == ELine::kSetting ||
                                form.line == ELine::kChannel ||
                                (!bEq && form.line == ELine::kRegister);
            // The named line may stand elsewhere now: named by its text.
            EXPECT_EQ(Names(Said(), "The new filter block leaves out these lines, which begin" + of,
                            "(\"" + text + "\")"),
                      form.bNamed && !form.bNoteKept);
            EXPECT_EQ(std::count(replaced.begin(), replaced.end(), kept), bStays ? 1 : 0) << kept;
            if (form.bNamed && form.line == ELine::kEntry)
            {
                const auto head = std::find(replaced.begin(), replaced.end(), kept);
                ASSERT_LE(head + 6, replaced.end());
                EXPECT_TRUE(
                    std::equal(head + 1, head + 6, lines.begin() + std::ptrdiff_t(nAt + 1)));
            }
            // Nothing of the old block stays beside the new one: one section of each filter
            // the chip holds, and of each register line read whole beside the entries.
            const std::size_t nWhole =
                bEq ? 0
                    : std::size(kFamilyRegisterLines) -
                          (form.bNamed && form.line == ELine::kRegister ? 1 : 0);
            EXPECT_EQ(RestartedSections(),
                      bEq ? std::min(nFilters, std::size_t(RegisterCountOf(id == kDeviceQZX2202)))
                          : nFilters + nWhole);
            Said();
            // After Replace a named line still programs nothing: the merge leaves it; channel 1's
            // line read whole takes the loudness.
            MergeLoudnessInto(Data(), id, &merged);
            const bool bMerged = !form.bNamed && form.line == ELine::kChannel;
            EXPECT_EQ(std::count(merged.begin(), merged.end(), kept), bStays && !bMerged ? 1 : 0);
            Said();
            Forget();
        }
    }
}

// The date line of a save with a filter joined to it ("! Date : 3/7/26!#EQ-9, ..."): the save
// leaves the line as it is, so that the filter reads back from the saved file, on every chip.
TEST_F(HandWrittenLinesTest, ASaveKeepsAFilterJoinedToTheDateLine)
{
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        std::vector<std::string> lines = WrittenData(id);
        ASSERT_EQ(lines[1].rfind("! Date                : ", 0), 0u);
        lines[1] = lines[1].substr(0, lines[1].size() - 2) + "!#" + kJoinedFilter + "\r\n";
        const std::string path = Write(id, "dated", lines);
        Open(id, path);
        Said();
        // Edited, so that the save writes what the user has.
        commands->Execute(Cmd::kEditDeviceData);
        Answer(path);
        commands->Execute(Cmd::kSaveDeviceData);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        const std::vector<std::string> saved = SplitDeviceDataText(ReadFileBytes(path));
        ASSERT_GT(saved.size(), 1u);
        EXPECT_EQ(saved[1], lines[1]);
        Forget();
        Open(id, path);
        doc->m_FilterLists.RemoveAll();
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        const std::vector<std::string> grids = GridTexts();
        EXPECT_EQ(std::count_if(grids.begin(), grids.end(),
                                [](const std::string& filter)
                                { return filter.rfind("EQ-9, ", 0) == 0; }),
                  1);
        Forget();
    }
}

// Notes of the user's that begin as the channel line does ("! Channel Number 1 is the left
// woofer") are no channel line: Replace QZX2xxx Data with Data from the Filter Parameters Grid
// keeps them where they stand, once, and writes the channel line of the new block.
TEST_F(HandWrittenLinesTest, ReplaceKeepsANoteThatBeginsAsTheChannelLine)
{
    const char* const kNotes[] = {"! Channel Number 1 is the left woofer",
                                  "! Channel Number of the amplifier: see the manual",
                                  "! Channel Number 2"};
    for (const EDeviceId id : {kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        std::vector<std::string> lines = WrittenData(id);
        for (const char* note : kNotes)
            lines.insert(lines.begin() + 3, std::string(note) + "\r\n");
        Open(id, Write(id, "noted", lines));
        Said();
        doc->m_FilterLists.RemoveAll();
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
        const std::vector<std::string> replaced = Text();
        for (const char* note : kNotes)
        {
            const bool bChannelLine = std::string(note) == "! Channel Number 2";
            EXPECT_EQ(std::count(replaced.begin(), replaced.end(), std::string(note) + "\r\n"),
                      bChannelLine ? 0 : 1)
                << note;
        }
        EXPECT_EQ(std::count(replaced.begin(), replaced.end(), "! Channel Number 1\r\n"), 1);
        Forget();
    }
}

// A filter joined to a loudness line that reads whole ("21 ... Left Loudness Biquad!#EQ-9, ...",
// a channel line's text likewise) is read back; the loudness merge puts its lines in place of
// that line and the filter on a line of its own after them, so that the read-back still takes
// it, on every chip with loudness lines.
TEST_F(HandWrittenLinesTest, TheLoudnessMergeKeepsAFilterJoinedToTheLineItReplaces)
{
    for (const EDeviceId id : {kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        const bool bEq = IsEq(id);
        std::vector<std::string> lines = WrittenData(id);
        if (bEq)
            lines.push_back("21 000000 000000 000000 000000 000000    Left Loudness Biquad\r\n");
        else
            lines.back() = ChannelLine().substr(0, ChannelLine().size() - 2) +
                           "    Channel 1 Loudness Biquad\r\n";
        const std::size_t at = lines.size() - 1;
        lines[at] = lines[at].substr(0, lines[at].size() - 2) + "!#" + kJoinedFilter + "\r\n";
        // The filter joined holds no words of the chip, which the data tells: nothing else.
        Open(id, Write(id, "joined", lines));
        EXPECT_EQ(WithoutDisagreement(Said()), std::vector<std::string>{});
        std::vector<std::string> merged;
        MergeLoudnessInto(Data(), id, &merged);
        EXPECT_EQ(WithoutDisagreement(Said()), std::vector<std::string>{});
        ASSERT_EQ(merged.size(), lines.size() + (bEq ? 2 : 1));
        EXPECT_EQ(std::vector<std::string>(merged.begin(), merged.begin() + std::ptrdiff_t(at)),
                  std::vector<std::string>(lines.begin(), lines.begin() + std::ptrdiff_t(at)));
        EXPECT_EQ(merged[at].find("!#"), std::string::npos);
        EXPECT_EQ(merged[at + 1], std::string("!# ") + kJoinedFilter + "\r\n");
        Forget();
    }
}

// A line that says it holds the QZX2202's left or right loudness biquad, as the design writes
// it, but that reads as no line of its register (the register's name or words lost) programs
// nothing: the open names it, and the loudness merge keeps it and writes both registers on lines
// of their own, as the notice says.
TEST_F(HandWrittenLinesTest, ALoudnessLineThatReadsAsNoRegisterLineIsNamedAndKeptByTheMerge)
{
    for (const std::string line : {"    Left Loudness Biquad", "000000 000000    Right Loudness Biquad",
                                   "2I 000000 000000 000000 000000 000000    Left Loudness Biquad"})
    {
        SCOPED_TRACE(line);
        std::vector<std::string> lines = WrittenData(kDeviceQZX2202);
        lines.push_back(line + "\r\n");
        Open(kDeviceQZX2202, Write(kDeviceQZX2202, "loudness", lines));
        const std::vector<std::string> said = Said();
        const std::string named = "line " + std::to_string(lines.size()) + " (\"" + line + "\")";
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const std::string& text)
                                { return text.find(named) != std::string::npos; }))
            << (said.empty() ? "" : said[0]);
        std::vector<std::string> merged;
        MergeLoudnessInto(Data(), kDeviceQZX2202, &merged);
        ASSERT_EQ(merged.size(), lines.size() + 2);
        EXPECT_EQ(std::vector<std::string>(merged.begin(), merged.begin() + std::ptrdiff_t(lines.size())),
                  lines);
        EXPECT_EQ(merged[lines.size()].rfind("21 ", 0), 0u);
        EXPECT_EQ(merged[lines.size() + 1].rfind("22 ", 0), 0u);
        Said();
        Forget();
    }
}

// A QZX2410/QZX6060 entry's head deleted by hand leaves its five words on their own: every
// command that reads the data names each of them by its line, the additive restart takes one
// section fewer, and Replace QZX2xxx Data keeps them once each (named again) beside the new
// block, which holds the filter from its "!#" line. The words of the loudness block merged after
// "L" are held by it: data with a merged block opens without a word.
TEST_F(HandWrittenLinesTest, AnEntrysWordsWithoutItsHeadAreNamedByEveryCommand)
{
    for (const EDeviceId id : {kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        const std::vector<std::string> written = WrittenData(id);
        const std::string plain = Write(id, "plain", written);
        Open(id, plain);
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheAddedRegisterLinesNamed(Said(), written, id));
        const std::size_t nSections = RestartedSections();
        Said();
        std::vector<std::string> merged;
        MergeLoudnessInto(Data(), id, &merged);
        ExpectOnlyTheAddedRegisterLinesNamed(Said(), written, id);
        Forget();
        Open(id, Write(id, "merged", merged));
        ExpectOnlyTheAddedRegisterLinesNamed(Said(), written, id);
        Forget();

        std::vector<std::string> lines = written;
        const auto head = std::find(lines.begin(), lines.end(), "Q2\r\n");
        ASSERT_NE(head, lines.end());
        const std::size_t nAt = std::size_t(head - lines.begin());
        lines.erase(head);
        const std::vector<std::string> words(lines.begin() + std::ptrdiff_t(nAt),
                                             lines.begin() + std::ptrdiff_t(nAt + 5));
        // Every word line, by its number and text, in a notice that begins with lead.
        const auto namesTheWords =
            [&](const std::vector<std::string>& said, const std::string& lead)
        {
            for (std::size_t k = 0; k < words.size(); ++k)
                if (!Names(said, lead + " with a register name of the " + FamilyOf(id),
                           "line " + std::to_string(nAt + k + 1) + " (\"" +
                               words[k].substr(0, words[k].size() - 2) + "\")"))
                    return false;
            return true;
        };
        Open(id, Write(id, "headless", lines));
        EXPECT_TRUE(namesTheWords(Said(), "These lines begin"));
        ASSERT_EQ(Data(), lines);
        EXPECT_EQ(RestartedSections(), nSections - 1);
        EXPECT_TRUE(
            namesTheWords(Said(), "The additive restart leaves out these lines, which begin"));
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        EXPECT_TRUE(namesTheWords(
            Said(),
            "Reading the device data back into the grids leaves out these lines, which begin"));
        EXPECT_EQ(GridTexts().size(), 5u);
        MergeLoudnessInto(Data(), id);
        EXPECT_TRUE(namesTheWords(
            Said(),
            "Merging the loudness lines into the device data leaves out these lines, which begin"));

        commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
        const std::vector<std::string> replaced = Text();
        const std::vector<std::string> said = Said();
        for (const std::string& word : words)
        {
            // The new block's entries hold the words the program wrote; the lone ones stay.
            EXPECT_EQ(std::count(replaced.begin(), replaced.end(), word),
                      std::count(written.begin(), written.end(), word) +
                          std::count(words.begin(), words.end(), word))
                << word;
            EXPECT_TRUE(Names(said, "The new filter block leaves out these lines, which begin",
                              "(\"" + word.substr(0, word.size() - 2) + "\")"))
                << word;
        }
        // The new block holds every filter, the one whose head was lost among them.
        EXPECT_EQ(RestartedSections(), 5 + std::size(kFamilyRegisterLines));
        Said();
        Forget();
    }
}

// Data whose only lines of the chip are written by hand in a form that does not read (an
// indented register line, a setting's name in small letters, an entry without its head) is
// no device data and is refused; the refusal names each such line by its number and text,
// so that the user sees why the file that looks like the chip's data is none.
TEST_F(HandWrittenLinesTest, DataOfHandWrittenLinesAloneIsRefusedNamingThem)
{
    struct CCase
    {
        EDeviceId id;
        std::vector<std::string> lines; // lines 2 and up are named
    };
    const std::vector<CCase> cases = {
        {kDeviceQZX2201,
         {"! made by hand\r\n", " 13 1041F8 E278B3 0EECFD E278B3 0F2EF5\r\n", "4 -6.0 volume\r\n"}},
        {kDeviceQZX2202,
         {"! made by hand\r\n", "0c 030000 030111 030222 030333 030444\r\n",
          "14,1041F8,E278B3,0EECFD,E278B3,0F2EF5\r\n"}},
        {kDeviceQZX2410,
         {"! made by hand\r\n", " 34 00800000 FF800000 00400000 FFC00000 00000000\r\n", "q2\r\n"}},
        {kDeviceQZX6060,
         {"! made by hand\r\n", "4f 00800000 FF800000 00400000 FFC00000 00000000\r\n",
          "a6 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n"}},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(DeviceNameOf(c.id));
        Open(c.id, Write(c.id, "by_hand_alone", c.lines));
        const std::vector<std::string> said = Said();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("was not opened: it holds no " + FamilyOf(c.id) + " device data"),
                  std::string::npos)
            << said[0];
        for (std::size_t i = 1; i < c.lines.size(); ++i)
            EXPECT_NE(said[0].find("line " + std::to_string(i + 1) + " (\"" +
                                   c.lines[i].substr(0, c.lines[i].size() - 2) + "\")"),
                      std::string::npos)
                << said[0];
        EXPECT_EQ(said[0].find("line 1 "), std::string::npos) << said[0];
        EXPECT_TRUE(Data().empty());
    }
}
