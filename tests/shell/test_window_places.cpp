// Where the windows the program places itself open, offscreen (CTest runs this on screens
// of 2560 by 1440 and 1366 by 768 pixels, and on two screens of 1920 by 1080 side by side
// with the main window on the left one; windows there have a frame of two pixels): with
// the main window at 800 by 800, 1024 by 768 and 1366 by 768, un-maximized at the top left
// (its frame there, or its client area there with its frame above and left of the screen),
// the filter editor, the master point editor, both loudness editors, both compression
// control dialogs and a message box lie wholly on the screen's available area, frame
// included; the filter editor's first tabs, its grid's first columns and its buttons are on
// it; a control dialog is first shown at its place, stands in the plot's corner of the
// window as it shows it once opened where it fits there, covers no text of its view where
// the screen leaves room beside the window and elsewhere no more than the least covering
// place on the screen, keeps a place it was dragged to on the screen, and its Apply button
// is on the screen. On two screens, first places stay on the main window's screen (also
// for a dialog opened while no window is active and the pointer is on the other screen),
// and an editor or a control dialog moved onto the other screen opens there again. Pictures of
// the screens as a person sees them stay in this build folder
// (window_places_<screens>_<case>_<window>.png).
#include "tests/framework/LateWindowManager.h"
#include "tests/shell/CompressionWindowFixture.h"
#include "tests/shell/ModalDialogs.h"
#include "tests/shell/TextPlacement.h"

#include "device/DeviceDataCommands.h"
#include "document/MorvaneDoc.h"
#include "drc/ui/ControlDialog.h"
#include "framework/ui/ScreenPlace.h"
#include "loudness/LoudnessDoc.h"
#include "shell/dialogs/ContinueCalcDlg.h"
#include "shell/dialogs/LogSampleDlg.h"
#include "shell/dialogs/LowerLimitExceededDlg.h"
#include "shell/dialogs/QuestionDlg.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/help/HelpTopics.h"
#include "shell/help/HelpWindow.h"
#include "shell/ui/DeviceDialogs.h"
#include "shell/ui/MiniFrame.h"
#include "shell/ui/ProgramHelp.h"
#include "shell/ui/QtServices.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
struct CMainPlace
{
    QSize size;
    bool bClientAtOrigin; // else the frame at the origin
};

std::string Name(const CMainPlace& place)
{
    return std::to_string(place.size.width()) + "x" + std::to_string(place.size.height()) +
           (place.bClientAtOrigin ? "_client_at_origin" : "_frame_at_origin");
}

std::string Describe(const QRect& r)
{
    return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " +
           std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// The rectangle of a child widget in global pixels.
QRect GlobalRect(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// How much of the texts the frame covers, in square pixels.
long long Covered(const QRect& frame, const std::vector<QRect>& texts)
{
    long long covered = 0;
    for (const QRect& text : texts)
        if (const QRect common = frame.intersected(text); !common.isEmpty())
            covered += static_cast<long long>(common.width()) * common.height();
    return covered;
}

// What a control dialog over the view should leave clear, global pixels: the texts the
// view paints and the main window round the view (menus, toolbars, status bar).
template <class View> std::vector<QRect> TextsToLeaveClear(View& view)
{
    std::vector<QRect> texts;
    for (const CPlacedText& text : PaintedTexts(view))
        if (text.rect.width() > 0.0)
            texts.push_back(text.rect.toAlignedRect().translated(view.mapToGlobal(QPoint())));
    const QRect main = view.window()->frameGeometry();
    const QRect inView = GlobalRect(view);
    texts.push_back(QRect(main.topLeft(), QPoint(main.right(), inView.top() - 1)));
    texts.push_back(QRect(QPoint(main.left(), inView.bottom() + 1), main.bottomRight()));
    texts.push_back(QRect(QPoint(main.left(), inView.top()), inView.bottomLeft() - QPoint(1, 0)));
    texts.push_back(QRect(inView.topRight() + QPoint(1, 0), QPoint(main.right(), inView.bottom())));
    return texts;
}

// The screen under the point, else the primary one.
QScreen* ScreenAt(const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The main window at its place, and what the cases need.
class WindowPlaceFixture : public CompressionWindowTest
{
protected:
    // Where the main window stands.
    virtual CMainPlace Place() const = 0;

    void SetUp() override
    {
        CompressionWindowTest::SetUp();
        CMainFrame& main = *app->m_pMainFrame;
        main.showNormal();
        if (Place().bClientAtOrigin)
            main.setGeometry(QRect(QPoint(0, 0), Place().size));
        else
        {
            main.resize(Place().size);
            main.move(0, 0);
        }
        main.show();
        Settle();
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The available area of the main window's screen.
    QRect Area() const { return app->m_pMainFrame->screen()->availableGeometry(); }
    // The available area of the second screen, the one right of the main window's; empty
    // with one screen.
    static QRect OtherArea()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return screens.size() > 1 ? screens[1]->availableGeometry() : QRect();
    }
    // The screens' sizes, left to right.
    static std::string ScreenTag()
    {
        std::string tag;
        for (const QScreen* screen : QGuiApplication::screens())
            tag += (tag.empty() ? "" : "_") + std::to_string(screen->geometry().width()) + "x" +
                   std::to_string(screen->geometry().height());
        return tag;
    }
    // The screens as a person sees them: the main window and the window where they stand,
    // each frame outlined, the screens' edges in black.
    void SaveScreen(QWidget& window, const std::string& name) const
    {
        QWidget& main = *app->m_pMainFrame;
        const QRect desktop = main.screen()->virtualGeometry();
        QImage image(desktop.size(), QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        {
            QPainter painter(&image);
            painter.translate(-desktop.topLeft());
            painter.setPen(Qt::black);
            for (const QScreen* screen : QGuiApplication::screens())
                painter.drawRect(screen->geometry().adjusted(0, 0, -1, -1));
            for (QWidget* shown : {&main, &window})
            {
                painter.setPen(Qt::red);
                painter.drawRect(shown->frameGeometry().adjusted(0, 0, -1, -1));
                painter.drawImage(shown->geometry().topLeft(), shown->grab().toImage());
            }
        }
        image.save(QString(MORVANE_TEST_OUTPUT_DIR) + "/window_places_" +
                   QString::fromStdString(ScreenTag() + "_" + Name(Place()) + "_" + name) +
                   ".png");
    }
    // Wholly on the area (the main window's screen's unless another is given).
    void ExpectOnScreen(const QWidget& window, const std::string& what,
                        std::optional<QRect> area = std::nullopt) const
    {
        const QRect on = area.value_or(Area());
        EXPECT_TRUE(on.contains(window.frameGeometry()))
            << what << ": frame " << Describe(window.frameGeometry()) << " on " << Describe(on);
    }
    // A case of two screens only (CTest fails the two-screen run when one is skipped).
    static bool TwoScreens() { return QGuiApplication::screens().size() > 1; }
    // The control dialog of a compression design window opened by its commands.
    template <class TCompression> QWidget* OpenedControlDialog(const TCompression& c)
    {
        Open(c.device, c.design);
        Settle();
        return ControlDialog(c.kind);
    }
    // Closes the compression window of that kind (its close box), which takes its control
    // dialog with it, and opens it again.
    QWidget* ReopenCompression(EDesignWindow kind, int design) const
    {
        QPointer<QWidget> dialog = ControlDialog(kind);
        app->GetDesignFrame(kind)->close();
        Settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dialog) << "closed with its window";
        EXPECT_TRUE(app->ExecuteCommand(design));
        Settle();
        return ControlDialog(kind);
    }
};

// The cases where the main window's place matters, at each place (kPlaces).
class WindowPlaceTest : public WindowPlaceFixture, public ::testing::WithParamInterface<CMainPlace>
{
protected:
    CMainPlace Place() const override { return GetParam(); }
};

// The cases where it does not, once: the main window at 1366 by 768, its frame at the top left.
class WindowPlaceOnceTest : public WindowPlaceFixture
{
protected:
    CMainPlace Place() const override { return {{1366, 768}, false}; }
};

const struct CEditor
{
    CMainFrame::EMiniFrame editor;
    const char* name;
} kEditors[] = {{CMainFrame::kFilterEditor, "filter_editor"},
                {CMainFrame::kMasterPointEditor, "master_point_editor"},
                {CMainFrame::kQZX2202LoudnessEditor, "qzx2202_loudness_editor"},
                {CMainFrame::kQZX241XLoudnessEditor, "qzx241x_loudness_editor"}};

const struct CCompression
{
    int device;
    int design;
    EDesignWindow kind;
    const char* name;
} kCompressions[] = {{CMorvaneApp::ID_DEVICE_QZX2202, CMorvaneApp::ID_DESIGN_QZX2202_COMPRESSION,
                      EDesignWindow::QZX2202Compression, "qzx2202_control_dialog"},
                     {CMorvaneApp::ID_DEVICE_QZX2410, CMorvaneApp::ID_DESIGN_QZX2410_COMPRESSION,
                      EDesignWindow::QZX241XCompression, "qzx2410_control_dialog"}};

TEST_P(WindowPlaceTest, TheScreenIsTheOneTheTestAsksFor)
{
    const std::string tag = ScreenTag();
    EXPECT_TRUE(tag == "2560x1440" || tag == "1366x768" || tag == "1920x1080_1920x1080" ||
                tag == "1024x768" || tag == "800x600" || tag == "2560x1440_1366x768" ||
                tag == "2560x1440_1366x768_1024x768" || tag == "1920x1080_1366x768")
        << tag;
    EXPECT_EQ(app->m_pMainFrame->screen(), QGuiApplication::primaryScreen());
}

TEST_P(WindowPlaceTest, TheEditorsOpenWhollyOnTheScreen)
{
    CMainFrame& main = *app->m_pMainFrame;
    for (const CEditor& e : kEditors)
    {
        CMiniFrame* frame = main.OpenMiniFrame(e.editor);
        ASSERT_NE(frame, nullptr) << e.name;
        Settle();
        ASSERT_TRUE(frame->isVisible()) << e.name;
        ExpectOnScreen(*frame, e.name);
        SaveScreen(*frame, e.name);
        // Shown again after it was moved off the screen, it comes back on it: on the screen
        // that holds most of it, where there are two.
        frame->close();
        frame->move(Area().right() - 40, Area().top() - 30);
        const QRect moved(frame->pos(), frame->frameGeometry().size());
        main.OpenMiniFrame(e.editor);
        Settle();
        ExpectOnScreen(*frame, std::string(e.name) + " shown again",
                       ScreenAt(moved.center())->availableGeometry());
        frame->close();
    }
}

TEST_P(WindowPlaceTest, TheFilterEditorsFirstTabsColumnsAndButtonsAreInReach)
{
    CMiniFrame* frame = app->m_pMainFrame->OpenMiniFrame(CMainFrame::kFilterEditor);
    ASSERT_NE(frame, nullptr);
    Settle();
    QTabWidget& sheet = *frame->GetSheet();
    QWidget* page = sheet.currentWidget();
    ASSERT_NE(page, nullptr);
    const QRect area = Area();
    // The tab bar scrolls where the screen is too narrow for all seventeen tabs.
    const QRect tab = sheet.tabBar()->tabRect(0).translated(sheet.tabBar()->mapToGlobal(QPoint()));
    EXPECT_TRUE(area.contains(tab)) << "first tab " << Describe(tab);
    EXPECT_TRUE(GlobalRect(*sheet.tabBar()).contains(tab.center()));
    if (!sheet.usesScrollButtons())
    {
        EXPECT_LE(sheet.tabBar()->sizeHint().width(), sheet.tabBar()->width());
    }
    for (const char* button : {"Close", "Clear", "Clear All"})
    {
        auto* pButton = page->findChild<QPushButton*>(button);
        ASSERT_NE(pButton, nullptr) << button;
        EXPECT_TRUE(area.contains(GlobalRect(*pButton))) << button;
    }
    auto* grid = page->findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    for (int column : {0, 1})
    {
        const QRect cell(
            grid->viewport()->mapToGlobal(QPoint(grid->columnViewportPosition(column), 0)),
            QSize(grid->columnWidth(column), grid->rowHeight(0)));
        EXPECT_TRUE(area.contains(cell)) << "column " << column << " " << Describe(cell);
    }
    ExpectOnScreen(*frame, "filter editor");
}

TEST_P(WindowPlaceTest, TheControlDialogsOpenOnTheScreenClearOfTheTexts)
{
    for (const CCompression& w : kCompressions)
    {
        SCOPED_TRACE(w.name);
        // Opened from the speaker windows: the window hides its toolbar as it opens.
        ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DESIGN_EQ_FILTERS));
        Settle();
        Open(w.device, w.design);
        Settle();
        QWidget* dialog = ControlDialog(w.kind);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        ExpectOnScreen(*dialog, w.name);
        auto* apply = dialog->findChild<QAbstractButton*>("Apply");
        ASSERT_NE(apply, nullptr);
        EXPECT_TRUE(Area().contains(GlobalRect(*apply)))
            << "Apply " << Describe(GlobalRect(*apply));
        QWidget* view = app->GetDesignFrame(w.kind)->GetView();
        const bool bQZX2202 = w.kind == EDesignWindow::QZX2202Compression;
        const std::string hidden =
            bQZX2202 ? HiddenTexts(*dynamic_cast<CDRC_View*>(view), *dialog)
                     : HiddenTexts(*dynamic_cast<CQZX2410_DRC_View*>(view), *dialog);
        // Where it fits there, it stands in the top left corner of the plot as the window
        // shows it, 8 pixels in from its frame lines.
        const CBasicGraph& graph = dynamic_cast<CCompressionGraphView*>(view)->GetGraph();
        const CRect& plot = graph.m_PlotRegion.m_Rect;
        const CPoint topLeft = CanvasToPixel(graph, {plot.left, plot.top});
        const CPoint bottomRight = CanvasToPixel(graph, {plot.right, plot.bottom});
        const QRect corner =
            QRect(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x, bottomRight.y))
                .adjusted(8, 8, -8, -8)
                .translated(view->mapToGlobal(QPoint(0, 0)));
        if (corner.width() >= dialog->frameGeometry().width() + 2 &&
            corner.height() >= dialog->frameGeometry().height() + 2)
        {
            EXPECT_LE((dialog->frameGeometry().topLeft() - corner.topLeft()).manhattanLength(), 2)
                << "dialog at " << Describe(dialog->frameGeometry()) << ", plot's corner at "
                << Describe(corner);
        }
        // Where the screen leaves room for the dialog beside the main window, it hides
        // nothing; else as little as it can (it must stand over the window somewhere).
        const QRect main = app->m_pMainFrame->frameGeometry();
        const bool bRoomBeside = Area().right() - main.right() >= dialog->frameGeometry().width();
        if (bRoomBeside)
        {
            EXPECT_EQ(hidden, "") << "dialog at " << Describe(dialog->frameGeometry());
        }
        else
        {
            // It hides no more of the texts than the place that hides the least of them
            // of all the places on the screen the least covering search tries.
            const std::vector<QRect> texts =
                bQZX2202 ? TextsToLeaveClear(*dynamic_cast<CDRC_View*>(view))
                         : TextsToLeaveClear(*dynamic_cast<CQZX2410_DRC_View*>(view));
            const QRect frame = dialog->frameGeometry();
            const QRect best(LeastCoveringPlace(frame.size(), {}, texts, Area(), corner.topLeft()),
                             frame.size());
            EXPECT_LE(Covered(frame, texts), Covered(best, texts))
                << "dialog at " << Describe(frame) << " hides" << hidden << "; at "
                << Describe(best) << " it would hide less";
        }
        SaveScreen(*dialog, w.name);
    }
}

// Notes where each control dialog stands when it is first shown.
class CFirstShowPlaces : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = dynamic_cast<CControlDialog*>(watched);
                dialog && !places.count(dialog))
                places[dialog] = dialog->pos();
        return false;
    }
    std::map<QObject*, QPoint> places;
};

// A window system draws a window first where it is shown; one moved only after that may
// get its frame round its new place, its title bar above the screen.
TEST_P(WindowPlaceTest, AControlDialogIsFirstShownAtItsPlace)
{
    CFirstShowPlaces shown;
    QCoreApplication::instance()->installEventFilter(&shown);
    Open(CMorvaneApp::ID_DEVICE_QZX2410, CMorvaneApp::ID_DESIGN_QZX2410_COMPRESSION);
    Settle();
    QCoreApplication::instance()->removeEventFilter(&shown);
    QWidget* dialog = ControlDialog(EDesignWindow::QZX241XCompression);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(shown.places.count(dialog), 1u);
    EXPECT_EQ(shown.places[dialog], dialog->pos());
}

TEST_P(WindowPlaceTest, AControlDialogKeepsThePlaceItWasMovedToOnTheScreen)
{
    Open(CMorvaneApp::ID_DEVICE_QZX2410, CMorvaneApp::ID_DESIGN_QZX2410_COMPRESSION);
    Settle();
    QPointer<QWidget> dialog = ControlDialog(EDesignWindow::QZX241XCompression);
    ASSERT_TRUE(dialog);
    // Dragged half off the screen's bottom right corner, then closed and made anew.
    const QSize frame = dialog->frameGeometry().size();
    dialog->move(Area().bottomRight() - QPoint(frame.width() / 2, frame.height() / 2));
    Settle();
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(dialog);
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DESIGN_QZX2410_COMPRESSION));
    Settle();
    dialog = ControlDialog(EDesignWindow::QZX241XCompression);
    ASSERT_TRUE(dialog);
    ExpectOnScreen(*dialog, "made anew");
    EXPECT_EQ(dialog->frameGeometry().bottomRight(), Area().bottomRight());
}

// Engineers keep the editors on a second screen: one moved there opens there again, and
// one moved partly off that screen comes back wholly on it, not on the main window's.
TEST_P(WindowPlaceTest, AnEditorMovedOntoTheOtherScreenOpensThereAgain)
{
    if (!TwoScreens())
        GTEST_SKIP() << "one screen";
    CMainFrame& main = *app->m_pMainFrame;
    const QRect other = OtherArea();
    for (const CEditor& e : kEditors)
    {
        SCOPED_TRACE(e.name);
        CMiniFrame* frame = main.OpenMiniFrame(e.editor);
        ASSERT_NE(frame, nullptr);
        Settle();
        ExpectOnScreen(*frame, "first opened");
        // (2000, 200) beside a screen 1920 pixels wide.
        const QPoint place = other.topLeft() + QPoint(80, 200);
        frame->move(place);
        Settle();
        frame->close();
        main.OpenMiniFrame(e.editor);
        Settle();
        EXPECT_EQ(frame->frameGeometry().topLeft(), place) << Describe(frame->frameGeometry());
        ExpectOnScreen(*frame, "opened again", other);
        SaveScreen(*frame, std::string(e.name) + "_on_the_other_screen");
        frame->move(other.right() - frame->frameGeometry().width() / 2, other.top() + 100);
        Settle();
        frame->close();
        main.OpenMiniFrame(e.editor);
        Settle();
        ExpectOnScreen(*frame, "moved past the other screen's far edge", other);
        EXPECT_EQ(frame->frameGeometry().topRight(), QPoint(other.right(), other.top() + 100))
            << Describe(frame->frameGeometry());
        frame->close();
    }
}

// A compression control dialog moved onto the other screen opens there again with a new
// design window, and its kept place stays where the user put it.
TEST_P(WindowPlaceTest, AControlDialogMovedOntoTheOtherScreenOpensThereAgain)
{
    if (!TwoScreens())
        GTEST_SKIP() << "one screen";
    const QPoint place = OtherArea().topLeft() + QPoint(480, 150); // (2400, 150)
    for (const CCompression& c : kCompressions)
    {
        SCOPED_TRACE(c.name);
        Open(c.device, c.design);
        Settle();
        QWidget* dialog = ControlDialog(c.kind);
        ASSERT_NE(dialog, nullptr);
        ExpectOnScreen(*dialog, "first opened");
        dialog->move(place);
        Settle();
        for (int again = 1; again <= 2; ++again)
        {
            dialog = ReopenCompression(c.kind, c.design);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->frameGeometry().topLeft(), place)
                << "opened again " << again << ": " << Describe(dialog->frameGeometry());
            const std::optional<QPoint> kept = dynamic_cast<CControlDialog&>(*dialog).KeptPlace();
            EXPECT_EQ(kept, place) << "kept " << Describe(QRect(kept.value_or(QPoint()), QSize()));
        }
        ExpectOnScreen(*dialog, "opened again", OtherArea());
        SaveScreen(*dialog, std::string(c.name) + "_on_the_other_screen");
    }
}

// Where the user has put nothing, the windows open on the main window's screen, even where
// the main window reaches onto the other screen.
TEST_P(WindowPlaceTest, FirstPlacesStayOnTheMainWindowsScreen)
{
    if (!TwoScreens())
        GTEST_SKIP() << "one screen";
    CMainFrame& main = *app->m_pMainFrame;
    main.move(Area().right() + 1 - main.frameGeometry().width() / 2 - 100, Area().top());
    Settle();
    ASSERT_EQ(main.screen(), QGuiApplication::primaryScreen());
    ASSERT_TRUE(main.frameGeometry().intersects(OtherArea()));
    for (const CEditor& e : kEditors)
    {
        CMiniFrame* frame = main.OpenMiniFrame(e.editor);
        ASSERT_NE(frame, nullptr) << e.name;
        Settle();
        ExpectOnScreen(*frame, e.name);
        SaveScreen(*frame, std::string(e.name) + "_main_across_the_screens");
        frame->close();
    }
    for (const CCompression& c : kCompressions)
    {
        QWidget* dialog = OpenedControlDialog(c);
        ASSERT_NE(dialog, nullptr) << c.name;
        ExpectOnScreen(*dialog, c.name);
        SaveScreen(*dialog, std::string(c.name) + "_main_across_the_screens");
    }
}

TEST_P(WindowPlaceTest, AMessageBoxOpensOnTheScreen)
{
    app->m_pMainFrame->activateWindow();
    Settle();
    QRect frame;
    QTimer::singleShot(0,
                       [&frame]
                       {
                           if (QWidget* box = QApplication::activeModalWidget())
                           {
                               frame = box->frameGeometry();
                               box->close();
                           }
                       });
    CQtMessageBox().Show("The calculation ran out of memory. The work is kept.");
    EXPECT_TRUE(frame.isValid());
    EXPECT_TRUE(Area().contains(frame)) << Describe(frame);
}

// Every tab of the filter editor in reach on the main window's screen, however narrow:
// the tabs all in the bar, or the bar scrolls to them.
::testing::AssertionResult EveryTabInReach(const QTabWidget& sheet)
{
    if (sheet.usesScrollButtons())
        return ::testing::AssertionSuccess();
    const QTabBar& bar = *sheet.tabBar();
    for (int i = 0; i < sheet.count(); ++i)
        if (const QRect tab = bar.tabRect(i);
            tab.right() >= bar.width() ||
            !GlobalRect(bar).contains(bar.mapToGlobal(tab.topRight())))
            return ::testing::AssertionFailure()
                   << '"' << sheet.tabText(i).toStdString() << "\" ends at " << tab.right()
                   << " in a bar " << bar.width() << " wide, without scroll arrows";
    return ::testing::AssertionSuccess();
}

TEST_P(WindowPlaceTest, TheFilterEditorsTabsAreAllInReach)
{
    CMiniFrame* frame = app->m_pMainFrame->OpenMiniFrame(CMainFrame::kFilterEditor);
    ASSERT_NE(frame, nullptr);
    Settle();
    ExpectOnScreen(*frame, "filter editor");
    EXPECT_TRUE(EveryTabInReach(*frame->GetSheet()));
    SaveScreen(*frame, "filter_editor_tabs");
}

// A window the program opens again, as a user opens it: the action gets it shown, and it is
// closed once the action returns.
struct CReopened
{
    const char* name;
    std::function<void(CMorvaneApp&, const std::function<void(QWidget&)>&)> open;
};

// A modal window: opened by the call, given to the action once shown, then cancelled.
void OpenModal(const std::function<void()>& call, const std::function<void(QWidget&)>& action)
{
    OnNextModal<QDialog>(
        [action](QDialog& dialog)
        {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
            action(dialog);
            dialog.reject();
        });
    call();
}

// A modeless window: shown by the call, given to the action, then closed.
void OpenModeless(const std::function<QWidget*()>& call,
                  const std::function<void(QWidget&)>& action)
{
    QWidget* window = call();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    action(*window);
    window->close();
}

std::function<void(CMorvaneApp&, const std::function<void(QWidget&)>&)>
Editor(CMainFrame::EMiniFrame editor)
{
    return [editor](CMorvaneApp& app, const std::function<void(QWidget&)>& action)
    { OpenModeless([&] { return app.m_pMainFrame->OpenMiniFrame(editor); }, action); };
}

const CReopened kReopened[] = {
    {"filter_editor", Editor(CMainFrame::kFilterEditor)},
    {"master_point_editor", Editor(CMainFrame::kMasterPointEditor)},
    {"qzx2202_loudness_editor", Editor(CMainFrame::kQZX2202LoudnessEditor)},
    {"help_window",
     [](CMorvaneApp& app, const std::function<void(QWidget&)>& action)
     {
         OpenModeless(
             [&]() -> QWidget*
             {
                 app.GetHelp()->ShowTopic(HelpTopics::kContents);
                 return app.GetHelp()->GetWindow();
             },
             action);
     }},
    {"create_loudness_filter_sheet",
     [](CMorvaneApp& app, const std::function<void(QWidget&)>& action)
     {
         OpenModal([&]
                   { app.OpenCreateLoudnessSheet(ELoudnessFamily::QZX2202, 0, nullptr, nullptr); },
                   action);
     }},
    {"settings_sheet",
     [](CMorvaneApp& app, const std::function<void(QWidget&)>& action)
     {
         CSettingsSheetValues values;
         app.m_pMorvaneDoc->FillSettingsSheet(values);
         OpenModal([&] { app.EditSettings(values); }, action);
     }},
    {"log_sample_points",
     [](CMorvaneApp& app, const std::function<void(QWidget&)>& action)
     {
         long nPoints = 100;
         OpenModal([&] { app.AskLogSamplePoints(nPoints); }, action);
     }},
    {"print_setup", [](CMorvaneApp& app, const std::function<void(QWidget&)>& action)
     { OpenModal([&] { app.ExecuteCommand(CMorvaneApp::ID_FILE_PRINT_SETUP); }, action); }},
};

// The index of the screen whose available area holds the frame wholly; -1 for none.
int ScreenHoldingWholly(const QRect& frame)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < int(screens.size()); ++i)
        if (screens[i]->availableGeometry().contains(frame))
            return i;
    return -1;
}

// Every window the program opens again, moved by the user onto any screen (near its top
// left corner, and over its far edge), opens again wholly on that screen; a first opening
// stays on the main window's screen.
TEST_P(WindowPlaceTest, EveryWindowOpensAgainOnTheScreenItWasLeftOn)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const CReopened& w : kReopened)
    {
        SCOPED_TRACE(w.name);
        w.open(*app,
               [&](QWidget& window)
               {
                   EXPECT_EQ(ScreenHoldingWholly(window.frameGeometry()), 0)
                       << "first opened at " << Describe(window.frameGeometry());
               });
        for (int s = 0; s < int(screens.size()); ++s)
        {
            const QRect area = screens[s]->availableGeometry();
            for (const bool bOverTheEdge : {false, true})
            {
                SCOPED_TRACE("screen " + std::to_string(s) +
                             (bOverTheEdge ? ", over its far edge" : ""));
                QRect left;
                w.open(*app,
                       [&](QWidget& window)
                       {
                           const QSize frame = window.frameGeometry().size();
                           const QPoint place = bOverTheEdge
                                                    ? QPoint(area.right() + 1 - frame.width() / 2,
                                                             area.top() + area.height() / 3)
                                                    : area.topLeft() + QPoint(30, 20);
                           window.move(place); // the user's drag
                           Settle();
                           left = window.frameGeometry();
                       });
                w.open(*app,
                       [&](QWidget& window)
                       {
                           const QRect frame = window.frameGeometry();
                           std::vector<QRect> rects;
                           for (const QScreen* screen : screens)
                               rects.push_back(screen->geometry());
                           // Left over the edge, on the screen that held most of it.
                           const int holding = ScreenHolding(left, rects, 0);
                           EXPECT_EQ(ScreenHoldingWholly(frame), holding)
                               << "left at " << Describe(left) << ", opened again at "
                               << Describe(frame) << " on " << Describe(area);
                           if (!bOverTheEdge && area.contains(QRect(left.topLeft(), frame.size())))
                           {
                               EXPECT_EQ(frame.topLeft(), left.topLeft());
                           }
                           if (auto* tabs = window.findChild<QTabWidget*>())
                           {
                               EXPECT_TRUE(EveryTabInReach(*tabs));
                           }
                           if (s > 0 && !bOverTheEdge)
                               SaveScreen(window,
                                          std::string(w.name) + "_on_screen_" + std::to_string(s));
                       });
            }
        }
    }
}

// Every window the program shows is wide enough for its caption in a window manager's title
// bar. Openbox draws "Enter Log Sample Number of Points" 274 pixels wide where the
// application's bold font measures it 242, and takes 66 pixels for the icon, its three
// buttons and the paddings: it cut that caption, and "DSP Get User Label", short.
TEST_F(WindowPlaceOnceTest, EveryWindowIsWideEnoughForItsCaption)
{
    QWidget& main = *app->m_pMainFrame;
    QApplication::setActiveWindow(&main);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const auto expectWideEnough = [&](QWidget& window, const std::string& name)
    {
        const QString caption = window.windowTitle();
        EXPECT_FALSE(caption.isEmpty()) << name;
        const int need = metrics.horizontalAdvance(caption) * 9 / 8 + 66;
        EXPECT_GE(window.width(), need) << name << ": \"" << caption.toStdString() << "\"";
    };
    for (const CReopened& w : kReopened)
        w.open(*app, [&](QWidget& window) { expectWideEnough(window, w.name); });
    OpenModal(
        []
        {
            std::string label = "woofer";
            CQtLabelDialog().AskLabel(label);
        },
        [&](QWidget& window) { expectWideEnough(window, "dsp_get_user_label"); });
    const std::function<std::unique_ptr<QWidget>()> made[] = {
        [&] { return std::make_unique<ContinueCalcDlg>(3, &main); },
        [&] { return std::make_unique<CLowerLimitExceededDlg>(&main); },
        [&]
        {
            return std::make_unique<CQuestionDlg>("Confirm Master Point Deletion",
                                                  "Delete Point 3?", &main);
        },
    };
    for (const auto& make : made)
    {
        const std::unique_ptr<QWidget> dialog = make();
        dialog->show();
        Settle();
        expectWideEnough(*dialog, typeid(*dialog).name());
    }
    for (const CCompression& c : kCompressions)
    {
        QWidget* dialog = OpenedControlDialog(c);
        ASSERT_NE(dialog, nullptr) << c.name;
        expectWideEnough(*dialog, c.name);
    }
}

// Every dialog the program opens belongs to a window of its own, which places it: with no
// window active (as the window system has none while one dialog closes and the next opens,
// "DSP Get User Label" and then "Edit DSP Data") and the pointer on another screen, a dialog
// belongs to the main window and opens wholly on its screen. "Edit DSP Data" belonged to
// none then, and opened on the screen under the pointer.
TEST_F(WindowPlaceOnceTest, ADialogOpenedWithNoWindowActiveOpensOnTheMainWindowsScreen)
{
    CMainFrame& main = *app->m_pMainFrame;
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int mainScreen = int(screens.indexOf(main.screen()));
    const auto expectOverMain = [&](QWidget& dialog, const std::string& name)
    {
        EXPECT_EQ(dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr, &main)
            << name;
        EXPECT_EQ(ScreenHoldingWholly(dialog.frameGeometry()), mainScreen)
            << name << " at " << Describe(dialog.frameGeometry());
        SaveScreen(dialog, name + "_with_no_window_active");
    };
    // The pointer on the last screen, no window active.
    const auto noWindowActive = [&]
    {
        QCursor::setPos(screens.back()->geometry().center());
        QApplication::setActiveWindow(nullptr);
    };

    // The DSP header's two dialogs, one after the other.
    ASSERT_TRUE(app->ExecuteCommand(CMorvaneApp::ID_DEVICE_DSP));
    bool bEditorShown = false;
    OnNextModal<QInputDialog>(
        [&](QInputDialog& label)
        {
            expectOverMain(label, "dsp_get_user_label");
            OnNextModal<QDialog>(
                [&](QDialog& editor)
                {
                    bEditorShown = editor.windowTitle() == "Edit DSP Data";
                    expectOverMain(editor, "edit_dsp_data");
                    editor.reject();
                });
            label.accept();
            noWindowActive();
        });
    noWindowActive();
    ASSERT_TRUE(app->ExecuteCommand(CDeviceDataCommands::kDspGenerateHeaderFile));
    EXPECT_TRUE(bEditorShown);

    // Every other dialog that finds its window itself.
    const struct
    {
        const char* name;
        std::function<void()> open;
    } dialogs[] = {
        {"message_box", [] { CQtMessageBox().Show("The device data was saved."); }},
        {"file_dialog",
         []
         {
             std::string path;
             CQtFileDialogs().AskPath({false, ".raw", "Raw Files (*.raw) |*.raw||", "", false},
                                      path);
         }},
        {"device_data_editor",
         []
         {
             std::vector<std::string> lines = {"4 -6.0 Volume\r\n"};
             CQtDeviceDataEditor().Edit(lines);
         }},
        {"log_sample_points", [] { CLogSampleDlg().exec(); }},
        {"continue_calculation", [] { ContinueCalcDlg(3).exec(); }},
        {"question", [] { CQuestionDlg("Confirm Master Point Deletion", "Delete Point 3?").exec(); }},
        {"save_files", [] { CSaveFilesDlg().exec(); }},
    };
    for (const auto& d : dialogs)
    {
        OnNextModal<QDialog>(
            [&](QDialog& dialog)
            {
                expectOverMain(dialog, d.name);
                dialog.reject();
            });
        noWindowActive();
        d.open();
    }
    QCursor::setPos(main.frameGeometry().center());
}

// Under a window manager that frames windows late, every window the program opens again
// (Settings, Create Loudness, Log Sample, Print Setup, the editors, the help window) gives
// back the very place it was left at, frame and all, however often it is reopened; one left
// over a screen's far edge comes back wholly within that screen (a frame as wide as a screen
// of 1366 pixels spans 1366 of them) and stays there. It used to creep a pixel up and left
// each time, and to reach a pixel past the screen on both sides.
TEST_F(WindowPlaceOnceTest, EveryWindowOpensAgainWhereItWasLeftThoughFramedLate)
{
    app->m_pMainFrame->showMaximized();
    Settle();
    // It frames a window 30 ms after it is shown.
    const CLateWindowManager manager(*app->m_pMainFrame, 30);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const CReopened& w : kReopened)
        for (int s = 0; s < int(screens.size()); ++s)
            for (const bool bOverTheEdge : {false, true})
            {
                SCOPED_TRACE(std::string(w.name) + " on screen " + std::to_string(s) +
                             (bOverTheEdge ? ", over its far edge" : ""));
                const QRect area = screens[s]->availableGeometry();
                QRect left;
                w.open(*app,
                       [&](QWidget& window)
                       {
                           EXPECT_TRUE(manager.WaitForFraming(window));
                           const QSize frame = window.frameGeometry().size();
                           window.move(bOverTheEdge ? QPoint(area.right() + 1 - frame.width() / 2,
                                                             area.top() + area.height() / 3)
                                                    : area.topLeft() + QPoint(30, 20));
                           EXPECT_TRUE(manager.WaitForFraming(window));
                           left = window.frameGeometry();
                       });
                QRect first;
                for (int again = 1; again <= 2; ++again)
                    w.open(*app,
                           [&](QWidget& window)
                           {
                               EXPECT_TRUE(manager.WaitForFraming(window));
                               const QRect frame = window.frameGeometry();
                               EXPECT_TRUE(area.contains(frame))
                                   << "opened again " << again << " at " << Describe(frame)
                                   << " on " << Describe(area);
                               // Left wholly on the screen, it comes back there.
                               if (area.contains(left))
                               {
                                   EXPECT_EQ(frame, left)
                                       << "opened again " << again << " at " << Describe(frame)
                                       << ", left at " << Describe(left);
                               }
                               if (again == 1)
                                   first = frame;
                               EXPECT_EQ(frame, first)
                                   << "opened again " << again << " at " << Describe(frame);
                               if (again == 2 && s > 0)
                                   SaveScreen(window, std::string(w.name) + "_framed_late_" +
                                                          (bOverTheEdge ? "over_the_edge_" : "") +
                                                          "on_screen_" + std::to_string(s));
                           });
            }
}

const CMainPlace kPlaces[] = {
    {{800, 800}, false}, {{1024, 768}, false}, {{1366, 768}, false},
    {{800, 800}, true},  {{1024, 768}, true},  {{1366, 768}, true},
};
INSTANTIATE_TEST_SUITE_P(MainWindow, WindowPlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<CMainPlace>& info)
                         { return Name(info.param); });
} // namespace
