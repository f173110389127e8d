#include "graph/AutoScaleRange.h"

#include "graph/Curve.h"
#include "graph/MorvaneUtilities.h"

#include <algorithm>
#include <cmath>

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

std::optional<CCurveLevels> LevelsOfValues(std::vector<double> values)
{
    std::erase_if(values, [](double value) { return std::isnan(value); });
    if (values.empty())
        return std::nullopt;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const double top = *high, bottom = *low;
    // The lower median is the value at (n - 1) / 2 of the values in order; the upper one,
    // at n / 2, is the same for an odd count and the least of those after it for an even.
    const auto lower = values.begin() + std::ptrdiff_t((values.size() - 1) / 2);
    std::nth_element(values.begin(), lower, values.end());
    const double upperMedian =
        values.size() % 2 == 1 ? *lower : *std::min_element(lower + 1, values.end());
    return CCurveLevels{top, bottom, *lower, upperMedian};
}

std::vector<CCurveLevels> LevelsOfCurves(std::span<CCurve* const> curves)
{
    std::vector<CCurveLevels> levels;
    for (const CCurve* curve : curves)
    {
        std::vector<double> values(std::size_t(std::max(curve->GetTotalPoints(), 0L)));
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = curve->m_pDblPt[i].y;
        if (const std::optional<CCurveLevels> curveLevels = LevelsOfValues(std::move(values)))
            levels.push_back(*curveLevels);
    }
    return levels;
}

CAutoScaleRange FitAutoScaleRange(std::span<const CCurveLevels> curves, double margin, int multiple,
                                  double upperLimit, double lowerLimit)
{
    double extentTop = curves.empty() ? 0.0 : curves.front().top;
    double extentBottom = curves.empty() ? 0.0 : curves.front().bottom;
    double upper = upperLimit, lower = lowerLimit;
    for (const CCurveLevels& curve : curves)
    {
        extentTop = std::max(extentTop, curve.top);
        extentBottom = std::min(extentBottom, curve.bottom);
        // Most of the curve beyond a limit: the limit gives way to the whole curve.
        if (curve.lowerMedian >= upperLimit)
            upper = std::max(upper, RoundedUp(multiple, curve.top + margin));
        if (curve.upperMedian <= lowerLimit)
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
