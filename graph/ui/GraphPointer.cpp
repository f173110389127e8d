/*
 * Runs a graph view's coordinate readout and curve tooltips by switching the mode flags of the
 * view's CCurveEdit and repainting the view at once. Left clicks move the readout from armed to
 * following (NearestCurve picks the curve, FollowTo places the readout) and then to frozen.
 * Pointer moves place it again while following. ClearReadout, ResetModes, OnWindowPosChanging and
 * OnViewUpdated set the flags back. Paint runs BeginPaint, then the graph unless BeginPaint allows
 * a readout-only paint, then EndPaint, which draws the readout and clears the flags that last one
 * paint.
 */
#include "graph/ui/GraphPointer.h"

#include "framework/core/DeviceContext.h"
#include "framework/ui/CanvasWidget.h"
#include "graph/BasicGraph.h"
#include "graph/CoordDisplay.h"
#include "graph/Curve.h"
#include "graph/CurveEdit.h"
#include "graph/CurveLine.h"
#include "graph/ViewFont.h"
#include "graph/ViewFontSelection.h"

#include <algorithm>

// Builds the box from the border width in a space where y grows upward. For example, a border of 5
// gives x from plot.right - 10 to plot.right - 1 and y from plot.top - 1 down to plot.top - 7,
// since int() truncates 6.5 to 6.
void PlaceReadoutBox(CCoordDisplay& display, const CBasicGraph& graph)
{
    const CRect& plot = graph.m_PlotRegion.m_Rect;
    const int nBorder = graph.GetBorder();
    display.m_TextRect = {plot.right - 2 * nBorder, plot.top - 1, plot.right - 1,
                          plot.top - 1 - int(1.3 * nBorder)};
}

// By default a readout stays on any visible curve. The timer's callback goes through OnTimer with
// the tooltip timer's id.
CGraphPointer::CGraphPointer(const CParts& parts)
    : m_Parts(parts), m_IsShown([](const CCurve& curve) { return curve.IsVisible(); }),
      m_ToolTipTimer([this]() { OnTimer(kToolTipTimerId); })
{
}

CCurve* CGraphPointer::NearestCurve(CPoint pixel, double* pDistance) const
{
    // A curve with no clipped points is refused as well, so callers get either null or a curve
    // that can be read.
    CCurve* pCurve = m_Parts.pEdit->FindNearestCurve(pixel.x, pixel.y);
    // A curve without points (never given one) can be neither read nor named.
    if (!pCurve || pCurve->GetTotalPoints() < 1 || pCurve->GetClippedCount() < 1)
        return nullptr;
    // The distance is computed only when asked for. It is measured in logical canvas units, the
    // units of kToolTipDistance.
    if (pDistance)
    {
        CPoint canvas = pixel;
        m_Parts.pGraph->DeviceToLogical(&canvas);
        *pDistance = pCurve->DistanceTo(canvas.x, canvas.y);
    }
    return pCurve;
}

void CGraphPointer::FollowTo(CPoint pixel)
{
    CCurve* pCurve = m_Parts.pEdit->m_pCurveBeingFollowed;
    CCoordDisplay& coord = *m_Parts.pCoord;
    if (dynamic_cast<CCurveLine*>(pCurve))
    {
        // A straight line (vertical ones included) takes the point of the line under the
        // pointer, which stays inside the plot area.
        CPoint canvas = pixel;
        m_Parts.pGraph->DeviceToLogical(&canvas);
        const CRect& plot = m_Parts.pGraph->m_PlotRegion.m_Rect;
        canvas.x = std::clamp(canvas.x, plot.left, plot.right);
        // std::clamp needs its low bound first: plot.bottom is the smaller y here, so it comes
        // before plot.top.
        canvas.y = std::clamp(canvas.y, plot.bottom, plot.top);
        CDoublePoint data;
        pCurve->PointUnder(&data, &canvas);
        coord.m_DataPoint = data;
        coord.m_CrosshairPoint = canvas;
        return;
    }
    // Any other curve is followed by its data x under the pointer, and CCurveEdit::FollowAt fills
    // the readout.
    CPoint canvas;
    m_Parts.pEdit->FollowAt(m_Parts.pGraph->PixelToDataX(pixel.x, pixel.y, &canvas), &coord);
}

bool CGraphPointer::OnLButtonDown(CPoint pixel)
{
    CCurveEdit& edit = *m_Parts.pEdit;
    CCoordDisplay& coord = *m_Parts.pCoord;
    if (edit.m_ReadyToFollowMode.IsOn())
    {
        CCurve* pCurve = NearestCurve(pixel, nullptr);
        if (!pCurve)
            return false;
        edit.m_FollowingMode.TurnOn();
        edit.m_ReadyToFollowMode.TurnOff();
        edit.m_TooltipsOffMode.TurnOn();
        edit.m_pCurveBeingFollowed = pCurve;
        // An already active display carries on as tracking; otherwise it starts anew.
        if (coord.IsActive())
            coord.SetTracking();
        else
            coord.SetStarting();
        // The readout is placed before the crosshair-only flag and the title are set, so the
        // repaint below draws only the readout, at the click.
        FollowTo(pixel);
        edit.m_CrosshairOnlyMode.TurnOn();
        coord.m_strTitle = pCurve->GetName();
        RepaintNow(false);
        return true;
    }
    // A second click while following freezes the readout and arms it for the next pick.
    if (edit.m_TooltipsOffMode.IsOn())
    {
        // The crosshair and the values stay until the next click, a clearing or an update.
        edit.m_TooltipsOffMode.TurnOff();
        edit.m_ReadyToFollowMode.TurnOn();
        coord.SetFrozen();
        return true;
    }
    return false;
}

bool CGraphPointer::OnMouseMove(CPoint pixel)
{
    // Remembered on every move, even when not following, because ToolTipText reads it.
    m_LastMousePoint = pixel;
    CCurveEdit& edit = *m_Parts.pEdit;
    // Only the following state, where the tooltips are off and a curve is picked, moves the
    // readout.
    if (edit.m_TooltipsOffMode.IsOff() || !edit.m_pCurveBeingFollowed)
        return false;
    if (m_ResizePending && m_ResizePending())
        return false;
    FollowTo(pixel);
    m_Parts.pCoord->SetTracking();
    edit.m_CrosshairOnlyMode.TurnOn();
    RepaintNow(false);
    return true;
}

void CGraphPointer::ClearReadout()
{
    CCurveEdit& edit = *m_Parts.pEdit;
    // The clear flag takes effect in the next BeginPaint, which switches the readout off. The
    // erased repaint makes that paint a full one.
    edit.m_ClearCoordinatesMode.TurnOn();
    edit.m_FollowingMode.TurnOff();
    edit.m_ReadyToFollowMode.TurnOn();
    edit.m_TooltipsOffMode.TurnOff();
    edit.m_CrosshairOnlyMode.TurnOff();
    RepaintNow(true);
}

void CGraphPointer::OnWindowPosChanging()
{
    CCurveEdit& edit = *m_Parts.pEdit;
    // The moved flag makes BeginPaint refuse a readout-only paint until EndPaint clears it.
    edit.m_WindowMovedMode.TurnOn();
    edit.m_CrosshairOnlyMode.TurnOff();
    if (m_Parts.pCoord->IsActive())
        m_Parts.pCoord->ForgetDrawn();
}

void CGraphPointer::OnViewUpdated()
{
    // Without crosshair-only, the next paint draws the whole graph, and the readout is placed
    // again in EndPaint.
    m_Parts.pEdit->m_CrosshairOnlyMode.TurnOff();
}

void CGraphPointer::ResetModes()
{
    CCurveEdit& edit = *m_Parts.pEdit;
    edit.m_FollowingMode.TurnOff();
    edit.m_ReadyToFollowMode.TurnOn();
    edit.m_TooltipsOffMode.TurnOff();
    edit.m_CrosshairOnlyMode.TurnOff();
    edit.m_WindowMovedMode.TurnOff();
    // Unlike ClearReadout, this leaves no clear pending, so a readout already drawn is not
    // switched off by the next paint.
    edit.m_ClearCoordinatesMode.TurnOff();
}

std::string CGraphPointer::ToolTipText() const
{
    if (m_Parts.pCurves->empty())
        return {};
    double dDistance = 0.0;
    const CCurve* pCurve = NearestCurve(m_LastMousePoint, &dDistance);
    // The nearest search falls back on a hidden curve when none is shown: no name then.
    if (!pCurve || !pCurve->IsVisible() || dDistance > kToolTipDistance)
        return {};
    // The timer starts only when a name is returned, at the pointer's last point.
    m_ToolTipTimer.Start(m_LastMousePoint);
    // The tip holds at most 79 characters.
    return pCurve->GetName().substr(0, 79);
}

void CGraphPointer::OnTimer(unsigned nId)
{
    m_ToolTipTimer.OnTimer(nId, m_LastMousePoint, m_Parts.pEdit->m_ToolTip.get());
}

bool CGraphPointer::BeginPaint(CDC* pDC)
{
    CCurveEdit& edit = *m_Parts.pEdit;
    // The clear request is consumed here, once, before this paint decides what to draw.
    if (edit.m_ClearCoordinatesMode.IsOn())
    {
        edit.m_ClearCoordinatesMode.TurnOff();
        edit.SwitchReadoutOff();
    }
    // Only a screen that still shows the graph (its plot corner is black) can take a
    // readout-only paint; a printer page always gets the whole graph.
    if (edit.m_CrosshairOnlyMode.IsOn() && !edit.IsPlotCornerBlack(pDC))
        edit.m_CrosshairOnlyMode.TurnOff();
    // True only while crosshair-only survived the check above and the window has not moved since
    // the last paint.
    return edit.m_CrosshairOnlyMode.IsOn() && edit.m_WindowMovedMode.IsOff();
}

void CGraphPointer::EndPaint(CDC* pDC, bool bFullPaint)
{
    CCurveEdit& edit = *m_Parts.pEdit;
    edit.DrawReadout(pDC, bFullPaint, m_IsShown);
    if (edit.GetState() == CCurveEdit::kDrawing)
        edit.DrawTemporaryCurve(pDC);
    // Both flags last for one paint, so any later paint is a full one unless a pointer event sets
    // them again.
    edit.m_CrosshairOnlyMode.TurnOff();
    edit.m_WindowMovedMode.TurnOff();
}

void CGraphPointer::Paint(CDC* pDC, CViewFont& viewFont, const std::function<void(CDC*)>& drawGraph)
{
    m_Parts.pGraph->Draw(m_Parts.pView, pDC);
    const CViewFontSelection font(pDC, viewFont);
    // The box is placed before BeginPaint, so the readout drawn in EndPaint uses the current plot
    // rectangle.
    PlaceReadoutBox(*m_Parts.pCoord, *m_Parts.pGraph);
    // After a pointer movement only the readout.
    const bool bReadoutOnly = BeginPaint(pDC);
    if (!bReadoutOnly)
        drawGraph(pDC);
    EndPaint(pDC, !bReadoutOnly);
}

void CGraphPointer::RepaintNow(bool bErase)
{
    CCanvasWidget* pView = m_Parts.pView;
    pView->Invalidate(bErase);
    // A hidden view is only invalidated; it is painted when it is shown.
    if (pView->isVisible())
        pView->repaint();
}
