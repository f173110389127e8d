// Where the keyboard goes, on a real X display under a window manager (openbox, started by
// tests/x11/with_window_manager.sh), driven by real keys and clicks (xdotool): there the
// window manager decides which window has the keyboard when a question closes or an editor
// opens, which no offscreen test shows. For each question, command and key: it is pressed,
// a value is typed after it, and the cell shown as current holds it, the page changed, or
// the row went. Pictures of the windows go to this build folder (keyboard_*.png).
#include "tests/framework/QtTestApp.h"
#include "tests/shell/ShownWindows.h"
#include "tests/shell/X11Keys.h"

#include "document/MorvaneDoc.h"
#include "drc/ui/ControlDialog.h"
#include "drc/ui/QZX2410_DRC_GUI.h"
#include "filters/DigEQFilter.h"
#include "framework/ui/KeyboardReach.h"
#include "graph/MatrixUtilities.h"
#include "loudness/CreateLoudnessPage.h"
#include "loudness/LoudnessDoc.h"
#include "loudness/LoudnessManager.h"
#include "loudness/ui/CreateLoudnessSheet.h"
#include "loudness/ui/EditLoudnessFilters.h"
#include "loudness/ui/LoudnessGrid.h"
#include "loudness/ui/LoudnessPageWidget.h"
#include "shell/DeviceSelection.h"
#include "shell/filtereditor/FilterEditGrid.h"
#include "shell/filtereditor/FilterPage.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/help/HelpWindow.h"
#include "shell/masterpoints/DesiredResponseMasterPts.h"
#include "shell/masterpoints/EditMasterPoints.h"
#include "shell/masterpoints/MasterPtEditGrid.h"
#include "shell/ui/GuardedApplication.h"
#include "shell/ui/LoudnessDesigns.h"
#include "shell/ui/MainFrm.h"
#include "shell/ui/MiniFrame.h"
#include "shell/ui/MorvaneApp.h"
#include "shell/ui/ProgramHelp.h"
#include "shell/views/MorvaneView.h"
#include "tests/document/TempFolder.h"
#include "tests/shell/GraphPixels.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace x11_keys;

namespace
{
// The message boxes shown while it lives, by their texts.
class CMessagesShown : public CShownTexts<QMessageBox>
{
public:
    CMessagesShown() : CShownTexts([](const QMessageBox& box) { return box.text(); }) {}
};

// The cells of a grid, row by row.
std::vector<std::vector<std::string>> CellTexts(const QTableWidget& grid)
{
    std::vector<std::vector<std::string>> cells(std::size_t(grid.rowCount()));
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            cells[std::size_t(r)].push_back(grid.item(r, c) ? grid.item(r, c)->text().toStdString()
                                                            : std::string());
    return cells;
}

// A value typed into the cell current when the typing began, and that cell.
struct CTypedCell
{
    QString value;
    int r = -1;
    int c = -1;
};

class KeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApp<CGuardedApplication>();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb")
            << "these tests run on X11 under a window manager (with_window_manager.sh)";
        app = std::make_unique<CMorvaneApp>(folder.Path("profile.ini"));
        ASSERT_TRUE(app->InitInstance({}, false));
        std::ofstream raw(folder.Path("speaker.raw"));
        raw << "speaker\nHz dB deg\n";
        for (int i = 0; i < 300; ++i)
        {
            const double f = 20.0 * std::pow(1000.0, i / 299.0);
            raw << f << " " << 8.0 * std::exp(-std::pow(std::log2(f / 1000.0), 2)) << " 0\n";
        }
        raw.close();
        ASSERT_NE(app->OpenDocumentFile(folder.Path("speaker.raw")), nullptr);
        ASSERT_TRUE(WaitFor([this] { return HasKeyboard(Main()); })) << DescribeKeyboard();
    }
    void TearDown() override
    {
        CloseModals();
        if (app)
            app->ExitInstance();
        app.reset();
        std::filesystem::current_path(start);
    }
    // A step that failed may leave a question open: it is closed, so that the next test runs.
    static void CloseModals()
    {
        for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i)
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            else
                QApplication::activeModalWidget()->close();
    }

    CMainFrame& Main() const { return *app->m_pMainFrame; }
    CMorvaneDoc& Doc() const { return *app->m_pMorvaneDoc; }
    CUserCreatedFilters* FilterEditor() const { return app->GetFilterEditor(); }
    CEditMasterPoints* MasterPointEditor() const { return app->GetMasterPointEditor(); }
    CFilterEditGrid& FilterGrid(int kind) const { return FilterEditor()->Page(kind).Grid(); }
    // The QZX2410/QZX6060 loudness editor, once made.
    CEditLoudnessFilters* LoudnessEditor() const
    {
        CMiniFrame* frame = Main().GetMiniFrame(CMainFrame::kQZX241XLoudnessEditor);
        return frame ? dynamic_cast<CEditLoudnessFilters*>(frame->GetSheet()) : nullptr;
    }
    // The next modal dialog is accepted once it is shown (a step of the setting up).
    static void OnNextModalAccept()
    {
        QTimer::singleShot(100,
                           []
                           {
                               if (auto* dialog =
                                       qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                                   dialog->accept();
                               else
                                   OnNextModalAccept();
                           });
    }

    // The main window in front with the keyboard, as after a click on its status bar.
    void ClickMainWindow()
    {
        QWidget* bar = Main().statusBar();
        Click(*bar, {bar->width() / 2, bar->height() / 2});
        EXPECT_TRUE(WaitFor([this] { return HasKeyboard(Main()); })) << DescribeKeyboard();
    }

    // Steps that type the value into the cell current when the typing begins (noted in
    // typed), then Return; the first once ready holds.
    static void TypeIntoCurrentCell(CKeyScript& script, const std::string& what,
                                    CKeyScript::CCondition ready, CEditGridWidget& grid,
                                    CTypedCell& typed)
    {
        script.Then(
            what, std::move(ready),
            [&grid, &typed]
            {
                typed.r = grid.currentRow();
                typed.c = grid.currentColumn();
                Type(typed.value);
                Keys({"Return"});
            },
            300);
    }
    // The cell noted holds the value typed.
    static void ExpectTyped(const CEditGridWidget& grid, const CTypedCell& typed,
                            const std::string& what)
    {
        ASSERT_GE(typed.r, 1) << what << ": no cell was current";
        const QTableWidgetItem* cell = grid.item(typed.r, typed.c);
        const QString shown = cell ? cell->text() : QString();
        EXPECT_TRUE(shown == typed.value ||
                    (shown.toDouble() == typed.value.toDouble() && !shown.isEmpty()))
            << what << ": the cell (" << typed.r << ", " << typed.c << ") holds \""
            << shown.toStdString() << "\", typed \"" << typed.value.toStdString()
            << "\"; the cells: " << ::testing::PrintToString(CellTexts(grid));
    }
    static void Picture(QWidget& window, const char* name)
    {
        EXPECT_TRUE(
            window.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/keyboard_" + name + ".png"));
    }

    const std::filesystem::path start = std::filesystem::current_path();
    TempFolder folder;
    std::unique_ptr<CMorvaneApp> app;
};

// Ready conditions of the steps.
template <class T> CKeyScript::CCondition Question()
{
    return [] { return QuestionWithKeyboard<T>(); };
}
const CKeyScript::CCondition kNoQuestion = [] { return NoQuestion(); };

// A question of an editor's grid, asked on its current row and answered from the keyboard.
struct CQuestionCase
{
    const char* name;
    QStringList keys;   // what asks, the grid's current row on a row of its own
    bool bRightClick;   // asked by a right click on the current row instead
    const char* answer; // the key that answers
    bool bDeletesRow;   // the row goes; else the grid is cleared
};

// The script's steps that ask the question on row nRow of the grid, its current row, and
// answer it once the question has the keyboard.
void AskAndAnswer(CKeyScript& script, const CQuestionCase& c, QAbstractItemView& grid, int nRow)
{
    if (c.bRightClick)
        script.Then("the right click", kNoQuestion,
                    [&grid, nRow] {
                        Click(*grid.viewport(),
                              grid.visualRect(grid.model()->index(nRow, 1)).center(), 3);
                    });
    else
        script.ThenKeys(c.name, kNoQuestion, c.keys);
    script.Then(
        "the answer",
        [] {
            return QApplication::activeModalWidget() &&
                   HasKeyboard(*QApplication::activeModalWidget());
        },
        [answer = QString(c.answer)] { Keys({answer}); });
}

// Every question of the filter editor: Clear All and Clear (by their letters with Alt),
// and the deletion of a filter row by a right click, Delete, the context-menu key and
// Shift+F10. After the answer, what is typed lands in the current cell of the page the
// question came from; a row answered with OK went, one answered with Cancel stayed.
TEST_F(KeyboardTest, AfterEveryQuestionOfTheFilterEditorTheTypingLandsInItsGrid)
{
    // Edit > Edit Filter Parameters from the keyboard: the editor has the keyboard.
    CTypedCell first{"-6"};
    ASSERT_TRUE(Keys({"alt+e", "p"}));
    ASSERT_TRUE(WaitFor([this] { return FilterEditor() && FilterEditor()->isVisible(); }));
    CUserCreatedFilters& sheet = *FilterEditor();
    QWidget& editor = *sheet.window();
    {
        CKeyScript script;
        TypeIntoCurrentCell(script, "a gain", kNoQuestion, FilterGrid(kKindEQ), first);
        ASSERT_TRUE(script.Run());
        ExpectTyped(FilterGrid(kKindEQ), first, "Edit Filter Parameters");
    }
    // Ctrl+Tab: the Notch page, its grid with the keyboard.
    ASSERT_TRUE(Keys({"ctrl+Tab"}));
    ASSERT_TRUE(WaitFor([&] { return sheet.currentIndex() == 1; })) << "Ctrl+Tab";
    CFilterEditGrid& notch = FilterGrid(kKindNT);

    const CQuestionCase cases[] = {
        {"Clear All", {"alt+a"}, false, "Return", false},
        {"Clear", {"alt+l"}, false, "Return", false},
        {"the right click", {}, true, "Return", true},
        {"Delete", {"Delete"}, false, "Return", true},
        {"the context-menu key", {"Menu"}, false, "Return", true},
        {"Shift+F10", {"shift+F10"}, false, "Return", true},
        {"Delete answered with Cancel", {"Delete"}, false, "Escape", false},
    };
    for (const CQuestionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Two filters typed, the current cell on the first.
        // Typed from the first cell of the grid: Tab between the values of a row, Return
        // after its last.
        notch.setCurrentCell(1, 1);
        {
            CKeyScript script;
            script.ThenType("two filters", kNoQuestion, "200\t3000\n210\t2900\n");
            ASSERT_TRUE(script.Run());
        }
        notch.setCurrentCell(1, 1);
        const std::string firstName = notch.GetTextMatrix(1, 0);
        CTypedCell after{"150"};
        CKeyScript script;
        AskAndAnswer(script, c, notch, 1);
        TypeIntoCurrentCell(script, "typing after the answer", kNoQuestion, notch, after);
        ASSERT_TRUE(script.Run());
        EXPECT_TRUE(HasKeyboard(editor)) << DescribeKeyboard();
        ExpectTyped(notch, after, c.name);
        if (c.bDeletesRow)
        {
            EXPECT_NE(notch.GetTextMatrix(1, 0), firstName) << "the row did not go";
        }
        else if (std::string(c.answer) == "Escape")
        {
            EXPECT_EQ(notch.GetTextMatrix(1, 0), firstName) << "the row went";
        }
    }
    Picture(editor, "filter_editor");
}

// The questions of the master point editor: Clear (Alt+L) and the deletion of a point by a
// right click, Delete, the context-menu key and Shift+F10, answered from the keyboard; what
// is typed after it lands in the current cell of the desired response grid.
TEST_F(KeyboardTest, AfterEveryQuestionOfTheMasterPointEditorTheTypingLandsInItsGrid)
{
    CTypedCell first{"100"};
    {
        CKeyScript script;
        script.ThenKeys("Edit > Edit Master Points", kNoQuestion, {"alt+e", "m"});
        script.Then(
            "wait", [this] { return MasterPointEditor() && MasterPointEditor()->isVisible(); },
            [] {});
        ASSERT_TRUE(script.Run());
    }
    CEditMasterPoints& sheet = *MasterPointEditor();
    CMasterPtEditGrid& grid = sheet.DesiredPage().Grid();
    {
        CKeyScript script;
        TypeIntoCurrentCell(script, "a frequency", kNoQuestion, grid, first);
        ASSERT_TRUE(script.Run());
        ExpectTyped(grid, first, "Edit Master Points");
    }
    const CQuestionCase cases[] = {
        {"Clear", {"alt+l"}, false, "Return", false},
        {"the right click", {}, true, "Return", true},
        {"Delete", {"Delete"}, false, "Return", true},
        {"the context-menu key", {"Menu"}, false, "Return", true},
        {"Shift+F10", {"shift+F10"}, false, "Return", true},
        {"Delete answered with Cancel", {"Delete"}, false, "Escape", false},
    };
    for (const CQuestionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Three points typed (Tab between a point's values, Return after them), the current
        // cell on the second.
        grid.setCurrentCell(1, 1);
        {
            CKeyScript script;
            script.ThenType("three points", kNoQuestion, "200\t1\n2000\t2\n5000\t3\n");
            ASSERT_TRUE(script.Run());
        }
        ASSERT_GE(grid.rowCount(), 4);
        grid.setCurrentCell(2, 1);
        const std::string secondFrequency = grid.GetTextMatrix(2, 1);
        const int nRows = grid.rowCount();
        CTypedCell after{"150"};
        CKeyScript script;
        AskAndAnswer(script, c, grid, 2);
        // The points as the answer left them, before anything is typed.
        int nRowsAnswered = -1;
        std::string secondAnswered;
        script.Then("the points answered", kNoQuestion,
                    [&]
                    {
                        nRowsAnswered = grid.rowCount();
                        secondAnswered = grid.GetTextMatrix(2, 1);
                    });
        TypeIntoCurrentCell(script, "typing after the answer", kNoQuestion, grid, after);
        ASSERT_TRUE(script.Run());
        EXPECT_TRUE(HasKeyboard(*sheet.window())) << DescribeKeyboard();
        ExpectTyped(grid, after, c.name);
        if (c.bDeletesRow)
        {
            EXPECT_EQ(nRowsAnswered, nRows - 1) << "the point did not go";
            EXPECT_NE(secondAnswered, secondFrequency) << "the point did not go";
        }
        else if (std::string(c.answer) == "Escape")
        {
            EXPECT_EQ(nRowsAnswered, nRows) << "the point went";
            EXPECT_EQ(secondAnswered, secondFrequency) << "the point went";
        }
    }
    Picture(*sheet.window(), "master_point_editor");
}

// Each command that shows an editor, or brings it forward from behind the main window,
// gives it the keyboard on its current cell: what is typed right after it lands there.
TEST_F(KeyboardTest, EveryCommandThatShowsAnEditorGivesItTheKeyboard)
{
    // A calculated filter to copy, and a master point file to open.
    CDigEQFilterParams params;
    params.m_Gain = mwMatrix(-3.0);
    params.m_Bandwidth = mwMatrix(100.0);
    params.m_CenterFrequency = mwMatrix(1000.0);
    params.m_SampleRate = mwMatrix(double(Doc().m_nSamplingFrequency));
    Doc().m_CalculatedEQFilters.Add(std::make_unique<CDigEQFilter>())->SetParameters(params);
    const std::string points = folder.Path("points.mpt");
    std::ofstream(points) << "Desired Response\n100, 1\n1000, 2\n"
                             "Upper Tolerance\n100, 3\n1000, 4\n"
                             "Lower Tolerance\n100, -1\n1000, 0\n";
    struct CCommandCase
    {
        const char* name;
        QStringList keys;
        bool bMasterPoints;   // the master point editor, else the filter editor
        const char* fileName; // the file chosen in the file dialog the command opens; null: none
    };
    const CCommandCase cases[] = {
        // (The copy draws the filters too: before any undesignable filter is typed.)
        {"Copy Generated Filters to Edit Grid", {"alt+e", "e"}, false, nullptr},
        {"Edit Filter Parameters (the editor behind)", {"alt+e", "p"}, false, nullptr},
        {"Edit Master Points (first opening)", {"alt+e", "m"}, true, nullptr},
        {"Edit Master Points (the editor behind)", {"alt+e", "m"}, true, nullptr},
        {"File > Open Master Point File", {"alt+f", "q"}, true, "points"},
    };
    for (const CCommandCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClickMainWindow();
        CTypedCell typed{"42"};
        CEditGridWidget* grid = nullptr;
        QWidget* editor = nullptr;
        CKeyScript script;
        script.ThenKeys(c.name, kNoQuestion, c.keys);
        if (c.fileName)
            script.Then("the file's name", Question<QFileDialog>(),
                        [name = QString::fromStdString(points)]
                        {
                            Type(name);
                            Keys({"Return"});
                        });
        // The user sees the editor in front, its caption active (a command that draws
        // lets the windows repaint while it runs), and types.
        script.Then(
            "typing into the editor",
            [&]
            {
                QWidget* sheet = c.bMasterPoints ? static_cast<QWidget*>(MasterPointEditor())
                                                 : static_cast<QWidget*>(FilterEditor());
                return NoQuestion() && sheet && HasKeyboard(*sheet->window());
            },
            [&]
            {
                if (c.bMasterPoints)
                {
                    editor = MasterPointEditor()->window();
                    grid = &MasterPointEditor()->DesiredPage().Grid();
                }
                else
                {
                    editor = FilterEditor()->window();
                    grid = &FilterGrid(kKindEQ);
                }
                typed.r = grid->currentRow();
                typed.c = grid->currentColumn();
                Type(typed.value);
                Keys({"Return"});
            },
            400);
        ASSERT_TRUE(script.Run());
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(HasKeyboard(*editor)) << DescribeKeyboard();
        ExpectTyped(*grid, typed, c.name);
    }
}

// Both loudness designs from the keyboard: the create sheet opens with the keyboard in its
// first box ("6", Tab, "100", Tab, "60" fill the EQ page's boxes, Return is OK); Edit > Edit
// Loudness Filters gives the grid the keyboard; Ctrl+Tab and Ctrl+Shift+Tab change its page;
// the context-menu key offers the popup, whose Delete ("d") deletes the filter, and so does
// the Delete key; Escape closes the window.
TEST_F(KeyboardTest, TheLoudnessDesignsAreReachedFromTheKeyboard)
{
    const struct
    {
        const char* name;
        int device;
        QStringList design; // the Design menu's command
        ELoudnessFamily family;
        CMainFrame::EMiniFrame editor;
    } families[] = {
        {"QZX2202",
         CMorvaneApp::ID_DEVICE_QZX2202,
         {"alt+d", "l"},
         ELoudnessFamily::QZX2202,
         CMainFrame::kQZX2202LoudnessEditor},
        {"QZX2410",
         CMorvaneApp::ID_DEVICE_QZX2410,
         {"alt+d", "f"},
         ELoudnessFamily::QZX241X,
         CMainFrame::kQZX241XLoudnessEditor},
    };
    for (const auto& f : families)
    {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(app->ExecuteCommand(f.device));
        CLoudnessManager& manager = app->Loudness().Manager(f.family);
        const auto eqFilters = [&manager] { return manager.List(kLoudnessEQBased)->GetSize(); };
        const auto editor = [this, &f]
        {
            return dynamic_cast<CEditLoudnessFilters*>(
                Main().GetMiniFrame(f.editor) ? Main().GetMiniFrame(f.editor)->GetSheet()
                                              : nullptr);
        };
        // The create sheet: what the keys typed after it opens fill its first boxes.
        const auto create = [&](const QStringList& keys, const char* what)
        {
            SCOPED_TRACE(what);
            const int nBefore = eqFilters();
            std::vector<std::string> boxes;
            bool bFirstBox = false;
            CKeyScript script;
            script.ThenKeys(what, kNoQuestion, keys)
                .Then("the boxes typed", Question<CCreateLoudnessSheet>(),
                      [&]
                      {
                          auto& sheet = dynamic_cast<CCreateLoudnessSheet&>(
                              *QApplication::activeModalWidget());
                          bFirstBox = QApplication::focusWidget() ==
                                      sheet.PageWidget(kLoudnessEQBased)
                                          ->Box(CCreateLoudnessPage::IDC_EQ_GAIN);
                          Type("6");
                          Keys({"Tab"});
                          Type("100");
                          Keys({"Tab"});
                          Type("60");
                      })
                .Then("the boxes read", Question<CCreateLoudnessSheet>(),
                      [&]
                      {
                          auto& sheet = dynamic_cast<CCreateLoudnessSheet&>(
                              *QApplication::activeModalWidget());
                          CLoudnessPageWidget& page = *sheet.PageWidget(kLoudnessEQBased);
                          for (int id : {CCreateLoudnessPage::IDC_EQ_GAIN,
                                         CCreateLoudnessPage::IDC_BANDWIDTH,
                                         CCreateLoudnessPage::IDC_CENTER_FREQUENCY})
                              boxes.push_back(page.Box(id)->text().toStdString());
                          Picture(sheet, (std::string("create_sheet_") + f.name).c_str());
                          Keys({"Return"});
                      });
            ASSERT_TRUE(script.Run());
            EXPECT_TRUE(bFirstBox) << "the sheet opened with the keyboard elsewhere";
            EXPECT_EQ(boxes, (std::vector<std::string>{"6", "100", "60"}));
            EXPECT_EQ(eqFilters(), nBefore + 1) << "OK added no filter";
        };
        ASSERT_NO_FATAL_FAILURE(create(f.design, "Design"));

        // Edit > Edit Loudness Filters: the grid of its first page has the keyboard.
        const auto openEditor = [&]
        {
            CKeyScript script;
            script.ThenKeys("Edit > Edit Loudness Filters", kNoQuestion, {"alt+e", "e"})
                .Then(
                    "the editor", [&] { return editor() && HasKeyboard(*editor()->window()); },
                    [] {});
            ASSERT_TRUE(script.Run());
            EXPECT_EQ(QApplication::focusWidget(), &editor()->Page(editor()->currentIndex()).Grid())
                << DescribeKeyboard();
        };
        ASSERT_NO_FATAL_FAILURE(openEditor());
        CEditLoudnessFilters& sheet = *editor();
        sheet.setCurrentIndex(0);
        for (const auto& [keys, nPage] :
             std::vector<std::pair<QStringList, int>>{{{"ctrl+Tab"}, 1},
                                                      {{"ctrl+Tab"}, 2},
                                                      {{"ctrl+shift+Tab"}, 1},
                                                      {{"ctrl+shift+Tab"}, 0}})
        {
            ASSERT_TRUE(Keys(keys));
            EXPECT_TRUE(WaitFor([&, n = nPage] { return sheet.currentIndex() == n; }))
                << keys.join(' ').toStdString();
            EXPECT_TRUE(WaitFor([&, n = nPage]
                                { return QApplication::focusWidget() == &sheet.Page(n).Grid(); }))
                << DescribeKeyboard();
        }
        // The context-menu key, then the popup's Delete.
        sheet.Page(0).Grid().setCurrentCell(1, 0);
        {
            CKeyScript script;
            script.ThenKeys("the context-menu key", kNoQuestion, {"Menu"})
                .ThenKeys("Delete Loudness Coefficients",
                          [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                          {"d"});
            ASSERT_TRUE(script.Run());
        }
        EXPECT_EQ(eqFilters(), 0) << "the popup's Delete deleted nothing";
        // A filter made again; the Delete key deletes it.
        ASSERT_TRUE(Keys({"Escape"}));
        EXPECT_TRUE(WaitFor([&] { return sheet.window()->isHidden(); })) << "Escape";
        ClickMainWindow();
        ASSERT_NO_FATAL_FAILURE(create({"alt+e", "c"}, "Edit > Create Loudness Filters"));
        ASSERT_NO_FATAL_FAILURE(openEditor());
        sheet.Page(0).Grid().setCurrentCell(1, 0);
        ASSERT_TRUE(Keys({"Delete"}));
        EXPECT_TRUE(WaitFor([&] { return eqFilters() == 0; })) << "Delete deleted nothing";
        EXPECT_EQ(sheet.Page(0).Grid().GetTextMatrix(1, 0), "*");
        Picture(*sheet.window(), (std::string("loudness_editor_") + f.name).c_str());
        // Escape closes the window, as its Close does.
        ASSERT_TRUE(Keys({"Escape"}));
        EXPECT_TRUE(WaitFor([&] { return sheet.window()->isHidden(); })) << "Escape";
        ClickMainWindow();
        // Back to the speaker design for the next family.
        ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DESIGN_EQ_FILTERS));
    }
}

// Each menu of the menu bar has its own letter: Alt+V opens View every time, and Alt+V, D
// draws the filters every time, with the target chip left as it was (Device, which shared
// the V, selected the DSP target on every second press); Alt+I opens Device.
TEST_F(KeyboardTest, OneKeySequenceAlwaysDoesTheSameThing)
{
    const auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    // A peaking filter to draw.
    ASSERT_TRUE(Keys({"alt+e", "p"}));
    ASSERT_TRUE(
        WaitFor([this] { return FilterEditor() && HasKeyboard(*FilterEditor()->window()); }));
    ASSERT_TRUE(Type("-6") && Keys({"Tab"}) && Type("200") && Keys({"Tab"}) && Type("1000") &&
                Keys({"Return"}));
    ASSERT_TRUE(WaitFor([this] { return Doc().m_FiltersInGridMode.IsOn(); }));
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE("time " + std::to_string(i + 1));
        // Draw Filters shows the filter editor: it is closed first.
        FilterEditor()->window()->hide();
        ClickMainWindow();
        std::string title;
        CKeyScript script;
        script.ThenKeys("Alt+V", kNoQuestion, {"alt+v"})
            .Then("the menu open", openMenu, [&] { title = openMenu()->title().toStdString(); })
            .ThenKeys("D", kNoQuestion, {"d"}, 100)
            .Then(
                "the drawing", kNoQuestion, [] {}, 300);
        ASSERT_TRUE(script.Run());
        EXPECT_EQ(title, "&View");
        EXPECT_EQ(app->m_DeviceSelection.GetDeviceId(), kDeviceQZX2201);
        EXPECT_TRUE(Doc().m_FiltersDrawnMode.IsOn()) << "Draw Filters did not run";
        Doc().m_FiltersDrawnMode.TurnOff();
    }
    ClickMainWindow();
    std::string title;
    CKeyScript script;
    script.ThenKeys("Alt+I", kNoQuestion, {"alt+i"})
        .Then("the menu open", openMenu,
              [&]
              {
                  title = openMenu()->title().toStdString();
                  Keys({"Escape", "Escape"});
              });
    ASSERT_TRUE(script.Run());
    EXPECT_EQ(title, "Dev&ice");
}

// A letter that two items of a menu share, File's "Save As Filter Parameters &X" and
// "E&xit": X selects the next of them that is enabled and runs neither, Return runs it.
// With the grids empty, Save As Filter Parameters is disabled and X selects Exit, where the
// menu stopped on the disabled item and no key reached Exit by its letter.
TEST_F(KeyboardTest, ALetterThatItemsShareSelectsTheNextEnabledOne)
{
    const auto openMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    const auto pressX = [&openMenu](int nTimes)
    {
        std::vector<std::string> selected;
        CKeyScript script;
        script.ThenKeys("Alt+F", kNoQuestion, {"alt+f"});
        for (int i = 0; i < nTimes; ++i)
            script.ThenKeys("X", openMenu, {"x"}, 100)
                .Then("the item selected", openMenu,
                      [&]
                      {
                          QAction* item = openMenu()->activeAction();
                          selected.push_back(item ? item->text().toStdString() : "none");
                      });
        script.Then("the menu closed", openMenu, [] { Keys({"Escape", "Escape"}); });
        EXPECT_TRUE(script.Run());
        return selected;
    };
    const std::string saveAs = "Save As Filter Parameters         &X ...";
    ClickMainWindow();
    ASSERT_TRUE(Doc().m_FiltersInGridMode.IsOff());
    EXPECT_EQ(pressX(3), (std::vector<std::string>{"E&xit", "E&xit", "E&xit"}));
    // A filter in the grids enables Save As Filter Parameters: X goes from one to the other.
    ASSERT_TRUE(Keys({"alt+e", "p"}));
    ASSERT_TRUE(
        WaitFor([this] { return FilterEditor() && HasKeyboard(*FilterEditor()->window()); }));
    ASSERT_TRUE(Type("-6") && Keys({"Tab"}) && Type("200") && Keys({"Tab"}) && Type("1000") &&
                Keys({"Return"}));
    ASSERT_TRUE(WaitFor([this] { return Doc().m_FiltersInGridMode.IsOn(); }));
    ClickMainWindow();
    EXPECT_EQ(pressX(3), (std::vector<std::string>{saveAs, "E&xit", saveAs}));
    // Neither ran: no file dialog came, and the program goes on.
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A refused Add to the device data, chosen in the QZX2410 loudness window's popup from the
// keyboard: after its message the grid has the keyboard again, and Delete deletes the filter.
TEST_F(KeyboardTest, ARefusedAddToTheDeviceDataGivesTheKeyboardBackToTheLoudnessGrid)
{
    // Device data made for the QZX2410 from a peaking filter, the QZX6060 selected, and a
    // loudness filter of the family: its block is laid out for the QZX6060 and is refused.
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DEVICE_QZX2410));
    ASSERT_TRUE(Keys({"alt+e", "p"}));
    ASSERT_TRUE(
        WaitFor([this] { return FilterEditor() && HasKeyboard(*FilterEditor()->window()); }));
    {
        CKeyScript script;
        CTypedCell gain{"-6"}, bandwidth{"200"}, centre{"1000"};
        script.ThenType("gain", kNoQuestion, "-6").ThenKeys("Tab", kNoQuestion, {"Tab"}, 50);
        script.ThenType("bandwidth", kNoQuestion, "200").ThenKeys("Tab", kNoQuestion, {"Tab"}, 50);
        script.ThenType("centre", kNoQuestion, "1000")
            .ThenKeys("Return", kNoQuestion, {"Return"}, 50);
        ASSERT_TRUE(script.Run());
    }
    ClickMainWindow();
    // Design > Loudness Filters For QZX2410; the first opening's create sheet: the loudness
    // coefficients page, OK.
    {
        CKeyScript script;
        script.ThenKeys("Design > Loudness Filters For QZX2410", kNoQuestion, {"alt+d", "f"});
        script.Then(
            "the coefficients", Question<CCreateLoudnessSheet>(),
            []
            {
                auto& sheet =
                    dynamic_cast<CCreateLoudnessSheet&>(*QApplication::activeModalWidget());
                sheet.Tabs()->setCurrentIndex(kLoudnessCoeff);
                CLoudnessPageWidget& page = *sheet.PageWidget(kLoudnessCoeff);
                const char* values[] = {"0.5", "0", "0", "0.25", "0"};
                for (int k = 0; k < 5; ++k)
                {
                    page.Box(CCreateLoudnessPage::IDC_COEFF_1 + k)->setText(values[k]);
                    emit page.Box(CCreateLoudnessPage::IDC_COEFF_1 + k)->textEdited(values[k]);
                }
                sheet.accept();
            });
        ASSERT_TRUE(script.Run());
    }
    CLoudnessManager& manager = app->Loudness().Manager(ELoudnessFamily::QZX241X);
    ASSERT_EQ(manager.List(kLoudnessCoeff)->GetSize(), 1);
    OnNextModalAccept();
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_GENERATE_DEVICE_DATA));
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DEVICE_QZX6060));
    ClickMainWindow();
    CMessagesShown shown;
    CKeyScript script;
    script.ThenKeys("Edit > Edit Loudness Filters", kNoQuestion, {"alt+e", "e"})
        .Then(
            "the coefficients page",
            [this] { return LoudnessEditor() && HasKeyboard(*LoudnessEditor()->window()); },
            [this]
            {
                LoudnessEditor()->setCurrentIndex(kLoudnessCoeff);
                LoudnessEditor()->Page(kLoudnessCoeff).Grid().setCurrentCell(1, 0);
            })
        .ThenKeys("the context-menu key", kNoQuestion, {"Menu"})
        .ThenKeys("Add Loudness Coefficients to QZX2XXX Data File",
                  [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, {"a"})
        .ThenKeys("OK", Question<QMessageBox>(), {"Return"})
        .ThenKeys("Delete", kNoQuestion, {"Delete"}, 300);
    ASSERT_TRUE(script.Run());
    EXPECT_EQ(shown.texts.size(), 1u);
    EXPECT_EQ(manager.List(kLoudnessCoeff)->GetSize(), 0) << "the keyboard was not in the grid";
}

// The QZX2410 compression dialog: "-2oo" in a threshold and one Return tell the refusal
// once; the correction typed after its OK goes into the threshold, which Return applies.
TEST_F(KeyboardTest, ARefusedThresholdIsToldOnceAndTheCorrectionIsTaken)
{
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DEVICE_QZX2410));
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DESIGN_QZX2410_COMPRESSION));
    CQZX2410_DRC_GUI* dialog = nullptr;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<CQZX2410_DRC_GUI*>(w); d && d->isVisible())
                    dialog = d;
            return dialog != nullptr && dialog->windowHandle() &&
                   dialog->windowHandle()->isExposed();
        }));
    // Where the window manager put it.
    Settle(500);
    const struct
    {
        const char* edit;
        const char* correction;
        int i;
    } thresholds[] = {{"Threshold1Text", "-100", 0}, {"Threshold2Text", "-50", 1}};
    for (const auto& t : thresholds)
    {
        SCOPED_TRACE(t.edit);
        QLineEdit* edit = dialog->findChild<QLineEdit*>(t.edit);
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(Click(*edit));
        ASSERT_TRUE(WaitFor([&] { return HasKeyboard(*dialog, edit); })) << DescribeKeyboard();
        CMessagesShown shown;
        CKeyScript script;
        script.ThenKeys("all selected", kNoQuestion, {"ctrl+a"}, 100)
            .ThenType("-2oo", kNoQuestion, "-2oo", 100)
            .ThenKeys("Return", kNoQuestion, {"Return"}, 100)
            .ThenKeys("OK", Question<QMessageBox>(), {"Return"})
            .ThenType("the correction", kNoQuestion, t.correction, 300)
            .ThenKeys("Return", kNoQuestion, {"Return"}, 100);
        ASSERT_TRUE(script.Run());
        EXPECT_EQ(shown.texts, std::vector<std::string>{std::string("Threshold") + char('1' + t.i) +
                                                        ": Please enter a number."});
        EXPECT_EQ(edit->text().toStdString(), t.correction);
        EXPECT_DOUBLE_EQ(dialog->GetThreshold(t.i), std::stod(t.correction));
        CloseModals();
    }
    Picture(*dialog, "compression_dialog");
}

// The key script itself: a step whose wait timed out fails its case, and neither it nor any
// step after it runs (one ran its action all the same, on a menu that had not opened, and
// crashed the whole run); the question open then is closed, so that the case ends and the
// next one runs. A question left open after the last step fails the case and is closed as
// well, where the run hung in it.
TEST(KeyScriptTest, AStepWhoseWaitTimedOutFailsItsCaseAndRunsNothingMore)
{
    TestApp<CGuardedApplication>();
    bool bAsked = false, bRan = false, bNextRan = false, bRun = true;
    const auto run = [&]
    {
        CKeyScript script;
        script
            .Then("the question", kNoQuestion,
                  [&]
                  {
                      bAsked = true;
                      QMessageBox box(QMessageBox::Question, "Morvane", "Go on?",
                                      QMessageBox::Yes | QMessageBox::No);
                      box.exec();
                  })
            .Then(
                "a menu that never opens",
                [] { return QApplication::activePopupWidget() != nullptr; }, [&] { bRan = true; },
                0, 300)
            .Then(
                "the step after it", [] { return true; }, [&] { bNextRan = true; }, 0);
        bRun = script.Run(10000);
    };
    EXPECT_NONFATAL_FAILURE(run(), "a menu that never opens");
    EXPECT_TRUE(bAsked);
    EXPECT_FALSE(bRan);
    EXPECT_FALSE(bNextRan);
    EXPECT_FALSE(bRun);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A question that the last step opens and no step answers fails the case too, and is
    // closed (the run hung in it).
    bAsked = false;
    bRun = true;
    const auto runLeavingAQuestion = [&]
    {
        CKeyScript script;
        script.Then("the question", kNoQuestion,
                    [&]
                    {
                        bAsked = true;
                        QMessageBox box(QMessageBox::Question, "Morvane", "Go on?",
                                        QMessageBox::Yes | QMessageBox::No);
                        box.exec();
                    });
        bRun = script.Run(1000);
    };
    EXPECT_NONFATAL_FAILURE(runLeavingAQuestion(), "a question left open");
    EXPECT_TRUE(bAsked);
    EXPECT_FALSE(bRun);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The main window's menu letters are not the editors': in the filter editor they open no
// menu (Alt+I opened Device), and the editor keeps the keyboard. Its Close shows Alt+C, which
// Calculate has too: Alt+C closes the editor, and the Return after it runs nothing (it opened
// the Calculate menu or only moved the keyboard to Close, by turns, and Alt+C, Return ran a
// calculation).
TEST_F(KeyboardTest, AnEditorsLettersAreItsOwn)
{
    ASSERT_TRUE(Keys({"alt+e", "p"}));
    ASSERT_TRUE(
        WaitFor([this] { return FilterEditor() && HasKeyboard(*FilterEditor()->window()); }));
    QWidget& editor = *FilterEditor()->window();
    CFilterEditGrid& grid = FilterGrid(kKindEQ);
    for (const char* letter :
         {"alt+f", "alt+e", "alt+v", "alt+i", "alt+s", "alt+r", "alt+d", "alt+h", "alt+c"})
    {
        SCOPED_TRACE(letter);
        if (!editor.isVisible())
        {
            ASSERT_TRUE(Keys({"alt+e", "p"}));
            ASSERT_TRUE(WaitFor([&] { return HasKeyboard(editor); })) << DescribeKeyboard();
        }
        std::string menu;
        CKeyScript script;
        script.ThenKeys(letter, kNoQuestion, {letter})
            .Then(
                "what it does", kNoQuestion,
                [&]
                {
                    if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                        menu = open->title().toStdString();
                    CloseQuestions();
                },
                400);
        ASSERT_TRUE(script.Run());
        EXPECT_EQ(menu, "") << "a menu opened";
        if (std::string(letter) != "alt+c")
        {
            EXPECT_TRUE(HasKeyboard(editor, &grid)) << DescribeKeyboard();
        }
    }
    EXPECT_FALSE(editor.isVisible()) << "Alt+C did not close the editor";
    CKeyScript script;
    script.ThenKeys("Return", kNoQuestion, {"Return"})
        .Then(
            "what it does", kNoQuestion, [] {}, 500);
    ASSERT_TRUE(script.Run());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Doc().m_CalculatedEQFilters.GetSize(), 0) << "a calculation ran";
}

// A refused cell or box keeps the keyboard whatever led to the refusal: "abc" typed there,
// then a key or a click that leaves it tells why once, and after OK "7", BackSpace and the
// correction go into it. In the filter editor's gain, Ctrl+Tab left the keyboard on the tab
// bar after OK, and Alt+C (Close) told nothing, the digits typed next lost; the master
// points' offset boxes and the compression dialog's boxes are refused alike.
TEST_F(KeyboardTest, ARefusedCellOrBoxKeepsTheKeyboardWhateverLedToTheRefusal)
{
    ASSERT_TRUE(Keys({"alt+e", "p"}));
    ASSERT_TRUE(
        WaitFor([this] { return FilterEditor() && HasKeyboard(*FilterEditor()->window()); }));
    CUserCreatedFilters& filters = *FilterEditor();
    CFilterEditGrid& grid = FilterGrid(kKindEQ);
    {
        CKeyScript script;
        script.ThenType("a filter", kNoQuestion, "-6\t200\t1000\n");
        ASSERT_TRUE(script.Run());
    }
    // The steps after the refusal: OK, then the typing corrected, as a person types it.
    const auto correct = [](CKeyScript& script, const QString& value)
    {
        script.ThenKeys("OK", Question<QMessageBox>(), {"Return"})
            .ThenType("7", kNoQuestion, "7", 300)
            .ThenKeys("BackSpace", kNoQuestion, {"BackSpace"}, 50)
            .ThenType("the correction", kNoQuestion, value, 50);
    };
    const auto clickTab = [](QTabWidget& sheet, int nTab)
    { return [&sheet, nTab] { Click(*sheet.tabBar(), sheet.tabBar()->tabRect(nTab).center()); }; };
    struct CEnd
    {
        const char* name;
        std::function<void()> act;
    };
    const CEnd cellEnds[] = {
        {"Tab", [] { Keys({"Tab"}); }},
        {"Return", [] { Keys({"Return"}); }},
        {"Ctrl+Tab", [] { Keys({"ctrl+Tab"}); }},
        {"Ctrl+Shift+Tab", [] { Keys({"ctrl+shift+Tab"}); }},
        {"Alt+C", [] { Keys({"alt+c"}); }},
        {"a click on another cell",
         [&grid] { Click(*grid.viewport(), grid.visualRect(grid.model()->index(1, 3)).center()); }},
        {"a click on another page's tab", clickTab(filters, 1)},
    };
    for (const CEnd& end : cellEnds)
    {
        SCOPED_TRACE(std::string("the gain, ") + end.name);
        grid.setCurrentCell(1, 1);
        CMessagesShown shown;
        CTypedCell typed{"-5", 1, 1};
        CKeyScript script;
        script.ThenType("abc", kNoQuestion, "abc").Then(end.name, kNoQuestion, end.act);
        correct(script, typed.value);
        script.ThenKeys("Return", kNoQuestion, {"Return"}, 50);
        EXPECT_TRUE(script.Run());
        EXPECT_EQ(shown.texts.size(), 1u) << ::testing::PrintToString(shown.texts);
        EXPECT_EQ(filters.currentIndex(), 0);
        EXPECT_TRUE(HasKeyboard(*filters.window())) << DescribeKeyboard();
        ExpectTyped(grid, typed, end.name);
        CloseQuestions();
    }
    Picture(*filters.window(), "refused_cell");

    // The offsets of the master points.
    ClickMainWindow();
    ASSERT_TRUE(Keys({"alt+e", "m"}));
    ASSERT_TRUE(WaitFor(
        [this] { return MasterPointEditor() && HasKeyboard(*MasterPointEditor()->window()); }));
    CEditMasterPoints& points = *MasterPointEditor();
    auto* offset = points.findChild<QLineEdit*>("UpperOffset");
    ASSERT_NE(offset, nullptr);
    const CEnd offsetEnds[] = {
        {"Ctrl+Tab", [] { Keys({"ctrl+Tab"}); }},
        {"Alt+P (Offset Upper Pts)", [] { Keys({"alt+p"}); }},
        {"Alt+C (Close)", [] { Keys({"alt+c"}); }},
        {"a click on another page's tab", clickTab(points, 2)},
    };
    for (const CEnd& end : offsetEnds)
    {
        SCOPED_TRACE(std::string("the upper offset, ") + end.name);
        CMessagesShown shown;
        CKeyScript script;
        script.Then("the box", kNoQuestion, [offset] { Click(*offset); })
            .ThenKeys("all of it", kNoQuestion, {"ctrl+a"}, 300)
            .ThenType("abc", kNoQuestion, "abc", 50)
            .Then(end.name, kNoQuestion, end.act);
        correct(script, "5");
        EXPECT_TRUE(script.Run());
        EXPECT_EQ(shown.texts.size(), 1u) << ::testing::PrintToString(shown.texts);
        EXPECT_EQ(points.currentIndex(), 0);
        EXPECT_TRUE(HasKeyboard(*points.window(), offset)) << DescribeKeyboard();
        EXPECT_EQ(offset->text().toStdString(), "5");
        CloseQuestions();
    }
    Picture(*points.window(), "refused_offset");
}

// Back to the editor from the main window as a person goes: Alt+Tab, which the window
// manager takes, or, where it did not bring the editor forward, a click on the editor's
// caption (no control of the editor is under it, so the editor's own focus decides where
// the keyboard goes).
void BackToEditor(QWidget& editor)
{
    Keys({"alt+Tab"});
    if (WaitFor([&editor] { return HasKeyboard(editor); }, 1500))
        return;
    const QRect frame = editor.frameGeometry();
    const QPoint caption(frame.center().x(), (frame.top() + editor.geometry().top()) / 2);
    Xdotool({"mousemove", QString::number(caption.x()), QString::number(caption.y()), "sleep",
             "0.1", "click", "1"});
}

// The steps of a command of the main window on a value half typed into the current cell of
// an editor's grid: the text half typed, Alt+Tab to the main window, the command's keys, OK
// to the refusal where one is told, back to the editor where the command leaves it behind
// (bBack), and, once the editor is in front with the keyboard, the value typed and Return;
// where the keyboard was then goes into keyboardBack.
void CommandOnHalfTypedCell(CKeyScript& script, const QString& halfTyped, const std::string& what,
                            const QStringList& command, bool bRefused, bool bBack,
                            const QWidget& main, QWidget& editor, const QString& typed,
                            std::string& keyboardBack)
{
    script.ThenType("half typed", kNoQuestion, halfTyped)
        .Then("to the main window", kNoQuestion, [] { Keys({"alt+Tab"}); })
        .ThenKeys(
            what, [&main] { return HasKeyboard(main); }, command);
    if (bRefused)
        script.ThenKeys("OK", Question<QMessageBox>(), {"Return"});
    if (bBack)
        script.Then(
            "back to the editor", [&main] { return NoQuestion() && HasKeyboard(main); },
            [&editor] { BackToEditor(editor); }, 400);
    script.Then(
        "the editor in front", [&editor] { return NoQuestion() && HasKeyboard(editor); },
        [typed, &keyboardBack]
        {
            keyboardBack = DescribeKeyboard();
            Type(typed);
            Keys({"Return"});
        },
        400);
}

// A command of the main window that takes a value half typed into an editor's cell (no
// Return), or refuses it, leaves the keyboard in that cell: once the editor is in front
// again, what is typed lands there, never on another control of the editor. Draw Filters
// brought the filter editor back with the keyboard on its Close button (the next digit was
// lost, Space closed the editor); after Generate Curves, the digit typed in the master point
// editor landed in the Upper Tolerance offset box.
TEST_F(KeyboardTest, AMainWindowCommandLeavesTheKeyboardInTheCellItTook)
{
    ASSERT_TRUE(Keys({"alt+e", "p"}));
    ASSERT_TRUE(
        WaitFor([this] { return FilterEditor() && HasKeyboard(*FilterEditor()->window()); }));
    CUserCreatedFilters& filters = *FilterEditor();
    QWidget& editor = *filters.window();
    {
        CKeyScript script;
        script.ThenType("a peaking filter", kNoQuestion, "-6\t200\t1000\n");
        ASSERT_TRUE(script.Run());
    }
    ASSERT_TRUE(Keys({"ctrl+Tab"}));
    ASSERT_TRUE(WaitFor([&] { return filters.currentIndex() == 1; })) << "Ctrl+Tab";
    {
        CKeyScript script;
        script.ThenType("a notch", kNoQuestion, "200\t3000\n");
        ASSERT_TRUE(script.Run());
    }
    struct CCellCase
    {
        const char* name;
        int nPage;
        const char* halfTyped;
        bool bRefused; // the command tells that the cell keeps its value
        const char* typedAfter;
    };
    const CCellCase cases[] = {
        {"a gain taken", 0, "-4", false, "7"},
        {"a notch bandwidth refused", 1, "abc", true, "150"},
    };
    for (const CCellCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // (A case that failed may have closed the editor.)
        if (!editor.isVisible())
        {
            ClickMainWindow();
            ASSERT_TRUE(Keys({"alt+e", "p"}));
            ASSERT_TRUE(WaitFor([&] { return HasKeyboard(editor); })) << DescribeKeyboard();
        }
        // The page and its grid as the case begins (a case that failed may have left the
        // keyboard elsewhere).
        filters.setCurrentIndex(c.nPage);
        CFilterEditGrid& grid = FilterGrid(c.nPage == 0 ? kKindEQ : kKindNT);
        grid.setFocus();
        ASSERT_TRUE(WaitFor([&] { return HasKeyboard(editor, &grid); })) << DescribeKeyboard();
        grid.setCurrentCell(1, 1);
        CMessagesShown shown;
        CTypedCell typed{c.typedAfter, 1, 1};
        std::string keyboardBack;
        CKeyScript script;
        // (Draw Filters brings the filter editor forward.)
        CommandOnHalfTypedCell(script, c.halfTyped, "View > Draw Filters", {"alt+v", "d"},
                               c.bRefused, false, Main(), editor, typed.value, keyboardBack);
        ASSERT_TRUE(script.Run());
        EXPECT_EQ(shown.texts.size(), c.bRefused ? 1u : 0u)
            << ::testing::PrintToString(shown.texts);
        EXPECT_TRUE(editor.isVisible()) << "the editor closed";
        EXPECT_EQ(filters.currentIndex(), c.nPage);
        EXPECT_TRUE(HasKeyboard(editor, &grid)) << DescribeKeyboard();
        ExpectTyped(grid, typed,
                    std::string(c.name) + " (the keyboard came back: " + keyboardBack + ")");
        CloseQuestions();
    }
    Picture(editor, "cell_after_draw");

    // The master point editor: 85 half typed, Alt+Tab, Edit > Generate Curves, back.
    ClickMainWindow();
    ASSERT_TRUE(Keys({"alt+e", "m"}));
    ASSERT_TRUE(WaitFor(
        [this] { return MasterPointEditor() && HasKeyboard(*MasterPointEditor()->window()); }));
    CEditMasterPoints& points = *MasterPointEditor();
    CMasterPtEditGrid& desired = points.DesiredPage().Grid();
    {
        CKeyScript script;
        script.ThenType("two points", kNoQuestion, "100\t1\n2000\t2\n");
        ASSERT_TRUE(script.Run());
    }
    auto* offset = points.findChild<QLineEdit*>("UpperOffset");
    ASSERT_NE(offset, nullptr);
    const QString offsetBefore = offset->text();
    const struct
    {
        const char* name;
        const char* halfTyped;
        bool bRefused;
        const char* typedAfter;
    } pointCases[] = {
        {"an amplitude taken", "85", false, "3"},
        {"an amplitude refused", "abc", true, "4"},
    };
    for (const auto& c : pointCases)
    {
        SCOPED_TRACE(c.name);
        desired.setFocus();
        desired.setCurrentCell(2, 2);
        CMessagesShown shown;
        CTypedCell typed{c.typedAfter, 2, 2};
        std::string keyboardBack;
        CKeyScript script;
        CommandOnHalfTypedCell(script, c.halfTyped, "Edit > Generate Curves", {"alt+e", "g"},
                               c.bRefused, true, Main(), *points.window(), typed.value,
                               keyboardBack);
        ASSERT_TRUE(script.Run());
        EXPECT_EQ(shown.texts.size(), c.bRefused ? 1u : 0u)
            << ::testing::PrintToString(shown.texts);
        EXPECT_EQ(offset->text().toStdString(), offsetBefore.toStdString())
            << "the digit went into the Upper Tolerance offset";
        EXPECT_TRUE(HasKeyboard(*points.window(), &desired)) << DescribeKeyboard();
        ExpectTyped(desired, typed,
                    "Generate Curves (the keyboard came back: " + keyboardBack + ")");
        offset->setText(offsetBefore);
        CloseQuestions();
    }
    Picture(*points.window(), "cell_after_generate_curves");
}

// Replace Section of Curve Graphically, and a path dragged with the real mouse over the
// response view, given up in the middle of the drag: by Escape, a right click, or Alt+Tab
// to the filter editor (the view loses the keyboard while the button is held). Nothing of
// the path stays drawn, the command is no longer chosen, and the release that follows
// changes no curve. (Escape left the path on the plot.)
TEST_F(KeyboardTest, AFreeHandPathGivenUpInTheMiddleOfItsDragLeavesNothingDrawn)
{
    auto* view = dynamic_cast<CMorvaneView*>(Doc().m_pResponseView);
    ASSERT_NE(view, nullptr);
    // The filter editor open behind, for Alt+Tab to go to.
    ASSERT_TRUE(Keys({"alt+e", "p"}));
    ASSERT_TRUE(
        WaitFor([this] { return FilterEditor() && HasKeyboard(*FilterEditor()->window()); }));
    // (Below the response view, where the path is drawn, and above the status bar, which
    // gives the main window the keyboard when clicked.)
    QWidget& editor = *FilterEditor()->window();
    const int nBelowView = view->mapToGlobal(QPoint(0, view->height())).y() + 30;
    const int nAboveBar = Main().statusBar()->mapToGlobal(QPoint(0, 0)).y() - 40;
    editor.resize(editor.width(), std::max(120, nAboveBar - nBelowView - 40));
    editor.move(editor.x(), nBelowView);
    Settle(300);
    const auto greenPixels = [view]
    {
        const QImage& picture = view->RetainedImage();
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += picture.pixel(x, y) == qRgb(0, 255, 0) ? 1 : 0;
        return n;
    };
    const auto at = [view](QPoint pixel)
    {
        const QPoint global = view->mapToGlobal(pixel);
        return QStringList{QString::number(global.x()), QString::number(global.y())};
    };
    const struct
    {
        const char* name;
        QStringList keys; // pressed in the middle of the drag; none: a right click
    } ways[] = {
        {"Escape", {"Escape"}},
        {"a right click", {}},
        {"Alt+Tab", {"alt+Tab"}},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.name);
        ClickMainWindow();
        const std::vector<double> raw = Values(Doc().m_RawMagnitudeDb);
        ASSERT_TRUE(Keys({"alt+e", "r"}));
        ASSERT_TRUE(WaitFor([this] { return Doc().m_ReplaceSectionMode.IsOn(); }));
        const CPoint first = PixelOfPoint(view->GetGraph(), view->m_RawCurve, 100);
        const CPoint last = PixelOfPoint(view->GetGraph(), view->m_RawCurve, 200);
        const QPoint from(first.x, first.y - 40), to(last.x, last.y - 60);
        ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + at(from)));
        Settle(100);
        ASSERT_TRUE(Xdotool({"mousedown", "1"}));
        for (int k = 1; k <= 5; ++k)
        {
            ASSERT_TRUE(Xdotool(QStringList{"mousemove"} + at(from + (to - from) * k / 5)));
            Settle(50);
        }
        ASSERT_TRUE(WaitFor([&] { return greenPixels() > 0; })) << "no path drawn";
        if (std::string(way.name) == "Escape")
            Picture(*view, "path_being_drawn");
        ASSERT_TRUE(way.keys.isEmpty() ? Xdotool({"click", "3"}) : Keys(way.keys));
        EXPECT_TRUE(WaitFor([&] { return greenPixels() == 0; })) << "the path stays drawn";
        ASSERT_TRUE(Xdotool({"mouseup", "1"}));
        Settle(300);
        EXPECT_EQ(greenPixels(), 0);
        EXPECT_TRUE(Doc().m_ReplaceSectionMode.IsOff());
        EXPECT_FALSE(view->IsDrawingSection());
        EXPECT_EQ(Values(Doc().m_RawMagnitudeDb), raw) << "the raw response changed";
        CloseQuestions();
    }
    Picture(*view, "path_given_up");
}

// Every dialog and window that a command opens takes the keyboard, so that what is typed
// next goes into it: the compression control dialogs of every chip (they left it with the
// main window), the modal dialogs and sheets, a file dialog and the help window. Where the
// window has a box that takes typing, the keyboard is in its first one, its text selected:
// digits typed at once land there (the QZX2410/QZX6060 compression dialog opened with the
// keyboard on its first slider, and the digits were lost). A read-only box is never where
// the keyboard goes.
TEST_F(KeyboardTest, EveryWindowThatACommandOpensTakesTheKeyboard)
{
    const auto modal = [] { return QApplication::activeModalWidget(); };
    const auto controlDialog = []() -> QWidget*
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<CControlDialog*>(window) && window->isVisible())
                return window;
        return nullptr;
    };
    const auto help = [this]() -> QWidget*
    {
        CHelpWindow* window = app->GetHelp() ? app->GetHelp()->GetWindow() : nullptr;
        return window && window->isVisible() ? window : nullptr;
    };
    // A filter in the grids, for the device data to be generated from.
    ASSERT_TRUE(Keys({"alt+e", "p"}));
    ASSERT_TRUE(
        WaitFor([this] { return FilterEditor() && HasKeyboard(*FilterEditor()->window()); }));
    {
        CKeyScript script;
        script.ThenType("a peaking filter", kNoQuestion, "-6\t200\t1000\n");
        ASSERT_TRUE(script.Run());
    }
    FilterEditor()->window()->hide();
    const struct
    {
        const char* name;
        const char* picture;
        int device; // selected first; 0 for none
        QStringList keys;
        std::function<QWidget*()> window;
        const char* box;   // the object name of its first box that takes typing; null: none
        const char* typed; // typed at once into it
    } cases[] = {
        {"View > Settings", "settings", 0, {"alt+v", "t"}, modal, "1018", "12"},
        {"Edit > Log Sample Raw Curve", "log_sample", 0, {"alt+e", "l"}, modal, "Points", "12"},
        {"Edit > Generate Device Data",
         "device_data",
         0,
         {"alt+e", "t"},
         modal,
         "DeviceDataText",
         "12"},
        {"File > Print Setup", "print_setup", 0, {"alt+f", "r"}, modal, nullptr, nullptr},
        // (The question before it is answered by ticks: the keyboard on the first.)
        {"File > Open Raw Response File", "open", 0, {"ctrl+o"}, modal, nullptr, nullptr},
        {"File > Open Master Point File",
         "open_master_points",
         0,
         {"alt+f", "q"},
         modal,
         "fileNameEdit",
         "12"},
        {"Help > About", "about", 0, {"alt+h", "a"}, modal, nullptr, nullptr},
        {"Help > Help Topics", "help_topics", 0, {"alt+h", "h"}, help, nullptr, nullptr},
        {"F1", "help_f1", 0, {"F1"}, help, nullptr, nullptr},
        // (Its boxes are lists to choose from and a threshold shown, none taking typing.)
        {"Design > Dynamic Range Compression For QZX2202",
         "compression_qzx2202",
         CMorvaneApp::ID_DEVICE_QZX2202,
         {"alt+d", "c"},
         controlDialog,
         nullptr,
         nullptr},
        {"Design > Dynamic Range Compression For QZX2410",
         "compression_qzx2410",
         CMorvaneApp::ID_DEVICE_QZX2410,
         {"alt+d", "r", "Return"},
         controlDialog,
         "Threshold1Text",
         "-12"},
        {"Design > Dynamic Range Compression For QZX6060",
         "compression_qzx6060",
         CMorvaneApp::ID_DEVICE_QZX6060,
         {"alt+d", "r", "Return"},
         controlDialog,
         "Threshold1Text",
         "-12"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.device)
        {
            ASSERT_TRUE(app->ExecuteCommand(c.device));
        }
        ClickMainWindow();
        QPointer<QWidget> shown;
        std::string focus;
        bool bReadOnly = false;
        QString landed;
        CKeyScript script;
        script.ThenKeys(c.name, kNoQuestion, c.keys)
            .Then(
                "the window with the keyboard",
                [&]
                {
                    QWidget* window = c.window();
                    return window && HasKeyboard(*window) && QApplication::focusWidget() &&
                           QApplication::focusWidget()->window() == window;
                },
                [&]
                {
                    shown = c.window();
                    const QWidget* pFocus = QApplication::focusWidget();
                    focus = std::string(pFocus->metaObject()->className()) + " \"" +
                            pFocus->objectName().toStdString() + "\"";
                    const auto* edit = qobject_cast<const QLineEdit*>(pFocus);
                    bReadOnly = edit && edit->isReadOnly();
                    if (c.typed)
                        Type(c.typed);
                },
                300);
        script.Then(
            "what the digits did", [] { return true; },
            [&]
            {
                if (c.box && shown)
                {
                    QWidget* box = shown->findChild<QWidget*>(c.box);
                    if (auto* edit = qobject_cast<QLineEdit*>(box))
                        landed = edit->text();
                    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
                        landed = text->toPlainText().left(int(std::strlen(c.typed)));
                    else
                        ADD_FAILURE() << "no box " << c.box;
                }
                if (shown)
                    Picture(*shown, (std::string("window_") + c.picture).c_str());
                CloseQuestions();
            },
            300);
        EXPECT_TRUE(script.Run()) << "the keyboard is in " << focus;
        // A box shown to be read (the QZX2202 threshold) takes no typing: never chosen.
        EXPECT_FALSE(bReadOnly) << "the keyboard is in the read-only " << focus;
        if (c.box)
        {
            EXPECT_EQ(landed.toStdString(), c.typed) << "the keyboard was in " << focus;
        }
        if (std::string(c.picture) == "open")
        {
            EXPECT_EQ(focus.rfind("QCheckBox", 0), 0u) << "the question's keyboard is in " << focus;
        }
        if (shown && !shown->isModal())
            shown->close();
        if (app->GetDesignFrame(EDesignWindow::QZX2202Compression) ||
            app->GetDesignFrame(EDesignWindow::QZX241XCompression))
        {
            ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DESIGN_EQ_FILTERS));
        }
    }
}

// Qt's own dialogs that commands open keep the keyboard where they put it, on their first
// control: File > Print on its printer list, the page setup of File > Print Setup on its
// paper size. (The keyboard went into the first box that takes typing: the printer's
// output file, its whole name selected for the next key to type over, and the top margin.)
TEST_F(KeyboardTest, QtsOwnDialogsKeepTheKeyboardOnTheirFirstControl)
{
    const struct
    {
        const char* name;
        QStringList keys;  // the command
        QStringList inner; // then, in the dialog it opened, the keys that open Qt's own
        const char* dialog;
    } cases[] = {
        {"File > Print", {"ctrl+p"}, {}, "QPrintDialog"},
        {"File > Print Setup > Page Setup", {"alt+f", "r"}, {"alt+p"}, "QPageSetupDialog"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClickMainWindow();
        const auto shown = [&c]() -> QWidget*
        {
            QWidget* modal = QApplication::activeModalWidget();
            return modal && modal->inherits(c.dialog) && HasKeyboard(*modal) ? modal : nullptr;
        };
        std::string focus, first;
        bool bTyping = true;
        CKeyScript script;
        script.ThenKeys(c.name, kNoQuestion, c.keys);
        if (!c.inner.isEmpty())
            script.ThenKeys(
                "its button", [] { return QApplication::activeModalWidget() != nullptr; }, c.inner,
                300);
        script.Then(
            "the dialog with the keyboard",
            [&shown] { return shown() && QApplication::focusWidget(); },
            [&]
            {
                QWidget* dialog = shown();
                const QWidget* pFocus = QApplication::focusWidget();
                focus = std::string(pFocus->metaObject()->className()) + " \"" +
                        pFocus->objectName().toStdString() + "\"";
                bTyping = TakesTypedText(*pFocus);
                // Its first control, in the order Tab goes, that takes the keyboard.
                for (QWidget* w = dialog->nextInFocusChain(); w != dialog;
                     w = w->nextInFocusChain())
                    if (w->isVisibleTo(dialog) && w->isEnabled() &&
                        (w->focusPolicy() & Qt::TabFocus))
                    {
                        first = std::string(w->metaObject()->className()) + " \"" +
                                w->objectName().toStdString() + "\"";
                        break;
                    }
                Picture(*dialog, c.dialog);
                CloseQuestions();
            },
            300);
        EXPECT_TRUE(script.Run());
        EXPECT_FALSE(bTyping) << "the keyboard is in the box " << focus;
        EXPECT_EQ(focus, first);
        CloseQuestions();
    }
}
} // namespace
