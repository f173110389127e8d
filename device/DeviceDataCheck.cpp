#include "device/DeviceDataCheck.h"

#include "device/CoefficientWords.h"
#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecognition.h"
#include "device/DeviceDataText.h"
#include "device/EqFile.h"
#include "device/QZX2410_Manager.h"
#include "framework/core/Services.h"

namespace
{
constexpr std::size_t kWordsPerEntry = 5;

// The text lines of a file of the lines, as the reader takes them back, without their
// line ends.
std::vector<std::string> WrittenTextLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> text = SplitDeviceDataText(JoinDeviceDataLines(lines));
    for (std::string& line : text)
        line.resize(line.size() - 2);
    return text;
}

std::string WordFault(std::size_t i, const std::string& line, const std::string& word,
                      const CDeviceDataRules& rules)
{
    return NamedLine(i, line) + " holds " + (word.empty() ? "no word" : "\"" + word + "\"") +
           " where a coefficient word of the " + rules.family + " belongs: " + rules.wordForm;
}

// The first of a register line's five words that is no word of the chip; none: false.
bool FindBadWord(const std::string& line, const CDeviceDataRules& rules, std::string& word)
{
    const std::vector<std::string> fields = SplitRegisterFields(line);
    for (std::size_t w = 1; w <= kWordsPerEntry; ++w)
    {
        word = w < fields.size() ? fields[w] : std::string();
        if (!IsHexWord(word) || !rules.isWordInRange(word))
            return true;
    }
    return false;
}

// The lines of the text that begin as lines of the chip's data but do not read as such,
// each "\nline <n> (...)"; empty for none.
std::string DamagedLineList(const std::vector<std::string>& text, const CDeviceDataRules& rules)
{
    // Words of an entry whose head is lost read as data only where the data has entries; so
    // does an entry of more words than five (a word line written twice), which the chip is
    // not programmed from: its head and every word.
    std::vector<bool> named(text.size(), false);
    if (rules.bEntries)
    {
        named = LostEntryLines(text);
        for (const CFamilyEntry& entry : FamilyEntries(text))
            if (!entry.bLoudness && entry.words.size() > kWordsPerEntry)
            {
                named[entry.head] = true;
                for (const std::size_t k : entry.words)
                    named[k] = true;
            }
    }
    std::string list;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (named[i] || (rules.isDamagedDataLine && rules.isDamagedDataLine(text[i])))
            list += "\n" + NamedLine(i, text[i]);
    return list;
}

// What such lines begin with and how the chip's lines are written, after "These lines begin".
std::string DamagedLinesClause(const CDeviceDataRules& rules)
{
    return std::string(" with a register name of the ") + rules.family + rules.otherLeads +
           " but do not read as " + rules.readsAs + ": " + rules.dataLineForms;
}

const char kFamilyWordLineForm[] =
    "four blank-led pairs of hexadecimal digits of a 28-bit word filled with its sign, such "
    "as \" 00 80 00 00\" or \" FF 80 00 00\"";

// Why a line refuses the text, and the line where it is told.
struct CLineFault
{
    std::size_t nLine = 0;
    std::string why;
};

// The first entry "Q<n>" (read whole) whose five words are not all word lines of words in
// range, told at its head: the first of its five lines that is none (blank lines between
// them aside), or the head of an entry that the text ends before its fifth word.
CLineFault FindEntryFault(const std::vector<std::string>& text, const CDeviceDataRules& rules)
{
    for (const CFamilyEntry& entry : FamilyEntries(text))
    {
        if (entry.bLoudness || !IsFamilyEntryHead(text[entry.head]))
            continue;
        for (std::size_t w = 0; w < kWordsPerEntry && w < entry.words.size(); ++w)
            if (const std::size_t k = entry.words[w]; !IsFamilyWordLineInRange(text[k]))
                return {entry.head, NamedLine(k, text[k]) + " is no coefficient word of the " +
                                        rules.family + ": " + kFamilyWordLineForm};
        if (entry.words.size() >= kWordsPerEntry)
            continue;
        // The line where its next word belongs.
        std::size_t k = entry.words.empty() ? entry.head + 1 : entry.words.back() + 1;
        while (k < text.size() && SeenText(text[k]).empty())
            ++k;
        if (k >= text.size())
            return {entry.head, NamedLine(entry.head, text[entry.head]) +
                                    " begins an entry of fewer than five words"};
        return {entry.head, NamedLine(k, text[k]) + " is no coefficient word of the " +
                                rules.family + ": " + kFamilyWordLineForm};
    }
    return {};
}
} // namespace

CDeviceDataRules EqDataRules(int nSampleRate)
{
    return {"QZX2201/QZX2202",
            &IsEqDataLine,
            &IsEqRegisterLine,
            &IsHex24WordInRange,
            "one to six hexadecimal digits, such as 0FFF5A",
            false,
            nSampleRate,
            &FixedSettingFault,
            &IsEqDamagedDataLine,
            "",
            "register lines or settings",
            "a register line holds its name, first on its line and in capitals, and its "
            "coefficient words, each after one blank; a setting its register first on its line, "
            "then its level and its name as in \"4 -6.0 Volume\", and a blank before anything "
            "after them"};
}

CDeviceDataRules FamilyDataRules(bool bQZX6060, int nSampleRate)
{
    return {bQZX6060 ? "QZX606X" : "QZX241X",
            &IsFamilyDataLine,
            &IsFamilyRegisterLine,
            &CQZX2410_Manager::IsWordInRange,
            "eight hexadecimal digits of a 28-bit word filled with its sign, such as 00800000 "
            "or FF800000",
            true,
            nSampleRate,
            nullptr,
            &IsFamilyDamagedDataLine,
            ", an entry head \"Q<n>\", an entry's word or the channel line",
            "such lines",
            "a register line holds its name, first on its line and in capitals, and its "
            "coefficient words, each after one blank; an entry its head \"Q<n>\" alone on its "
            "line and its five words on the five lines right after it; the channel line \"! "
            "Channel Number <n>\" ends after its number",
            bQZX6060};
}

std::string FindWrittenDeviceDataFault(const std::vector<std::string>& lines,
                                       const CDeviceDataRules& rules)
{
    const std::size_t bytes = DeviceDataFileText(lines).size();
    if (bytes > CEqFile::kMaxFileBytes)
        return "written with its line ends as CR LF it holds " + std::to_string(bytes) +
               " bytes, more than the " + std::to_string(CEqFile::kMaxFileBytes) +
               " that device data is read from";
    return FindDeviceDataFault(lines, rules);
}

std::string FindDeviceDataFault(const std::vector<std::string>& lines,
                                const CDeviceDataRules& rules)
{
    const std::vector<std::string> text = WrittenTextLines(lines);
    if (!HoldsDeviceData(text, rules.isDataLine))
    {
        std::string why =
            std::string("it holds no ") + rules.family +
            " device data (none of its lines is one that the chip is programmed from)";
        // Lines written by hand that the user takes for the chip's own are why: name them.
        if (const std::string named = DamagedLineList(text, rules); !named.empty())
            why += ".  These lines begin" + DamagedLinesClause(rules) + ":" + named;
        return why;
    }
    // An entry's fault is told where its head stands.
    const CLineFault entryFault = rules.bEntries ? FindEntryFault(text, rules) : CLineFault{};
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const std::string& line = text[i];
        if (i == entryFault.nLine && !entryFault.why.empty())
            return entryFault.why;
        std::string word;
        if (rules.isRegisterLine(line) && FindBadWord(line, rules, word))
            return WordFault(i, line, word, rules);
        if (const std::string why = FindParameterLineRefusal(line, rules.nSampleRate); !why.empty())
            return NamedLine(i, line) + " " + why;
        if (const std::string why = rules.findSettingFault ? rules.findSettingFault(line) : "";
            !why.empty())
            return NamedLine(i, line) + " " + why;
    }
    return {};
}

std::string RegisterLikeNotesNotice(const std::vector<std::string>& lines,
                                    const CDeviceDataRules& rules, const std::string& what)
{
    const std::string named = DamagedLineList(WrittenTextLines(lines), rules);
    if (named.empty())
        return named;
    return (what.empty() ? std::string("These lines begin")
                         : what + " leaves out these lines, which begin") +
           DamagedLinesClause(rules) + ". They are kept as notes and program nothing:" + named;
}

bool EditDeviceDataChecked(IDeviceDataEditor& editor, std::vector<std::string>& lines,
                           const CDeviceDataRules& rules)
{
    std::vector<std::string> edited = lines;
    const IDeviceDataEditor::CFaultFinder findFault = [&rules](const std::vector<std::string>& text)
    { return FindDeviceDataFault(text, rules); };
    if (!editor.EditChecked(edited, findFault))
        return false;
    if (const std::string fault = findFault(edited); !fault.empty())
    {
        Services::MessageBox().Show("The edited device data was not taken: " + fault + ".");
        return false;
    }
    // Told once: an opened file's notes were told when it was opened.
    if (const std::string notice = DeviceDataNotices(edited, rules);
        !notice.empty() && notice != DeviceDataNotices(lines, rules))
        Services::MessageBox().Show(notice);
    lines = std::move(edited);
    return true;
}
