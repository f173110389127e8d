// The filter views in the application window, offscreen: each speaker filter frame gets
// its view on start-up, the document finds them, and command 32795 ends a view's readout.
#include "../framework/QtTestApp.h"
#include "document/MorvaneDoc.h"
#include "framework/core/Services.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/ui/FilterMDIChild.h"
#include "shell/ui/MainFrm.h"
#include "shell/ui/MorvaneApp.h"
#include "shell/ui/PhaseFilterMDIChild.h"
#include "shell/ui/QtServices.h"
#include "shell/views/FilterView.h"
#include "shell/views/PhaseFilterView.h"
#include "tests/document/CalculationFixture.h"
#include "tests/shell/AppWindowFixture.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

// The application started in a temporary profile folder, with its two filter views.
class FilterViewWiringTest : public AppWindowTest
{
protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        pFilterView = dynamic_cast<CFilterView*>(app->m_pFilterMDI->GetView());
        pPhaseView = dynamic_cast<CPhaseFilterView*>(app->m_pPhaseFilterMDI->GetView());
        ASSERT_NE(pFilterView, nullptr);
        ASSERT_NE(pPhaseView, nullptr);
    }
    CFilterView* pFilterView = nullptr;
    CPhaseFilterView* pPhaseView = nullptr;
};

TEST_F(FilterViewWiringTest, TheFilterFramesShowTheFilterViewsOfTheDocument)
{
    EXPECT_EQ(app->m_pMorvaneDoc->m_pFilterView, pFilterView);
    EXPECT_EQ(app->m_pMorvaneDoc->m_pPhaseFilterView, pPhaseView);

    pFilterView->m_CurveEdit.m_TooltipsOffMode.TurnOn();
    pFilterView->m_CurveEdit.m_ReadyToFollowMode.TurnOff();
    app->SendFrameCommand(ESpeakerFrame::Filter, 32795);
    EXPECT_TRUE(pFilterView->m_CurveEdit.m_TooltipsOffMode.IsOff());
    EXPECT_TRUE(pFilterView->m_CurveEdit.m_ReadyToFollowMode.IsOn());

    // The graphical edit modes are offered once the view can carry out its edits, which
    // the application gives it.
    app->m_pMorvaneDoc->m_FiltersDrawnMode.TurnOn();
    EXPECT_TRUE(app->GetCommandState(32823).bEnabled);
    pFilterView->m_EditActions.deleteFilter = nullptr;
    EXPECT_FALSE(app->GetCommandState(32823).bEnabled);
}

// A filter deleted, by a click on its curve in the window or by a right click on its row,
// made current, in the grid, once the grid's question is answered with OK, leaves the grid, the
// document's list and both filter views: no curve is left behind that a later click could
// offer to delete. Cancel changes nothing.
TEST_F(FilterViewWiringTest, ADeletedFilterLeavesTheGridTheListAndTheDrawing)
{
    CMorvaneDoc& doc = *app->m_pMorvaneDoc;
    app->m_pMainFrame->OnEditFilterParameters();
    CUserCreatedFilters* sheet = app->GetFilterEditor();
    ASSERT_NE(sheet, nullptr);
    CFilterEditGrid& grid = sheet->Page(kKindEQ).Grid();
    const auto curveNames = [](const CFilterCurveView& view)
    {
        std::vector<std::string> names;
        for (const CCurve* pCurve : view.GetCurves())
            names.push_back(pCurve->GetName());
        return names;
    };
    // The right button deletes the row clicked, whichever row is current.
    const auto rightClickRow = [&grid](int nRow)
    {
        const QPoint cell = grid.visualRect(grid.model()->index(nRow, 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, cell);
    };
    const struct
    {
        const char* how;
        std::function<void()> deleteSecond;
    } ways[] = {
        {"its curve clicked", [&] { pFilterView->DeleteFilterCurve(pFilterView->GetCurves()[1]); }},
        {"its row right-clicked", [&] { rightClickRow(2); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.how);
        doc.m_FilterLists.m_EQFilters.RemoveAll();
        for (int n = 1; n <= 2; ++n)
            doc.m_FilterLists.m_EQFilters.Add(MakeEQ(6.0, 100.0, 1000.0 * n, true, true, n));
        sheet->Page(kKindEQ).FiltersToGrid();
        doc.OnViewDrawFilters();
        ASSERT_EQ(curveNames(*pFilterView), (std::vector<std::string>{"EQ-1", "EQ-2"}));
        ASSERT_EQ(grid.GetName(2), "EQ-2");

        bool bConfirm = false;
        std::vector<std::string> asked;
        grid.m_AskDeletion = [&](const std::string& name)
        {
            asked.push_back(name);
            return bConfirm;
        };
        way.deleteSecond();
        EXPECT_EQ(asked, std::vector<std::string>{"EQ-2"});
        EXPECT_EQ(doc.m_FilterLists.m_EQFilters.GetSize(), 2);
        EXPECT_EQ(curveNames(*pFilterView).size(), 2u);
        EXPECT_EQ(grid.GetName(2), "EQ-2");

        bConfirm = true;
        way.deleteSecond();
        ASSERT_EQ(doc.m_FilterLists.m_EQFilters.GetSize(), 1);
        EXPECT_EQ(doc.m_FilterLists.m_EQFilters.GetAt(0)->GetLabel(), "EQ-1");
        EXPECT_EQ(grid.GetName(1), "EQ-1");
        EXPECT_NE(grid.GetName(2), "EQ-2");
        EXPECT_EQ(curveNames(*pFilterView), std::vector<std::string>{"EQ-1"});
        EXPECT_EQ(curveNames(*pPhaseView), std::vector<std::string>{"EQ-1"});
    }
}
