// The filter view's pointer, offscreen on a real speaker document: the coordinate readout
// that follows a filter curve, the tooltip, and the graphical edits of filters with their
// confirmations.
#include "shell/views/FilterView.h"
#include "shell/views/PhaseFilterView.h"

#include "framework/core/RecordingDC.h"
#include "tests/document/CalculationFixture.h"
#include "tests/framework/QtTestApp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The dialog resource numbers of the four confirmations.
int DialogId(EConfirmMark kind)
{
    switch (kind)
    {
    case EConfirmMark::Active:
        return 174;
    case EConfirmMark::Inactive:
        return 175;
    case EConfirmMark::Fixed:
        return 168;
    case EConfirmMark::Modifiable:
        return 167;
    }
    return 0;
}

class FilterViewPointerTest : public CalculationTest
{
protected:
    void SetUp() override
    {
        TestApp();
        CalculationTest::SetUp();
        doc->m_FilterAutomaticScaling.TurnOff();
        doc->m_PhaseFilterAutomaticScaling.TurnOff();
        filterView = std::make_unique<CFilterView>(*doc);
        phaseView = std::make_unique<CPhaseFilterView>(*doc);
        filterView->resize(800, 600);
        phaseView->resize(800, 600);
        filterView->OnInitialUpdate();
        phaseView->OnInitialUpdate();
        filterView->m_Confirm = [this](EConfirmMark kind, const std::string& name)
        {
            confirmations.emplace_back(DialogId(kind), name);
            return bConfirm;
        };
        // The document agreeing forgets the filter, its curves with it.
        filterView->m_EditActions.deleteFilter = [this](const std::string& name)
        { return Record("delete " + name) && (doc->ForgetDeletedFilter(name), true); };
        filterView->m_EditActions.setModifiable = [this](const std::string& name)
        { return Record("modifiable " + name); };
        filterView->m_EditActions.setFixed = [this](const std::string& name)
        { return Record("fixed " + name); };
        filterView->m_EditActions.setActive = [this](const std::string& name, bool bActive)
        { return Record((bActive ? "active " : "inactive ") + name); };
    }
    void TearDown() override
    {
        filterView.reset();
        phaseView.reset();
        CalculationTest::TearDown();
    }
    bool Record(const std::string& call)
    {
        calls.push_back(call);
        return bDocumentAgrees;
    }

    // Flat curves, one per (label, level in dB), handed over as Draw Filters does, then
    // a paint of the 800 by 600 client area (which sets the pixel mapping up).
    void DrawLevels(const std::vector<std::pair<std::string, double>>& curves)
    {
        std::vector<double> x;
        for (int i = 0; i < 50; ++i)
            x.push_back(1.5 + 2.5 * i / 49.0);
        doc->m_LogFrequencies = mwMatrix(50, 1, x.data(), nullptr, 1);
        doc->m_DrawnLabels.clear();
        doc->m_DrawnActiveFlags.clear();
        for (const auto& [label, level] : curves)
        {
            doc->m_DrawnMagnitudes.Add(Column(50, level));
            doc->m_DrawnPhases.Add(Column(50, level));
            doc->m_DrawnLabels.push_back(label);
            doc->m_DrawnActiveFlags.push_back(1);
        }
        doc->UpdateAllViews(nullptr, kHintDrawFilters);
        doc->m_DrawnMagnitudes.RemoveAll();
        doc->m_DrawnPhases.RemoveAll();
        Paint();
    }
    void Paint()
    {
        CRecordingDC dc;
        dc.SetDeviceCaps(TECHNOLOGY, DT_RASDISPLAY);
        filterView->OnDraw(&dc);
    }
    // The client pixel of a data point (log10 Hz, dB), dyCanvas canvas units above it.
    CPoint PixelOf(double x, double y, int dyCanvas = 0) const
    {
        const CBasicGraph& graph = filterView->GetGraph();
        CPoint p = filterView->GetCurves().front()->DataToLogical({x, y});
        p.y += dyCanvas;
        const double px = double(p.x) * graph.GetDeviceWidth() / graph.GetWidth();
        const double py =
            graph.GetDeviceHeight() - double(p.y) * graph.GetDeviceHeight() / graph.GetHeight();
        return {int(std::lround(px)), int(std::lround(py))};
    }
    void Send(QEvent::Type type, Qt::MouseButton button, CPoint p)
    {
        const QPointF at(p.x, p.y);
        QMouseEvent event(type, at, filterView->mapToGlobal(at), button,
                          type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        QCoreApplication::sendEvent(filterView.get(), &event);
    }
    void Click(CPoint p) { Send(QEvent::MouseButtonPress, Qt::LeftButton, p); }
    void TurnOn(IFilterView::EEditMode mode) { doc->OnEditGraphicalMode(mode); }

    std::unique_ptr<CFilterView> filterView;
    std::unique_ptr<CPhaseFilterView> phaseView;
    std::vector<std::pair<int, std::string>> confirmations;
    std::vector<std::string> calls;
    bool bConfirm = true;
    bool bDocumentAgrees = true;
};

TEST_F(FilterViewPointerTest, AClickFollowsTheNearestCurveAndASecondOneFreezesTheReadout)
{
    DrawLevels({{"EQ-1", 5.0}, {"EQ-2", -5.0}});
    CCurveEdit& edit = filterView->m_CurveEdit;
    Click(PixelOf(3.0, -4.0));
    ASSERT_EQ(edit.m_pCurveBeingFollowed, filterView->GetCurves()[1]);
    EXPECT_EQ(filterView->m_CoordDisplay.m_strTitle, "EQ-2");
    EXPECT_TRUE(edit.m_TooltipsOffMode.IsOn());
    EXPECT_NEAR(filterView->m_CoordDisplay.m_DataPoint.y, -5.0, 1e-9);

    Send(QEvent::MouseMove, Qt::NoButton, PixelOf(2.0, 0.0));
    EXPECT_NEAR(filterView->m_CoordDisplay.m_DataPoint.x, 2.0, 0.02);
    EXPECT_EQ(filterView->m_CoordDisplay.GetState(), CCoordDisplay::kTracking);
    // No tooltip while the crosshair follows the pointer.
    EXPECT_EQ(filterView->GetToolTipText(PixelOf(2.0, -5.0)), "");

    Click(PixelOf(2.5, 5.0));
    EXPECT_EQ(filterView->m_CoordDisplay.GetState(), CCoordDisplay::kFrozen);
    EXPECT_TRUE(edit.m_ReadyToFollowMode.IsOn());
    Send(QEvent::MouseMove, Qt::NoButton, PixelOf(3.5, 0.0));
    EXPECT_NEAR(filterView->m_CoordDisplay.m_DataPoint.x, 2.0, 0.02);

    Send(QEvent::MouseButtonPress, Qt::RightButton, PixelOf(3.0, 0.0));
    Paint();
    EXPECT_EQ(filterView->m_CoordDisplay.GetState(), CCoordDisplay::kOff);
    EXPECT_EQ(edit.m_pCurveBeingFollowed, nullptr);
}

// The filter curves run from 31.6 Hz to 10 kHz in a view from 10 Hz to 24 kHz: past their
// ends the readout stays on the end it passed, where the curve is drawn, at its value there.
TEST_F(FilterViewPointerTest, PastAnEndOfItsCurveTheReadoutStaysOnThatEnd)
{
    DrawLevels({{"EQ-1", 5.0}, {"EQ-2", -5.0}});
    const CCurve& followed = *filterView->GetCurves()[1];
    Click(PixelOf(3.0, -5.0));
    ASSERT_EQ(filterView->m_CurveEdit.m_pCurveBeingFollowed, &followed);
    const CCoordDisplay& coord = filterView->m_CoordDisplay;
    const struct
    {
        double x;     // the pointer's
        double readX; // the readout's
    } moves[] = {{1.2, 1.5}, {1.05, 1.5}, {2.0, 2.0}, {4.2, 4.0}, {4.35, 4.0}};
    for (const auto& move : moves)
    {
        Send(QEvent::MouseMove, Qt::NoButton, PixelOf(move.x, 0.0));
        EXPECT_NEAR(coord.m_DataPoint.x, move.readX, 0.01) << move.x;
        EXPECT_NEAR(coord.m_DataPoint.y, -5.0, 1e-9) << move.x;
        EXPECT_EQ(coord.m_CrosshairPoint, followed.DataToLogical(coord.m_DataPoint)) << move.x;
    }
    // The frozen readout stands on the end, and stays there through a full paint.
    Send(QEvent::MouseMove, Qt::NoButton, PixelOf(1.1, 0.0));
    Click(PixelOf(1.1, 0.0));
    EXPECT_EQ(coord.GetState(), CCoordDisplay::kFrozen);
    EXPECT_DOUBLE_EQ(coord.m_DataPoint.x, 1.5);
    Paint();
    EXPECT_TRUE(coord.IsActive());
    EXPECT_DOUBLE_EQ(coord.m_DataPoint.x, 1.5);
}

TEST_F(FilterViewPointerTest, TheCrosshairStaysWhileTheFrameIsBeingResized)
{
    DrawLevels({{"EQ-1", 5.0}});
    bool bResizing = false;
    filterView->m_IsFrameResizing = [&] { return bResizing; };
    Click(PixelOf(3.0, 5.0));
    bResizing = true;
    Send(QEvent::MouseMove, Qt::NoButton, PixelOf(2.0, 5.0));
    EXPECT_NEAR(filterView->m_CoordDisplay.m_DataPoint.x, 3.0, 0.02);
    bResizing = false;
    Send(QEvent::MouseMove, Qt::NoButton, PixelOf(2.0, 5.0));
    EXPECT_NEAR(filterView->m_CoordDisplay.m_DataPoint.x, 2.0, 0.02);
}

TEST_F(FilterViewPointerTest, TheTooltipNamesTheCurveUnderThePointerCutTo79Characters)
{
    const std::string longName = "EQ-1, " + std::string(100, 'x');
    DrawLevels({{longName, 5.0}, {"EQ-2", -5.0}});
    EXPECT_EQ(filterView->GetToolTipText(PixelOf(3.0, 5.0)), longName.substr(0, 79));
    EXPECT_EQ(filterView->GetToolTipText(PixelOf(3.0, -5.0, 20)), "EQ-2");
    EXPECT_EQ(filterView->GetToolTipText(PixelOf(3.0, 0.0)), "");
}

// Lets the event loop run for about ms milliseconds (the views' timers fire meanwhile).
void RunEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(FilterViewPointerTest, BothViewsTakeTheTipAwayOnceThePointerHasMoved)
{
    DrawLevels({{"EQ-1", 5.0}});
    for (CFilterCurveView* view : {static_cast<CFilterCurveView*>(filterView.get()),
                                   static_cast<CFilterCurveView*>(phaseView.get())})
    {
        view->show();
        RunEvents(50);
        CRecordingDC dc;
        dc.SetDeviceCaps(TECHNOLOGY, DT_RASDISPLAY);
        view->OnDraw(&dc);
        // A pixel on the curve in this view's own mapping.
        const CBasicGraph& graph = view->GetGraph();
        const CPoint canvas = view->GetCurves().front()->DataToLogical({3.0, 5.0});
        const CPoint on{
            int(std::lround(double(canvas.x) * graph.GetDeviceWidth() / graph.GetWidth())),
            int(std::lround(graph.GetDeviceHeight() -
                            double(canvas.y) * graph.GetDeviceHeight() / graph.GetHeight()))};
        auto move = [view](CPoint p)
        {
            const QPointF at(p.x, p.y);
            QMouseEvent event(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &event);
        };
        move(on);
        // The pointer rests: the tooltip asks for its text and shows it.
        QHelpEvent rest(QEvent::ToolTip, QPoint(on.x, on.y), view->mapToGlobal(QPoint(on.x, on.y)));
        QCoreApplication::sendEvent(view, &rest);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), "EQ-1");
        EXPECT_TRUE(view->IsToolTipTimerRunning());
        RunEvents(250);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_TRUE(view->IsToolTipTimerRunning());

        // Moving along the curve leaves the tip to the view, which takes it away at its next
        // tick and keeps the tooltip on for the next rest.
        move({on.x + 3, on.y});
        RunEvents(600);
        EXPECT_FALSE(QToolTip::isVisible());
        EXPECT_FALSE(view->IsToolTipTimerRunning());
        EXPECT_TRUE(view->m_CurveEdit.m_ToolTip->IsActive());
        view->hide();
    }
}

TEST_F(FilterViewPointerTest, ACurveCountsAsHitUpTo50CanvasUnitsAway)
{
    DrawLevels({{"EQ-1", 0.0}});
    const CCurve* pCurve = filterView->GetCurves().front();
    const CPoint on = PixelOf(3.0, 0.0);
    bool bSawHit = false, bSawMiss = false;
    for (int dy = 5; dy <= 15; ++dy)
    {
        CPoint pixel{on.x, on.y - dy};
        CPoint canvas = pixel;
        filterView->GetGraph().DeviceToLogical(&canvas);
        const bool bWithin = pCurve->DistanceTo(canvas.x, canvas.y) <= 50.0;
        EXPECT_EQ(filterView->GetToolTipText(pixel) == "EQ-1", bWithin) << dy;
        (bWithin ? bSawHit : bSawMiss) = true;
    }
    EXPECT_TRUE(bSawHit);
    EXPECT_TRUE(bSawMiss);
}

// Filter curves of a few points a decade, as Draw Filters hands over the response of each
// filter at the measurement's frequencies: a narrow filter is drawn as a spike whose two
// steep lines run far from every point. What the pointer is on is what the screen shows
// under it: for every pixel of the view's own picture in a curve's colour, with no pixel
// of another curve's colour within a few pixels, the tooltip names that curve, and a click
// in the delete mode deletes that filter; for narrow and wide filters, at several sizes of
// the window. (A click on the dip of a narrow EQ-3 at 13.96 kHz asked to delete EQ-1: the
// distance was taken to the curves' points, not to the lines drawn between them.)
TEST_F(FilterViewPointerTest, TheCurveUnderThePointerIsTheCurveDrawnThere)
{
    // 60 points from 20 Hz to 20 kHz: 20 a decade.
    const int n = 60;
    std::vector<double> x;
    for (int i = 0; i < n; ++i)
        x.push_back(std::log10(20.0) + 3.0 * i / (n - 1));
    // A filter's level over the points: gain dB at the centre, falling off over width
    // decades (a width far under the points' spacing gives a spike on one point).
    const auto bell = [&x](double gain, double centreHz, double width)
    {
        std::vector<double> db;
        for (const double xi : x)
            db.push_back(gain * std::exp(-std::pow((xi - std::log10(centreHz)) / width, 2.0)));
        return db;
    };
    // A narrow filter's dip lies on one point: the one nearest to 13.96 kHz for EQ-3, the
    // one at 147 Hz for NT-1.
    const struct
    {
        const char* label;
        std::vector<double> db;
    } filters[] = {
        {"EQ-1", bell(3.0, 1000.0, 0.6)},
        {"EQ-2", bell(-4.0, 300.0, 0.25)},
        {"EQ-3", bell(-12.0, 13960.0, 0.01)},
        {"NT-1", bell(-9.0, std::pow(10.0, x[17]), 0.005)},
    };
    const QSize sizes[] = {{800, 600}, {460, 330}, {1500, 950}};
    for (const QSize& size : sizes)
    {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        filterView->resize(size);
        doc->m_LogFrequencies = mwMatrix(n, 1, x.data(), nullptr, 1);
        doc->m_DrawnLabels.clear();
        doc->m_DrawnActiveFlags.clear();
        for (const auto& f : filters)
        {
            std::vector<double> db = f.db;
            doc->m_DrawnMagnitudes.Add(mwMatrix(n, 1, db.data(), nullptr, 1));
            doc->m_DrawnPhases.Add(Column(n, 0.0));
            doc->m_DrawnLabels.push_back(f.label);
            doc->m_DrawnActiveFlags.push_back(1);
        }
        doc->UpdateAllViews(nullptr, kHintDrawFilters);
        doc->m_DrawnMagnitudes.RemoveAll();
        doc->m_DrawnPhases.RemoveAll();
        const std::vector<CCurve*>& curves = filterView->GetCurves();
        ASSERT_EQ(curves.size(), std::size(filters));
        // Each curve's pixels, from a picture of it drawn alone: curves that run together
        // (every filter is flat at 0 dB away from its frequency) hide each other in one.
        std::vector<QImage> alone;
        for (CCurve* pDrawn : curves)
        {
            for (CCurve* pCurve : curves)
                (pCurve == pDrawn) ? pCurve->Show() : pCurve->Hide();
            filterView->Redraw(true);
            alone.push_back(filterView->RetainedImage());
            ASSERT_EQ(alone.back().size(), size);
        }
        for (CCurve* pCurve : curves)
            pCurve->Show();
        filterView->Redraw(true);
        // Whether the pixel shows curve k where it is drawn alone.
        const auto drawnAt = [&](std::size_t k, int px, int py)
        {
            const QImage& picture = alone[k];
            if (!picture.rect().contains(px, py))
                return false;
            const QRgb rgb = picture.pixel(px, py);
            const COLORREF c = curves[k]->GetColor();
            return qRed(rgb) == GetRValue(c) && qGreen(rgb) == GetGValue(c) &&
                   qBlue(rgb) == GetBValue(c);
        };
        // The curve drawn at the pixel with no other curve drawn within kApart pixels of it;
        // -1 for none.
        const int kApart = 4;
        const auto curveAloneAt = [&](int px, int py)
        {
            int found = -1;
            for (std::size_t k = 0; k < curves.size(); ++k)
                if (drawnAt(k, px, py))
                    found = found < 0 ? int(k) : -2;
            if (found < 0)
                return -1;
            for (std::size_t k = 0; k < curves.size(); ++k)
                if (int(k) != found)
                    for (int dy = -kApart; dy <= kApart; ++dy)
                        for (int dx = -kApart; dx <= kApart; ++dx)
                            if (drawnAt(k, px + dx, py + dy))
                                return -1;
            return found;
        };
        // Only what the plot area shows; pixels next to another curve are left out (the two
        // are equally under the pointer there).
        const CBasicGraph& graph = filterView->GetGraph();
        const CRect& plot = graph.m_PlotRegion.m_Rect;
        const auto pixelX = [&](int canvasX)
        { return int(std::lround(double(canvasX) * graph.GetDeviceWidth() / graph.GetWidth())); };
        const auto pixelY = [&](int canvasY)
        {
            return int(std::lround(graph.GetDeviceHeight() -
                                   double(canvasY) * graph.GetDeviceHeight() / graph.GetHeight()));
        };
        std::vector<int> nChecked(curves.size(), 0);
        std::vector<std::string> wrong;
        // The pixels of EQ-3's dip drawn alone, for the click.
        std::vector<CPoint> dip;
        for (int py = pixelY(plot.top) + 2; py < pixelY(plot.bottom) - 2; ++py)
            for (int px = pixelX(plot.left) + 2; px < pixelX(plot.right) - 2; ++px)
            {
                const int k = curveAloneAt(px, py);
                if (k < 0)
                    continue;
                ++nChecked[std::size_t(k)];
                const std::string named = filterView->GetToolTipText({px, py});
                if (named != curves[std::size_t(k)]->GetName() && wrong.size() < 10)
                    wrong.push_back("(" + std::to_string(px) + ", " + std::to_string(py) + ") on " +
                                    curves[std::size_t(k)]->GetName() + " names \"" + named + "\"");
                if (curves[std::size_t(k)]->GetName() == "EQ-3")
                    dip.push_back({px, py});
            }
        EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
        for (std::size_t k = 0; k < curves.size(); ++k)
            EXPECT_GT(nChecked[k], 20) << curves[k]->GetName() << " is hardly drawn alone";
        // A click in the delete mode on the dip, half way down its steep lines: the pixel of
        // EQ-3 half way between the level of its flat run and the bottom of its dip.
        ASSERT_FALSE(dip.empty());
        const auto bottom = std::max_element(
            dip.begin(), dip.end(), [](const CPoint& a, const CPoint& b) { return a.y < b.y; });
        const int nFlat = pixelY(curves[2]->DataToLogical({x[0], 0.0}).y);
        const int nHalf = (nFlat + bottom->y) / 2;
        const auto half =
            std::min_element(dip.begin(), dip.end(),
                             [&](const CPoint& a, const CPoint& b)
                             {
                                 return std::abs(a.y - nHalf) + std::abs(a.x - bottom->x) <
                                        std::abs(b.y - nHalf) + std::abs(b.x - bottom->x);
                             });
        EXPECT_LE(std::abs(half->y - nHalf), 2) << "no pixel of the dip's line half way down";
        calls.clear();
        TurnOn(IFilterView::kDeleteFilters);
        Click(*half);
        EXPECT_EQ(calls, std::vector<std::string>{"delete EQ-3"})
            << "the click at (" << half->x << ", " << half->y << ")";
        TurnOn(IFilterView::kDeleteFilters);
    }
}

TEST_F(FilterViewPointerTest, DeleteModeRemovesTheFilterAndItsPhaseCurveOnAHitOnly)
{
    DrawLevels({{"EQ-1", 5.0}, {"EQ-2", -5.0}});
    doc->m_ParameterFile.Clear();
    TurnOn(IFilterView::kDeleteFilters);
    Click(PixelOf(3.0, 0.0)); // far from both
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(filterView->m_CurveEdit.m_pCurveBeingFollowed, nullptr);
    EXPECT_TRUE(filterView->m_CurveEdit.m_ReadyToFollowMode.IsOn());

    bDocumentAgrees = false;
    Click(PixelOf(3.0, 5.0));
    EXPECT_EQ(filterView->GetCurves().size(), 2u);
    EXPECT_FALSE(doc->m_ParameterFile.m_ChangedMode.IsOn());

    bDocumentAgrees = true;
    Click(PixelOf(3.0, 5.0, 40));
    EXPECT_EQ(calls, (std::vector<std::string>{"delete EQ-1", "delete EQ-1"}));
    ASSERT_EQ(filterView->GetCurves().size(), 1u);
    EXPECT_EQ(filterView->GetCurves()[0]->GetName(), "EQ-2");
    ASSERT_EQ(phaseView->GetCurves().size(), 1u);
    EXPECT_EQ(phaseView->GetCurves()[0]->GetName(), "EQ-2");
    EXPECT_TRUE(doc->m_ParameterFile.m_ChangedMode.IsOn());
    EXPECT_TRUE(confirmations.empty());
}

TEST_F(FilterViewPointerTest, MarksAskFirstAndCancelChangesNothing)
{
    DrawLevels({{"EQ-1", 5.0}, {"TS-1", -5.0}});
    doc->m_ParameterFile.Clear();
    const struct
    {
        IFilterView::EEditMode mode;
        double dLevel;
        bool bConfirm;
        int nDialog;       // 0: no question
        const char* pCall; // nullptr: no document call
    } cases[] = {
        {IFilterView::kMarkModifiable, 5.0, true, 167, "modifiable EQ-1"},
        {IFilterView::kMarkFixed, 5.0, false, 168, nullptr},
        {IFilterView::kMarkFixed, -5.0, true, 0, nullptr}, // a shelf filter: nothing
        {IFilterView::kMarkActive, -5.0, true, 174, "active TS-1"},
        {IFilterView::kMarkInactive, 5.0, false, 175, nullptr},
    };
    for (const auto& c : cases)
    {
        confirmations.clear();
        calls.clear();
        bConfirm = c.bConfirm;
        if (filterView->GetEditMode(c.mode).IsOff())
            TurnOn(c.mode);
        Click(PixelOf(3.0, c.dLevel));
        EXPECT_EQ(confirmations.size(), c.nDialog ? 1u : 0u) << c.mode;
        if (c.nDialog && !confirmations.empty())
        {
            EXPECT_EQ(confirmations[0].first, c.nDialog);
        }
        EXPECT_EQ(calls, c.pCall ? std::vector<std::string>{c.pCall} : std::vector<std::string>{});
        EXPECT_EQ(filterView->m_CurveEdit.m_pCurveBeingFollowed, nullptr) << c.mode;
    }
    EXPECT_TRUE(doc->m_ParameterFile.m_ChangedMode.IsOn());
    EXPECT_EQ(filterView->GetCurves().size(), 2u);
}

TEST_F(FilterViewPointerTest, MarkingInactiveGreysTheCurveEvenWhenTheDocumentRefuses)
{
    DrawLevels({{"EQ-1", 5.0}});
    bDocumentAgrees = false;
    doc->m_ParameterFile.Clear();
    TurnOn(IFilterView::kMarkInactive);
    Click(PixelOf(3.0, 5.0));
    EXPECT_TRUE(filterView->GetCurves()[0]->m_ActiveMode.IsOff());
    EXPECT_FALSE(doc->m_ParameterFile.m_ChangedMode.IsOn());
}

TEST_F(FilterViewPointerTest, TheEQOnlyMarksLeaveTheClickToTheReadoutWithoutEQFilters)
{
    DrawLevels({{"301", 5.0}, {"TS-1", -5.0}});
    EXPECT_FALSE(filterView->HasEQFilterCurve());
    filterView->m_MarkModifiableMode.TurnOn();
    Click(PixelOf(3.0, 5.0));
    EXPECT_TRUE(confirmations.empty());
    EXPECT_EQ(filterView->m_CurveEdit.m_pCurveBeingFollowed, filterView->GetCurves()[0]);
}

TEST_F(FilterViewPointerTest, EachEditModeHasItsCursor)
{
    DrawLevels({{"EQ-1", 5.0}});
    EXPECT_EQ(filterView->EditCursor(), Qt::CrossCursor);
    std::vector<Qt::CursorShape> shapes;
    for (auto mode :
         {IFilterView::kDeleteFilters, IFilterView::kMarkActive, IFilterView::kMarkInactive,
          IFilterView::kMarkModifiable, IFilterView::kMarkFixed})
    {
        TurnOn(mode);
        shapes.push_back(filterView->EditCursor());
        EXPECT_NE(shapes.back(), Qt::CrossCursor) << mode;
    }
    std::sort(shapes.begin(), shapes.end());
    EXPECT_EQ(std::unique(shapes.begin(), shapes.end()), shapes.end());
}
