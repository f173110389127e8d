#include "document/MasterPtFile.h"

#include "document/DocumentStrings.h"
#include "document/MasterPtGridRows.h"
#include "document/RowWidths.h"
#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/PointBounds.h"
#include "graph/ResourceString.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

CMasterPtFile::CMasterPtFile()
    : m_DialogTexts{CResourceString(IDS_MASTER_PT_EXTENSION),
                    CResourceString(IDS_MASTER_PT_FILTER)},
      m_strOpenFileName(CResourceString(IDS_MASTER_PT_OPEN_NAME)),
      m_strSectionNames{CResourceString(IDS_DESIRED_SECTION),
                        CResourceString(IDS_UPPER_TOLERANCE_SECTION),
                        CResourceString(IDS_LOWER_TOLERANCE_SECTION)}
{
}

std::string CMasterPtFile::SectionName(int nSection) const
{
    if (nSection < kDesiredResponse || nSection > kLowerTolerance)
    {
        MORVANE_CHECK(false);
        return {};
    }
    return m_strSectionNames[nSection - 1];
}

int CMasterPtFile::SectionOf(std::string_view line) const
{
    const std::string_view name = Trimmed(line);
    for (int nSection = kDesiredResponse; nSection <= kLowerTolerance; ++nSection)
        if (EqualNoCase(name, m_strSectionNames[nSection - 1]))
            return nSection;
    return 0;
}

bool CMasterPtFile::IsPointLine(std::string_view line) const
{
    return SectionOf(line) == 0;
}

bool CMasterPtFile::OpenForRead(std::string& path)
{
    m_strError.clear();
    m_nErrorLine = 0;
    if (!MORVANE_CHECK(m_State == EState::Closed) ||
        !AskFilePath(false, m_DialogTexts, path, m_strOpenFileName))
        return false;
    CTextLines lines;
    if (!ReadTextFileLines(path, lines, m_strError))
        return false;
    return TakeLines(std::move(lines), path);
}

bool CMasterPtFile::OpenText(const std::string& text, const std::string& name)
{
    if (!MORVANE_CHECK(m_State == EState::Closed))
        return false;
    m_strError.clear();
    CTextLines lines;
    if (!TextFileLines(text, name, lines, m_strError))
        return false;
    return TakeLines(std::move(lines), name);
}

bool CMasterPtFile::Refuse(int nLine, const std::string& text)
{
    m_nErrorLine = nLine;
    m_strError = text;
    return false;
}

bool CMasterPtFile::TakeLines(CTextLines lines, const std::string& path)
{
    m_nErrorLine = 0;
    m_SkippedLines.clear();
    m_LinesBeforePoints.clear();
    m_FurtherNumberLines.clear();
    // The whole file is checked before any grid takes a point: every line is blank, a
    // section name, a note or a point that reads as written.
    int nSection = 0;
    bool bSectionRead = false; // the section's points are the ones ReadSection takes
    bool bSeen[3] = {false, false, false};
    // The line the next points follow, when they are to be named: the last note before
    // them, or a second section of a name.
    std::optional<CLineBeforePoints> before;
    // The first line that refuses the file; a point line that may hold a number written
    // with a comma is known only once every point line is counted (CRowWidths).
    int nRefusedLine = 0;
    std::string refusal;
    const auto refuse = [&](int nAt, const std::string& text)
    {
        if (nRefusedLine == 0)
        {
            nRefusedLine = nAt;
            refusal = text;
        }
    };
    CRowWidths widths;
    int nFirstLine = 0;
    int nLine = 0;
    for (const std::string_view line : lines)
    {
        ++nLine;
        if (IsBlankLine(line))
            continue;
        if (nFirstLine == 0)
            nFirstLine = nLine;
        if (const int nNamed = SectionOf(line))
        {
            nSection = nNamed;
            bSectionRead = !bSeen[nNamed - 1];
            bSeen[nNamed - 1] = true;
            // The points of a second section of a name are not read: the line is named
            // when points follow it.
            before.reset();
            if (!bSectionRead)
                before = CLineBeforePoints{nLine, Quotable(line), nSection, false};
        }
        else if (!IsNumberLine(line))
        {
            m_SkippedLines.push_back(nLine);
            if (bSectionRead)
                before = CLineBeforePoints{nLine, Quotable(line), nSection, true};
        }
        else if (nSection == 0)
            refuse(nLine, CResourceString(IDS_MASTER_PT_NO_SECTION));
        else
        {
            CDoublePoint point;
            CNumberRow row;
            const bool bPoint = ReadPointLine(line, point, row);
            if (row.fault == CNumberRow::kNone)
                widths.Take(row, nLine, line);
            if (!bPoint)
            {
                refuse(nLine, PointLineProblem(row));
                continue;
            }
            if (bSectionRead && row.nNumbers > 2)
                m_FurtherNumberLines.push_back(nLine);
            // No point goes into the section before a line that is no section name, or
            // past a section, without a word.
            if (before)
                m_LinesBeforePoints.push_back(*before);
            before.reset();
        }
    }
    // A line that holds more numbers than the lines around it, two of which may be one
    // number written with a comma, does not read as the person meant it.
    const CRowWidths::CJoined joined = widths.FirstJoined();
    if (joined.nLine && (!nRefusedLine || joined.nLine <= nRefusedLine))
        return Refuse(joined.nLine, CommaJoinedProblem(joined, widths.Usual()));
    if (nRefusedLine)
        return Refuse(nRefusedLine, refusal);
    if (nSection == 0)
        return Refuse(std::max(nFirstLine, 1), CResourceString(IDS_MASTER_PT_NO_SECTIONS));
    m_strPath = path;
    m_Lines = std::move(lines);
    m_State = EState::Reading;
    return true;
}

std::string CMasterPtFile::PointLineProblem(const CNumberRow& row)
{
    const std::string separator = SeparatorProblem(row);
    return separator.empty() ? std::string(CResourceString(IDS_MASTER_PT_BAD_LINE)) : separator;
}

std::string CMasterPtFile::GetSkippedLinesNote() const
{
    // The first lines are named, the rest counted.
    constexpr std::size_t kNamed = 10;
    std::string note;
    if (!m_SkippedLines.empty())
        note = FormatC(CResourceString(IDS_MASTER_PT_SKIPPED_LINES).c_str(),
                       NameLines(m_SkippedLines).c_str());
    // The numbers after a point's two are named as soon as the file opens, not only by the
    // question before a save replaces it.
    if (!m_FurtherNumberLines.empty())
        note += (note.empty() ? "The master point file was opened.  " : "  ") +
                FormatC(CResourceString(IDS_MASTER_PT_FURTHER).c_str(),
                        NameLines(m_FurtherNumberLines).c_str());
    for (std::size_t i = 0; i < m_LinesBeforePoints.size() && i < kNamed; ++i)
    {
        const CLineBeforePoints& before = m_LinesBeforePoints[i];
        const std::string section = SectionName(before.nSection);
        note += (note.empty() ? "" : "  ") +
                FormatC(CResourceString(before.bNote ? IDS_POINTS_AFTER_NOTE : IDS_REPEATED_SECTION)
                            .c_str(),
                        before.nLine, before.text.c_str(), section.c_str());
    }
    if (m_LinesBeforePoints.size() > kNamed)
        note += FormatC("  The same holds for %zu more such lines.",
                        m_LinesBeforePoints.size() - kNamed);
    return note;
}

std::string CMasterPtFile::GetNotWrittenBack() const
{
    std::vector<int> repeated;
    for (const CLineBeforePoints& before : m_LinesBeforePoints)
        if (!before.bNote)
            repeated.push_back(before.nLine);
    std::vector<std::string> parts;
    if (!m_SkippedLines.empty())
        parts.push_back((m_SkippedLines.size() == 1 ? "the note on " : "the notes on ") +
                        NameLines(m_SkippedLines));
    if (!m_FurtherNumberLines.empty())
        parts.push_back("the numbers after the first two on " + NameLines(m_FurtherNumberLines));
    if (!repeated.empty())
        parts.push_back("the points of the section named a second time on " + NameLines(repeated));
    return JoinAsList(parts);
}

bool CMasterPtFile::OpenForWrite(std::string& path, bool bAsk)
{
    m_strError.clear();
    if (!MORVANE_CHECK(m_State == EState::Closed))
        return false;
    if (bAsk)
    {
        std::string chosen;
        if (!AskFilePath(true, m_DialogTexts, chosen, path))
            return false;
        path = chosen;
    }
    if (path.empty())
        return false;
    m_strPath = path;
    m_Writer = CTextFileWriter();
    m_bWriteRefused = false;
    m_State = EState::Writing;
    return true;
}

bool CMasterPtFile::ReadSection(int nSection, CMasterPtGridRows* pGrid)
{
    if (!MORVANE_CHECK(m_State == EState::Reading && pGrid))
        return false;
    const std::string name = SectionName(nSection);
    // An unknown section has no name, and no line is taken for it.
    auto point = name.empty() ? m_Lines.end() : m_Lines.begin();
    while (point != m_Lines.end() && SectionOf(*point) != nSection)
        ++point;
    if (point != m_Lines.end())
        ++point;
    pGrid->Initialize();
    int nCount = 0;
    for (; point != m_Lines.end() && IsPointLine(*point); ++point)
    {
        // Blank lines and notes give no row; every other line was read when the file
        // was opened.
        CDoublePoint value;
        CNumberRow row;
        if (!IsNumberLine(*point) || !ReadPointLine(*point, value, row))
            continue;
        ++nCount;
        pGrid->SetPointNumber(nCount, nCount);
        pGrid->SetFrequency(nCount, value.x);
        pGrid->SetAmplitude(nCount, value.y);
    }
    // The new-entry row ends an editable grid: the point row that Initialize laid out
    // goes when the section has no point.
    if (pGrid->SetNewEntryMarker(nCount + 1))
        while (pGrid->GetRows() > nCount + 2)
            pGrid->RemoveItem(pGrid->GetRows() - 1);
    pGrid->NotifyParent();
    return true;
}

bool CMasterPtFile::WriteSection(int nSection, const CMasterPtGridRows* pGrid)
{
    if (!MORVANE_CHECK(m_State == EState::Writing && pGrid))
        return false;
    m_Writer.Write(SectionName(nSection) + "\n");
    for (int row = 1; row < pGrid->GetRows(); ++row)
    {
        // Rows without values (the new-entry row, a deleted first point) hold no point.
        if (pGrid->AreValuesEmpty(row))
            continue;
        const double frequency = pGrid->GetFrequency(row);
        const double amplitude = pGrid->GetAmplitude(row);
        // A point the user did not give whole (its empty cell would be written as 0), or
        // one the reader would refuse, leaves the whole file unwritten.
        const bool bHalf = pGrid->HoldsOneValue(row);
        if (!bHalf && frequency == 0.0 && amplitude == 0.0)
            continue;
        if (bHalf || !PointBounds::IsPoint({frequency, amplitude}))
        {
            m_bWriteRefused = true;
            m_strError = FormatC(
                CResourceString(bHalf ? IDS_MASTER_PT_HALF_FILLED : IDS_MASTER_PT_UNWRITABLE)
                    .c_str(),
                row, SectionName(nSection).c_str());
            return false;
        }
        m_Writer.Write(FormatC("%lf, %lf\n", frequency, amplitude));
    }
    return true;
}

bool CMasterPtFile::Close()
{
    const EState state = m_State;
    m_State = EState::Closed;
    m_Lines.clear();
    if (state != EState::Writing || m_bWriteRefused)
        return !m_bWriteRefused;
    std::string error;
    if (!m_Writer.Save(m_strPath, error))
    {
        m_strError = CResourceString(IDS_SAVE_FAILED) + " " + error;
        return false;
    }
    return true;
}
