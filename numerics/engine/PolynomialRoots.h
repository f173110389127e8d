// Roots of a polynomial with real coefficients, as the eigenvalues of its companion matrix
// (balanced, then the QR algorithm with Francis double shifts in real arithmetic), as the
// language's roots finds them. The roots are backward stable: they are the exact roots of a
// polynomial whose coefficients differ from the given ones by a few units of rounding, so that
// they multiply back into the polynomial to its rounding, however closely they cluster.
#pragma once

#include "numerics/engine/Complex.h"

#include <span>
#include <vector>

namespace numerics
{
// The n roots of c[0]·x^n + c[1]·x^(n−1) + … + c[n] (coefficients of descending powers, as
// the language's roots takes them), in no particular order; a complex root comes with its
// exact conjugate. Leading zeros are no coefficients; trailing zeros are roots at 0. None for
// fewer than two coefficients, when every coefficient is 0, or in the rare case that the QR
// iteration does not settle. The coefficients must be finite numbers.
//
// A root of multiplicity m comes out as m roots spread by about the m-th root of the
// rounding unit, as from any root finder; their product is the polynomial to the rounding
// of its coefficients, which is what a factorization needs of them.
std::vector<Complex> PolynomialRoots(std::span<const double> c);
} // namespace numerics
