// Every view shows the design after every change that alters it, in the application
// window offscreen, the user's clicks and keys as real events: after Draw, a delete and a
// mark in the filter view, an edit typed into a filter grid, an additive restart, a delete
// after it and a parameter file opened, the response and phase views draw the raw response
// through the design, the filter and filter phase views draw each of its filters (every grid
// filter after a Draw; the restart's sections and the grids' active filters after a
// restart), and a read-out frozen on the modified response reads the design's value. The
// design is computed here from the filters' parameters (peaking sections from their analog
// prototype) and the sections' polynomials, not by the program. The windows are saved under
// the build tree (follow_*.png).
#include "shell/dialogs/ConfirmMarkDlg.h"
#include "shell/filtereditor/DeleteFilterDlg.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/ui/FilterMDIChild.h"
#include "shell/ui/PhaseFilterMDIChild.h"
#include "shell/ui/PhaseMDIChild.h"
#include "shell/ui/ResponseMDIChild.h"
#include "shell/views/FilterView.h"
#include "shell/views/MorvaneView.h"
#include "shell/views/PhaseFilterView.h"
#include "shell/views/PhaseView.h"
#include "tests/document/DocumentFakes.h"
#include "shell/ui/MainFrm.h"
#include "tests/shell/AppWindowFixture.h"
#include "tests/shell/GraphPixels.h"
#include "tests/shell/GridTyping.h"
#include "tests/shell/SpeakerFiles.h"
#include "tests/shell/UserInput.h"
#include "tests/support/DesignOracle.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double kFs = 48000.0;
constexpr int kOpenParameters = 32827;
constexpr int kDrawFilters = 32836;
constexpr int kDeleteFiltersGraphically = 32823;
constexpr int kMarkInactive = 32878;
constexpr int kOpenForRestart = 32815;
constexpr int kRestartFromFile = 32816;

struct CEQ
{
    std::string label;
    double gain = 0.0, bandwidth = 0.0, center = 0.0;
    bool bActive = true;
};

CTestSection SectionOf(const CEQ& f)
{
    return PeakingSection(f.gain, f.bandwidth, f.center, kFs);
}

double Degrees(std::complex<double> h)
{
    return std::arg(h) * 180.0 / std::numbers::pi;
}

class ViewsFollowTheDesignTest : public AppDocumentTest
{
protected:
    CMorvaneView& Response() const
    {
        return dynamic_cast<CMorvaneView&>(*app->m_pResponseMDI->GetView());
    }
    CPhaseView& Phase() const { return dynamic_cast<CPhaseView&>(*app->m_pPhaseMDI->GetView()); }
    CFilterView& Filters() const
    {
        return dynamic_cast<CFilterView&>(*app->m_pFilterMDI->GetView());
    }
    CPhaseFilterView& FilterPhases() const
    {
        return dynamic_cast<CPhaseFilterView&>(*app->m_pPhaseFilterMDI->GetView());
    }
    void MakeCurrent(QMdiSubWindow* frame)
    {
        frame->show();
        app->m_pMainFrame->GetMDIClient()->setActiveSubWindow(frame);
        Settle();
    }
    bool Run(int command)
    {
        const bool bRun = app->ExecuteCommand(command);
        Settle();
        return bRun;
    }

    // The measurement, two peaking filters and an inactive one in the grids, drawn, the
    // four windows shown, and read-outs frozen on the modified response and its phase.
    void OpenAndDraw()
    {
        const std::string path = folder.Path("speaker.raw");
        std::ofstream(path) << BumpAndDipRawText();
        dialogs.answers = {path};
        ASSERT_TRUE(Run(CMorvaneApp::ID_FILE_OPEN));
        ASSERT_NO_FATAL_FAILURE(OpenParameters("EQ-1, 6.000000, 500.000000, 1000.000000, Yes, Yes, 1\n"
                                               "EQ-2, -4.000000, 2000.000000, 5000.000000, Yes, Yes, 2\n"
                                               "EQ-3, 3.000000, 100.000000, 300.000000, Yes, No, 3\n"));
        grids = {{"EQ-1", 6.0, 500.0, 1000.0, true},
                 {"EQ-2", -4.0, 2000.0, 5000.0, true},
                 {"EQ-3", 3.0, 100.0, 300.0, false}};
        ASSERT_TRUE(Run(kDrawFilters));
        ASSERT_TRUE(Run(CMorvaneApp::ID_VIEW_FOUR_WINDOWS));
        for (ESpeakerFrame frame : {ESpeakerFrame::Response, ESpeakerFrame::Filter,
                                    ESpeakerFrame::Phase, ESpeakerFrame::PhaseFilter})
            app->TimerFlag(frame) = false;
        Settle();
        ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
        const CCurve& raw = *Response().GetCurve(IResponseView::kRawCurve);
        for (long i = 0; i < raw.GetTotalPoints(); ++i)
        {
            frequencies.push_back(std::pow(10.0, raw.m_pDblPt[i].x));
            rawDb.push_back(raw.m_pDblPt[i].y);
        }
        const CCurve& phase = *Phase().GetCurveArray().front();
        for (long i = 0; i < phase.GetTotalPoints(); ++i)
            rawPhase.push_back(phase.m_pDblPt[i].y);
        ASSERT_EQ(rawPhase.size(), rawDb.size());
        ASSERT_NO_FATAL_FAILURE(FreezeOn(app->m_pResponseMDI, Response(), Response().m_ModifiedCurve, 0.62));
        ASSERT_NO_FATAL_FAILURE(FreezeOn(app->m_pPhaseMDI, Phase(), Phase().m_ModifiedCurve, 0.3));
    }
    void OpenParameters(const char* text)
    {
        std::ofstream(folder.Path("grids.par")) << text;
        dialogs.answers.push_back(folder.Path("grids.par"));
        ASSERT_TRUE(Run(kOpenParameters));
    }
    // A read-out picked on the curve by a click at the share of its points, and frozen by a
    // second click.
    template <class View>
    void FreezeOn(QMdiSubWindow* frame, View& view, const CCurve& curve, double share)
    {
        MakeCurrent(frame);
        const long i = long(share * double(curve.GetTotalPoints() - 1));
        const CPoint pixel = CanvasToPixel(view.GetGraph(), curve.DataToLogical(curve.m_pDblPt[i]));
        user_input::Click(view, QPoint(pixel.x, pixel.y));
        user_input::Click(view, QPoint(pixel.x, pixel.y));
        Settle();
        ASSERT_EQ(view.m_CoordDisplay.GetState(), CCoordDisplay::kFrozen);
        ASSERT_EQ(view.m_CurveEdit.m_pCurveBeingFollowed, &curve);
    }

    // A click on the filter's curve in the filter view, where it lies farthest from 0 dB.
    void ClickFilterCurve(const std::string& label)
    {
        MakeCurrent(app->m_pFilterMDI);
        const CCurve* pCurve = Filters().FindCurve(label);
        ASSERT_NE(pCurve, nullptr) << label;
        long far = 0;
        for (long i = 0; i < pCurve->GetTotalPoints(); ++i)
            if (std::abs(pCurve->m_pDblPt[i].y) > std::abs(pCurve->m_pDblPt[far].y))
                far = i;
        const CPoint pixel =
            CanvasToPixel(Filters().GetGraph(), pCurve->DataToLogical(pCurve->m_pDblPt[far]));
        user_input::Click(Filters(), QPoint(pixel.x, pixel.y));
        Settle();
    }
    void DeleteGraphically(const std::string& label)
    {
        ASSERT_TRUE(Run(kDeleteFiltersGraphically));
        OnNextModal<CDeleteFilterDlg>([](CDeleteFilterDlg& dialog) { dialog.accept(); });
        ClickFilterCurve(label);
        ASSERT_TRUE(Run(kDeleteFiltersGraphically)); // the mode off again
    }
    void MarkInactiveGraphically(const std::string& label)
    {
        ASSERT_TRUE(Run(kMarkInactive));
        OnNextModal<CConfirmMarkDlg>([](CConfirmMarkDlg& dialog) { dialog.accept(); });
        ClickFilterCurve(label);
        ASSERT_TRUE(Run(kMarkInactive));
    }
    // The cell of the peaking filter's parameter typed anew with real keys, ended with Return.
    void TypeIntoEQGrid(const std::string& label, int nColumn, const char* text)
    {
        CUserCreatedFilters& editor = *app->GetFilterEditor();
        editor.setCurrentWidget(&editor.Page(kKindEQ));
        CFilterEditGrid& grid = editor.Page(kKindEQ).Grid();
        int row = 1;
        while (row < grid.rowCount() && grid.GetName(row) != label)
            ++row;
        ASSERT_LT(row, grid.rowCount()) << label;
        TypeIntoCell(grid, row, nColumn, text);
        Settle();
    }
    CEQ& Grid(const std::string& label)
    {
        for (CEQ& f : grids)
            if (f.label == label)
                return f;
        ADD_FAILURE() << label;
        return grids.front();
    }

    // The design at point i of the measurement: the raw response through every section
    // applied.
    std::complex<double> DesignAt(std::size_t i) const
    {
        std::vector<CTestSection> applied = restart;
        for (const CEQ& f : grids)
            if (f.bActive)
                applied.push_back(SectionOf(f));
        return std::polar(std::pow(10.0, rawDb[i] / 20.0), rawPhase[i] * std::numbers::pi / 180.0) *
               SectionsResponse(applied, frequencies[i], kFs);
    }

    // Every view shows the design; the frozen read-outs read it.
    void ExpectViewsShowTheDesign(const std::string& when, bool bRestart)
    {
        SCOPED_TRACE(when);
        // Each view painted as the screen paints it: the read-outs placed anew.
        for (QWidget* view : std::initializer_list<QWidget*>{&Response(), &Phase(), &Filters(),
                                                             &FilterPhases()})
            view->repaint();
        Settle();
        std::string name = when;
        std::replace(name.begin(), name.end(), ' ', '_');
        EXPECT_TRUE(app->m_pMainFrame->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/follow_" +
                                                   QString::fromStdString(name) + ".png"));

        const CCurve& modified = Response().m_ModifiedCurve;
        const CCurve& modifiedPhase = Phase().m_ModifiedCurve;
        ASSERT_TRUE(Response().IsCurveDrawn(modified));
        ASSERT_EQ(std::size_t(modified.GetTotalPoints()), frequencies.size());
        ASSERT_EQ(std::size_t(modifiedPhase.GetTotalPoints()), frequencies.size());
        for (std::size_t i = 0; i < frequencies.size(); ++i)
        {
            const std::complex<double> h = DesignAt(i);
            ASSERT_NEAR(modified.m_pDblPt[i].y, 20.0 * std::log10(std::abs(h)), 1e-3)
                << "the response view at " << frequencies[i] << " Hz";
            ASSERT_NEAR(PhaseDifference(modifiedPhase.m_pDblPt[i].y, Degrees(h)), 0.0, 1e-2)
                << "the phase view at " << frequencies[i] << " Hz";
        }
        // The read-outs on the modified curves read the design between the points around
        // them.
        const auto designAtX = [&](double x, bool bPhase)
        {
            std::size_t i = 1;
            while (i + 1 < frequencies.size() && std::log10(frequencies[i]) < x)
                ++i;
            const double x0 = std::log10(frequencies[i - 1]), x1 = std::log10(frequencies[i]);
            const auto value = [&](std::size_t k)
            {
                const std::complex<double> h = DesignAt(k);
                return bPhase ? modifiedPhase.m_pDblPt[k].y -
                                    PhaseDifference(modifiedPhase.m_pDblPt[k].y, Degrees(h))
                              : 20.0 * std::log10(std::abs(h));
            };
            return value(i - 1) + (value(i) - value(i - 1)) * (x - x0) / (x1 - x0);
        };
        const CCoordDisplay& readout = Response().m_CoordDisplay;
        ASSERT_TRUE(readout.IsActive()) << "the response read-out went off";
        ASSERT_EQ(Response().m_CurveEdit.m_pCurveBeingFollowed, &modified);
        EXPECT_NEAR(readout.m_DataPoint.y, designAtX(readout.m_DataPoint.x, false), 1e-2)
            << "the frozen read-out of the response view";
        const CCoordDisplay& phaseReadout = Phase().m_CoordDisplay;
        ASSERT_TRUE(phaseReadout.IsActive()) << "the phase read-out went off";
        ASSERT_EQ(Phase().m_CurveEdit.m_pCurveBeingFollowed, &modifiedPhase);
        EXPECT_NEAR(phaseReadout.m_DataPoint.y, designAtX(phaseReadout.m_DataPoint.x, true), 0.1)
            << "the frozen read-out of the phase view";

        // The filter views: a curve per filter of the design, named as the grids name it.
        std::vector<std::string> labels;
        std::vector<CTestSection> sections;
        for (std::size_t k = 0; k < restart.size(); ++k)
        {
            labels.push_back(std::to_string(301 + k));
            sections.push_back(restart[k]);
        }
        for (const CEQ& f : grids)
            if (!bRestart || f.bActive)
            {
                labels.push_back(f.label);
                sections.push_back(SectionOf(f));
            }
        for (const CFilterCurveView* view :
             std::initializer_list<const CFilterCurveView*>{&Filters(), &FilterPhases()})
        {
            const bool bPhase = view == &FilterPhases();
            SCOPED_TRACE(bPhase ? "the filter phase view" : "the filter view");
            std::vector<std::string> shown;
            for (const CCurve* pCurve : view->GetCurves())
                shown.push_back(pCurve->GetName());
            ASSERT_EQ(shown, labels);
            for (std::size_t k = 0; k < labels.size(); ++k)
            {
                const CCurve& curve = *view->GetCurves()[k];
                ASSERT_EQ(std::size_t(curve.GetTotalPoints()), frequencies.size()) << labels[k];
                // Drawn grey when inactive.
                EXPECT_EQ(curve.m_ActiveMode.IsOn() != 0,
                          k < restart.size() || Grid(labels[k]).bActive)
                    << labels[k];
                for (std::size_t i = 0; i < frequencies.size(); ++i)
                {
                    const std::complex<double> h =
                        SectionsResponse({sections[k]}, frequencies[i], kFs);
                    if (bPhase)
                        ASSERT_NEAR(PhaseDifference(curve.m_pDblPt[i].y, Degrees(h)), 0.0, 1e-6)
                            << labels[k] << " at " << frequencies[i] << " Hz";
                    else
                        ASSERT_NEAR(curve.m_pDblPt[i].y, 20.0 * std::log10(std::abs(h)), 1e-6)
                            << labels[k] << " at " << frequencies[i] << " Hz";
                }
            }
        }
        for (const std::string& text : messages.texts)
            ADD_FAILURE() << text;
        messages.texts.clear();
    }

    std::vector<double> frequencies, rawDb, rawPhase;
    std::vector<CEQ> grids;
    std::vector<CTestSection> restart;
};
} // namespace

TEST_F(ViewsFollowTheDesignTest, EveryViewShowsTheDesignAfterEveryChange)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndDraw());
    ExpectViewsShowTheDesign("Draw", false);

    ASSERT_NO_FATAL_FAILURE(DeleteGraphically("EQ-2"));
    std::erase_if(grids, [](const CEQ& f) { return f.label == "EQ-2"; });
    ExpectViewsShowTheDesign("EQ-2 deleted in the filter view", false);

    ASSERT_NO_FATAL_FAILURE(MarkInactiveGraphically("EQ-1"));
    Grid("EQ-1").bActive = false;
    ExpectViewsShowTheDesign("EQ-1 marked inactive in the filter view", false);

    // The Active cell of EQ-1 typed back to Yes, and the gain of EQ-3 typed anew.
    ASSERT_NO_FATAL_FAILURE(TypeIntoEQGrid("EQ-1", 4, "Yes"));
    Grid("EQ-1").bActive = true;
    ASSERT_NO_FATAL_FAILURE(TypeIntoEQGrid("EQ-3", 1, "-2.5"));
    Grid("EQ-3").gain = -2.5;
    ExpectViewsShowTheDesign("EQ-1 and EQ-3 typed anew in the grid", false);

    restart = {SectionOf({"", 4.0, 300.0, 150.0, true}), SectionOf({"", -2.5, 6000.0, 9000.0, true})};
    std::ofstream(folder.Path("restart.flt")) << CoefficientFileText(restart);
    dialogs.answers.push_back(folder.Path("restart.flt"));
    ASSERT_TRUE(Run(kOpenForRestart));
    ASSERT_TRUE(Run(kRestartFromFile));
    ExpectViewsShowTheDesign("an additive restart", true);

    ASSERT_NO_FATAL_FAILURE(TypeIntoEQGrid("EQ-1", 2, "800"));
    Grid("EQ-1").bandwidth = 800.0;
    ExpectViewsShowTheDesign("EQ-1 typed anew after the restart", true);

    ASSERT_NO_FATAL_FAILURE(OpenParameters("EQ-1, -3.000000, 800.000000, 3000.000000, Yes, Yes, 1\n"
                                           "EQ-4, 2.000000, 400.000000, 12000.000000, Yes, No, 2\n"));
    grids = {{"EQ-1", -3.0, 800.0, 3000.0, true}, {"EQ-4", 2.0, 400.0, 12000.0, false}};
    ExpectViewsShowTheDesign("a parameter file opened after the restart", true);
}
