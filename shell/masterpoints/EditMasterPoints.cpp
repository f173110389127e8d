/*
 * Hosts the three master point pages as tabs in the order desired, upper, lower, and bundles their
 * grids into the CMasterPointGrids handed out by Grids. On a tab change, the grid edit on the page
 * left is taken, then that page's OnKillActive runs; if it refuses, the sheet switches straight
 * back, and m_bRevertingPage keeps that switch from running the handler again. Hiding the editor
 * commits open edits and typed offsets.
 */
#include "shell/masterpoints/EditMasterPoints.h"

#include "shell/masterpoints/DesiredResponseMasterPts.h"
#include "shell/masterpoints/LowerToleranceMasterPoints.h"
#include "shell/masterpoints/UpperToleranceMasterPts.h"

CEditMasterPoints::CEditMasterPoints(CDocumentSource document, QWidget* parent)
    : CEditorSheet(parent), m_Document(std::move(document)),
      m_pDesired(new CDesiredResponseMasterPts(*this)),
      m_pUpper(new CUpperToleranceMasterPts(*this)),
      m_pLower(new CLowerToleranceMasterPoints(*this)),
      m_pGrids(std::make_unique<CMasterPointGrids>(
          CMasterPointGrids{m_pDesired->Grid(), m_pUpper->Grid(), m_pLower->Grid()}))
{
    setWindowTitle("Edit Master Points");
    for (CMasterPointPage* page :
         {static_cast<CMasterPointPage*>(m_pDesired), static_cast<CMasterPointPage*>(m_pUpper),
          static_cast<CMasterPointPage*>(m_pLower)})
        addTab(page, QString::fromStdString(page->GetCaption()));
    // The connection below comes after the tabs are added, so the desired page is recorded as
    // active by hand.
    m_pActivePage = m_pDesired;
    connect(this, &QTabWidget::currentChanged, this,
            [this](int index) { OnCurrentChanged(index); });
}

CEditMasterPoints::~CEditMasterPoints() = default;

void CEditMasterPoints::OnCurrentChanged(int index)
{
    auto* page = dynamic_cast<CMasterPointPage*>(widget(index));
    if (!page || m_bRevertingPage || IsTakingGridEdit())
        return;
    if (m_pActivePage && m_pActivePage != page &&
        !TakeGridEditBeforeLeaving(*m_pActivePage, m_pActivePage->Grid(), index))
        return;
    if (m_pActivePage && m_pActivePage != page && !m_pActivePage->OnKillActive())
    {
        m_bRevertingPage = true;
        setCurrentWidget(m_pActivePage);
        m_bRevertingPage = false;
        return;
    }
    page->OnSetActive();
    FocusPageGrid(page);
}

void CEditMasterPoints::CommitEdits()
{
    // Ends the open edit in every grid, not only the grid on the current page.
    for (CMasterPtGridRows* pGrid : {&m_pGrids->desired, &m_pGrids->upper, &m_pGrids->lower})
        pGrid->EndCellEdit();
    // The result is ignored: refused offsets stay typed in their boxes.
    m_pDesired->TakeTypedOffsets();
}

bool CEditMasterPoints::TakeTypedValues()
{
    // The offsets are taken only after the base has accepted the grid edit.
    return CEditorSheet::TakeTypedValues() && m_pDesired->TakeTypedOffsets();
}

void CEditMasterPoints::ShowFirstPage()
{
    // The open edit is ended directly rather than through TakeGridEditBeforeLeaving;
    // setCurrentIndex then runs OnCurrentChanged only if the index actually changes.
    if (auto* page = dynamic_cast<CMasterPointPage*>(currentWidget()))
        page->Grid().EndCellEdit();
    setCurrentIndex(0);
}

void CEditMasterPoints::hideEvent(QHideEvent* event)
{
    CEditorSheet::hideEvent(event);
    CommitEdits();
}
