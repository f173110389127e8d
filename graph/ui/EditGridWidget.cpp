#include "graph/ui/EditGridWidget.h"

#include "framework/ui/KeyboardReturn.h"
#include "framework/ui/TypedText.h"
#include "graph/MorvaneUtilities.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

CEditGridWidget::CEditGridWidget(QWidget* parent)
    : QTableWidget(parent), m_CellEdit(new GridCellEdit(viewport()))
{
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_CellEdit->m_OnEndKey = [this](GridCellEdit::EEndKey key) { OnEndKey(key); };
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { OnRowsInserted(first, last); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this,
            [this]
            {
                m_bCellsGoing = false;
                ShowHeadings();
                PlaceCurrentCell();
            });
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this]
            {
                ShowHeadings();
                PlaceCurrentCell();
            });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { PlaceCurrentCell(); });
    connect(model(), &QAbstractItemModel::columnsRemoved, this, [this] { PlaceCurrentCell(); });
    // A row's texts decide which is the entry row.
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] { PlaceCurrentCell(); });
}

CEditGridWidget::~CEditGridWidget()
{
    // The row logic is gone already: the rows the table removes as it goes are not placed.
    disconnect(model(), nullptr, this, nullptr);
}

int CEditGridWidget::HeadingHeight() const
{
    return horizontalHeader()->sizeHint().height();
}

void CEditGridWidget::OnRowsInserted(int first, int last)
{
    // A row inserted before the heading row pushes it down: the rows it pushed are shown.
    if (first == 0)
        for (int r = 0; r <= last - first + 1 && r < rowCount(); ++r)
            setRowHidden(r, false);
    ShowHeadings();
    PlaceCurrentCell();
}

void CEditGridWidget::ShowHeadings()
{
    if (rowCount() > 0)
        setRowHidden(0, true);
    for (int c = 0; c < columnCount(); ++c)
    {
        const QString text = QString::fromStdString(CellText(0, c));
        QTableWidgetItem* heading = horizontalHeaderItem(c);
        if (!heading)
            setHorizontalHeaderItem(c, new QTableWidgetItem(text));
        else if (heading->text() != text)
            heading->setText(text);
    }
}

std::string CEditGridWidget::CellText(int nRow, int nCol) const
{
    const QTableWidgetItem* cell = item(nRow, nCol);
    return cell ? cell->text().toStdString() : std::string();
}

void CEditGridWidget::SetCellText(int nRow, int nCol, const std::string& text)
{
    if (nRow < 0 || nRow >= rowCount() || nCol < 0 || nCol >= columnCount())
        return;
    QTableWidgetItem* cell = item(nRow, nCol);
    if (!cell)
    {
        cell = new QTableWidgetItem;
        setItem(nRow, nCol, cell);
    }
    cell->setText(QString::fromStdString(text));
    if (nRow == 0)
        ShowHeadings();
}

void CEditGridWidget::InsertRowWithText(const std::string& text, int nIndex)
{
    insertRow(nIndex);
    SetCellText(nIndex, 0, text);
}

void CEditGridWidget::ClearCells()
{
    // New contents follow: the cell the user had is made current again where it exists.
    m_bRefilled = true;
    // Emptied, the table drops its current cell.
    m_bCellsGoing = true;
    clearContents();
    m_bCellsGoing = false;
    ShowHeadings();
    PlaceCurrentCell();
}

QModelIndex CEditGridWidget::DataCell(int nRow, int nCol) const
{
    const bool bExists = nRow >= 1 && nRow < rowCount() && nCol >= 0 && nCol < columnCount();
    return bExists ? model()->index(nRow, nCol) : QModelIndex();
}

QModelIndex CEditGridWidget::CellToKeepCurrent()
{
    if (m_bRefilled)
    {
        if (const QModelIndex users = DataCell(m_nUserRow, m_nUserColumn); users.isValid())
            return users;
    }
    else if (const QModelIndex current = DataCell(currentRow(), currentColumn()); current.isValid())
        return current;
    // Column 0 names the row; the values begin in column 1.
    return DataCell(Cells().EntryRow(), std::min(1, columnCount() - 1));
}

void CEditGridWidget::TakeCurrentAsTheUsers()
{
    m_nUserRow = currentRow();
    m_nUserColumn = currentColumn();
    m_bRefilled = false;
}

void CEditGridWidget::PlaceCurrentCell()
{
    if (m_bPlacing || m_bCellsGoing || IsEditing())
        return;
    const QModelIndex cell = CellToKeepCurrent();
    if (!cell.isValid() || cell == currentIndex())
        return;
    m_bPlacing = true;
    // Selected as the user's click selects it: the highlight shows where typing goes.
    setCurrentIndex(cell);
    m_bPlacing = false;
}

void CEditGridWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The view moves the current cell off the rows that go; the cell is placed once they
    // have gone.
    m_bCellsGoing = true;
    QTableWidget::rowsAboutToBeRemoved(parent, start, end);
}

void CEditGridWidget::SetColumnWidths(const std::vector<int>& widths)
{
    for (int c = 0; c < int(widths.size()) && c < columnCount(); ++c)
        if (widths[std::size_t(c)] > 0)
            setColumnWidth(c, widths[std::size_t(c)]);
}

void CEditGridWidget::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // Only a change of width shares the width among the columns again: a column the user
    // widened by its border brings a horizontal scroll bar, which takes from the height
    // alone, and the column stays as it was dragged.
    if (event->size().width() != event->oldSize().width())
        RelayoutColumns();
}

std::string CEditGridWidget::CellName(int nRow, int nCol) const
{
    const std::string heading = CellText(0, nCol);
    return nCol == 0 ? heading + " " + CellText(nRow, 0) : heading + " of " + RowName(nRow);
}

bool CEditGridWidget::OpenCellEditor(int c)
{
    const int nRow = currentRow();
    const int nCol = currentColumn();
    if (nRow < 1 || nCol < 0 || IsEditing())
        return false;
    if (c == '\r')
    {
        m_CellEdit->setText(QString::fromStdString(CellText(nRow, nCol)));
        m_CellEdit->selectAll();
    }
    else
        // A typed character starts the cell's new text, as in a spreadsheet.
        m_CellEdit->setText(QString(QChar(c)));
    TakeCurrentAsTheUsers();
    m_EditCell = QPersistentModelIndex(model()->index(nRow, nCol));
    PlaceEditor();
    m_CellEdit->show();
    m_CellEdit->setFocus();
    return true;
}

CEditGridWidget::ECellEdit CEditGridWidget::CommitEditorText(EEditEnd how)
{
    if (!IsEditing())
        return ECellEdit::kNoneOpen;
    const QPersistentModelIndex cell = m_EditCell;
    if (!cell.isValid())
    {
        CloseEditor();
        return ECellEdit::kNoneOpen;
    }
    const std::string typed = m_CellEdit->text().toStdString();
    const std::string last = CellText(cell.row(), cell.column());
    std::string text = typed;
    const std::string refusal = RefusalOf(cell.row(), cell.column(), text);
    // A refused text that is the cell's own changes nothing, nor does a text taken that
    // leaves the cell as it was: only a change makes the row ready for it.
    if (refusal.empty() || text == last)
    {
        CloseEditor();
        if (refusal.empty() && text != last)
        {
            PrepareRowForValue(cell.row(), cell.column());
            SetCellText(cell.row(), cell.column(), text);
        }
        return ECellEdit::kTaken;
    }
    const std::string message = CellName(cell.row(), cell.column()) + ": " + refusal;
    if (how == EEditEnd::kUserLeaves)
    {
        KeepRefusedEdit(message);
        return ECellEdit::kRefused;
    }
    // What the command reads is what the grid shows.
    CloseEditor();
    TellDropped(message + " \"" + typed + "\" was not taken: " +
                (last.empty() ? std::string("the cell stays empty.")
                              : "the cell keeps its last value, " + last + "."));
    return ECellEdit::kRefused;
}

void CEditGridWidget::KeepRefusedEdit(const std::string& message)
{
    FocusCellEdit();
    // A message showing holds the user already.
    if (m_bTelling)
        return;
    m_bTelling = true;
    ShowMessage(message);
    m_bTelling = false;
    // The typing is corrected where it stands, whatever the message (which may hand the
    // activation to the main window) and the key or click that led to it do with the
    // keyboard.
    ReturnKeyboardAfterRefusal(*m_CellEdit);
}

void CEditGridWidget::TellDropped(const std::string& message)
{
    // The grids' windows belong to the main window: once it has closed, the program ends.
    const QWidget* owner = window()->parentWidget();
    if (m_bTelling || (owner && !owner->isVisible()))
        return;
    m_bTelling = true;
    ShowMessage(message);
    m_bTelling = false;
}

void CEditGridWidget::PlaceEditor()
{
    if (m_EditCell.isValid())
        m_CellEdit->setGeometry(visualRect(QModelIndex(m_EditCell)));
}

void CEditGridWidget::updateEditorGeometries()
{
    QTableWidget::updateEditorGeometries();
    if (IsEditing())
        PlaceEditor();
}

void CEditGridWidget::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    if (IsEditing())
        PlaceEditor();
}

void CEditGridWidget::FocusCellEdit()
{
    if (!IsEditing())
        return;
    m_CellEdit->setFocus();
    m_CellEdit->selectAll();
}

void CEditGridWidget::CloseEditor()
{
    m_EditCell = QPersistentModelIndex();
    // The editor is where the keyboard goes in its window also while another window has it
    // (a command of the main window takes the edit): the grid takes that place, so that the
    // keyboard comes back to the cell, not to the next control of the window.
    const bool bFocused = m_CellEdit->hasFocus() || window()->focusWidget() == m_CellEdit;
    // Hidden with the focus, the editor would hand it on as a Tab to the grid.
    if (bFocused)
        m_CellEdit->clearFocus();
    m_CellEdit->hide();
    m_CellEdit->clear();
    if (bFocused)
        setFocus(Qt::OtherFocusReason);
}

void CEditGridWidget::DiscardEditor()
{
    if (IsEditing())
        CloseEditor();
}

void CEditGridWidget::OnEndKey(GridCellEdit::EEndKey key)
{
    if (key == GridCellEdit::EEndKey::kEscape)
    {
        DiscardEditor();
        return;
    }
    // The row logic takes the edit (and does what follows a typed value); a refused one
    // keeps the user in its cell.
    if (IsEditing() && !Cells().LeaveCellEdit())
        return;
    MoveByKey(key);
}

void CEditGridWidget::MoveByKey(GridCellEdit::EEndKey key)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    QModelIndex next;
    if (key == GridCellEdit::EEndKey::kReturn)
    {
        // Down one row, to the column where the Tabs began (on the last row: nowhere).
        const int nCol = m_nReturnColumn >= 0 ? m_nReturnColumn : current.column();
        m_nReturnColumn = -1;
        if (current.row() + 1 < rowCount())
            next = model()->index(current.row() + 1, nCol);
    }
    else
    {
        if (m_nReturnColumn < 0)
            m_nReturnColumn = current.column();
        next = moveCursor(key == GridCellEdit::EEndKey::kTab ? MoveNext : MovePrevious,
                          Qt::NoModifier);
    }
    if (!next.isValid())
        return;
    m_bMovingByKey = true;
    setCurrentIndex(next);
    m_bMovingByKey = false;
}

void CEditGridWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    if (!m_bMovingByKey)
        m_nReturnColumn = -1;
    if (!m_bPlacing && !m_bCellsGoing)
        TakeCurrentAsTheUsers();
    // The user's ways out of a cell take the edit before the move; anything else that moves
    // the current cell away ends it as a command does, so that it never lands elsewhere.
    if (IsEditing() && current != QModelIndex(m_EditCell))
        Cells().EndCellEdit();
}

void CEditGridWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The window's page changes: an open edit is taken as the page is left.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (modifiers & Qt::ControlModifier))
    {
        event->ignore();
        return;
    }
    if (IsEditing())
    {
        // The keys a one-line editor leaves to the grid that move the current cell (Up,
        // Down, Page Up, Page Down) leave the cell as a click does: they take the edit
        // first. Others pass on.
        const bool bMoves = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                            key == Qt::Key_PageDown;
        if (!bMoves)
            event->ignore();
        else if (Cells().LeaveCellEdit())
            QTableWidget::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
    {
        OnKeyPressGrid('\r');
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
    {
        const bool bBack = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
        MoveByKey(bBack ? GridCellEdit::EEndKey::kShiftTab : GridCellEdit::EEndKey::kTab);
        return;
    }
    if (key == Qt::Key_Delete && modifiers == Qt::NoModifier)
    {
        TakeCurrentAsTheUsers();
        OnDeleteKey(CurrentDataRow());
        return;
    }
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)
    {
        OpenRowCommands();
        return;
    }
    // A key with Alt, Ctrl or Meta held is a command even where it carries a letter.
    if (IsTypedText(*event) && event->text().size() == 1)
    {
        OnKeyPressGrid(event->text()[0].unicode());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void CEditGridWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The press before it took the edit, or kept a refused one.
    if (IsEditing())
        return;
    QTableWidget::mouseDoubleClickEvent(event);
    OnKeyPressGrid('\r');
}

void CEditGridWidget::mousePressEvent(QMouseEvent* event)
{
    // A click outside the open edit (which covers its cell) takes it first; a refused one
    // keeps the user in its cell.
    if (IsEditing() && !Cells().LeaveCellEdit())
    {
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton)
    {
        OnRightButtonPress(*event);
        event->accept();
        return;
    }
    TakeCurrentAsTheUsers();
    QTableWidget::mousePressEvent(event);
}

void CEditGridWidget::OnRightButtonPress(const QMouseEvent& event)
{
    // The row under the pointer, made current before anything asks about it; the question
    // that follows may change the rows, so the press goes no further.
    const QPoint at = event.position().toPoint();
    const QModelIndex cell = indexAt(at);
    const int nRow = cell.isValid() && cell.row() >= 1 ? cell.row() : -1;
    if (nRow >= 1)
        setCurrentIndex(cell);
    TakeCurrentAsTheUsers();
    OnRButtonDown(nRow, viewport()->mapToGlobal(at));
}

void CEditGridWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Keyboard || IsEditing())
    {
        event->ignore();
        return;
    }
    event->accept();
    OpenRowCommands();
}

int CEditGridWidget::CurrentDataRow() const
{
    const QModelIndex cell = currentIndex();
    return cell.isValid() && cell.row() >= 1 ? cell.row() : -1;
}

QPoint CEditGridWidget::CurrentCellCentre() const
{
    const QRect cell = visualRect(currentIndex());
    return viewport()->mapToGlobal(cell.isValid() ? cell.center() : QPoint(0, 0));
}

void CEditGridWidget::OpenRowCommands()
{
    TakeCurrentAsTheUsers();
    OnRButtonDown(CurrentDataRow(), CurrentCellCentre());
}

void CEditGridWidget::OnDeleteKey(int nRow)
{
    OnRButtonDown(nRow, CurrentCellCentre());
}

void CEditGridWidget::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // The typing stays where it stands, selected again (the editor gave its selection up
    // with the focus).
    FocusCellEdit();
}
