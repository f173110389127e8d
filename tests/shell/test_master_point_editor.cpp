// The master point editor in the application window on the offscreen platform: master
// points typed into its grids become the desired and tolerance curves and a calculation
// runs on them; the tolerance pages follow the desired page; deletion keeps the grids
// aligned; an open cell edit never lands in another cell; the master point and filter
// parameter files give back the same grids and curves.
#include "tests/shell/MasterPointAppFixture.h"

#include "document/MorvaneSettings.h"
#include "filters/FilterLists.h"
#include "filters/FilterParameterFile.h"
#include "shell/QtSettingsStore.h"
#include "shell/dialogs/Settings.h"
#include "shell/dialogs/SettingsPage.h"
#include "shell/dialogs/SettingsRules.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/masterpoints/LowerToleranceMasterPoints.h"
#include "shell/masterpoints/UpperToleranceMasterPts.h"
#include "shell/ui/ResponseMDIChild.h"
#include "shell/views/FilterView.h"
#include "shell/views/MorvaneView.h"
#include "tests/shell/UserInput.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

namespace
{
// Copies every element of the matrix into a vector in the matrix's own order. An empty matrix
// gives an empty vector and skips CopyRealTo, so nothing is written through an empty vector's data
// pointer. The tests compare curves element by element through this.
std::vector<double> Values(const mwMatrix& m)
{
    std::vector<double> v(std::size_t(m.NumberOfElements()));
    if (!v.empty())
        m.CopyRealTo(v.data());
    return v;
}

// Reaches the response window's view through the document. The cast is dereferenced directly, so
// it relies on m_pResponseView being a CMorvaneView; the tests read its curves through it.
CMorvaneView& ResponseView(CMorvaneDoc& doc)
{
    return *dynamic_cast<CMorvaneView*>(doc.m_pResponseView);
}
} // namespace

// Follows one design from an empty editor to calculated filters. Generate Curves stays disabled
// until the desired grid holds points, both before the editor opens and right after.
TEST_F(MasterPointAppTest, TypedMasterPointsBecomeCurvesAndACalculationRunsOnThem)
{
    EXPECT_FALSE(m_pApp->GetCommandState(kGenerateCurves).bEnabled);
    CEditMasterPoints& sheet = OpenEditor();
    CMiniFrame& frame = *Frame().m_pMasterPtPropFrame;
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.windowTitle(), "Edit Master Points");
    ASSERT_EQ(sheet.count(), 3);
    EXPECT_EQ(sheet.tabText(0), "Desired Response Pts.");
    EXPECT_EQ(sheet.tabText(1), "Upper Tolerance Pts.");
    EXPECT_EQ(sheet.tabText(2), "Lower Tolerance Pts.");
    EXPECT_EQ(sheet.currentIndex(), 0);
    // The offset boxes show the document's tolerances. The tolerance grids add these offsets to
    // the desired amplitudes: point 3's -1 dB plus 3 gives 2.0 on the upper page, and 20 Hz's 0 dB
    // plus -3 gives the lower curve's first value of -3.0.
    EXPECT_EQ(sheet.DesiredPage().UpperOffsetEdit()->text(), "3");
    EXPECT_EQ(sheet.DesiredPage().LowerOffsetEdit()->text(), "-3");
    EXPECT_FALSE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());
    EXPECT_FALSE(m_pApp->GetCommandState(kGenerateCurves).bEnabled);

    // Typed out of frequency order; the "*" row moves down as rows are typed.
    CMasterPtEditGrid& desired = sheet.DesiredPage().Grid();
    // Five rows after three points: the header row, three data rows and the "*" row for a new
    // point. Column 0 numbers the points. Rows keep the order they were typed in, so 20000 Hz
    // stays in row 1.
    TypePoints(desired, {{"20000", "0"}, {"20", "0"}, {"1000", "-1"}});
    EXPECT_EQ(desired.GetRows(), 5);
    EXPECT_EQ(desired.GetTextMatrix(3, 0), "3");
    EXPECT_EQ(desired.GetTextMatrix(4, 0), "*");
    EXPECT_EQ(desired.GetTextMatrix(1, 1), "20000");
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());

    // The tolerance pages take the desired points with their offsets when shown.
    sheet.setCurrentIndex(1);
    CMasterPtEditGrid& upper = sheet.UpperPage().Grid();
    // Showing the upper page copies the three desired points into its grid.
    ASSERT_EQ(upper.GetDataRows(), 3);
    EXPECT_DOUBLE_EQ(upper.GetAmplitude(3), 2.0);
    sheet.setCurrentIndex(0);

    ASSERT_TRUE(m_pApp->GetCommandState(kGenerateCurves).bEnabled);
    ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
    EXPECT_TRUE(m_Messages.texts.empty());
    const std::vector<double> desiredDb = Values(m_pDoc->m_DesiredResponse);
    // The desired curve has 300 samples. It starts and ends at 0 dB because the 20 Hz and 20000 Hz
    // points are both 0 dB. It dips below -0.9 somewhere near the -1 dB point at 1000 Hz.
    ASSERT_EQ(desiredDb.size(), 300u);
    EXPECT_NEAR(desiredDb.front(), 0.0, 1e-9);
    EXPECT_NEAR(desiredDb.back(), 0.0, 1e-9);
    EXPECT_LT(*std::min_element(desiredDb.begin(), desiredDb.end()), -0.9);
    EXPECT_NEAR(Values(m_pDoc->m_LowerTolerance).front(), -3.0, 1e-9);
    // The lower page had not been shown: its grid was extended for the curves.
    EXPECT_EQ(sheet.LowerPage().Grid().GetDataRows(), 3);
    CMorvaneView& view = ResponseView(*m_pDoc);
    EXPECT_TRUE(view.m_DesiredCurve.IsVisible());
    EXPECT_EQ(view.m_DesiredCurve.GetName(), "Desired Response Curve");
    EXPECT_EQ(view.m_UpperBoundCurve.GetMasterPointCount(), 3);
    // Generating the curves marks the desired curve file as changed and enables copying the master
    // points back.
    EXPECT_TRUE(m_pDoc->m_DesiredCurveFile.m_ChangedMode.IsOn());
    EXPECT_TRUE(m_pApp->GetCommandState(kCopyMasterPoints).bEnabled);

    // The curves in the response window and the editor as the user sees them, for a
    // person to look at.
    m_pApp->m_pResponseMDI->resize(900, 500);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/master_point_curves.png"));
    frame.resize(560, 420);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/master_point_editor.png"));

    // Calculate is enabled only now that curves exist. It fills the calculated EQ filters and
    // reports completion in the status bar.
    ASSERT_TRUE(m_pApp->GetCommandState(kCalculate).bEnabled);
    ASSERT_TRUE(m_pApp->ExecuteCommand(kCalculate));
    EXPECT_FALSE(m_pDoc->m_CalculatedEQFilters.IsEmpty());
    EXPECT_EQ(Frame().GetStatusText(), "Calculation Completed");

    // The curves' master points come back into the grids, in the curves' order.
    ASSERT_TRUE(m_pApp->ExecuteCommand(kCopyMasterPoints));
    // After the copy, the rows are in ascending frequency: 20 Hz in row 1 and 20000 Hz in row 3.
    // Row 2 of the upper grid is now 1000 Hz, at -1 + 3 = 2.0.
    EXPECT_DOUBLE_EQ(desired.GetFrequency(1), 20.0);
    EXPECT_DOUBLE_EQ(desired.GetFrequency(3), 20000.0);
    EXPECT_DOUBLE_EQ(upper.GetAmplitude(2), 2.0);
}

// The editor's frame must fit all three tab titles as it first opens. The tab bar uses no scroll
// buttons, no tab's right edge passes the bar's width, and the bar is at least as wide as its size
// hint.
TEST_F(MasterPointAppTest, TheEditorOpensWideEnoughForItsTabs)
{
    OpenEditor();
    CMiniFrame& frame = *Frame().m_pMasterPtPropFrame;
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        frame.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/master_point_editor_as_opened.png"));
    const QTabWidget& sheet = *frame.GetSheet();
    const QTabBar& tabs = *sheet.tabBar();
    EXPECT_FALSE(sheet.usesScrollButtons());
    for (int i = 0; i < sheet.count(); ++i)
        EXPECT_LE(tabs.tabRect(i).right(), tabs.width()) << sheet.tabText(i).toStdString();
    EXPECT_GE(tabs.width(), tabs.sizeHint().width());
}

TEST_F(MasterPointAppTest, TooFewPointsChangeNoCurveAndSayWhy)
{
    CEditMasterPoints& sheet = OpenEditor();
    // Two points, both at 100 Hz, produce a single message naming the desired page. The desired
    // response stays empty, its curve stays hidden and its curve file stays off.
    TypePoints(sheet.DesiredPage().Grid(), {{"100", "0"}, {"100", "2"}});
    ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
    ASSERT_EQ(m_Messages.texts.size(), 1u);
    EXPECT_NE(m_Messages.texts[0].find("Desired Response Pts."), std::string::npos);
    EXPECT_EQ(m_pDoc->m_DesiredResponse.NumberOfElements(), 0);
    EXPECT_FALSE(ResponseView(*m_pDoc).m_DesiredCurve.IsVisible());
    EXPECT_FALSE(m_pDoc->m_DesiredCurveFile.IsOn());
}

TEST_F(MasterPointAppTest, ValueCellsTakeOnlyNumbersAndGenerateSaysWhatItCannotUse)
{
    CEditMasterPoints& sheet = OpenEditor();
    CMasterPtEditGrid& desired = sheet.DesiredPage().Grid();
    TypePoints(desired, {{"100", "0"}, {"1000", "-2"}});
    ASSERT_TRUE(m_Messages.texts.empty());
    // Frequencies are bounded from 0.001 to 10000000 and amplitudes from -1000 to 1000. Text that
    // does not read as a finite double, such as "nan", "inf" or the overflowing "1e400", gets the
    // plain number message. "1e308" is finite, so it gets the frequency range message instead.
    const char* const kNumber = "Please enter a number.";
    const char* const kFrequency = "Please enter a number between 0.001 and 10000000.";
    const char* const kAmplitude = "Please enter a number between -1000 and 1000.";
    const struct
    {
        // Column 1 is the frequency and column 2 the amplitude. Row 3 is the "*" row after two
        // points, so a refusal there still names point 3.
        int nRow;
        int nCol;
        const char* text;
        const char* message;
    } refused[] = {
        {1, 1, "xyz", kNumber},
        {2, 2, "-2 dB", kNumber},
        // A cell names a decimal comma as a box does, and both readings of a comma that may
        // separate thousands.
        {1, 2, "1,5",
         "\"1,5\" has a decimal comma; please enter the number with a decimal point: 1.5."},
        {1, 1, "1,000",
         "\"1,000\" has a comma; please enter the number with a decimal point and without "
         "thousands separators: 1.000 where its comma is a decimal comma, or 1000 where it "
         "separates thousands."},
        {3, 1, "abc", kNumber},
        {1, 1, "nan", kNumber},
        {2, 2, "inf", kNumber},
        {1, 2, "1e400", kNumber},
        {1, 1, "1e308", kFrequency},
        {2, 1, "0.0009", kFrequency},
        {2, 1, "0", kFrequency},
        {1, 1, "10000001", kFrequency},
        {1, 2, "1e300", kAmplitude},
        {2, 2, "-1000.5", kAmplitude}};
    // Each refused text must give exactly one message, prefixed with the cell's column name and
    // point number. It must leave the cell's earlier text in place.
    for (const auto& r : refused)
    {
        const std::string before = desired.GetTextMatrix(r.nRow, r.nCol);
        m_Messages.texts.clear();
        Type(desired, r.nRow, r.nCol, r.text);
        const std::string cell = std::string(r.nCol == 1 ? "Frequency" : "Amplitude") +
                                 " of point " + std::to_string(r.nRow) + ": ";
        EXPECT_EQ(m_Messages.texts, std::vector<std::string>{cell + r.message}) << r.text;
        EXPECT_EQ(desired.GetTextMatrix(r.nRow, r.nCol), before) << r.text;
        ExpectTypingKeptThenDrop(desired, r.text);
    }
    // The tolerance grids' cells as well.
    sheet.setCurrentIndex(1);
    CMasterPtEditGrid& upper = sheet.UpperPage().Grid();
    m_Messages.texts.clear();
    Type(upper, 2, 2, "high");
    EXPECT_EQ(m_Messages.texts,
              std::vector<std::string>{std::string("Amplitude of point 2: ") + kNumber});
    EXPECT_DOUBLE_EQ(upper.GetAmplitude(2), 1.0);
    ExpectTypingKeptThenDrop(upper, "high");
    m_Messages.texts.clear();
    Type(upper, 2, 2, "1e300");
    EXPECT_EQ(m_Messages.texts,
              std::vector<std::string>{std::string("Amplitude of point 2: ") + kAmplitude});
    EXPECT_DOUBLE_EQ(upper.GetAmplitude(2), 1.0);
    ExpectTypingKeptThenDrop(upper, "1e300");
    // The edges themselves are taken.
    m_Messages.texts.clear();
    // The range ends themselves, 1000 dB and 0.001 Hz, are accepted without a message. Point 2 is
    // then typed back to 1 dB at 1000 Hz so the later curves use the earlier point.
    Type(upper, 2, 2, "1000");
    Type(upper, 2, 1, "0.001");
    EXPECT_TRUE(m_Messages.texts.empty());
    Type(upper, 2, 2, "1");
    Type(upper, 2, 1, "1000");
    sheet.setCurrentIndex(0);

    // A point with a frequency and no amplitude would be left out of the curve: nothing
    // changes, and the message names the point and its page.
    Type(desired, 3, 1, "5000");
    m_Messages.texts.clear();
    ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
    ASSERT_EQ(m_Messages.texts.size(), 1u);
    EXPECT_NE(m_Messages.texts[0].find("Incomplete point 3 in \"Desired Response Pts.\"."),
              std::string::npos)
        << m_Messages.texts[0];
    EXPECT_EQ(m_pDoc->m_DesiredResponse.NumberOfElements(), 0);
    EXPECT_FALSE(ResponseView(*m_pDoc).m_DesiredCurve.IsVisible());
    // Completed, the three points become the curve.
    Type(desired, 3, 2, "-4");
    m_Messages.texts.clear();
    ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
    EXPECT_TRUE(m_Messages.texts.empty());
    EXPECT_EQ(ResponseView(*m_pDoc).m_DesiredCurve.GetMasterPointCount(), 3);
}

TEST_F(MasterPointAppTest, DeletionsAndClearingKeepTheGridsAlignedAndMarkTheDocument)
{
    CEditMasterPoints& sheet = OpenEditor();
    CMasterPtEditGrid& desired = sheet.DesiredPage().Grid();
    TypePoints(desired, {{"100", "0"}, {"200", "1"}, {"300", "2"}});
    // Showing each tolerance page once copies the three points into both tolerance grids, so the
    // deletions below have rows there to keep aligned.
    sheet.setCurrentIndex(1);
    sheet.setCurrentIndex(2);
    sheet.setCurrentIndex(0);
    std::vector<std::string> asked;
    desired.m_AskDeletion = [&asked](const std::string& point)
    {
        asked.push_back(point);
        return true;
    };
    // The changed flag is cleared so the check that follows proves the deletion itself set it.
    m_pDoc->m_MasterPointFile.m_ChangedMode.TurnOff();
    // The current row is another: the row clicked is asked about.
    desired.setCurrentCell(3, 1);
    user_input::ClickCell(desired, 1, 1, Qt::RightButton);
    EXPECT_EQ(asked, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());
    // Point 1 keeps its blanked row, in the tolerance grids too.
    EXPECT_EQ(desired.GetTextMatrix(1, 1), " ");
    EXPECT_TRUE(sheet.UpperPage().Grid().AreValuesEmpty(1));
    EXPECT_TRUE(sheet.LowerPage().Grid().AreValuesEmpty(1));
    user_input::ClickCell(desired, 2, 1, Qt::RightButton);
    EXPECT_EQ(sheet.UpperPage().Grid().GetDataRows(), 2);
    EXPECT_DOUBLE_EQ(sheet.LowerPage().Grid().GetAmplitude(2), -1.0);

    // A right click on a tolerance grid does nothing.
    CMasterPtEditGrid& lower = sheet.LowerPage().Grid();
    // The recorder is also set on the lower grid. The count staying at two after the right click
    // shows that the tolerance grid neither asks nor deletes.
    lower.m_AskDeletion = [&asked](const std::string& point)
    {
        asked.push_back(point);
        return true;
    };
    sheet.setCurrentIndex(2);
    user_input::ClickCell(lower, 2, 1, Qt::RightButton);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(lower.GetDataRows(), 2);

    // Clear asks first.
    std::vector<std::string> questions;
    bool answer = false;
    // A "no" to the clear question leaves both data rows. A "yes" empties the grids, leaving three
    // rows on the desired grid and two on the lower grid, and marks the points changed.
    sheet.m_Ask = [&](const std::string& question)
    {
        questions.push_back(question);
        return answer;
    };
    QPushButton* clear = sheet.DesiredPage().findChild<QPushButton*>("Clear");
    clear->click();
    EXPECT_EQ(questions, (std::vector<std::string>{"Do you want to clear all the Master Points?"}));
    EXPECT_EQ(desired.GetDataRows(), 2);
    answer = true;
    m_pDoc->m_MasterPointFile.m_ChangedMode.TurnOff();
    clear->click();
    EXPECT_EQ(desired.GetRows(), 3);
    EXPECT_EQ(lower.GetRows(), 2);
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());
}

TEST_F(MasterPointAppTest, AnOpenCellEditNeverLandsInAnotherCell)
{
    CEditMasterPoints& sheet = OpenEditor();
    CMasterPtEditGrid& desired = sheet.DesiredPage().Grid();
    TypePoints(desired, {{"100", "0"}, {"200", "1"}, {"300", "2"}});
    // Deletion is approved without asking so DeleteRowAsked runs straight through.
    desired.m_AskDeletion = [](const std::string&) { return true; };

    // An edit open on row 3 when row 2 is deleted: committed first, then the row moves.
    desired.setCurrentCell(3, 2);
    // A key press with text but no key code, sent to the grid, opens a cell editor holding that
    // text.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "7");
    QCoreApplication::sendEvent(&desired, &key);
    ASSERT_TRUE(desired.IsEditing());
    // The open edit on row 3 is committed before row 2 goes. Its "7" then moves up with its row,
    // which is the 300 Hz point now in row 2.
    EXPECT_TRUE(desired.DeleteRowAsked(2));
    EXPECT_FALSE(desired.IsEditing());
    EXPECT_EQ(desired.GetTextMatrix(2, 2), "7");
    EXPECT_DOUBLE_EQ(desired.GetFrequency(2), 300.0);

    // An edit whose row is gone is dropped.
    desired.setCurrentCell(2, 2);
    QCoreApplication::sendEvent(&desired, &key);
    ASSERT_TRUE(desired.IsEditing());
    // Removing the edited row directly makes EndCellEdit drop the edit. Row 2 is now the "*" row
    // and stays empty.
    desired.removeRow(2);
    desired.EndCellEdit();
    EXPECT_FALSE(desired.IsEditing());
    EXPECT_EQ(desired.GetTextMatrix(2, 2), "");

    // Reading a file drops an open edit rather than writing it into the new points.
    const std::string path = Path("points.mpt");
    // The file has a "Desired Response" heading and two points as frequency, amplitude lines.
    std::ofstream(path) << "Desired Response\n50, 5\n60, 6\n";
    desired.setCurrentCell(1, 2);
    QCoreApplication::sendEvent(&desired, &key);
    ASSERT_TRUE(desired.IsEditing());
    m_Dialogs.answers = {path};
    ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenMasterPoints));
    // After the load, ending the edit does not write the "9". Point 1 keeps the file's 5 dB, and
    // the freshly read points do not count as changed.
    desired.EndCellEdit();
    EXPECT_EQ(desired.GetAmplitude(1), 5.0);
    EXPECT_FALSE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());
}

TEST_F(MasterPointAppTest, OffsetsTypedOnTheDesiredPageAloneGoBackToTheDocument)
{
    CEditMasterPoints& sheet = OpenEditor();
    CDesiredResponseMasterPts& page = sheet.DesiredPage();
    // A change made in the settings while the page shows stays when the page is left.
    m_pDoc->m_dUpperToleranceDb = 4.5;
    sheet.setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(m_pDoc->m_dUpperToleranceDb, 4.5);
    sheet.setCurrentIndex(0);
    EXPECT_EQ(page.UpperOffsetEdit()->text(), "4.5");

    // Typed offsets go into the document when the page is left.
    TypePoints(page.Grid(), {{"100", "0"}, {"1000", "0"}});
    // Selecting the box's text and typing "-" then "2" replaces it. Leaving for the lower page
    // stores -2 in the document. The lower grid's point 1 becomes 0 + -2.
    page.LowerOffsetEdit()->setFocus();
    page.LowerOffsetEdit()->selectAll();
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, "-");
    QKeyEvent two(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
    QCoreApplication::sendEvent(page.LowerOffsetEdit(), &minus);
    QCoreApplication::sendEvent(page.LowerOffsetEdit(), &two);
    sheet.setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(m_pDoc->m_dLowerToleranceDb, -2.0);
    EXPECT_DOUBLE_EQ(sheet.LowerPage().Grid().GetAmplitude(1), -2.0);

    // "Offset Upper Pts" rebuilds the upper grid, dropping its hand edits.
    sheet.setCurrentIndex(1);
    // A hand edit of 9 survives a round trip through another tab. The tolerance pages do not
    // rebuild just because they are shown again.
    Type(sheet.UpperPage().Grid(), 2, 2, "9");
    EXPECT_DOUBLE_EQ(sheet.UpperPage().Grid().GetAmplitude(2), 9.0);
    sheet.setCurrentIndex(2);
    sheet.setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(sheet.UpperPage().Grid().GetAmplitude(2), 9.0);
    sheet.setCurrentIndex(0);
    m_pDoc->m_MasterPointFile.m_ChangedMode.TurnOff();
    // The button rebuilds the upper grid from the desired points: point 2's 0 dB plus 4.5. It
    // drops the hand-typed 9 and marks the points changed.
    page.findChild<QPushButton*>("Offset Upper Pts")->click();
    EXPECT_DOUBLE_EQ(sheet.UpperPage().Grid().GetAmplitude(2), 4.5);
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());

    // A tolerance page that takes new desired points marks them unsaved too.
    Type(page.Grid(), 3, 1, "5000");
    Type(page.Grid(), 3, 2, "1");
    m_pDoc->m_MasterPointFile.m_ChangedMode.TurnOff();
    sheet.setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(sheet.LowerPage().Grid().GetAmplitude(3), -1.0);
    EXPECT_TRUE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());
}

// The tolerance offsets are bounded by the one rule of the settings sheet, with its
// message, whichever way they come in: leaving the desired page, its offset buttons, a
// command that takes the editor's edits, the settings sheet and the profile. A refused
// offset keeps the typing in its box, selected, the page current, and the document's
// tolerance and the tolerance grid as they were.
TEST_F(MasterPointAppTest, OffsetsAreBoundedAsTheSettingsSheetBoundsThem)
{
    CEditMasterPoints& sheet = OpenEditor();
    CDesiredResponseMasterPts& page = sheet.DesiredPage();
    TypePoints(page.Grid(), {{"100", "0"}, {"1000", "-2"}});
    // Upper offsets must lie from 0 to 100 and lower offsets from -100 to 0, both ends included. A
    // null message marks a case that must be accepted. Empty text, "abc" and the overflowing
    // "1e400" get the plain number message.
    const char* const kUpper = "Please enter a number between 0 and 100.";
    const char* const kLower = "Please enter a number between -100 and 0.";
    const char* const kNumber = "Please enter a number.";
    const struct
    {
        bool bUpper;
        const char* text;
        const char* message; // null: taken
    } cases[] = {
        {true, "1e300", kUpper},    {true, "-50", kUpper},    {true, "150", kUpper},
        {true, "100.0001", kUpper}, {true, "abc", kNumber},   {true, "1e400", kNumber},
        {false, "-150", kLower},    {false, "5", kLower},     {false, "-1e300", kLower},
        {false, "", kNumber},       {true, "100", nullptr},   {true, "0", nullptr},
        {true, "4.5", nullptr},     {false, "-100", nullptr}, {false, "-0.5", nullptr},
    };
    // The three ways are in the order they are tried. Their numbers 0, 1 and 2 label each failure
    // together with the typed text.
    enum EWay
    {
        kLeavingThePage,
        kOffsetButton,
        kGeneratingCurves,
    };
    for (const auto& c : cases)
        for (const EWay way : {kLeavingThePage, kOffsetButton, kGeneratingCurves})
        {
            const std::string what = std::string(c.text) + " way " + std::to_string(way);
            // Each try starts from the same state: tolerances of 3 and -3 pushed into both grids
            // by their buttons. The recorded tolerance and point-1 amplitude are what a refusal
            // must leave unchanged.
            sheet.setCurrentIndex(0);
            m_pDoc->m_dUpperToleranceDb = 3.0;
            m_pDoc->m_dLowerToleranceDb = -3.0;
            page.findChild<QPushButton*>("Offset Upper Pts")->click();
            page.findChild<QPushButton*>("Offset Lower Pts.")->click();
            QLineEdit* box = c.bUpper ? page.UpperOffsetEdit() : page.LowerOffsetEdit();
            CMasterPtEditGrid& tolerance =
                c.bUpper ? sheet.UpperPage().Grid() : sheet.LowerPage().Grid();
            double& kept = c.bUpper ? m_pDoc->m_dUpperToleranceDb : m_pDoc->m_dLowerToleranceDb;
            const double before = kept;
            const double amplitude = tolerance.GetAmplitude(1);
            box->setText(c.text); // as the user's typing does
            box->setModified(true);
            m_Messages.texts.clear();
            // Each way as the user takes it: a click on the tab, the button or the toolbar's
            // Grid to Curves.
            if (way == kLeavingThePage)
            {
                auto* tabs = sheet.findChild<QTabBar*>();
                QTest::mouseClick(tabs, Qt::LeftButton, {},
                                  tabs->tabRect(c.bUpper ? 1 : 2).center());
            }
            else if (way == kOffsetButton)
                QTest::mouseClick(page.findChild<QPushButton*>(c.bUpper ? "Offset Upper Pts"
                                                                        : "Offset Lower Pts."),
                                  Qt::LeftButton);
            else
                QTest::mouseClick(Frame().findChild<QToolBar*>()->widgetForAction(
                                      Frame().GetCommandAction(kGenerateCurves)),
                                  Qt::LeftButton);
            if (c.message)
            {
                const std::string label = c.bUpper ? "Upper Tolerance Pts. Offset in db: "
                                                   : "Lower Tolerance Pts. Offset in db: ";
                EXPECT_EQ(m_Messages.texts, std::vector<std::string>{label + c.message}) << what;
                EXPECT_EQ(kept, before) << what;
                EXPECT_EQ(box->text().toStdString(), c.text) << what;
                EXPECT_TRUE(box->isModified()) << what;
                EXPECT_EQ(tolerance.GetAmplitude(1), amplitude) << what;
                if (way == kLeavingThePage)
                {
                    EXPECT_EQ(sheet.currentIndex(), 0) << what;
                    EXPECT_EQ(box->selectedText().toStdString(), c.text) << what;
                }
                // The modified flag is cleared so the next case starts with a box the user has not
                // typed in.
                box->setModified(false);
            }
            else
            {
                // Accepted text is stored as its parsed value. Only the offset button rebuilds the
                // grid on the spot, so only that way checks point 1's amplitude, which is 0 dB
                // plus the offset.
                EXPECT_TRUE(m_Messages.texts.empty()) << what;
                EXPECT_EQ(kept, std::stod(c.text)) << what;
                if (way == kOffsetButton)
                {
                    EXPECT_EQ(tolerance.GetAmplitude(1), std::stod(c.text)) << what;
                }
            }
        }

    // The settings sheet refuses the same texts with the same messages, and a profile holding
    // them is held to the same bounds.
    for (const auto& c : cases)
    {
        const std::string what = c.text;
        m_pDoc->m_dUpperToleranceDb = 3.0;
        m_pDoc->m_dLowerToleranceDb = -3.0;
        // The constructor and field numbers pick the settings sheet and its tolerance fields as
        // the application lays them out. bUpper chooses between the upper and lower field.
        CSettings settings(132, m_pDoc, nullptr, 1);
        CSettingsSheetValues values;
        m_pDoc->FillSettingsSheet(values);
        settings.SetValues(values);
        QLineEdit* field = settings.GetPage(1)->Edit(c.bUpper ? 1022 : 1021);
        field->setText(c.text);
        m_Messages.texts.clear();
        // OnApply succeeds exactly for the accepted cases. Its messages carry the sheet's own
        // labels but the same texts as the editor's.
        EXPECT_EQ(settings.OnApply(), c.message == nullptr) << what;
        const std::string label = c.bUpper ? "Upper Tolerance db: " : "Lower Tolerance db: ";
        EXPECT_EQ(m_Messages.texts, c.message ? std::vector<std::string>{label + c.message}
                                              : std::vector<std::string>{})
            << what;

        CMorvaneSettings read;
        {
            // The store lives only inside the braces, so it is gone before the value is checked.
            // Whatever text the profile holds, the value read must fall in the tolerance range.
            CQtSettingsStore profile(Path("tolerance.ini"), CMorvaneSettings::kSection);
            profile.WriteText(c.bUpper ? "UpperTolerance" : "LowerTolerance", c.text);
            read.ReadFrom(profile, "/");
        }
        const double value = c.bUpper ? read.m_dUpperTolerance : read.m_dLowerTolerance;
        EXPECT_TRUE(ToleranceRange(c.bUpper).Contains(value)) << what << ": " << value;
    }
}

TEST_F(MasterPointAppTest, AnEditStillOpenIsSavedWithTheFile)
{
    CEditMasterPoints& sheet = OpenEditor();
    CMasterPtEditGrid& desired = sheet.DesiredPage().Grid();
    TypePoints(desired, {{"100", "0"}});
    desired.setCurrentCell(1, 2);
    // The first key goes to the grid and opens a cell editor. The second goes to that editor,
    // leaving "-6" still being typed when the save runs.
    for (const char* key : {"-", "6"})
    {
        QWidget* target = desired.IsEditing() ? static_cast<QWidget*>(&desired.CellEdit())
                                              : static_cast<QWidget*>(&desired);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(target, &press);
    }
    ASSERT_TRUE(desired.IsEditing());
    m_Dialogs.answers = {Path("open.mpt")};
    ASSERT_TRUE(m_pApp->ExecuteCommand(kSaveAsMasterPoints));
    std::ifstream file(Path("open.mpt"));
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // Saving writes the unfinished edit as point 1's amplitude. Each point is written as a
    // frequency and an amplitude with six decimals.
    EXPECT_NE(text.find("100.000000, -6.000000"), std::string::npos) << text;
}

TEST_F(MasterPointAppTest, MasterPointFilesGiveBackTheSameGridsAndCurves)
{
    // Save Master Points is enabled only once the editor exists.
    EXPECT_FALSE(m_pApp->GetCommandState(kSaveMasterPoints).bEnabled);
    CEditMasterPoints& sheet = OpenEditor();
    EXPECT_TRUE(m_pApp->GetCommandState(kSaveMasterPoints).bEnabled);
    TypePoints(sheet.DesiredPage().Grid(), {{"20", "1"}, {"500", "-2"}, {"20000", "0"}});
    sheet.setCurrentIndex(1);
    // Upper point 2 is set by hand to 3.25 instead of its offset value of 1. The file must keep
    // tolerance points that differ from the offsets, not rebuild them.
    Type(sheet.UpperPage().Grid(), 2, 2, "3.25");
    sheet.setCurrentIndex(0);
    ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
    m_Dialogs.answers = {Path("design.mpt")};
    ASSERT_TRUE(m_pApp->ExecuteCommand(kSaveAsMasterPoints));
    // Save As adopts the chosen name and clears the changed flag.
    EXPECT_EQ(m_pDoc->m_MasterPointFile.GetName(), Path("design.mpt"));
    EXPECT_FALSE(m_pDoc->m_MasterPointFile.m_ChangedMode.IsOn());
    const std::vector<std::string> grids[] = {Texts(sheet.DesiredPage().Grid()),
                                              Texts(sheet.UpperPage().Grid()),
                                              Texts(sheet.LowerPage().Grid())};
    const std::vector<double> curves[] = {Values(m_pDoc->m_DesiredResponse),
                                          Values(m_pDoc->m_UpperTolerance),
                                          Values(m_pDoc->m_LowerTolerance)};

    // Every grid is cleared, the desired response is emptied and the editor is closed. This way
    // nothing from the first design can make the comparison pass.
    sheet.m_Ask = [](const std::string&) { return true; };
    sheet.DesiredPage().findChild<QPushButton*>("Clear")->click();
    m_pDoc->m_DesiredResponse = mwMatrix();
    Frame().m_pMasterPtPropFrame->close();
    m_Dialogs.answers.push_back(Path("design.mpt"));
    ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenMasterPoints));
    // Opening the file reopens the editor on its desired page.
    EXPECT_TRUE(Frame().m_pMasterPtPropFrame->isVisible());
    EXPECT_EQ(sheet.currentIndex(), 0);
    // The grids' texts match the saved ones cell for cell. The regenerated curves match element
    // for element.
    EXPECT_EQ(Texts(sheet.DesiredPage().Grid()), grids[0]);
    EXPECT_EQ(Texts(sheet.UpperPage().Grid()), grids[1]);
    EXPECT_EQ(Texts(sheet.LowerPage().Grid()), grids[2]);
    ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
    EXPECT_EQ(Values(m_pDoc->m_DesiredResponse), curves[0]);
    EXPECT_EQ(Values(m_pDoc->m_UpperTolerance), curves[1]);
    EXPECT_EQ(Values(m_pDoc->m_LowerTolerance), curves[2]);
}

TEST_F(MasterPointAppTest, ParameterFilesGiveBackTheSameGridsAndCurves)
{
    // Save Parameters stays disabled while no parameter file has been chosen.
    EXPECT_FALSE(m_pApp->GetCommandState(kSaveParameters).bEnabled);
    ASSERT_TRUE(m_pApp->ExecuteCommand(CMorvaneApp::ID_EDIT_FILTER_PARAMETERS));
    CUserCreatedFilters& filters = *m_pApp->GetFilterEditor();
    // Row 1 is filled on the EQ page and on the NT page. Switching pages before saving stores each
    // page's typing in the document.
    Type(filters.Page(kKindEQ).Grid(), 1, 1, "-4");
    Type(filters.Page(kKindEQ).Grid(), 1, 2, "200");
    Type(filters.Page(kKindEQ).Grid(), 1, 3, "1000");
    filters.setCurrentWidget(&filters.Page(kKindNT));
    Type(filters.Page(kKindNT).Grid(), 1, 1, "50");
    Type(filters.Page(kKindNT).Grid(), 1, 2, "3000");
    filters.setCurrentWidget(&filters.Page(kKindEQ));
    ASSERT_TRUE(m_pApp->GetCommandState(kSaveAsParameters).bEnabled);
    m_Dialogs.answers = {Path("design.par")};
    ASSERT_TRUE(m_pApp->ExecuteCommand(kSaveAsParameters));
    EXPECT_EQ(m_pDoc->m_ParameterFile.GetName(), Path("design.par"));
    ASSERT_TRUE(m_pApp->ExecuteCommand(kDrawFilters));
    // Drawing the filters gives two labels, one for each typed filter.
    const std::vector<std::string> labels = m_pDoc->m_DrawnLabels;
    ASSERT_EQ(labels.size(), 2u);
    // The filters of every page.
    const auto filterRows = [&filters](int kind)
    {
        const CFilterEditGrid& grid = filters.Page(kind).Grid();
        return Texts(grid, grid.OrderedRows());
    };
    std::vector<std::vector<std::string>> grids;
    for (int kind = 0; kind < kFilterKindCount; ++kind)
        grids.push_back(filterRows(kind));
    auto& filterView = *dynamic_cast<CFilterView*>(m_pDoc->m_pFilterView);
    const std::vector<double> before = Values(m_pDoc->m_ModifiedResponse);

    filters.m_Ask = [](const std::string&) { return true; };
    ASSERT_TRUE(filters.ClearAllGrids());
    Frame().m_pPropFrame->close();
    m_Dialogs.answers.push_back(Path("design.par"));
    ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenParameters));
    EXPECT_TRUE(Frame().m_pPropFrame->isVisible());
    for (int kind = 0; kind < kFilterKindCount; ++kind)
        EXPECT_EQ(filterRows(kind), grids[std::size_t(kind)]) << kind;
    // Drawing again gives the same labels and the same modified response. The filter view holds
    // the two curves.
    ASSERT_TRUE(m_pApp->ExecuteCommand(kDrawFilters));
    EXPECT_EQ(m_pDoc->m_DrawnLabels, labels);
    EXPECT_EQ(Values(m_pDoc->m_ModifiedResponse), before);
    EXPECT_EQ(filterView.GetCurves().size(), 2u);
}

TEST_F(MasterPointAppTest, LoadedFiltersReachEveryPageOfAnOpenEditor)
{
    // The file holds other filters than the editor shows on its current page.
    {
        // The file is written directly and holds an EQ labelled 5 and a notch labelled 3. These
        // differ from the single EQ-1 the editor will show.
        CFilterLists lists;
        CDigEQFilterParams eq;
        eq.m_Gain = mwMatrix(-2.0);
        eq.m_Bandwidth = mwMatrix(100.0);
        eq.m_CenterFrequency = mwMatrix(2000.0);
        eq.m_SampleRate = mwMatrix(48000.0);
        CDigEQFilter* pEQ = lists.m_EQFilters.Add(std::make_unique<CDigEQFilter>());
        pEQ->SetParameters(eq);
        pEQ->SetLabelNumber(5);
        pEQ->SetOutputOrder(3);
        CDigNotchParams notch;
        notch.m_Bandwidth = mwMatrix(80.0);
        notch.m_CutFrequency = mwMatrix(6000.0);
        notch.m_SampleRate = mwMatrix(48000.0);
        CDigNotch* pNotch = lists.m_NotchFilters.Add(std::make_unique<CDigNotch>());
        pNotch->SetParameters(notch);
        pNotch->SetLabelNumber(3);
        pNotch->SetOutputOrder(4);
        std::string error;
        ASSERT_TRUE(CFilterParameterFile().SaveFile(Path("other.par"), lists, error)) << error;
    }
    ASSERT_TRUE(m_pApp->ExecuteCommand(CMorvaneApp::ID_EDIT_FILTER_PARAMETERS));
    CUserCreatedFilters& filters = *m_pApp->GetFilterEditor();
    CFilterEditGrid& eq = filters.Page(kKindEQ).Grid();
    Type(eq, 1, 1, "6");
    ASSERT_EQ(eq.GetName(1), "EQ-1");
    // An edit left open is dropped by the load.
    eq.setCurrentCell(1, 2);
    // A key press with text but no key code opens a cell editor holding "9".
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, "9");
    QCoreApplication::sendEvent(&eq, &key);
    ASSERT_TRUE(eq.IsEditing());

    m_Dialogs.answers = {Path("other.par")};
    ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenParameters));
    // The load closes the edit without writing it. Both pages show the file's labels: EQ-5 and
    // NT-3.
    EXPECT_FALSE(eq.IsEditing());
    EXPECT_EQ(eq.GetName(1), "EQ-5");
    EXPECT_EQ(filters.Page(kKindNT).Grid().GetName(1), "NT-3");
    // Leaving the page writes what it shows: the loaded filters.
    filters.setCurrentWidget(&filters.Page(kKindNT));
    ASSERT_EQ(m_pDoc->m_FilterLists.m_EQFilters.GetSize(), 1);
    EXPECT_EQ(m_pDoc->m_FilterLists.m_EQFilters.GetAt(0)->GetLabel(), "EQ-5");

    // Reading device data into the grids refills every page the same way.
    filters.setCurrentWidget(&filters.Page(kKindEQ));
    // Device data lines with a "!# Filter Parameters" heading and one EQ line. The generated mode
    // is turned on before the replace command runs.
    m_pDoc->m_DeviceDataLines = {"!# Filter Parameters\r\n",
                                 "!# EQ-9, 1.000000, 2.000000, 900.000000, No, Yes, 1\r\n"};
    m_pDoc->m_EqFileStatus.m_GeneratedMode.TurnOn();
    ASSERT_TRUE(m_pApp->ExecuteCommand(CDeviceDataCommands::kReplaceGridWithDeviceData));
    // The replace command refills every page, not only the current one. The EQ page shows EQ-9,
    // the notch page no longer shows NT-3, and leaving the EQ page writes the single EQ-9.
    EXPECT_EQ(eq.GetName(1), "EQ-9");
    EXPECT_EQ(filters.Page(kKindNT).Grid().GetName(1), "NT-1");
    filters.setCurrentWidget(&filters.Page(kKindNT));
    ASSERT_EQ(m_pDoc->m_FilterLists.m_EQFilters.GetSize(), 1);
    EXPECT_EQ(m_pDoc->m_FilterLists.m_EQFilters.GetAt(0)->GetLabel(), "EQ-9");
}

TEST_F(MasterPointAppTest, NewCurvesQuestionHasItsCaption)
{
    CEditMasterPoints& sheet = OpenEditor();
    TypePoints(sheet.DesiredPage().Grid(), {{"20", "0"}, {"20000", "0"}});
    ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
    std::string caption;
    // OnModal scripts the next message box. The box's title is recorded, then Escape closes it.
    // Unscript removes the script once the command has run.
    OnModal<QMessageBox>(
        [&caption](QMessageBox& box)
        {
            caption = box.windowTitle().toStdString();
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&box, &escape);
        });
    ASSERT_TRUE(m_pApp->ExecuteCommand(32804));
    Unscript();
    EXPECT_EQ(caption, "Verify Creation of New Desired Response Curves");
    // Escape is No: the curves stay.
    EXPECT_FALSE(ResponseView(*m_pDoc).IsNewCurveModeOn());
    EXPECT_TRUE(m_pDoc->m_DesiredCurveFile.IsOn());
}

TEST_F(MasterPointAppTest, EditorCommandsStopWithoutAnEditor)
{
    // The sheet factory returns null, so the editor can never be created. The open command still
    // returns true, but no editor appears, the file name is not adopted and Save Master Points
    // stays disabled.
    Frame().SetSheetFactory(CMainFrame::kMasterPointEditor, [] { return nullptr; });
    const std::string path = Path("points.mpt");
    std::ofstream(path) << "Desired Response\n50, 5\n60, 6\n";
    m_Dialogs.answers = {path};
    ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenMasterPoints));
    EXPECT_EQ(m_pApp->GetMasterPointEditor(), nullptr);
    EXPECT_NE(m_pDoc->m_MasterPointFile.GetName(), path);
    EXPECT_FALSE(m_pApp->GetCommandState(kSaveMasterPoints).bEnabled);
}
