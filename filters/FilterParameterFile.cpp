#include "filters/FilterParameterFile.h"

#include "filters/FilterDesignCheck.h"
#include "filters/FilterKinds.h"
#include "filters/FilterLists.h"
#include "graph/BinaryStream.h"
#include "graph/CFormat.h"
#include "graph/FileStamps.h"
#include "graph/ResourceString.h"
#include "graph/StringUtility.h"
#include "graph/TextLines.h"

#include <istream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{
constexpr unsigned kNoFilterLineId = 5155;
constexpr unsigned kNotWrittenNotFiniteId = 5166;
constexpr unsigned kNotTakenId = 5167;
constexpr unsigned kNotWrittenNotDesignedId = 5168;
constexpr unsigned kLabelNotTakenId = 5169;
constexpr unsigned kLineNotTakenId = 5258;

// The line holds blanks, tabs and line-end characters only: it gives no filter, and is no
// content a save loses.
bool HasNoText(std::string_view line)
{
    return line.find_first_not_of(" \t\r\v\f") == std::string::npos;
}

// The filter of the line as the reading takes it (ReadFilterLine), appended to its kind's
// list; nullptr, with the lists unchanged, for a line that gives none.
CDigFilterBase* AddFilterOfLine(CFilterLists& lists, std::string_view line, int nSampleRate)
{
    return lists.AddFilterOfLine(ReadFilterLine(line), nSampleRate);
}

// Empties the lists, then adds the filter of every line that gives one.
void ReadFilterLines(CFilterLists& lists, const CTextLines& lines, int nSampleRate)
{
    lists.RemoveAll();
    for (const std::string_view line : lines)
        AddFilterOfLine(lists, std::string(line), nSampleRate);
}

// The message that refuses a file at a line whose filter cannot come in; empty when it
// can.
std::string RefusalOf(CDigFilterBase& filter)
{
    const std::string problem = IncomingLineProblem(filter);
    return problem.empty() ? problem
                           : FormatC(CResourceString(kNotTakenId).c_str(),
                                     filter.GetLabel().c_str(), problem.c_str());
}

// The message that refuses a file at a line that the reading names as giving no filter
// (ReadFilterLine): a label a kind takes with its fields not after it as a filter line has
// them, or a filter's fields under a label no kind takes; empty for any other line. The
// reason goes in whole, also past a NUL byte that a quoted label may hold, so that the
// message always says what to correct: the label alone, or the line.
std::string RefusalOf(const CFilterLineReading& reading)
{
    using EMeaning = CFilterLineReading::EMeaning;
    if (reading.meaning == EMeaning::kFieldsNotTaken)
        return FormatC(CResourceString(kNotTakenId).c_str(), reading.label.c_str(),
                       reading.reason.c_str());
    if (reading.meaning != EMeaning::kLabelNotTaken)
        return {};
    std::string message = CResourceString(reading.bWholeLine ? kLineNotTakenId : kLabelNotTakenId);
    return message.replace(message.find("%s"), 2, reading.reason);
}

// What a person should know of how the line was read, though the file opens, "(EQ-1) was
// read without ..." or "holds values but no label, ...: it gives no filter": a filter line
// read past what a person copies along with one (ReadFilterLine), or that ends early, holds
// values or a note after its own or an output order of 0 (IncomingLineNotice), and values
// without a label (the rest of a line cut in two). Empty for a line read as written, a note,
// and a line that refuses the file. pFilter: the line's filter, null for none.
std::string NoticeOf(const CFilterLineReading& reading, CDigFilterBase* pFilter)
{
    if (reading.meaning == CFilterLineReading::EMeaning::kValuesWithoutLabel)
    {
        std::string notice = reading.reason;
        notice.back() = ':';
        return notice + " it gives no filter";
    }
    if (!pFilter)
        return {};
    const std::string notice = IncomingLineNotice(reading, *pFilter);
    return notice.empty() ? notice : "(" + reading.label + ") " + notice;
}

// The filters of the lists that their own sample rate cannot design, "label: why" each.
std::vector<std::string> UndesignedAtOwnRate(CFilterLists& lists)
{
    std::vector<std::string> faults;
    lists.ForEach(
        [&](EFilterKind, auto& list)
        {
            for (int i = 0; i < list.GetSize(); ++i)
                if (std::string fault = FilterDesignFault(*list.GetAt(i)); !fault.empty())
                    faults.push_back(std::move(fault));
        });
    return faults;
}

// The message that refuses to save the lists when a filter would not open again: a
// parameter that is no finite number (a calculation that gave none: the readers and grid
// cells take none), or a filter that opening refuses (IncomingFilterProblem); empty when
// every filter would open.
std::string SaveRefusal(CFilterLists& lists)
{
    std::string refusal;
    lists.ForEach(
        [&](EFilterKind, auto& list)
        {
            for (int i = 0; refusal.empty() && i < list.GetSize(); ++i)
            {
                CDigFilterBase& filter = *list.GetAt(i);
                if (const std::string name = NonFiniteParameterName(filter); !name.empty())
                    refusal = FormatC(CResourceString(kNotWrittenNotFiniteId).c_str(), name.c_str(),
                                      filter.GetLabel().c_str());
                else if (const std::string problem = IncomingFilterProblem(filter);
                         !problem.empty())
                    refusal = FormatC(CResourceString(kNotWrittenNotDesignedId).c_str(),
                                      filter.GetLabel().c_str(), problem.c_str());
            }
        });
    return refusal;
}
} // namespace

CFilterParameterFile::CFilterParameterFile()
    : m_strDefaultExt(CResourceString(206)), m_strFilter(CResourceString(207)),
      m_strDefaultFileName(CResourceString(208))
{
}

bool CFilterParameterFile::WriteFilters(CFilterLists& lists, std::ostream& file)
{
    lists.ForEach(
        [&](EFilterKind, auto& list)
        {
            list.LabelUnnamedFilters();
            for (int i = 0; i < list.GetSize(); ++i)
                list.GetAt(i)->Write(&file);
        });
    return true;
}

bool CFilterParameterFile::ReadFilters(CFilterLists& lists, std::istream& file, int nSampleRate)
{
    ReadFilterLines(lists, CTextLines(std::string(std::istreambuf_iterator<char>(file), {})),
                    nSampleRate);
    return true;
}

bool CFilterParameterFile::SaveFile(const std::string& path, CFilterLists& lists,
                                    std::string& error)
{
    // Its line would refuse the whole file when it is opened: the older file, which does
    // open, is kept instead.
    if (std::string refusal = SaveRefusal(lists); !refusal.empty())
    {
        error = std::move(refusal);
        return false;
    }
    std::ostringstream text;
    WriteFilters(lists, text);
    const std::string bytes = text.str();
    return ReplaceFile(path,
                       std::span<const std::uint8_t>(
                           reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                       error);
}

bool CFilterParameterFile::OpenFile(const std::string& path, CFilterLists& lists, int nSampleRate,
                                    std::string& error)
{
    m_nErrorLine = 0;
    m_strNotWrittenBack.clear();
    m_strReadNotice.clear();
    std::string text;
    if (!ReadTextFile(path, kMaxFileBytes, text, error))
        return false;
    m_nErrorLine = FindForeignText(text);
    if (m_nErrorLine > 0)
    {
        error = CResourceString(kNoFilterLineId);
        return false;
    }
    m_nErrorLine = FindRefusedLine(text, nSampleRate, &error);
    if (m_nErrorLine > 0)
        return false;
    ReadFilterLines(lists, CTextLines(text), nSampleRate);
    // The file as opened is what a later save of it knows, not a version refused before.
    FileStamps::Taken(path);
    m_strNotWrittenBack = FindNotWrittenBack(text, nSampleRate);
    m_strReadNotice = FindReadNotice(text, nSampleRate);
    return true;
}

std::string CFilterParameterFile::UndesignedNotice(CFilterLists& lists, int nSampleRate)
{
    return FiltersAboveSampleRateMessage(UndesignedAtOwnRate(lists), nSampleRate);
}

std::string CFilterParameterFile::FindNotWrittenBack(const std::string& text, int nSampleRate)
{
    std::vector<int> noFilter;
    std::vector<int> furtherFields;
    CFilterLists scratch;
    int n = 0;
    for (const std::string_view line : CTextLines(text))
    {
        ++n;
        if (HasNoText(line))
            continue;
        const CDigFilterBase* pFilter = AddFilterOfLine(scratch, line, nSampleRate);
        if (!pFilter)
            noFilter.push_back(n);
        else if (pFilter->HasFieldsAfterKind())
            furtherFields.push_back(n);
        scratch.RemoveAll();
    }
    // The clause on the lines of no filter comes last, where it reads as theirs.
    std::vector<std::string> parts;
    if (!furtherFields.empty())
        parts.push_back("the fields after a filter's own on " + NameLines(furtherFields));
    if (!noFilter.empty())
        parts.push_back(NameLines(noFilter) + (noFilter.size() == 1 ? ", which gives no filter"
                                                                    : ", which give no filter"));
    return JoinAsList(parts);
}

int CFilterParameterFile::FindRefusedLine(const std::string& text, int nSampleRate,
                                          std::string* pReason)
{
    // Each line is parsed as the reading parses it, into lists of its own.
    CFilterLists scratch;
    int n = 0;
    for (const std::string_view line : CTextLines(text))
    {
        ++n;
        const CFilterLineReading reading = ReadFilterLine(line);
        CDigFilterBase* pFilter = scratch.AddFilterOfLine(reading, nSampleRate);
        if (std::string reason = pFilter ? RefusalOf(*pFilter) : RefusalOf(reading);
            !reason.empty())
        {
            if (pReason)
                *pReason = std::move(reason);
            return n;
        }
        scratch.RemoveAll();
    }
    return 0;
}

int CFilterParameterFile::FindForeignText(const std::string& text)
{
    int nFirst = 0;
    int n = 0;
    for (const std::string_view line : CTextLines(text))
    {
        ++n;
        // A line named for its label or its fields is a filter line of this file, which the
        // open names (FindRefusedLine).
        using EMeaning = CFilterLineReading::EMeaning;
        if (const EMeaning meaning = ReadFilterLine(line).meaning;
            meaning == EMeaning::kFilter || meaning == EMeaning::kFieldsNotTaken ||
            meaning == EMeaning::kLabelNotTaken)
            return 0;
        if (nFirst == 0 && !HasNoText(line))
            nFirst = n;
    }
    return nFirst;
}

std::string CFilterParameterFile::FindReadNotice(const std::string& text, int nSampleRate)
{
    // Told each with how it was read, the first of them; the others by their numbers.
    constexpr std::size_t kTold = 10;
    std::vector<std::string> told;
    std::vector<int> notTold;
    std::vector<int> noFilter;
    CFilterLists scratch;
    int n = 0;
    for (const std::string_view line : CTextLines(text))
    {
        ++n;
        const CFilterLineReading reading = ReadFilterLine(line);
        CDigFilterBase* pFilter = scratch.AddFilterOfLine(reading, nSampleRate);
        const std::string notice = NoticeOf(reading, pFilter);
        if (!notice.empty() && told.size() < kTold)
            told.push_back("Line " + std::to_string(n) + " " + notice + ".");
        else if (!pFilter && !HasNoText(line))
            noFilter.push_back(n);
        else if (!notice.empty())
            notTold.push_back(n);
        scratch.RemoveAll();
    }
    if (told.empty() && noFilter.empty())
        return {};
    std::string message = "The filter parameter file was opened, but some of its lines do not "
                          "read as the program writes a filter line:\n";
    for (const std::string& notice : told)
        message += "\n" + notice;
    if (!notTold.empty())
    {
        std::string lines = NameEveryLine(notTold);
        lines[0] = 'L';
        message += "\n" + lines + (notTold.size() == 1 ? " was" : " were") +
                   " read otherwise than as written too: their filters are as the filter "
                   "editor shows them.";
    }
    if (!noFilter.empty())
    {
        std::string lines = NameEveryLine(noFilter);
        lines[0] = 'L';
        message += "\n" + lines +
                   (noFilter.size() == 1 ? " gives no filter, and a save of the filters does not "
                                           "keep it."
                                         : " give no filter, and a save of the filters does not "
                                           "keep them.");
    }
    return message + "\n\nWhere a filter is not as its line was meant, correct it in the filter "
                     "editor, or correct the file and open it again.";
}

bool CFilterParameterFile::LineHasPrefix(std::string line, unsigned prefixId)
{
    return LabelHasPrefix(line, prefixId);
}
