#include "device/DeviceDataRecognition.h"

#include "device/DeviceDataText.h"
#include "device/QZX2410_Manager.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/PointBounds.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace
{
const char* const kEqRegisters[] = {"0A", "0B", "0C", "0D", "0E", "0F", "10", "13",
                                    "14", "15", "16", "17", "18", "19", "21", "22"};
constexpr std::size_t kWordsPerLine = 5;
const char kChannelPrefix[] = "! Channel Number ";

// The line as the file holds it once written: up to its first line end, a carriage return
// or a line feed (SplitDeviceDataText).
std::string AsWritten(const std::string& line)
{
    return line.substr(0, line.find_first_of("\r\n"));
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

bool IsRegisterLineOf(const std::string& line, const std::string& name)
{
    if (line.compare(0, name.size() + 1, name + " ") != 0)
        return false;
    // The fields up to the line end: a second blank gives an empty field, which is no word.
    const std::vector<std::string> fields = SplitRegisterFields(line);
    return fields.size() > kWordsPerLine &&
           std::all_of(fields.begin() + 1, fields.begin() + 1 + kWordsPerLine, IsHexWord);
}

bool IsEqRegisterLine(const std::string& line)
{
    return std::any_of(std::begin(kEqRegisters), std::end(kEqRegisters),
                       [&line](const char* name) { return IsRegisterLineOf(line, name); });
}

bool IsFamilyRegisterLine(const std::string& line)
{
    for (int row = 0; row < CQZX2410_Manager::kRegisterRows; ++row)
        for (int i = 0; i < CQZX2410_Manager::kMaxSections; ++i)
            if (IsRegisterLineOf(line, CQZX2410_Manager::RegisterName(row, i)))
                return true;
    return false;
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
