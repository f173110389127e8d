// The cells of an edit grid as the grid's row logic sees them: texts addressed by row and
// column, row 0 the headings, with an in-cell editor that may be open over one cell. The
// row logic of each kind of grid (filters, master points) derives from this class; what
// holds the cells derives from that: a table widget on screen, CPlainGrid elsewhere.
#pragma once

#include <string>
#include <utility>
#include <vector>

class CGridCells
{
public:
    virtual ~CGridCells() = default;

    virtual int GetRows() const = 0;
    virtual int GetCols() const = 0;
    // An empty text for a cell that does not exist.
    virtual std::string GetTextMatrix(int nRow, int nCol) const = 0;
    // Nothing happens for a cell that does not exist.
    virtual void SetTextMatrix(int nRow, int nCol, const std::string& text) = 0;
    // Inserts a row at nIndex with text in column 0.
    virtual void AddItem(const std::string& text, int nIndex) = 0;
    virtual void RemoveItem(int nIndex) = 0;
    // Empties every cell for new contents; rows and columns stay. An open in-cell edit is
    // ended first, as a command that reads the grid ends it (EndCellEdit): every command
    // that gives the grid new contents begins here (a refill from the filter lists, a file
    // or the curves, Clear, Clear All, a tolerance grid rebuilt), so no typing is dropped in
    // silence or left open over a cell that then holds another value.
    void Clear()
    {
        EndCellEdit();
        EmptyCells();
    }
    // Gives the grid nCount columns laid out over its width.
    virtual void LayoutColumns(int nCount) = 0;
    // The row where a new entry is typed (its first value cell, column 1, is made current
    // where the grid has no cell of the user's to keep): row 1 unless the row logic has a
    // row for new entries.
    virtual int EntryRow() const { return 1; }

    // Who ends an open in-cell edit: the user, leaving its cell or its page, or a command
    // that reads, restructures or refills the grid (a save, Draw, Exit, a page's buttons,
    // a file opened into it).
    enum class EEditEnd
    {
        kUserLeaves,
        kCommandReads,
    };
    // What became of it.
    enum class ECellEdit
    {
        kNoneOpen, // no edit was open, or its cell no longer exists (the edit is dropped)
        kTaken,    // its text is in the cell it was opened on
        kRefused,  // the grid refused its text; the cell keeps its value
    };

    // A command reads or restructures the grid: an open in-cell edit is taken into the cell
    // it was opened on. A text the grid refuses is told once, with the note that the cell
    // keeps its last value, and dropped, so that what the command reads is what the grid
    // shows; an edit whose cell no longer exists is dropped. Every operation that reads or
    // restructures the grid calls it first.
    void EndCellEdit() { CommitCellEdit(EEditEnd::kCommandReads); }
    // The user leaves the open edit for another page: true when none is open or its text
    // was taken; false when it was refused, after telling why again: the edit then stays
    // open for correcting and the user stays where it is.
    bool LeaveCellEdit() { return CommitCellEdit(EEditEnd::kUserLeaves) != ECellEdit::kRefused; }

protected:
    virtual ECellEdit CommitCellEdit(EEditEnd /*how*/) { return ECellEdit::kNoneOpen; }
    // Empties every cell (Clear).
    virtual void EmptyCells() = 0;
};

// The cells as a plain table of texts: a grid without a screen, for headless runs and
// tests. TRows is the grid's row logic; its constructor arguments are passed through.
template <class TRows> class CPlainGrid : public TRows
{
public:
    template <class... TArgs>
    explicit CPlainGrid(TArgs&&... args) : TRows(std::forward<TArgs>(args)...)
    {
    }

    int GetRows() const override { return int(m_Cells.size()); }
    int GetCols() const override { return m_nCols; }
    std::string GetTextMatrix(int nRow, int nCol) const override
    {
        if (!Exists(nRow, nCol))
            return {};
        const auto& row = m_Cells[std::size_t(nRow)];
        return std::size_t(nCol) < row.size() ? row[std::size_t(nCol)] : std::string();
    }
    void SetTextMatrix(int nRow, int nCol, const std::string& text) override
    {
        if (!Exists(nRow, nCol))
            return;
        auto& row = m_Cells[std::size_t(nRow)];
        if (std::size_t(nCol) >= row.size())
            row.resize(std::size_t(nCol) + 1);
        row[std::size_t(nCol)] = text;
    }
    void AddItem(const std::string& text, int nIndex) override
    {
        if (nIndex < 0 || nIndex > GetRows())
            return;
        m_Cells.insert(m_Cells.begin() + nIndex, std::vector<std::string>{text});
    }
    void RemoveItem(int nIndex) override
    {
        if (nIndex >= 0 && nIndex < GetRows())
            m_Cells.erase(m_Cells.begin() + nIndex);
    }
    void LayoutColumns(int nCount) override { m_nCols = nCount; }

protected:
    void EmptyCells() override
    {
        for (auto& row : m_Cells)
            for (auto& cell : row)
                cell.clear();
    }
    // nRows empty rows of nCols columns.
    void ResetCells(int nRows, int nCols)
    {
        m_nCols = nCols;
        m_Cells.assign(std::size_t(nRows), std::vector<std::string>(std::size_t(nCols)));
    }

private:
    bool Exists(int nRow, int nCol) const
    {
        return nRow >= 0 && nRow < GetRows() && nCol >= 0 && nCol < m_nCols;
    }

    std::vector<std::vector<std::string>> m_Cells;
    int m_nCols = 0;
};
