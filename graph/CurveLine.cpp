/*
 * Overrides three CCurve queries for a straight-piece curve, all working on the clipped canvas
 * points from GetLogicalPoints and ClippedCount. DistanceTo falls back to CCurve's measure once
 * any two neighbours differ, PointUnder moves the pointer onto the line through points 0 and 1,
 * and ReadAt checks only the data window.
 */
#include "graph/CurveLine.h"

#include "graph/Assert.h"
#include "graph/CanvasReach.h"
#include "graph/LineSegment.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

double CCurveLine::DistanceTo(int x, int y) const
{
    const CPoint* pts = GetLogicalPoints();
    const long count = ClippedCount();
    // Points all equal draw no line.
    for (long i = 0; i + 1 < count; ++i)
        if (pts[i] != pts[i + 1])
            return CCurve::DistanceTo(x, y);
    return DBL_MAX;
}

bool CCurveLine::PointUnder(CDoublePoint* pOut, CPoint* pPointer) const
{
    if (!MORVANE_CHECK(pOut && pPointer))
        return false;
    const CPoint* pts = GetLogicalPoints();
    if (ClippedCount() >= 2 && pts[0] != pts[1])
    {
        double dx, dy, c;
        LineEquationFromPoints(&pts[0], &pts[1], &dx, &dy, &c);
        // Solving dy * x - dx * y + c = 0 for the free coordinate: for points (0,0) and (10,5), dx
        // = 10, dy = 5 and c = 0, so a pointer at x = 4 gets y = (4 * 5 + 0) / 10 = 2.
        if (std::fabs(dx) < 0.001 && std::fabs(dy) > 0.001)
            pPointer->x = CanvasPosition((pPointer->y * dx - c) / dy);
        else
            pPointer->y = CanvasPosition((pPointer->x * dy + c) / dx);
    }
    *pOut = LogicalToData(pPointer->x, pPointer->y);
    return true;
}

bool CCurveLine::ReadAt(CDoublePoint* pPoint) const
{
    if (!MORVANE_CHECK(pPoint))
        return false;
    const CDoubleRect& window = GetDataWindow();
    return ClippedCount() >= 1 && pPoint->x >= window.left && pPoint->x <= window.right;
}
