/*
 * Shows master points in a three-column grid: a point number the grid assigns, a frequency in
 * column 1 and a level in column 2. RefusalOf checks each typed cell: column 0 is refused, other
 * text must parse as a number within PointBounds and must keep its value at six decimals. A
 * right-click asks before deleting its row. The callbacks m_OnPointsChanged, m_OnPointDeleted and
 * m_AskDeletion let the owning page react to changes and replace the deletion dialog.
 */
#include "shell/masterpoints/MasterPtEditGrid.h"

#include "graph/Convert.h"
#include "graph/PointBounds.h"
#include "graph/ResourceString.h"
#include "graph/TypedNumber.h"
#include "shell/dialogs/DialogDataExchange.h"
#include "shell/dialogs/QuestionDlg.h"

namespace
{
constexpr int kColumns = 3;
constexpr unsigned kDeletePointText = 223; // "Delete Point "
const char* const kPointsNumbered =
    "The grid numbers the points: please type in the Frequency and Amplitude cells.";
} // namespace

CMasterPtEditGrid::CMasterPtEditGrid(unsigned uID, bool bReadOnly, QWidget* parent)
    : CTableGridOf<CMasterPtGridRows>(parent, uID, bReadOnly)
{
    setObjectName(QString("MasterPointGrid%1").arg(uID));
    Initialize();
}

void CMasterPtEditGrid::LayoutColumns(int nCount)
{
    setColumnCount(nCount);
    // Splits the width into fifths: a viewport 500 wide gives columns of 100, 200 and 200; any
    // other column count leaves the widths as they are.
    const int fifth = viewport()->width() / 5;
    if (nCount == kColumns)
        SetColumnWidths({fifth, 2 * fifth, 2 * fifth});
}

void CMasterPtEditGrid::OnKeyPressGrid(int c)
{
    OpenCellEditor(c);
}

void CMasterPtEditGrid::PrepareRowForValue(int nRow, int /*nCol*/)
{
    PrepareRowForEdit(nRow);
    // The owner is told of the change after the row has been prepared.
    NotifyParent();
}

std::string CMasterPtEditGrid::RefusalOf(int /*nRow*/, int nCol, std::string& text) const
{
    // Column 0 holds the point number the grid gives.
    if (nCol == 0)
        return kPointsNumbered;
    // An empty return accepts the text; any other return is the message shown for refusing it.
    const std::optional<double> value = DialogData::ParseDouble(text);
    if (!value)
        return NoNumberReason(text);
    // A cell takes what a point may hold (PointBounds) ...
    if (nCol == 1 && !PointBounds::IsFrequency(*value))
        return DialogData::RealRangeMessage(PointBounds::kMinHz, PointBounds::kMaxHz);
    if (nCol != 1 && !PointBounds::IsLevel(*value))
        return DialogData::RealRangeMessage(-PointBounds::kMaxDb, PointBounds::kMaxDb);
    // ... as the master point file's six decimals keep it.
    return DialogData::AnotherNumberMessage(
        SixDecimalProblem(GetTextMatrix(0, nCol), *value, "point"));
}

std::string CMasterPtEditGrid::RowName(int nRow) const
{
    // The new-entry row takes the number of its row once a value typed into it is taken.
    return "point " + (IsNewEntryRow(nRow) ? std::to_string(nRow) : GetTextMatrix(nRow, 0));
}

void CMasterPtEditGrid::OnRButtonDown(int nRow, const QPoint& /*screen*/)
{
    DeleteRowAsked(nRow);
}

bool CMasterPtEditGrid::ConfirmDeletion(const std::string& point)
{
    // When set, m_AskDeletion replaces the dialog and its answer decides the deletion.
    if (m_AskDeletion)
        return m_AskDeletion(point);
    CQuestionDlg dialog("Confirm Master Point Deletion",
                        CResourceString(kDeletePointText) + point + "?", this);
    return dialog.exec() == QDialog::Accepted;
}

bool CMasterPtEditGrid::NotifyParent()
{
    if (m_OnPointsChanged)
        m_OnPointsChanged();
    // Always true, whether or not a callback is set.
    return true;
}

void CMasterPtEditGrid::NotifyPointDeleted(int nRow)
{
    if (m_OnPointDeleted)
        m_OnPointDeleted(nRow);
}
