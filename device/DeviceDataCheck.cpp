#include "device/DeviceDataCheck.h"

#include "device/CoefficientWords.h"
#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/EqFile.h"
#include "device/QZX2410_Manager.h"
#include "framework/core/Services.h"

namespace
{
constexpr std::size_t kWordsPerEntry = 5;

std::string WordFault(std::size_t i, const std::string& line, const std::string& word,
                      const CDeviceDataRules& rules)
{
    return NamedLine(i, line) + " holds " + (word.empty() ? "no word" : "\"" + word + "\"") +
           " where a coefficient word of the " + rules.family + " belongs: " + rules.wordForm;
}

// The lines of the reading that begin as lines of the chip's data but do not read as such,
// each "\nline <n> (...)"; empty for none.
std::string DamagedLineList(const CDeviceDataReading& reading)
{
    std::string list;
    for (std::size_t i = 0; i < reading.Size(); ++i)
        if (reading[i].bDamaged)
            list += "\n" + reading.Named(i);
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
CLineFault FindEntryFault(const CDeviceDataReading& reading, const CDeviceDataRules& rules)
{
    for (const CDataEntry& entry : reading.Entries())
    {
        if (entry.bLoudness || reading[entry.head].kind != EDataLine::kEntryHead)
            continue;
        for (std::size_t w = 0; w < kWordsPerEntry && w < entry.words.size(); ++w)
            if (const std::size_t k = entry.words[w]; !reading[k].bWordsInRange)
                return {entry.head, reading.Named(k) + " is no coefficient word of the " +
                                        rules.family + ": " + kFamilyWordLineForm};
        if (entry.words.size() >= kWordsPerEntry)
            continue;
        // The line where its next word belongs.
        std::size_t k = entry.words.empty() ? entry.head + 1 : entry.words.back() + 1;
        while (k < reading.Size() && reading[k].kind == EDataLine::kBlank)
            ++k;
        if (k >= reading.Size())
            return {entry.head,
                    reading.Named(entry.head) + " begins an entry of fewer than five words"};
        const std::string why = reading.Named(k) + " is no coefficient word of the " +
                                rules.family + ": " + kFamilyWordLineForm;
        if (!reading[k].IsData())
            return {entry.head, why};
        // A line of the chip's own where a word belongs (a word line deleted leaves the next
        // entry's head there): told with the entry it leaves short.
        const std::size_t n = entry.words.size();
        return {entry.head, reading.Named(entry.head) + " begins an entry of " +
                                std::to_string(n) + (n == 1 ? " word line" : " word lines") +
                                " where the " + rules.family + " takes five, and " + why};
    }
    return {};
}
} // namespace

CDeviceDataRules EqDataRules(int nSampleRate, int nRegisters)
{
    CDeviceDataRules rules{
        "QZX2201/QZX2202",
        &IsHex24WordInRange,
        "one to six hexadecimal digits, such as 0FFF5A",
        false,
        nSampleRate,
        "",
        "register lines or settings",
        "a register line holds its name, first on its line and in capitals, and its "
        "coefficient words, each after one blank; a setting its register first on its line, "
        "then its level and its name as in \"4 -6.0 Volume\", and a blank before anything "
        "after them"};
    rules.nRestartRegisters = nRegisters;
    return rules;
}

CDeviceDataRules FamilyDataRules(bool bQZX6060, int nSampleRate)
{
    return {bQZX6060 ? "QZX606X" : "QZX241X",
            &CQZX2410_Manager::IsWordInRange,
            "eight hexadecimal digits of a 28-bit word filled with its sign, such as 00800000 "
            "or FF800000",
            true,
            nSampleRate,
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
    return FindDeviceDataFault(CDeviceDataReading(lines, rules.bEntries), rules);
}

std::string FindDeviceDataFault(const CDeviceDataReading& reading, const CDeviceDataRules& rules)
{
    if (!reading.HoldsData())
    {
        std::string why =
            std::string("it holds no ") + rules.family +
            " device data (none of its lines is one that the chip is programmed from)";
        // Lines written by hand that the user takes for the chip's own are why: name them.
        if (const std::string named = DamagedLineList(reading); !named.empty())
            why += ".  These lines begin" + DamagedLinesClause(rules) + ":" + named;
        return why;
    }
    // An entry's fault is told where its head stands.
    const CLineFault entryFault = rules.bEntries ? FindEntryFault(reading, rules) : CLineFault{};
    for (std::size_t i = 0; i < reading.Size(); ++i)
    {
        const CDataLine& line = reading[i];
        if (i == entryFault.nLine && !entryFault.why.empty())
            return entryFault.why;
        // The words of a filter's section (QZX2410/QZX6060: a section register's, not a
        // loudness channel's pairs).
        if (line.kind == EDataLine::kRegister &&
            (!rules.bEntries || line.reg->kind == ERegisterKind::kSection))
            for (const std::string& word : line.words)
                if (!rules.isWordInRange(word))
                    return WordFault(i, line.text, word, rules);
        if (const std::string why = FilterLineRefusal(line, rules.nSampleRate); !why.empty())
            return reading.Named(i) + " " + why;
        if (line.kind == EDataLine::kSetting && !line.settingFault.empty())
            return reading.Named(i) + " " + line.settingFault;
    }
    return {};
}

std::string RegisterLikeNotesNotice(const std::vector<std::string>& lines,
                                    const CDeviceDataRules& rules, const std::string& what)
{
    return RegisterLikeNotesNotice(CDeviceDataReading(lines, rules.bEntries), rules, what);
}

std::string RegisterLikeNotesNotice(const CDeviceDataReading& reading,
                                    const CDeviceDataRules& rules, const std::string& what)
{
    const std::string named = DamagedLineList(reading);
    if (named.empty())
        return named;
    return (what.empty() ? std::string("These lines begin")
                         : what + " leaves out these lines, which begin") +
           DamagedLinesClause(rules) + ". They are kept as notes and program nothing:" + named;
}

std::string SkippedTextNotice(const CDeviceDataReading& reading)
{
    std::string named;
    for (std::size_t i = 0; i < reading.Size(); ++i)
    {
        const CDataLine& line = reading[i];
        if (line.kind == EDataLine::kWord && line.bWordOtherwise)
            named += "\n" + reading.Named(i) + ": the word " + line.words[0] +
                     (line.wordNote.empty()
                          ? std::string()
                          : ", the note \"" + line.wordNote + "\" after it programming nothing");
        else if (line.bInEntry)
            named += "\n" + reading.Named(i) + ": a note among the word lines of the entry " +
                     reading.Named(reading.Entries()[std::size_t(line.entry)].head) +
                     ", which programs nothing";
    }
    if (named.empty())
        return named;
    return "These lines are read as a person reads them, what they hold beside the chip's data "
           "skipped:" +
           named;
}

bool EditDeviceDataChecked(IDeviceDataEditor& editor, std::vector<std::string>& lines,
                           const CDeviceDataRules& rules)
{
    std::vector<std::string> edited = lines;
    const IDeviceDataEditor::CFaultFinder findFault = [&rules](const std::vector<std::string>& text)
    { return FindDeviceDataFault(text, rules); };
    if (!editor.EditChecked(edited, findFault))
        return false;
    const CDeviceDataReading reading(edited, rules.bEntries);
    if (const std::string fault = FindDeviceDataFault(reading, rules); !fault.empty())
    {
        Services::MessageBox().Show("The edited device data was not taken: " + fault + ".");
        return false;
    }
    // Told once: an opened file's notes were told when it was opened, and lines the editor
    // gives back as they were say what they said.
    if (edited != lines)
        if (const std::string notice =
                DeviceDataNotices(reading, ReadDataAgreement(reading, rules), rules);
            !notice.empty() && notice != DeviceDataNotices(lines, rules))
            Services::MessageBox().Show(notice);
    lines = std::move(edited);
    return true;
}
