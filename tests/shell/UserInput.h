// What a user does with the keyboard and the mouse, as real events on the offscreen
// platform: a key goes where the keyboard is (the open menu, else the widget that has the
// focus), a click to a point of a widget, a page changes by a click on its tab. Nothing is
// sent to a chosen widget, so typing that Qt would route elsewhere (a hidden editor,
// another cell) goes there in the test as well. The offscreen platform has no window
// manager: a click on a window that is not the active one first makes it active, as a
// window manager does. A key that finds no widget to go to, a cell out of reach or a menu
// item that cannot be chosen fails the test, naming it, and the step goes on.
//
// Also what the user sees of an edit grid: its cells, and where the typing goes.
#pragma once

#include "graph/ui/EditGridWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace user_input
{
// Where a key goes: the open popup menu, else the focus widget, else the active window
// (null: nowhere).
inline QWidget* KeyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

inline std::string KeyName(int key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString().toStdString();
}

// Presses and releases the key where the keyboard is; false, after a failure, when no
// widget has the focus (the key is lost).
inline bool Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = KeyTarget();
    if (!target)
    {
        ADD_FAILURE() << "No window is active: the key " << KeyName(key, modifiers)
                      << " goes nowhere.";
        return false;
    }
    QTest::keyClick(target, Qt::Key(key), modifiers);
    return true;
}

// Types the text key by key, each key where the keyboard is at that moment.
inline bool Type(const QString& text)
{
    for (const QChar ch : text)
    {
        QWidget* target = KeyTarget();
        if (!target)
        {
            ADD_FAILURE() << "No window is active: \"" << QString(ch).toStdString() << "\" of \""
                          << text.toStdString() << "\" goes nowhere.";
            return false;
        }
        QTest::keyClick(target, ch.toLatin1());
    }
    return true;
}

// Values typed from the current cell on as a row is typed into a spreadsheet: Tab between
// them, Return after the last.
inline void TypeAcross(const std::vector<QString>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        Type(values[i]);
        Press(i + 1 < values.size() ? Qt::Key_Tab : Qt::Key_Return);
    }
}

// Makes the widget's window the active one, as a window manager does on a click into it.
inline void ActivateAsOnClick(QWidget& widget)
{
    QWidget* window = widget.window();
    if (QApplication::activePopupWidget() || QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000))
        ADD_FAILURE() << "The window \"" << window->windowTitle().toStdString()
                      << "\" does not become active on a click.";
}

// A click at a point of the widget (its centre by default), with the left button unless
// another is given.
inline void Click(QWidget& widget, QPoint point = {}, Qt::MouseButton button = Qt::LeftButton)
{
    ActivateAsOnClick(widget);
    if (point.isNull())
        point = widget.rect().center();
    QTest::mouseClick(&widget, button, Qt::NoModifier, point);
}

// Shows the widget's window, makes it the active one and gives the widget the focus, as
// the user finds a grid of an editor just opened.
inline void FocusInActiveWindow(QWidget& widget)
{
    QWidget* window = widget.window();
    window->show();
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    widget.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&widget] { return widget.hasFocus(); }));
}

// Turns the mouse wheel over the grid until the cell is wholly in view, as a user does
// before clicking a cell below the rows shown; false, after a failure, when it never is.
inline bool ScrollCellIntoView(QTableWidget& grid, int row, int col)
{
    const QModelIndex cell = grid.model()->index(row, col);
    for (int turn = 0; turn < 200; ++turn)
    {
        const QRect rect = grid.visualRect(cell);
        if (grid.viewport()->rect().contains(rect))
            return true;
        const int notch = rect.top() < 0 ? 120 : -120;
        const QPoint at = grid.viewport()->rect().center();
        QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, notch),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &wheel);
        QApplication::processEvents();
    }
    ADD_FAILURE() << "The cell (" << row << ", " << col << ") cannot be scrolled into view.";
    return false;
}

// A click at the middle of a cell of the grid, scrolled into view first, with the left
// button unless another is given.
inline void ClickCell(QTableWidget& grid, int row, int col, Qt::MouseButton button = Qt::LeftButton)
{
    if (!ScrollCellIntoView(grid, row, col))
        return;
    Click(*grid.viewport(), grid.visualRect(grid.model()->index(row, col)).center(), button);
}

// A double click in the middle of the cell: a click, then the second press, which Qt
// delivers as a double click.
inline void DoubleClickCell(QTableWidget& grid, int row, int col)
{
    ClickCell(grid, row, col);
    const QPoint centre = grid.visualRect(grid.model()->index(row, col)).center();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// A click on the tab of the page at that index.
inline void ClickTab(QTabWidget& sheet, int index)
{
    QTabBar& tabs = *sheet.tabBar();
    Click(tabs, tabs.tabRect(index).center());
}

// A click on the tab of the tab bar that shows the text.
inline bool ClickTab(QTabBar& tabs, const QString& text)
{
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.tabText(i) == text)
        {
            Click(tabs, tabs.tabRect(i).center());
            return true;
        }
    ADD_FAILURE() << "No tab \"" << text.toStdString() << "\".";
    return false;
}

// Chooses the menu item as a user does: a click on its menu's title in the menu bar, the
// Down key until the item is highlighted, Return. The keyboard passes over disabled items:
// false, after a failure, when the item cannot be reached so (the menu is closed again).
inline bool ChooseMenuItem(QMainWindow& window, QAction& item)
{
    QMenuBar* bar = window.menuBar();
    QAction* title = nullptr;
    for (QAction* action : bar->actions())
        if (action->menu() && action->menu()->actions().contains(&item))
            title = action;
    const std::string name = item.text().toStdString();
    if (!title)
    {
        ADD_FAILURE() << "No menu of the menu bar holds \"" << name << "\".";
        return false;
    }
    QMenu* menu = title->menu();
    Click(*bar, bar->actionGeometry(title).center());
    if (!QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }, 2000))
    {
        ADD_FAILURE() << "The menu \"" << title->text().toStdString() << "\" does not open.";
        return false;
    }
    for (int i = 0; i <= menu->actions().size() && menu->activeAction() != &item; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    if (menu->activeAction() != &item)
    {
        ADD_FAILURE() << "\"" << name << "\" cannot be chosen in the menu \""
                      << title->text().toStdString() << "\" (enabled: " << item.isEnabled() << ").";
        QTest::keyClick(menu, Qt::Key_Escape);
        if (QApplication::activePopupWidget() == bar)
            QTest::keyClick(bar, Qt::Key_Escape);
        return false;
    }
    QTest::keyClick(menu, Qt::Key_Return);
    return true;
}

// Opens the menu that holds the item, reads whether the item is enabled as the menu shows
// it, and closes the menu with Escape.
inline bool IsMenuItemEnabled(QMainWindow& window, QAction& item)
{
    QMenuBar* bar = window.menuBar();
    for (QAction* title : bar->actions())
        if (QMenu* menu = title->menu(); menu && menu->actions().contains(&item))
        {
            Click(*bar, bar->actionGeometry(title).center());
            if (!QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; },
                                 2000))
                ADD_FAILURE() << "The menu \"" << title->text().toStdString()
                              << "\" does not open.";
            const bool bEnabled = item.isEnabled();
            QTest::keyClick(menu, Qt::Key_Escape);
            if (QApplication::activePopupWidget() == bar)
                QTest::keyClick(bar, Qt::Key_Escape);
            return bEnabled;
        }
    ADD_FAILURE() << "No menu of the menu bar holds \"" << item.text().toStdString() << "\".";
    return false;
}

// The cells of a table, row by row from row 0 (a grid's heading row included), as shown.
using CCellTexts = std::vector<std::vector<std::string>>;

inline CCellTexts CellTexts(const QTableWidget& grid)
{
    CCellTexts cells(std::size_t(grid.rowCount()));
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
        {
            const QTableWidgetItem* item = grid.item(r, c);
            cells[std::size_t(r)].push_back(item ? item->text().toStdString() : std::string());
        }
    return cells;
}

// Two cell texts mean the same: equal, or numbers equal to six decimals ("20" and
// "20.000000").
inline bool SameCellValue(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    bool okA = false, okB = false;
    const double x = QString::fromStdString(a).trimmed().toDouble(&okA);
    const double y = QString::fromStdString(b).trimmed().toDouble(&okB);
    return okA && okB && std::abs(x - y) <= 5e-7 * std::max(1.0, std::abs(x));
}

// Every cell of the grid holds what is expected; each cell that does not is named. True
// when all do.
inline bool ExpectCells(const QTableWidget& grid, const CCellTexts& expected,
                        const std::string& what)
{
    const CCellTexts shown = CellTexts(grid);
    bool bSame = shown.size() == expected.size();
    EXPECT_EQ(shown.size(), expected.size()) << what << ": rows";
    for (std::size_t r = 0; r < std::min(shown.size(), expected.size()); ++r)
        for (std::size_t c = 0; c < std::max(shown[r].size(), expected[r].size()); ++c)
        {
            const std::string got = c < shown[r].size() ? shown[r][c] : "<none>";
            const std::string want = c < expected[r].size() ? expected[r][c] : "<none>";
            if (SameCellValue(got, want))
                continue;
            bSame = false;
            ADD_FAILURE() << what << ": cell (" << r << ", " << c << ") of column \""
                          << (c < expected[0].size() ? expected[0][c] : std::string())
                          << "\" holds \"" << got << "\", expected \"" << want << "\"";
        }
    return bSame;
}

// After a failed ExpectCells, what a user who sees the wrong cells does to go on: each
// value cell that differs (the name column left out) is clicked, typed again and ended
// with Return.
inline void RetypeDifferingCells(QTableWidget& grid, const CCellTexts& expected)
{
    const CCellTexts shown = CellTexts(grid);
    for (std::size_t r = 1; r < std::min(shown.size(), expected.size()); ++r)
        for (std::size_t c = 1; c < std::min(shown[r].size(), expected[r].size()); ++c)
            if (!SameCellValue(shown[r][c], expected[r][c]))
            {
                ClickCell(grid, int(r), int(c));
                Type(QString::fromStdString(expected[r][c]));
                Press(Qt::Key_Return);
            }
}

// The cells as expected, checked; where they are not, typed again so that the path goes on.
inline void CheckTyping(QTableWidget& grid, const CCellTexts& expected, const std::string& what)
{
    if (!ExpectCells(grid, expected, what))
        RetypeDifferingCells(grid, expected);
}

// The text of a cell as shown; a failure, naming the cell, and an empty text where the grid
// has no item there (the typing went elsewhere): the case goes on and fails alone.
inline std::string CellText(const QTableWidget& grid, int row, int col)
{
    const QTableWidgetItem* item = grid.item(row, col);
    if (!item)
    {
        ADD_FAILURE() << "The cell (" << row << ", " << col << ") holds nothing.";
        return {};
    }
    return item->text().toStdString();
}

// A grid with a data row has a current cell in one, highlighted, as a spreadsheet always
// has: what is typed before any click goes there.
inline void ExpectACurrentCell(const CEditGridWidget& grid)
{
    if (grid.rowCount() < 2)
        return;
    EXPECT_GE(grid.currentRow(), 1) << "no cell is current";
    EXPECT_GE(grid.currentColumn(), 0) << "no cell is current";
    EXPECT_TRUE(grid.selectionModel()->isSelected(grid.currentIndex()))
        << "the current cell (" << grid.currentRow() << ", " << grid.currentColumn()
        << ") is not highlighted";
}

// What the user sees of the typing: an open edit lies over the highlighted cell and holds
// the focus, so that what is typed next goes where the highlight is; without one the grid
// holds the focus.
inline void ExpectTypingGoesToTheCurrentCell(CEditGridWidget& grid)
{
    ExpectACurrentCell(grid);
    if (grid.IsEditing())
    {
        EXPECT_EQ(grid.CellEdit().geometry(), grid.visualRect(grid.currentIndex()));
        EXPECT_EQ(QApplication::focusWidget(), &grid.CellEdit());
    }
    else
        EXPECT_EQ(QApplication::focusWidget(), &grid);
}
} // namespace user_input
