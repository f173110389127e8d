#include "device/DeviceDataRecognition.h"

#include "device/DeviceDataText.h"
#include "device/QZX2410_Manager.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/PointBounds.h"

#include <algorithm>
#include <cctype>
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

// The line as the file holds it once written: up to its first line end, a carriage return
// or a line feed (SplitDeviceDataText).
std::string AsWritten(const std::string& line)
{
    return line.substr(0, line.find_first_of("\r\n"));
}

// The line begins as a register line of name does, in the text before a filter marker: the
// name, one blank or tab or more, and words of hexadecimal digits: three or more of the first
// five fields (split at blanks and tabs), or a first word of five digits or more, as
// coefficient words are written ("13 1041F8", "4F 00800000"). A note that begins with a
// register's number does not ("15 inch woofer", "15 dB pad on the tweeter", "19 inch rack, 2
// units").
bool BeginsAsRegisterLine(const std::string& line, const std::string& name)
{
    const std::string text = AsWritten(SplitAtFilterMarker(line).before);
    if (text.compare(0, name.size(), name) != 0 || text.size() <= name.size() ||
        (text[name.size()] != ' ' && text[name.size()] != '\t'))
        return false;
    constexpr std::size_t kFieldsLooked = 5;
    constexpr std::size_t kWordsOfALine = 3;
    constexpr std::size_t kDigitsOfAWord = 5;
    std::size_t nFields = 0, nWords = 0;
    for (std::size_t p = text.find_first_not_of(" \t", name.size());
         p != std::string::npos && nFields < kFieldsLooked; p = text.find_first_not_of(" \t", p))
    {
        const std::size_t end = std::min(text.find_first_of(" \t", p), text.size());
        const std::string field = text.substr(p, end - p);
        if (IsHexWord(field))
        {
            if (nFields == 0 && field.size() >= kDigitsOfAWord)
                return true;
            ++nWords;
        }
        ++nFields;
        p = end;
    }
    return nWords >= kWordsOfALine;
}

bool IsDecimal(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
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
    const std::string line = AsWritten(fileLine);
    std::string value;
    return FixedSettingOf(line, value) || IsEqRegisterLine(line);
}

bool IsFamilyDataLine(const std::string& fileLine)
{
    const std::string text = AsWritten(fileLine);
    if (text.rfind(kChannelPrefix, 0) == 0)
        return IsDecimal(text.substr(sizeof kChannelPrefix - 1));
    if (IsFamilyEntryHead(text))
        return true;
    return IsWordLine(text) || IsFamilyRegisterLine(text);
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
    if (line.compare(0, name.size(), name) != 0)
        return ERegisterLine::kNone;
    // The fields up to the line end: a second blank gives an empty field, which is no word.
    const std::vector<std::string> fields = SplitRegisterFields(line);
    if (fields[0] == name && fields.size() > 1)
    {
        bool whole = false;
        if (form.nWords > 0)
            whole = fields.size() > form.nWords &&
                    std::all_of(fields.begin() + 1,
                                fields.begin() + 1 + std::ptrdiff_t(form.nWords), form.isWord);
        else
        {
            const auto last = std::find(fields.begin() + 1, fields.end(), std::string());
            whole =
                last != fields.begin() + 1 && std::all_of(fields.begin() + 1, last, form.isWord);
        }
        if (whole)
            return ERegisterLine::kWhole;
    }
    return BeginsAsRegisterLine(line, name) ? ERegisterLine::kDamaged : ERegisterLine::kNone;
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

bool IsEqDamagedRegisterLine(const std::string& line)
{
    return IsDamagedRegisterLine(line, EqRegisters());
}

bool IsFamilyDamagedRegisterLine(const std::string& line)
{
    return IsDamagedRegisterLine(line, FamilyRegisters());
}

bool IsFamilyWordLine(const std::string& line)
{
    const std::string text = AsWritten(line);
    return text.size() == 12 && IsWordLine(text);
}

bool IsFamilyEntryHead(const std::string& line)
{
    const std::string text = AsWritten(line);
    return text.size() >= 2 && text.size() <= 3 && text[0] == 'Q' && IsHexWord(text.substr(1));
}

std::string WordLineDigits(const std::string& line)
{
    std::string digits;
    for (const char c : AsWritten(line))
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
    const CFixedSetting* pSetting = FixedSettingOf(AsWritten(fileLine), value);
    if (!pSetting)
        return {};
    if (const std::optional<double> level = ParseWholeDouble(value);
        level && PointBounds::IsLevel(*level))
        return {};
    return FormatC("holds \"%s\" where the level of the %s setting belongs: one number of dB "
                   "from %g to %g in digits alone, such as -6.0",
                   value.c_str(), pSetting->name, -PointBounds::kMaxDb, PointBounds::kMaxDb);
}
