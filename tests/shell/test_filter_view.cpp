// The filter view and the filter phase view on a real speaker document, offscreen: the
// curves they take from Draw Filters, a calculation and an additive restart, their
// automatic range, and what they draw, read from a recording device context.
#include "shell/views/FilterView.h"
#include "shell/views/PhaseFilterView.h"

#include "framework/core/RecordingDC.h"
#include "graph/CFormat.h"
#include "tests/document/CalculationFixture.h"
#include "tests/framework/QtTestApp.h"
#include "tests/graph/TrueAxisLabels.h"
#include "tests/shell/RecordedDrawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Each test builds both filter views on the fixture's speaker document and fills the document's
// drawn-filter fields. It then sends an update hint and checks what each view copied out: curve
// names, curve state, print availability and the view window. Painting replays OnDraw into a
// recording device context, so tests can count curves per colour and look for axis text.
// DrawCurves is the common route for synthetic data: it writes frequencies, magnitudes, phases,
// labels and flags, sends the draw hint, then empties the curve lists. The palette constants are
// the colours the tests count.
constexpr COLORREF kGrey = 0xC0C0C0;
constexpr COLORREF kPaletteRed = RGB(255, 0, 0);
constexpr COLORREF kPaletteGreen = RGB(0, 255, 0);

// Keeps the view's own curve order, so a whole label list can be compared in one EXPECT_EQ.
std::vector<std::string> Names(const CFilterCurveView& view)
{
    std::vector<std::string> names;
    for (const CCurve* pCurve : view.GetCurves())
        names.push_back(pCurve->GetName());
    return names;
}
} // namespace

class FilterViewTest : public CalculationTest
{
protected:
    // Order matters: the app, then the base fixture that provides doc, then the views on *doc;
    // both are sized 800 by 600 before OnInitialUpdate runs.
    void SetUp() override
    {
        TestApp();
        CalculationTest::SetUp();
        filterView = std::make_unique<CFilterView>(*doc);
        phaseView = std::make_unique<CPhaseFilterView>(*doc);
        for (CFilterCurveView* pView : Views())
            pView->resize(800, 600);
        filterView->OnInitialUpdate();
        phaseView->OnInitialUpdate();
    }
    // The views, built from *doc, are released before the base fixture's teardown.
    void TearDown() override
    {
        filterView.reset();
        phaseView.reset();
        CalculationTest::TearDown();
    }
    // Filter view first, phase view second, so loops apply identical checks to each.
    std::vector<CFilterCurveView*> Views() { return {filterView.get(), phaseView.get()}; }

    // Two peaking filters in the EQ list, the second inactive, then View > Draw Filters.
    void DrawTwoFilters()
    {
        // If the raw file fails to open, the ASSERT ends the test before any filter is added.
        ASSERT_TRUE(Open("spk.raw", RawText({{1000.0, 6.0}}, 200)));
        doc->m_nSamplingFrequency = 48000;
        doc->m_FilterLists.m_EQFilters.Add(MakeEQ(6.0, 100.0, 1000.0, true, true, 1));
        doc->m_FilterLists.m_EQFilters.Add(MakeEQ(-4.0, 400.0, 5000.0, false, true, 2));
        // Afterwards m_DrawnLabels holds one label per filter, which the tests read back.
        doc->OnViewDrawFilters();
    }

    // Hands every view lists of constant curves (one per value pair: top and bottom of a
    // two-point curve) through hint 17, as Draw Filters does.
    void DrawConstantCurves(const std::vector<std::pair<double, double>>& extents)
    {
        // Each pair becomes a two-point curve running from top at 100 Hz to bottom at 10 kHz, so
        // its extent is exactly top..bottom.
        std::vector<std::vector<double>> curves;
        for (const auto& [top, bottom] : extents)
            curves.push_back({top, bottom});
        DrawCurves(curves, 2);
    }
    // Draws filters whose magnitudes and phases are the values given, nPoints each, at
    // nPoints frequencies from 100 Hz to 10 kHz.
    void DrawCurves(const std::vector<std::vector<double>>& curves, int nPoints)
    {
        std::vector<double> x;
        // x_i = 2 + 2i/(nPoints-1) spans log10 of 100 Hz to 10 kHz: 2 and 4 for two points, steps
        // of 0.05 for 41. nPoints must be at least 2.
        for (int i = 0; i < nPoints; ++i)
            x.push_back(2.0 + 2.0 * i / (nPoints - 1));
        doc->m_LogFrequencies = mwMatrix(nPoints, 1, x.data(), nullptr, 1);
        doc->m_DrawnLabels.clear();
        doc->m_DrawnActiveFlags.clear();
        // Magnitude and phase get the same values, so both views see identical data and the same
        // extents drive both ranges.
        for (std::vector<double> y : curves)
        {
            doc->m_DrawnMagnitudes.Add(mwMatrix(nPoints, 1, y.data(), nullptr, 1));
            doc->m_DrawnPhases.Add(mwMatrix(nPoints, 1, y.data(), nullptr, 1));
            // The label number is the list size before the push, giving EQ-0, EQ-1 and so on.
            doc->m_DrawnLabels.push_back("EQ-" + std::to_string(doc->m_DrawnLabels.size()));
            doc->m_DrawnActiveFlags.push_back(1);
        }
        // The lists are emptied right after the hint, so later checks prove the views hold their
        // own copies; labels and flags stay until the next call.
        doc->UpdateAllViews(nullptr, kHintDrawFilters);
        doc->m_DrawnMagnitudes.RemoveAll();
        doc->m_DrawnPhases.RemoveAll();
    }

    // Each call replaces dc, so CurvesDrawnIn and HasText only see the latest drawing.
    CRecordingDC& Paint(CFilterCurveView& view)
    {
        dc = std::make_unique<CRecordingDC>();
        view.OnDraw(dc.get());
        return *dc;
    }
    int CurvesDrawnIn(COLORREF color) const { return ::CurvesDrawnIn(*dc, color); }
    bool HasText(const std::string& text) const { return ::HasText(*dc, text); }

    std::unique_ptr<CFilterView> filterView;
    std::unique_ptr<CPhaseFilterView> phaseView;
    std::unique_ptr<CRecordingDC> dc;
};

// Before any hint, the window comes from the settings, with the frequency edges in log10. Curve
// state 1 goes with printing being refused.
TEST_F(FilterViewTest, BeforeAnyFilterTheViewsDrawEmptyAxesAndCannotPrint)
{
    EXPECT_EQ(doc->m_pFilterView, filterView.get());
    EXPECT_EQ(doc->m_pPhaseFilterView, phaseView.get());
    const struct
    {
        CFilterCurveView* pView;
        CDoubleRect range;
        const char* pUnit;
    } cases[] = {{filterView.get(), app.Settings().m_FilterRange, "db"},
                 {phaseView.get(), app.Settings().m_PhaseFilterRange, "Deg"}};
    for (const auto& c : cases)
    {
        const CDoubleRect window = c.pView->GetViewWindow();
        EXPECT_DOUBLE_EQ(window.top, c.range.top);
        EXPECT_DOUBLE_EQ(window.bottom, c.range.bottom);
        EXPECT_DOUBLE_EQ(window.left, std::log10(c.range.left));
        EXPECT_DOUBLE_EQ(window.right, std::log10(c.range.right));
        EXPECT_EQ(c.pView->GetCurveState(), 1);
        EXPECT_FALSE(c.pView->OnUpdateFilePrint());
        Paint(*c.pView);
        EXPECT_TRUE(HasText(c.pUnit));
        EXPECT_TRUE(HasText("Frequency Hz"));
        EXPECT_EQ(CurvesDrawnIn(kPaletteRed), 0);
    }
}

TEST_F(FilterViewTest, DrawFiltersGivesOneCurvePerFilterAndDrawsInactiveOnesGrey)
{
    DrawTwoFilters();
    const std::vector<std::string> labels = doc->m_DrawnLabels;
    ASSERT_EQ(labels.size(), 2u);
    for (CFilterCurveView* pView : Views())
    {
        EXPECT_EQ(Names(*pView), labels);
        EXPECT_EQ(pView->GetCurveState(), 2);
        EXPECT_TRUE(pView->OnUpdateFilePrint());
        ASSERT_EQ(pView->GetCurves().size(), 2u);
        EXPECT_EQ(pView->GetCurves()[0]->GetTotalPoints(), 200);
        Paint(*pView);
        // The active filter takes the first palette colour and the inactive one grey, so the
        // second palette colour never appears.
        EXPECT_EQ(CurvesDrawnIn(kPaletteRed), 1);
        EXPECT_EQ(CurvesDrawnIn(kPaletteGreen), 0);
        EXPECT_EQ(CurvesDrawnIn(kGrey), 1);
    }
    EXPECT_TRUE(filterView->HasEQFilterCurve());
    // The document frees its lists after the hint: the views keep their copies.
    EXPECT_TRUE(doc->m_DrawnMagnitudes.IsEmpty());
    // The magnitude curve peaks at the filter's gain near its centre frequency.
    const CCurve* pPeak = filterView->GetCurves()[0];
    // x = 3 is log10 of 1000 Hz, the first filter's centre; its 6 dB gain should show there within
    // 0.5 dB.
    EXPECT_NEAR(pPeak->YAtX(3.0), 6.0, 0.5);
}

TEST_F(FilterViewTest, CalculationStartAndRawResetEmptyTheViews)
{
    // Both hints must empty the views. The EQ list is cleared at the end of each pass, so the
    // second DrawTwoFilters again adds just two filters.
    for (int nHint : {kHintCalculationStarts, kHintRebuildFilterCurves})
    {
        DrawTwoFilters();
        doc->UpdateAllViews(nullptr, nHint);
        for (CFilterCurveView* pView : Views())
        {
            EXPECT_TRUE(pView->GetCurves().empty()) << nHint;
            EXPECT_EQ(pView->GetCurveState(), 1);
            EXPECT_FALSE(pView->OnUpdateFilePrint());
            Paint(*pView);
            EXPECT_EQ(CurvesDrawnIn(kPaletteRed), 0);
        }
        doc->m_FilterLists.m_EQFilters.RemoveAll();
    }
}

TEST_F(FilterViewTest, AnEmptyListStillCountsAsLoaded)
{
    // An empty list still sets state 2 and enables printing, so the state records that a draw hint
    // arrived, not that curves exist.
    DrawConstantCurves({});
    for (CFilterCurveView* pView : Views())
    {
        EXPECT_TRUE(pView->GetCurves().empty());
        EXPECT_EQ(pView->GetCurveState(), 2);
        EXPECT_TRUE(pView->OnUpdateFilePrint());
        // Not while a calculation runs.
        doc->m_bCalculationRunning = 1;
        EXPECT_FALSE(pView->OnUpdateFilePrint());
        doc->m_bCalculationRunning = 0;
    }
}

TEST_F(FilterViewTest, EachCalculationPassShowsTheCalculatedFilters)
{
    // Calculated() is used as the number of filters in m_CalculatedEQFilters; both views must
    // carry their labels in the same order.
    Prepare({{200.0, 6.0}, {3000.0, -5.0}}, 300);
    doc->OnCalculateModifiedResponse();
    const int n = Calculated();
    ASSERT_GE(n, 1);
    std::vector<std::string> labels;
    for (int i = 0; i < n; ++i)
        labels.push_back(doc->m_CalculatedEQFilters.GetAt(i)->GetLabel());
    EXPECT_EQ(Names(*filterView), labels);
    EXPECT_EQ(Names(*phaseView), labels);
    EXPECT_TRUE(filterView->OnUpdateFilePrint());
}

TEST_F(FilterViewTest, AnAdditiveRestartNamesItsFiltersFrom301)
{
    ASSERT_TRUE(Open("spk.raw", RawText({{1000.0, 6.0}}, 100)));
    doc->m_nSamplingFrequency = 48000;
    // Three identical coefficient sets; only their count affects the names checked below.
    std::vector<double> b{0.5, 0.25, 0.125}, a{1.0, 0.0, 0.0};
    for (int i = 0; i < 3; ++i)
    {
        doc->m_RestartFileNumerators.Add(mwMatrix(1, 3, b.data(), nullptr, 1));
        doc->m_RestartFileDenominators.Add(mwMatrix(1, 3, a.data(), nullptr, 1));
    }
    // A leftover label from an earlier drawing; the restart names its curves 301 to 303 instead
    // and leaves no EQ filter curve in the filter view.
    doc->m_DrawnLabels = {"EQ-1, old"};
    doc->OnAdditiveRestartFromCoefficientFile();
    const std::vector<std::string> names{"301", "302", "303"};
    EXPECT_EQ(Names(*filterView), names);
    EXPECT_EQ(Names(*phaseView), names);
    EXPECT_FALSE(filterView->HasEQFilterCurve());
}

TEST_F(FilterViewTest, AutomaticScalingRoundsTheCurvesExtentOutward)
{
    doc->m_FilterAutomaticScaling.TurnOn();
    doc->m_PhaseFilterAutomaticScaling.TurnOn();
    const struct
    {
        CFilterCurveView* pView;
        double dTop, dBottom; // curves' extent
        double dWantTop, dWantBottom;
    } cases[] = {
        {filterView.get(), 40.0, -100.0, 30.0, -80.0}, // capped to the document's bounds
        {filterView.get(), 4.2, -3.6, 10.0, -10.0},    // -5.6 rounds to -6, then -10
        {filterView.get(), 4.2, -3.1, 10.0, -5.0},     // -5.1 rounds to -5
        {filterView.get(), 48.0, 36.0, 50.0, 30.0},    // wholly above the cap: fitted
        {phaseView.get(), 17.0, -42.0, 30.0, -50.0},
        {phaseView.get(), 170.0, -400.0, 180.0, -410.0}, // no bounds for the phases
    };
    // Each case draws a single curve, so the range depends only on that case's extent and not on
    // earlier ones.
    for (const auto& c : cases)
    {
        DrawConstantCurves({{c.dTop, c.dBottom}});
        const CDoubleRect window = c.pView->GetViewWindow();
        EXPECT_DOUBLE_EQ(window.top, c.dWantTop) << c.dTop << " " << c.dBottom;
        EXPECT_DOUBLE_EQ(window.bottom, c.dWantBottom) << c.dTop << " " << c.dBottom;
    }
    // An emptied view with automatic scaling waits at -15..+15.
    doc->UpdateAllViews(nullptr, kHintCalculationStarts);
    EXPECT_DOUBLE_EQ(filterView->GetViewWindow().top, 15.0);
    EXPECT_DOUBLE_EQ(filterView->GetViewWindow().bottom, -15.0);
}

// The 30 dB cap of the filter view cuts the few points of a filter that cross it, not a
// filter most of whose response lies above it (a shelf of +40 dB over most of the band),
// as the response view's does.
TEST_F(FilterViewTest, AutomaticScalingShowsAFilterMostlyAboveTheCap)
{
    doc->m_FilterAutomaticScaling.TurnOn();
    std::vector<double> shelf, peak;
    for (int i = 0; i < 41; ++i)
    {
        // A logistic step from near 0 to near 40 dB centred at point 8. It exceeds 30 dB from
        // point 10 on, so 31 of the 41 points lie above the cap. The peak is one 40 dB point among
        // values within plus or minus 4.
        shelf.push_back(40.0 / (1.0 + std::exp(-(i - 8.0) / 1.5)));
        peak.push_back(i == 20 ? 40.0 : 4.0 * std::sin(i / 3.0));
    }
    DrawCurves({shelf}, 41);
    // Top 40 rounds out to 45; the shelf's lowest value, about 0.19, rounds down to -5.
    EXPECT_DOUBLE_EQ(filterView->GetViewWindow().top, 45.0);
    EXPECT_DOUBLE_EQ(filterView->GetViewWindow().bottom, -5.0);
    // Redraw(true) renders the retained image, which is saved to the test output directory for
    // inspection; save fails if the file cannot be written.
    filterView->Redraw(true);
    EXPECT_TRUE(filterView->RetainedImage().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                                 "/filter_shelf_above_the_cap.png"));
    // One point of a filter above the cap: cut there.
    DrawCurves({peak}, 41);
    // The lone 40 dB point is cut at 30; the lowest sine value, about -4.0 near point 14, rounds
    // out to -10.
    EXPECT_DOUBLE_EQ(filterView->GetViewWindow().top, 30.0);
    EXPECT_DOUBLE_EQ(filterView->GetViewWindow().bottom, -10.0);
    filterView->Redraw(true);
    EXPECT_TRUE(filterView->RetainedImage().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                                 "/filter_peak_cut_at_the_cap.png"));
}

// The ranges automatic scaling gives, at sizes from a large screen to a small view: each
// value label stands at its own line, the limits where they have room at theirs (the
// lower one at the plot's bottom edge; the upper one, the strip's top, has none), and no
// label is missing that has room at its line.
TEST_F(FilterViewTest, EveryValueLabelStandsAtItsOwnLineAtAnySize)
{
    doc->m_FilterAutomaticScaling.TurnOn();
    doc->m_PhaseFilterAutomaticScaling.TurnOn();
    const struct
    {
        CFilterCurveView* pView;
        double dTop, dBottom; // curves' extent
        double dLabelStep;
        const char* lowest; // the lowest value label
    } cases[] = {
        {filterView.get(), 4.2, -3.6, 10.0, "-10"},  {filterView.get(), 4.2, -3.1, 10.0, "-5"},
        {filterView.get(), 48.0, 36.0, 10.0, "30"},  {filterView.get(), 40.0, -100.0, 10.0, "-80"},
        {phaseView.get(), 17.0, -42.0, 30.0, "-50"}, {phaseView.get(), 170.0, -400.0, 30.0, "-410"},
    };
    const struct
    {
        int width, height;
    } sizes[] = {{800, 600}, {1366, 768}, {2560, 1400}, {800, 250}, {1366, 330}, {400, 150}};
    // Each case is drawn once and then painted at every size, so only the layout changes between
    // paints.
    for (const auto& c : cases)
    {
        DrawConstantCurves({{c.dTop, c.dBottom}});
        for (const auto& size : sizes)
        {
            const std::string name =
                FormatC("%g to %g, %dx%d", c.dBottom, c.dTop, size.width, size.height);
            c.pView->resize(size.width, size.height);
            dc = std::make_unique<CRecordingDC>();
            // A fixed width-to-height ratio for characters makes the recorded label widths
            // predictable for the layout checks.
            dc->SetCharWidthPerHeight(0.5);
            c.pView->OnDraw(dc.get());
            ExpectAxesAtTheirLines(dc->Calls(), c.pView->GetGraph(), c.pView->GetViewWindow(),
                                   {c.dLabelStep, 1.0, true, false, 10, 0.5}, name);
            const std::vector<CRecordingDC::Call> values =
                DrawnAxes(dc->Calls(), c.pView->GetGraph().m_PlotRegion.m_Rect).vertical;
            ASSERT_FALSE(values.empty()) << name;
            // The first vertical label must be the lower window limit found in the scaling test,
            // such as -10 for an extent of 4.2 to -3.6.
            EXPECT_EQ(c.lowest, values.front().text) << name;
        }
    }
}

TEST_F(FilterViewTest, WithoutAutomaticScalingTheRangeStaysAtTheSettings)
{
    doc->m_FilterAutomaticScaling.TurnOff();
    doc->m_PhaseFilterAutomaticScaling.TurnOff();
    const CDoubleRect before[] = {filterView->GetViewWindow(), phaseView->GetViewWindow()};
    // A wide extent, an emptying hint, then a narrow extent: with scaling off, none of these moves
    // either window.
    DrawConstantCurves({{40.0, -100.0}});
    doc->UpdateAllViews(nullptr, kHintCalculationStarts);
    DrawConstantCurves({{1.0, -1.0}});
    const CDoubleRect after[] = {filterView->GetViewWindow(), phaseView->GetViewWindow()};
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_DOUBLE_EQ(after[i].top, before[i].top);
        EXPECT_DOUBLE_EQ(after[i].bottom, before[i].bottom);
    }
}

TEST_F(FilterViewTest, CurvesBeyondTheFourteenColoursStartTheTableAgain)
{
    // Sixteen curves with a fourteen-entry table: curve 14 repeats the first curve's red and curve
    // 15 the second curve's green.
    DrawConstantCurves(std::vector<std::pair<double, double>>(16, {1.0, -1.0}));
    ASSERT_EQ(filterView->GetCurves().size(), 16u);
    EXPECT_EQ(filterView->GetCurves()[1]->GetColor(), kPaletteGreen);
    EXPECT_EQ(filterView->GetCurves()[14]->GetColor(), kPaletteRed);
    EXPECT_EQ(filterView->GetCurves()[15]->GetColor(), kPaletteGreen);
}

TEST_F(FilterViewTest, TheNameListShorterThanTheResponsesLeavesTheRestUnnamed)
{
    // Two result curves but one label. The hint goes straight to the filter view, and the second
    // curve gets an empty name.
    doc->m_DrawnLabels = {"EQ-1"};
    std::vector<double> x{2.0, 4.0}, y{1.0, 1.0};
    doc->m_LogFrequencies = mwMatrix(2, 1, x.data(), nullptr, 1);
    doc->m_ResultMagnitudes.Add(mwMatrix(2, 1, y.data(), nullptr, 1));
    doc->m_ResultMagnitudes.Add(mwMatrix(2, 1, y.data(), nullptr, 1));
    filterView->OnUpdate(nullptr, kHintCalculationResults);
    EXPECT_EQ(Names(*filterView), (std::vector<std::string>{"EQ-1", ""}));
    // The results added here are removed so later use of the document does not see them.
    doc->m_ResultMagnitudes.RemoveAll();
}

TEST_F(FilterViewTest, ThePhaseViewRemovesAndGreysCurvesByName)
{
    DrawTwoFilters();
    const std::string first = doc->m_DrawnLabels[0];
    // MarkFilterCurve with 0 greys the named active curve, so both curves then draw grey. Unknown
    // names return false, and a second removal of the same name fails.
    EXPECT_TRUE(phaseView->MarkFilterCurve(first, 0));
    Paint(*phaseView);
    EXPECT_EQ(CurvesDrawnIn(kGrey), 2);
    EXPECT_FALSE(phaseView->MarkFilterCurve("EQ-99", 0));
    EXPECT_TRUE(phaseView->RemoveFilterCurve(first));
    EXPECT_FALSE(phaseView->RemoveFilterCurve(first));
    EXPECT_EQ(phaseView->GetCurves().size(), 1u);
}

TEST_F(FilterViewTest, HintTwelveRescalesOnlyThePhaseView)
{
    // The curve is drawn while scaling is still off. The settings hint then rescales only the
    // phase view, to the same 30..-50 as for 17..-42 with scaling on, and keeps its curves.
    DrawConstantCurves({{17.0, -42.0}});
    doc->m_PhaseFilterAutomaticScaling.TurnOn();
    doc->m_FilterAutomaticScaling.TurnOn();
    const CDoubleRect filterBefore = filterView->GetViewWindow();
    doc->UpdateAllViews(nullptr, kHintSettingsApplied);
    EXPECT_DOUBLE_EQ(phaseView->GetViewWindow().top, 30.0);
    EXPECT_DOUBLE_EQ(phaseView->GetViewWindow().bottom, -50.0);
    EXPECT_DOUBLE_EQ(filterView->GetViewWindow().top, filterBefore.top);
    EXPECT_EQ(phaseView->GetCurves().size(), 1u);
}

TEST_F(FilterViewTest, TheEditModesAreExclusiveAndAChangeEndsTheReadout)
{
    DrawTwoFilters();
    CModeArray& modes = filterView->GetEditModeSet();
    // Five modes share one set. Choosing one mode turns another off, choosing the same mode again
    // turns it off, and a mode change turns on the clear-coordinates mode.
    EXPECT_EQ(modes.GetSize(), 5);
    filterView->m_CurveEdit.m_FollowingMode.TurnOn();
    doc->OnEditGraphicalMode(IFilterView::kMarkActive);
    EXPECT_TRUE(filterView->m_MarkActiveMode.IsOn());
    EXPECT_TRUE(filterView->m_CurveEdit.m_ClearCoordinatesMode.IsOn());
    doc->OnEditGraphicalMode(IFilterView::kDeleteFilters);
    EXPECT_TRUE(filterView->m_CurveEdit.m_DeleteFiltersMode.IsOn());
    EXPECT_FALSE(filterView->m_MarkActiveMode.IsOn());
    doc->OnEditGraphicalMode(IFilterView::kDeleteFilters);
    EXPECT_FALSE(filterView->m_CurveEdit.m_DeleteFiltersMode.IsOn());
}
