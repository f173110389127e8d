// Opening another raw response starts another design: nothing of the old one's calculation
// reaches it, however the old design got its filters (a calculation that ended or was
// stopped, an additive restart from a coefficient file or from device data, a coefficient
// file opened for a restart not yet made), nor does the status text that told how the
// calculation ended. The filters the user keeps in the grids stay.
#include "device/DeviceDataCommands.h"
#include "device/GenericDspHeader.h"
#include "device/QZX2410_Manager.h"
#include "document/FilterCoeffFile.h"

#include "tests/device/DeviceFixture.h"
#include "tests/document/CalculationFixture.h"

#include <algorithm>
#include <functional>

namespace
{
using Cmd = CDeviceDataCommands;

class AnotherMeasurementTest : public CalculationTest
{
protected:
    void SetUp() override
    {
        CalculationTest::SetUp();
        app.Settings().m_strKT47Directory = folder.Root();
        const CDeviceServices services{app.Settings(), device, editor,
                                       [] { return std::string("3/7/26"); }};
        chipFamily = std::make_unique<CQZX2410_Manager>(services);
        chipFamily->SetDocument(doc.get());
        commands = std::make_unique<Cmd>(*doc, CDeviceCommandServices{services, labels, launcher},
                                         *chipFamily, header);
    }
    void TearDown() override
    {
        commands.reset();
        chipFamily.reset();
        CalculationTest::TearDown();
    }
    // The grids' filters written by Save As Filter Coefficients to name; its bytes.
    std::string SaveAsCoefficients(const char* name)
    {
        dialogs.answers = {folder.Path(name)};
        dialogs.requests.clear();
        doc->SaveFilterCoefficients(true);
        return ReadFileBytes(folder.Path(name));
    }
    CScriptedDevice device;
    CScriptedEditor editor;
    CScriptedLabelDialog labels;
    CRecordingProcessLauncher launcher;
    GenericDspHeader header;
    std::unique_ptr<CQZX2410_Manager> chipFamily; // the QZX2410/QZX6060 data
    std::unique_ptr<Cmd> commands;
};
} // namespace

TEST_F(AnotherMeasurementTest, NothingOfTheOldCalculationReachesTheNewDesign)
{
    // Ways the old design got filters beside the grid's, each leaving the commands that
    // use them enabled.
    const struct
    {
        const char* name;
        std::function<void()> make;
        bool bSaved; // its filters go into the coefficient file beside the grid's
    } designs[] = {
        {"a calculation that ended",
         [this]
         {
             doc->OnCalculateModifiedResponse();
             ASSERT_EQ(app.statusTexts.back(), "Calculation Completed");
             ASSERT_GE(Calculated(), 1);
         },
         true},
        {"a calculation that was stopped",
         [this]
         {
             CActionPump pump;
             pump.action = [this] { doc->OnCalculateStop(); };
             app.onContinuePrompt = [&] { pump.bPending = app.continuePrompts.size() == 1; };
             pump.bPending = false;
             CScopedPump scoped(&pump);
             doc->OnCalculateModifiedResponseAndPause();
             app.onContinuePrompt = nullptr;
             ASSERT_EQ(app.statusTexts.back(), "Calculation Stopped by User");
             ASSERT_EQ(Calculated(), 1);
         },
         true},
        {"an additive restart from a coefficient file",
         [this]
         {
             ASSERT_TRUE(doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("restart.flt")));
             doc->OnAdditiveRestartFromCoefficientFile();
             ASSERT_EQ(doc->m_RestartNumerators.GetSize(), 1);
         },
         true},
        {"a coefficient file opened for an additive restart",
         [this]
         {
             ASSERT_TRUE(doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("restart.flt")));
             ASSERT_TRUE(doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled);
         },
         false},
        {"an additive restart from device data",
         [this]
         {
             device.id = kDeviceQZX2201;
             commands->Execute(Cmd::kGenerateDeviceData);
             commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
             ASSERT_EQ(doc->m_RestartNumerators.GetSize(), 1);
         },
         true},
    };

    Prepare({{200.0, 8.0}, {4000.0, -8.0}});
    // The grid's filter, which the user keeps: fixed, active.
    doc->m_FilterLists.m_EQFilters.Add(MakeEQ(2.0, 300.0, 8000.0, true, false, 50));
    doc->m_FiltersInGridMode.TurnOn();
    const std::string gridAlone = SaveAsCoefficients("grid.flt");
    ASSERT_EQ(std::count(gridAlone.begin(), gridAlone.end(), '\n'), 2 * 1 + 3);
    // The restart file: one peak.
    const auto peak = MakeEQ(8.0, 400.0, 1000.0, true, false);
    peak->Calculate();
    {
        CMatrixPtrArray a, b;
        a.Add(*peak->GetA());
        b.Add(*peak->GetB());
        std::string path = folder.Path("restart.flt");
        FilterCoeffFile file(&app);
        ASSERT_TRUE(file.OpenForWrite(path));
        ASSERT_TRUE(file.Write(a, b));
        ASSERT_TRUE(file.Close());
    }

    for (const auto& design : designs)
    {
        SCOPED_TRACE(design.name);
        ASSERT_TRUE(Open("first.raw", RawText({{200.0, 8.0}, {4000.0, -8.0}})));
        doc->m_DesiredCurveFile.TurnOn();
        design.make();
        if (design.bSaved)
        {
            const std::string before = SaveAsCoefficients("before.flt");
            EXPECT_GT(std::count(before.begin(), before.end(), '\n'), 2 * 1 + 3);
        }

        // A file that does not read leaves the design with its status text.
        const std::string status = app.statusTexts.empty() ? "" : app.statusTexts.back();
        app.saveFilesAnswer = 0;
        EXPECT_FALSE(Open("unread.raw", "t\nh\n100 none\n"));
        EXPECT_EQ(app.statusTexts.empty() ? "" : app.statusTexts.back(), status);
        app.fileReadErrors.clear();

        // Another measurement, the unsaved files not saved.
        messages.texts.clear();
        ASSERT_TRUE(Open("second.raw", RawText({{500.0, 6.0}}, 80)));
        // The status bar no longer tells how the old design's calculation ended.
        ASSERT_FALSE(app.statusTexts.empty());
        EXPECT_EQ(app.statusTexts.back(), "Open Raw Response File");
        EXPECT_EQ(Calculated(), 0);
        EXPECT_FALSE(doc->OnUpdateEditCopyGeneratedFiltersToGrid().bEnabled);
        EXPECT_FALSE(doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled);
        EXPECT_TRUE(doc->m_RestartNumerators.IsEmpty());
        EXPECT_EQ(ComplexValues(doc->RestartedRawResponse()), ComplexValues(doc->m_RawResponse));
        // The commands do nothing of the old design either.
        doc->OnEditCopyGeneratedFiltersToGrid();
        doc->OnAdditiveRestartFromCoefficientFile();
        EXPECT_EQ(doc->m_FilterLists.m_EQFilters.GetSize(), 1);
        EXPECT_TRUE(doc->m_RestartNumerators.IsEmpty());
        // The coefficient file holds the grid's filter alone, as it did before.
        EXPECT_TRUE(doc->OnUpdateFileSaveFilterCoefficients().bEnabled);
        EXPECT_EQ(SaveAsCoefficients("after.flt"), gridAlone);
        EXPECT_TRUE(messages.texts.empty()) << messages.texts[0];
        doc->m_DeviceDataLines.clear();
        doc->m_EqFileStatus.Reset();
    }
}
