/*
 * Keeps master points as text in a three-column CGridCells grid. Values are written with "%lf" and
 * read back through CellNumber. Rows are created on demand by SetMarker, and the read-only flag
 * decides whether a trailing new-entry row exists. GetDataRows, EntryRow and PrepareRowForEdit
 * depend on that layout. DeletePoint blanks row 1 but removes any other row, then renumbers column
 * 0 so that data row i shows i.
 */
#include "document/MasterPtGridRows.h"

#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/PointBounds.h"
#include "graph/ResourceString.h"

#include <cmath>
#include <optional>

namespace
{
constexpr unsigned IDS_NEW_ENTRY_MARKER = 180;
constexpr unsigned IDS_POINT_HEADING = 186;
constexpr unsigned IDS_FREQUENCY_HEADING = 187;
constexpr unsigned IDS_AMPLITUDE_HEADING = 188;
constexpr int kColumns = 3;
constexpr int kFrequencyColumn = 1;
constexpr int kAmplitudeColumn = 2;

// An empty string counts as blank, and so does the single space DeletePoint writes.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}
} // namespace

CMasterPtGridRows::CMasterPtGridRows(unsigned uID, bool bReadOnly)
    : m_nControlId(uID), m_bReadOnly(bReadOnly)
{
    // A zero id fails the check, but the object is still built.
    MORVANE_CHECK(uID);
}

bool CMasterPtGridRows::Initialize()
{
    // Before a row goes: an open edit is ended with the cells it was typed over.
    Clear();
    // Every row but the heading row goes; an empty grid then gets the heading row.
    while (GetRows() > 1)
        RemoveItem(GetRows() - 1);
    if (GetRows() == 0)
        AddItem("", 0);
    LayoutColumns(kColumns);
    SetTextMatrix(0, 0, CResourceString(IDS_POINT_HEADING));
    SetTextMatrix(0, kFrequencyColumn, CResourceString(IDS_FREQUENCY_HEADING));
    SetTextMatrix(0, kAmplitudeColumn, CResourceString(IDS_AMPLITUDE_HEADING));
    if (m_bReadOnly)
    {
        // A read-only grid ends with rows 0 and 1, an editable one with rows 0 to 2; both report
        // one data row.
        AddItem("", 1);
        return true;
    }
    SetPointNumber(1, 1);
    SetNewEntryMarker(2);
    return true;
}

bool CMasterPtGridRows::SetMarker(int nRow, const std::string& text)
{
    if (!MORVANE_CHECK(nRow >= 0))
        return false;
    // Each missing row up to nRow is appended with this same text, so rows skipped over hold it
    // until they are set.
    while (GetRows() <= nRow)
        AddItem(text, GetRows());
    SetTextMatrix(nRow, 0, text);
    return true;
}

bool CMasterPtGridRows::SetPointNumber(int nRow, int nNumber)
{
    return SetMarker(nRow, IntToString(nNumber));
}

bool CMasterPtGridRows::SetNewEntryMarker(int nRow)
{
    // Short-circuit: a read-only grid never gets a marker row.
    return !m_bReadOnly && SetMarker(nRow, CResourceString(IDS_NEW_ENTRY_MARKER));
}

bool CMasterPtGridRows::CheckRow(int nRow) const
{
    // Row 0, the heading row, passes this check; callers that want data rows test nRow >= 1
    // themselves.
    return MORVANE_CHECK(nRow >= 0) && MORVANE_CHECK(nRow < GetRows());
}

bool CMasterPtGridRows::SetFrequency(int nRow, double value)
{
    if (!CheckRow(nRow))
        return false;
    // "%lf" gives six decimals, so 1000 is stored as "1000.000000".
    SetTextMatrix(nRow, kFrequencyColumn, FormatC("%lf", value));
    return true;
}

bool CMasterPtGridRows::SetAmplitude(int nRow, double value)
{
    if (!CheckRow(nRow))
        return false;
    SetTextMatrix(nRow, kAmplitudeColumn, FormatC("%lf", value));
    return true;
}

double CMasterPtGridRows::GetValue(int nRow, int nCol, bool* pNumber) const
{
    const std::string text = CheckRow(nRow) ? GetTextMatrix(nRow, nCol) : std::string();
    const double value = CellNumber(text);
    if (pNumber)
        *pNumber = !IsBlank(text) && std::isfinite(value);
    return value;
}

double CMasterPtGridRows::GetFrequency(int nRow) const
{
    return GetValue(nRow, kFrequencyColumn);
}

double CMasterPtGridRows::GetAmplitude(int nRow) const
{
    return GetValue(nRow, kAmplitudeColumn);
}

int CMasterPtGridRows::GetDataRows() const
{
    // An editable grid subtracts the heading and new-entry rows: 5 rows give 3 data rows. Fewer
    // rows than that give 0.
    const int n = GetRows() - (m_bReadOnly ? 1 : 2);
    return n > 0 ? n : 0;
}

bool CMasterPtGridRows::IsNewEntryRow(int nRow) const
{
    return nRow > 0 && nRow < GetRows() &&
           GetTextMatrix(nRow, 0) == std::string(CResourceString(IDS_NEW_ENTRY_MARKER));
}

bool CMasterPtGridRows::IsCompleteRow(int nRow) const
{
    return HoldsBothValues(nRow) && PointBounds::IsPoint({GetValue(nRow, kFrequencyColumn),
                                                          GetValue(nRow, kAmplitudeColumn)});
}

bool CMasterPtGridRows::HoldsBothValues(int nRow) const
{
    // The heading row and the new-entry row are outside 1..GetDataRows, so they never hold both
    // values.
    if (nRow < 1 || nRow > GetDataRows())
        return false;
    bool bFrequency = false;
    bool bAmplitude = false;
    GetValue(nRow, kFrequencyColumn, &bFrequency);
    GetValue(nRow, kAmplitudeColumn, &bAmplitude);
    return bFrequency && bAmplitude;
}

bool CMasterPtGridRows::AreValuesEmpty(int nRow) const
{
    return IsBlank(GetTextMatrix(nRow, kFrequencyColumn)) &&
           IsBlank(GetTextMatrix(nRow, kAmplitudeColumn));
}

bool CMasterPtGridRows::HoldsOneValue(int nRow) const
{
    // True only when exactly one of the two cells is blank.
    return IsBlank(GetTextMatrix(nRow, kFrequencyColumn)) !=
           IsBlank(GetTextMatrix(nRow, kAmplitudeColumn));
}

std::vector<CDoublePoint> CMasterPtGridRows::GetPoints() const
{
    std::vector<CDoublePoint> points;
    for (int r = 1; r <= GetDataRows(); ++r)
        if (IsCompleteRow(r))
            points.push_back({GetFrequency(r), GetAmplitude(r)});
    return points;
}

void CMasterPtGridRows::Renumber()
{
    // After row 3 of 5 is removed, old rows 4 and 5 show 3 and 4. The new-entry row lies past
    // GetDataRows and keeps its marker.
    for (int r = 1; r <= GetDataRows(); ++r)
        SetTextMatrix(r, 0, IntToString(r));
}

bool CMasterPtGridRows::DeletePoint(int nRow)
{
    EndCellEdit();
    if (!CheckRow(nRow) || nRow < 1)
        return false;
    // Row 1 is blanked rather than removed, so the grid keeps its first row. The blanks make
    // AreValuesEmpty true for it.
    if (nRow == 1)
    {
        SetTextMatrix(1, kFrequencyColumn, " ");
        SetTextMatrix(1, kAmplitudeColumn, " ");
    }
    else
        RemoveItem(nRow);
    Renumber();
    return true;
}

bool CMasterPtGridRows::PrepareRowForEdit(int nRow)
{
    // Only the last row qualifies. In a grid of rows 0 to 3, row 3 is numbered 3 and a marker row
    // 4 is appended.
    if (m_bReadOnly || nRow < 1 || nRow != GetRows() - 1)
        return false;
    SetPointNumber(nRow, nRow);
    AddItem(CResourceString(IDS_NEW_ENTRY_MARKER), nRow + 1);
    return true;
}

int CMasterPtGridRows::EntryRow() const
{
    if (m_bReadOnly)
        return 1;
    int nRow = GetRows() - 1;
    // The walk starts at the last row and steps back over rows with empty values, never below 1.
    // With row 1 filled, row 2 blank and a marker at row 3, the result is 2.
    while (nRow > 1 && AreValuesEmpty(nRow - 1))
        --nRow;
    return nRow;
}

bool CMasterPtGridRows::DeleteRowAsked(int nRow)
{
    // The heading row and the new-entry row hold no point to delete.
    if (m_bReadOnly || nRow < 1 || nRow >= GetRows() || IsNewEntryRow(nRow))
        return false;
    if (!ConfirmDeletion(GetTextMatrix(nRow, 0)))
        return false;
    DeletePoint(nRow);
    // The page is told the original row index, after the rows have already been renumbered.
    NotifyPointDeleted(nRow);
    return true;
}
