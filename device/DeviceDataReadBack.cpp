#include "device/DeviceDataReadBack.h"

#include "device/CoefficientWords.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "filters/FilterDesignCheck.h"
#include "filters/FilterLineReading.h"
#include "filters/FilterLists.h"
#include "graph/TextLines.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>

namespace
{
// A register line of either bank, read whole (the loudness registers are not the block's).
bool IsBankRegisterLine(const CDataLine& line)
{
    return line.kind == EDataLine::kRegister && (line.reg->kind == ERegisterKind::kFirstBank ||
                                                 line.reg->kind == ERegisterKind::kSecondBank);
}

// Blanks and tabs alone.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(kSeenBlanks) == std::string::npos;
}

double Word(const std::vector<std::string>& words, std::size_t i)
{
    double value = 0.0;
    if (i < words.size() && !Hex24ToCoefficient(words[i], &value))
        value = 0.0;
    return value;
}

// A reason of the filter line reading, as a clause that the message goes on after: without its
// full stop.
std::string Clause(std::string text)
{
    if (!text.empty())
        text.pop_back();
    return text;
}

// Why a line's filter is not taken, a clause: the one text of every refusal of a filter a
// line gives (its fields, or the filter they give), the reason's own full stop dropped.
std::string CannotBeTaken(const std::string& reason)
{
    return "gives a filter that cannot be taken as the line gives it: " + Clause(reason);
}
} // namespace

CDigFilterBase* TakeFilterLine(const CDataLine& line, CFilterLists& lists, int nSampleRate,
                               std::string& why, std::string* pNamed)
{
    using EMeaning = CFilterLineReading::EMeaning;
    // A filter line commented out gives nothing (the agreement names it).
    if (!line.join.bMarker || line.bMarkerSetApart)
        return nullptr;
    const CFilterLineReading reading = ReadFilterLine(line.join.filter);
    if (reading.meaning == EMeaning::kFieldsNotTaken)
    {
        why = CannotBeTaken(reading.reason);
        return nullptr;
    }
    CDigFilterBase* pFilter = lists.AddFilterOfLine(reading, nSampleRate);
    if (!pFilter)
    {
        if (pNamed)
            *pNamed = Clause(reading.reason);
        return nullptr;
    }
    if (const std::string problem = IncomingLineProblem(*pFilter); !problem.empty())
    {
        why = CannotBeTaken(problem);
        lists.RemoveLast(reading.kind);
        return nullptr;
    }
    if (pNamed)
        *pNamed = IncomingLineNotice(reading, *pFilter);
    return pFilter;
}

std::string FilterLineRefusal(const CDataLine& line, int nSampleRate)
{
    if (!line.join.bMarker || line.bMarkerSetApart)
        return {};
    CFilterLists scratch;
    std::string why;
    TakeFilterLine(line, scratch, nSampleRate, why);
    return why;
}

int ParameterLinesToFilters(const std::vector<std::string>& lines, CFilterLists& lists,
                            int nSampleRate, std::vector<std::string>* messages,
                            std::vector<CDigFilterBase*>* undesignedOut)
{
    return ParameterLinesToFilters(CDeviceDataReading(lines, false), lists, nSampleRate, messages,
                                   undesignedOut);
}

int ParameterLinesToFilters(const CDeviceDataReading& reading, CFilterLists& lists, int nSampleRate,
                            std::vector<std::string>* messages,
                            std::vector<CDigFilterBase*>* undesignedOut)
{
    int added = 0;
    std::vector<CDigFilterBase*> undesigned;
    for (const CDataLine& line : reading.Lines())
    {
        if (!line.join.bMarker || line.bMarkerSetApart)
            continue;
        std::string why;
        std::string named;
        CDigFilterBase* pFilter = TakeFilterLine(line, lists, nSampleRate, why, &named);
        if (pFilter)
        {
            ++added;
            if (!FilterDesignFault(*pFilter).empty())
                undesigned.push_back(pFilter);
        }
        if (!messages)
            continue;
        const std::string text = CTextLines::WithoutByteOrderMarks(line.text);
        if (!why.empty())
            messages->push_back(ParameterLineNotTakenMessage(line.text, why));
        // A filter taken otherwise than as written, or a filter's fields or values that give
        // none: named, not taken or dropped in silence.
        else if (!named.empty() && !pFilter)
            messages->push_back(ParameterLineNotTakenMessage(text, named));
        else if (!named.empty())
            messages->push_back("The device data line \"" + text + "\" " + named +
                                "; the filter was taken.");
    }
    if (undesignedOut)
        undesignedOut->insert(undesignedOut->end(), undesigned.begin(), undesigned.end());
    else if (messages && !undesigned.empty())
        messages->push_back(UndesignedFiltersNotice(undesigned, nSampleRate));
    return added;
}

std::string UndesignedFiltersNotice(const std::vector<CDigFilterBase*>& filters, int nSampleRate)
{
    std::vector<std::string> faults;
    for (CDigFilterBase* pFilter : filters)
        if (std::string fault = FilterDesignFault(*pFilter); !fault.empty())
            faults.push_back(std::move(fault));
    return faults.empty() ? std::string() : FiltersAboveSampleRateMessage(faults, nSampleRate);
}

std::string LineBeforeNewBlock(const CDataLine& line, bool bEntries)
{
    if (!line.bNamesFilterKind)
        return line.text + "\r\n";
    const std::string& before = line.join.before;
    if (IsBlank(before))
        return {};
    // Joined to the filter it programmed nothing: alone it stays a note.
    std::string kept = line.bDataBeforeMarker ? "! " + before : before;
    // Nor did it give a filter: where a section title in it would lead a filter's text alone,
    // the marker stays after it, with nothing after the marker.
    if (ReadDataLine(kept, bEntries).bNamesFilterKind)
        kept += "!#";
    return kept + "\r\n";
}

std::string JoinedFilterLine(const CDataLine& line)
{
    if (!line.bNamesFilterKind)
        return {};
    return "!# " + line.join.filter + "\r\n";
}

std::string SectionLineBeforeNewBlock(const CDataLine& line, bool bEntries)
{
    const std::string kept = LineBeforeNewBlock(line, bEntries);
    if (kept.find(kFilterSectionTitle) != std::string::npos)
        return kept;
    // The title after what the line says before the filter ("! Sample Rate ...").
    return kept.substr(0, kept.find_first_of("\r\n")) + kFilterSectionTitle + "\r\n";
}

int CollectCoefficientLines(const std::vector<std::string>& lines, int registerCount,
                            CMatrixPtrArray& listA, CMatrixPtrArray& listB,
                            std::vector<std::string>* refused)
{
    return CollectCoefficientLines(CDeviceDataReading(lines, false), registerCount, listA, listB,
                                   refused);
}

int CollectCoefficientLines(const CDeviceDataReading& reading, int registerCount,
                            CMatrixPtrArray& listA, CMatrixPtrArray& listB,
                            std::vector<std::string>* refused)
{
    // A register programmed twice keeps the last words, as the chip does: one pair each.
    std::vector<int> pairOf(std::size(EqRegisters()), -1);
    for (std::size_t k = 0; k < reading.Size(); ++k)
    {
        const CDataLine& line = reading[k];
        if (line.kind != EDataLine::kRegister || line.reg->kind != ERegisterKind::kSecondBank ||
            line.reg->index >= registerCount)
            continue;
        const std::vector<std::string>& w = line.words;
        if (!line.bWordsInRange)
        {
            if (refused)
                refused->push_back(WordOutOfRangeMessage(
                    int(k) + 1, *std::find_if_not(w.begin(), w.end(), &IsHex24WordInRange)));
            continue;
        }
        int& pair = pairOf[std::size_t(line.reg->index)];
        if (pair < 0)
        {
            pair = listA.GetSize();
            listA.Add(CoefficientRow(1.0, Word(w, 3), Word(w, 4)));
            listB.Add(CoefficientRow(Word(w, 0), Word(w, 1), Word(w, 2)));
            continue;
        }
        listA.GetAt(pair) = CoefficientRow(1.0, Word(w, 3), Word(w, 4));
        listB.GetAt(pair) = CoefficientRow(Word(w, 0), Word(w, 1), Word(w, 2));
    }
    return listA.GetSize();
}

std::size_t PlaceHeading(std::vector<std::string>& lines, const CDeviceDataReading& reading)
{
    const auto first = [&reading](bool CDataLine::*flag)
    {
        return std::find_if(reading.Lines().begin(), reading.Lines().end(),
                            [flag](const CDataLine& line) { return line.*flag; });
    };
    if (const auto heading = first(&CDataLine::bHeading); heading != reading.Lines().end())
        return heading->nElement;
    // The heading written otherwise is the heading: written as the program writes it.
    if (const auto heading = first(&CDataLine::bHeadingOtherwise); heading != reading.Lines().end())
    {
        lines[heading->nElement] = std::string(kFilterSectionTitle) + "\r\n";
        return heading->nElement;
    }
    lines.insert(lines.begin(), std::string(kFilterSectionTitle) + "\r\n");
    return 0;
}

bool ReplaceFilterBlockInPlace(std::vector<std::string>& lines, const CFilterBlock& block,
                               int registerCount, std::vector<std::string>& warnings)
{
    return ReplaceFilterBlockInPlace(lines, CDeviceDataReading(lines, false), block, registerCount,
                                     warnings);
}

bool ReplaceFilterBlockInPlace(std::vector<std::string>& lines, const CDeviceDataReading& reading,
                               const CFilterBlock& block, int registerCount,
                               std::vector<std::string>& warnings)
{
    // The elements read; a heading put at the start moves every other one on.
    const std::size_t nRead = lines.size();
    const std::size_t section = PlaceHeading(lines, reading);
    const std::size_t shift = lines.size() - nRead;
    // The old block is every line the read-back takes a filter or a section from, wherever
    // a line of the user's own stands among them: none of them may stay beside the new one.
    // The section line stays, without a filter it named: that one is in the new block; so
    // does the text of a line of the user's own that a filter was joined to. The notes of an
    // additive restart's sections go with their words.
    std::vector<std::string> head, tail;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        std::string kept = lines[i];
        // An element of the reading, of one text line: as that line reads.
        if (i >= shift && reading.LinesOf(i - shift) == 1)
        {
            const CDataLine& line = reading[reading.FirstLineOf(i - shift)];
            if (i == section)
                kept = SectionLineBeforeNewBlock(line, false);
            // A setting joined to a register line of the old block stays, on a line of its own.
            else if (IsBankRegisterLine(line))
                kept = line.joinedSetting.empty() ? std::string() : line.joinedSetting + "\r\n";
            else if (line.kind == EDataLine::kSectionNote)
                kept.clear();
            else if (line.bNamesFilterKind)
                kept = LineBeforeNewBlock(line, false);
        }
        if (!kept.empty())
            (i <= section ? head : tail).push_back(std::move(kept));
    }
    lines = std::move(head);
    WriteFilterBlock(lines, int(lines.size()), block, registerCount, warnings);
    lines.insert(lines.end(), tail.begin(), tail.end());
    return true;
}
