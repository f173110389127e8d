#include "shell/filtereditor/FilterPage.h"

#include "shell/filtereditor/UserCreatedFilters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CFilterPage::CFilterPage(const CFilterPageSetup& setup, CDocumentSource document,
                         CUserCreatedFilters& sheet)
    : m_Setup(setup), m_Document(std::move(document)), m_Sheet(sheet),
      m_pGrid(new CFilterEditGrid(setup.nGridId, setup.nKind, this))
{
    auto* layout = new QVBoxLayout(this);
    if (!setup.strTitle.empty())
        layout->addWidget(new QLabel(QString::fromStdString(setup.strTitle), this));
    layout->addWidget(m_pGrid);
    auto* buttons = new QHBoxLayout;
    // Named by their texts; each with its own letter with Alt.
    const struct
    {
        const char* name;
        const char* text;
        void (CFilterPage::*handler)();
    } kButtons[] = {{"Close", "&Close", nullptr},
                    {"Clear", "C&lear", &CFilterPage::OnClear},
                    {"Clear All", "Clear &All", nullptr}};
    for (const auto& [name, text, handler] : kButtons)
    {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        buttons->addWidget(button);
        if (handler)
            connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(findChild<QPushButton*>("Close"), &QPushButton::clicked, this,
            [this] { m_Sheet.CloseEditor(); });
    connect(findChild<QPushButton*>("Clear All"), &QPushButton::clicked, this,
            [this] { m_Sheet.ClearAllGrids(); });

    m_pGrid->m_OnEdited = [this] { OnGridEdited(); };
    m_pGrid->m_OnOrderAssigned = [this]
    {
        if (CMorvaneDoc* pDoc = Document())
            pDoc->m_FiltersInGridMode.TurnOn();
    };
    m_pGrid->m_OnDeleteRequest = [this](const std::string& name) { OnDeleteRequest(name); };
}

bool CFilterPage::OnSetActive()
{
    FiltersToGrid();
    m_Sheet.m_pLastActivePage = this;
    return true;
}

bool CFilterPage::OnKillActive()
{
    if (m_GridEditedMode.IsOn())
    {
        GridToFilters();
        m_GridEditedMode.TurnOff();
    }
    return true;
}

void CFilterPage::OnGridEdited()
{
    m_GridEditedMode.TurnOn();
    if (CMorvaneDoc* pDoc = Document())
        pDoc->m_ParameterFile.m_ChangedMode.TurnOn();
    // The grid tells of an edit before its cell holds the value: the views follow once it
    // does.
    QMetaObject::invokeMethod(this, [this] { ShowEditedDesign(); }, Qt::QueuedConnection);
}

void CFilterPage::ShowEditedDesign()
{
    // A cell edit open again waits: its value follows when it is taken, and the values taken
    // before it once it is given up (Escape). While a calculation runs, what is typed stays in
    // the grid, out of its passes: the views show it once the calculation has ended, as the
    // next Draw, calculation and writer take it.
    CMorvaneDoc* pDoc = Document();
    if (!pDoc)
        return;
    if (pDoc->IsCalculationCommandActive() || Grid().IsEditing())
    {
        constexpr int kLookAgainMs = 50;
        QTimer::singleShot(kLookAgainMs, this, [this] { ShowEditedDesign(); });
        return;
    }
    GridToFilters();
    pDoc->FollowDesign();
}

void CFilterPage::OnClear()
{
    m_Sheet.ClearGrid(Grid(), true);
    GridToFilters();
    if (CMorvaneDoc* pDoc = Document())
        pDoc->FollowDesign();
}

// The filter goes from the grid and, at once, from the document's list and the drawing,
// as it goes when its curve is clicked: the drawn filters and the files never hold a
// filter the grid no longer shows.
void CFilterPage::OnDeleteRequest(const std::string& name)
{
    const int nRows = Grid().GetRows();
    if (!Grid().DeleteFilter(name, true) || Grid().GetRows() == nRows)
        return;
    if (CMorvaneDoc* pDoc = Document())
        pDoc->ForgetDeletedFilter(name);
    OnGridEdited();
    GridToFilters();
}
