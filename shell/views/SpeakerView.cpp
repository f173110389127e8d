/*
 * Holds the work that the two speaker views share. The constructor and InitializeView wire
 * together the graph, editor, pointer and curves. Update hints run through RunUpdate, where
 * OnModifiedResult, OnModifiedRebuilt and the hide and show helpers load curves from the
 * document's matrices and then call the view's AutoScale, which refits m_DataWindow. OnDraw then
 * lays each curve out on the plot rectangle and draws it. InitializeView must run before any hint
 * or paint, because IsCurveDrawn pairs m_CurveArray with m_CurveModes by index and the editor
 * keeps a pointer to the curve array.
 */
#include "shell/views/SpeakerView.h"

#include "document/MorvaneDoc.h"
#include "graph/AutoScaleRange.h"
#include "graph/MorvaneUtilities.h"
#include "graph/ResourceString.h"
#include "graph/ViewFontSelection.h"
#include "graph/ui/GraphPointer.h"
#include "matrix/mwexcept.h"
#include "shell/views/SpeakerViewParts.h"

#include <QResizeEvent>

#include <algorithm>

CSpeakerView::CSpeakerView(CMorvaneDoc& doc, QWidget* pParent)
    : CPrintableCanvas(pParent), m_Doc(doc),
      m_Pointer({this, &m_CurveEdit, &m_CoordDisplay, &m_BasicGraph, &m_CurveArray})
{
    setCursor(Qt::CrossCursor);
    m_NoCurvesMode.TurnOn();
    // The graph calls this back with each draw's device context, so screen and printer strips are
    // measured on their own fonts.
    m_BasicGraph.SetStripMeasure([this](CDC* pDC) { return MeasureStrips(pDC); });
    m_Pointer.SetCurveShown([this](const CCurve& curve) { return IsCurveDrawn(curve); });
}

bool CSpeakerView::IsCurveDrawn(const CCurve& curve) const
{
    // The mode is read at the curve's index in m_CurveArray, so both vectors must keep the same
    // order; a curve not in the array gives the array's size as index, which fails the bound when
    // the vectors are of equal length.
    const auto at = std::find(m_CurveArray.begin(), m_CurveArray.end(), &curve);
    const std::size_t i = std::size_t(at - m_CurveArray.begin());
    return curve.IsVisible() && i < m_CurveModes.size() && m_CurveModes[i]->IsOn();
}

CGraphStrips CSpeakerView::MeasureStrips(CDC* pDC)
{
    CGraphStrips strips =
        MeasureGraphStrips(pDC, m_ViewFont, m_VerticalScale, m_HorizontalScale, m_DataWindow);
    const CViewFontSelection font(pDC, m_ViewFont);
    // The marker labels take a line of their own in the strips, measured with the view font
    // selected on pDC.
    MakeRoomForMarkers(pDC, m_Doc, CResourceString(131), m_BasicGraph.GetWidth(), &strips);
    return strips;
}

void CSpeakerView::InitializeView(const CDoubleRect& rangeHz, const std::vector<CCurve*>& curves,
                                  const std::vector<const CMode*>& modes,
                                  const std::vector<const CSpeakerCurveStyle*>& styles,
                                  const unsigned (&readoutTexts)[3])
{
    m_nModifiedCount = 0;
    m_CurveArray = curves;
    m_CurveModes = modes;
    // The x bounds turn from Hz to log10 units, so a range of 100 Hz to 10000 Hz becomes 2 to 4,
    // while y stays as given.
    m_DataWindow = {rangeHz.top, SafeLog10(rangeHz.left), rangeHz.bottom, SafeLog10(rangeHz.right)};
    m_nFontSize = 90;
    m_ViewFont.SetSize(m_nFontSize);
    m_ViewFont.SetLeastPoints(CViewFont::kReadablePoints);
    m_BasicGraph.SetClipRect(&m_DataWindow);
    // Every curve has its name, colour and kind from the start: the document copies
    // curves it reads into the view's curves with the attributes these hold.
    const CRect& plot = m_BasicGraph.m_PlotRegion.m_Rect;
    // The loop stops at the shorter of curves and styles, so a curve without a style is never
    // created.
    for (std::size_t i = 0; i < m_CurveArray.size() && i < styles.size(); ++i)
    {
        const CSpeakerCurveStyle& style = *styles[i];
        m_CurveArray[i]->Create(0, kSpeakerCurveLineWidth, PS_SOLID, style.color, style.nKind,
                                style.nTag, 1, 0, true, true, style.pName);
        // This placement holds only until the first paint, because DrawCurve lays every curve out
        // again on the current plot rectangle.
        m_CurveArray[i]->SetArea(plot.left, plot.bottom, plot.right, plot.top, &m_DataWindow);
    }
    // This must follow the assignment of m_CurveArray, since the editor is given the vector's
    // address.
    m_CurveEdit.Initialize(&m_BasicGraph, &m_CurveArray, &m_CoordDisplay, this);
    m_CoordDisplay.m_strTitle = CResourceString(readoutTexts[0]);
    m_CoordDisplay.m_strXUnit = CResourceString(readoutTexts[1]);
    m_CoordDisplay.m_strYUnit = CResourceString(readoutTexts[2]);
    m_Pointer.ResetModes();
    // This is set on again so that a view initialized anew ignores clicks and printing until it
    // gets a curve.
    m_NoCurvesMode.TurnOn();
}

void CSpeakerView::RunUpdate(const std::function<void()>& work)
{
    try
    {
        work();
    }
    catch (const mwException& e)
    {
        // Only matrix-layer errors are caught here; any other exception leaves the function before
        // Invalidate.
        ShowMessage(e.Message() ? e.Message() : "");
    }
    // The repaint also follows a failed hint, so any work that was done before the throw is shown.
    Invalidate(true);
}

void CSpeakerView::FitRangeToCurves(double dUpperLimit, double dLowerLimit)
{
    // Only the curves drawn now count. For example, drawn curves spanning -12 to 3 dB give -17 and
    // 8 after the margin of 5, then -20 and 10 out to tens.
    const CAutoScaleRange range =
        FitAutoScaleRange(LevelsOfCurves(m_CurveEdit.GetShownCurves(
                              [this](const CCurve& curve) { return IsCurveDrawn(curve); })),
                          5.0, 10, dUpperLimit, dLowerLimit);
    // Only the vertical range is fitted; the frequency range is left as it was.
    m_DataWindow.top = range.top;
    m_DataWindow.bottom = range.bottom;
}

void CSpeakerView::OnModifiedResult(const mwMatrix& y)
{
    ++m_nModifiedCount;
    // From the second result on, the result before becomes the prior curve. The first
    // result of a calculation leaves the prior curve as it was and still turns its mode
    // on: a prior curve that an earlier calculation left shown is drawn again, one that a
    // new response hid stays hidden.
    if (m_nModifiedCount > 1)
        m_PriorModifiedCurveMode.TurnOn();
    if (m_PriorModifiedCurveMode.IsOn())
        CCurveEdit::CopyCurve(&m_ModifiedCurve, &m_PriorModifiedCurve,
                              kPriorModifiedCurveStyle.color, kPriorModifiedCurveStyle.nKind,
                              kPriorModifiedCurveStyle.nTag, kPriorModifiedCurveStyle.pName);
    SetSpeakerCurve(&m_ModifiedCurve, m_Doc.m_LogFrequencies, y, kModifiedCurveStyle, &m_DataWindow,
                    DigitalCurveEnd(m_Doc.m_nSamplingFrequency));
    m_ModifiedCurveMode.TurnOn();
    m_PriorModifiedCurveMode.TurnOn();
    AutoScale();
}

void CSpeakerView::OnModifiedRebuilt(const mwMatrix& y)
{
    SetSpeakerCurve(&m_ModifiedCurve, m_Doc.m_LogFrequencies, y, kModifiedCurveStyle, &m_DataWindow,
                    DigitalCurveEnd(m_Doc.m_nSamplingFrequency));
    m_ModifiedCurveMode.TurnOn();
    // A rebuilt curve has no pass before it, so no prior curve is drawn.
    m_PriorModifiedCurveMode.TurnOff();
    AutoScale();
}

void CSpeakerView::HideCurves(std::span<const CDrawnCurve> curves)
{
    for (const CDrawnCurve& drawn : curves)
    {
        // Both the mode and the visibility are turned off, so IsCurveDrawn is false on either
        // count.
        drawn.pMode->TurnOff();
        drawn.pCurve->Hide();
    }
}

void CSpeakerView::HideForNewCurve(std::span<const CDrawnCurve> curves)
{
    // Only the states at this call are kept; each record is taken before HideCurves changes it.
    m_HiddenForNewCurve.clear();
    for (const CDrawnCurve& drawn : curves)
        m_HiddenForNewCurve.push_back({drawn, drawn.pMode->GetState(), drawn.pCurve->IsVisible()});
    HideCurves(curves);
}

void CSpeakerView::ReleaseHiddenCurves(std::initializer_list<const CCurve*> rebuilt)
{
    // Rebuilt curves are dropped from the record so that ShowHiddenCurves does not put back their
    // older state.
    std::erase_if(m_HiddenForNewCurve,
                  [rebuilt](const CHiddenCurve& hidden) {
                      return std::find(rebuilt.begin(), rebuilt.end(), hidden.curve.pCurve) !=
                             rebuilt.end();
                  });
}

void CSpeakerView::ShowHiddenCurves()
{
    // With nothing hidden, the rescale and the repaint are skipped.
    if (m_HiddenForNewCurve.empty())
        return;
    for (const CHiddenCurve& hidden : m_HiddenForNewCurve)
    {
        hidden.curve.pMode->SetState(hidden.nModeState);
        if (hidden.bVisible)
            hidden.curve.pCurve->Show();
        else
            hidden.curve.pCurve->Hide();
    }
    m_HiddenForNewCurve.clear();
    // The range is refitted because the curves shown again take part in the fit.
    AutoScale();
    Invalidate(true);
}

bool CSpeakerView::InitHorizontalScale()
{
    const std::string titles[1] = {CResourceString(131)};
    // The x axis is in log10 units, so steps of 1.0 are one decade each.
    return m_HorizontalScale.Init(m_BasicGraph.m_BottomRegion, m_BasicGraph.m_PlotRegion, 1, titles,
                                  m_DataWindow, 1.0, 1.0, 20, 100, true, 4, 0, 0, 8, nullptr);
}

bool CSpeakerView::DrawVerticalScale(CDC* pDC)
{
    // The rectangles are set on every draw because the regions are measured on each device
    // context.
    m_VerticalScale.SetRects(m_BasicGraph.m_LeftRegion, m_BasicGraph.m_PlotRegion);
    return m_VerticalScale.Draw(pDC, &m_DataWindow);
}

bool CSpeakerView::DrawHorizontalScale(CDC* pDC)
{
    m_HorizontalScale.SetRects(m_BasicGraph.m_BottomRegion, m_BasicGraph.m_PlotRegion);
    return m_HorizontalScale.Draw(pDC, m_DataWindow);
}

bool CSpeakerView::DrawCurve(CCurve* pCurve, CDC* pDC)
{
    const CRect& plot = m_BasicGraph.m_PlotRegion.m_Rect;
    pCurve->Layout(plot.left, plot.bottom, plot.right, plot.top, &m_DataWindow);
    return pCurve->Draw(pDC);
}

bool CSpeakerView::DrawMarkersOn(const CCurve& grid, CDC* pDC)
{
    return DrawFrequencyMarkers(m_Doc, m_BasicGraph, grid,
                                {&m_LowFreqBar, &m_HighFreqBar, &m_HalfFsBar}, pDC);
}

void CSpeakerView::OnDraw(CDC* pDC)
{
    m_BasicGraph.Draw(this, pDC);
    const CViewFontSelection font(pDC, m_ViewFont);

    PlaceReadoutBox(m_CoordDisplay, m_BasicGraph);

    // When DrawInstead paints, the pointer's paint and the graph are skipped altogether.
    if (!DrawInstead(pDC))
    {
        // After a pointer movement only the readout and the path being drawn.
        const bool bReadoutOnly = m_Pointer.BeginPaint(pDC);
        if (!bReadoutOnly)
        {
            DrawGraph(pDC);
            DrawOverGraph(pDC);
        }
        // The pointer is told whether the graph was redrawn, so that it can draw what belongs over
        // a full paint.
        m_Pointer.EndPaint(pDC, !bReadoutOnly);
    }
}

bool CSpeakerView::OnUpdateFilePrint() const
{
    return !m_Doc.GetCalculationRunning() && m_NoCurvesMode.IsOff();
}

void CSpeakerView::OnRButtonDown(CPoint)
{
    m_Pointer.ClearReadout();
}

void CSpeakerView::resizeEvent(QResizeEvent* pEvent)
{
    // The pointer learns of the resize before the base class handles it, so the next paint is a
    // full one.
    OnWindowPosChanging();
    CPrintableCanvas::resizeEvent(pEvent);
}
