#include "shell/filtereditor/FilterEditGrid.h"

#include "filters/FilterDesignCheck.h"
#include "graph/Convert.h"
#include "graph/MorvaneUtilities.h"
#include "graph/StringUtility.h"
#include "graph/TypedNumber.h"
#include "shell/dialogs/DialogDataExchange.h"
#include "shell/filtereditor/DeleteFilterDlg.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <optional>
#include <string>

namespace
{
const char* const kEnterOrderNotNegative = "Please enter an output order of 0 or more.";

// The message for an output order that the grid could not count on from.
std::string AboveMaxFilterNumber(const char* what)
{
    return std::string("Please enter ") + what + " at most " + std::to_string(kMaxFilterNumber) +
           ".";
}
} // namespace

CFilterEditGrid::CFilterEditGrid(unsigned uID, int kind, QWidget* parent)
    : CTableGridOf<CFilterGridRows>(parent, uID, kind)
{
    setRowCount(2);
    setColumnCount(Info().m_nColumnCount);
}

void CFilterEditGrid::LayoutColumns(int nCount)
{
    setColumnCount(nCount);
    const int width = nCount > 0 ? viewport()->width() / nCount : 0;
    SetColumnWidths(std::vector<int>(std::size_t(std::max(nCount, 0)), width));
}

QSize CFilterEditGrid::sizeHint() const
{
    // Columns share the width equally, so each is as wide as the widest heading needs.
    const QFontMetrics headings = horizontalHeader()->fontMetrics();
    int widest = 0;
    for (const std::string& heading : Info().m_Headings)
        widest = std::max(widest, headings.horizontalAdvance(QString::fromStdString(heading)));
    const int column = widest + 2 * headings.averageCharWidth() + 8;
    const int frame = 2 * frameWidth();
    return {column * std::max(columnCount(), 1) + frame + verticalScrollBar()->sizeHint().width(),
            HeadingHeight() + kRowsShown * verticalHeader()->defaultSectionSize() + frame};
}

void CFilterEditGrid::OnKeyPressGrid(int c)
{
    OpenCellEditor(c);
}

void CFilterEditGrid::PrepareRowForValue(int nRow, int nCol)
{
    if (PrepareRowForEdit(nRow, nCol) && m_OnOrderAssigned)
        m_OnOrderAssigned();
    if (m_OnEdited)
        m_OnEdited();
}

std::string CFilterEditGrid::RefusalOf(int nRow, int nCol, std::string& text) const
{
    switch (GetCellValueKind(nCol))
    {
    case ECellValue::Number:
        if (const std::optional<double> value = DialogData::ParseDouble(text))
        {
            // The files and the device data keep six decimals of it.
            return DialogData::AnotherNumberMessage(
                TypedValueProblem(Info().m_Headings[std::size_t(nCol)], *value));
        }
        return NoNumberReason(text);
    case ECellValue::Integer:
        if (const std::optional<long> n = DialogData::ParseLong(text))
        {
            // A row of a negative order is no filter, and unlike a row of 0 or none no key
            // press gives it an order: its filter would leave the lists unseen.
            if (*n < 0)
                return kEnterOrderNotNegative;
            return *n > kMaxFilterNumber ? AboveMaxFilterNumber("an output order of")
                                         : std::string();
        }
        return DialogData::kEnterInteger;
    case ECellValue::Mode:
        if (const std::optional<bool> bYes = DialogData::ParseYesNo(text))
        {
            text = BoolToYesNo(*bYes);
            return {};
        }
        return DialogData::kEnterYesOrNo;
    case ECellValue::Text:
        break;
    }
    return NameRefusal(nRow, text);
}

std::string CFilterEditGrid::NameRefusal(int nRow, std::string& text) const
{
    text = std::string(Trimmed(text));
    const std::string& prefix = Info().m_strPrefix;
    const std::string number = text.substr(std::min(text.size(), prefix.size()));
    const bool bForm = text.compare(0, prefix.size(), prefix) == 0 && IsDigits(number);
    // The files find a filter's kind by its name: it must read back as this page's kind,
    // numbered as the grid numbers its rows on from the largest number.
    const int n = ReadLabelNumber(text);
    if (!bForm || FindLabelKind(text) != GetFilterType() || n < 1 || n > kMaxFilterNumber)
        return "Please enter a name of this page's kind: " + prefix +
               " followed by a number from 1 to " + std::to_string(kMaxFilterNumber) + ".";
    // A filter is found by its name (deletion, the views), and the grid numbers a second
    // name of one number anew (EQ-01 beside EQ-1): each number names one row.
    for (int r = 1; r < GetRows(); ++r)
        if (r != nRow && GetLabelNumber(r) == n)
            return "Please enter a name whose number no other filter on this page has: " +
                   GetName(r) + " has the number " + std::to_string(n) + ".";
    return {};
}

std::string CFilterEditGrid::RowName(int nRow) const
{
    // Named only once a value typed into it is taken.
    return IsNewFilterRow(nRow) ? "the new filter" : GetName(nRow);
}

CFilterEditGrid::ECellEdit CFilterEditGrid::CommitCellEdit(EEditEnd how)
{
    const int nRow = EditRow();
    const ECellEdit result = CTableGridOf<CFilterGridRows>::CommitCellEdit(how);
    if (result == ECellEdit::kTaken)
        SeeOutputOrder(nRow);
    return result;
}

void CFilterEditGrid::OnRButtonDown(int nRow, const QPoint& /*screen*/)
{
    if (nRow < 1 || nRow >= rowCount() || IsNewFilterRow(nRow))
        return;
    if (m_OnDeleteRequest)
        m_OnDeleteRequest(GetName(nRow));
}

bool CFilterEditGrid::ConfirmDeletion(const std::string& name)
{
    if (m_AskDeletion)
        return m_AskDeletion(name);
    CDeleteFilterDlg dialog(name, this);
    return dialog.exec() != QDialog::Rejected;
}
