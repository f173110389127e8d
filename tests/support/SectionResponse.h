// The response of second-order sections as their coefficients say, evaluated directly from
// their polynomials: H(f) = (b0 + b1 z + b2 z^2) / (a0 + a1 z + a2 z^2) with z = e^(-j 2 pi f
// / fs), the sections multiplied.
#pragma once

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

struct CTestSection
{
    std::array<double, 3> b{};
    std::array<double, 3> a{};
};

inline std::complex<double> SectionsResponse(const std::vector<CTestSection>& sections, double f,
                                             double fs)
{
    const std::complex<double> z = std::polar(1.0, -2.0 * std::numbers::pi * f / fs);
    std::complex<double> h = 1.0;
    for (const CTestSection& s : sections)
        h *= (s.b[0] + s.b[1] * z + s.b[2] * z * z) / (s.a[0] + s.a[1] * z + s.a[2] * z * z);
    return h;
}

// 20 log10 |H(f)| at each frequency.
inline std::vector<double> SectionsDb(const std::vector<CTestSection>& sections,
                                      const std::vector<double>& frequencies, double fs)
{
    std::vector<double> db;
    for (double f : frequencies)
        db.push_back(20.0 * std::log10(std::abs(SectionsResponse(sections, f, fs))));
    return db;
}
