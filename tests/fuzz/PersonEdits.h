// Edits a person makes to one line of a text file in a text editor, for the fuzz targets of
// the device data readers: the libFuzzer mutator of such a target makes one of them about half
// of the time, and libFuzzer's own byte mutations otherwise. A line is indented by a blank or a
// tab; its first word or its other words are written in the other letter case; a blank
// becomes a tab, a comma, a semicolon, a colon or two blanks; the blank after the first word is
// lost, or a colon put after it; a unit "dB" follows its second word (a setting's level); a
// blank or a tab, which no one sees, ends it; a filter line is joined to its end (to an entry's
// head, a channel line, a register line, a setting); its line break is lost, joining it to the
// next; it is typed twice or deleted (an entry's head among them, leaving its words alone).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace person
{
// The text split after each line feed (the line's end kept with it).
inline std::vector<std::string> LinesWithEnds(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

inline std::string SwappedCase(std::string text, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && i < text.size(); ++i)
    {
        char& c = text[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

// One edit of a person's to the line (its line end aside), chosen by pick.
inline std::string EditLine(const std::string& line, std::mt19937& pick)
{
    const std::size_t endAt = line.find_first_of("\r\n");
    std::string text = line.substr(0, endAt);
    const std::string end = endAt == std::string::npos ? std::string() : line.substr(endAt);
    const std::size_t firstBlank = text.find(' ');
    std::vector<std::size_t> blanks;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ' ')
            blanks.push_back(i);
    static const char* const kSeparators[] = {"\t", ",", ";", ":", "  ", ", "};
    static const char* const kFilters[] = {
        "!#EQ-9, -3.500000, 200.000000, 1000.000000, No, Yes, 8",
        "!# EQ-9, -3.500000, 200.000000, 1000.000000, No, Yes, 8",
        " !# LPB-2, 12000.000000, Yes, 3", "!# note"};
    switch (pick() % 11)
    {
    case 0:
        return (pick() % 2 ? " " : "\t") + text + end;
    case 1:
        return SwappedCase(text, 0, firstBlank == std::string::npos ? text.size() : firstBlank) +
               end;
    case 2:
        return SwappedCase(text, firstBlank == std::string::npos ? text.size() : firstBlank,
                           text.size()) +
               end;
    case 3:
        if (!blanks.empty())
        {
            const std::size_t at = blanks[pick() % blanks.size()];
            text.replace(at, 1, kSeparators[pick() % std::size(kSeparators)]);
        }
        return text + end;
    case 4:
        if (firstBlank != std::string::npos)
            text.erase(firstBlank, 1);
        return text + end;
    case 5:
        if (firstBlank != std::string::npos)
            text.insert(firstBlank, ":");
        return text + end;
    case 6:
        return text + kFilters[pick() % std::size(kFilters)] + end;
    case 7:
        return text; // the line break lost
    case 8:
        if (blanks.size() > 1)
            text.insert(blanks[1], " dB");
        return text + end;
    case 9:
        return text + (pick() % 2 ? " " : "\t") + end;
    default:
        return text + end + text + end;
    }
}

// The text with one line edited, or one deleted.
inline std::string EditText(const std::string& text, unsigned seed)
{
    std::vector<std::string> lines = LinesWithEnds(text);
    if (lines.empty())
        return text;
    std::mt19937 pick(seed);
    const std::size_t at = pick() % lines.size();
    if (pick() % 16 == 0)
        lines.erase(lines.begin() + std::ptrdiff_t(at));
    else
        lines[at] = EditLine(lines[at], pick);
    std::string edited;
    for (const std::string& line : lines)
        edited += line;
    return edited;
}

// The mutator of a target whose input holds head bytes (a selector, coefficients) before the
// text: the head as it is and one line of the text edited, or libFuzzer's own mutation.
inline std::size_t MutateAsAPerson(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                   unsigned seed, std::size_t head)
{
    if (seed % 2 == 0 || size <= head)
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::string text(reinterpret_cast<const char*>(data) + head, size - head);
    const std::string edited = EditText(text, seed / 2);
    if (head + edited.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data + head, edited.data(), edited.size());
    return head + edited.size();
}
} // namespace person
