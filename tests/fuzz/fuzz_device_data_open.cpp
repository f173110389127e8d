// File > Open Device Program Data File as the program runs it: the device-data commands of
// a speaker document (CDeviceDataCommands) with the selected device, the file dialog
// answering a file of the fuzzed bytes and the data editor accepting what it is shown.
// The QZX2201/QZX2202 open goes through the document's data session, the QZX2410/QZX6060
// open through the family manager.
//
// A refused file leaves the lines, the data file name and the modes of both holders as
// they were, with a message naming the file. An accepted file gives its own lines; every
// word of its register lines is hexadecimal digits of the chip's word (one to six for the
// QZX2201/QZX2202; the 28-bit word sign-filled, in register lines and in the entries' word
// lines, for the QZX2410/QZX6060), the register lines are all read back, and every filter
// of its "!#" lines is read back with finite parameters. Its lines are of the one form
// every holder keeps (each ends in CR LF and holds no other carriage return or line feed);
// saved (File > Save Device Program Data File) and opened again it gives the lines saved,
// and they mean the same: the same filters and the same register words read back.
//
// With a QZX2202 loudness filter chosen for the data file, the QZX2201/QZX2202 open merges
// its registers 21 and 22 as the program's loudness design does: each line of the file that
// begins with one of them carries the filter's words, and a missing one is appended; the
// lines saved open again to the same lines.
//
// The opened data then goes back into the grids as the Edit menu's commands read it:
// Replace Filter Parameters Grid Data with the data gives the grids exactly the filters of
// its "!#" lines, Add gives each a second time; Replace QZX2xxx Data with Data from the
// Filter Parameters Grid writes them back as lines that read back as the same filters,
// every line before the block kept; and the additive restart from the data applies one
// section per register line read, each coefficient the one its word gives, which the
// chip's word writes and reads back unchanged.
//
// Input: one selector byte (the device; bit 2: a QZX2202 loudness filter chosen for the
// data file), then the file's bytes.
#include "device/CoefficientWords.h"
#include "device/DeviceDataCommands.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecognition.h"
#include "device/DeviceDataText.h"
#include "device/GenericDspHeader.h"
#include "device/QZX2410_Manager.h"
#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "filters/FilterLists.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/LoudnessRig.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::string Folder()
{
    static const std::string folder = FuzzFolder("devopen");
    return folder;
}

struct CDevice : IDeviceSelection
{
    EDeviceId GetDeviceId() const override { return id; }
    EDeviceId id = kDeviceQZX2201;
};

struct CAcceptingEditor : IDeviceDataEditor
{
    bool Edit(std::vector<std::string>&) override
    {
        ++shown;
        return true;
    }
    int shown = 0;
};

struct CNoLabel : ILabelDialog
{
    bool AskLabel(std::string&) override { return false; }
};

// The QZX2202 loudness design's part in the device data commands, as the application
// hands it to them: its registers 21 and 22 merged into the ".eq" lines.
struct CLoudnessMerger : ILoudnessLineMerger
{
    explicit CLoudnessMerger(CQZX2202LoudnessManager& manager) : m_Manager(manager) {}
    bool MergeIntoDataFile(std::vector<std::string>& lines) override
    {
        return m_Manager.MergeIntoDataFile(lines);
    }
    CQZX2202LoudnessManager& m_Manager;
};

// The lines with the loudness lines in place of every line that begins with "21" or "22",
// each appended where the lines hold none.
std::vector<std::string> WithLoudnessLines(std::vector<std::string> lines,
                                           const std::vector<std::string>& loudness)
{
    bool found[2] = {false, false};
    for (std::string& line : lines)
        for (int k = 0; k < 2; ++k)
            if (line.compare(0, 2, k == 0 ? "21" : "22") == 0)
            {
                line = loudness[std::size_t(k)];
                found[k] = true;
            }
    for (int k = 0; k < 2; ++k)
        if (!found[k])
            lines.push_back(loudness[std::size_t(k)]);
    return lines;
}

// What a holder shows of its data.
struct CHolderState
{
    std::vector<std::string> lines;
    std::string name;
    bool opened, generated, filterSection, accepted, saved;
    bool operator==(const CHolderState&) const = default;
};

CHolderState StateOf(const std::vector<std::string>& lines, const CEqFileStatus& status)
{
    return {lines,
            status.GetName(),
            status.m_OpenedFromFileMode.IsOn() != 0,
            status.m_GeneratedMode.IsOn() != 0,
            status.m_HasFilterSectionMode.IsOn() != 0,
            status.m_AcceptedMode.IsOn() != 0,
            status.m_SavedMode.IsOn() != 0};
}

bool IsHexDigits(const std::string& text, std::size_t maxDigits)
{
    return !text.empty() && text.size() <= maxDigits &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// The QZX2201/QZX2202 register lines, as the read-back finds them.
bool BeginsWithEqRegisterName(const std::string& line)
{
    for (const char* name : {"0A", "0B", "0C", "0D", "0E", "0F", "10", "13", "14", "15", "16", "17",
                             "18", "19", "21", "22"})
        if (line.compare(0, 2, name) == 0)
            return true;
    return false;
}

// A QZX2410/QZX6060 word: the 28-bit word sign-filled, as eight digits, or fewer.
bool IsFamilyWord(const std::string& digits)
{
    if (!IsHexDigits(digits, 8))
        return false;
    const unsigned long value = std::strtoul(digits.c_str(), nullptr, 16);
    return digits.size() < 8 || value <= 0x07FFFFFFul || value >= 0xF8000000ul;
}

// The text lines without line ends or carriage returns.
std::vector<std::string> TextLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> text;
    for (const std::string& line : SplitDeviceDataText(JoinDeviceDataLines(lines)))
    {
        std::string plain;
        for (char c : line)
            if (c != '\r' && c != '\n')
                plain += c;
        text.push_back(plain);
    }
    return text;
}

// What an accepted text holds: words of the chip, register lines and parameter lines that
// all read back, the parameters finite.
bool HoldsOnlyWordsAndNumbers(const std::vector<std::string>& lines, bool eq,
                              const CQZX2410_Manager& family)
{
    const std::vector<std::string> text = TextLines(lines);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const std::string& line = text[i];
        const bool isRegister =
            eq ? BeginsWithEqRegisterName(line) : BeginsWithFamilyRegister(line);
        if (isRegister)
        {
            const std::vector<std::string> fields = SplitRegisterFields(line);
            for (std::size_t w = 1; w <= 5; ++w)
                if (w >= fields.size() ||
                    !(eq ? IsHexDigits(fields[w], 6) : IsFamilyWord(fields[w])))
                    return false;
        }
        // A family entry: five lines of four blank-led pairs of a word.
        if (!eq && line.size() >= 2 && line.size() <= 3 && line[0] == 'Q' &&
            IsHexDigits(line.substr(1), 2))
            for (std::size_t k = i + 1; k <= i + 5; ++k)
            {
                if (k >= text.size() || text[k].size() != 12)
                    return false;
                std::string digits;
                for (std::size_t p = 0; p < 12; p += 3)
                {
                    if (text[k][p] != ' ')
                        return false;
                    digits += text[k].substr(p + 1, 2);
                }
                if (digits.size() != 8 || !IsFamilyWord(digits))
                    return false;
            }
    }
    CMatrixPtrArray listA, listB;
    std::vector<std::string> refused;
    if (eq)
        CollectCoefficientLines(lines, 7, listA, listB, &refused);
    else
        family.ImportCoefficients(listA, listB, &refused);
    std::vector<std::string> parameterLines;
    for (const std::string& line : lines)
        if (line.find("!#") != std::string::npos)
            parameterLines.push_back(line);
    // Every parameter line naming a kind is taken (filters that 48000 Hz cannot design are
    // taken too, as written), and every fixed setting holds a level.
    for (const std::string& line : parameterLines)
        if (!FindParameterLineRefusal(line, 48000).empty())
            return false;
    for (const std::string& line : text)
        if (eq && !FixedSettingFault(line).empty())
            return false;
    CFilterLists filters;
    ParameterLinesToFilters(parameterLines, filters, 48000);
    bool finite = true;
    filters.ForEach(
        [&finite](EFilterKind, auto& list)
        {
            for (int k = 0; k < list.GetSize(); ++k)
                finite = finite && list.GetAt(k)->HasFiniteParameters();
        });
    return refused.empty() && finite;
}

// Each line ends in CR LF and holds no other carriage return or line feed.
bool IsOfTheOneForm(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (line.size() < 2 || line.find_first_of("\r\n") != line.size() - 2 ||
            line.compare(line.size() - 2, 2, "\r\n") != 0)
            return false;
    return true;
}

// The texts of the lists' filters, in the lists' order.
std::vector<std::string> FilterTexts(CFilterLists& filters)
{
    std::vector<std::string> texts;
    filters.ForEach(
        [&texts](EFilterKind, auto& list)
        {
            for (int k = 0; k < list.GetSize(); ++k)
            {
                std::string text;
                list.GetAt(k)->FormatLine(text);
                texts.push_back(text);
            }
        });
    return texts;
}

// The filters of the lines' "!#" lines, as their texts.
std::vector<std::string> ParameterFilterTexts(const std::vector<std::string>& lines)
{
    std::vector<std::string> parameterLines;
    for (const std::string& line : lines)
        if (line.find("!#") != std::string::npos)
            parameterLines.push_back(line);
    CFilterLists filters;
    ParameterLinesToFilters(parameterLines, filters, 48000);
    return FilterTexts(filters);
}

// What the lines mean to the program: the filters of their "!#" lines, read back into
// the grids, as their texts, and the coefficient pairs of their register lines.
std::vector<std::string> Meaning(const std::vector<std::string>& lines, bool eq,
                                 CQZX2410_Manager& family)
{
    std::vector<std::string> meaning = ParameterFilterTexts(lines);
    CMatrixPtrArray listA, listB;
    const std::vector<std::string> held = family.m_DataLines;
    family.m_DataLines = lines;
    if (eq)
        CollectCoefficientLines(lines, 7, listA, listB);
    else
        family.ImportCoefficients(listA, listB);
    family.m_DataLines = held;
    for (const CMatrixPtrArray* pList : {&listA, &listB})
        for (int k = 0; k < pList->GetSize(); ++k)
            for (int i = 1; i <= 3; ++i)
            {
                char word[64];
                std::snprintf(word, sizeof word, "%a", pList->GetAt(k).RealElement(i));
                meaning.push_back(word);
            }
    return meaning;
}

// The sections of the data's register lines, as the additive restart reads them.
void DataSections(const std::vector<std::string>& lines, EDeviceId device,
                  const CQZX2410_Manager& family, CMatrixPtrArray& listA, CMatrixPtrArray& listB)
{
    if (device == kDeviceQZX2201 || device == kDeviceQZX2202)
        CollectCoefficientLines(lines, RegisterCountOf(device == kDeviceQZX2202), listA, listB);
    else
        family.ImportCoefficients(listA, listB);
}

// The coefficient as the chip's word writes it and reads it back.
double ThroughWord(double value, bool eq, const char* name)
{
    if (eq)
    {
        double back = 0.0;
        Hex24ToCoefficient(CoefficientToHex24(value), &back);
        return back;
    }
    std::string digits;
    for (const char c : CQZX2410_Manager::CoefficientToHex(value, name))
        if (c != ' ')
            digits += c;
    return CQZX2410_Manager::HexToCoefficient(digits, name);
}

bool SameRow(const mwMatrix& row, const mwMatrix& expected)
{
    if (row.NumberOfElements() != 3 || expected.NumberOfElements() != 3)
        return false;
    for (int i = 1; i <= 3; ++i)
        if (row.RealElement(i) != expected.RealElement(i))
            return false;
    return true;
}

// The text lines that are not of a filter block: no "!#" line naming a filter kind, and no
// register line of either bank (QZX2201/QZX2202) or channel line, entry head or word line
// of an entry (QZX2410/QZX6060).
std::vector<std::string> OtherLines(const std::vector<std::string>& lines, bool eq)
{
    std::vector<std::string> others;
    for (const std::string& line : TextLines(lines))
    {
        const bool filter = ParameterFilterTexts({line + "\r\n"}).size() == 1 ||
                            !FindParameterLineRefusal(line, 48000).empty();
        const bool block = eq ? line.size() > 2 && line[2] == ' ' &&
                                    BeginsWithEqRegisterName(line) &&
                                    line.compare(0, 2, "21") != 0 && line.compare(0, 2, "22") != 0
                              : line.rfind("! Channel Number ", 0) == 0 || IsFamilyWordLine(line) ||
                                    (line.size() >= 2 && line.size() <= 3 && line[0] == 'Q' &&
                                     IsHexDigits(line.substr(1), 2));
        if (!filter && !block)
            others.push_back(line);
    }
    return others;
}

// Only the notice of filters the sample rate cannot design.
bool OnlyRateNotices(const std::vector<std::string>& texts)
{
    return std::all_of(
        texts.begin(), texts.end(),
        [](const std::string& text)
        { return text.rfind("These filters were taken as they are written", 0) == 0; });
}

// The Edit menu's read-back commands and the additive restart on the opened data (lines,
// of the holder of the device selected); the restart and the block written back are refused
// for data whose Sample Rate line claims another rate than the document's.
void CheckReadBack(CDeviceDataCommands& commands, CMorvaneDoc& doc, CQZX2410_Manager& family,
                   EDeviceId device, CRecordingMessageBox& messages)
{
    const bool eq = device == kDeviceQZX2201 || device == kDeviceQZX2202;
    const std::vector<std::string> lines = eq ? doc.m_DeviceDataLines : family.m_DataLines;
    const std::vector<std::string> filters = ParameterFilterTexts(lines);
    const bool section = HasFilterParameterSection(lines);
    messages.texts.clear();
    commands.Execute(CDeviceDataCommands::kReplaceGridWithDeviceData);
    // With no "!# Filter Parameters" line opened data has nothing to read back: the
    // command is disabled and does nothing.
    if (section && (FilterTexts(doc.m_FilterLists) != filters || !OnlyRateNotices(messages.texts) ||
                    doc.m_FiltersInGridMode.IsOff()))
        std::abort();
    if (!section)
        return;
    commands.Execute(CDeviceDataCommands::kAddDeviceDataToGrid);
    if (doc.m_FilterLists.GetTotalCount() != int(2 * filters.size()))
        std::abort();
    commands.Execute(CDeviceDataCommands::kReplaceGridWithDeviceData);

    // The additive restart: one section per register line read, as its words give it; none,
    // with one message naming the rate the data claims, while that is another than the
    // document's.
    CMatrixPtrArray listA, listB;
    const bool bOtherRate = !OtherSampleRateMessage(lines, doc.m_nSamplingFrequency, "x").empty();
    if (bOtherRate)
        doc.KeepRestartFilters(listB, listA); // none applied before: the refusal leaves none
    else
        DataSections(lines, device, family, listA, listB);
    messages.texts.clear();
    commands.Execute(CDeviceDataCommands::kAdditiveRestartFromDeviceData);
    if (bOtherRate &&
        (messages.texts.size() != 1 ||
         messages.texts[0].rfind(
             "The additive restart was not made.  The device data is for a sample rate of ", 0) !=
             0))
        std::abort();
    if (doc.m_RestartNumerators.GetSize() != listB.GetSize() ||
        doc.m_RestartDenominators.GetSize() != listA.GetSize())
        std::abort();
    const char* const kNames[2][3] = {{"A0", "A1", "A2"}, {"B0", "B1", "B2"}};
    for (int k = 0; k < listB.GetSize(); ++k)
    {
        const mwMatrix& b = doc.m_RestartNumerators.GetAt(k);
        const mwMatrix& a = doc.m_RestartDenominators.GetAt(k);
        if (!SameRow(b, listB.GetAt(k)) || !SameRow(a, listA.GetAt(k)) || a.RealElement(1) != 1.0)
            std::abort();
        for (int i = 1; i <= 3; ++i)
            if (ThroughWord(b.RealElement(i), eq, kNames[1][i - 1]) != b.RealElement(i) ||
                (i > 1 && ThroughWord(a.RealElement(i), eq, kNames[0][i - 1]) != a.RealElement(i)))
                std::abort();
    }
    if (listB.GetSize() > 0 && doc.m_ModifiedResponse.NumberOfElements() != doc.m_nRawPoints)
        std::abort();

    // The grids' filters written back in place of the data's block: read back, the same
    // filters (equal output orders may change places), every other line kept in its order.
    messages.texts.clear();
    commands.Execute(CDeviceDataCommands::kReplaceDeviceDataWithGrid);
    const std::vector<std::string>& written = eq ? doc.m_DeviceDataLines : family.m_DataLines;
    if (!messages.texts.empty() && messages.texts[0].find("left as it was") != std::string::npos)
    {
        if (written != lines)
            std::abort();
        return;
    }
    std::vector<std::string> back = ParameterFilterTexts(written);
    std::vector<std::string> grid = FilterTexts(doc.m_FilterLists);
    std::size_t active = 0;
    doc.m_FilterLists.ForEach(
        [&active](EFilterKind, auto& list)
        {
            for (int k = 0; k < list.GetSize(); ++k)
                active += list.GetAt(k)->m_ActiveMode.IsOn() ? 1 : 0;
        });
    std::sort(back.begin(), back.end());
    std::sort(grid.begin(), grid.end());
    const std::size_t limit = eq ? std::size_t(RegisterCountOf(device == kDeviceQZX2202))
                                 : std::size_t(CQZX2410_Manager::kMaxSections);
    if (back.size() != std::min(limit, active) ||
        !std::includes(grid.begin(), grid.end(), back.begin(), back.end()) ||
        OtherLines(written, eq) != OtherLines(lines, eq))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    SilenceFuzzReports();
    const EDeviceId devices[] = {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060};
    CDevice device;
    device.id = devices[data[0] % 4];
    const bool eq = device.id == kDeviceQZX2201 || device.id == kDeviceQZX2202;
    const bool bLoudness = (data[0] & 4) != 0;
    const std::string path = Folder() + "/opened.data";
    WriteFuzzFile(path, data + 1, size - 1);

    CFuzzServices services(Folder());
    CRecordingMessageBox& messages = services.messages;
    CScriptedFileDialogs& dialogs = services.dialogs;
    {
        CHeadlessAppServices app;
        app.Settings().m_strKT47Directory = Folder();
        auto doc = std::make_unique<CMorvaneDoc>(app);
        doc->m_nSamplingFrequency = 48000;
        if (!doc->CreateDefaultResponse())
            std::abort();
        CAcceptingEditor editor;
        CNoLabel labels;
        CRecordingProcessLauncher launcher;
        const CDeviceServices deviceServices{app.Settings(), device, editor,
                                             [] { return std::string("3/7/26"); }};
        CQZX2410_Manager family(deviceServices);
        family.SetDocument(doc.get());
        GenericDspHeader header;
        // The QZX2202 loudness design, with a filter chosen for the data file or none.
        CQZX2202LoudnessRig rig;
        rig.data.bHasData = false; // the data in hand takes the lines at the open only
        CQZX2202LoudnessManager& loudness = rig.manager;
        std::string loudnessName;
        if (bLoudness && (!loudness.AddLoudnessCoefficients(0.5, 0.25, 0.0, -0.5, 0.125, 1.0, 1.0,
                                                            loudnessName) ||
                          !loudness.AddToDataFile(kLoudnessCoeff, loudnessName)))
            std::abort();
        CLoudnessMerger merger(loudness);
        CDeviceDataCommands commands(*doc, {deviceServices, labels, launcher, &merger}, family,
                                     header);

        // Data in hand before the open: a refused file must leave it.
        doc->m_DeviceDataLines = {"! NAME: before.eq\r\n", "4 -6.0 Volume\r\n"};
        doc->m_EqFileStatus.SetName(Folder() + "/before.eq");
        doc->m_EqFileStatus.m_GeneratedMode.TurnOn();
        family.m_DataLines = {"! Channel Number 1\r\n"};
        family.SetDataFileName(Folder() + "/before.EQ241X");
        family.m_FileStatus.m_GeneratedMode.TurnOn();
        const CHolderState eqBefore = StateOf(doc->m_DeviceDataLines, doc->m_EqFileStatus);
        const CHolderState familyBefore = StateOf(family.m_DataLines, family.m_FileStatus);

        dialogs.answers = {path};
        commands.Execute(CDeviceDataCommands::kOpenDeviceData);
        const CHolderState eqAfter = StateOf(doc->m_DeviceDataLines, doc->m_EqFileStatus);
        const CHolderState familyAfter = StateOf(family.m_DataLines, family.m_FileStatus);
        // The other family's holder never changes.
        if ((eq ? familyAfter == familyBefore : eqAfter == eqBefore) == false)
            std::abort();
        const CHolderState& before = eq ? eqBefore : familyBefore;
        const CHolderState& after = eq ? eqAfter : familyAfter;
        const bool refused = !messages.texts.empty();
        if (refused)
        {
            if (!(after == before) || editor.shown != 0 ||
                messages.texts[0].find(path) == std::string::npos)
                std::abort();
        }
        else
        {
            const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
            const std::vector<std::string> fileLines = SplitDeviceDataText(bytes);
            const std::vector<std::string> expected =
                eq && bLoudness ? WithLoudnessLines(fileLines, loudness.DataFileLines())
                                : fileLines;
            if (after.lines != expected || !IsOfTheOneForm(after.lines) || after.name != path ||
                !after.opened || after.generated || editor.shown != 1 ||
                !HoldsOnlyWordsAndNumbers(after.lines, eq, family))
                std::abort();
            const std::vector<std::string> opened = Meaning(after.lines, eq, family);
            // Saved (the QZX6060 saves as: the dialog answers the same path) and opened
            // again: the lines saved.
            dialogs.answers.push_back(path);
            commands.Execute(CDeviceDataCommands::kSaveDeviceData);
            const std::vector<std::string> saved = eq ? doc->m_DeviceDataLines : family.m_DataLines;
            if (!messages.texts.empty())
                std::abort();
            dialogs.answers.push_back(path);
            commands.Execute(CDeviceDataCommands::kOpenDeviceData);
            const std::vector<std::string>& again =
                eq ? doc->m_DeviceDataLines : family.m_DataLines;
            if (!messages.texts.empty() || again != saved || Meaning(again, eq, family) != opened)
                std::abort();
            CheckReadBack(commands, *doc, family, device.id, messages);
        }
    }
    return 0;
}
