/*
 * Helpers shared by the document's text readers and writers. They load or decode text, strip a
 * trailing Ctrl-Z, and split the rest into CTextLines. Other helpers sort lines into blank and
 * number-led ones, read a point line, quote a line for a message and word a separator fault.
 * CTextFileWriter collects its text in memory with CR LF line ends and hands it to ReplaceFile in
 * one piece.
 */
#include "document/TextFile.h"

#include "document/DocumentStrings.h"
#include "graph/BinaryStream.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/PointBounds.h"
#include "graph/ResourceString.h"
#include "graph/StringUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

int TakeEndOfFileMark(std::string& text)
{
    // Finds the last character that is not a blank, line end or Ctrl-Z; the mark is looked for
    // only after it, so a Ctrl-Z inside the text is left alone. For "1,2\n\x1A\r\n" the last such
    // character is '2' at index 2 and the mark is found at index 4.
    const std::size_t last = text.find_last_not_of(" \t\r\n\x1A");
    const std::size_t mark = text.find('\x1A', last == std::string::npos ? 0 : last + 1);
    if (mark == std::string::npos)
        return 0;
    int nLine = 1;
    for (std::size_t i = 0; i < mark; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++nLine;
    // Erases the mark and everything after it, including any further marks and line ends.
    text.erase(mark);
    return nLine;
}

bool ReadTextFileLines(const std::string& path, CTextLines& lines, std::string& error,
                       int* pEndMarkLine)
{
    std::string text;
    if (!ReadTextFile(path, kMaxTextFileBytes, text, error))
        return false;
    // The mark is taken out before the text becomes lines, so no line holds it; without
    // pEndMarkLine the text is split as read.
    if (pEndMarkLine)
        *pEndMarkLine = TakeEndOfFileMark(text);
    lines = CTextLines(std::move(text));
    return true;
}

bool TextFileLines(std::string text, const std::string& name, CTextLines& lines, std::string& error,
                   int* pEndMarkLine)
{
    if (!DecodeTextFile(text, name, error))
        return false;
    if (pEndMarkLine)
        *pEndMarkLine = TakeEndOfFileMark(text);
    lines = CTextLines(std::move(text));
    return true;
}

bool IsBlankLine(std::string_view line)
{
    return line.find_first_not_of(kBlanks) == std::string_view::npos;
}

bool IsNumberLine(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return false;
    // The field runs up to the first blank, tab or comma; with none, the length npos - first makes
    // substr take the rest of the line.
    std::string_view field = line.substr(first, line.find_first_of(" \t,", first) - first);
    // A sign in front of a positive number, as people write it.
    if (field.size() > 1 && field.front() == '+')
        field.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be parsed; an out-of-range value is still accepted, so "1e400" makes a
    // number line.
    return end == field.data() + field.size() &&
           (error == std::errc{} || error == std::errc::result_out_of_range);
}

bool ReadPointLine(std::string_view line, CDoublePoint& point, CNumberRow& row)
{
    double values[2] = {0.0, 0.0};
    // Room for two values: only the frequency and the level are taken.
    row = ReadNumberRow(line, values, 2);
    // Any fault, fewer than two numbers or a point outside PointBounds fails, and point is then
    // left unchanged.
    if (row.fault != CNumberRow::kNone || row.nNumbers < 2 ||
        !PointBounds::IsPoint({values[0], values[1]}))
        return false;
    point = {values[0], values[1]};
    return true;
}

std::string Quotable(std::string_view line)
{
    constexpr std::size_t kMaxQuoted = 40;
    // The line is cut at its first zero byte, or kept whole when it holds none, before it is
    // trimmed.
    const std::string trimmed(Trimmed(line.substr(0, line.find('\0'))));
    // A 50-character line is quoted as its first 40 characters followed by "...".
    return trimmed.size() > kMaxQuoted ? trimmed.substr(0, kMaxQuoted) + "..." : trimmed;
}

void CTextFileWriter::Write(const std::string& text)
{
    for (const char c : text)
    {
        if (c == '\n')
            m_strText += '\r';
        m_strText += c;
    }
}

bool CTextFileWriter::Save(const std::string& path, std::string& error) const
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(m_strText.data());
    // The collected bytes go to ReplaceFile as one span over the string's own data.
    return ReplaceFile(path, std::span<const std::uint8_t>(data, m_strText.size()), error);
}

std::string SeparatorProblem(const CNumberRow& row)
{
    switch (row.fault)
    {
    case CNumberRow::kDecimalComma:
    {
        // A number that may hold a thousands separator is told in each reading it has.
        const CCommaReadings readings = CommaReadings(row.field);
        // With no thousands reading the field is named as a decimal comma alone; otherwise the
        // message adds each reading.
        if (readings.thousands.empty())
            return FormatC(CResourceString(IDS_DECIMAL_COMMA).c_str(), row.field.c_str());
        return FormatC(CResourceString(IDS_THOUSANDS_COMMA).c_str(), row.field.c_str(),
                       CommaReadingsAdvice(readings).c_str());
    }
    case CNumberRow::kSeparator:
        return FormatC(CResourceString(IDS_ROW_SEPARATOR).c_str(), row.field.c_str());
    // These faults give an empty text: a row with no fault, or one with a field that is not a
    // number, has no separator problem to name.
    case CNumberRow::kNone:
    case CNumberRow::kNotANumber:
        break;
    }
    return {};
}
