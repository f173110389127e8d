/*
 * Holds a speaker document's filter lists and does the work that spans them. Each operation is a
 * lambda passed to ForEach, which visits every list in the parameter file's order of kinds. Adding
 * a filter from a line picks the one list whose kind matches the reading and builds that list's
 * own element type. Clearing, counting, renumbering and notifier wiring walk every list alike.
 */
#include "filters/FilterLists.h"

#include <memory>
#include <type_traits>

CFilterLists::CFilterLists()
{
    // Only the five lists of the shared generic array class are given a command id here, each
    // taking its kind's refresh command.
    m_LowPlateauFilters.SetCommandId(FilterKindInfo(kKindLOPT).refreshCommand);
    m_HighPlateauFilters.SetCommandId(FilterKindInfo(kKindHIPT).refreshCommand);
    m_LowVariQFilters.SetCommandId(FilterKindInfo(kKindVQLP).refreshCommand);
    m_HighVariQFilters.SetCommandId(FilterKindInfo(kKindVQHP).refreshCommand);
    m_AllpassFilters.SetCommandId(FilterKindInfo(kKindALPS).refreshCommand);
}

void CFilterLists::RemoveAll()
{
    ForEach([](EFilterKind, auto& list) { list.RemoveAll(); });
}

CDigFilterBase* CFilterLists::AddFilterOfLine(const CFilterLineReading& reading, int nSampleRate)
{
    CDigFilterBase* pFilter = nullptr;
    if (reading.meaning != CFilterLineReading::EMeaning::kFilter)
        return pFilter;
    ForEach(
        [&](EFilterKind kind, auto& list)
        {
            // At most one list matches, so at most one filter is added; a kind that no list has
            // leaves pFilter null.
            if (int(kind) != reading.kind)
                return;
            using Filter = typename std::remove_reference_t<decltype(list)>::Element;
            pFilter = list.Add(std::make_unique<Filter>());
            pFilter->Parse(reading.line, nSampleRate);
        });
    return pFilter;
}

void CFilterLists::RemoveLast(int kind)
{
    ForEach(
        [kind](EFilterKind listKind, auto& list)
        {
            if (int(listKind) == kind && !list.IsEmpty())
                list.RemoveAt(list.GetSize() - 1);
        });
}

int CFilterLists::GetTotalCount()
{
    int count = 0;
    ForEach([&](EFilterKind, auto& list) { count += list.GetSize(); });
    return count;
}

std::vector<std::string> CFilterLists::NumberLabelsApart()
{
    std::vector<std::string> renumbered;
    ForEach(
        [&](EFilterKind kind, auto& list)
        {
            std::vector<std::string> labels;
            for (int i = 0; i < list.GetSize(); ++i)
                labels.push_back(list.GetAt(i)->GetLabel());
            // Only renumbered entries come back, as index and new label; labels keeps the old text
            // for the message.
            for (const auto& [i, label] : ::NumberLabelsApart(labels, FilterKindPrefix(kind)))
            {
                list.GetAt(int(i))->SetLabel(label);
                renumbered.push_back(labels[i] + " is now " + label);
            }
        });
    return renumbered;
}

void CFilterLists::SetRefreshNotifier(const std::function<void(int nCommandId)>& notifier)
{
    ForEach([&](EFilterKind, auto& list) { list.SetRefreshNotifier(notifier); });
}
