// The filters of one design, in the order every writer of coefficients takes them (the
// filter coefficient file, the device data of either chip family, the DSP header): the
// grids' filters that are part of it, list by list in the grids' order (GridListOrder.h),
// then the sections of an additive restart (coefficients without filter parameters), then
// the calculated peaking filters that are part of it. The speaker document gives the design its
// views show (CMorvaneDoc::Design); filter lists alone are the design of their active filters.
#pragma once

#include "filters/FilterLists.h"
#include "filters/FilterSnapshot.h"
#include "filters/MatrixPtrArray.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One part of a design as every writer of coefficients takes it: a filter of the grids or a
// calculated one, or a section of the additive restart, designed and checked once
// (CDesignFilters::Collect).
struct CDesignPart
{
    // The filter, or null for a restart section; valid while its list keeps it.
    CDigFilterBase* pFilter = nullptr;
    // One of the calculated filters (it has no output order of the user's).
    bool bCalculated = false;
    // The restart's section, counted from 0; -1 for a filter.
    int nSection = -1;
    // The coefficients as freshly designed (a filter) or as read (a section), a0 first.
    mwMatrix b, a;
    // Why the part makes no filter (FilterDesignReason of a filter, SectionDesignProblem of a
    // section), a sentence in lower case with its full stop; empty when it makes one.
    std::string why;

    // "label: why" of a filter that makes none (as FilterDesignFault); empty otherwise and
    // for a section, which each writer names its own way.
    std::string FilterFault() const;
};

// A filter a calculation keeps as it is: active, and not modifiable (the optimizer tunes a
// modifiable one; a kind without a Modifiable mode keeps it off).
inline bool IsKeptAsItIs(const CDigFilterBase& filter)
{
    return filter.m_ActiveMode.IsOn() && filter.m_ModifiableMode.IsOff();
}

class CDesignFilters
{
public:
    // The active filters of the lists, and nothing else.
    CDesignFilters(CFilterLists& grids) : m_Grids(grids) {}
    // The grids' active filters and the restart's sections (b and a, one row each,
    // pairwise); with calculated filters (pCalculated), the design a calculation made: of the
    // grids only the filters it kept as they are (active and not modifiable), since it placed
    // the modifiable ones anew, as it tuned them, among the calculated ones.
    CDesignFilters(CFilterLists& grids, const CMatrixPtrArray& restartNumerators,
                   const CMatrixPtrArray& restartDenominators, CDigEQFilterArray* pCalculated)
        : m_Grids(grids), m_pRestartNumerators(&restartNumerators),
          m_pRestartDenominators(&restartDenominators), m_pCalculated(pCalculated)
    {
    }

    // nSection counts the restart's sections from 0.
    using CSectionVisit = std::function<void(int nSection, const mwMatrix& b, const mwMatrix& a)>;
    // bCalculated: one of the calculated filters (it has no output order of the user's).
    using CFilterVisit = std::function<void(CDigFilterBase& filter, bool bCalculated)>;
    void Visit(const CSectionVisit& section, const CFilterVisit& filter) const;
    // The one visit of the design for everything that writes or compares its coefficients:
    // each part in the order of Visit, each filter designed at its rate and checked
    // (FilterDesignReason), each restart section checked (SectionDesignProblem), once.
    std::vector<CDesignPart> Collect() const;
    // The design has no part, found designing nothing.
    bool IsEmpty() const;

private:
    CFilterLists& m_Grids;
    const CMatrixPtrArray* m_pRestartNumerators = nullptr;
    const CMatrixPtrArray* m_pRestartDenominators = nullptr;
    CDigEQFilterArray* m_pCalculated = nullptr;
};

// What the views draw a design from, as values, to tell without designing anything whether
// it changed since they were drawn: every filter of the grids in the grids' order, active or
// not (Draw draws them all), the sections of the additive restart, the calculated filters.
struct CDesignSnapshot
{
    std::vector<CFilterSnapshot> grids;
    // Each section: the count and the bits of the elements of b, then of a.
    std::vector<std::uint64_t> sections;
    std::vector<CFilterSnapshot> calculated;

    bool operator==(const CDesignSnapshot&) const = default;
};
// The grids' filters and the restart's sections; no calculated filter.
CDesignSnapshot SnapshotOfDesign(CFilterLists& grids, const CMatrixPtrArray& restartNumerators,
                                 const CMatrixPtrArray& restartDenominators);
std::vector<CFilterSnapshot> SnapshotOfFilters(CDigEQFilterArray& filters);
