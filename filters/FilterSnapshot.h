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
    // The real parameters in the order of the line, each as the bits of its double: a value
    // that is no number equals itself, and 0.0 is not -0.0.
    std::vector<std::uint64_t> values;
    int nActive = 0;
    int nModifiable = 0;
    int nOutputOrder = 0;
    // The sample rate (Hz) the section is designed at, as the bits of its double.
    std::uint64_t sampleRate = 0;

    bool operator==(const CFilterSnapshot&) const = default;
    // The same filter as the user gave it, whatever rate each is designed at: a new sample
    // rate designs the filter anew but leaves it the user's filter.
    bool IsSameUserFilter(const CFilterSnapshot& other) const;
};

CFilterSnapshot SnapshotOf(CDigFilterBase& filter);
// The two filters hold the same values in everything the snapshot holds.
bool IsSameFilter(CDigFilterBase& a, CDigFilterBase& b);
