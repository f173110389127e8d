// The loudness lines merged into opened device data: the QZX2202 registers "21"/"22" into
// a ".eq" text and the QZX2410/QZX6060 loudness block into a family file's channel. A
// merge changes only what it replaces (or appends): a register line read whole, never a
// note that begins with a register's name; merging again changes nothing, and
// the merged lines survive the editor's round trip (joined into one text and split again,
// as when they are edited or saved and opened again): a later merge still replaces the
// block instead of adding a second one. The family's channel holds one block after every
// merge: in place of the block the data held (a block of the layout, as a file saved after
// a merge reads, or the block placed before), or of the channel's register line, every
// other block removed (a line taken out is a line of a loudness block, of either layout, as a
// person may leave it, or one the notice of the data names); and so after another filter is
// merged into the data saved and opened again. Family data made for the other chip than the one the block is
// laid out for takes no block, nor does data whose Sample Rate line claims another rate
// than the one a designed filter's words were made at (and whose filter lines and words do
// not fit a rate of their own): its lines stay as they were, however the merge is reached.
//
// Input: one selector byte (chip, channel, QZX6060 layout, the device the family data was
// made for: none known, the QZX2410 or the QZX6060), five coefficient bytes (an odd last
// one: an EQ based filter designed from them at 48000 Hz), then the device data text.
#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/QZX2410_Manager.h"
#include "framework/core/Services.h"
#include "graph/Assert.h"
#include "loudness/DigitalSectionDesigner.h"
#include "loudness/QZX2410_LoudnessManager.h"
#include "matrix/handler.h"
#include "tests/fuzz/LoudnessRig.h"
#include "tests/fuzz/PersonEdits.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
const char* const kChannelTags[3] = {"A6", "AB", "B0"};

void Quiet(const char*, const char*, int) {}
void QuietPrint(const char*) {}

std::vector<std::string> EditorRoundTrip(const std::vector<std::string>& lines)
{
    return SplitDeviceDataText(JoinDeviceDataLines(lines));
}

// What the merges say, held rather than printed.
CRecordingMessageBox g_Messages;

// Adds one loudness filter and merges it into the data: the coefficients typed, or, when
// the last byte is odd, an EQ based filter designed at the document's rate from the bytes.
template <class Manager>
void AddAndMerge(Manager& manager, const std::uint8_t* c, std::string& name)
{
    auto value = [](std::uint8_t byte) { return (int(byte) - 128) / 16.0; };
    if (c[4] & 1)
    {
        if (manager.AddEQBasedFilter(value(c[0]), 10.0 + 40.0 * c[1], 20.0 + 90.0 * c[2], 1.0, 1.0,
                                     value(c[3]), 0.0, 1.0, 0.0, name))
            manager.AddToDataFile(kLoudnessEQBased, name);
        return;
    }
    if (!manager.AddLoudnessCoefficients(value(c[0]), value(c[1]), value(c[2]), value(c[3]),
                                         value(c[4]), 1.0, 1.0, name))
        return;
    manager.AddToDataFile(kLoudnessCoeff, name);
}

// Lines designed at a rate go into no data claiming another rate (whose filter lines give no
// words of their own: the data's words fit no rate it does not say): the data stays as it
// was opened, however often the merge is tried. True when it claims another. Data whose
// merge was refused for its rate is left as it was, with the message saying so.
bool KeptAsOfAnotherRate(CLoudnessManager& manager, const std::vector<std::string>& opened,
                         std::vector<std::string>& lines)
{
    const bool bRefused = std::any_of(g_Messages.texts.begin(), g_Messages.texts.end(),
                                      [](const std::string& text)
                                      { return text.rfind("The loudness lines of ", 0) == 0; });
    const bool bFilterLines =
        std::any_of(opened.begin(), opened.end(),
                    [](const std::string& line) { return line.find("!#") != std::string::npos; });
    if (manager.DataFileRate() == 0 ||
        (!bRefused && (bFilterLines || !ClaimsOtherSampleRate(opened, manager.DataFileRate()))))
        return false;
    if (lines != opened || manager.MergeIntoDataFile(lines) || lines != opened)
        std::abort();
    return true;
}

// Merging again changes nothing, and after the editor's round trip a merge gives the same
// lines again (for the family: the block is replaced, not added a second time).
void CheckMergeStays(CLoudnessManager& manager, std::vector<std::string>& lines)
{
    const std::vector<std::string> merged = lines;
    manager.MergeIntoDataFile(lines);
    if (lines != merged)
        std::abort();
    lines = EditorRoundTrip(merged);
    const std::vector<std::string> edited = lines;
    manager.MergeIntoDataFile(lines);
    if (EditorRoundTrip(lines) != edited)
        std::abort();
}

void CheckQZX2202(const std::vector<std::string>& opened, const std::uint8_t* c)
{
    CQZX2202LoudnessRig rig;
    CFakeDeviceData& data = rig.data;
    CQZX2202LoudnessManager& manager = rig.manager;
    data.lines = opened;
    std::string name;
    g_Messages.texts.clear();
    AddAndMerge(manager, c, name);
    if (manager.AddToDataFileMode().IsOff() || KeptAsOfAnotherRate(manager, opened, data.lines))
        return;
    const std::vector<std::string>& loudness = manager.DataFileLines();
    // Every other line is kept in its order: the lines merged are the opened ones with the
    // loudness lines in place of some or after them, and a filter joined to a line replaced
    // on a line of its own ("!# ..."); both loudness lines are there.
    std::size_t next = 0;
    for (const std::string& line : data.lines)
    {
        if (line == loudness[0] || line == loudness[1])
            continue;
        while (next < opened.size() && opened[next] != line)
            ++next;
        if (next == opened.size() && line.rfind("!# ", 0) != 0)
            std::abort();
        if (next < opened.size())
            ++next;
    }
    for (const std::string& line : loudness)
        if (std::find(data.lines.begin(), data.lines.end(), line) == data.lines.end())
            std::abort();
    CheckMergeStays(manager, data.lines);
}

// The lines after a merge into opened: the loudness text once, every other line of opened in
// its order but the channel's blocks (lines shaped as the layout's) and, where the data held
// none, one line of the channel (its tag first) that the block took the place of; a filter
// joined to a line taken out stays, on a line of its own ("!# ...").
// A line of a loudness block of either layout as a person may leave it, line end and blanks at
// its end aside: "L"; a note "// ..."; a value line, "x", two hexadecimal digits and nothing but
// blanks and hexadecimal digits after them; a word line, nothing but blanks and hexadecimal
// digits.
bool IsLoudnessLineAsLeft(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' ||
                             line.back() == '\t'))
        line.pop_back();
    const auto hexAndBlanks = [](const std::string& text)
    {
        return !text.empty() && text.find_first_not_of("0123456789ABCDEFabcdef ") == std::string::npos;
    };
    return line == "L" || line.rfind("//", 0) == 0 || hexAndBlanks(line) ||
           (line.size() >= 3 && line[0] == 'x' && hexAndBlanks(line.substr(1, 2)) &&
            (line.size() == 3 || hexAndBlanks(line.substr(3))));
}

void CheckOneBlock(const std::vector<std::string>& opened, const std::vector<std::string>& merged,
                   const std::string& text, const std::string& tag, bool bQZX6060)
{
    // What opening the data says of it: a line it names as a line of a loudness block that does
    // not read as written, the merge takes out with its block.
    const std::string notice = DeviceDataNotices(EditorRoundTrip(opened),
                                                 FamilyDataRules(bQZX6060, 0));
    const std::vector<std::string> lines = EditorRoundTrip(merged);
    const std::vector<std::string> block = EditorRoundTrip({text});
    std::vector<std::string> rest;
    int blocks = 0;
    for (std::size_t i = 0; i < lines.size();)
    {
        if (i + block.size() <= lines.size() &&
            std::equal(block.begin(), block.end(), lines.begin() + std::ptrdiff_t(i)))
        {
            ++blocks;
            i += block.size();
            continue;
        }
        rest.push_back(lines[i++]);
    }
    if (blocks != 1)
        std::abort();
    std::size_t r = 0;
    int channelLines = 0;
    int n = 0;
    for (const std::string& line : EditorRoundTrip(opened))
    {
        ++n;
        while (r < rest.size() && rest[r] != line && rest[r].rfind("!# ", 0) == 0)
            ++r;
        if (r < rest.size() && rest[r] == line)
        {
            ++r;
            continue;
        }
        const bool bShaped =
            std::any_of(block.begin(), block.end(),
                        [&line](const std::string& model)
                        { return CQZX2410_LoudnessManager::IsLineShapedAs(line, model); }) ||
            IsLoudnessLineAsLeft(line) ||
            notice.find("line " + std::to_string(n) + " (") != std::string::npos;
        channelLines += !bShaped && line.rfind(tag + " ", 0) == 0 ? 1 : 0;
        if (!bShaped && line.rfind(tag + " ", 0) != 0)
            std::abort();
    }
    for (; r < rest.size(); ++r)
        if (rest[r].rfind("!# ", 0) != 0)
            std::abort();
    if (channelLines > 1)
        std::abort();
}

void CheckFamily(const std::vector<std::string>& opened, const std::uint8_t* c, int channel,
                 bool bQZX6060, int nDataDevice)
{
    CDigitalSectionDesigner designer;
    CFakeLoudnessDocument document;
    CFakeDeviceData data;
    data.lines = opened;
    data.nChannel = channel;
    data.nDevice = nDataDevice;
    CQZX2410_LoudnessManager manager(&designer, [bQZX6060] { return bQZX6060; });
    manager.SetDocument(&document);
    manager.SetManager(&data);
    const std::string tag = kChannelTags[channel - 1];
    std::string name;
    g_Messages.texts.clear();
    AddAndMerge(manager, c, name);
    if (manager.AddToDataFileMode().IsOff())
        return;
    if (nDataDevice != 0 && nDataDevice != manager.LoudnessTextDevice())
    {
        if (data.lines != opened || manager.MergeIntoDataFile(data.lines) || data.lines != opened)
            std::abort();
        return;
    }
    if (KeptAsOfAnotherRate(manager, opened, data.lines))
        return;
    CheckOneBlock(opened, data.lines, manager.LoudnessText(), tag, manager.LoudnessTextDevice() == kDeviceQZX6060);
    CheckMergeStays(manager, data.lines);
    // Saved and opened again, then another filter merged: its block in place of the one the
    // data holds, never beside it.
    const std::vector<std::string> saved = EditorRoundTrip(data.lines);
    data.lines = saved;
    const std::uint8_t other[5] = {c[4], c[3], c[2], c[1], std::uint8_t(c[0] ^ 0x55)};
    AddAndMerge(manager, other, name);
    if (KeptAsOfAnotherRate(manager, saved, data.lines))
        return;
    CheckOneBlock(saved, data.lines, manager.LoudnessText(), tag, manager.LoudnessTextDevice() == kDeviceQZX6060);
    CheckMergeStays(manager, data.lines);
}
} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed)
{
    return person::MutateAsAPerson(data, size, maxSize, seed, 6);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    mclSetAssertionHandler(&Quiet);
    mwSetPrintHandler(&QuietPrint);
    Services::SetMessageBox(&g_Messages);
    const std::uint8_t selector = data[0];
    const std::vector<std::string> opened =
        SplitDeviceDataText(std::string(reinterpret_cast<const char*>(data + 6), size - 6));
    const int kDataDevices[3] = {0, kDeviceQZX2410, kDeviceQZX6060};
    if (selector & 1)
        CheckFamily(opened, data + 1, 1 + (selector >> 1) % 3, (selector & 8) != 0,
                    kDataDevices[(selector >> 4) % 3]);
    else
        CheckQZX2202(opened, data + 1);
    return 0;
}
