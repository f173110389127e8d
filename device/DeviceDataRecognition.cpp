#include "device/DeviceDataRecognition.h"

#include "device/DeviceDataText.h"
#include "device/QZX2410_Manager.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/PointBounds.h"
#include "graph/StringUtility.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>

namespace
{
const char* const kFirstBank[] = {"0A", "0B", "0C", "0D", "0E", "0F", "10"};
const char* const kSecondBank[] = {"13", "14", "15", "16", "17", "18", "19"};
const char* const kLoudnessRegisters[] = {"21", "22"};
const char* const kChannelRegisters[] = {"A6", "AB", "B0"};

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

const char kChannelPrefix[] = "! Channel Number ";
// The QZX2410 loudness block's first line: its five word lines follow it (the loudness text).
const char kLoudnessBlockHead[] = "L";
constexpr std::size_t kWordsOfAnEntry = 5;

// What a person writes between a register's name and its words, and between the words.
constexpr char kWordSeparators[] = " \t,;:";
constexpr char kBlanks[] = " \t";
constexpr std::size_t kWordsLooked = 5;
constexpr std::size_t kWordsOfALine = 3;
constexpr std::size_t kDigitsOfAWord = 5;

bool IsWordSeparator(char c)
{
    return c != '\0' && std::strchr(kWordSeparators, c) != nullptr;
}

// The words of a text as a person reads them: parted by runs of blanks, tabs, commas,
// semicolons and colons.
std::vector<std::string> WordsOf(const std::string& text)
{
    std::vector<std::string> words;
    for (const CTextWord& word : SplitWords(text, kWordSeparators))
        words.emplace_back(word.text);
    return words;
}

// A word as the chip's coefficient words are written: hexadecimal digits alone, two or more,
// with a decimal digit among them when fewer than four ("00", "0F", "1041F8", "FFFFFF"); the
// words of a note ("1", "A", "dB", "Add") are none.
bool IsCoefficientLikeWord(const std::string& word)
{
    if (word.size() < 2 || !IsHexWord(word))
        return false;
    return word.size() >= 4 ||
           std::any_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Coefficient words follow what a line begins with, as the chip's words are written: when a
// separator parts them from it, three of its first five words or a first word of five digits
// or more ("13 1041F8", "4F 00800000"); with the blank lost, both ("131041F8 E278B3 0EECFD").
// A note does not ("15 inch woofer", "15 dB pad on the tweeter", "10 dB at 1 kHz, 3 dB at 10
// kHz", "1500 Hz", "1300 1400 1500 Hz").
bool CoefficientWordsFollow(const std::vector<std::string>& words, bool bParted)
{
    const auto looked = words.begin() + std::ptrdiff_t(std::min(words.size(), kWordsLooked));
    const bool bThree =
        std::size_t(std::count_if(words.begin(), looked, &IsCoefficientLikeWord)) >= kWordsOfALine;
    const bool bLong =
        !words.empty() && words[0].size() >= kDigitsOfAWord && IsCoefficientLikeWord(words[0]);
    return bParted ? bThree || bLong : bThree && bLong;
}

// The text a person reads as the line's own: before its filter marker, as seen (SeenText).
std::string TextBeforeMarker(const std::string& line)
{
    return SeenText(SplitAtFilterMarker(line).before);
}

// The text begins as a line of the register name does, as a person reads it: after any
// blanks and tabs, the name in either case, then coefficient words (CoefficientWordsFollow)
// after blanks, tabs, commas, semicolons or a colon, or right after the name with the blank
// lost ("131041F8 E278B3 0EECFD E278B3 0F2EF5"). A name that runs on into other letters
// ("13th") begins no register line.
bool BeginsAsRegisterLine(const std::string& text, const std::string& name)
{
    const std::size_t p = text.find_first_not_of(kBlanks);
    if (p == std::string::npos || text.size() - p <= name.size() ||
        !EqualNoCase(std::string_view(text).substr(p, name.size()), name))
        return false;
    const char next = text[p + name.size()];
    const bool bParted = IsWordSeparator(next);
    if (!bParted && !std::isxdigit(static_cast<unsigned char>(next)))
        return false;
    return CoefficientWordsFollow(WordsOf(text.substr(p + name.size())), bParted);
}

// The text begins as a biquad entry's head does, as a person reads it: after any blanks and
// tabs, "Q" in either case and one or two hexadecimal digits, then nothing but separators, or
// coefficient words after a separator ("Q2 00 80 00 00").
bool BeginsAsEntryHead(const std::string& text)
{
    const std::size_t p = text.find_first_not_of(kBlanks);
    if (p == std::string::npos || std::toupper(static_cast<unsigned char>(text[p])) != 'Q')
        return false;
    std::size_t end = p + 1;
    while (end < text.size() && end < p + 3 && std::isxdigit(static_cast<unsigned char>(text[end])))
        ++end;
    if (end == p + 1)
        return false;
    if (end == text.size())
        return true;
    if (!IsWordSeparator(text[end]))
        return false;
    const std::vector<std::string> words = WordsOf(text.substr(end));
    return words.empty() || CoefficientWordsFollow(words, true);
}

// The text begins as one of the chip's fixed settings does, as a person reads it: after any
// blanks and tabs, the setting's register as a word of its own, then its level and its name in
// either case, a unit "dB" between them or none, whatever parts them ("4,-6.0,Volume", "4: -6.0
// Volume", " 4 -6.0 volume", "4 -6.0 dB Volume"). "5 inch Woofer" and "7 Mixer1 setting, see
// manual" do not.
bool BeginsAsSetting(const std::string& text)
{
    const std::size_t p = text.find_first_not_of(kBlanks);
    if (p == std::string::npos)
        return false;
    for (const CFixedSetting& setting : kFixedSettings)
    {
        const std::size_t after = p + std::strlen(setting.reg);
        if (text.compare(p, after - p, setting.reg) != 0 || after >= text.size() ||
            !IsWordSeparator(text[after]))
            continue;
        const std::vector<std::string> words = WordsOf(text.substr(after));
        const std::size_t name = words.size() > 2 && EqualNoCase(words[1], "dB") ? 2 : 1;
        if (words.size() > name && EqualNoCase(words[name], setting.name))
            return true;
    }
    return false;
}

// The line begins what holds the word lines after it: an entry's head, read whole or damaged
// (BeginsAsEntryHead), or the QZX2410 loudness block's first line.
bool HoldsWordLines(const std::string& line)
{
    const std::string text = TextBeforeMarker(line);
    return IsFamilyEntryHead(line) || BeginsAsEntryHead(text) || text == kLoudnessBlockHead;
}

// The line reads whole as a line of the register name written in form: the name first, then
// its words, each after one blank.
bool ReadsWholeAs(const std::string& line, const std::string& name, const CRegisterForm& form)
{
    if (line.compare(0, name.size(), name) != 0)
        return false;
    // The fields up to the line end: a second blank gives an empty field, which is no word.
    const std::vector<std::string> fields = SplitRegisterFields(line);
    if (fields[0] != name || fields.size() < 2)
        return false;
    if (form.nWords > 0)
        return fields.size() > form.nWords &&
               std::all_of(fields.begin() + 1, fields.begin() + 1 + std::ptrdiff_t(form.nWords),
                           form.isWord);
    const auto last = std::find(fields.begin() + 1, fields.end(), std::string());
    return last != fields.begin() + 1 && std::all_of(fields.begin() + 1, last, form.isWord);
}

// The chip's fixed setting that a line sets, "4 -6.0 Volume": the line begins with the
// setting's register, and its name follows the value (more text may follow, as after a
// NAME line rewritten on line 0); null for any other line, such as "5 inch Woofer" or
// "7 Mixer1 setting, see manual". value is the text where the level belongs.
const CFixedSetting* FixedSettingOf(const std::string& line, std::string& value)
{
    std::istringstream in(line);
    std::string reg, name;
    in >> reg >> value >> name;
    for (const CFixedSetting& setting : kFixedSettings)
        if (line.rfind(setting.reg, 0) == 0 && reg == setting.reg && name == setting.name)
            return &setting;
    return nullptr;
}

// " 00 80 00 00": blank-led pairs of hexadecimal digits, four of them (eight for "A8").
bool IsWordLine(const std::string& text)
{
    if (text.size() != 12 && text.size() != 24)
        return false;
    for (std::size_t i = 0; i < text.size(); i += 3)
        if (text[i] != ' ' || !IsHexWord(text.substr(i + 1, 2)))
            return false;
    return true;
}
} // namespace

bool IsEqDataLine(const std::string& fileLine)
{
    const std::string line = SeenText(fileLine);
    std::string value;
    return FixedSettingOf(line, value) || IsEqRegisterLine(line);
}

bool IsFamilyDataLine(const std::string& fileLine)
{
    const std::string text = SeenText(fileLine);
    if (text.rfind(kChannelPrefix, 0) == 0)
        return IsDigits(text.substr(sizeof kChannelPrefix - 1));
    // A loudness channel's register line programs the chip as a filter's does.
    return IsFamilyEntryHead(text) || IsWordLine(text) ||
           RegisterOfLine(text, FamilyRegisters()) != nullptr;
}

bool HoldsDeviceData(const std::vector<std::string>& lines, bool (*isDataLine)(const std::string&))
{
    return std::any_of(lines.begin(), lines.end(), isDataLine);
}

const CRegisterForm kCoefficientWords{5, &IsHexWord};
const CRegisterForm kBytePairWords{0, &IsHexPair};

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

ERegisterLine ReadRegisterLine(const std::string& line, const std::string& name,
                               const CRegisterForm& form)
{
    if (ReadsWholeAs(line, name, form))
        return ERegisterLine::kWhole;
    // The text before a filter marker begins as the line does: a line that does not begin with
    // the name, after blanks and tabs, is none of its lines.
    const std::size_t p = line.find_first_not_of(kBlanks);
    if (p == std::string::npos || !EqualNoCase(std::string_view(line).substr(p, name.size()), name))
        return ERegisterLine::kNone;
    return BeginsAsRegisterLine(TextBeforeMarker(line), name) ? ERegisterLine::kDamaged
                                                              : ERegisterLine::kNone;
}

const CChipRegister* RegisterOfLine(const std::string& line,
                                    const std::vector<CChipRegister>& registers)
{
    for (const CChipRegister& reg : registers)
        if (ReadRegisterLine(line, reg.name, FormOf(reg.kind)) == ERegisterLine::kWhole)
            return &reg;
    return nullptr;
}

bool IsDamagedRegisterLine(const std::string& line, const std::vector<CChipRegister>& registers)
{
    // Damaged as a line of one register, and read whole as a line of none.
    bool bDamaged = false;
    for (const CChipRegister& reg : registers)
        switch (ReadRegisterLine(line, reg.name, FormOf(reg.kind)))
        {
        case ERegisterLine::kWhole:
            return false;
        case ERegisterLine::kDamaged:
            bDamaged = true;
            break;
        case ERegisterLine::kNone:
            break;
        }
    return bDamaged;
}

bool IsRegisterLineOf(const std::string& line, const std::string& name)
{
    return ReadRegisterLine(line, name) == ERegisterLine::kWhole;
}

bool IsEqRegisterLine(const std::string& line)
{
    return RegisterOfLine(line, EqRegisters()) != nullptr;
}

bool IsFamilyRegisterLine(const std::string& line)
{
    const CChipRegister* reg = RegisterOfLine(line, FamilyRegisters());
    return reg && reg->kind == ERegisterKind::kSection;
}

bool IsEqDamagedDataLine(const std::string& line)
{
    if (IsEqDataLine(line))
        return false;
    const std::string text = TextBeforeMarker(line);
    return IsDamagedRegisterLine(line, EqRegisters()) || IsEqDataLine(text) ||
           BeginsAsSetting(text);
}

bool IsFamilyDamagedDataLine(const std::string& line)
{
    if (IsFamilyDataLine(line))
        return false;
    const std::string text = TextBeforeMarker(line);
    return IsDamagedRegisterLine(line, FamilyRegisters()) || BeginsAsEntryHead(text) ||
           IsFamilyDataLine(text);
}

std::vector<bool> LoneWordLines(const std::vector<std::string>& text)
{
    std::vector<bool> lone(text.size(), false);
    std::size_t held = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (!IsFamilyWordLine(text[i]))
            held = HoldsWordLines(text[i]) ? kWordsOfAnEntry : 0;
        else if (held > 0)
            --held;
        else
            lone[i] = true;
    }
    return lone;
}

bool IsFamilyWordLine(const std::string& line)
{
    const std::string text = SeenText(line);
    return text.size() == 12 && IsWordLine(text);
}

bool IsFamilyEntryHead(const std::string& line)
{
    const std::string text = TextBeforeMarker(line);
    return text.size() >= 2 && text.size() <= 3 && text[0] == 'Q' && IsHexWord(text.substr(1));
}

std::string WordLineDigits(const std::string& line)
{
    std::string digits;
    for (const char c : SeenText(line))
        if (c != ' ')
            digits += c;
    return digits;
}

bool IsFamilyWordLineInRange(const std::string& line)
{
    return IsFamilyWordLine(line) && CQZX2410_Manager::IsWordInRange(WordLineDigits(line));
}

bool IsHexPair(const std::string& word)
{
    return word.size() == 2 && IsHexWord(word);
}

bool IsHexWord(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string FixedSettingFault(const std::string& fileLine)
{
    std::string value;
    const CFixedSetting* pSetting = FixedSettingOf(SeenText(fileLine), value);
    if (!pSetting)
        return {};
    if (const std::optional<double> level = ParseWholeDouble(value);
        level && PointBounds::IsLevel(*level))
        return {};
    return FormatC("holds \"%s\" where the level of the %s setting belongs: one number of dB "
                   "from %g to %g in digits alone, such as -6.0",
                   value.c_str(), pSetting->name, -PointBounds::kMaxDb, PointBounds::kMaxDb);
}
