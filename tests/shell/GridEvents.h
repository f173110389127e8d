// Editing a grid as a user does: keys go to the widget that holds the focus in the active
// window, clicks to a cell's rectangle in the grid's viewport, and pages change by a click
// on their tab. Nothing is sent to a chosen widget, so typing that Qt would route
// elsewhere (a hidden editor, another cell) goes there in the test as well.
#pragma once

#include "graph/GridCells.h"
#include "graph/ui/EditGridWidget.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Shows the grid's window, makes it the active one and gives the grid the focus.
inline void ActivateGrid(CEditGridWidget& grid)
{
    QWidget* window = grid.window();
    window->show();
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    grid.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&grid] { return grid.hasFocus(); }));
}

// A key, to whichever widget has the focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Typed characters, each to whichever widget has the focus when it comes.
inline void TypeKeys(const QString& text)
{
    QTest::keyClicks(static_cast<QWidget*>(nullptr), text);
}

// Values typed from the current cell on as a row is typed into a spreadsheet: Tab between
// them, Return after the last.
inline void TypeAcross(const std::vector<QString>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        TypeKeys(values[i]);
        PressKey(i + 1 < values.size() ? Qt::Key_Tab : Qt::Key_Return);
    }
}

// A left click (or another button) in the middle of the cell, scrolled into view first.
inline void ClickCell(CEditGridWidget& grid, int nRow, int nCol,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const QModelIndex cell = grid.model()->index(nRow, nCol);
    grid.scrollTo(cell);
    QTest::mouseClick(grid.viewport(), button, Qt::NoModifier, grid.visualRect(cell).center());
}

// A double click in the middle of the cell: a click, then the second press, which Qt
// delivers as a double click.
inline void DoubleClickCell(CEditGridWidget& grid, int nRow, int nCol)
{
    ClickCell(grid, nRow, nCol);
    const QPoint centre = grid.visualRect(grid.model()->index(nRow, nCol)).center();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

// A click on the tab of a page.
inline void ClickTab(QTabWidget& sheet, int nIndex)
{
    QTabBar* tabs = sheet.tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(nIndex).center());
}

// Every cell of the grid, row by row, the headings included.
inline std::vector<std::vector<std::string>> AllCells(const CGridCells& grid)
{
    std::vector<std::vector<std::string>> cells(std::size_t(grid.GetRows()));
    for (int r = 0; r < grid.GetRows(); ++r)
        for (int c = 0; c < grid.GetCols(); ++c)
            cells[std::size_t(r)].push_back(grid.GetTextMatrix(r, c));
    return cells;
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
