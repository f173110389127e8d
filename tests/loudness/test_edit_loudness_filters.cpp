// The Edit Loudness Filters sheet offscreen: its pages and grids, registration with its own
// family's manager only, and what a sheet that goes leaves registered.
#include "../framework/QtTestApp.h"
#include "LoudnessManagersFixture.h"
#include "framework/core/Services.h"
#include "loudness/QZX2202LoudnessManager.h"
#include "loudness/QZX2410_LoudnessManager.h"
#include "loudness/ui/EditLoudnessFilters.h"
#include "loudness/ui/LoudnessGrid.h"
#include "tests/shell/UserInput.h"

#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
class EditLoudnessFiltersTest : public LoudnessManagersTest<CFlatSectionDesigner>
{
protected:
    void SetUp() override
    {
        TestApp();
        LoudnessManagersTest::SetUp();
    }
    // A sheet of the QZX2410 family whose treble page shows the filters LDTS-1 and LDTS-2.
    std::unique_ptr<CEditLoudnessFilters> SheetOfTwoTrebleFilters()
    {
        std::string name;
        EXPECT_TRUE(m_2410.AddTrebleBasedFilter(3, 5000, 1, 1, name));
        EXPECT_TRUE(m_2410.AddTrebleBasedFilter(4, 6000, 1, 1, name));
        auto sheet = std::make_unique<CEditLoudnessFilters>(m_2410);
        sheet->RegisterGrids();
        return sheet;
    }
    // The sheet on its treble page, shown and wide enough for its columns, the treble grid
    // with the keyboard.
    static CLoudnessGrid& ShowTrebleGrid(CEditLoudnessFilters& sheet)
    {
        sheet.setCurrentIndex(kLoudnessTrebleBased);
        CLoudnessGrid& grid = sheet.Page(kLoudnessTrebleBased).Grid();
        sheet.resize(900, 300);
        user_input::FocusInActiveWindow(grid);
        return grid;
    }
    static std::vector<std::string> Rows(const CLoudnessGrid& grid)
    {
        std::vector<std::string> names;
        for (int r = 1; r < grid.GetRows(); ++r)
            names.push_back(grid.GetTextMatrix(r, 0));
        return names;
    }
};
} // namespace

TEST_F(EditLoudnessFiltersTest, AnUnfinishedOrDestroyedSheetLeavesNoGridRegistered)
{
    {
        CEditLoudnessFilters sheet(m_2202);
        for (int kind = 0; kind < kLoudnessKindCount; ++kind)
            EXPECT_EQ(m_2202.Grid(kind), nullptr);
        sheet.RegisterGrids();
        for (int kind = 0; kind < kLoudnessKindCount; ++kind)
        {
            EXPECT_EQ(m_2202.Grid(kind), &sheet.Page(kind).Grid());
            EXPECT_EQ(m_2410.Grid(kind), nullptr);
        }
    }
    for (int kind = 0; kind < kLoudnessKindCount; ++kind)
        EXPECT_EQ(m_2202.Grid(kind), nullptr);
    // The manager goes on without grids.
    std::string name;
    EXPECT_TRUE(m_2202.AddBassBasedFilter(3, 100, 1, 1, name));
    EXPECT_TRUE(m_2202.RemoveLoudnessFilter(name));
}

TEST_F(EditLoudnessFiltersTest, ANewSheetShowsWhatItsManagerHolds)
{
    const auto pSheet = SheetOfTwoTrebleFilters();
    CEditLoudnessFilters& sheet = *pSheet;
    EXPECT_EQ(Rows(sheet.Page(kLoudnessTrebleBased).Grid()),
              (std::vector<std::string>{"LDTS-1", "LDTS-2"}));
    EXPECT_TRUE(Rows(sheet.Page(kLoudnessEQBased).Grid()).empty());
    EXPECT_EQ(sheet.Page(kLoudnessEQBased).windowTitle(), "EQ Based Filters");
    EXPECT_EQ(sheet.Page(kLoudnessCoeff).windowTitle(), "User Input Loudness Coefficient Filters");
    std::string name;
    ASSERT_TRUE(m_2410.AddTrebleBasedFilter(5, 7000, 1, 1, name));
    EXPECT_EQ(Rows(sheet.Page(kLoudnessTrebleBased).Grid()).size(), 3u);
    sheet.Page(kLoudnessTrebleBased).findChild<QPushButton*>("clear")->click();
    EXPECT_EQ(Rows(sheet.Page(kLoudnessTrebleBased).Grid()), std::vector<std::string>{"*"});
}

TEST_F(EditLoudnessFiltersTest, ThePopupOffersItsThreeCommandsOnFilterRowsOnly)
{
    CEditLoudnessFilters sheet(m_2202);
    sheet.RegisterGrids();
    std::string name;
    ASSERT_TRUE(m_2202.AddLoudnessCoefficients(0.5, 0, 0, 0, 0, 1, 1, name));
    CLoudnessGrid& grid = sheet.Page(kLoudnessCoeff).Grid();
    std::vector<std::string> offered;
    grid.m_TrackPopup = [&offered](QMenu& menu, const QPoint&) -> QAction*
    {
        for (QAction* action : menu.actions())
            offered.push_back(action->text().toStdString());
        return nullptr;
    };
    EXPECT_FALSE(grid.ShowPopup(0, {}));
    EXPECT_FALSE(grid.ShowPopup(2, {}));
    EXPECT_TRUE(offered.empty());
    EXPECT_TRUE(grid.ShowPopup(1, {}));
    EXPECT_EQ(offered,
              (std::vector<std::string>{"&Edit", "&Add Loudness Coefficients to QZX2XXX Data File",
                                        "&Delete Loudness Coefficients"}));
    EXPECT_EQ(m_2202.List(kLoudnessCoeff)->GetSize(), 1);
}

namespace
{
// A step of the user's on the loudness grid and the cell current after it.
struct CLoudnessStep
{
    const char* name;
    std::function<void(CLoudnessGrid&)> act;
    int r;
    int c;
};
} // namespace

// The loudness grid shows its filters and is not typed into: keys and clicks move the
// current cell as in the edit grids (Tab and Shift+Tab to the next and previous cell, a
// click to its cell; Return stays), typing opens nothing, and no cell changes. (Escape
// closes the window, as its Close does: EscapeClosesTheWindowAndChangesNoCell.)
TEST_F(EditLoudnessFiltersTest, KeysAndClicksMoveOverTheLoudnessGridAndChangeNoCell)
{
    const auto pSheet = SheetOfTwoTrebleFilters();
    CLoudnessGrid& grid = ShowTrebleGrid(*pSheet);
    user_input::ClickCell(grid, 1, 1);
    const auto cells = user_input::CellTexts(grid);
    ASSERT_EQ(cells.size(), 3u);
    const CLoudnessStep steps[] = {
        {"typing", [](CLoudnessGrid&) { user_input::Type("5x"); }, 1, 1},
        {"Tab", [](CLoudnessGrid&) { user_input::Press(Qt::Key_Tab); }, 1, 2},
        {"Shift+Tab", [](CLoudnessGrid&) { user_input::Press(Qt::Key_Tab, Qt::ShiftModifier); }, 1,
         1},
        {"Return", [](CLoudnessGrid&) { user_input::Press(Qt::Key_Return); }, 1, 1},
        {"a click", [](CLoudnessGrid& g) { user_input::ClickCell(g, 2, 3); }, 2, 3},
        {"a double click", [](CLoudnessGrid& g) { user_input::DoubleClickCell(g, 1, 4); }, 1, 4},
        {"Down", [](CLoudnessGrid&) { user_input::Press(Qt::Key_Down); }, 2, 4},
    };
    for (const CLoudnessStep& step : steps)
    {
        step.act(grid);
        EXPECT_EQ(user_input::CellTexts(grid), cells) << step.name;
        EXPECT_FALSE(grid.IsEditing()) << step.name;
        EXPECT_EQ(grid.currentRow(), step.r) << step.name;
        EXPECT_EQ(grid.currentColumn(), step.c) << step.name;
        user_input::ExpectTypingGoesToTheCurrentCell(grid);
    }
    EXPECT_EQ(m_2410.List(kLoudnessTrebleBased)->GetSize(), 2);
}

// A right click offers the popup for the row under the pointer and makes it the current
// row, whichever row was current; its commands act on that row's filter. Below the last
// row nothing is offered. The popup opens where the pointer is.
TEST_F(EditLoudnessFiltersTest, ARightClickOffersThePopupOfTheRowUnderThePointer)
{
    const auto pSheet = SheetOfTwoTrebleFilters();
    CLoudnessGrid& grid = ShowTrebleGrid(*pSheet);
    int nOffered = 0;
    QPoint at;
    grid.m_TrackPopup = [&](QMenu& menu, const QPoint& screen) -> QAction*
    {
        ++nOffered;
        at = screen;
        // Delete Loudness Coefficients.
        return menu.actions().back();
    };
    user_input::ClickCell(grid, 1, 1);
    const QPoint clicked =
        grid.viewport()->mapToGlobal(grid.visualRect(grid.model()->index(2, 2)).center());
    user_input::ClickCell(grid, 2, 2, Qt::RightButton);
    EXPECT_EQ(nOffered, 1);
    EXPECT_EQ(at, clicked);
    EXPECT_EQ(Rows(grid), std::vector<std::string>{"LDTS-1"});
    ASSERT_EQ(m_2410.List(kLoudnessTrebleBased)->GetSize(), 1);
    // Below the last row: nothing.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, Qt::NoModifier,
                      QPoint(10, grid.viewport()->height() - 5));
    EXPECT_EQ(nOffered, 1);
    EXPECT_EQ(m_2410.List(kLoudnessTrebleBased)->GetSize(), 1);
}
