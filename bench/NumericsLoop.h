// The optimizer's loop as the calculation driver runs it, without the speaker document:
// mvq83 while any band point lies outside the tolerance curves (and the filter limit is not
// reached), the working response rebuilt from the parameter rows after each pass, then the
// driver's cancellation point. The whole-calculation benchmarks measure it, and the
// document's calculation as a ratio to it.
#pragma once

#include "numerics/engine/Complex.h"

#include <vector>

namespace bench
{
struct CNumericsCase
{
    std::vector<double> freq;               // Hz
    std::vector<numerics::Complex> base;    // the response with the fixed filters
    std::vector<double> desired, upper, lower; // dB
    double iLow = 0;  // points below the band
    double jHigh = 0; // the band ends at n - jHigh + 1 (1-based)
    double fs = 48000.0;
    double singleTol = 0.001;
    double jointTol = 0.01;
    int nMaxFilters = 0; // 0: no limit
};

// Some band point of the response lies above the upper or below the lower curve.
bool OutsideTolerance(const CNumericsCase& c, const std::vector<numerics::Complex>& resp);
// Runs the loop; returns the number of filters placed.
double RunNumericsLoop(const CNumericsCase& c);
} // namespace bench
