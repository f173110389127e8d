// The response view's data, its reaction to the document's update hints and automatic
// scaling. Drawing and printing are in MorvaneViewDraw.cpp.
#include "shell/views/MorvaneView.h"

#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "graph/MorvaneUtilities.h"
#include "matrix/mwexcept.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr COLORREF kFreehandColor = RGB(0, 255, 0);

using CCurveStyle = CMorvaneView::CCurveStyle;
constexpr CCurveStyle kRawStyle{RGB(0, 0, 255), 1, 1, "Raw Curve"};
constexpr CCurveStyle kDesiredStyle{RGB(0, 0, 0), 2, 1, "Desired Response Curve"};
constexpr CCurveStyle kLowerStyle{RGB(255, 0, 255), 3, 1, "Lower Bound Curve"};
constexpr CCurveStyle kUpperStyle{RGB(255, 0, 255), 4, 1, "Upper Bound Curve"};
constexpr CCurveStyle kPriorStyle = kPriorModifiedCurveStyle;
constexpr CCurveStyle kModifiedStyle = kModifiedCurveStyle;

constexpr int kLineWidth = kSpeakerCurveLineWidth;
} // namespace

CMorvaneView::CMorvaneView(CMorvaneDoc& doc, QWidget* pParent) : CSpeakerView(doc, pParent)
{
    setFocusPolicy(Qt::ClickFocus);
}

CMorvaneView::~CMorvaneView()
{
    if (m_Doc.m_pResponseView == this)
        m_Doc.m_pResponseView = nullptr;
}

void CMorvaneView::OnInitialUpdate()
{
    m_Doc.m_pResponseView = this;
    // The settings hold the range in Hz and dB.
    InitializeView(
        m_Doc.App().Settings().m_SpeakerRange,
        {&m_RawCurve, &m_DesiredCurve, &m_UpperBoundCurve, &m_LowerBoundCurve, &m_ModifiedCurve,
         &m_PriorModifiedCurve},
        {&m_RawCurveMode, &m_DesiredCurveMode, &m_UpperBoundCurveMode, &m_LowerBoundCurveMode,
         &m_ModifiedCurveMode, &m_PriorModifiedCurveMode},
        {&kRawStyle, &kDesiredStyle, &kUpperStyle, &kLowerStyle, &kModifiedStyle, &kPriorStyle},
        {134, 135, 136});
    InitVerticalScale();
    InitHorizontalScale();
    ResetEditor();
    for (CMode* pMode : {&m_RawCurveMode, &m_DesiredCurveMode, &m_UpperBoundCurveMode,
                         &m_LowerBoundCurveMode, &m_ModifiedCurveMode, &m_PriorModifiedCurveMode})
        pMode->TurnOff();
}

void CMorvaneView::ResetEditor()
{
    m_Pointer.ResetModes();
    m_CurveEdit.m_NewCurveMode.TurnOff();
}

void CMorvaneView::OnUpdate(IDocumentView*, int nHint)
{
    // What the user is doing here stays: the readout, a new desired curve in the making
    // and a section being replaced. Only what replaces the curves they work on ends them
    // (ApplyHint). The whole view is painted anew, the master points of a curve in the
    // making with it.
    m_Pointer.OnViewUpdated();
    m_CurveEdit.m_NewCurveMode.m_DrawPendingMode.TurnOff();
    RunUpdate([this, nHint]() { ApplyHint(nHint); });
}

void CMorvaneView::ApplyHint(int nHint)
{
    switch (nHint)
    {
    case kHintRawResponseReplaced:
        // The document ends the editing before it replaces the curves, and tells the user;
        // here too, so that no curve in the making outlives the frequencies it lies on.
        EndEditing();
        OnRawResponseReplaced();
        break;
    case kHintCurvesChanged:
        OnModifiedResult(m_Doc.m_ModifiedResponse);
        ReleaseHiddenCurves({&m_ModifiedCurve, &m_PriorModifiedCurve});
        break;
    case kHintCalculationStarts:
        EndEditing();
        m_nModifiedCount = 0;
        m_ModifiedCurveMode.TurnOff();
        m_PriorModifiedCurveMode.TurnOff();
        break;
    case kHintNewDesiredCurveStarted:
        OnNewDesiredCurveStarted();
        break;
    case kHintNewDesiredCurveBuilt:
        OnNewDesiredCurveBuilt();
        break;
    case kHintDesiredCurvesRead:
        EndEditing();
        OnDesiredCurvesRead();
        break;
    case kHintFiltersDrawnOrRestart:
    case kHintDeviceRestartResponse:
        OnModifiedRebuilt(m_Doc.m_ModifiedResponse);
        ReleaseHiddenCurves({&m_ModifiedCurve, &m_PriorModifiedCurve});
        break;
    default:
        break;
    }
}

void CMorvaneView::OnRawResponseReplaced()
{
    SetCurveFromStyle(&m_RawCurve, m_Doc.m_RawMagnitudeDb, kRawStyle);
    m_RawCurveMode.TurnOn();
    m_NoCurvesMode.TurnOff();
    // The modified curves were made from the response replaced; the desired curves lie on
    // its frequencies and go with it, unless the document keeps them: a smoothing leaves
    // the frequencies, and the curves a new curve in the making hid, shown again as it
    // ended, stay as they are.
    HideCurves(ModifiedCurves());
    if (m_Doc.m_DesiredCurveFile.IsOff())
        HideCurves(DesiredCurves());
    AutoScale();
    m_CurveEdit.m_ClearCoordinatesMode.TurnOn();
}

void CMorvaneView::OnNewDesiredCurveStarted()
{
    // The desired curves stay as they are, hidden, until the new curve is built.
    SetEditCurveFromMatrices(&m_NewDesiredCurve, m_Doc.m_LogFrequencies, m_Doc.m_RawMagnitudeDb,
                             kDesiredStyle.color, kDesiredStyle.nKind, kDesiredStyle.nTag, false);
    HideForNewCurve(DerivedCurves());
    m_CurveEdit.m_NewCurveMode.Begin(&m_NewDesiredCurve);
    m_NoCurvesMode.TurnOff();
}

void CMorvaneView::OnNewDesiredCurveBuilt()
{
    m_DesiredCurveMode.TurnOn();
    m_DesiredCurve.Show();
    const struct
    {
        CCurve* pCurve;
        CMode* pMode;
        const CCurveStyle& style;
        double dTolerance;
    } bounds[] = {
        {&m_UpperBoundCurve, &m_UpperBoundCurveMode, kUpperStyle, m_Doc.m_dUpperToleranceDb},
        {&m_LowerBoundCurve, &m_LowerBoundCurveMode, kLowerStyle, m_Doc.m_dLowerToleranceDb},
    };
    for (const auto& bound : bounds)
    {
        CCurveEdit::CopyCurve(&m_DesiredCurve, bound.pCurve, bound.style.color, bound.style.nKind,
                              bound.style.nTag, bound.style.pName);
        bound.pCurve->OffsetY(bound.dTolerance);
        bound.pMode->TurnOn();
    }
    OnDesiredCurvesRead();
}

void CMorvaneView::OnDesiredCurvesRead()
{
    // A new raw response hid them.
    for (const CDrawnCurve& desired : DesiredCurves())
    {
        desired.pMode->TurnOn();
        desired.pCurve->Show();
    }
    m_NoCurvesMode.TurnOff();
    m_ModifiedCurveMode.TurnOff();
    m_PriorModifiedCurveMode.TurnOff();
    AutoScale();
}

bool CMorvaneView::SetCurveFromMatrices(CCurve* pCurve, mwMatrix x, mwMatrix y, COLORREF color,
                                        int nKind, int nTag, const std::string& name)
{
    return SetSpeakerCurve(pCurve, x, y, {color, nKind, nTag, name.c_str()}, &m_DataWindow);
}

bool CMorvaneView::SetEditCurveFromMatrices(CCurve* pCurve, mwMatrix x, mwMatrix y, COLORREF color,
                                            int nKind, int nTag, bool bVisible)
{
    if (!SetCurveFromMatrices(pCurve, x, y, color, nKind, nTag, "Curve"))
        return false;
    if (!bVisible)
        pCurve->Hide();
    return pCurve->LayoutInRect(GetPlotArea(), &m_DataWindow);
}

bool CMorvaneView::SetCurveFromStyle(CCurve* pCurve, const mwMatrix& y, const CCurveStyle& style)
{
    return SetCurveFromMatrices(pCurve, m_Doc.m_LogFrequencies, y, style.color, style.nKind,
                                style.nTag, style.pName);
}

bool CMorvaneView::SetRawGridCurve(CCurve* pCurve, CMode& mode, const CCurveStyle& style)
{
    const bool bSet = SetCurveFromStyle(pCurve, m_Doc.m_RawMagnitudeDb, style);
    mode.TurnOn();
    return bSet;
}

bool CMorvaneView::SetDesiredResponseCurve()
{
    return SetRawGridCurve(&m_DesiredCurve, m_DesiredCurveMode, kDesiredStyle);
}

bool CMorvaneView::SetUpperBoundCurve()
{
    return SetRawGridCurve(&m_UpperBoundCurve, m_UpperBoundCurveMode, kUpperStyle);
}

bool CMorvaneView::SetLowerBoundCurve()
{
    return SetRawGridCurve(&m_LowerBoundCurve, m_LowerBoundCurveMode, kLowerStyle);
}

CCurve* CMorvaneView::ResetCurveOnRawGrid(ECurve which)
{
    switch (which)
    {
    case kDesiredCurve:
        SetDesiredResponseCurve();
        break;
    case kUpperBound:
        SetUpperBoundCurve();
        break;
    case kLowerBound:
        SetLowerBoundCurve();
        break;
    default:
        return nullptr;
    }
    CCurve* pCurve = GetCurve(which);
    pCurve->Show();
    return pCurve;
}

CCurve* CMorvaneView::GetCurve(ECurve which)
{
    switch (which)
    {
    case kRawCurve:
        return &m_RawCurve;
    case kDesiredCurve:
        return &m_DesiredCurve;
    case kUpperBound:
        return &m_UpperBoundCurve;
    case kLowerBound:
        return &m_LowerBoundCurve;
    case kModifiedCurve:
        return &m_ModifiedCurve;
    }
    return nullptr;
}

bool CMorvaneView::IsNewCurveModeOn() const
{
    return m_CurveEdit.m_NewCurveMode.IsOn() != 0;
}

int CMorvaneView::GetNewCurveMasterPointCount() const
{
    const CCurve* pCurve = m_CurveEdit.m_NewCurveMode.GetCurve();
    return pCurve ? pCurve->GetMasterPointCount() : 0;
}

bool CMorvaneView::BuildNewCurve()
{
    CNewCurveMode& making = m_CurveEdit.m_NewCurveMode;
    if (making.IsOff() || !m_NewDesiredCurve.MasterPointsMakeALine() || !making.BuildCurve())
        return false;
    // Built, the curve is the desired response: the readout and the tooltips name it so.
    CCurveEdit::CopyCurve(&m_NewDesiredCurve, &m_DesiredCurve, kDesiredStyle.color,
                          kDesiredStyle.nKind, kDesiredStyle.nTag, kDesiredStyle.pName);
    // The curves it replaces are given up; hint 7 shows the new ones.
    ForgetHiddenCurves();
    making.TurnOff();
    return true;
}

int CMorvaneView::EndEditing()
{
    // Whatever ends it, a path drawn over the graph goes with the replacement.
    if (m_CurveEdit.GetState() == CCurveEdit::kDrawing && m_CurveEdit.GetPointsDrawn() > 0)
        Invalidate(true);
    EndReplaceCurveSection();
    if (m_CurveEdit.m_NewCurveMode.IsOff())
        return -1;
    const int nGivenUp = GetNewCurveMasterPointCount();
    m_CurveEdit.m_NewCurveMode.TurnOff();
    ShowHiddenCurves();
    return nGivenUp;
}

void CMorvaneView::StartReplaceCurveSection()
{
    m_CurveEdit.BeginNewCurve(5 * m_RawCurve.GetTotalPoints(), kLineWidth, PS_SOLID, kFreehandColor,
                              kRawStyle.nKind, 0);
}

bool CMorvaneView::AutoScale()
{
    if (m_Doc.m_SpeakerAutomaticScaling.IsOn())
        FitRangeToCurves(m_Doc.m_dSpeakerScalingUpper, m_Doc.m_dSpeakerScalingLower);
    InitVerticalScale();
    InitHorizontalScale();
    return true;
}
