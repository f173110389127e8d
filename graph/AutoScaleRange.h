// The vertical range that automatic scaling gives a graph view: the extent of its shown
// curves widened by a margin, rounded outward to a multiple, and held within the view's
// limits. The limits cut the curves that cross them (a peak reaching 40 dB against a cap of
// 30 dB), never a curve whole: a curve lying wholly above the upper limit or wholly below
// the lower one (a measurement at 66 to 91 dB against a cap of 30 dB) moves that limit out
// so that it is shown whole, whatever other curves the view shows with it.
#pragma once

#include "graph/DoubleRect.h"

#include <span>

struct CAutoScaleRange
{
    double top;
    double bottom;
};

// curves: the extent of each shown curve (top its highest value, bottom its lowest; the
// x bounds are not read), none counting as one curve at 0; margin: added above and below
// (dB or degrees); multiple: the rounding step (> 0); upperLimit, lowerLimit: the view's
// limits (use the largest and smallest double for a view without limits).
// The top is always above the bottom.
CAutoScaleRange FitAutoScaleRange(std::span<const CDoubleRect> curves, double margin, int multiple,
                                  double upperLimit, double lowerLimit);
