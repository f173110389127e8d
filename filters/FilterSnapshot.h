// A filter as a value: everything its line and its section depend on, to tell whether a
// filter is still the one it was (the grids rebuilding their lists, the calculation's link to
// the filters it tuned, what the views were drawn from).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDigFilterBase;

struct CFilterSnapshot
{
    std::string prefix;
    std::string label;
    // The real parameters in the order of the line, then the sample rate (Hz), each as the
    // bits of its double: a value that is no number equals itself, and 0.0 is not -0.0.
    std::vector<std::uint64_t> values;
    int nActive = 0;
    int nModifiable = 0;
    int nOutputOrder = 0;

    bool operator==(const CFilterSnapshot&) const = default;
};

CFilterSnapshot SnapshotOf(CDigFilterBase& filter);
// The two filters hold the same values in everything the snapshot holds.
bool IsSameFilter(CDigFilterBase& a, CDigFilterBase& b);
