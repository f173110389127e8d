// The table widget of the program's edit grids (filter parameters, master points,
// loudness filters): cells of plain text with headings in row 0, no editing of their own,
// and an in-cell editor laid over the current cell. Row 0 is shown in the table's heading
// bar, which stays in place while the rows scroll; the row itself is hidden.
//
// Every grid is edited as a spreadsheet is. It always has a current cell, highlighted,
// while it has a data row: given new contents (a file, a command, a page entered), it
// keeps the cell the user had where that still exists, else it makes the first value cell
// of its entry row current (CGridCells::EntryRow: the row of the next filter or point),
// so that what is typed before any click goes into a cell. A key that types (IsTypedText:
// no Alt, Ctrl or Meta held) opens the editor on the current cell with its character as
// the new text;
// Return or a double click opens it on the cell's text, selected. Return, Tab and
// Shift+Tab take the edit and move: Tab and Shift+Tab to the next and the previous cell,
// Return one row down, to the column where the Tabs began. A click on another cell takes
// it and moves there; Escape drops it and stays. Return and Escape held with Ctrl, Alt or
// Meta act as they do alone: they end the edit, never the window around the grid. The
// highlighted cell is always the one the typing goes to, and the editor lies over it
// wherever the rows scroll.
//
// Opening an edit changes nothing: only a text taken that changes its cell changes the
// grid, and the row logic makes the row ready for it then (PrepareRowForValue: the
// new-entry row becomes a filter or a point of its own). So an edit left with nothing
// typed, by whatever key or click, leaves the grid as it was.
//
// A right click makes the cell under the pointer current and hands its row to
// OnRButtonDown: a grid that deletes a row on a right click deletes the row clicked. From the
// keyboard, the context-menu key and Shift+F10 do for the current row what a right click on
// it does, and Delete does what deleting a row does in that grid (OnDeleteKey). Ctrl+Tab and
// Ctrl+Shift+Tab are left to the window around the grid, which changes its page with them,
// as every tabbed window does; Tab and Shift+Tab stay the grid's.
//
// A text the grid refuses for its column (RefusalOf) keeps the user in its cell, the typing
// selected for correcting and the cell keeping its value, with a message naming the cell:
// Return, Tab, a click elsewhere or another page tell why again and move nowhere, until
// the text is corrected or Escape drops it. A command that reads the grid or gives it new
// contents (a save, Draw, Exit, a file opened into it, Clear) takes an edit open into its
// cell first; a refused one it tells once, with the note that the cell keeps its last
// value, drops the typing and goes on (CGridCells::EndCellEdit, Clear); nothing is told
// once the main window has closed. The edit stays with the cell it was opened on: rows
// inserted or removed before it move it along, and an edit whose row was removed is
// dropped, never written into another cell.
//
// CTableGridOf joins the widget to a grid's row logic (a CGridCells class).
#pragma once

#include "graph/GridCells.h"
#include "graph/ui/GridCellEdit.h"

#include <QPersistentModelIndex>
#include <QTableWidget>

#include <string>
#include <utility>
#include <vector>

class CEditGridWidget : public QTableWidget
{
public:
    explicit CEditGridWidget(QWidget* parent = nullptr);
    ~CEditGridWidget() override;

    // An edit is open, on a page shown or not.
    bool IsEditing() const { return !m_CellEdit->isHidden(); }
    GridCellEdit& CellEdit() { return *m_CellEdit; }
    // Gives the focus back to the open edit, its typing selected (once the page that shows
    // it is current again); nothing without one.
    void FocusCellEdit();
    // The user leaves the open edit, as its window closes (CGridCells::LeaveCellEdit):
    // false, told again, when it is refused and stays open.
    bool LeaveEdit() { return Cells().LeaveCellEdit(); }

    // A key press (character code; 13 for Return) on the current cell.
    virtual void OnKeyPressGrid(int c) = 0;
    // A right click on nRow, now the current row (-1 below the last row or on the heading
    // row), at the screen point.
    virtual void OnRButtonDown(int /*nRow*/, const QPoint& /*screen*/) {}
    // Delete pressed on nRow, the current row (-1 for none): what a right click on it does.
    virtual void OnDeleteKey(int nRow);

    // The height the heading bar takes above the rows.
    int HeadingHeight() const;

protected:
    using EEditEnd = CGridCells::EEditEnd;
    using ECellEdit = CGridCells::ECellEdit;

    // The row logic whose cells these are.
    virtual CGridCells& Cells() = 0;

    // The cells.
    std::string CellText(int nRow, int nCol) const;
    void SetCellText(int nRow, int nCol, const std::string& text);
    void InsertRowWithText(const std::string& text, int nIndex);
    // Empties every cell, the headings included.
    void ClearCells();
    // Gives each column its width, by column (a width of 0 leaves the column as it is).
    void SetColumnWidths(const std::vector<int>& widths);
    // Lays the columns out again after the grid's width changed.
    virtual void RelayoutColumns() {}
    // The message refusing the text typed into a cell of the row and column (empty when
    // the column takes it); text becomes the form the cell stores. A refused text that is
    // the cell's text already changes nothing and is not refused.
    virtual std::string RefusalOf(int /*nRow*/, int /*nCol*/, std::string& /*text*/) const
    {
        return {};
    }
    // A text the user typed, taken, is about to change the cell at (nRow, nCol): the row
    // logic makes the row ready for it (a new-entry row becomes a row of its own) and tells
    // its page. Not called for a text that leaves the cell as it was.
    virtual void PrepareRowForValue(int /*nRow*/, int /*nCol*/) {}
    // The cell as a message names it: its column's heading and its row ("Bandwidth of
    // EQ-2"); a cell of column 0 names its row by itself ("Filter EQ-2").
    std::string CellName(int nRow, int nCol) const;
    // The row as a message names it: the text of its column 0.
    virtual std::string RowName(int nRow) const { return CellText(nRow, 0); }

    // Opens the editor on the current cell of a data row (row 1 on): Return (13) with the
    // cell's text selected, another character as the new text. False when no data cell
    // is current or an edit is open.
    bool OpenCellEditor(int c);
    // The editor's text into its cell, as the user leaving it or a command reading the grid
    // ends it (CGridCells::EndCellEdit, LeaveCellEdit).
    ECellEdit CommitEditorText(EEditEnd how);
    void DiscardEditor();
    // The row of the edit last opened (-1 when its row is gone).
    int EditRow() const { return m_EditCell.isValid() ? m_EditCell.row() : -1; }
    int EditColumn() const { return m_EditCell.isValid() ? m_EditCell.column() : -1; }

    void keyPressEvent(QKeyEvent* event) override;
    // The context-menu key (the window system's keyboard context menu): the current row's
    // commands; a right click asked at its press already.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    // Keeps the open editor over its cell as rows scroll, come or go and columns resize.
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The heading bar shows row 0; the row itself stays hidden wherever rows go.
    void ShowHeadings();
    void OnRowsInserted(int first, int last);
    // Return, Tab, Shift+Tab or Escape in the editor.
    void OnEndKey(GridCellEdit::EEndKey key);
    // Makes the cell that the key moves to from the current one current.
    void MoveByKey(GridCellEdit::EEndKey key);
    // Lays the open editor over the cell it was opened on.
    void PlaceEditor();
    // A right-button press: the cell under the pointer made current, then OnRButtonDown.
    void OnRightButtonPress(const QMouseEvent& event);
    // The current row's commands, as a right click in the middle of the current cell.
    void OpenRowCommands();
    // The current data row (row 1 on), or -1.
    int CurrentDataRow() const;
    // The middle of the current cell on the screen.
    QPoint CurrentCellCentre() const;
    // Hides the editor; the grid takes the focus the editor had, so that no other widget
    // takes it (an item view takes a focus moved on as a Tab).
    void CloseEditor();
    // Keeps the refused edit open, its text selected, and tells why.
    void KeepRefusedEdit(const std::string& message);
    // Tells what a command did with a refused edit, unless the program is ending.
    void TellDropped(const std::string& message);
    // The current cell is the user's from now on: the user moved there or acts on it.
    void TakeCurrentAsTheUsers();
    // Makes the cell that CellToKeepCurrent gives current after the cells changed; nothing
    // while an edit is open (it stays over its cell) or cells are going.
    void PlaceCurrentCell();
    // Given new contents: the user's cell, where it exists; else the current data cell;
    // else the first value cell of the entry row.
    QModelIndex CellToKeepCurrent();
    // The cell of a data row (row 1 on) and column, or none where the grid has none.
    QModelIndex DataCell(int nRow, int nCol) const;

    GridCellEdit* m_CellEdit;
    QPersistentModelIndex m_EditCell;
    int m_nReturnColumn = -1;    // where the Tabs of the current row began; -1 for none
    bool m_bMovingByKey = false; // the current cell moves by Return, Tab or Shift+Tab
    bool m_bTelling = false;     // a refusal's message is showing
    // The cell the user (or a command) made current last, or acted on (-1 for none).
    int m_nUserRow = -1;
    int m_nUserColumn = -1;
    // Given new contents (ClearCells) since: the user's cell is made current again where
    // it exists.
    bool m_bRefilled = false;
    bool m_bPlacing = false;    // PlaceCurrentCell moves the current cell
    bool m_bCellsGoing = false; // rows are removed or cells emptied (the view moves or drops
                                // the current cell)
};

// A grid's row logic (TRows, a CGridCells class) over the table widget. TRows's
// constructor arguments follow the parent.
template <class TRows> class CTableGridOf : public CEditGridWidget, public TRows
{
public:
    template <class... TArgs>
    explicit CTableGridOf(QWidget* parent, TArgs&&... args)
        : CEditGridWidget(parent), TRows(std::forward<TArgs>(args)...)
    {
    }

    int GetRows() const override { return rowCount(); }
    int GetCols() const override { return columnCount(); }
    std::string GetTextMatrix(int nRow, int nCol) const override { return CellText(nRow, nCol); }
    void SetTextMatrix(int nRow, int nCol, const std::string& text) override
    {
        SetCellText(nRow, nCol, text);
    }
    void AddItem(const std::string& text, int nIndex) override { InsertRowWithText(text, nIndex); }
    void RemoveItem(int nIndex) override { removeRow(nIndex); }

protected:
    using EEditEnd = CGridCells::EEditEnd;
    using ECellEdit = CGridCells::ECellEdit;

    CGridCells& Cells() override { return *this; }
    ECellEdit CommitCellEdit(EEditEnd how) override { return CommitEditorText(how); }
    void EmptyCells() override { ClearCells(); }
};
