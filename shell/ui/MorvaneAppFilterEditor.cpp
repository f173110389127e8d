// The filter editor in the application: the main frame's "Edit Filters" mini frame holds
// the sheet of filter pages, the lists' refresh commands reload their pages, and the
// document reaches the grids through the application's services.
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/ui/MainFrm.h"
#include "shell/ui/MiniFrame.h"
#include "shell/ui/MorvaneApp.h"

void CMorvaneApp::WireFilterEditor()
{
    // The factory reads m_pMorvaneDoc each time the sheet asks, so the sheet sees the document
    // current then, not the one present at wiring; m_pMainFrame is used unchecked, so it must
    // exist before this runs.
    m_pMainFrame->SetSheetFactory(
        CMainFrame::kFilterEditor,
        [this] { return new CUserCreatedFilters([this] { return m_pMorvaneDoc; }); });
    for (int kind = 0; kind < kFilterKindCount; ++kind)
    {
        const int id = FilterKindInfo(EFilterKind(kind)).refreshCommand;
        AddCommand(
            id,
            [this, kind]
            {
                // Each kind's refresh command reloads only that kind's page into its grid; it is
                // always enabled and does nothing while no editor sheet is open.
                if (CUserCreatedFilters* sheet = GetFilterEditor())
                    sheet->Page(kind).FiltersToGrid();
            },
            [] {
                return CCommandState{true, false};
            });
    }
}

CUserCreatedFilters* CMorvaneApp::GetFilterEditor() const
{
    // Null without a main frame, without its mini frame, or when that frame holds another sheet;
    // every helper below then does nothing or returns false.
    if (!m_pMainFrame || !m_pMainFrame->m_pPropFrame)
        return nullptr;
    return dynamic_cast<CUserCreatedFilters*>(m_pMainFrame->m_pPropFrame->GetSheet());
}

void CMorvaneApp::ReloadFilterGrids()
{
    if (CUserCreatedFilters* sheet = GetFilterEditor())
        sheet->FiltersToAllGrids();
}

bool CMorvaneApp::UpdateFiltersFromGrids()
{
    CUserCreatedFilters* sheet = GetFilterEditor();
    return sheet && sheet->UpdateFiltersFromGrids();
}

void CMorvaneApp::EndFilterGridEdits()
{
    if (CUserCreatedFilters* sheet = GetFilterEditor())
        for (int kind = 0; kind < kFilterKindCount; ++kind)
            sheet->Page(kind).Grid().EndCellEdit();
}

void CMorvaneApp::EQGridToFilters()
{
    if (CUserCreatedFilters* sheet = GetFilterEditor())
        sheet->Page(kKindEQ).GridToFilters();
}

void CMorvaneApp::EQFiltersToGrid()
{
    if (CUserCreatedFilters* sheet = GetFilterEditor())
        sheet->Page(kKindEQ).FiltersToGrid();
}

bool CMorvaneApp::DeleteGridFilter(int kind, const std::string& label, bool bAsk)
{
    CUserCreatedFilters* sheet = GetFilterEditor();
    // IsFilterKind is tested before Page(kind), so an out-of-range kind returns false without
    // touching the sheet.
    return sheet && IsFilterKind(kind) && sheet->Page(kind).Grid().DeleteFilter(label, bAsk);
}

int CMorvaneApp::TakeNextEQOutputOrder()
{
    // Needs no open sheet: the order comes straight from CFilterGridRows.
    return CFilterGridRows::TakeNextOutputOrder();
}
