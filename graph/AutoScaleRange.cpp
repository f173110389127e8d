#include "graph/AutoScaleRange.h"

#include "graph/MorvaneUtilities.h"

#include <algorithm>

namespace
{
double RoundedUp(int multiple, double value)
{
    RoundUpToMultiple(multiple, &value);
    return value;
}

double RoundedDown(int multiple, double value)
{
    RoundDownToMultiple(multiple, &value);
    return value;
}
} // namespace

CAutoScaleRange FitAutoScaleRange(std::span<const CDoubleRect> curves, double margin, int multiple,
                                  double upperLimit, double lowerLimit)
{
    double extentTop = curves.empty() ? 0.0 : curves.front().top;
    double extentBottom = curves.empty() ? 0.0 : curves.front().bottom;
    double upper = upperLimit, lower = lowerLimit;
    for (const CDoubleRect& curve : curves)
    {
        extentTop = std::max(extentTop, curve.top);
        extentBottom = std::min(extentBottom, curve.bottom);
        if (curve.bottom >= upperLimit)
            upper = std::max(upper, RoundedUp(multiple, curve.top + margin));
        if (curve.top <= lowerLimit)
            lower = std::min(lower, RoundedDown(multiple, curve.bottom - margin));
    }
    const double top = RoundedUp(multiple, extentTop + margin);
    const double bottom = RoundedDown(multiple, extentBottom - margin);
    const CAutoScaleRange limited{std::min(top, upper), std::max(bottom, lower)};
    if (limited.top > limited.bottom)
        return limited;
    // Curves on one value with no margin would leave no height at all.
    return {top > bottom ? top : bottom + multiple, bottom};
}
