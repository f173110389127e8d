#include "loudness/QZX2410_LoudnessManager.h"

#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataCheck.h"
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
#include <cmath>

namespace
{
constexpr unsigned kLD241XExtensionId = 301;
constexpr unsigned kLD241XFilterId = 302;
constexpr unsigned kLD606XFilterId = 304;
constexpr unsigned kLD606XExtensionId = 305;
constexpr double kPlotGainCeiling = 15.5;

// The text lines of a text, each with its line end; a last line without one is kept.
std::vector<std::string> TextLinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();)
    {
        const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The number of lines from first on whose text lines are those of text, a whole number of
// lines (0 when they are not): the same text, or when byShape, lines shaped as its lines
// (CQZX2410_LoudnessManager::IsLineShapedAs). A block merged as one entry comes back as several
// lines once the data has been through the editor or a file, which join the lines and split them
// again.
std::size_t LinesHolding(const std::vector<std::string>& lines, std::size_t first,
                         const std::string& text, bool byShape)
{
    const std::vector<std::string> model = TextLinesOf(text);
    std::size_t m = 0;
    std::size_t count = 0;
    while (m < model.size() && first + count < lines.size())
    {
        const std::vector<std::string> entry = TextLinesOf(lines[first + count]);
        if (entry.empty())
            return 0;
        for (const std::string& line : entry)
        {
            if (m >= model.size() ||
                !(byShape ? CQZX2410_LoudnessManager::IsLineShapedAs(line, model[m])
                          : line == model[m]))
                return 0;
            ++m;
        }
        ++count;
    }
    return m == model.size() ? count : 0;
}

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
    return FormatC("%s%5.2f\r\n", prefix, value);
}
} // namespace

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
    if (!m_IsQZX6060)
        m_IsQZX6060 = [] { return false; };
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
    CLoudnessGainOffset* pRecord = pList ? pList->Find(name) : nullptr;
    if (!pRecord)
        MORVANE_CHECK_FAILED();
    return pRecord;
}

bool CQZX2410_LoudnessManager::RemoveGainOffset(CLoudnessGainOffsetArray* pList,
                                                const std::string& name)
{
    if (pList)
        pList->Remove(name);
    return true;
}

bool CQZX2410_LoudnessManager::CalculatePlotGain(double V, double LG, double LO, double G, double O,
                                                 double* plotGain) const
{
    if (!(V > 0.0 && V <= kMaxPlotVolume))
        return false;
    double P = 0.0;
    if (m_IsQZX6060())
    {
        const double a = std::log10(V) / std::log10(2.0) * LG + LO;
        P = G * std::pow(2.0, a) + O;
        if (P > kPlotGainCeiling)
            P = kPlotGainCeiling;
    }
    else
    {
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
    if (const CLoudnessGainOffset* pTyped = GainOffsetOf(r))
        scaling = *pTyped;
    auto word = [&bLimited](double value, const char* key)
    {
        bool saturated = false;
        std::string text = FormatHexWords(value, key, &saturated);
        bLimited = bLimited || saturated;
        return text;
    };
    return CommentLine("// EQ Gain          = ", r.m_dFilterGain) +
           CommentLine("// Bandwidth        = ", r.m_dBandwidth) +
           CommentLine("// Center Frequency = ", r.m_dCenterFrequency) +
           CommentLine("// Log Space Gain   (0x91) = ", scaling.m_dLogSpaceGain) +
           CommentLine("// Log Space Offset (0x92) = ", scaling.m_dLogSpaceOffset) +
           CommentLine("// Gain             (0x93) = ", scaling.m_dGain) +
           CommentLine("// Offset           (0x94) = ", scaling.m_dOffset) +
           CommentLine("// Plot Volume      = ", r.m_dPlotVolume) +
           CommentLine("// Plot Gain        = ", r.m_dPlotGain) + "x91 " +
           word(scaling.m_dLogSpaceGain, "A4") + "\r\nx92 " +
           word(scaling.m_dLogSpaceOffset, "A8") + "\r\nx93 " + word(scaling.m_dGain, "A4") +
           "\r\nx94 " + word(scaling.m_dOffset, "A8") + "\r\nx95" + word(r.m_dB0, "B0") +
           word(r.m_dB1, "B1") + word(r.m_dB2, "B2") + word(r.m_dA1, "A1") + word(r.m_dA2, "A2") +
           "\r\n";
}

std::string CQZX2410_LoudnessManager::QZX2410Text(const CLoudnessInfo& r, bool& bLimited) const
{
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
    return MORVANE_CHECK(pRecord) && FormatLinesFor(*pRecord, m_IsQZX6060());
}

bool CQZX2410_LoudnessManager::FormatDataFileLinesAgain(const CLoudnessInfo& record)
{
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
    m_DataFileLines.assign(3, m_strLoudnessText);
    TookDataFileLines(record);
    return true;
}

CDeviceDataRules CQZX2410_LoudnessManager::DeviceDataRules() const
{
    return FamilyDataRules(m_pQZX2410_Manager && m_pQZX2410_Manager->DataDevice() == kDeviceQZX6060,
                           0);
}

bool CQZX2410_LoudnessManager::AddToDataFile(int nKind, const std::string& name)
{
    const CLoudnessInfo* pRecord = FindRecord(nKind, name);
    if (!MORVANE_CHECK(m_pQZX2410_Manager) || !pRecord || !FormatDataFileLines(pRecord))
        return false;
    m_AddToDataFileMode.TurnOn();
    if (m_pQZX2410_Manager->HasDeviceData() &&
        MergeIntoDataFile(m_pQZX2410_Manager->DeviceDataLines()))
        TellDeviceDataNotices(m_pQZX2410_Manager->DeviceDataLines(), DeviceDataRules(),
                              kLoudnessMergeLeavesOut);
    return true;
}

bool CQZX2410_LoudnessManager::MergeIntoDataFile(std::vector<std::string>& lines)
{
    if (m_AddToDataFileMode.IsOff() || !m_pQZX2410_Manager || RefusesDataOfOtherRate(lines))
        return false;
    if (const int nData = m_pQZX2410_Manager->DataDevice(); nData != 0 && nData != m_TextDevice)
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
    if (c < 1 || c > 3)
        return true;
    const std::string tag = RegisterNameOf(FamilyRegisters(), ERegisterKind::kChannel, c - 1);
    std::string& merged = m_MergedBlocks[std::size_t(c - 1)];
    const std::string& block = m_DataFileLines[std::size_t(c - 1)];
    // The channel's blocks in the lines, each as its first line, its line count and its
    // kind: 0 the block placed here before, 1 a block of the layout (as a file holding a
    // merged block reads), 2 the channel's register line.
    struct CFound
    {
        std::size_t first, count;
        int kind;
    };
    std::vector<CFound> found;
    const CDeviceDataReading reading(lines, true);
    for (std::size_t i = 0; i < lines.size();)
    {
        CFound at{i, 0, 0};
        if (!merged.empty() && (at.count = LinesHolding(lines, i, merged, false)) > 0)
            at.kind = 0;
        else if ((at.count = LinesHolding(lines, i, block, true)) > 0)
            at.kind = 1;
        // The channel's register line read whole (its tag, then blank-led pairs of hexadecimal
        // digits); a line that only begins with the tag ("AB listening test") is a note.
        else if (const CDataLine& line = reading[reading.FirstLineOf(i)];
                 line.kind == EDataLine::kRegister && line.reg->name == tag)
            at = {i, 1, 2};
        if (at.count == 0)
        {
            ++i;
            continue;
        }
        found.push_back(at);
        i += at.count;
    }
    merged = block;
    if (found.empty())
    {
        lines.push_back(block);
        return true;
    }
    // One block per channel: the new one in place of the first of the most telling kind,
    // every other block removed; the channel's other register lines are the user's.
    const auto target =
        std::min_element(found.begin(), found.end(),
                         [](const CFound& a, const CFound& b) { return a.kind < b.kind; });
    for (auto it = found.rbegin(); it != found.rend(); ++it)
    {
        const auto first = lines.begin() + std::ptrdiff_t(it->first);
        const bool bTarget = &*it == &*target;
        if (!bTarget && it->kind == 2)
            continue;
        // A filter joined to a line of the block goes on a line of its own after it.
        std::vector<std::string> joined;
        for (std::size_t e = it->first; e < it->first + it->count; ++e)
            for (std::size_t t = reading.FirstLineOf(e);
                 t < reading.FirstLineOf(e) + reading.LinesOf(e); ++t)
                if (std::string filter = JoinedFilterLine(reading[t]); !filter.empty())
                    joined.push_back(std::move(filter));
        if (bTarget)
        {
            *first = block;
            lines.erase(first + 1, first + std::ptrdiff_t(it->count));
        }
        else
            lines.erase(first, first + std::ptrdiff_t(it->count));
        lines.insert(lines.begin() + std::ptrdiff_t(it->first + (bTarget ? 1 : 0)), joined.begin(),
                     joined.end());
    }
    return true;
}

bool CQZX2410_LoudnessManager::EditLoudnessFilter(int nKind, const std::string& name)
{
    const CLoudnessInfo* pRecord = FindRecord(nKind, name);
    if (!pRecord)
        return false;
    const CLoudnessGainOffset* pGainOffset = FindGainOffset(GainOffsets(nKind), name);
    if (m_pEditor)
        m_pEditor->EditFilter(nKind, *pRecord, pGainOffset);
    return true;
}

bool CQZX2410_LoudnessManager::RemoveLoudnessFilter(const std::string& name)
{
    RemoveGainOffset(GainOffsets(GetKindFromName(name)), name);
    return RemoveLoudnessFilterByName(name);
}

bool CQZX2410_LoudnessManager::SaveAs(EDeviceId chip) const
{
    if (m_strLoudnessText.empty())
    {
        Services::MessageBox().Show(
            "There is no loudness data to save: add a loudness filter to the data file first.");
        return false;
    }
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
    return AskAndWriteDeviceTextFile(extension,
                                     CResourceString(bQZX6060 ? kLD606XFilterId : kLD241XFilterId),
                                     m_strLoudnessText);
}

bool CQZX2410_LoudnessManager::SaveAsLD241X() const
{
    return SaveAs(kDeviceQZX2410);
}

bool CQZX2410_LoudnessManager::SaveAsLD606X() const
{
    return SaveAs(kDeviceQZX6060);
}
