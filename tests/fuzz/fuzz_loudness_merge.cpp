// The loudness lines merged into opened device data: the QZX2202 registers "21"/"22" into
// a ".eq" text and the QZX2410/QZX6060 loudness block into a family file's channel. A
// merge changes only what it replaces (or appends): a register line read whole, never a
// note that begins with a register's name; merging again changes nothing, and
// the merged lines survive the editor's round trip (joined into one text and split again,
// as when they are edited or saved and opened again): a later merge still replaces the
// block instead of adding a second one. The family's channel holds one block after every
// merge: in place of the block the data held (a block of the layout, as a file saved after
// a merge reads, or the block placed before), or of the channel's register line, every
// other block of the layout removed; and so after another filter is merged into the data
// saved and opened again. Family data made for the other chip than the one the block is
// laid out for takes no block, nor does data whose Sample Rate line claims another rate
// than the one a designed filter's words were made at: its lines stay as they were,
// however the merge is reached. A merge names the lines of the data that begin as register
// lines of its chip but do not read whole: they program nothing.
//
// Input: one selector byte (chip, channel, QZX6060 layout, the device the family data was
// made for: none known, the QZX2410 or the QZX6060), five coefficient bytes (an odd last
// one: an EQ based filter designed from them at 48000 Hz), then the device data text.
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataText.h"
#include "device/QZX2410_Manager.h"
#include "framework/core/Services.h"
#include "graph/Assert.h"
#include "loudness/DigitalSectionDesigner.h"
#include "loudness/QZX2410_LoudnessManager.h"
#include "matrix/handler.h"
#include "tests/fuzz/LoudnessRig.h"
#include "tests/fuzz/PersonEdits.h"
#include "tests/fuzz/RegisterLines.h"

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

// After a merge into lines: the lines that a person reads as the data's chip's but that do not
// read whole (RegisterLines.h; of the QZX2202: its banks and loudness registers; of the
// QZX2410/QZX6060: its 48 registers, its loudness channels and its entries) are named, each
// by its number, and no other.
void CheckDamagedLinesTold(const std::vector<std::string>& lines, bool bFamily)
{
    if (NamedLineNumbers(g_Messages.texts,
                         "Merging the loudness lines into the device data leaves "
                         "out these lines, which begin with a register name of ") !=
        DamagedLineNumbers(lines, bFamily))
        std::abort();
}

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

// Lines designed at a rate go into no data claiming another rate: the data stays as it was
// opened, however often the merge is tried. True when it claims another.
bool KeptAsOfAnotherRate(CLoudnessManager& manager, const std::vector<std::string>& opened,
                         std::vector<std::string>& lines)
{
    if (manager.DataFileRate() == 0 || !ClaimsOtherSampleRate(opened, manager.DataFileRate()))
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
    CheckDamagedLinesTold(data.lines, false);
    const std::vector<std::string>& loudness = manager.DataFileLines();
    // Every other line is kept in its place; registers 21 and 22 (read whole: a note beginning
    // "220" or "21 inch" stays) carry the new words, a filter joined to one stays after it, on a
    // line of its own; a register missing is appended.
    std::vector<std::string> expected;
    bool found[2] = {false, false};
    for (const std::string& line : opened)
    {
        const int k = ReadsAsRegisterLineOf(line, "21")   ? 0
                      : ReadsAsRegisterLineOf(line, "22") ? 1
                                                          : -1;
        if (k < 0)
        {
            expected.push_back(line);
            continue;
        }
        expected.push_back(loudness[std::size_t(k)]);
        found[k] = true;
        if (NamesAFilterKind(line))
            expected.push_back("!# " + SplitAtMarker(line).filter);
    }
    for (int k = 0; k < 2; ++k)
        if (!found[k])
            expected.push_back(loudness[std::size_t(k)]);
    if (data.lines != expected)
        std::abort();
    CheckMergeStays(manager, data.lines);
}

// What stays of a line of the channel's loudness that a merge takes out: a filter joined to it,
// on a line of its own.
void KeepJoinedFilter(const std::string& line, std::vector<std::string>& kept)
{
    if (NamesAFilterKind(line))
        kept.push_back("!# " + SplitAtMarker(line).filter);
}

// The opened text lines less the channel's loudness: every block of the layout of text,
// or, where there is none, the channel's first register line (tag) read whole; a filter joined
// to a line taken out stays in its place.
std::vector<std::string> WithoutTheChannelsBlocks(const std::vector<std::string>& opened,
                                                  const std::string& text, const std::string& tag)
{
    const std::vector<std::string> model = EditorRoundTrip({text});
    std::vector<std::string> kept;
    bool removed = false;
    for (std::size_t i = 0; i < opened.size();)
    {
        std::size_t k = 0;
        while (k < model.size() && i + k < opened.size() &&
               CQZX2410_LoudnessManager::IsLineShapedAs(opened[i + k], model[k]))
            ++k;
        if (k == model.size())
        {
            removed = true;
            for (std::size_t j = i; j < i + k; ++j)
                KeepJoinedFilter(opened[j], kept);
            i += k;
            continue;
        }
        kept.push_back(opened[i++]);
    }
    if (!removed)
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (ReadsAsChannelLineOf(*it, tag))
            {
                const std::string line = *it;
                it = kept.erase(it);
                if (NamesAFilterKind(line))
                    kept.insert(it, "!# " + SplitAtMarker(line).filter);
                break;
            }
    return kept;
}

// The lines after a merge into opened: the loudness text once, in place of the channel's
// blocks, every other line of opened in its order.
void CheckOneBlock(const std::vector<std::string>& opened, const std::vector<std::string>& merged,
                   const std::string& text, const std::string& tag)
{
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
    if (blocks != 1 || rest != WithoutTheChannelsBlocks(EditorRoundTrip(opened), text, tag))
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
    CheckDamagedLinesTold(data.lines, true);
    CheckOneBlock(opened, data.lines, manager.LoudnessText(), tag);
    CheckMergeStays(manager, data.lines);
    // Saved and opened again, then another filter merged: its block in place of the one the
    // data holds, never beside it.
    const std::vector<std::string> saved = EditorRoundTrip(data.lines);
    data.lines = saved;
    const std::uint8_t other[5] = {c[4], c[3], c[2], c[1], std::uint8_t(c[0] ^ 0x55)};
    AddAndMerge(manager, other, name);
    if (KeptAsOfAnotherRate(manager, saved, data.lines))
        return;
    CheckOneBlock(saved, data.lines, manager.LoudnessText(), tag);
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
