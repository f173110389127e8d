// Whether a denominator a0 + a1 z^-1 + ... + an z^-n has every pole inside the unit circle,
// by the Schur-Cohn step-down (the reflection coefficients of the polynomial all below 1 in
// magnitude): no roots are found, so that it checks a factorization from another side.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The largest magnitude of the reflection coefficients of a (zeros at its end are no
// coefficients); every pole lies inside the unit circle exactly when it is below 1. Infinite
// for an a0 of 0 or no coefficient.
inline double LargestReflection(std::vector<double> a)
{
    while (!a.empty() && a.back() == 0.0)
        a.pop_back();
    if (a.empty() || a[0] == 0.0)
        return INFINITY;
    const double a0 = a[0];
    for (double& x : a)
        x /= a0;
    double largest = 0.0;
    for (std::size_t m = a.size() - 1; m >= 1; --m)
    {
        const double k = a[m];
        largest = std::max(largest, std::fabs(k));
        if (!(std::fabs(k) < 1.0))
            return INFINITY;
        std::vector<double> lower(m);
        for (std::size_t i = 0; i < m; ++i)
            lower[i] = (a[i] - k * a[m - i]) / (1.0 - k * k);
        a = lower;
    }
    return largest;
}
