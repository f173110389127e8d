// File > Exit, and a close of the main window, end the program whatever windows are open:
// the program's event loop returns, every window is gone, and the profile is written once,
// by the end of the run. Each case opens windows as a user does, inside the event loop the
// program runs (QApplication::exec), and asks for the end; a loop that does not return
// within a generous time is ended by the test, which then fails.
#include "tests/shell/ResponseAppFixture.h"

#include "document/MorvaneDoc.h"
#include "loudness/ui/CreateLoudnessSheet.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/dialogs/Settings.h"
#include "shell/masterpoints/DesiredResponseMasterPts.h"
#include "shell/masterpoints/EditMasterPoints.h"
#include "shell/ui/MiniFrame.h"
#include "tests/shell/FileStamp.h"
#include "tests/shell/GridTyping.h"
#include "tests/shell/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
using A = CMorvaneApp;

// How the user asks for the end.
enum class ERoute
{
    kMenuExit,    // File > Exit, the menu's own action
    kCloseWindow, // a close of the main window's own window (QWindow::close), as its close
                  // box asks for it; the window system's close, which a modal window in front
                  // blocks, does not reach it then (the README says so)
    kQuit,        // a quit of the application from outside (the session ending)
};

// What the question about unsaved files gets.
enum class EAnswer
{
    kNoQuestion, // nothing unsaved: no question comes
    kNo,
    kYes,
};

class ExitTest : public ResponseAppTest
{
public:
    // The windows a case opens before the end is asked for. open runs inside the event
    // loop; a case whose last window is modal (settings sheet, print preview, create sheet)
    // names its type in modal, and the end is then asked for while it is open.
    struct CWindows
    {
        const char* name;
        std::function<void(ExitTest&)> open;
        std::function<bool(QWidget*)> modal;
    };

    CMorvaneApp& App() const { return *app; }
    CMorvaneDoc& Doc() const { return *app->m_pMorvaneDoc; }
    CMainFrame& Frame() const { return *app->m_pMainFrame; }
    void AskForTheEnd(ERoute route)
    {
        switch (route)
        {
        case ERoute::kMenuExit:
            Frame().GetCommandAction(A::ID_APP_EXIT)->trigger();
            break;
        case ERoute::kCloseWindow:
            Frame().windowHandle()->close();
            break;
        case ERoute::kQuit:
            QCoreApplication::quit();
            break;
        }
    }
    // Answers the next question about unsaved files (counted) with the answer.
    void Answer(EAnswer answer)
    {
        if (answer == EAnswer::kNoQuestion)
            return;
        OnNextModal<CSaveFilesDlg>(
            [this, answer](CSaveFilesDlg& dialog)
            {
                ++m_nQuestions;
                if (answer == EAnswer::kYes)
                    dialog.OnYes();
                else
                    dialog.OnNo();
            });
    }
    int m_nQuestions = 0;

protected:
    void SetUp() override
    {
        ResponseAppTest::SetUp();
        m_ProfileBefore = StampOf(Profile());
    }

    std::string Profile() const { return (Folder() / "profile.ini").string(); }
    // Runs the program's event loop (RunApplicationLoop): the windows are opened in it and
    // the end is asked for; the loop's result, or -1 when the test had to end it.
    int RunUntilTheEnd(const CWindows& windows, ERoute route)
    {
        const int nResult = RunApplicationLoop(20,
                                               [this, &windows, route]
                                               {
                                                   if (windows.modal)
                                                       AskWhileModal(windows.modal, route);
                                                   windows.open(*this);
                                                   if (!windows.modal)
                                                       AskForTheEnd(route);
                                               });
        // A poll still waiting for the modal window ends with the loop.
        m_pPolls.reset();
        return nResult;
    }
    // The end asked for once the modal window is the one in front.
    void AskWhileModal(std::function<bool(QWidget*)> isModal, ERoute route)
    {
        m_pPolls = std::make_unique<QObject>();
        auto poll = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> self = poll;
        *poll = [this, isModal, route, self]
        {
            if (isModal(QApplication::activeModalWidget()))
            {
                m_bModalWasOpen = true;
                AskForTheEnd(route);
                return;
            }
            if (auto next = self.lock())
                QTimer::singleShot(10, m_pPolls.get(), [next] { (*next)(); });
        };
        QTimer::singleShot(0, m_pPolls.get(), [poll] { (*poll)(); });
    }
    // The checks of every end: the loop returned by itself with every window gone; the
    // profile untouched until the run ends, then written, once.
    void ExpectTheEnd(int nResult)
    {
        EXPECT_EQ(nResult, 0);
        EXPECT_EQ(ShownWindows(), std::vector<std::string>{});
        EXPECT_EQ(StampOf(Profile()), m_ProfileBefore);
        app->AddToRecentFileList("/data/last.raw");
        app->ExitInstance();
        const CFileStamp written = StampOf(Profile());
        EXPECT_TRUE(written.bExists);
        EXPECT_NE(written, m_ProfileBefore);
        std::ifstream profile(Profile());
        const std::string text((std::istreambuf_iterator<char>(profile)),
                               std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("/data/last.raw"), std::string::npos) << text;
        // The fixture's own end after the test writes nothing more.
        app->ExitInstance();
        EXPECT_EQ(StampOf(Profile()), written);
    }

    bool m_bModalWasOpen = false;
    CFileStamp m_ProfileBefore;
    // The context of the polls of AskWhileModal: deleted, it drops those still waiting.
    std::unique_ptr<QObject> m_pPolls;
};

template <class T> bool Is(QWidget* widget)
{
    return dynamic_cast<T*>(widget) != nullptr;
}

// The first opening of a loudness design comes with its create sheet: cancelled here.
void CancelNextCreateSheet()
{
    OnNextModal<CCreateLoudnessSheet>([](CCreateLoudnessSheet& sheet) { sheet.reject(); });
}

void OpenLoudnessAndCompression(ExitTest& test, int device, int loudness, int editLoudness,
                                int compression)
{
    CMorvaneApp& app = test.App();
    CancelNextCreateSheet();
    ASSERT_TRUE(app.ExecuteCommand(device));
    ASSERT_TRUE(app.ExecuteCommand(loudness));
    ASSERT_TRUE(app.ExecuteCommand(editLoudness));
    ASSERT_TRUE(app.ExecuteCommand(compression));
}

// Both editors and the help window, after the loudness and compression designs of both
// families were opened with their windows (Design EQ Filters closes those again).
void OpenEveryModelessWindow(ExitTest& test)
{
    OpenLoudnessAndCompression(test, A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS,
                               A::ID_EDIT_QZX2202_LOUDNESS_FILTERS,
                               A::ID_DESIGN_QZX2202_COMPRESSION);
    OpenLoudnessAndCompression(test, A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_LOUDNESS,
                               A::ID_EDIT_QZX241X_LOUDNESS_FILTERS,
                               A::ID_DESIGN_QZX2410_COMPRESSION);
    CMorvaneApp& app = test.App();
    ASSERT_TRUE(app.ExecuteCommand(A::ID_DESIGN_EQ_FILTERS));
    ASSERT_TRUE(app.ExecuteCommand(A::ID_EDIT_MASTER_POINTS));
    ASSERT_TRUE(app.ExecuteCommand(A::ID_EDIT_FILTER_PARAMETERS));
    ASSERT_TRUE(app.ExecuteCommand(A::ID_HELP_CONTENTS));
}

const ExitTest::CWindows kWindows[] = {
    {"no other window", [](ExitTest&) {}, {}},
    {"master point editor",
     [](ExitTest& t) { ASSERT_TRUE(t.App().ExecuteCommand(A::ID_EDIT_MASTER_POINTS)); },
     {}},
    {"filter editor",
     [](ExitTest& t) { ASSERT_TRUE(t.App().ExecuteCommand(A::ID_EDIT_FILTER_PARAMETERS)); },
     {}},
    {"both editors",
     [](ExitTest& t)
     {
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_EDIT_MASTER_POINTS));
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_EDIT_FILTER_PARAMETERS));
     },
     {}},
    {"settings sheet", [](ExitTest& t) { t.App().ExecuteCommand(32799); }, Is<CSettings>},
    {"QZX2202 loudness with its edit window, and compression with its dialog",
     [](ExitTest& t)
     {
         OpenLoudnessAndCompression(t, A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS,
                                    A::ID_EDIT_QZX2202_LOUDNESS_FILTERS,
                                    A::ID_DESIGN_QZX2202_COMPRESSION);
     },
     {}},
    {"QZX2410 loudness with its edit window, and compression with its dialog",
     [](ExitTest& t)
     {
         OpenLoudnessAndCompression(t, A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_LOUDNESS,
                                    A::ID_EDIT_QZX241X_LOUDNESS_FILTERS,
                                    A::ID_DESIGN_QZX2410_COMPRESSION);
     },
     {}},
    {"QZX6060 compression with its dialog",
     [](ExitTest& t)
     {
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_DEVICE_QZX6060));
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_DESIGN_QZX6060_COMPRESSION));
     },
     {}},
    {"QZX2202 create loudness sheet over its edit window",
     [](ExitTest& t)
     {
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_DEVICE_QZX2202));
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_DESIGN_QZX2202_LOUDNESS));
     },
     Is<CCreateLoudnessSheet>},
    {"QZX2410 create loudness sheet over its edit window",
     [](ExitTest& t)
     {
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_DEVICE_QZX2410));
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_DESIGN_QZX2410_LOUDNESS));
     },
     Is<CCreateLoudnessSheet>},
    {"help window",
     [](ExitTest& t) { ASSERT_TRUE(t.App().ExecuteCommand(A::ID_HELP_CONTENTS)); },
     {}},
    {"print preview over both editors",
     [](ExitTest& t)
     {
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_EDIT_MASTER_POINTS));
         ASSERT_TRUE(t.App().ExecuteCommand(A::ID_EDIT_FILTER_PARAMETERS));
         t.App().ActivateResponseWindow();
         t.App().ExecuteCommand(A::ID_FILE_PRINT_PREVIEW);
     },
     Is<QPrintPreviewDialog>},
    {"every modeless window at once", OpenEveryModelessWindow, {}},
};

struct CExitCase
{
    const ExitTest::CWindows* windows;
    ERoute route;
    EAnswer answer;
};

void PrintTo(ERoute route, std::ostream* os)
{
    const char* const routes[] = {"File > Exit", "close box", "quit"};
    *os << routes[int(route)];
}

void PrintTo(const CExitCase& c, std::ostream* os)
{
    *os << c.windows->name << ", ";
    PrintTo(c.route, os);
    *os << (c.answer == EAnswer::kNo ? ", answered No" : ", no question");
}

std::vector<CExitCase> ExitCases()
{
    std::vector<CExitCase> cases;
    for (const ExitTest::CWindows& windows : kWindows)
    {
        cases.push_back({&windows, ERoute::kMenuExit, EAnswer::kNo});
        cases.push_back({&windows, ERoute::kCloseWindow, EAnswer::kNoQuestion});
        cases.push_back({&windows, ERoute::kQuit, EAnswer::kNo});
    }
    return cases;
}

class ExitWithWindowsTest : public ExitTest, public ::testing::WithParamInterface<CExitCase>
{
};

TEST_P(ExitWithWindowsTest, EndsTheProgram)
{
    const CExitCase& c = GetParam();
    if (c.answer != EAnswer::kNoQuestion)
        Doc().m_MasterPointFile.MarkNewContent();
    Answer(c.answer);
    const int nResult = RunUntilTheEnd(*c.windows, c.route);
    EXPECT_EQ(m_nQuestions, c.answer == EAnswer::kNoQuestion ? 0 : 1);
    EXPECT_EQ(m_bModalWasOpen, bool(c.windows->modal));
    ExpectTheEnd(nResult);
}

INSTANTIATE_TEST_SUITE_P(Windows, ExitWithWindowsTest, ::testing::ValuesIn(ExitCases()));

// The issue's own steps: points typed into the master point editor, both editors open,
// Exit, Yes: the points are saved and the program ends.
TEST_F(ExitTest, YesSavesAndEnds)
{
    Answer(EAnswer::kYes);
    const CWindows windows{"both editors, points typed",
                           [](ExitTest& t)
                           {
                               ASSERT_NE(OpenEditorWithTwoPoints(t.App()), nullptr);
                               ASSERT_TRUE(t.App().ExecuteCommand(A::ID_EDIT_FILTER_PARAMETERS));
                           },
                           {}};
    const int nResult = RunUntilTheEnd(windows, ERoute::kMenuExit);
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "speaker.mpt"));
    ExpectTheEnd(nResult);
}

// A refused offset still typed at Exit is told once, before the question about unsaved
// files, naming its box; neither the saving after Yes nor the closing of the windows tells
// it again, and nothing is told once the main window has closed.
TEST_F(ExitTest, ARefusedOffsetIsToldOnceBeforeTheQuestion)
{
    struct CTold
    {
        std::string text;
        bool bMainWindowShown;
        int nQuestionsAsked; // the questions about unsaved files asked before it
    };
    // The messages as they come, and whether the main window was still there.
    class CWatchingBox : public IMessageBox
    {
    public:
        explicit CWatchingBox(ExitTest& test) : m_Test(test) {}
        int Show(const std::string& text) override
        {
            told.push_back({text, m_Test.Frame().isVisible(), m_Test.m_nQuestions});
            return IDOK;
        }
        std::vector<CTold> told;

    private:
        ExitTest& m_Test;
    } box(*this);
    Services::SetMessageBox(&box);
    Answer(EAnswer::kYes);
    const CWindows windows{"master point editor, an offset typed",
                           [](ExitTest& t)
                           {
                               CEditMasterPoints* sheet = OpenEditorWithTwoPoints(t.App());
                               ASSERT_NE(sheet, nullptr);
                               QLineEdit* offset = sheet->DesiredPage().UpperOffsetEdit();
                               offset->selectAll();
                               QTest::keyClicks(offset, "150");
                           },
                           {}};
    const int nResult = RunUntilTheEnd(windows, ERoute::kMenuExit);
    // Whatever takes a typing after the end refuses it without a word.
    CEditMasterPoints* sheet = App().GetMasterPointEditor();
    ASSERT_NE(sheet, nullptr);
    QLineEdit* offset = sheet->DesiredPage().UpperOffsetEdit();
    offset->setText("200");
    offset->setModified(true);
    sheet->CommitEdits();
    Services::SetMessageBox(&messages);
    EXPECT_EQ(m_nQuestions, 1);
    ASSERT_EQ(box.told.size(), 1u);
    EXPECT_EQ(box.told[0].text,
              "Upper Tolerance Pts. Offset in db: Please enter a number between 0 and 100.");
    EXPECT_TRUE(box.told[0].bMainWindowShown);
    // Before the question: the edits are taken first.
    EXPECT_EQ(box.told[0].nQuestionsAsked, 0);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "speaker.mpt"));
    ExpectTheEnd(nResult);
}

// Escape in the question keeps the program open with every window it had, whoever asked
// for the end; asked again, the program ends.
class EscapeTest : public ExitTest, public ::testing::WithParamInterface<ERoute>
{
};

TEST_P(EscapeTest, KeepsEveryWindowAndAnotherExitEnds)
{
    Doc().m_MasterPointFile.MarkNewContent();
    OnNextModal<CSaveFilesDlg>(
        [this](CSaveFilesDlg& dialog)
        {
            ++m_nQuestions;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
        });
    std::vector<std::string> shownAfterEscape;
    const CWindows windows{"every modeless window",
                           [&shownAfterEscape, route = GetParam()](ExitTest& t)
                           {
                               OpenEveryModelessWindow(t);
                               const std::vector<std::string> before = ShownWindows();
                               t.AskForTheEnd(route);
                               shownAfterEscape = ShownWindows();
                               EXPECT_EQ(shownAfterEscape, before);
                               EXPECT_EQ(t.m_nQuestions, 1);
                               t.Answer(EAnswer::kNo);
                           },
                           {}};
    const int nResult = RunUntilTheEnd(windows, ERoute::kMenuExit);
    // The main window, both editors and the help window.
    EXPECT_EQ(shownAfterEscape.size(), 4u) << ::testing::PrintToString(shownAfterEscape);
    EXPECT_EQ(m_nQuestions, 2);
    ExpectTheEnd(nResult);
}

INSTANTIATE_TEST_SUITE_P(Routes, EscapeTest,
                         ::testing::Values(ERoute::kMenuExit, ERoute::kCloseWindow, ERoute::kQuit));
} // namespace
