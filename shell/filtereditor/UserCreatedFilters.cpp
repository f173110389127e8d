/*
 * Builds the filter editor's seventeen pages, each bound to one member of the document's filter
 * lists, and keeps them both as tabs in the order listed and in m_Pages by kind. A tab change runs
 * through OnCurrentChanged: the edit open on the page being left must be taken first, then that
 * page writes its grid back (OnKillActive) and the page entered fills its grid (OnSetActive),
 * which also records it as m_pLastActivePage. The clear and update commands reach pages by kind
 * through Page, in ParameterFileKindOrder. Hiding records the current page and writes it back, and
 * showing the editor makes that page current again.
 */
#include "shell/filtereditor/UserCreatedFilters.h"

namespace
{
// TArray is deduced from the member pointer, so no entry in the page table spells out its type;
// the page is created without a parent, and addTab later makes the sheet its parent.
template <class TArray>
CFilterPage* MakePage(const CFilterPageSetup& setup, const CDocumentSource& document,
                      CUserCreatedFilters& sheet, TArray CFilterLists::*pList)
{
    return new CFilterPageOf<TArray>(setup, document, sheet, pList);
}
} // namespace

CUserCreatedFilters::CUserCreatedFilters(CDocumentSource document, QWidget* parent)
    : CEditorSheet(parent), m_Document(std::move(document))
{
    setWindowTitle("Edit Filters");
    using L = CFilterLists;
    // The constructor's own document parameter has already been moved into m_Document, so every
    // page copies its source from the member through this reference.
    const CDocumentSource& d = m_Document;
    // In the order of the tabs.
    CFilterPage* const pages[] = {
        MakePage({kKindEQ, 1047, "EQ", ""}, d, *this, &L::m_EQFilters),
        MakePage({kKindNT, 1053, "Notch", ""}, d, *this, &L::m_NotchFilters),
        MakePage({kKindTS, 1043, "Treble Shelf", ""}, d, *this, &L::m_TrebleShelfFilters),
        MakePage({kKindBS, 1048, "Bass Shelf", ""}, d, *this, &L::m_BassShelfFilters),
        MakePage({kKindC1HP, 1054, "Chebychev-1HP", "Chebychev Type 1 High Pass Filter"}, d, *this,
                 &L::m_Cheby_1HPFilters),
        MakePage({kKindC1LP, 1055, "Chebychev-1LP", "Chebychev Type 1 Low Pass Filter"}, d, *this,
                 &L::m_Cheby_1LPFilters),
        MakePage({kKindB1HP, 1076, "Butterworth-1HP", "Butterworth 1st Order HP Filter"}, d, *this,
                 &L::m_Butterworth_1HPFilters),
        MakePage({kKindB1LP, 1077, "Butterworth-1LP", "Butterworth 1st Order LP Filter"}, d, *this,
                 &L::m_Butterworth_1LPFilters),
        MakePage({kKindHPB, 1049, "Butterworth-2HP", "Butterworth 2nd Order HP Filter"}, d, *this,
                 &L::m_HighPass_BFilters),
        MakePage({kKindLPB, 1051, "Butterworth-2LP", "Butterworth 2nd Order LP Filter"}, d, *this,
                 &L::m_LowPass_BFilters),
        MakePage({kKindHPLR, 1050, "High Pass-LR", "High Pass Linkwitz-Riley Filter"}, d, *this,
                 &L::m_HighPass_LRFilters),
        MakePage({kKindLPLR, 1052, "Low Pass-LR", "Low Pass Linkwitz-Riley"}, d, *this,
                 &L::m_LowPass_LRFilters),
        MakePage({kKindLOPT, 1078, "Low Plateau", "Low Plateau"}, d, *this,
                 &L::m_LowPlateauFilters),
        MakePage({kKindHIPT, 1079, "High Plateau", "High Plateau"}, d, *this,
                 &L::m_HighPlateauFilters),
        MakePage({kKindVQLP, 1080, "Low Vari Q", "Low Variable Q"}, d, *this,
                 &L::m_LowVariQFilters),
        MakePage({kKindVQHP, 1081, "High Vari Q", "High Variable Q"}, d, *this,
                 &L::m_HighVariQFilters),
        MakePage({kKindALPS, 1082, "Allpass", "Allpass"}, d, *this, &L::m_AllpassFilters),
    };
    // The currentChanged connection is made only after the tabs are added, so adding the first
    // tab, which makes it current, never reaches OnCurrentChanged; the first page is therefore
    // recorded by hand, without being filled.
    m_pLastActivePage = pages[0];
    for (CFilterPage* page : pages)
    {
        // Pages are indexed by kind, not by tab position, so Page(kind) finds a page wherever its
        // tab is; if two pages shared a kind, only the later one would stay in m_Pages.
        m_Pages[std::size_t(page->GetKind())] = page;
        addTab(page, QString::fromStdString(page->GetTabLabel()));
    }
    connect(this, &QTabWidget::currentChanged, this,
            [this](int index) { OnCurrentChanged(index); });
}

// Returns early for a widget that is not a page, for the page already active, and for a change
// that arrives while a grid edit is being taken. If the edit on the page being left is refused,
// neither page is told anything, and m_pLastActivePage still points to the page left.
void CUserCreatedFilters::OnCurrentChanged(int index)
{
    auto* page = dynamic_cast<CFilterPage*>(widget(index));
    if (!page || page == m_pLastActivePage || IsTakingGridEdit())
        return;
    if (CFilterPage* pLeft = m_pLastActivePage)
    {
        if (!TakeGridEditBeforeLeaving(*pLeft, pLeft->Grid(), index))
            return;
        // The result is ignored, because CFilterPage::OnKillActive always returns true.
        pLeft->OnKillActive();
    }
    page->OnSetActive();
    FocusPageGrid(page);
}

// kind must lie between 0 and kFilterKindCount - 1; for any other value, at throws
// std::out_of_range.
CFilterPage& CUserCreatedFilters::Page(int kind) const
{
    return *m_Pages.at(std::size_t(kind));
}

bool CUserCreatedFilters::ClearGrid(CFilterEditGrid& grid, bool bAsk)
{
    // The answer No returns before anything is changed.
    if (bAsk && !Ask("Do you want to delete all the filters on this page?"))
        return false;
    grid.Clear();
    grid.SetupGrid();
    // Leaves one empty row to type a new filter into; the document's lists stay as they were until
    // a caller such as OnClear calls GridToFilters.
    grid.AddNewFilterRow();
    return true;
}

bool CUserCreatedFilters::ClearAllGrids()
{
    if (!Ask("Do you want to clear all the filters in all the pages in this grid control?"))
        return false;
    // Each grid is cleared without asking again; the single question above covers them all.
    for (const EFilterKind kind : ParameterFileKindOrder())
        ClearGrid(Page(kind).Grid(), false);
    UpdateFiltersFromGrids();
    if (CMorvaneDoc* pDoc = m_Document ? m_Document() : nullptr)
    {
        // No page holds a filter any more, so the filters-present mode goes off after every list
        // has been rebuilt as empty.
        pDoc->m_FiltersInGridMode.TurnOff();
        pDoc->FollowDesign();
    }
    return true;
}

bool CUserCreatedFilters::UpdateFiltersFromGrids()
{
    for (const EFilterKind kind : ParameterFileKindOrder())
        Page(kind).GridToFilters();
    return true;
}

void CUserCreatedFilters::FiltersToAllGrids()
{
    // Walks the pages in kind order; each FiltersToGrid turns on that page's m_GridEditedMode, so
    // each page writes its grid back when it is next left.
    for (CFilterPage* page : m_Pages)
        page->FiltersToGrid();
}

void CUserCreatedFilters::hideEvent(QHideEvent* event)
{
    QTabWidget::hideEvent(event);
    // Kept so that showEvent can return to this page.
    m_pPageOnHide = m_pLastActivePage;
    if (m_pLastActivePage)
        m_pLastActivePage->OnKillActive();
}

void CUserCreatedFilters::showEvent(QShowEvent* event)
{
    CEditorSheet::showEvent(event);
    // Cleared right after use, so a show that has no hide before it leaves the current tab alone.
    if (m_pPageOnHide)
        setCurrentWidget(m_pPageOnHide);
    m_pPageOnHide = nullptr;
}
