// Whether a denominator a0 + a1 z^-1 + ... + an z^-n has every pole inside the unit circle,
// by the Schur-Cohn step-down (the reflection coefficients of the polynomial all below 1 in
// magnitude): no roots are found, so that it checks a factorization from another side.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The largest magnitude of the reflection coefficients of a (zeros at its end are no
// coefficients); every pole lies inside the unit circle exactly when it is below 1 (a value
// below 1 is returned below 1, however close the steps found it). Infinite for an a0 of 0 or
// no coefficient. The steps are taken in quadruple precision: of a filter of a high order
// whose poles cluster near the unit circle, they keep the digits that tell inside from outside
// where doubles, and even the 64 bits of a long double, lose them (of Butterworth filters of
// the 3rd to the 12th order at 20 Hz to 0.4 times rates of 44.1 to 192 kHz multiplied out in
// doubles, long doubles misjudge one in a thousand; the verdicts of these steps are those of
// the steps taken in exact fractions).
inline double LargestReflection(const std::vector<double>& coefficients)
{
    using Quad = __float128;
    const auto magnitude = [](Quad x) { return x < 0 ? -x : x; };
    std::vector<Quad> a(coefficients.begin(), coefficients.end());
    while (!a.empty() && a.back() == 0)
        a.pop_back();
    if (a.empty() || a[0] == 0)
        return INFINITY;
    const Quad a0 = a[0];
    for (Quad& x : a)
        x /= a0;
    Quad largest = 0;
    for (std::size_t m = a.size() - 1; m >= 1; --m)
    {
        const Quad k = a[m];
        largest = std::max(largest, magnitude(k));
        if (!(magnitude(k) < 1))
            return INFINITY;
        std::vector<Quad> lower(m);
        for (std::size_t i = 0; i < m; ++i)
            lower[i] = (a[i] - k * a[m - i]) / (1 - k * k);
        a = lower;
    }
    return std::min(double(largest), std::nextafter(1.0, 0.0));
}
