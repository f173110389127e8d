/*
 * Turns a CDigFilterBase into a CFilterSnapshot value and compares such values. Doubles are kept
 * as their bit patterns, so the defaulted equality compares parameters and rate bit for bit.
 */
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
    snapshot.sampleRate = std::bit_cast<std::uint64_t>(filter.GetSampleRate());
    return snapshot;
}

bool CFilterSnapshot::IsSameUserFilter(const CFilterSnapshot& other) const
{
    // A copy takes the other's rate, so the defaulted comparison ignores only sampleRate.
    CFilterSnapshot atOtherRate = *this;
    atOtherRate.sampleRate = other.sampleRate;
    return atOtherRate == other;
}

bool IsSameFilter(CDigFilterBase& a, CDigFilterBase& b)
{
    // The same object needs no snapshots.
    return &a == &b || SnapshotOf(a) == SnapshotOf(b);
}
