// A design as a test computes it, apart from the program's filters and views: a peaking
// section by the numerics' designer, the text of a coefficient file of sections, and the
// difference of two phases.
#pragma once

#include "numerics/engine/Apcoef80.h"
#include "tests/support/SectionResponse.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// The peaking section of the gain (dB), bandwidth and centre frequency (Hz) at the sample
// rate (Hz).
inline CTestSection PeakingSection(double gainDb, double bandwidth, double center, double fs)
{
    const numerics::CPeakingSection s =
        numerics::Apcoef80(std::pow(10.0, gainDb / 20.0), bandwidth, center, fs);
    return {{s.b[0], s.b[1], s.b[2]}, {s.a[0], s.a[1], s.a[2]}};
}

// A coefficient file of the sections, as the program writes one (the title, the b heading
// and one row per section, the a heading and one row per section), its numbers written to
// read back exactly.
inline std::string CoefficientFileText(const std::vector<CTestSection>& sections)
{
    std::string text = "H(Z) = B(Z)/A(Z) = [b0 + b1*Z^-1 + b2*Z^-2] / [a0 + a1*Z^-1 + a2*Z^-2]\n"
                       "   b0                   b1                   b2\n";
    char row[128];
    for (const CTestSection& s : sections)
    {
        std::snprintf(row, sizeof row, "  %.17g   %.17g   %.17g\n", s.b[0], s.b[1], s.b[2]);
        text += row;
    }
    text += "   a0                   a1                   a2\n";
    for (const CTestSection& s : sections)
    {
        std::snprintf(row, sizeof row, "  %.17g   %.17g   %.17g\n", s.a[0], s.a[1], s.a[2]);
        text += row;
    }
    return text;
}

// The difference of two phases, in degrees, brought within -180 to 180.
inline double PhaseDifference(double a, double b)
{
    return std::remainder(a - b, 360.0);
}
