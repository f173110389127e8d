// The curve of the compression plots: a few straight pieces. The pointer's distance is
// measured to the pieces drawn, as for every curve, and the pointer is put onto the line
// through the first two points. Everything else is that of CCurve.
#pragma once

#include "graph/Curve.h"

class CCurveLine : public CCurve
{
public:
    // Smallest distance to the pieces drawn between consecutive canvas points (not to the
    // lines through them, which run on where nothing is drawn: a tooltip named a threshold
    // line, and a click read it out, in the empty plot above and beside the threshold).
    // DBL_MAX when there is no line (fewer than two points, or all of them equal).
    double DistanceTo(int x, int y) const override;
    // Onto the line through canvas points 0 and 1: horizontally for a vertical line,
    // else vertically. Without such a line (fewer than two points, or two equal ones) the
    // pointer stays.
    bool PointUnder(CDoublePoint* pOut, CPoint* pPointer) const override;
    // A readout stays where the pointer put it on a line, a vertical line having no value
    // at an x: true while the line has a point drawn and the readout's x lies inside the
    // data window.
    bool ReadAt(CDoublePoint* pPoint) const override;
};
