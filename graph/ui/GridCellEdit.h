// The in-cell editor of the edit grids: a one-line edit box laid over the cell being
// edited, hidden while no edit is open. The keys that end an edit (Return or Enter and
// Escape, also with Ctrl, Alt or Meta held; Tab, Shift+Tab) are handed to the grid, which
// takes or drops the edit and moves; Tab never moves the focus on from here, so that what
// is typed after it reaches the grid.
#pragma once

#include <QLineEdit>

#include <functional>

class GridCellEdit : public QLineEdit
{
public:
    explicit GridCellEdit(QWidget* parent);

    enum class EEndKey
    {
        kReturn,
        kTab,
        kShiftTab,
        kEscape,
    };
    // Called for each key that ends the edit.
    std::function<void(EEndKey key)> m_OnEndKey;

protected:
    bool event(QEvent* event) override;

private:
    // Hands the key to the grid when it ends the edit; false for another key.
    bool EndsEdit(const QKeyEvent& event);
};
