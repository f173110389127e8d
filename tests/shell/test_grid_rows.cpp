// The grids change only what the user typed, where it was typed: on every filter page and in
// the three master point grids, through key and mouse events as the user makes them. An edit
// opened in the row of a new filter or point (the "*" row, and on a filter page the empty
// named row above it) and left with nothing typed, whatever key or click leaves it, makes no
// filter or point and marks nothing unsaved; a right click asks about the row under the
// pointer and makes it current; Return and Escape held with Ctrl or Alt end the edit and
// never close the editor. Also: labels of one number in a file, a point with one value, and
// the cell editor over its cell while the grid scrolls.
#include "tests/shell/MasterPointAppFixture.h"

#include "device/DeviceDataCommands.h"
#include "filters/FilterGridRows.h"
#include "filters/FilterLists.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "shell/masterpoints/LowerToleranceMasterPoints.h"
#include "shell/masterpoints/UpperToleranceMasterPts.h"
#include "tests/shell/UserInput.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using user_input::CellTexts;
using user_input::ClickCell;
using user_input::Press;

// Two filters of each kind, in the order of the kinds (VQHP before VQLP).
const char* const kTwoOfEachKind = "EQ-1, -3.5, 120, 1000, Yes, No, 1\n"
                                   "EQ-2, 2, 200, 3000, Yes, Yes, 2\n"
                                   "TS-1, 6, 8000, Yes, 3\n"
                                   "TS-2, -2, 9000, Yes, 4\n"
                                   "BS-1, -12, 100, No, 5\n"
                                   "BS-2, 3, 150, Yes, 6\n"
                                   "HPB-1, 120, Yes, 7\n"
                                   "HPB-2, 60, Yes, 8\n"
                                   "HPLR-1, 80, Yes, 9\n"
                                   "HPLR-2, 90, Yes, 10\n"
                                   "LPB-1, 2500, No, 11\n"
                                   "LPB-2, 3500, Yes, 12\n"
                                   "LPLR-1, 3000, Yes, 13\n"
                                   "LPLR-2, 4000, Yes, 14\n"
                                   "NT-1, 50, 1000, Yes, 15\n"
                                   "NT-2, 60, 2000, Yes, 16\n"
                                   "C1HP-1, 200, 0.5, Yes, 17\n"
                                   "C1HP-2, 300, 0.5, Yes, 18\n"
                                   "C1LP-1, 5000, 1.25, No, 19\n"
                                   "C1LP-2, 6000, 1, Yes, 20\n"
                                   "B1HP-1, 30, Yes, 21\n"
                                   "B1HP-2, 40, Yes, 22\n"
                                   "B1LP-1, 15000, Yes, 23\n"
                                   "B1LP-2, 16000, Yes, 24\n"
                                   "LOPT-1, 4, 100, 400, Yes, 25\n"
                                   "LOPT-2, 2, 200, 500, Yes, 26\n"
                                   "HIPT-1, -2.5, 2000, 8000, No, 27\n"
                                   "HIPT-2, 1.5, 3000, 9000, Yes, 28\n"
                                   "VQHP-1, 60, 0.707, Yes, 29\n"
                                   "VQHP-2, 70, 0.8, Yes, 30\n"
                                   "VQLP-1, 12000, 1.5, Yes, 31\n"
                                   "VQLP-2, 13000, 1.2, Yes, 32\n"
                                   "ALPS-1, 200, 1500, Yes, 33\n"
                                   "ALPS-2, 300, 2500, Yes, 34\n";
constexpr int kFiltersInFile = 34;
const char* const kThreePointsASection = "Desired Response\n100, 0\n1000, -2\n10000, 1\n"
                                         "Upper Tolerance\n100, 3\n1000, 1\n10000, 4\n"
                                         "Lower Tolerance\n100, -3\n1000, -5\n10000, -2\n";

// A grid of the editors: the page of a filter kind (nPointPage -1), or the master point grid
// of the page (0 desired, 1 upper, 2 lower tolerance).
struct CGridKind
{
    std::string name;
    int nFilterKind;
    int nPointPage;
};

void PrintTo(const CGridKind& kind, std::ostream* os)
{
    *os << kind.name;
}

std::vector<CGridKind> EveryGrid()
{
    std::vector<CGridKind> grids;
    for (int kind = 0; kind < kFilterKindCount; ++kind)
    {
        std::string name = FilterKindPrefix(EFilterKind(kind));
        name.pop_back(); // the "-"
        grids.push_back({name + "_page", kind, -1});
    }
    grids.push_back({"desired_points", -1, 0});
    grids.push_back({"upper_points", -1, 1});
    grids.push_back({"lower_points", -1, 2});
    return grids;
}

class GridRowsTest : public MasterPointAppTest, public ::testing::WithParamInterface<CGridKind>
{
public:
    void SetUp() override
    {
        MasterPointAppTest::SetUp();
        std::ofstream(Path("filters.par")) << kTwoOfEachKind;
        std::ofstream(Path("points.mpt")) << kThreePointsASection;
    }

    bool IsFilterGrid() const { return GetParam().nFilterKind >= 0; }
    // The grid's file opened again into the editor (its grids as the file gives them, the
    // output orders going on from the file's), the editor shown on the grid's page, the
    // grid with the keyboard.
    void Open()
    {
        AnswerNextFileDialog(Path(IsFilterGrid() ? "filters.par" : "points.mpt"));
        ASSERT_TRUE(m_pApp->ExecuteCommand(IsFilterGrid() ? kOpenParameters : kOpenMasterPoints));
        ShowPage();
        m_Messages.texts.clear();
    }
    // The editor shown (again) by its command, the grid's page entered by a click on its tab.
    void ShowPage()
    {
        ASSERT_TRUE(m_pApp->ExecuteCommand(IsFilterGrid() ? CMorvaneApp::ID_EDIT_FILTER_PARAMETERS
                                                          : CMorvaneApp::ID_EDIT_MASTER_POINTS));
        if (Sheet().currentWidget() != &Page())
            user_input::ClickTab(Sheet(), Sheet().indexOf(&Page()));
        ASSERT_EQ(Sheet().currentWidget(), &Page());
        user_input::FocusInActiveWindow(Grid());
    }
    QTabWidget& Sheet() const
    {
        return IsFilterGrid() ? static_cast<QTabWidget&>(*m_pApp->GetFilterEditor())
                              : static_cast<QTabWidget&>(*m_pApp->GetMasterPointEditor());
    }
    QWidget& PageAt(int nFilterKind, int nPointPage) const
    {
        if (nFilterKind >= 0)
            return m_pApp->GetFilterEditor()->Page(nFilterKind);
        CEditMasterPoints& sheet = *m_pApp->GetMasterPointEditor();
        QWidget* const pages[] = {&sheet.DesiredPage(), &sheet.UpperPage(), &sheet.LowerPage()};
        return *pages[std::size_t(nPointPage) % 3];
    }
    QWidget& Page() const { return PageAt(GetParam().nFilterKind, GetParam().nPointPage); }
    QWidget& OtherPage() const
    {
        const CGridKind& kind = GetParam();
        return IsFilterGrid() ? PageAt((kind.nFilterKind + 1) % kFilterKindCount, -1)
                              : PageAt(-1, (kind.nPointPage + 1) % 3);
    }
    CEditGridWidget& Grid() const { return *Page().findChild<CEditGridWidget*>(); }
    CFileRecord& File() const
    {
        return IsFilterGrid() ? m_pDoc->m_ParameterFile : m_pDoc->m_MasterPointFile;
    }
    // The rows typed into for a new filter or point: the "*" row and the empty named row
    // above it on a filter page, the "*" row of the desired grid; a tolerance grid, which
    // takes no new points, its last row.
    std::vector<int> EntryRows() const
    {
        const int nLast = Grid().rowCount() - 1;
        return IsFilterGrid() ? std::vector<int>{nLast - 1, nLast} : std::vector<int>{nLast};
    }
    // The filters of all lists, or the points of the grid, once the grids are read.
    int WrittenThrough()
    {
        if (IsFilterGrid())
        {
            m_pApp->UpdateFiltersFromGrids();
            return m_pDoc->m_FilterLists.GetTotalCount();
        }
        const auto& grid = dynamic_cast<const CMasterPtGridRows&>(Grid());
        return int(grid.GetPoints().size());
    }
    int WrittenBefore() const { return IsFilterGrid() ? kFiltersInFile : 3; }
    // Save As of the grid's file, to "saved.par" or "saved.mpt".
    void SaveAs()
    {
        AnswerNextFileDialog(Path(IsFilterGrid() ? "saved.par" : "saved.mpt"));
        ASSERT_TRUE(
            m_pApp->ExecuteCommand(IsFilterGrid() ? kSaveAsParameters : kSaveAsMasterPoints));
    }
};

// A way of leaving an edit opened in a row with nothing typed.
struct CWay
{
    const char* name;
    std::function<void(GridRowsTest& t, int nRow)> leave;
    std::size_t nMessages; // the refusals it tells
};

void OpenWithReturn(GridRowsTest& t, int nRow)
{
    ClickCell(t.Grid(), nRow, 1);
    Press(Qt::Key_Return);
}

const CWay kWays[] = {
    {"Return twice",
     [](GridRowsTest& t, int r)
     {
         OpenWithReturn(t, r);
         Press(Qt::Key_Return);
     },
     0},
    {"a double click, then a click on another row",
     [](GridRowsTest& t, int r)
     {
         user_input::DoubleClickCell(t.Grid(), r, 1);
         ClickCell(t.Grid(), 1, 1);
     },
     0},
    {"Return, then Tab",
     [](GridRowsTest& t, int r)
     {
         OpenWithReturn(t, r);
         Press(Qt::Key_Tab);
     },
     0},
    {"Return, then Shift+Tab",
     [](GridRowsTest& t, int r)
     {
         OpenWithReturn(t, r);
         Press(Qt::Key_Tab, Qt::ShiftModifier);
     },
     0},
    {"Return, then Escape",
     [](GridRowsTest& t, int r)
     {
         OpenWithReturn(t, r);
         Press(Qt::Key_Escape);
     },
     0},
    {"Ctrl+Return twice",
     [](GridRowsTest& t, int r)
     {
         ClickCell(t.Grid(), r, 1);
         Press(Qt::Key_Return, Qt::ControlModifier);
         Press(Qt::Key_Return, Qt::ControlModifier);
     },
     0},
    {"Alt+Return, then Ctrl+Escape",
     [](GridRowsTest& t, int r)
     {
         ClickCell(t.Grid(), r, 1);
         Press(Qt::Key_Return, Qt::AltModifier);
         Press(Qt::Key_Escape, Qt::ControlModifier);
     },
     0},
    {"Return, then a click on another page's tab",
     [](GridRowsTest& t, int r)
     {
         OpenWithReturn(t, r);
         user_input::ClickTab(t.Sheet(), t.Sheet().indexOf(&t.OtherPage()));
     },
     0},
    {"Return, then the editor's close box",
     [](GridRowsTest& t, int r)
     {
         OpenWithReturn(t, r);
         t.Sheet().window()->windowHandle()->close();
         EXPECT_FALSE(t.Sheet().isVisible());
     },
     0},
    {"a refused text, then Escape",
     [](GridRowsTest& t, int r)
     {
         ClickCell(t.Grid(), r, 1);
         user_input::Type("abc");
         Press(Qt::Key_Return);
         Press(Qt::Key_Escape);
     },
     1},
    // The command reads the grid: it tells once that the text was not taken.
    {"a refused text, then a save",
     [](GridRowsTest& t, int r)
     {
         ClickCell(t.Grid(), r, 1);
         user_input::Type("abc");
         Press(Qt::Key_Return);
         t.SaveAs();
     },
     2},
};

// Found: with EQ-1 alone in the EQ page, the Gain cell of the "*" row clicked and Return
// pressed twice left another filter (EQ-2 or EQ-3) with no values, which Draw, the writers
// and Exit then refused; so did a double click there and a click on EQ-1, Return then Tab,
// and a refused "abc" there dropped by a command, and an empty named row opened so.
TEST_P(GridRowsTest, AnEditLeftWithNothingTypedLeavesTheGridAsItWas)
{
    for (const CWay& way : kWays)
    {
        Open();
        for (const int nRow : EntryRows())
        {
            SCOPED_TRACE(std::string(way.name) + ", row " + std::to_string(nRow));
            // From the grid as the file gives it.
            Open();
            const user_input::CCellTexts before = CellTexts(Grid());
            const int nOrders = CFilterGridRows::GetNextOutputOrder();
            const bool bUnsaved = File().m_ChangedMode.IsOn();
            way.leave(*this, nRow);
            if (!Sheet().isVisible() || Sheet().currentWidget() != &Page())
                ShowPage();
            EXPECT_FALSE(Grid().IsEditing());
            EXPECT_EQ(CellTexts(Grid()), before);
            EXPECT_EQ(CFilterGridRows::GetNextOutputOrder(), nOrders);
            EXPECT_EQ(m_Messages.texts.size(), way.nMessages)
                << ::testing::PrintToString(m_Messages.texts);
            if (way.nMessages == 0)
            {
                EXPECT_EQ(File().m_ChangedMode.IsOn(), bUnsaved) << "marked unsaved";
            }
            EXPECT_EQ(WrittenThrough(), WrittenBefore());
            if (way.nMessages == 2)
            {
                // The save wrote what the grids hold.
                std::ifstream saved(Path(IsFilterGrid() ? "saved.par" : "saved.mpt"));
                const std::string text((std::istreambuf_iterator<char>(saved)),
                                       std::istreambuf_iterator<char>());
                EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
                          IsFilterGrid() ? kFiltersInFile : 3 + 9)
                    << text;
                EXPECT_NE(m_Messages.texts.back().find("\"abc\" was not taken"), std::string::npos)
                    << m_Messages.texts.back();
            }
        }
    }
}

// Found: with EQ-2's Gain cell current, a right click on EQ-3's name asked "Delete Filter
// EQ-2?", and OK deleted EQ-2: the right click read the current row before the press had
// moved it. The row under the pointer is asked about, and becomes the current row; the
// "*" row and a tolerance grid, which takes no deletion, ask nothing.
TEST_P(GridRowsTest, ARightClickAsksAboutTheRowUnderThePointer)
{
    Open();
    std::vector<std::string> asked;
    bool bAnswer = false;
    const auto ask = [&](const std::string& what)
    {
        asked.push_back(what);
        return bAnswer;
    };
    if (auto* filters = dynamic_cast<CFilterEditGrid*>(&Grid()))
        filters->m_AskDeletion = ask;
    else
        dynamic_cast<CMasterPtEditGrid&>(Grid()).m_AskDeletion = ask;
    CEditGridWidget& grid = Grid();
    const bool bDeletes = IsFilterGrid() || GetParam().nPointPage == 0;
    const std::string second = user_input::CellText(grid, 2, 0);
    const user_input::CCellTexts before = CellTexts(grid);
    for (const int nCol : {0, 1})
    {
        SCOPED_TRACE("column " + std::to_string(nCol) + ", answered No");
        ClickCell(grid, 1, 1);
        ClickCell(grid, 2, nCol, Qt::RightButton);
        EXPECT_EQ(asked, bDeletes ? std::vector<std::string>{second} : std::vector<std::string>{});
        EXPECT_EQ(grid.currentRow(), 2);
        EXPECT_EQ(CellTexts(grid), before);
        asked.clear();
    }
    // The row of a new filter or point asks nothing.
    if (bDeletes)
    {
        ClickCell(grid, grid.rowCount() - 1, 1, Qt::RightButton);
        EXPECT_EQ(asked, std::vector<std::string>{});
        EXPECT_EQ(grid.currentRow(), grid.rowCount() - 1);
    }
    // Answered OK, the clicked row's filter or point goes, and only that one.
    bAnswer = true;
    ClickCell(grid, 1, 1);
    ClickCell(grid, 2, 1, Qt::RightButton);
    EXPECT_EQ(WrittenThrough(), bDeletes ? WrittenBefore() - 1 : WrittenBefore());
    EXPECT_EQ(user_input::CellText(grid, 1, 1), before[1][1]);
    if (IsFilterGrid())
    {
        EXPECT_EQ(user_input::CellText(grid, 1, 0), before[1][0]);
        EXPECT_EQ(user_input::CellText(grid, 2, 0), before[3][0]);
    }
}

// Found: "5" typed into a cell and Ctrl+Return or Alt+Return closed the filter editor with
// the 5 taken, and Ctrl+Escape closed it taking the 5 instead of dropping it. Return and
// Escape end the edit as they do alone, whatever is held with them, and the editor stays.
TEST_P(GridRowsTest, ReturnOrEscapeWithCtrlOrAltEndsTheEditOnly)
{
    Open();
    CEditGridWidget& grid = Grid();
    QWidget* editor = Sheet().window();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* typed;
        const char* kept; // the cell's text after it
    } keys[] = {
        {Qt::Key_Return, Qt::ControlModifier, "5", "5"},
        {Qt::Key_Return, Qt::AltModifier, "7", "7"},
        {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, "8", "8"},
        {Qt::Key_Escape, Qt::ControlModifier, "9", "8"},
        {Qt::Key_Escape, Qt::AltModifier, "6", "8"},
    };
    for (const auto& k : keys)
    {
        SCOPED_TRACE(user_input::KeyName(k.key, k.modifiers) + " after " + k.typed);
        ClickCell(grid, 1, 1);
        user_input::Type(k.typed);
        Press(k.key, k.modifiers);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_TRUE(user_input::SameCellValue(user_input::CellText(grid, 1, 1), k.kept));
        // Return moves down as it does alone; Escape stays.
        EXPECT_EQ(grid.currentRow(), k.key == Qt::Key_Escape ? 1 : 2);
        user_input::ExpectTypingGoesToTheCurrentCell(grid);
    }
    EXPECT_EQ(m_Messages.texts, std::vector<std::string>{});
}

// A refused text open in a grid keeps its editor open when the editor is closed (its close
// box, or a page's Close button), told again, as a click elsewhere keeps it; dropped with
// Escape, the editor closes.
TEST_P(GridRowsTest, ARefusedTextKeepsItsEditorOpen)
{
    Open();
    CEditGridWidget& grid = Grid();
    QWidget* editor = Sheet().window();
    std::vector<std::function<void()>> closes = {[editor] { editor->windowHandle()->close(); }};
    // The tolerance pages have no Close button.
    if (auto* close = Page().findChild<QPushButton*>("Close"))
        closes.push_back([close] { user_input::Click(*close); });
    ClickCell(grid, 1, 1);
    user_input::Type("abc");
    Press(Qt::Key_Return);
    ASSERT_EQ(m_Messages.texts.size(), 1u);
    for (const auto& closeEditor : closes)
    {
        const std::size_t nTold = m_Messages.texts.size();
        closeEditor();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(grid.IsEditing());
        EXPECT_EQ(grid.CellEdit().text(), "abc");
        EXPECT_EQ(grid.CellEdit().selectedText(), "abc");
        // Told again for each close.
        EXPECT_EQ(m_Messages.texts.size(), nTold + 1);
        EXPECT_EQ(m_Messages.texts.back(), m_Messages.texts.front());
    }
    EXPECT_TRUE(editor->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/grid_refused_on_close_" +
                                    QString::fromStdString(GetParam().name) + ".png"));
    Press(Qt::Key_Escape);
    const std::size_t nTold = m_Messages.texts.size();
    editor->windowHandle()->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(m_Messages.texts.size(), nTold);
}

INSTANTIATE_TEST_SUITE_P(EveryGrid, GridRowsTest, ::testing::ValuesIn(EveryGrid()),
                         [](const ::testing::TestParamInfo<CGridKind>& info)
                         { return info.param.name; });

class GridFilesTest : public MasterPointAppTest
{
protected:
    // The EQ grid after the parameter file name holding text was opened, the keyboard in it;
    // null, after a failure, when the editor did not open.
    CFilterEditGrid* OpenEqGrid(const std::string& name, const std::string& text)
    {
        std::ofstream(Path(name)) << text;
        AnswerNextFileDialog(Path(name));
        EXPECT_TRUE(m_pApp->ExecuteCommand(kOpenParameters));
        if (!m_pApp->GetFilterEditor())
        {
            ADD_FAILURE() << "the filter editor did not open";
            return nullptr;
        }
        CFilterEditGrid& grid = m_pApp->GetFilterEditor()->Page(kKindEQ).Grid();
        user_input::FocusInActiveWindow(grid);
        return &grid;
    }
};

// Found: a parameter file with EQ-1 and EQ-01 opened as EQ-1 and EQ-2 without a word. Labels
// of one kind that share a number are numbered apart as the grid numbers them, in the lists
// as in the grids, and one message says which were renumbered, whatever brings them: a
// parameter file, device data read back into the grids.
TEST_F(GridFilesTest, LabelsOfOneNumberAreNumberedApartAndTold)
{
    const std::string told = "Filters of one kind had the same label number: they were "
                             "numbered apart.  EQ-01 is now EQ-3 and TS-2 is now TS-3.";
    const struct
    {
        const char* how;
        std::function<void()> bring;
    } ways[] = {
        {"a parameter file",
         [this]
         {
             std::ofstream(Path("shared.par")) << "EQ-1, -3, 100, 1000, Yes, No, 1\n"
                                                  "EQ-2, 2, 200, 2000, Yes, No, 2\n"
                                                  "EQ-01, 4, 300, 3000, Yes, No, 3\n"
                                                  "TS-2, 6, 8000, Yes, 4\n"
                                                  "TS-2, -6, 9000, Yes, 5\n";
             AnswerNextFileDialog(Path("shared.par"));
             ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenParameters));
         }},
        {"device data read back",
         [this]
         {
             m_pDoc->m_DeviceDataLines = {
                 "!# Filter Parameters\r\n",
                 "!# EQ-1, -3.000000, 100.000000, 1000.000000, Yes, No, 1\r\n",
                 "!# EQ-2, 2.000000, 200.000000, 2000.000000, Yes, No, 2\r\n",
                 "!# EQ-01, 4.000000, 300.000000, 3000.000000, Yes, No, 3\r\n",
                 "!# TS-2, 6.000000, 8000.000000, Yes, 4\r\n",
                 "!# TS-2, -6.000000, 9000.000000, Yes, 5\r\n"};
             m_pDoc->m_EqFileStatus.m_GeneratedMode.TurnOn();
             ASSERT_TRUE(m_pApp->ExecuteCommand(CDeviceDataCommands::kReplaceGridWithDeviceData));
         }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.how);
        m_Messages.texts.clear();
        way.bring();
        EXPECT_EQ(m_Messages.texts, std::vector<std::string>{told});
        CUserCreatedFilters& sheet = *m_pApp->GetFilterEditor();
        const CFilterEditGrid& eq = sheet.Page(kKindEQ).Grid();
        const CFilterEditGrid& ts = sheet.Page(kKindTS).Grid();
        EXPECT_EQ(eq.GetName(3), "EQ-3");
        EXPECT_EQ(ts.GetName(2), "TS-3");
        const CFilterLists& lists = m_pDoc->m_FilterLists;
        EXPECT_EQ(lists.m_EQFilters.GetAt(2)->GetLabel(), "EQ-3");
        EXPECT_EQ(lists.m_TrebleShelfFilters.GetAt(1)->GetLabel(), "TS-3");
        // Told once: the pages shown and left later say nothing more.
        user_input::ClickTab(sheet, sheet.indexOf(&sheet.Page(kKindTS)));
        user_input::ClickTab(sheet, sheet.indexOf(&sheet.Page(kKindEQ)));
        EXPECT_EQ(m_Messages.texts.size(), 1u);
        // Saved and opened again, the filters keep their numbers, without a word.
        AnswerNextFileDialog(Path("apart.par"));
        ASSERT_TRUE(m_pApp->ExecuteCommand(kSaveAsParameters));
        AnswerNextFileDialog(Path("apart.par"));
        ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenParameters));
        EXPECT_EQ(m_Messages.texts.size(), 1u);
        EXPECT_EQ(eq.GetName(3), "EQ-3");
    }
}

// Found: 5000 typed as the frequency of the new row of Desired Response, its amplitude left
// empty, was saved as "5000.000000, 0.000000", a point the user never gave. A point with
// one of its values is not saved as a point: the save is refused, naming it, and an older
// file keeps its bytes; given its other value, it is saved.
TEST_F(GridFilesTest, APointWithOneValueIsNotSaved)
{
    CEditMasterPoints& sheet = OpenEditor();
    CMasterPtEditGrid& desired = sheet.DesiredPage().Grid();
    user_input::FocusInActiveWindow(desired);
    ClickCell(desired, 1, 1);
    user_input::TypeAcross({"100", "0"});
    ClickCell(desired, 2, 1);
    user_input::TypeAcross({"1000", "-2"});
    ClickCell(desired, 3, 1);
    user_input::Type("5000");
    Press(Qt::Key_Return);
    std::ofstream(Path("older.mpt"), std::ios::binary) << "older";
    m_Messages.texts.clear();
    AnswerNextFileDialog(Path("older.mpt"));
    ASSERT_TRUE(m_pApp->ExecuteCommand(kSaveAsMasterPoints));
    EXPECT_EQ(m_Messages.texts,
              std::vector<std::string>{
                  "The master point file was not saved: point 3 of \"Desired Response\" holds "
                  "only one of its values, and a point is a frequency with an amplitude.  Type "
                  "the other value or delete the point.  An older file of that name is left as "
                  "it was."});
    std::ifstream older(Path("older.mpt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older");

    ClickCell(desired, 3, 2);
    user_input::TypeAcross({"1"});
    m_Messages.texts.clear();
    AnswerNextFileDialog(Path("older.mpt"));
    ASSERT_TRUE(m_pApp->ExecuteCommand(kSaveAsMasterPoints));
    EXPECT_EQ(m_Messages.texts, std::vector<std::string>{});
    std::ifstream saved(Path("older.mpt"));
    const std::string text(std::istreambuf_iterator<char>(saved), {});
    EXPECT_NE(text.find("5000.000000, 1.000000"), std::string::npos) << text;
}

// Found: typing into the "*" row of a grid that had to scroll drew the text box one row too
// low, over the new "*" row. The editor lies over its cell however the rows scroll.
TEST_F(GridFilesTest, TheCellEditorLiesOverItsCell)
{
    std::ostringstream many;
    for (int n = 1; n <= 30; ++n)
        many << "EQ-" << n << ", 1, 100, " << 100 * n << ", Yes, No, " << n << "\n";
    std::ofstream(Path("many.par")) << many.str();
    AnswerNextFileDialog(Path("many.par"));
    ASSERT_TRUE(m_pApp->ExecuteCommand(kOpenParameters));
    CFilterEditGrid& grid = m_pApp->GetFilterEditor()->Page(kKindEQ).Grid();
    user_input::FocusInActiveWindow(grid);
    for (const char* typed : {"3", "4"})
    {
        SCOPED_TRACE(typed);
        const int nStar = grid.rowCount() - 1;
        ClickCell(grid, nStar, 1);
        user_input::Type(typed);
        user_input::ExpectTypingGoesToTheCurrentCell(grid);
        // Scrolled by the wheel while the typing is open, the editor goes with its cell.
        ASSERT_TRUE(user_input::ScrollCellIntoView(grid, 1, 1));
        EXPECT_EQ(grid.CellEdit().geometry(), grid.visualRect(grid.currentIndex()));
        ASSERT_TRUE(user_input::ScrollCellIntoView(grid, nStar, 1));
        EXPECT_EQ(grid.CellEdit().geometry(), grid.visualRect(grid.currentIndex()));
        EXPECT_TRUE(grid.window()->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                               "/grid_editor_over_new_row_" + typed + ".png"));
        Press(Qt::Key_Return);
        EXPECT_TRUE(user_input::SameCellValue(user_input::CellText(grid, nStar, 1), typed));
    }
    EXPECT_EQ(m_Messages.texts, std::vector<std::string>{});
}
} // namespace

namespace
{
// The right border of a column in the heading bar dragged with the left button held, as the
// user widens or narrows the column.
class CColumnBorderDrag
{
public:
    // Presses the left button on the border of the column.
    CColumnBorderDrag(CEditGridWidget& grid, int nCol) : m_Header(*grid.horizontalHeader())
    {
        const int border = m_Header.sectionViewportPosition(nCol) + m_Header.sectionSize(nCol) - 1;
        m_At = QPoint(border, m_Header.height() / 2);
        user_input::ActivateAsOnClick(m_Header);
        QTest::mousePress(m_Header.viewport(), Qt::LeftButton, Qt::NoModifier, m_At);
    }
    // Moves the held pointer dx pixels along, in a few steps.
    void Move(int dx)
    {
        const QPoint from = m_At;
        for (int step = 1; step <= 4; ++step)
        {
            m_At = from + QPoint(dx * step / 4, 0);
            QTest::mouseMove(m_Header.viewport(), m_At);
        }
    }
    void Release()
    {
        QTest::mouseRelease(m_Header.viewport(), Qt::LeftButton, Qt::NoModifier, m_At);
    }

private:
    QHeaderView& m_Header;
    QPoint m_At;
};

// The open editor lies over the cell it was opened on, holding the typing and the keyboard,
// once the grid has laid its cells out again; false, after a failure, where it does not.
bool EditorLiesOverCell(CEditGridWidget& grid, const QModelIndex& cell, const QString& typed,
                        const std::string& what)
{
    const auto over = [&] { return grid.CellEdit().geometry() == grid.visualRect(cell); };
    const bool bOver = QTest::qWaitFor(over, 500);
    EXPECT_TRUE(grid.IsEditing()) << what << ": the edit ended";
    const auto place = [](const QRect& r)
    {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" +
               std::to_string(r.x()) + ", " + std::to_string(r.y()) + ")";
    };
    EXPECT_EQ(place(grid.CellEdit().geometry()), place(grid.visualRect(cell))) << what;
    EXPECT_EQ(grid.CellEdit().text(), typed) << what;
    EXPECT_EQ(QApplication::focusWidget(), &grid.CellEdit()) << what;
    return grid.IsEditing() && bOver;
}
} // namespace

// Found: a column border dragged in the heading bar, or the editor's window resized, while
// a cell was being typed into left the text box where the cell had been, over the cells
// beside it. The editor follows its cell however the grid lays out its columns during the
// edit, while the border is dragged as well as after, and the typing goes into the cell it
// was opened on.
TEST_F(GridFilesTest, TheCellEditorFollowsItsCellWhenTheGridIsResized)
{
    CFilterEditGrid* pGrid = OpenEqGrid("three.par", "EQ-1, 1, 100, 1000, Yes, No, 1\n"
                                                     "EQ-2, 2, 200, 2000, Yes, No, 2\n"
                                                     "EQ-3, 3, 300, 3000, Yes, No, 3\n");
    ASSERT_NE(pGrid, nullptr);
    CFilterEditGrid& grid = *pGrid;
    QWidget& window = *grid.window();
    user_input::CCellTexts expected = user_input::CellTexts(grid);
    ASSERT_GT(expected.size(), 2u);
    ASSERT_EQ(expected[2].size(), 7u);
    // Center Frequency of EQ-2, typed into.
    const QModelIndex cell = grid.model()->index(2, 3);
    ClickCell(grid, 2, 3);
    user_input::Type("2500");
    ASSERT_TRUE(EditorLiesOverCell(grid, cell, "2500", "opened"));

    // What the user does while the edit is open, and whether it moves or resizes the cell.
    std::optional<CColumnBorderDrag> drag;
    const struct
    {
        const char* what;
        std::function<void()> act;
        bool bCellChanges;
    } steps[] = {
        {"the name column widened by its border in the heading bar, the button held",
         [&]
         {
             drag.emplace(grid, 0);
             drag->Move(60);
         },
         true},
        {"the border dragged back past where it began", [&] { drag->Move(-90); }, true},
        {"the border let go", [&] { drag->Release(); }, false},
        {"the Center Frequency column narrowed by its border, the button held",
         [&]
         {
             drag.emplace(grid, 3);
             drag->Move(-40);
         },
         true},
        {"that border let go", [&] { drag->Release(); }, false},
        {"the window made wider and taller",
         [&] { window.resize(window.width() + 240, window.height() + 80); }, true},
        {"the window made narrower", [&] { window.resize(window.width() - 160, window.height()); },
         true},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        const QRect before = grid.visualRect(cell);
        step.act();
        // The cell moved or changed its size: the editor has somewhere to follow it to.
        if (step.bCellChanges)
        {
            ASSERT_TRUE(QTest::qWaitFor([&] { return grid.visualRect(cell) != before; }, 2000))
                << "the cell stayed where it was";
        }
        EditorLiesOverCell(grid, cell, "2500", step.what);
        if (&step == &steps[0])
        {
            EXPECT_TRUE(window.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                           "/grid_editor_over_dragged_column.png"));
        }
    }
    EXPECT_TRUE(window.grab().save(QString(MORVANE_TEST_OUTPUT_DIR) +
                                   "/grid_editor_over_resized_cell.png"));
    Press(Qt::Key_Return);
    // Typed into its own cell, the cells beside it as they were.
    expected[2][3] = "2500";
    user_input::ExpectCells(grid, expected, "after Return");
    EXPECT_EQ(m_Messages.texts, std::vector<std::string>{});
}

// A column the user widens by its border in the heading bar stays as wide as it was dragged
// once the button is let go, also where the columns then run past the grid's width and a
// horizontal scroll bar comes; the grid lays its columns out anew only when it is made
// wider or narrower.
TEST_F(GridFilesTest, AColumnWidenedByItsBorderStaysWide)
{
    CFilterEditGrid* pGrid = OpenEqGrid("two.par", "EQ-1, 1, 100, 1000, Yes, No, 1\n"
                                                   "EQ-2, 2, 200, 2000, Yes, No, 2\n");
    ASSERT_NE(pGrid, nullptr);
    CFilterEditGrid& grid = *pGrid;
    const int before = grid.columnWidth(3);
    CColumnBorderDrag drag(grid, 3);
    drag.Move(120);
    drag.Release();
    QTest::qWait(200);
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    EXPECT_GE(grid.columnWidth(3), before + 100);
    EXPECT_TRUE(
        grid.window()->grab().save(QString(MORVANE_TEST_OUTPUT_DIR) + "/grid_column_widened.png"));
    // Made wider, the grid shares its width among the columns again.
    QWidget& window = *grid.window();
    window.resize(window.width() + 200, window.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.columnWidth(0) == grid.columnWidth(3); }, 2000));
}
