#include "device/DeviceDataReadBack.h"

#include "device/CoefficientWords.h"
#include "device/DeviceDataRecognition.h"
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
bool IsBankRegisterLine(const std::string& line)
{
    const CChipRegister* reg = RegisterOfLine(line, EqRegisters());
    return reg &&
           (reg->kind == ERegisterKind::kFirstBank || reg->kind == ERegisterKind::kSecondBank);
}

// Blanks and tabs alone.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(kSeenBlanks) == std::string::npos;
}

double Word(const std::vector<std::string>& fields, std::size_t i)
{
    double value = 0.0;
    if (i < fields.size() && !Hex24ToCoefficient(fields[i], &value))
        value = 0.0;
    return value;
}

// Why a line's filter is not taken ("gives a filter that cannot be taken ..."), a clause
// without a full stop; empty when it is taken.
std::string RefusalOf(CDigFilterBase& filter)
{
    std::string problem = IncomingLineProblem(filter);
    if (problem.empty())
        return problem;
    problem.pop_back(); // its full stop: the reason goes on
    return "gives a filter that cannot be taken as the line gives it: " + problem;
}

// Adds the filter of a "!#" line, as the reading takes it (ReadFilterLine), to the list of
// its kind: true when it was added. why says why a line whose label a kind takes was not
// (empty otherwise); a filter added that its sample rate cannot design is named in
// undesigned. pNamed (when given) receives, as a clause without a full stop, what a person
// should know of how a filter taken was read (IncomingLineNotice), or why a line that holds a
// filter's fields or values gives none.
bool TakeParameterLine(const std::string& raw, CFilterLists& lists, int nSampleRate,
                       std::string& why, std::vector<CDigFilterBase*>& undesigned,
                       std::string* pNamed = nullptr)
{
    using EMeaning = CFilterLineReading::EMeaning;
    const CFilterLineReading reading = ReadFilterLine(SplitAtFilterMarker(raw).filter);
    const auto clause = [](std::string text)
    {
        if (!text.empty())
            text.pop_back(); // its full stop: the message goes on
        return text;
    };
    if (reading.meaning == EMeaning::kFieldsNotTaken)
    {
        why = "gives a filter that cannot be taken as the line gives it: " + clause(reading.reason);
        return false;
    }
    CDigFilterBase* pFilter = lists.AddFilterOfLine(reading, nSampleRate);
    if (!pFilter)
    {
        if (pNamed)
            *pNamed = clause(reading.reason);
        return false;
    }
    why = RefusalOf(*pFilter);
    if (!why.empty())
    {
        lists.RemoveLast(reading.kind);
        return false;
    }
    if (!FilterDesignFault(*pFilter).empty())
        undesigned.push_back(pFilter);
    if (pNamed)
        *pNamed = IncomingLineNotice(reading, *pFilter);
    return true;
}
} // namespace

int ParameterLinesToFilters(const std::vector<std::string>& lines, CFilterLists& lists,
                            int nSampleRate, std::vector<std::string>* messages,
                            std::vector<CDigFilterBase*>* undesignedOut)
{
    int added = 0;
    std::vector<CDigFilterBase*> undesigned;
    for (const std::string& raw : lines)
    {
        if (raw.find("!#") == std::string::npos)
            continue;
        std::string why;
        std::string named;
        const bool bTaken = TakeParameterLine(raw, lists, nSampleRate, why, undesigned, &named);
        added += bTaken ? 1 : 0;
        if (!messages)
            continue;
        if (!why.empty())
            messages->push_back(ParameterLineNotTakenMessage(raw, why));
        // A filter taken otherwise than as written, or a filter's fields or values that give
        // none: named, not taken or dropped in silence.
        else if (!named.empty() && !bTaken)
            messages->push_back(
                ParameterLineNotTakenMessage(CTextLines::WithoutByteOrderMarks(raw), named));
        else if (!named.empty())
        {
            std::string text = CTextLines::WithoutByteOrderMarks(raw);
            text.erase(text.find_last_not_of("\r\n") + 1);
            messages->push_back("The device data line \"" + text + "\" " + named +
                                "; the filter was taken.");
        }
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

bool NamesAFilterKind(const std::string& raw)
{
    const CFilterJoin join = SplitAtFilterMarker(raw);
    return join.bMarker && FindFilterLineKind(join.filter) >= 0;
}

std::string LineBeforeNewBlock(const std::string& line, bool (*isDataLine)(const std::string&))
{
    if (!NamesAFilterKind(line))
        return line;
    const std::string before = SplitAtFilterMarker(line).before;
    if (IsBlank(before))
        return {};
    // Joined to the filter it programmed nothing: alone it stays a note.
    std::string kept = isDataLine(before) && !isDataLine(line) ? "! " + before : before;
    // Nor did it give a filter: where a section title in it would lead a filter's text alone,
    // the marker stays after it, with nothing after the marker.
    if (NamesAFilterKind(kept))
        kept += "!#";
    return kept + "\r\n";
}

std::string JoinedFilterLine(const std::string& line)
{
    if (!NamesAFilterKind(line))
        return {};
    std::string filter = SplitAtFilterMarker(line).filter;
    if (filter.find('\n') == std::string::npos)
        filter += "\r\n";
    return "!# " + filter;
}

std::string SectionLineBeforeNewBlock(const std::string& line,
                                      bool (*isDataLine)(const std::string&))
{
    const std::string kept = LineBeforeNewBlock(line, isDataLine);
    if (kept.find(kFilterSectionTitle) != std::string::npos)
        return kept;
    // The title after what the line says before the filter ("! Sample Rate ...").
    return kept.substr(0, kept.find_first_of("\r\n")) + kFilterSectionTitle + "\r\n";
}

std::string FindParameterLineRefusal(const std::string& line, int nSampleRate)
{
    if (line.find("!#") == std::string::npos)
        return {};
    CFilterLists scratch;
    std::string why;
    std::vector<CDigFilterBase*> undesigned;
    TakeParameterLine(line, scratch, nSampleRate, why, undesigned);
    return why;
}

int CollectCoefficientLines(const std::vector<std::string>& lines, int registerCount,
                            CMatrixPtrArray& listA, CMatrixPtrArray& listB,
                            std::vector<std::string>* refused)
{
    // A register programmed twice keeps the last words, as the chip does: one pair each.
    std::vector<int> pairOf(std::size(EqRegisters()), -1);
    for (std::size_t k = 0; k < lines.size(); ++k)
    {
        const CChipRegister* reg = RegisterOfLine(lines[k], EqRegisters());
        if (!reg || reg->kind != ERegisterKind::kSecondBank || reg->index >= registerCount)
            continue;
        const std::vector<std::string> f = SplitRegisterFields(lines[k]);
        const std::string outOfRange = FindWordOutOfRange(f, &IsHex24WordInRange);
        if (!outOfRange.empty())
        {
            if (refused)
                refused->push_back(WordOutOfRangeMessage(TextLineOfEntry(lines, k), outOfRange));
            continue;
        }
        int& pair = pairOf[std::size_t(reg->index)];
        if (pair < 0)
        {
            pair = listA.GetSize();
            listA.Add(CoefficientRow(1.0, Word(f, 4), Word(f, 5)));
            listB.Add(CoefficientRow(Word(f, 1), Word(f, 2), Word(f, 3)));
            continue;
        }
        listA.GetAt(pair) = CoefficientRow(1.0, Word(f, 4), Word(f, 5));
        listB.GetAt(pair) = CoefficientRow(Word(f, 1), Word(f, 2), Word(f, 3));
    }
    return listA.GetSize();
}

bool HoldsFilterLines(const std::vector<std::string>& lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& line)
                       {
                           return line.find(kFilterSectionTitle) != std::string::npos ||
                                  NamesAFilterKind(line) || IsHeadingWrittenOtherwise(line);
                       });
}

std::size_t PlaceHeading(std::vector<std::string>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(kFilterSectionTitle) != std::string::npos)
            return i;
    // The heading written otherwise is the heading: written as the program writes it.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsHeadingWrittenOtherwise(lines[i]))
        {
            lines[i] = std::string(kFilterSectionTitle) + "\r\n";
            return i;
        }
    lines.insert(lines.begin(), std::string(kFilterSectionTitle) + "\r\n");
    return 0;
}

bool ReplaceFilterBlockInPlace(std::vector<std::string>& lines, const CFilterBlock& block,
                               int registerCount, std::vector<std::string>& warnings)
{
    const std::size_t start = PlaceHeading(lines) + 1;
    // The old block is every line the read-back takes a filter or a section from, wherever
    // a line of the user's own stands among them: none of them may stay beside the new one.
    // The section line stays, without a filter it named: that one is in the new block; so
    // does the text of a line of the user's own that a filter was joined to. The notes of an
    // additive restart's sections go with their words.
    std::vector<std::string> head, tail;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        std::string kept = lines[i];
        if (i + 1 == start)
            kept = SectionLineBeforeNewBlock(kept, &IsEqDataLine);
        else if (IsBankRegisterLine(kept) || BeginsAsRestartSectionNote(kept))
            kept.clear();
        else
            kept = LineBeforeNewBlock(kept, &IsEqDataLine);
        if (!kept.empty())
            (i < start ? head : tail).push_back(std::move(kept));
    }
    lines = std::move(head);
    WriteFilterBlock(lines, int(lines.size()), block, registerCount, warnings);
    lines.insert(lines.end(), tail.begin(), tail.end());
    return true;
}
