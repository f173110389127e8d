/*
 * Sizes the loudness grid's columns and runs its right-click popup. One column width, taken from
 * the widest heading and a sample value, drives sizeHint, LayoutColumns and RelayoutColumns, so
 * the grid scrolls rather than cutting columns. The popup and the Delete key both pass through
 * SelectRowForPopup first and then OnPopupCommand.
 */
#include "loudness/ui/LoudnessGrid.h"

#include "framework/core/CommandTarget.h"

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>

CLoudnessGrid::CLoudnessGrid(QWidget* parent) : CTableGridOf<CLoudnessGridRows>(parent)
{
    setObjectName("LoudnessGrid");
    setWordWrap(false);
}

int CLoudnessGrid::ColumnWidth() const
{
    // As wide as the widest heading or a value of the grid needs.
    const QFontMetrics headings = horizontalHeader()->fontMetrics();
    // This sample string sets the width a value needs. Row 0 of the text matrix holds the
    // headings.
    int widest = fontMetrics().horizontalAdvance("-00000.000000");
    for (int c = 0; c < columnCount(); ++c)
        widest = std::max(widest,
                          headings.horizontalAdvance(QString::fromStdString(GetTextMatrix(0, c))));
    // Two average character widths are added as padding to the widest text.
    return widest + 2 * fontMetrics().averageCharWidth();
}

QSize CLoudnessGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    // At least one column is counted, so an empty grid still has a width. The height is the
    // heading plus kRowsShown rows, with the frame on both sides.
    return {ColumnWidth() * std::max(columnCount(), 1) + frame +
                verticalScrollBar()->sizeHint().width(),
            HeadingHeight() + kRowsShown * verticalHeader()->defaultSectionSize() + frame};
}

void CLoudnessGrid::LayoutColumns(int nCount)
{
    setColumnCount(nCount);
    // Narrower than its columns need, the grid scrolls rather than cutting them.
    SetColumnWidths(ColumnWidths(std::max(viewport()->width(), ColumnWidth() * nCount), nCount));
}

bool CLoudnessGrid::ShowPopup(int nRow, const QPoint& screen)
{
    // Rows that SelectRowForPopup rejects get no menu. False then tells the caller that nothing
    // was offered.
    if (!SelectRowForPopup(nRow))
        return false;
    QMenu menu(this);
    const struct
    {
        int id;
        const char* text;
    } items[] = {
        {ID_LOUDNESS_EDIT, "&Edit"},
        {ID_LOUDNESS_ADD_TO_DATA_FILE, "&Add Loudness Coefficients to QZX2XXX Data File"},
        {ID_LOUDNESS_DELETE, "&Delete Loudness Coefficients"},
    };
    for (const auto& item : items)
    {
        QAction* action = menu.addAction(item.text);
        // The command id travels in the action's data, so the chosen action maps back to its
        // command.
        action->setData(item.id);
        action->setEnabled(GetPopupCommandState(item.id).bEnabled);
    }
    // m_TrackPopup, when set, runs the menu in place of QMenu::exec. True is returned even when
    // nothing was chosen.
    QAction* chosen = m_TrackPopup ? m_TrackPopup(menu, screen) : menu.exec(screen);
    if (chosen)
        OnPopupCommand(chosen->data().toInt());
    return true;
}

void CLoudnessGrid::OnDeleteKey(int nRow)
{
    if (SelectRowForPopup(nRow))
        OnPopupCommand(ID_LOUDNESS_DELETE);
}
