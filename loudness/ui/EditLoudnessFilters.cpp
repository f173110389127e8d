/*
 * Builds the editing sheet for loudness filters: a tab widget with one page per loudness kind,
 * each page holding a grid and Close, Clear and Clear All buttons that act on the manager passed
 * in. The constructor only builds the pages. RegisterGrids must be called afterwards to hand each
 * grid to the manager and fill it from that kind's list. The destructor withdraws any grid the
 * manager still holds from this sheet, so the manager keeps no pointer into a destroyed page.
 */
#include "loudness/ui/EditLoudnessFilters.h"

#include "loudness/LoudnessManager.h"
#include "loudness/LoudnessStrings.h"
#include "loudness/ui/LoudnessGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Tab text and page title of one kind.
struct CPageNames
{
    const char* tab;
    const char* title;
};
// Indexed by kind, so the order of entries must match the kind numbering that the manager's lists
// and SetMethodType use.
constexpr CPageNames kPages[kLoudnessKindCount] = {
    {"EQ Base Type", "EQ Based Filters"},
    {"Treble Base Type", "Treble Based Filters"},
    {"Bass Base Type", "Bass Based Filters"},
    {"User Input Base Coefficients", "User Input Base Coefficient Filters"},
    {"User Input Loudness Coefficients", "User Input Loudness Coefficient Filters"},
};

// The object name lets the button be found with findChild whatever its mnemonic text.
QPushButton* Button(const char* text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

// The current page's grid has the keyboard where the sheet has it.
void FocusPageGrid(QTabWidget& sheet)
{
    // The keyboard moves only when no widget has focus or the focus is already inside the sheet,
    // so a page change does not take the focus from another window.
    const QWidget* focus = QApplication::focusWidget();
    auto* page = dynamic_cast<CEditLoudnessFilterPage*>(sheet.currentWidget());
    if (page && (!focus || sheet.isAncestorOf(focus)))
        page->Grid().setFocus(Qt::OtherFocusReason);
}
} // namespace

CEditLoudnessFilterPage::CEditLoudnessFilterPage(const QString& title, int nMethodType,
                                                 CLoudnessManager& manager, QWidget* parent)
    : QWidget(parent), m_nMethodType(nMethodType), m_Manager(manager),
      m_pGrid(new CLoudnessGrid(this))
{
    setWindowTitle(title);
    // The grid has its columns and headings from the start, whether its tab was opened or not.
    m_pGrid->SetMethodType(nMethodType);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGrid, 1);
    auto* buttons = new QHBoxLayout;
    // A hint only: the grid's actions are reached by its right-click popup, not by buttons.
    buttons->addWidget(new QLabel("Right Click on Row", this));
    buttons->addStretch(1);
    QPushButton* close = Button("&Close", "close", this);
    QPushButton* clear = Button("C&lear", "clear", this);
    QPushButton* clearAll = Button("Clear &All", "clearAll", this);
    for (QPushButton* button : {close, clear, clearAll})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, [this] { OnClose(); });
    connect(clear, &QPushButton::clicked, this, [this] { OnClear(); });
    connect(clearAll, &QPushButton::clicked, this, [this] { OnClearAll(); });
}

// This page does not touch its own grid; any change to the rows has to come through the manager.
void CEditLoudnessFilterPage::OnClear()
{
    m_Manager.ClearLoudnessFilters(m_nMethodType);
}

void CEditLoudnessFilterPage::OnClearAll()
{
    m_Manager.ClearAllLoudnessFilters();
}

// The page sits inside a tab widget, so closing the page itself would not close the sheet.
void CEditLoudnessFilterPage::OnClose()
{
    // The sheet's own window, whichever family's device is selected.
    window()->close();
}

CEditLoudnessFilters::CEditLoudnessFilters(CLoudnessManager& manager, QWidget* parent)
    : QTabWidget(parent), m_Manager(manager)
{
    setObjectName("EditLoudnessFilters");
    // Pages are added in kind order, so tab index equals kind, which Page(kind) and the manager's
    // grids indexed by kind rely on.
    for (int kind = 0; kind < kLoudnessKindCount; ++kind)
    {
        m_Pages[std::size_t(kind)] =
            new CEditLoudnessFilterPage(kPages[kind].title, kind, manager, this);
        addTab(m_Pages[std::size_t(kind)], kPages[kind].tab);
    }
    connect(this, &QTabWidget::currentChanged, this, [this] { FocusPageGrid(*this); });
}

void CEditLoudnessFilters::keyPressEvent(QKeyEvent* event)
{
    // Escape is handled before QTabWidget sees the key, matching the Close button.
    if (event->key() == Qt::Key_Escape)
    {
        window()->close();
        return;
    }
    QTabWidget::keyPressEvent(event);
}

CEditLoudnessFilters::~CEditLoudnessFilters()
{
    // Only a grid that the manager still takes from this sheet is withdrawn; a grid registered
    // since by another sheet for that kind is left in place.
    for (int kind = 0; kind < kLoudnessKindCount; ++kind)
        if (m_Manager.Grid(kind) == &Page(kind).Grid())
            m_Manager.SetGrid(kind, nullptr);
}

void CEditLoudnessFilters::RegisterGrids()
{
    for (int kind = 0; kind < kLoudnessKindCount; ++kind)
    {
        CLoudnessGrid& grid = Page(kind).Grid();
        grid.SetManager(&m_Manager);
        m_Manager.SetGrid(kind, &grid);
        // Rows are removed first, so calling RegisterGrids again does not duplicate them.
        grid.DeleteAllRows();
        const CLoudnessInfoArray& list = *m_Manager.List(kind);
        // The constructor already set this same kind. It is set again only when there are filters
        // to show.
        if (list.GetSize() > 0)
            grid.SetMethodType(kind);
        for (int i = 0; i < list.GetSize(); ++i)
            grid.AddRow(*list.GetAt(i));
    }
}
