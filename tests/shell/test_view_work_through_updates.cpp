// What the user does in a speaker view outlives what other windows do: a new desired
// response curve half clicked in the response view, and a frozen readout in the response
// and phase views, through each command that updates the views from another window (Draw
// Filters, the filter view's marks and delete, Copy Generated Filters, the settings, the
// arrangements, an edit in a filter grid and Draw, the loudness and compression windows
// opened and closed, a print preview, a resize). Whatever ends a new curve before it is
// built gives the old curves back as they were: the user (one master point, master points
// at one frequency, Escape) and the commands that replace the curves the user works on
// (another raw response, a smoothing or log sampling, desired curves read from a file or
// generated from master points, a calculation), which also say so. Clicks and keys are real
// events on the views; the windows are saved as PNG files under the build tree
// (view_work_*.png).
#include "framework/ui/PrinterSettings.h"
#include "graph/CFormat.h"
#include "shell/dialogs/ConfirmMarkDlg.h"
#include "shell/dialogs/LogSampleDlg.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/dialogs/Settings.h"
#include "shell/dialogs/SpeakerViewBorder.h"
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
#include "tests/document/CalculationFixture.h"
#include "tests/document/DocumentFakes.h"
#include "tests/shell/LoudnessWindowFixture.h"
#include "tests/shell/ResponseAppFixture.h"
#include "tests/shell/SpeakerFiles.h"
#include "tests/shell/UserInput.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
using A = CMorvaneApp;
constexpr int kCreateNewDesiredResponseCurve = 32804;
constexpr int kOpenDesiredResponse = 32774;
constexpr int kGenerateCurves = 32852;
constexpr int kCopyGeneratedFilters = 32857;
constexpr int kDeleteFiltersGraphically = 32823;
constexpr int kMarkModifiable = 32847;
constexpr int kMarkFixed = 32848;
constexpr int kMarkActive = 32877;
constexpr int kMarkInactive = 32878;
constexpr int kDrawFilters = 32836;
constexpr int kSettings = 32799;
constexpr int kCalculate = 32854;
constexpr int kLogSample = 32858;
constexpr int kSmooth = 32859;
constexpr int kSaveDesiredResponse = 32800;
// The desired response curves read at the start: flat, in dB.
constexpr double kDesiredDb = 80.0;
constexpr double kUpperDb = 82.0;
constexpr double kLowerDb = 78.0;

// The curve's point farthest from 0, where the other filter's curve is least likely.
CDoublePoint Extreme(const CCurve* pCurve)
{
    CDoublePoint extreme{0.0, 0.0};
    for (long i = 0; pCurve && i < pCurve->GetTotalPoints(); ++i)
        if (i == 0 || std::abs(pCurve->m_pDblPt[i].y) > std::abs(extreme.y))
            extreme = pCurve->m_pDblPt[i];
    return extreme;
}

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 100;
}

// A readout of a view as a test reads it: the widget drawn on, its canvas, readout and
// editor, and the data window it maps through.
struct CReadoutView
{
    CCanvasWidget* widget = nullptr;
    const CBasicGraph* graph = nullptr;
    CCoordDisplay* coord = nullptr;
    CCurveEdit* edit = nullptr;
    std::function<CDoubleRect()> window;
};

template <class View> CReadoutView ReadoutOf(View& view)
{
    return {&view, &view.GetGraph(), &view.m_CoordDisplay, &view.m_CurveEdit,
            [&view] { return view.GetDataWindow(); }};
}

CReadoutView ReadoutOf(CFilterView& view)
{
    return {&view, &view.GetGraph(), &view.m_CoordDisplay, &view.m_CurveEdit,
            [&view] { return view.GetViewWindow(); }};
}

// The pixels of the readout box as the view places it before it grows for its texts
// (always inside the box drawn), less its frame.
QRect BoxPixels(const CReadoutView& readout)
{
    const CRect& box = readout.coord->m_TextRect;
    const CPoint topLeft = CanvasToPixel(*readout.graph, {box.left, box.top});
    const CPoint bottomRight = CanvasToPixel(*readout.graph, {box.right, box.bottom});
    return QRect(QPoint(topLeft.x + 2, topLeft.y + 2),
                 QPoint(bottomRight.x - 2, bottomRight.y - 2));
}

// A frozen readout as it was left: its curve, its x, and the picture of its box.
struct CFrozen
{
    const char* name;
    CReadoutView readout;
    const CCurve* curve = nullptr;
    double x = 0.0;
    QImage box;
    std::string filter; // the filter of a filter view's curve
    double y = 0.0;     // the value shown
};

// Text in a picture of a box: dark pixels on its white.
bool HoldsText(const QImage& box)
{
    int dark = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            dark += IsDark(box.pixel(x, y)) ? 1 : 0;
    return dark > 20;
}

// The readout stands on its curve at the value its box shows, and the screen shows it: the
// value is the curve's level at the readout's x; the crosshair's centre lies on the curve as
// drawn and where the view's data window puts that value; its arms invert the plot around
// it; the box holds the same text as when the readout was frozen, or, where the curve's
// level changed there (bSameLevel false), other text, which it holds from then on.
void ExpectReadoutOnCurve(CFrozen& frozen, const std::string& when, bool bSameLevel = true)
{
    SCOPED_TRACE(std::string(frozen.name) + " " + when);
    const CReadoutView& r = frozen.readout;
    const CCoordDisplay& coord = *r.coord;
    ASSERT_TRUE(coord.IsActive()) << "the readout went off";
    ASSERT_EQ(r.edit->m_pCurveBeingFollowed, frozen.curve) << "the readout left its curve";
    EXPECT_DOUBLE_EQ(coord.m_DataPoint.x, frozen.x);
    // A value only where the curve is drawn, and the curve's.
    const CDoublePoint* drawn = frozen.curve->GetClippedPoints();
    const long nDrawn = frozen.curve->GetClippedCount();
    ASSERT_GT(nDrawn, 0) << "the curve is not drawn";
    EXPECT_GE(coord.m_DataPoint.x, drawn[0].x) << "the readout stands left of its curve";
    EXPECT_LE(coord.m_DataPoint.x, drawn[nDrawn - 1].x) << "the readout stands right of its curve";
    EXPECT_NEAR(coord.m_DataPoint.y, frozen.curve->DataYAtX(frozen.x), 0.05);

    const CBasicGraph& graph = *r.graph;
    const CRect& plot = graph.m_PlotRegion.m_Rect;
    const CDoubleRect w = r.window();
    const CPoint value{plot.left + int((coord.m_DataPoint.x - w.left) * (plot.right - plot.left) /
                                       (w.right - w.left)),
                       plot.bottom + int((coord.m_DataPoint.y - w.bottom) *
                                         (plot.top - plot.bottom) / (w.top - w.bottom))};
    const CPoint cross = coord.m_CrosshairPoint;
    const CPoint pixel = CanvasToPixel(graph, cross);
    const CPoint valuePixel = CanvasToPixel(graph, value);
    EXPECT_LE(std::abs(pixel.x - valuePixel.x), 1) << "the crosshair is not at the box's value";
    EXPECT_LE(std::abs(pixel.y - valuePixel.y), 1) << "the crosshair is not at the box's value";
    const CPoint curvePixel = CanvasToPixel(graph, {cross.x, frozen.curve->LogicalYAtX(cross.x)});
    EXPECT_LE(std::abs(pixel.y - curvePixel.y), 1) << "the crosshair is off the curve";

    const QImage& image = r.widget->RetainedImage();
    // The dark share of an arm's pixels, off its centre: each in the row or column of the
    // centre or the next one (the canvas point falls between pixels).
    const auto darkShare = [&image, &pixel](int arm, bool bVertical)
    {
        int dark = 0, counted = 0;
        for (int k = 3; k < arm; ++k)
            for (const int along : {-k, k})
            {
                ++counted;
                for (int across = -1; across <= 1; ++across)
                {
                    const int x = pixel.x + (bVertical ? across : along);
                    const int y = pixel.y + (bVertical ? along : across);
                    if (image.rect().contains(x, y) && IsDark(image.pixel(x, y)))
                    {
                        ++dark;
                        break;
                    }
                }
            }
        return double(dark) / std::max(counted, 1);
    };
    // The vertical arm; where it inverts a vertical grid line into white (a readout on the
    // end of a curve at 20 Hz), the horizontal one.
    const double vertical = darkShare(
        int(CCoordDisplay::kCrosshairHalf * graph.GetDeviceHeight() / graph.GetHeight()), true);
    const double horizontal = darkShare(
        int(CCoordDisplay::kCrosshairHalf * graph.GetDeviceWidth() / graph.GetWidth()), false);
    EXPECT_GE(std::max(vertical, horizontal), 0.7)
        << "no crosshair on the screen at (" << pixel.x << ", " << pixel.y << "): " << vertical
        << " of its vertical arm, " << horizontal << " of its horizontal arm";

    const QImage box = image.copy(BoxPixels(r));
    if (bSameLevel)
    {
        EXPECT_EQ(box, frozen.box) << "the box does not show what it showed";
        return;
    }
    EXPECT_NE(box, frozen.box) << "the box shows the level before";
    EXPECT_TRUE(HoldsText(box)) << "the box shows nothing";
    frozen.box = box;
}

// A readout picked on the curve by two clicks on the view at a data point, and frozen.
CFrozen FreezeAt(const char* name, const CReadoutView& readout, const CCurve* pCurve,
                 const CDoublePoint& at)
{
    CFrozen frozen{name, readout, pCurve, 0.0, {}, {}, 0.0};
    const CPoint pixel = CanvasToPixel(*readout.graph, pCurve->DataToLogical(at));
    user_input::Click(*readout.widget, QPoint(pixel.x, pixel.y));
    user_input::Click(*readout.widget, QPoint(pixel.x, pixel.y));
    for (int k = 0; k < 5; ++k)
        QCoreApplication::processEvents();
    EXPECT_EQ(readout.coord->GetState(), CCoordDisplay::kFrozen) << name;
    EXPECT_EQ(readout.edit->m_pCurveBeingFollowed, pCurve) << name;
    frozen.x = readout.coord->m_DataPoint.x;
    frozen.y = readout.coord->m_DataPoint.y;
    frozen.box = readout.widget->RetainedImage().copy(BoxPixels(readout));
    EXPECT_TRUE(HoldsText(frozen.box)) << name << ": the box holds no text";
    return frozen;
}

// A readout picked on the curve at its point i and frozen.
CFrozen Freeze(const char* name, const CReadoutView& readout, const CCurve* pCurve, long i)
{
    return FreezeAt(name, readout, pCurve, pCurve->m_pDblPt[i]);
}

// The response view draws the curve: shown, with its mode on.
bool IsDrawn(const CMorvaneView& view, const CCurve& curve)
{
    const struct
    {
        const CCurve* pCurve;
        const CMode* pMode;
    } curves[] = {{&view.m_RawCurve, &view.m_RawCurveMode},
                  {&view.m_DesiredCurve, &view.m_DesiredCurveMode},
                  {&view.m_UpperBoundCurve, &view.m_UpperBoundCurveMode},
                  {&view.m_LowerBoundCurve, &view.m_LowerBoundCurveMode}};
    for (const auto& c : curves)
        if (c.pCurve == &curve)
            return curve.IsVisible() && c.pMode->IsOn();
    return false;
}

std::vector<double> CurveYs(const CCurve& curve)
{
    std::vector<double> y;
    for (long i = 0; i < curve.GetTotalPoints(); ++i)
        y.push_back(curve.m_pDblPt[i].y);
    return y;
}

class ViewWorkTest;
// A command of another window, as the user gives it.
struct CCommand
{
    const char* name;
    std::function<void(ViewWorkTest&)> run;
};

class ViewWorkTest : public LoudnessWindowTest
{
public:
    CMorvaneApp& App() const { return *app; }
    CMorvaneDoc& Doc() const { return *app->m_pMorvaneDoc; }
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
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The commands of other windows.
    // A graphical mark of the filter view, confirmed with OK.
    void Mark(int command, const std::string& name)
    {
        ASSERT_TRUE(app->ExecuteCommand(command));
        OnNextModal<CConfirmMarkDlg>([](CConfirmMarkDlg& dialog) { dialog.accept(); });
        ClickFilterCurve(name);
        Settle();
    }
    // Delete Filters Graphically, confirmed with OK in the grid's question.
    void DeleteFilter(const std::string& name)
    {
        ASSERT_TRUE(app->ExecuteCommand(kDeleteFiltersGraphically));
        OnNextModal<CDeleteFilterDlg>([](CDeleteFilterDlg& dialog) { dialog.accept(); });
        ClickFilterCurve(name);
        Settle();
        EXPECT_EQ(Filters().FindCurve(name), nullptr);
    }
    // A right click on the filter's row of the peaking filter grid, confirmed with OK.
    void DeleteInGrid(const std::string& name)
    {
        CFilterEditGrid& grid = app->GetFilterEditor()->Page(kKindEQ).Grid();
        int row = 1;
        while (row < grid.rowCount() && grid.GetName(row) != name)
            ++row;
        ASSERT_LT(row, grid.rowCount()) << name;
        OnNextModal<CDeleteFilterDlg>([](CDeleteFilterDlg& dialog) { dialog.accept(); });
        user_input::ClickCell(grid, row, 1, Qt::RightButton);
        Settle();
        EXPECT_EQ(Filters().FindCurve(name), nullptr);
    }
    // A calculated filter, copied into the grid (which draws the filters).
    void CopyGeneratedFilters()
    {
        Doc().m_CalculatedEQFilters.Add(MakeEQ(3.0, 200.0, 300.0, true, true, 1));
        ASSERT_TRUE(app->ExecuteCommand(kCopyGeneratedFilters));
        Settle();
    }
    // The settings sheet: the response view from 60 to 100 dB, without automatic scaling.
    void ApplySettings()
    {
        OnNextModal<CSettings>(
            [](CSettings& sheet)
            {
                user_input::ClickTab(*sheet.findChild<QTabWidget*>(), 3);
                CSpeakerViewBorder& page = *sheet.m_pSpeakerViewBorder;
                if (page.Check(1060)->isChecked())
                    user_input::Click(*page.Check(1060));
                for (const auto& [id, text] : {std::pair{1007, "100"}, std::pair{1003, "60"}})
                {
                    user_input::Click(*page.Edit(id));
                    user_input::Press(Qt::Key_A, Qt::ControlModifier);
                    user_input::Type(text);
                }
                user_input::Click(
                    *sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
            });
        ASSERT_TRUE(app->ExecuteCommand(kSettings));
        Settle();
        EXPECT_EQ(Response().GetDataWindow().top, 100.0);
        EXPECT_EQ(Response().GetDataWindow().bottom, 60.0);
    }
    // An arrangement, then the four windows again.
    void Arrange(int command)
    {
        ASSERT_TRUE(app->ExecuteCommand(command));
        Settle();
        ASSERT_TRUE(app->ExecuteCommand(A::ID_VIEW_FOUR_WINDOWS));
        Settle();
    }
    // The gain of a peaking filter (of its grid row) typed anew, then Draw Filters.
    void EditGridAndDraw(int nRow = 1)
    {
        CFilterEditGrid& grid = app->GetFilterEditor()->Page(kKindEQ).Grid();
        user_input::ClickCell(grid, nRow, 1);
        user_input::Type("3");
        user_input::Press(Qt::Key_Return);
        ASSERT_TRUE(app->ExecuteCommand(kDrawFilters));
        Settle();
        EXPECT_EQ(Doc().m_FilterLists.m_EQFilters.GetAt(nRow - 1)->GetGain(), 3.0);
    }
    // The QZX2202 loudness design (its first create sheet cancelled), then Design EQ
    // Filters.
    void OpenAndCloseLoudness()
    {
        OnNextSheet({});
        EXPECT_NE(Open(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS), nullptr);
        ASSERT_TRUE(app->ExecuteCommand(A::ID_DESIGN_EQ_FILTERS));
        Settle();
    }
    void OpenAndCloseCompression()
    {
        EXPECT_NE(Open(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_COMPRESSION), nullptr);
        ASSERT_TRUE(app->ExecuteCommand(A::ID_DESIGN_EQ_FILTERS));
        Settle();
    }
    // Print Preview of the response window, shown and closed.
    void PrintPreview()
    {
        MakeCurrent(app->m_pResponseMDI);
        QPrinter& printer = CPrinterSettings::Installed()->Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((Folder() / "preview.pdf").string()));
        OnNextModal<QPrintPreviewDialog>([](QPrintPreviewDialog& dialog) { dialog.reject(); });
        ASSERT_TRUE(app->ExecuteCommand(A::ID_FILE_PRINT_PREVIEW));
        Settle();
    }
    // The response and phase windows dragged smaller, and back.
    void ResizeAndBack()
    {
        for (QMdiSubWindow* frame :
             std::initializer_list<QMdiSubWindow*>{app->m_pResponseMDI, app->m_pPhaseMDI})
        {
            const QSize size = frame->size();
            frame->resize(size.width() - 120, size.height() - 90);
            Settle();
            frame->resize(size);
            Settle();
        }
    }

    // Edit > Log Sample Raw Curve to the count of points, typed into its dialog.
    void LogSample(const char* count)
    {
        OnNextModal<CLogSampleDlg>(
            [count](CLogSampleDlg& dialog)
            {
                user_input::Click(*dialog.PointsEdit());
                user_input::Press(Qt::Key_A, Qt::ControlModifier);
                user_input::Type(count);
                user_input::Press(Qt::Key_Return);
            });
        ASSERT_TRUE(app->ExecuteCommand(kLogSample));
        Settle();
    }

protected:
    void SetUp() override
    {
        LoudnessWindowTest::SetUp();
        OpenDesign(false);
    }

    // A measurement at 85 dB with a bump and a dip (log sampled to 200 points, when
    // bLogSampled, so that it can be smoothed), flat desired curves read from a file, two
    // peaking filters drawn (a peak at 1 kHz, a dip at 5 kHz), the four windows shown.
    void OpenDesign(bool bLogSampled)
    {
        const std::string path = (Folder() / "speaker.raw").string();
        std::ofstream(path) << BumpAndDipRawText();
        ASSERT_NE(app->OpenDocumentFile(path), nullptr);
        if (bLogSampled)
        {
            LogSample("200");
            ASSERT_EQ(Doc().m_nRawPoints, 200);
        }
        WriteDesiredCurves("flat.crv", kDesiredDb);
        ASSERT_TRUE(app->ExecuteCommand(kOpenDesiredResponse));
        app->m_pMainFrame->OnEditFilterParameters();
        ASSERT_NE(app->GetFilterEditor(), nullptr);
        Doc().m_FilterLists.m_EQFilters.Add(MakeEQ(6.0, 500.0, 1000.0, true, true, 1));
        Doc().m_FilterLists.m_EQFilters.Add(MakeEQ(-4.0, 2000.0, 5000.0, true, true, 2));
        app->GetFilterEditor()->Page(kKindEQ).FiltersToGrid();
        ASSERT_TRUE(app->ExecuteCommand(kDrawFilters));
        ASSERT_TRUE(app->ExecuteCommand(A::ID_VIEW_FOUR_WINDOWS));
        // No resize pending: the readouts follow the pointer.
        for (ESpeakerFrame frame :
             {ESpeakerFrame::Response, ESpeakerFrame::Filter, ESpeakerFrame::Phase})
            app->TimerFlag(frame) = false;
        Settle();
        ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    }
    // Flat desired curves in a file of the folder, which the next file dialog answers
    // with (the file dialogs take their answers in turn): the desired curve at the level,
    // the bounds 2 dB from it.
    void WriteDesiredCurves(const char* name, double level)
    {
        const std::string crv = (Folder() / name).string();
        std::string error;
        ASSERT_TRUE(WriteFlatCurveFile(crv, {1.3, 2.5, 4.31}, {level, level + 2.0, level - 2.0},
                                       Response().GetPlotArea(), Response().GetDataWindow(),
                                       &error))
            << error;
        m_Dialogs.answers.push_back(crv);
    }

    void MakeCurrent(QMdiSubWindow* frame)
    {
        frame->show();
        app->m_pMainFrame->GetMDIClient()->setActiveSubWindow(frame);
    }
    // The client pixel of a data point of the response view as the screen shows it now.
    CPoint ResponsePixel(const CDoublePoint& at)
    {
        Settle();
        const CMorvaneView& view = Response();
        return CanvasToPixel(view.GetGraph(), view.m_RawCurve.DataToLogical(at));
    }
    // The data point that a click at the pixel lands on in the response view.
    CDoublePoint ResponseData(CPoint pixel) const
    {
        const CMorvaneView& view = Response();
        CPoint canvas = pixel;
        view.GetGraph().DeviceToLogical(&canvas);
        return view.m_RawCurve.LogicalToData(canvas.x, canvas.y);
    }
    // The raw curve's frequency at its point i, with a level in dB.
    CDoublePoint AtRawPoint(long i, double db) const
    {
        return {Response().m_RawCurve.m_pDblPt[i].x, db};
    }

    // Edit > Create New Desired Response Curve, Yes to deleting the old curves where there
    // are old curves to delete.
    void BeginNewCurve()
    {
        if (Doc().m_DesiredCurveFile.IsOn())
            OnNextModal<QMessageBox>([](QMessageBox& box)
                                     { user_input::Click(*box.button(QMessageBox::Yes)); });
        ASSERT_TRUE(app->ExecuteCommand(kCreateNewDesiredResponseCurve));
        ASSERT_TRUE(Response().IsNewCurveModeOn());
    }
    // A master point clicked at the data point; the point the click lands on.
    CDoublePoint ClickMasterPoint(const CDoublePoint& at)
    {
        const CPoint pixel = ResponsePixel(at);
        const CDoublePoint landed = ResponseData(pixel);
        user_input::Click(Response(), QPoint(pixel.x, pixel.y));
        return landed;
    }

    // A click on a filter's curve in the filter view, at its point farthest from 0 dB.
    void ClickFilterCurve(const std::string& name)
    {
        MakeCurrent(app->m_pFilterMDI);
        Settle();
        CFilterView& view = Filters();
        const CCurve* pCurve = view.FindCurve(name);
        ASSERT_NE(pCurve, nullptr) << name;
        const CPoint pixel = CanvasToPixel(view.GetGraph(), pCurve->DataToLogical(Extreme(pCurve)));
        user_input::Click(view, QPoint(pixel.x, pixel.y));
    }

    void PicturesOf(const std::string& name)
    {
        Settle();
        SaveScreenshot(*app->m_pMainFrame, ("view_work_" + name + ".png").c_str());
    }
};

// Every command of another window that updates the speaker views. Each ends with the four
// windows shown, as the test began.
const CCommand kCommands[] = {
    {"DrawFilters", [](ViewWorkTest& t) { ASSERT_TRUE(t.App().ExecuteCommand(kDrawFilters)); }},
    {"MarkModifiable", [](ViewWorkTest& t) { t.Mark(kMarkModifiable, "EQ-2"); }},
    {"MarkFixed", [](ViewWorkTest& t) { t.Mark(kMarkFixed, "EQ-2"); }},
    {"MarkInactive", [](ViewWorkTest& t) { t.Mark(kMarkInactive, "EQ-2"); }},
    {"MarkActive", [](ViewWorkTest& t) { t.Mark(kMarkActive, "EQ-2"); }},
    // As the readout was seen to leave its curve: a mark, then another arrangement.
    {"MarkInactiveThenSpeakerResponseAndFilters",
     [](ViewWorkTest& t)
     {
         t.Mark(kMarkInactive, "EQ-2");
         t.Arrange(A::ID_VIEW_SPEAKER_RESPONSE_AND_FILTERS);
     }},
    {"DeleteFilter", [](ViewWorkTest& t) { t.DeleteFilter("EQ-2"); }},
    {"CopyGeneratedFilters", [](ViewWorkTest& t) { t.CopyGeneratedFilters(); }},
    {"SettingsApplied", [](ViewWorkTest& t) { t.ApplySettings(); }},
    {"SpeakerResponseAndFilters",
     [](ViewWorkTest& t) { t.Arrange(A::ID_VIEW_SPEAKER_RESPONSE_AND_FILTERS); }},
    {"ResponseAndPhase", [](ViewWorkTest& t) { t.Arrange(A::ID_VIEW_RESPONSE_AND_PHASE); }},
    {"PhaseWindows", [](ViewWorkTest& t) { t.Arrange(A::ID_VIEW_PHASE_WINDOWS); }},
    {"FiltersAndFilterPhases",
     [](ViewWorkTest& t) { t.Arrange(A::ID_VIEW_FILTERS_AND_FILTER_PHASES); }},
    {"GridEditAndDraw", [](ViewWorkTest& t) { t.EditGridAndDraw(); }},
    {"LoudnessOpenedAndClosed", [](ViewWorkTest& t) { t.OpenAndCloseLoudness(); }},
    {"CompressionOpenedAndClosed", [](ViewWorkTest& t) { t.OpenAndCloseCompression(); }},
    {"PrintPreview", [](ViewWorkTest& t) { t.PrintPreview(); }},
    {"WindowsResized", [](ViewWorkTest& t) { t.ResizeAndBack(); }},
};

const CCommand& CommandNamed(const std::string& name)
{
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&name](const CCommand& c) { return c.name == name; });
    EXPECT_NE(it, std::end(kCommands)) << name;
    return it != std::end(kCommands) ? *it : kCommands[0];
}

class CommandTest : public ViewWorkTest, public ::testing::WithParamInterface<CCommand>
{
};
} // namespace

// Two master points clicked, a command of another window, the third point clicked: the
// curve is built through all three, and the old curves stay until then.
TEST_P(CommandTest, ANewCurveHalfClickedTakesItsNextPointAndIsBuiltThroughAll)
{
    const CCommand& command = GetParam();
    BeginNewCurve();
    CMorvaneView& view = Response();
    const std::vector<double> oldDesired = CurveYs(view.m_DesiredCurve);
    std::vector<CDoublePoint> clicked;
    clicked.push_back(ClickMasterPoint(AtRawPoint(30, 84.0)));
    clicked.push_back(ClickMasterPoint(AtRawPoint(100, 90.0)));
    ASSERT_EQ(view.GetNewCurveMasterPointCount(), 2);

    command.run(*this);
    ASSERT_FALSE(HasFatalFailure());
    PicturesOf(std::string(command.name) + "_new_curve");
    EXPECT_TRUE(view.IsNewCurveModeOn()) << "the new curve was given up";
    EXPECT_TRUE(App().GetCommandState(kCreateNewDesiredResponseCurve).bChecked);
    EXPECT_EQ(CurveYs(view.m_DesiredCurve), oldDesired) << "the old curves were given up";
    EXPECT_TRUE(Doc().m_DesiredCurveFile.IsOn());

    clicked.push_back(ClickMasterPoint(AtRawPoint(170, 86.0)));
    EXPECT_EQ(view.GetNewCurveMasterPointCount(), 3) << "the third click added no master point";
    ASSERT_TRUE(App().ExecuteCommand(kCreateNewDesiredResponseCurve));
    EXPECT_FALSE(view.IsNewCurveModeOn());
    PicturesOf(std::string(command.name) + "_new_curve_built");

    const CCurve& desired = view.m_DesiredCurve;
    ASSERT_EQ(desired.GetMasterPointCount(), int(clicked.size()));
    for (int k = 0; k < int(clicked.size()); ++k)
    {
        EXPECT_NEAR(desired.GetMasterPoint(k).x, clicked[std::size_t(k)].x, 1e-9) << k;
        EXPECT_NEAR(desired.GetMasterPoint(k).y, clicked[std::size_t(k)].y, 1e-9) << k;
        // Straight lines between them: the curve passes through each.
        EXPECT_NEAR(desired.DataYAtX(clicked[std::size_t(k)].x), clicked[std::size_t(k)].y, 0.2)
            << k;
    }
    EXPECT_EQ(Values(Doc().m_DesiredResponse), CurveYs(desired));
    EXPECT_TRUE(IsDrawn(view, desired));
    for (const std::string& text : messages.texts)
        ADD_FAILURE() << text;
}

// A readout frozen on the measured curve in the response view, on the phase curve in the
// phase view and on a filter's curve in the filter view (clicked left of the curve, where it
// stands on the curve's first point) stays on its curve at its value through the command,
// drawn on the screen.
TEST_P(CommandTest, AFrozenReadoutStandsOnItsCurveAtTheValueItsBoxShows)
{
    const CCommand& command = GetParam();
    CMorvaneView& response = Response();
    CPhaseView& phase = Phase();
    const CCurve* pPhase = phase.GetCurveArray().front();
    std::vector<CFrozen> readouts;
    readouts.push_back(Freeze("response", ReadoutOf(response), &response.m_RawCurve, 120));
    readouts.push_back(Freeze("phase", ReadoutOf(phase), pPhase, 150));
    // Clicked left of the first filter's phase curve, which begins at the measurement's
    // first point at 20 Hz, in the view from 10 Hz: the readout stands on that point.
    CPhaseFilterView& filters = FilterPhases();
    MakeCurrent(app->m_pPhaseFilterMDI);
    Settle();
    const CCurve* pFilter = filters.FindCurve("EQ-1");
    ASSERT_NE(pFilter, nullptr);
    readouts.push_back(FreezeAt("filter phase left of its curve", ReadoutOf(filters), pFilter,
                                {std::log10(14.0), pFilter->m_pDblPt[0].y + 0.5}));
    readouts.back().filter = "EQ-1";
    EXPECT_DOUBLE_EQ(readouts.back().x, pFilter->m_pDblPt[0].x);
    for (CFrozen& frozen : readouts)
        ExpectReadoutOnCurve(frozen, "before");

    command.run(*this);
    ASSERT_FALSE(HasFatalFailure());
    PicturesOf(std::string(command.name) + "_readout");
    for (CFrozen& frozen : readouts)
    {
        // A filter's readout follows its filter onto the curve drawn anew, whose value there
        // the box shows (one decimal: an edit of the filter may change it).
        bool bSameText = true;
        if (!frozen.filter.empty())
        {
            frozen.curve = filters.FindCurve(frozen.filter);
            ASSERT_NE(frozen.curve, nullptr) << frozen.filter;
            const double y = frozen.curve->DataYAtX(frozen.x);
            bSameText = FormatC("%.1f", y) == FormatC("%.1f", frozen.y);
            frozen.y = y;
        }
        ExpectReadoutOnCurve(frozen, std::string("after ") + command.name, bSameText);
    }
    for (const std::string& text : messages.texts)
        ADD_FAILURE() << text;
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandTest, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<CCommand>& info)
                         { return std::string(info.param.name); });

namespace
{
// What the user has of the desired curves and the modified responses: what the views draw,
// the values of the desired curves, and what the commands that work on them offer and take.
struct CShown
{
    // The response view's desired, upper and lower bound, prior modified and modified
    // curves, then the phase view's modified and prior modified curves.
    std::vector<bool> drawn;
    // The values of the response view's desired, upper and lower bound curves, and of the
    // document's curves that Calculate designs for.
    std::vector<std::vector<double>> levels;
    std::vector<std::vector<double>> designedFor;
    bool bSaveDesired = false;
    bool bCalculate = false;
    bool bSmooth = false;

    bool DesiredDrawn() const { return drawn[0] && drawn[1] && drawn[2]; }
};

// What becomes of the old desired curves.
enum class EDesired
{
    kAsBefore,   // the old curves, as they were
    kLevel,      // new flat curves at the ending's level
    kGoneWithRaw // hidden with the measurement they were made on
};

// Whatever ends a new desired curve before it is built: the user (one master point, master
// points at one frequency, Escape) or a command that replaces what it is made on.
struct CEnding
{
    const char* name;
    // Before the new curve is begun (none: the design as it is).
    std::function<void(ViewWorkTest&)> prepare;
    // The master points clicked, at points of the raw curve with levels in dB.
    std::vector<std::pair<long, double>> clicks;
    std::function<void(ViewWorkTest&)> run;
    // The reason the message gives; null: nothing is said.
    const char* why;
    EDesired desired;
    double dLevel = 0.0; // for kLevel
    // The user's own end changes nothing else: the modified responses and the commands'
    // states are as before too.
    bool bOnlyTheNewCurveEnds = false;
};

class EndingTest : public ViewWorkTest, public ::testing::WithParamInterface<CEnding>
{
public:
    // Another measurement, flat at 83 dB, opened by File > Open; No to saving the files.
    void OpenAnotherRaw()
    {
        std::string raw = "\"Loudspeaker Raw Response Data for the Morvane Program\"\n\"f m\"\n";
        for (int k = 0; k < 150; ++k)
            raw += std::to_string(20.0 * std::pow(1000.0, k / 149.0)) + " 83\n";
        const std::string path = (Folder() / "another.raw").string();
        std::ofstream(path) << raw;
        m_Dialogs.answers.push_back(path);
        OnNextModal<CSaveFilesDlg>([](CSaveFilesDlg& dialog) { dialog.OnNo(); });
        ASSERT_TRUE(App().ExecuteCommand(A::ID_FILE_OPEN));
        Settle();
        EXPECT_EQ(Doc().m_nRawPoints, 150);
    }
    void OpenOtherDesiredCurves()
    {
        WriteDesiredCurves("other.crv", 75.0);
        ASSERT_TRUE(App().ExecuteCommand(kOpenDesiredResponse));
    }
    // Desired points at 0 dB typed into the master point editor, then Generate Curves.
    void GenerateCurvesFromGrids()
    {
        ASSERT_NE(OpenEditorWithTwoPoints(App()), nullptr);
        ASSERT_TRUE(App().ExecuteCommand(kGenerateCurves));
    }
    // Escape pressed where the keyboard is: in the view the master points were clicked in.
    void PressEscape()
    {
        EXPECT_EQ(QApplication::focusWidget(), &static_cast<QWidget&>(Response()))
            << "the view clicked in has no keyboard";
        user_input::Press(Qt::Key_Escape);
    }

    CShown Shown() const
    {
        const CMorvaneView& response = Response();
        const CPhaseView& phase = Phase();
        CShown shown;
        for (const CCurve* pCurve :
             {&response.m_DesiredCurve, &response.m_UpperBoundCurve, &response.m_LowerBoundCurve,
              &response.m_PriorModifiedCurve, &response.m_ModifiedCurve})
            shown.drawn.push_back(response.IsCurveDrawn(*pCurve));
        for (const CCurve* pCurve : {&phase.m_ModifiedCurve, &phase.m_PriorModifiedCurve})
            shown.drawn.push_back(phase.IsCurveDrawn(*pCurve));
        for (const CCurve* pCurve :
             {&response.m_DesiredCurve, &response.m_UpperBoundCurve, &response.m_LowerBoundCurve})
            shown.levels.push_back(CurveYs(*pCurve));
        for (const mwMatrix* pCurve :
             {&Doc().m_DesiredResponse, &Doc().m_UpperTolerance, &Doc().m_LowerTolerance})
            shown.designedFor.push_back(Values(*pCurve));
        shown.bSaveDesired = App().GetCommandState(kSaveDesiredResponse).bEnabled;
        shown.bCalculate = App().GetCommandState(kCalculate).bEnabled;
        shown.bSmooth = App().GetCommandState(kSmooth).bEnabled;
        return shown;
    }

protected:
    // A design that can be smoothed.
    void SetUp() override
    {
        LoudnessWindowTest::SetUp();
        OpenDesign(true);
    }
};

void OpenAnotherRaw(ViewWorkTest& t)
{
    static_cast<EndingTest&>(t).OpenAnotherRaw();
}

const std::vector<std::pair<long, double>> kTwoPoints = {{30, 84.0}, {100, 90.0}};

const CEnding kEndings[] = {
    {"TheUserEndsItWithOnePoint",
     {},
     {{30, 84.0}},
     [](ViewWorkTest& t) { ASSERT_TRUE(t.App().ExecuteCommand(kCreateNewDesiredResponseCurve)); },
     nullptr,
     EDesired::kAsBefore,
     0.0,
     true},
    {"TheUserEndsItWithEscape",
     {},
     kTwoPoints,
     [](ViewWorkTest& t) { static_cast<EndingTest&>(t).PressEscape(); },
     nullptr,
     EDesired::kAsBefore,
     0.0,
     true},
    // Two clicks in one column of pixels make no line to build a curve on.
    {"MasterPointsAtOneFrequency",
     {},
     {{30, 84.0}, {30, 90.0}},
     [](ViewWorkTest& t) { ASSERT_TRUE(t.App().ExecuteCommand(kCreateNewDesiredResponseCurve)); },
     "its master points lie at one frequency",
     EDesired::kAsBefore,
     0.0,
     true},
    {"Smooth",
     {},
     kTwoPoints,
     [](ViewWorkTest& t) { ASSERT_TRUE(t.App().ExecuteCommand(kSmooth)); },
     "the raw response was replaced.",
     EDesired::kAsBefore},
    // Without desired curves, a response opened anew can be log sampled.
    {"LogSample", OpenAnotherRaw, kTwoPoints, [](ViewWorkTest& t) { t.LogSample("180"); },
     "the raw response was replaced.", EDesired::kAsBefore},
    {"Calculation",
     {},
     kTwoPoints,
     [](ViewWorkTest& t) { ASSERT_TRUE(t.App().ExecuteCommand(kCalculate)); },
     "a calculation started",
     EDesired::kAsBefore},
    {"DesiredCurvesReadFromAFile",
     {},
     kTwoPoints,
     [](ViewWorkTest& t) { static_cast<EndingTest&>(t).OpenOtherDesiredCurves(); },
     "desired response curves were read from a file.",
     EDesired::kLevel,
     75.0},
    {"CurvesGeneratedFromMasterPoints",
     {},
     kTwoPoints,
     [](ViewWorkTest& t) { static_cast<EndingTest&>(t).GenerateCurvesFromGrids(); },
     "desired response curves were generated from the master point grids.",
     EDesired::kLevel,
     0.0},
    {"AnotherRawResponse",
     {},
     kTwoPoints,
     OpenAnotherRaw,
     "the raw response was replaced.",
     EDesired::kGoneWithRaw},
};
} // namespace

// Whatever ends a new curve before it is built gives the old curves back: what the views
// draw of them, their values, Save Desired Response File and Calculate, which designs for
// the curves shown and nothing else; Smooth is not offered over them. A command that
// replaces what the curve is made on tells the user which master points are given up; the
// user's own end says nothing and leaves everything as it was, the modified responses in
// both views included.
TEST_P(EndingTest, EveryEndOfANewCurveGivesTheOldCurvesBack)
{
    const CEnding& ending = GetParam();
    if (ending.prepare)
        ending.prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    messages.texts.clear();
    CMorvaneView& view = Response();
    const CShown before = Shown();
    BeginNewCurve();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [i, db] : ending.clicks)
        ClickMasterPoint(AtRawPoint(i, db));
    ASSERT_EQ(view.GetNewCurveMasterPointCount(), int(ending.clicks.size()));

    ending.run(*this);
    ASSERT_FALSE(HasFatalFailure());
    Settle();
    PicturesOf(std::string("ended_by_") + ending.name);
    EXPECT_FALSE(view.IsNewCurveModeOn());
    EXPECT_FALSE(App().GetCommandState(kCreateNewDesiredResponseCurve).bChecked);
    if (ending.why)
    {
        ASSERT_FALSE(messages.texts.empty()) << "nothing was said";
        const std::string& text = messages.texts.front();
        EXPECT_EQ(text.rfind("Create New Desired Response Curve was ended before its curve was "
                             "built: ",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find(ending.why), std::string::npos) << text;
        EXPECT_NE(text.find("The 2 master points clicked for it are given up."), std::string::npos)
            << text;
    }
    else
    {
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    }

    const CShown after = Shown();
    // Whatever the end: the commands go with the desired curves shown.
    EXPECT_EQ(after.bSaveDesired, after.DesiredDrawn());
    EXPECT_EQ(after.bCalculate, after.DesiredDrawn());
    if (after.DesiredDrawn())
    {
        EXPECT_EQ(after.designedFor, after.levels) << "Calculate designs for other curves";
        EXPECT_FALSE(after.bSmooth) << "Smooth is offered over the desired curves";
    }
    switch (ending.desired)
    {
    case EDesired::kAsBefore:
        EXPECT_EQ(after.levels, before.levels);
        EXPECT_EQ(after.designedFor, before.designedFor);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(after.drawn[k], before.drawn[k]) << "curve " << k;
        EXPECT_EQ(after.bSaveDesired, before.bSaveDesired);
        EXPECT_EQ(after.bCalculate, before.bCalculate);
        break;
    case EDesired::kLevel:
        EXPECT_TRUE(after.DesiredDrawn());
        ASSERT_FALSE(after.levels[0].empty());
        for (double y : after.levels[0])
            ASSERT_NEAR(y, ending.dLevel, 1e-9);
        break;
    case EDesired::kGoneWithRaw:
        // The old curves were not made into the new one: they went with their measurement.
        EXPECT_EQ(after.levels, before.levels);
        EXPECT_FALSE(after.drawn[0] || after.drawn[1] || after.drawn[2]);
        break;
    }
    if (ending.bOnlyTheNewCurveEnds)
    {
        EXPECT_EQ(after.drawn, before.drawn);
        EXPECT_EQ(after.bSmooth, before.bSmooth);
    }
}

// Curves generated from master points are desired curves shown like those read or built:
// Smooth, offered over a response without desired curves, is no longer offered, and the
// curves stay with the commands that save and calculate them.
TEST_F(EndingTest, SmoothIsNotOfferedOverCurvesGeneratedFromMasterPoints)
{
    OpenAnotherRaw();
    LogSample("180");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(App().GetCommandState(kSmooth).bEnabled);
    GenerateCurvesFromGrids();
    ASSERT_FALSE(HasFatalFailure());
    Settle();
    const CShown generated = Shown();
    EXPECT_TRUE(generated.DesiredDrawn());
    EXPECT_FALSE(generated.bSmooth);
    EXPECT_TRUE(generated.bSaveDesired);
    EXPECT_TRUE(generated.bCalculate);
    EXPECT_EQ(generated.designedFor, generated.levels);
    EXPECT_FALSE(App().ExecuteCommand(kSmooth));
    Settle();
    EXPECT_TRUE(Shown().DesiredDrawn()) << "Smooth hid the generated curves";
    PicturesOf("generated_curves");
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest, ::testing::ValuesIn(kEndings),
                         [](const ::testing::TestParamInfo<CEnding>& info)
                         { return std::string(info.param.name); });

// The filter view's readout follows its filter through Draw Filters, an edit of the grids
// and Draw, an arrangement and the deletion of another filter in its grid, onto the
// filter's new curve; deleting its own filter takes it away with its box.
TEST_F(ViewWorkTest, AFilterReadoutFollowsItsFilterAndGoesWithIt)
{
    CFilterView& view = Filters();
    MakeCurrent(app->m_pFilterMDI);
    Settle();
    // Near the top of the first filter's peak, off the grid line of 1 kHz.
    CFrozen frozen = Freeze("filters", ReadoutOf(view), view.FindCurve("EQ-1"), 110);
    ExpectReadoutOnCurve(frozen, "before");
    const struct
    {
        CCommand command;
        bool bSameLevel; // EQ-1 keeps its level at the readout's frequency
    } commands[] = {
        {CommandNamed("DrawFilters"), true},
        {{"EQ-2TypedAnewAndDraw", [](ViewWorkTest& t) { t.EditGridAndDraw(2); }}, true},
        {CommandNamed("ResponseAndPhase"), true},
        {CommandNamed("CopyGeneratedFilters"), true},
        {{"EQ-2DeletedInItsGrid", [](ViewWorkTest& t) { t.DeleteInGrid("EQ-2"); }}, true},
        // The readout reads its filter's new curve.
        {{"EQ-1TypedAnewAndDraw", [](ViewWorkTest& t) { t.EditGridAndDraw(1); }}, false},
    };
    for (const auto& [command, bSameLevel] : commands)
    {
        command.run(*this);
        ASSERT_FALSE(HasFatalFailure());
        frozen.curve = view.FindCurve("EQ-1");
        ASSERT_NE(frozen.curve, nullptr);
        Settle();
        ExpectReadoutOnCurve(frozen, std::string("after ") + command.name, bSameLevel);
        PicturesOf(std::string("filter_readout_after_") + command.name);
    }
    DeleteInGrid("EQ-1");
    Settle();
    EXPECT_EQ(view.m_CoordDisplay.GetState(), CCoordDisplay::kOff);
    EXPECT_EQ(view.m_CurveEdit.m_pCurveBeingFollowed, nullptr);
    EXPECT_TRUE(view.m_CurveEdit.m_ReadyToFollowMode.IsOn());
    // The box went with the graph painted over it.
    EXPECT_NE(view.RetainedImage().copy(BoxPixels(frozen.readout)), frozen.box);
    PicturesOf("filter_readout_deleted");
    for (const std::string& text : messages.texts)
        ADD_FAILURE() << text;
}
