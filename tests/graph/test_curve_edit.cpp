#include "AssertionCapture.h"
#include "EditScene.h"
#include "framework/core/RecordingDC.h"
#include "framework/core/Window.h"
#include "graph/BasicGraph.h"
#include "graph/CoordDisplay.h"
#include "graph/Curve.h"
#include "graph/CurveEdit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class CurveEditTest : public ::testing::Test, public CEditScene
{
protected:
    CurveEditTest() : client(800, 600)
    {
        graph.Draw(&client, &dc);
        AttachView(&client, 0);
        curve.Layout(220, 220, 4000, 3000, &dataWindow);
        EXPECT_TRUE(edit.m_InitializedMode.IsOn());
    }

    static CPoint Pixel(double x, double y) { return EditPixel(x, y); }

    std::vector<double> Ys() const
    {
        std::vector<double> out;
        for (int i = 0; i < 9; ++i)
            out.push_back(std::round(curve.m_pDblPt[i].y * 10) / 10);
        return out;
    }

    void DrawSection(const std::vector<CDoublePoint>& path)
    {
        ASSERT_TRUE(edit.BeginNewCurve(100, 2, PS_SOLID, 0x00FF00, 1, 0));
        ASSERT_TRUE(edit.OnLButtonDown(Pixel(path.front().x, path.front().y)));
        for (std::size_t i = 1; i + 1 < path.size(); ++i)
            edit.OnMouseMove(Pixel(path[i].x, path[i].y));
        ASSERT_TRUE(edit.OnLButtonUp(Pixel(path.back().x, path.back().y),
                                     &graph.m_PlotRegion.m_Rect, &dataWindow));
        EXPECT_TRUE(edit.IsNewCurveComplete());
        EXPECT_EQ(&curve, edit.GetCurveBeingEdited());
    }

    CFixedWindow client;
    CRecordingDC dc;
};

struct MergeCase
{
    const char* name;
    std::vector<CDoublePoint> path;
    std::vector<double> expected;
};

class CurveEditMerge : public CurveEditTest, public ::testing::WithParamInterface<MergeCase>
{
};
} // namespace

TEST_P(CurveEditMerge, MergesTheDrawnSection)
{
    DrawSection(GetParam().path);
    EXPECT_EQ(GetParam().expected, Ys());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(i + 1.0, curve.m_pDblPt[i].x); // x never changes
}

INSTANTIATE_TEST_SUITE_P(
    Sections, CurveEditMerge,
    ::testing::Values(
        MergeCase{"LeftToRight", {{2.5, 5}, {4.0, 5}, {6.5, 5}}, {0, 0, 5, 5, 5, 5, 0, 0, 0}},
        MergeCase{"RightToLeft", {{6.5, 5}, {4.0, 5}, {2.5, 5}}, {0, 0, 5, 5, 5, 5, 0, 0, 0}},
        MergeCase{"PressAndReleaseOnly", {{2.5, 5}, {6.5, 5}}, {0, 0, 5, 5, 5, 5, 0, 0, 0}},
        MergeCase{"OverhangsTheStart", {{0.5, 5}, {2.0, 5}, {3.5, 5}}, {5, 5, 5, 0, 0, 0, 0, 0, 0}},
        MergeCase{
            "OverhangsTheEnd", {{6.5, -5}, {8.0, -5}, {9.8, -5}}, {0, 0, 0, 0, 0, 0, -5, -5, -5}},
        // Entirely beyond the curve's last point: only that point takes the section's end.
        MergeCase{"BeyondTheEnd", {{9.3, 5}, {9.8, 5}}, {0, 0, 0, 0, 0, 0, 0, 0, 5}},
        MergeCase{"BeforeTheStart", {{0.2, 5}, {0.8, 5}}, {5, 0, 0, 0, 0, 0, 0, 0, 0}},
        MergeCase{"BetweenTwoPoints", {{3.2, 5}, {3.8, 5}}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // A sloped section: every point in the span takes the line's y at its x.
        MergeCase{"Sloped", {{2.0, 0}, {6.0, 8}}, {0, 0, 2, 4, 6, 8, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurveEditTest, MovesAddPointsOnlyWhenThePointerMovesAndWithinCapacity)
{
    ASSERT_TRUE(edit.BeginNewCurve(4, 2, PS_SOLID, 0x00FF00, 1, 0));
    EXPECT_FALSE(edit.OnMouseMove({10, 10})); // nothing pressed yet
    EXPECT_FALSE(edit.OnLButtonUp({10, 10}, &graph.m_PlotRegion.m_Rect, &dataWindow));
    ASSERT_TRUE(edit.OnLButtonDown({100, 300}));
    EXPECT_FALSE(edit.OnLButtonDown({100, 300})); // only the first press counts
    EXPECT_FALSE(edit.OnMouseMove({100, 300}));   // same position
    EXPECT_TRUE(edit.OnMouseMove({110, 300}));
    EXPECT_TRUE(edit.OnMouseMove({120, 300}));
    EXPECT_TRUE(edit.OnMouseMove({130, 300})); // capacity reached: dropped
    EXPECT_EQ(3, edit.GetPointsDrawn());
    CRecordingDC draw;
    EXPECT_TRUE(edit.DrawTemporaryCurve(&draw));
    const auto lines = draw.CallsOf(CRecordingDC::Op::Polyline);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ((std::vector<CPoint>{{500, 1500}, {550, 1500}, {600, 1500}}), lines[0].points);
    EXPECT_EQ(0x00FF00u, lines[0].pen.GetColor());
    EXPECT_TRUE(edit.OnLButtonUp({140, 300}, &graph.m_PlotRegion.m_Rect, &dataWindow));
    EXPECT_EQ(3, edit.GetTemporaryCurve()->GetTotalPoints()); // the release was dropped too
    EXPECT_FALSE(edit.OnMouseMove({150, 300}));               // done
    EXPECT_TRUE(edit.EndNewCurve());
    EXPECT_EQ(CCurveEdit::kNormal, edit.GetState());
    EXPECT_FALSE(edit.OnLButtonDown({100, 300}));
    EXPECT_FALSE(edit.DrawTemporaryCurve(&draw));
}

TEST_F(CurveEditTest, NearestCurveSkipsHiddenCurvesAndPrefersTheFirstOfEquals)
{
    CCurve other;
    other.Create(9, 2, PS_SOLID, 0, 1, 0, 1, 0, true, true, "Other");
    for (int i = 0; i < 9; ++i)
        other.m_pDblPt[i] = {i + 1.0, 5.0};
    other.Layout(220, 220, 4000, 3000, &dataWindow);
    curves.push_back(&other);
    EXPECT_EQ(&other, edit.FindNearestCurve(Pixel(3, 4).x, Pixel(3, 4).y));
    EXPECT_EQ(&curve, edit.FindNearestCurve(Pixel(3, 2.5).x, Pixel(3, 2.5).y + 100));
    other.Hide();
    EXPECT_EQ(&curve, edit.FindNearestCurve(Pixel(3, 4).x, Pixel(3, 4).y));
    curve.Hide();
    EXPECT_EQ(&curve, edit.FindNearestCurve(Pixel(3, 4).x, Pixel(3, 4).y));
}

TEST_F(CurveEditTest, FollowPointMovesTheActiveCrosshairOntoTheCurve)
{
    AssertionCapture capture;
    EXPECT_FALSE(edit.UpdateFollowPoint(&coord));
    EXPECT_TRUE(capture.reported("m_pCurveBeingFollowed"));
    edit.m_pCurveBeingFollowed = &curve;
    coord.m_DataPoint = {5.0, 0.0};
    EXPECT_TRUE(edit.UpdateFollowPoint(&coord));
    EXPECT_EQ((CPoint{0, 0}), coord.m_CrosshairPoint); // off: not moved
    coord.SetStarting();
    coord.Draw(&dc);
    EXPECT_TRUE(edit.UpdateFollowPoint(&coord));
    EXPECT_EQ((CPoint{2110, 1610}), coord.m_CrosshairPoint);
}

// The crosshair goes where the canvas maps the readout now: a curve laid out last for
// another surface (a printed page, a window of another size) does not take it off, nor
// does a new data window; a curve whose values changed is read again at the readout's x; a
// readout whose x left the data window cannot stand on the curve.
TEST_F(CurveEditTest, FollowPointMapsThroughTheCanvasOfNowAndReadsTheCurveAgain)
{
    edit.m_pCurveBeingFollowed = &curve;
    coord.SetStarting();
    coord.Draw(&dc);
    coord.m_DataPoint = {5.0, 0.0};
    curve.Layout(220, 220, 4000, 5000, &dataWindow);
    ASSERT_TRUE(edit.UpdateFollowPoint(&coord));
    EXPECT_EQ((CPoint{2110, 1610}), coord.m_CrosshairPoint);
    // 139 canvas units a dB as before, from -5 dB.
    dataWindow = {15.0, 0.0, -5.0, 10.0};
    ASSERT_TRUE(edit.UpdateFollowPoint(&coord));
    EXPECT_EQ((CPoint{2110, 915}), coord.m_CrosshairPoint);
    for (int i = 0; i < 9; ++i)
        curve.m_pDblPt[i].y = 2.0;
    ASSERT_TRUE(edit.UpdateFollowPoint(&coord));
    EXPECT_DOUBLE_EQ(2.0, coord.m_DataPoint.y);
    EXPECT_EQ((CPoint{2110, 1193}), coord.m_CrosshairPoint);
    coord.m_DataPoint.x = 10.5;
    EXPECT_FALSE(edit.UpdateFollowPoint(&coord));
}

namespace
{
// A readout on the scene's curve (points at x = 1 to 9, the window's bottom at -10): the
// curve's values, the x the pointer gives, and where the readout then stands; NAN: nowhere.
struct CReadoutCase
{
    const char* name;
    std::vector<double> ys;
    double x;
    double readX;
    double readY;
    bool bAtTheBottom; // the curve runs below the window there: the crosshair on its edge
};

const std::vector<double> kFlat(9, 0.0);
// Point 5 at -12 dB lies below the window: the line is drawn from point 4 to point 6.
const std::vector<double> kDip = {0, 0, 0, -4, -12, -4, 0, 0, 0};
// The first two points lie below the window: the line drawn begins at point 3.
const std::vector<double> kRisesIntoView = {-14, -12, 0, 0, 0, 0, 0, 0, 0};

const CReadoutCase kReadouts[] = {
    {"OnTheCurve", kFlat, 5.3, 5.3, 0.0, false},
    {"LeftOfItsFirstPoint", kFlat, 0.4, 1.0, 0.0, false},
    {"RightOfItsLastPoint", kFlat, 9.7, 9.0, 0.0, false},
    {"WhereItRunsBelowTheWindow", kDip, 5.0, 5.0, -12.0, true},
    {"BesideAPointBelowTheWindow", kDip, 4.5, 4.5, -8.0, false},
    {"LeftOfWhereItComesIntoView", kRisesIntoView, 1.5, 3.0, 0.0, false},
    {"NotDrawnAnywhere", std::vector<double>(9, -11.0), 5.0, NAN, NAN, false},
};

class CurveReadout : public CurveEditTest, public ::testing::WithParamInterface<CReadoutCase>
{
protected:
    void SetUp() override
    {
        const CReadoutCase& c = GetParam();
        for (int i = 0; i < 9; ++i)
            curve.m_pDblPt[i].y = c.ys[std::size_t(i)];
        curve.Layout(220, 220, 4000, 3000, &dataWindow);
        edit.m_pCurveBeingFollowed = &curve;
        coord.SetStarting();
        coord.Draw(&dc);
    }
    // The readout stands where the case says, its crosshair on the curve's value (or on the
    // bottom of the plot, where the curve runs below the window).
    void ExpectReadoutAsTheCaseSays()
    {
        const CReadoutCase& c = GetParam();
        EXPECT_DOUBLE_EQ(coord.m_DataPoint.x, c.readX);
        EXPECT_NEAR(coord.m_DataPoint.y, c.readY, 1e-9);
        const CPoint value = curve.DataToLogical({c.readX, c.readY});
        EXPECT_EQ(coord.m_CrosshairPoint.x, value.x);
        EXPECT_EQ(coord.m_CrosshairPoint.y, c.bAtTheBottom ? 220 : value.y);
    }
};
} // namespace

// The pointer moving along the curve: the readout shows a value only where the curve is
// drawn (past an end of it, that end's), and the curve's own value, not that of the line
// drawn across points below the window.
TEST_P(CurveReadout, FollowingThePointerReadsTheCurveWhereItIsDrawn)
{
    const CReadoutCase& c = GetParam();
    coord.m_DataPoint = {-1.0, -1.0};
    const bool bRead = edit.FollowAt(c.x, &coord);
    EXPECT_EQ(bRead, !std::isnan(c.readX));
    if (!bRead)
    {
        EXPECT_EQ(coord.m_DataPoint, (CDoublePoint{-1.0, -1.0})) << "the display changed";
        return;
    }
    ExpectReadoutAsTheCaseSays();
}

// A readout left at an x (frozen, or after an update) stands on the curve only where the
// curve is drawn at that x; elsewhere it cannot, and goes off.
TEST_P(CurveReadout, AReadoutLeftAtItsXStandsOnlyWhereTheCurveIsDrawn)
{
    const CReadoutCase& c = GetParam();
    coord.m_DataPoint = {c.x, 3.0};
    const bool bStands = edit.UpdateFollowPoint(&coord);
    EXPECT_EQ(bStands, c.readX == c.x);
    if (bStands)
        ExpectReadoutAsTheCaseSays();
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveReadout, ::testing::ValuesIn(kReadouts),
                         [](const auto& info) { return std::string(info.param.name); });

// A printed page gets the readout as the screen shows it, and the screen's readout stays as
// it was: its state, what it has drawn where, and its crosshair's place, which the next
// pointer movement erases.
TEST_F(CurveEditTest, APageGetsACopyOfTheReadoutAndTheScreenKeepsItsOwn)
{
    edit.m_pCurveBeingFollowed = &curve;
    edit.m_FollowingMode.TurnOn();
    coord.m_DataPoint = {5.0, 0.0};
    coord.m_CrosshairPoint = {2110, 1610};
    coord.SetStarting();
    coord.Draw(&dc);
    coord.SetFrozen();
    CRecordingDC page;
    page.SetDeviceCaps(TECHNOLOGY, DT_RASPRINTER);
    edit.DrawReadout(&page, true);
    EXPECT_EQ(2u, page.CallsOf(CRecordingDC::Op::Polyline).size());
    EXPECT_EQ(1u, page.CallsOf(CRecordingDC::Op::Rectangle).size());
    EXPECT_EQ(CCoordDisplay::kFrozen, coord.GetState());
    EXPECT_EQ(CCoordDisplay::kCrosshairShown, coord.GetDrawn());
    EXPECT_EQ((CPoint{2110, 1610}), coord.GetRememberedPoint());
    EXPECT_EQ((CPoint{2110, 1610}), coord.m_CrosshairPoint);
}

// After a full paint a readout stands on its curve anew, or goes off when the view no
// longer draws its curve or has none to follow.
TEST_F(CurveEditTest, AFullPaintKeepsAReadoutOnlyOnACurveTheViewDraws)
{
    edit.m_pCurveBeingFollowed = &curve;
    edit.m_FollowingMode.TurnOn();
    edit.m_ReadyToFollowMode.TurnOff();
    coord.m_DataPoint = {5.0, 0.0};
    coord.SetStarting();
    coord.Draw(&dc);
    coord.SetFrozen();
    CRecordingDC screen;
    edit.DrawReadout(&screen, true, [](const CCurve&) { return true; });
    EXPECT_TRUE(coord.IsActive());
    EXPECT_EQ(2u, screen.CallsOf(CRecordingDC::Op::Polyline).size());
    CRecordingDC hidden;
    edit.DrawReadout(&hidden, true, [](const CCurve&) { return false; });
    EXPECT_EQ(CCoordDisplay::kOff, coord.GetState());
    EXPECT_EQ(nullptr, edit.m_pCurveBeingFollowed);
    EXPECT_TRUE(edit.m_ReadyToFollowMode.IsOn());
    EXPECT_TRUE(hidden.CallsOf(CRecordingDC::Op::Polyline).empty());
    // An active display with no curve followed (a view that let go of it) goes off too.
    coord.SetStarting();
    coord.Draw(&dc);
    ASSERT_TRUE(coord.IsActive());
    edit.DrawReadout(&hidden, true);
    EXPECT_EQ(CCoordDisplay::kOff, coord.GetState());
}

TEST_F(CurveEditTest, ExtentOfValidCurvesOnly)
{
    curve.m_pDblPt[4].y = 7.5;
    EXPECT_EQ((CDoubleRect{7.5, 1.0, 0.0, 9.0}), edit.GetCurvesExtent());
    curve.m_PointsAreValidMode.TurnOff();
    EXPECT_EQ((CDoubleRect{}), edit.GetCurvesExtent());
}

TEST_F(CurveEditTest, PlotCornerOnlyOnARasterDisplay)
{
    CRecordingDC screen;
    screen.SetPixelColor(0);
    EXPECT_TRUE(edit.IsPlotCornerBlack(&screen));
    screen.SetPixelColor(CDC::CLR_INVALID);
    EXPECT_TRUE(edit.IsPlotCornerBlack(&screen));
    screen.SetPixelColor(0xFFFFFF);
    EXPECT_FALSE(edit.IsPlotCornerBlack(&screen));
    CRecordingDC printer;
    printer.SetDeviceCaps(TECHNOLOGY, DT_RASPRINTER);
    printer.SetPixelColor(0);
    EXPECT_FALSE(edit.IsPlotCornerBlack(&printer));
}

TEST_F(CurveEditTest, MissingPiecesAreRefused)
{
    AssertionCapture capture;
    CCurveEdit fresh;
    EXPECT_FALSE(fresh.Initialize(nullptr, &curves, &coord, nullptr));
    EXPECT_TRUE(capture.reported("pBasicGraph"));
    EXPECT_TRUE(capture.reported("pView"));
    EXPECT_TRUE(fresh.m_InitializedMode.IsOff());
    CPoint pts[2] = {{1, 2}, {3, 4}};
    EXPECT_FALSE(CCurveEdit::ReversePoints(nullptr, 2));
    EXPECT_FALSE(CCurveEdit::ReversePoints(pts, 0));
    EXPECT_TRUE(capture.reported("pPt"));
    EXPECT_TRUE(capture.reported("nLength > 0"));
    EXPECT_TRUE(CCurveEdit::ReversePoints(pts, 2));
    EXPECT_EQ((CPoint{3, 4}), pts[0]);
}

TEST(NewCurveMode, CollectsMasterPointsForACurve)
{
    AssertionCapture capture;
    CNewCurveMode mode;
    EXPECT_FALSE(mode.Begin(nullptr));
    EXPECT_FALSE(mode.BuildCurve());
    CCurve curve;
    curve.Create(5, 2, PS_SOLID, 0, 2, 1, 1, 0, true, true, "Desired");
    for (int i = 0; i < 5; ++i)
        curve.m_pDblPt[i] = {double(i), 9.0};
    curve.m_PointsAreValidMode.TurnOn();
    curve.AddMasterPoint(0, 1);
    ASSERT_TRUE(mode.Begin(&curve));
    EXPECT_EQ(0, curve.GetMasterPointCount());
    EXPECT_TRUE(curve.m_MasterPointMode.IsOn());
    curve.AddMasterPoint(0.0, 0.0);
    CRecordingDC dc;
    capture.clear();
    const CDoubleRect window{10.0, 0.0, 0.0, 4.0};
    EXPECT_FALSE(mode.DrawMasterPoints(&dc, {0, 1000, 1000, 0}, window)); // one master point
    EXPECT_TRUE(capture.reported("FALSE"));
    EXPECT_TRUE(dc.Calls().empty());
    curve.AddMasterPoint(4.0, 8.0);
    // Drawn for the plot area and window given, whatever the curve was laid out for before:
    // a page is laid out otherwise than the screen.
    const struct
    {
        CRect area;
        CDoubleRect window;
        std::vector<CPoint> line;
    } surfaces[] = {{{0, 1000, 1000, 0}, window, {{0, 0}, {1000, 800}}},
                    {{200, 900, 600, 100}, window, {{200, 100}, {600, 740}}},
                    {{0, 1000, 1000, 0}, {20.0, 0.0, -20.0, 8.0}, {{0, 500}, {500, 700}}}};
    for (const auto& surface : surfaces)
    {
        curve.LayoutInRect({0, 50, 50, 0}, &surface.window);
        dc.ClearCalls();
        ASSERT_TRUE(mode.DrawMasterPoints(&dc, surface.area, surface.window));
        const auto lines = dc.CallsOf(CRecordingDC::Op::Polyline);
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(surface.line, lines[0].points);
    }
    EXPECT_TRUE(mode.BuildCurve());
    EXPECT_EQ(4.0, curve.m_pDblPt[2].y);
    mode.m_DrawPendingMode.TurnOn();
    EXPECT_TRUE(mode.TurnOff());
    EXPECT_EQ(nullptr, mode.GetCurve());
    EXPECT_TRUE(mode.IsOff());
    EXPECT_TRUE(mode.m_DrawPendingMode.IsOff());
}
