/*
 * Manages the loudness filters of the QZX2410 and QZX6060. A chosen filter becomes a text block
 * laid out for one of the two chips and copied to all three channel lines, and that block is
 * merged in place of the device data's loudness block for the current channel, or saved to a file.
 * A predicate given at construction picks the chip, and with it the plot-gain formula and the
 * layout of newly formatted blocks. m_TextDevice holds the chip the block was last laid out for,
 * and the merges, rules and saves check against it. Gain-offset records, one list per kind, hold
 * the scaling values typed for each filter and are removed along with it.
 */
#include "loudness/QZX2410_LoudnessManager.h"

#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataCheck.h"
#include "device/DeviceDataLoudness.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/DeviceTextFile.h"
#include "device/QZX2410_Manager.h"
#include "framework/core/Services.h"
#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/ResourceString.h"
#include "numerics/engine/FixedPointLog.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <optional>

namespace
{
constexpr unsigned kLD241XExtensionId = 301;
constexpr unsigned kLD241XFilterId = 302;
constexpr unsigned kLD606XFilterId = 304;
constexpr unsigned kLD606XExtensionId = 305;
constexpr double kPlotGainCeiling = 15.5;

// Register name of the channel, twenty zero hex pairs, then a note that counts channels from one,
// so channel 0 gives "Channel 1".
std::string DefaultChannelLine(int channel)
{
    std::string line = RegisterNameOf(FamilyRegisters(), ERegisterKind::kChannel, channel);
    for (int i = 0; i < 20; ++i)
        line += " 00";
    return line + FormatC("    Channel %d Loudness Biquad\r\n", channel + 1);
}

// The prefix holds the line's whole text up to the value.
std::string CommentLine(const char* prefix, double value)
{
    // Width 5, two decimals: 1.5 gives " 1.50", and 123.456 gives "123.46".
    return FormatC("%s%5.2f\r\n", prefix, value);
}
} // namespace

// A line fits the model when it differs only where values go, and the endings (from the first CR
// or LF on) must match exactly.
bool CQZX2410_LoudnessManager::IsLineShapedAs(const std::string& line, const std::string& model)
{
    const auto lineEnd = [](const std::string& text)
    { return text.substr(std::min(text.find_first_of("\r\n"), text.size())); };
    if (lineEnd(line) != lineEnd(model))
        return false;
    if (model.rfind("//", 0) == 0)
    {
        const std::size_t equals = model.rfind('=');
        return equals != std::string::npos &&
               line.compare(0, equals + 1, model, 0, equals + 1) == 0 &&
               line.find('=', equals + 1) == std::string::npos;
    }
    const std::vector<std::string> words = SplitRegisterFields(line),
                                   modelWords = SplitRegisterFields(model);
    // Register lines need the same field count and an equal first field. Wherever a later model
    // field passes IsHexPair, the line's field must pass too; every other field must match
    // exactly.
    if (words.size() != modelWords.size())
        return false;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (i > 0 && IsHexPair(modelWords[i]) ? !IsHexPair(words[i]) : words[i] != modelWords[i])
            return false;
    return true;
}

CQZX2410_LoudnessManager::CQZX2410_LoudnessManager(ILoudnessSectionDesigner* pDesigner,
                                                   std::function<bool()> isQZX6060)
    : CLoudnessManager(pDesigner), m_IsQZX6060(std::move(isQZX6060))
{
    // An empty predicate becomes one that answers false, so later calls need no check.
    if (!m_IsQZX6060)
        m_IsQZX6060 = [] { return false; };
    // One line per channel 0 to 2; MergeIntoDataOf takes the one for the current channel.
    m_DataFileLines = {DefaultChannelLine(0), DefaultChannelLine(1), DefaultChannelLine(2)};
}

bool CQZX2410_LoudnessManager::SetManager(ILoudnessDeviceData* pManager)
{
    MORVANE_CHECK(pManager);
    m_pQZX2410_Manager = pManager;
    return true;
}

CLoudnessGainOffsetArray* CQZX2410_LoudnessManager::GainOffsets(int nKind)
{
    return nKind >= 0 && nKind < kLoudnessKindCount ? &m_GainOffsets[std::size_t(nKind)] : nullptr;
}

bool CQZX2410_LoudnessManager::AddGainOffset(double logSpaceGain, double logSpaceOffset,
                                             double gain, double offset, const std::string& name)
{
    // The kind is the first, in kind order, whose prefix occurs anywhere in the name. A name
    // matching no prefix fails the check and adds nothing.
    for (int kind = 0; kind < kLoudnessKindCount; ++kind)
        if (name.find(Prefix(kind)) != std::string::npos)
        {
            auto record = std::make_unique<CLoudnessGainOffset>(m_IsQZX6060());
            record->m_strName = name;
            record->m_dLogSpaceGain = logSpaceGain;
            record->m_dLogSpaceOffset = logSpaceOffset;
            record->m_dGain = gain;
            record->m_dOffset = offset;
            m_GainOffsets[std::size_t(kind)].Add(std::move(record));
            return true;
        }
    MORVANE_CHECK_FAILED();
    return false;
}

CLoudnessGainOffset* CQZX2410_LoudnessManager::FindGainOffset(CLoudnessGainOffsetArray* pList,
                                                              const std::string& name) const
{
    // A null list or an unlisted name fails the check and yields null, and callers go on with that
    // null.
    CLoudnessGainOffset* pRecord = pList ? pList->Find(name) : nullptr;
    if (!pRecord)
        MORVANE_CHECK_FAILED();
    return pRecord;
}

bool CQZX2410_LoudnessManager::RemoveGainOffset(CLoudnessGainOffsetArray* pList,
                                                const std::string& name)
{
    // True is returned in every case, whether or not the name was listed.
    if (pList)
        pList->Remove(name);
    return true;
}

bool CQZX2410_LoudnessManager::CalculatePlotGain(double V, double LG, double LO, double G, double O,
                                                 double* plotGain) const
{
    // A volume outside (0, kMaxPlotVolume], or a result that is not finite, gives false with
    // *plotGain unchanged.
    if (!(V > 0.0 && V <= kMaxPlotVolume))
        return false;
    double P = 0.0;
    if (m_IsQZX6060())
    {
        // a = log2(V)*LG + LO and P = G*2^a + O, capped at kPlotGainCeiling. For a V within range,
        // with V = 8, LG = 1, LO = 0, G = 2 and O = 0: a = 3, P = 16, capped to 15.5.
        const double a = std::log10(V) / std::log10(2.0) * LG + LO;
        P = G * std::pow(2.0, a) + O;
        if (P > kPlotGainCeiling)
            P = kPlotGainCeiling;
    }
    else
    {
        // This path uses the fixed-point log and antilog, with V scaled by 2^43 first. An exponent
        // the antilog cannot take gives false, and no ceiling applies.
        const double e = (numerics::Base2Log(V * std::exp2(43.0)) - 4.0) * LG + LO;
        if (!numerics::Base2AlogInRange(e - 4.0))
            return false;
        P = G * numerics::Base2Alog(e - 4.0) + O;
    }
    if (!std::isfinite(P))
        return false;
    *plotGain = P;
    return true;
}

std::string CQZX2410_LoudnessManager::FormatHexWords(double value, const std::string& key,
                                                     bool* saturated)
{
    // The loudness words are the device data's coefficient words.
    return CQZX2410_Manager::CoefficientToHex(value, key, saturated);
}

const CLoudnessGainOffset* CQZX2410_LoudnessManager::GainOffsetOf(const CLoudnessInfo& record) const
{
    // The list is chosen by the kind read from the record's name; the result is null when that
    // list has no entry of the name.
    const int nKind = GetKindFromName(record.m_strName);
    return m_GainOffsets[std::size_t(nKind)].Find(record.m_strName);
}

std::string CQZX2410_LoudnessManager::QZX6060Text(const CLoudnessInfo& r, bool& bLimited) const
{
    // The scaling values are those the user typed for this filter, whatever its kind.
    CLoudnessGainOffset scaling;
    scaling.m_dLogSpaceGain = r.m_dLogSpaceGain;
    scaling.m_dLogSpaceOffset = r.m_dLogSpaceOffset;
    scaling.m_dGain = r.m_dGain;
    scaling.m_dOffset = r.m_dOffset;
    // A listed gain-offset entry of the same name replaces the record's own scaling fields.
    if (const CLoudnessGainOffset* pTyped = GainOffsetOf(r))
        scaling = *pTyped;
    auto word = [&bLimited](double value, const char* key)
    {
        bool saturated = false;
        std::string text = FormatHexWords(value, key, &saturated);
        bLimited = bLimited || saturated;
        return text;
    };
    // The notes of the design, then the value lines of registers 0x91 to 0x95, in the layout
    // the reading of the data finds them by.
    const double noted[] = {r.m_dFilterGain,          r.m_dBandwidth,  r.m_dCenterFrequency,
                            scaling.m_dLogSpaceGain,  scaling.m_dLogSpaceOffset,
                            scaling.m_dGain,          scaling.m_dOffset,
                            r.m_dPlotVolume,          r.m_dPlotGain};
    const std::vector<std::string>& notes = LoudnessNoteTexts();
    std::string text;
    // Notes and noted values pair by index, so LoudnessNoteTexts must hold at most nine notes, in
    // the order of noted.
    for (std::size_t n = 0; n < notes.size(); ++n)
        text += CommentLine(notes[n].c_str(), noted[n]);
    const double values[] = {scaling.m_dLogSpaceGain, scaling.m_dLogSpaceOffset, scaling.m_dGain,
                             scaling.m_dOffset};
    const std::vector<CLoudnessValueRegister>& registers = LoudnessValueRegisters();
    for (std::size_t v = 0; v < registers.size(); ++v)
    {
        // Each value line starts with x and two hex digits (0x91 gives "x91"). The first four
        // registers take one scaling word after a blank; each later one takes B0, B1, B2, A1, A2
        // with no separator added here.
        text += FormatC("x%02X", unsigned(registers[v].nRegister));
        if (v < std::size(values))
            text += " " + word(values[v], registers[v].key);
        else
            text += word(r.m_dB0, "B0") + word(r.m_dB1, "B1") + word(r.m_dB2, "B2") +
                    word(r.m_dA1, "A1") + word(r.m_dA2, "A2");
        text += "\r\n";
    }
    return text;
}

std::string CQZX2410_LoudnessManager::QZX2410Text(const CLoudnessInfo& r, bool& bLimited) const
{
    // An "L" line, then one word per line in the order A1, A2, B0, B1, B2, unlike the B0-first
    // order of the QZX6060 line.
    std::string text = "L\r\n";
    const struct
    {
        double value;
        const char* key;
    } words[] = {
        {r.m_dA1, "A1"}, {r.m_dA2, "A2"}, {r.m_dB0, "B0"}, {r.m_dB1, "B1"}, {r.m_dB2, "B2"}};
    for (const auto& w : words)
    {
        bool saturated = false;
        text += FormatHexWords(w.value, w.key, &saturated) + "\r\n";
        bLimited = bLimited || saturated;
    }
    return text;
}

bool CQZX2410_LoudnessManager::FormatDataFileLines(const CLoudnessInfo* pRecord)
{
    // Newly formatted lines take the layout of the chip selected now.
    return MORVANE_CHECK(pRecord) && FormatLinesFor(*pRecord, m_IsQZX6060());
}

bool CQZX2410_LoudnessManager::FormatDataFileLinesAgain(const CLoudnessInfo& record)
{
    // Lines made again after a rate change keep the layout they were last made in, even if the
    // other chip has been selected since.
    return FormatLinesFor(record, m_TextDevice == kDeviceQZX6060);
}

bool CQZX2410_LoudnessManager::FormatLinesFor(const CLoudnessInfo& record, bool bQZX6060)
{
    if (!IsWritable(record))
        return false;
    bool bLimited = false;
    m_strLoudnessText = bQZX6060 ? QZX6060Text(record, bLimited) : QZX2410Text(record, bLimited);
    m_TextDevice = bQZX6060 ? kDeviceQZX6060 : kDeviceQZX2410;
    if (bLimited)
        Services::MessageBox().Show("A loudness value of " + record.m_strName +
                                    " is outside the range of the device word and was limited.");
    // All three channel lines get the same block; the channel at merge time decides only where it
    // goes.
    m_DataFileLines.assign(3, m_strLoudnessText);
    TookDataFileLines(record);
    return true;
}

CDeviceDataRules CQZX2410_LoudnessManager::DeviceDataRules() const
{
    // Data of no chip known is read as the chip's the block is laid out for.
    const int nData = m_pQZX2410_Manager ? m_pQZX2410_Manager->DataDevice() : 0;
    // When the data's chip is unknown (0, or no manager), the chip of the current block picks the
    // rules.
    return FamilyDataRules((nData ? nData : int(m_TextDevice)) == kDeviceQZX6060, 0);
}

bool CQZX2410_LoudnessManager::AddToDataFile(int nKind, const std::string& name)
{
    const CLoudnessInfo* pRecord = FindRecord(nKind, name);
    // Without the manager, or without a writable record, nothing changes and false is returned.
    if (!MORVANE_CHECK(m_pQZX2410_Manager) || !pRecord || !FormatDataFileLines(pRecord))
        return false;
    m_AddToDataFileMode.TurnOn();
    // The mode stays on even when no device data is open; notices follow only a merge that changed
    // the lines.
    if (m_pQZX2410_Manager->HasDeviceData() &&
        MergeIntoDataFile(m_pQZX2410_Manager->DeviceDataLines()))
        TellDeviceDataNotices(m_pQZX2410_Manager->DeviceDataLines(), DeviceDataRules(),
                              kLoudnessMergeLeavesOut);
    return true;
}

bool CQZX2410_LoudnessManager::MergeIntoDataFile(std::vector<std::string>& lines)
{
    return MergeIntoDataOf(lines, m_pQZX2410_Manager ? m_pQZX2410_Manager->DataDevice() : 0);
}

bool CQZX2410_LoudnessManager::MergeIntoDataOf(std::vector<std::string>& lines, int nData)
{
    if (m_AddToDataFileMode.IsOff() || !m_pQZX2410_Manager || RefusesDataOfOtherRate(lines))
        return false;
    // Data of an unknown chip (0) takes the block whatever its layout.
    if (nData != 0 && nData != m_TextDevice)
    {
        const char* const dataChip = DeviceNameOf(EDeviceId(nData));
        Services::MessageBox().Show(
            "The loudness block of " + m_strDataFileFilter + " is laid out for the " +
            DeviceNameOf(m_TextDevice) + ", and the device data was made for the " + dataChip +
            ": the block was not merged, and the device data was left as it was. Add the filter "
            "to the data file while the " +
            dataChip + " is selected to merge a block of the " + dataChip + ".");
        return false;
    }
    const int c = m_pQZX2410_Manager->CurrentChannel();
    // With no current channel from 1 to 3, nothing is merged and the lines are left as they were,
    // yet true is returned.
    if (c < 1 || c > 3)
        return true;
    const std::string tag = RegisterNameOf(FamilyRegisters(), ERegisterKind::kChannel, c - 1);
    // Holds, per channel, the block merged last, so the next merge can find that block again.
    std::string& merged = m_MergedBlocks[std::size_t(c - 1)];
    const std::string& block = m_DataFileLines[std::size_t(c - 1)];
    const CDeviceDataReading reading(lines, true);
    // The block goes in place of every loudness block the data holds, of either layout, as
    // written or not (LoudnessLinesNotice names what does not read): in place of the one merged
    // here before, else of the first; the others are removed. Where the data holds none, it goes
    // in place of the channel's register line read whole (its tag, then blank-led pairs of
    // hexadecimal digits; "AB listening test" is a note), else after the last line. The
    // channel's other register lines are the user's.
    std::vector<bool> out(reading.Size(), false);
    std::optional<std::size_t> at, atMerged;
    for (const CLoudnessBlock& found : reading.LoudnessBlocks())
    {
        std::string text;
        for (std::size_t k = found.First(); k <= found.Last(); ++k)
        {
            out[k] = true;
            text += reading[k].text + "\r\n";
        }
        // Texts are compared whole, with each line ended in CR LF, so a block the user has edited
        // no longer counts as the one merged before.
        if (!at)
            at = found.First();
        if (!atMerged && text == merged)
            atMerged = found.First();
    }
    if (atMerged)
        at = atMerged;
    // The search stops at the first line with the tag, so a later one stays.
    if (!at)
        for (std::size_t i = 0; i < reading.Size() && !at; ++i)
            if (const CDataLine& line = reading[i];
                line.kind == EDataLine::kRegister && line.reg->name == tag)
            {
                out[i] = true;
                at = i;
            }
    // This is updated before placing, so even a block appended at the end is what the next merge
    // looks for.
    merged = block;
    if (!at)
    {
        lines.push_back(block);
        return true;
    }
    // Word lines of no entry right after the place (blank lines aside) stay where they stand,
    // the block after them: right before them, its "L" would read them as its words, and the
    // next merge would take them away with the block.
    std::optional<std::size_t> after;
    std::size_t end = *at;
    while (end + 1 < reading.Size() && out[end + 1])
        ++end;
    for (std::size_t t = end + 1; t < reading.Size(); ++t)
    {
        const CDataLine& line = reading[t];
        if (line.kind == EDataLine::kWord && line.bEntryWord && line.entry < 0 && !out[t])
            after = t;
        else if (line.kind != EDataLine::kBlank)
            break;
    }
    std::vector<std::string> result;
    for (std::size_t e = 0; e < reading.Elements(); ++e)
    {
        const std::size_t first = reading.FirstLineOf(e);
        const std::size_t count = reading.LinesOf(e);
        // An element holding the place or a taken-out line is rebuilt line by line; any other
        // element, lines[e], is copied as it stands.
        const bool bPlace = first <= after.value_or(*at) && after.value_or(*at) < first + count;
        if (!bPlace && std::none_of(out.begin() + std::ptrdiff_t(first),
                                    out.begin() + std::ptrdiff_t(first + count),
                                    [](bool b) { return b; }))
        {
            result.push_back(lines[e]);
            continue;
        }
        for (std::size_t t = first; t < first + count; ++t)
        {
            // Without orphan words, the block goes right before the line at the place, and that
            // line, being taken out, is dropped.
            if (t == *at && !after)
                result.push_back(block);
            // A filter joined to a line taken out stays, on a line of its own after it.
            if (!out[t])
                result.push_back(reading[t].text + "\r\n");
            else if (std::string filter = JoinedFilterLine(reading[t]); !filter.empty())
                result.push_back(std::move(filter));
            if (after && t == *after)
                result.push_back(block);
        }
    }
    lines = std::move(result);
    return true;
}

bool CQZX2410_LoudnessManager::EditLoudnessFilter(int nKind, const std::string& name)
{
    const CLoudnessInfo* pRecord = FindRecord(nKind, name);
    if (!pRecord)
        return false;
    // A filter with no gain-offset entry fails the check but is still passed to the editor, with
    // null scaling.
    const CLoudnessGainOffset* pGainOffset = FindGainOffset(GainOffsets(nKind), name);
    if (m_pEditor)
        m_pEditor->EditFilter(nKind, *pRecord, pGainOffset);
    return true;
}

bool CQZX2410_LoudnessManager::RemoveLoudnessFilter(const std::string& name)
{
    // The gain-offset removal always succeeds, so the result is that of the filter removal.
    RemoveGainOffset(GainOffsets(GetKindFromName(name)), name);
    return RemoveLoudnessFilterByName(name);
}

bool CQZX2410_LoudnessManager::SaveAs(EDeviceId chip) const
{
    // Nothing can be saved before a filter has been formatted.
    if (m_strLoudnessText.empty())
    {
        Services::MessageBox().Show(
            "There is no loudness data to save: add a loudness filter to the data file first.");
        return false;
    }
    // The chip asked for picks the extension and the file filter, and it must be the chip the
    // block was laid out for.
    const bool bQZX6060 = chip == kDeviceQZX6060;
    const CResourceString extension(bQZX6060 ? kLD606XExtensionId : kLD241XExtensionId);
    if (const std::string other =
            OtherRateOfLines(std::string("The ") + extension.c_str() + " file was not written");
        !other.empty())
    {
        Services::MessageBox().Show(other);
        return false;
    }
    if (chip != m_TextDevice)
    {
        // The other chip's file would hold a layout its chip does not read.
        Services::MessageBox().Show(std::string("The loudness data was made for the ") +
                                    DeviceNameOf(m_TextDevice) + ": it is not saved as a " +
                                    extension + " file of the " + DeviceNameOf(chip) + ".");
        return false;
    }
    // The block text is written as it stands, and the result is that of the write.
    return AskAndWriteDeviceTextFile(extension,
                                     CResourceString(bQZX6060 ? kLD606XFilterId : kLD241XFilterId),
                                     m_strLoudnessText);
}

bool CQZX2410_LoudnessManager::SaveAsLD241X() const
{
    // Entry point fixed to the QZX2410 file kind.
    return SaveAs(kDeviceQZX2410);
}

bool CQZX2410_LoudnessManager::SaveAsLD606X() const
{
    // Entry point fixed to the QZX6060 file kind.
    return SaveAs(kDeviceQZX6060);
}
