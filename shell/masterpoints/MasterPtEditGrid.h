// The grid in which the user types master points: point number, frequency in Hz and
// amplitude in dB, the headings in row 0 and, in an editable grid, the "*" row for a new
// point last. The in-cell editor is the edit grid's (CEditGridWidget); a value typed into
// the "*" row and taken numbers it and adds a new "*" row (an edit left with nothing typed
// changes nothing). A right click on a point of an editable grid asks "Delete Point <n>?"
// and deletes it. Every value typed that changes a cell and every deletion is reported to
// the page that holds the grid. The frequency and amplitude cells
// take only numbers inside PointBounds (0.001 Hz to 10 MHz, -1000 dB to 1000 dB): other
// text is refused with the settings sheet's message and the cell keeps its value. So is a
// number that the master point file's six decimals would write as another, by the rule of
// the filter cells (SixDecimalProblem: 0.0012345 Hz is written "0.001234"). The Point
// cells keep the numbers the grid gives them: typing there is refused.
#pragma once

#include "document/MasterPtGridRows.h"
#include "graph/ui/EditGridWidget.h"

#include <functional>
#include <string>

class CMasterPtEditGrid : public CTableGridOf<CMasterPtGridRows>
{
public:
    CMasterPtEditGrid(unsigned uID, bool bReadOnly, QWidget* parent = nullptr);

    // Column 0 a fifth of the width, the value columns two fifths each.
    void LayoutColumns(int nCount) override;
    void OnKeyPressGrid(int c) override;
    // The point of the row clicked, after confirmation.
    void OnRButtonDown(int nRow, const QPoint& screen) override;
    bool NotifyParent() override;
    void NotifyPointDeleted(int nRow) override;
    void RelayoutColumns() override { LayoutColumns(columnCount()); }

    // The page's: the points changed; the user deleted the point of a row.
    std::function<void()> m_OnPointsChanged;
    std::function<void(int nRow)> m_OnPointDeleted;
    // The Confirm Master Point Deletion question; the dialog when empty.
    std::function<bool(const std::string& point)> m_AskDeletion;

protected:
    bool ConfirmDeletion(const std::string& point) override;
    // The "*" row takes its number and a new "*" row follows (PrepareRowForEdit); the page
    // hears of the change.
    void PrepareRowForValue(int nRow, int nCol) override;
    std::string RefusalOf(int nRow, int nCol, std::string& text) const override;
    // "point <n>", the new-entry row by the number it takes.
    std::string RowName(int nRow) const override;
};
