// The program's help in the application window, offscreen: every Help command opens the
// help window at its topic, from the speaker windows' menus and from a design window's;
// F1 opens the topic of the window, dialog or menu command in use; Shift+F1 explains the
// next thing clicked; every topic's page is bundled and its links lead to pages that
// exist. Screenshots of the help window go to the build folder.
#include "drc/ui/ControlDialog.h"
#include "drc/ui/DRC_View.h"
#include "framework/ui/PrintSetupDialog.h"
#include "loudness/LoudnessDoc.h"
#include "loudness/ui/CreateLoudnessSheet.h"
#include "shell/dialogs/Settings.h"
#include "shell/help/HelpTopics.h"
#include "shell/help/HelpWindow.h"
#include "shell/ui/FilterMDIChild.h"
#include "shell/ui/LoudnessMDIChild.h"
#include "shell/ui/MainFrm.h"
#include "shell/ui/MiniFrame.h"
#include "shell/ui/MorvaneApp.h"
#include "shell/ui/PhaseFilterMDIChild.h"
#include "shell/ui/PhaseMDIChild.h"
#include "shell/ui/ProgramHelp.h"
#include "shell/ui/ResponseMDIChild.h"
#include "tests/shell/AppWindowFixture.h"
#include "tests/shell/ModalDialogs.h"
#include "tests/shell/UserInput.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QWhatsThis>
#include <QWhatsThisClickedEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace T = HelpTopics;

// Reads a topic's page from the Qt resource system at ":/help/<topic>.html". An empty result
// stands for a page that is missing or cannot be opened, so an empty file looks the same as a
// missing one.
QString PageSource(const std::string& topic)
{
    QFile file(QString::fromStdString(":/help/" + topic + ".html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Adds helpers to read which topic the help window shows, and to deliver F1 and context-help
// clicks straight to a widget as events rather than through a real keyboard or mouse.
class HelpTest : public AppWindowTest
{
protected:
    // Null when the app has no help object yet or that object has no window, so every helper below
    // can test the result instead of dereferencing blindly.
    CHelpWindow* Window() const { return app->GetHelp() ? app->GetHelp()->GetWindow() : nullptr; }
    // The topic the help window shows; empty while it is closed.
    std::string Shown() const
    {
        CHelpWindow* window = Window();
        // A hidden window counts as closed, so a topic left over from a window closed earlier
        // never passes as shown.
        return window && window->isVisible() ? window->CurrentTopic() : std::string();
    }
    void CloseHelp()
    {
        // Each case closes help first, so the next Shown() reflects only the action under test;
        // with no window there is nothing to close.
        if (CHelpWindow* window = Window())
            window->close();
    }
    static void PressF1(QObject* target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // sendEvent handles the press synchronously, so the check that follows already sees its
        // effect; no matching release event is sent.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, modifiers);
        QApplication::sendEvent(target, &press);
    }
    static void ClickInContextHelpMode(QWidget* target)
    {
        // A WhatsThis help event at local point (2,2), with the global position mapped from the
        // target, stands for the click a user makes while context-help mode is on.
        QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &click);
    }
    // The main frame's action for a command id; tests use it both to trigger commands and to read
    // their tips.
    QAction* ActionOf(int id) const { return app->m_pMainFrame->GetCommandAction(id); }
};

TEST_F(HelpTest, EachHelpCommandOpensTheHelpWindowAtItsTopic)
{
    // Each row pairs a command with the topic it must show and the text the rendered page must
    // begin with.
    const struct
    {
        int id;
        const char* topic;
        const char* heading;
    } commands[] = {
        {CMorvaneApp::ID_HELP_CONTENTS, T::kContents, "Morvane Help"},
        {CMorvaneApp::ID_HELP_CALCULATING_FILTERS, T::kCalculating, "Calculating filters"},
        {CMorvaneApp::ID_HELP_ADDITIVE_RESTART, T::kRestart, "Additive restart"},
        {CMorvaneApp::ID_HELP_FINDER, T::kContents, "Morvane Help"},
        {CMorvaneApp::ID_DEFAULT_HELP, T::kContents, "Morvane Help"},
    };
    for (const auto& c : commands)
    {
        // Closed first, so each command must open the window itself rather than find it still
        // showing from the previous row.
        CloseHelp();
        ASSERT_TRUE(app->GetCommandState(c.id).bEnabled) << c.id;
        ASSERT_TRUE(app->ExecuteCommand(c.id)) << c.id;
        EXPECT_EQ(Shown(), c.topic) << c.id;
        // rfind(heading, 0) can only match at position 0, so a result of 0 means the page text
        // starts with the heading.
        EXPECT_EQ(Window()->PageText().rfind(c.heading, 0), 0u) << c.id;
    }
    // One window for the run.
    CHelpWindow* window = Window();
    // A command run after the loop must reuse the same window object, and that window is parented
    // to the main frame.
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_HELP_ADDITIVE_RESTART));
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(window->parentWidget(), app->m_pMainFrame);

    // The Help menu holds Help Topics and the three topics, each with its prompt.
    QMenu* help = app->m_pMainFrame->FindMenu("&Help");
    ASSERT_NE(help, nullptr);
    // Item texts keep their & markers and come in menu order, with separators skipped.
    std::vector<std::string> items;
    for (QAction* action : help->actions())
        if (!action->isSeparator())
            items.push_back(action->text().toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"&Help Topics", "&Contents", "Calculating &Filters",
                                               "Additive &Restart", "&About Morvane..."}));
    // Each of these command ids must have both a status-bar prompt and a tooltip.
    for (int id : {57667, 32818, 32819, 32820})
    {
        EXPECT_FALSE(ActionOf(id)->statusTip().isEmpty()) << id;
        EXPECT_FALSE(ActionOf(id)->toolTip().isEmpty()) << id;
    }
    // Triggering the action, not ExecuteCommand, checks that the menu path reaches the same topic.
    ActionOf(CMorvaneApp::ID_HELP_CALCULATING_FILTERS)->trigger();
    EXPECT_EQ(Shown(), T::kCalculating);
}

TEST_F(HelpTest, EveryTopicHasItsBundledPageAndItsLinksLeadToPages)
{
    // Captures every double-quoted href value; links in single quotes or without quotes are not
    // matched.
    const QRegularExpression link("href=\"([^\"]+)\"");
    for (const CHelpTopic& topic : T::All())
    {
        const QString page = PageSource(topic.id);
        ASSERT_FALSE(page.isEmpty()) << topic.id;
        // The page must hold an h1 whose text is exactly the topic's title.
        EXPECT_TRUE(page.contains(QString("<h1>%1</h1>").arg(topic.title))) << topic.id;
        for (const QRegularExpressionMatch& m : link.globalMatch(page))
        {
            const QString target = m.captured(1);
            // A link counts only if it ends in ".html" and the name before those five characters
            // is a known topic; for example "desired.html" chops to "desired".
            EXPECT_TRUE(target.endsWith(".html") && T::Exists(target.chopped(5).toStdString()))
                << topic.id << " links to " << target.toStdString();
        }
    }
    // Every command-to-topic mapping must name a topic that exists.
    for (const T::CCommandTopic& entry : T::OfCommands())
        EXPECT_TRUE(T::Exists(entry.topic)) << entry.id;
    // An unknown topic shows the contents.
    app->GetHelp()->ShowTopic("no such topic");
    EXPECT_EQ(Shown(), T::kContents);
}

TEST_F(HelpTest, LinksBackAndTheTopicListMoveThroughThePages)
{
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_HELP_CONTENTS));
    CHelpWindow* window = Window();
    // The widgets are found by object name, so renaming them in the help window breaks these
    // lookups.
    auto* page = window->findChild<QTextBrowser*>("HelpPage");
    auto* back = window->findChild<QPushButton*>("HelpBack");
    auto* topics = window->findChild<QListWidget*>("HelpTopics");
    ASSERT_TRUE(page && back && topics);
    // Back starts disabled because the first page shown has no history behind it.
    EXPECT_FALSE(back->isEnabled());
    // Setting the source does what a link click does; the window must follow it to the topic and
    // select that title in the list.
    page->setSource(QUrl("desired.html")); // a link of the contents
    EXPECT_EQ(window->CurrentTopic(), T::kDesired);
    ASSERT_EQ(topics->selectedItems().size(), 1);
    EXPECT_EQ(topics->selectedItems()[0]->text(), "Desired curve and tolerances");
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(window->CurrentTopic(), T::kContents);
    // itemClicked is emitted directly for row 6, which the test expects to be the device topic;
    // reordering the topic list changes what row 6 holds.
    emit topics->itemClicked(topics->item(6));
    EXPECT_EQ(window->CurrentTopic(), T::kDevice);
}

// The topic list from the keyboard: Down and Up move the highlight, and Return or Enter
// opens the topic highlighted, as a click on it does (the keys moved the highlight and
// opened nothing). The page of each topic comes in turn, from the first to the last and back.
TEST_F(HelpTest, ReturnInTheTopicListOpensTheTopicHighlighted)
{
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_HELP_CONTENTS));
    CHelpWindow* window = Window();
    ASSERT_NE(window, nullptr);
    auto* topics = window->findChild<QListWidget*>("HelpTopics");
    ASSERT_NE(topics, nullptr);
    // The key presses go to whatever has the focus in the active window, so the list must hold the
    // focus first.
    ASSERT_NO_FATAL_FAILURE(user_input::FocusInActiveWindow(*topics));
    // The topic a title of the list stands for.
    const auto topicOf = [](const QString& title)
    {
        // Maps a list title back to its topic id by comparing against the UTF-8 titles. An
        // unmatched title yields a marker string, so the comparison at the end fails with that
        // title in view.
        for (const CHelpTopic& topic : T::All())
            if (title == QString::fromUtf8(topic.title))
                return std::string(topic.id);
        return std::string("(no topic titled ") + title.toStdString() + ")";
    };
    std::vector<std::string> opened, highlighted;
    // The first pass moves down and opens with Return; the second moves up and opens with Enter.
    // Each pass presses its move key count() - 1 times, so with five topics that is four Downs and
    // then four Ups.
    for (const auto& [move, open] :
         {std::pair{Qt::Key_Down, Qt::Key_Return}, std::pair{Qt::Key_Up, Qt::Key_Enter}})
        for (int i = 1; i < topics->count(); ++i)
        {
            user_input::Press(move);
            ASSERT_NE(topics->currentItem(), nullptr);
            // The highlighted topic is recorded before opening, so opened must equal highlighted
            // entry by entry.
            highlighted.push_back(topicOf(topics->currentItem()->text()));
            user_input::Press(open);
            opened.push_back(window->CurrentTopic());
        }
    EXPECT_EQ(opened, highlighted);
    // Two passes of All().size() - 1 steps each; for example, 10 topics give 18 entries. This
    // holds only while the list shows every topic.
    EXPECT_EQ(highlighted.size(), 2 * (T::All().size() - 1));
    // Opening a topic must leave the keyboard in the list, or later presses would go elsewhere.
    EXPECT_EQ(QApplication::focusWidget(), topics);
}

TEST_F(HelpTest, F1OpensTheTopicOfTheWindowInUse)
{
    // Opens the filter-parameters and master-points editors so their mini frames exist as F1
    // targets.
    app->m_pMainFrame->OnEditFilterParameters();
    app->m_pMainFrame->OnEditMasterPoints();
    ASSERT_NE(app->m_pMainFrame->m_pMasterPtPropFrame, nullptr);
    // Both filter views and the filter property frame lead to the filters topic, while the
    // master-point frame leads to the desired-curve topic.
    const struct
    {
        QWidget* target;
        const char* topic;
    } cases[] = {
        {app->m_pResponseMDI->GetView(), T::kDesired},
        {app->m_pPhaseMDI->GetView(), T::kMeasurement},
        {app->m_pFilterMDI->GetView(), T::kFilters},
        {app->m_pPhaseFilterMDI->GetView(), T::kFilters},
        {app->m_pMainFrame->m_pPropFrame, T::kFilters},
        {app->m_pMainFrame->m_pMasterPtPropFrame, T::kDesired},
    };
    for (const auto& c : cases)
    {
        CloseHelp();
        PressF1(c.target);
        EXPECT_EQ(Shown(), c.topic);
    }
    // The main window outside its child windows: the current child window's topic.
    app->m_pMainFrame->GetMDIClient()->setActiveSubWindow(app->m_pFilterMDI);
    CloseHelp();
    // F1 on the main frame itself takes the topic of the active child, here the filter window.
    PressF1(app->m_pMainFrame);
    EXPECT_EQ(Shown(), T::kFilters);
    // The key as the window system delivers it: to the main window's window first.
    app->m_pMainFrame->GetMDIClient()->setActiveSubWindow(app->m_pResponseMDI);
    CloseHelp();
    // Sent to the QWindow rather than the widget; the response child is made active first, so the
    // expected topic differs from the previous case.
    PressF1(app->m_pMainFrame->windowHandle());
    EXPECT_EQ(Shown(), T::kDesired);
    // The command itself: the topic of the widget with the focus.
    CloseHelp();
    // Only a non-empty topic is checked, because which widget has the focus offscreen is not fixed
    // here.
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_HELP));
    EXPECT_FALSE(Shown().empty());
    // In the help window: the topic that explains the help.
    PressF1(Window()->findChild<QTextBrowser*>("HelpPage"));
    EXPECT_EQ(Shown(), T::kWindows);
    // Other keys pass.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    CloseHelp();
    QApplication::sendEvent(app->m_pResponseMDI->GetView(), &f2);
    EXPECT_EQ(Shown(), "");
}

TEST_F(HelpTest, F1OnAHighlightedMenuCommandExplainsTheCommand)
{
    // Each row names a menu title, a command id in that menu and the topic F1 must show while the
    // command is highlighted; File appears twice, with commands for two different topics.
    const struct
    {
        const char* menu;
        int id;
        const char* topic;
    } cases[] = {
        {"&Calculate", 32854, T::kCalculating},
        {"&File", 57601, T::kMeasurement},
        {"&Run", 32866, T::kDevice},
        {"&Edit", 32821, T::kFilters},
        {"&File", 57606, T::kWindows},
        {"&Design", 32887, T::kLoudness},
    };
    for (const auto& c : cases)
    {
        QMenu* menu = app->m_pMainFrame->FindMenu(c.menu);
        ASSERT_NE(menu, nullptr) << c.menu;
        // setActiveAction highlights the command as hovering would, and F1 is then sent to the
        // menu itself.
        menu->setActiveAction(ActionOf(c.id));
        CloseHelp();
        PressF1(menu);
        EXPECT_EQ(Shown(), c.topic) << c.id;
    }
}

TEST_F(HelpTest, F1InAModalDialogOpensHelpTheDialogDoesNotBlock)
{
    bool bOwnedByDialog = false;
    std::string topic;
    // The handler runs while the settings dialog is modal. Results are captured into locals
    // because the dialog is rejected inside the handler, before ExecuteCommand returns.
    OnNextModal<CSettings>(
        [&](CSettings& sheet)
        {
            // Falls back to the sheet itself when nothing in it has the focus.
            PressF1(sheet.focusWidget() ? sheet.focusWidget() : &sheet);
            topic = Shown();
            // Help opened from a modal dialog must be parented to that dialog.
            bOwnedByDialog = Window() && Window()->parentWidget() == &sheet;
            sheet.reject();
        });
    ASSERT_TRUE(app->ExecuteCommand(32799)); // View > Settings
    EXPECT_EQ(topic, T::kCalculating);
    EXPECT_TRUE(bOwnedByDialog);
    // The help window went with the dialog; the next one belongs to the main window.
    EXPECT_EQ(Window(), nullptr);
    // After the dialog has gone, opening help again makes a fresh window under the main frame.
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_HELP_CONTENTS));
    EXPECT_EQ(Window()->parentWidget(), app->m_pMainFrame);
}

TEST_F(HelpTest, EachCreateLoudnessSheetExplainsItselfByF1AndByItsHelpButton)
{
    // Each family has its topic and the h1 title its bundled page must carry.
    const struct
    {
        ELoudnessFamily family;
        const char* topic;
        const char* title;
    } cases[] = {{ELoudnessFamily::QZX2202, T::kLoudness2202, "QZX2202 Loudness Parameters"},
                 {ELoudnessFamily::QZX241X, T::kLoudness2410, "QZX2410 Loudness Parameters"}};
    for (const auto& c : cases)
    {
        std::string byF1, byButton;
        OnNextModal<CCreateLoudnessSheet>(
            [&](CCreateLoudnessSheet& sheet)
            {
                // F1 in a box of a page, then the sheet's Help button.
                sheet.Tabs()->setCurrentIndex(2);
                // The first line edit on page 2; if the page has none, F1 goes to the sheet
                // itself.
                QWidget* box = sheet.PageWidget(2)->findChild<QLineEdit*>();
                PressF1(box ? box : &sheet);
                byF1 = Shown();
                CloseHelp();
                // The Help button is looked up by the object name "help". If there is none,
                // byButton gets Shown() with help closed, the empty string, and the expectation
                // below fails.
                if (auto* help = sheet.findChild<QPushButton*>("help"))
                    help->click();
                byButton = Shown();
                // The sheet with its Help button, and the page it opened.
                QCoreApplication::processEvents();
                // Screenshots are named help_<topic>_sheet.png and help_<topic>.png in the folder
                // given by MORVANE_TEST_OUTPUT_DIR.
                const QString folder = QString(MORVANE_TEST_OUTPUT_DIR) + "/help_";
                sheet.grab().save(folder + c.topic + "_sheet.png");
                if (Window())
                {
                    Window()->resize(900, 640);
                    QCoreApplication::processEvents();
                    Window()->grab().save(folder + c.topic + ".png");
                }
                sheet.reject();
            });
        // Returns only after the handler has rejected the sheet, so byF1 and byButton are set by
        // the time they are checked.
        app->OpenCreateLoudnessSheet(c.family, 0, nullptr, nullptr);
        EXPECT_EQ(byF1, c.topic);
        EXPECT_EQ(byButton, c.topic);
        EXPECT_TRUE(PageSource(c.topic).contains(QString("<h1>%1</h1>").arg(c.title)));
    }
}

TEST_F(HelpTest, F1InThePrintingDialogsExplainsPrinting)
{
    std::string topic, pageTopic;
    // The page-setup handler is registered inside the print-setup handler, before the button that
    // opens the page setup dialog is clicked.
    OnNextModal<CPrintSetupDialog>(
        [&](CPrintSetupDialog& dialog)
        {
            // F1 on the printer list, and later on the page setup dialog, must both show the
            // windows topic.
            PressF1(dialog.PrinterList());
            topic = Shown();
            CloseHelp();
            dialog.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/print_setup.png");
            OnNextModal<QPageSetupDialog>(
                [&](QPageSetupDialog& page)
                {
                    PressF1(&page);
                    pageTopic = Shown();
                    page.reject();
                });
            dialog.PageSetupButton()->click();
            dialog.reject();
        });
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_FILE_PRINT_SETUP));
    EXPECT_EQ(topic, T::kWindows);
    EXPECT_EQ(pageTopic, T::kWindows);
}

TEST_F(HelpTest, ShiftF1ExplainsTheNextWindowOrButtonClicked)
{
    // The command enters what's-this mode; the next what's-this click must both leave the mode and
    // open that widget's topic.
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_CONTEXT_HELP));
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    ClickInContextHelpMode(app->m_pFilterMDI->GetView());
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(Shown(), T::kFilters);

    // A toolbar button: the topic of its command. Shift+F1 from the keyboard.
    PressF1(app->m_pMainFrame, Qt::ShiftModifier);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    auto* toolbar = app->m_pMainFrame->findChild<QToolBar*>("MainToolBar");
    ASSERT_NE(toolbar, nullptr);
    // widgetForAction gives the tool button showing the command; clicking it in the mode must show
    // that command's topic.
    QWidget* button = toolbar->widgetForAction(ActionOf(32858)); // Log Sample
    ASSERT_NE(button, nullptr);
    ClickInContextHelpMode(button);
    EXPECT_EQ(Shown(), T::kMeasurement);

    // A menu command shows its prompt with a link to its topic.
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_CONTEXT_HELP));
    // The action's what's-this text links to href "device", with no ".html". Following that link
    // is imitated by sending a QWhatsThisClickedEvent carrying the href to the Run menu.
    EXPECT_TRUE(ActionOf(32866)->whatsThis().contains("href=\"device\""));
    QWhatsThis::leaveWhatsThisMode();
    QWhatsThisClickedEvent link("device");
    QApplication::sendEvent(app->m_pMainFrame->FindMenu("&Run"), &link);
    EXPECT_EQ(Shown(), T::kDevice);

    // Outside the mode a what's-this request is not taken.
    CloseHelp();
    // Outside the mode, the same WhatsThis event must not open help.
    ClickInContextHelpMode(app->m_pFilterMDI->GetView());
    EXPECT_EQ(Shown(), "");
}

TEST_F(HelpTest, TheHelpCommandsWorkFromADesignWindowsMenus)
{
    static constexpr CCommandText kTexts[] = {
        {32896, "&Create Loudness Filters ...", nullptr, "Create Loudness Filters"}};
    CDesignWindowSetup setup;
    // The fill sets a plain widget as the design window's view, which is enough for menus and F1.
    setup.fill = [](CMDIChildFrame& frame)
    {
        frame.SetView(new QWidget);
        return true;
    };
    // The design window brings its own Edit and Help menus, so the main frame must show a menu set
    // other than the speaker menus.
    setup.menus = {{"&Edit", {32896}}, {"&Help", {32818, 32819, 32820, 0, 57664}}};
    setup.texts = kTexts;
    app->SetDesignWindow(EDesignWindow::QZX2202Loudness, std::move(setup));
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DESIGN_QZX2202_LOUDNESS));
    ASSERT_NE(app->m_pLoudnessMDI, nullptr);
    QMenu* help = app->m_pMainFrame->FindMenu("&Help");
    ASSERT_NE(help, nullptr);
    EXPECT_NE(app->m_pMainFrame->GetShownMenuSet(), CMainFrame::kSpeakerMenus);
    // Runs before isEnabled is read, so the states checked are those for the design window's
    // menus.
    app->m_pMainFrame->UpdateCommandUI();
    for (QAction* action : help->actions())
        EXPECT_TRUE(action->isSeparator() || action->isEnabled()) << action->text().toStdString();
    ActionOf(CMorvaneApp::ID_HELP_ADDITIVE_RESTART)->trigger();
    EXPECT_EQ(Shown(), T::kRestart);
    // F1 in the design window explains it.
    CloseHelp();
    // F1 on the design window's view must show the loudness topic even though the view is a bare
    // widget.
    PressF1(app->m_pLoudnessMDI->GetView());
    EXPECT_EQ(Shown(), T::kLoudness);
}

TEST_F(HelpTest, F1InACompressionWindowOrItsDialogExplainsCompression)
{
    // The device is chosen before the compression design command runs.
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DEVICE_QZX2202));
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DESIGN_QZX2202_COMPRESSION));
    CMDIChildFrame* frame = app->GetDesignFrame(EDesignWindow::QZX2202Compression);
    ASSERT_NE(frame, nullptr);
    // The dialog belongs to the main window, beside the compression window.
    auto* view = dynamic_cast<CDRC_View*>(frame->GetView());
    ASSERT_NE(view, nullptr);
    CControlDialog* dialog = view->GetControlDialog();
    ASSERT_NE(dialog, nullptr);
    // static_cast lets both pointers share one initializer list of QWidget*.
    for (QWidget* target : {frame->GetView(), static_cast<QWidget*>(dialog)})
    {
        CloseHelp();
        PressF1(target);
        EXPECT_EQ(Shown(), T::kCompression);
    }
}

TEST_F(HelpTest, TheHelpWindowShowsItsPagesAndGoesWithTheProgram)
{
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_HELP_CALCULATING_FILTERS));
    CHelpWindow* window = Window();
    // A fixed size keeps the screenshots and the dark-pixel count comparable between runs.
    window->resize(900, 640);
    for (const char* topic : {T::kContents, T::kCalculating})
    {
        app->GetHelp()->ShowTopic(topic);
        // Lets the new page lay out and paint before the grab.
        QCoreApplication::processEvents();
        const QImage image = window->grab().toImage();
        ASSERT_FALSE(image.isNull());
        const QString path = QString(MORVANE_TEST_OUTPUT_DIR) + "/help_" + topic + ".png";
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        // Text on the page: dark pixels in the page area.
        auto* page = window->findChild<QTextBrowser*>("HelpPage");
        const QImage text = page->viewport()->grab().toImage();
        // Counts viewport pixels with a gray level below 100; more than 2000 is taken as rendered
        // text, so a blank or near-white page fails.
        int nDark = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                nDark += qGray(text.pixel(x, y)) < 100;
        EXPECT_GT(nDark, 2000) << topic;
    }
    // A QPointer turns null when the window is deleted, which shows that ExitInstance destroyed
    // the help window rather than only hiding it.
    QPointer<CHelpWindow> guard(window);
    app->ExitInstance();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(app->GetHelp(), nullptr);
}
} // namespace
