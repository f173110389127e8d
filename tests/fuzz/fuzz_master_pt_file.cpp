// Feeds arbitrary text to the master point reader: a text that is no master point file is
// refused at a line of it, otherwise every section goes into a grid. A section name counts
// in any letter case and with blanks and tabs around it; the first section of a name is
// read. Each section's rows are its point lines as written: lines whose first field is a
// number, their first two fields read whole (every field of the line a finite number), in
// bounds: a frequency from 0.001 Hz to 10 MHz and an amplitude from -1000 dB to 1000 dB.
// Blank lines and notes give no row, and the notes are named exactly when there are some;
// no point goes into a section, or past one, without a word: the last note before points
// of a section read is named with that section, and a second section of a name that points
// follow is named as not read. The point lines of a section read that hold more than two
// numbers are named by their lines as the file opens, exactly those. The writer puts the
// points out so that they read back as the same points, to the six decimals written. What the
// reader names as not written back is empty exactly when the text written keeps all the file held
// (WritesBackAllItHolds), and names the notes, further numbers and second sections the file holds;
// the text written holds nothing that is not written back.
//
// Master points written and edited (WrittenRows): the three grids' points, drawn from the
// bytes, are written by the program's writer, and a person edits one point line. An edit that
// keeps the numbers as written opens with the points written and names nothing; any other
// opens with the points written, or names the edited line: the file is refused at it, or the
// message of the open names it where its point is not the one written.
#include "document/MasterPointGrid.h"
#include "document/MasterPtFile.h"
#include "document/TextFile.h"
#include "graph/Assert.h"
#include "tests/document/MasterPointTyping.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/MasterPointContent.h"
#include "tests/fuzz/StrictRow.h"
#include "tests/fuzz/WrittenRows.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
void Quiet(const char*, const char*, int) {}

struct CPointRow
{
    double f, a;
    bool operator==(const CPointRow&) const = default;
};

// The points of a grid's data rows; a point outside what a master point holds stops the run.
std::vector<CPointRow> CheckedPoints(const CMemoryMasterPointGrid& grid)
{
    if (grid.Cell(grid.GetRows() - 1, 0) != "*")
        std::abort();
    std::vector<CPointRow> points;
    for (int row = 1; row + 1 < grid.GetRows(); ++row)
    {
        const double f = grid.GetFrequency(row), a = grid.GetAmplitude(row);
        if (!(f >= 0.001 && f <= 1e7) || !(a >= -1000.0 && a <= 1000.0))
            std::abort();
        points.push_back({f, a});
    }
    return points;
}

// The sentence that names a line that points follow: a note, whose points were read into
// the section, or a second section of a name, whose points were not.
std::string PointsAfter(int nLine, std::string_view line, int section, bool bNote)
{
    static const char* const kNames[] = {"Desired Response", "Upper Tolerance", "Lower Tolerance"};
    line = line.substr(0, line.find('\0'));
    const std::size_t first = std::min(line.find_first_not_of(" \t"), line.size());
    std::string text(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
    if (text.size() > 40)
        text = text.substr(0, 40) + "...";
    const std::string start = "The points after line " + std::to_string(nLine) + " (\"" + text;
    return bNote ? start + "\"), which is no section name, were read into \"" +
                       kNames[section - 1] + "\"."
                 : start +
                       "\") were not read: that line names a section a second time, and "
                       "the points of the first \"" +
                       kNames[section - 1] + "\" section were read.";
}

// The points of a section as its lines write them, whether the file holds notes, and the
// sentences that name the lines that points follow.
std::vector<CPointRow> WrittenPoints(const std::string& text, int section, bool& bNotes,
                                     std::vector<std::string>& before)
{
    std::vector<CPointRow> points;
    std::string pending;
    bNotes = false;
    before.clear();
    ForEachMasterPointLine(
        text,
        [&](int nLine, std::string_view line, int named, int nSection, bool bRead)
        {
            if (named)
            {
                pending = bRead ? std::string() : PointsAfter(nLine, line, named, false);
                return;
            }
            if (!IsNumberLine(line))
            {
                bNotes = true;
                if (bRead)
                    pending = PointsAfter(nLine, line, nSection, true);
                return;
            }
            const std::optional<std::vector<double>> fields = StrictFields(line);
            if (!fields || fields->size() < 2 || nSection == 0)
                std::abort();
            if (!pending.empty())
                before.push_back(pending);
            pending.clear();
            if (bRead && nSection == section)
                points.push_back({(*fields)[0], (*fields)[1]});
        });
    return points;
}

bool ReadAll(const std::string& text, CMemoryMasterPointGrid (&grids)[3], std::string* pNote,
             std::string* pNotWrittenBack = nullptr)
{
    CMasterPtFile file;
    if (!file.OpenText(text, "fuzz.mpt"))
    {
        // UTF-16 that does not decode is named as such, at no line.
        std::string ascii;
        if (file.GetErrorLine() == 0 && Utf16Form(text, ascii) == EUtf16Form::kOther &&
            file.GetError().find("UTF-16") != std::string::npos)
            return false;
        // A text that is no master point file is refused at a line of it.
        const std::size_t nLines = CTextLines(text).size();
        if (file.GetErrorLine() < 1 ||
            std::size_t(file.GetErrorLine()) > std::max<std::size_t>(nLines, 1) ||
            file.GetError().empty())
            std::abort();
        return false;
    }
    for (int section = 1; section <= 3; ++section)
        file.ReadSection(section, &grids[section - 1]);
    if (pNote)
        *pNote = file.GetSkippedLinesNote();
    if (pNotWrittenBack)
        *pNotWrittenBack = file.GetNotWrittenBack();
    file.Close();
    return true;
}

// The grids' points drawn from the bytes, written, a point line edited, opened; the oracle
// above checked.
void CheckWrittenAndEdited(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes bytes(data, size);
    CMemoryMasterPointGrid written[3];
    std::vector<CPointRow> points[3];
    for (int section = 0; section < 3; ++section)
    {
        std::vector<std::pair<double, double>> typed;
        for (unsigned i = 0, n = bytes.Byte() % 8; i < n; ++i)
            typed.emplace_back(bytes.LogBetween(0.001, 1e7), bytes.Between(-1000.0, 1000.0));
        TypeMasterPoints(written[section], typed);
        for (const auto& [f, a] : typed)
            points[section].push_back({SixDecimals(f), SixDecimals(a)});
    }
    const EPersonEdit edit = EPersonEdit(bytes.Byte() % unsigned(EPersonEdit::kCount));
    const unsigned pick = bytes.Byte();
    CMasterPtFile writer;
    std::string path = "/dev/null";
    writer.OpenForWrite(path, false);
    for (int section = 1; section <= 3; ++section)
        if (!writer.WriteSection(section, &written[section - 1]))
            std::abort();
    std::vector<std::string> lines = LinesOfText(writer.GetText());
    std::vector<int> pointLines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (MasterPointSectionOf(lines[i]) == 0)
            pointLines.push_back(int(i) + 1);
    if (pointLines.empty())
        return;
    const int nEdited = pointLines[pick % pointLines.size()];
    lines[std::size_t(nEdited - 1)] = EditedLine(lines[std::size_t(nEdited - 1)], edit, pick / 3);
    const std::string text = TextOfLines(lines);

    CMasterPtFile file;
    if (!file.OpenText(text, "edited.mpt"))
    {
        if (KeepsTheNumbers(edit) || file.GetErrorLine() != nEdited)
            std::abort();
        return;
    }
    CMemoryMasterPointGrid read[3];
    for (int section = 1; section <= 3; ++section)
        file.ReadSection(section, &read[section - 1]);
    const std::string note = file.GetSkippedLinesNote();
    bool bAsWritten = true;
    for (int section = 0; section < 3; ++section)
        bAsWritten = bAsWritten && CheckedPoints(read[section]) == points[section];
    if (KeepsTheNumbers(edit) ? !bAsWritten || !note.empty()
                              : !bAsWritten && !NamesLine(note, nEdited))
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mclSetAssertionHandler(&Quiet);
    CheckWrittenAndEdited(data, size);
    std::string text(data, data + size);
    // UTF-16 of ASCII characters reads as its text, which the checks below take; other UTF-16
    // is read or named as UTF-16; a text of ASCII characters reads alike in UTF-16.
    std::string ascii;
    const EUtf16Form form = Utf16Form(text, ascii);
    if (form == EUtf16Form::kOther)
    {
        CMemoryMasterPointGrid any[3];
        ReadAll(text, any, nullptr);
        return 0;
    }
    const std::string utf16 = form == EUtf16Form::kAscii ? text
                              : IsAsciiText(text)        ? SomeUtf16Of(text, unsigned(size))
                                                         : std::string();
    if (form == EUtf16Form::kAscii)
        text = ascii;
    CMemoryMasterPointGrid grids[3];
    std::string note, notWrittenBack;
    const bool bRead = ReadAll(text, grids, &note, &notWrittenBack);
    if (!utf16.empty())
    {
        CMasterPtFile plain, wide;
        if (plain.OpenText(text, "fuzz.mpt") != wide.OpenText(utf16, "fuzz.mpt") ||
            plain.GetErrorLine() != wide.GetErrorLine() || plain.GetError() != wide.GetError())
            std::abort();
        CMemoryMasterPointGrid wideGrids[3];
        for (int section = 1; bRead && section <= 3; ++section)
        {
            wide.ReadSection(section, &wideGrids[section - 1]);
            if (CheckedPoints(wideGrids[section - 1]) != CheckedPoints(grids[section - 1]))
                std::abort();
        }
    }
    // Its lines written by another program read alike.
    CMemoryMasterPointGrid others[3];
    std::string otherNote, otherNotWrittenBack;
    if (ReadAll(InOtherLineForm(text), others, &otherNote, &otherNotWrittenBack) != bRead ||
        otherNote != note || otherNotWrittenBack != notWrittenBack)
        std::abort();
    for (int section = 0; bRead && section < 3; ++section)
        if (CheckedPoints(others[section]) != CheckedPoints(grids[section]))
            std::abort();
    if (!bRead)
        return 0;
    // Every row is a point line of its section, read as written; the lines that points
    // follow are named, the first ten of them, each once.
    for (int section = 1; section <= 3; ++section)
    {
        bool bNotes = false;
        std::vector<std::string> before;
        const std::vector<CPointRow> written = WrittenPoints(text, section, bNotes, before);
        const std::vector<CPointRow> taken = CheckedPoints(grids[section - 1]);
        // The numbers after a point's two are named as the file opens, on exactly their lines.
        const std::vector<int> further = FurtherNumberLines(text);
        const std::string furtherSentence =
            further.empty() ? std::string()
                            : "The numbers after the first two on " + NamedLines(further) +
                                  " were not read: a point line holds a frequency and an "
                                  "amplitude, and a save does not write further numbers back.";
        if (written.size() != taken.size() ||
            (bNotes || !before.empty() || !further.empty()) == note.empty() ||
            (further.empty() ? note.find(kFurtherNumbersNamed) != std::string::npos
                             : note.find(furtherSentence) == std::string::npos))
            std::abort();
        std::string ending = !before.empty()   ? ""
                             : further.empty() ? "any other text is read as a note."
                                               : furtherSentence;
        for (std::size_t i = 0; i < before.size() && i < 10; ++i)
            ending += (i ? "  " : "") + before[i];
        if (before.size() > 10)
            ending +=
                "  The same holds for " + std::to_string(before.size() - 10) + " more such lines.";
        if (!note.empty() && (note.size() < ending.size() ||
                              note.compare(note.size() - ending.size(), ending.size(), ending)))
            std::abort();
        // A grid holds six decimals.
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (SixDecimals(written[i].f) != taken[i].f || SixDecimals(written[i].a) != taken[i].a)
                std::abort();
    }
    CMasterPtFile writer;
    std::string path = "/dev/null";
    writer.OpenForWrite(path, false);
    std::vector<CPointRow> taken[3];
    for (int section = 1; section <= 3; ++section)
    {
        taken[section - 1] = CheckedPoints(grids[section - 1]);
        if (!writer.WriteSection(section, &grids[section - 1]))
            std::abort();
    }

    // Nothing is named as not written back exactly when the text written keeps all the file
    // held, and what is named is what it holds beside its points.
    const CMasterPointContent held = MasterPointContentOf(text);
    const auto names = [&notWrittenBack](const char* what)
    { return notWrittenBack.find(what) != std::string::npos; };
    if (notWrittenBack.empty() != WritesBackAllItHolds(text, writer.GetText()) ||
        names("the note") != held.bNotes ||
        names("the numbers after the first two on ") != held.bFurtherNumbers ||
        names("the points of the section named a second time on ") != held.bRepeatedSection)
        std::abort();

    // What is written reads back as the same points, to the six decimals of "%lf", and holds
    // nothing that a save would not write back.
    CMemoryMasterPointGrid again[3];
    std::string againNotWrittenBack;
    if (!ReadAll(writer.GetText(), again, nullptr, &againNotWrittenBack) ||
        !againNotWrittenBack.empty())
        std::abort();
    for (int section = 0; section < 3; ++section)
    {
        const std::vector<CPointRow> back = CheckedPoints(again[section]);
        if (back.size() != taken[section].size())
            std::abort();
        for (std::size_t i = 0; i < back.size(); ++i)
            if (!(std::fabs(back[i].f - taken[section][i].f) <= 0.50001e-6) ||
                !(std::fabs(back[i].a - taken[section][i].a) <= 0.50001e-6))
                std::abort();
    }
    return 0;
}
