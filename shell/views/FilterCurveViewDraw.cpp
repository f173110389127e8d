// The filter views' drawing (screen, printer and preview alike) and their printing.
#include "document/MorvaneDoc.h"
#include "graph/ResourceString.h"
#include "graph/ViewFontSelection.h"
#include "graph/ui/GraphPointer.h"
#include "shell/views/FilterCurveView.h"
#include "shell/views/SpeakerViewParts.h"

namespace
{
// Axis values of both views: label offset 20, title spacing 60, linear, pen 0 solid black.
constexpr int kLabelOffset = 20;
constexpr int kTitleSpacing = 60;

} // namespace

bool CFilterCurveView::InitVerticalScale()
{
    const std::string titles[1] = {m_Traits.pValueUnit};
    // The single title is the traits' value unit, and the grid and label steps also come from
    // m_Traits, so a view's vertical axis is set by the traits it was built with.
    return m_VerticalScale.Init(m_BasicGraph.m_LeftRegion, m_BasicGraph.m_PlotRegion, 1, titles,
                                m_DataWindow, m_Traits.dGridStep, m_Traits.dLabelStep, kLabelOffset,
                                kTitleSpacing, false, 0, 1, 0);
}

bool CFilterCurveView::InitHorizontalScale()
{
    // Grid lines and labels every decade, labelled in Hz.
    const std::string titles[1] = {CResourceString(131)};
    return m_HorizontalScale.Init(m_BasicGraph.m_BottomRegion, m_BasicGraph.m_PlotRegion, 1, titles,
                                  m_DataWindow, 1.0, 1.0, 20, 100, true, 4, 0, 0, 8, nullptr);
}

void CFilterCurveView::OnDraw(CDC* pDC)
{
    m_BasicGraph.Draw(this, pDC);
    // Kept alive for the rest of OnDraw, so the scales and the readout below are drawn with the
    // view font selected.
    const CViewFontSelection font(pDC, m_ViewFont);

    // The readout box is placed from the current regions before anything is drawn into it.
    PlaceReadoutBox(m_CoordDisplay, m_BasicGraph);

    CCurveEdit& edit = m_CurveEdit;
    // A pending clear is used only once: it is turned off and the readout is switched off before
    // the readout is drawn at the end.
    if (edit.m_ClearCoordinatesMode.IsOn())
    {
        edit.m_ClearCoordinatesMode.TurnOff();
        edit.SwitchReadoutOff();
    }
    // Printers and previews are not raster displays, so only the screen is tested for the black
    // plot corner that the quick readout path draws over.
    const bool bRaster = pDC->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY;
    // The quick path needs the plot on the screen to draw the readout over.
    if (edit.m_CrosshairOnlyMode.IsOn() && bRaster && !edit.IsPlotCornerBlack(pDC))
        edit.m_CrosshairOnlyMode.TurnOff();

    // A full paint happens unless only the crosshair moved; a window move forces one even then,
    // e.g. crosshair-only on and window moved gives a full paint.
    const bool bFullPaint = edit.m_CrosshairOnlyMode.IsOff() || edit.m_WindowMovedMode.IsOn();
    if (bFullPaint)
    {
        m_BasicGraph.DrawRegions(pDC);
        m_VerticalScale.SetRects(m_BasicGraph.m_LeftRegion, m_BasicGraph.m_PlotRegion);
        m_VerticalScale.Draw(pDC, &m_DataWindow);
        m_HorizontalScale.SetRects(m_BasicGraph.m_BottomRegion, m_BasicGraph.m_PlotRegion);
        m_HorizontalScale.Draw(pDC, m_DataWindow);
        const CRect& plot = m_BasicGraph.m_PlotRegion.m_Rect;
        // With m_nCurveState at 1 the scales are drawn without curves; the same state disables
        // printing in OnUpdateFilePrint.
        if (m_nCurveState != 1)
            for (CCurve* pCurve : m_Curves)
            {
                // Each curve is laid out again on every full paint against the current plot
                // rectangle and data window, so resizing or rescaling moves it; note the order
                // left, bottom, right, top.
                pCurve->Layout(plot.left, plot.bottom, plot.right, plot.top, &m_DataWindow);
                pCurve->Draw(pDC);
            }
    }
    // The readout is drawn last, over the plot; bFullPaint tells it whether the background beneath
    // it was just repainted.
    edit.DrawReadout(pDC, bFullPaint);
    // Both one-shot modes are cleared, so the next paint is full unless something sets them again.
    edit.m_CrosshairOnlyMode.TurnOff();
    edit.m_WindowMovedMode.TurnOff();
}

bool CFilterCurveView::OnUpdateFilePrint() const
{
    return !m_Doc.GetCalculationRunning() && m_nCurveState != 1;
}
