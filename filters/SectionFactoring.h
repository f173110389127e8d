// A filter given by its coefficients alone (b0 + b1 z^-1 + ... over a0 + a1 z^-1 + ..., as a
// row of a coefficient file or a chip's words give it), brought into the second-order
// sections every writer writes and every chip takes: b0 b1 b2 over 1 a1 a2. A section of
// the second order or less is only divided by its a0; one of a higher order is factored:
// the roots of its numerator and its denominator, conjugates paired, each pair of poles
// (those nearest the unit circle first) with the zeros nearest it, into sections of real
// coefficients; a pole or zero left over gives a first-order section (b2 and a2 of 0). The
// gain is spread so that the sections peak alike, or, where a section's numerator would
// then pass what a chip's word holds, so that their largest coefficients are alike. The
// sections multiplied out are checked against the filter's coefficients: what does not factor
// into sections of its response is refused, as is what makes no stable filter.
#pragma once

#include <array>
#include <complex>
#include <span>
#include <string>
#include <vector>

// b0 + b1 z^-1 + b2 z^-2 over a0 + a1 z^-1 + a2 z^-2, a0 1 once factored.
struct CSecondOrderSection
{
    std::array<double, 3> b{};
    std::array<double, 3> a{};
};

struct CFactoredSection
{
    // In the order of the chain, poles nearest the unit circle last; empty with a problem.
    std::vector<CSecondOrderSection> sections;
    // Why the coefficients give no section a chip runs, as a sentence in lower case with its
    // full stop ("its poles lie on or outside the unit circle: it is no stable filter.");
    // empty when they do.
    std::string problem;
};

// The problem of coefficients, or of a response, that are not finite numbers.
inline constexpr const char* kSectionNotFinite =
    "its coefficients give a response that is not a finite number at every frequency.";

// The largest magnitude of a coefficient that every chip's word holds (the QZX2201/QZX2202
// words hold [-8, 8)): the gain is spread to keep each numerator below it where it can be.
inline constexpr double kSectionCoefficientLimit = 8.0;

// The sections of the filter b/a (coefficients of ascending powers of z^-1; the two rows may
// differ in length, and zeros at their ends are no coefficients). Refused: a coefficient or
// the response that is not a finite number (HasFiniteResponse; of a higher order, the
// response of its sections one after another), an a0 of 0, poles on or outside the unit circle (the
// roots of the rows as written, not divided by a0 first), and a filter whose sections
// multiplied out depart from its coefficients by more than a trillionth of each row's
// magnitudes (roots that cannot be found that closely): the sections are the filter written,
// perturbed below the rounding of its coefficients.
CFactoredSection FactorSection(std::span<const double> b, std::span<const double> a);

// c0 + c1 zInverse + c2 zInverse^2 + ..., by Horner's rule.
std::complex<double> PolynomialAt(std::span<const double> c, std::complex<double> zInverse);
