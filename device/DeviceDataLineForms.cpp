#include "device/DeviceDataLineForms.h"

#include "filters/FilterLineReading.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/PointBounds.h"
#include "graph/StringUtility.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <sstream>

namespace
{
constexpr std::size_t kWordsOfAnEntry = 5;
// A QZX241X loudness channel line's words: the five of a section, four pairs each.
constexpr std::size_t kPairsOfAChannelLine = 20;
const char kFilterMarker[] = "!#";
// The QZX2410 loudness block's first line: its five word lines follow it (the loudness text).
const char kLoudnessBlockHead[] = "L";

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
// How a person names the sample rate at the start of a line, in any letters.
const char* const kRateNames[] = {"sample rate",   "samplerate",   "sample-rate",
                                  "sampling rate", "samplingrate", "sampling-rate"};
constexpr int kHzPerKHz = 1000;

// The text of a line as a person reads it for its words, after the marks that may lead it and
// before the first "!#" (a filter or the section title joined to it).
std::string ReadText(const std::string& line)
{
    return TextAfterMarks(SeenText(line.substr(0, line.find(kFilterMarker))));
}

// The text after a rate's name at its start; nothing when it names no rate.
std::optional<std::string> AfterRateName(const std::string& text)
{
    for (const char* name : kRateNames)
        if (text.size() >= std::strlen(name) &&
            EqualNoCase(std::string_view(text).substr(0, std::strlen(name)), name))
            return text.substr(std::strlen(name));
    return std::nullopt;
}

// The readings of a rate's number as a person writes it, with a decimal point and without
// thousands separators (CommaReadings, the one reading of a number's commas): its comma a
// decimal comma ("44,1"), or its commas, or its points where no comma stands, separating
// thousands ("48,000", "48.000"); a number of points and one decimal comma ("48.000,0") the
// other way round.
CCommaReadings RateNumberReadings(const std::string& number)
{
    const auto swapped = [](std::string text)
    {
        for (char& c : text)
            c = c == ',' ? '.' : c == '.' ? ',' : c;
        return text;
    };
    if (number.find(',') == std::string::npos)
        return {number, CommaReadings(swapped(number)).thousands};
    const CCommaReadings readings = CommaReadings(number);
    if (!readings.decimal.empty() || !readings.thousands.empty())
        return readings;
    return {std::string(), CommaReadings(swapped(number)).thousands};
}

// What the words after the rate's name say: "48 K Hz", "48000 Hz", "48.0 KHz", "48kHz", "48,000
// Hz" (the colon or equals sign before them aside). A number in Hz is read with its commas or
// points separating thousands where they can ("48,000 Hz" and "48.000 Hz" are 48000 Hz, no one
// writes a rate of 48 Hz so), one in kHz with its comma as a decimal comma ("44,1 kHz").
// Nothing in claim for a text that holds no number; false for one that does not read.
bool ReadRateWords(std::string text, std::optional<CRateClaim>& claim)
{
    std::erase(text, ' ');
    if (!text.empty() && (text[0] == ':' || text[0] == '='))
        text.erase(0, 1);
    std::size_t end = 0;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == '.' || text[end] == ','))
        ++end;
    const std::string written = text.substr(0, end);
    std::string unit = text.substr(end);
    std::transform(unit.begin(), unit.end(), unit.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const bool bKHz = unit == "khz" || unit == "k";
    if (!bKHz && unit != "hz" && !unit.empty())
        return false;
    if (written.empty())
        return unit.empty() || unit == "khz" || unit == "hz";
    if (!IsDigit(written[0]) || !IsDigit(written.back()))
        return false;
    const CCommaReadings readings = RateNumberReadings(written);
    const std::string& number = unit == "hz" && !readings.thousands.empty() ? readings.thousands
                                : !readings.decimal.empty()                 ? readings.decimal
                                                                            : readings.thousands;
    const std::optional<double> value = ParseWholeDouble(number);
    if (number.empty() || !value || *value > 1e9)
        return false;
    const bool bWhole = number.find('.') == std::string::npos;
    CRateClaim c;
    if (bKHz || (unit.empty() && *value < kHzPerKHz))
    {
        // A whole number of kHz is the rate with the remainder dropped, as the program
        // writes it; a decimal one is the rate itself ("44.1 kHz").
        c.nFromHz = int(std::lround(*value * kHzPerKHz));
        c.nToHz = c.nFromHz + (bWhole ? kHzPerKHz : 1);
    }
    else
    {
        c.nFromHz = int(std::lround(*value));
        c.nToHz = c.nFromHz + 1;
    }
    c.nKHz = c.nFromHz / kHzPerKHz;
    claim = c;
    return true;
}
} // namespace

// The text a person reads as the line's own: before its filter marker, as seen (SeenText).
std::string TextBeforeMarker(const std::string& line)
{
    return SeenText(SplitAtFilterMarker(line).before);
}

// The text of a line as a person reads it for the chip's data (PersonText), after the marks
// that may lead it; nothing for a note of the data's own ("! 13 1041F8 ..." is set apart on
// purpose: it programs nothing).
std::string DataText(const std::string& line)
{
    const std::string text(AfterLeadingMarks(PersonText(TextBeforeMarker(line)), false));
    return text.empty() || text[0] == '!' ? std::string() : text;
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
// volume", "4 -6.0 dB Volume", a level with a decimal comma: "4 -6,0 volume"), or with a slip
// (IsSettingWithASlip: "4 - 6.0 Volume", "4 -6.0 Vol", "Volume -6.0", cut short "4 -6.0").
// "5 inch Woofer", "4 Volume" and "7 Mixer1 setting, see manual" do not.
namespace
{
// From words[at]: a level as a person types it, a number (a decimal comma in it or not), its
// sign a word of its own or not ("-6.0", "-6,0", "- 6.0"), then a unit "dB" or none: the
// index after them; npos for no level.
std::size_t AfterLevel(const std::vector<std::string>& words, std::size_t at)
{
    const auto isNumber = [](std::string word)
    {
        std::replace(word.begin(), word.end(), ',', '.');
        return std::any_of(word.begin(), word.end(), [](char c) { return IsDigit(c); }) &&
               ParseWholeDouble(word).has_value();
    };
    if (at < words.size() && (words[at] == "-" || words[at] == "+"))
        ++at;
    if (at >= words.size() || !isNumber(words[at]))
        return std::string::npos;
    ++at;
    return at < words.size() && EqualNoCase(words[at], "dB") ? at + 1 : at;
}

// The text is one of the chip's fixed settings with a slip: its register, its level and its
// name cut short or lost, and nothing more ("4 -6.0 Vol", "4 -6.0"); its register and its name
// one word or two after it, where the level belongs ("4 - 6.0 Volume", "7 - 0F6B4512.0 Mixer1");
// or its name first and its level after it, and nothing more ("Volume -6.0", "Volume: -6.0
// dB").
bool IsSettingWithASlip(const std::string& text, const CFixedSetting& setting)
{
    const std::string separators = std::string(kSeparatorsButComma) + "=";
    const std::vector<std::string> words = WordsOf(text, separators.c_str());
    if (words.empty())
        return false;
    if (EqualNoCase(words[0], setting.name))
        return AfterLevel(words, 1) == words.size();
    if (words[0] != setting.reg)
        return false;
    // Its name where it belongs after the level, one word or two of a level garbled before it
    // ("7 - 0F6B4512.0 Mixer1"), whatever follows.
    for (std::size_t name = 2; name <= 3 && name < words.size(); ++name)
        if (EqualNoCase(words[name], setting.name))
            return true;
    const std::size_t at = AfterLevel(words, 1);
    if (at == words.size())
        return true;
    const std::string name = setting.name;
    return at + 1 == words.size() && words[at].size() <= name.size() &&
           EqualNoCase(words[at], std::string_view(name).substr(0, words[at].size()));
}
} // namespace

bool BeginsAsSetting(const std::string& text)
{
    for (const CFixedSetting& setting : kFixedSettings)
    {
        if (IsSettingWithASlip(text, setting))
            return true;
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

const CRegisterForm kCoefficientWords{kWordsOfAnEntry, &IsHexWord, &IsAnotherCoefficientWord};
const CRegisterForm kBytePairWords{kPairsOfAChannelLine, &IsHexPair, &IsAnotherPair};

bool IsRunOfEqWords(const std::string& dataText)
{
    return IsRunOfWords(dataText, kEqRun);
}

bool IsRunOfFamilyWords(const std::string& dataText)
{
    return std::any_of(std::begin(kFamilyRuns), std::end(kFamilyRuns),
                       [&dataText](const CRunOfWords& run) { return IsRunOfWords(dataText, run); });
}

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

std::string TextAfterMarks(std::string_view text)
{
    return std::string(AfterLeadingMarks(PersonText(text), true));
}

const CFixedSetting* FixedSettingOf(const std::string& seen, std::string& value)
{
    std::istringstream in(seen);
    std::string reg, name;
    in >> reg >> value >> name;
    for (const CFixedSetting& setting : kFixedSettings)
        if (seen.rfind(setting.reg, 0) == 0 && reg == setting.reg && name == setting.name)
            return &setting;
    return nullptr;
}

std::string SettingLevelFault(const CFixedSetting& setting, const std::string& value)
{
    if (const std::optional<double> level = ParseWholeDouble(value);
        level && PointBounds::IsLevel(*level))
        return {};
    return FormatC("holds \"%s\" where the level of the %s setting belongs: one number of dB "
                   "from %g to %g in digits alone, such as -6.0",
                   value.c_str(), setting.name, -PointBounds::kMaxDb, PointBounds::kMaxDb);
}

bool IsWordLine(const std::string& seen)
{
    if (seen.size() != 12 && seen.size() != 24)
        return false;
    for (std::size_t i = 0; i < seen.size(); i += 3)
        if (seen[i] != ' ' || !IsHexWord(seen.substr(i + 1, 2)))
            return false;
    return true;
}

std::optional<CWordLineRead> ReadWordLineWrittenOtherwise(const std::string& seen)
{
    const std::string text = PersonText(seen);
    if (text.empty() || text[0] != ' ')
        return std::nullopt;
    const std::vector<CTextWord> words = SplitWords(text, " ");
    if (words.size() < 4 ||
        !std::all_of(words.begin(), words.begin() + 4,
                     [](const CTextWord& w) { return IsHexPair(std::string(w.text)); }))
        return std::nullopt;
    CWordLineRead read;
    for (std::size_t w = 0; w < 4; ++w)
        read.digits += words[w].text;
    // A note after the word: no hexadecimal word first, which would be one more of the data.
    if (words.size() > 4)
    {
        if (IsHexWord(std::string(words[4].text)))
            return std::nullopt;
        read.note = text.substr(words[4].at);
    }
    return read;
}

bool IsLoudnessValueLine(const std::string& seen)
{
    if (seen.size() < 3 || seen[0] != 'x' || !IsHexPair(seen.substr(1, 2)))
        return false;
    std::string pairs = seen.substr(3);
    if (pairs.rfind("  ", 0) == 0)
        pairs.erase(0, 1);
    if (pairs.empty() || pairs.size() % 3 != 0)
        return false;
    for (std::size_t i = 0; i < pairs.size(); i += 3)
        if (pairs[i] != ' ' || !IsHexPair(pairs.substr(i + 1, 2)))
            return false;
    return true;
}

bool IsEntryHeadText(const std::string& line)
{
    const std::string text = TextBeforeMarker(line);
    return text.size() >= 2 && text.size() <= 3 && text[0] == 'Q' && IsHexWord(text.substr(1));
}

bool IsLoudnessBlockHead(const std::string& line)
{
    return TextBeforeMarker(line) == kLoudnessBlockHead;
}

bool IsCommentMarksAlone(std::string_view text)
{
    static constexpr std::string_view kMarks = ";#'!%*/-:";
    bool bMark = false;
    for (std::size_t p = text.find_first_not_of(kSeenBlanks); p < text.size();
         p = text.find_first_not_of(kSeenBlanks, p))
    {
        if (kMarks.find(text[p]) != std::string_view::npos)
            ++p;
        else if (text.size() - p >= 3 && EqualNoCase(text.substr(p, 3), "REM") &&
                 (text.size() == p + 3 || std::strchr(kSeenBlanks, text[p + 3]) ||
                  kMarks.find(text[p + 3]) != std::string_view::npos))
            p += 3;
        else
            return false;
        bMark = true;
    }
    return bMark;
}

bool IsFilterLineWrittenOtherwise(const std::string& line)
{
    if (line.find(kFilterMarker) != std::string::npos)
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

std::optional<CRateSaid> ReadRateText(const std::string& line)
{
    const std::optional<std::string> after = AfterRateName(ReadText(line));
    if (!after)
        return std::nullopt;
    CRateSaid said;
    said.bRead = ReadRateWords(*after, said.claim);
    return said;
}
