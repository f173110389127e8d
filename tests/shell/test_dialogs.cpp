// The calculation workflow's small dialogs and the confirmations, on their own and as the
// application shows them for the speaker document.
#include "../framework/QtTestApp.h"
#include "tests/shell/ModalDialogs.h"

#include "device/DeviceDataCheck.h"
#include "document/MorvaneDoc.h"
#include "framework/core/Services.h"
#include "shell/dialogs/ConfirmMarkDlg.h"
#include "shell/dialogs/ContinueCalcDlg.h"
#include "shell/dialogs/LogSampleDlg.h"
#include "shell/dialogs/LowerLimitExceededDlg.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/dialogs/Settings.h"
#include "shell/dialogs/SettingsPage.h"
#include "shell/ui/DeviceDialogs.h"
#include "shell/ui/MorvaneApp.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Fixture for the standalone dialog tests: it sets up the Qt application and sends Services'
// message box to a recorder, so a refused entry becomes a string in m_Messages.texts rather than a
// blocking box.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Called before any dialog is built, because Qt widgets cannot be created without an
        // application object.
        TestApp();
        Services::SetMessageBox(&m_Messages);
    }
    // Unhooks the recorder so that later code does not write into m_Messages after this fixture is
    // destroyed.
    void TearDown() override { Services::SetMessageBox(nullptr); }
    // Collects the message texts that were shown; the tests clear its texts vector themselves
    // between cases.
    CRecordingMessageBox m_Messages;
};

TEST_F(DialogTest, ContinueCalculationShowsTheFilterNumberAndAnswers)
{
    // The filter number given to the constructor is shown as plain text in the edit, so 7 appears
    // as "7".
    ContinueCalcDlg dialog(7);
    EXPECT_EQ(dialog.windowTitle(), "Continue Calculation");
    EXPECT_EQ(dialog.FilterNumberEdit()->text(), "7");
    // OnNextModal registers an action for the next modal of that type; exec then returns 1 after
    // accept and 0 after reject.
    OnNextModal<ContinueCalcDlg>([](ContinueCalcDlg& d) { d.accept(); });
    EXPECT_EQ(dialog.exec(), 1);
    OnNextModal<ContinueCalcDlg>([](ContinueCalcDlg& d) { d.reject(); });
    EXPECT_EQ(dialog.exec(), 0);
}

TEST_F(DialogTest, LogSampleAcceptsOnlyCountsFrom150To100000000)
{
    CLogSampleDlg dialog;
    // The default count of 300 is both the member's value and the edit's starting text.
    EXPECT_EQ(dialog.m_nPoints, 300);
    EXPECT_EQ(dialog.PointsEdit()->text(), "300");
    const std::string range = "Please enter an integer between 150 and 100000000.";
    // Each case pairs a typed text with the expected message, or with null when OK must accept it;
    // "149" and "100000001" sit just outside the bounds, "-5" is an integer and so gets the range
    // message, and " 100000000 " shows that surrounding spaces are ignored and that the upper
    // bound is inclusive.
    struct
    {
        const char* text;
        const char* message; // null: accepted
    } const cases[] = {
        {"149", range.c_str()},
        {"100000001", range.c_str()},
        {"-5", range.c_str()},
        {"abc", "Please enter an integer."},
        {"200.5", "Please enter an integer."},
        {"", "Please enter an integer."},
        {"150", nullptr},
        {" 100000000 ", nullptr},
    };
    for (const auto& c : cases)
    {
        // The recorder, the result and m_nPoints are reset for each case, so a refused case can be
        // checked for leaving m_nPoints at 300 and the dialog open.
        m_Messages.texts.clear();
        dialog.setResult(0);
        dialog.m_nPoints = 300;
        dialog.PointsEdit()->setText(c.text);
        // OnOK returns true only when it accepts the text.
        EXPECT_EQ(dialog.OnOK(), c.message == nullptr) << c.text;
        if (c.message)
        {
            ASSERT_EQ(m_Messages.texts.size(), 1u) << c.text;
            // Every refusal is prefixed with the field's label.
            EXPECT_EQ(m_Messages.texts[0],
                      std::string("Number Of Points In Resultant Curve: ") + c.message);
            EXPECT_EQ(dialog.m_nPoints, 300) << c.text;
            EXPECT_EQ(dialog.result(), 0) << "the dialog stays open";
        }
        else
        {
            EXPECT_TRUE(m_Messages.texts.empty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
    }
    // The last case was accepted, so m_nPoints holds 100000000, parsed from " 100000000 ".
    EXPECT_EQ(dialog.m_nPoints, 100000000);
}

TEST_F(DialogTest, ConfirmationsShowTheQuestionAndAnswer)
{
    CConfirmMarkDlg fixed(EConfirmMark::Fixed, "EQ-3");
    EXPECT_EQ(fixed.windowTitle(), "Confirm Mark As Fixed");
    // With the Fixed kind the name follows the question, and the same text is kept in m_strText.
    EXPECT_EQ(fixed.TextEdit()->text(), "Mark As Fixed EQ-3?");
    EXPECT_EQ(fixed.m_strText, "Mark As Fixed EQ-3?");
    OnNextModal<CConfirmMarkDlg>([](CConfirmMarkDlg& d) { d.accept(); });
    // DoModal returns 1 on accept and 2 on reject, not exec's 1 and 0.
    EXPECT_EQ(fixed.DoModal(), 1);

    CConfirmMarkDlg active(EConfirmMark::Active, "");
    // With an empty name, only the space before the question mark is left.
    EXPECT_EQ(active.TextEdit()->text(), "Mark as Active ?");
    OnNextModal<CConfirmMarkDlg>([](CConfirmMarkDlg& d) { d.reject(); });
    EXPECT_EQ(active.DoModal(), 2);
}

TEST_F(DialogTest, SaveFilesTakesTicksAndNamesOnlyOnYes)
{
    // Each case gives how the dialog ends, the DoModal code expected, and whether the widgets'
    // edits are copied back into m_Files.
    struct
    {
        const char* how;
        int nResult;
        bool bTaken;
    } const cases[] = {{"Yes", 1, true}, {"No", 0, false}, {"Escape", 2, false}};
    for (const auto& c : cases)
    {
        CSaveFilesDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), "Save Files On Exit?");
        // Two files are preset to be saved; OnInitDialog copies m_Files into the check boxes and
        // name edits, so it has to run after these assignments and before the widgets are read.
        dialog.m_Files[CSaveFilesDlg::kRawResponse] = {true, "/m/spk1.raw"};
        dialog.m_Files[CSaveFilesDlg::kFilterCoefficients] = {true, "/m/spk1.flt"};
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.Check(CSaveFilesDlg::kModifiedResponse)->text(),
                  "Modifiled Response File");
        // A file left at its default starts unticked.
        EXPECT_FALSE(dialog.Check(CSaveFilesDlg::kDeviceData)->isChecked());
        // These widget edits reach m_Files only on Yes: after Yes the raw response is no longer
        // saved and the name is "/m/other.flt", while after No or Escape both keep their preset
        // values.
        dialog.Check(CSaveFilesDlg::kRawResponse)->setChecked(false);
        dialog.Name(CSaveFilesDlg::kFilterCoefficients)->setText("/m/other.flt");
        OnNextModal<CSaveFilesDlg>(
            [&c](CSaveFilesDlg& d)
            {
                if (std::string(c.how) == "Yes")
                    d.OnYes();
                else if (std::string(c.how) == "No")
                    d.OnNo();
                else
                {
                    // Escape is sent as a real key press, so the dialog closes through Qt's reject
                    // and DoModal gives 2, where No gives 0.
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(&d, &escape);
                }
            });
        EXPECT_EQ(dialog.DoModal(), c.nResult) << c.how;
        EXPECT_EQ(dialog.m_Files[CSaveFilesDlg::kRawResponse].bSave, !c.bTaken) << c.how;
        EXPECT_EQ(dialog.m_Files[CSaveFilesDlg::kFilterCoefficients].name,
                  c.bTaken ? "/m/other.flt" : "/m/spk1.flt")
            << c.how;
        // The filter coefficients tick was never changed, so it stays set in every case.
        EXPECT_TRUE(dialog.m_Files[CSaveFilesDlg::kFilterCoefficients].bSave);
    }
}

// The rows' texts, top to bottom, as the question shows them and as a message names a
// file of the question that has no name.
TEST_F(DialogTest, SaveFilesRowsCarryTheirTexts)
{
    // Expected texts in EFile order, so index i is the row of file i.
    const char* const kTexts[] = {
        "Raw Response File",        "Desired Response File",   "Master Point File",
        "Filter Parameters File",   "QZX2xxx Data File",       "Modifiled Response File",
        "Filter Coefficients File", "Other QZX2xxx Data File",
    };
    CSaveFilesDlg dialog;
    dialog.OnInitDialog();
    for (int i = 0; i < CSaveFilesDlg::kFileCount; ++i)
    {
        const auto file = CSaveFilesDlg::EFile(i);
        EXPECT_EQ(dialog.Check(file)->text().toStdString(), kTexts[i]) << i;
        // The check box text and CSaveFilesChoice::Label must agree for every one of the
        // kFileCount rows.
        EXPECT_STREQ(CSaveFilesChoice::Label(file), kTexts[i]) << i;
    }
}

// The application with a raw response open, in a folder of its own.
class AppDialogTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The folder name carries the process id, so separate test processes do not share files;
        // it is cleared first in case an earlier run left it behind.
        m_Folder = fs::temp_directory_path() / ("morvane_dialogs_" + std::to_string(::getpid()));
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        // The working directory is saved and then restored in TearDown before the folder is
        // deleted.
        m_StartFolder = fs::current_path();
        // The profile lives in the temporary folder, so the application reads and writes settings
        // only there.
        m_pApp = std::make_unique<CMorvaneApp>((m_Folder / "profile.ini").string());
        // Start-up has to succeed before any test touches m_pMorvaneDoc.
        ASSERT_TRUE(m_pApp->InitInstance({}, false));
        // Installed again after start-up, so that messages shown during the test reach m_Messages.
        Services::SetMessageBox(&m_Messages);
    }
    void TearDown() override
    {
        // Order matters: the application exits and is destroyed, the working directory is
        // restored, the folder is removed, and only then is the recorder unhooked.
        m_pApp->ExitInstance();
        m_pApp.reset();
        fs::current_path(m_StartFolder);
        fs::remove_all(m_Folder);
        DialogTest::TearDown();
    }
    void OpenRaw()
    {
        const fs::path path = m_Folder / "speaker.raw";
        std::ofstream out(path);
        // A title line and a units line, then 200 points spaced logarithmically from 20 Hz (i = 0)
        // to 20000 Hz (i = 199, which is 20 × 1000), with levels cycling 0 to 3 dB in 0.5 steps
        // through i % 7 and a phase of 0.
        out << "speaker\nHz dB deg\n";
        for (int i = 0; i < 200; ++i)
            out << 20.0 * std::pow(1000.0, i / 199.0) << " " << (i % 7) * 0.5 << " 0\n";
        out.close();
        // The tests need a document, so a failed open stops the test here.
        ASSERT_NE(m_pApp->OpenDocumentFile(path.string()), nullptr);
    }
    fs::path m_Folder;
    fs::path m_StartFolder;
    std::unique_ptr<CMorvaneApp> m_pApp;
};

TEST_F(AppDialogTest, LogSampleRawCurveAsksForThePointCount)
{
    CMorvaneApp& app = *m_pApp;
    // Command 32858 is disabled until a raw response is open.
    EXPECT_FALSE(app.GetCommandState(32858).bEnabled) << "no raw response yet";
    OpenRaw();
    ASSERT_TRUE(app.GetCommandState(32858).bEnabled);
    // Cancel leaves the response as it is.
    OnNextModal<CLogSampleDlg>([](CLogSampleDlg& d) { d.reject(); });
    ASSERT_TRUE(app.ExecuteCommand(32858));
    // After Cancel the document still holds the 200 points written by OpenRaw.
    EXPECT_EQ(app.m_pMorvaneDoc->m_nRawPoints, 200);
    // A count below 150 is refused and the dialog stays; then 160 goes through.
    OnNextModal<CLogSampleDlg>(
        [this](CLogSampleDlg& d)
        {
            EXPECT_EQ(d.PointsEdit()->text(), "300");
            d.PointsEdit()->setText("20");
            // 20 is refused inside the same modal and the dialog stays open; 160 is then accepted,
            // and the raw response is resampled to 160 points.
            EXPECT_FALSE(d.OnOK());
            EXPECT_EQ(m_Messages.texts.back(), "Number Of Points In Resultant Curve: Please "
                                               "enter an integer between 150 and 100000000.");
            d.PointsEdit()->setText("160");
            EXPECT_TRUE(d.OnOK());
        });
    ASSERT_TRUE(app.ExecuteCommand(32858));
    EXPECT_EQ(app.m_pMorvaneDoc->m_nRawPoints, 160);
    // Offered once per opened response.
    EXPECT_FALSE(app.GetCommandState(32858).bEnabled);
}

TEST_F(AppDialogTest, ContinueCalculationAnswersForTheDocument)
{
    CMorvaneApp& app = *m_pApp;
    OnNextModal<ContinueCalcDlg>(
        [](ContinueCalcDlg& d)
        {
            EXPECT_EQ(d.FilterNumberEdit()->text(), "2");
            d.reject();
        });
    // AskContinueCalculation shows the filter number it is given and returns true only when the
    // dialog is accepted.
    EXPECT_FALSE(app.AskContinueCalculation(2));
    OnNextModal<ContinueCalcDlg>([](ContinueCalcDlg& d) { d.accept(); });
    EXPECT_TRUE(app.AskContinueCalculation(3));
    // The pause command is on the menu and follows the document's state.
    EXPECT_TRUE(app.HasCommand(32856));
    // The command's enabled state comes from the document's update handler.
    EXPECT_EQ(app.GetCommandState(32856).bEnabled,
              app.m_pMorvaneDoc->OnUpdateCalculateModifiedResponseAndPause().bEnabled);
}

TEST_F(AppDialogTest, ViewSettingsRunsTheSheetForTheDocument)
{
    CMorvaneApp& app = *m_pApp;
    CMorvaneDoc& doc = *app.m_pMorvaneDoc;
    ASSERT_TRUE(app.GetCommandState(32799).bEnabled);
    // The limit is remembered so that Cancel can be checked to leave both the document and
    // app.m_Settings unchanged.
    const int nHigher = doc.m_nHigherFrequencyLimit;
    // Cancel changes nothing, whatever was typed.
    OnNextModal<CSettings>(
        [](CSettings& sheet)
        {
            // Edit 1019 on page 0 holds the higher frequency limit, as the comparison below shows.
            sheet.GetPage(0)->Edit(1019)->setText("1000");
            sheet.reject();
        });
    ASSERT_TRUE(app.ExecuteCommand(32799));
    EXPECT_EQ(doc.m_nHigherFrequencyLimit, nHigher);
    EXPECT_EQ(app.m_Settings.m_nHigherFrequencyLimit, nHigher);
    // OK: the sheet showed the document's values and hands the edit back.
    OnNextModal<CSettings>(
        [&doc](CSettings& sheet)
        {
            EXPECT_EQ(sheet.windowTitle(), "Settings");
            EXPECT_EQ(sheet.GetPage(0)->Edit(1019)->text().toStdString(),
                      std::to_string(doc.m_nHigherFrequencyLimit));
            // Edit 1020 sets the sampling rate; 30000 typed as the limit comes back as 24000, half
            // of the 48000 typed with it, in both the document and app.m_Settings.
            sheet.GetPage(0)->Edit(1020)->setText("48000");
            sheet.GetPage(0)->Edit(1019)->setText("30000");
            EXPECT_TRUE(sheet.OnOK());
        });
    ASSERT_TRUE(app.ExecuteCommand(32799));
    EXPECT_EQ(doc.m_nSamplingFrequency, 48000);
    EXPECT_EQ(doc.m_nHigherFrequencyLimit, 24000);
    EXPECT_EQ(app.m_Settings.m_nHigherFrequencyLimit, 24000);
}
} // namespace

TEST_F(DialogTest, LowerLimitWarningShowsItsTextWithOK)
{
    CLowerLimitExceededDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Lower Limit of Optimization Parameter Exceeded");
    // The warning holds exactly one label.
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), "Optimization Parameters can not be less than zero.");
    OnNextModal<CLowerLimitExceededDlg>(
        [](CLowerLimitExceededDlg& d)
        { d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

TEST_F(DialogTest, SaveFilesShowsTheOtherDeviceDataOnlyWhenAsked)
{
    for (bool bShown : {false, true})
    {
        CSaveFilesDlg dialog;
        // bOtherDeviceDataShown controls whether the row is visible; the file's own bSave is set
        // to match here.
        dialog.m_Choice.bOtherDeviceDataShown = bShown;
        dialog.m_Files[CSaveFilesDlg::kOtherDeviceData] = {bShown, "/m/spk.eq"};
        dialog.OnInitDialog();
        // show() is needed, because isVisible is false for widgets of a window that has not been
        // shown.
        dialog.show();
        EXPECT_EQ(dialog.Check(CSaveFilesDlg::kOtherDeviceData)->isVisible(), bShown);
        EXPECT_EQ(dialog.Name(CSaveFilesDlg::kOtherDeviceData)->isVisible(), bShown);
        // The device data row is visible in both cases.
        EXPECT_TRUE(dialog.Check(CSaveFilesDlg::kDeviceData)->isVisible());
    }
}

// "hello" typed over the data, or nothing left, and OK: no device data that the program's
// reader would open, so the editor says why in the reader's words and stays open with the
// text as typed. A line typed after the last line break is taken with the others.
TEST_F(DialogTest, DeviceDataEditorTakesOnlyTextTheReaderOpens)
{
    // The editor calls this on each OK and keeps the dialog open while it reports a fault, with
    // the rules for 48000 Hz.
    const IDeviceDataEditor::CFaultFinder findFault = [](const std::vector<std::string>& lines)
    { return FindDeviceDataFault(lines, EqDataRules(48000)); };
    CQtDeviceDataEditor editor;
    // The lines carry "\r\n", and the taken result does too, although the typed text uses "\n" and
    // has no break after its last line.
    std::vector<std::string> lines = {"!# Filter Parameters\r\n", "4 -6.0 Volume\r\n"};
    std::vector<std::string> kept;
    std::size_t nShownOpen = 0;
    OnNextModal<QDialog>(
        [&](QDialog& dialog)
        {
            auto* text = dialog.findChild<QPlainTextEdit*>("DeviceDataText");
            auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            ASSERT_TRUE(text && ok);
            // "hello" and an empty text are each refused, so the dialog stays visible twice and
            // keeps exactly what was typed.
            for (const char* typed : {"hello", ""})
            {
                text->setPlainText(typed);
                ok->click();
                nShownOpen += dialog.isVisible();
                kept.push_back(text->toPlainText().toStdString());
            }
            text->setPlainText("hello");
            // A picture of the refused state is saved to the test output folder.
            dialog.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/device_data_editor_hello.png");
            // The last line has no trailing line break and is still taken as the second line.
            text->setPlainText("! note\n4 -10.0 Volume");
            ok->click();
        });
    EXPECT_TRUE(editor.EditChecked(lines, findFault));
    EXPECT_EQ(nShownOpen, 2u);
    EXPECT_EQ(kept, (std::vector<std::string>{"hello", ""}));
    const std::string why = "The edited device data cannot be taken: it holds no QZX2201/QZX2202 "
                            "device data (none of its lines is one that the chip is programmed "
                            "from).  Correct it, or Cancel.";
    // One message for each refused OK, with the same text both times.
    EXPECT_EQ(m_Messages.texts, (std::vector<std::string>{why, why}));
    EXPECT_EQ(lines, (std::vector<std::string>{"! note\r\n", "4 -10.0 Volume\r\n"}));
}

// The device data editor's OK on a text with a word the chip holds no word for: the fault
// is shown and the dialog stays open with the text as typed, for correcting it; corrected,
// OK takes it. Cancel leaves the lines as they were.
TEST_F(DialogTest, DeviceDataEditorKeepsATextWithAFaultOpenForCorrecting)
{
    const std::vector<std::string> before = {"!# Filter Parameters\r\n",
                                             "0A 0FFFCA E04708 0FFF41 E04708 0FFF0B\r\n"};
    const IDeviceDataEditor::CFaultFinder findFault = [](const std::vector<std::string>& lines)
    { return FindDeviceDataFault(lines, EqDataRules(48000)); };
    CQtDeviceDataEditor editor;
    std::vector<std::string> lines = before;
    bool stayedOpen = false;
    std::string kept;
    OnNextModal<QDialog>(
        [&](QDialog& dialog)
        {
            auto* text = dialog.findChild<QPlainTextEdit*>("DeviceDataText");
            auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            ASSERT_TRUE(text && ok);
            text->setPlainText(
                "!# Filter Parameters\n0A 1E046D6 E046D6 0FFF5A E046D6 0FFF3E\n4 -6.0 Volume\n");
            ok->click();
            stayedOpen = dialog.isVisible();
            kept = text->toPlainText().toStdString();
            dialog.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/device_data_editor_fault.png");
            // The corrected text drops the volume line, and only the two lines typed here are
            // taken.
            text->setPlainText("!# Filter Parameters\n0A 0FFFCA E046D6 0FFF5A E046D6 0FFF3E\n");
            ok->click();
        });
    EXPECT_TRUE(editor.EditChecked(lines, findFault));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(kept,
              "!# Filter Parameters\n0A 1E046D6 E046D6 0FFF5A E046D6 0FFF3E\n4 -6.0 Volume\n");
    EXPECT_EQ(m_Messages.texts,
              std::vector<std::string>{
                  "The edited device data cannot be taken: line 2 (\"0A 1E046D6 E046D6 0FFF5A "
                  "E046D6 0FFF3E\") holds \"1E046D6\" where a coefficient word of the "
                  "QZX2201/QZX2202 belongs: one to six hexadecimal digits, such as 0FFF5A.  "
                  "Correct it, or Cancel."});
    EXPECT_EQ(lines, (std::vector<std::string>{"!# Filter Parameters\r\n",
                                               "0A 0FFFCA E046D6 0FFF5A E046D6 0FFF3E\r\n"}));

    // A fault, then Cancel: nothing taken.
    lines = before;
    OnNextModal<QDialog>(
        [](QDialog& dialog)
        {
            auto* text = dialog.findChild<QPlainTextEdit*>("DeviceDataText");
            // A gain of "nan" is refused; Cancel is then clicked in the same modal, so EditChecked
            // returns false and leaves the lines as they were.
            text->setPlainText("!# EQ-1, nan, 2.000000, 100.000000, No, Yes, 1\n4 -6.0 Volume\n");
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
    EXPECT_FALSE(editor.EditChecked(lines, findFault));
    EXPECT_EQ(lines, before);
    // The recorder was not cleared after the first half of the test, so this refusal is the second
    // text.
    ASSERT_EQ(m_Messages.texts.size(), 2u);
    EXPECT_EQ(m_Messages.texts[1],
              "The edited device data cannot be taken: line 1 (\"!# EQ-1, nan, 2.000000, "
              "100.000000, No, Yes, 1\") gives a filter that cannot be taken as the line gives "
              "it: its Gain in DB \"nan\" is not a finite number; give it one number in digits "
              "alone, such as -3.0.  Correct it, or Cancel.");
}
