// The response view's mouse on a real speaker document, offscreen: the readout that
// follows a curve, master points of a new desired curve, the free-hand replacement of a
// section of a curve, the curve-name tooltips, and what a pointer-driven paint draws.
#include "shell/views/MorvaneView.h"

#include "tests/shell/SpeakerViewFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr int kPoints = 40;
} // namespace

class ResponseViewMouseTest : public SpeakerViewTest<CMorvaneView>
{
protected:
    // A flat raw response of kPoints points from 20 Hz to 20 kHz, opened as a file is, and
    // painted once so that the canvas knows the window.
    void OpenFlatRaw(double db)
    {
        doc->m_RawPhase = Column(kPoints, 0.0);
        doc->m_RawFile.TurnOn();
        SetDocumentCurve(&CMorvaneDoc::m_RawMagnitudeDb, std::vector<double>(kPoints, db),
                         kHintRawResponseReplaced);
        Paint();
    }
    // Draws a free-hand path at pixel row y from point iFrom's x to point iTo's x of the
    // curve, through a few points between (Replace Section of Curve Graphically chosen
    // first unless bChosen).
    void DrawPath(const CCurve& curve, long iFrom, long iTo, int y, bool bChosen = false)
    {
        if (!bChosen)
            doc->OnEditReplaceCurveSection();
        const int x0 = PixelOf(curve, iFrom).x, x1 = PixelOf(curve, iTo).x;
        view->OnLButtonDown({x0, y});
        for (int k = 1; k < 4; ++k)
            view->OnMouseMove({x0 + (x1 - x0) * k / 4, y});
        view->OnLButtonUp({x1, y});
    }
    // A new desired curve built from two master points at the level, the first and the last
    // frequency of the raw curve.
    void BuildLevelDesiredCurve(double db)
    {
        doc->OnEditCreateNewDesiredResponseCurve();
        CCurve& making = view->m_NewDesiredCurve;
        making.AddMasterPoint(making.m_pDblPt[0].x, db);
        making.AddMasterPoint(making.m_pDblPt[kPoints - 1].x, db);
        doc->OnEditCreateNewDesiredResponseCurve();
        Paint();
    }
    double DataYOfPixelRow(const CCurve& curve, int y) const
    {
        CPoint p{0, y};
        view->GetGraph().DeviceToLogical(&p);
        return curve.LogicalToData(p.x, p.y).y;
    }
};

TEST_F(ResponseViewMouseTest, AClickBeforeAnyCurveDoesNothing)
{
    view->OnLButtonDown({400, 300});
    EXPECT_TRUE(view->m_CurveEdit.m_ReadyToFollowMode.IsOn());
    EXPECT_TRUE(view->m_CurveEdit.m_FollowingMode.IsOff());
    EXPECT_TRUE(view->m_CurveEdit.m_TooltipsOffMode.IsOff());
    EXPECT_EQ(view->m_CoordDisplay.GetState(), CCoordDisplay::kOff);
}

TEST_F(ResponseViewMouseTest, TheFirstClickFollowsTheOnlyCurveHoweverFarAndMovesOnlyTheReadout)
{
    OpenFlatRaw(0.0);
    view->OnLButtonDown({5, 5});
    CCurveEdit& edit = view->m_CurveEdit;
    EXPECT_EQ(edit.m_pCurveBeingFollowed, &view->m_RawCurve);
    EXPECT_TRUE(edit.m_FollowingMode.IsOn());
    EXPECT_TRUE(edit.m_TooltipsOffMode.IsOn());
    EXPECT_TRUE(edit.m_ReadyToFollowMode.IsOff());
    // Tooltips are off while the readout follows.
    ASSERT_NE(edit.m_ToolTip, nullptr);
    EXPECT_FALSE(edit.m_ToolTip->IsActive());
    EXPECT_EQ(view->m_CoordDisplay.m_strTitle, "Raw Curve");

    view->OnMouseMove(PixelOf(view->m_RawCurve, 20));
    EXPECT_NEAR(view->m_CoordDisplay.m_DataPoint.x, view->m_RawCurve.m_pDblPt[20].x, 0.01);
    EXPECT_NEAR(view->m_CoordDisplay.m_DataPoint.y, 0.0, 1e-9);
    // The graph is on the screen: only the readout is drawn.
    Paint();
    EXPECT_EQ(CurvesDrawnIn(kBlue), 0);
    // A screen that lost the graph (its plot corner is not black) gets the whole graph.
    view->OnMouseMove(PixelOf(view->m_RawCurve, 22));
    Paint(RGB(255, 255, 255));
    EXPECT_EQ(CurvesDrawnIn(kBlue), 1);
    // So does a printer page, whatever the pointer did just before.
    view->OnMouseMove(PixelOf(view->m_RawCurve, 24));
    dc = std::make_unique<CRecordingDC>();
    dc->SetDeviceCaps(TECHNOLOGY, DT_RASPRINTER);
    dc->SetPixelColor(0);
    view->OnDraw(dc.get());
    EXPECT_EQ(CurvesDrawnIn(kBlue), 1);

    // The second click freezes the readout and turns the tooltips on again.
    view->OnLButtonDown({5, 5});
    EXPECT_EQ(view->m_CoordDisplay.GetState(), CCoordDisplay::kFrozen);
    EXPECT_TRUE(edit.m_ToolTip->IsActive());
    EXPECT_TRUE(edit.m_ReadyToFollowMode.IsOn());

    // "Turn off Display Coordinates Only" clears it.
    view->OnTurnOffDisplayCoordinates();
    Paint();
    EXPECT_EQ(view->m_CoordDisplay.GetState(), CCoordDisplay::kOff);
    EXPECT_EQ(edit.m_pCurveBeingFollowed, nullptr);
}

// A window so small that the view's font keeps its readable size, and the strips round
// the plot are wider: the readout reads the curve where the pointer is on it.
TEST_F(ResponseViewMouseTest, OnASmallWindowTheReadoutStillReadsTheCurveUnderThePointer)
{
    view->resize(312, 218);
    std::vector<double> db;
    for (int i = 0; i < kPoints; ++i)
        db.push_back(-20.0 + i);
    doc->m_RawPhase = Column(kPoints, 0.0);
    doc->m_RawFile.TurnOn();
    SetDocumentCurve(&CMorvaneDoc::m_RawMagnitudeDb, db, kHintRawResponseReplaced);
    Paint();
    const CRect& plot = view->GetGraph().m_PlotRegion.m_Rect;
    EXPECT_GT(plot.left, 220);
    EXPECT_GT(plot.bottom, 220);
    view->OnLButtonDown({5, 5});
    ASSERT_EQ(view->m_CurveEdit.m_pCurveBeingFollowed, &view->m_RawCurve);
    for (const long i : {5L, 20L, 34L})
    {
        view->OnMouseMove(PixelOf(view->m_RawCurve, i));
        const CDoublePoint& point = view->m_RawCurve.m_pDblPt[i];
        // A pixel is 0.011 of a decade across; the curve climbs 13 dB a decade.
        EXPECT_NEAR(view->m_CoordDisplay.m_DataPoint.x, point.x, 0.02) << i;
        EXPECT_NEAR(view->m_CoordDisplay.m_DataPoint.y, point.y, 0.5) << i;
    }
}

TEST_F(ResponseViewMouseTest, ClickedMasterPointsBuildTheNewDesiredCurve)
{
    OpenFlatRaw(0.0);
    doc->OnEditCreateNewDesiredResponseCurve();
    ASSERT_TRUE(view->IsNewCurveModeOn());
    CNewCurveMode& newCurve = view->m_CurveEdit.m_NewCurveMode;

    // One master point draws nothing; the second asks for the master points alone.
    // Left of the plot area: a master point beyond the data window, not clamped.
    view->OnLButtonDown({1, 250});
    EXPECT_LT(view->m_NewDesiredCurve.GetMasterPoint(0).x, view->GetDataWindow().left);
    EXPECT_EQ(view->GetNewCurveMasterPointCount(), 1);
    EXPECT_TRUE(newCurve.m_DrawPendingMode.IsOff());
    view->OnLButtonDown({PixelOf(view->m_RawCurve, kPoints - 1).x, 100});
    EXPECT_EQ(view->GetNewCurveMasterPointCount(), 2);
    EXPECT_TRUE(newCurve.m_DrawPendingMode.IsOn());
    Paint();
    EXPECT_EQ(CurvesDrawnIn(kBlue), 0);
    EXPECT_TRUE(newCurve.m_DrawPendingMode.IsOff());

    doc->OnEditCreateNewDesiredResponseCurve();
    EXPECT_FALSE(view->IsNewCurveModeOn());
    const std::vector<double> desired = Values(doc->m_DesiredResponse);
    ASSERT_EQ(desired.size(), std::size_t(kPoints));
    for (long i = 0; i < kPoints; ++i)
        EXPECT_DOUBLE_EQ(desired[std::size_t(i)], view->m_DesiredCurve.m_pDblPt[i].y) << i;
    EXPECT_NEAR(desired.back(), view->m_DesiredCurve.GetMasterPoint(1).y, 0.5);
    EXPECT_GT(desired.back(), desired[0]);
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn());

    // A click on the new curve: the readout names it.
    Paint();
    view->OnLButtonDown(PixelOf(view->m_DesiredCurve, kPoints / 2));
    EXPECT_EQ(view->m_CurveEdit.m_pCurveBeingFollowed, &view->m_DesiredCurve);
    EXPECT_EQ(view->m_CoordDisplay.m_strTitle, "Desired Response Curve");
}

// A desired curve built from master points on a flat response at 85 dB, one of them at
// 79.43 dB in a view whose range begins at 80 dB, or at 95.57 dB in one whose range ends at
// 90 dB: there the curve runs past the plot area. The readout that follows it shows a value
// only where the curve is drawn (past its ends, that end's) and the curve's own value, with
// the crosshair on the edge of the plot area where the curve runs past it (it stood above
// the plot area where the curve ran above it), not the value of the line drawn along it.
TEST_F(ResponseViewMouseTest, TheReadoutShowsTheCurvesValueOnlyWhereTheCurveIsDrawn)
{
    const struct
    {
        const char* name;
        double low, high; // the view's range
        double point;     // the master point past it
    } ranges[] = {{"below the view", 80.0, 100.0, 79.43}, {"above the view", 70.0, 90.0, 95.57}};
    for (const auto& range : ranges)
    {
        SCOPED_TRACE(range.name);
        OpenFlatRaw(85.0);
        PaintWithRange(0, range.low, range.high, 10.0, 24000.0);
        doc->OnEditCreateNewDesiredResponseCurve();
        CCurve& making = view->m_NewDesiredCurve;
        for (const long i : {0L, 20L, kPoints - 1L})
            making.AddMasterPoint(making.m_pDblPt[i].x, i == 20 ? range.point : 85.0);
        doc->OnEditCreateNewDesiredResponseCurve();
        Paint();
        const CCurve& desired = view->m_DesiredCurve;
        ASSERT_TRUE(view->AreDesiredCurvesShown());
        ASSERT_NEAR(desired.m_pDblPt[20].y, range.point, 1e-9);
        view->OnLButtonDown(PixelOf(desired, 5));
        ASSERT_EQ(view->m_CurveEdit.m_pCurveBeingFollowed, &desired);

        const CRect& plot = view->GetGraph().m_PlotRegion.m_Rect;
        const CCoordDisplay& coord = view->m_CoordDisplay;
        const double first = desired.m_pDblPt[0].x, last = desired.m_pDblPt[kPoints - 1].x;
        const struct
        {
            const char* name;
            double x;     // the pointer's
            double readX; // the readout's; NAN: the pointer's, as the canvas maps it
            double readY;
        } moves[] = {
            {"left of the curve", std::log10(14.0), first, 85.0},
            {"at the master point past the view", desired.m_pDblPt[20].x, NAN, range.point},
            {"right of the curve", std::log10(22000.0), last, 85.0},
        };
        for (const auto& move : moves)
        {
            SCOPED_TRACE(move.name);
            const CPoint pixel =
                CanvasToPixel(view->GetGraph(), desired.DataToLogical({move.x, 85.0}));
            view->OnMouseMove(pixel);
            const CDoublePoint& read = coord.m_DataPoint;
            if (std::isnan(move.readX))
                EXPECT_NEAR(read.x, move.x, 0.01);
            else
                EXPECT_DOUBLE_EQ(read.x, move.readX);
            EXPECT_DOUBLE_EQ(read.y, desired.DataYAtX(read.x));
            EXPECT_NEAR(read.y, move.readY, 0.05);
            const CPoint at = desired.DataToLogical(read);
            EXPECT_EQ(coord.m_CrosshairPoint.x, at.x);
            EXPECT_EQ(coord.m_CrosshairPoint.y, std::clamp(at.y, plot.bottom, plot.top));
        }
        view->OnLButtonDown(PixelOf(desired, 5)); // the readout let go
    }
}

// The master points of a curve being drawn stand where they were clicked on every surface
// the view is drawn on: the screen, and a printed page (Print, Print Preview and a PDF draw
// the same page) upright or across, at any level and window size. They were drawn on a
// page with the screen's plot area, 16 dB below where they were clicked at 85 dB.
TEST_F(ResponseViewMouseTest, MasterPointsBeingClickedStandWhereClickedOnTheScreenAndOnAPage)
{
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    const long clicked[] = {5, 20, 35};
    const struct
    {
        int width, height;
    } sizes[] = {{800, 600}, {312, 218}, {1600, 500}};
    const struct
    {
        const char* name;
        int technology, width, height;
    } surfaces[] = {{"screen", DT_RASDISPLAY, 0, 0},
                    {"landscape page", DT_RASPRINTER, 6600, 5100},
                    {"portrait page", DT_RASPRINTER, 5100, 6600}};
    for (const auto& size : sizes)
        for (const double level : {85.0, 0.0, -42.5})
        {
            const std::string where = std::to_string(size.width) + "x" +
                                      std::to_string(size.height) + " at " + std::to_string(level) +
                                      " dB";
            // A view of its own: a curve built before would count in the automatic scaling.
            view = std::make_unique<CMorvaneView>(*doc);
            view->resize(size.width, size.height);
            view->OnInitialUpdate();
            OpenFlatRaw(level);
            // A pixel of the screen, in dB and in decades: how near a click can come.
            const CPoint first = PixelOf(view->m_RawCurve, clicked[0]);
            const double dbPerPixel = std::abs(DataYOfPixelRow(view->m_RawCurve, first.y) -
                                               DataYOfPixelRow(view->m_RawCurve, first.y + 1));
            const double decadesPerPixel =
                view->m_RawCurve
                    .LogicalToData(
                        2 * view->GetGraph().GetWidth() / view->GetGraph().GetDeviceWidth(), 0)
                    .x -
                view->m_RawCurve.LogicalToData(0, 0).x;
            doc->OnEditCreateNewDesiredResponseCurve();
            ASSERT_TRUE(view->IsNewCurveModeOn()) << where;
            for (const long i : clicked)
                view->OnLButtonDown(PixelOf(view->m_RawCurve, i));
            ASSERT_EQ(view->GetNewCurveMasterPointCount(), 3) << where;
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(view->m_NewDesiredCurve.GetMasterPoint(k).y, level, dbPerPixel)
                    << where << ", master point " << k;
            for (const auto& surface : surfaces)
            {
                SCOPED_TRACE(where + " on the " + surface.name);
                dc = std::make_unique<CRecordingDC>();
                dc->SetDeviceCaps(TECHNOLOGY, surface.technology);
                if (surface.technology == DT_RASPRINTER)
                {
                    dc->SetDeviceCaps(HORZRES, surface.width);
                    dc->SetDeviceCaps(VERTRES, surface.height);
                }
                view->OnDraw(dc.get());
                // The master points' line, read back through the measured curve as drawn on
                // this surface.
                std::vector<CPoint> line;
                for (const CRecordingDC::Call& call : dc->CallsOf(CRecordingDC::Op::Polyline))
                    if (call.pen.GetColor() == kBlack && call.points.size() == 3)
                        line = call.points;
                ASSERT_EQ(line.size(), 3u);
                for (int k = 0; k < 3; ++k)
                {
                    const CDoublePoint at = view->m_RawCurve.LogicalToData(line[k].x, line[k].y);
                    EXPECT_NEAR(at.y, level, dbPerPixel) << "master point " << k;
                    EXPECT_NEAR(at.x, view->m_RawCurve.m_pDblPt[clicked[k]].x, decadesPerPixel)
                        << "master point " << k;
                }
            }
            doc->OnEditCreateNewDesiredResponseCurve(); // finished
            EXPECT_FALSE(view->IsNewCurveModeOn()) << where;
        }
}

TEST_F(ResponseViewMouseTest, AFreeHandPathReplacesTheSameSectionInEitherDirection)
{
    const struct
    {
        long iFrom, iTo;
    } paths[] = {{10, 25}, {25, 10}};
    for (const auto& path : paths)
    {
        OpenFlatRaw(0.0);
        doc->m_RawFile.m_ChangedMode.TurnOff();
        const int row = 200;
        const double level = DataYOfPixelRow(view->m_RawCurve, row);
        DrawPath(view->m_RawCurve, path.iFrom, path.iTo, row);

        EXPECT_TRUE(doc->m_ReplaceSectionMode.IsOff());
        EXPECT_EQ(view->m_CurveEdit.GetState(), CCurveEdit::kNormal);
        const std::vector<double> raw = Values(doc->m_RawMagnitudeDb);
        ASSERT_EQ(raw.size(), std::size_t(kPoints));
        for (long i = 0; i < kPoints; ++i)
        {
            EXPECT_DOUBLE_EQ(view->m_RawCurve.m_pDblPt[i].y, raw[std::size_t(i)]) << i;
            if (i >= 12 && i <= 23)
            {
                EXPECT_NEAR(raw[std::size_t(i)], level, 1e-9) << i << " from " << path.iFrom;
            }
            else if (i < 9 || i > 26)
            {
                EXPECT_EQ(raw[std::size_t(i)], 0.0) << i << " from " << path.iFrom;
            }
        }
        // The complex response follows the edited magnitudes.
        EXPECT_NEAR(std::abs(ComplexValues(doc->m_RawResponse)[15]), std::pow(10.0, level / 20.0),
                    1e-9);
        EXPECT_TRUE(doc->m_RawFile.m_ChangedMode.IsOn());
    }
}

// Replace Section of Curve Graphically chosen before a calculation is given up when the
// calculation starts, which designs from the curves as they are: a path drawn over the raw
// curve while the passes run changes no curve, and the command is disabled and unchecked
// until the end.
TEST_F(ResponseViewMouseTest, ASectionReplacementNotYetDrawnEndsWhenACalculationStarts)
{
    Prepare({{1000.0, 8.0}});
    Paint();
    doc->OnEditReplaceCurveSection();
    ASSERT_TRUE(doc->OnUpdateEditReplaceCurveSection().bChecked);
    const std::vector<double> raw = Values(doc->m_RawMagnitudeDb);
    const std::vector<double> shown = YValues(view->m_RawCurve);
    CCommandState during{true, true};
    CActionPump pump;
    pump.action = [&]
    {
        during = doc->OnUpdateEditReplaceCurveSection();
        const int y = PixelOf(view->m_RawCurve, 50).y - 40;
        const int x0 = PixelOf(view->m_RawCurve, 30).x, x1 = PixelOf(view->m_RawCurve, 70).x;
        view->OnLButtonDown({x0, y});
        for (int k = 1; k < 4; ++k)
            view->OnMouseMove({x0 + (x1 - x0) * k / 4, y});
        view->OnLButtonUp({x1, y});
    };
    {
        CScopedPump scoped(&pump);
        doc->OnCalculateModifiedResponse();
    }
    ASSERT_FALSE(pump.bPending);
    EXPECT_FALSE(during.bEnabled);
    EXPECT_FALSE(during.bChecked);
    EXPECT_EQ(Values(doc->m_RawMagnitudeDb), raw);
    EXPECT_EQ(YValues(view->m_RawCurve), shown);
    EXPECT_EQ(view->m_CurveEdit.GetState(), CCurveEdit::kNormal);
    EXPECT_TRUE(doc->OnUpdateEditReplaceCurveSection().bEnabled);
    EXPECT_FALSE(doc->OnUpdateEditReplaceCurveSection().bChecked);
}

TEST_F(ResponseViewMouseTest, APathOverABoundOrTheModifiedCurveGoesWhereTheCurveBelongs)
{
    OpenFlatRaw(0.0);
    doc->m_ModifiedResponse = Column(kPoints, -20.0);
    doc->UpdateAllViews(nullptr, kHintFiltersDrawnOrRestart);
    Paint();
    const std::vector<double> rawBefore = Values(doc->m_RawMagnitudeDb);
    const int row = PixelOf(view->m_ModifiedCurve, 15).y;
    DrawPath(view->m_ModifiedCurve, 10, 20, row + 4);
    EXPECT_NE(view->m_ModifiedCurve.m_pDblPt[15].y, -20.0);
    EXPECT_EQ(Values(doc->m_ModifiedResponse), std::vector<double>(kPoints, -20.0));
    EXPECT_EQ(Values(doc->m_RawMagnitudeDb), rawBefore);

    // Desired response curves from their master points; a path over the upper bound
    // changes the document's upper tolerance.
    doc->m_dUpperToleranceDb = 3.0;
    doc->m_dLowerToleranceDb = -3.0;
    BuildLevelDesiredCurve(10.0);
    doc->m_DesiredCurveFile.m_ChangedMode.TurnOff();
    const int upperRow = PixelOf(view->m_UpperBoundCurve, 15).y;
    DrawPath(view->m_UpperBoundCurve, 10, 20, upperRow - 2);
    const std::vector<double> upper = Values(doc->m_UpperTolerance);
    EXPECT_GT(upper[15], 13.0);
    EXPECT_DOUBLE_EQ(upper[0], 13.0);
    EXPECT_EQ(Values(doc->m_LowerTolerance)[15], 7.0);
    EXPECT_TRUE(doc->m_DesiredCurveFile.m_ChangedMode.IsOn());
}

TEST_F(ResponseViewMouseTest, TooltipsNameACurveOnlyNearItAndGoWhenThePointerMoves)
{
    OpenFlatRaw(0.0);
    const CPoint onCurve = PixelOf(view->m_RawCurve, 20);
    const struct
    {
        int dy; // pixels from the curve
        const char* pText;
    } cases[] = {{0, "Raw Curve"}, {5, "Raw Curve"}, {150, ""}};
    for (const auto& c : cases)
    {
        view->OnMouseMove({onCurve.x, onCurve.y + c.dy});
        EXPECT_EQ(view->GetToolTipText({0, 0}), c.pText) << c.dy;
    }
    view->OnMouseMove(onCurve);
    ASSERT_EQ(view->GetToolTipText({0, 0}), "Raw Curve");
    EXPECT_TRUE(view->GetPointer().IsToolTipTimerRunning());
    // The pointer rests: the tip stays.
    view->OnTimer(1);
    EXPECT_TRUE(view->GetPointer().IsToolTipTimerRunning());
    // It moved: the timer ends and the tooltip is switched off and on again.
    view->OnMouseMove({onCurve.x + 3, onCurve.y});
    view->OnTimer(1);
    EXPECT_FALSE(view->GetPointer().IsToolTipTimerRunning());
    EXPECT_TRUE(view->m_CurveEdit.m_ToolTip->IsActive());
}

// An update of the view (here the settings applied) leaves a readout that follows the
// pointer following it: the next movement moves it along the curve.
TEST_F(ResponseViewMouseTest, AnUpdateLeavesTheReadoutFollowingThePointer)
{
    OpenFlatRaw(0.0);
    view->OnLButtonDown(PixelOf(view->m_RawCurve, 5));
    ASSERT_TRUE(view->m_CurveEdit.m_TooltipsOffMode.IsOn());
    view->OnUpdate(nullptr, kHintSettingsApplied);
    EXPECT_TRUE(view->m_CurveEdit.m_TooltipsOffMode.IsOn());
    EXPECT_TRUE(view->m_CurveEdit.m_ReadyToFollowMode.IsOff());
    Paint();
    view->OnMouseMove(PixelOf(view->m_RawCurve, 30));
    EXPECT_NEAR(view->m_CoordDisplay.m_DataPoint.x, view->m_RawCurve.m_pDblPt[30].x, 0.01);
    EXPECT_EQ(view->m_CurveEdit.m_pCurveBeingFollowed, &view->m_RawCurve);
}

// A readout on a curve the view no longer draws goes off with its box at the next paint; one
// on a curve it still draws stays. Create New Desired Response Curve hides the desired
// curves while the new one is clicked, and shows them again when it ends without one.
TEST_F(ResponseViewMouseTest, AReadoutGoesWithACurveTheViewNoLongerDraws)
{
    OpenFlatRaw(0.0);
    BuildLevelDesiredCurve(10.0);
    const auto freezeOn = [this](const CCurve& curve)
    {
        view->OnLButtonDown(PixelOf(curve, 20));
        view->OnLButtonDown(PixelOf(curve, 20));
        Paint();
        // Frozen: shown, no longer following the pointer.
        ASSERT_EQ(view->m_CurveEdit.m_pCurveBeingFollowed, &curve);
        ASSERT_TRUE(view->m_CoordDisplay.IsActive());
        ASSERT_TRUE(view->m_CurveEdit.m_TooltipsOffMode.IsOff());
    };
    freezeOn(view->m_DesiredCurve);
    doc->OnEditCreateNewDesiredResponseCurve();
    ASSERT_TRUE(view->IsNewCurveModeOn());
    Paint();
    EXPECT_EQ(view->m_CoordDisplay.GetState(), CCoordDisplay::kOff);
    EXPECT_EQ(view->m_CurveEdit.m_pCurveBeingFollowed, nullptr);
    EXPECT_FALSE(HasText("Desired Response Curve"));

    // Ended without a point: the desired curves are drawn again.
    doc->OnEditCreateNewDesiredResponseCurve();
    EXPECT_FALSE(view->IsNewCurveModeOn());
    Paint();
    EXPECT_EQ(CurvesDrawnIn(RGB(255, 0, 255)), 2);
    EXPECT_TRUE(view->m_DesiredCurveMode.IsOn());

    freezeOn(view->m_RawCurve);
    doc->OnEditCreateNewDesiredResponseCurve();
    Paint();
    EXPECT_EQ(view->m_CurveEdit.m_pCurveBeingFollowed, &view->m_RawCurve);
    EXPECT_TRUE(view->m_CoordDisplay.IsActive());
    EXPECT_TRUE(HasText("Raw Curve"));
}

// Replace Section of Curve Graphically, chosen and not yet drawn, outlives an update of the
// views from another window (a mark, Draw Filters, the settings): the path drawn next
// replaces the section.
TEST_F(ResponseViewMouseTest, ASectionReplacementChosenOutlivesAnUpdate)
{
    for (const int hint : {kHintSettingsApplied, kHintFiltersDrawnOrRestart, kHintCurvesChanged})
    {
        OpenFlatRaw(0.0);
        doc->m_ModifiedResponse = Column(kPoints, -20.0);
        doc->OnEditReplaceCurveSection();
        doc->UpdateAllViews(nullptr, hint);
        Paint();
        ASSERT_TRUE(doc->OnUpdateEditReplaceCurveSection().bChecked) << hint;
        const int row = 200;
        const double level = DataYOfPixelRow(view->m_RawCurve, row);
        DrawPath(view->m_RawCurve, 10, 25, row, true);
        EXPECT_NEAR(Values(doc->m_RawMagnitudeDb)[15], level, 1e-9) << hint;
        EXPECT_TRUE(doc->m_ReplaceSectionMode.IsOff()) << hint;
    }
}

// Escape in the view gives up Replace Section of Curve Graphically chosen and not yet drawn:
// the command is no longer checked and a path drawn next changes nothing. Without anything
// to give up, Escape does nothing here.
TEST_F(ResponseViewMouseTest, EscapeGivesUpASectionReplacementNotYetDrawn)
{
    const auto pressEscape = [this]
    {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &escape);
        return escape.isAccepted();
    };
    OpenFlatRaw(0.0);
    doc->m_RawFile.m_ChangedMode.TurnOff();
    doc->OnEditReplaceCurveSection();
    ASSERT_TRUE(doc->OnUpdateEditReplaceCurveSection().bChecked);
    EXPECT_TRUE(pressEscape());
    EXPECT_FALSE(doc->OnUpdateEditReplaceCurveSection().bChecked);
    EXPECT_EQ(view->m_CurveEdit.GetState(), CCurveEdit::kNormal);
    DrawPath(view->m_RawCurve, 10, 25, 200, true);
    EXPECT_EQ(Values(doc->m_RawMagnitudeDb), std::vector<double>(kPoints, 0.0));
    EXPECT_TRUE(doc->m_RawFile.m_ChangedMode.IsOff());
    EXPECT_FALSE(pressEscape()) << "Escape was taken with nothing to give up";
}

// Every way out of a free-hand path in the middle of its drag leaves nothing of it drawn
// and gives the replacement up, the raw curve as it was: Escape, a right click, the window
// losing the keyboard, a move that comes without the button (the release went elsewhere),
// and commands that end it (a calculation, a new desired curve begun). Escape left the
// path on the plot until something else repainted it. The view is shown, pressed, moved
// and keyed through real events, and what it shows is read from its own picture.
TEST_F(ResponseViewMouseTest, EveryWayOutOfADragLeavesNothingDrawn)
{
    constexpr QRgb kGreen = qRgb(0, 255, 0); // the free-hand path's colour
    const auto greenPixels = [this]
    {
        const QImage& picture = view->RetainedImage();
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += picture.pixel(x, y) == kGreen ? 1 : 0;
        return n;
    };
    const auto sendMove = [this](QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view.get(), &move);
    };
    QWidget other;
    other.resize(200, 100);
    const struct
    {
        const char* name;
        std::function<void(QPoint)> wayOut; // the pointer where the path is
    } ways[] = {
        {"Escape", [this](QPoint) { QTest::keyClick(view.get(), Qt::Key_Escape); }},
        {"a right click",
         [this](QPoint at) { QTest::mousePress(view.get(), Qt::RightButton, {}, at); }},
        {"another window active",
         [&other](QPoint)
         {
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         }},
        {"a move without the button",
         [&](QPoint at) { sendMove(at + QPoint(5, 0), Qt::NoButton); }},
        {"a calculation", [this](QPoint) { doc->OnCalculateModifiedResponse(); }},
        {"Create New Desired Response Curve",
         [this](QPoint) { doc->OnEditCreateNewDesiredResponseCurve(); }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.name);
        other.hide();
        Prepare({{1000.0, 8.0}});
        doc->m_RawFile.m_ChangedMode.TurnOff();
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        view->Redraw(true);
        QTest::qWait(20);
        ASSERT_EQ(greenPixels(), 0);
        const std::vector<double> raw = Values(doc->m_RawMagnitudeDb);
        doc->OnEditReplaceCurveSection();
        ASSERT_TRUE(doc->OnUpdateEditReplaceCurveSection().bChecked);
        const int y = PixelOf(view->m_RawCurve, 50).y - 60;
        const int x0 = PixelOf(view->m_RawCurve, 30).x, x1 = PixelOf(view->m_RawCurve, 70).x;
        QTest::mousePress(view.get(), Qt::LeftButton, {}, {x0, y});
        for (int k = 1; k <= 4; ++k)
            sendMove({x0 + (x1 - x0) * k / 4, y + 3 * k}, Qt::LeftButton);
        QTest::qWait(20);
        ASSERT_GT(greenPixels(), 0) << "no path drawn";
        if (std::string(way.name) == "Escape")
        {
            EXPECT_TRUE(view->RetainedImage().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                                   "/response_view_drag.png"));
        }
        ASSERT_TRUE(view->IsDrawingSection());
        way.wayOut({x1, y + 12});
        QTest::qWait(50);
        EXPECT_EQ(greenPixels(), 0) << "the path stays drawn";
        EXPECT_FALSE(view->IsDrawingSection());
        EXPECT_FALSE(doc->OnUpdateEditReplaceCurveSection().bChecked);
        // The release that may still come changes nothing.
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, {x1, y + 12});
        QTest::qWait(20);
        EXPECT_EQ(greenPixels(), 0);
        EXPECT_EQ(Values(doc->m_RawMagnitudeDb), raw);
        EXPECT_TRUE(doc->m_RawFile.m_ChangedMode.IsOff());
        view->Redraw(true);
        view->m_CurveEdit.m_NewCurveMode.TurnOff();
        doc->GiveUpEditing();
    }
    EXPECT_TRUE(view->RetainedImage().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                           "/response_view_drag_given_up.png"));
}

// Replace Section of Curve Graphically in the middle of a new desired curve would not
// replace (the clicks are master points): it is disabled, and refused when asked anyway, so
// it never shows itself chosen while the next drag adds a master point. Begun while a
// replacement is chosen, a new curve gives the replacement up. Once the new curve is built
// Replace works again.
TEST_F(ResponseViewMouseTest, ReplaceIsNotOfferedWhileANewCurveIsInTheMaking)
{
    OpenFlatRaw(0.0);
    doc->m_DesiredCurveFile.TurnOff();
    ASSERT_TRUE(doc->OnUpdateEditReplaceCurveSection().bEnabled);
    doc->OnEditCreateNewDesiredResponseCurve();
    ASSERT_TRUE(view->IsNewCurveModeOn());
    EXPECT_FALSE(doc->OnUpdateEditReplaceCurveSection().bEnabled);
    doc->OnEditReplaceCurveSection();
    EXPECT_FALSE(doc->OnUpdateEditReplaceCurveSection().bChecked);
    EXPECT_EQ(view->m_CurveEdit.GetState(), CCurveEdit::kNormal);
    // A drag: one master point, where the press was.
    const CPoint at = PixelOf(view->m_RawCurve, 10);
    view->OnLButtonDown(at);
    view->OnMouseMove({at.x + 30, at.y});
    view->OnLButtonUp({at.x + 30, at.y});
    EXPECT_EQ(view->GetNewCurveMasterPointCount(), 1);
    view->OnLButtonDown(PixelOf(view->m_RawCurve, 30));
    doc->OnEditCreateNewDesiredResponseCurve();
    ASSERT_FALSE(view->IsNewCurveModeOn());
    EXPECT_TRUE(doc->OnUpdateEditReplaceCurveSection().bEnabled);

    // Replace chosen, then a new curve begun: the replacement goes, the clicks are points.
    doc->OnEditReplaceCurveSection();
    ASSERT_TRUE(doc->OnUpdateEditReplaceCurveSection().bChecked);
    doc->m_DesiredCurveFile.TurnOff();
    doc->OnEditCreateNewDesiredResponseCurve();
    ASSERT_TRUE(view->IsNewCurveModeOn());
    EXPECT_FALSE(doc->OnUpdateEditReplaceCurveSection().bChecked);
    EXPECT_EQ(view->m_CurveEdit.GetState(), CCurveEdit::kNormal);
    view->OnLButtonDown(PixelOf(view->m_RawCurve, 5));
    EXPECT_EQ(view->GetNewCurveMasterPointCount(), 1);
}
