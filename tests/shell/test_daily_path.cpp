// The daily path, as a user walks it, through real key and mouse events on the offscreen
// platform: open a measurement at about 85 dB, log sample it, type a desired curve and its
// tolerances into the master point editor and generate the curves, calculate, copy the
// generated filters into the filter editor, type filters there with Tab, Shift+Tab,
// Return, clicks and Escape (a refused value among them, then corrected), draw, save the
// filter parameters, the filter coefficients and the device data and read each back, open
// another measurement, and leave the program with File > Exit while both editors are open.
//
// After every typing step every cell of the grid is checked; every message the program
// shows must be one the step expects. The program's event loop runs for the exit and must
// return by itself, with the profile written once.
//
// When a fault is found on this path, add its step here (UserInput.h and ModalDialogs.h
// give the keys, clicks, menus and dialog answers).
#include "../framework/QtTestApp.h"

#include "device/DeviceDataCheck.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataText.h"
#include "device/EqFile.h"
#include "document/FilterCoeffFile.h"
#include "document/MorvaneDoc.h"
#include "filters/FilterLists.h"
#include "filters/FilterParameterFile.h"
#include "framework/core/Services.h"
#include "shell/QtSettingsStore.h"
#include "shell/RecentFileList.h"
#include "shell/dialogs/LogSampleDlg.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/dialogs/Settings.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/masterpoints/DesiredResponseMasterPts.h"
#include "shell/masterpoints/EditMasterPoints.h"
#include "shell/masterpoints/LowerToleranceMasterPoints.h"
#include "shell/masterpoints/UpperToleranceMasterPts.h"
#include "shell/ui/GuardedApplication.h"
#include "shell/ui/MainFrm.h"
#include "shell/ui/MorvaneApp.h"
#include "shell/views/FilterView.h"
#include "tests/document/TempFolder.h"
#include "tests/shell/CalculatedAppFixture.h"
#include "tests/shell/FileStamp.h"
#include "tests/shell/ModalDialogs.h"
#include "tests/shell/UserInput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <complex>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using namespace user_input;

enum ECommand : int
{
    kOpenFilterParameters = 32827,
    kSaveAsFilterParameters = 32835,
    kSaveAsFilterCoefficients = 32777,
    kSaveAsDeviceData = 32865,
    kLogSample = 32858,
    kGenerateCurves = 32852,
    kCopyGeneratedFilters = 32857,
    kDrawFilters = 32836,
    kCalculate = 32854,
    kSettings = 32799,
};

// A second speaker: one wide-band driver in a vented box (fourth-order high pass at
// 45 Hz), a 3 dB peak at 2.5 kHz and a second-order roll-off at 8 kHz, about 86 dB; 600
// points from 20 Hz to 20 kHz with their phase.
std::string SecondSpeakerText()
{
    using C = std::complex<double>;
    std::string text = "\"Full-range driver, vented box, 1 m\"\n\"Hz\" \"dB\" \"deg\"\n";
    for (int i = 0; i < 600; ++i)
    {
        const double f = 20.0 * std::pow(1000.0, i / 599.0);
        const C s(0.0, f);
        const auto section = [&](double fc, double q, bool bHigh)
        { return (bHigh ? s * s : C(fc * fc)) / (s * s + s * fc / q + fc * fc); };
        const double g = std::pow(10.0, 3.0 / 20.0);
        const C peak = (s * s + s * 2500.0 / 1.5 * g + 2500.0 * 2500.0) /
                       (s * s + s * 2500.0 / 1.5 / g + 2500.0 * 2500.0);
        const C h = std::pow(10.0, 86.0 / 20.0) * section(45.0, 0.54, true) *
                    section(45.0, 1.31, true) * section(8000.0, 0.7, false) * peak;
        char line[96];
        std::snprintf(line, sizeof line, "%.4f %.5f %.5f\n", f, 20.0 * std::log10(std::abs(h)),
                      std::arg(h) * 180.0 / M_PI);
        text += line;
    }
    return text;
}

// The magnitude in dB of the biquad b/a at f Hz, sampled at fs Hz.
double BiquadDb(const std::vector<double>& b, const std::vector<double>& a, double f, double fs)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * f / fs);
    const auto eval = [&](const std::vector<double>& c)
    { return c.at(0) + c.at(1) * z1 + c.at(2) * z1 * z1; };
    return 20.0 * std::log10(std::abs(eval(b) / eval(a)));
}

std::vector<double> Values(const mwMatrix& m)
{
    std::vector<double> v(std::size_t(m.NumberOfElements()));
    if (!v.empty())
        m.CopyRealTo(v.data());
    return v;
}

std::string ParameterText(CFilterLists& lists)
{
    std::ostringstream text;
    CFilterParameterFile::WriteFilters(lists, text);
    return text.str();
}

// Records the File Read Error boxes of a reader run by the test.
struct CReadErrors : IFileReadErrorReport
{
    void ShowFileReadError(const std::string& file, int nLine, const std::string& error) override
    {
        texts.push_back(file + ":" + std::to_string(nLine) + ": " + error);
    }
    std::vector<std::string> texts;
};

class DailyPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApp<CGuardedApplication>();
        m_pApp = std::make_unique<CMorvaneApp>(Path("profile.ini"));
        // As the program starts: maximized, with its own message boxes; the file dialogs are
        // scripted (Services.h).
        ASSERT_TRUE(m_pApp->InitInstance({}));
        Services::SetFileDialogs(&m_Dialogs);
        m_pAnswers = std::make_unique<CModalAnswers>();
    }
    void TearDown() override
    {
        m_pAnswers.reset();
        CloseEveryModalAndMenu();
        if (m_pApp)
            m_pApp->ExitInstance();
        m_pApp.reset();
        Services::SetFileDialogs(nullptr);
        std::filesystem::current_path(m_Start);
    }

    std::string Path(const std::string& name) const { return m_Folder.Path(name); }
    CMainFrame& Frame() const { return *m_pApp->m_pMainFrame; }
    CMorvaneDoc& Doc() const { return *m_pApp->m_pMorvaneDoc; }
    CModalAnswers& Answers() { return *m_pAnswers; }

    // The next file dialog (a service: Services.h) is answered with the path.
    void AnswerNextFileDialog(const std::string& path)
    {
        m_Dialogs.answers.resize(m_Dialogs.requests.size());
        m_Dialogs.answers.push_back(path);
    }
    // Chooses the command's item in the main window's menus.
    bool Choose(int id)
    {
        QAction* action = Frame().GetCommandAction(id);
        if (!action)
        {
            ADD_FAILURE() << "No menu item of command " << id;
            return false;
        }
        return ChooseMenuItem(Frame(), *action);
    }
    // Chooses the command of an editor (Edit Filter Parameters, Edit Master Points): the
    // editor comes in front, the active window, ready to be typed into, whether it was
    // hidden or shown behind another window.
    QWidget* OpenEditor(int id)
    {
        Choose(id);
        QWidget* sheet = id == CMorvaneApp::ID_EDIT_MASTER_POINTS
                             ? static_cast<QWidget*>(m_pApp->GetMasterPointEditor())
                             : static_cast<QWidget*>(m_pApp->GetFilterEditor());
        if (!sheet)
        {
            ADD_FAILURE() << "No editor for command " << id;
            return nullptr;
        }
        QWidget* window = sheet->window();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(
            QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000))
            << "\"" << window->windowTitle().toStdString()
            << "\" is not brought in front by its command";
        return sheet;
    }
    bool IsEnabledInMenu(int id)
    {
        return IsMenuItemEnabled(Frame(), *Frame().GetCommandAction(id));
    }

    // Every top-level window shown, as a picture in the build folder
    // (daily_path_<step>_<window title>.png), for a person to look at.
    void Shoot(const std::string& step)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
            {
                QString title = window->windowTitle().toLower();
                title.replace(QRegularExpression("[^a-z0-9]+"), "_");
                EXPECT_TRUE(window->grab().save(QString("%1/daily_path_%2_%3.png")
                                                    .arg(MORVANE_TEST_OUTPUT_DIR)
                                                    .arg(QString::fromStdString(step))
                                                    .arg(title)));
            }
    }

    CFilterEditGrid& FilterGrid(int kind) const
    {
        return m_pApp->GetFilterEditor()->Page(kind).Grid();
    }

    // Steps of the path.
    void OpenMeasurement(const std::string& path);
    void LogSample(long nPoints);
    void LimitTheDesign();
    void TypeMasterPoints(const std::vector<std::pair<QString, QString>>& points);
    // Types a master point into the row of the grid: its frequency, Tab, its amplitude and
    // Return, or bBackwards its amplitude, Shift+Tab, its frequency and Return.
    void TypePoint(CMasterPtEditGrid& grid, int row, const QString& frequency,
                   const QString& amplitude, bool bBackwards);
    void TypeTolerances();
    void GenerateCurvesAndCalculate();
    void CopyGeneratedFilters();
    void TypeFilters();
    void DrawAndSave();
    void ReadBackParameters();
    void ReadBackCoefficients();
    void ReadBackDeviceData();
    void CalculateAgain();
    void OpenSecondMeasurement();
    void ExitWithBothEditorsOpen();

    // Types into the cell: a click on it, the keys, then the key that ends the edit.
    void TypeIntoCell(QTableWidget& grid, int row, int col, const QString& text,
                      int endKey = Qt::Key_Return)
    {
        ClickCell(grid, row, col);
        Type(text);
        Press(endKey);
    }

    const std::filesystem::path m_Start = std::filesystem::current_path();
    TempFolder m_Folder;
    CScriptedFileDialogs m_Dialogs;
    std::unique_ptr<CMorvaneApp> m_pApp;
    std::unique_ptr<CModalAnswers> m_pAnswers;
    // What the steps found, for the steps after them.
    std::vector<std::vector<double>> m_Calculated; // gain, bandwidth, centre of each filter
    std::vector<CCellTexts> m_SavedGrids; // every filter page's cells when the .par was saved
    CMatrixPtrArray m_FileB, m_FileA;     // the coefficient file's rows, read back
};

// The heading and the rows that are filters (an output order above 0) of a filter grid's
// cells: a grid filled from its list ends in an empty row named for the next filter and
// the "*" row, one typed into may end in the "*" row alone.
CCellTexts FilterRows(const CCellTexts& cells)
{
    CCellTexts rows;
    for (std::size_t r = 0; r < cells.size(); ++r)
        if (r == 0 || !(cells[r].back().empty() || cells[r].back() == "0"))
            rows.push_back(cells[r]);
    return rows;
}

// A refused text stays where the user typed it: in the grid's open cell editor, which has
// the keyboard.
void ExpectTypingKept(const QTableWidget& grid, const QString& typed)
{
    // The window a message box gave the activation back to takes it in its own time.
    if (!QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 1000))
        ADD_FAILURE() << "no widget has the keyboard";
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the keyboard is not in a cell editor";
    EXPECT_TRUE(editor->isVisible() && grid.viewport()->isAncestorOf(editor))
        << "the keyboard is in a hidden editor or outside the grid";
    EXPECT_EQ(editor->text(), typed);
    EXPECT_EQ(editor->selectedText(), typed) << "the refused text is not selected for correcting";
}

// Before any click, what the user types goes into the highlighted cell of the grid, which
// has the keyboard once its window is in front: the current cell, expected to be the cell
// of that row and column.
void ExpectTypingGoesTo(const QTableWidget& grid, int row, int col)
{
    if (!QTest::qWaitFor([&grid] { return QApplication::focusWidget() == &grid; }, 1000))
        ADD_FAILURE() << "the keyboard is not in the grid, but in "
                      << (QApplication::focusWidget()
                              ? QApplication::focusWidget()->metaObject()->className()
                              : "no widget");
    EXPECT_EQ(grid.currentRow(), row) << "the highlighted cell is in another row";
    EXPECT_EQ(grid.currentColumn(), col) << "the highlighted cell is in another column";
    EXPECT_TRUE(grid.currentIndex().isValid() &&
                grid.selectionModel()->isSelected(grid.currentIndex()))
        << "no cell is highlighted";
}

// A new filter typed into a row without an output order takes the next one; typed into
// the "*" row, it also takes the next name (prefix and the row's number), and a new "*" row
// follows with the defaults the "*" row had.
void NewFilterRow(CCellTexts& cells, int row, const std::string& prefix, int nOrder, int nOrderCol)
{
    const std::vector<std::string> before = cells[std::size_t(row)];
    cells[std::size_t(row)][std::size_t(nOrderCol)] = std::to_string(nOrder);
    if (before[0] != "*")
        return;
    cells[std::size_t(row)][0] = prefix + std::to_string(row);
    cells.push_back(before);
}

void DailyPathTest::OpenMeasurement(const std::string& path)
{
    AnswerNextFileDialog(path);
    Choose(CMorvaneApp::ID_FILE_OPEN);
    EXPECT_EQ(Doc().m_RawFile.GetName(), path);
    EXPECT_TRUE(Frame().windowTitle().endsWith(
        QString::fromStdString(std::filesystem::path(path).filename().string())));
}

void DailyPathTest::LogSample(long nPoints)
{
    Answers().Expect<CLogSampleDlg>("the log sample point count",
                                    [nPoints](CLogSampleDlg& dialog)
                                    {
                                        EXPECT_EQ(QApplication::focusWidget(), dialog.PointsEdit());
                                        Press(Qt::Key_A, Qt::ControlModifier);
                                        Type(QString::number(nPoints));
                                        Press(Qt::Key_Return);
                                    });
    Choose(kLogSample);
    Answers().ExpectAllAnswered();
    EXPECT_EQ(Doc().m_nRawPoints, nPoints);
}

void DailyPathTest::LimitTheDesign()
{
    // The band the speaker is equalized in and a filter count the QZX2201 holds with two
    // filters of the user's own.
    Answers().Expect<CSettings>("the settings",
                                [](CSettings& sheet)
                                {
                                    auto* lower = sheet.findChild<QLineEdit*>("1018");
                                    ASSERT_NE(lower, nullptr);
                                    Click(*lower);
                                    Press(Qt::Key_A, Qt::ControlModifier);
                                    Type("40");
                                    // On through the sampling frequency to the higher limit, which
                                    // Tab selects.
                                    Press(Qt::Key_Tab);
                                    Press(Qt::Key_Tab);
                                    Type("16000");
                                    auto* tabs = sheet.findChild<QTabWidget*>();
                                    ASSERT_NE(tabs, nullptr);
                                    ClickTab(*tabs->tabBar(), "Filters");
                                    auto* limit = sheet.findChild<QCheckBox*>("1023");
                                    auto* count = sheet.findChild<QLineEdit*>("1024");
                                    ASSERT_NE(limit, nullptr);
                                    ASSERT_NE(count, nullptr);
                                    if (!limit->isChecked())
                                        Click(*limit);
                                    Click(*count);
                                    Press(Qt::Key_A, Qt::ControlModifier);
                                    Type("4");
                                    Press(Qt::Key_Return);
                                });
    Choose(kSettings);
    EXPECT_EQ(Doc().m_nLowerFrequencyLimit, 40);
    EXPECT_EQ(Doc().m_nHigherFrequencyLimit, 16000);
    EXPECT_TRUE(Doc().m_LimitNumberOfFilters.IsOn());
    EXPECT_EQ(GetFilterLimitCount(Doc().m_LimitNumberOfFilters), 4);
}

void DailyPathTest::TypeMasterPoints(const std::vector<std::pair<QString, QString>>& points)
{
    OpenEditor(CMorvaneApp::ID_EDIT_MASTER_POINTS);
    CEditMasterPoints* sheet = m_pApp->GetMasterPointEditor();
    ASSERT_NE(sheet, nullptr);
    CMasterPtEditGrid& grid = sheet->DesiredPage().Grid();
    int row = 0;
    for (const auto& [frequency, amplitude] : points)
    {
        ++row;
        TypePoint(grid, row, frequency, amplitude, row % 2 == 0);
    }
}

void DailyPathTest::TypePoint(CMasterPtEditGrid& grid, int row, const QString& frequency,
                              const QString& amplitude, bool bBackwards)
{
    CCellTexts expected = CellTexts(grid);
    ASSERT_LT(row, int(expected.size())) << "no row to type point " << row << " into";
    // A point on the "*" row numbers it and adds another "*" row.
    const std::vector<std::string> star = expected[std::size_t(row)];
    expected[std::size_t(row)] = {std::to_string(row), frequency.toStdString(),
                                  amplitude.toStdString()};
    if (star[0] == "*")
        expected.push_back(star);
    if (!bBackwards)
    {
        // Frequency, Tab, amplitude, Return.
        ClickCell(grid, row, 1);
        Type(frequency);
        Press(Qt::Key_Tab);
        Type(amplitude);
        Press(Qt::Key_Return);
    }
    else
    {
        // Amplitude, Shift+Tab, frequency, Return.
        ClickCell(grid, row, 2);
        Type(amplitude);
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        Type(frequency);
        Press(Qt::Key_Return);
    }
    CheckTyping(grid, expected, "master point " + std::to_string(row));
}

void DailyPathTest::TypeTolerances()
{
    CEditMasterPoints* sheet = m_pApp->GetMasterPointEditor();
    ASSERT_NE(sheet, nullptr);
    CDesiredResponseMasterPts& page = sheet->DesiredPage();
    const CCellTexts desired = CellTexts(page.Grid());
    struct
    {
        QLineEdit* edit;
        const char* button;
        const char* offset;
        CMasterPtEditGrid& grid;
    } tolerances[] = {
        {page.UpperOffsetEdit(), "Offset Upper Pts", "1.5", sheet->UpperPage().Grid()},
        {page.LowerOffsetEdit(), "Offset Lower Pts.", "-1.5", sheet->LowerPage().Grid()},
    };
    for (const auto& t : tolerances)
    {
        Click(*t.edit);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(t.offset);
        EXPECT_EQ(t.edit->text().toStdString(), t.offset);
        auto* button = page.findChild<QPushButton*>(t.button);
        ASSERT_NE(button, nullptr) << t.button;
        Click(*button);
        // The tolerance points: the desired ones moved by the offset.
        CCellTexts expected = {desired[0]};
        for (std::size_t r = 1; r < desired.size() && desired[r][0] != "*"; ++r)
            expected.push_back({desired[r][0], desired[r][1],
                                QString::number(QString::fromStdString(desired[r][2]).toDouble() +
                                                QString(t.offset).toDouble())
                                    .toStdString()});
        CCellTexts shown = CellTexts(t.grid);
        // A read-only tolerance grid has no "*" row; an editable one ends in one.
        if (shown.size() == expected.size() + 1 && shown.back()[0] == "*")
            expected.push_back(shown.back());
        ExpectCells(t.grid, expected, std::string(t.button));
    }
}

void DailyPathTest::GenerateCurvesAndCalculate()
{
    Choose(kGenerateCurves);
    EXPECT_TRUE(Doc().m_DesiredCurveFile.IsOn());
    Choose(kCalculate);
    // Stopped at the filter count the settings allow.
    EXPECT_EQ(Frame().GetStatusText(),
              "The maximum number of filters set by the user was reached.  Calculation ended.");
    const CDigEQFilterArray& calculated = Doc().m_CalculatedEQFilters;
    ASSERT_GT(calculated.GetSize(), 0);
    for (int i = 0; i < calculated.GetSize(); ++i)
        m_Calculated.push_back({calculated.GetAt(i)->GetGain(), calculated.GetAt(i)->GetBandwidth(),
                                calculated.GetAt(i)->GetCenterFrequency()});
}

void DailyPathTest::CopyGeneratedFilters()
{
    Choose(kCopyGeneratedFilters);
    ASSERT_NE(m_pApp->GetFilterEditor(), nullptr);
    EXPECT_TRUE(m_pApp->GetFilterEditor()->isVisible());
    const CFilterEditGrid& grid = FilterGrid(kKindEQ);
    // The generated filters, in their order, then an empty row named for the next filter
    // and the "*" row.
    ASSERT_EQ(grid.rowCount(), int(m_Calculated.size()) + 3);
    for (std::size_t i = 0; i < m_Calculated.size(); ++i)
    {
        const int r = int(i) + 1;
        // As six decimals write them.
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(SameCellValue(grid.GetTextMatrix(r, c + 1),
                                      std::to_string(m_Calculated[i][std::size_t(c)])))
                << "row " << r << ", column " << c + 1 << ": " << grid.GetTextMatrix(r, c + 1)
                << " for " << m_Calculated[i][std::size_t(c)];
    }
    const int empty = grid.rowCount() - 2;
    EXPECT_EQ(grid.GetTextMatrix(empty, 0), "EQ-" + std::to_string(empty));
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(grid.GetTextMatrix(empty, c), "") << "column " << c;
    EXPECT_EQ(grid.GetTextMatrix(grid.rowCount() - 1, 0), "*");
}

void DailyPathTest::TypeFilters()
{
    CFilterEditGrid& eq = FilterGrid(kKindEQ);
    const int gain = 1, bandwidth = 2, centre = 3, order = 6;
    CCellTexts expected = CellTexts(eq);
    const int nGenerated = int(m_Calculated.size());
    int nHighestOrder = 0;
    for (int r = 1; r <= nGenerated; ++r)
        nHighestOrder = std::max(nHighestOrder, int(eq.GetOutputOrder(r)));

    // A new peaking filter in the empty row after the generated ones: Gain, Tab, Bandwidth,
    // Tab, Center Frequency, Return, typed right after the filters were copied, before any
    // click: that row's Gain is the highlighted cell the editor opened with.
    const int row = nGenerated + 1;
    {
        SCOPED_TRACE("new filter typed with Tab, before any click");
        NewFilterRow(expected, row, "EQ-", nHighestOrder + 1, order);
        expected[row][gain] = "-3";
        expected[row][bandwidth] = "200";
        expected[row][centre] = "1000";
        ExpectTypingGoesTo(eq, row, gain);
        Type("-3");
        Press(Qt::Key_Tab);
        Type("200");
        Press(Qt::Key_Tab);
        Type("1000");
        Press(Qt::Key_Return);
        CheckTyping(eq, expected, "-3 Tab 200 Tab 1000 Return");
    }
    {
        // A bandwidth that is no number is refused and keeps the user in its cell, a click
        // elsewhere included; corrected there, it is taken.
        SCOPED_TRACE("refused bandwidth, then corrected");
        const std::string refusal =
            "Bandwidth of " + eq.GetTextMatrix(row, 0) + ": Please enter a number.";
        Answers().ExpectMessage(refusal);
        TypeIntoCell(eq, row, bandwidth, "wide");
        Answers().ExpectAllAnswered();
        ExpectCells(eq, expected, "\"wide\" refused");
        ExpectTypingKept(eq, "wide");
        Answers().ExpectMessage(refusal);
        ClickCell(eq, row, centre);
        Answers().ExpectAllAnswered();
        ExpectCells(eq, expected, "click beside the refused \"wide\"");
        ExpectTypingKept(eq, "wide");
        EXPECT_EQ(eq.currentColumn(), bandwidth) << "the click moved away from the refused cell";
        Type("150");
        Press(Qt::Key_Return);
        expected[row][bandwidth] = "150";
        CheckTyping(eq, expected, "\"wide\" corrected to 150");
    }
    {
        // Escape drops the typing and stays in the cell: the next typing lands there.
        SCOPED_TRACE("Escape");
        ClickCell(eq, 1, gain);
        Type("9");
        Press(Qt::Key_Escape);
        CheckTyping(eq, expected, "9 Escape");
        EXPECT_EQ(eq.currentRow(), 1);
        EXPECT_EQ(eq.currentColumn(), gain);
        Type("-1.5");
        Press(Qt::Key_Return);
        expected[1][gain] = "-1.5";
        CheckTyping(eq, expected, "-1.5 Return after Escape");
    }
    {
        SCOPED_TRACE("Shift+Tab");
        ClickCell(eq, row, centre);
        Type("1200");
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        Type("180");
        Press(Qt::Key_Return);
        expected[row][centre] = "1200";
        expected[row][bandwidth] = "180";
        CheckTyping(eq, expected, "1200 Shift+Tab 180 Return");
    }
    {
        // A high pass on its own page, reached by its tab.
        SCOPED_TRACE("Butterworth high pass");
        CUserCreatedFilters* sheet = m_pApp->GetFilterEditor();
        ClickTab(*sheet->tabBar(), "Butterworth-2HP");
        EXPECT_EQ(sheet->currentWidget(), &sheet->Page(kKindHPB));
        CFilterEditGrid& hp = FilterGrid(kKindHPB);
        CCellTexts pass = CellTexts(hp);
        const int hpRow = 1;
        NewFilterRow(pass, hpRow, "HPB-", nHighestOrder + 2, 3);
        pass[hpRow][1] = "35";
        // Typed right after the page is entered, before any click: into the cut frequency
        // of the page's first filter, the highlighted cell.
        ExpectTypingGoesTo(hp, hpRow, 1);
        Type("35");
        Press(Qt::Key_Return);
        CheckTyping(hp, pass, "35 Return");
        CheckTyping(eq, expected, "the peaking filters after the page change");
    }
    Shoot("typed_filters");
}

void DailyPathTest::DrawAndSave()
{
    Choose(kDrawFilters);
    EXPECT_TRUE(Doc().m_FiltersDrawnMode.IsOn());
    Shoot("drawn");
    // Every filter of the grids is drawn.
    auto* view = dynamic_cast<CFilterView*>(Doc().m_pFilterView);
    ASSERT_NE(view, nullptr);
    for (int kind = 0; kind < kFilterKindCount; ++kind)
    {
        m_SavedGrids.push_back(FilterRows(CellTexts(FilterGrid(kind))));
        for (std::size_t r = 1; r < m_SavedGrids.back().size(); ++r)
            EXPECT_NE(view->FindCurve(m_SavedGrids.back()[r][0]), nullptr)
                << m_SavedGrids.back()[r][0] << " is not drawn";
    }

    AnswerNextFileDialog(Path("design.par"));
    Choose(kSaveAsFilterParameters);
    EXPECT_TRUE(std::filesystem::exists(Path("design.par")));

    AnswerNextFileDialog(Path("design.flt"));
    Choose(kSaveAsFilterCoefficients);
    EXPECT_TRUE(std::filesystem::exists(Path("design.flt")));

    // The device data, generated from the grids, shown in its editor and taken with OK.
    Answers().Expect<QDialog>("the device data editor",
                              [](QDialog& dialog)
                              {
                                  EXPECT_EQ(dialog.windowTitle(), "Edit QZX2xxx Data");
                                  auto* text = dialog.findChild<QPlainTextEdit*>("DeviceDataText");
                                  ASSERT_NE(text, nullptr);
                                  EXPECT_TRUE(text->toPlainText().contains("!# EQ-"));
                                  for (auto* button : dialog.findChildren<QPushButton*>())
                                      if (button->text().remove('&') == "OK")
                                          Click(*button);
                              });
    AnswerNextFileDialog(Path("design.eq"));
    Choose(kSaveAsDeviceData);
    Answers().ExpectAllAnswered();
    EXPECT_TRUE(std::filesystem::exists(Path("design.eq")));
}

void DailyPathTest::ReadBackParameters()
{
    // Through the program's reader: the file holds the lines of the filters it reads as.
    CFilterLists lists;
    CFilterParameterFile file;
    std::string error;
    ASSERT_TRUE(file.OpenFile(Path("design.par"), lists, Doc().m_nSamplingFrequency, error))
        << error;
    EXPECT_EQ(ParameterText(lists), ReadFileBytes(Path("design.par")));

    // Opened again in the program: every grid as it was saved.
    AnswerNextFileDialog(Path("design.par"));
    Choose(kOpenFilterParameters);
    for (int kind = 0; kind < kFilterKindCount; ++kind)
    {
        const CCellTexts shown = FilterRows(CellTexts(FilterGrid(kind)));
        const CCellTexts& saved = m_SavedGrids[std::size_t(kind)];
        EXPECT_EQ(shown.size(), saved.size())
            << m_pApp->GetFilterEditor()->Page(kind).GetTabLabel();
        for (std::size_t r = 0; r < std::min(shown.size(), saved.size()); ++r)
            for (std::size_t c = 0; c < saved[r].size(); ++c)
                EXPECT_TRUE(SameCellValue(shown[r][c], saved[r][c]))
                    << m_pApp->GetFilterEditor()->Page(kind).GetTabLabel() << " (" << r << ", " << c
                    << "): \"" << shown[r][c] << "\" after opening the .par again, \""
                    << saved[r][c] << "\" when it was saved";
    }
}

void DailyPathTest::ReadBackCoefficients()
{
    CReadErrors errors;
    FilterCoeffFile file(&errors);
    std::string path = Path("design.flt");
    ASSERT_TRUE(file.OpenForRead(path));
    ASSERT_TRUE(file.Validate()) << ::testing::PrintToString(errors.texts);
    CMatrixPtrArray& b = m_FileB;
    CMatrixPtrArray& a = m_FileA;
    ASSERT_TRUE(file.SkipToNumeratorRows());
    for (int i = 0; i < file.GetRowCount(); ++i)
        file.ReadCoefficientRow(b);
    ASSERT_TRUE(file.SkipToDenominatorRows());
    for (int i = 0; i < file.GetRowCount(); ++i)
        file.ReadCoefficientRow(a);
    file.Close();
    // One biquad for every active filter of the grids: the generated peaking filters, the
    // one typed and the second-order high pass.
    const int nFilters = int(m_Calculated.size()) + 2;
    ASSERT_EQ(b.GetSize(), nFilters);
    ASSERT_EQ(a.GetSize(), nFilters);
    const double fs = Doc().m_nSamplingFrequency;
    const auto hasRow = [&](double f, double dB)
    {
        for (int i = 0; i < nFilters; ++i)
            if (std::abs(BiquadDb(Values(b.GetAt(i)), Values(a.GetAt(i)), f, fs) - dB) < 0.01)
                return true;
        return false;
    };
    // The filters typed, as typed: the peak of -3 dB at 1200 Hz, the high pass 3 dB down at
    // 35 Hz, the first generated filter's gain now -1.5 dB.
    EXPECT_TRUE(hasRow(1200.0, -3.0));
    EXPECT_TRUE(hasRow(35.0, -3.0103));
    EXPECT_TRUE(hasRow(m_Calculated[0][2], -1.5));
}

void DailyPathTest::ReadBackDeviceData()
{
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(CEqFile::ReadDeviceData(Path("design.eq"), EqDataRules(Doc().m_nSamplingFrequency),
                                        lines, error))
        << error;
    // The parameter lines are the filters of the parameter file.
    CFilterLists fromDevice;
    std::vector<std::string> messages;
    EXPECT_EQ(ParameterLinesToFilters(lines, fromDevice, Doc().m_nSamplingFrequency, &messages),
              int(m_Calculated.size()) + 2);
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    EXPECT_EQ(ParameterText(fromDevice), ReadFileBytes(Path("design.par")));

    // The registers hold the filters of the coefficient file, to the precision of their
    // words (a coefficient times 2^20, truncated): each register pair is one of the file's
    // rows.
    CMatrixPtrArray listA, listB;
    std::vector<std::string> refused;
    const int nPairs =
        CollectCoefficientLines(lines, RegisterCountOf(false), listA, listB, &refused);
    EXPECT_TRUE(refused.empty()) << ::testing::PrintToString(refused);
    EXPECT_EQ(nPairs, m_FileB.GetSize());
    const auto same = [](const mwMatrix& word, const mwMatrix& file)
    {
        const std::vector<double> w = Values(word), f = Values(file);
        if (w.size() != f.size())
            return false;
        for (std::size_t i = 0; i < w.size(); ++i)
            if (!(std::abs(w[i] - f[i]) < std::ldexp(1.0, -20)))
                return false;
        return true;
    };
    for (int i = 0; i < nPairs; ++i)
    {
        bool bFound = false;
        for (int k = 0; k < m_FileB.GetSize() && !bFound; ++k)
            bFound =
                same(listB.GetAt(i), m_FileB.GetAt(k)) && same(listA.GetAt(i), m_FileA.GetAt(k));
        EXPECT_TRUE(bFound) << "register pair " << i << " is none of the coefficient file's rows";
    }
}

void DailyPathTest::CalculateAgain()
{
    // With the filters of the grids fixed, the calculation finds others; they are left
    // uncopied.
    Choose(kCalculate);
    EXPECT_GT(Doc().m_CalculatedEQFilters.GetSize(), 0);
    EXPECT_TRUE(IsEnabledInMenu(kCopyGeneratedFilters));
}

void DailyPathTest::OpenSecondMeasurement()
{
    std::ofstream(Path("second.raw")) << SecondSpeakerText();
    // The shortcut of File > Open, in the main window; the design's unsaved files are left
    // unsaved.
    Click(*Frame().statusBar());
    Answers().Expect<CSaveFilesDlg>("Save Files Before Opening?",
                                    [](CSaveFilesDlg& dialog)
                                    {
                                        EXPECT_EQ(dialog.windowTitle(),
                                                  "Save Files Before Opening?");
                                        for (auto* button : dialog.findChildren<QPushButton*>())
                                            if (button->text().remove('&') == "No")
                                                Click(*button);
                                    });
    AnswerNextFileDialog(Path("second.raw"));
    Press(Qt::Key_O, Qt::ControlModifier);
    Answers().ExpectAllAnswered();
    EXPECT_EQ(Doc().m_RawFile.GetName(), Path("second.raw"));
    EXPECT_EQ(Doc().m_nRawPoints, 600);
    // Nothing of the first design's calculation is left to the second, nor the status
    // text that told how it ended.
    EXPECT_FALSE(IsEnabledInMenu(kCopyGeneratedFilters));
    EXPECT_EQ(Frame().GetStatusText(), "Open Raw Response File");
}

void DailyPathTest::ExitWithBothEditorsOpen()
{
    // Both editors are shown since the first design, the master point editor behind the
    // filter editor; each command brings its editor in front.
    OpenEditor(CMorvaneApp::ID_EDIT_FILTER_PARAMETERS);
    OpenEditor(CMorvaneApp::ID_EDIT_MASTER_POINTS);
    CEditMasterPoints* points = m_pApp->GetMasterPointEditor();
    ASSERT_NE(points, nullptr);
    EXPECT_TRUE(m_pApp->GetFilterEditor()->window()->isVisible());
    // A point of the new design: its master point file is unsaved.
    CMasterPtEditGrid& grid = points->DesiredPage().Grid();
    TypePoint(grid, grid.rowCount() - 1, "50", "84", false);
    Shoot("before_exit");

    const std::string profile = Path("profile.ini");
    EXPECT_FALSE(StampOf(profile).bExists) << "the profile was written before the exit";
    std::string master;
    Answers().Expect<CSaveFilesDlg>(
        "Save Files On Exit?",
        [&master](CSaveFilesDlg& dialog)
        {
            EXPECT_EQ(dialog.windowTitle(), "Save Files On Exit?");
            master = dialog.Name(CSaveFilesDlg::kMasterPoints)->text().toStdString();
            EXPECT_TRUE(dialog.Check(CSaveFilesDlg::kMasterPoints)->isChecked());
            for (auto* button : dialog.findChildren<QPushButton*>())
                if (button->text().remove('&') == "Yes")
                    Click(*button);
        });
    // File > Exit from the running event loop, as the program's main runs it.
    EXPECT_EQ(RunApplicationLoop(20, [this] { Choose(CMorvaneApp::ID_APP_EXIT); }), 0);
    Answers().ExpectAllAnswered();
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{});
    EXPECT_EQ(master, Path("second.mpt"));
    EXPECT_TRUE(std::filesystem::exists(Path("second.mpt")));
    const CFileStamp atReturn = StampOf(profile);
    // As the program's main ends.
    m_pApp->ExitInstance();
    const CFileStamp atEnd = StampOf(profile);
    ASSERT_TRUE(atEnd.bExists) << "the profile was not written";
    EXPECT_TRUE(!atReturn.bExists || atReturn == atEnd) << "the profile was written twice";
    CRecentFileList recent;
    recent.ReadFrom(CQtSettingsStore(profile, CRecentFileList::kSection));
    EXPECT_EQ(recent.Files(), (std::vector<std::string>{Path("second.raw"), Path("first.raw")}));
}

TEST_F(DailyPathTest, AUsersDayFromMeasurementToExit)
{
    std::ofstream(Path("first.raw")) << calculated_app::SpeakerFileText();
    // Each step under its own watchdog; a step that cannot go on ends the path (its fatal
    // failure says why).
    const auto step = [this](const char* name, auto run, int nSeconds = 30)
    {
        if (HasFatalFailure())
            return;
        SCOPED_TRACE(name);
        CStepWatchdog watchdog(name, nSeconds);
        run();
        Answers().ExpectAllAnswered();
    };
    step("open the first measurement", [&] { OpenMeasurement(Path("first.raw")); });
    step("log sample", [&] { LogSample(400); });
    step("settings", [&] { LimitTheDesign(); });
    step("desired master points",
         [&]
         {
             TypeMasterPoints(
                 {{"30", "85"}, {"100", "85"}, {"1000", "85"}, {"10000", "85"}, {"18000", "84"}});
         });
    step("tolerances", [&] { TypeTolerances(); });
    step(
        "generate and calculate", [&] { GenerateCurvesAndCalculate(); }, 120);
    Shoot("calculated");
    step("copy the generated filters", [&] { CopyGeneratedFilters(); });
    step("type filters", [&] { TypeFilters(); });
    step("draw and save", [&] { DrawAndSave(); });
    step("read the .par back", [&] { ReadBackParameters(); });
    step("read the .flt back", [&] { ReadBackCoefficients(); });
    step("read the device data back", [&] { ReadBackDeviceData(); });
    step(
        "calculate again", [&] { CalculateAgain(); }, 120);
    step("open the second measurement", [&] { OpenSecondMeasurement(); });
    step(
        "exit with both editors open", [&] { ExitWithBothEditorsOpen(); }, 60);
}
} // namespace
