// The fuzz targets' own reading of device data lines, as a person reads them in a text editor,
// written apart from the program's reader: no function of it is called, and the chips'
// register names are listed here again.
//
// A line reads whole as the chip's data only in the form the program writes: a register line
// (the register's name first, in capitals, then five words of hexadecimal digits, one blank
// before each; after them the line ends or a blank leads anything), a loudness channel line
// (its tag, then blank-led pairs of hexadecimal digits), a fixed setting ("4 -6.0 Volume"), an
// entry's head "Q<n>" (a filter may be joined to it), its word lines (" 00 80 00 00") and the
// channel line "! Channel Number <n>". Blanks and tabs at the end of a line are seen by no one
// and change nothing. A person also reads as the chip's data a line that begins, after blanks
// or tabs and in either letter case, with a register name, a channel's tag or an entry's head
// followed by coefficient words, whatever parts them (blanks, tabs, commas, semicolons, a
// colon, or nothing after the name), a setting's register followed by its level and its name
// in either case (a unit "dB" between them or none) whatever parts them, a line of data with a
// filter joined to it, and an entry's word line that no head holds (its head deleted). Such a
// line that does not read whole is damaged: every command that reads the data names it, by its
// line number, and it programs nothing. Anything else ("150 Hz port tuning", "15 inch woofer",
// "15 dB pad on the tweeter", "5 inch Woofer", "7 Mixer1 setting, see manual") is the user's
// note.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace person
{
inline bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
inline bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}
inline char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
inline bool IsHexText(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), &IsHexDigit);
}
inline bool SameLetters(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i]))
            return false;
    return true;
}
} // namespace person

// The QZX2201/QZX2202 registers: the two banks of filter sections and the loudness registers.
inline const std::vector<std::string>& EqRegisterNames()
{
    static const std::vector<std::string> names = {"0A", "0B", "0C", "0D", "0E", "0F", "10", "13",
                                                   "14", "15", "16", "17", "18", "19", "21", "22"};
    return names;
}
// The QZX2410/QZX6060 registers of filter sections, three rows of sixteen.
inline const std::vector<std::string>& FamilyRegisterNames()
{
    static const std::vector<std::string> names = {
        "34", "35", "36", "37", "4F", "50", "51", "52", "53", "54", "55", "56",
        "57", "58", "59", "5A", "38", "39", "3A", "3B", "5B", "5C", "5D", "5E",
        "5F", "60", "61", "62", "63", "64", "65", "66", "48", "49", "4A", "4B",
        "67", "68", "69", "6A", "6B", "6C", "6D", "6E", "6F", "70", "71", "72"};
    return names;
}
// The QZX2410/QZX6060 loudness channels' tags.
inline const std::vector<std::string>& ChannelTags()
{
    static const std::vector<std::string> tags = {"A6", "AB", "B0"};
    return tags;
}

// The text a person sees of a line: up to its first carriage return or line feed, without the
// blanks and tabs that end it.
inline std::string PlainText(const std::string& line)
{
    std::string text = line.substr(0, line.find_first_of("\r\n"));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

// The text lines a person sees of lines (a line may hold several, as a generated entry does):
// a line ends at CR LF, at LF and at a CR alone; UTF-8 byte order marks in front of the text
// are none of it; a last line without an end counts when it holds anything.
inline std::vector<std::string> SeenLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    const std::string mark = "\xEF\xBB\xBF";
    std::size_t p = 0;
    while (text.compare(p, mark.size(), mark) == 0)
        p += mark.size();
    std::vector<std::string> seen;
    std::string current;
    bool bOpen = false;
    for (; p < text.size(); ++p)
    {
        const char c = text[p];
        if (c == '\r' || c == '\n')
        {
            seen.push_back(current);
            current.clear();
            bOpen = false;
            if (c == '\r' && p + 1 < text.size() && text[p + 1] == '\n')
                ++p;
            continue;
        }
        current += c;
        bOpen = true;
    }
    if (bOpen)
        seen.push_back(current);
    return seen;
}

// A line as a person reads a filter joined to it: the filter follows the first "!#" that does
// not begin the section title "!# Filter Parameters" (or "!#Filter Parameters"); where each
// "!#" begins one, the last title ends the text before the filter. One blank after the "!#" is
// left out.
struct CMarkedLine
{
    std::string before, filter;
    bool bMarker = false;
};
// The length of a section title at p; 0 for none.
inline std::size_t SectionTitleAt(const std::string& line, std::size_t p)
{
    for (const std::string title : {"!# Filter Parameters", "!#Filter Parameters"})
        if (line.compare(p, title.size(), title) == 0)
            return title.size();
    return 0;
}
inline CMarkedLine SplitAtMarker(const std::string& line)
{
    std::size_t titleEnd = std::string::npos;
    std::size_t marker = std::string::npos;
    for (std::size_t p = line.find("!#"); p != std::string::npos; p = line.find("!#", p + 1))
    {
        const std::size_t title = SectionTitleAt(line, p);
        if (title == 0)
        {
            marker = p;
            break;
        }
        titleEnd = p + title;
        p = titleEnd - 1;
    }
    CMarkedLine marked;
    std::size_t filterFrom = 0;
    if (marker != std::string::npos)
    {
        marked.before = line.substr(0, marker);
        filterFrom = marker + 2;
    }
    else if (titleEnd != std::string::npos)
    {
        marked.before = line.substr(0, titleEnd);
        filterFrom = titleEnd;
    }
    else
        return {line, "", false};
    marked.bMarker = true;
    if (filterFrom < line.size() && line[filterFrom] == ' ')
        ++filterFrom;
    marked.filter = line.substr(filterFrom);
    return marked;
}
// The text of a line before its filter, up to the line end.
inline std::string TextBeforeFilter(const std::string& line)
{
    return PlainText(SplitAtMarker(line).before);
}

// The text of a line up to its end, split at single blanks (two blanks give an empty field).
inline std::vector<std::string> BlankFields(const std::string& line)
{
    const std::string text = PlainText(line);
    std::vector<std::string> fields(1);
    for (const char c : text)
        if (c == ' ')
            fields.emplace_back();
        else
            fields.back() += c;
    return fields;
}

// Fields that read as a register line's: a name, then five words of hexadecimal digits, one
// blank before each; after them the line ends or a blank leads anything.
inline bool AreRegisterLineFields(const std::vector<std::string>& fields)
{
    return fields.size() >= 6 &&
           std::all_of(fields.begin() + 1, fields.begin() + 6,
                       [](const std::string& word) { return person::IsHexText(word); });
}
inline bool ReadsAsRegisterLineOf(const std::string& line, const std::string& name)
{
    const std::vector<std::string> fields = BlankFields(line);
    return fields[0] == name && AreRegisterLineFields(fields);
}
// A register line of one of the names.
template <class Names> bool ReadsAsRegisterLine(const std::string& line, const Names& names)
{
    const std::vector<std::string> fields = BlankFields(line);
    return AreRegisterLineFields(fields) &&
           std::find(std::begin(names), std::end(names), fields[0]) != std::end(names);
}

// A loudness channel's register line: its tag, then pairs of hexadecimal digits, one blank
// before each, up to the line end or to a second blank.
inline bool AreChannelLineFields(const std::vector<std::string>& fields)
{
    if (fields.size() < 2 || fields[1].empty())
        return false;
    for (std::size_t i = 1; i < fields.size() && !fields[i].empty(); ++i)
        if (fields[i].size() != 2 || !person::IsHexText(fields[i]))
            return false;
    return true;
}
inline bool ReadsAsChannelLineOf(const std::string& line, const std::string& tag)
{
    const std::vector<std::string> fields = BlankFields(line);
    return fields[0] == tag && AreChannelLineFields(fields);
}
inline bool ReadsAsChannelLine(const std::string& line)
{
    const std::vector<std::string> fields = BlankFields(line);
    return AreChannelLineFields(fields) &&
           std::find(ChannelTags().begin(), ChannelTags().end(), fields[0]) != ChannelTags().end();
}

// The words of a text parted by white space (blanks, tabs, vertical tabs, form feeds).
inline std::vector<std::string> WhiteSpaceWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ")
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f')
        {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        }
        else
            word += c;
    return words;
}

// The QZX2201/QZX2202 fixed settings: each register and the setting's name.
inline const std::vector<std::vector<std::string>>& Settings()
{
    static const std::vector<std::vector<std::string>> settings = {
        {"4", "Volume"}, {"5", "Treble"}, {"6", "Bass"}, {"7", "Mixer1"}, {"$8", "Mixer2"}};
    return settings;
}
// One of the QZX2201/QZX2202 fixed settings: its register first, then words parted by white
// space, the setting's name the third ("4 -6.0 Volume", more words may follow).
inline bool IsSettingLine(const std::string& line)
{
    const std::string text = PlainText(line);
    const std::vector<std::string> words = WhiteSpaceWords(text);
    for (const auto& setting : Settings())
        if (text.rfind(setting[0], 0) == 0 && words.size() >= 3 && words[0] == setting[0] &&
            words[2] == setting[1])
            return true;
    return false;
}

// "Q" and one or two hexadecimal digits, alone before any filter joined to it.
inline bool IsEntryHeadLine(const std::string& line)
{
    const std::string text = TextBeforeFilter(line);
    return text.size() >= 2 && text.size() <= 3 && text[0] == 'Q' &&
           person::IsHexText(text.substr(1));
}
// Four blank-led pairs of hexadecimal digits (eight, for a loudness block's "A8" word).
inline bool IsWordLineText(const std::string& line)
{
    const std::string text = PlainText(line);
    if (text.size() != 12 && text.size() != 24)
        return false;
    for (std::size_t i = 0; i < text.size(); i += 3)
        if (text[i] != ' ' || !person::IsHexDigit(text[i + 1]) || !person::IsHexDigit(text[i + 2]))
            return false;
    return true;
}
// An entry's word line, of four pairs.
inline bool IsEntryWordLine(const std::string& line)
{
    return IsWordLineText(line) && PlainText(line).size() == 12;
}
// The digits of a word line, as a person reads the word.
inline std::string WordDigits(const std::string& line)
{
    std::string digits = PlainText(line);
    digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
    return digits;
}
inline bool IsChannelNumberLine(const std::string& line)
{
    const std::string text = PlainText(line);
    const std::string prefix = "! Channel Number ";
    return text.rfind(prefix, 0) == 0 && text.size() > prefix.size() &&
           std::all_of(text.begin() + std::ptrdiff_t(prefix.size()), text.end(),
                       &person::IsDecimalDigit);
}

// Lines the chip is programmed from, read whole.
inline bool IsEqChipLine(const std::string& line)
{
    return IsSettingLine(line) || ReadsAsRegisterLine(line, EqRegisterNames());
}
inline bool IsFamilyChipLine(const std::string& line)
{
    return IsChannelNumberLine(line) || IsEntryHeadLine(line) || IsWordLineText(line) ||
           ReadsAsRegisterLine(line, FamilyRegisterNames()) || ReadsAsChannelLine(line);
}
inline bool IsChipLine(const std::string& line, bool bFamily)
{
    return bFamily ? IsFamilyChipLine(line) : IsEqChipLine(line);
}

// The words a person reads on a text: parted by blanks, tabs, commas, semicolons and colons.
inline bool IsPartingMark(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == ':';
}
inline std::vector<std::string> PersonWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text)
    {
        if (!IsPartingMark(c))
        {
            word += c;
            continue;
        }
        if (!word.empty())
            words.push_back(word);
        word.clear();
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}
// A coefficient word as the chip's words are written: hexadecimal digits, two or more, one of
// them a decimal digit when there are fewer than four ("00", "1041F8", "FFFFFF"; not "dB").
inline bool LooksLikeAWord(const std::string& word)
{
    if (word.size() < 2 || !person::IsHexText(word))
        return false;
    return word.size() >= 4 || std::any_of(word.begin(), word.end(), &person::IsDecimalDigit);
}
// Coefficient words follow a name: three words among the first five, or a first word of five
// digits or more; where nothing parts them from the name, both.
inline bool WordsFollow(const std::vector<std::string>& words, bool bParted)
{
    int nWords = 0;
    for (std::size_t i = 0; i < words.size() && i < 5; ++i)
        nWords += LooksLikeAWord(words[i]) ? 1 : 0;
    const bool bLongFirst = !words.empty() && words[0].size() >= 5 && LooksLikeAWord(words[0]);
    return bParted ? (nWords >= 3 || bLongFirst) : (nWords >= 3 && bLongFirst);
}
// The text after the blanks and tabs in front of it.
inline std::string Unindented(const std::string& text)
{
    const std::size_t p = text.find_first_not_of(" \t");
    return p == std::string::npos ? std::string() : text.substr(p);
}
// The text (after the blanks and tabs in front of it) begins with the name, in either case,
// then coefficient words.
inline bool BeginsWithNameAndWords(const std::string& rest, const std::string& name)
{
    if (rest.size() <= name.size() || !person::SameLetters(rest.substr(0, name.size()), name))
        return false;
    const char next = rest[name.size()];
    if (!IsPartingMark(next) && !person::IsHexDigit(next))
        return false;
    return WordsFollow(PersonWords(rest.substr(name.size())), IsPartingMark(next));
}
// The text begins as an entry's head: "Q" in either case and one or two hexadecimal digits,
// then nothing but parting marks, or coefficient words after one.
inline bool BeginsAsHead(const std::string& text)
{
    const std::string rest = Unindented(text);
    if (rest.empty() || person::Upper(rest[0]) != 'Q')
        return false;
    std::size_t digits = 0;
    while (digits < 2 && 1 + digits < rest.size() && person::IsHexDigit(rest[1 + digits]))
        ++digits;
    if (digits == 0)
        return false;
    const std::string after = rest.substr(1 + digits);
    if (after.empty())
        return true;
    if (!IsPartingMark(after[0]))
        return false;
    const std::vector<std::string> words = PersonWords(after);
    return words.empty() || WordsFollow(words, true);
}

// The text (after the blanks and tabs in front of it) begins as one of the QZX2201/QZX2202
// settings: its register as a word of its own, then its level, and its name in either case
// right after it or after a unit "dB", whatever parts them.
inline bool BeginsAsSetting(const std::string& rest)
{
    for (const auto& setting : Settings())
    {
        const std::string& reg = setting[0];
        if (rest.size() <= reg.size() || rest.compare(0, reg.size(), reg) != 0 ||
            !IsPartingMark(rest[reg.size()]))
            continue;
        const std::vector<std::string> words = PersonWords(rest.substr(reg.size()));
        const std::size_t name = words.size() > 2 && person::SameLetters(words[1], "dB") ? 2 : 1;
        if (words.size() > name && person::SameLetters(words[name], setting[1]))
            return true;
    }
    return false;
}

// A line a person reads as the chip's data that does not read whole: it begins with one of
// the chip's register names (its loudness channels' tags), or an entry's head, followed by
// coefficient words, or as one of the settings, or its text before a joined filter reads whole
// as the chip's data.
inline bool IsDamagedLine(const std::string& line, bool bFamily)
{
    if (IsChipLine(line, bFamily))
        return false;
    const std::string before = TextBeforeFilter(line);
    if (IsChipLine(before, bFamily))
        return true;
    const std::string rest = Unindented(before);
    if (bFamily && BeginsAsHead(rest))
        return true;
    if (!bFamily && BeginsAsSetting(rest))
        return true;
    const auto begins = [&rest](const std::string& name)
    { return BeginsWithNameAndWords(rest, name); };
    const std::vector<std::string>& names = bFamily ? FamilyRegisterNames() : EqRegisterNames();
    return std::any_of(names.begin(), names.end(), begins) ||
           (bFamily && std::any_of(ChannelTags().begin(), ChannelTags().end(), begins));
}

// The QZX2410/QZX6060 text lines that hold the word lines right after them, five at most: an
// entry's head (read whole or begun as one) and the QZX2410 loudness block's first line "L".
inline bool HoldsWords(const std::string& line)
{
    const std::string before = TextBeforeFilter(line);
    return IsEntryHeadLine(line) || BeginsAsHead(before) || before == "L";
}
// Of the QZX2410/QZX6060 text lines, the entry's word lines that nothing holds: a person who
// deleted an entry's head sees its words left on their own.
inline std::vector<bool> WordsWithoutHead(const std::vector<std::string>& seen)
{
    std::vector<bool> lone(seen.size(), false);
    int held = 0;
    for (std::size_t i = 0; i < seen.size(); ++i)
    {
        if (IsEntryWordLine(seen[i]))
        {
            lone[i] = held == 0;
            held = std::max(held - 1, 0);
        }
        else
            held = HoldsWords(seen[i]) ? 5 : 0;
    }
    return lone;
}

// The numbers (from 1) of the damaged text lines of lines.
inline std::vector<int> DamagedLineNumbers(const std::vector<std::string>& lines, bool bFamily)
{
    const std::vector<std::string> seen = SeenLines(lines);
    const std::vector<bool> lone = bFamily ? WordsWithoutHead(seen) : std::vector<bool>();
    std::vector<int> numbers;
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (IsDamagedLine(seen[i], bFamily) || (bFamily && lone[i]))
            numbers.push_back(int(i) + 1);
    return numbers;
}

// The numbers of the lines a message names after lead: the lines listed, one on each line of
// the message, as "line <n> (...)", after the first ":" that ends the notice's words ("...
// program nothing:"). Empty when no message begins its notice with lead.
inline std::vector<int> NamedLineNumbers(const std::vector<std::string>& messages,
                                         const std::string& lead)
{
    std::vector<int> numbers;
    for (const std::string& message : messages)
    {
        const std::size_t at = message.find(lead);
        if (at == std::string::npos)
            continue;
        const std::string listed = "program nothing:";
        std::size_t p = message.find(listed, at);
        if (p == std::string::npos)
            continue;
        p += listed.size();
        while (message.compare(p, 6, "\nline ") == 0)
        {
            p += 6;
            int n = 0;
            while (p < message.size() && person::IsDecimalDigit(message[p]))
                n = n * 10 + (message[p++] - '0');
            numbers.push_back(n);
            p = message.find('\n', p);
            if (p == std::string::npos)
                break;
        }
    }
    return numbers;
}

// What the lines program outside a filter block, as a person reads them, each as its register
// and values: of the QZX2201/QZX2202 its settings (register and level) and loudness registers
// 21 and 22; of the QZX2410/QZX6060 its register lines and its loudness channel lines. Sorted:
// a Replace of the block keeps what they program, and adds nothing.
inline std::vector<std::string> ProgrammedOutsideTheBlock(const std::vector<std::string>& lines,
                                                          bool bFamily)
{
    std::vector<std::string> programmed;
    for (const std::string& line : SeenLines(lines))
    {
        const std::vector<std::string> fields = BlankFields(line);
        std::string what;
        if (!bFamily && IsSettingLine(line))
        {
            const std::vector<std::string> words = WhiteSpaceWords(PlainText(line));
            what = words[0] + " " + words[1];
        }
        else if (!bFamily ? ReadsAsRegisterLine(line, std::vector<std::string>{"21", "22"})
                          : ReadsAsRegisterLine(line, FamilyRegisterNames()))
            for (std::size_t i = 0; i < 6; ++i)
                what += fields[i] + " ";
        else if (bFamily)
            for (const std::string& tag : ChannelTags())
                if (ReadsAsChannelLineOf(line, tag))
                    for (std::size_t i = 0; i < fields.size() && !fields[i].empty(); ++i)
                        what += fields[i] + " ";
        if (!what.empty())
            programmed.push_back(what);
    }
    std::sort(programmed.begin(), programmed.end());
    return programmed;
}

// The word lines of the QZX2410/QZX6060 that no entry holds: an entry's head holds the word
// lines of four pairs right after it, five at most.
inline std::vector<std::string> StrayWordLines(const std::vector<std::string>& lines)
{
    const std::vector<std::string> seen = SeenLines(lines);
    std::vector<std::string> stray;
    for (std::size_t i = 0; i < seen.size(); ++i)
    {
        if (IsEntryHeadLine(seen[i]))
        {
            for (int k = 0; k < 5 && i + 1 < seen.size() && IsEntryWordLine(seen[i + 1]); ++k)
                ++i;
            continue;
        }
        if (IsWordLineText(seen[i]))
            stray.push_back(seen[i]);
    }
    return stray;
}

// A coefficient word the chip's word holds, as a person writes it: of the QZX2201/QZX2202 one
// to six hexadecimal digits; of the QZX2410/QZX6060 up to eight, eight only as the 28-bit word
// sign-filled to 32 bits (00000000 to 07FFFFFF, F8000000 to FFFFFFFF).
inline bool IsChipWord(const std::string& word, bool bFamily)
{
    if (!person::IsHexText(word))
        return false;
    if (!bFamily)
        return word.size() <= 6;
    if (word.size() != 8)
        return word.size() < 8;
    const char top = person::Upper(word[0]), second = person::Upper(word[1]);
    return (top == '0' && second <= '7') || (top == 'F' && second >= '8');
}

// The sections the additive restart takes from the lines: one of each register line read
// whole whose five words the chip's word holds (of the QZX2201/QZX2202 the second bank's first
// nRegisters registers "13" ...), and of the QZX2410/QZX6060 one of each entry's head followed
// by five word lines of such words.
inline std::size_t SectionsRead(const std::vector<std::string>& lines, bool bFamily, int nRegisters)
{
    std::vector<std::string> names;
    if (bFamily)
        names = FamilyRegisterNames();
    else
        for (int i = 0; i < nRegisters; ++i)
            names.push_back(EqRegisterNames()[std::size_t(7 + i)]);
    const std::vector<std::string> seen = SeenLines(lines);
    std::size_t sections = 0;
    for (std::size_t i = 0; i < seen.size(); ++i)
    {
        if (ReadsAsRegisterLine(seen[i], names))
        {
            const std::vector<std::string> fields = BlankFields(seen[i]);
            sections += std::all_of(fields.begin() + 1, fields.begin() + 6,
                                    [bFamily](const std::string& word)
                                    { return IsChipWord(word, bFamily); });
            continue;
        }
        if (!bFamily || !IsEntryHeadLine(seen[i]) || i + 5 >= seen.size())
            continue;
        bool bWhole = true;
        for (std::size_t w = 1; w <= 5; ++w)
            bWhole =
                bWhole && IsEntryWordLine(seen[i + w]) && IsChipWord(WordDigits(seen[i + w]), true);
        if (bWhole)
        {
            ++sections;
            i += 5;
        }
    }
    return sections;
}
