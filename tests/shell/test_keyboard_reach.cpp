// Every page, box, button and row command of the editors and dialogs is reached from the
// keyboard alone, offscreen through the application window: each button of a window has a
// letter of its own with Alt, Ctrl+Tab and Ctrl+Shift+Tab change the page from a grid (also
// from an edit open in it) while Tab keeps moving over its cells, Delete, the context-menu
// key's event and Shift+F10 do on the current row what a right click does, Escape closes
// Edit Loudness Filters, and the sheets open with the keyboard in their first box. Where the
// keyboard goes under a window manager is test_keyboard_x11's.
#include "tests/shell/DesignAppFixture.h"
#include "tests/shell/GridTyping.h"
#include "tests/shell/ModalDialogs.h"
#include "tests/shell/ShownWindows.h"
#include "tests/shell/UserInput.h"

#include "document/MasterPointEditing.h"
#include "drc/ui/ControlDialog.h"
#include "framework/ui/PrintSetupDialog.h"
#include "loudness/CreateLoudnessPage.h"
#include "loudness/LoudnessManager.h"
#include "loudness/ui/CreateLoudnessFilter.h"
#include "loudness/ui/CreateQZX2410LoudnessFilter.h"
#include "loudness/ui/EditLoudnessFilters.h"
#include "loudness/ui/LoudnessGrid.h"
#include "loudness/ui/LoudnessPageWidget.h"
#include "shell/dialogs/ConfirmMarkDlg.h"
#include "shell/dialogs/ContinueCalcDlg.h"
#include "shell/dialogs/LogSampleDlg.h"
#include "shell/dialogs/LowerLimitExceededDlg.h"
#include "shell/dialogs/QuestionDlg.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/dialogs/Settings.h"
#include "shell/filtereditor/DeleteFilterDlg.h"
#include "shell/filtereditor/FilterEditGrid.h"
#include "shell/filtereditor/FilterPage.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/help/HelpWindow.h"
#include "shell/masterpoints/DesiredResponseMasterPts.h"
#include "shell/masterpoints/EditMasterPoints.h"
#include "shell/ui/LoudnessDesigns.h"
#include "shell/ui/MiniFrame.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
using A = CMorvaneApp;

// The letter a text gives its widget with Alt ("C&lear": L), lower case; null for none.
QChar Letter(const QString& text)
{
    const QKeySequence sequence = QKeySequence::mnemonic(text);
    if (sequence.isEmpty())
        return {};
    return QChar(sequence[0].key()).toLower();
}

// Fails for a push button shown in the window without a letter, and for a letter that two
// widgets shown answer to (buttons, group boxes, labels of a box).
void ExpectOwnLetters(QWidget& window, const std::string& what)
{
    std::map<QChar, std::string> seen;
    const auto shown = [&window](const QWidget* w) { return w->isVisibleTo(&window); };
    const auto add = [&](QChar letter, const QString& text)
    {
        if (letter.isNull())
            return;
        const auto [at, bNew] = seen.emplace(letter, text.toStdString());
        EXPECT_TRUE(bNew) << what << ": \"" << at->second << "\" and \"" << text.toStdString()
                          << "\" share Alt+" << QString(letter).toStdString();
    };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (shown(button) && !button->text().isEmpty())
        {
            const QChar letter = Letter(button->text());
            if (qobject_cast<QPushButton*>(button))
            {
                EXPECT_FALSE(letter.isNull()) << what << ": the button \""
                                              << button->text().toStdString() << "\" has no letter";
            }
            add(letter, button->text());
        }
    for (QLabel* label : window.findChildren<QLabel*>())
        if (shown(label) && label->buddy())
            add(Letter(label->text()), label->text());
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        if (shown(group))
            add(Letter(group->title()), group->title());
}

// Every page of the sheet in turn.
void ExpectOwnLettersOnEveryPage(QWidget& window, QTabWidget& sheet, const std::string& what)
{
    for (int i = 0; i < sheet.count(); ++i)
    {
        sheet.setCurrentIndex(i);
        ExpectOwnLetters(window, what + ", page \"" + sheet.tabText(i).toStdString() + "\"");
    }
    sheet.setCurrentIndex(0);
}

class KeyboardReachTest : public DesignAppTest
{
protected:
    CUserCreatedFilters& FilterEditor()
    {
        EXPECT_TRUE(app->ExecuteCommand(A::ID_EDIT_FILTER_PARAMETERS));
        return *app->GetFilterEditor();
    }
    CEditMasterPoints& MasterPointEditor()
    {
        EXPECT_TRUE(app->ExecuteCommand(A::ID_EDIT_MASTER_POINTS));
        return *app->GetMasterPointEditor();
    }
    // The family's loudness editor, made and shown (its first opening's create sheet
    // cancelled).
    CEditLoudnessFilters& LoudnessEditor(int device, int design, int edit,
                                         CMainFrame::EMiniFrame which)
    {
        EXPECT_TRUE(app->ExecuteCommand(device));
        OnNextModal<QDialog>([](QDialog& sheet) { sheet.reject(); });
        EXPECT_TRUE(app->ExecuteCommand(design));
        EXPECT_TRUE(app->ExecuteCommand(edit));
        return *dynamic_cast<CEditLoudnessFilters*>(
            app->m_pMainFrame->GetMiniFrame(which)->GetSheet());
    }
    // The keyboard in the grid, its window active.
    static void KeyboardInto(QWidget& grid) { user_input::FocusInActiveWindow(grid); }
};
} // namespace

// Each button of an editor, sheet or dialog answers to a letter of its own with Alt.
TEST_F(KeyboardReachTest, EveryButtonHasALetterOfItsOwnInItsWindow)
{
    CUserCreatedFilters& filters = FilterEditor();
    ExpectOwnLettersOnEveryPage(*filters.window(), filters, "Edit Filters");
    CEditMasterPoints& points = MasterPointEditor();
    ExpectOwnLettersOnEveryPage(*points.window(), points, "Edit Master Points");
    for (const auto& [device, design, edit, which] :
         {std::tuple{A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS,
                     int(A::ID_EDIT_QZX2202_LOUDNESS_FILTERS), CMainFrame::kQZX2202LoudnessEditor},
          std::tuple{A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_LOUDNESS,
                     int(A::ID_EDIT_QZX241X_LOUDNESS_FILTERS), CMainFrame::kQZX241XLoudnessEditor}})
    {
        CEditLoudnessFilters& loudness = LoudnessEditor(device, design, edit, which);
        ExpectOwnLettersOnEveryPage(*loudness.window(), loudness, "Edit Loudness Filters");
    }
    CCreateLoudnessFilter sheet2202(app->Loudness().QZX2202(), app->m_pMainFrame);
    sheet2202.show();
    ExpectOwnLettersOnEveryPage(sheet2202, *sheet2202.Tabs(), "Create Loudness Filter (QZX2202)");
    CCreateQZX2410LoudnessFilter sheet2410(app->Loudness().QZX241X(), false, app->m_pMainFrame);
    sheet2410.show();
    ExpectOwnLettersOnEveryPage(sheet2410, *sheet2410.Tabs(), "Create Loudness Filter (QZX2410)");
    CSettings settings(132, app->m_pMorvaneDoc, app->m_pMainFrame);
    settings.show();
    ExpectOwnLettersOnEveryPage(settings, *settings.findChild<QTabWidget*>(), "Settings");
    CDeleteFilterDlg deletion("EQ-1", app->m_pMainFrame);
    deletion.show();
    ExpectOwnLetters(deletion, "Confirm Filter Deletion");
    // The compression dialogs.
    for (const auto& [device, design] :
         {std::pair{A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_COMPRESSION},
          std::pair{A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_COMPRESSION}})
    {
        Open(device, design);
        int nDialogs = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<CControlDialog*>(window); dialog && dialog->isVisible())
            {
                ++nDialogs;
                ExpectOwnLetters(*dialog, dialog->objectName().toStdString());
            }
        EXPECT_EQ(nDialogs, 1);
    }
}

// A button that a letter runs may show itself pressed for a moment first: once none of the
// window's buttons is, what the letter runs has run.
void WaitForButtonsUp(QWidget& window)
{
    EXPECT_TRUE(QTest::qWaitFor(
        [&window]
        {
            const auto buttons = window.findChildren<QAbstractButton*>();
            return std::none_of(buttons.begin(), buttons.end(),
                                [](const QAbstractButton* b) { return b->isDown(); });
        }));
}

// The texts of the buttons of a window clicked while it lives, as shown.
class CClicks
{
public:
    explicit CClicks(QWidget& window)
    {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            QObject::connect(button, &QAbstractButton::clicked, &m_Context,
                             [this, button] { texts.push_back(button->text().toStdString()); });
    }
    std::vector<std::string> texts;

private:
    QObject m_Context; // goes first: no click is recorded after
};

// The titles of the menus that open while it lives.
class CMenusOpened : public CShownTexts<QMenu>
{
public:
    CMenusOpened() : CShownTexts([](const QMenu& menu) { return menu.title(); }) {}
};

// A letter with Alt in an editor or a compression control dialog runs what that window shows
// it on, as a click does, and nothing else: no menu of the main window's opens, whatever the
// letter. The editors' Close showed Alt+C, which Calculate has too: the key opened Calculate
// or only moved the keyboard to Close, by turns, and Alt+I opened Device. Every letter from A
// to Z is pressed in each window with the keyboard where the user works in it; a button
// showing it is clicked (a question it asks answered No), a label showing it gives its box
// the keyboard, and a letter nothing shows leaves the keyboard where it was.
TEST_F(KeyboardReachTest, ALetterWithAltRunsWhatItsOwnWindowShowsItOnAndNoMenu)
{
    std::vector<std::string> asked;
    const auto record = [&asked](const std::string& question)
    {
        asked.push_back(question);
        return false;
    };
    // The first visible control dialog of the program's.
    const auto controlDialog = []() -> QWidget*
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<CControlDialog*>(window) && window->isVisible())
                return window;
        return nullptr;
    };
    struct CToolWindow
    {
        const char* name;
        // Shows the window (the first time, or again after its Close) and gives back where
        // the user works in it.
        std::function<QWidget*(bool bFirst)> open;
    };
    // A loudness editor: its design window first.
    const auto loudnessEditor = [this](bool bFirst, int device, int design, int edit,
                                       CMainFrame::EMiniFrame which) -> QWidget*
    {
        if (bFirst)
            return &LoudnessEditor(device, design, edit, which).Page(0).Grid();
        EXPECT_TRUE(app->ExecuteCommand(edit));
        auto& sheet = dynamic_cast<CEditLoudnessFilters&>(
            *app->m_pMainFrame->GetMiniFrame(which)->GetSheet());
        return &sheet.Page(0).Grid();
    };
    // A compression control dialog: its design window first.
    const auto compressionDialog = [this, controlDialog](bool bFirst, int device,
                                                         int design) -> QWidget*
    {
        if (bFirst)
            Open(device, design);
        QWidget* dialog = controlDialog();
        return dialog ? dialog->findChild<QLineEdit*>() : nullptr;
    };
    const CToolWindow windows[] = {
        {"Edit Filters",
         [&](bool)
         {
             CUserCreatedFilters& sheet = FilterEditor();
             sheet.m_Ask = record;
             return static_cast<QWidget*>(&sheet.Page(kKindEQ).Grid());
         }},
        {"Edit Master Points",
         [&](bool)
         {
             CEditMasterPoints& sheet = MasterPointEditor();
             sheet.m_Ask = record;
             return static_cast<QWidget*>(&sheet.DesiredPage().Grid());
         }},
        {"Edit Loudness Filters (QZX2202)",
         [&](bool bFirst)
         {
             return loudnessEditor(bFirst, A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS,
                                   A::ID_EDIT_QZX2202_LOUDNESS_FILTERS,
                                   CMainFrame::kQZX2202LoudnessEditor);
         }},
        {"Edit Loudness Filters (QZX2410)",
         [&](bool bFirst)
         {
             return loudnessEditor(bFirst, A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_LOUDNESS,
                                   A::ID_EDIT_QZX241X_LOUDNESS_FILTERS,
                                   CMainFrame::kQZX241XLoudnessEditor);
         }},
        {"Dynamic Range Compression (QZX2202)",
         [&](bool bFirst) {
             return compressionDialog(bFirst, A::ID_DEVICE_QZX2202,
                                      A::ID_DESIGN_QZX2202_COMPRESSION);
         }},
        {"Dynamic Range Compression (QZX2410)",
         [&](bool bFirst) {
             return compressionDialog(bFirst, A::ID_DEVICE_QZX2410,
                                      A::ID_DESIGN_QZX2410_COMPRESSION);
         }},
    };
    for (const CToolWindow& w : windows)
    {
        QPointer<QWidget> work;
        for (char letter = 'a'; letter <= 'z'; ++letter)
        {
            SCOPED_TRACE(std::string(w.name) + ", Alt+" + letter);
            if (!work || !work->window()->isVisible())
                work = w.open(letter == 'a');
            ASSERT_NE(work, nullptr);
            QWidget& window = *work->window();
            ASSERT_NO_FATAL_FAILURE(KeyboardInto(*work));
            // What the user sees showing the letter.
            std::vector<std::string> buttons;
            for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
                if (button->isVisible() && Letter(button->text()) == QChar(letter))
                    buttons.push_back(button->text().toStdString());
            QWidget* box = nullptr;
            for (QLabel* label : window.findChildren<QLabel*>())
                if (label->isVisible() && label->buddy() && Letter(label->text()) == QChar(letter))
                    box = label->buddy();
            CClicks clicks(window);
            CMenusOpened menus;
            asked.clear();
            user_input::Press(Qt::Key_A + (letter - 'a'), Qt::AltModifier);
            WaitForButtonsUp(window);
            for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i)
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            EXPECT_TRUE(menus.texts.empty()) << ::testing::PrintToString(menus.texts);
            EXPECT_EQ(clicks.texts, buttons);
            if (box)
            {
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
            else if (buttons.empty())
            {
                EXPECT_TRUE(window.isVisible());
                EXPECT_EQ(QApplication::activeWindow(), &window);
                EXPECT_EQ(QApplication::focusWidget(), work);
                EXPECT_TRUE(asked.empty()) << ::testing::PrintToString(asked);
            }
        }
    }
}

// With a text the cell refuses being typed in an editor's grid, a button's letter with Alt
// does what a click on the button does: the refusal told alike (Close tells it and keeps the
// editor open with the typing; Clear, Offset Upper Pts and the like tell that the cell keeps
// its last value), the same questions asked, the same cells left. Alt+C used to tell
// nothing, and what was typed after it went to the Close button or a menu.
TEST_F(KeyboardReachTest, AButtonsLetterTellsARefusedCellAsAClickOnTheButtonDoes)
{
    std::vector<std::string> asked;
    const auto yes = [&asked](const std::string& question)
    {
        asked.push_back(question);
        return true;
    };
    struct CEditor
    {
        const char* name;
        // Opens the editor with the grid holding what it holds at the start of every way,
        // the keyboard in it; gives back the grid.
        std::function<CEditGridWidget&()> open;
        int r, c; // the cell typed into
    };
    const CEditor editors[] = {
        {"Edit Filters",
         [&]() -> CEditGridWidget&
         {
             CUserCreatedFilters& sheet = FilterEditor();
             sheet.m_Ask = yes;
             sheet.setCurrentIndex(0);
             CFilterEditGrid& grid = sheet.Page(kKindEQ).Grid();
             sheet.ClearGrid(grid, false);
             TypeIntoCell(grid, 1, 1, "-6");
             TypeIntoCell(grid, 1, 2, "200");
             TypeIntoCell(grid, 1, 3, "1000");
             return grid;
         },
         1, 1},
        {"Edit Master Points",
         [&]() -> CEditGridWidget&
         {
             CEditMasterPoints& sheet = MasterPointEditor();
             sheet.m_Ask = yes;
             sheet.setCurrentIndex(0);
             CMasterPtEditGrid& grid = sheet.DesiredPage().Grid();
             ClearGrid(grid);
             TypeIntoCell(grid, 1, 1, "100");
             TypeIntoCell(grid, 1, 2, "1");
             TypeIntoCell(grid, 2, 1, "1000");
             TypeIntoCell(grid, 2, 2, "2");
             return grid;
         },
         1, 2},
    };
    // What a way of running the button left.
    struct COutcome
    {
        std::vector<std::string> told, asked;
        bool bShown = false;
        user_input::CCellTexts cells;
        std::string typing; // still open in the cell; "(none)" for none
        bool operator==(const COutcome&) const = default;
    };
    const auto print = [](const COutcome& o)
    {
        return "told " + ::testing::PrintToString(o.told) + ", asked " +
               ::testing::PrintToString(o.asked) + ", shown " + std::to_string(o.bShown) +
               ", typing \"" + o.typing + "\", cells " + ::testing::PrintToString(o.cells);
    };
    for (const CEditor& editor : editors)
    {
        std::vector<QString> buttons;
        {
            QWidget& window = *editor.open().window();
            for (QPushButton* button : window.findChildren<QPushButton*>())
                if (button->isVisible())
                    buttons.push_back(button->text());
        }
        ASSERT_FALSE(buttons.empty()) << editor.name;
        for (const QString& text : buttons)
        {
            SCOPED_TRACE(std::string(editor.name) + ", " + text.toStdString());
            std::vector<COutcome> outcomes;
            for (const bool bKey : {false, true})
            {
                CEditGridWidget& grid = editor.open();
                ASSERT_NO_FATAL_FAILURE(KeyboardInto(grid));
                grid.setCurrentCell(editor.r, editor.c);
                user_input::Type("abc");
                ASSERT_TRUE(grid.IsEditing());
                QWidget& window = *grid.window();
                messages.texts.clear();
                asked.clear();
                if (bKey)
                    user_input::Press(Qt::Key_A + (Letter(text).unicode() - 'a'), Qt::AltModifier);
                else
                {
                    QPushButton* button = nullptr;
                    for (QPushButton* b : window.findChildren<QPushButton*>())
                        if (b->isVisible() && b->text() == text)
                            button = b;
                    ASSERT_NE(button, nullptr);
                    user_input::Click(*button);
                }
                WaitForButtonsUp(window);
                for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i)
                    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                // (The output order counts every filter made in the run: not compared.)
                user_input::CCellTexts cells = user_input::CellTexts(grid);
                if (!cells.empty() && cells[0].back() == "Output Order")
                    for (auto& row : cells)
                        row.pop_back();
                outcomes.push_back(
                    {messages.texts, asked, window.isVisible(), cells,
                     grid.IsEditing() ? grid.CellEdit().text().toStdString() : "(none)"});
                if (grid.IsEditing())
                {
                    // Kept for correcting: what is typed next goes into it.
                    EXPECT_EQ(QApplication::focusWidget(), &grid.CellEdit());
                    EXPECT_EQ(grid.CellEdit().selectedText(), grid.CellEdit().text());
                    QTest::keyClick(&grid.CellEdit(), Qt::Key_Escape);
                }
            }
            EXPECT_EQ(outcomes[1], outcomes[0])
                << "the letter: " << print(outcomes[1]) << "\nthe click: " << print(outcomes[0]);
        }
    }
}

// The program's other dialogs and windows with buttons: each button answers to a letter of
// its own with Alt too.
TEST_F(KeyboardReachTest, EveryOtherDialogsButtonsHaveLettersOfTheirOwn)
{
    CSaveFilesDlg saveFiles(app->m_pMainFrame);
    ContinueCalcDlg continueCalc(3, app->m_pMainFrame);
    CLogSampleDlg logSample(app->m_pMainFrame);
    CQuestionDlg question("Morvane", "Go on?", app->m_pMainFrame);
    CConfirmMarkDlg confirmMark(EConfirmMark::Inactive, "EQ-1", app->m_pMainFrame);
    CLowerLimitExceededDlg lowerLimit(app->m_pMainFrame);
    CPrintSetupDialog printSetup(QPageLayout(), {"Printer"}, {}, app->m_pMainFrame);
    CHelpWindow help(app->m_pMainFrame);
    const std::vector<std::pair<QWidget*, std::string>> windows = {
        {&saveFiles, "Save Files On Exit?"},
        {&continueCalc, "Continue Calculations?"},
        {&logSample, "Enter Log Sample Number of Points"},
        {&question, "a question"},
        {&confirmMark, "Confirm Mark"},
        {&lowerLimit, "Lower Limit Exceeded"},
        {&printSetup, "Print Setup"},
        {&help, "Morvane Help"}};
    for (const auto& [window, what] : windows)
    {
        window->show();
        ExpectOwnLetters(*window, what);
        window->hide();
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab change the page of an editor from its grid, from an edit open
// in it too (the edit taken into its cell as the page is left); the grid of the page entered
// has the keyboard; Tab still moves over the cells.
TEST_F(KeyboardReachTest, CtrlTabChangesThePageOfEveryEditorFromItsGrid)
{
    CUserCreatedFilters& filters = FilterEditor();
    CEditMasterPoints& points = MasterPointEditor();
    CEditLoudnessFilters& loudness =
        LoudnessEditor(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS,
                       A::ID_EDIT_QZX2202_LOUDNESS_FILTERS, CMainFrame::kQZX2202LoudnessEditor);
    for (QTabWidget* sheet : {static_cast<QTabWidget*>(&filters), static_cast<QTabWidget*>(&points),
                              static_cast<QTabWidget*>(&loudness)})
    {
        SCOPED_TRACE(sheet->window()->windowTitle().toStdString());
        sheet->setCurrentIndex(0);
        auto* grid = sheet->currentWidget()->findChild<CEditGridWidget*>();
        ASSERT_NE(grid, nullptr);
        KeyboardInto(*grid);
        if (grid->rowCount() > 1) // the loudness grid shows no filter yet
        {
            grid->setCurrentCell(1, 1);
            user_input::Press(Qt::Key_Tab);
            EXPECT_EQ(grid->currentColumn(), 2) << "Tab moves over the cells";
        }
        const int nLast = sheet->count() - 1;
        for (const auto& [modifiers, nPage] :
             {std::pair{Qt::KeyboardModifiers(Qt::ControlModifier), 1},
              std::pair{Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier), 0},
              std::pair{Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier), nLast}})
        {
            user_input::Press(Qt::Key_Tab, modifiers);
            EXPECT_EQ(sheet->currentIndex(), nPage);
            EXPECT_EQ(QApplication::focusWidget(),
                      sheet->currentWidget()->findChild<CEditGridWidget*>());
        }
    }
    // From an edit open in the filter grid: the value is taken as the page is left.
    filters.setCurrentIndex(0);
    CFilterEditGrid& eq = filters.Page(kKindEQ).Grid();
    KeyboardInto(eq);
    eq.setCurrentCell(1, 1);
    user_input::Type("-4");
    ASSERT_TRUE(eq.IsEditing());
    user_input::Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(filters.currentIndex(), 1);
    EXPECT_EQ(eq.GetTextMatrix(1, 1), "-4");
    filters.window()->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                  "/keyboard_reach_ctrl_tab.png");
}

// Delete and Shift+F10 on a filter's or a master point's row ask what the right click asks,
// and the row goes after OK; the window system's keyboard context menu does the same. On the
// header or the new-entry row nothing is asked.
TEST_F(KeyboardReachTest, DeleteAndTheContextMenuKeysAskForTheCurrentRow)
{
    CUserCreatedFilters& filters = FilterEditor();
    CFilterEditGrid& eq = filters.Page(kKindEQ).Grid();
    CEditMasterPoints& points = MasterPointEditor();
    CMasterPtEditGrid& desired = points.DesiredPage().Grid();
    std::vector<std::string> asked;
    eq.m_AskDeletion = [&asked](const std::string& name)
    {
        asked.push_back(name);
        return true;
    };
    desired.m_AskDeletion = [&asked](const std::string& point)
    {
        asked.push_back("point " + point);
        return true;
    };
    const auto keyboardContextMenu = [](CEditGridWidget& grid)
    {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                grid.mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(&grid, &event);
    };
    const std::pair<const char*, std::function<void(CEditGridWidget&)>> ways[] = {
        {"Delete", [](CEditGridWidget&) { user_input::Press(Qt::Key_Delete); }},
        {"Shift+F10", [](CEditGridWidget&) { user_input::Press(Qt::Key_F10, Qt::ShiftModifier); }},
        {"the context-menu key", keyboardContextMenu},
    };
    for (const auto& [name, press] : ways)
    {
        SCOPED_TRACE(name);
        // A filter, then the point 2 of three.
        TypeIntoCell(eq, 1, 1, "-3");
        TypeIntoCell(eq, 1, 2, "100");
        TypeIntoCell(eq, 1, 3, "1000");
        const std::string filter = eq.GetName(1);
        KeyboardInto(eq);
        eq.setCurrentCell(1, 2);
        asked.clear();
        press(eq);
        EXPECT_EQ(asked, std::vector<std::string>{filter});
        EXPECT_NE(eq.GetName(1), filter) << "the filter did not go";
        eq.setCurrentCell(eq.rowCount() - 1, 1);
        asked.clear();
        press(eq);
        EXPECT_TRUE(asked.empty()) << "asked on the new filter's row";

        for (int r = 1; r <= 3; ++r)
        {
            TypeIntoCell(desired, r, 1, QString::number(100 * r));
            TypeIntoCell(desired, r, 2, QString::number(r));
        }
        const int nRows = desired.rowCount();
        KeyboardInto(desired);
        desired.setCurrentCell(2, 1);
        asked.clear();
        press(desired);
        EXPECT_EQ(asked, std::vector<std::string>{"point 2"});
        EXPECT_EQ(desired.rowCount(), nRows - 1);
        EXPECT_TRUE(user_input::SameCellValue(desired.GetTextMatrix(2, 1), "300"))
            << desired.GetTextMatrix(2, 1);
        ClearGrid(desired);
    }
}

// In a loudness grid Delete does what the popup's Delete does, and Shift+F10 and the
// keyboard context menu offer the popup of the current row; Escape closes the window.
TEST_F(KeyboardReachTest, TheLoudnessGridsRowCommandsAndEscape)
{
    CEditLoudnessFilters& loudness =
        LoudnessEditor(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS,
                       A::ID_EDIT_QZX2202_LOUDNESS_FILTERS, CMainFrame::kQZX2202LoudnessEditor);
    CLoudnessManager& manager = app->Loudness().QZX2202();
    std::string name;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(manager.AddLoudnessCoefficients(0.5, 0, 0, 0, 0, 1, 1, name));
    loudness.setCurrentIndex(kLoudnessCoeff);
    CLoudnessGrid& grid = loudness.Page(kLoudnessCoeff).Grid();
    ASSERT_EQ(grid.GetTextMatrix(2, 0), "LDC-2");
    KeyboardInto(grid);
    grid.setCurrentCell(2, 0);
    user_input::Press(Qt::Key_Delete);
    EXPECT_EQ(manager.List(kLoudnessCoeff)->GetSize(), 2);
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "LDC-3");
    // The popup of the current row, whichever key asks for it.
    std::vector<std::string> offered;
    grid.m_TrackPopup = [&offered, &grid](QMenu& menu, const QPoint&) -> QAction*
    {
        offered.push_back(grid.GetTextMatrix(grid.currentRow(), 0));
        return menu.actions().last(); // Delete Loudness Coefficients
    };
    grid.setCurrentCell(1, 0);
    user_input::Press(Qt::Key_F10, Qt::ShiftModifier);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(1, 1),
                            grid.mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(&grid, &event);
    EXPECT_EQ(offered, (std::vector<std::string>{"LDC-1", "LDC-3"}));
    EXPECT_EQ(manager.List(kLoudnessCoeff)->GetSize(), 0);
    // Escape closes the window as its Close does; the rows stay.
    const auto cells = user_input::CellTexts(grid);
    user_input::Press(Qt::Key_Escape);
    EXPECT_TRUE(loudness.window()->isHidden());
    EXPECT_EQ(user_input::CellTexts(grid), cells);
}

// The sheets open with the keyboard in the first box of their page, not on their tabs.
TEST_F(KeyboardReachTest, TheSheetsOpenWithTheKeyboardInTheirFirstBox)
{
    const auto check = [](QDialog& sheet, QWidget* firstBox, const char* what)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == firstBox; }, 2000))
            << what << ": the keyboard is in "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "nothing");
        sheet.reject();
    };
    OnNextModal<CCreateLoudnessSheet>(
        [&](CCreateLoudnessSheet& sheet)
        {
            check(sheet, sheet.PageWidget(kLoudnessEQBased)->Box(CCreateLoudnessPage::IDC_EQ_GAIN),
                  "Create Loudness Filter");
        });
    app->OpenCreateLoudnessSheet(ELoudnessFamily::QZX2202, 0, nullptr, nullptr);
    OnNextModal<CCreateLoudnessSheet>(
        [&](CCreateLoudnessSheet& sheet)
        {
            check(sheet, sheet.PageWidget(kLoudnessEQBased)->Box(CCreateLoudnessPage::IDC_EQ_GAIN),
                  "Create Loudness Filter (QZX2410)");
        });
    app->OpenCreateLoudnessSheet(ELoudnessFamily::QZX241X, 0, nullptr, nullptr);
    CSettings settings(132, app->m_pMorvaneDoc, app->m_pMainFrame);
    OnNextModal<CSettings>(
        [&](CSettings& sheet)
        {
            auto* pages = sheet.findChild<QTabWidget*>();
            check(sheet, pages->currentWidget()->findChildren<QLineEdit*>().value(0), "Settings");
        });
    settings.exec();
}
