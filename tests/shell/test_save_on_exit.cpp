// Closing the application window on the offscreen platform: the "Save Files On Exit?"
// question only when something is unsaved; No closes without saving; Yes saves the ticked
// files under the names shown; Escape or a file that cannot be saved keeps the program
// open with its unsaved marks, the other ticked files saved and the refused one named in
// one message; a ticked file with nothing to write is named in a message the user reads
// before the program closes; a close during a calculation ends the calculation first and
// asks only after it has returned.
#include "tests/shell/MasterPointAppFixture.h"

#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/ui/QtServices.h"
#include "shell/ui/ResponseMDIChild.h"
#include "shell/views/MorvaneView.h"
#include "tests/document/DocumentFakes.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

namespace
{
class SaveOnExitTest : public MasterPointAppTest
{
protected:
    // Master points typed into the editor: the master point file is unsaved.
    void TypeMasterPoints()
    {
        CEditMasterPoints& sheet = OpenEditor();
        TypePoints(sheet.DesiredPage().Grid(), {{"20", "0"}, {"20000", "0"}});
    }
    // Generated curves: the desired response file is unsaved too.
    void GenerateCurves()
    {
        TypeMasterPoints();
        ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
    }
    // Answers the question with the step and records what it showed.
    void Answer(std::function<void(CSaveFilesDlg&)> step)
    {
        OnModal<CSaveFilesDlg>(
            [this, step](CSaveFilesDlg& dialog)
            {
                ++m_nQuestions;
                m_bCalculatingWhenAsked = m_pDoc->IsCalculationCommandActive();
                m_Shown = dialog.m_Choice;
                step(dialog);
            });
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
    // The message boxes as the user meets them, modal over the window, while the test runs:
    // each one's text is kept, and a picture of it left in the build folder
    // (save_question_<tag>_<n>.png); a question is answered by its button, a message by OK.
    void MeetMessageBoxes(const std::string& tag, QMessageBox::StandardButton answer)
    {
        Services::SetMessageBox(&m_Box);
        OnModal<QMessageBox>(
            [this, tag, answer](QMessageBox& box)
            {
                // The box just answered, still closing: the next one is waited for.
                if (&box == m_pAnswered || !box.isVisible())
                {
                    QTimer::singleShot(5, [this, tag, answer] { MeetMessageBoxes(tag, answer); });
                    return;
                }
                m_pAnswered = &box;
                m_Boxes.push_back(box.text().toStdString());
                EXPECT_TRUE(box.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/save_question_" +
                                            QString::fromStdString(tag) + "_" +
                                            QString::number(m_Boxes.size()) + ".png"));
                QAbstractButton* button = box.button(answer);
                if (!button)
                    button = box.button(QMessageBox::Ok);
                ASSERT_NE(button, nullptr);
                button->click();
                // The next box, if one comes.
                QTimer::singleShot(0, [this, tag, answer] { MeetMessageBoxes(tag, answer); });
            });
    }
    void TearDown() override
    {
        Services::SetMessageBox(nullptr);
        MasterPointAppTest::TearDown();
    }

    CQtMessageBox m_Box;
    std::vector<std::string> m_Boxes;
    QPointer<QMessageBox> m_pAnswered;
    int m_nQuestions = 0;
    bool m_bCalculatingWhenAsked = false;
    CSaveFilesChoice m_Shown;
};

void PressEscape(QWidget& dialog)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
}
} // namespace

TEST_F(SaveOnExitTest, NothingUnsavedClosesWithoutAQuestion)
{
    Answer([](CSaveFilesDlg& dialog) { dialog.OnNo(); });
    EXPECT_TRUE(Frame().close());
    EXPECT_EQ(m_nQuestions, 0);
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(SaveOnExitTest, NoClosesWithoutSaving)
{
    GenerateCurves();
    Answer([](CSaveFilesDlg& dialog) { dialog.OnNo(); });
    EXPECT_TRUE(Frame().close());
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_TRUE(m_Shown.files[CSaveFilesChoice::kMasterPoints].bSave);
    EXPECT_EQ(m_Shown.files[CSaveFilesChoice::kMasterPoints].name, Path("speaker.mpt"));
    EXPECT_TRUE(m_Shown.files[CSaveFilesChoice::kDesiredResponse].bSave);
    // No modified response exists yet: nothing of it is offered.
    EXPECT_FALSE(m_Shown.files[CSaveFilesChoice::kModifiedResponse].bSave);
    EXPECT_FALSE(Exists("speaker.mpt"));
    EXPECT_FALSE(Exists("speaker.crv"));
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());
}

TEST_F(SaveOnExitTest, YesSavesOnlyTheTickedFilesUnderTheNamesShown)
{
    GenerateCurves();
    Answer(
        [this](CSaveFilesDlg& dialog)
        {
            dialog.Check(CSaveFilesDlg::kDesiredResponse)->setChecked(false);
            dialog.Name(CSaveFilesDlg::kMasterPoints)
                ->setText(QString::fromStdString(Path("final.mpt")));
            dialog.OnYes();
        });
    EXPECT_TRUE(Frame().close());
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_FALSE(Exists("speaker.crv"));
    EXPECT_FALSE(Exists("speaker.mpt"));
    ASSERT_TRUE(Exists("final.mpt"));
    EXPECT_EQ(m_pDoc->m_MasterPointFile.GetName(), Path("final.mpt"));
    EXPECT_FALSE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());
    EXPECT_TRUE(m_pDoc->m_DesiredCurveFile.m_ChangedMode.IsOn());
}

TEST_F(SaveOnExitTest, EscapeKeepsTheProgramOpenAndSavesNothing)
{
    TypeMasterPoints();
    Answer([](CSaveFilesDlg& dialog) { PressEscape(dialog); });
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_FALSE(Exists("speaker.mpt"));
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());
    EXPECT_EQ(m_pApp->m_pMorvaneDoc, m_pDoc);
}

TEST_F(SaveOnExitTest, AFileThatCannotBeSavedKeepsTheProgramOpen)
{
    GenerateCurves();
    Answer(
        [this](CSaveFilesDlg& dialog)
        {
            dialog.Name(CSaveFilesDlg::kDesiredResponse)
                ->setText(QString::fromStdString(Path("missing/speaker.crv")));
            dialog.OnYes();
        });
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    ASSERT_EQ(m_Messages.texts.size(), 1u);
    // The failed file keeps its name and mark; the file after it was saved.
    EXPECT_TRUE(m_pDoc->m_DesiredCurveFile.m_ChangedMode.IsOn());
    EXPECT_EQ(m_pDoc->m_DesiredCurveFile.GetName(), Path("speaker.crv"));
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOff());
    EXPECT_TRUE(Exists("speaker.mpt"));

    // Asked again, the desired response alone is ticked, and saved under the name shown.
    Unscript();
    Answer([](CSaveFilesDlg& dialog) { dialog.OnYes(); });
    EXPECT_TRUE(Frame().close());
    EXPECT_TRUE(m_Shown.files[CSaveFilesChoice::kDesiredResponse].bSave);
    EXPECT_FALSE(m_Shown.files[CSaveFilesChoice::kMasterPoints].bSave);
    EXPECT_TRUE(Exists("speaker.crv"));
}

TEST_F(SaveOnExitTest, AFileWithNothingToWriteIsNamedBeforeTheProgramCloses)
{
    std::filesystem::copy_file(Path("speaker.raw"), Path("other.raw"));
    for (const char* name : {"speaker.flt", "other.flt"})
        std::ofstream(Path(name)) << "older";
    // The message box as the user meets it: modal, over the window.
    CQtMessageBox box;
    Services::SetMessageBox(&box);
    struct CRestore
    {
        IMessageBox& recording;
        ~CRestore() { Services::SetMessageBox(&recording); }
    } restore{m_Messages};
    struct CShown
    {
        std::string text;
        bool bWindowVisible = false;
        std::string rawFile;
        bool bOthersWritten = false;
    };
    std::vector<CShown> shown;
    // Left in the build folder for a person to read (nothing_written_<tag>.png).
    const auto readMessage = [this, &shown](const char* tag, const char* crv, const char* mpt)
    {
        OnModal<QMessageBox>(
            [this, tag, crv, mpt, &shown](QMessageBox& message)
            {
                shown.push_back({message.text().toStdString(), Frame().isVisible(),
                                 m_pDoc->m_RawFile.GetName(), Exists(crv) && Exists(mpt)});
                EXPECT_TRUE(message.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                                "/nothing_written_" + tag + ".png"));
                message.accept();
            });
    };
    // No filter is in the grids and nothing was calculated; the user ticks the coefficient
    // file (and then the modified response) all the same.
    const auto tick = [](std::vector<CSaveFilesDlg::EFile> files)
    {
        return [files](CSaveFilesDlg& dialog)
        {
            for (const CSaveFilesDlg::EFile file : files)
                dialog.Check(file)->setChecked(true);
            dialog.OnYes();
        };
    };
    const auto noFilter = [this](const char* flt)
    {
        return "Nothing was written to \"" + Path(flt) +
               "\": no filter is active in the grids, and there is no calculated or restart "
               "filter.";
    };

    // Before another response is opened: told while the design is still the old one.
    GenerateCurves();
    Answer(tick({CSaveFilesDlg::kFilterCoefficients}));
    readMessage("before_opening", "speaker.crv", "speaker.mpt");
    EXPECT_EQ(m_pApp->OpenDocumentFile(Path("other.raw")), m_pDoc);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              noFilter("speaker.flt") + "\n\nAn older file of that name is left as it was.");
    EXPECT_EQ(shown[0].rawFile, Path("speaker.raw"));
    EXPECT_TRUE(shown[0].bOthersWritten);
    EXPECT_EQ(m_pDoc->m_RawFile.GetName(), Path("other.raw"));

    // At exit: told while the window is still there, and the close goes on after it.
    Unscript();
    CEditMasterPoints& sheet = OpenEditor();
    TypePoints(sheet.DesiredPage().Grid(), {{"20", "1"}, {"20000", "1"}});
    ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
    Answer(tick({CSaveFilesDlg::kFilterCoefficients, CSaveFilesDlg::kModifiedResponse}));
    readMessage("at_exit", "other.crv", "other.mpt");
    EXPECT_TRUE(Frame().close());
    EXPECT_EQ(m_nQuestions, 2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, noFilter("other.flt") + "\n\nNothing was written to \"" +
                                 Path("otherMod.raw") +
                                 "\": the response view shows no modified response curve."
                                 "\n\nThe older file \"" +
                                 Path("other.flt") + "\" is left as it was.");
    EXPECT_TRUE(shown[1].bWindowVisible);
    EXPECT_TRUE(shown[1].bOthersWritten);
    EXPECT_FALSE(Frame().isVisible());
    for (const char* name : {"speaker.flt", "other.flt"})
    {
        std::ifstream in(Path(name));
        std::string text;
        std::getline(in, text);
        EXPECT_EQ(text, "older") << name;
    }
}

TEST_F(SaveOnExitTest, ClosingDuringACalculationAsksAfterItHasEnded)
{
    GenerateCurves();
    Answer([](CSaveFilesDlg& dialog) { dialog.OnNo(); });
    // The close comes from the calculation's first cancellation point.
    QTimer::singleShot(0, &Frame(), [this] { Frame().close(); });
    ASSERT_TRUE(m_pApp->ExecuteCommand(kCalculate));
    EXPECT_FALSE(m_pDoc->IsCalculationCommandActive());
    EXPECT_EQ(m_nQuestions, 0);
    EXPECT_TRUE(Frame().isVisible());
    // The close is made again from the event loop.
    for (int i = 0; i < 20 && Frame().isVisible(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_FALSE(m_bCalculatingWhenAsked);
    EXPECT_FALSE(Frame().isVisible());
}

// Escape at the question of a close that ended a calculation keeps the program open: the
// status pane used to go on saying "Calculating Filter 1" of the calculation ended.
TEST_F(SaveOnExitTest, EscapeAfterAClosingEndedACalculationLeavesNoCalculatingStatus)
{
    GenerateCurves();
    Answer([](CSaveFilesDlg& dialog) { PressEscape(dialog); });
    QTimer::singleShot(0, &Frame(), [this] { Frame().close(); });
    ASSERT_TRUE(m_pApp->ExecuteCommand(kCalculate));
    for (int i = 0; i < 20 && m_nQuestions == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_FALSE(m_pDoc->IsCalculationCommandActive());
    EXPECT_EQ(Frame().GetStatusText(), "Calculation Stopped by User");
}

TEST_F(SaveOnExitTest, OpeningAnotherResponseAsksTheSameQuestionFirst)
{
    std::filesystem::copy_file(Path("speaker.raw"), Path("other.raw"));
    TypeMasterPoints();
    // From the recent-file list: Escape keeps the design.
    std::string title;
    Answer(
        [&title](CSaveFilesDlg& dialog)
        {
            title = dialog.windowTitle().toStdString();
            PressEscape(dialog);
        });
    EXPECT_EQ(m_pApp->OpenDocumentFile(Path("other.raw")), m_pDoc);
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_EQ(title, "Save Files Before Opening?");
    EXPECT_TRUE(m_Shown.bBeforeOpening);
    EXPECT_TRUE(m_Shown.files[CSaveFilesChoice::kMasterPoints].bSave);
    EXPECT_EQ(m_pDoc->m_RawFile.GetName(), Path("speaker.raw"));
    EXPECT_EQ(m_pDoc->m_MasterPointFile.GetName(), Path("speaker.mpt"));
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());

    // From the File menu: Yes saves under the names shown, then the file dialog asks.
    Unscript();
    Answer([](CSaveFilesDlg& dialog) { dialog.OnYes(); });
    m_Dialogs.answers = {Path("other.raw")};
    ASSERT_TRUE(m_pApp->ExecuteCommand(CMorvaneApp::ID_FILE_OPEN));
    EXPECT_EQ(m_nQuestions, 2);
    EXPECT_TRUE(Exists("speaker.mpt"));
    EXPECT_EQ(m_pDoc->m_RawFile.GetName(), Path("other.raw"));
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOff());
}

// The filter coefficient file cannot be written while an active filter cannot be designed
// at the sample rate (a low pass at 30 kHz at 48 kHz): Yes at "Save Files On Exit?" with it
// ticked writes the filter parameters (which keep such a filter) and the master points,
// ticked after it, and one message names the coefficient file with why and says that the
// program stays open; asked again, the coefficient file alone is ticked.
TEST_F(SaveOnExitTest, AFileRefusedAtExitIsNamedAndTheFilesAfterItAreSaved)
{
    std::ofstream(Path("speaker.par")) << "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                                          "LPB-1, 30000.000000, Yes, 2\n";
    AnswerNextFileDialog(Path("speaker.par"));
    ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenParameters));
    ASSERT_EQ(m_Messages.texts.size(), 1u); // the filter the rate cannot design, told
    TypeMasterPoints();
    // A filter typed anew: the parameter file is unsaved.
    CUserCreatedFilters& filters = *m_pApp->GetFilterEditor();
    filters.setCurrentWidget(&filters.Page(kKindEQ));
    TypeIntoCell(filters.Page(kKindEQ).Grid(), 1, 1, "-4");
    Answer(
        [](CSaveFilesDlg& dialog)
        {
            dialog.Check(CSaveFilesDlg::kFilterCoefficients)->setChecked(true);
            dialog.OnYes();
        });
    MeetMessageBoxes("refused_at_exit", QMessageBox::Ok);
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(m_Shown.files[CSaveFilesChoice::kFilterParameters].bSave);
    EXPECT_TRUE(m_Shown.files[CSaveFilesChoice::kMasterPoints].bSave);
    ASSERT_EQ(m_Boxes.size(), 1u);
    EXPECT_EQ(m_Boxes[0],
              "These files were not saved, and stay ticked for the next time:\n\n\"" +
                  Path("speaker.flt") +
                  "\": The filter coefficient file was not written.  The sample rate set cannot "
                  "design these filters:\n\nLPB-1: its Cut Frequency of 30000 Hz is not below "
                  "half the sample rate of 48000 Hz: it needs a sample rate above 60000 Hz.\n\n"
                  "Set a sample rate in Settings that designs them.\n\nThe program stays open, "
                  "so that nothing of them is lost: correct what is named and exit again, or "
                  "answer No to the question to end without saving them.");
    EXPECT_FALSE(Exists("speaker.flt"));
    EXPECT_TRUE(Exists("speaker.mpt"));
    EXPECT_NE(ReadFileBytes(Path("speaker.par")).find("EQ-1, -4.000000"), std::string::npos);
    EXPECT_TRUE(m_pDoc->m_CoefficientFile.m_ChangedMode.IsOn());

    // Asked again: the coefficient file alone; No ends the program without it.
    Unscript();
    Answer([](CSaveFilesDlg& dialog) { dialog.OnNo(); });
    EXPECT_TRUE(Frame().close());
    EXPECT_TRUE(m_Shown.files[CSaveFilesChoice::kFilterCoefficients].bSave);
    EXPECT_FALSE(m_Shown.files[CSaveFilesChoice::kFilterParameters].bSave);
    EXPECT_FALSE(m_Shown.files[CSaveFilesChoice::kMasterPoints].bSave);
    EXPECT_FALSE(Frame().isVisible());
}

// Yes at "Save Files Before Opening?", then No when the desired response's save asks
// before it replaces a curve file holding more curves than it writes: the master points
// ticked after it are saved all the same, one message names the curve file kept as it is,
// and the other response is not opened: the design stays with its desired curves unsaved.
TEST_F(SaveOnExitTest, NoToReplacingAFileBeforeOpeningIsNamedAndTheOthersAreSaved)
{
    std::filesystem::copy_file(Path("speaker.raw"), Path("other.raw"));
    auto* pView = dynamic_cast<CMorvaneView*>(m_pApp->m_pResponseMDI->GetView());
    ASSERT_NE(pView, nullptr);
    std::string error;
    ASSERT_TRUE(WriteFlatCurveFile(Path("speaker.crv"), {1.5, 3.0, 4.2}, {0.0, 1.0, -1.0, 5.0},
                                   pView->GetPlotArea(), pView->GetDataWindow(), &error))
        << error;
    const std::string crv = ReadFileBytes(Path("speaker.crv"));
    AnswerNextFileDialog(Path("speaker.crv"));
    m_pDoc->OnFileOpenDesiredResponse();
    ASSERT_TRUE(m_pDoc->m_DesiredCurveFile.IsOn());
    m_Messages.texts.clear();
    GenerateCurves();
    ASSERT_TRUE(m_pDoc->m_DesiredCurveFile.m_ChangedMode.IsOn());

    Answer([](CSaveFilesDlg& dialog) { dialog.OnYes(); });
    MeetMessageBoxes("no_to_replacing", QMessageBox::No);
    EXPECT_EQ(m_pApp->OpenDocumentFile(Path("other.raw")), m_pDoc);
    EXPECT_TRUE(m_Shown.bBeforeOpening);
    // The question before the replacement, and the one message after the saving.
    ASSERT_EQ(m_Boxes.size(), 2u);
    EXPECT_NE(m_Boxes[0].find(Path("speaker.crv")), std::string::npos);
    EXPECT_EQ(m_Boxes[1],
              "These files were not saved, and stay ticked for the next time:\n\n\"" +
                  Path("speaker.crv") +
                  "\": No was the answer to replacing it, and it keeps what it holds.\n\nThe "
                  "other raw response was not opened, so that nothing of them is lost: correct "
                  "what is named and open it again, or answer No to the question to open it "
                  "without saving them.");
    EXPECT_EQ(ReadFileBytes(Path("speaker.crv")), crv);
    EXPECT_TRUE(Exists("speaker.mpt"));
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOff());
    EXPECT_TRUE(m_pDoc->m_DesiredCurveFile.m_ChangedMode.IsOn());
    EXPECT_EQ(m_pDoc->m_RawFile.GetName(), Path("speaker.raw"));
    EXPECT_TRUE(m_pDoc->m_DesiredCurveFile.IsOn());
}
