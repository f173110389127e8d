// The sheet of a modeless editor that lives in a mini frame (the filter editor, the
// master point editor): a tab widget of pages that closes its frame on Escape or Enter
// and asks its Yes/No questions over itself. Its frame closes only once what was typed in
// it is taken: a refused value keeps the editor open, as it keeps a page current. A page
// is left only once the edit open in its grid is taken: a refused one keeps the page
// current, told over it. The grid of the page shown has the keyboard whenever the editor
// is shown or a page entered, so that what the user types then goes into its current cell.
#pragma once

#include <QTabWidget>

#include <functional>
#include <string>

class CEditorSheet : public QTabWidget
{
public:
    explicit CEditorSheet(QWidget* parent = nullptr) : QTabWidget(parent) {}

    // Closes the editor (hides its frame), unless a value typed in it is refused
    // (TakeTypedValues).
    void CloseEditor();
    // Before the editor closes: what the user typed on the page shown is taken (the edit
    // open in its grid). False, the refusal told at its field and the typing kept there,
    // when a value is refused: the editor then stays open.
    virtual bool TakeTypedValues();
    // The question with Yes and No: true for Yes. A warning box, or m_Ask when set.
    bool Ask(const std::string& question);

    std::function<bool(const std::string& question)> m_Ask;

protected:
    // Asked by its frame too: the close goes on only once the typed values are taken
    // (CloseUnlessRefused).
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The grid of the page takes the keyboard (once its window is active): the page was
    // entered or the editor shown.
    static void FocusPageGrid(QWidget* page);

    // The user changes from the page left to the page at nEntered: an edit open in the
    // grid of the page left is taken with that page current again, so that a refusal is
    // told over its own page and keeps it. True when no edit was open: the change goes on;
    // false when the caller returns (the change was made again once the edit was taken,
    // or a refused edit keeps the page left, its typing focused).
    template <class TGrid> bool TakeGridEditBeforeLeaving(QWidget& left, TGrid& grid, int nEntered)
    {
        if (!grid.IsEditing())
            return true;
        m_bTakingGridEdit = true;
        setCurrentWidget(&left);
        const bool bTaken = grid.LeaveCellEdit();
        m_bTakingGridEdit = false;
        if (bTaken)
            setCurrentIndex(nEntered);
        else
            grid.FocusCellEdit();
        return false;
    }
    // The page left is made current again while its edit is taken: no page change.
    bool IsTakingGridEdit() const { return m_bTakingGridEdit; }

private:
    bool m_bTakingGridEdit = false;
};
