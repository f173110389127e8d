// File > Open Device Program Data File as the program runs it: the device-data commands of
// a speaker document (CDeviceDataCommands) with the selected device, the file dialog
// answering a file of the fuzzed bytes (named with an ending of the holder's data files or
// one that tells no chip) and the data editor accepting what it is shown. The
// QZX2201/QZX2202 open goes through the document's data session, the QZX2410/QZX6060 open
// through the family manager.
//
// A refused file leaves the lines, the data file name and the modes of both holders as
// they were, with a message naming the file; so is every QZX2410/QZX6060 file whose name
// and NAME line tell different chips. An accepted file gives its own lines as the data of
// the chip it tells (its name's ending, else its NAME line's; QZX2201/QZX2202 data is the
// selected chip's or the QZX2202's), else of the one selected, said once when that is not
// the one selected. Every word the restart reads is one of the chip's, and every filter of
// its "!#" lines is read back with finite parameters. Its
// lines are of the one form every holder keeps (each ends in CR LF and holds no other
// carriage return or line feed); saved (File > Save Device Program Data File) and opened
// again it gives the lines saved, and they mean the same: the same filters and the same
// register words read back. Data of the QZX2410 or QZX6060 is saved only under its chip's
// ending: under another name it is refused and nothing is written.
//
// With a QZX2202 loudness filter chosen for the data file, the QZX2201/QZX2202 open merges
// its registers 21 and 22 as the program's loudness design does: both lines are there, and
// every other line is the file's, in its order; the lines saved open again to the same
// lines.
//
// The opened data then goes back into the grids as the Edit menu's commands read it:
// Replace Filter Parameters Grid Data with the data gives the grids exactly the filters of
// its "!#" lines (labels of one number in a kind numbered apart, as the grids number them),
// Add gives each a second time, numbered apart from the first; Replace QZX2xxx Data with Data from
// the Filter Parameters Grid writes them back as lines that read back as the same filters, every
// line before the block kept; and the additive restart from the data applies one section per
// register line read (of the chip the data was made for), each coefficient the one its word gives,
// which the chip's word writes and reads back unchanged; refused, with one message, for data of
// another rate (data claiming another rate and holding no filter line always). Replaced into
// the grids and back again and again, nothing edited, every cycle after the first reads back
// the same filters and leaves the data as it is. The restart runs on data without a "!# Filter
// Parameters" line too. What a person's edit of data the program wrote must be told is
// fuzz_device_data_edits'.
//
// With the loudness filter designed at the document's rate, data whose Sample Rate line claims
// another rate (and that holds no filter line whose words fit a rate) takes no loudness line
// at the open, and the merge says so.
//
// Input: one selector byte (the device; bit 2: a QZX2202 loudness filter chosen for the
// data file; bits 3 and 4: the file's ending; bit 5: the loudness filter designed), then the
// file's bytes.
#include "device/CoefficientWords.h"
#include "device/DeviceDataCommands.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/GenericDspHeader.h"
#include "device/QZX2410_Manager.h"
#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "filters/FilterLists.h"
#include "tests/fuzz/FilterRoundTrip.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/LoudnessRig.h"
#include "tests/fuzz/PersonEdits.h"
#include "tests/support/DeviceServiceFakes.h"
#include "tests/support/FilterTexts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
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

// The QZX2202 loudness design's part in the device data commands, as the application
// hands it to them: its registers 21 and 22 merged into the ".eq" lines.
struct CLoudnessMerger : ILoudnessLineMerger
{
    explicit CLoudnessMerger(CQZX2202LoudnessManager& manager) : m_Manager(manager) {}
    bool MergeIntoDataFile(std::vector<std::string>& lines, EDeviceId dataDevice) override
    {
        return m_Manager.MergeIntoDataOf(lines, dataDevice);
    }
    CQZX2202LoudnessManager& m_Manager;
};

// The lines opened with the loudness lines merged, as the file's lines: both loudness lines
// are there, and every other line is one of the file's, in its order, or a filter joined to a
// line they took the place of, on a line of its own after it ("!# " and the filter).
bool HoldsTheLoudnessLines(const std::vector<std::string>& merged,
                           const std::vector<std::string>& file,
                           const std::vector<std::string>& loudness)
{
    std::size_t next = 0;
    for (const std::string& line : merged)
    {
        if (line == loudness[0] || line == loudness[1])
            continue;
        while (next < file.size() && file[next] != line)
            ++next;
        if (next == file.size() && line.rfind("!# ", 0) != 0)
            return false;
        if (next < file.size())
            ++next;
    }
    return std::all_of(loudness.begin(), loudness.end(),
                       [&](const std::string& line)
                       { return std::find(merged.begin(), merged.end(), line) != merged.end(); });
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
    // Every word the restart reads is a word of the chip: none is refused.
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
    const CDeviceDataReading reading(lines, !eq);
    for (const CDataLine& line : reading.Lines())
        if (!FilterLineRefusal(line, 48000).empty() ||
            (line.kind == EDataLine::kSetting && !line.settingFault.empty()))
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

// The filters of the lines' "!#" lines, as their texts, labels of one number numbered apart
// as the grids number them.
std::vector<std::string> ParameterFilterTexts(const std::vector<std::string>& lines)
{
    std::vector<std::string> parameterLines;
    for (const std::string& line : lines)
        if (line.find("!#") != std::string::npos)
            parameterLines.push_back(line);
    CFilterLists filters;
    ParameterLinesToFilters(parameterLines, filters, 48000);
    filters.NumberLabelsApart();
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

// Only the notice of filters the sample rate cannot design, that of labels of one number
// numbered apart, those naming lines that hold a filter's fields under a label no kind
// takes, that of damaged lines the read-back leaves out, that of lines read with a note
// skipped, that of what the data does not agree with, and Replace's of data that holds no
// filter line (the grids it empties, or keeps beside an additive restart's sections).
bool OnlyRateNotices(const std::vector<std::string>& texts)
{
    return std::all_of(
        texts.begin(), texts.end(),
        [](const std::string& text)
        {
            return text.rfind("These filters were taken as they are written", 0) == 0 ||
                   text.rfind("Filters of one kind had the same label number", 0) == 0 ||
                   (text.rfind("The device data line \"", 0) == 0 &&
                    text.find("\" holds the fields of a filter, but ") != std::string::npos) ||
                   // A filter taken as a person reads its line, what it does not read named
                   // (values after its output order, as a line joined to it leaves them), or a
                   // line that gives none named (values without a label, as the second half of
                   // a line cut in two holds them).
                   (text.rfind("The device data line \"", 0) == 0 &&
                    (text.find("; the filter was taken.") != std::string::npos ||
                     text.find("; the filter was not taken.") != std::string::npos)) ||
                   text.rfind("Reading the device data back into the grids leaves out these "
                              "lines, which begin with a register name of the ",
                              0) == 0 ||
                   text.rfind("The device data does not agree with itself:", 0) == 0 ||
                   text.rfind("These lines are read as a person reads them", 0) == 0 ||
                   text.rfind("The device data holds no filter lines: the filter grids are empty.",
                              0) == 0 ||
                   text.rfind("The filter grids were kept: the device data holds no filter "
                              "lines, only the notes of the sections of an additive restart",
                              0) == 0;
        });
}

// The QZX2410 or QZX6060 whose data files end as name does (any case); 0 for another name.
int FamilyChipOfName(const std::string& name)
{
    const std::size_t dot = name.find_last_of('.');
    const std::size_t folder = name.find_last_of("/\\");
    if (dot == std::string::npos || (folder != std::string::npos && dot < folder))
        return 0;
    std::string ending = name.substr(dot);
    for (char& c : ending)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return ending == ".EQ241X" ? kDeviceQZX2410 : ending == ".EQ606X" ? kDeviceQZX6060 : 0;
}

// The chip the family data of a file was made for as the file tells it: its name's ending,
// else the ending of the name on its NAME line (line 0, after "NAME:", blanks around it
// aside); 0 when neither tells, -1 when the two tell different chips.
int FamilyChipOfFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::string named;
    if (!lines.empty() && lines[0].find("NAME:") != std::string::npos)
    {
        named = lines[0].substr(lines[0].find("NAME:") + 5);
        named = named.substr(0, named.find_first_of("\r\n"));
        named.erase(0, named.find_first_not_of(" \t"));
        named.erase(named.find_last_not_of(" \t") + 1);
    }
    const int byName = FamilyChipOfName(path), byNameLine = FamilyChipOfName(named);
    if (byName && byNameLine && byName != byNameLine)
        return -1;
    return byName ? byName : byNameLine;
}

// Replace Filter Parameters Grid Data with the data, then Replace QZX2xxx Data with Data from
// the Filter Parameters Grid, nothing edited, again and again, on data a Replace wrote: every
// cycle reads back the same filters and leaves the data as it is (filters of one output order
// keep their order).
void CheckReplaceCycles(CDeviceDataCommands& commands, CMorvaneDoc& doc,
                        const std::vector<std::string>& data)
{
    const std::vector<std::string> before = TextLines(data);
    std::vector<std::string> filters;
    for (int cycle = 0; cycle < 3; ++cycle)
    {
        commands.Execute(CDeviceDataCommands::kReplaceGridWithDeviceData);
        const std::vector<std::string> read = FilterTexts(doc.m_FilterLists);
        commands.Execute(CDeviceDataCommands::kReplaceDeviceDataWithGrid);
        if ((cycle > 0 && read != filters) || TextLines(data) != before)
            std::abort();
        filters = read;
    }
}

// The Edit menu's read-back commands and the additive restart on the opened data (lines,
// of the holder of the device selected, made for the chip dataChip); the restart and the
// block written back are refused for data whose Sample Rate line claims another rate than the
// document's.
void CheckReadBack(CDeviceDataCommands& commands, CMorvaneDoc& doc, CQZX2410_Manager& family,
                   EDeviceId dataChip, CRecordingMessageBox& messages)
{
    const bool eq = dataChip == kDeviceQZX2201 || dataChip == kDeviceQZX2202;
    const std::vector<std::string> lines = eq ? doc.m_DeviceDataLines : family.m_DataLines;
    const std::vector<std::string> filters = ParameterFilterTexts(lines);
    const bool section = HasFilterParameterSection(lines);
    messages.texts.clear();
    commands.Execute(CDeviceDataCommands::kReplaceGridWithDeviceData);
    // With no "!# Filter Parameters" line opened data has nothing to read back: the
    // command is disabled and does nothing.
    // Data of an additive restart's sections alone keeps the grids as they were, and says so.
    const bool bKept = std::any_of(messages.texts.begin(), messages.texts.end(),
                                   [](const std::string& text)
                                   { return text.rfind("The filter grids were kept", 0) == 0; });
    if (section && (FilterTexts(doc.m_FilterLists) != filters || !OnlyRateNotices(messages.texts) ||
                    (doc.m_FiltersInGridMode.IsOff() && !bKept) || (bKept && !filters.empty())))
        std::abort();
    if (section)
    {
        commands.Execute(CDeviceDataCommands::kAddDeviceDataToGrid);
        if (doc.m_FilterLists.GetTotalCount() != int(2 * filters.size()) ||
            !LabelsApart(doc.m_FilterLists))
            std::abort();
        commands.Execute(CDeviceDataCommands::kReplaceGridWithDeviceData);
    }

    // The additive restart, from data with a "!# Filter Parameters" line or without: one
    // section per register and entry read, as its words give it; none, with one message naming
    // the rate the data is for, while that is another than the document's (data whose Sample
    // Rate line claims another rate and that holds no filter line, whose words then fit no
    // rate of their own, among them).
    CMatrixPtrArray listA, listB;
    messages.texts.clear();
    commands.Execute(CDeviceDataCommands::kAdditiveRestartFromDeviceData);
    const bool bOtherRate = std::any_of(
        messages.texts.begin(), messages.texts.end(),
        [](const std::string& text)
        { return text.rfind("The additive restart was not made.  The device data", 0) == 0; });
    const bool bFilterLines =
        std::any_of(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find("!#") != std::string::npos; });
    if (!bOtherRate)
        DataSections(lines, dataChip, family, listA, listB);
    // Sections whose poles lie on or outside the unit circle make no filter a chip runs: the
    // restart names them and is not made.
    bool bUnstable = false;
    for (int k = 0; k < listA.GetSize(); ++k)
        bUnstable = bUnstable || !(std::fabs(listA.GetAt(k).RealElement(3)) < 1.0 &&
                                   std::fabs(listA.GetAt(k).RealElement(2)) <
                                       1.0 + listA.GetAt(k).RealElement(3));
    if (bUnstable != std::any_of(messages.texts.begin(), messages.texts.end(),
                                 [](const std::string& text)
                                 {
                                     return text.rfind("The additive restart was not made.  These "
                                                       "sections of the device data",
                                                       0) == 0;
                                 }))
        std::abort();
    if (bOtherRate || bUnstable)
    {
        // None applied before: the refusal leaves none.
        listA.RemoveAll();
        listB.RemoveAll();
    }
    if ((bOtherRate && messages.texts.size() != 1) ||
        (!bFilterLines && ClaimsOtherSampleRate(lines, doc.m_nSamplingFrequency) != bOtherRate))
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
    if (!section)
        return;
    // The restart's sections stay applied, and every writer of the design writes them beside
    // the grids' filters: given up, so that the block below is the grids' alone.
    doc.m_RestartNumerators.RemoveAll();
    doc.m_RestartDenominators.RemoveAll();

    // The grids' filters written back in place of the data's block: read back, the same
    // filters, every other line kept in its order.
    messages.texts.clear();
    commands.Execute(CDeviceDataCommands::kReplaceDeviceDataWithGrid);
    const std::vector<std::string>& written = eq ? doc.m_DeviceDataLines : family.m_DataLines;
    // Refused (another rate, filters that cannot be designed, a text the editor does not take,
    // such as one that would hold no data of the chip): the data is as it was.
    if (std::any_of(messages.texts.begin(), messages.texts.end(),
                    [](const std::string& text)
                    {
                        return text.find("left as it was") != std::string::npos ||
                               text.rfind("The edited device data was not taken: ", 0) == 0;
                    }))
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
    const std::size_t limit = eq ? std::size_t(RegisterCountOf(dataChip == kDeviceQZX2202))
                                 : std::size_t(CQZX2410_Manager::kMaxSections);
    if (back.size() != std::min(limit, active) ||
        !std::includes(grid.begin(), grid.end(), back.begin(), back.end()))
        std::abort();
    CheckReplaceCycles(commands, doc, written);
}
} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed)
{
    return person::MutateAsAPerson(data, size, maxSize, seed, 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    SilenceFuzzReports();
    const EDeviceId devices[] = {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060};
    CFixedDevice device;
    device.id = devices[data[0] % 4];
    const bool eq = device.id == kDeviceQZX2201 || device.id == kDeviceQZX2202;
    const bool bLoudness = (data[0] & 4) != 0;
    // Bit 5: the loudness filter is designed at the document's rate (48000 Hz), so that its
    // lines go into no data claiming another rate; else its coefficients are typed.
    const bool bDesigned = (data[0] & 32) != 0;
    // A name of the holder's data files, or one that tells no chip.
    const char* const kEndings[2][4] = {{".data", ".eq", ".EQ", ".eq"},
                                        {".data", ".EQ241X", ".EQ606X", ".eq606x"}};
    const std::string path = Folder() + "/opened" + kEndings[eq ? 0 : 1][(data[0] >> 3) % 4];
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
        CAnsweringEditor editor;
        CCancelledLabelDialog labels;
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
        if (bLoudness && !bDesigned &&
            (!loudness.AddLoudnessCoefficients(0.5, 0.25, 0.0, -0.5, 0.125, 1.0, 1.0,
                                               loudnessName) ||
             !loudness.AddToDataFile(kLoudnessCoeff, loudnessName)))
            std::abort();
        if (bLoudness && bDesigned &&
            (!loudness.AddEQBasedFilter(3.0, 100.0, 1000.0, 1.0, 1.0, -0.5, 0.0, 1.0, 0.0,
                                        loudnessName) ||
             !loudness.AddToDataFile(kLoudnessEQBased, loudnessName) ||
             loudness.DataFileRate() != 48000))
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
        const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
        const std::vector<std::string> fileLines = SplitDeviceDataText(bytes);
        const bool refused =
            std::any_of(messages.texts.begin(), messages.texts.end(),
                        [&](const std::string& text) {
                            return text.rfind("The file \"" + path + "\" was not opened: ", 0) == 0;
                        });
        // The chip the data was made for, as the family's file tells it by its name or its
        // NAME line, else the one selected; a file whose name and NAME line tell both chips
        // of the family is refused. QZX2201/QZX2202 data is the selected chip's or the
        // QZX2202's (a register only it has), as the open says.
        const int told = eq ? 0 : FamilyChipOfFile(path, fileLines);
        const EDeviceId made = told > 0 ? EDeviceId(told)
                               : eq     ? EDeviceId(doc->m_EqFileStatus.m_nDevice)
                                        : device.id;
        // What an open of the lines says when it takes them: of a chip not selected, once.
        const auto checkOpenNotice = [&](int chip, const std::vector<std::string>& opened)
        {
            // Loudness lines designed at a rate go into no data of another (that of a Sample
            // Rate line claiming another, where no filter line gives the words a rate of their
            // own): the merge says so, last.
            const bool bFilterLines = std::any_of(opened.begin(), opened.end(),
                                                  [](const std::string& line)
                                                  { return line.find("!#") != std::string::npos; });
            // A loudness filter chosen goes into no data of the QZX2201, which has no loudness
            // registers: the merge says so, last.
            const bool bNoRegistersTold =
                !messages.texts.empty() &&
                messages.texts.back().find("were left out of the device data: it is data of the "
                                           "QZX2201, which has no loudness registers.") !=
                    std::string::npos;
            if (bNoRegistersTold && !(eq && bLoudness && chip == kDeviceQZX2201))
                std::abort();
            if (bNoRegistersTold)
                messages.texts.pop_back();
            const bool bRateTold = !messages.texts.empty() &&
                                   messages.texts.back().rfind("The loudness lines of ", 0) == 0;
            if ((bRateTold && !(eq && bLoudness && bDesigned)) ||
                (eq && bLoudness && bDesigned && !bFilterLines &&
                 ClaimsOtherSampleRate(opened, 48000) != bRateTold))
                std::abort();
            if (bRateTold)
                messages.texts.pop_back();
            // What the lines say of themselves is said once, before.
            if (!messages.texts.empty() &&
                (messages.texts.back().rfind("These lines begin with a register name of the ", 0) ==
                     0 ||
                 messages.texts.back().rfind("These lines are read as a person reads them", 0) ==
                     0 ||
                 messages.texts.back().rfind("The device data does not agree with itself:", 0) ==
                     0))
                messages.texts.pop_back();
            const bool bOther = chip > 0 && chip != device.id;
            if (messages.texts.size() != (bOther ? 1u : 0u) ||
                (bOther && messages.texts[0].rfind("The file \"" + path + "\" holds data of the " +
                                                       DeviceNameOf(EDeviceId(chip)) + " (",
                                                   0) != 0))
                std::abort();
            messages.texts.clear();
        };
        if (told < 0 && !refused)
            std::abort();
        if (refused)
        {
            if (!(after == before) || editor.shown != 0 || messages.texts.size() != 1)
                std::abort();
        }
        else
        {
            checkOpenNotice(eq ? int(made) : told, fileLines);
            const EDeviceId held =
                EDeviceId(eq ? doc->m_EqFileStatus.m_nDevice : family.m_FileStatus.m_nDevice);
            const bool bMerged = eq && bLoudness && after.lines != fileLines;
            if ((bMerged ? !HoldsTheLoudnessLines(after.lines, fileLines, loudness.DataFileLines())
                         : after.lines != fileLines) ||
                !IsOfTheOneForm(after.lines) || after.name != path || !after.opened ||
                after.generated || editor.shown != 1 || held != made ||
                (eq && held != device.id && held != kDeviceQZX2202) ||
                !HoldsOnlyWordsAndNumbers(after.lines, eq, family))
                std::abort();
            const std::vector<std::string> opened = Meaning(after.lines, eq, family);
            // Saved (the QZX6060 saves as: the dialog answers the same path) and opened
            // again: the lines saved. Data of the other chip of the family says it is saved
            // as the data it is; data of the QZX2410 or QZX6060 is written only under its own
            // chip's ending, any other name refused and nothing written.
            dialogs.answers.push_back(path);
            commands.Execute(CDeviceDataCommands::kSaveDeviceData);
            const std::vector<std::string> saved = eq ? doc->m_DeviceDataLines : family.m_DataLines;
            const bool ownName = eq || FamilyChipOfName(path) == made;
            const std::size_t nNotice = made != device.id ? 1 : 0;
            if (messages.texts.size() != nNotice + (ownName ? 0 : 1) ||
                (nNotice && messages.texts[0].rfind("The device data was made for the ", 0) != 0) ||
                (!ownName &&
                 messages.texts.back().rfind(
                     "The device data was not written to \"" + path + "\": ", 0) != 0) ||
                (!ownName && ReadFuzzFile(path) != bytes))
                std::abort();
            messages.texts.clear();
            if (ownName)
            {
                dialogs.answers.push_back(path);
                commands.Execute(CDeviceDataCommands::kOpenDeviceData);
                const std::vector<std::string>& again =
                    eq ? doc->m_DeviceDataLines : family.m_DataLines;
                checkOpenNotice(eq ? doc->m_EqFileStatus.m_nDevice : FamilyChipOfName(path), saved);
                if (again != saved || Meaning(again, eq, family) != opened)
                    std::abort();
            }
            CheckReadBack(
                commands, *doc, family,
                EDeviceId(eq ? doc->m_EqFileStatus.m_nDevice : family.m_FileStatus.m_nDevice),
                messages);
        }
    }
    return 0;
}
