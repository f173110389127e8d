// The view of the "Loud Speaker Response" window: the raw (measured), desired, upper and
// lower bound, modified and prior modified responses of the speaker document, in dB over
// a logarithmic frequency axis, with the dB and frequency scales, the "LF", "HF" and
// "1/2 Fs" frequency markers and a coordinate readout. The view holds drawable copies of
// the curves; the document holds the values and tells the view by update hints which
// curves changed (1, 2, 5, 6, 7, 8, 10 and 16; the others leave the curves as they are).
//
// Life: construct it on the document, then OnInitialUpdate, which publishes the view in
// the document's response-view pointer (the destructor withdraws it). The view draws
// through the device-context interface, so the same OnDraw serves the screen, the
// printer and tests.
#pragma once

#include "document/DocumentServices.h"
#include "shell/views/SpeakerView.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class CMorvaneView : public CSpeakerView, public IResponseView
{
public:
    using CCurveStyle = CSpeakerCurveStyle;

    explicit CMorvaneView(CMorvaneDoc& doc, QWidget* pParent = nullptr);
    ~CMorvaneView() override;
    CMorvaneView(const CMorvaneView&) = delete;
    CMorvaneView& operator=(const CMorvaneView&) = delete;

    // Framework overrides.
    void OnInitialUpdate();
    void OnUpdate(IDocumentView* pSender, int nHint) override;

    // IDocumentView, IResponseView.
    CDoubleRect GetDataWindow() const override { return m_DataWindow; }
    void SetDataWindow(const CDoubleRect& window) override { m_DataWindow = window; }
    CCurve* GetCurve(ECurve which) override;
    CRect GetPlotArea() const override { return m_BasicGraph.m_PlotRegion.m_Rect; }
    bool AreDesiredCurvesShown() const override { return IsCurveDrawn(m_DesiredCurve); }
    bool IsNewCurveModeOn() const override;
    int GetNewCurveMasterPointCount() const override;
    bool BuildNewCurve() override;
    void StartReplaceCurveSection() override;
    int EndEditing() override;
    CCurve* ResetCurveOnRawGrid(ECurve which) override;

    // Operations of the master-point pages: the curve recreated on the raw curve's
    // frequency grid (x the log frequencies, y the raw magnitudes) and drawn.
    bool SetDesiredResponseCurve();
    bool SetUpperBoundCurve();
    bool SetLowerBoundCurve();

    // The mouse (MorvaneViewMouse.cpp), in client pixels: the coordinate readout,
    // master points of a new desired curve, free-hand replacement of a curve section.
    void OnLButtonDown(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    // A click gives the view the keyboard: Escape then gives up a new desired curve in the
    // making, or a section replacement chosen and not drawn (CMorvaneDoc::GiveUpEditing).
    void keyPressEvent(QKeyEvent* pEvent) override;
    // A right click clears the readout; in the middle of a free-hand path it gives the
    // replacement up, as Escape does.
    void OnRButtonDown(CPoint point) override;

    // The button is down on a free-hand path not yet complete.
    bool IsDrawingSection() const;

    // The curves, in the order raw, desired, upper bound, lower bound, modified, prior
    // modified in the curve array (the order decides ties in the nearest-curve search).
    CCurve m_RawCurve;
    CMode m_RawCurveMode;
    CCurve m_DesiredCurve;
    CMode m_DesiredCurveMode;
    CCurve m_UpperBoundCurve;
    CMode m_UpperBoundCurveMode;
    CCurve m_LowerBoundCurve;
    CMode m_LowerBoundCurveMode;
    // A new desired response curve in the making (hint 6): the raw curve's frequencies,
    // hidden, holding the clicked master points until it is built into m_DesiredCurve.
    CCurve m_NewDesiredCurve;

protected:
    // Curve set-up from the document's matrices: x(i), y(i) by linear index; y must have
    // as many elements as x. The edit form names the curve "Curve", shows it only when
    // bVisible and lays it out at once.
    bool SetCurveFromMatrices(CCurve* pCurve, mwMatrix x, mwMatrix y, COLORREF color, int nKind,
                              int nTag, const std::string& name);
    bool SetEditCurveFromMatrices(CCurve* pCurve, mwMatrix x, mwMatrix y, COLORREF color, int nKind,
                                  int nTag, bool bVisible);
    bool InitVerticalScale();
    // Fits the dB range to the curves (when the document's automatic scaling is on) and
    // sets the scales up again.
    bool AutoScale() override;
    bool DrawFrequencyMarkers(CDC* pDC);
    void DrawGraph(CDC* pDC) override;
    // A click added a master point: only the master points are drawn.
    bool DrawInstead(CDC* pDC) override;
    // The master points of a new desired curve.
    void DrawOverGraph(CDC* pDC) override;
    // A move without the left button while a path is being drawn: the release went
    // elsewhere (the window system took the mouse), and the path is given up.
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    // The keyboard gone to another window or a menu in the middle of a path gives it up.
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    void ApplyHint(int nHint);
    void OnRawResponseReplaced();
    void OnNewDesiredCurveStarted();
    void OnNewDesiredCurveBuilt();
    void OnDesiredCurvesRead();
    // The editor as the view starts: no readout, no editing.
    void ResetEditor();
    // The curves made from the raw curve: the desired, upper and lower bound curves, then
    // the prior modified and modified curves; the first three, the last two.
    std::span<const CDrawnCurve> DerivedCurves() const { return m_DerivedCurves; }
    std::span<const CDrawnCurve> DesiredCurves() const { return DerivedCurves().first(3); }
    std::span<const CDrawnCurve> ModifiedCurves() const { return DerivedCurves().last(2); }
    bool SetCurveFromStyle(CCurve* pCurve, const mwMatrix& y, const CCurveStyle& style);
    bool SetRawGridCurve(CCurve* pCurve, CMode& mode, const CCurveStyle& style);
    // A completed free-hand edit: the edited curve's values back into the document by
    // its kind.
    void ReturnEditedCurve(const CCurve& curve);
    // Replace Section of Curve Graphically ends: after the section was drawn, or, before
    // one was, when a calculation starts, which designs from the curves as they are.
    void EndReplaceCurveSection();
    // A path being drawn is given up with the replacement, as Escape gives it up.
    void GiveUpDrawnSection();

    const std::array<CDrawnCurve, 5> m_DerivedCurves{
        {{&m_DesiredCurve, &m_DesiredCurveMode},
         {&m_UpperBoundCurve, &m_UpperBoundCurveMode},
         {&m_LowerBoundCurve, &m_LowerBoundCurveMode},
         {&m_PriorModifiedCurve, &m_PriorModifiedCurveMode},
         {&m_ModifiedCurve, &m_ModifiedCurveMode}}};
};
