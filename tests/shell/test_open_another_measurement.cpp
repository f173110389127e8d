// Another measurement opened in the application window, offscreen, after a calculation:
// from File > Open and from the recent files, with the unsaved files not saved, nothing of
// the calculation stays, not even the status text that told how it ended, and the commands
// that use it are disabled until the new design has its own. While a calculation runs,
// neither way opens another measurement, and no other settings are made.
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/ui/FilterMDIChild.h"
#include "shell/ui/MainFrm.h"
#include "shell/views/FilterView.h"
#include "tests/shell/CalculatedAppFixture.h"
#include "tests/shell/ModalDialogs.h"

#include <QAction>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
constexpr int kCalculate = 32854;
constexpr int kSettings = 32799;
constexpr int kCopyGeneratedFilters = 32857;
constexpr int kSaveFilterCoefficients = 32775;
constexpr int kSaveAsFilterCoefficients = 32777;

class OpenAnotherMeasurementTest : public CalculatedAppTest
{
protected:
    // The filter view's curves.
    std::size_t FilterCurves() const
    {
        const auto* pView = dynamic_cast<CFilterView*>(app->m_pFilterMDI->GetView());
        return pView ? pView->GetCurves().size() : 0;
    }
    // Runs the command that opens the measurement, answering No to saving.
    void OpenAnswering(int command)
    {
        OnNextModal<CSaveFilesDlg>([](CSaveFilesDlg& dialog) { dialog.OnNo(); });
        ASSERT_TRUE(app->ExecuteCommand(command));
        Settle();
    }
    void ExpectNothingOfTheCalculation(const std::string& raw)
    {
        EXPECT_EQ(doc->m_RawFile.GetName(), raw);
        EXPECT_EQ(doc->m_CalculatedEQFilters.GetSize(), 0);
        EXPECT_FALSE(app->GetCommandState(kCopyGeneratedFilters).bEnabled);
        EXPECT_FALSE(app->GetCommandState(kSaveFilterCoefficients).bEnabled);
        EXPECT_FALSE(app->GetCommandState(kSaveAsFilterCoefficients).bEnabled);
        EXPECT_EQ(FilterCurves(), 0u);
        // Nor does the status bar tell how the old calculation ended.
        EXPECT_EQ(app->m_pMainFrame->GetStatusText(), "Open Raw Response File");
    }
};
} // namespace

TEST_F(OpenAnotherMeasurementTest, NothingOfTheCalculationStaysAndItsCommandsAreDisabled)
{
    OpenAndCalculate();
    const std::string first = folder.Path("twoway.raw");
    const std::string other = folder.Path("other.raw");
    std::ofstream(other) << calculated_app::SpeakerFileText();
    ASSERT_TRUE(app->GetCommandState(kCopyGeneratedFilters).bEnabled);
    ASSERT_GT(FilterCurves(), 0u);
    ASSERT_EQ(app->m_pMainFrame->GetStatusText(), "Calculation Completed");

    // File > Open.
    dialogs.answers.push_back(other);
    OpenAnswering(CMorvaneApp::ID_FILE_OPEN);
    ExpectNothingOfTheCalculation(other);

    // The new design calculates its own filters; the first measurement from the recent
    // files then leaves nothing of them either.
    doc->m_nLowerFrequencyLimit = 100;
    doc->m_nHigherFrequencyLimit = 15000;
    doc->m_DesiredCurveFile.TurnOn();
    ASSERT_TRUE(app->ExecuteCommand(kCalculate));
    Settle();
    ASSERT_GT(doc->m_CalculatedEQFilters.GetSize(), 0);
    ASSERT_TRUE(app->GetCommandState(kCopyGeneratedFilters).bEnabled);
    ASSERT_EQ(app->RecentFiles().size(), 2u);
    ASSERT_EQ(app->RecentFiles()[1], first);
    OpenAnswering(CMorvaneApp::ID_FILE_MRU_FIRST + 1);
    ExpectNothingOfTheCalculation(first);
    for (const std::string& text : messages.texts)
        ADD_FAILURE() << text;
}

TEST_F(OpenAnotherMeasurementTest, NoMeasurementIsOpenedWhileACalculationRuns)
{
    OpenAndCalculate();
    const std::string other = folder.Path("other.raw");
    std::ofstream(other) << calculated_app::SpeakerFileText();
    dialogs.answers.push_back(other);
    const std::size_t requests = dialogs.requests.size();
    // The recent file's item of the File menu.
    ASSERT_FALSE(app->RecentFiles().empty());
    QAction* recent = nullptr;
    for (QAction* action : app->m_pMainFrame->findChildren<QAction*>())
        if (action->statusTip().toStdString() == app->RecentFiles()[0])
            recent = action;
    ASSERT_NE(recent, nullptr);
    // At the calculation's first look at the event queue.
    bool bOpenEnabled = true, bRecentEnabled = true, bRecentShown = true, bOpened = true;
    bool bSettingsEnabled = true;
    QTimer::singleShot(0,
                       [&]
                       {
                           bOpenEnabled = app->GetCommandState(CMorvaneApp::ID_FILE_OPEN).bEnabled;
                           // Nor other settings: the passes go on at the rate they began with.
                           bSettingsEnabled = app->GetCommandState(kSettings).bEnabled;
                           bRecentEnabled =
                               app->GetCommandState(CMorvaneApp::ID_FILE_MRU_FIRST).bEnabled;
                           // The menu as the user opens it: its items follow the states.
                           app->m_pMainFrame->UpdateCommandUI();
                           bRecentShown = recent->isEnabled();
                           // Were it asked, unsaved files would not be saved.
                           OnNextModal<CSaveFilesDlg>([](CSaveFilesDlg& dialog) { dialog.OnNo(); });
                           bOpened = doc->OpenRawResponseFile(other);
                       });
    doc->m_nLowerFrequencyLimit = 100;
    doc->m_nHigherFrequencyLimit = 15000;
    ASSERT_TRUE(app->ExecuteCommand(kCalculate));
    Settle();
    EXPECT_FALSE(bOpenEnabled);
    EXPECT_FALSE(bSettingsEnabled);
    EXPECT_FALSE(bRecentEnabled);
    // The recent file's item used to stay enabled, and a click on it did nothing.
    EXPECT_FALSE(bRecentShown);
    EXPECT_FALSE(bOpened);
    EXPECT_EQ(dialogs.requests.size(), requests);
    EXPECT_EQ(doc->m_RawFile.GetName(), folder.Path("twoway.raw"));
    EXPECT_TRUE(app->GetCommandState(CMorvaneApp::ID_FILE_OPEN).bEnabled);
    EXPECT_TRUE(app->GetCommandState(kSettings).bEnabled);
    app->m_pMainFrame->UpdateCommandUI();
    EXPECT_TRUE(recent->isEnabled());
}
