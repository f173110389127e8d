#include "filters/FilterSnapshot.h"

#include "filters/DigFilterBase.h"

#include <bit>

CFilterSnapshot SnapshotOf(CDigFilterBase& filter)
{
    CFilterSnapshot snapshot{filter.GetPrefix(),
                             filter.GetLabel(),
                             {},
                             filter.m_ActiveMode.GetState(),
                             filter.m_ModifiableMode.GetState(),
                             filter.GetOutputOrder()};
    for (const double value : filter.GetParameterValues())
        snapshot.values.push_back(std::bit_cast<std::uint64_t>(value));
    snapshot.values.push_back(std::bit_cast<std::uint64_t>(filter.GetSampleRate()));
    return snapshot;
}

bool IsSameFilter(CDigFilterBase& a, CDigFilterBase& b)
{
    return &a == &b || SnapshotOf(a) == SnapshotOf(b);
}
