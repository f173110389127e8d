/*
 * Walks a design's parts in the order the coefficient writers use, and builds comparable value
 * snapshots of the same parts. Visit hands each grid filter to the filter callback, then each
 * restart section pair, then the active calculated filters. With calculated filters present, only
 * grid filters kept as they are get visited. Collect and IsEmpty both reuse this single walk.
 */
#include "document/DesignFilters.h"

#include "document/GridListOrder.h"
#include "filters/FilterDesignCheck.h"
#include "graph/MatrixUtilities.h"

#include <algorithm>
#include <bit>

void CDesignFilters::Visit(const CSectionVisit& section, const CFilterVisit& filter) const
{
    // With calculated filters, modifiable grid filters are skipped, because the calculation placed
    // them among the calculated ones.
    const bool bKeptOnly = m_pCalculated != nullptr;
    ForEachGridList(m_Grids,
                    [&](auto& list)
                    {
                        for (int i = 0; i < list.GetSize(); ++i)
                        {
                            CDigFilterBase& f = *list.GetAt(i);
                            if (bKeptOnly ? IsKeptAsItIs(f) : f.m_ActiveMode.IsOn() != 0)
                                filter(f, false);
                        }
                    });
    if (m_pRestartNumerators && m_pRestartDenominators)
    {
        // Sections pair by index up to the shorter array: 3 numerators and 2 denominators give
        // sections 0 and 1, and the third numerator is ignored.
        const int n = std::min(m_pRestartNumerators->GetSize(), m_pRestartDenominators->GetSize());
        for (int i = 0; i < n; ++i)
            section(i, m_pRestartNumerators->GetAt(i), m_pRestartDenominators->GetAt(i));
    }
    // The lists-only constructor leaves this null, so that design ends after the grids.
    if (!m_pCalculated)
        return;
    for (int i = 0; i < m_pCalculated->GetSize(); ++i)
        if (CDigFilterBase& f = *m_pCalculated->GetAt(i); f.m_ActiveMode.IsOn())
            filter(f, true);
}

std::vector<CDesignPart> CDesignFilters::Collect() const
{
    std::vector<CDesignPart> parts;
    Visit(
        [&parts](int nSection, const mwMatrix& b, const mwMatrix& a)
        { parts.push_back({nullptr, false, nSection, b, a, SectionDesignProblem(a, b)}); },
        [&parts](CDigFilterBase& filter, bool bCalculated)
        {
            // Designs it at its rate on the way; what cannot be designed keeps the
            // coefficients it had, which no writer takes.
            std::string why = FilterDesignReason(filter);
            parts.push_back(
                {&filter, bCalculated, -1, *filter.GetB(), *filter.GetA(), std::move(why)});
        });
    return parts;
}

bool CDesignFilters::IsEmpty() const
{
    bool bEmpty = true;
    // Any part of either kind clears the flag; the visit still runs to its end.
    Visit([&bEmpty](int, const mwMatrix&, const mwMatrix&) { bEmpty = false; },
          [&bEmpty](CDigFilterBase&, bool) { bEmpty = false; });
    return bEmpty;
}

std::string CDesignPart::FilterFault() const
{
    // A section yields an empty string even when it has a reason, since its pFilter is null.
    return pFilter && !why.empty() ? pFilter->GetLabel() + ": " + why : std::string();
}

namespace
{
void AddValues(std::vector<std::uint64_t>& bits, const mwMatrix& m)
{
    const std::vector<double> values = Values(m);
    // The count keeps the b and a boundary: b of 2 values then a of 3 cannot equal b of 3 then a
    // of 2.
    bits.push_back(values.size());
    for (const double value : values)
        bits.push_back(std::bit_cast<std::uint64_t>(value));
}
} // namespace

CDesignSnapshot SnapshotOfDesign(CFilterLists& grids, const CMatrixPtrArray& restartNumerators,
                                 const CMatrixPtrArray& restartDenominators)
{
    CDesignSnapshot snapshot;
    ForEachGridList(grids,
                    [&snapshot](auto& list)
                    {
                        // Every filter is taken, active or not.
                        for (int i = 0; i < list.GetSize(); ++i)
                            snapshot.grids.push_back(SnapshotOf(*list.GetAt(i)));
                    });
    const int n = std::min(restartNumerators.GetSize(), restartDenominators.GetSize());
    for (int i = 0; i < n; ++i)
    {
        AddValues(snapshot.sections, restartNumerators.GetAt(i));
        AddValues(snapshot.sections, restartDenominators.GetAt(i));
    }
    return snapshot;
}

std::vector<CFilterSnapshot> SnapshotOfFilters(CDigEQFilterArray& filters)
{
    std::vector<CFilterSnapshot> snapshots;
    for (int i = 0; i < filters.GetSize(); ++i)
        snapshots.push_back(SnapshotOf(*filters.GetAt(i)));
    return snapshots;
}
