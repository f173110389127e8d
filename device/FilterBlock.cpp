#include "device/FilterBlock.h"

#include "device/CoefficientWords.h"
#include "filters/FilterDesignCheck.h"
#include "filters/FilterLists.h"
#include "graph/MorvaneUtilities.h"
#include "matrix/mwexcept.h"

#include <algorithm>
#include <limits>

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

    void Add(const mwMatrix& a, const mwMatrix& b, int nOrder, std::string text)
    {
        listA.Add(a);
        listB.Add(b);
        orders.Add(index++, nOrder);
        texts.push_back(std::move(text));
    }
    // A section of the additive restart goes first in the device's chain, as it equalized
    // the speaker before the design went on. Its text names it: it has no parameter line
    // for the device data to hold (IsParameterText), only its words.
    void Section(int nSection, const mwMatrix& b, const mwMatrix& a)
    {
        if (!HasFiniteCoefficients(a, b) || !HasFiniteResponse(a, b))
            nonFinite.push_back(RestartSectionLabel(nSection) +
                                ": its coefficients give a response that is not a finite "
                                "number at every frequency.");
        Add(a, b, std::numeric_limits<int>::min(), "! " + RestartSectionLabel(nSection) + "\r\n");
    }
    // A filter that cannot be designed (FilterDesignFault) is named in nonFinite, and no
    // writer takes the set. A calculated filter, which has no output order of the user's,
    // follows the grids' filters.
    void Filter(CDigFilterBase& filter, bool bCalculated)
    {
        filter.Calculate(); // false: the coefficients in hand are used
        Add(*filter.GetA(), *filter.GetB(),
            bCalculated ? std::numeric_limits<int>::max() : filter.GetOutputOrder(),
            ParameterText(filter));
        if (std::string fault = FilterDesignFault(filter); !fault.empty())
            nonFinite.push_back(std::move(fault));
    }
};

double Element(const mwMatrix& m, int column)
{
    return m.RealElement(column);
}
} // namespace

std::string RestartSectionLabel(int nSection)
{
    return "Section " + std::to_string(nSection + 1) + " of the additive restart";
}

bool IsParameterText(const std::string& text)
{
    return text.rfind("!# ", 0) == 0;
}

std::string CommentOfCollectedText(const std::string& text)
{
    for (const char* mark : {"!# ", "! "})
        if (text.rfind(mark, 0) == 0)
            return text.substr(std::char_traits<char>::length(mark));
    return text;
}

std::string LabelOfCollectedText(const std::string& text)
{
    const std::string comment = CommentOfCollectedText(text);
    return comment.substr(0, comment.find_first_of(",\r\n"));
}

std::vector<CDigFilterBase*> ActiveFiltersInOutputOrder(CFilterLists& lists)
{
    std::vector<CDigFilterBase*> filters;
    COutputOrderArray orders;
    CDesignFilters(lists).Visit({},
                                [&](CDigFilterBase& filter, bool)
                                {
                                    orders.Add(int(filters.size()), filter.GetOutputOrder());
                                    filters.push_back(&filter);
                                });
    orders.Sort();
    std::vector<CDigFilterBase*> sorted;
    for (int j = 0; j < orders.GetSize(); ++j)
        sorted.push_back(filters[std::size_t(orders.GetAt(j).m_nIndex)]);
    return sorted;
}

bool CollectActiveFilters(const CDesignFilters& design, CMatrixPtrArray& listA,
                          CMatrixPtrArray& listB, std::vector<std::string>& texts,
                          COutputOrderArray& orders, int& count,
                          std::vector<std::string>* nonFinite)
{
    count = 0;
    CCollector c{listA, listB, texts, orders};
    try
    {
        design.Visit(
            [&c](int nSection, const mwMatrix& b, const mwMatrix& a) { c.Section(nSection, b, a); },
            [&c](CDigFilterBase& filter, bool bCalculated) { c.Filter(filter, bCalculated); });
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

bool CollectFilterBlock(const CDesignFilters& design, CFilterBlock& block)
{
    CMatrixPtrArray listA, listB;
    std::vector<std::string> texts;
    COutputOrderArray orders;
    if (!CollectActiveFilters(design, listA, listB, texts, orders, block.count, &block.nonFinite))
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
            const std::string label = LabelOfCollectedText(texts[std::size_t(k)]);
            block.warnings.push_back("Filter " + label + ": coefficient " + names +
                                     " is outside the device's range and was limited.");
            block.warningEntries.push_back(j);
        }
    }
    return true;
}
