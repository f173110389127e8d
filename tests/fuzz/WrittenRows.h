// What the fuzz targets of the measurement, master point and coefficient readers know of a
// file they build: the values they chose from the fuzzer's bytes, written by the program's own
// writer, and the one edit a person made to a line of it. That is their oracle: the file opens
// with the values written, or names the line the person edited; it is never a copy of a
// reader's rules.
#pragma once

#include "graph/TextLines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Values drawn from the fuzzer's bytes one after another; zeros once the bytes are used up.
class CFuzzBytes
{
public:
    CFuzzBytes(const std::uint8_t* data, std::size_t size) : m_pData(data), m_nSize(size) {}
    unsigned Byte() { return m_nAt < m_nSize ? m_pData[m_nAt++] : 0u; }
    // From 0 to 1, in steps of 1/65535.
    double Unit() { return (Byte() | (Byte() << 8)) / 65535.0; }
    double Between(double dLow, double dHigh) { return dLow + (dHigh - dLow) * Unit(); }
    // From dLow to dHigh, both above 0, evenly on a log scale.
    double LogBetween(double dLow, double dHigh) { return dLow * std::pow(dHigh / dLow, Unit()); }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nAt = 0;
};

// An edit a person makes to a line of numbers that the program wrote, its numbers parted by
// blanks and commas ("  100.0000,  85.00000, -10.00000").
enum class EPersonEdit
{
    // The numbers kept as written:
    kNone,
    kTabs,        // a tab for each run of blanks
    kCommasAlone, // "100.0000,85.00000,-10.00000"
    kBlanksAlone, // "100.0000 85.00000 -10.00000"
    kIndent,      // a tab and a blank in front
    kBlankAtEnd,  // a blank and a tab at the end, which no one sees
                 // Numbers written otherwise, or other numbers:
    kDecimalCommaAmongBlanks,  // "100.0000, 85,00000, -10.00000"
    kDecimalCommasAmongCommas, // "100,0000,85,00000,-10,00000"
    kThousandsAmongBlanks,     // "1,000.0000, 85.00000, -10.00000"
    kThousandsAmongCommas,     // "1,000.0000,85.00000,-10.00000"
    kFurtherNumber,            // ", 0.97" at the end
    kBlankInsideANumber,       // "100.0000, 85.00 000, -10.00000"
    kUnit,                     // "85.00000 dB"
    kCount
};

// The edit keeps every number as the writer wrote it.
inline bool KeepsTheNumbers(EPersonEdit edit)
{
    return edit <= EPersonEdit::kBlankAtEnd;
}

// Where the numbers of a line stand, as a person sees them: the words between blanks, tabs
// and commas.
struct CNumberSpan
{
    std::size_t at = 0;
    std::size_t size = 0;
};
inline std::vector<CNumberSpan> NumbersOfRow(std::string_view line)
{
    std::vector<CNumberSpan> numbers;
    for (std::size_t at = line.find_first_not_of(" \t,"); at != std::string_view::npos;)
    {
        const std::size_t end = std::min(line.find_first_of(" \t,", at), line.size());
        numbers.push_back({at, end - at});
        at = line.find_first_not_of(" \t,", end);
    }
    return numbers;
}

// The numbers of the line, each as it is written or changed, parted by separator.
template <class TChange>
std::string JoinedNumbers(const std::string& line, const char* separator, TChange change)
{
    std::string joined;
    for (const CNumberSpan& number : NumbersOfRow(line))
        joined += (joined.empty() ? "" : separator) + change(line.substr(number.at, number.size));
    return joined;
}

// The number with thousands separators before its point ("1,234,567.5"); as it is with fewer
// than four digits before its point.
inline std::string WithThousandsSeparators(const std::string& number)
{
    const std::size_t first = std::min(number.find_first_not_of("+-"), number.size());
    const std::size_t point = std::min(number.find_first_of(".eE", first), number.size());
    const std::string digits = number.substr(first, point - first);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i)
        grouped += (i && (digits.size() - i) % 3 == 0 ? "," : "") + std::string(1, digits[i]);
    return number.substr(0, first) + grouped + number.substr(point);
}

// The number with a decimal comma for its point.
inline std::string WithDecimalComma(std::string number)
{
    if (const std::size_t point = number.find('.'); point != std::string::npos)
        number[point] = ',';
    return number;
}

// The line as the edit leaves it, its separators kept but where the edit changes them; pick
// chooses the number an edit of one number changes.
inline std::string EditedLine(std::string line, EPersonEdit edit, unsigned pick)
{
    const std::vector<CNumberSpan> numbers = NumbersOfRow(line);
    if (numbers.empty())
        return line;
    const CNumberSpan chosen = numbers[pick % numbers.size()];
    const auto same = [](std::string number) { return number; };
    switch (edit)
    {
    case EPersonEdit::kNone:
    case EPersonEdit::kCount:
        return line;
    case EPersonEdit::kTabs:
    {
        std::string tabs;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] != ' ')
                tabs += line[i];
            else if (i == 0 || line[i - 1] != ' ')
                tabs += '\t';
        return tabs;
    }
    case EPersonEdit::kCommasAlone:
        return JoinedNumbers(line, ",", same);
    case EPersonEdit::kBlanksAlone:
        return JoinedNumbers(line, " ", same);
    case EPersonEdit::kIndent:
        return "\t " + line;
    case EPersonEdit::kBlankAtEnd:
        return line + " \t";
    case EPersonEdit::kDecimalCommaAmongBlanks:
        return line.replace(chosen.at, chosen.size,
                            WithDecimalComma(line.substr(chosen.at, chosen.size)));
    case EPersonEdit::kDecimalCommasAmongCommas:
        return JoinedNumbers(line, ",", WithDecimalComma);
    case EPersonEdit::kThousandsAmongBlanks:
        return line.replace(numbers[0].at, numbers[0].size,
                            WithThousandsSeparators(line.substr(numbers[0].at, numbers[0].size)));
    case EPersonEdit::kThousandsAmongCommas:
    {
        bool bFirst = true;
        return JoinedNumbers(line, ",",
                             [&bFirst](const std::string& number)
                             {
                                 const bool bThis = bFirst;
                                 bFirst = false;
                                 return bThis ? WithThousandsSeparators(number) : number;
                             });
    }
    case EPersonEdit::kFurtherNumber:
        return line + (line.find(',') != std::string::npos ? ", 0.97" : "  0.97");
    case EPersonEdit::kBlankInsideANumber:
        if (chosen.size >= 2)
            line.insert(chosen.at + 1 + pick / 7 % (chosen.size - 1), " ");
        return line;
    case EPersonEdit::kUnit:
        return line.insert(chosen.at + chosen.size, " dB");
    }
    return line;
}

// The lines of the text as every reader splits them (CTextLines).
inline std::vector<std::string> LinesOfText(const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string_view line : CTextLines(text))
        lines.emplace_back(line);
    return lines;
}

// The lines, each ended by end.
inline std::string TextOfLines(const std::vector<std::string>& lines, const char* end = "\r\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// The message names line nLine: its number stands in it as a word of digits of its own.
inline bool NamesLine(const std::string& message, int nLine)
{
    const std::string number = std::to_string(nLine);
    for (std::size_t at = message.find(number); at != std::string::npos;
         at = message.find(number, at + 1))
    {
        const bool bDigitBefore =
            at > 0 && std::isdigit(static_cast<unsigned char>(message[at - 1]));
        const std::size_t end = at + number.size();
        const bool bDigitAfter =
            end < message.size() && std::isdigit(static_cast<unsigned char>(message[end]));
        if (!bDigitBefore && !bDigitAfter)
            return true;
    }
    return false;
}

// The value read is the one written, to the decimals written: half a unit of the last decimal
// and the ulps a value that large has.
inline bool NearWritten(double read, double written, int decimals)
{
    return std::fabs(read - written) <=
           0.50001 * std::pow(10.0, -decimals) + 4.0 * 2.220446049250313e-16 * std::fabs(written);
}
