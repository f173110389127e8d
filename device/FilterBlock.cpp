#include "device/FilterBlock.h"

#include "device/CoefficientWords.h"
#include "filters/FilterDesignCheck.h"
#include "filters/FilterLists.h"
#include "graph/MorvaneUtilities.h"
#include "matrix/mwexcept.h"

#include <algorithm>

std::string ParameterText(CDigFilterBase& filter)
{
    std::string line;
    filter.FormatLine(line);
    // One line of the text: a line end of either kind inside it would split it in two.
    std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
    return "!# " + line + "\r\n";
}

namespace
{

struct CCollector
{
    CMatrixPtrArray& listA;
    CMatrixPtrArray& listB;
    std::vector<std::string>& texts;
    COutputOrderArray& orders;
    int index = 0;
    std::vector<std::string> nonFinite{};

    // After the list's active filters were designed: a filter that cannot be designed
    // (FilterDesignFault) is named in nonFinite, and no writer takes the set.
    template <class TList> void AddOrderAndText(TList& list)
    {
        for (int i = 0; i < list.GetSize(); ++i)
        {
            auto* filter = list.GetAt(i);
            if (!filter->m_ActiveMode.IsOn())
                continue;
            if (std::string fault = FilterDesignFault(*filter); !fault.empty())
                nonFinite.push_back(std::move(fault));
            orders.Add(index++, filter->GetOutputOrder());
            texts.push_back(ParameterText(*filter));
        }
    }
    // Designed kinds: coefficients, record and text per active filter, one after another.
    template <class TList> void Designed(TList& list)
    {
        for (int i = 0; i < list.GetSize(); ++i)
        {
            auto* filter = list.GetAt(i);
            if (!filter->m_ActiveMode.IsOn())
                continue;
            filter->Calculate(); // false: the coefficients in hand are used
            listA.Add(*filter->GetA());
            listB.Add(*filter->GetB());
        }
        AddOrderAndText(list);
    }
    // Generic kinds: the list appends all its active coefficients first.
    void Generic(CDigGenericFilterArray& list)
    {
        list.GetActiveCoefficients(listA, listB);
        AddOrderAndText(list);
    }
};

double Element(const mwMatrix& m, int column)
{
    return m.RealElement(column);
}

// Visits the lists in the order the device data collects them: v.Designed(list) for the
// designed kinds, v.Generic(list) for the generic ones.
template <class TVisitor> void VisitInCollectionOrder(CFilterLists& lists, TVisitor& v)
{
    v.Designed(lists.m_BassShelfFilters);
    v.Designed(lists.m_Cheby_1HPFilters);
    v.Designed(lists.m_Cheby_1LPFilters);
    v.Designed(lists.m_EQFilters);
    v.Designed(lists.m_HighPass_BFilters);
    v.Designed(lists.m_HighPass_LRFilters);
    v.Designed(lists.m_LowPass_BFilters);
    v.Designed(lists.m_LowPass_LRFilters);
    v.Designed(lists.m_NotchFilters);
    v.Designed(lists.m_TrebleShelfFilters);
    v.Designed(lists.m_Butterworth_1HPFilters);
    v.Designed(lists.m_Butterworth_1LPFilters);
    v.Generic(lists.m_LowPlateauFilters);
    v.Generic(lists.m_HighPlateauFilters);
    v.Generic(lists.m_LowVariQFilters);
    v.Generic(lists.m_HighVariQFilters);
    v.Generic(lists.m_AllpassFilters);
}

// The active filters of the lists, each with its output order, in collection order.
struct COrderCollector
{
    std::vector<CDigFilterBase*> filters;
    COutputOrderArray orders;

    template <class TList> void Designed(TList& list)
    {
        for (int i = 0; i < list.GetSize(); ++i)
            if (auto* filter = list.GetAt(i); filter->m_ActiveMode.IsOn())
            {
                orders.Add(int(filters.size()), filter->GetOutputOrder());
                filters.push_back(filter);
            }
    }
    void Generic(CDigGenericFilterArray& list) { Designed(list); }
};
} // namespace

std::vector<CDigFilterBase*> ActiveFiltersInOutputOrder(CFilterLists& lists)
{
    COrderCollector c;
    VisitInCollectionOrder(lists, c);
    c.orders.Sort();
    std::vector<CDigFilterBase*> sorted;
    for (int j = 0; j < c.orders.GetSize(); ++j)
        sorted.push_back(c.filters[std::size_t(c.orders.GetAt(j).m_nIndex)]);
    return sorted;
}

bool CollectActiveFilters(CFilterLists& lists, CMatrixPtrArray& listA, CMatrixPtrArray& listB,
                          std::vector<std::string>& texts, COutputOrderArray& orders, int& count,
                          std::vector<std::string>* nonFinite)
{
    count = 0;
    CCollector c{listA, listB, texts, orders};
    try
    {
        VisitInCollectionOrder(lists, c);
    }
    catch (const mwException& e)
    {
        ShowMessage(e.Message() ? e.Message() : "");
        return true;
    }
    if (!c.nonFinite.empty())
    {
        if (nonFinite)
            *nonFinite = c.nonFinite;
        return false;
    }
    count = c.index;
    orders.Sort();
    return true;
}

bool FormatCoefficientLine(std::string& dest, int k, const CMatrixPtrArray& listA,
                           const CMatrixPtrArray& listB, std::vector<std::string>* saturated)
{
    struct CWord
    {
        const char* name;
        const mwMatrix& vector;
        int column;
    };
    const CWord words[] = {{"B0", listB.GetAt(k), 1},
                           {"B1", listB.GetAt(k), 2},
                           {"B2", listB.GetAt(k), 3},
                           {"A1", listA.GetAt(k), 2},
                           {"A2", listA.GetAt(k), 3}};
    const char* separator = "";
    for (const CWord& w : words)
    {
        bool clipped = false;
        dest += separator + CoefficientToHex24(Element(w.vector, w.column), &clipped);
        if (clipped && saturated)
            saturated->push_back(w.name);
        separator = " ";
    }
    dest += "\r\n";
    return true;
}

bool CollectFilterBlock(CFilterLists& lists, CFilterBlock& block)
{
    CMatrixPtrArray listA, listB;
    std::vector<std::string> texts;
    COutputOrderArray orders;
    if (!CollectActiveFilters(lists, listA, listB, texts, orders, block.count, &block.nonFinite))
        return false;
    for (int j = 0; j < block.count; ++j)
    {
        const int k = orders.GetAt(j).m_nIndex;
        std::string line;
        std::vector<std::string> saturated;
        FormatCoefficientLine(line, k, listA, listB, &saturated);
        block.coefficientLines.push_back(line);
        block.texts.push_back(texts[std::size_t(k)]);
        if (!saturated.empty())
        {
            std::string names;
            for (const std::string& n : saturated)
                names += (names.empty() ? "" : ", ") + n;
            std::string label = texts[std::size_t(k)].substr(3);
            label = label.substr(0, label.find(','));
            block.warnings.push_back("Filter " + label + ": coefficient " + names +
                                     " is outside the device's range and was limited.");
            block.warningEntries.push_back(j);
        }
    }
    return true;
}
