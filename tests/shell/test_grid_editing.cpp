// Every edit grid of the program edited as a spreadsheet is, through key and mouse events
// that go where Qt sends them: typing starts an edit of the current cell; Return, Tab and
// Shift+Tab take it and move; a click on another cell takes it and moves there; Escape
// drops it and stays. A refused edit keeps the user in its cell with the typing until it
// is corrected or dropped: a click elsewhere or a page change tells why again and moves
// nowhere; a command that reads the grid or gives it new contents tells it once, says that
// the cell keeps its last value and goes on. A key with Ctrl held types nothing.
// After each sequence every cell of the grid is checked, and what the grid writes through
// to.
#include "tests/shell/MasterPointAppFixture.h"

#include "device/DeviceDataCommands.h"
#include "document/ResponseCurves.h"
#include "filters/FilterGridTransfer.h"
#include "shell/dialogs/SaveFilesDlg.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/masterpoints/LowerToleranceMasterPoints.h"
#include "shell/masterpoints/UpperToleranceMasterPts.h"
#include "shell/views/FilterView.h"
#include "shell/views/MorvaneView.h"
#include "tests/document/CalculationFixture.h"
#include "tests/shell/GraphPixels.h"
#include "tests/shell/UserInput.h"

#include <QDir>
#include <QPushButton>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

namespace
{
// One thing the user does.
struct CStep
{
    enum EKind
    {
        kClick,
        kDoubleClick,
        kType,
        kKey,
        kPage,    // a click on the tab of another page
        kCommand, // a command of the main window that reads the grid
        kReplace, // a command of the main window that gives the grid new contents: a file
                  // of other values opened into it
        kOwnPage, // a click on the tab of the grid's own page, when another is current
    } kind;
    int r = 0;
    int c = 0;
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

CStep Click(int r, int c)
{
    return {CStep::kClick, r, c, {}};
}
CStep DoubleClick(int r, int c)
{
    return {CStep::kDoubleClick, r, c, {}};
}
CStep Type(const char* text)
{
    return {CStep::kType, 0, 0, text};
}
CStep Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {CStep::kKey, 0, 0, {}, key, modifiers};
}
const CStep kTab = Key(Qt::Key_Tab);
const CStep kShiftTab = Key(Qt::Key_Tab, Qt::ShiftModifier);
const CStep kReturn = Key(Qt::Key_Return);
const CStep kEscape = Key(Qt::Key_Escape);
const CStep kDown = Key(Qt::Key_Down);
const CStep kPage = {CStep::kPage, 0, 0, {}};
const CStep kCommand = {CStep::kCommand, 0, 0, {}};
const CStep kReplace = {CStep::kReplace, 0, 0, {}};
const CStep kOwnPage = {CStep::kOwnPage, 0, 0, {}};
const CStep kCtrlD = Key(Qt::Key_D, Qt::ControlModifier);
const CStep kCtrlTab = Key(Qt::Key_Tab, Qt::ControlModifier);
const CStep kCtrlShiftTab = Key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);

// A sequence and what it leaves: the cells it changes, the current cell, the typing still
// open (null for none), how many messages it told, whether another page is current and
// whether the grid holds the other file's values (kReplace) before the changes. Column 1
// takes "20" and column 2 "1.5" in every grid; "abc" is no number.
struct CSequence
{
    const char* name;
    std::vector<CStep> steps;
    std::vector<std::tuple<int, int, const char*>> changed;
    int r;
    int c;
    const char* open;
    int nMessages;
    bool bOtherPage = false;
    bool bReplaced = false;
};

const CSequence kSequences[] = {
    {"Tab",
     {Click(1, 1), Type("20"), kTab, Type("1.5"), kReturn},
     {{1, 1, "20"}, {1, 2, "1.5"}},
     2,
     1,
     nullptr,
     0},
    {"ShiftTab",
     {Click(1, 2), Type("1.5"), kShiftTab, Type("20"), kReturn},
     {{1, 2, "1.5"}, {1, 1, "20"}},
     2,
     2,
     nullptr,
     0},
    {"Return",
     {Click(1, 1), Type("20"), kReturn, Type("30"), kReturn},
     {{1, 1, "20"}, {2, 1, "30"}},
     3,
     1,
     nullptr,
     0},
    {"ReturnOpensTheCellsText",
     {Click(2, 2), kReturn, Type("1.5"), kReturn},
     {{2, 2, "1.5"}},
     3,
     2,
     nullptr,
     0},
    {"Click",
     {Click(1, 1), Type("20"), Click(2, 2), Type("1.5"), kReturn},
     {{1, 1, "20"}, {2, 2, "1.5"}},
     3,
     2,
     nullptr,
     0},
    {"DoubleClickOpensTheCellsText",
     {DoubleClick(2, 2), Type("1.5"), kReturn},
     {{2, 2, "1.5"}},
     3,
     2,
     nullptr,
     0},
    {"Down",
     {Click(1, 1), Type("20"), kDown, Type("30"), kReturn},
     {{1, 1, "20"}, {2, 1, "30"}},
     3,
     1,
     nullptr,
     0},
    {"Escape", {Click(1, 1), Type("20"), kEscape}, {}, 1, 1, nullptr, 0},
    {"EscapeThenTyping",
     {Click(1, 1), Type("20"), kEscape, Type("30"), kReturn},
     {{1, 1, "30"}},
     2,
     1,
     nullptr,
     0},
    {"RefusedThenTab", {Click(1, 1), Type("abc"), kTab}, {}, 1, 1, "abc", 1},
    {"RefusedThenTabCorrected",
     {Click(1, 1), Type("abc"), kTab, Type("20"), kTab, Type("1.5"), kReturn},
     {{1, 1, "20"}, {1, 2, "1.5"}},
     2,
     1,
     nullptr,
     1},
    {"RefusedThenShiftTab", {Click(1, 2), Type("abc"), kShiftTab}, {}, 1, 2, "abc", 1},
    {"RefusedThenReturn", {Click(1, 2), Type("abc"), kReturn}, {}, 1, 2, "abc", 1},
    {"RefusedThenReturnCorrected",
     {Click(1, 2), Type("abc"), kReturn, Type("1.5"), kReturn},
     {{1, 2, "1.5"}},
     2,
     2,
     nullptr,
     1},
    {"RefusedThenClick", {Click(1, 2), Type("abc"), kReturn, Click(1, 1)}, {}, 1, 2, "abc", 2},
    {"RefusedThenClickAndTyping",
     {Click(1, 2), Type("abc"), kReturn, Click(1, 1), Type("1.5"), kReturn},
     {{1, 2, "1.5"}},
     2,
     2,
     nullptr,
     2},
    {"RefusedThenDoubleClick",
     {Click(1, 2), Type("abc"), kReturn, DoubleClick(2, 1)},
     {},
     1,
     2,
     "abc",
     2},
    {"RefusedThenDown", {Click(1, 2), Type("abc"), kDown}, {}, 1, 2, "abc", 1},
    {"RefusedThenEscape", {Click(1, 1), Type("abc"), kReturn, kEscape}, {}, 1, 1, nullptr, 1},
    {"RefusedThenEscapeAndTyping",
     {Click(1, 1), Type("abc"), kReturn, kEscape, Type("20"), kReturn},
     {{1, 1, "20"}},
     2,
     1,
     nullptr,
     1},
    {"OpenEditThenPageChange",
     {Click(1, 1), Type("20"), kPage},
     {{1, 1, "20"}},
     1,
     1,
     nullptr,
     0,
     true},
    {"RefusedThenPageChange", {Click(1, 1), Type("abc"), kReturn, kPage}, {}, 1, 1, "abc", 2},
    // Ctrl+Tab and Ctrl+Shift+Tab, which change the page, tell a refusal and leave the typing
    // where it stands.
    {"RefusedThenCtrlTab", {Click(1, 1), Type("abc"), kCtrlTab}, {}, 1, 1, "abc", 1},
    {"RefusedThenCtrlTabAndTyping",
     {Click(1, 1), Type("abc"), kCtrlTab, Type("20"), kReturn},
     {{1, 1, "20"}},
     2,
     1,
     nullptr,
     1},
    {"RefusedThenCtrlShiftTab", {Click(1, 2), Type("abc"), kCtrlShiftTab}, {}, 1, 2, "abc", 1},
    {"RefusedThenPageChangeAndTyping",
     {Click(1, 1), Type("abc"), kReturn, kPage, Type("20"), kReturn},
     {{1, 1, "20"}},
     2,
     1,
     nullptr,
     2},
    {"OpenEditThenCommand", {Click(1, 1), Type("20"), kCommand}, {{1, 1, "20"}}, 1, 1, nullptr, 0},
    {"RefusedThenCommand", {Click(1, 1), Type("abc"), kReturn, kCommand}, {}, 1, 1, nullptr, 2},
    {"RefusedThenCommandAndTyping",
     {Click(1, 1), Type("abc"), kReturn, kCommand, Click(1, 1), Type("20"), kReturn},
     {{1, 1, "20"}},
     2,
     1,
     nullptr,
     2},
    // A command that gives the grid new contents takes the open edit into its cell first,
    // then fills the grid: no typing is left open over another value, none is dropped in
    // silence.
    {"OpenEditThenReplacement",
     {Click(1, 2), Type("1.5"), kReplace, kOwnPage, Click(1, 2)},
     {},
     1,
     2,
     nullptr,
     0,
     false,
     true},
    {"OpenEditThenReplacementAndTyping",
     {Click(1, 2), Type("1.5"), kReplace, kOwnPage, Click(1, 2), Type("20"), kReturn},
     {{1, 2, "20"}},
     2,
     2,
     nullptr,
     0,
     false,
     true},
    {"RefusedThenReplacement",
     {Click(1, 1), Type("abc"), kReturn, kReplace, kOwnPage, Click(1, 1)},
     {},
     1,
     1,
     nullptr,
     2,
     false,
     true},
    {"RefusedThenReplacementAndTyping",
     {Click(1, 1), Type("abc"), kReturn, kReplace, kOwnPage, Click(2, 1), Type("20"), kReturn},
     {{2, 1, "20"}},
     3,
     1,
     nullptr,
     2,
     false,
     true},
    // Given new contents (another file, the page entered again, which fills it from its
    // list) the grid keeps the cell the user had: typed before any click, the value goes
    // there. A command that only reads the grid leaves the cell as it was.
    {"ReplacementKeepsTheCellForTyping",
     {Click(2, 2), kReplace, kOwnPage, Type("1.5"), kReturn},
     {{2, 2, "1.5"}},
     3,
     2,
     nullptr,
     0,
     false,
     true},
    {"PageChangeKeepsTheCellForTyping",
     {Click(2, 2), kPage, kOwnPage, Type("1.5"), kReturn},
     {{2, 2, "1.5"}},
     3,
     2,
     nullptr,
     0},
    {"CommandKeepsTheCellForTyping",
     {Click(2, 1), kCommand, Type("20"), kReturn},
     {{2, 1, "20"}},
     3,
     1,
     nullptr,
     0},
    // A key with Ctrl held is a command, even where it carries a letter: it opens no edit,
    // and what is typed next is the cell's text.
    {"CtrlLetterTypesNothing", {Click(1, 1), kCtrlD}, {}, 1, 1, nullptr, 0},
    {"CtrlLetterThenTyping",
     {Click(1, 1), kCtrlD, Type("20"), kReturn},
     {{1, 1, "20"}},
     2,
     1,
     nullptr,
     0},
    // Shift types.
    {"ShiftLetterTypes",
     {Click(1, 1), Key(Qt::Key_A, Qt::ShiftModifier), kReturn},
     {},
     1,
     1,
     "a",
     1},
};

void PrintTo(const CSequence& sequence, std::ostream* os)
{
    *os << sequence.name;
}

// The kinds of grid.
enum EGrid
{
    kEQGrid,
    kDesiredGrid,
    kUpperGrid,
    kLowerGrid,
};

const char* GridName(EGrid grid)
{
    const char* const names[] = {"EQFilters", "DesiredPoints", "UpperPoints", "LowerPoints"};
    return names[grid];
}

class GridEditingTest : public MasterPointAppTest
{
protected:
    // The grid with three filled rows, shown and focused in its active editor. What the
    // grid holds once the other file (kReplace) is opened into it goes to m_Replaced.
    void Open(EGrid kind)
    {
        m_Kind = kind;
        if (kind == kEQGrid)
        {
            std::ofstream(Path("three.par")) << "EQ-1, -6.5, 1, 100, Yes, Yes, 1\n"
                                                "EQ-2, 3, 2, 1000, Yes, No, 2\n"
                                                "EQ-3, -2, 0.5, 10000, Yes, No, 3\n";
            std::ofstream(Path("other.par")) << "EQ-1, 4, 3, 200, No, Yes, 1\n"
                                                "EQ-2, -1, 0.7, 2000, Yes, Yes, 2\n";
            ReplaceContents();
            m_Replaced = user_input::CellTexts(m_pApp->GetFilterEditor()->Page(kKindEQ).Grid());
            AnswerNextFileDialog(Path("three.par"));
            ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenParameters));
            CUserCreatedFilters& sheet = *m_pApp->GetFilterEditor();
            m_pSheet = &sheet;
            m_pPage = &sheet.Page(kKindEQ);
            m_pOtherPage = &sheet.Page(kKindHPB);
            m_pGrid = &sheet.Page(kKindEQ).Grid();
            m_pCells = &sheet.Page(kKindEQ).Grid();
        }
        else
        {
            std::ofstream(Path("three.mpt")) << "Desired Response\n100, 0\n1000, -2\n10000, 1\n"
                                                "Upper Tolerance\n100, 3\n1000, 1\n10000, 4\n"
                                                "Lower Tolerance\n100, -3\n1000, -5\n10000, -2\n";
            std::ofstream(Path("other.mpt")) << "Desired Response\n50, 1\n500, -1\n5000, 2\n"
                                                "Upper Tolerance\n50, 4\n500, 2\n5000, 5\n"
                                                "Lower Tolerance\n50, -2\n500, -4\n5000, -1\n";
            const int nPage = kind - kDesiredGrid;
            ReplaceContents();
            CEditMasterPoints& sheet = *m_pApp->GetMasterPointEditor();
            CMasterPointPage* const pages[] = {&sheet.DesiredPage(), &sheet.UpperPage(),
                                               &sheet.LowerPage()};
            m_Replaced = user_input::CellTexts(pages[nPage]->Grid());
            AnswerNextFileDialog(Path("three.mpt"));
            ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenMasterPoints));
            m_pSheet = &sheet;
            m_pPage = pages[nPage];
            m_pOtherPage = pages[(nPage + 1) % 3];
            m_pGrid = &pages[nPage]->Grid();
            m_pCells = &pages[nPage]->Grid();
        }
        if (m_pSheet->currentWidget() != m_pPage)
            user_input::ClickTab(*m_pSheet, m_pSheet->indexOf(m_pPage));
        ASSERT_EQ(m_pSheet->currentWidget(), m_pPage);
        user_input::FocusInActiveWindow(*m_pGrid);
        m_Messages.texts.clear();
    }

    // The other file of the grid's kind opened into the grid by its command.
    void ReplaceContents()
    {
        AnswerNextFileDialog(Path(m_Kind == kEQGrid ? "other.par" : "other.mpt"));
        ASSERT_TRUE(
            m_pApp->ExecuteCommand(m_Kind == kEQGrid ? kOpenParameters : kOpenMasterPoints));
    }

    void Do(const CStep& step)
    {
        switch (step.kind)
        {
        case CStep::kClick:
            user_input::ClickCell(*m_pGrid, step.r, step.c);
            break;
        case CStep::kDoubleClick:
            user_input::DoubleClickCell(*m_pGrid, step.r, step.c);
            break;
        case CStep::kType:
            user_input::Type(step.text);
            break;
        case CStep::kKey:
            user_input::Press(step.key, step.modifiers);
            break;
        case CStep::kPage:
            user_input::ClickTab(*m_pSheet, m_pSheet->indexOf(m_pOtherPage));
            break;
        case CStep::kCommand:
            ASSERT_TRUE(m_pApp->ExecuteCommand(m_Kind == kEQGrid ? kDrawFilters : kGenerateCurves));
            break;
        case CStep::kReplace:
            ReplaceContents();
            break;
        case CStep::kOwnPage:
            if (m_pSheet->currentWidget() != m_pPage)
                user_input::ClickTab(*m_pSheet, m_pSheet->indexOf(m_pPage));
            break;
        }
    }

    // A click on a button of the page shown.
    static void ClickButton(QWidget& page, const char* name)
    {
        auto* button = page.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    // A click on the filter's curve in the filter view, in the graphical edit mode that the
    // command turns on, where the curve lies farthest from 0 dB; the mark's confirmation
    // (and the grid's, for a deletion) is answered with OK.
    void ClickFilterCurve(int nModeCommand, const std::string& label)
    {
        auto* view = dynamic_cast<CFilterView*>(m_pDoc->m_pFilterView);
        ASSERT_NE(view, nullptr);
        if (!m_pApp->GetCommandState(nModeCommand).bChecked)
        {
            ASSERT_TRUE(m_pApp->ExecuteCommand(nModeCommand));
        }
        view->m_Confirm = [](EConfirmMark, const std::string&) { return true; };
        m_pApp->GetFilterEditor()->Page(kKindEQ).Grid().m_AskDeletion = [](const std::string&)
        { return true; };
        view->repaint();
        const CCurve* curve = view->FindCurve(label);
        ASSERT_NE(curve, nullptr) << label;
        long nFarthest = 0;
        for (long i = 0; i < curve->GetTotalPoints(); ++i)
            if (std::fabs(curve->m_pDblPt[i].y) > std::fabs(curve->m_pDblPt[nFarthest].y))
                nFarthest = i;
        const CPoint pixel = PixelOfPoint(view->GetGraph(), *curve, nFarthest);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(pixel.x, pixel.y));
    }

    // The document's EQ list holds the filter rows of the grid.
    void ExpectListAsGrid()
    {
        const CFilterEditGrid& grid = *dynamic_cast<CFilterEditGrid*>(m_pGrid);
        const CDigEQFilterArray& list = m_pDoc->m_FilterLists.m_EQFilters;
        const std::vector<int> rows = grid.OrderedRows();
        ASSERT_EQ(list.GetSize(), int(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            const CDigEQFilter& filter = *list.GetAt(int(i));
            EXPECT_EQ(filter.GetLabel(), grid.GetName(rows[i]));
            EXPECT_EQ(filter.GetGain(), grid.GetGain(rows[i]));
            EXPECT_EQ(filter.GetBandwidth(), grid.GetBandwidth(rows[i]));
            EXPECT_EQ(filter.GetCenterFrequency(), grid.GetCenterFrequency(rows[i]));
        }
    }
    // The page's curve was built from the grid's points.
    void ExpectCurveAsGrid()
    {
        CMorvaneView& view = *dynamic_cast<CMorvaneView*>(m_pDoc->m_pResponseView);
        const CCurve* const curves[] = {&view.m_DesiredCurve, &view.m_UpperBoundCurve,
                                        &view.m_LowerBoundCurve};
        const CCurve& curve = *curves[m_Kind - kDesiredGrid];
        const std::vector<CDoublePoint> points =
            CurvePoints(*dynamic_cast<CMasterPtEditGrid*>(m_pGrid));
        ASSERT_EQ(curve.GetMasterPointCount(), int(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
        {
            EXPECT_NEAR(std::pow(10.0, curve.GetMasterPoint(int(i)).x), points[i].x, 1e-9);
            EXPECT_DOUBLE_EQ(curve.GetMasterPoint(int(i)).y, points[i].y);
        }
    }
    // What the grid writes through to, once the typing is dropped: the page is left (the
    // filter lists) or the curves are generated (the master points).
    void ExpectWrittenThrough()
    {
        if (m_pGrid->IsEditing())
            user_input::Press(Qt::Key_Escape);
        if (m_Kind == kEQGrid)
        {
            if (m_pSheet->currentWidget() == m_pPage)
                user_input::ClickTab(*m_pSheet, m_pSheet->indexOf(m_pOtherPage));
            ASSERT_NE(m_pSheet->currentWidget(), m_pPage);
            ExpectListAsGrid();
        }
        else
        {
            ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves));
            ExpectCurveAsGrid();
        }
    }

    EGrid m_Kind = kEQGrid;
    QTabWidget* m_pSheet = nullptr;
    QWidget* m_pPage = nullptr;
    QWidget* m_pOtherPage = nullptr;
    CEditGridWidget* m_pGrid = nullptr;
    CGridCells* m_pCells = nullptr;
    std::vector<std::vector<std::string>> m_Replaced;
};

class GridSequenceTest : public GridEditingTest,
                         public ::testing::WithParamInterface<std::tuple<EGrid, CSequence>>
{
};

class GridNewEntryRowTest : public GridEditingTest, public ::testing::WithParamInterface<EGrid>
{
};

TEST_P(GridSequenceTest, LeavesEveryCellAsTheUserTypedIt)
{
    const auto& [kind, sequence] = GetParam();
    Open(kind);
    auto expected = sequence.bReplaced ? m_Replaced : user_input::CellTexts(*m_pGrid);
    for (const auto& [r, c, text] : sequence.changed)
        expected[std::size_t(r)][std::size_t(c)] = text;
    for (std::size_t i = 0; i < sequence.steps.size(); ++i)
    {
        SCOPED_TRACE("after step " + std::to_string(i + 1));
        Do(sequence.steps[i]);
        if (m_pSheet->currentWidget() == m_pPage)
            user_input::ExpectTypingGoesToTheCurrentCell(*m_pGrid);
    }
    EXPECT_EQ(user_input::CellTexts(*m_pGrid), expected);
    EXPECT_EQ(m_pGrid->currentRow(), sequence.r);
    EXPECT_EQ(m_pGrid->currentColumn(), sequence.c);
    EXPECT_EQ(m_pSheet->currentWidget() != m_pPage, sequence.bOtherPage);
    EXPECT_EQ(m_pGrid->IsEditing(), sequence.open != nullptr);
    if (sequence.open)
    {
        EXPECT_EQ(m_pGrid->CellEdit().text(), sequence.open);
        EXPECT_EQ(m_pGrid->CellEdit().selectedText(), sequence.open);
    }
    ASSERT_EQ(int(m_Messages.texts.size()), sequence.nMessages);
    for (std::size_t i = 0; i < m_Messages.texts.size(); ++i)
    {
        EXPECT_NE(m_Messages.texts[i].find("Please enter a number."), std::string::npos)
            << m_Messages.texts[i];
        // A command that reads the grid or gives it new contents says what it read.
        const bool bCommand =
            i + 1 == m_Messages.texts.size() &&
            std::any_of(sequence.steps.begin(), sequence.steps.end(),
                        [](const CStep& s)
                        { return s.kind == CStep::kCommand || s.kind == CStep::kReplace; });
        EXPECT_EQ(m_Messages.texts[i].find("keeps its last value") != std::string::npos, bCommand)
            << m_Messages.texts[i];
    }
    ExpectWrittenThrough();
}

// Typing into the new-entry row makes it a row of the grid's own (a filter named and
// ordered, a point numbered) with a new-entry row after it. Escape used to leave that row
// behind, empty: a filter of no values that Draw and every writer then refused, a point
// without values. Escape gives it all back; typing again makes the row as the first typing
// did, with the name and output order the first typing would have given.
TEST_P(GridNewEntryRowTest, EscapeGivesTheNewEntryRowBack)
{
    Open(GetParam());
    const int nEntry = m_pGrid->rowCount() - 1;
    const auto before = user_input::CellTexts(*m_pGrid);
    const int nOrderBefore = CFilterGridRows::GetNextOutputOrder();
    user_input::ClickCell(*m_pGrid, nEntry, 1);
    user_input::Type("20");
    user_input::Press(Qt::Key_Escape);
    EXPECT_EQ(user_input::CellTexts(*m_pGrid), before);
    EXPECT_EQ(m_pGrid->currentRow(), nEntry);
    EXPECT_EQ(m_pGrid->currentColumn(), 1);
    EXPECT_FALSE(m_pGrid->IsEditing());

    user_input::Type("30");
    user_input::Press(Qt::Key_Tab);
    user_input::Type("1.5");
    user_input::Press(Qt::Key_Return);
    const auto after = user_input::CellTexts(*m_pGrid);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after[std::size_t(nEntry)][0],
              (GetParam() == kEQGrid ? "EQ-" : "") + std::to_string(nEntry));
    EXPECT_TRUE(user_input::SameCellValue(after[std::size_t(nEntry)][1], "30"));
    EXPECT_TRUE(user_input::SameCellValue(after[std::size_t(nEntry)][2], "1.5"));
    if (GetParam() == kEQGrid)
    {
        EXPECT_EQ(m_pApp->GetFilterEditor()->Page(kKindEQ).Grid().GetOutputOrder(nEntry),
                  nOrderBefore + 1);
    }
    EXPECT_EQ(after.back()[0], "*");
    EXPECT_TRUE(m_Messages.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(EditableGrids, GridNewEntryRowTest,
                         ::testing::Values(kEQGrid, kDesiredGrid),
                         [](const ::testing::TestParamInfo<EGrid>& info)
                         { return std::string(GridName(info.param)); });

INSTANTIATE_TEST_SUITE_P(EveryGrid, GridSequenceTest,
                         ::testing::Combine(::testing::Values(kEQGrid, kDesiredGrid, kUpperGrid,
                                                              kLowerGrid),
                                            ::testing::ValuesIn(kSequences)),
                         [](const ::testing::TestParamInfo<GridSequenceTest::ParamType>& info) {
                             return std::string(GridName(std::get<0>(info.param))) + "_" +
                                    std::get<1>(info.param).name;
                         });
} // namespace

namespace
{
// The typing of the examples, on a new filter row and a new point: Tab used to
// move twice and leave the focus on the hidden editor, so that what came after it went
// nowhere.
TEST_F(GridEditingTest, TypingAfterTabReachesTheNextCell)
{
    ASSERT_TRUE(m_pApp->ExecuteCommand(CMorvaneApp::ID_EDIT_FILTER_PARAMETERS));
    CFilterEditGrid& filters = m_pApp->GetFilterEditor()->Page(kKindEQ).Grid();
    user_input::FocusInActiveWindow(filters);
    user_input::ClickCell(filters, 1, 1);
    user_input::TypeAcross({"-3", "200", "1000"});
    using CRows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(user_input::CellTexts(filters),
              (CRows{{"Filter", "Gain in DB", "Bandwidth", "Center Frequency", "Active",
                      "Modifiable", "Output Order"},
                     {"EQ-1", "-3", "200", "1000", "Yes", "No", "1"},
                     {"*", "", "", "", "Yes", "No", ""}}));
    // Return went down to where the Tabs began: the next filter is typed the same way.
    EXPECT_EQ(filters.currentRow(), 2);
    EXPECT_EQ(filters.currentColumn(), 1);
    user_input::ExpectTypingGoesToTheCurrentCell(filters);

    CEditMasterPoints& points = OpenEditor();
    CMasterPtEditGrid& desired = points.DesiredPage().Grid();
    user_input::FocusInActiveWindow(desired);
    user_input::ClickCell(desired, 1, 1);
    user_input::TypeAcross({"30", "75"});
    EXPECT_EQ(user_input::CellTexts(desired),
              (CRows{{"Point", "Frequency", "Amplitude"}, {"1", "30", "75"}, {"*", "", ""}}));
    EXPECT_TRUE(m_Messages.texts.empty());
}

// Right after an editor opens or a page is entered, before any click, every grid has a
// current cell, highlighted, with the keyboard: the first value cell of its entry row (the
// empty row of the next filter, the new-point row, row 1 of a tolerance grid) or, once the
// user has been in the grid, the cell the user had. Typing goes into it; it used to go
// nowhere until a click.
TEST_F(GridEditingTest, TypingBeforeAnyClickGoesIntoACell)
{
    const auto filterGrid = [this](int kind) -> CEditGridWidget&
    { return m_pApp->GetFilterEditor()->Page(kind).Grid(); };
    const auto pointGrid = [this](int nPage) -> CEditGridWidget&
    {
        CEditMasterPoints& sheet = *m_pApp->GetMasterPointEditor();
        CMasterPointPage* const pages[] = {&sheet.DesiredPage(), &sheet.UpperPage(),
                                           &sheet.LowerPage()};
        return pages[nPage]->Grid();
    };
    // Opens the editor by its command, as the menu does, and waits for it in front.
    const auto openEditor = [this](int id)
    {
        ASSERT_TRUE(m_pApp->ExecuteCommand(id));
        QWidget* sheet = id == CMorvaneApp::ID_EDIT_MASTER_POINTS
                             ? static_cast<QWidget*>(m_pApp->GetMasterPointEditor())
                             : static_cast<QWidget*>(m_pApp->GetFilterEditor());
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet->window()));
    };
    // A click on the tab of the grid's page, its window made active by the click.
    const auto enterPage = [](CEditGridWidget& grid)
    {
        QWidget* page = grid.parentWidget();
        QTabWidget* sheet = nullptr;
        for (QWidget* w = page; w && !sheet; w = w->parentWidget())
            sheet = qobject_cast<QTabWidget*>(w);
        ASSERT_NE(sheet, nullptr);
        QTabBar& tabs = *sheet->tabBar();
        user_input::Click(tabs, tabs.tabRect(sheet->indexOf(page)).center());
        ASSERT_EQ(sheet->currentWidget(), page);
    };
    const struct
    {
        const char* how;
        std::function<void()> open;
        std::function<CEditGridWidget&()> grid;
        std::vector<QString> typed; // across from the current cell, Tab between, Return after
        int r;                      // the row it lands in, from column 1
    } steps[] = {
        {"the filter editor opened",
         [&] { openEditor(CMorvaneApp::ID_EDIT_FILTER_PARAMETERS); },
         [&]() -> CEditGridWidget& { return filterGrid(kKindEQ); },
         {"-3", "200", "1000"},
         1},
        {"the high pass page entered",
         [&] { enterPage(filterGrid(kKindHPB)); },
         [&]() -> CEditGridWidget& { return filterGrid(kKindHPB); },
         {"35"},
         1},
        {"the master point editor opened",
         [&] { openEditor(CMorvaneApp::ID_EDIT_MASTER_POINTS); },
         [&]() -> CEditGridWidget& { return pointGrid(0); },
         {"30", "75"},
         1},
        {"the upper tolerance page entered",
         [&] { enterPage(pointGrid(1)); },
         [&]() -> CEditGridWidget& { return pointGrid(1); },
         {"40", "78"},
         1},
        // The user was last in row 2 of the desired grid; the file gives it three points.
        {"a master point file opened",
         [&]
         {
             std::ofstream(Path("three.mpt")) << "Desired Response\n100, 0\n1000, -2\n10000, 1\n";
             AnswerNextFileDialog(Path("three.mpt"));
             ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenMasterPoints));
             openEditor(CMorvaneApp::ID_EDIT_MASTER_POINTS);
         },
         [&]() -> CEditGridWidget& { return pointGrid(0); },
         {"200", "-1"},
         2},
        {"the peaking EQ page entered again",
         [&] { enterPage(filterGrid(kKindEQ)); },
         [&]() -> CEditGridWidget& { return filterGrid(kKindEQ); },
         {"-4"},
         2},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.how);
        step.open();
        CEditGridWidget& grid = step.grid();
        user_input::ExpectACurrentCell(grid);
        // The window comes in front in its own time.
        EXPECT_TRUE(QTest::qWaitFor([&grid] { return QApplication::focusWidget() == &grid; }))
            << "the keyboard is not in the grid";
        EXPECT_EQ(grid.currentRow(), step.r);
        EXPECT_EQ(grid.currentColumn(), 1);
        EXPECT_TRUE(grid.window()->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                               "/grid_current_after_" +
                                               QString(step.how).replace(' ', '_') + ".png"));
        user_input::TypeAcross(step.typed);
        for (std::size_t i = 0; i < step.typed.size(); ++i)
        {
            const std::string cell = user_input::CellText(grid, step.r, int(i) + 1);
            EXPECT_TRUE(user_input::SameCellValue(cell, step.typed[i].toStdString()))
                << "column " << i + 1 << " holds " << cell;
        }
    }
    EXPECT_EQ(m_Messages.texts, std::vector<std::string>{});
}

// A click on another cell while a refused edit is open used to move the highlight there
// while the typing went on into the refused cell. The click tells why again and moves
// nowhere: the highlight stays with the typing.
TEST_F(GridEditingTest, AClickAwayFromARefusedEditTellsWhyAndStays)
{
    const struct
    {
        EGrid grid;
        int nCol;          // the cell typed into, on row 1
        const char* typed; // refused
        std::string why;
        int nClicked; // the cell clicked then, on row 1
        const char* picture;
    } cases[] = {
        {kEQGrid, 2, "wide", "Bandwidth of EQ-1: Please enter a number.", 3,
         "grid_refused_edit_after_click.png"},
        {kDesiredGrid, 1, "-3.5dB", "Frequency of point 1: Please enter a number.", 2,
         "grid_refused_point_after_click.png"},
    };
    for (const auto& c : cases)
    {
        Open(c.grid);
        const std::string clickedBefore = m_pCells->GetTextMatrix(1, c.nClicked);
        user_input::ClickCell(*m_pGrid, 1, c.nCol);
        user_input::Type(c.typed);
        user_input::Press(Qt::Key_Return);
        EXPECT_EQ(m_Messages.texts, std::vector<std::string>{c.why});
        user_input::ClickCell(*m_pGrid, 1, c.nClicked);
        EXPECT_EQ(m_Messages.texts, (std::vector<std::string>{c.why, c.why}));
        EXPECT_EQ(m_pGrid->currentColumn(), c.nCol);
        user_input::ExpectTypingGoesToTheCurrentCell(*m_pGrid);
        EXPECT_TRUE(
            m_pSheet->window()->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/" + c.picture));
        user_input::Type("80");
        user_input::Press(Qt::Key_Return);
        EXPECT_EQ(m_pCells->GetTextMatrix(1, c.nCol), "80");
        EXPECT_EQ(m_pCells->GetTextMatrix(1, c.nClicked), clickedBefore);
    }
}

// A refused gain left open used to be read in silence when the page changed, and a save
// took the old gain while the typing was still open. The page change now tells why and
// keeps the page; the save tells once that the cell keeps its last value, then saves it.
TEST_F(GridEditingTest, ARefusedEditIsNeverReadInSilence)
{
    Open(kEQGrid);
    // The page current while each message is told.
    struct CPageMessages : CRecordingMessageBox
    {
        int Show(const std::string& text) override
        {
            pages.push_back(sheet->currentWidget());
            return CRecordingMessageBox::Show(text);
        }
        QTabWidget* sheet = nullptr;
        std::vector<QWidget*> pages;
    } told;
    told.sheet = m_pSheet;
    Services::SetMessageBox(&told);
    user_input::ClickCell(*m_pGrid, 1, 1);
    user_input::Type("-3,5");
    user_input::Press(Qt::Key_Return);
    user_input::ClickTab(*m_pSheet, m_pSheet->indexOf(m_pOtherPage));
    Services::SetMessageBox(&m_Messages);
    // A cell names a decimal comma as a box does.
    const std::string why = "Gain in DB of EQ-1: \"-3,5\" has a decimal comma; please enter the "
                            "number with a decimal point: -3.5.";
    EXPECT_EQ(told.texts, (std::vector<std::string>{why, why}));
    EXPECT_EQ(told.pages, (std::vector<QWidget*>{m_pPage, m_pPage}));
    EXPECT_EQ(m_pSheet->currentWidget(), m_pPage);
    user_input::ExpectTypingGoesToTheCurrentCell(*m_pGrid);
    EXPECT_TRUE(m_pSheet->window()->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                                "/grid_refused_edit_after_page_change.png"));

    AnswerNextFileDialog(Path("saved.par"));
    ASSERT_TRUE(m_pApp->ExecuteCommand(kSaveAsParameters));
    EXPECT_EQ(m_Messages.texts, std::vector<std::string>{why + " \"-3,5\" was not taken: the "
                                                               "cell keeps its last value, "
                                                               "-6.500000."});
    EXPECT_FALSE(m_pGrid->IsEditing());
    EXPECT_EQ(m_pCells->GetTextMatrix(1, 1), "-6.500000");
    std::ifstream file(Path("saved.par"));
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("EQ-1, -6.500000,"), std::string::npos) << text;
    // Read by the save, it is told no more: not by a page change, Draw, or hiding.
    user_input::ClickTab(*m_pSheet, m_pSheet->indexOf(m_pOtherPage));
    ASSERT_TRUE(m_pApp->ExecuteCommand(kDrawFilters));
    Frame().m_pPropFrame->close();
    EXPECT_EQ(m_Messages.texts.size(), 1u);
}

// Closing the program with refused edits open in both editors tells each once, before the
// question, and nothing after the main window has closed.
TEST_F(GridEditingTest, ClosingTellsEachRefusedEditOnceBeforeTheQuestion)
{
    Open(kEQGrid);
    // A value taken, for the question to ask about.
    user_input::ClickCell(*m_pGrid, 1, 1);
    user_input::TypeAcross({"-4"});
    user_input::ClickCell(*m_pGrid, 1, 2);
    user_input::Type("wide");
    user_input::Press(Qt::Key_Return);
    CEditGridWidget& filters = *m_pGrid;
    Open(kDesiredGrid);
    user_input::ClickCell(*m_pGrid, 2, 2);
    user_input::Type("loud");
    user_input::Press(Qt::Key_Return);
    ASSERT_TRUE(filters.IsEditing());
    ASSERT_TRUE(m_pGrid->IsEditing());
    ASSERT_EQ(m_Messages.texts.size(), 1u);
    std::size_t nToldWhenAsked = 0;
    OnModal<CSaveFilesDlg>(
        [&](CSaveFilesDlg& dialog)
        {
            nToldWhenAsked = m_Messages.texts.size();
            dialog.OnNo();
        });
    EXPECT_TRUE(Frame().close());
    EXPECT_FALSE(Frame().isVisible());
    ASSERT_EQ(nToldWhenAsked, 3u);
    ASSERT_EQ(m_Messages.texts.size(), 3u);
    EXPECT_EQ(m_Messages.texts[1], "Bandwidth of EQ-1: Please enter a number. \"wide\" was not "
                                   "taken: the cell keeps its last value, 1.000000.");
    EXPECT_EQ(m_Messages.texts[2], "Amplitude of point 2: Please enter a number. \"loud\" was "
                                   "not taken: the cell keeps its last value, -2.000000.");
    EXPECT_FALSE(filters.IsEditing());
    EXPECT_FALSE(m_pGrid->IsEditing());
}

// Once the main window has closed the program ends: a grid read then (its editor hidden
// as the program ends) tells nothing, though an edit was left open past the exit question.
TEST_F(GridEditingTest, NothingIsToldAfterTheMainWindowHasClosed)
{
    Open(kDesiredGrid);
    user_input::ClickCell(*m_pGrid, 2, 2);
    user_input::Type("loud");
    user_input::Press(Qt::Key_Return);
    ASSERT_EQ(m_Messages.texts.size(), 1u);
    Frame().hide();
    Frame().m_pMasterPtPropFrame->hide();
    EXPECT_FALSE(m_pGrid->IsEditing());
    EXPECT_EQ(m_Messages.texts.size(), 1u);
    EXPECT_EQ(m_pCells->GetTextMatrix(2, 2), "-2.000000");
}

// The files keep six decimals of a typed value (".par", device data, ".mpt"): a value cell
// of every grid refuses a number that six decimals would write as another, by one rule,
// naming the cell, and keeps its value; more decimals that keep the value within the
// rule's tolerance are taken, as a gain of -3.14159265 is.
TEST_F(GridEditingTest, AValueCellRefusesANumberThatSixDecimalsWouldWriteAsAnother)
{
    const struct
    {
        EGrid grid;
        int nCol;
        const char* typed;
        const char* why; // null: taken
    } cases[] = {
        {kDesiredGrid, 1, "0.0012345",
         "Frequency of point 1: Please enter another number: the Frequency 0.0012345 would be "
         "written with six decimals as 0.001234, and read back as another point."},
        {kUpperGrid, 2, "0.0000004",
         "Amplitude of point 1: Please enter another number: the Amplitude 4e-07 would be "
         "written with six decimals as 0.000000, and read back as another point."},
        {kLowerGrid, 2, "-0.0012345",
         "Amplitude of point 1: Please enter another number: the Amplitude -0.0012345 would be "
         "written with six decimals as -0.001234, and read back as another point."},
        {kEQGrid, 1, "0.0012345",
         "Gain in DB of EQ-1: Please enter another number: the Gain in DB 0.0012345 would be "
         "written with six decimals as 0.001234, and read back as another filter."},
        {kDesiredGrid, 2, "85.1234567", nullptr},
        {kLowerGrid, 1, "1234.5678901", nullptr},
        {kDesiredGrid, 1, "0.001", nullptr},
        {kUpperGrid, 2, "0.000001", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(GridName(c.grid)) + " " + c.typed);
        Open(c.grid);
        const std::string before = m_pCells->GetTextMatrix(1, c.nCol);
        user_input::ClickCell(*m_pGrid, 1, c.nCol);
        user_input::Type(c.typed);
        user_input::Press(Qt::Key_Return);
        if (c.why)
        {
            EXPECT_EQ(m_Messages.texts, std::vector<std::string>{c.why});
            EXPECT_TRUE(m_pGrid->IsEditing());
            user_input::Press(Qt::Key_Escape);
            EXPECT_EQ(m_pCells->GetTextMatrix(1, c.nCol), before);
        }
        else
        {
            EXPECT_EQ(m_Messages.texts, std::vector<std::string>{});
            EXPECT_EQ(m_pCells->GetTextMatrix(1, c.nCol), c.typed);
        }
        ExpectWrittenThrough();
    }
}

// Clear and Clear All empty the grid lists as opening a parameter file replaces them: the
// views show the design of what the grids then hold, so that no curve of a cleared filter is
// left in the filter view, where a click would find no filter, and the modified response is
// the measurement's. Answered No, they change nothing.
TEST_F(GridEditingTest, ClearAndClearAllForgetTheDrawnFilters)
{
    const struct
    {
        const char* button;
        bool bYes;
    } cases[] = {{"Clear", true}, {"Clear All", true}, {"Clear", false}, {"Clear All", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.button) + (c.bYes ? ", Yes" : ", No"));
        Open(kEQGrid);
        ASSERT_TRUE(m_pApp->ExecuteCommand(kDrawFilters));
        auto* view = dynamic_cast<CFilterView*>(m_pDoc->m_pFilterView);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetCurves().size(), 3u);
        ASSERT_TRUE(m_pApp->GetCommandState(32823).bEnabled);
        user_input::FocusInActiveWindow(*m_pGrid);
        dynamic_cast<CEditorSheet&>(*m_pSheet).m_Ask = [&c](const std::string&) { return c.bYes; };
        const std::vector<double> modified = Values(m_pDoc->m_ModifiedResponse);
        ClickButton(*m_pPage, c.button);
        EXPECT_EQ(view->GetCurves().empty(), c.bYes);
        EXPECT_EQ(Values(m_pDoc->m_ModifiedResponse),
                  c.bYes ? Values(MagnitudeDb(m_pDoc->m_RawResponse)) : modified);
        if (!c.bYes)
        {
            for (const int nMode : {32823, 32877, 32878, 32847, 32848})
                EXPECT_TRUE(m_pApp->GetCommandState(nMode).bEnabled) << nMode;
        }
        if (c.bYes)
        {
            EXPECT_TRUE(view->window()->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                                    "/drawn_filters_forgotten_by_" +
                                                    QString(c.button).replace(' ', '_') + ".png"));
        }
    }
}

// The Point cells hold the numbers the grid gives: typing there is refused, as typing that
// is no number is in the value cells.
TEST_F(GridEditingTest, APointNumberIsNotTyped)
{
    Open(kDesiredGrid);
    user_input::ClickCell(*m_pGrid, 2, 0);
    user_input::Type("7");
    user_input::Press(Qt::Key_Return);
    EXPECT_EQ(m_Messages.texts,
              std::vector<std::string>{"Point 2: The grid numbers the points: please type in "
                                       "the Frequency and Amplitude cells."});
    user_input::Press(Qt::Key_Escape);
    EXPECT_EQ(m_pCells->GetTextMatrix(2, 0), "2");
}

// Every grid of both editors, every filter kind's included, keeps a refused text in its
// cell through Return, a click elsewhere and a page change, telling why each time, and
// takes the corrected text; a command that reads the grid tells once that the cell keeps
// its last value.
TEST_F(GridEditingTest, EveryGridKeepsARefusedTextOpenForCorrecting)
{
    CEditMasterPoints& points = OpenEditor();
    ASSERT_TRUE(m_pApp->ExecuteCommand(CMorvaneApp::ID_EDIT_FILTER_PARAMETERS));
    CUserCreatedFilters& filters = *m_pApp->GetFilterEditor();
    struct CGridCase
    {
        std::string name;
        QTabWidget* pSheet;
        QWidget* pPage;
        QWidget* pOtherPage;
        CEditGridWidget* pGrid;
        CGridCells* pCells;
    };
    std::vector<CGridCase> grids = {
        {"desired points", &points, &points.DesiredPage(), &points.UpperPage(),
         &points.DesiredPage().Grid(), &points.DesiredPage().Grid()},
        {"upper points", &points, &points.UpperPage(), &points.LowerPage(),
         &points.UpperPage().Grid(), &points.UpperPage().Grid()},
        {"lower points", &points, &points.LowerPage(), &points.DesiredPage(),
         &points.LowerPage().Grid(), &points.LowerPage().Grid()},
    };
    for (int kind = 0; kind < kFilterKindCount; ++kind)
        grids.push_back({"filter kind " + std::to_string(kind), &filters, &filters.Page(kind),
                         &filters.Page((kind + 1) % kFilterKindCount), &filters.Page(kind).Grid(),
                         &filters.Page(kind).Grid()});
    const QString typed = "12abc";
    for (const CGridCase& g : grids)
    {
        SCOPED_TRACE(g.name);
        if (g.pSheet->currentWidget() != g.pPage)
            user_input::ClickTab(*g.pSheet, g.pSheet->indexOf(g.pPage));
        ASSERT_EQ(g.pSheet->currentWidget(), g.pPage);
        CEditGridWidget& grid = *g.pGrid;
        user_input::FocusInActiveWindow(grid);
        user_input::ClickCell(grid, 1, 1);
        const std::string before = g.pCells->GetTextMatrix(1, 1);
        m_Messages.texts.clear();
        user_input::Type(typed);
        const auto expectKept = [&](const char* after, std::size_t nTold)
        {
            EXPECT_TRUE(grid.IsEditing()) << after;
            EXPECT_EQ(grid.CellEdit().text(), typed) << after;
            EXPECT_EQ(grid.CellEdit().selectedText(), typed) << after;
            EXPECT_EQ(g.pCells->GetTextMatrix(1, 1), before) << after;
            EXPECT_EQ(g.pSheet->currentWidget(), g.pPage) << after;
            EXPECT_EQ(m_Messages.texts.size(), nTold) << after;
            user_input::ExpectTypingGoesToTheCurrentCell(grid);
        };
        user_input::Press(Qt::Key_Return);
        expectKept("Return", 1);
        ASSERT_FALSE(m_Messages.texts.empty());
        EXPECT_NE(m_Messages.texts[0].find(": Please enter a number."), std::string::npos);
        if (g.pGrid == &points.DesiredPage().Grid() || g.pGrid == &filters.Page(0).Grid())
        {
            EXPECT_TRUE(g.pSheet->window()->grab().save(
                QString(MORVANE_TEST_OUTPUT_DIR) + "/grid_refused_text_kept_" +
                QString::fromStdString(g.name).replace(' ', '_') + ".png"));
        }
        user_input::ClickCell(grid, 1, 0);
        expectKept("a click on another cell", 2);
        user_input::ClickTab(*g.pSheet, g.pSheet->indexOf(g.pOtherPage));
        expectKept("a page change", 3);
        user_input::Press(Qt::Key_Tab);
        expectKept("Tab", 4);
        // Corrected, the text is taken into the cell it was typed into.
        user_input::Type("50");
        user_input::Press(Qt::Key_Return);
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(g.pCells->GetTextMatrix(1, 1), "50");
        EXPECT_EQ(m_Messages.texts.size(), 4u);
        // Refused again and read by a command: told once, the typing dropped.
        user_input::ClickCell(grid, 1, 1);
        user_input::Type(typed);
        g.pCells->EndCellEdit();
        g.pCells->EndCellEdit();
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(g.pCells->GetTextMatrix(1, 1), "50");
        ASSERT_EQ(m_Messages.texts.size(), 5u);
        EXPECT_NE(m_Messages.texts[4].find("\"12abc\" was not taken: the cell keeps its last "
                                           "value, 50."),
                  std::string::npos)
            << m_Messages.texts[4];
        user_input::ExpectTypingGoesToTheCurrentCell(grid);
    }
}

// The commands that change the filter lists beside what the grids show: device data added,
// a graphical edit in the filter view, the calculated filters copied. A page writes its
// grid into its list only when it is left, and these commands refill the page from its
// list: they read the grids first, as the commands that read them do. So a value taken in
// one cell and a value still open in another stay where they were typed, in the grid and
// in the list, and the command changes what the user typed. A refused edit is told once,
// the cell keeping its last value, and its typing lands nowhere.
TEST_F(GridEditingTest, ACommandThatChangesTheFiltersKeepsWhatIsTyped)
{
    const struct
    {
        const char* name;
        bool bDrawFirst;
        std::function<void()> command;
        // What the command did, in the grid (a mark reloads the page once the event loop
        // comes round).
        std::function<bool(const CFilterGridRows&)> isDone;
    } commands[] = {
        {"Add QZX2xxx Data to Filter Parameters Grid", false,
         [this]
         {
             m_pDoc->m_DeviceDataLines = {
                 "!# Filter Parameters\r\n",
                 "!# EQ-9, 1.000000, 2.000000, 900.000000, No, Yes, 9\r\n"};
             m_pDoc->m_EqFileStatus.m_GeneratedMode.TurnOn();
             ASSERT_TRUE(m_pApp->ExecuteCommand(CDeviceDataCommands::kAddDeviceDataToGrid));
         },
         [](const CFilterGridRows& grid)
         { return grid.GetRows() >= 5 && grid.GetName(4) == "EQ-9" && grid.GetGain(4) == 1.0; }},
        {"Mark Filters As Active Graphically", true, [this] { ClickFilterCurve(32877, "EQ-3"); },
         [](const CFilterGridRows& grid) { return grid.GetActive(3); }},
        {"Mark Filters Fixed Graphically", true, [this] { ClickFilterCurve(32848, "EQ-3"); },
         [](const CFilterGridRows& grid) { return !grid.GetModifiable(3); }},
        {"Delete Filters Graphically", true, [this] { ClickFilterCurve(32823, "EQ-3"); },
         [](const CFilterGridRows& grid)
         {
             for (int r = 1; r < grid.GetRows(); ++r)
                 if (grid.GetName(r) == "EQ-3")
                     return false;
             return true;
         }},
        {"Copy Generated Filters to Edit Grid", false,
         [this]
         {
             m_pDoc->m_CalculatedEQFilters.Add(MakeEQ(5.0, 50.0, 3000.0, true, true));
             ASSERT_TRUE(m_pApp->ExecuteCommand(32857));
         },
         [](const CFilterGridRows& grid)
         { return grid.GetRows() >= 5 && grid.GetCenterFrequency(4) == 3000.0; }},
    };
    for (const auto& command : commands)
        for (const bool bRefused : {false, true})
        {
            SCOPED_TRACE(std::string(command.name) + (bRefused ? ", refused edit" : ", open edit"));
            Open(kEQGrid);
            CFilterEditGrid& grid = *dynamic_cast<CFilterEditGrid*>(m_pGrid);
            if (command.bDrawFirst)
            {
                ASSERT_TRUE(m_pApp->ExecuteCommand(kDrawFilters));
                user_input::FocusInActiveWindow(grid);
            }
            // Taken, the page not left.
            user_input::ClickCell(grid, 2, 1);
            user_input::TypeAcross({"4"});
            // Open.
            user_input::ClickCell(grid, 1, 2);
            user_input::Type(bRefused ? "abc" : "1.5");
            if (bRefused)
                user_input::Press(Qt::Key_Return);
            command.command();
            EXPECT_TRUE(QTest::qWaitFor([&] { return command.isDone(grid); }));
            EXPECT_FALSE(grid.IsEditing());
            EXPECT_EQ(grid.GetGain(2), 4.0);
            EXPECT_EQ(grid.GetBandwidth(1), bRefused ? 1.0 : 1.5);
            for (const auto& row : user_input::CellTexts(grid))
                for (const std::string& cell : row)
                    EXPECT_NE(cell, "abc");
            const std::string why = "Bandwidth of EQ-1: Please enter a number.";
            const std::vector<std::string> told = {
                why, why + " \"abc\" was not taken: the cell keeps its last value, 1.000000."};
            EXPECT_EQ(m_Messages.texts, bRefused ? told : std::vector<std::string>{});
            EXPECT_TRUE(m_pSheet->window()->grab().save(
                QString(MORVANE_TEST_OUTPUT_DIR) + "/grid_typing_kept_by_" +
                QString(command.name).replace(' ', '_') + (bRefused ? "_refused" : "") + ".png"));
            ExpectWrittenThrough();
        }
}

// Every command that gives a grid new contents or empties it (a file, the curves, Clear,
// Clear All, device data, an offset button) takes the edit open in it first, through the
// path of the commands that read the grids: a valid one is taken into its cell, a refused
// one told once with the note that the cell keeps its last value; no edit stays open over
// the new contents, and what is typed next goes to the cell clicked.
TEST_F(GridEditingTest, EveryCommandThatRefillsAGridTakesTheEditOpenInItFirst)
{
    const struct
    {
        EGrid grid;
        const char* name;
        std::function<void()> prepare; // before the typing
        std::function<void()> command;
    } commands[] = {
        {kEQGrid, "Clear", {}, [this] { ClickButton(*m_pPage, "Clear"); }},
        {kEQGrid, "Clear All", {}, [this] { ClickButton(*m_pPage, "Clear All"); }},
        {kEQGrid, "Open Filter Parameters", {}, [this] { ReplaceContents(); }},
        {kEQGrid,
         "Replace Filter Parameters Grid Data with QZX2xxx Data",
         {},
         [this]
         {
             m_pDoc->m_DeviceDataLines = {
                 "!# Filter Parameters\r\n",
                 "!# EQ-9, 1.000000, 2.000000, 900.000000, No, Yes, 1\r\n"};
             m_pDoc->m_EqFileStatus.m_GeneratedMode.TurnOn();
             ASSERT_TRUE(m_pApp->ExecuteCommand(CDeviceDataCommands::kReplaceGridWithDeviceData));
         }},
        {kDesiredGrid, "Clear", {}, [this] { ClickButton(*m_pPage, "Clear"); }},
        {kDesiredGrid,
         "Offset Upper Pts",
         {},
         [this] { ClickButton(*m_pPage, "Offset Upper Pts"); }},
        {kDesiredGrid, "Open Master Point File", {}, [this] { ReplaceContents(); }},
        {kUpperGrid, "Open Master Point File", {}, [this] { ReplaceContents(); }},
        {kLowerGrid, "Copy Master Points From Curves",
         [this] { ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves)); },
         [this] { ASSERT_TRUE(m_pApp->ExecuteCommand(kCopyMasterPoints)); }},
        {kDesiredGrid, "Copy Master Points From Curves",
         [this] { ASSERT_TRUE(m_pApp->ExecuteCommand(kGenerateCurves)); },
         [this] { ASSERT_TRUE(m_pApp->ExecuteCommand(kCopyMasterPoints)); }},
    };
    for (const auto& command : commands)
        for (const bool bRefused : {false, true})
        {
            SCOPED_TRACE(std::string(GridName(command.grid)) + ", " + command.name +
                         (bRefused ? ", refused edit" : ", open edit"));
            Open(command.grid);
            if (auto* sheet = dynamic_cast<CEditorSheet*>(m_pSheet))
                sheet->m_Ask = [](const std::string&) { return true; };
            if (command.prepare)
            {
                command.prepare();
                user_input::FocusInActiveWindow(*m_pGrid);
            }
            user_input::ClickCell(*m_pGrid, 1, 2);
            user_input::Type(bRefused ? "abc" : "1.5");
            if (bRefused)
                user_input::Press(Qt::Key_Return);
            const std::string last = m_pCells->GetTextMatrix(1, 2);
            m_Messages.texts.clear();
            command.command();
            EXPECT_FALSE(m_pGrid->IsEditing());
            EXPECT_EQ(m_Messages.texts.size(), bRefused ? 1u : 0u);
            if (bRefused && !m_Messages.texts.empty())
            {
                EXPECT_NE(m_Messages.texts[0].find(": Please enter a number. \"abc\" was not "
                                                   "taken: the cell keeps its last value, " +
                                                   last + "."),
                          std::string::npos)
                    << m_Messages.texts[0];
            }
            // What is typed next goes where it is typed.
            if (m_pSheet->currentWidget() != m_pPage)
                user_input::ClickTab(*m_pSheet, m_pSheet->indexOf(m_pPage));
            user_input::ClickCell(*m_pGrid, 1, 1);
            user_input::TypeAcross({"20"});
            EXPECT_EQ(m_pCells->GetTextMatrix(1, 1), "20");
            for (const auto& row : user_input::CellTexts(*m_pGrid))
                for (const std::string& cell : row)
                    EXPECT_NE(cell, "abc");
            if (command.grid == kEQGrid)
                ExpectWrittenThrough();
        }
}
} // namespace
