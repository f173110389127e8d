// Device data the program wrote, each file with one edit a person makes in a text editor,
// opened and read by the document's commands on the four chips: the additive restart
// programs from the words, Add and Replace Filter Parameters Grid Data take the filter lines.
// Either the restart takes the sections the program generates from the data's filters and the
// read-back takes the filters written, or the open names the edited line (by its number and
// text) and says what each command takes. Before, each of these edits was read in silence:
// the restart applied a filter twice or left it out, Add and Replace took no filter, the words
// of 48 kHz were applied at 44.1 kHz, or the file was refused though every line read plainly.
#include "tests/device/ChipDataFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Cmd = CDeviceDataCommands;
using CLines = std::vector<std::string>;

// Where an edit applies.
enum EChips
{
    kEqChips = 1,     // the QZX2201 and the QZX2202
    kFamilyChips = 2, // the QZX2410 and the QZX6060
    kAllChips = 3,
};

// The index of the first line that begins with lead.
std::size_t Find(const CLines& lines, const std::string& lead)
{
    return std::size_t(std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line)
                                    { return line.rfind(lead, 0) == 0; }) -
                       lines.begin());
}

std::string WithoutEnd(const std::string& line)
{
    return line.substr(0, line.find_first_of("\r\n"));
}

// The line at lead (its text) written as write gives it; the index edited.
std::size_t Rewrite(CLines& lines, const std::string& lead,
                    const std::function<std::string(const std::string&)>& write)
{
    const std::size_t at = Find(lines, lead);
    lines.at(at) = write(WithoutEnd(lines.at(at))) + "\r\n";
    return at;
}

// The line at lead written again right after it; the index of the copy.
std::size_t Repeat(CLines& lines, const std::string& lead, std::size_t count = 1)
{
    const std::size_t at = Find(lines, lead);
    const CLines copy(lines.begin() + std::ptrdiff_t(at),
                      lines.begin() + std::ptrdiff_t(at + count));
    lines.insert(lines.begin() + std::ptrdiff_t(at + count), copy.begin(), copy.end());
    return at + count;
}

// The register line's words, each written by word.
std::string EachWord(const std::string& line,
                     const std::function<std::string(const std::string&)>& word)
{
    std::string written = line.substr(0, 2);
    for (std::size_t p = 3; p < line.size();)
    {
        const std::size_t end = std::min(line.find(' ', p), line.size());
        written += " " + word(line.substr(p, end - p));
        p = end + 1;
    }
    return written;
}

// The line with name in place of its register's name.
std::string WithName(const std::string& line, const std::string& name)
{
    return name + line.substr(2);
}

const char kSampleRate[] = "! Sample Rate";
const char kFirstFilter[] = "!# EQ-1,";

struct CEdit
{
    const char* what;
    EChips chips;
    // Edits the lines; the index of the line to name (npos: said gives what is said instead).
    std::function<std::size_t(CLines&)> edit;
    // The open names the edited line (or says said); else it says nothing.
    bool bNamed;
    int nRestart;            // the sections the additive restart takes: 5 are the generated ones
    int nReadBack;           // the filters Replace Filter Parameters Grid Data takes
    bool bOtherRate = false; // the restart is refused while 44100 Hz is set: the words are 48 kHz
    const char* said = nullptr;
    bool bFiltersWritten = true; // the read-back gives the filters written
};

const std::size_t kNone = std::string::npos;

std::vector<CEdit> Edits()
{
    const auto rewrite = [](const char* lead, std::function<std::string(const std::string&)> write)
    { return [=](CLines& lines) { return Rewrite(lines, lead, write); }; };
    const auto replaceRate = [&](const char* rate)
    { return rewrite(kSampleRate, [rate](const std::string&) { return std::string(rate); }); };
    return {
        {"as written", kAllChips, [](CLines&) { return kNone; }, false, 5, 5},
        // The heading written otherwise, or deleted: Add and Replace took no filter.
        {"the heading in small letters", kAllChips,
         rewrite("!# Filter Parameters", [](const std::string&) { return "!# filter parameters"; }),
         true, 5, 5},
        {"the heading without its blank", kAllChips,
         rewrite("!# Filter Parameters", [](const std::string&) { return "!#Filter Parameters"; }),
         true, 5, 5},
        {"the heading as a note", kAllChips,
         rewrite("!# Filter Parameters", [](const std::string&) { return "! Filter Parameters"; }),
         true, 5, 5},
        {"the heading deleted", kAllChips,
         [](CLines& lines)
         {
             lines.erase(lines.begin() + std::ptrdiff_t(Find(lines, "!# Filter Parameters")));
             return kNone;
         },
         true, 5, 5, false, "The data holds no heading \"!# Filter Parameters\""},
        // A section programmed twice: the restart applied the filter twice.
        {"a register line written twice", kEqChips,
         [](CLines& lines) { return Repeat(lines, "13 "); }, true, 5, 5},
        {"an entry written twice", kFamilyChips,
         [](CLines& lines) { return Repeat(lines, "Q2", 6); }, true, 5, 5},
        // A register line a person reads as one: a silent note, and the restart dropped it.
        {"a byte order mark before a register line", kEqChips,
         rewrite("13 ", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }), true, 4, 5},
        {"a register line in double quotes", kEqChips,
         rewrite("13 ", [](const std::string& t) { return "\"" + t + "\""; }), true, 4, 5},
        {"words written 0x0FEA48", kEqChips,
         rewrite("13 ", [](const std::string& t)
                 { return EachWord(t, [](const std::string& w) { return "0x" + w; }); }),
         true, 4, 5},
        {"the name written 0x13", kEqChips,
         rewrite("13 ", [](const std::string& t) { return WithName(t, "0x13"); }), true, 4, 5},
        {"the name written 013", kEqChips,
         rewrite("13 ", [](const std::string& t) { return WithName(t, "013"); }), true, 4, 5},
        {"the name written 13h", kEqChips,
         rewrite("13 ", [](const std::string& t) { return WithName(t, "13h"); }), true, 4, 5},
        {"the name written $13", kEqChips,
         rewrite("13 ", [](const std::string& t) { return WithName(t, "$13"); }), true, 4, 5},
        {"the name in full-width digits", kEqChips,
         rewrite("13 ",
                 [](const std::string& t) { return WithName(t, "\xEF\xBC\x91\xEF\xBC\x93"); }),
         true, 4, 5},
        {"a no-break space after the name", kEqChips,
         rewrite("13 ", [](const std::string& t) { return "13\xC2\xA0" + t.substr(3); }), true, 4,
         5},
        {"an entry's head after a byte order mark", kFamilyChips,
         rewrite("Q2", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }), true, 4, 5},
        {"an entry's head in quotes", kFamilyChips,
         rewrite("Q2", [](const std::string& t) { return "\"" + t + "\""; }), true, 4, 5},
        // Words that read whole as five other words: the restart took other coefficients.
        {"a blank typed inside a word", kEqChips,
         rewrite("13 ", [](const std::string& t) { return t.substr(0, 12) + " " + t.substr(12); }),
         true, 4, 5},
        {"dB after a word", kEqChips,
         rewrite("13 ", [](const std::string& t) { return t.substr(0, 9) + " dB" + t.substr(9); }),
         true, 4, 5},
        {"one-digit words, the line indented", kEqChips,
         rewrite("13 ", [](const std::string&) { return " 13 0 0 0 0 0"; }), true, 4, 5},
        {"a sixth word", kEqChips,
         rewrite("13 ", [](const std::string& t) { return t + t.substr(t.rfind(' ')); }), true, 4,
         5},
        // A word line written twice inside an entry: the restart built it of shifted words.
        {"a word line written twice inside an entry", kFamilyChips,
         [](CLines& lines)
         {
             const std::size_t third = Find(lines, "Q2") + 3;
             return Repeat(lines, WithoutEnd(lines[third]));
         },
         true, 4, 5},
        // The Sample Rate line as a person writes it: read as no rate, and at 44100 Hz the
        // restart applied the 48 kHz words.
        {"the rate in Hz", kAllChips, replaceRate("! Sample Rate         : 48000 Hz"), false, 0, 5,
         true},
        {"the rate with a decimal", kAllChips, replaceRate("! Sample Rate         : 48.0 K Hz"),
         false, 0, 5, true},
        {"the rate in KHz", kAllChips, replaceRate("! Sample Rate         : 48 KHz"), false, 0, 5,
         true},
        // Its thousands separated by a comma or a point: read as 48 Hz, the data was refused
        // or every filter line named as made at 48 Hz.
        {"the rate in Hz with a thousands comma", kAllChips,
         replaceRate("! Sample Rate         : 48,000 Hz"), false, 0, 5, true},
        {"the rate in Hz with a thousands point", kAllChips,
         replaceRate("! Sample Rate         : 48.000 Hz"), false, 0, 5, true},
        {"the rate in kHz with a decimal comma", kAllChips,
         replaceRate("! Sample Rate         : 48,0 kHz"), false, 0, 5, true},
        {"the rate in kHz without a blank", kAllChips, replaceRate("! Sample Rate : 48kHz"), false,
         0, 5, true},
        {"the rate line in small letters", kAllChips, replaceRate("! sample rate : 48 k hz"), false,
         0, 5, true},
        {"the rate line indented", kAllChips, replaceRate("   ! Sample Rate : 48 K Hz"), false, 0,
         5, true},
        {"the rate line without its colon", kAllChips, replaceRate("! Sample Rate 48 K Hz"), false,
         0, 5, true},
        {"the rate line deleted", kAllChips,
         [](CLines& lines)
         {
             lines.erase(lines.begin() + std::ptrdiff_t(Find(lines, kSampleRate)));
             return kNone;
         },
         false, 0, 5, true},
        {"a rate line that does not read", kAllChips,
         replaceRate("! Sample Rate         : forty-eight K Hz"), true, 5, 5},
        // A fixed setting with a decimal comma and one more slip: a silent note.
        {"a level with a decimal comma, the name in small letters", kEqChips,
         rewrite("4 -6.0 Volume", [](const std::string&) { return "4 -6,0 volume"; }), true, 5, 5},
        {"a level with a decimal comma, indented", kEqChips,
         rewrite("4 -6.0 Volume", [](const std::string&) { return " 4 -6,5 Volume"; }), true, 5, 5},
        {"a level with a decimal comma and a unit", kEqChips,
         rewrite("4 -6.0 Volume", [](const std::string&) { return "4 -6,5 dB Volume"; }), true, 5,
         5},
        // A fixed setting with one slip, or cut short: a silent note, the setting lost.
        {"the Volume line with its sign parted from its level", kEqChips,
         rewrite("4 -6.0 Volume", [](const std::string&) { return "4 - 6.0 Volume"; }), true, 5, 5},
        {"the Volume line's name cut short", kEqChips,
         rewrite("4 -6.0 Volume", [](const std::string&) { return "4 -6.0 Vol"; }), true, 5, 5},
        {"the Volume line with its name first", kEqChips,
         rewrite("4 -6.0 Volume", [](const std::string&) { return "Volume -6.0"; }), true, 5, 5},
        {"the Volume line cut short", kEqChips,
         rewrite("4 -6.0 Volume", [](const std::string&) { return "4 -6.0"; }), true, 5, 5},
        // The Volume line joined to the register line above it: it read whole as the register's
        // line, the setting lost in silence, and Replace dropped it with the register.
        {"the Volume line joined to the register line above it", kEqChips,
         [](CLines& lines)
         {
             const std::size_t at = Find(lines, "4 -6.0 Volume");
             lines[at - 1] = WithoutEnd(lines[at - 1]) + " " + lines[at];
             lines.erase(lines.begin() + std::ptrdiff_t(at));
             return at - 1;
         },
         true, 5, 5},
        // A second Sample Rate line of another rate: dropped in silence.
        {"a second Sample Rate line of another rate", kAllChips,
         [](CLines& lines)
         {
             const std::size_t at = Find(lines, kSampleRate) + 1;
             lines.insert(lines.begin() + std::ptrdiff_t(at),
                          "! Sample Rate         : 44 K Hz\r\n");
             return at;
         },
         // The notice says every command reads the first: at 44100 Hz the restart is refused.
         true, 5, 5, true},
        // A word line as a person writes it, or a note among an entry's words: the whole file
        // was refused.
        {"a word line written with tabs", kFamilyChips,
         [](CLines& lines)
         {
             const std::size_t at = Find(lines, "Q2") + 3;
             std::replace(lines[at].begin(), lines[at].end(), ' ', '\t');
             return at;
         },
         true, 5, 5},
        {"a note after a word line", kFamilyChips,
         [](CLines& lines)
         {
             const std::size_t at = Find(lines, "Q2") + 3;
             lines[at] = WithoutEnd(lines[at]) + " ! woofer\r\n";
             return at;
         },
         true, 5, 5},
        {"a note line among an entry's words", kFamilyChips,
         [](CLines& lines)
         {
             const std::size_t at = Find(lines, "Q2") + 3;
             lines.insert(lines.begin() + std::ptrdiff_t(at), "! woofer, measured again\r\n");
             return at;
         },
         true, 5, 5},
        // A channel line of other than twenty pairs read whole.
        {"a channel line of three pairs", kFamilyChips,
         [](CLines& lines)
         {
             lines.push_back("A6 00 80 00\r\n");
             return lines.size() - 1;
         },
         true, 5, 5},
        {"a channel line of twenty-three pairs", kFamilyChips,
         [](CLines& lines)
         {
             std::string line = "A6";
             for (int i = 0; i < 23; ++i)
                 line += " 00";
             lines.push_back(line + "\r\n");
             return lines.size() - 1;
         },
         true, 5, 5},
        // The channel line with text glued to its number: a note, its slip unnamed.
        {"the channel line with a letter after its number", kFamilyChips,
         rewrite("! Channel Number 1", [](const std::string& t) { return t + "x"; }), true, 5, 5},
        // A blank line between two word lines refused the whole file.
        {"a blank line inside an entry", kFamilyChips,
         [](CLines& lines)
         {
             lines.insert(lines.begin() + std::ptrdiff_t(Find(lines, "Q2") + 3), "\r\n");
             return kNone;
         },
         false, 5, 5},
        // The filter line's marker slipped: Add and Replace dropped it in silence.
        {"the marker written #!", kAllChips,
         rewrite(kFirstFilter, [](const std::string& t) { return "#!" + t.substr(2); }), true, 5,
         4},
        {"the marker written ! #", kAllChips,
         rewrite(kFirstFilter, [](const std::string& t) { return "! #" + t.substr(2); }), true, 5,
         4},
        // A filter line commented out: Add and Replace took it as live, in silence.
        {"a filter line commented out with a semicolon", kAllChips,
         rewrite(kFirstFilter, [](const std::string& t) { return "; " + t; }), true, 5, 4},
        {"a filter line commented out with a hash", kAllChips,
         rewrite(kFirstFilter, [](const std::string& t) { return "# " + t; }), true, 5, 4},
        {"a filter line commented out with REM", kAllChips,
         rewrite(kFirstFilter, [](const std::string& t) { return "REM " + t; }), true, 5, 4},
        {"a filter line commented out with two slashes", kAllChips,
         rewrite(kFirstFilter, [](const std::string& t) { return "//" + t; }), true, 5, 4},
        // A filter line tuned by hand: its words are the others.
        {"a filter's gain edited", kAllChips,
         rewrite(kFirstFilter,
                 [](const std::string& t) { return "!# EQ-1, -4.000000" + t.substr(18); }),
         true, 5, 5, false, nullptr, false},
    };
}

class DataAgreementTest : public ChipDataTest
{
protected:
    // The sections the additive restart takes, given up (TakeRestartSections).
    std::vector<CSection> Restarted()
    {
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        return TakeRestartSections();
    }
    std::size_t RestartedSections() { return Restarted().size(); }
};
} // namespace

TEST_F(DataAgreementTest, EachEditIsReadAsTheProgramWroteItOrNamed)
{
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SetGridsTo(kFiveGrids);
        const std::vector<CSection> generated = GridSections(5);
        const std::vector<std::string> grids = GridTexts();
        const CLines written = SplitDeviceDataText(ReadFileBytes(SaveDataOf(id, "written")));
        for (const CEdit& e : Edits())
        {
            if ((e.chips & (IsEq(id) ? kEqChips : kFamilyChips)) == 0)
                continue;
            SCOPED_TRACE(std::string(DeviceNameOf(id)) + ": " + e.what);
            CLines lines = written;
            const std::size_t at = e.edit(lines);
            const std::string path = Path("edited") + DataFileExtensionOf(id);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(lines);
            Open(id, path);
            const std::vector<std::string> said = Said();
            ASSERT_EQ(Data(), lines);
            const std::string named = e.said        ? std::string(e.said)
                                      : at == kNone ? std::string("line ")
                                                    : "line " + std::to_string(at + 1) + " (\"" +
                                                          WithoutEnd(lines[at]) + "\")";
            const bool bNamed = std::any_of(said.begin(), said.end(),
                                            [&](const std::string& text)
                                            { return text.find(named) != std::string::npos; });
            EXPECT_EQ(bNamed, e.bNamed) << (said.empty() ? "" : said[0]);
            if (!e.bNamed)
            {
                EXPECT_EQ(said, std::vector<std::string>{});
            }

            // The additive restart: the sections the program generates, once each.
            if (e.bOtherRate)
            {
                ASSERT_NO_FATAL_FAILURE(SetRateInSettings(44100));
                Said();
                EXPECT_EQ(RestartedSections(), 0u);
                const std::vector<std::string> refused = Said();
                ASSERT_EQ(refused.size(), 1u);
                EXPECT_EQ(
                    refused[0].rfind("The additive restart was not made.  The device data", 0), 0u)
                    << refused[0];
                ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
                Said();
            }
            const std::vector<CSection> restarted = Restarted();
            EXPECT_EQ(restarted.size(), std::size_t(e.nRestart == 0 ? 5 : e.nRestart));
            if (e.nRestart == 5 || e.nRestart == 0)
                ExpectSameSections(restarted, generated);
            const std::vector<std::string> restartSaid = Said();
            EXPECT_EQ(!restartSaid.empty(), e.bNamed);

            // Read back into the grids: the filters written, Add as Replace.
            commands->Execute(Cmd::kReplaceGridWithDeviceData);
            EXPECT_EQ(int(GridTexts().size()), e.nReadBack);
            if (e.bFiltersWritten && e.nReadBack == 5)
            {
                EXPECT_EQ(GridTexts(), grids);
            }
            commands->Execute(Cmd::kAddDeviceDataToGrid);
            EXPECT_EQ(int(GridTexts().size()), 2 * e.nReadBack);
            commands->Execute(Cmd::kReplaceGridWithDeviceData);
            Said();

            // The grids' filters written back: a filter the chip loses is told; the data then
            // agrees with itself, each filter of the grids programmed once.
            commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
            const std::vector<std::string> replaced = Said();
            if (e.nReadBack < 5)
            {
                EXPECT_TRUE(std::any_of(replaced.begin(), replaced.end(),
                                        [](const std::string& text) {
                                            return text.find("that no filter line gives") !=
                                                   std::string::npos;
                                        }));
            }
            EXPECT_EQ(RestartedSections(), std::size_t(e.nReadBack));
            const CLines after = Data();
            // Replace after Replace changes nothing.
            commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
            Said();
            EXPECT_EQ(Data(), after);
            // The fixed settings the data held stay, each once.
            for (const char* setting : {"5 0.0 Treble\r\n", "$8 -70.0 Mixer2\r\n"})
                EXPECT_EQ(std::count(after.begin(), after.end(), setting), IsEq(id) ? 1 : 0);
            if (std::string(e.what) == "the Volume line joined to the register line above it")
            {
                EXPECT_EQ(std::count(after.begin(), after.end(), "4 -6.0 Volume\r\n"), 1);
            }
            Forget();
            std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(after);
            Open(id, path);
            // Said only where the edited line stays beside the new block, a note named again.
            const bool bStays =
                at != kNone && std::find(after.begin(), after.end(), lines[at]) != after.end();
            for (const std::string& text : Said())
            {
                EXPECT_TRUE(bStays &&
                            text.find("(\"" + WithoutEnd(lines[at]) + "\")") != std::string::npos)
                    << text;
                for (const char* disagreement :
                     {"no filter line gives", "other words", "stand on no line", "again, after",
                      "the words that line"})
                    EXPECT_EQ(text.find(disagreement), std::string::npos) << text;
            }
            Forget();
            SetGridsTo(kFiveGrids);
        }
    }
}

// Data written while an additive restart is applied holds the restart's sections first in the
// chain, each as its words and the note that names it in the filter lines' place (it has no
// parameters to write, only its coefficients). Such data agrees with itself: it opens without a
// word, its restart programs every section it holds, and Replace QZX2xxx Data with Data from the
// Filter Parameters Grid writes the notes once, in place of the old ones. The note holds the
// section's coefficients: a note deleted or written otherwise, or words edited, is named at the
// open.
TEST_F(DataAgreementTest, DataWrittenAfterARestartAgreesWithItself)
{
    const char kTwoGrids[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                             "LPB-1, 3000.000000, Yes, 2\n";
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        SetGridsTo(kTwoGrids);
        const std::vector<CSection> grid = GridSections(2);
        const std::vector<std::string> gridTexts = GridTexts();
        Open(id, SaveDataOf(id, "first"));
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        ASSERT_EQ(RestartSections().size(), 2u);
        EXPECT_EQ(Said(), std::vector<std::string>{});

        // The restart's two sections, then the grids' two filters.
        commands->Execute(Cmd::kGenerateDeviceData);
        const CLines generated = Data();
        const CLines text = SplitDeviceDataText(JoinDeviceDataLines(generated));
        const std::size_t note = Find(text, "! Section 1 of the additive restart");
        ASSERT_LT(note, text.size());
        EXPECT_EQ(text[note + 1].rfind("! Section 2 of the additive restart: b ", 0), 0u);
        EXPECT_EQ(text[note + 2].rfind("!# EQ-1, ", 0), 0u);
        commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
        EXPECT_EQ(Data(), generated);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        const std::string path = Path("after") + DataFileExtensionOf(id);
        Answer(path);
        ASSERT_TRUE(commands->OnFileSaveAsDeviceData());
        Said();

        Forget();
        Open(id, path);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        ExpectSameSections(Restarted(), {grid[0], grid[1], grid[0], grid[1]});
        EXPECT_EQ(Said(), std::vector<std::string>{});
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        EXPECT_EQ(GridTexts(), gridTexts);
        Said();

        // Without a restart applied, the grids' data takes the notes' place with the words.
        commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        const CLines replaced = Text();
        EXPECT_EQ(std::count_if(replaced.begin(), replaced.end(),
                                [](const std::string& line)
                                { return line.find("additive restart") != std::string::npos; }),
                  0);
        EXPECT_EQ(RestartedSections(), 2u);

        // The note deleted or written otherwise, or the section's words edited.
        const std::size_t words =
            IsEq(id) ? Find(text, "0A ") : Find(text, "Q1") + 1; // the section's first words
        const std::vector<std::pair<const char*, std::function<void(CLines&)>>> edits = {
            {"note deleted", [&](CLines& l) { l.erase(l.begin() + std::ptrdiff_t(note)); }},
            {"note in small letters", [&](CLines& l) { l[note][2] = 's'; }},
            {"a coefficient of the note edited",
             [&](CLines& l) { l[note].insert(l[note].find(" a ") - 1, "1"); }},
            {"the section's words edited", [&](CLines& l) { l[words][l[words].size() - 3] ^= 1; }},
        };
        for (const auto& [what, edit] : edits)
        {
            SCOPED_TRACE(what);
            CLines lines = text;
            edit(lines);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(lines);
            Forget();
            Open(id, path);
            const std::vector<std::string> said = Said();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0].rfind("The device data does not agree with itself:", 0), 0u)
                << said[0];
        }
        Forget();
    }
}

// What a notice says the additive restart takes is what it takes. The QZX2201/QZX2202 restart
// reads the second bank alone ("13" on): words edited in the first bank ("0A" on), or a line of
// it deleted, leave the restart the filters' own words, and the notice says so; it said the
// restart takes the edited words, or no words of the filter. The same edits in the second bank
// are what the restart takes, and the notice says that.
TEST_F(DataAgreementTest, WhatANoticeSaysTheRestartTakesItTakes)
{
    const struct
    {
        const char* what;
        const char* lead; // the register line edited
        bool bDelete;     // deleted, else its last word edited
        const char* said; // what the notice says the restart does
        int nSame;        // the restart's sections the generated ones, of 5
    } cases[] = {
        {"a word of the first bank edited", "0B ", false,
         "the additive restart takes the second bank's words, not those of register 0B", 5},
        {"a line of the first bank deleted", "0B ", true,
         "the additive restart takes its words of register 14", 5},
        {"a word of the second bank edited", "14 ", false,
         "the additive restart takes the words as they stand", 4},
        {"a line of the second bank deleted", "14 ", true,
         "the additive restart takes no words of it", 4},
    };
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202})
    {
        SetGridsTo(kFiveGrids);
        const std::vector<CSection> generated = GridSections(5);
        const CLines written = SplitDeviceDataText(ReadFileBytes(SaveDataOf(id, "written")));
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(DeviceNameOf(id)) + ": " + c.what);
            CLines lines = written;
            const std::size_t at = Find(lines, c.lead);
            ASSERT_LT(at, lines.size());
            // The line the notice names: the edited one, or the filter line of the deleted one.
            std::string named =
                c.bDelete ? WithoutEnd(lines[Find(lines, "!# LPB-1,")]) : WithoutEnd(lines[at]);
            if (!c.bDelete)
                named.back() = named.back() == '0' ? '1' : '0';
            if (c.bDelete)
                lines.erase(lines.begin() + std::ptrdiff_t(at));
            else
                lines[at] = named + "\r\n";
            const std::string path = Path("edited") + DataFileExtensionOf(id);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(lines);
            Open(id, path);
            const std::vector<std::string> said = Said();
            ASSERT_EQ(said.size(), 1u);
            // The item that names the line says what the restart takes.
            const std::size_t item = said[0].find("(\"" + named + "\")");
            ASSERT_NE(item, std::string::npos) << said[0];
            const std::string text = said[0].substr(item, said[0].find('\n', item) - item);
            EXPECT_NE(text.find(c.said), std::string::npos) << text;
            const std::vector<CSection> restarted = Restarted();
            ASSERT_EQ(restarted.size(), std::size_t(c.bDelete ? c.nSame : 5));
            int nSame = 0;
            for (const CSection& section : restarted)
                nSame += std::any_of(generated.begin(), generated.end(),
                                     [&](const CSection& g)
                                     {
                                         for (std::size_t i = 0; i < 6; ++i)
                                             if (std::abs(g[i] - section[i]) > 2e-6)
                                                 return false;
                                         return true;
                                     });
            EXPECT_EQ(nSame, c.nSame);
            Said();
            Forget();
        }
    }
}

// A filter line written twice moves every filter after it one place on: the last filter's own
// place is none, but its words stand where the place before holds them, and the restart takes
// them there (it was told it took no words of that filter, and took all of them).
TEST_F(DataAgreementTest, AFilterLineWrittenTwiceIsToldWhereTheRestartTakesTheLastFiltersWords)
{
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        SetGridsTo(kFiveGrids);
        const std::vector<CSection> generated = GridSections(5);
        CLines lines = SplitDeviceDataText(ReadFileBytes(SaveDataOf(id, "written")));
        Repeat(lines, "!# EQ-1,");
        const std::string last = WithoutEnd(lines.at(Find(lines, "!# EQ-4,")));
        const std::string path = Path("edited") + DataFileExtensionOf(id);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(lines);
        Open(id, path);
        const std::vector<std::string> said = Said();
        ASSERT_EQ(said.size(), 1u);
        const std::size_t item = said[0].find("(\"" + last + "\") gives a filter whose words");
        ASSERT_NE(item, std::string::npos) << said[0];
        const std::string text = said[0].substr(item, said[0].find('\n', item) - item);
        EXPECT_NE(text.find(std::string("the additive restart takes its words of ") +
                            (IsEq(id) ? "register 17" : "entry \"Q5\" of channel 1")),
                  std::string::npos)
            << text;
        // It takes every filter's words as written.
        ExpectSameSections(Restarted(), generated);
        Said();
        Forget();
    }
}

// The rate of data without a Sample Rate line is the one most of its words fit: one word edited
// by hand no longer makes data of every rate (48 kHz words were restarted at 44.1 kHz). And a
// filter line the data's rate cannot design is named beside every other comparison, which it
// turned off: a filter whose words were deleted beside it went unnamed, while the restart took
// none of its words and Add took it.
TEST_F(DataAgreementTest, ALineThatBreaksOneComparisonLeavesTheOthers)
{
    const char kThreeGrids[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                               "EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 2\n"
                               "EQ-3, -6.000000, 400.000000, 2500.000000, No, Yes, 3\n";
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        SetGridsTo(kThreeGrids);
        const std::vector<CSection> generated = GridSections(3);
        const CLines written = SplitDeviceDataText(ReadFileBytes(SaveDataOf(id, "written")));
        const std::string path = Path("edited") + DataFileExtensionOf(id);

        // No Sample Rate line, a word of EQ-2 edited.
        CLines lines = written;
        lines.erase(lines.begin() + std::ptrdiff_t(Find(lines, kSampleRate)));
        std::string& word = lines[IsEq(id) ? Find(lines, "14 ") : Find(lines, "Q2") + 1];
        word[word.size() - 3] = word[word.size() - 3] == '0' ? '1' : '0';
        std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(lines);
        Open(id, path);
        Said();
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(44100));
        Said();
        EXPECT_EQ(RestartedSections(), 0u);
        const std::vector<std::string> refused = Said();
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].rfind("The additive restart was not made.  Most of the device data's "
                                   "words fit a sample rate of 48000 Hz",
                                   0),
                  0u)
            << refused[0];
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
        Said();
        Forget();

        // EQ-2's words deleted, EQ-3 written 30 kHz wide: no rate designs it at 48 kHz.
        lines = written;
        if (IsEq(id))
            for (const char* lead : {"0B ", "14 "})
                lines.erase(lines.begin() + std::ptrdiff_t(Find(lines, lead)));
        else
        {
            const auto q2 = lines.begin() + std::ptrdiff_t(Find(lines, "Q2"));
            lines.erase(q2, q2 + 6);
        }
        const std::size_t eq3 = Find(lines, "!# EQ-3,");
        lines[eq3] = "!# EQ-3, -6.000000, 30000.000000, 20000.000000, No, Yes, 3\r\n";
        const std::string eq2 = WithoutEnd(lines[Find(lines, "!# EQ-2,")]);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(lines);
        Open(id, path);
        const std::vector<std::string> said = Said();
        ASSERT_EQ(said.size(), 1u);
        // Both lines named, and what each command then does with EQ-2.
        EXPECT_NE(said[0].find("(\"" + WithoutEnd(lines[eq3]) +
                               "\") gives a filter that cannot be designed at 48000 Hz"),
                  std::string::npos)
            << said[0];
        EXPECT_NE(said[0].find("(\"" + eq2 + "\") gives a filter whose words stand on no line"),
                  std::string::npos)
            << said[0];
        EXPECT_NE(said[0].find("the additive restart takes no words of it; Add and Replace Filter "
                               "Parameters Grid Data take it."),
                  std::string::npos)
            << said[0];
        // The restart takes EQ-1's and EQ-3's words, none of EQ-2's; Add takes all three.
        const std::vector<CSection> restarted = Restarted();
        ASSERT_EQ(restarted.size(), 2u);
        ExpectSameSections({restarted[0]}, {generated[0]});
        Said();
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        EXPECT_EQ(GridTexts().size(), 3u);
        Said();
        Forget();
    }
}

// Data of no filter holds the channel line alone of the lines the chip is programmed from.
// Written with a slip that a person still reads through, the file holds none and is refused:
// the refusal names the line, where it named nothing. A note after the number stays a note.
TEST_F(DataAgreementTest, DataOfNoFilterWithItsChannelLineMistypedIsRefusedNamingIt)
{
    for (const EDeviceId id : {kDeviceQZX2410, kDeviceQZX6060})
    {
        SetGridsTo("");
        const CLines written = SplitDeviceDataText(ReadFileBytes(SaveDataOf(id, "written")));
        const std::size_t at = Find(written, "! Channel Number 1");
        ASSERT_LT(at, written.size());
        for (const char* line : {"! Channel Number 1x", "! Channel Number x", "! Channel Number",
                                 "! Channel Number1", "! Channel Number 1 is the woofer"})
        {
            SCOPED_TRACE(std::string(DeviceNameOf(id)) + ": " + line);
            CLines lines = written;
            lines[at] = std::string(line) + "\r\n";
            const std::string path = Path("edited") + DataFileExtensionOf(id);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(lines);
            Open(id, path);
            const std::vector<std::string> said = Said();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].find("was not opened: it holds no "), std::string::npos) << said[0];
            const bool bNote = std::string(line).find(" is the woofer") != std::string::npos;
            EXPECT_EQ(said[0].find("line " + std::to_string(at + 1) + " (\"" + line + "\")") !=
                          std::string::npos,
                      !bNote)
                << said[0];
            EXPECT_TRUE(Data().empty());
            Forget();
        }
    }
}

// A word line of an entry deleted leaves the entry four words, the next entry's head where its
// fifth belongs: the file is refused naming the entry it leaves short, where it named only the
// next entry's head as no coefficient word.
TEST_F(DataAgreementTest, AnEntryAWordLineShortIsRefusedNamingTheEntry)
{
    for (const EDeviceId id : {kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        SetGridsTo(kFiveGrids);
        CLines lines = SplitDeviceDataText(ReadFileBytes(SaveDataOf(id, "written")));
        const std::size_t head = Find(lines, "Q2");
        ASSERT_LT(head + 3, lines.size());
        lines.erase(lines.begin() + std::ptrdiff_t(head + 3));
        const std::string path = Path("edited") + DataFileExtensionOf(id);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(lines);
        Open(id, path);
        const std::vector<std::string> said = Said();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("was not opened: line " + std::to_string(head + 1) +
                               " (\"Q2\") begins an entry of 4 word lines where the "),
                  std::string::npos)
            << said[0];
        EXPECT_NE(said[0].find("line " + std::to_string(head + 6) + " (\"Q3\") is no coefficient "
                               "word of the "),
                  std::string::npos)
            << said[0];
        EXPECT_TRUE(Data().empty());
        Forget();
    }
}

// Data written while an additive restart was applied and the grids held no filter holds the
// restart's sections alone, each its note in the filter lines' place. Replace Filter Parameters
// Grid Data with it emptied the grids with no word; it keeps them and says why, naming each
// note, and Add adds nothing and says so. The restart from it applies the sections.
TEST_F(DataAgreementTest, DataOfRestartSectionsAloneKeepsTheGrids)
{
    const char kTwoGrids[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                             "LPB-1, 3000.000000, Yes, 2\n";
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        SetGridsTo(kTwoGrids);
        const std::vector<CSection> grid = GridSections(2);
        Open(id, SaveDataOf(id, "first"));
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        ASSERT_EQ(RestartSections().size(), 2u);
        doc->m_FilterLists.RemoveAll();
        commands->Execute(Cmd::kGenerateDeviceData);
        const CLines text = Text();
        ASSERT_EQ(std::count_if(text.begin(), text.end(),
                                [](const std::string& line) {
                                    return line.rfind("!# ", 0) == 0 && line.find(',') != line.npos;
                                }),
                  0);
        std::vector<std::string> notes;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i].rfind("! Section ", 0) == 0)
                notes.push_back("line " + std::to_string(i + 1) + " (\"" + WithoutEnd(text[i]) +
                                "\")");
        ASSERT_EQ(notes.size(), 2u);
        Said();
        SetGridsTo(kFiveGrids);
        const std::vector<std::string> grids = GridTexts();
        for (const auto& [command, lead] :
             {std::pair{Cmd::kReplaceGridWithDeviceData, "The filter grids were kept: "},
              std::pair{Cmd::kAddDeviceDataToGrid, "No filter was added to the filter grids: "}})
        {
            commands->Execute(command);
            EXPECT_EQ(GridTexts(), grids);
            const std::vector<std::string> said = Said();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0].rfind(lead, 0), 0u) << said[0];
            for (const std::string& note : notes)
                EXPECT_NE(said[0].find("\n" + note), std::string::npos) << said[0];
        }
        TakeRestartSections();
        ExpectSameSections(Restarted(), grid);
        Forget();
    }
}
