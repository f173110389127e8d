// Every refusal of a typed value, in whichever window the box is, behaves alike: typed and
// ended as the user does it (real key presses and clicks), the message names the field and
// is shown once for each thing the user does; after OK the field's own window is active
// with the field focused, the typing kept and selected, so that the next key goes into it;
// and what the box stands for keeps its value. The messages are the program's own boxes,
// read and closed with the Return key; pictures of each refusal go to the build folder
// (refusal_<case>.png, refusal_<case>_given_back.png).
#include "tests/shell/ResponseAppFixture.h"

#include "document/MorvaneDoc.h"
#include "drc/QZX2410_DRC_Manager.h"
#include "loudness/CreateLoudnessPage.h"
#include "loudness/LoudnessManager.h"
#include "loudness/ui/CreateLoudnessSheet.h"
#include "shell/dialogs/LogSampleDlg.h"
#include "shell/dialogs/Settings.h"
#include "shell/masterpoints/DesiredResponseMasterPts.h"
#include "shell/masterpoints/EditMasterPoints.h"
#include "shell/ui/LoudnessDesigns.h"
#include "shell/ui/QtServices.h"
#include "tests/shell/GridTyping.h"
#include "tests/shell/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using A = CMorvaneApp;
using Page = CCreateLoudnessPage;

// The program's message boxes as the user meets them: each one read (its text kept) and
// closed with Return once it is in front.
class CMessageReader
{
public:
    CMessageReader()
    {
        m_Timer.setInterval(5);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { ReadOne(); });
        m_Timer.start();
    }
    std::vector<std::string> texts;
    std::string pictureName; // where the next box's picture goes; empty for none

private:
    void ReadOne()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_pLastRead)
            return;
        m_pLastRead = box;
        texts.push_back(box->text().toStdString());
        if (!pictureName.empty())
        {
            EXPECT_TRUE(box->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/" +
                                         QString::fromStdString(pictureName) + ".png"));
        }
        QTest::keyClick(box, Qt::Key_Return);
    }

    QTimer m_Timer;
    QPointer<QMessageBox> m_pLastRead;
};

class FieldRefusalTest;

// One box of the program and a text it refuses.
struct CRefusalCase
{
    const char* name; // of the pictures, and the trace
    // Opens the window of the box and runs check on it (inside its own event loop for a
    // modal sheet or dialog, which it then cancels).
    std::function<void(FieldRefusalTest&, const std::function<void(QWidget&)>& check)> open;
    const char* field; // the box's object name in its window
    const char* text;  // what the user types
    // What the user does to end the typing: a key into the box, or a click elsewhere.
    std::function<void(FieldRefusalTest&, QWidget& window, QLineEdit& box)> end;
    std::string message; // the whole message: the field's name, then why
    // What the box stands for is still what it was.
    std::function<bool(FieldRefusalTest&, QWidget& window)> kept;
};

void PrintTo(const CRefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class FieldRefusalTest : public ResponseAppTest, public ::testing::WithParamInterface<CRefusalCase>
{
public:
    CMorvaneApp& App() const { return *app; }
    CMorvaneDoc& Doc() const { return *app->m_pMorvaneDoc; }
    CMainFrame& Frame() const { return *app->m_pMainFrame; }

protected:
    void SetUp() override
    {
        ResponseAppTest::SetUp();
        // The program's own message boxes, read as the user reads them.
        m_pReader = std::make_unique<CMessageReader>();
        Services::SetMessageBox(&m_Box);
    }
    void TearDown() override
    {
        Services::SetMessageBox(&messages);
        ResponseAppTest::TearDown();
        m_pReader.reset();
    }

    // The refusal of one typed text, with every property of it; then the box is put back
    // as it was, so that nothing is refused as the windows close. A window that closes and
    // goes away over a refusal fails the case where it went, and the other cases run.
    void CheckRefusal(QWidget& window, const CRefusalCase& c)
    {
        // The box of that name the user sees (the pages of a sheet may each have one).
        QPointer<QLineEdit> box;
        for (QLineEdit* edit : window.findChildren<QLineEdit*>(c.field))
            if (edit->isVisible())
                box = edit;
        ASSERT_NE(box, nullptr) << c.field;
        const QPointer<QWidget> pWindow(&window);
        // The window and the box are still there (a window deleted on its close takes the
        // box with it): what follows may use them.
        const auto stillThere = [&]
        {
            EXPECT_FALSE(pWindow.isNull()) << "the window went away";
            EXPECT_FALSE(box.isNull()) << "the box " << c.field << " went away";
            return pWindow && box;
        };
        const QString before = box->text();
        // Typed as the user types into the window in front: a click into the box, all its
        // text selected, the keys.
        // (What the window was opened with may still bring the main window in front.)
        for (int i = 0; i < 10 && QApplication::activeWindow() != &window; ++i)
        {
            window.activateWindow();
            if (QTest::qWaitForWindowActive(&window))
                QCoreApplication::processEvents();
        }
        ASSERT_EQ(QApplication::activeWindow(), &window);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, c.text);
        ASSERT_EQ(box->text(), c.text);
        for (int nTimes = 1; nTimes <= 2; ++nTimes)
        {
            SCOPED_TRACE("act " + std::to_string(nTimes));
            m_pReader->pictureName = nTimes == 1 ? std::string("refusal_") + c.name : "";
            c.end(*this, window, *box);
            // Told once for this act of the user, naming the field.
            ASSERT_EQ(m_pReader->texts.size(), std::size_t(nTimes));
            EXPECT_EQ(m_pReader->texts.back(), c.message);
            // The field's own window is active again, the field focused with the typing
            // selected, once the events the message left have run (as before the user's next
            // key); what it stands for keeps its value.
            EXPECT_TRUE(QTest::qWaitFor(
                [&]
                {
                    return pWindow && QApplication::activeWindow() == pWindow &&
                           QApplication::focusWidget() == box && box &&
                           box->selectedText() == c.text;
                },
                2000))
                << "active: "
                << (QApplication::activeWindow()
                        ? QApplication::activeWindow()->windowTitle().toStdString()
                        : "none")
                << ", focus: "
                << (QApplication::focusWidget()
                        ? QApplication::focusWidget()->objectName().toStdString()
                        : "none");
            ASSERT_TRUE(stillThere());
            EXPECT_EQ(box->text(), c.text);
            EXPECT_EQ(box->selectedText(), c.text);
            EXPECT_TRUE(c.kept(*this, window));
        }
        EXPECT_TRUE(window.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/refusal_" + c.name +
                                       "_given_back.png"));
        // The next key the user types goes into the field, in place of the typing.
        QWindow* focused = QGuiApplication::focusWindow();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_5);
        ASSERT_TRUE(stillThere());
        EXPECT_EQ(box->text(), "5");
        // Put back, so that closing the windows takes it as it was.
        box->setText(before);
        box->setModified(false);
        EXPECT_EQ(m_pReader->texts.size(), 2u);
    }

    CQtMessageBox m_Box;
    std::unique_ptr<CMessageReader> m_pReader;
};

// Ends of the typing.
void Tab(FieldRefusalTest&, QWidget&, QLineEdit& box)
{
    QTest::keyClick(&box, Qt::Key_Tab);
}

void Return(FieldRefusalTest&, QWidget&, QLineEdit& box)
{
    QTest::keyClick(&box, Qt::Key_Return);
}

// Ctrl+Tab, which changes the page of a sheet or editor.
void CtrlTab(FieldRefusalTest&, QWidget&, QLineEdit& box)
{
    QTest::keyClick(&box, Qt::Key_Tab, Qt::ControlModifier);
}

// The letter with Alt of the window's button that shows it, then the click it runs (a
// dialog's button shows itself pressed for a moment first).
std::function<void(FieldRefusalTest&, QWidget&, QLineEdit&)> AltLetter(char letter)
{
    return [letter](FieldRefusalTest&, QWidget& window, QLineEdit& box)
    {
        QTest::keyClick(&box, Qt::Key(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        {
            const QPointer<QAbstractButton> pButton(button);
            EXPECT_TRUE(QTest::qWaitFor([pButton] { return !pButton || !pButton->isDown(); }));
        }
    };
}

// A close of the window by the window system, as its close box asks for it.
void CloseBox(FieldRefusalTest&, QWidget& window, QLineEdit&)
{
    QWindow* handle = window.windowHandle();
    ASSERT_NE(handle, nullptr) << "the window is not on the screen";
    handle->close();
}

// Escape, which closes an editor.
void Escape(FieldRefusalTest&, QWidget&, QLineEdit& box)
{
    QTest::keyClick(&box, Qt::Key_Escape);
}

// A click on the button of that object name or text (as shown, without the marker of its
// letter for Alt) in the window.
std::function<void(FieldRefusalTest&, QWidget&, QLineEdit&)> ClickButton(const char* name)
{
    return [name](FieldRefusalTest&, QWidget& window, QLineEdit&)
    {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->objectName() == name || button->text().remove('&') == name)
            {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << name;
    };
}

void ClickTabOf(QWidget& window, int nTab)
{
    auto* tabs = window.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(nTab).center());
}

// The window opened on a page, by a click on its tab.
void OpenPage(QWidget& window, int nTab)
{
    ASSERT_NO_FATAL_FAILURE(ClickTabOf(window, nTab));
    ASSERT_EQ(window.findChild<QTabBar*>()->currentIndex(), nTab);
}

// Runs check on a modal sheet or dialog, on the page of that index (-1: the page it opens
// on), then cancels it where it is still there.
void CheckModal(QDialog& dialog, int nPage, const std::function<void(QWidget&)>& check)
{
    const QPointer<QDialog> alive(&dialog);
    if (nPage >= 0)
        OpenPage(dialog, nPage);
    if (!::testing::Test::HasFatalFailure())
        check(dialog);
    if (alive)
        alive->reject();
}

// A click on another page's tab.
std::function<void(FieldRefusalTest&, QWidget&, QLineEdit&)> ClickTab(int nTab)
{
    return [nTab](FieldRefusalTest&, QWidget& window, QLineEdit&) { ClickTabOf(window, nTab); };
}

// A click on a command's button of the main window's toolbar.
std::function<void(FieldRefusalTest&, QWidget&, QLineEdit&)> ClickToolBar(int command)
{
    return [command](FieldRefusalTest& t, QWidget&, QLineEdit&)
    {
        t.Frame().UpdateCommandUI();
        QAction* action = t.Frame().GetCommandAction(command);
        ASSERT_TRUE(action && action->isEnabled());
        auto* toolBar = t.Frame().findChild<QToolBar*>();
        ASSERT_NE(toolBar, nullptr);
        QWidget* button = toolBar->widgetForAction(action);
        ASSERT_NE(button, nullptr) << "the command has no button on the toolbar";
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

// The windows.
void MasterPointEditor(FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
{
    CEditMasterPoints* sheet = OpenEditorWithTwoPoints(t.App());
    ASSERT_NE(sheet, nullptr);
    check(*sheet->window());
}

bool TolerancesKept(FieldRefusalTest& t, QWidget& window)
{
    EXPECT_TRUE(window.isVisible()) << "the editor closed";
    const auto* pages = window.findChild<QTabWidget*>();
    EXPECT_NE(pages, nullptr) << "the editor has no pages";
    return t.Doc().m_dUpperToleranceDb == t.App().m_Settings.m_dUpperTolerance &&
           t.Doc().m_dLowerToleranceDb == t.App().m_Settings.m_dLowerTolerance && pages &&
           pages->currentIndex() == 0 && window.isVisible();
}

void CompressionDialog(FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
{
    ASSERT_TRUE(t.App().ExecuteCommand(A::ID_DEVICE_QZX2410));
    ASSERT_TRUE(t.App().ExecuteCommand(A::ID_DESIGN_QZX2410_COMPRESSION));
    QWidget* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "QZX2410_DRC_GUI" && window->isVisible())
            dialog = window;
    ASSERT_NE(dialog, nullptr);
    check(*dialog);
}

bool CompressionKept(FieldRefusalTest& t, QWidget& dialog)
{
    const CQZX2410_DRC_Setting kept;
    const CQZX2410_DRC_Manager& model = t.App().m_QZX2410_DRC_Manager;
    // The dialog and its window stay, that window in front.
    const CMDIChildFrame* pFrame = t.App().GetDesignFrame(EDesignWindow::QZX241XCompression);
    EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
    EXPECT_TRUE(pFrame && pFrame->isVisible()) << "the design window closed";
    return model.GetThreshold1() == kept.dThreshold1 && model.GetRatio0() == kept.dRatio[0] &&
           model.GetRatio1() == kept.dRatio[1] && model.GetOffset2() == kept.dOffset2 &&
           dialog.isVisible() && pFrame && pFrame->isVisible();
}

// The compression design window closed by its close box.
void CloseDesignWindow(FieldRefusalTest& t, QWidget&, QLineEdit&)
{
    CMDIChildFrame* pFrame = t.App().GetDesignFrame(EDesignWindow::QZX241XCompression);
    ASSERT_NE(pFrame, nullptr);
    pFrame->close();
}

// Design > Design EQ Filters, which closes every design window.
void DesignEQFilters(FieldRefusalTest& t, QWidget&, QLineEdit&)
{
    t.App().ExecuteCommand(A::ID_DESIGN_EQ_FILTERS);
}

// The family's create sheet of its first loudness design, on the page of that index.
std::function<void(FieldRefusalTest&, const std::function<void(QWidget&)>&)>
CreateLoudnessSheet(int device, int design, int nPage)
{
    return [device, design, nPage](FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
    {
        OnNextModal<CCreateLoudnessSheet>([&check, nPage](CCreateLoudnessSheet& sheet)
                                          { CheckModal(sheet, nPage, check); });
        ASSERT_TRUE(t.App().ExecuteCommand(device));
        ASSERT_TRUE(t.App().ExecuteCommand(design));
    };
}

// No filter of either family was added, and the sheet is open on the page typed into.
std::function<bool(FieldRefusalTest&, QWidget&)> NoLoudnessFilter(int nPage)
{
    return [nPage](FieldRefusalTest& t, QWidget& window)
    {
        auto& sheet = static_cast<CCreateLoudnessSheet&>(window);
        int nFilters = 0;
        for (ELoudnessFamily family : {ELoudnessFamily::QZX2202, ELoudnessFamily::QZX241X})
            for (int kind = 0; kind < kLoudnessKindCount; ++kind)
                if (const CLoudnessInfoArray* list = t.App().Loudness().Manager(family).List(kind))
                    nFilters += list->GetSize();
                else
                    ADD_FAILURE() << "no list of loudness filters of kind " << kind;
        EXPECT_EQ(nFilters, 0);
        EXPECT_EQ(sheet.Tabs()->currentIndex(), nPage);
        return sheet.isVisible() && sheet.Tabs()->currentIndex() == nPage && nFilters == 0;
    };
}

void SettingsSheet(int nPage, FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
{
    OnNextModal<CSettings>([&check, nPage](CSettings& sheet) { CheckModal(sheet, nPage, check); });
    t.App().ExecuteCommand(32799);
}

bool SettingsKept(FieldRefusalTest& t, QWidget& window)
{
    return window.isVisible() && t.Doc().m_nLowerFrequencyLimit == 20 &&
           t.Doc().m_dUpperToleranceDb == t.App().m_Settings.m_dUpperTolerance;
}

void LogSampleDialog(FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
{
    OnNextModal<CLogSampleDlg>([&check](CLogSampleDlg& dialog) { CheckModal(dialog, -1, check); });
    t.App().ExecuteCommand(32858);
}

std::string DecimalComma(const char* field, const char* typed, const char* pointed)
{
    return std::string(field) + ": \"" + typed +
           "\" has a decimal comma; please enter the number with a decimal point: " + pointed + ".";
}

const CRefusalCase kCases[] = {
    {"upper_offset_button", MasterPointEditor, "UpperOffset", "150",
     ClickButton("Offset Upper Pts"),
     "Upper Tolerance Pts. Offset in db: Please enter a number between 0 and 100.", TolerancesKept},
    {"lower_offset_page_change", MasterPointEditor, "LowerOffset", "abc", ClickTab(1),
     "Lower Tolerance Pts. Offset in db: Please enter a number.", TolerancesKept},
    {"upper_offset_grid_to_curves", MasterPointEditor, "UpperOffset", "-3,5", ClickToolBar(32852),
     DecimalComma("Upper Tolerance Pts. Offset in db", "-3,5", "-3.5"), TolerancesKept},
    {"compression_threshold_tab", CompressionDialog, "Threshold1Text", "abc", Tab,
     "Threshold1: Please enter a number.", CompressionKept},
    {"compression_threshold_range", CompressionDialog, "Threshold2Text", "5", Tab,
     "Threshold2: Please enter a threshold between -192.7 and 0 db.", CompressionKept},
    {"compression_ratio_comma", CompressionDialog, "Ratio1", "-3,5", ClickButton("Apply"),
     DecimalComma("Region 1 Ratio", "-3,5", "-3.5"), CompressionKept},
    {"compression_ratio_range", CompressionDialog, "Ratio0", "1e300", ClickButton("Apply"),
     CQZX2410_DRC_Manager::RatioError(0, false, 1e300), CompressionKept},
    {"compression_offset_return", CompressionDialog, "Offset2", "x", Return,
     "Offset2: Please enter a number.", CompressionKept},
    // A window that holds a refused value stays open when it is closed, as a grid keeps a
    // refused cell: the refusal used to be told over an editor that had gone, or not at
    // all, the typing dropped.
    {"upper_offset_close_box", MasterPointEditor, "UpperOffset", "150", CloseBox,
     "Upper Tolerance Pts. Offset in db: Please enter a number between 0 and 100.", TolerancesKept},
    {"upper_offset_escape", MasterPointEditor, "UpperOffset", "150", Escape,
     "Upper Tolerance Pts. Offset in db: Please enter a number between 0 and 100.", TolerancesKept},
    {"lower_offset_close_button", MasterPointEditor, "LowerOffset", "abc", ClickButton("Close"),
     "Lower Tolerance Pts. Offset in db: Please enter a number.", TolerancesKept},
    {"compression_threshold_close_box", CompressionDialog, "Threshold1Text", "5", CloseBox,
     "Threshold1: Please enter a threshold between -192.7 and 0 db.", CompressionKept},
    {"compression_ratio_close_box", CompressionDialog, "Ratio1", "-3,5", CloseBox,
     DecimalComma("Region 1 Ratio", "-3,5", "-3.5"), CompressionKept},
    {"compression_ratio_design_window_closed", CompressionDialog, "Ratio0", "abc",
     CloseDesignWindow, "Region 0 Ratio: Please enter a number.", CompressionKept},
    {"compression_offset_design_eq_filters", CompressionDialog, "Offset2", "x", DesignEQFilters,
     "Offset2: Please enter a number.", CompressionKept},
    {"qzx2202_loudness_bandwidth_page_change",
     CreateLoudnessSheet(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS, 0), "box1082", "abc",
     ClickTab(1), "Bandwidth: Please enter a number.", NoLoudnessFilter(0)},
    {"qzx2202_loudness_center_ok",
     CreateLoudnessSheet(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS, 0), "box1083", "-3,5",
     ClickButton("OK"), DecimalComma("Center Frequency", "-3,5", "-3.5"), NoLoudnessFilter(0)},
    {"qzx2410_loudness_cut_page_change",
     CreateLoudnessSheet(A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_LOUDNESS, 1), "box1090",
     "30000", ClickTab(2),
     "Cut Frequency: Please enter a frequency above 0 Hz and below half the sampling "
     "frequency (24000 Hz).",
     NoLoudnessFilter(1)},
    {"qzx2410_loudness_plot_volume_apply",
     CreateLoudnessSheet(A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_LOUDNESS, 2), "box1085", "20",
     ClickButton("apply"), "Plot Volume: Please enter a number between 0 and 15.9999998807907.",
     NoLoudnessFilter(2)},
    {"settings_lower_limit_page_change",
     [](FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
     { SettingsSheet(0, t, check); },
     "1018", "abc", ClickTab(2),
     "LF Lower Frequency Limit Hz: Please enter a whole number of Hz between 1 and 30000.",
     SettingsKept},
    // The document keeps whole Hz: a fraction is refused, never cut, and a decimal comma is
    // given no advice of a fraction.
    {"settings_lower_limit_fraction_ok",
     [](FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
     { SettingsSheet(0, t, check); },
     "1018", "25.5", ClickButton("OK"),
     "LF Lower Frequency Limit Hz: Please enter a whole number of Hz between 1 and 30000.",
     SettingsKept},
    {"settings_lower_limit_decimal_comma_return",
     [](FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
     { SettingsSheet(0, t, check); },
     "1018", "25,5", Return,
     "LF Lower Frequency Limit Hz: \"25,5\" has a comma; please enter a whole number of Hz "
     "between 1 and 30000.",
     SettingsKept},
    {"settings_sampling_frequency_fraction_apply",
     [](FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
     { SettingsSheet(0, t, check); },
     "1020", "48000.7", ClickButton("Apply"),
     "Fs Sampling Frequency Hz: Please enter a whole number of Hz between 1 and 200000.",
     [](FieldRefusalTest& t, QWidget& window)
     { return SettingsKept(t, window) && t.Doc().m_nSamplingFrequency == 48000; }},

    {"settings_upper_tolerance_ok",
     [](FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
     { SettingsSheet(1, t, check); },
     "1022", "150", ClickButton("OK"),
     "Upper Tolerance db: Please enter a number between 0 and 100.", SettingsKept},
    // Every key that leads to a refusal tells it as a click does, each time it is pressed:
    // Ctrl+Tab, and a button's letter with Alt, in an editor or a compression dialog (where
    // the main window's menus took the letters) as in a modal sheet or dialog.
    {"lower_offset_ctrl_tab", MasterPointEditor, "LowerOffset", "abc", CtrlTab,
     "Lower Tolerance Pts. Offset in db: Please enter a number.", TolerancesKept},
    {"upper_offset_letter_of_offset_button", MasterPointEditor, "UpperOffset", "150",
     AltLetter('p'), "Upper Tolerance Pts. Offset in db: Please enter a number between 0 and 100.",
     TolerancesKept},
    {"lower_offset_letter_of_close", MasterPointEditor, "LowerOffset", "abc", AltLetter('c'),
     "Lower Tolerance Pts. Offset in db: Please enter a number.", TolerancesKept},
    {"compression_ratio_letter_of_apply", CompressionDialog, "Ratio1", "-3,5", AltLetter('a'),
     DecimalComma("Region 1 Ratio", "-3,5", "-3.5"), CompressionKept},
    {"qzx2202_loudness_bandwidth_ctrl_tab",
     CreateLoudnessSheet(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS, 0), "box1082", "abc",
     CtrlTab, "Bandwidth: Please enter a number.", NoLoudnessFilter(0)},
    {"qzx2202_loudness_center_letter_of_ok",
     CreateLoudnessSheet(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS, 0), "box1083", "-3,5",
     AltLetter('o'), DecimalComma("Center Frequency", "-3,5", "-3.5"), NoLoudnessFilter(0)},
    {"settings_lower_limit_ctrl_tab",
     [](FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
     { SettingsSheet(0, t, check); },
     "1018", "abc", CtrlTab,
     "LF Lower Frequency Limit Hz: Please enter a whole number of Hz between 1 and 30000.",
     SettingsKept},
    {"settings_upper_tolerance_letter_of_ok",
     [](FieldRefusalTest& t, const std::function<void(QWidget&)>& check)
     { SettingsSheet(1, t, check); },
     "1022", "150", AltLetter('o'), "Upper Tolerance db: Please enter a number between 0 and 100.",
     SettingsKept},
    {"log_sample_points_letter_of_ok", LogSampleDialog, "Points", "abc", AltLetter('o'),
     "Number Of Points In Resultant Curve: Please enter an integer.",
     [](FieldRefusalTest& t, QWidget& window)
     { return window.isVisible() && t.Doc().m_nRawPoints == 300; }},
    {"log_sample_points_return", LogSampleDialog, "Points", "abc", Return,
     "Number Of Points In Resultant Curve: Please enter an integer.",
     [](FieldRefusalTest& t, QWidget& window)
     { return window.isVisible() && t.Doc().m_nRawPoints == 300; }},
    {"log_sample_points_fraction_return", LogSampleDialog, "Points", "300.5", Return,
     "Number Of Points In Resultant Curve: Please enter an integer.",
     [](FieldRefusalTest& t, QWidget& window)
     { return window.isVisible() && t.Doc().m_nRawPoints == 300; }},
};

TEST_P(FieldRefusalTest, NamesTheFieldAndGivesItBack)
{
    const CRefusalCase& c = GetParam();
    bool bChecked = false;
    c.open(*this,
           [this, &c, &bChecked](QWidget& window)
           {
               bChecked = true;
               CheckRefusal(window, c);
           });
    EXPECT_TRUE(bChecked) << "the window did not open";
}

INSTANTIATE_TEST_SUITE_P(Boxes, FieldRefusalTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CRefusalCase>& info)
                         { return std::string(info.param.name); });
} // namespace
