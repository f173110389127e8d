/*
 * Builds the device data text and reads single lines of it back. Generation lays down the ten
 * header lines, then WriteFilterBlock's labels and two register banks, then the fixed settings.
 * Text from a file or the editor is brought into the one line form by splitting on line ends and
 * appending "\r\n" to each line. Lines are read through SplitAtFilterMarker, SeenText and
 * SplitRegisterFields, a save stamps the name and date lines, and the message builders format what
 * readers report.
 */
#include "device/DeviceDataText.h"

#include "device/DeviceDataRecords.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/StringUtility.h"
#include "graph/TextLines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace
{
constexpr int kMaxRegisters = 7;
const char kDatePrefix[] = "! Date                : ";
const char kFilterMarker[] = "!#";

// Grows the array up to index i first, so writing past its end stays in range; lines already
// beyond i are kept.
void PutLine(std::vector<std::string>& lines, std::size_t i, std::string text)
{
    if (lines.size() <= i)
        lines.resize(i + 1);
    lines[i] = std::move(text);
}
} // namespace

CFilterJoin SplitAtFilterMarker(const std::string& line)
{
    // The section title at p, with or without the blank after its marker, as the marker is
    // read: its length, 0 for none. Read as a filter's label, "!#Filter Parameters" would
    // give a label that the title written before it reads back as another.
    const auto titleAt = [&line](std::size_t at) -> std::size_t
    {
        constexpr std::size_t kTitle = sizeof kFilterSectionTitle - 1;
        if (line.compare(at, kTitle, kFilterSectionTitle) == 0)
            return kTitle;
        // The title without the blank after "!#": 19 of the full title's 20 characters, matched as
        // "!#" followed by "Filter Parameters".
        const std::size_t kWithout = kTitle - 1;
        return line.compare(at, 2, kFilterMarker) == 0 &&
                       line.compare(at + 2, kWithout - 2, kFilterSectionTitle + 3) == 0
                   ? kWithout
                   : 0;
    };
    // Examples: "!# Filter Parameters EQ-1" has the title at 0 and no later marker, so before is
    // the title and filter "EQ-1"; "!# Filter Parameters!#EQ-1" moves p to the second "!#" at 20,
    // not a title, giving the same split; "!#EQ-1" gives an empty before. The title line alone
    // gives filter "\r\n" with bMarker true.
    std::size_t p = line.find(kFilterMarker);
    std::size_t end = p + sizeof kFilterMarker - 1;
    // The section title is a marker only for what follows it, unless a marker follows.
    for (std::size_t title = 0; p != std::string::npos && (title = titleAt(p)) > 0;)
    {
        const std::size_t next = line.find(kFilterMarker, p + title);
        if (next == std::string::npos)
        {
            // No marker follows the title: the title closes the before text and the rest of the
            // line is the filter's.
            end = p + title;
            p = end;
            break;
        }
        p = next;
        end = p + sizeof kFilterMarker - 1;
    }
    if (p == std::string::npos)
        return {line, {}, false};
    if (end < line.size() && line[end] == ' ')
        ++end;
    return {line.substr(0, p), line.substr(end), true};
}

std::vector<std::string> DeviceDataHeaderLines(const std::string& name, const std::string& date,
                                               const std::string& sampleRateKHz)
{
    return {
        "! NAME: " + name + "\r\n",
        kDatePrefix + date + "\r\n",
        "! Speaker Model #     : \r\n",
        "! Speaker Serial #    : \r\n",
        "! Speaker Manufacturer: \r\n",
        "! Sample Rate         : " + sampleRateKHz + " K Hz\r\n",
        "! EQ Description    : \r\n",
        "!\r\n",
        "!\r\n",
        "!# Filter Parameters\r\n",
    };
}

int RegisterCountOf(bool qzx2202)
{
    return qzx2202 ? 7 : 6;
}

int WriteFilterBlock(std::vector<std::string>& lines, int start, const CFilterBlock& block,
                     int registerCount, std::vector<std::string>& warnings)
{
    // Example: registerCount 7 and block.count 9 give registers 7 and n 7, and filters 7 and 8 are
    // named as left out.
    const int registers = registerCount < kMaxRegisters ? registerCount : kMaxRegisters;
    const int n = block.count < registers ? block.count : registers;
    for (int i = n; i < block.count; ++i)
        warnings.push_back("Filter " + LabelOfCollectedText(block.texts[std::size_t(i)]) +
                           " was left out: the device holds " + std::to_string(registers) +
                           " filters.");
    // Limited words matter only for the filters written.
    for (std::size_t w = 0; w < block.warnings.size(); ++w)
        if (w >= block.warningEntries.size() || block.warningEntries[w] < n)
            warnings.push_back(block.warnings[w]);
    // Each filter's line, or the note that names a section of an additive restart (it has no
    // parameters, its words alone carry it), in the order of the chain.
    std::size_t s = std::size_t(start);
    // block.texts must hold block.count entries and coefficientLines n; no line end is added to
    // them here.
    for (int i = 0; i < n; ++i)
        PutLine(lines, s++, block.texts[std::size_t(i)]);
    // From start with n filters: labels at start to start+n-1, the first bank from start+n, the
    // second from start+2n, each filter's words under register i of both banks. Example: start 10,
    // n 3 gives labels 10-12, banks 13-15 and 16-18, and the return value 19.
    for (int i = 0; i < n; ++i)
    {
        const std::string& words = block.coefficientLines[std::size_t(i)];
        PutLine(lines, s + std::size_t(i),
                std::string(RegisterNameOf(EqRegisters(), ERegisterKind::kFirstBank, i)) + " " +
                    words);
        PutLine(lines, s + std::size_t(n + i),
                std::string(RegisterNameOf(EqRegisters(), ERegisterKind::kSecondBank, i)) + " " +
                    words);
    }
    return int(s) + 2 * n;
}

void GenerateDeviceDataLines(std::vector<std::string>& lines, const CDeviceDataHeader& header,
                             const CFilterBlock& block, int registerCount,
                             std::vector<std::string>& warnings)
{
    // Replaces whatever lines held; the rate is shown in kHz by integer division, 44100 giving
    // "44", and the block starts at 10, right after the title line.
    lines =
        DeviceDataHeaderLines(header.name, header.date, std::to_string(header.sampleRateHz / 1000));
    const int end = WriteFilterBlock(lines, 10, block, registerCount, warnings);
    lines.resize(std::size_t(end));
    for (const CFixedSetting& setting : kFixedSettings)
        lines.push_back(std::string(setting.reg) + " " + setting.level + " " + setting.name +
                        "\r\n");
}

bool SetNameLine(const std::string& name, std::vector<std::string>& lines)
{
    // A filter's line is read back as a filter: rewritten, it would mean another.
    if (lines.empty() || lines[0].find("!#") != std::string::npos)
        return false;
    const std::size_t p = lines[0].find("NAME:");
    if (p == std::string::npos)
        return false;
    // Keeps everything up to and including "NAME:": "! NAME: old\r\n" with name "x" becomes "!
    // NAME: x\r\n".
    lines[0] = lines[0].substr(0, p + 5) + " " + name + "\r\n";
    return true;
}

bool SetDateLine(const std::string& date, std::vector<std::string>& lines)
{
    // Only the first line starting with the prefix is tried; when it is refused, later ones are
    // not looked at.
    for (std::string& line : lines)
        if (line.rfind(kDatePrefix, 0) == 0)
        {
            // A filter's line is read back as a filter: rewritten, it would be lost.
            if (line.find(kFilterMarker) != std::string::npos)
                return false;
            line = kDatePrefix + date + "\r\n";
            return true;
        }
    return false;
}

std::vector<std::string> SplitDeviceDataText(const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string_view line : CTextLines(text))
        lines.push_back(std::string(line) + "\r\n");
    return lines;
}

std::string JoinDeviceDataLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

std::string DeviceDataFileText(const std::vector<std::string>& lines)
{
    // Joining and splitting again turns every line end inside the lines into a "\r\n" line break:
    // {"a\n", "b"} joins to "a\nb" and comes back as "a\r\nb\r\n".
    return JoinDeviceDataLines(SplitDeviceDataText(JoinDeviceDataLines(lines)));
}

std::string SeenText(const std::string& line)
{
    std::string text = line.substr(0, line.find_first_of("\r\n"));
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the text
    // becomes empty.
    text.erase(text.find_last_not_of(kSeenBlanks) + 1);
    return text;
}

std::vector<std::string> SplitRegisterFields(const std::string& line)
{
    const std::string text = SeenText(line);
    std::vector<std::string> fields;
    std::size_t p = 0;
    while (true)
    {
        // Example: "21  0A" gives "21", "" and "0A"; an empty line gives one empty field, and
        // trailing blanks give none, since SeenText removed them.
        const std::size_t e = text.find(' ', p);
        fields.push_back(text.substr(p, e == std::string::npos ? std::string::npos : e - p));
        if (e == std::string::npos)
            break;
        p = e + 1;
    }
    return fields;
}

bool IsHexWord(const std::string& text)
{
    // The cast to unsigned char keeps bytes above 127 in isxdigit's range.
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool IsHexPair(const std::string& word)
{
    return word.size() == 2 && IsHexWord(word);
}

std::string NamedLine(std::size_t i, const std::string& text)
{
    return "line " + std::to_string(i + 1) + " (\"" + text + "\")";
}

std::string WordOutOfRangeMessage(int nLine, const std::string& word)
{
    return "Line " + std::to_string(nLine) + " of the device data: the word \"" + word +
           "\" is outside the range of the device's coefficient words; the register line "
           "was not taken.";
}

std::string EntryNotTakenMessage(int nLine, const std::string& head)
{
    return "Line " + std::to_string(nLine) + " of the device data: the entry \"" + head +
           "\" is not followed by five coefficient words of the chip; the entry was not "
           "taken.";
}

std::string ParameterLineNotTakenMessage(const std::string& line, const std::string& why)
{
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return "The device data line \"" + text + "\" " + why + "; the filter was not taken.";
}

std::string OtherDeviceDataNotice(EDeviceId made, EDeviceId selected, const char* what,
                                  const char* remaking)
{
    // Groups the two devices of one holder: 1 for the QZX2201 and QZX2202, 2 for the QZX2410 and
    // QZX6060, and 0 for any other id, including the DSP and 0.
    const auto holderOf = [](EDeviceId id)
    {
        return id == kDeviceQZX2201 || id == kDeviceQZX2202   ? 1
               : id == kDeviceQZX2410 || id == kDeviceQZX6060 ? 2
                                                              : 0;
    };
    // Example: made QZX2202 with the QZX2201 selected share group 1, so the notice names the
    // QZX2202 and formats remaking with "QZX2201"; with the DSP selected the text is empty.
    if (made == selected || holderOf(made) == 0 || holderOf(made) != holderOf(selected))
        return {};
    return std::string("The ") + what + " was made for the " + DeviceNameOf(made) +
           ": it is saved as it is, as data of the " + DeviceNameOf(made) + ". " +
           FormatC(remaking, DeviceNameOf(selected));
}
