#include "device/DeviceDataRecognition.h"

#include "device/DeviceDataText.h"
#include "device/QZX2410_Manager.h"
#include "filters/FilterKinds.h"
#include "filters/FilterLineReading.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/PointBounds.h"
#include "graph/StringUtility.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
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

const char* const kChannelPrefix = kChannelLinePrefix;
constexpr std::size_t kChannelPrefixSize = sizeof kChannelLinePrefix - 1;
// The QZX2410 loudness block's first line: its five word lines follow it (the loudness text).
const char kLoudnessBlockHead[] = "L";
constexpr std::size_t kWordsOfAnEntry = 5;
// A QZX241X loudness channel line's words: the five of a section, four pairs each.
constexpr std::size_t kPairsOfAChannelLine = 20;

// What a person writes between a register's name and its words, and between the words.
constexpr char kWordSeparators[] = " \t,;:";
// The same without the comma, which a level may hold as its decimal mark ("-6,0").
constexpr char kSeparatorsButComma[] = " \t;:";
constexpr std::size_t kWordsLooked = 5;
constexpr std::size_t kWordsOfALine = 3;
constexpr std::size_t kDigitsOfAWord = 5;
// The longest text a person writes a register's number as ("0013").
constexpr std::size_t kDigitsOfAName = 4;

bool IsWordSeparator(char c)
{
    return c != '\0' && std::strchr(kWordSeparators, c) != nullptr;
}

bool IsHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The words of a text as a person reads them, parted by runs of separators.
std::vector<std::string> WordsOf(std::string_view text, const char* separators = kWordSeparators)
{
    std::vector<std::string> words;
    for (const CTextWord& word : SplitWords(text, separators))
        words.emplace_back(word.text);
    return words;
}

// A word as a person writes a hexadecimal number: "0x" or "$" before it and "h" after it are
// no part of the number ("0x0FEA48", "$13", "13h").
std::string NumberOfWord(std::string_view word)
{
    std::string number(word);
    if (number.size() > 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X'))
        number.erase(0, 2);
    else if (number.size() > 1 && number[0] == '$')
        number.erase(0, 1);
    if (number.size() > 1 && (number.back() == 'h' || number.back() == 'H') &&
        IsHexWord(number.substr(0, number.size() - 1)))
        number.pop_back();
    return number;
}

std::vector<std::string> NumbersOf(const std::vector<std::string>& words)
{
    std::vector<std::string> numbers;
    for (const std::string& word : words)
        numbers.push_back(NumberOfWord(word));
    return numbers;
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
// separator parts them from it, three of its first five words, a first word of five digits or
// more ("13 1041F8", "4F 00800000") or four words of hexadecimal digits or more and nothing
// else ("13 0 0 0 0 0", a word lost); with the blank lost, three words and a long first one
// ("131041F8 E278B3 0EECFD"). A note does not ("15 inch woofer", "15 dB pad on the tweeter", "10 dB
// at 1 kHz, 3 dB at 10 kHz", "1500 Hz", "1300 1400 1500 Hz").
bool CoefficientWordsFollow(const std::vector<std::string>& words, bool bParted)
{
    const auto looked = words.begin() + std::ptrdiff_t(std::min(words.size(), kWordsLooked));
    const bool bThree =
        std::size_t(std::count_if(words.begin(), looked, &IsCoefficientLikeWord)) >= kWordsOfALine;
    const bool bLong =
        !words.empty() && words[0].size() >= kDigitsOfAWord && IsCoefficientLikeWord(words[0]);
    // A register's words, one lost or more of one digit, and nothing else ("13 0 0 0 0").
    const bool bWordsAlone =
        words.size() >= kWordsLooked - 1 && std::all_of(words.begin(), words.end(), &IsHexWord);
    return bParted ? bThree || bLong || bWordsAlone : bThree && bLong;
}

// The text a person reads as the line's own: before its filter marker, as seen (SeenText).
std::string TextBeforeMarker(const std::string& line)
{
    return SeenText(SplitAtFilterMarker(line).before);
}

// The text after what leads it that is no part of the data: blanks, the marks a person puts
// before a line to set it apart ("#", ";", "//", "*", ">") and whatever else is neither a
// letter, a digit nor "$" (a byte no character is written with, a stray mark); with
// bNoteMarks the device data's own comment mark "!" too.
std::string_view AfterLeadingMarks(std::string_view text, bool bNoteMarks)
{
    std::size_t p = 0;
    while (p < text.size() && !std::isalnum(static_cast<unsigned char>(text[p])) &&
           text[p] != '$' && (bNoteMarks || text[p] != '!'))
        ++p;
    return text.substr(p);
}

// The text of a line as a person reads it for the chip's data (PersonText), after the marks
// that may lead it; nothing for a note of the data's own ("! 13 1041F8 ..." is set apart on
// purpose: it programs nothing).
std::string DataText(const std::string& line)
{
    const std::string text(AfterLeadingMarks(PersonText(TextBeforeMarker(line)), false));
    return text.empty() || text[0] == '!' ? std::string() : text;
}

// The word names the register, as a person writes its number: the name in either case, also
// with zeros before it or written as a hexadecimal number ("013", "0x13", "13h", "$13").
bool NamesRegister(std::string_view word, const std::string& name)
{
    const std::string number = NumberOfWord(word);
    if (EqualNoCase(number, name))
        return true;
    if (number.size() <= name.size() || number.size() > kDigitsOfAName || !IsHexWord(number))
        return false;
    const auto significant = [](const std::string& digits)
    { return digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1)); };
    return EqualNoCase(significant(number), significant(name));
}

// Where the words after a leading name begin in text, and whether a separator parts them from
// it: the text's first word names the register (NamesRegister), or the text begins with the
// name in either case right before a hexadecimal digit (the blank after it lost:
// "131041F8"). Nothing when the text does not begin with the name.
struct CAfterName
{
    std::size_t at;
    bool bParted;
};
std::optional<CAfterName> AfterLeadingName(const std::string& text, const std::string& name)
{
    const std::size_t end = std::min(text.find_first_of(kWordSeparators), text.size());
    if (NamesRegister(std::string_view(text).substr(0, end), name))
        return CAfterName{end, true};
    if (text.size() > name.size() &&
        EqualNoCase(std::string_view(text).substr(0, name.size()), name) &&
        IsHexDigit(text[name.size()]))
        return CAfterName{name.size(), false};
    return std::nullopt;
}

// The data text (DataText) begins as a line of the register name does, as a person reads it:
// the name (AfterLeadingName), then coefficient words (CoefficientWordsFollow). A name that
// runs on into other letters ("13th") begins no register line.
bool BeginsAsRegisterLine(const std::string& text, const std::string& name)
{
    const std::optional<CAfterName> after = AfterLeadingName(text, name);
    return after &&
           CoefficientWordsFollow(NumbersOf(WordsOf(text.substr(after->at))), after->bParted);
}

// The data text begins as a biquad entry's head does, as a person reads it: "Q" in either
// case and one or two hexadecimal digits, then nothing but separators, or coefficient words
// after a separator ("Q2 00 80 00 00").
bool BeginsAsEntryHead(const std::string& text)
{
    if (text.empty() || std::toupper(static_cast<unsigned char>(text[0])) != 'Q')
        return false;
    std::size_t end = 1;
    while (end < text.size() && end < 3 && IsHexDigit(text[end]))
        ++end;
    if (end == 1)
        return false;
    if (end == text.size())
        return true;
    if (!IsWordSeparator(text[end]))
        return false;
    const std::vector<std::string> words = NumbersOf(WordsOf(text.substr(end)));
    return words.empty() || CoefficientWordsFollow(words, true);
}

// The data text begins as one of the chip's fixed settings does, as a person reads it: the
// setting's register as a word of its own, then its level and its name in either case, a unit
// "dB" between them or none, whatever parts them ("4,-6.0,Volume", "4: -6.0 Volume", "4 -6.0
// volume", "4 -6.0 dB Volume", a level with a decimal comma: "4 -6,0 volume"). "5 inch Woofer"
// and "7 Mixer1 setting, see manual" do not.
bool BeginsAsSetting(const std::string& text)
{
    for (const CFixedSetting& setting : kFixedSettings)
    {
        const std::size_t after = std::strlen(setting.reg);
        if (text.compare(0, after, setting.reg) != 0 || after >= text.size() ||
            !IsWordSeparator(text[after]))
            continue;
        for (const char* separators : {kWordSeparators, kSeparatorsButComma})
        {
            const std::vector<std::string> words = WordsOf(text.substr(after), separators);
            const std::size_t name = words.size() > 2 && EqualNoCase(words[1], "dB") ? 2 : 1;
            if (words.size() > name && EqualNoCase(words[name], setting.name))
                return true;
        }
    }
    return false;
}

// The data text holds the chip's coefficient words, as a register line whose name is lost or
// mistyped or an entry's word line written otherwise holds them: three words or more
// (NumberOfWord) of from nFewest to nMost hexadecimal digits, one of them a coefficient word,
// and no more than one other word among them ("0FEA48 E02B70 0FB4F5 1FD490 0F75B2", "00 80 00
// 00", "113 0FEA48 E02B70 ..."). "1300 1400 1500 Hz measured" is a note.
struct CRunOfWords
{
    std::size_t nFewestDigits, nMostDigits;
};
// A QZX2201/QZX2202 register line's words.
constexpr CRunOfWords kEqRun{4, 6};
// A QZX2410/QZX6060 entry's word line's pairs, and a register line's words.
constexpr CRunOfWords kFamilyRuns[] = {{2, 2}, {7, 8}};
constexpr std::size_t kWordsOfARun = 3;
bool IsRunOfWords(const std::string& text, const CRunOfWords& run)
{
    const std::vector<std::string> words = NumbersOf(WordsOf(text));
    const auto isWord = [&run](const std::string& word) {
        return IsHexWord(word) && word.size() >= run.nFewestDigits &&
               word.size() <= run.nMostDigits;
    };
    const std::size_t nWords = std::size_t(std::count_if(words.begin(), words.end(), isWord));
    return nWords >= kWordsOfARun && words.size() - nWords <= 1 &&
           std::any_of(words.begin(), words.end(), &IsCoefficientLikeWord);
}

// A line of the QZX6060's loudness block as the program writes it: "x" and the value's register
// in two hexadecimal digits, then its word of blank-led pairs, a blank before them or none
// ("x91  00 80 00 00", "x95 00 80 ... 00").
bool IsLoudnessValueLine(const std::string& text)
{
    if (text.size() < 3 || text[0] != 'x' || !IsHexPair(text.substr(1, 2)))
        return false;
    std::string pairs = text.substr(3);
    if (pairs.rfind("  ", 0) == 0)
        pairs.erase(0, 1);
    if (pairs.empty() || pairs.size() % 3 != 0)
        return false;
    for (std::size_t i = 0; i < pairs.size(); i += 3)
        if (pairs[i] != ' ' || !IsHexPair(pairs.substr(i + 1, 2)))
            return false;
    return true;
}

// The line begins what holds the word lines after it: an entry's head, read whole or damaged
// (BeginsAsEntryHead); the QZX2410 loudness block's first line holds five.
bool BeginsAnEntry(const std::string& line)
{
    return IsFamilyEntryHead(line) || BeginsAsEntryHead(DataText(line));
}

bool IsLoudnessBlockHead(const std::string& line)
{
    return TextBeforeMarker(line) == kLoudnessBlockHead;
}

// A sixth word of a register line: hexadecimal digits that a note does not begin with, a
// coefficient word or one as long as the last word ("13 0FEA48 ... 0F75B2 0F75B2", "13 0 0 0 0
// 0 0"); "Left Loudness Biquad", "2 dB boost" and "dB" lead notes.
bool IsAnotherCoefficientWord(const std::string& word, const std::string& last)
{
    return IsHexWord(word) && (IsCoefficientLikeWord(word) || word.size() == last.size());
}

// A channel line's pair after its twenty.
bool IsAnotherPair(const std::string& word, const std::string&)
{
    return IsHexPair(word);
}

// The line reads whole as a line of the register name written in form: the name first, then
// its words, each after one blank; what follows them after a blank is the line's own, never
// one word more.
bool ReadsWholeAs(const std::string& line, const std::string& name, const CRegisterForm& form)
{
    if (line.compare(0, name.size(), name) != 0)
        return false;
    // The fields up to the line end: a second blank gives an empty field, which is no word.
    const std::vector<std::string> fields = SplitRegisterFields(line);
    if (fields[0] != name || fields.size() <= form.nWords ||
        !std::all_of(fields.begin() + 1, fields.begin() + 1 + std::ptrdiff_t(form.nWords),
                     form.isWord))
        return false;
    return fields.size() == form.nWords + 1 ||
           !form.isExtraWord(fields[form.nWords + 1], fields[form.nWords]);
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

// The UTF-8 sequences a person does not see or reads as one character of the data: a byte
// order mark and a zero-width space are nothing, quotes are no part of a word, a no-break or
// full-width space is a blank, and a full-width character (digits and letters among them) is
// the character it is written for.
struct CPersonChar
{
    const char* bytes;
    const char* reads;
};
const CPersonChar kPersonChars[] = {
    {"\xEF\xBB\xBF", ""},
    {"\xE2\x80\x8B", ""},
    {"\xE2\x80\x98", ""},
    {"\xE2\x80\x99", ""},
    {"\xE2\x80\x9C", ""},
    {"\xE2\x80\x9D", ""},
    {"\xC2\xA0", " "},
    {"\xE3\x80\x80", " "},
    {"\"", ""},
    {"'", ""},
    {"`", ""},
};
// U+FF01 ... U+FF5E: the full-width forms of "!" ... "~".
constexpr unsigned kFullWidthFirst = 0xFF01;
constexpr unsigned kFullWidthLast = 0xFF5E;

// The character a three-byte UTF-8 sequence at text[i] writes, when it is a full-width form.
std::optional<char> FullWidthAt(std::string_view text, std::size_t i)
{
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xEF)
        return std::nullopt;
    const unsigned code = (0xFu << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
    const bool bContinued = (static_cast<unsigned char>(text[i + 1]) & 0xC0u) == 0x80u &&
                            (static_cast<unsigned char>(text[i + 2]) & 0xC0u) == 0x80u;
    if (!bContinued || code < kFullWidthFirst || code > kFullWidthLast)
        return std::nullopt;
    return char(code - kFullWidthFirst + '!');
}
} // namespace

std::string PersonText(std::string_view text)
{
    // Most lines hold none of them.
    const auto special = [](unsigned char c)
    { return c >= 0x80 || c < 0x20 || c == 0x7F || c == '"' || c == '\'' || c == '`'; };
    if (std::none_of(text.begin(), text.end(), special))
        return std::string(text);
    std::string read;
    for (std::size_t i = 0; i < text.size();)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!special(c))
        {
            read += text[i++];
            continue;
        }
        // A control character is none a person sees; a tab is a blank.
        if (c < 0x20 || c == 0x7F)
        {
            read += c == '\t' ? " " : "";
            ++i;
            continue;
        }
        if (const std::optional<char> c = FullWidthAt(text, i))
        {
            // A full-width quote is a quote.
            if (*c != '"' && *c != '\'' && *c != '`')
                read += *c;
            i += 3;
            continue;
        }
        const auto known =
            std::find_if(std::begin(kPersonChars), std::end(kPersonChars),
                         [&](const CPersonChar& c) { return text.substr(i).starts_with(c.bytes); });
        if (known == std::end(kPersonChars))
        {
            read += text[i++];
            continue;
        }
        read += known->reads;
        i += std::strlen(known->bytes);
    }
    return read;
}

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
        return IsDigits(text.substr(kChannelPrefixSize));
    // A loudness channel's register line programs the chip as a filter's does, and so does a
    // line of the QZX6060's loudness block.
    return IsFamilyEntryHead(text) || IsWordLine(text) ||
           RegisterOfLine(text, FamilyRegisters()) != nullptr || IsLoudnessValueLine(text);
}

std::optional<int> ChannelNumberOf(const std::string& line)
{
    if (line.rfind(kChannelPrefix, 0) != 0 || !IsFamilyDataLine(line))
        return std::nullopt;
    return std::atoi(line.c_str() + kChannelPrefixSize);
}

bool HoldsDeviceData(const std::vector<std::string>& lines, bool (*isDataLine)(const std::string&))
{
    return std::any_of(lines.begin(), lines.end(), isDataLine);
}

const CRegisterForm kCoefficientWords{kWordsOfAnEntry, &IsHexWord, &IsAnotherCoefficientWord};
const CRegisterForm kBytePairWords{kPairsOfAChannelLine, &IsHexPair, &IsAnotherPair};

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
    return BeginsAsRegisterLine(DataText(line), name) ? ERegisterLine::kDamaged
                                                      : ERegisterLine::kNone;
}

const CChipRegister* RegisterOfLine(const std::string& line,
                                    const std::vector<CChipRegister>& registers)
{
    for (const CChipRegister& reg : registers)
        if (ReadsWholeAs(line, reg.name, FormOf(reg.kind)))
            return &reg;
    return nullptr;
}

bool IsDamagedRegisterLine(const std::string& line, const std::vector<CChipRegister>& registers)
{
    // Damaged as a line of one register, and read whole as a line of none.
    if (RegisterOfLine(line, registers))
        return false;
    const std::string text = DataText(line);
    return !text.empty() && std::any_of(registers.begin(), registers.end(),
                                        [&text](const CChipRegister& reg)
                                        { return BeginsAsRegisterLine(text, reg.name); });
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
    const std::string text = DataText(line);
    return IsDamagedRegisterLine(line, EqRegisters()) || IsEqDataLine(TextBeforeMarker(line)) ||
           BeginsAsSetting(text) || IsRunOfWords(text, kEqRun);
}

// The channel line with a line of the data joined to its number, as a lost line end leaves it
// ("! Channel Number 1Q1", "! Channel Number 1 00 80 00 00"); a note after it ("! Channel
// Number 1 is the left woofer") is none.
bool IsChannelLineJoined(const std::string& line)
{
    const std::string text = SeenText(line);
    if (text.rfind(kChannelPrefix, 0) != 0)
        return false;
    std::size_t p = kChannelPrefixSize;
    const std::size_t digits = p;
    while (p < text.size() && IsDigit(text[p]))
        ++p;
    const std::string rest(Trimmed(std::string_view(text).substr(p)));
    return p > digits && !rest.empty() &&
           (BeginsAsEntryHead(rest) || IsFamilyDataLine(rest) ||
            std::any_of(std::begin(kFamilyRuns), std::end(kFamilyRuns),
                        [&rest](const CRunOfWords& run) { return IsRunOfWords(rest, run); }));
}

bool IsFamilyDamagedDataLine(const std::string& line)
{
    if (IsFamilyDataLine(line))
        return false;
    if (IsChannelLineJoined(line))
        return true;
    const std::string text = DataText(line);
    // An entry's word line written otherwise is a run of its four pairs.
    return IsDamagedRegisterLine(line, FamilyRegisters()) || BeginsAsEntryHead(text) ||
           IsFamilyDataLine(TextBeforeMarker(line)) ||
           std::any_of(std::begin(kFamilyRuns), std::end(kFamilyRuns),
                       [&text](const CRunOfWords& run) { return IsRunOfWords(text, run); });
}

std::vector<CFamilyEntry> FamilyEntries(const std::vector<std::string>& text)
{
    std::vector<CFamilyEntry> entries;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool bLoudness = IsLoudnessBlockHead(text[i]);
        if (!bLoudness && !BeginsAnEntry(text[i]))
            continue;
        CFamilyEntry entry{i, {}, bLoudness};
        // Its words: the word lines right after it, blank lines between them aside.
        for (std::size_t k = i + 1; k < text.size(); ++k)
        {
            if (IsFamilyWordLine(text[k]))
                entry.words.push_back(k);
            else if (!SeenText(text[k]).empty())
                break;
        }
        // Fewer than five more are its own, a word line written twice among them; five more
        // and on are another entry's, whose head was lost. The loudness block holds five.
        if (bLoudness || entry.words.size() >= 2 * kWordsOfAnEntry)
            entry.words.resize(std::min(entry.words.size(), kWordsOfAnEntry));
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<bool> LoneWordLines(const std::vector<std::string>& text)
{
    std::vector<bool> lone(text.size(), false);
    for (std::size_t i = 0; i < text.size(); ++i)
        lone[i] = IsFamilyWordLine(text[i]);
    for (const CFamilyEntry& entry : FamilyEntries(text))
        for (const std::size_t k : entry.words)
            lone[k] = false;
    return lone;
}

std::vector<bool> LostEntryLines(const std::vector<std::string>& text)
{
    std::vector<bool> lost = LoneWordLines(text);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (!lost[i] || (i > 0 && lost[i - 1]))
            continue;
        // The line before the first of them, blank lines aside, where their head belongs.
        std::size_t p = i;
        while (p > 0 && SeenText(text[p - 1]).empty())
            --p;
        if (p == 0)
            continue;
        const std::string& before = text[p - 1];
        const std::string seen(Trimmed(PersonText(SeenText(before))));
        // A note of the data's own, "!" first, is set apart on purpose, but for a head it holds.
        const bool bNote =
            !seen.empty() && seen[0] == '!' && !BeginsAsEntryHead(TextAfterMarks(SeenText(before)));
        if (!IsFamilyWordLine(before) && !IsFamilyDataLine(before) &&
            before.find("!#") == std::string::npos && !seen.empty() && !bNote)
            lost[p - 1] = true;
    }
    return lost;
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
    return !text.empty() && std::all_of(text.begin(), text.end(), &IsHexDigit);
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

std::string TextAfterMarks(std::string_view text)
{
    return std::string(AfterLeadingMarks(PersonText(text), true));
}

bool IsFilterLineWrittenOtherwise(const std::string& line)
{
    if (line.find("!#") != std::string::npos)
        return false;
    const std::string text = TextAfterMarks(SeenText(line));
    if (text.empty())
        return false;
    using EMeaning = CFilterLineReading::EMeaning;
    const EMeaning meaning = ReadFilterLine(text).meaning;
    return meaning == EMeaning::kFilter || meaning == EMeaning::kFieldsNotTaken ||
           meaning == EMeaning::kLabelNotTaken;
}

bool IsHeadingWrittenOtherwise(const std::string& line)
{
    if (line.find(kFilterSectionTitle) != std::string::npos)
        return false;
    std::string text = TextAfterMarks(SeenText(line));
    while (!text.empty() && (text.back() == ':' || text.back() == ' '))
        text.pop_back();
    const std::vector<std::string> words = WordsOf(text, " ");
    return words.size() == 2 && EqualNoCase(words[0], "Filter") &&
           EqualNoCase(words[1], "Parameters");
}
