// The fuzz targets' own reading of a device data register line, apart from the program's:
// a line is a register's only when the whole line reads as one. Anything else, whatever it
// begins with ("150 Hz port tuning", "15 inch woofer"), is the user's note.
#pragma once

#include <string>
#include <vector>

// The text of a line up to its first carriage return or line feed, split at single blanks.
inline std::vector<std::string> BlankFields(const std::string& line)
{
    const std::string text = line.substr(0, line.find_first_of("\r\n"));
    std::vector<std::string> fields(1);
    for (const char c : text)
        if (c == ' ')
            fields.emplace_back();
        else
            fields.back() += c;
    return fields;
}

inline bool IsHexText(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// The register name, then five words of hexadecimal digits, one blank before each; after
// them the line ends or a blank leads anything.
inline bool ReadsAsRegisterLineOf(const std::string& line, const std::string& name)
{
    const std::vector<std::string> fields = BlankFields(line);
    if (fields.size() < 6 || fields[0] != name)
        return false;
    for (std::size_t i = 1; i <= 5; ++i)
        if (!IsHexText(fields[i]))
            return false;
    return true;
}

// A register line (ReadsAsRegisterLineOf) of one of the names.
template <class Names> bool ReadsAsRegisterLine(const std::string& line, const Names& names)
{
    for (const auto& name : names)
        if (ReadsAsRegisterLineOf(line, name))
            return true;
    return false;
}

// The QZX2201/QZX2202 registers: the two banks and the loudness registers.
inline const std::vector<std::string>& EqRegisterNames()
{
    static const std::vector<std::string> names = {"0A", "0B", "0C", "0D", "0E", "0F", "10", "13",
                                                   "14", "15", "16", "17", "18", "19", "21", "22"};
    return names;
}

// A QZX2410/QZX6060 loudness channel's register line: its tag ("A6", "AB", "B0"), then pairs
// of hexadecimal digits, one blank before each, up to the line end or to a second blank.
inline bool ReadsAsChannelLineOf(const std::string& line, const std::string& tag)
{
    const std::vector<std::string> fields = BlankFields(line);
    if (fields.size() < 2 || fields[0] != tag || fields[1].empty())
        return false;
    for (std::size_t i = 1; i < fields.size() && !fields[i].empty(); ++i)
        if (fields[i].size() != 2 || !IsHexText(fields[i]))
            return false;
    return true;
}

// A line split at its filter marker: the first "!#", one blank after it skipped; where that
// "!#" begins "!# Filter Parameters" and no other follows the title, the title is text before
// the filter. No "!#": the whole line is text before, and there is no filter.
struct CMarkedLine
{
    std::string before, filter;
    bool bMarker = false;
};
inline CMarkedLine SplitAtMarker(const std::string& line)
{
    const std::string title = "!# Filter Parameters";
    std::size_t p = line.find("!#");
    if (p == std::string::npos)
        return {line, "", false};
    std::size_t end = p + 2;
    while (line.compare(p, title.size(), title) == 0)
    {
        const std::size_t next = line.find("!#", p + title.size());
        if (next == std::string::npos)
        {
            end = p + title.size();
            p = end;
            break;
        }
        p = next;
        end = p + 2;
    }
    if (end < line.size() && line[end] == ' ')
        ++end;
    return {line.substr(0, p), line.substr(end), true};
}

// A line that begins as a register line of name does (in the text before a filter marker:
// the name, blanks or tabs, then among the first five words split at blanks and tabs three
// of hexadecimal digits, or a first one of five digits or more) but does not read whole as
// one.
inline bool BeginsAsRegisterLineOf(const std::string& line, const std::string& name,
                                   bool (*readsWhole)(const std::string&, const std::string&))
{
    if (readsWhole(line, name))
        return false;
    const std::string before = SplitAtMarker(line).before;
    const std::string text = before.substr(0, before.find_first_of("\r\n"));
    if (text.rfind(name, 0) != 0 || text.size() == name.size() ||
        (text[name.size()] != ' ' && text[name.size()] != '\t'))
        return false;
    std::vector<std::string> words;
    std::string word;
    for (const char c : text.substr(name.size()) + " ")
        if (c == ' ' || c == '\t')
        {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        }
        else
            word += c;
    if (!words.empty() && words[0].size() >= 5 && IsHexText(words[0]))
        return true;
    int hex = 0;
    for (std::size_t i = 0; i < words.size() && i < 5; ++i)
        hex += IsHexText(words[i]) ? 1 : 0;
    return hex >= 3;
}
