#include "document/DesignFilters.h"

#include "document/GridListOrder.h"

#include <algorithm>

void CDesignFilters::Visit(const CSectionVisit& section, const CFilterVisit& filter) const
{
    // A kind without a Modifiable mode keeps it off: each of its active filters is kept.
    const bool bKeptOnly = m_pCalculated != nullptr;
    ForEachGridList(m_Grids,
                    [&](auto& list)
                    {
                        for (int i = 0; i < list.GetSize(); ++i)
                        {
                            CDigFilterBase& f = *list.GetAt(i);
                            if (f.m_ActiveMode.IsOn() && !(bKeptOnly && f.m_ModifiableMode.IsOn()))
                                filter(f, false);
                        }
                    });
    if (m_pRestartNumerators && m_pRestartDenominators)
    {
        const int n = std::min(m_pRestartNumerators->GetSize(), m_pRestartDenominators->GetSize());
        for (int i = 0; i < n; ++i)
            section(i, m_pRestartNumerators->GetAt(i), m_pRestartDenominators->GetAt(i));
    }
    if (!m_pCalculated)
        return;
    for (int i = 0; i < m_pCalculated->GetSize(); ++i)
        if (CDigFilterBase& f = *m_pCalculated->GetAt(i); f.m_ActiveMode.IsOn())
            filter(f, true);
}
