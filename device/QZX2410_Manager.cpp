#include "device/QZX2410_Manager.h"

#include "device/CoefficientWords.h"
#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataCheck.h"
#include "device/DeviceDataChip.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataSnapshot.h"
#include "device/DeviceDataText.h"
#include "device/DeviceTextFile.h"
#include "device/FilterBlock.h"
#include "device/QZX2410EqFile.h"
#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "filters/FilterDesignCheck.h"
#include "framework/core/Services.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/FileStamps.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>

namespace
{
const char* const kRegisterNames[CQZX2410_Manager::kRegisterRows][16] = {
    {"34", "35", "36", "37", "4F", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59",
     "5A"},
    {"38", "39", "3A", "3B", "5B", "5C", "5D", "5E", "5F", "60", "61", "62", "63", "64", "65",
     "66"},
    {"48", "49", "4A", "4B", "67", "68", "69", "6A", "6B", "6C", "6D", "6E", "6F", "70", "71",
     "72"},
};

constexpr double kWordScale = 8388608.0; // 2^23
constexpr int kWordsPerEntry = 5;

bool IsFeedbackName(const std::string& name)
{
    return name == "A1" || name == "A2";
}

// " 00 80 00 00" from "00800000".
std::string BlankLedPairs(const std::string& digits)
{
    std::string out;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out += " " + digits.substr(i, 2);
    return out;
}

// The names of an entry's five words in the order of the chip's data.
const char* const kQZX6060WordOrder[] = {"B0", "B1", "B2", "A1", "A2"};
const char* const kQZX2410WordOrder[] = {"A1", "A2", "B0", "B1", "B2"};

} // namespace

CQZX2410_Manager::CQZX2410_Manager(const CDeviceServices& services) : m_Services(services) {}

const char* CQZX2410_Manager::RegisterName(int row, int i)
{
    return kRegisterNames[row][i];
}

bool CQZX2410_Manager::IsQZX6060() const
{
    return m_Services.device.GetDeviceId() == kDeviceQZX6060;
}

EDeviceId CQZX2410_Manager::SelectedFamilyDevice() const
{
    return IsQZX6060() ? kDeviceQZX6060 : kDeviceQZX2410;
}

EDeviceId CQZX2410_Manager::DataDevice() const
{
    const int nDevice = m_FileStatus.m_nDevice;
    return nDevice ? EDeviceId(nDevice) : SelectedFamilyDevice();
}

bool CQZX2410_Manager::IsQZX6060Data() const
{
    return DataDevice() == kDeviceQZX6060;
}

void CQZX2410_Manager::SetDataFileNameFromRaw(const std::string& rawPath)
{
    const std::size_t folderEnd = rawPath.find_last_of("/\\");
    const std::size_t dot = rawPath.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (folderEnd == std::string::npos || dot > folderEnd);
    const std::string base = hasExtension ? rawPath.substr(0, dot) : rawPath;
    m_FileStatus.SetName(base + CQZX2410EqFile(IsQZX6060Data()).m_strDefaultExtension);
}

std::string CQZX2410_Manager::GetDataFileName() const
{
    std::string name = m_FileStatus.GetName();
    const std::string own = CQZX2410EqFile(IsQZX6060Data()).m_strDefaultExtension;
    const std::string other = CQZX2410EqFile(!IsQZX6060Data()).m_strDefaultExtension;
    if (name.size() >= other.size() &&
        name.compare(name.size() - other.size(), other.size(), other) == 0)
        name.replace(name.size() - other.size(), other.size(), own);
    return name;
}

bool CQZX2410_Manager::HasDeviceData() const
{
    return m_FileStatus.m_GeneratedMode.IsOn() || m_FileStatus.m_OpenedFromFileMode.IsOn();
}

bool CQZX2410_Manager::HasFilterParameters() const
{
    return HasDeviceData() && m_FileStatus.m_HasFilterSectionMode.IsOn();
}

bool CQZX2410_Manager::HasFilterParameterSection() const
{
    return CDeviceDataReading(m_DataLines, true).HoldsFilterLines();
}

bool CQZX2410_Manager::GridHasFilters() const
{
    return m_pDoc && m_pDoc->m_FiltersInGridMode.IsOn();
}

std::string CQZX2410_Manager::CoefficientToHex(double value, const std::string& name,
                                               bool* saturated)
{
    const std::int32_t word = CoefficientToWord28(IsFeedbackName(name) ? -value : value, saturated);
    if (name == "A8")
        return BlankLedPairs(FormatC("%.16X", unsigned(word) & 0x0FFFFFFFu));
    // The 28-bit word sign-filled to 32 bits.
    return BlankLedPairs(FormatC("%.8X", unsigned(word)));
}

bool CQZX2410_Manager::IsWordInRange(const std::string& text)
{
    const std::string digits = HexWordDigits(text);
    if (digits.size() < 8)
        return true;
    // Sign-filled: the top five bits all equal.
    const std::uint32_t top = std::uint32_t(std::strtoul(digits.c_str(), nullptr, 16)) >> 27;
    return digits.size() == 8 && (top == 0 || top == 0x1F);
}

double CQZX2410_Manager::HexToCoefficient(const std::string& text, const std::string& name)
{
    const std::string hex = HexWordDigits(text);
    const std::size_t digits = hex.size();
    if (digits == 0 || !IsWordInRange(hex))
        return 0.0;
    const std::uint32_t raw = std::uint32_t(std::strtoul(hex.c_str(), nullptr, 16));
    std::uint32_t word = raw;
    if (digits == 7 && (raw & 0x08000000u))
        word |= 0xF0000000u;
    else if (digits == 6 && (raw & 0x00800000u))
        word |= 0xFF000000u;
    const double value = double(std::int32_t(word)) / kWordScale;
    return IsFeedbackName(name) ? -value : value;
}

const char* const* CQZX2410_Manager::WordOrder(bool bQZX6060)
{
    return bQZX6060 ? kQZX6060WordOrder : kQZX2410WordOrder;
}

void CQZX2410_Manager::FormatWords(std::string& out, int k, const CMatrixPtrArray& listA,
                                   const CMatrixPtrArray& listB, bool bQZX6060,
                                   std::vector<std::string>* saturated)
{
    const char* const* order = WordOrder(bQZX6060);
    for (int w = 0; w < kWordsPerEntry; ++w)
    {
        // B0 B1 B2 are the numerator's elements 1 to 3, A1 A2 the denominator's 2 and 3.
        const char* name = order[w];
        const bool bFeedback = name[0] == 'A';
        const mwMatrix& vector = bFeedback ? listA.GetAt(k) : listB.GetAt(k);
        const int column = name[1] - '0' + 1;
        bool clipped = false;
        out += CoefficientToHex(vector.RealElement(column), name, &clipped) + "\r\n";
        if (clipped && saturated)
            saturated->push_back(name);
    }
}

bool CQZX2410_Manager::FormatCoefficientWords(std::string& out, int k, const CMatrixPtrArray& listA,
                                              const CMatrixPtrArray& listB,
                                              std::vector<std::string>* saturated) const
{
    FormatWords(out, k, listA, listB, IsQZX6060Data(), saturated);
    return true;
}

bool CQZX2410_Manager::CollectFilterWords(std::vector<std::string>& comments,
                                          std::vector<std::string>& words, int& count,
                                          std::vector<std::string>* nonFinite)
{
    count = 0;
    if (!m_pDoc || !m_pDoc->App().UpdateFiltersFromGrids())
        return false;
    CMatrixPtrArray listA, listB;
    std::vector<std::string> texts;
    COutputOrderArray orders;
    int n = 0;
    if (!CollectActiveFilters(m_pDoc->DesignToWrite(), listA, listB, texts, orders, n, nonFinite))
        return false;
    for (int j = 0; j < n; ++j)
    {
        const int k = orders.GetAt(j).m_nIndex;
        const std::string label = LabelOfCollectedText(texts[std::size_t(k)]);
        if (j >= kMaxSections)
        {
            m_Warnings.push_back("Filter " + label + " was left out: the device holds " +
                                 std::to_string(kMaxSections) + " filters.");
            continue;
        }
        std::string block;
        std::vector<std::string> saturated;
        FormatCoefficientWords(block, k, listA, listB, &saturated);
        words.push_back(block);
        comments.push_back(texts[std::size_t(k)]);
        for (const std::string& name : saturated)
            m_Warnings.push_back("Filter " + label + ": coefficient " + name +
                                 " is outside the device's range and was limited.");
    }
    count = int(words.size());
    return true;
}

int CQZX2410_Manager::WriteChannelBlock(std::vector<std::string>& lines, int start)
{
    return WriteChannelBlock(lines, start, {m_nChannelNumber});
}

int CQZX2410_Manager::WriteChannelBlock(std::vector<std::string>& lines, int start,
                                        const std::vector<int>& channels)
{
    std::vector<std::string> comments, words, nonFinite;
    int n = 0;
    CollectFilterWords(comments, words, n, &nonFinite);
    if (!nonFinite.empty())
    {
        m_Warnings.push_back(UndesignableFiltersMessage(kDeviceDataKept, nonFinite));
        return -1;
    }
    // Each filter's line, or the note that names a section of an additive restart (it has no
    // parameters, its entry alone carries it), in the order of the entries.
    // Then each channel's line and its entries: the same entries for every channel.
    const std::size_t s = std::size_t(start);
    const std::size_t m = comments.size();
    const std::size_t end = s + m + channels.size() * (std::size_t(n) + 1);
    if (lines.size() < end)
        lines.resize(end);
    for (std::size_t i = 0; i < m; ++i)
        lines[s + i] = comments[i];
    std::size_t at = s + m;
    for (const int nChannel : channels)
    {
        lines[at++] = kChannelLinePrefix + std::to_string(nChannel) + "\r\n";
        for (int k = 1; k <= n; ++k)
            lines[at++] = FormatC("Q%.0X\r\n", unsigned(k)) + words[std::size_t(k - 1)];
    }
    m_FileStatus.m_AcceptedMode.TurnOff();
    m_FileStatus.m_OpenedFromFileMode.TurnOff();
    m_FileStatus.m_GeneratedMode.TurnOn();
    m_FileStatus.m_HasFilterSectionMode.TurnOn();
    return int(end);
}

void CQZX2410_Manager::ShowWarnings()
{
    if (m_Warnings.empty())
        return;
    std::string text;
    for (const std::string& warning : m_Warnings)
        text += (text.empty() ? "" : "\n") + warning;
    m_Warnings.clear();
    Services::MessageBox().Show(text);
}

bool CQZX2410_Manager::GenerateDeviceData()
{
    // For the device selected: its word order, its rules.
    const int nDeviceBefore = m_FileStatus.m_nDevice;
    m_FileStatus.m_nDevice = SelectedFamilyDevice();
    m_nChannelNumber = 1;
    const std::string rate = m_pDoc ? std::to_string(m_pDoc->m_nSamplingFrequency / 1000) : "";
    const std::string name = GetDataFileName();
    std::vector<std::string> lines = DeviceDataHeaderLines(name, m_Services.today(), rate);
    m_Warnings.clear();
    const int end = WriteChannelBlock(lines, int(lines.size()));
    if (end < 0)
    {
        m_FileStatus.m_nDevice = nDeviceBefore;
        ShowWarnings();
        return false;
    }
    lines.resize(std::size_t(end));
    m_DataLines = std::move(lines);
    m_FileStatus.SetName(name);
    m_FileStatus.m_GeneratedMode.TurnOn();
    m_FileStatus.m_SavedMode.TurnOff();
    ShowWarnings();
    return true;
}

CDeviceDataRules CQZX2410_Manager::Rules(bool bQZX6060) const
{
    return FamilyDataRules(bQZX6060, m_pDoc ? m_pDoc->m_nSamplingFrequency : 0);
}

bool CQZX2410_Manager::ShowEditor()
{
    if (!EditDeviceDataChecked(m_Services.editor, m_DataLines, Rules(IsQZX6060Data())))
        return false;
    m_FileStatus.m_AcceptedMode.TurnOn();
    m_FileStatus.m_SavedMode.TurnOff();
    return true;
}

bool CQZX2410_Manager::EditDeviceData(bool bRegenerate)
{
    CDeviceDataSnapshot before(m_DataLines, m_FileStatus);
    if ((bRegenerate || !HasDeviceData()) && GridHasFilters())
    {
        if (!GenerateDeviceData())
            return false;
    }
    else if (m_FileStatus.m_nDevice == 0)
        m_FileStatus.m_nDevice = SelectedFamilyDevice(); // lines typed into an empty editor
    if (m_pLoudness)
        m_pLoudness->MergeIntoDataFile(m_DataLines, DataDevice());
    return before.KeepIf(ShowEditor());
}

bool CQZX2410_Manager::OpenDeviceData()
{
    const CQZX2410EqFile file(IsQZX6060());
    std::string path;
    if (!AskDeviceFilePath(false, file.m_strDefaultExtension, file.m_strFilter,
                           file.m_strDefaultFileName, m_Services.settings.m_strKT47Directory, path))
        return false;
    std::vector<std::string> lines;
    std::string error;
    std::optional<CDeviceDataReading> reading;
    if (!CEqFile::ReadDeviceData(path, Rules(IsQZX6060()), lines, error, &reading))
    {
        Services::MessageBox().Show(error);
        return false;
    }
    // The chip the file says it was made for, whichever is selected: its words are read,
    // restarted from and written back in that chip's order.
    CMadeFor made;
    if (!FamilyDataMadeFor(path, lines, made, error))
    {
        Services::MessageBox().Show("The file \"" + path + "\" was not opened: " + error + ".");
        return false;
    }
    if (const std::string notice = OpenedForOtherChipNotice(path, made, SelectedFamilyDevice());
        !notice.empty())
        Services::MessageBox().Show(notice);
    // Read in the order of the chip it was made for.
    const CDeviceDataRules rules = Rules(made.device ? made.device == kDeviceQZX6060 : IsQZX6060());
    if (const std::string notices =
            DeviceDataNotices(*reading, ReadDataAgreement(*reading, rules), rules);
        !notices.empty())
        Services::MessageBox().Show(notices);
    m_FileStatus.SetName(path);
    FileStamps::Taken(path);
    m_FileStatus.m_nDevice = made.device ? made.device : SelectedFamilyDevice();
    m_DataLines = lines;
    m_FileStatus.m_OpenedFromFileMode.TurnOn();
    m_FileStatus.m_GeneratedMode.TurnOff();
    if (reading->HoldsFilterLines())
        m_FileStatus.m_HasFilterSectionMode.TurnOn();
    else
        m_FileStatus.m_HasFilterSectionMode.TurnOff();
    if (m_pLoudness)
        m_pLoudness->MergeIntoDataFile(m_DataLines, DataDevice());
    // The lines match the file only when the user accepted them as they were read. The
    // accepted mode is the editor's alone: Cancel leaves it as it was.
    if (ShowEditor() && m_DataLines == lines)
        m_FileStatus.m_SavedMode.TurnOn();
    else
        m_FileStatus.m_SavedMode.TurnOff();
    return true;
}

bool CQZX2410_Manager::SaveTo(bool bAsk, const std::string& name)
{
    // Lines generated and never accepted are generated again from the grids' filters, as
    // the document's own data is (a cancelled editor kept the older ones).
    if (m_FileStatus.m_AcceptedMode.IsOff() && !EditDeviceData(m_FileStatus.m_GeneratedMode.IsOn()))
        return false;
    // Under the name, the file kind and the word order of the device the data was made for.
    if (const std::string notice =
            OtherDeviceDataNotice(DataDevice(), m_Services.device.GetDeviceId());
        !notice.empty())
        Services::MessageBox().Show(notice);
    std::string path = name;
    const std::string bareName = FileNameFromPath(path);
    bAsk = bAsk || path.find_first_of("/\\") == std::string::npos;
    if (bAsk)
    {
        const CQZX2410EqFile file(IsQZX6060Data());
        path.clear();
        if (!AskDeviceFilePath(true, file.m_strDefaultExtension, file.m_strFilter, bareName,
                               m_Services.settings.m_strKT47Directory, path))
            return false;
    }
    std::string error = DataFileNameFault(DataDevice(), path);
    std::vector<std::string> lines = m_DataLines;
    SetNameLine(bAsk ? path : bareName, lines);
    SetDateLine(m_Services.today(), lines);
    if (!error.empty() || !CEqFile::WriteDeviceData(path, lines, Rules(IsQZX6060Data()), error))
    {
        Services::MessageBox().Show(error);
        return false;
    }
    m_DataLines = std::move(lines);
    m_FileStatus.SetName(path);
    m_FileStatus.m_SavedMode.TurnOn();
    return true;
}

bool CQZX2410_Manager::SaveDeviceData()
{
    return m_FileStatus.m_OpenedFromFileMode.IsOn() && SaveTo(false, m_FileStatus.GetName());
}

bool CQZX2410_Manager::SaveDeviceDataTo(const std::string& path)
{
    return SaveTo(false, path);
}

bool CQZX2410_Manager::SaveAsDeviceData()
{
    return SaveTo(true, GetDataFileName());
}

bool CQZX2410_Manager::ReplaceFilterBlock()
{
    std::vector<std::string> block;
    m_Warnings.clear();
    const CDeviceDataRules rules = DataRules();
    const CDeviceDataReading reading(m_DataLines, true);
    const CDataAgreement agreement = ReadDataAgreement(reading, rules);
    if (std::string other =
            m_pDoc ? DataRateMessage(agreement, m_pDoc->m_nSamplingFrequency, kDeviceDataKept)
                   : std::string();
        !other.empty())
    {
        m_Warnings.push_back(std::move(other));
        ShowWarnings();
        return false;
    }
    // The grids' filters for every channel the old data programmed (each the same entries,
    // as the chip takes one set per channel): a channel's entries are not dropped in silence.
    std::vector<int> channels = reading.EntryChannels();
    if (channels.empty())
        channels.push_back(m_nChannelNumber);
    const int end = WriteChannelBlock(block, 0, channels);
    if (end < 0)
    {
        ShowWarnings();
        return false;
    }
    block.resize(std::size_t(end));
    // What the old data does not agree with, the new block writes the grids' filters over.
    std::string disagreement = DataAgreementNotice(agreement);
    const std::size_t nRead = m_DataLines.size();
    const std::size_t section = PlaceHeading(m_DataLines, reading);
    const std::size_t shift = m_DataLines.size() - nRead;
    // The old channel block is every line the read-back takes a filter from, the channel
    // line and every entry with its words (a head, its words and the blank lines between
    // them), wherever a line of the user's own (or a loudness block) stands among them: none of
    // them may stay beside the new one.
    const auto inOldEntry = [&reading](std::size_t t)
    {
        for (std::size_t h = t + 1; h-- > 0;)
        {
            const CDataLine& line = reading[h];
            if (line.entry >= 0)
            {
                const CDataEntry& entry = reading.Entries()[std::size_t(line.entry)];
                const std::size_t last = entry.words.empty() ? entry.head : entry.words.back();
                return !entry.bLoudness && reading[entry.head].kind == EDataLine::kEntryHead &&
                       t <= last;
            }
            if (line.kind != EDataLine::kBlank)
                return false;
        }
        return false;
    };
    std::vector<std::string> head, tail;
    for (std::size_t i = 0; i < m_DataLines.size(); ++i)
    {
        const std::string& kept = m_DataLines[i];
        std::vector<std::string>& to = i <= section ? head : tail;
        if (i < shift)
        {
            to.push_back(kept);
            continue;
        }
        const std::size_t e = i - shift;
        const std::size_t first = reading.FirstLineOf(e);
        const CDataLine& line = reading[first];
        // An entry with its words, in the one element of a generated entry or in the elements
        // after it as read from a file. A filter joined to the head is in the new block from
        // the grids; a note joined to it stays.
        bool bOld = false;
        for (std::size_t t = first; t < first + reading.LinesOf(e); ++t)
            bOld = bOld || inOldEntry(t);
        if (i == section)
        {
            to.push_back(SectionLineBeforeNewBlock(line, true));
            continue;
        }
        if (bOld)
        {
            if (line.kind == EDataLine::kEntryHead && line.join.bMarker && !line.bNamesFilterKind)
                to.push_back(line.text.substr(line.join.before.size()) + "\r\n");
            // What a person wrote among the old entries' words stays, a note of its own.
            else if (line.bInEntry)
                to.push_back(kept);
            else if (!line.wordNote.empty())
                to.push_back((line.wordNote[0] == '!' ? "" : "! ") + line.wordNote + "\r\n");
            continue;
        }
        if (reading.LinesOf(e) == 1 && line.bNamesFilterKind)
        {
            if (std::string stays = LineBeforeNewBlock(line, true); !stays.empty())
                to.push_back(std::move(stays));
            continue;
        }
        // The channel line, and the notes of an additive restart's sections, which go with
        // their entries; a note that only begins as the channel line does stays.
        if (reading.LinesOf(e) == 1 &&
            (line.kind == EDataLine::kChannel || line.kind == EDataLine::kSectionNote))
            continue;
        to.push_back(kept);
    }
    // Word lines of no entry (a person's, named) stand where they stood among the lines kept:
    // right after the new block, its last entry would take them as words of its own, and the
    // next Replace would take them away with it. The block goes after them.
    const auto byBlock = [&tail]
    {
        std::size_t n = 0;
        for (std::size_t k = 0; k < tail.size(); ++k)
        {
            const CDataLine line =
                ReadDataLine(tail[k].substr(0, tail[k].find_first_of("\r\n")), true);
            if (line.kind == EDataLine::kWord && tail[k].find('\n') + 1 == tail[k].size())
                n = k + 1;
            else if (line.kind != EDataLine::kBlank)
                break;
        }
        return n;
    }();
    head.insert(head.end(), tail.begin(), tail.begin() + std::ptrdiff_t(byBlock));
    tail.erase(tail.begin(), tail.begin() + std::ptrdiff_t(byBlock));
    m_DataLines = std::move(head);
    m_DataLines.insert(m_DataLines.end(), block.begin(), block.end());
    m_DataLines.insert(m_DataLines.end(), tail.begin(), tail.end());
    if (std::string notice = RegisterLikeNotesNotice(m_DataLines, rules, kNewBlockLeavesOut);
        !notice.empty())
        m_Warnings.insert(m_Warnings.begin(), std::move(notice));
    if (!disagreement.empty())
        m_Warnings.push_back(std::move(disagreement));
    ShowWarnings();
    return true;
}

bool CQZX2410_Manager::GetCommentLines(std::vector<std::string>& lines) const
{
    const CDeviceDataReading reading(m_DataLines, true);
    for (const CDataLine& line : reading.Lines())
        if (line.join.bMarker)
            lines.push_back(line.text + "\r\n");
    return true;
}

bool CQZX2410_Manager::ParseRegisterLine(const CDataLine& line, CMatrixPtrArray& listA,
                                         CMatrixPtrArray& listB) const
{
    if (line.kind != EDataLine::kRegister || !line.bWordsInRange)
        return false;
    const std::vector<std::string>& words = line.words;
    auto word = [&words](std::size_t i, const char* name)
    { return i < words.size() ? HexToCoefficient(words[i], name) : 0.0; };
    listA.Add(CoefficientRow(1.0, word(3, "A1"), word(4, "A2")));
    listB.Add(CoefficientRow(word(0, "B0"), word(1, "B1"), word(2, "B2")));
    return true;
}

bool CQZX2410_Manager::ParseEntry(const CDeviceDataReading& reading, const CDataEntry& entry,
                                  CMatrixPtrArray& listA, CMatrixPtrArray& listB) const
{
    if (entry.words.size() != std::size_t(kWordsPerEntry))
        return false;
    double a[3] = {1.0, 0.0, 0.0};
    double b[3] = {0.0, 0.0, 0.0};
    const char* const* order = WordOrder(IsQZX6060Data());
    for (std::size_t w = 0; w < entry.words.size(); ++w)
    {
        const CDataLine& line = reading[entry.words[w]];
        if (!line.bWordsInRange)
            return false;
        const char* name = order[w];
        (name[0] == 'A' ? a : b)[name[1] - '0'] = HexToCoefficient(line.words[0], name);
    }
    listA.Add(CoefficientRow(a[0], a[1], a[2]));
    listB.Add(CoefficientRow(b[0], b[1], b[2]));
    return true;
}

int CQZX2410_Manager::ImportCoefficients(CMatrixPtrArray& listA, CMatrixPtrArray& listB,
                                         std::vector<std::string>* refused) const
{
    return ImportCoefficients(CDeviceDataReading(m_DataLines, true), listA, listB, refused);
}

int CQZX2410_Manager::ImportCoefficients(const CDeviceDataReading& reading, CMatrixPtrArray& listA,
                                         CMatrixPtrArray& listB,
                                         std::vector<std::string>* refused) const
{
    // What the chip is programmed from, each once, with the last words it is given: a
    // register by its name, an entry by its channel and its number.
    std::map<std::string, int> pairOf;
    CMatrixPtrArray a, b;
    const auto take = [&](const std::string& key)
    {
        const auto [at, bNew] = pairOf.try_emplace(key, listA.GetSize());
        if (bNew)
        {
            listA.Add(a.GetAt(0));
            listB.Add(b.GetAt(0));
        }
        else
        {
            listA.GetAt(at->second) = a.GetAt(0);
            listB.GetAt(at->second) = b.GetAt(0);
        }
        a.RemoveAll();
        b.RemoveAll();
    };
    for (std::size_t k = 0; k < reading.Size(); ++k)
    {
        const CDataLine& line = reading[k];
        const int nLine = int(k) + 1;
        if (line.kind == EDataLine::kRegister && line.reg->kind == ERegisterKind::kSection)
        {
            if (ParseRegisterLine(line, a, b))
                take(line.reg->name);
            else if (refused)
                refused->push_back(WordOutOfRangeMessage(
                    nLine,
                    *std::find_if_not(line.words.begin(), line.words.end(), &IsWordInRange)));
        }
        // The entries of the channel the design is programmed to, the first the data holds;
        // another channel's are those of another audio channel (RestartChannelItems names them).
        else if (line.kind == EDataLine::kEntryHead && line.entry >= 0 &&
                 line.nChannel == reading.EntryChannels().front())
        {
            const CDataEntry& entry = reading.Entries()[std::size_t(line.entry)];
            // An entry of more than five words is named as no entry the chip reads.
            if (ParseEntry(reading, entry, a, b))
                take(FormatC("%d Q%X", line.nChannel, unsigned(line.nEntry)));
            else if (refused && entry.words.size() <= std::size_t(kWordsPerEntry))
                refused->push_back(EntryNotTakenMessage(nLine, line.text));
        }
    }
    return listA.GetSize();
}
