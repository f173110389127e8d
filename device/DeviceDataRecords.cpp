#include "device/DeviceDataRecords.h"

#include "device/CoefficientWords.h"
#include "device/DeviceDataLineForms.h"
#include "device/DeviceDataLoudness.h"
#include "device/QZX2410_Manager.h"
#include "filters/FilterKinds.h"
#include "filters/FilterLineReading.h"
#include "graph/Convert.h"
#include "graph/StringUtility.h"
#include "graph/TextLines.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>

namespace
{
const char* const kFirstBank[] = {"0A", "0B", "0C", "0D", "0E", "0F", "10"};
const char* const kSecondBank[] = {"13", "14", "15", "16", "17", "18", "19"};
const char* const kLoudnessRegisters[] = {"21", "22"};
const char* const kChannelRegisters[] = {"A6", "AB", "B0"};
constexpr std::size_t kChannelPrefixSize = sizeof kChannelLinePrefix - 1;
constexpr std::size_t kWordsOfAnEntry = 5;
// A word line of an entry: four blank-led pairs.
constexpr std::size_t kEntryWordLineSize = 12;

template <std::size_t N>
void AddRegisters(std::vector<CChipRegister>& registers, const char* const (&names)[N],
                  ERegisterKind kind)
{
    for (std::size_t i = 0; i < N; ++i)
        registers.push_back({names[i], kind, int(i)});
}

const CRegisterForm& FormOf(ERegisterKind kind)
{
    return kind == ERegisterKind::kChannel ? kBytePairWords : kCoefficientWords;
}

const std::vector<CChipRegister>& RegistersOf(bool bEntries)
{
    return bEntries ? FamilyRegisters() : EqRegisters();
}

// The register of registers whose line (read whole) the text is; null for none.
const CChipRegister* RegisterOfText(const std::string& text,
                                    const std::vector<CChipRegister>& registers)
{
    for (const CChipRegister& reg : registers)
        if (ReadsWholeAs(text, reg.name, FormOf(reg.kind)))
            return &reg;
    return nullptr;
}

// Reads the line's text as a line the chip is programmed from, into line: its kind and what it
// holds. False, line as it was, for a line that is none.
bool ReadAsData(const std::string& text, bool bEntries, CDataLine& line)
{
    const std::string seen = SeenText(text);
    if (!bEntries)
    {
        std::string value;
        if (const CFixedSetting* setting = FixedSettingOf(seen, value))
        {
            line.kind = EDataLine::kSetting;
            line.setting = setting;
            line.level = value;
            line.settingFault = SettingLevelFault(*setting, value);
            return true;
        }
    }
    else if (seen.rfind(kChannelLinePrefix, 0) == 0)
    {
        // "! Channel Number " is the channel line's alone: a number whole, or a note.
        if (!IsDigits(seen.substr(kChannelPrefixSize)))
            return false;
        line.kind = EDataLine::kChannel;
        line.nChannel = std::atoi(seen.c_str() + kChannelPrefixSize);
        return true;
    }
    else if (IsEntryHeadText(seen))
    {
        line.kind = EDataLine::kEntryHead;
        line.nEntry = int(std::strtol(TextBeforeMarker(seen).c_str() + 1, nullptr, 16));
        return true;
    }
    else if (IsWordLine(seen))
    {
        line.kind = EDataLine::kWord;
        std::string digits;
        for (const char c : seen)
            if (c != ' ')
                digits += c;
        line.bEntryWord = seen.size() == kEntryWordLineSize;
        line.bWordsInRange = !line.bEntryWord || CQZX2410_Manager::IsWordInRange(digits);
        line.words = {std::move(digits)};
        return true;
    }
    // A filter joined to a word line is another thing: the word line damaged by it.
    if (bEntries && seen.find("!#") == std::string::npos)
        if (const std::optional<CWordLineRead> word = ReadWordLineWrittenOtherwise(seen))
        {
            line.kind = EDataLine::kWord;
            line.bEntryWord = true;
            line.bWordOtherwise = true;
            line.wordNote = word->note;
            line.bWordsInRange = CQZX2410_Manager::IsWordInRange(word->digits);
            line.words = {word->digits};
            return true;
        }
    if (const CChipRegister* reg = RegisterOfText(seen, RegistersOf(bEntries)))
    {
        line.kind = EDataLine::kRegister;
        line.reg = reg;
        const std::vector<std::string> fields = SplitRegisterFields(seen);
        const std::size_t nWords = FormOf(reg->kind).nWords;
        line.words.assign(fields.begin() + 1, fields.begin() + 1 + std::ptrdiff_t(nWords));
        // The words of a filter's section: the chip's word holds each, or not.
        bool (*inRange)(const std::string&) = !bEntries ? &IsHex24WordInRange
                                              : reg->kind == ERegisterKind::kSection
                                                  ? &CQZX2410_Manager::IsWordInRange
                                                  : nullptr;
        line.bWordsInRange = !inRange || std::all_of(line.words.begin(), line.words.end(), inRange);
        // What the line says after the words: a setting joined to it.
        std::size_t after = fields[0].size();
        for (const std::string& word : line.words)
            after += 1 + word.size();
        if (!bEntries && after + 1 < seen.size())
        {
            const std::string rest = seen.substr(after + 1);
            std::string value;
            if (FixedSettingOf(rest, value) || BeginsAsSetting(DataText(rest)))
                line.joinedSetting = rest;
        }
        return true;
    }
    if (bEntries && IsLoudnessValueLine(seen))
    {
        line.kind = EDataLine::kLoudnessValue;
        return true;
    }
    return false;
}

bool IsDataText(const std::string& text, bool bEntries)
{
    CDataLine line;
    return ReadAsData(text, bEntries, line);
}

// Damaged as a line of one of the registers: the data text begins as that register's line.
bool BeginsAsRegisterLineOf(const std::string& dataText, bool bEntries)
{
    const std::vector<CChipRegister>& registers = RegistersOf(bEntries);
    return !dataText.empty() && std::any_of(registers.begin(), registers.end(),
                                            [&dataText](const CChipRegister& reg)
                                            { return BeginsAsRegisterLine(dataText, reg.name); });
}

// The channel line with a line of the data joined to its number, as a lost line end leaves it
// ("! Channel Number 1Q1", "! Channel Number 1 00 80 00 00"); a note after it ("! Channel
// Number 1 is the left woofer") is none.
bool IsChannelLineJoined(const std::string& seen)
{
    if (seen.rfind(kChannelLinePrefix, 0) != 0)
        return false;
    std::size_t p = kChannelPrefixSize;
    const std::size_t digits = p;
    while (p < seen.size() && IsDigit(seen[p]))
        ++p;
    const std::string rest(Trimmed(std::string_view(seen).substr(p)));
    return p > digits && !rest.empty() &&
           (BeginsAsEntryHead(rest) || IsDataText(rest, true) || IsRunOfFamilyWords(rest));
}

// The channel line with a slip a person reads through: its number lost ("! Channel Number",
// "! Channel Number x") or text glued to it ("! Channel Number 1x", "! Channel Number1"). A note
// after its number and a blank ("! Channel Number 1 is the left woofer") is none.
bool IsChannelLineMistyped(const std::string& seen)
{
    const std::string_view lead(kChannelLinePrefix, kChannelPrefixSize - 1);
    if (seen.rfind(lead, 0) != 0)
        return false;
    std::size_t p = lead.size();
    if (p < seen.size() && !IsDigit(seen[p]) && seen[p] != ' ' && seen[p] != '\t')
        return false; // "! Channel Numbers ..."
    const std::size_t blanks = p;
    while (p < seen.size() && (seen[p] == ' ' || seen[p] == '\t'))
        ++p;
    const std::size_t digits = p;
    while (p < seen.size() && IsDigit(seen[p]))
        ++p;
    return p == digits || digits == blanks || (p < seen.size() && seen[p] != ' ' && seen[p] != '\t');
}

// A line a person reads as one of the chip's data, but that is none: a damaged register line;
// a line whose text before a filter marker alone would be one ("4 -6.0 Volume!#EQ-9, ...", "A6
// 00 ... 00!#EQ-9, ..."); of the QZX2201/QZX2202, a fixed setting written otherwise and five
// coefficient words alone, a register line whose name is lost; of the QZX2410/QZX6060, the
// channel line with a line of the data joined to it, a line that begins as an entry's head does
// but is none (" Q2", "q2", "Q2:"), and four coefficient words alone, an entry's word line
// written otherwise ("00 80 00 00"). Each read as a person reads it (PersonText).
bool IsDamagedDataText(const std::string& text, const CDataLine& line, bool bEntries)
{
    const std::string data = DataText(text);
    if (line.bDataBeforeMarker || BeginsAsRegisterLineOf(data, bEntries))
        return true;
    if (!bEntries)
        return BeginsAsSetting(data) || IsRunOfEqWords(data);
    return IsChannelLineJoined(SeenText(text)) || IsChannelLineMistyped(SeenText(text)) ||
           BeginsAsEntryHead(data) || IsRunOfFamilyWords(data);
}
} // namespace

const std::vector<CChipRegister>& EqRegisters()
{
    static const std::vector<CChipRegister> registers = []
    {
        std::vector<CChipRegister> all;
        AddRegisters(all, kFirstBank, ERegisterKind::kFirstBank);
        AddRegisters(all, kSecondBank, ERegisterKind::kSecondBank);
        AddRegisters(all, kLoudnessRegisters, ERegisterKind::kLoudness);
        return all;
    }();
    return registers;
}

const std::vector<CChipRegister>& FamilyRegisters()
{
    static const std::vector<CChipRegister> registers = []
    {
        std::vector<CChipRegister> all;
        for (int row = 0; row < CQZX2410_Manager::kRegisterRows; ++row)
            for (int i = 0; i < CQZX2410_Manager::kMaxSections; ++i)
                all.push_back({CQZX2410_Manager::RegisterName(row, i), ERegisterKind::kSection,
                               row * CQZX2410_Manager::kMaxSections + i});
        AddRegisters(all, kChannelRegisters, ERegisterKind::kChannel);
        return all;
    }();
    return registers;
}

const char* RegisterNameOf(const std::vector<CChipRegister>& registers, ERegisterKind kind,
                           int index)
{
    for (const CChipRegister& reg : registers)
        if (reg.kind == kind && reg.index == index)
            return reg.name;
    return nullptr;
}

bool CDataLine::IsData() const
{
    switch (kind)
    {
    case EDataLine::kSetting:
    case EDataLine::kRegister:
    case EDataLine::kEntryHead:
    case EDataLine::kWord:
    case EDataLine::kChannel:
    case EDataLine::kLoudnessValue:
        return true;
    default:
        return false;
    }
}

CDataLine ReadDataLine(const std::string& text, bool bEntries)
{
    CDataLine line;
    line.text = text;
    line.join = SplitAtFilterMarker(text);
    line.bMarkerSetApart = line.join.bMarker && IsCommentMarksAlone(line.join.before);
    const bool bKind = line.join.bMarker && FindFilterLineKind(line.join.filter) >= 0;
    line.bNamesFilterKind = bKind && !line.bMarkerSetApart;
    if (line.bMarkerSetApart)
    {
        using EMeaning = CFilterLineReading::EMeaning;
        const EMeaning meaning = ReadFilterLine(line.join.filter).meaning;
        line.bFilterSetApart = bKind || meaning == EMeaning::kFilter ||
                               meaning == EMeaning::kFieldsNotTaken ||
                               meaning == EMeaning::kLabelNotTaken;
    }
    line.bHeading = text.find(kFilterSectionTitle) != std::string::npos;
    const std::string seen = SeenText(text);
    if (seen.empty())
    {
        line.kind = EDataLine::kBlank;
        return line;
    }
    if (ReadAsData(text, bEntries, line))
        return line;
    line.bDataBeforeMarker = line.join.bMarker && IsDataText(line.join.before, bEntries);
    line.bDamaged = IsDamagedDataText(text, line, bEntries);
    line.bHeadingOtherwise = IsHeadingWrittenOtherwise(text);
    line.bFilterOtherwise = IsFilterLineWrittenOtherwise(text);
    if (BeginsAsRestartSectionNote(text))
        line.section = ReadRestartSectionNote(text);
    if (const std::string after = TextAfterMarks(seen); after != seen)
        line.setApart = RegisterOfText(after, RegistersOf(bEntries));
    const std::optional<CRateSaid> rate = ReadRateText(text);
    if (rate)
    {
        line.bRateRead = rate->bRead;
        line.rate = rate->claim;
    }
    line.kind = rate                                      ? EDataLine::kRate
                : line.bHeading || line.bHeadingOtherwise ? EDataLine::kHeading
                : BeginsAsRestartSectionNote(text)        ? EDataLine::kSectionNote
                : line.bNamesFilterKind && SeenText(line.join.before).empty() ? EDataLine::kFilter
                : line.bDamaged                                               ? EDataLine::kDamaged
                : bEntries && IsLoudnessBlockHead(text) ? EDataLine::kLoudnessHead
                                                        : EDataLine::kNote;
    return line;
}

CDeviceDataReading::CDeviceDataReading(const std::vector<std::string>& lines, bool bEntries)
    : m_bEntries(bEntries)
{
    for (std::size_t e = 0; e < lines.size(); ++e)
    {
        m_ElementStarts.push_back(m_Lines.size());
        // A byte order mark in front of the first line is no part of it, as a file's reader
        // takes it; one in front of another line is the line's.
        const std::string_view element(lines[e]);
        std::size_t p = e == 0 ? CTextLines::ByteOrderMarkSize(element) : 0;
        while (p < element.size())
        {
            const std::size_t end = std::min(element.find_first_of("\r\n", p), element.size());
            m_Lines.push_back(ReadDataLine(std::string(element.substr(p, end - p)), bEntries));
            m_Lines.back().nElement = e;
            p = end + (element.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
        // An element holds one text line at least, as a file of it does.
        if (m_Lines.size() == m_ElementStarts.back())
        {
            m_Lines.push_back(ReadDataLine({}, bEntries));
            m_Lines.back().nElement = e;
        }
    }
    if (m_bEntries)
    {
        int nChannel = 1;
        for (CDataLine& line : m_Lines)
        {
            if (line.kind == EDataLine::kChannel)
                nChannel = line.nChannel;
            line.nChannel = nChannel;
        }
        ReadEntries();
        ReadLoudnessBlocks();
        NameLostEntries();
        for (const CDataLine& line : m_Lines)
            if (line.kind == EDataLine::kEntryHead &&
                std::find(m_EntryChannels.begin(), m_EntryChannels.end(), line.nChannel) ==
                    m_EntryChannels.end())
                m_EntryChannels.push_back(line.nChannel);
    }
    ReadRate();
}

std::size_t CDeviceDataReading::LinesOf(std::size_t e) const
{
    return (e + 1 < m_ElementStarts.size() ? m_ElementStarts[e + 1] : m_Lines.size()) -
           m_ElementStarts[e];
}

void CDeviceDataReading::ReadEntries()
{
    const auto isEntryWord = [](const CDataLine& line)
    { return line.kind == EDataLine::kWord && line.bEntryWord; };
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
    {
        const CDataLine& head = m_Lines[i];
        const bool bLoudness = IsLoudnessBlockHead(head.text);
        if (!bLoudness && head.kind != EDataLine::kEntryHead &&
            !BeginsAsEntryHead(DataText(head.text)))
            continue;
        CDataEntry entry{i, {}, bLoudness};
        // Its words: the word lines right after it, blank lines between them aside, notes of the
        // user's among them where the word lines after them complete its five, and of the
        // loudness block also a word line written otherwise where one of its five belongs.
        std::vector<std::size_t> notes;
        for (std::size_t k = i + 1; k < m_Lines.size(); ++k)
        {
            if (isEntryWord(m_Lines[k]) ||
                (bLoudness && entry.words.size() < kWordsOfAnEntry &&
                 IsWordLineWrittenOtherwise(SeenText(m_Lines[k].text))))
                entry.words.push_back(k);
            else if (m_Lines[k].kind == EDataLine::kNote && !m_Lines[k].join.bMarker &&
                     entry.words.size() < kWordsOfAnEntry &&
                     entry.words.size() + WordsAfter(k) == kWordsOfAnEntry)
                notes.push_back(k);
            else if (m_Lines[k].kind != EDataLine::kBlank)
                break;
        }
        // Fewer than five more are its own, a word line written twice among them; five more
        // and on are another entry's, whose head was lost.
        if (entry.words.size() >= 2 * kWordsOfAnEntry)
            entry.words.resize(std::min(entry.words.size(), kWordsOfAnEntry));
        entry.bRead = !bLoudness && head.kind == EDataLine::kEntryHead &&
                      entry.words.size() == kWordsOfAnEntry &&
                      std::all_of(entry.words.begin(), entry.words.end(),
                                  [this](std::size_t k) { return m_Lines[k].bWordsInRange; });
        const int n = int(m_Entries.size());
        for (const std::size_t k : notes)
        {
            m_Lines[k].bInEntry = true;
            m_Lines[k].entry = n;
        }
        m_Lines[i].entry = n;
        for (const std::size_t k : entry.words)
            m_Lines[k].entry = n;
        // An entry of more words than five is none the chip is programmed from: its head and
        // every word are named.
        if (!bLoudness && entry.words.size() > kWordsOfAnEntry)
        {
            m_Lines[i].bDamaged = true;
            for (const std::size_t k : entry.words)
                m_Lines[k].bDamaged = true;
        }
        m_Entries.push_back(std::move(entry));
    }
}

std::size_t CDeviceDataReading::WordsAfter(std::size_t note) const
{
    std::size_t n = 0;
    for (std::size_t k = note + 1; k < m_Lines.size(); ++k)
    {
        const CDataLine& line = m_Lines[k];
        if (line.kind == EDataLine::kWord && line.bEntryWord)
            ++n;
        else if (line.kind != EDataLine::kBlank && line.kind != EDataLine::kNote)
            break;
    }
    return n;
}

void CDeviceDataReading::NameLostEntries()
{
    // The word lines that no entry holds: a person who deletes an entry's head reads its words
    // as a filter lost; no reader takes a word from them.
    std::vector<bool> lost(m_Lines.size(), false);
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
        lost[i] =
            m_Lines[i].kind == EDataLine::kWord && m_Lines[i].bEntryWord && m_Lines[i].entry < 0;
    // Of each run of them, the line right before it (blank lines aside) where its head belongs,
    // where that line is none of the data's own: no word line, no line of the chip's data, no
    // filter line and no note "!" ("2", "Q\xF92", a head a person mistyped so that it no
    // longer reads as one).
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
    {
        if (!lost[i] || (i > 0 && lost[i - 1]))
            continue;
        std::size_t p = i;
        while (p > 0 && m_Lines[p - 1].kind == EDataLine::kBlank)
            --p;
        if (p == 0)
            continue;
        const CDataLine& before = m_Lines[p - 1];
        const std::string seen(Trimmed(PersonText(SeenText(before.text))));
        // A note of the data's own, "!" first, is set apart on purpose, but for a head it holds.
        const bool bNote = !seen.empty() && seen[0] == '!' &&
                           !BeginsAsEntryHead(TextAfterMarks(SeenText(before.text)));
        if (!before.IsData() && !before.join.bMarker && !seen.empty() && !bNote)
            lost[p - 1] = true;
    }
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
        m_Lines[i].bDamaged = m_Lines[i].bDamaged || lost[i];
}

void CDeviceDataReading::ReadRate()
{
    // The first line that says a rate; else the first that reads, else the first that names
    // one: a note that only begins as a rate's line ("! Sample rate converter off") hides no
    // rate said after it.
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
    {
        const CDataLine& line = m_Lines[i];
        if (line.kind != EDataLine::kRate)
            continue;
        const CRateLine rate{i, true, line.bRateRead, line.rate};
        if (rate.claim)
        {
            m_Rate = rate;
            return;
        }
        if (!m_Rate.bFound || (rate.bRead && !m_Rate.bRead))
            m_Rate = rate;
    }
}

bool CDeviceDataReading::HoldsData() const
{
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [](const CDataLine& line) { return line.IsData(); });
}

bool CDeviceDataReading::HoldsHeading() const
{
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [](const CDataLine& line) { return line.bHeading; });
}

bool CDeviceDataReading::HoldsFilterLines() const
{
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [](const CDataLine& line) {
                           return line.bHeading || line.bNamesFilterKind || line.bHeadingOtherwise;
                       });
}

std::vector<std::size_t> CDeviceDataReading::SectionNotes() const
{
    std::map<int, std::size_t> notes;
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
        if (m_Lines[i].section)
            notes.emplace(m_Lines[i].section->nSection, i);
    std::vector<std::size_t> lines;
    for (int n = 0; notes.count(n); ++n)
        lines.push_back(notes[n]);
    return lines;
}

std::string CDeviceDataReading::Named(std::size_t i) const
{
    return NamedLine(i, m_Lines[i].text);
}

std::optional<long> ClaimedSampleRateKHz(const std::vector<std::string>& lines)
{
    const CRateLine rate = CDeviceDataReading(lines, false).RateLine();
    if (!rate.claim)
        return std::nullopt;
    return rate.claim->nKHz;
}

bool ClaimsOtherSampleRate(const std::vector<std::string>& lines, int nSampleRate)
{
    const CRateLine rate = CDeviceDataReading(lines, false).RateLine();
    return rate.claim && !rate.claim->Holds(nSampleRate);
}

bool HasFilterParameterSection(const std::vector<std::string>& lines)
{
    return CDeviceDataReading(lines, false).HoldsHeading();
}
