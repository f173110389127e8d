// The grid in which the user types the filters of one kind: one row per filter, the name
// in column 0, the kind's parameter columns, Active, Modifiable (peaking EQ) and Output
// Order, the headings in row 0 and the "*" row for a new filter last. The in-cell editor
// is the edit grid's (CEditGridWidget). A parameter cell takes only a number, the Output
// Order cell only an integer and the Active and Modifiable cells only "Yes" or "No" (any
// letter case, or the first letters: "y", "n"): other text is refused with the settings
// sheet's message and the cell keeps its value. An output order above kMaxFilterNumber is
// refused too: the grid numbers new rows on from it; and so is a negative output order,
// which would leave its row out of the lists for good (0 leaves a row without an order,
// like the empty cell of a new row). So is a parameter, a gain as well, whose six-decimal
// text, which files and device data keep, would read back as another value
// (TypedValueProblem: a cut-off of 4e-7 Hz is written "0.000000"). The Filter cell takes
// only a name of the page's kind ("EQ-" and a number from 1 to kMaxFilterNumber on the EQ
// page) whose number no other row's name has ("EQ-01" beside "EQ-1" is refused: the grid
// would number it anew). A row becomes a filter only once a value typed into it is taken:
// a cell of the "*" row, or of a row without an output order, opened and left with nothing
// typed leaves the grid as it was. A right click on a filter row asks for the deletion of
// that filter.
#pragma once

#include "filters/FilterGridRows.h"
#include "graph/ui/EditGridWidget.h"

#include <functional>
#include <string>

class CFilterEditGrid : public CTableGridOf<CFilterGridRows>
{
public:
    CFilterEditGrid(unsigned uID, int kind, QWidget* parent = nullptr);

    void LayoutColumns(int nCount) override;
    // Wide enough for every heading in its equal share of the width, high enough for a
    // few filters.
    QSize sizeHint() const override;

    // Opens the editor on the current cell: Return (13) with the cell's text selected,
    // another character as the new text.
    void OnKeyPressGrid(int c) override;
    // The filter of the row clicked, after confirmation.
    void OnRButtonDown(int nRow, const QPoint& screen) override;

    // The grid's change notification: a typed value changed a cell (the page marks itself
    // edited).
    std::function<void()> m_OnEdited;
    // An edit gave a row its output order.
    std::function<void()> m_OnOrderAssigned;
    // A right click asks for the deletion of the named filter.
    std::function<void(const std::string& name)> m_OnDeleteRequest;
    // The Confirm Filter Deletion question; the dialog when empty.
    std::function<bool(const std::string& name)> m_AskDeletion;

protected:
    bool ConfirmDeletion(const std::string& name) override;
    ECellEdit CommitCellEdit(EEditEnd how) override;
    // The row without an output order gets the next one, the "*" row becomes a named
    // filter row with a new "*" row after it (PrepareRowForEdit).
    void PrepareRowForValue(int nRow, int nCol) override;
    void RelayoutColumns() override { LayoutColumns(columnCount()); }
    std::string RefusalOf(int nRow, int nCol, std::string& text) const override;
    // The filter's name; "the new filter" for the "*" row.
    std::string RowName(int nRow) const override;

private:
    // The name cell of the row takes the kind's prefix followed by a number from 1 to
    // kMaxFilterNumber in decimal digits (blanks around it dropped) that no other row's
    // name has, however it is written.
    std::string NameRefusal(int nRow, std::string& text) const;

    static constexpr int kRowsShown = 8;
};
