// A design as a test computes it, apart from the program's filters, designers and views: a
// peaking section from its analog prototype, the text of a coefficient file of sections, and
// the difference of two phases.
#pragma once

#include "tests/support/SectionResponse.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

// The peaking section of the gain (dB), bandwidth and centre frequency (Hz) at the sample
// rate (Hz): the bilinear transform of the analog prototype
//   (s^2 + g wb s + w0^2) / (s^2 + wb s + w0^2)        (a boost, g = 10^(dB/20) >= 1)
//   (s^2 + wb s + w0^2) / (s^2 + (wb / g) s + w0^2)    (a cut)
// with s = (1 - z^-1) / (1 + z^-1), the centre prewarped (w0 = tan(pi fc / fs)) and the
// bandwidth taken where the digital band edges fall (wb = tan(pi bw / fs) (1 + w0^2)).
inline CTestSection PeakingSection(double gainDb, double bandwidth, double center, double fs)
{
    const double g = std::pow(10.0, gainDb / 20.0);
    const double w0 = std::tan(std::numbers::pi * center / fs);
    const double wb = std::tan(std::numbers::pi * bandwidth / fs) * (1.0 + w0 * w0);
    const double numerator = g >= 1.0 ? g * wb : wb;
    const double denominator = g >= 1.0 ? wb : wb / g;
    // c2 s^2 + c1 s + c0 at s = (1 - z^-1) / (1 + z^-1), times (1 + z^-1)^2.
    const auto bilinear = [](double c2, double c1, double c0)
    { return std::array<double, 3>{c2 + c1 + c0, 2.0 * (c0 - c2), c2 - c1 + c0}; };
    std::array<double, 3> b = bilinear(1.0, numerator, w0 * w0);
    std::array<double, 3> a = bilinear(1.0, denominator, w0 * w0);
    const double a0 = a[0];
    for (double* p : {&b[0], &b[1], &b[2], &a[0], &a[1], &a[2]})
        *p /= a0;
    return {b, a};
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
