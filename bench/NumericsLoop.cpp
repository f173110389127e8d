/*
 * Runs the optimizer loop without the document. Each pass hands Mvq83 the case, the parameter
 * matrix so far and the current response, then keeps the returned matrix and count. The response
 * is rebuilt from the base through every parameter row, followed by a cancellation check. The loop
 * stops once every band point lies within the tolerance curves or the filter limit is reached.
 */
#include "bench/NumericsLoop.h"

#include "numerics/CheckUserAbort.h"
#include "numerics/engine/Mvq83.h"
#include "numerics/engine/OptimizerMemory.h"

#include <cmath>

namespace bench
{
bool OutsideTolerance(const CNumericsCase& c, const std::vector<numerics::Complex>& resp)
{
    const std::size_t first = std::size_t(c.iLow);
    // Inclusive 0-based end of the band: with 100 points and jHigh 1, the last index checked is
    // 99.
    const std::size_t last = c.freq.size() - std::size_t(c.jHigh);
    for (std::size_t i = first; i <= last; ++i)
    {
        const double level = 20.0 * std::log10(std::abs(resp[i]));
        if (level > c.upper[i] || level < c.lower[i])
            return true;
    }
    return false;
}

double RunNumericsLoop(const CNumericsCase& c)
{
    const numerics::COptimizerMemory memory;
    numerics::CParameterMatrix P;
    double k = 0;
    std::vector<numerics::Complex> resp = c.base;
    // An nMaxFilters of 0 or less means no limit; a base already within tolerance returns 0
    // without a pass.
    while ((c.nMaxFilters <= 0 || k < c.nMaxFilters) && OutsideTolerance(c, resp))
    {
        numerics::CMvq83Inputs in;
        in.fs = c.fs;
        in.iLow = c.iLow;
        in.jHigh = c.jHigh;
        in.freq = c.freq;
        in.base = c.base;
        in.P = &P;
        in.k = k;
        in.n = double(c.freq.size());
        in.desired = c.desired;
        in.upper = c.upper;
        in.lower = c.lower;
        in.resp = resp;
        in.singleTol = c.singleTol;
        in.jointTol = c.jointTol;
        numerics::CMvq83Result out = numerics::Mvq83(in);
        P = std::move(out.P);
        k = out.k;
        // Rebuilt from the base because P holds every row so far; applying them to the last
        // response would apply earlier filters twice.
        resp = c.base;
        for (const auto& row : P)
            numerics::ApplyParameterRow(row, c.fs, c.freq, resp);
        CheckUserAbort();
    }
    return k;
}
} // namespace bench
