/*
 * Connects a graph view's mouse and paint handlers to its curves and coordinate display.
 * Initialize stores the canvas, curve list, display and view, and every other member method reads
 * them. The readout methods keep the display's crosshair on m_pCurveBeingFollowed, and switch the
 * readout off when it cannot stand there. A drawn section moves through BeginNewCurve,
 * OnLButtonDown, OnMouseMove and OnLButtonUp, which collect canvas points in a temporary curve,
 * convert them to data and merge them into the curve nearest the press; EndNewCurve then drops
 * them. The static helpers copy, resample and compare curves without touching this object's state.
 */
#include "graph/CurveEdit.h"

#include "framework/core/DeviceContext.h"
#include "graph/Assert.h"
#include "graph/BasicGraph.h"
#include "graph/CoordDisplay.h"
#include "graph/Curve.h"

#include <algorithm>
#include <cfloat>
#include <vector>

CCurveEdit::~CCurveEdit() = default;

bool CCurveEdit::Initialize(CBasicGraph* pBasicGraph, std::vector<CCurve*>* pCurveArray,
                            CCoordDisplay* pCoord, CWnd* pView)
{
    // Every pointer is checked, so that each one missing is reported.
    const bool graphOk = MORVANE_CHECK(pBasicGraph);
    const bool curvesOk = MORVANE_CHECK(pCurveArray);
    const bool coordOk = MORVANE_CHECK(pCoord);
    MORVANE_CHECK(pView);
    if (!graphOk || !curvesOk || !coordOk)
        return false;
    this->pBasicGraph = pBasicGraph;
    this->pCurveArray = pCurveArray;
    this->pCoord = pCoord;
    this->pView = pView;
    // pView may be null: then no tooltip is made and m_ToolTip stays empty, which the mode
    // callback below tolerates.
    if (pView)
    {
        m_ToolTip = pView->CreateToolTip();
        if (m_ToolTip)
        {
            CWnd* view = pView;
            // The callback asks the view itself for the text at each point and holds the raw view
            // pointer, so the tooltip must not outlive the view.
            m_ToolTip->AddControl(view, [view](CPoint p) { return view->GetToolTipText(p); });
            m_ToolTip->Activate(true);
        }
    }
    m_InitializedMode.TurnOn();
    IToolTip* tip = m_ToolTip.get();
    // The callback only toggles the tooltip: a nonzero wParam activates it and zero deactivates
    // it. Without a tooltip the captured pointer is null and the callback does nothing.
    m_TooltipsOffMode.SetWindow(
        [tip](unsigned, unsigned wParam, long)
        {
            if (tip)
                tip->Activate(wParam != 0);
        });
    return true;
}

CPoint CCurveEdit::ToCanvas(CPoint pixel) const
{
    // Without a canvas the pixel is returned unchanged, as if device and logical coordinates
    // matched.
    if (pBasicGraph)
        pBasicGraph->DeviceToLogical(&pixel);
    return pixel;
}

CCurve* CCurveEdit::FindNearestCurve(int x, int y) const
{
    if (!MORVANE_CHECK(pCurveArray) || pCurveArray->empty())
        return nullptr;
    const CPoint p = ToCanvas({x, y});
    CCurve* best = nullptr;
    double bestDistance = DBL_MAX;
    for (CCurve* curve : *pCurveArray)
    {
        // Null and hidden curves get DBL_MAX, so they win only when nothing nearer is seen.
        // Example: distances 5, 3, 3 pick the second curve, because the strict comparison keeps
        // the first of equals.
        const double d = curve && curve->IsVisible() ? curve->DistanceTo(p.x, p.y) : DBL_MAX;
        if (!best || d < bestDistance)
        {
            best = curve;
            bestDistance = d;
        }
    }
    return best;
}

bool CCurveEdit::UpdateFollowPoint(CCoordDisplay* pDisplay)
{
    if (!MORVANE_CHECK(m_pCurveBeingFollowed) || !MORVANE_CHECK(pDisplay))
        return false;
    // An inactive display has no readout to move, so this counts as success.
    if (!pDisplay->IsActive())
        return true;
    CCurve& curve = *m_pCurveBeingFollowed;
    // The curve is laid out again for the current plot rectangle and clip window before reading,
    // so its canvas points match the present mapping; without a clip rect the existing layout is
    // used.
    if (pBasicGraph && pBasicGraph->HasClipRect())
    {
        const CDoubleRect window = pBasicGraph->GetClipRect();
        curve.LayoutInRect(pBasicGraph->m_PlotRegion.m_Rect, &window);
    }
    // ReadAt works on the display's data point in place; when it fails, the crosshair point is not
    // touched.
    if (!curve.ReadAt(&pDisplay->m_DataPoint))
        return false;
    pDisplay->m_CrosshairPoint = curve.ReadoutCrosshair(pDisplay->m_DataPoint);
    return true;
}

bool CCurveEdit::FollowAt(double x, CCoordDisplay* pDisplay) const
{
    if (!m_pCurveBeingFollowed || !MORVANE_CHECK(pDisplay))
        return false;
    const CCurve& curve = *m_pCurveBeingFollowed;
    // x is moved to the nearest x where the curve is drawn, and y starts at 0 for ReadAt to fill.
    // The display is written only after that read succeeds.
    CDoublePoint point{curve.NearestDrawnX(x), 0.0};
    if (!curve.ReadAt(&point))
        return false;
    pDisplay->m_DataPoint = point;
    pDisplay->m_CrosshairPoint = curve.ReadoutCrosshair(point);
    return true;
}

void CCurveEdit::SwitchReadoutOff()
{
    if (pCoord)
        pCoord->SetOff();
    // The display goes off first and the followed curve is dropped, so a later paint sees neither
    // an active display nor a curve to follow.
    m_pCurveBeingFollowed = nullptr;
    m_FollowingMode.TurnOff();
    m_ReadyToFollowMode.TurnOn();
    m_TooltipsOffMode.TurnOff();
    m_CrosshairOnlyMode.TurnOff();
}

void CCurveEdit::DrawReadout(CDC* pDC, bool bFullPaint,
                             const std::function<bool(const CCurve&)>& isShown)
{
    if (!MORVANE_CHECK(pDC) || !MORVANE_CHECK(pCoord))
        return;
    // A curve counts as followed only while the following mode is on. isShown, when given, lets
    // the view reject a curve it does not draw now.
    const bool bFollowed = m_FollowingMode.IsOn() && m_pCurveBeingFollowed;
    const bool bShown = bFollowed && (!isShown || isShown(*m_pCurveBeingFollowed));
    if (pDC->GetDeviceCaps(TECHNOLOGY) != DT_RASDISPLAY)
    {
        // The curve is laid out for the page here: the screen's next full paint lays it out
        // for the screen and places the screen's readout again.
        if (bShown && pCoord->GetState() != CCoordDisplay::kOff)
        {
            // Working on a copy leaves the screen's display state untouched; the copy is marked
            // repainted and tracking before it is placed.
            CCoordDisplay page = *pCoord;
            page.SetRepainted();
            page.SetTracking();
            if (UpdateFollowPoint(&page))
                page.Draw(pDC);
        }
        return;
    }
    CCoordDisplay& coord = *pCoord;
    if (bFullPaint)
    {
        // With a followed curve, the readout goes off when the view no longer shows the curve or
        // UpdateFollowPoint fails. Without one, an active display goes off, since nothing can
        // place it. Otherwise an active display outside the crosshair-only and window-moved modes
        // is marked tracking and repainted.
        if (bFollowed ? !bShown || !UpdateFollowPoint(&coord) : coord.IsActive())
            SwitchReadoutOff();
        else if (m_CrosshairOnlyMode.IsOff() && m_WindowMovedMode.IsOff() && coord.IsActive())
        {
            coord.SetTracking();
            coord.SetRepainted();
        }
    }
    // Drawn after every paint, full or not, unless the display is off.
    if (coord.GetState() != CCoordDisplay::kOff)
        coord.Draw(pDC);
}

bool CCurveEdit::BeginNewCurve(long nCapacity, int nLineWidth, int nPenStyle, COLORREF color,
                               int nCreateValue1, int nCreateValue2)
{
    // A capacity below one leaves the current state unchanged.
    if (!MORVANE_CHECK(nCapacity >= 1))
        return false;
    // Any earlier temporary curve is replaced, and the edited curve is chosen again by the next
    // button press.
    m_nState = kDrawing;
    m_pTemporaryCurve = std::make_unique<CCurve>();
    m_pTemporaryCurve->Create(nCapacity, nLineWidth, nPenStyle, color, 0, 0, nCreateValue1,
                              nCreateValue2, true, true, "Curve");
    m_pTemporaryCurve->m_PointsAreValidMode.TurnOn();
    m_nPointsDrawn = 0;
    m_bDone = false;
    m_pCurveBeingEdited = nullptr;
    return true;
}

bool CCurveEdit::StorePoint(CPoint pixel)
{
    // The slot index is the count before the increment. Callers check the count against the slot
    // count, except OnLButtonDown, which runs only when no point is stored.
    m_pTemporaryCurve->GetLogicalPointSlots()[m_nPointsDrawn++] = ToCanvas(pixel);
    return true;
}

bool CCurveEdit::OnLButtonDown(CPoint pixel)
{
    // Only the first press of a drawing counts: a second press, or one after the release, is
    // ignored.
    if (m_nState != kDrawing || m_nPointsDrawn != 0 || m_bDone || !m_pTemporaryCurve)
        return false;
    m_LastPixel = pixel;
    StorePoint(pixel);
    // The section will merge into the curve nearest the press. This is null without curves, and
    // the merge then fails its check.
    m_pCurveBeingEdited = FindNearestCurve(pixel.x, pixel.y);
    return true;
}

bool CCurveEdit::OnMouseMove(CPoint pixel)
{
    if (m_nState != kDrawing || m_nPointsDrawn < 1 || m_bDone || !m_pTemporaryCurve)
        return false;
    // A move to the same pixel adds no duplicate point.
    if (pixel == m_LastPixel)
        return false;
    m_LastPixel = pixel;
    // A full section keeps its first points and loses the later positions.
    if (m_nPointsDrawn + 1 >= m_pTemporaryCurve->GetSlotCount())
        return true;
    return StorePoint(pixel);
}

bool CCurveEdit::OnLButtonUp(CPoint pixel, const CRect* pPlotArea, const CDoubleRect* pWindow)
{
    if (m_nState != kDrawing || m_nPointsDrawn < 1 || m_bDone || !m_pTemporaryCurve)
        return false;
    // The release point is stored only while at least two slots are free: with 100 slots, only
    // when 98 or fewer points are stored.
    if (m_nPointsDrawn + 1 < m_pTemporaryCurve->GetSlotCount())
        StorePoint(pixel);
    const long m = m_nPointsDrawn;
    // The section is cut to the stored points before the merge, which reads its point count.
    m_pTemporaryCurve->ShortenTo(m);
    // Done is set before merging, so the section counts as complete even when the merge fails; the
    // merge's result is not returned.
    m_bDone = true;
    MergeTemporaryCurve(m, pPlotArea, pWindow);
    return true;
}

bool CCurveEdit::MergeTemporaryCurve(long m, const CRect* pPlotArea, const CDoubleRect* pWindow)
{
    if (!MORVANE_CHECK(m_pTemporaryCurve) || !MORVANE_CHECK(m_pCurveBeingEdited))
        return false;
    if (!MORVANE_CHECK(pPlotArea) || !MORVANE_CHECK(pWindow))
        return false;
    CCurve& section = *m_pTemporaryCurve;
    CPoint* pts = section.GetLogicalPointSlots();
    // Only the ends are compared: a section drawn right to left is reversed so that its x ascends,
    // as MergeSection expects.
    if (pts[0].x > pts[m - 1].x)
        ReversePoints(pts, m);
    // The section is mapped with the view's plot area and data window, so its canvas points
    // convert to the edited curve's data coordinates.
    section.SetAreaFromRect(*pPlotArea, pWindow);
    section.ComputeScales();
    for (long i = 0; i < m; ++i)
        section.m_pDblPt[i] = section.LogicalToData(pts[i].x, pts[i].y);
    return MergeSection(&section, m_pCurveBeingEdited);
}

bool CCurveEdit::MergeSection(const CCurve* pSection, CCurve* pEdited)
{
    if (!MORVANE_CHECK(pSection) || !MORVANE_CHECK(pEdited))
        return false;
    const long m = pSection->GetTotalPoints();
    const long n = pEdited->GetTotalPoints();
    // Both curves need at least one data point; only data points are read or changed.
    if (m < 1 || n < 1)
        return false;
    const CDoublePoint* s = pSection->m_pDblPt.get();
    CDoublePoint* c = pEdited->m_pDblPt.get();
    long first = 0, last = m - 1;
    // Example: curve x 0,1,2,3,4 and section x 1.5 to 3.2. Neither end lies outside the curve, a
    // becomes 2 and b becomes 3, and points 2 and 3 take the section's y. A section starting at -1
    // would instead set c[0].y and start the range at the section's second point.
    if (s[0].x < c[0].x)
    {
        c[0].y = s[0].y;
        first = 1;
    }
    if (s[m - 1].x > c[n - 1].x)
    {
        c[n - 1].y = s[m - 1].y;
        last = m - 2;
    }
    // A section of one point, or of two that both fall past the curve's ends, leaves only the end
    // updates.
    if (first > last)
        return true;
    // The range is found by x alone: the curve's nearest points to the section's ends may
    // lie outside its span, and a side without points must not widen the range.
    long a = 0;
    while (a < n && c[a].x < s[first].x)
        ++a;
    long b = n - 1;
    while (b >= 0 && c[b].x > s[last].x)
        --b;
    // When no curve x lies inside the range, a exceeds b and nothing changes.
    for (long i = a; i <= b; ++i)
        c[i].y = pSection->DataYAtX(c[i].x);
    return true;
}

bool CCurveEdit::DrawTemporaryCurve(CDC* pDC)
{
    // A line needs two points; before that nothing is drawn.
    if (m_nState != kDrawing || m_nPointsDrawn < 2 || !m_pTemporaryCurve)
        return false;
    return m_pTemporaryCurve->DrawFirstPoints(pDC, m_nPointsDrawn);
}

bool CCurveEdit::EndNewCurve()
{
    // Clears every drawing field, whether or not the section was completed or merged.
    m_nState = kNormal;
    m_pTemporaryCurve.reset();
    m_nPointsDrawn = 0;
    m_bDone = false;
    m_pCurveBeingEdited = nullptr;
    return true;
}

bool CCurveEdit::ReversePoints(CPoint* pPt, long nLength)
{
    if (!MORVANE_CHECK(pPt) || !MORVANE_CHECK(nLength > 0))
        return false;
    std::reverse(pPt, pPt + nLength);
    return true;
}

bool CCurveEdit::IsPlotCornerBlack(CDC* pDC) const
{
    if (!MORVANE_CHECK(pDC) || pDC->GetDeviceCaps(TECHNOLOGY) != DT_RASDISPLAY)
        return false;
    // Without a canvas there is no plot rectangle to test, so the answer is true.
    if (!pBasicGraph)
        return true;
    const CRect& plot = pBasicGraph->m_PlotRegion.m_Rect;
    const COLORREF corner = pDC->GetPixel(plot.left, plot.bottom);
    // A COLORREF of 0 is black. CLR_INVALID is returned when the pixel cannot be read, and that
    // counts too.
    return corner == 0 || corner == CDC::CLR_INVALID;
}

std::vector<CCurve*>
CCurveEdit::GetShownCurves(const std::function<bool(const CCurve&)>& isDrawn) const
{
    std::vector<CCurve*> shown;
    // A curve needs valid points, at least one of them, and visibility; isDrawn, when given, must
    // also accept it.
    if (pCurveArray)
        for (CCurve* curve : *pCurveArray)
            if (curve && curve->m_PointsAreValidMode.IsOn() && curve->GetTotalPoints() > 0 &&
                curve->IsVisible() && (!isDrawn || isDrawn(*curve)))
                shown.push_back(curve);
    return shown;
}

std::vector<CDoubleRect>
CCurveEdit::GetShownExtents(const std::function<bool(const CCurve&)>& isDrawn) const
{
    std::vector<CDoubleRect> extents;
    for (CCurve* curve : GetShownCurves(isDrawn))
        extents.push_back(curve->GetExtent());
    return extents;
}

CDoubleRect CCurveEdit::GetCurvesExtent() const
{
    // Extents are (top = ymax, left = xmin, bottom = ymin, right = xmax), so the union keeps the
    // largest top and right and the smallest left and bottom.
    const std::vector<CDoubleRect> extents = GetShownExtents();
    if (extents.empty())
        return {};
    CDoubleRect all = extents.front();
    for (const CDoubleRect& e : extents)
        all = {std::max(all.top, e.top), std::min(all.left, e.left), std::min(all.bottom, e.bottom),
               std::max(all.right, e.right)};
    return all;
}

bool CCurveEdit::HaveSameX(const CCurve* pA, const CCurve* pB)
{
    if (!MORVANE_CHECK(pA && pB))
        return false;
    if (pA->GetTotalPoints() != pB->GetTotalPoints())
        return false;
    // The comparison is exact: x values that differ only by rounding count as different.
    for (long i = 0; i < pA->GetTotalPoints(); ++i)
        if (pA->m_pDblPt[i].x != pB->m_pDblPt[i].x)
            return false;
    return true;
}

bool CCurveEdit::CopyCurve(const CCurve* pSource, CCurve* pDest, COLORREF color, int nKind,
                           int nTag, const std::string& strName)
{
    if (!MORVANE_CHECK(pSource && pDest))
        return false;
    // Taken first: source and destination may be the same curve.
    const long n = pSource->GetTotalPoints();
    const std::vector<CDoublePoint> points(pSource->m_pDblPt.get(), pSource->m_pDblPt.get() + n);
    std::vector<CDoublePoint> masters;
    for (int i = 0; i < pSource->GetMasterPointCount(); ++i)
        masters.push_back(pSource->GetMasterPoint(i));
    const CDoubleRect window = pSource->GetDataWindow();
    const int masterState = pSource->m_MasterPointMode.GetState();

    pDest->Create(n, pSource->GetLineWidth(), PS_SOLID, color, nKind, nTag, 1, 0, true, true,
                  strName);
    pDest->SetDataWindow(&window);
    std::copy(points.begin(), points.end(), pDest->m_pDblPt.get());
    // The master mode is set before the master points are replaced and again after, so the
    // destination ends in the source's state whatever the add calls changed.
    pDest->m_MasterPointMode.SetState(masterState);
    pDest->DeleteMasterPoints();
    for (const CDoublePoint& p : masters)
        pDest->AddMasterPoint(p);
    pDest->m_MasterPointMode.SetState(masterState);
    pDest->m_PointsAreValidMode.TurnOn();
    pDest->ComputeExtent();
    pDest->ClipPoints();
    return true;
}

bool CCurveEdit::CopyMasterPoints(const CCurve* pSource, CCurve* pDest)
{
    if (!MORVANE_CHECK(pSource && pDest))
        return false;
    // For the same curve nothing is deleted, and the result only reports whether it has master
    // points.
    if (pSource == pDest)
        return pSource->GetMasterPointCount() > 0;
    pDest->DeleteMasterPoints();
    if (pSource->GetMasterPointCount() == 0)
        return false;
    for (int i = 0; i < pSource->GetMasterPointCount(); ++i)
        pDest->AddMasterPoint(pSource->GetMasterPoint(i));
    return true;
}

bool CCurveEdit::ResampleCurve(const CCurve* pGrid, const CCurve* pSource, CCurve* pDest,
                               const std::string& strName)
{
    if (!MORVANE_CHECK(pGrid && pSource && pDest))
        return false;
    // The destination is overwritten by the grid copy before the source's y values are read, so it
    // cannot be the source.
    if (!MORVANE_CHECK(pSource != pDest))
        return false;
    CopyCurve(pGrid, pDest, pSource->GetColor(), pSource->GetKind(), pSource->GetTag(), strName);
    CopyMasterPoints(pSource, pDest);
    // Each grid x gets the source's y there.
    for (long i = 0; i < pDest->GetTotalPoints(); ++i)
        pDest->m_pDblPt[i].y = pSource->DataYAtX(pDest->m_pDblPt[i].x);
    pDest->ClipPoints();
    return true;
}
