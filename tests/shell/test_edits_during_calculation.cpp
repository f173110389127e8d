// What the user does in the application window, offscreen, while a calculation's passes
// run: a filter typed into the filter editor stays in its grid, the design is the one made
// without it, bit for bit, the views show it with the design once the calculation has ended,
// and the next Draw draws it; the commands that replace or edit the
// raw response or the desired and tolerance curves, and Draw, are disabled in the menus
// until the calculation has ended, and Replace Section of Curve Graphically chosen before
// it is given up when it starts.
#include "filters/FilterKinds.h"
#include "graph/MatrixUtilities.h"
#include "shell/filtereditor/FilterEditGrid.h"
#include "shell/filtereditor/FilterPage.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/ui/FilterMDIChild.h"
#include "shell/views/FilterView.h"
#include "tests/document/WideRangeDesigns.h"
#include "tests/shell/CalculatedAppFixture.h"
#include "tests/shell/UserInput.h"
#include "tests/support/CookbookSections.h"

#include <QAction>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace
{
constexpr int kCalculate = 32854;
constexpr int kDrawFilters = 32836;
constexpr int kReplaceSection = 32798;
constexpr int kStop = 32787;

// The commands that wait for the end of a calculation, with their menu texts.
const struct
{
    int id;
    const char* name;
} kWaiting[] = {
    {32774, "Open Desired Response File"},
    {32804, "Create New Desired Response Curve"},
    {kReplaceSection, "Replace Section of Curve Graphically"},
    {kDrawFilters, "Draw Filters"},
};

class EditsDuringCalculationTest : public CalculatedAppTest
{
protected:
    // The command's state as the menu shows it.
    bool MenuItemEnabled(int id) const
    {
        QAction* action = app->m_pMainFrame->GetCommandAction(id);
        EXPECT_NE(action, nullptr) << id;
        return action && action->isEnabled();
    }
    std::vector<std::uint64_t> DesignBits() const { return Bits(Values(doc->m_EQParameters)); }
    // HPB-1 before the labels drawn, once the views have shown it (at most two seconds).
    std::vector<std::string> WaitForTypedBefore(const std::vector<std::string>& drawn) const
    {
        std::vector<std::string> withTyped{"HPB-1"};
        withTyped.insert(withTyped.end(), drawn.begin(), drawn.end());
        for (int i = 0; i < 100 && doc->m_DrawnLabels != withTyped; ++i)
            QTest::qWait(20);
        return withTyped;
    }
    // The modified response (dB) of before through the high pass typed at 200 Hz (HPB-1),
    // point by point.
    std::vector<double> ThroughTypedHighPass(const std::vector<double>& modifiedDb) const
    {
        const std::vector<double> frequencies = Values(doc->m_RawFrequencies);
        const double fs = doc->m_nSamplingFrequency;
        const CTestFilter hpb = HighPass(200.0, std::numbers::sqrt2 / 2.0, fs);
        std::vector<double> through;
        for (std::size_t i = 0; i < modifiedDb.size(); ++i)
            through.push_back(modifiedDb[i] + 20.0 * std::log10(std::abs(FiltersResponse(
                                                      {hpb}, frequencies.at(i), fs))));
        return through;
    }
    // Calculate, and at its first look at the event queue: 200 and Return typed into the
    // high-pass grid's empty row, then 5 half typed into the cut frequency of the row after
    // it, and Calculate > Stop chosen when bStop.
    void CalculateTypingAFilterAndHalfAnother(CFilterEditGrid& grid, bool bStop)
    {
        QTimer::singleShot(0,
                           [&, bStop]
                           {
                               user_input::Type("200");
                               user_input::Press(Qt::Key_Return);
                               user_input::ClickCell(grid, 2, 1);
                               user_input::Type("5");
                               if (bStop)
                                   app->ExecuteCommand(kStop);
                           });
        ASSERT_TRUE(app->ExecuteCommand(kCalculate));
        Settle();
    }
    // The HPB page of the filter editor, the cut frequency of its empty filter row current.
    CFilterEditGrid& HighPassGridAtItsEmptyRow()
    {
        EXPECT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_EDIT_FILTER_PARAMETERS));
        CUserCreatedFilters& sheet = *app->GetFilterEditor();
        CFilterPage& page = sheet.Page(kKindHPB);
        user_input::ClickTab(sheet, sheet.indexOf(&page));
        CFilterEditGrid& grid = page.Grid();
        user_input::FocusInActiveWindow(grid);
        user_input::ClickCell(grid, 1, 1);
        return grid;
    }
};
} // namespace

TEST_F(EditsDuringCalculationTest, ATypedFilterWaitsForTheEndAndTheCurveCommandsAreDisabled)
{
    OpenAndCalculate();
    const std::vector<std::uint64_t> design = DesignBits();
    const std::vector<double> modifiedDb = Values(doc->m_ModifiedResponse);
    const std::vector<std::string> drawn = doc->m_DrawnLabels;

    CFilterEditGrid& grid = HighPassGridAtItsEmptyRow();
    CUserCreatedFilters& sheet = *app->GetFilterEditor();
    // A section replacement chosen and not yet drawn.
    ASSERT_TRUE(app->ExecuteCommand(kReplaceSection));
    ASSERT_TRUE(app->GetCommandState(kReplaceSection).bChecked);

    // At the calculation's first look at the event queue: the user types 200 and Return,
    // and looks at the menus.
    std::vector<bool> states, menuStates;
    bool bReplaceChecked = true;
    user_input::CCellTexts typed;
    QTimer::singleShot(0,
                       [&]
                       {
                           user_input::Type("200");
                           user_input::Press(Qt::Key_Return);
                           typed = user_input::CellTexts(grid);
                           app->m_pMainFrame->UpdateCommandUI();
                           for (const auto& command : kWaiting)
                           {
                               states.push_back(app->GetCommandState(command.id).bEnabled);
                               menuStates.push_back(MenuItemEnabled(command.id));
                           }
                           bReplaceChecked = app->GetCommandState(kReplaceSection).bChecked;
                       });
    ASSERT_TRUE(app->ExecuteCommand(kCalculate));
    Settle();
    ASSERT_EQ(app->m_pMainFrame->GetStatusText(), "Calculation Completed");
    ASSERT_EQ(states.size(), std::size(kWaiting));
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        EXPECT_FALSE(states[i]) << kWaiting[i].name;
        EXPECT_FALSE(menuStates[i]) << kWaiting[i].name;
    }
    EXPECT_FALSE(bReplaceChecked);

    // The design is the one made without HPB-1.
    EXPECT_EQ(DesignBits(), design);
    // Once the calculation has ended the views show the design with the typed filter, which
    // every writer now writes: HPB-1 kept as it is, before the calculated filters, and the
    // modified response through it.
    const std::vector<std::string> withTyped = WaitForTypedBefore(drawn);
    EXPECT_EQ(doc->m_DrawnLabels, withTyped);
    const std::vector<double> frequencies = Values(doc->m_RawFrequencies);
    const std::vector<double> shown = Values(doc->m_ModifiedResponse);
    ASSERT_EQ(shown.size(), modifiedDb.size());
    const std::vector<double> expected = ThroughTypedHighPass(modifiedDb);
    for (std::size_t i = 0; i < shown.size(); ++i)
        ASSERT_NEAR(shown[i], expected[i], 1e-6)
            << "the modified response at " << frequencies[i] << " Hz";
    // What was typed stays in the grid.
    ASSERT_GT(typed.size(), 1u);
    EXPECT_EQ(typed[1][0], "HPB-1");
    EXPECT_EQ(typed[1][1], "200");
    EXPECT_EQ(user_input::CellTexts(grid), typed);
    EXPECT_TRUE(sheet.window()->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                            "/edits_during_calculation_grid.png"));

    // At the end the commands are enabled again; the section replacement was given up.
    app->m_pMainFrame->UpdateCommandUI();
    for (const auto& command : kWaiting)
    {
        EXPECT_TRUE(app->GetCommandState(command.id).bEnabled) << command.name;
        EXPECT_TRUE(MenuItemEnabled(command.id)) << command.name;
    }
    EXPECT_FALSE(app->GetCommandState(kReplaceSection).bChecked);
    // The next Draw draws the typed filter.
    ASSERT_TRUE(app->ExecuteCommand(kDrawFilters));
    EXPECT_EQ(doc->m_DrawnLabels, std::vector<std::string>{"HPB-1"});
    for (const std::string& text : messages.texts)
        ADD_FAILURE() << text;
}

// A filter typed while the calculation runs, then another cell's value half typed when it
// ends and given up with Escape: the views still show the design with the filter taken,
// where they waited for the half-typed value, which never came.
TEST_F(EditsDuringCalculationTest, ATypedFilterReachesTheViewsWhenTheNextEditIsGivenUp)
{
    OpenAndCalculate();
    const std::vector<std::string> drawn = doc->m_DrawnLabels;
    CFilterEditGrid& grid = HighPassGridAtItsEmptyRow();
    ASSERT_NO_FATAL_FAILURE(CalculateTypingAFilterAndHalfAnother(grid, false));
    ASSERT_EQ(app->m_pMainFrame->GetStatusText(), "Calculation Completed");
    ASSERT_TRUE(grid.IsEditing());
    QTest::qWait(200);
    user_input::Press(Qt::Key_Escape);
    ASSERT_FALSE(grid.IsEditing());
    const std::vector<std::string> withTyped = WaitForTypedBefore(drawn);
    EXPECT_EQ(doc->m_DrawnLabels, withTyped);
    EXPECT_EQ(user_input::CellTexts(grid).at(1).at(1), "200");
}

// A calculation stopped before its first pass loaded results leaves the design the one the
// calculation before it made: once it has ended, the views show that design again, with the
// filter typed while it ran, and the parameters the calculated filters are made from are
// those of before.
TEST_F(EditsDuringCalculationTest, ATypedFilterShowsWithThePreviousDesignAfterAnEarlyStop)
{
    OpenAndCalculate();
    const std::vector<std::uint64_t> design = DesignBits();
    const std::vector<double> modifiedDb = Values(doc->m_ModifiedResponse);
    const std::vector<std::string> drawn = doc->m_DrawnLabels;
    CFilterEditGrid& grid = HighPassGridAtItsEmptyRow();
    std::vector<double> modifiedAtStop;
    QTimer::singleShot(0,
                       [&]
                       {
                           user_input::Type("200");
                           user_input::Press(Qt::Key_Return);
                           modifiedAtStop = Values(doc->m_ModifiedResponse);
                           app->ExecuteCommand(kStop);
                       });
    ASSERT_TRUE(app->ExecuteCommand(kCalculate));
    Settle();
    ASSERT_EQ(app->m_pMainFrame->GetStatusText(), "Calculation Stopped by User");
    // No pass had shown results when the stop came.
    ASSERT_EQ(modifiedAtStop, modifiedDb);
    EXPECT_EQ(DesignBits(), design);

    const std::vector<std::string> withTyped = WaitForTypedBefore(drawn);
    EXPECT_EQ(doc->m_DrawnLabels, withTyped);
    const auto& filters = dynamic_cast<const CFilterView&>(*app->m_pFilterMDI->GetView());
    std::vector<std::string> curves;
    for (const CCurve* pCurve : filters.GetCurves())
        curves.push_back(pCurve->GetName());
    EXPECT_EQ(curves, withTyped);

    const std::vector<double> frequencies = Values(doc->m_RawFrequencies);
    const std::vector<double> shown = Values(doc->m_ModifiedResponse);
    ASSERT_EQ(shown.size(), modifiedDb.size());
    const auto& response = dynamic_cast<const CMorvaneView&>(*app->m_pResponseMDI->GetView());
    const CCurve& modified = response.m_ModifiedCurve;
    ASSERT_TRUE(response.IsCurveDrawn(modified));
    ASSERT_EQ(std::size_t(modified.GetTotalPoints()), shown.size());
    const std::vector<double> expected = ThroughTypedHighPass(modifiedDb);
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        ASSERT_NEAR(shown[i], expected[i], 1e-6)
            << "the modified response at " << frequencies[i] << " Hz";
        ASSERT_NEAR(modified.m_pDblPt[i].y, expected[i], 1e-3)
            << "the response view at " << frequencies[i] << " Hz";
    }
    EXPECT_EQ(user_input::CellTexts(grid).at(1).at(1), "200");
    EXPECT_EQ(messages.texts, std::vector<std::string>{"User Stopped Calculation"});
}

// A cell half typed when a calculation stops before its first pass stays in its edit, as it
// does when a calculation comes to its end: the digits typed next finish the value, where
// the design shown again took the half-typed value and the next digit replaced it.
TEST_F(EditsDuringCalculationTest,
       AValueHalfTypedAsAnEarlyStopEndsTheCalculationIsFinishedByTheNextDigits)
{
    OpenAndCalculate();
    const std::vector<std::string> drawn = doc->m_DrawnLabels;
    CFilterEditGrid& grid = HighPassGridAtItsEmptyRow();
    ASSERT_NO_FATAL_FAILURE(CalculateTypingAFilterAndHalfAnother(grid, true));
    ASSERT_EQ(app->m_pMainFrame->GetStatusText(), "Calculation Stopped by User");
    EXPECT_TRUE(grid.IsEditing());
    user_input::Type("0");
    user_input::Press(Qt::Key_Return);
    std::vector<std::string> withTyped{"HPB-1", "HPB-2"};
    withTyped.insert(withTyped.end(), drawn.begin(), drawn.end());
    for (int i = 0; i < 100 && doc->m_DrawnLabels != withTyped; ++i)
        QTest::qWait(20);
    EXPECT_EQ(doc->m_DrawnLabels, withTyped);
    const user_input::CCellTexts cells = user_input::CellTexts(grid);
    ASSERT_GT(cells.size(), 2u);
    EXPECT_EQ(cells[1][1], "200");
    EXPECT_EQ(cells[2][0], "HPB-2");
    EXPECT_EQ(cells[2][1], "50");
    EXPECT_TRUE(app->GetFilterEditor()->window()->grab().save(
        QString(MORVANE_TEST_OUTPUT_DIR) + "/edits_during_calculation_half_typed_at_stop.png"));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"User Stopped Calculation"});
}

namespace
{
// The design the views showed before the calculation that is stopped: the grids drawn, or
// the sections of device data restarted from beside them.
struct CShownBefore
{
    const char* name;
    void (*show)(CMorvaneApp& app, CMorvaneDoc& doc);
};

const CShownBefore kShownBefore[] = {
    {"Drawn", [](CMorvaneApp&, CMorvaneDoc& doc) { doc.OnViewDrawFilters(); }},
    {"DeviceDataRestart",
     [](CMorvaneApp&, CMorvaneDoc& doc)
     {
         const CTestFilter peak = Peak(1500.0, 2.0, -4.0, doc.m_nSamplingFrequency);
         CMatrixPtrArray b, a;
         b.Add(mwMatrix(1, 3, const_cast<double*>(peak.b.data()), nullptr, 1));
         a.Add(mwMatrix(1, 3, const_cast<double*>(peak.a.data()), nullptr, 1));
         doc.ApplyRestartFilters(b, a, CMorvaneDoc::EFilterCurves::kDeviceRestart);
         ASSERT_EQ(doc.m_DrawnLabels.at(0), "201");
     }},
};

void PrintTo(const CShownBefore& c, std::ostream* os)
{
    *os << c.name;
}

class HalfTypedAtAnEarlyStopTest : public EditsDuringCalculationTest,
                                   public ::testing::WithParamInterface<CShownBefore>
{
};
} // namespace

// Whatever design the views show again once a calculation is stopped before its first pass
// (the grids drawn, a restart's sections beside them), a cell half typed as it stops stays
// in its edit, and the next digits finish the value.
TEST_P(HalfTypedAtAnEarlyStopTest, TheNextDigitsFinishTheValue)
{
    OpenAndCalculate();
    ASSERT_NO_FATAL_FAILURE(GetParam().show(*app, *doc));
    Settle();
    CFilterEditGrid& grid = HighPassGridAtItsEmptyRow();
    ASSERT_NO_FATAL_FAILURE(CalculateTypingAFilterAndHalfAnother(grid, true));
    ASSERT_EQ(app->m_pMainFrame->GetStatusText(), "Calculation Stopped by User");
    EXPECT_TRUE(grid.IsEditing());
    user_input::Type("0");
    user_input::Press(Qt::Key_Return);
    const auto drawn = [this](const char* label)
    { return std::ranges::find(doc->m_DrawnLabels, label) != doc->m_DrawnLabels.end(); };
    for (int i = 0; i < 100 && !drawn("HPB-2"); ++i)
        QTest::qWait(20);
    EXPECT_TRUE(drawn("HPB-1"));
    EXPECT_TRUE(drawn("HPB-2"));
    const user_input::CCellTexts cells = user_input::CellTexts(grid);
    ASSERT_GT(cells.size(), 2u);
    EXPECT_EQ(cells[1][1], "200");
    EXPECT_EQ(cells[2][0], "HPB-2");
    EXPECT_EQ(cells[2][1], "50");
    EXPECT_EQ(messages.texts, std::vector<std::string>{"User Stopped Calculation"});
}

INSTANTIATE_TEST_SUITE_P(Shown, HalfTypedAtAnEarlyStopTest, ::testing::ValuesIn(kShownBefore),
                         [](const ::testing::TestParamInfo<CShownBefore>& info)
                         { return std::string(info.param.name); });
