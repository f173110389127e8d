// A print leaves the screen as it was: every graph view (the four speaker views, the
// loudness view and the compression view), printed through File > Print into a PDF file,
// shown in Print Preview or drawn on a printer's page directly, maps a click before its
// next paint as the screen shows it. The clicks are real mouse events on the view; the
// windows are saved as PNG files under the build tree after each print and click.
#include "drc/ui/CompressionGraphView.h"
#include "framework/ui/PrinterSettings.h"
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
#include "tests/shell/LoudnessWindowFixture.h"
#include "tests/shell/SpeakerFiles.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>
#include <fstream>
#include <string>

namespace
{
using A = CMorvaneApp;
constexpr int kCreateNewDesiredResponseCurve = 32804;
constexpr int kDeleteFiltersGraphically = 32823;

// A loudness filter of the EQ-based kind, typed on the create sheet's first page.
const std::vector<std::pair<int, LoudnessWindowTest::CTyped>> kLoudnessEQFilter = {
    {kLoudnessEQBased,
     {{CCreateLoudnessPage::IDC_EQ_GAIN, "6"},
      {CCreateLoudnessPage::IDC_BANDWIDTH, "200"},
      {CCreateLoudnessPage::IDC_CENTER_FREQUENCY, "1000"}}}};

// The ways a view is put on a page.
enum class EPrint
{
    Print,   // File > Print, the dialog accepted, into a PDF file
    Preview, // File > Print Preview, shown and closed
    Page,    // the view's own page drawing on a PDF printer (CPrintableCanvas::PrintTo)
};
constexpr EPrint kPrints[] = {EPrint::Print, EPrint::Preview, EPrint::Page};
const char* Name(EPrint way)
{
    return way == EPrint::Print ? "print" : way == EPrint::Preview ? "preview" : "page";
}

// What a click on a view reaches: its canvas, the curve clicked on, the editor and the
// readout.
struct CViewParts
{
    CPrintableCanvas* view = nullptr;
    const CBasicGraph* graph = nullptr;
    const CCurve* curve = nullptr;
    CCurveEdit* edit = nullptr;
    CCoordDisplay* coord = nullptr;
};

template <class View> CViewParts PartsOf(View* view, const CCurve* curve)
{
    if (!view)
        return {};
    return {view, &view->GetGraph(), curve, &view->m_CurveEdit, &view->m_CoordDisplay};
}

class PrintKeepsTheScreenTest : public LoudnessWindowTest
{
protected:
    QPrinter& Printer() { return CPrinterSettings::Installed()->Printer(); }

    // Puts the current window's view on a page in the way given.
    void PrintCurrent(CPrintableCanvas& view, EPrint way, const std::string& name)
    {
        const std::string path = (Folder() / (name + ".pdf")).string();
        if (way == EPrint::Page)
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(path));
            ASSERT_TRUE(view.PrintTo(printer));
            return;
        }
        Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer().setOutputFileName(QString::fromStdString(path));
        if (way == EPrint::Print)
            OnNextModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
        else
            OnNextModal<QPrintPreviewDialog>([](QPrintPreviewDialog& dialog) { dialog.reject(); });
        ASSERT_TRUE(app->ExecuteCommand(way == EPrint::Preview ? A::ID_FILE_PRINT_PREVIEW
                                                               : A::ID_FILE_PRINT));
        if (way == EPrint::Print)
        {
            EXPECT_GT(ReadFileBytes(path).size(), 1000u) << name;
        }
    }
    static void ClickAt(QWidget* view, CPoint pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view, button, {}, QPoint(pixel.x, pixel.y));
    }
    void MakeCurrent(QMdiSubWindow* frame)
    {
        frame->show();
        app->m_pMainFrame->GetMDIClient()->setActiveSubWindow(frame);
    }

    // The curve's point farthest from 0, where other curves are least likely.
    static CDoublePoint Extreme(const CCurve* pCurve)
    {
        CDoublePoint extreme{0.0, 0.0};
        for (long i = 0; pCurve && i < pCurve->GetTotalPoints(); ++i)
            if (i == 0 || std::abs(pCurve->m_pDblPt[i].y) > std::abs(extreme.y))
                extreme = pCurve->m_pDblPt[i];
        return extreme;
    }
    // A click on the view's curve at the data point reads the same curve at the same value
    // after each way of printing as before, with no paint between the print and the click.
    void ExpectClicksReadAsBeforeAnyPrint(const char* what, const CViewParts& parts,
                                          CDoublePoint at)
    {
        SCOPED_TRACE(what);
        ASSERT_NE(parts.view, nullptr);
        ASSERT_NE(parts.curve, nullptr);
        parts.view->Redraw(true); // laid out for its window, as the user sees it
        const CPoint pixel = CanvasToPixel(*parts.graph, parts.curve->DataToLogical(at));
        ClickAt(parts.view, pixel);
        // The curve nearest to the click (another may lie on it there) and its value.
        const CCurve* pRead = parts.edit->m_pCurveBeingFollowed;
        const CDoublePoint read = parts.coord->m_DataPoint;
        ASSERT_NE(pRead, nullptr);
        ClickAt(parts.view, pixel, Qt::RightButton);
        for (EPrint way : kPrints)
        {
            SCOPED_TRACE(Name(way));
            const std::string name = std::string(what) + "_" + Name(way);
            PrintCurrent(*parts.view, way, name);
            EXPECT_EQ(parts.graph->GetDeviceWidth(), parts.view->width());
            EXPECT_EQ(parts.graph->GetDeviceHeight(), parts.view->height());
            ClickAt(parts.view, pixel);
            EXPECT_EQ(parts.edit->m_pCurveBeingFollowed, pRead);
            EXPECT_NEAR(parts.coord->m_DataPoint.x, read.x, 1e-9);
            EXPECT_NEAR(parts.coord->m_DataPoint.y, read.y, 1e-9);
            SaveScreenshot(*app->m_pMainFrame, ("print_keeps_" + name + ".png").c_str());
            ClickAt(parts.view, pixel, Qt::RightButton);
        }
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    }

    // A measurement at 85 dB with a bump and a dip, and two peaking filters drawn.
    void OpenAndDrawFilters()
    {
        const std::string path = (Folder() / "loud.raw").string();
        std::ofstream(path) << BumpAndDipRawText();
        app->OpenDocumentFile(path);
        CMorvaneDoc& doc = *app->m_pMorvaneDoc;
        app->m_pMainFrame->OnEditFilterParameters();
        doc.m_FilterLists.m_EQFilters.Add(MakeEQ(6.0, 100.0, 1000.0, true, true, 1));
        doc.m_FilterLists.m_EQFilters.Add(MakeEQ(-4.0, 400.0, 5000.0, true, true, 2));
        app->GetFilterEditor()->Page(kKindEQ).FiltersToGrid();
        doc.OnViewDrawFilters();
        ASSERT_TRUE(app->ExecuteCommand(A::ID_VIEW_FOUR_WINDOWS));
        // No resize pending: the readout follows the pointer.
        for (ESpeakerFrame frame :
             {ESpeakerFrame::Response, ESpeakerFrame::Filter, ESpeakerFrame::Phase})
            app->TimerFlag(frame) = false;
    }
    template <class View> View* ViewOf(QMdiSubWindow* frame)
    {
        MakeCurrent(frame);
        return dynamic_cast<View*>(static_cast<CMDIChildFrame*>(frame)->GetView());
    }
};
} // namespace

TEST_F(PrintKeepsTheScreenTest, EverySpeakerViewReadsAClickAsBeforeThePrint)
{
    OpenAndDrawFilters();
    auto* response = ViewOf<CMorvaneView>(app->m_pResponseMDI);
    ASSERT_NE(response, nullptr);
    ExpectClicksReadAsBeforeAnyPrint("response", PartsOf(response, &response->m_RawCurve),
                                     Extreme(&response->m_RawCurve));
    auto* phase = ViewOf<CPhaseView>(app->m_pPhaseMDI);
    ASSERT_NE(phase, nullptr);
    const CCurve* pPhase = phase->GetCurveArray().front();
    ExpectClicksReadAsBeforeAnyPrint("phase", PartsOf(phase, pPhase), pPhase->m_pDblPt[150]);
    // The second filter's curve, at its dip.
    auto* filters = ViewOf<CFilterView>(app->m_pFilterMDI);
    ASSERT_NE(filters, nullptr);
    ASSERT_EQ(filters->GetCurves().size(), 2u);
    const CCurve* pSecond = filters->FindCurve("EQ-2");
    ExpectClicksReadAsBeforeAnyPrint("filters", PartsOf(filters, pSecond), Extreme(pSecond));
    auto* phases = ViewOf<CPhaseFilterView>(app->m_pPhaseFilterMDI);
    ASSERT_NE(phases, nullptr);
    pSecond = phases->FindCurve("EQ-2");
    ExpectClicksReadAsBeforeAnyPrint("filter_phases", PartsOf(phases, pSecond), Extreme(pSecond));
}

TEST_F(PrintKeepsTheScreenTest, TheLoudnessAndCompressionViewsReadAClickAsBeforeThePrint)
{
    OnNextSheet(kLoudnessEQFilter);
    ASSERT_NE(Open(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS), nullptr);
    CLoudnessView* loudness = View(ELoudnessFamily::QZX2202);
    ASSERT_NE(loudness, nullptr);
    ASSERT_EQ(loudness->GetCurves().size(), 1u);
    const CCurve* pCurve = loudness->GetCurves()[0];
    ExpectClicksReadAsBeforeAnyPrint("loudness", PartsOf(loudness, pCurve), Extreme(pCurve));

    ASSERT_TRUE(app->ExecuteCommand(A::ID_DESIGN_QZX2202_COMPRESSION));
    QCoreApplication::processEvents();
    CMDIChildFrame* frame = app->GetDesignFrame(EDesignWindow::QZX2202Compression);
    ASSERT_NE(frame, nullptr);
    auto* compression = dynamic_cast<CCompressionGraphView*>(frame->GetView());
    ASSERT_NE(compression, nullptr);
    ASSERT_FALSE(compression->GetCurveArray().empty());
    // The middle of the first line.
    pCurve = compression->GetCurveArray().front();
    const CDoublePoint& first = pCurve->m_pDblPt[0];
    const CDoublePoint& last = pCurve->m_pDblPt[pCurve->GetTotalPoints() - 1];
    ExpectClicksReadAsBeforeAnyPrint("compression", PartsOf(compression, pCurve),
                                     {0.5 * (first.x + last.x), 0.5 * (first.y + last.y)});
}

// The master points of a new desired curve land where they are clicked after a print, as
// the first one did before it.
TEST_F(PrintKeepsTheScreenTest, MasterPointsClickedAfterAPrintLandWhereTheyWereClicked)
{
    OpenAndDrawFilters();
    auto* view = ViewOf<CMorvaneView>(app->m_pResponseMDI);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(app->ExecuteCommand(kCreateNewDesiredResponseCurve));
    ASSERT_TRUE(view->IsNewCurveModeOn());
    view->Redraw(true);
    const CCurve& raw = view->m_RawCurve;
    // Each click at a point of the measured curve, as the screen shows it.
    std::vector<long> clicked = {10};
    std::vector<CPoint> pixels = {PixelOfPoint(view->GetGraph(), raw, 10)};
    ClickAt(view, pixels[0]);
    for (EPrint way : kPrints)
    {
        SCOPED_TRACE(Name(way));
        clicked.push_back(clicked.back() + 60);
        pixels.push_back(PixelOfPoint(view->GetGraph(), raw, clicked.back()));
        PrintCurrent(*view, way, std::string("new_curve_") + Name(way));
        ClickAt(view, pixels.back());
    }
    const CCurve* pCurve = view->m_CurveEdit.m_NewCurveMode.GetCurve();
    ASSERT_NE(pCurve, nullptr);
    ASSERT_EQ(pCurve->GetMasterPointCount(), int(clicked.size()));
    // A pixel of the plot is some thousandths of a decade across and some tenths of a dB
    // high.
    for (std::size_t k = 0; k < clicked.size(); ++k)
    {
        const CDoublePoint& at = raw.m_pDblPt[clicked[k]];
        EXPECT_NEAR(pCurve->GetMasterPoint(int(k)).x, at.x, 0.01) << k;
        EXPECT_NEAR(pCurve->GetMasterPoint(int(k)).y, at.y, 0.5) << k;
    }
    SaveScreenshot(*app->m_pMainFrame, "print_keeps_new_curve.png");
}

// Delete Filters Graphically asks about the filter clicked on, after a print as before.
TEST_F(PrintKeepsTheScreenTest, DeleteFiltersGraphicallyAsksAboutTheFilterClickedAfterAPrint)
{
    OpenAndDrawFilters();
    auto* view = ViewOf<CFilterView>(app->m_pFilterMDI);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(app->ExecuteCommand(kDeleteFiltersGraphically));
    view->Redraw(true);
    const CCurve* pSecond = view->FindCurve("EQ-2");
    ASSERT_NE(pSecond, nullptr);
    // The second filter's dip, which the first filter's curve is far from.
    const CPoint pixel = CanvasToPixel(view->GetGraph(), pSecond->DataToLogical(Extreme(pSecond)));
    for (EPrint way : kPrints)
    {
        SCOPED_TRACE(Name(way));
        PrintCurrent(*view, way, std::string("delete_") + Name(way));
        std::string asked;
        OnNextModal<CDeleteFilterDlg>(
            [&asked](CDeleteFilterDlg& dialog)
            {
                asked = dialog.GetText();
                dialog.reject();
            });
        ClickAt(view, pixel);
        EXPECT_EQ(asked, "Delete Filter EQ-2?");
    }
    EXPECT_EQ(view->GetCurves().size(), 2u);
}
