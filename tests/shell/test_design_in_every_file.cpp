// One design on every screen and in every file, in the application window offscreen on a
// measured two-way speaker: in each state the program reaches (after Calculate; after a
// grid filter typed anew and Draw; after an additive restart from a coefficient file and
// from device data; after Copy Generated Filters; after Log Sample and after Smooth), the
// sections every writer writes (the coefficient file's rows, the QZX2202 data's register
// words, the QZX2410 data's entries, the DSP header's sections), applied to the raw response
// the response view shows, give the modified response it shows, and the modified response
// saved is that curve.
#include "device/DeviceDataText.h"
#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/ui/ResponseMDIChild.h"
#include "shell/views/MorvaneView.h"
#include "tests/shell/CalculatedAppFixture.h"
#include "tests/shell/DesignFilesFixture.h"
#include "tests/shell/GridTyping.h"
#include "tests/support/SectionResponse.h"
#include "tests/support/TextLines.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

namespace
{
using namespace design_files;

class DesignInEveryFileTest : public DesignFilesTest
{
protected:
    // Every writer, in the state the test has brought the program to, whose design has
    // nSections sections.
    void ExpectEveryWriterWritesWhatTheViewsShow(const std::string& state, std::size_t nSections)
    {
        SCOPED_TRACE(state);
        CMorvaneView& view = ResponseView();
        const CCurve& raw = *view.GetCurve(IResponseView::kRawCurve);
        const CCurve& modified = *view.GetCurve(IResponseView::kModifiedCurve);
        ASSERT_TRUE(modified.IsVisible());
        ASSERT_EQ(modified.GetTotalPoints(), raw.GetTotalPoints());
        const std::vector<double> frequencies = Frequencies(raw);
        const std::vector<double> rawDb = Levels(raw), shownDb = Levels(modified);
        const double fs = doc->m_nSamplingFrequency;

        struct CWriter
        {
            const char* name;
            double tolerance; // dB: the precision of the writer's numbers
            std::function<std::vector<CTestSection>()> sections;
        };
        const auto generated = [this](int device, auto read)
        {
            return [this, device, read]
            {
                Run(device);
                Run(kGenerateDeviceData);
                return read();
            };
        };
        const CWriter writers[] = {
            {"the coefficient file", 1e-6,
             [&]
             {
                 RunWithPath(kSaveAsCoefficients, folder.Path("design.flt"));
                 return CoefficientFileSections(ReadFileBytes(folder.Path("design.flt")));
             }},
            {"QZX2202 device data", 0.05,
             generated(CMorvaneApp::ID_DEVICE_QZX2202,
                       [this] { return EqDataSections(doc->m_DeviceDataLines); })},
            {"QZX2410 device data", 0.005,
             generated(CMorvaneApp::ID_DEVICE_QZX2410,
                       [this] { return FamilyDataSections(app->m_QZX2410_Manager.m_DataLines); })},
            {"the DSP header", 1e-3,
             [&]
             {
                 Run(CMorvaneApp::ID_DEVICE_DSP);
                 Run(kGenerateHeader);
                 return HeaderSections(app->m_GenericDspHeader.m_HeaderLines);
             }},
        };
        for (const CWriter& writer : writers)
        {
            SCOPED_TRACE(writer.name);
            const std::vector<CTestSection> sections = writer.sections();
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
            messages.texts.clear();
            EXPECT_EQ(sections.size(), nSections);
            const std::vector<double> filtersDb = SectionsDb(sections, frequencies, fs);
            double worst = 0.0;
            std::size_t at = 0;
            for (std::size_t i = 0; i < frequencies.size(); ++i)
                if (const double d = std::abs(rawDb[i] + filtersDb[i] - shownDb[i]); d > worst)
                    worst = d, at = i;
            EXPECT_LE(worst, writer.tolerance) << "at " << frequencies[at] << " Hz";
        }
        // The views show what the writers wrote: none of them drew anything new.
        EXPECT_EQ(Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve)), shownDb);

        ASSERT_TRUE(RunWithPath(kSaveAsModified, folder.Path("modified.raw")));
        const std::vector<std::string> lines = LinesOf(ReadFileBytes(folder.Path("modified.raw")));
        ASSERT_EQ(lines.size(), shownDb.size() + 2);
        double worst = 0.0;
        for (std::size_t i = 0; i < shownDb.size(); ++i)
            worst = std::max(worst, std::abs(NumbersOf(lines[i + 2]).at(1) - shownDb[i]));
        EXPECT_LE(worst, 1e-4) << "the modified response saved";
        // Left in the build folder for a person to look at (design_<state>.png).
        std::string name = state;
        std::replace(name.begin(), name.end(), ' ', '_');
        EXPECT_TRUE(app->m_pResponseMDI->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/design_" +
                                                     QString::fromStdString(name) + ".png"));
    }
};
} // namespace

TEST_F(DesignInEveryFileTest, EveryWriterWritesTheDesignTheViewsShowInEveryState)
{
    // The fixed EQ-1 and the calculated filters, EQ-2 tuned among them.
    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    const std::size_t nCalculated = std::size_t(doc->m_CalculatedEQFilters.GetSize());
    ExpectEveryWriterWritesWhatTheViewsShow("after Calculate", 1 + nCalculated);
    // Kept for the restarts below: the calculated design's coefficients and its data.
    std::filesystem::copy_file(folder.Path("design.flt"), folder.Path("calculated.flt"));
    Run(CMorvaneApp::ID_DEVICE_QZX2202);
    ASSERT_TRUE(RunWithPath(kSaveAsDeviceData, folder.Path("calculated.eq")));

    // The fixed filter typed anew, as the user types, and drawn: EQ-1 and EQ-2 as the grids
    // hold them; the calculated filters wait for Copy Generated Filters.
    CUserCreatedFilters& editor = *app->GetFilterEditor();
    editor.setCurrentWidget(&editor.Page(kKindEQ));
    TypeIntoCell(editor.Page(kKindEQ).Grid(), 1, 1, "-5");
    ASSERT_TRUE(Run(kDrawFilters));
    ExpectEveryWriterWritesWhatTheViewsShow("after a grid edit and Draw", 2);

    // The calculated design's sections beside the grids' two.
    ASSERT_TRUE(RunWithPath(kOpenForRestart, folder.Path("calculated.flt")));
    ASSERT_TRUE(Run(kRestartFromFile));
    ExpectEveryWriterWritesWhatTheViewsShow("after an additive restart from a coefficient file",
                                            1 + nCalculated + 2);

    Run(CMorvaneApp::ID_DEVICE_QZX2202);
    ASSERT_TRUE(RunWithPath(kOpenDeviceData, folder.Path("calculated.eq")));
    ASSERT_TRUE(Run(kRestartFromDeviceData));
    ExpectEveryWriterWritesWhatTheViewsShow("after an additive restart from device data",
                                            1 + nCalculated + 2);

    // EQ-2 takes its tuned values, the added filters come after it: the restart's sections,
    // EQ-1 and the calculated filters.
    ASSERT_TRUE(Run(kCopyGenerated));
    ExpectEveryWriterWritesWhatTheViewsShow("after Copy Generated Filters",
                                            1 + nCalculated + 1 + nCalculated);

    // Another measurement keeps the grids' filters alone; drawn, log sampled, smoothed.
    ASSERT_TRUE(RunWithPath(CMorvaneApp::ID_FILE_OPEN, folder.Path("twoway.raw")));
    ASSERT_TRUE(Run(kDrawFilters));
    ASSERT_TRUE(Run(kLogSample));
    ASSERT_EQ(doc->m_nRawPoints, 300);
    ExpectEveryWriterWritesWhatTheViewsShow("after Log Sample", 1 + nCalculated);
    ASSERT_TRUE(Run(kSmooth));
    ExpectEveryWriterWritesWhatTheViewsShow("after Smooth", 1 + nCalculated);
}

// Copy Generated Filters gives the grids the design the calculation showed: the modifiable
// filter it tuned takes its tuned values instead of staying beside them, so that the views
// show the same modified response after the copy, and the grid holds EQ-2 once.
TEST_F(DesignInEveryFileTest, CopyGeneratedFiltersKeepsTheCalculatedDesign)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    const std::size_t nCalculated = std::size_t(doc->m_CalculatedEQFilters.GetSize());
    const std::vector<double> calculated =
        Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve));
    ASSERT_TRUE(Run(kCopyGenerated));
    const std::vector<double> copied =
        Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve));
    ASSERT_EQ(copied.size(), calculated.size());
    double worst = 0.0;
    for (std::size_t i = 0; i < copied.size(); ++i)
        worst = std::max(worst, std::abs(copied[i] - calculated[i]));
    // The grid's cells hold six decimals of the calculated values.
    EXPECT_LE(worst, 1e-4);
    const CDigEQFilterArray& eq = doc->m_FilterLists.m_EQFilters;
    ASSERT_EQ(std::size_t(eq.GetSize()), 1 + nCalculated);
    EXPECT_EQ(eq.GetAt(1)->GetLabel(), "EQ-2");
    EXPECT_NE(eq.GetAt(1)->GetCenterFrequency(), 6000.0);
    EXPECT_EQ(eq.GetAt(1)->GetOutputOrder(), 2);
    EXPECT_TRUE(eq.GetAt(1)->m_ModifiableMode.IsOn());
    ExpectEveryWriterWritesWhatTheViewsShow("after Copy Generated Filters", 1 + nCalculated);
}

// A calculation that placed no filter: stopped at its first look at the event queue, it
// leaves the calculated design in the views and in every file; with nothing to do (the
// response through the grids' filters already within tolerance), the grids' filters, as the
// views show them once it has ended.
TEST_F(DesignInEveryFileTest,
       EveryWriterWritesTheDesignTheViewsShowAfterACalculationThatPlacedNoFilter)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    const std::size_t nCalculated = std::size_t(doc->m_CalculatedEQFilters.GetSize());
    QTimer::singleShot(0, [this] { app->ExecuteCommand(32787); }); // Calculate > Stop
    ASSERT_TRUE(Run(kCalculate));
    ASSERT_EQ(app->m_pMainFrame->GetStatusText(), "Calculation Stopped by User");
    ASSERT_EQ(messages.texts, std::vector<std::string>{"User Stopped Calculation"});
    messages.texts.clear();
    ExpectEveryWriterWritesWhatTheViewsShow("after a calculation stopped at once", 1 + nCalculated);

    const int nPoints = doc->m_nRawPoints;
    std::vector<double> upper(std::size_t(nPoints), 200.0), lower(std::size_t(nPoints), -100.0);
    doc->m_UpperTolerance = mwMatrix(nPoints, 1, upper.data(), nullptr, 1);
    doc->m_LowerTolerance = mwMatrix(nPoints, 1, lower.data(), nullptr, 1);
    ASSERT_TRUE(Run(kCalculate));
    ASSERT_EQ(app->m_pMainFrame->GetStatusText(),
              "The Speaker Response is already within Tolerance.");
    // EQ-1 and EQ-2 as the grids hold them.
    ExpectEveryWriterWritesWhatTheViewsShow("after a calculation with nothing to do", 2);
}

// Grids changed after the views were drawn (a cell typed anew, a parameter file opened) are
// drawn before a writer writes them: the views show what the file holds, not the design of
// the last drawing beside a file of another.
TEST_F(DesignInEveryFileTest, GridsChangedSinceTheDrawingAreDrawnBeforeAWriterWritesThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndCalculateWithGrids());
    const struct
    {
        const char* what;
        std::function<void()> change;
        std::size_t nSections;
    } changes[] = {
        {"the fixed filter typed anew after Calculate",
         [this]
         {
             CUserCreatedFilters& editor = *app->GetFilterEditor();
             editor.setCurrentWidget(&editor.Page(kKindEQ));
             TypeIntoCell(editor.Page(kKindEQ).Grid(), 1, 1, "-6");
         },
         std::size_t(doc->m_CalculatedEQFilters.GetSize()) + 1},
        {"a parameter file opened after Draw",
         [this]
         {
             ASSERT_TRUE(Run(kDrawFilters));
             std::ofstream(folder.Path("other.par"))
                 << "EQ-1, 6.000000, 500.000000, 2000.000000, No, Yes, 1\n";
             ASSERT_TRUE(RunWithPath(kOpenParameters, folder.Path("other.par")));
         },
         1},
    };
    for (const auto& c : changes)
    {
        SCOPED_TRACE(c.what);
        const std::vector<double> before =
            Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve));
        c.change();
        ASSERT_TRUE(RunWithPath(kSaveAsCoefficients, folder.Path("changed.flt")));
        const std::vector<double> after =
            Levels(*ResponseView().GetCurve(IResponseView::kModifiedCurve));
        EXPECT_NE(after, before);
        ExpectEveryWriterWritesWhatTheViewsShow(c.what, c.nSections);
    }
}
