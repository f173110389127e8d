// The vertical range that automatic scaling gives a graph view: the extent of its shown
// curves widened by a margin, rounded outward to a multiple, and held within the view's
// limits. The limits cut the points of a curve that cross them (a peak reaching 40 dB of a
// curve between -2 and 7 dB, against a cap of 30 dB), never the bulk of a curve: a curve
// most of whose points lie at or above the upper limit, or at or below the lower one (a
// measurement at 60 to 93 dB whose 0 Hz row and top end lie at 25 dB, against a cap of 30
// dB) moves that limit out so that it is shown whole, whatever other curves the view shows
// with it.
#pragma once

#include <optional>
#include <span>
#include <vector>

class CCurve;

struct CAutoScaleRange
{
    double top;
    double bottom;
};

// A curve's values as automatic scaling weighs them.
struct CCurveLevels
{
    double top;    // the highest value
    double bottom; // the lowest value
    // The medians: more than half of the values lie at or above the lower median, and
    // more than half at or below the upper median (both the middle value of an odd count).
    double lowerMedian;
    double upperMedian;
};

// The levels of the values, those that are no number left out; none when no value is a
// number.
std::optional<CCurveLevels> LevelsOfValues(std::vector<double> values);
// The levels of the y values of each curve that has any (LevelsOfValues).
std::vector<CCurveLevels> LevelsOfCurves(std::span<CCurve* const> curves);

// curves: the levels of each shown curve, none counting as one curve at 0; margin: added
// above and below (dB or degrees); multiple: the rounding step (> 0); upperLimit,
// lowerLimit: the view's limits (use the largest and smallest double for a view without
// limits). The top is always above the bottom.
CAutoScaleRange FitAutoScaleRange(std::span<const CCurveLevels> curves, double margin, int multiple,
                                  double upperLimit, double lowerLimit);
