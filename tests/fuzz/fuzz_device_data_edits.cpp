// Device data the program wrote, edited once as a person edits a file, read by the program's
// commands. The target puts filters it knows into the grids, has the program generate the
// device data of a chip at 48000, 44100 or 96000 Hz (or at 48000 Hz and the Sample Rate line
// deleted; the QZX2202 and the QZX2410/QZX6060 with a loudness block merged into it, or not;
// the QZX2410/QZX6060 data with its entries written again for a second channel, or not) and
// save it. Data as the program writes it opens without a word (data of two channels names its
// second channel's line, and the data of no filter says the grids it empties are empty); the
// additive restart takes its sections and Replace Filter Parameters Grid Data its filters;
// written back from the grids (Replace QZX2xxx Data with Data from the Filter Parameters Grid)
// and saved with a new NAME and date line, it opens again as before.
//
// Then one edit of the file: bytes inserted, deleted or changed, or a line written twice,
// deleted, moved, split or joined. The edited file is opened, restarted from and read back
// into the grids (Replace, then Add). Either the restart's sections are those of the data as
// written (in any order: one product) and the read-back's filters are the filters written (a
// label aside, which programs nothing), or a message of the open, the restart or the
// read-back names the edited line, by "line <n> (" and its text, or a line of the filter whose
// lines the edit touched (the filter line whose words it took, the words whose filter line it
// took: the target knows where the program writes each filter's lines); where a whole line was
// deleted or moved, a line of its filter or a line next to where it stood or now stands. A
// file the open refuses names the edited line. A setting line the edit made other than a
// person reads it as written, its register and its name still in it, is named. And what a
// message says the commands take, they take: a filter line named as one whose words stand on
// no line gives the restart no section of its words where the message says the restart takes
// none, and the read-back its filter where the message says Add and Replace take it.
// Then a loudness filter other than the one written is merged into the data opened, as the
// loudness design of its chip merges it: the loudness lines are then the new ones (the family's
// block once), in place of those written, every other line of the edited file as it was; or a
// message names the edited line; the QZX2201's data takes none and says so.
// The oracle is what the target knows: what the program took from the file as written, and
// the lines it edited. It calls no reader of the program's own on the lines.
//
// Input: a selector byte (the chip; a loudness block; the filters, of eight sets; a restart
// applied before the data is generated, whose sections the data holds first; a second
// channel), an edit byte (the kind of edit, and the rate), two bytes of the line (counted
// from the start, modulo the lines), a byte of the place in the line and one of a length or
// another line, then the bytes inserted or written.
#include "device/DeviceDataCommands.h"
#include "device/DeviceDataText.h"
#include "device/GenericDspHeader.h"
#include "device/QZX2410_Manager.h"
#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "filters/FilterLists.h"
#include "filters/FilterParameterFile.h"
#include "loudness/QZX2202LoudnessManager.h"
#include "loudness/QZX2410_LoudnessManager.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/LoudnessRig.h"
#include "tests/support/DeviceServiceFakes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string Folder()
{
    static const std::string folder = FuzzFolder("devedits");
    return folder;
}

// The filters of the grids, as a parameter file writes them, in eight sets: five of several
// kinds, one, none, eight (more than the QZX2201 and QZX2202 hold), filters of one output
// order, the generic kinds, an inactive one among them, and the other designed kinds.
const char* const kFilterSets[] = {
    "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
    "LPB-1, 15000.000000, Yes, 2\n"
    "EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 3\n"
    "TS-1, 2.000000, 5000.000000, Yes, 4\n"
    "BS-1, -6.000000, 100.000000, Yes, 5\n",
    "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n",
    "",
    "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
    "EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 2\n"
    "EQ-3, -6.000000, 400.000000, 2500.000000, No, Yes, 3\n"
    "EQ-4, 2.000000, 1000.000000, 5000.000000, No, Yes, 4\n"
    "EQ-5, -2.000000, 50.000000, 60.000000, No, Yes, 5\n"
    "EQ-6, 5.000000, 2000.000000, 9000.000000, No, Yes, 6\n"
    "EQ-7, 1.000000, 300.000000, 700.000000, No, Yes, 7\n"
    "EQ-8, -1.000000, 600.000000, 12000.000000, No, Yes, 8\n",
    "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
    "TS-1, 2.000000, 5000.000000, Yes, 1\n"
    "EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 1\n",
    "LOPT-1, 3.000000, 100.000000, 400.000000, Yes, 1\n"
    "HIPT-1, -2.500000, 2000.000000, 8000.000000, Yes, 2\n"
    "VQLP-1, 100.000000, 0.700000, Yes, 3\n"
    "VQHP-1, 8000.000000, 0.700000, Yes, 4\n"
    "ALPS-1, 200.000000, 1500.000000, Yes, 5\n",
    "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
    "EQ-2, 4.000000, 100.000000, 150.000000, No, No, 2\n"
    "HPB-1, 40.000000, Yes, 3\n",
    "C1HP-1, 200.000000, 0.500000, Yes, 1\n"
    "C1LP-1, 5000.000000, 1.250000, Yes, 2\n"
    "NT-1, 50.000000, 1000.000000, Yes, 3\n"
    "HPLR-1, 80.000000, Yes, 4\n"
    "LPLR-1, 12000.000000, Yes, 5\n"
    "B1HP-1, 30.000000, Yes, 6\n"
    "B1LP-1, 15000.000000, Yes, 7\n",
};

// One section of the restart: b0 b1 b2 a0 a1 a2.
using CSection = std::array<double, 6>;

// What the program took from data: the restart's sections (sorted: the restart applies their
// product), the read-back's filters (FiltersOf), and whether the open took the file.
struct CTaken
{
    bool bOpened = false;
    std::vector<CSection> sections;
    std::vector<CSection> chain; // the restart's sections in the order it takes them
    std::vector<std::string> filters;
    std::vector<std::string> said;
    bool operator==(const CTaken& other) const
    {
        return bOpened == other.bOpened && sections == other.sections && filters == other.filters;
    }
};

// Ends the run where the check fails, saying which and what was said.
void Check(bool bHolds, const char* what, const std::vector<std::string>& said = {})
{
    if (bHolds)
        return;
    std::fprintf(stderr, "%s\n", what);
    for (const std::string& text : said)
        std::fprintf(stderr, "said: %s\n", text.c_str());
    std::abort();
}

// What the commands say of data as the program writes it: of no filter, the restart that it
// has none to restart from and Replace that the grids it empties are empty (or, of a restart's
// sections alone, that it keeps them); of two channels,
// the line that begins the second channel's entries; else nothing.
bool Silent(const CTaken& taken, bool bTwoChannels)
{
    return std::all_of(
        taken.said.begin(), taken.said.end(),
        [&](const std::string& text)
        {
            if (taken.sections.empty() &&
                text.rfind("The additive restart was not made: the device data holds no "
                           "coefficients",
                           0) == 0)
                return true;
            if (taken.filters.empty() &&
                text.rfind("The device data holds no filter lines: the filter grids are empty.",
                           0) == 0)
                return true;
            // Of a restart's sections alone (the grids held no filter), Replace that it keeps
            // the grids, the sections having no parameters.
            if (taken.filters.empty() && !taken.sections.empty() &&
                text.rfind("The filter grids were kept: the device data holds no filter lines, "
                           "only the notes of the sections of an additive restart",
                           0) == 0)
                return true;
            const std::string lead = "The device data does not agree with itself:\nline ";
            return bTwoChannels && text.rfind(lead, 0) == 0 &&
                   text.find('\n', lead.size()) == std::string::npos &&
                   text.find("(\"! Channel Number 2\") begins the entries of channel 2") !=
                       std::string::npos;
        });
}

// The filters of the lists as what they are to the chip: each its kind and its text after its
// label (a label programs nothing, whatever its number or the unseen bytes it may hold).
std::vector<std::string> FiltersOf(CFilterLists& lists)
{
    std::vector<std::string> filters;
    lists.ForEach(
        [&filters](EFilterKind kind, auto& list)
        {
            for (int i = 0; i < list.GetSize(); ++i)
            {
                std::string text;
                list.GetAt(i)->FormatLine(text);
                filters.push_back(std::to_string(int(kind)) +
                                  text.substr(std::min(text.find(','), text.size())));
            }
        });
    std::sort(filters.begin(), filters.end());
    return filters;
}

// The program's commands on a document, the chip selected.
struct CProgram
{
    CProgram(EDeviceId id, int nRate)
    {
        device.id = id;
        app.Settings().m_strKT47Directory = Folder();
        doc = std::make_unique<CMorvaneDoc>(app);
        doc->m_nSamplingFrequency = nRate;
        if (!doc->CreateDefaultResponse())
            std::abort();
        family = std::make_unique<CQZX2410_Manager>(services);
        family->SetDocument(doc.get());
        commands = std::make_unique<CDeviceDataCommands>(
            *doc, CDeviceCommandServices{services, labels, launcher, nullptr, nullptr}, *family,
            header);
        app.OpenFilterEditor();
        doc->m_FiltersInGridMode.TurnOn();
    }
    bool IsEq() const { return device.id == kDeviceQZX2201 || device.id == kDeviceQZX2202; }
    std::vector<std::string>& Lines()
    {
        return IsEq() ? doc->m_DeviceDataLines : family->m_DataLines;
    }

    CHeadlessAppServices app;
    CFixedDevice device;
    CAnsweringEditor editor;
    CCancelledLabelDialog labels;
    CRecordingProcessLauncher launcher;
    GenericDspHeader header;
    const CDeviceServices services{app.Settings(), device, editor,
                                   [] { return std::string("3/7/26"); }};
    std::unique_ptr<CMorvaneDoc> doc;
    std::unique_ptr<CQZX2410_Manager> family;
    std::unique_ptr<CDeviceDataCommands> commands;
};

// The loudness block of the chip merged into the lines, as its loudness design merges it when a
// filter is added to the data file.
void MergeLoudness(std::vector<std::string>& lines, EDeviceId id)
{
    CDigitalSectionDesigner designer;
    CFakeLoudnessDocument document;
    CFakeDeviceData data;
    data.lines = lines;
    data.nDevice = id;
    std::string name;
    if (id == kDeviceQZX2202)
    {
        CQZX2202LoudnessManager manager(&designer);
        manager.SetDocument(&document);
        manager.SetDeviceData(&data);
        if (!manager.AddLoudnessCoefficients(0.5, 0.25, 0.0, -0.5, 0.125, 1, 1, name) ||
            !manager.AddToDataFile(kLoudnessCoeff, name))
            std::abort();
    }
    else
    {
        CQZX2410_LoudnessManager manager(&designer, [id] { return id == kDeviceQZX6060; });
        manager.SetDocument(&document);
        manager.SetManager(&data);
        if (!manager.AddLoudnessCoefficients(0.5, 0.0, 0.0, -0.25, 0.0, 1, 1, name) ||
            !manager.AddGainOffset(1.0, 0.0, 1.0, 0.0, name) ||
            !manager.AddToDataFile(kLoudnessCoeff, name))
            std::abort();
    }
    lines = data.lines;
}

// The restart's sections, in the order the restart takes them.
std::vector<CSection> Chain(const CMorvaneDoc& doc)
{
    std::vector<CSection> sections;
    for (int k = 0; k < doc.m_RestartNumerators.GetSize(); ++k)
    {
        CSection s{};
        for (int i = 0; i < 3; ++i)
        {
            s[std::size_t(i)] = doc.m_RestartNumerators.GetAt(k).RealElement(i + 1);
            s[std::size_t(i + 3)] = doc.m_RestartDenominators.GetAt(k).RealElement(i + 1);
        }
        sections.push_back(s);
    }
    return sections;
}

// The file opened, restarted from and read back into the grids (Replace, then Add). The
// restart the program had applied before is applied again afterwards: what the target writes
// next is the design it wrote before.
CTaken TakeFrom(CProgram& p, CRecordingMessageBox& messages, CScriptedFileDialogs& dialogs,
                const std::string& path)
{
    struct CKeptRestart
    {
        CMorvaneDoc& doc;
        const CMatrixPtrArray b = doc.m_RestartNumerators, a = doc.m_RestartDenominators;
        ~CKeptRestart()
        {
            doc.m_RestartNumerators = b;
            doc.m_RestartDenominators = a;
        }
    } kept{*p.doc};
    CTaken taken;
    p.Lines().clear();
    messages.texts.clear();
    dialogs.requests.clear();
    dialogs.answers = {path};
    p.commands->Execute(CDeviceDataCommands::kOpenDeviceData);
    taken.bOpened =
        !std::any_of(messages.texts.begin(), messages.texts.end(),
                     [&](const std::string& text)
                     { return text.rfind("The file \"" + path + "\" was not opened", 0) == 0; });
    if (!taken.bOpened)
    {
        taken.said = messages.texts;
        return taken;
    }
    p.doc->m_RestartNumerators.RemoveAll();
    p.doc->m_RestartDenominators.RemoveAll();
    p.commands->Execute(CDeviceDataCommands::kAdditiveRestartFromDeviceData);
    taken.chain = Chain(*p.doc);
    taken.sections = taken.chain;
    std::sort(taken.sections.begin(), taken.sections.end());
    p.commands->Execute(CDeviceDataCommands::kReplaceGridWithDeviceData);
    taken.filters = FiltersOf(p.doc->m_FilterLists);
    taken.said = messages.texts;
    // Add takes them again, beside the same (numbered apart and told); the grids then hold
    // them once again.
    p.commands->Execute(CDeviceDataCommands::kAddDeviceDataToGrid);
    if (p.doc->m_FilterLists.GetTotalCount() != int(2 * taken.filters.size()))
        std::abort();
    p.commands->Execute(CDeviceDataCommands::kReplaceGridWithDeviceData);
    messages.texts.clear();
    return taken;
}

// Where the text lines of a text start (a line ends at CR LF, LF or a lone CR), and the
// number (from 1) of the line that holds the byte at.
std::vector<std::size_t> LineStarts(const std::string& text)
{
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            starts.push_back(i + 1);
    if (starts.back() == text.size() && starts.size() > 1)
        starts.pop_back();
    return starts;
}
int LineOf(const std::vector<std::size_t>& starts, std::size_t at)
{
    return int(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin());
}

// The file edited once, and the lines it touched (numbers of the edited text, from 1); where a
// whole line was deleted or moved, the lines next to where it stood and where it now stands.
// written: the lines of the file as written that the edit touched (indices from 0); at: for
// each line as written, its index in the edited text (-1 for a line the edit touched).
struct CEdited
{
    std::string text;
    std::vector<int> lines;
    std::size_t writtenFrom = 0, writtenTo = 0;
    std::vector<long> at;
};

// data: the edit byte, two bytes of the line, one of the place, one of a length, the bytes.
CEdited Edit(const std::string& written, const std::uint8_t* data, std::size_t size)
{
    CEdited e;
    const std::vector<std::size_t> starts = LineStarts(written);
    const auto lineText = [&](std::size_t n)
    {
        const std::size_t from = starts[n];
        const std::size_t to = n + 1 < starts.size() ? starts[n + 1] : written.size();
        return written.substr(from, to - from);
    };
    const std::size_t nLine = (std::size_t(data[1]) << 8 | data[2]) % starts.size();
    const std::string line = lineText(nLine);
    const std::size_t at = starts[nLine] + std::size_t(data[3]) % (line.size() + 1);
    const std::size_t length = data[4];
    const std::string bytes(reinterpret_cast<const char*>(data) + 5, size - 5);
    e.text = written;
    e.writtenFrom = e.writtenTo = nLine;
    std::size_t from = at, to = at;
    // A whole line deleted (and put back at another place, moved): every other line keeps its
    // text, one up after it (and one down from where it went in).
    const auto wholeLine = [&](bool bMoved)
    {
        e.text.erase(starts[nLine], line.size());
        const std::vector<std::size_t> left = LineStarts(e.text);
        const std::size_t nLeft = e.text.empty() ? 0 : left.size();
        std::size_t put = nLeft;
        if (bMoved)
        {
            put = nLeft == 0 ? 0 : length % nLeft;
            e.text.insert(nLeft == 0 ? 0 : left[put], line);
        }
        e.at.assign(starts.size(), -1);
        for (std::size_t w = 0; w < starts.size(); ++w)
            if (w != nLine)
            {
                const std::size_t after = w < nLine ? w : w - 1;
                e.at[w] = long(after + (bMoved && after >= put ? 1 : 0));
            }
        // Next to where it stood, where it now stands and next to it (numbers from 1).
        const long total = long(LineStarts(e.text).size());
        std::vector<long> near = {long(nLine) - 1, long(nLine)};
        if (bMoved)
        {
            for (long& n : near)
                n += n >= long(put) ? 1 : 0;
            near.insert(near.end(), {long(put) - 1, long(put), long(put) + 1});
        }
        for (const long n : near)
            if (n >= 0 && n < total)
                e.lines.push_back(int(n) + 1);
    };
    switch (data[0] % 8)
    {
    case 0: // bytes inserted
        e.text.insert(at, bytes);
        to = at + bytes.size();
        break;
    case 1: // bytes deleted
        e.text.erase(at, length % 8 + 1);
        e.writtenTo =
            std::size_t(LineOf(starts, std::min(at + length % 8, written.size() - 1)) - 1);
        break;
    case 2: // bytes written over others
        e.text.replace(at, std::min(bytes.size(), e.text.size() - at), bytes);
        to = at + bytes.size();
        e.writtenTo = std::size_t(LineOf(starts, std::min(to, written.size()) - 1) - 1);
        break;
    case 3: // the line written twice
        e.text.insert(starts[nLine], line);
        from = to = starts[nLine] + line.size();
        break;
    case 4: // the line deleted
        wholeLine(false);
        return e;
    case 5: // the line moved before another
        wholeLine(true);
        return e;
    case 6: // the line split: both its parts
        e.text.insert(at, "\r\n");
        to = at + 3;
        break;
    default: // the line joined to the next
    {
        const std::size_t end = line.find_first_of("\r\n");
        if (end == std::string::npos)
            break;
        const std::size_t ends = line.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        e.text.erase(starts[nLine] + end, ends);
        from = to = starts[nLine] + end;
        e.writtenTo = std::min(nLine + 1, starts.size() - 1);
        break;
    }
    }
    const std::vector<std::size_t> edited = LineStarts(e.text);
    for (int n = LineOf(edited, from); n <= LineOf(edited, std::max(from, to ? to - 1 : 0)); ++n)
        e.lines.push_back(n);
    const long shift = long(edited.size()) - long(starts.size());
    e.at.assign(starts.size(), -1);
    for (std::size_t w = 0; w < starts.size(); ++w)
        if (w < e.writtenFrom)
            e.at[w] = long(w);
        else if (w > e.writtenTo)
            e.at[w] = long(w) + shift;
    return e;
}

// The plain text lines of a text.
std::vector<std::string> PlainLines(const std::string& text)
{
    std::vector<std::string> plain;
    for (const std::string& line : SplitDeviceDataText(text))
        plain.push_back(line.substr(0, line.size() - 2));
    return plain;
}

// The lines of each of the n filters (or restart sections) as the program writes them (indices
// from 0): the filter lines after the heading (a restart's section has its note in their place),
// then of the QZX2201/QZX2202 a register line of each bank, of the QZX2410/QZX6060 an entry of
// six lines after each channel line.
std::vector<std::vector<std::size_t>> FilterGroups(const std::vector<std::string>& text,
                                                   std::size_t n, bool bEq)
{
    const std::size_t h =
        std::size_t(std::find(text.begin(), text.end(), "!# Filter Parameters") - text.begin());
    std::vector<std::vector<std::size_t>> groups(n);
    for (std::size_t k = 0; k < n; ++k)
    {
        groups[k].push_back(h + 1 + k);
        if (bEq)
        {
            groups[k].push_back(h + 1 + n + k);
            groups[k].push_back(h + 1 + 2 * n + k);
        }
    }
    if (!bEq)
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i].rfind("! Channel Number ", 0) == 0)
                for (std::size_t k = 0; k < n; ++k)
                    for (std::size_t w = 0; w < 6; ++w)
                        groups[k].push_back(i + 1 + 6 * k + w);
    return groups;
}

// The edited lines and the lines of the filters the edit touched (numbers of the edited text):
// a message that names the filter line whose words the edit took, or the words whose filter
// line it took, names what the edit did.
std::vector<int> LinesToName(const CEdited& e, const std::vector<std::string>& written,
                             std::size_t nFilters, bool bEq)
{
    std::vector<int> lines = e.lines;
    for (const std::vector<std::size_t>& group : FilterGroups(written, nFilters, bEq))
    {
        if (std::none_of(group.begin(), group.end(),
                         [&e](std::size_t w) { return w >= e.writtenFrom && w <= e.writtenTo; }))
            continue;
        for (const std::size_t w : group)
            if (w < e.at.size() && e.at[w] >= 0)
                lines.push_back(int(e.at[w]) + 1);
    }
    return lines;
}

// The fields of a line after its first comma, each without the blanks and line end around it.
std::vector<std::string> FieldsAfterLabel(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t p = line.find(',');
    while (p != std::string::npos)
    {
        const std::size_t end = line.find(',', p + 1);
        std::string field = line.substr(p + 1, end == std::string::npos ? end : end - p - 1);
        field.erase(0, std::min(field.find_first_not_of(" \t\r\n"), field.size()));
        field.erase(std::min(field.find_last_not_of(" \t\r\n") + 1, field.size()));
        fields.push_back(field);
        p = end;
    }
    return fields;
}

// The one filter line the edit touched reads as the person wrote it: the restart took the
// sections written (the chip's words are the same), and the read-back the filters written but
// the one of the edited line, whose fields are the line's as written (a number as the grid
// writes it, to six decimals). A value edited within the chip's word precision changes no
// word, and nothing need be said of it.
bool ReadsAsEdited(const CTaken& taken, const CTaken& written, const CEdited& e)
{
    if (!taken.bOpened || taken.sections != written.sections || e.lines.size() != 1 ||
        taken.filters.size() != written.filters.size())
        return false;
    const std::vector<std::string> seen = PlainLines(e.text);
    const int n = e.lines[0];
    if (n < 1 || std::size_t(n) > seen.size() || seen[std::size_t(n - 1)].rfind("!# ", 0) != 0)
        return false;
    const std::vector<std::string> edited = FieldsAfterLabel(seen[std::size_t(n - 1)]);
    std::size_t nOther = 0;
    for (std::size_t k = 0; k < taken.filters.size(); ++k)
    {
        if (taken.filters[k] == written.filters[k])
            continue;
        if (++nOther > 1)
            return false;
        const std::vector<std::string> got = FieldsAfterLabel(taken.filters[k]);
        if (got.size() != edited.size())
            return false;
        // A number as the grid writes it, to six decimals; another field as written.
        const auto asGridWrites = [](const std::string& field)
        {
            char* end = nullptr;
            const double value = std::strtod(field.c_str(), &end);
            if (field.empty() || *end != '\0')
                return field;
            char formatted[64];
            std::snprintf(formatted, sizeof formatted, "%f", value);
            return std::string(formatted);
        };
        for (std::size_t i = 0; i < got.size(); ++i)
            if (asGridWrites(got[i]) != asGridWrites(edited[i]))
                return false;
    }
    return nOther == 1;
}

// A message names one of the lines of text (numbers from 1): "line <n> (" and its text.
bool NamesALine(const std::vector<std::string>& said, const std::string& text,
                const std::vector<int>& lines)
{
    const std::vector<std::string> seen = PlainLines(text);
    for (const std::string& message : said)
        for (const int n : lines)
            if (n >= 1 && std::size_t(n) <= seen.size() &&
                message.find("line " + std::to_string(n) + " (\"" + seen[std::size_t(n - 1)] +
                             "\")") != std::string::npos)
                return true;
    return false;
}

// The fixed settings of the QZX2201/QZX2202 data as the program writes them.
const char* const kSettings[][3] = {{"4", "-6.0", "Volume"},
                                    {"5", "0.0", "Treble"},
                                    {"6", "0.0", "Bass"},
                                    {"7", "-12.0", "Mixer1"},
                                    {"$8", "-70.0", "Mixer2"}};

// A setting line the edit touched that a person still reads as that setting (its register first
// and its name where its level stood or right after it), but not as written (its register, its
// level and its name, parted by blanks or tabs, a note after them): the lines (numbers from 1)
// that a message must name.
std::vector<int> SettingsToName(const CEdited& e, const std::vector<std::string>& written)
{
    const std::vector<std::string> edited = PlainLines(e.text);
    std::vector<int> toName;
    for (std::size_t w = e.writtenFrom; w <= e.writtenTo && w < written.size(); ++w)
        for (const auto& setting : kSettings)
        {
            if (written[w] != std::string(setting[0]) + " " + setting[1] + " " + setting[2])
                continue;
            for (const int n : e.lines)
            {
                if (n < 1 || std::size_t(n) > edited.size())
                    continue;
                const std::string& line = edited[std::size_t(n - 1)];
                std::vector<std::string> words;
                std::string word;
                for (const char c : line + " ")
                    if (c == ' ' || c == '\t' || c == ',' || c == ';' || c == ':')
                    {
                        if (!word.empty())
                            words.push_back(word);
                        word.clear();
                    }
                    else
                        word += c;
                const auto isName = [&](const std::string& w2)
                {
                    return w2.size() == std::strlen(setting[2]) &&
                           std::equal(w2.begin(), w2.end(), setting[2],
                                      [](char a, char b)
                                      { return std::tolower(a) == std::tolower(b); });
                };
                // Its register first and its name where the level stood or after it.
                const bool bPersonReads =
                    line.rfind(std::string(setting[0]) + " ", 0) == 0 &&
                    std::any_of(words.begin() + std::min<std::ptrdiff_t>(2, std::ssize(words)),
                                words.begin() + std::min<std::ptrdiff_t>(4, std::ssize(words)),
                                isName);
                // Read as written: its register, a level and its name, a note after them.
                char* end = nullptr;
                const bool bAsWritten = words.size() >= 3 && words[0] == setting[0] &&
                                        words[2] == setting[2] && !words[1].empty() &&
                                        (std::strtod(words[1].c_str(), &end), *end == '\0');
                if (bPersonReads && !bAsWritten)
                    toName.push_back(n);
            }
        }
    return toName;
}

// What the messages say the commands take of a filter line they name as one whose words stand
// on no line, they take: no section of its words where the restart takes none, its filter
// where Add and Replace take it. A line named is the filter line k of the data as written where
// it holds its text (groups, written: the data as written). labels: each written filter's
// label and what it is to the chip (FiltersOf); chain: the restart's sections of the data as
// written, in the order of its filters.
bool DoesWhatItSays(const CTaken& taken, const std::vector<CSection>& chain,
                    const std::vector<std::vector<std::size_t>>& groups,
                    const std::vector<std::string>& written,
                    const std::map<std::string, std::string>& labels)
{
    const std::string lostWords = "\") gives a filter whose words stand on no line";
    for (const std::string& message : taken.said)
        for (std::size_t p = message.find(lostWords); p != std::string::npos;
             p = message.find(lostWords, p + 1))
        {
            const std::size_t quote = message.rfind("(\"", p);
            const std::size_t itemEnd = std::min(message.find('\n', p), message.size());
            if (quote == std::string::npos)
                continue;
            const std::string line = message.substr(quote + 2, p - quote - 2);
            const std::string item = message.substr(p, itemEnd - p);
            for (std::size_t k = 0; k < groups.size() && k < chain.size(); ++k)
            {
                if (groups[k][0] >= written.size() || written[groups[k][0]] != line)
                    continue;
                if (item.find("the additive restart takes no words of it") != std::string::npos &&
                    std::count(chain.begin(), chain.end(), chain[k]) == 1 &&
                    std::count(taken.sections.begin(), taken.sections.end(), chain[k]) > 0)
                    return false;
                const std::size_t comma = line.find(',');
                const auto label = labels.find(
                    line.substr(3, comma == std::string::npos ? std::string::npos : comma - 3));
                if (item.find("Add and Replace Filter Parameters Grid Data take it") !=
                        std::string::npos &&
                    label != labels.end() &&
                    std::find(taken.filters.begin(), taken.filters.end(), label->second) ==
                        taken.filters.end())
                    return false;
            }
        }
    return true;
}
} // namespace

// The text lines of the lines, as a file of them holds them.
std::vector<std::string> TextLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return SplitDeviceDataText(text);
}

// A loudness filter other than the one written merged into the data opened after the edit, as
// the loudness design of the data's chip merges it when the filter is added to the data file:
// the QZX2202's registers 21 and 22 into ".eq" data (none into the QZX2201's, which is left as it
// was, and told), the family's block into its data. The loudness lines are then the new ones,
// the family's block once, and every other line of the edited file stays, in its order: the
// loudness lines the program wrote (region: their text line indices in the edited file) are
// replaced, and a filter joined to one of them stays on a line of its own ("!# "). Otherwise a
// message, of the open or the merge, names a line the edit touched, or any line where it deleted
// or moved one (touched: names, as the other checks take them).
void CheckLoudnessMerge(CProgram& p, CRecordingMessageBox& messages, const CEdited& e,
                        const std::vector<std::size_t>& region, std::vector<std::string> said,
                        std::vector<int> touched, bool bRegionTouched, bool bMoved)
{
    const std::vector<std::string> opened = TextLines(p.Lines());
    const std::vector<std::string> edited = SplitDeviceDataText(e.text);
    if (opened != edited)
        return; // the open took other lines than the file's (it was refused)
    const int nData = p.IsEq() ? p.doc->m_EqFileStatus.m_nDevice : p.family->m_FileStatus.m_nDevice;
    CDigitalSectionDesigner designer;
    CFakeLoudnessDocument document;
    CFakeDeviceData data;
    data.lines = p.Lines();
    data.nDevice = nData;
    messages.texts.clear();
    std::string name;
    std::vector<std::string> loudness;
    if (p.IsEq())
    {
        CQZX2202LoudnessManager manager(&designer);
        manager.SetDocument(&document);
        manager.SetDeviceData(&data);
        if (!manager.AddLoudnessCoefficients(0.25, -0.125, 0.0625, 0.5, -0.25, 1, 1, name) ||
            !manager.AddToDataFile(kLoudnessCoeff, name))
            std::abort();
        loudness = TextLines(manager.DataFileLines());
    }
    else
    {
        CQZX2410_LoudnessManager manager(&designer, [nData] { return nData == kDeviceQZX6060; });
        manager.SetDocument(&document);
        manager.SetManager(&data);
        if (!manager.AddLoudnessCoefficients(0.25, -0.125, 0.0625, 0.5, -0.25, 1, 1, name) ||
            !manager.AddGainOffset(0.75, -0.25, 2.0, 0.5, name) ||
            !manager.AddToDataFile(kLoudnessCoeff, name))
            std::abort();
        loudness = TextLines({manager.LoudnessText()});
    }
    const std::vector<std::string> merged = TextLines(data.lines);
    said.insert(said.end(), messages.texts.begin(), messages.texts.end());
    messages.texts.clear();
    if (nData == kDeviceQZX2201)
    {
        Check(merged == opened &&
                  std::any_of(said.begin(), said.end(),
                              [](const std::string& text)
                              { return text.find("left out of the device data") != std::string::npos; }),
              "the QZX2202's loudness left out of the QZX2201's data", said);
        return;
    }
    // The merged lines without the new loudness lines (the family's block once) and the filter
    // lines set apart.
    std::vector<std::string> rest;
    int blocks = 0;
    for (std::size_t i = 0; i < merged.size();)
    {
        if (!p.IsEq() && i + loudness.size() <= merged.size() &&
            std::equal(loudness.begin(), loudness.end(), merged.begin() + std::ptrdiff_t(i)))
        {
            ++blocks;
            i += loudness.size();
            continue;
        }
        if (p.IsEq() && std::find(loudness.begin(), loudness.end(), merged[i]) != loudness.end())
        {
            ++blocks;
            ++i;
            continue;
        }
        rest.push_back(merged[i++]);
    }
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < edited.size(); ++i)
        if (std::find(region.begin(), region.end(), i) == region.end())
            kept.push_back(edited[i]);
    // The filter lines a merge sets apart from a line it takes out.
    std::vector<std::string> apart;
    std::size_t k = 0;
    for (const std::string& line : rest)
        if (k < kept.size() && line == kept[k])
            ++k;
        else
            apart.push_back(line);
    // A line moved among the loudness lines (one more is taken as theirs) may stay.
    const bool bAsWritten =
        (p.IsEq() ? blocks >= 2 : blocks == 1) && k == kept.size() &&
        std::all_of(apart.begin(), apart.end(),
                    [&](const std::string& line)
                    {
                        return line.rfind("!# ", 0) == 0 ||
                               (bMoved && std::any_of(region.begin(), region.end(),
                                                      [&](std::size_t i)
                                                      { return edited[i] == line; }));
                    });
    // Where the edit touched the loudness lines, a line of them is named with it.
    if (bRegionTouched)
        for (const std::size_t i : region)
            touched.push_back(int(i) + 1);
    if (!(bAsWritten || (!e.lines.empty() && NamesALine(said, e.text, touched)) ||
          (e.lines.empty() && NamesALine(said, e.text, {}))))
    {
        // What the merge left, for the report.
        for (const std::string& line : merged)
            said.push_back("merged: " + line);
        for (const std::size_t i : region)
            said.push_back("written loudness: " + edited[i]);
        Check(false, "the loudness merged after the edit", said);
    }
    // Never two blocks.
    Check(p.IsEq() || blocks == 1, "one loudness block", said);
}

// The additive restart from the data of two filters, applied: its two sections go first in the
// chain of every device data the program generates next.
constexpr std::size_t kRestartSections = 2;
void ApplyRestart(CProgram& program, CRecordingMessageBox& messages, CScriptedFileDialogs& dialogs,
                  const std::string& path)
{
    std::istringstream in("EQ-1, 6.000000, 300.000000, 3000.000000, No, Yes, 1\n"
                          "HPB-1, 60.000000, Yes, 2\n");
    CFilterParameterFile::ReadFilters(program.doc->m_FilterLists, in,
                                      program.doc->m_nSamplingFrequency);
    program.commands->Execute(CDeviceDataCommands::kGenerateDeviceData);
    dialogs.requests.clear();
    dialogs.answers = {path};
    Check(program.commands->OnFileSaveAsDeviceData(), "restart data saved", messages.texts);
    dialogs.answers = {path};
    program.commands->Execute(CDeviceDataCommands::kOpenDeviceData);
    program.commands->Execute(CDeviceDataCommands::kAdditiveRestartFromDeviceData);
    Check(messages.texts.empty() &&
              program.doc->m_RestartNumerators.GetSize() == int(kRestartSections),
          "restart applied", messages.texts);
    program.doc->m_FilterLists.RemoveAll();
    program.Lines().clear();
}

// The data as generated, as a person varies what the program wrote: its Sample Rate line
// deleted; of the QZX2410/QZX6060, its entries written again for a second channel.
void Vary(std::vector<std::string>& lines, bool bNoRateLine, bool bTwoChannels)
{
    if (bNoRateLine)
        std::erase_if(lines,
                      [](const std::string& line) { return line.rfind("! Sample Rate", 0) == 0; });
    if (!bTwoChannels)
        return;
    const auto channel = std::find(lines.begin(), lines.end(), "! Channel Number 1\r\n");
    if (channel == lines.end())
        return;
    // The second channel's entries right after the first's, before the loudness lines, as a
    // person adds a channel: the loudness lines stay the file's last.
    std::vector<std::string> second = {"! Channel Number 2\r\n"};
    auto k = channel + 1;
    for (; k != lines.end() && k->rfind("Q", 0) == 0; ++k)
        second.push_back(*k);
    lines.insert(k, second.begin(), second.end());
}

// Each filter of the lists by its label, as FiltersOf gives it.
std::map<std::string, std::string> FiltersByLabel(CFilterLists& lists)
{
    std::map<std::string, std::string> labels;
    lists.ForEach(
        [&labels](EFilterKind kind, auto& list)
        {
            for (int i = 0; i < list.GetSize(); ++i)
            {
                std::string text;
                list.GetAt(i)->FormatLine(text);
                const std::size_t comma = std::min(text.find(','), text.size());
                labels[text.substr(0, comma)] = std::to_string(int(kind)) + text.substr(comma);
            }
        });
    return labels;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    SilenceFuzzReports();
    const EDeviceId kChips[] = {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060};
    const EDeviceId id = kChips[data[0] & 3];
    const bool bEq = id == kDeviceQZX2201 || id == kDeviceQZX2202;
    const bool bLoudness = (data[0] & 4) != 0 && id != kDeviceQZX2201;
    const char* filters = kFilterSets[(data[0] >> 3) & 7];
    const bool bRestart = (data[0] & 0x40) != 0;
    const bool bTwoChannels = (data[0] & 0x80) != 0 && !bEq;
    // The rate: bits 3 and 4 of the edit byte.
    const int kRates[] = {48000, 44100, 96000, 48000};
    const int nVariant = (data[1] >> 3) & 3;
    const int nRate = kRates[nVariant];
    const bool bNoRateLine = nVariant == 3;
    const int selector = (data[0] & 0x7F) | (bTwoChannels ? 0x80 : 0) | nVariant << 8;
    const std::string path = Folder() + "/written" +
                             (id == kDeviceQZX2410   ? ".EQ241X"
                              : id == kDeviceQZX6060 ? ".EQ606X"
                                                     : ".eq");
    const std::string edited = Folder() + "/edited" + path.substr(path.rfind('.'));
    // The data as the program writes it (a restart applied or not), a loudness block merged
    // into it, and what the program takes from it: made once for each selector.
    static std::map<int, std::pair<std::string, CTaken>> s_Written;

    CFuzzServices services(Folder());
    CRecordingMessageBox& messages = services.messages;
    CScriptedFileDialogs& dialogs = services.dialogs;
    CProgram program(id, nRate);
    const bool bFirst = !s_Written.contains(selector);
    if (bFirst && bRestart)
        ApplyRestart(program, messages, dialogs,
                     Folder() + "/restart" + path.substr(path.rfind('.')));
    std::istringstream in(filters);
    CFilterParameterFile::ReadFilters(program.doc->m_FilterLists, in, nRate);
    const std::map<std::string, std::string> labels = FiltersByLabel(program.doc->m_FilterLists);

    if (bFirst)
    {
        program.commands->Execute(CDeviceDataCommands::kGenerateDeviceData);
        if (bLoudness)
            MergeLoudness(program.Lines(), id);
        Vary(program.Lines(), bNoRateLine, bTwoChannels);
        dialogs.requests.clear();
        dialogs.answers = {path};
        Check(program.commands->OnFileSaveAsDeviceData(), "saved", messages.texts);
        messages.texts.clear();
        const CTaken asWritten = TakeFrom(program, messages, dialogs, path);
        Check(asWritten.bOpened && Silent(asWritten, bTwoChannels) &&
                  asWritten.sections.size() ==
                      asWritten.filters.size() + (bRestart ? kRestartSections : 0),
              "data as written", asWritten.said);

        // Written back from the grids and saved with a new NAME and date line: it opens
        // again as written, and the commands say what they said of it.
        program.commands->Execute(CDeviceDataCommands::kReplaceDeviceDataWithGrid);
        const std::string resaved = Folder() + "/resaved" + path.substr(path.rfind('.'));
        dialogs.requests.clear();
        dialogs.answers = {resaved};
        CTaken replaced;
        replaced.sections = asWritten.sections;
        replaced.filters = asWritten.filters;
        replaced.said = messages.texts;
        Check(Silent(replaced, bTwoChannels), "replaced", messages.texts);
        messages.texts.clear();
        Check(program.commands->OnFileSaveAsDeviceData() && messages.texts.empty(), "resaved",
              messages.texts);
        const CTaken again = TakeFrom(program, messages, dialogs, resaved);
        Check(Silent(again, bTwoChannels) && again == asWritten, "opened again", again.said);
        s_Written[selector] = {ReadFuzzFile(path), asWritten};
    }
    const auto& [written, asWritten] = s_Written.at(selector);

    // One edit.
    const CEdited e = Edit(written, data + 1, size - 1);
    std::ofstream(edited, std::ios::binary | std::ios::trunc) << e.text;
    const CTaken taken = TakeFrom(program, messages, dialogs, edited);
    std::string edits = "edited, lines";
    for (const int n : e.lines)
        edits += " " + std::to_string(n);
    const std::vector<std::string> writtenLines = PlainLines(written);
    const std::vector<int> toName = LinesToName(e, writtenLines, asWritten.chain.size(), bEq);
    Check(taken == asWritten || NamesALine(taken.said, e.text, toName) ||
              (taken.said.empty() && ReadsAsEdited(taken, asWritten, e)),
          edits.c_str(), taken.said);
    // A setting a person still reads as one, but not as written, is named.
    if (const std::vector<int> settings = SettingsToName(e, writtenLines); !settings.empty())
        Check(NamesALine(taken.said, e.text, settings), "a setting edited", taken.said);
    Check(DoesWhatItSays(taken, asWritten.chain,
                         FilterGroups(writtenLines, asWritten.chain.size(), bEq), writtenLines,
                         labels),
          "what is said is done", taken.said);
    // The loudness lines the program wrote: merged last, the file's last text lines (of the
    // QZX2202 its registers 21 and 22, of the family its block). In the edited file they stand
    // as many lines later as the edit added before them.
    if (taken.bOpened)
    {
        const std::size_t nWritten = LineStarts(written).size();
        const std::size_t nEdited = LineStarts(e.text).size();
        const std::size_t nLoudness =
            !bLoudness ? 0 : id == kDeviceQZX2202 ? 2 : id == kDeviceQZX2410 ? 6 : 14;
        const std::size_t start = nWritten - nLoudness;
        // An edit before them leaves them the last lines; one among them leaves the lines before
        // them as they were. A line moved may have gone among them: one line more is theirs.
        const bool bMoved = data[1] % 8 == 5;
        const bool bInside = e.writtenTo >= start || bMoved;
        const std::size_t from = std::min(
            !bInside ? nEdited - std::min(nLoudness, nEdited)
            : bMoved ? nEdited - std::min(nLoudness + 1, nEdited)
                     : start,
            nEdited);
        std::vector<std::size_t> region;
        for (std::size_t i = from; i < nEdited && nLoudness > 0; ++i)
            region.push_back(i);
        CheckLoudnessMerge(program, messages, e, region, taken.said, toName, bInside, bMoved);
    }
    return 0;
}
