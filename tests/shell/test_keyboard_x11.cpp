// Where the keyboard goes, on a real X display under a window manager (openbox, started by
// tests/x11/with_window_manager.sh), driven by real keys and clicks (xdotool): there the
// window manager decides which window has the keyboard when a question closes or an editor
// opens, which no offscreen test shows. For each question, command and key: it is pressed,
// a value is typed after it, and the cell shown as current holds it, the page changed, or
// the row went. Pictures of the windows go to this build folder (keyboard_*.png).
#include "tests/framework/QtTestApp.h"
#include "tests/shell/X11Keys.h"

#include "document/MorvaneDoc.h"
#include "drc/ui/QZX2410_DRC_GUI.h"
#include "filters/DigEQFilter.h"
#include "shell/DeviceSelection.h"
#include "shell/filtereditor/FilterEditGrid.h"
#include "shell/filtereditor/FilterPage.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/masterpoints/DesiredResponseMasterPts.h"
#include "shell/masterpoints/EditMasterPoints.h"
#include "shell/ui/GuardedApplication.h"
#include "shell/ui/MainFrm.h"
#include "shell/ui/MiniFrame.h"
#include "shell/ui/MorvaneApp.h"
#include "tests/document/TempFolder.h"

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace x11_keys;

namespace
{
// The message boxes shown while it lives, by their texts.
class CMessagesShown : public QObject
{
public:
    CMessagesShown() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                texts.push_back(box->text().toStdString());
        return false;
    }
    std::vector<std::string> texts;
};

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
            << shown.toStdString() << "\", typed \"" << typed.value.toStdString() << "\"";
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

    struct CQuestionCase
    {
        const char* name;
        QStringList keys;   // what asks, the grid's current row on a filter row
        bool bRightClick;   // asked by a right click on the current row instead
        const char* answer; // the key that answers
        bool bDeletesRow;   // a row of a filter goes; else the grid is cleared
    };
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
        CTypedCell a{"200"}, b{"3000"}, second{"210"};
        {
            CKeyScript script;
            TypeIntoCurrentCell(script, "bandwidth", kNoQuestion, notch, a);
            script.ThenKeys("Up", kNoQuestion, {"Up", "Right"}, 100);
            TypeIntoCurrentCell(script, "cut frequency", kNoQuestion, notch, b);
            TypeIntoCurrentCell(script, "second bandwidth", kNoQuestion, notch, second);
            ASSERT_TRUE(script.Run());
        }
        notch.setCurrentCell(1, 1);
        const int nRows = notch.rowCount();
        const std::string firstName = notch.GetTextMatrix(1, 0);
        CTypedCell after{"150"};
        CKeyScript script;
        if (c.bRightClick)
            script.Then("the right click", kNoQuestion,
                        [&notch] {
                            Click(*notch.viewport(),
                                  notch.visualRect(notch.model()->index(1, 1)).center(), 3);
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
        (void)nRows;
    }
    Picture(editor, "filter_editor");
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
} // namespace
