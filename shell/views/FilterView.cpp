// The filter view: the magnitude curves and the graphical edit modes.
#include "shell/views/FilterView.h"

#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "filters/FilterKinds.h"
#include "shell/views/PhaseFilterView.h"

#include <algorithm>

namespace
{
// Grid every 5 dB, labels every 10 dB; the automatic range is the curves' extent plus
// 2 dB, rounded outward to multiples of 5 dB and kept within the document's bounds.
constexpr CFilterCurveView::CViewTraits kMagnitudeTraits{"db", 5.0, 10.0, 2.0, 5, true, false};
} // namespace

// By default the confirmation is the modal dialog, true only when DoModal returns 1; replacing
// m_Confirm skips the dialog.
CFilterView::CFilterView(CMorvaneDoc& doc, QWidget* pParent)
    : CFilterCurveView(doc, kMagnitudeTraits, pParent),
      m_Confirm([](EConfirmMark kind, const std::string& name)
                { return CConfirmMarkDlg(kind, name).DoModal() == 1; })
{
}

CFilterView::~CFilterView()
{
    // Cleared only while the document still points here, so destroying an older view does not
    // withdraw a newer one.
    if (m_Doc.m_pFilterView == this)
        m_Doc.m_pFilterView = nullptr;
}

void CFilterView::OnInitialUpdate()
{
    m_Doc.m_pFilterView = this;
    InitializeView(m_Doc.App().Settings().m_FilterRange);
    m_MarkFixedMode.TurnOff();
    m_MarkModifiableMode.TurnOff();
    // The set is emptied before the five modes are added, so a repeated OnInitialUpdate does not
    // add them twice.
    m_EditModes.RemoveAll();
    for (CMode* pMode :
         {&m_MarkFixedMode, &m_MarkModifiableMode, &m_MarkActiveMode, &m_MarkInactiveMode,
          static_cast<CMode*>(&m_CurveEdit.m_DeleteFiltersMode)})
        m_EditModes.Add(pMode);
    // Every edit mode starts off, so a first click picks a curve for the readout.
    m_EditModes.TurnOffAll();
}

void CFilterView::OnUpdate(IDocumentView*, int nHint)
{
    HandleHint(nHint);
}

const CMode& CFilterView::AutoScalingMode() const
{
    return m_Doc.m_FilterAutomaticScaling;
}

const CMatrixPtrArray& CFilterView::ResponseList(int nHint) const
{
    switch (nHint)
    {
    case kHintDeviceRestartFilters:
        return m_Doc.m_RestartMagnitudes;
    case kHintDrawFilters:
        return m_Doc.m_DrawnMagnitudes;
    default:
        // The restart from a coefficient file and a calculation pass.
        return m_Doc.m_ResultMagnitudes;
    }
}

// kDeleteFilters, and any value outside the listed cases, fall through to the delete mode.
CMode& CFilterView::GetEditMode(EEditMode which)
{
    switch (which)
    {
    case kMarkActive:
        return m_MarkActiveMode;
    case kMarkInactive:
        return m_MarkInactiveMode;
    case kMarkModifiable:
        return m_MarkModifiableMode;
    case kMarkFixed:
        return m_MarkFixedMode;
    case kDeleteFilters:
        break;
    }
    return m_CurveEdit.m_DeleteFiltersMode;
}

void CFilterView::OnEditModeChanged()
{
    ResetCoordinates();
}

bool CFilterView::HasEQFilterCurve() const
{
    // False for an empty curve list; true as soon as one curve name satisfies IsEQLabel.
    return std::any_of(m_Curves.begin(), m_Curves.end(),
                       [](const CCurve* pCurve) { return IsEQLabel(pCurve->GetName()); });
}

bool CFilterView::DeleteFilterCurve(CCurve* pCurve)
{
    // A curve that is not in this view is refused before the document is asked.
    if (std::find(m_Curves.begin(), m_Curves.end(), pCurve) == m_Curves.end())
        return false;
    // An unset deleteFilter refuses the delete; the curve itself is not erased here but by the
    // document through RemoveFilterCurve.
    return m_EditActions.deleteFilter && m_EditActions.deleteFilter(pCurve->GetName());
}

void CFilterView::RemoveFilterCurve(const std::string& label)
{
    // The phase view drops the curve first; the cast gives null when there is no phase view or it
    // is of another type, and the step is skipped.
    if (auto* pPhaseView = dynamic_cast<CPhaseFilterView*>(m_Doc.m_pPhaseFilterView))
        pPhaseView->RemoveFilterCurve(label);
    // The view is invalidated only when a curve with that label was found and erased.
    if (EraseCurve(FindCurve(label)))
        Invalidate(true);
}

bool CFilterView::Mark(CCurve* pCurve, const std::function<bool(const std::string&)>& action)
{
    // A null curve, an unset action or the document's refusal returns false without marking the
    // parameter file.
    if (!pCurve || !action || !action(pCurve->GetName()))
        return false;
    m_Doc.m_ParameterFile.MarkNewContent();
    return true;
}

bool CFilterView::MarkModifiable(CCurve* pCurve)
{
    return Mark(pCurve, m_EditActions.setModifiable);
}

bool CFilterView::MarkFixed(CCurve* pCurve)
{
    return Mark(pCurve, m_EditActions.setFixed);
}

bool CFilterView::MarkActive(CCurve* pCurve)
{
    if (pCurve)
        pCurve->m_ActiveMode.TurnOn();
    // The lambda fixes the flag of the two-argument setActive, so it fits the one-argument form
    // that Mark takes; an unset setActive counts as a refusal.
    return Mark(pCurve, [this](const std::string& name)
                { return m_EditActions.setActive && m_EditActions.setActive(name, true); });
}

bool CFilterView::MarkInactive(CCurve* pCurve)
{
    if (pCurve)
        pCurve->m_ActiveMode.TurnOff();
    return Mark(pCurve, [this](const std::string& name)
                { return m_EditActions.setActive && m_EditActions.setActive(name, false); });
}

bool CFilterView::EditAt(CPoint pixel)
{
    // In delete mode the click is always consumed, even when it hits no curve, so it never reaches
    // the readout.
    if (m_CurveEdit.m_DeleteFiltersMode.IsOn())
    {
        if (CCurve* pCurve = HitCurve(pixel))
            DeleteFilterCurve(pCurve);
        return true;
    }
    const bool bHasEQ = HasEQFilterCurve();
    // With at most one mode on, the first entry whose mode is on decides the click.
    const struct
    {
        const CMode* pMode;
        bool bEQOnly;
        EConfirmMark dialog;
        bool (CFilterView::*mark)(CCurve*);
        bool bRepaint;
    } edits[] = {
        {&m_MarkModifiableMode, true, EConfirmMark::Modifiable, &CFilterView::MarkModifiable,
         false},
        {&m_MarkFixedMode, true, EConfirmMark::Fixed, &CFilterView::MarkFixed, false},
        {&m_MarkActiveMode, false, EConfirmMark::Active, &CFilterView::MarkActive, true},
        {&m_MarkInactiveMode, false, EConfirmMark::Inactive, &CFilterView::MarkInactive, true},
    };
    for (const auto& edit : edits)
    {
        // The EQ-only marks leave the click to the readout while no EQ filter is drawn.
        if (edit.pMode->IsOff() || (edit.bEQOnly && !bHasEQ))
            continue;
        CCurve* pCurve = HitCurve(pixel);
        // An EQ-only mark also needs the hit curve itself to carry an EQ label; the mark's return
        // value is not used.
        if (pCurve && (!edit.bEQOnly || IsEQLabel(pCurve->GetName())) && m_Confirm &&
            m_Confirm(edit.dialog, pCurve->GetName()))
        {
            (this->*edit.mark)(pCurve);
            // Only the active and inactive marks repaint at once, because they change the curve's
            // colour.
            if (edit.bRepaint)
                RepaintNow(false);
        }
        // A missed click or a cancelled dialog still consumes the click.
        return true;
    }
    // Reached when no mode is on, or only EQ-only modes are on and no EQ curve is drawn; the
    // caller then picks or freezes.
    return false;
}

void CFilterView::OnLButtonDown(CPoint pixel)
{
    // With no curves the click is ignored entirely and the last mouse point is kept as it was.
    if (m_Curves.empty())
        return;
    m_LastMousePoint = pixel;
    if (!EditAt(pixel))
        PickOrFreeze(pixel);
}

Qt::CursorShape CFilterView::EditCursor() const
{
    // Delete comes first in the table, so its cursor wins if several modes are on.
    const struct
    {
        const CMode* pMode;
        Qt::CursorShape shape;
    } cursors[] = {
        {&m_CurveEdit.m_DeleteFiltersMode, Qt::ForbiddenCursor},
        {&m_MarkFixedMode, Qt::ClosedHandCursor},
        {&m_MarkModifiableMode, Qt::OpenHandCursor},
        {&m_MarkActiveMode, Qt::PointingHandCursor},
        {&m_MarkInactiveMode, Qt::WhatsThisCursor},
    };
    for (const auto& c : cursors)
        if (c.pMode->IsOn())
            return c.shape;
    return Qt::CrossCursor;
}

void CFilterView::OnMouseMove(CPoint pixel)
{
    // The cursor follows the mode on every move, before the base class updates the readout.
    setCursor(EditCursor());
    CFilterCurveView::OnMouseMove(pixel);
}
