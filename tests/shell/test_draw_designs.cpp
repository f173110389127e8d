// Draw Filters in the application window, offscreen, after File > Open Filter Parameter
// File replaced the grids with a filter the sample rate cannot design: the filter views
// show every filter it designs and nothing of an earlier Draw (the opening already took
// that away), and Delete Filters Graphically offers only what they show.
#include "document/MorvaneDoc.h"
#include "graph/MatrixUtilities.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/ui/FilterMDIChild.h"
#include "shell/ui/MainFrm.h"
#include "shell/ui/PhaseFilterMDIChild.h"
#include "shell/ui/ResponseMDIChild.h"
#include "shell/views/FilterView.h"
#include "shell/views/PhaseFilterView.h"
#include "tests/document/DocumentFakes.h"
#include "tests/shell/AppWindowFixture.h"
#include "tests/shell/SettingsTyping.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr int kDrawFilters = 32836;
constexpr int kDeleteFiltersGraphically = 32823;

class DrawDesignsTest : public AppDocumentTest
{
protected:
    void SetUp() override
    {
        AppDocumentTest::SetUp();
        app->m_pMainFrame->resize(1200, 800);
        pFilterView = dynamic_cast<CFilterView*>(app->m_pFilterMDI->GetView());
        pPhaseView = dynamic_cast<CPhaseFilterView*>(app->m_pPhaseFilterMDI->GetView());
        ASSERT_NE(pFilterView, nullptr);
        ASSERT_NE(pPhaseView, nullptr);
        ASSERT_EQ(doc->m_nSamplingFrequency, 48000);
    }
    // File > Open Filter Parameter File with the text.
    void OpenParameters(const std::string& name, const std::string& text)
    {
        WriteFileBytes(folder.Path(name), text);
        dialogs.answers = {folder.Path(name)};
        dialogs.requests.clear();
        doc->OnFileOpenFilterParameterFile();
        Settle();
    }
    static std::vector<std::string> Names(const std::vector<CCurve*>& curves)
    {
        std::vector<std::string> names;
        for (const CCurve* pCurve : curves)
            names.push_back(pCurve->GetName());
        return names;
    }
    // The view's client pixel of a data point (log10 Hz, dB) of a curve.
    CPoint PixelOf(const CCurve& curve, double x, double y) const
    {
        const CBasicGraph& graph = pFilterView->GetGraph();
        const CPoint p = curve.DataToLogical({x, y});
        const double px = double(p.x) * graph.GetDeviceWidth() / graph.GetWidth();
        const double py =
            graph.GetDeviceHeight() - double(p.y) * graph.GetDeviceHeight() / graph.GetHeight();
        return {int(std::lround(px)), int(std::lround(py))};
    }
    void Click(CPoint p)
    {
        const QPointF at(p.x, p.y);
        QMouseEvent press(QEvent::MouseButtonPress, at, pFilterView->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pFilterView, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, pFilterView->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pFilterView, &release);
    }
    void SaveScreenshot(const char* name) const
    {
        const QString path = QString(MORVANE_TEST_OUTPUT_DIR) + "/" + name;
        EXPECT_TRUE(app->m_pFilterMDI->grab().save(path)) << name;
    }

    CFilterView* pFilterView = nullptr;
    CPhaseFilterView* pPhaseView = nullptr;
};
} // namespace

TEST_F(DrawDesignsTest, DrawShowsWhatItDesignsAndDeleteOffersOnlyThat)
{
    // A first design, drawn.
    OpenParameters("first.par", "EQ-3, -6.000000, 500.000000, 5000.000000, No, Yes, 1\r\n");
    ASSERT_TRUE(messages.texts.empty()) << messages.texts[0];
    ASSERT_TRUE(app->ExecuteCommand(kDrawFilters));
    Settle();
    ASSERT_EQ(Names(pFilterView->GetCurves()), std::vector<std::string>{"EQ-3"});

    // Another parameter file: an inactive filter above half the rate comes in and is named.
    OpenParameters("second.par", "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\r\n"
                                 "LPB-1, 30000.000000, No, 2\r\n");
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0].rfind("These filters were taken as they are written, but the "
                                      "sample rate of 48000 Hz cannot design them:\n\nLPB-1: ",
                                      0),
              0u)
        << messages.texts[0];
    messages.texts.clear();
    // The curve of EQ-3 showed a filter the grids no longer hold: it is gone, and the views
    // show the filters the grids now hold as Draw shows them, the filter the rate cannot
    // design left out (named once, as it came in).
    EXPECT_EQ(Names(pFilterView->GetCurves()), std::vector<std::string>{"EQ-1"});
    EXPECT_EQ(Names(pPhaseView->GetCurves()), std::vector<std::string>{"EQ-1"});
    EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];

    // Draw: EQ-1 drawn, LPB-1 named with the rate it needs, nothing of EQ-3 left.
    ASSERT_TRUE(app->GetCommandState(kDrawFilters).bEnabled);
    ASSERT_TRUE(app->ExecuteCommand(kDrawFilters));
    Settle();
    EXPECT_EQ(Names(pFilterView->GetCurves()), std::vector<std::string>{"EQ-1"});
    EXPECT_EQ(Names(pPhaseView->GetCurves()), std::vector<std::string>{"EQ-1"});
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{
                  "Draw left out the filters below and drew the others.  The sample rate set "
                  "cannot design these filters:\n\nLPB-1: its Cut Frequency of 30000 Hz is not "
                  "below half the sample rate of 48000 Hz: it needs a sample rate above 60000 "
                  "Hz.\n\nSet a sample rate in Settings that designs them."});
    SaveScreenshot("draw_designs_after_second_draw.png");

    // Delete Filters Graphically: a click on a curve asks about the filter it shows, and
    // where EQ-3 was drawn there is nothing to delete.
    std::vector<std::string> asked;
    CFilterEditGrid& grid = app->GetFilterEditor()->Page(kKindEQ).Grid();
    grid.m_AskDeletion = [&](const std::string& name)
    {
        asked.push_back(name);
        return false;
    };
    ASSERT_TRUE(app->GetCommandState(kDeleteFiltersGraphically).bEnabled);
    ASSERT_TRUE(app->ExecuteCommand(kDeleteFiltersGraphically));
    const CCurve& eq1 = *pFilterView->GetCurves().front();
    Click(PixelOf(eq1, std::log10(5000.0), -6.0));
    Click(PixelOf(eq1, std::log10(1000.0), eq1.YAtX(std::log10(1000.0))));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), "EQ-1");
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "EQ-3"), 0);
    EXPECT_EQ(doc->m_FilterLists.GetTotalCount(), 2);
}

// A sample rate set in Settings draws what Draw drew again at it: the filter views show
// every filter the new rate designs (LPB-1 at 30 kHz comes in at 96 kHz), their curves those
// of the rate, and the modified response in the response view follows. Set back to 48 kHz,
// Draw's own message names what the rate leaves out.
TEST_F(DrawDesignsTest, ASampleRateSetInSettingsDrawsTheFiltersAgainAtIt)
{
    OpenParameters("design.par", "EQ-1, -6.000000, 3000.000000, 15000.000000, No, Yes, 1\r\n"
                                 "LPB-1, 30000.000000, No, 2\r\n");
    messages.texts.clear();
    ASSERT_TRUE(app->ExecuteCommand(kDrawFilters));
    Settle();
    ASSERT_EQ(Names(pFilterView->GetCurves()), std::vector<std::string>{"EQ-1"});
    ASSERT_EQ(messages.texts.size(), 1u);
    const std::string leftOut = messages.texts[0];
    messages.texts.clear();
    const auto yValues = [](const CCurve& curve)
    {
        std::vector<double> y;
        for (long i = 0; i < curve.GetTotalPoints(); ++i)
            y.push_back(curve.m_pDblPt[i].y);
        return y;
    };
    const std::vector<double> eq48 = yValues(*pFilterView->GetCurves().front());
    const std::vector<double> modified48 = Values(doc->m_ModifiedResponse);

    ASSERT_NO_FATAL_FAILURE(SetSampleRateInSettings(*app, "96000"));
    Settle();
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    ASSERT_EQ(Names(pFilterView->GetCurves()), (std::vector<std::string>{"EQ-1", "LPB-1"}));
    EXPECT_EQ(Names(pPhaseView->GetCurves()), (std::vector<std::string>{"EQ-1", "LPB-1"}));
    EXPECT_NE(yValues(*pFilterView->GetCurves().front()), eq48);
    const CCurve* modified = doc->m_pResponseView->GetCurve(IResponseView::kModifiedCurve);
    ASSERT_NE(modified, nullptr);
    EXPECT_EQ(yValues(*modified), Values(doc->m_ModifiedResponse));
    EXPECT_NE(Values(doc->m_ModifiedResponse), modified48);
    EXPECT_TRUE(app->GetCommandState(kDeleteFiltersGraphically).bEnabled);
    SaveScreenshot("draw_designs_at_96000_hz.png");

    ASSERT_NO_FATAL_FAILURE(SetSampleRateInSettings(*app, "48000"));
    Settle();
    EXPECT_EQ(Names(pFilterView->GetCurves()), std::vector<std::string>{"EQ-1"});
    EXPECT_EQ(yValues(*pFilterView->GetCurves().front()), eq48);
    EXPECT_EQ(Values(doc->m_ModifiedResponse), modified48);
    EXPECT_EQ(messages.texts, std::vector<std::string>{leftOut});
}

namespace
{
// The highest frequency (Hz) of a curve's points; 0 for a curve without any.
double HighestFrequency(const CCurve& curve)
{
    double x = -HUGE_VAL;
    for (long i = 0; i < curve.GetTotalPoints(); ++i)
        x = std::max(x, curve.m_pDblPt[i].x);
    return curve.GetTotalPoints() > 0 ? std::pow(10.0, x) : 0.0;
}
} // namespace

// The curves of digital filters end at half the sample rate they are designed at, where
// their response ends: in the filter view and the filter phase view, and the modified
// response (through the filters) in the response and the phase view. The measurement goes
// up to 25 kHz. Set to 16 kHz in Settings, every such curve is drawn again at the rate and
// ends at 8 kHz, without the mirror images of the filters above it, for the filters of a
// Draw and for those of a calculation alike; at 48 kHz again they reach 24 kHz.
TEST_F(DrawDesignsTest, NoCurveOfAFilterIsDrawnAboveHalfTheSampleRate)
{
    OpenParameters("cut.par", "EQ-1, -6.000000, 500.000000, 3000.000000, No, Yes, 1\r\n"
                              "NT-1, 5000.000000, 200.000000, Yes, 2\r\n");
    const auto highest = [this]
    {
        std::vector<double> ends;
        for (const std::vector<CCurve*>* curves :
             {&pFilterView->GetCurves(), &pPhaseView->GetCurves()})
            for (const CCurve* pCurve : *curves)
                ends.push_back(HighestFrequency(*pCurve));
        ends.push_back(
            HighestFrequency(*doc->m_pResponseView->GetCurve(IResponseView::kModifiedCurve)));
        ends.push_back(HighestFrequency(*doc->m_pPhaseView->GetCurve(IPhaseView::kModifiedCurve)));
        return ends;
    };
    // Each filter's curve in both filter views, and the two modified curves.
    std::size_t nCurves = 0;
    const auto expectEndsAt = [&](double dHalfRate)
    {
        const std::vector<double> ends = highest();
        ASSERT_EQ(ends.size(), nCurves);
        for (const double end : ends)
        {
            EXPECT_LE(end, dHalfRate * (1 + 1e-12));
            EXPECT_GT(end, 0.99 * dHalfRate);
        }
    };
    const struct
    {
        const char* name;
        const char* picture; // the screenshots' names end so
        int nFilters;
        std::function<void()> draw;
    } designs[] = {
        {"Draw", "draw", 2, [this] { ASSERT_TRUE(app->ExecuteCommand(kDrawFilters)); }},
        // The grids' two filters, which the calculation keeps, and its own.
        {"a calculation", "calculation", 3,
         [this]
         {
             double columns[8] = {1, -4.0, 300.0, 2500.0, 0, 0, 0, 0};
             doc->m_EQParameters = mwMatrix(1, 8, columns, nullptr, 1);
             doc->LoadCalculationResults();
             // The response views take a pass's result.
             doc->UpdateAllViews(nullptr, kHintCurvesChanged);
         }},
    };
    for (const auto& design : designs)
    {
        SCOPED_TRACE(design.name);
        nCurves = std::size_t(2 * design.nFilters + 2);
        ASSERT_NO_FATAL_FAILURE(SetSampleRateInSettings(*app, "48000"));
        design.draw();
        Settle();
        ASSERT_NO_FATAL_FAILURE(expectEndsAt(24000.0));
        ASSERT_NO_FATAL_FAILURE(SetSampleRateInSettings(*app, "16000"));
        Settle();
        ASSERT_NO_FATAL_FAILURE(expectEndsAt(8000.0));
        SaveScreenshot((std::string("filters_at_16000_hz_") + design.picture + ".png").c_str());
        EXPECT_TRUE(app->m_pResponseMDI->grab().save(
            QString(MORVANE_TEST_OUTPUT_DIR) + "/response_at_16000_hz_" + design.picture + ".png"));
        ASSERT_NO_FATAL_FAILURE(SetSampleRateInSettings(*app, "48000"));
        Settle();
        ASSERT_NO_FATAL_FAILURE(expectEndsAt(24000.0));
    }
}
