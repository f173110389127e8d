// The automatic vertical range of the graph views: margin, rounding outward, the limits,
// and curves most of whose points lie beyond a limit (a measurement at a real sound
// pressure level, a few of its points at low levels), alone or beside curves at other
// levels: every curve shown keeps its bulk in the window, and the limits cut only the few
// points of a curve that cross them.
#include "graph/AutoScaleRange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace
{
// A curve's levels: its highest, its lowest and its middle value (the median of an odd
// count of values).
struct Levels
{
    double top, bottom, middle;
};

struct RangeCase
{
    const char* what;
    std::vector<Levels> curves;
    double margin;
    int multiple;
    double upperLimit, lowerLimit;
    double top, bottom;
};

// clang-format off
const RangeCase kCases[] = {
    // The response view: 5 dB margin, tens, limits 30 and -80 dB.
    {"curve between -2 and 7 dB", {{7, -2, 2}}, 5, 10, 30, -80, 20, -10},
    {"curve reaching -95 dB stops at -80", {{7, -95, 0}}, 5, 10, 30, -80, 20, -80},
    {"curve between -2 and 7 dB with a point at 40 dB is cut at 30", {{40, -2, 2}}, 5, 10, 30, -80,
     30, -10},
    {"measurement at 66 to 91 dB", {{91, 66, 80}}, 5, 10, 30, -80, 100, 60},
    {"a few points crossing the cap from below", {{91, 25, 28}}, 5, 10, 30, -80, 30, 20},
    // A wide-range driver at 60 to 93 dB whose 0 Hz row and top end lie at 25 dB.
    {"measurement with a few points below the cap", {{93, 25, 80}}, 5, 10, 30, -80, 100, 20},
    {"measurement with its middle on the cap", {{93, 25, 30}}, 5, 10, 30, -80, 100, 20},
    {"curve wholly below the lower limit", {{-90, -120, -100}}, 5, 10, 30, -80, -80, -130},
    {"curve mostly below the lower limit", {{-20, -120, -100}}, 5, 10, 30, -80, -10, -130},
    {"a few points below the lower limit", {{-20, -120, -30}}, 5, 10, 30, -80, -10, -80},
    {"curve flat on the cap", {{30, 30, 30}}, 5, 10, 30, -80, 40, 20},
    {"no curve: extent 0", {}, 5, 10, 30, -80, 10, -10},
    // Curves at other levels beside one mostly beyond a limit do not cut it away.
    {"measurement at 85 dB beside a desired curve at 0 dB", {{86, 84, 85}, {3, -3, 0}}, 5, 10, 30,
     -80, 100, -10},
    {"desired curves at 85 dB beside a measurement at 0 dB",
     {{3, -3, 0}, {88, 82, 85}, {91, 79, 85}}, 5, 10, 30, -80, 100, -10},
    {"a curve crossing the cap beside one wholly above it", {{40, 25, 26}, {91, 60, 80}}, 5, 10,
     30, -80, 100, 20},
    {"a curve wholly below the lower limit beside one at 0 dB", {{-90, -120, -100}, {7, -2, 2}}, 5,
     10, 30, -80, 20, -130},
    {"curves beyond both limits", {{-90, -120, -100}, {91, 66, 80}}, 5, 10, 30, -80, 100, -130},
    // The filter view: 2 dB margin, fives, limits 30 and -80 dB.
    {"filters -3.6 to 4.2 dB", {{4.2, -3.6, 0}}, 2, 5, 30, -80, 10, -10},
    {"filters -3.1 to 4.2 dB", {{4.2, -3.1, 0}, {1, 0, 0.5}}, 2, 5, 30, -80, 10, -5},
    {"filters +40 and -100 dB", {{40, 0, 1}, {0, -100, -1}}, 2, 5, 30, -80, 30, -80},
    {"filters wholly above the cap", {{48, 36, 40}, {40, 38, 39}}, 2, 5, 30, -80, 50, 30},
    {"one filter wholly above the cap beside one at 0 dB", {{48, 36, 40}, {0, -3, -1}}, 2, 5, 30,
     -80, 50, -5},
    {"a filter mostly above the cap", {{48, 0, 40}}, 2, 5, 30, -80, 50, -5},
    // The phase view: no limits.
    {"phase -170 to 175 degrees", {{175, -170, 0}}, 5, 10, DBL_MAX, -DBL_MAX, 180, -180},
    {"phase at -1080 to -1620 degrees", {{-1080, -1620, -1300}}, 5, 10, DBL_MAX, -DBL_MAX, -1070,
     -1630},
    // A flat curve on a multiple with no margin still gets a height.
    {"flat curve without margin", {{80, 80, 80}}, 0, 10, DBL_MAX, -DBL_MAX, 90, 80},
    // Beyond the int range the range is still rounded to the curve's extent, not held at
    // 2147483650 below the curve's top.
    {"phase at 1e12 degrees", {{1e12 + 3, -1e12 - 3, 0}}, 5, 10, DBL_MAX, -DBL_MAX, 1e12 + 10,
     -1e12 - 10},
};
// clang-format on
} // namespace

TEST(AutoScaleRange, FitsTheCurvesWithinTheLimitsAndCutsNoCurvesBulkAway)
{
    for (const RangeCase& c : kCases)
    {
        std::vector<CCurveLevels> curves;
        for (const Levels& levels : c.curves)
            curves.push_back({levels.top, levels.bottom, levels.middle, levels.middle});
        const CAutoScaleRange range =
            FitAutoScaleRange(curves, c.margin, c.multiple, c.upperLimit, c.lowerLimit);
        EXPECT_DOUBLE_EQ(range.top, c.top) << c.what;
        EXPECT_DOUBLE_EQ(range.bottom, c.bottom) << c.what;
        EXPECT_GT(range.top, range.bottom) << c.what;
        // Every curve keeps a part in the window, its middle among it; one that the limits
        // cut crosses them, and has its middle short of the limit that cuts it.
        for (const Levels& levels : c.curves)
        {
            EXPECT_GE(std::min(range.top, levels.top), std::max(range.bottom, levels.bottom))
                << c.what << ": a curve from " << levels.bottom << " to " << levels.top;
            EXPECT_LE(levels.middle, range.top) << c.what;
            EXPECT_GE(levels.middle, range.bottom) << c.what;
            if (levels.top > range.top)
            {
                EXPECT_LT(levels.bottom, c.upperLimit) << c.what;
                EXPECT_LT(levels.middle, c.upperLimit) << c.what;
            }
            if (levels.bottom < range.bottom)
            {
                EXPECT_GT(levels.top, c.lowerLimit) << c.what;
                EXPECT_GT(levels.middle, c.lowerLimit) << c.what;
            }
        }
    }
}

// More than half of a curve's values lie at or above its lower median and at or below its
// upper median; values that are no number do not count.
TEST(AutoScaleRange, CurveLevelsAreItsExtentAndItsMedians)
{
    const struct
    {
        std::vector<double> values;
        double top, bottom, lowerMedian, upperMedian;
    } cases[] = {
        {{7.0}, 7, 7, 7, 7},
        {{25, 93}, 93, 25, 25, 93},
        {{25, 80, 93}, 93, 25, 80, 80},
        {{93, 60, 25, 70}, 93, 25, 60, 70},
        {{30, 30, 25, 30, 90, 25}, 90, 25, 30, 30},
        {{NAN, 5, NAN, -3, 1}, 5, -3, 1, 1},
        {{-INFINITY, 0, 10}, 10, -INFINITY, 0, 0},
    };
    for (const auto& c : cases)
    {
        const std::optional<CCurveLevels> levels = LevelsOfValues(c.values);
        ASSERT_TRUE(levels.has_value());
        EXPECT_EQ(levels->top, c.top);
        EXPECT_EQ(levels->bottom, c.bottom);
        EXPECT_EQ(levels->lowerMedian, c.lowerMedian);
        EXPECT_EQ(levels->upperMedian, c.upperMedian);
        const auto count = [&](auto holds)
        { return std::count_if(c.values.begin(), c.values.end(), holds); };
        const auto numbers = count([](double v) { return !std::isnan(v); });
        EXPECT_GT(2 * count([&](double v) { return v >= levels->lowerMedian; }), numbers);
        EXPECT_GT(2 * count([&](double v) { return v <= levels->upperMedian; }), numbers);
    }
    EXPECT_FALSE(LevelsOfValues({}).has_value());
    EXPECT_FALSE(LevelsOfValues({NAN, NAN}).has_value());
}
