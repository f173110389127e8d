// The filters of one design, in the order every writer of coefficients takes them (the
// filter coefficient file, the device data of either chip family, the DSP header): the
// grids' filters that are part of it, list by list in the grids' order (GridListOrder.h),
// then the sections of an additive restart (coefficients without filter parameters), then
// the calculated peaking filters that are part of it. The speaker document gives the design its
// views show (CMorvaneDoc::Design); filter lists alone are the design of their active filters.
#pragma once

#include "filters/FilterLists.h"
#include "filters/MatrixPtrArray.h"

#include <functional>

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

private:
    CFilterLists& m_Grids;
    const CMatrixPtrArray* m_pRestartNumerators = nullptr;
    const CMatrixPtrArray* m_pRestartDenominators = nullptr;
    CDigEQFilterArray* m_pCalculated = nullptr;
};
