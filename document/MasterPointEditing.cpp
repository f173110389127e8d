/*
 * Moves master points between the desired grid, the two tolerance grids and a curve. The tolerance
 * grids are filled from complete desired rows with the amplitude shifted by an offset, either
 * merged into rows still empty (FillOffsetGrid) or rebuilt from scratch (OffsetPoints).
 * DeleteMatchingRow keeps a tolerance grid in step with a deletion already made in the desired
 * grid. Curves keep x as the base-10 logarithm of the frequency, so points are converted with pow
 * on the way into a grid and log10 on the way back.
 */
#include "document/MasterPointEditing.h"

#include "graph/Curve.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
// The tolerance row takes the desired row when that one is complete.
bool CopyOffsetRow(CMasterPtGridRows& desired, CMasterPtGridRows& tolerance, int nRow,
                   double offset)
{
    // A desired row with one value, no number or a point outside PointBounds copies nothing, and
    // the tolerance row keeps what it held.
    if (!desired.IsCompleteRow(nRow))
        return false;
    tolerance.SetFrequency(nRow, desired.GetFrequency(nRow));
    tolerance.SetAmplitude(nRow, desired.GetAmplitude(nRow) + offset);
    return true;
}
} // namespace

bool FillOffsetGrid(CMasterPtGridRows& desired, CMasterPtGridRows& tolerance, double offset)
{
    desired.EndCellEdit();
    tolerance.EndCellEdit();
    bool bChanged = false;
    const int n = desired.GetDataRows();
    for (int r = 1; r <= n; ++r)
    {
        // Rows whose number cell is already filled keep it; SetPointNumber appends any missing
        // rows up to r.
        if (r > tolerance.GetDataRows() || tolerance.GetTextMatrix(r, 0).empty())
            tolerance.SetPointNumber(r, r);
        // The copy is tried only for empty tolerance rows, so values already edited there are
        // never overwritten.
        if (tolerance.AreValuesEmpty(r) && CopyOffsetRow(desired, tolerance, r, offset))
            bChanged = true;
    }
    return bChanged;
}

bool OffsetPoints(CMasterPtGridRows& desired, CMasterPtGridRows& tolerance, double offset)
{
    desired.EndCellEdit();
    const int n = desired.GetDataRows();
    // Everything in the tolerance grid is discarded, and each desired row gets a numbered row even
    // when it copies nothing.
    tolerance.Initialize();
    for (int r = 1; r <= n; ++r)
    {
        tolerance.SetPointNumber(r, r);
        CopyOffsetRow(desired, tolerance, r, offset);
    }
    // A read-only tolerance grid gets no marker here, because SetNewEntryMarker refuses; the
    // result is true either way.
    tolerance.SetNewEntryMarker(n + 1);
    return true;
}

bool DeleteMatchingRow(int nRow, CMasterPtGridRows& desired, CMasterPtGridRows& tolerance)
{
    desired.EndCellEdit();
    tolerance.EndCellEdit();
    // Deleting point 1 blanks its row; any other deletion removes the row.
    const int nBefore = desired.GetDataRows() + (nRow == 1 ? 0 : 1);
    if (tolerance.GetDataRows() != nBefore)
        return false;
    return tolerance.DeletePoint(nRow);
}

bool ClearGrid(CMasterPtGridRows& grid)
{
    return grid.Initialize();
}

bool ClearAllGrids(const CMasterPointGrids& grids)
{
    // The members are references, so the grids can be cleared through a const struct. Each
    // ClearGrid result is ignored.
    for (CMasterPtGridRows* pGrid : {&grids.desired, &grids.lower, &grids.upper})
        ClearGrid(*pGrid);
    return true;
}

bool FillGridFromMasterPoints(const CCurve& curve, CMasterPtGridRows& grid)
{
    ClearGrid(grid);
    const int n = curve.GetMasterPointCount();
    for (int i = 0; i < n; ++i)
    {
        const CDoublePoint p = curve.GetMasterPoint(i);
        grid.SetPointNumber(i + 1, i + 1);
        // A master point x of 3 becomes 1000 Hz.
        grid.SetFrequency(i + 1, std::pow(10.0, p.x));
        grid.SetAmplitude(i + 1, p.y);
    }
    grid.SetNewEntryMarker(n + 1);
    return true;
}

std::vector<CDoublePoint> CurvePoints(const CMasterPtGridRows& grid)
{
    std::vector<CDoublePoint> points = grid.GetPoints();
    // A stable sort keeps rows of equal frequency in their grid order.
    std::stable_sort(points.begin(), points.end(),
                     [](const CDoublePoint& a, const CDoublePoint& b) { return a.x < b.x; });
    return points;
}

int FirstIncompleteRow(const CMasterPtGridRows& grid)
{
    for (int r = 1; r <= grid.GetDataRows(); ++r)
        if (!grid.AreValuesEmpty(r) && !grid.IsCompleteRow(r))
            return r;
    return 0;
}

int CountDistinctFrequencies(const std::vector<CDoublePoint>& points)
{
    // The set compares doubles exactly, so 1000 and 1000.0000001 count as two frequencies.
    std::set<double> frequencies;
    for (const CDoublePoint& p : points)
        frequencies.insert(p.x);
    return int(frequencies.size());
}

bool BuildCurveFromPoints(CCurve& curve, const std::vector<CDoublePoint>& points)
{
    // For example, (100, 0) and (100, 3) share one frequency and are refused before the curve is
    // touched.
    if (CountDistinctFrequencies(points) < 2)
        return false;
    curve.DeleteMasterPoints();
    for (const CDoublePoint& p : points)
        curve.AddMasterPoint(std::log10(p.x), p.y);
    // The old master points are already gone when FromMasterPoints reports its result.
    return curve.FromMasterPoints();
}
