/*
 * Keeps a filter edit grid's cells in the shape the filter code expects: row 0 holds the headings,
 * each row from 1 on is a filter, and the grid ends with an empty row named for the next filter
 * and then the "*" row. The kind (m_nFilterType) picks one entry of m_GridInfo, and the typed
 * getters and setters for parameters, modes and output orders read their column from that entry
 * and pass CheckCell before touching a cell's text. SetupGrid lays out the columns first.
 * AddNewFilterRow, PrepareRowForEdit, DeleteFilter and RenewStarRow then keep the trailing rows in
 * place as filters come and go. Output orders come from the static counter, which SetOutputOrder
 * and SeeOutputOrder raise and TakeNextOutputOrder advances.
 */
#include "filters/FilterGridRows.h"

#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"

#include <algorithm>
#include <climits>
#include <optional>

// Shared by every grid and starting at 0, so the first TakeNextOutputOrder gives 1.
int CFilterGridRows::s_nOutputOrderCounter = 0;

// #field turns the member name into the check text, so a kind without the column reports, for
// instance, "m_GridInfo[m_nFilterType].m_nGainColumn > 0".
#define GRID_COLUMN(field)                                                                         \
    Column(&FilterGridInfo::field, "m_GridInfo[m_nFilterType]." #field " > 0")

// A kind outside 0 to 16 is replaced by 0 so that Info() never indexes past m_GridInfo, while the
// check below still reports the bad kind.
CFilterGridRows::CFilterGridRows(unsigned uID, int kind)
    : m_nFilterType(IsFilterKind(kind) ? kind : 0), m_GridInfo(MakeFilterGridInfo()),
      m_nControlId(uID)
{
    MORVANE_CHECK(uID);
    MORVANE_CHECK(IsFilterKind(kind));
}

bool CFilterGridRows::SetupGrid()
{
    const FilterGridInfo& info = Info();
    LayoutColumns(info.m_nColumnCount);
    // Row 0 must exist before the headings are written into it; the trailing rows are trimmed only
    // afterwards.
    while (GetRows() < 2)
        AddItem("", GetRows());
    // The headings stop at whichever ends first: the kind's column count or the columns the grid
    // really has.
    for (int c = 0; c < info.m_nColumnCount && c < GetCols(); ++c)
        SetTextMatrix(0, c, info.m_Headings[std::size_t(c)]);
    while (GetRows() >= 3)
        RemoveItem(GetRows() - 1);
    return true;
}

bool CFilterGridRows::SetupGridForType(unsigned uID, int kind)
{
    // A rejected kind returns false before the id or the kind change, so the old layout stays.
    if (!MORVANE_CHECK(IsFilterKind(kind)))
        return false;
    m_nControlId = uID;
    m_nFilterType = kind;
    return SetupGrid();
}

bool CFilterGridRows::CheckCell(int nRow, CColumn column) const
{
    if (!MORVANE_CHECK(nRow >= 0) || !MORVANE_CHECK(nRow < GetRows()))
        return false;
    // Column 0 is the name and a value below it means the kind lacks the field. Either way pField
    // is reported, so GetGain on a kind whose m_nGainColumn is 0 reads 0.0 without looking at the
    // row.
    if (column.nColumn <= 0)
    {
        ReportAssertion(column.pField, __FILE__, __LINE__);
        return false;
    }
    return true;
}

double CFilterGridRows::GetDouble(int nRow, CColumn column) const
{
    if (!CheckCell(nRow, column))
        return 0.0;
    return CellNumber(GetTextMatrix(nRow, column.nColumn));
}

bool CFilterGridRows::SetDouble(int nRow, CColumn column, double value)
{
    if (!CheckCell(nRow, column))
        return false;
    SetTextMatrix(nRow, column.nColumn, FormatC("%lf", value));
    return true;
}

bool CFilterGridRows::GetYes(int nRow, CColumn column) const
{
    if (!CheckCell(nRow, column))
        return false;
    // Text that ParseYesNo cannot read gives no value, which is taken as off.
    return ParseYesNo(GetTextMatrix(nRow, column.nColumn)).value_or(false);
}

bool CFilterGridRows::SetYes(int nRow, CColumn column, bool bState)
{
    if (!CheckCell(nRow, column))
        return false;
    SetTextMatrix(nRow, column.nColumn, bState ? kGridYes : kGridNo);
    return true;
}

std::string CFilterGridRows::GetName(int nRow) const
{
    // Column 0 exists for every kind, so only the row is checked.
    if (!MORVANE_CHECK(nRow >= 0) || !MORVANE_CHECK(nRow < GetRows()))
        return {};
    return GetTextMatrix(nRow, 0);
}

bool CFilterGridRows::SetName(int nRow, const std::string& name)
{
    if (!MORVANE_CHECK(nRow >= 0) || !MORVANE_CHECK(nRow < GetRows()))
        return false;
    SetTextMatrix(nRow, 0, name);
    return true;
}

double CFilterGridRows::GetGain(int nRow) const
{
    // Each named accessor takes its column from the current kind, so after SetupGridForType
    // changes the kind, the same call reads another cell or fails the check.
    return GetDouble(nRow, GRID_COLUMN(m_nGainColumn));
}
bool CFilterGridRows::SetGain(int nRow, double value)
{
    return SetDouble(nRow, GRID_COLUMN(m_nGainColumn), value);
}
double CFilterGridRows::GetBandwidth(int nRow) const
{
    return GetDouble(nRow, GRID_COLUMN(m_nBandwidthColumn));
}
bool CFilterGridRows::SetBandwidth(int nRow, double value)
{
    return SetDouble(nRow, GRID_COLUMN(m_nBandwidthColumn), value);
}
double CFilterGridRows::GetCenterFrequency(int nRow) const
{
    return GetDouble(nRow, GRID_COLUMN(m_nCenterFrequencyColumn));
}
bool CFilterGridRows::SetCenterFrequency(int nRow, double value)
{
    return SetDouble(nRow, GRID_COLUMN(m_nCenterFrequencyColumn), value);
}
double CFilterGridRows::GetCutFrequency(int nRow) const
{
    return GetDouble(nRow, GRID_COLUMN(m_nCutFrequencyColumn));
}
bool CFilterGridRows::SetCutFrequency(int nRow, double value)
{
    return SetDouble(nRow, GRID_COLUMN(m_nCutFrequencyColumn), value);
}
double CFilterGridRows::GetPassbandRipple(int nRow) const
{
    return GetDouble(nRow, GRID_COLUMN(m_nPassbandRippleColumn));
}
bool CFilterGridRows::SetPassbandRipple(int nRow, double value)
{
    return SetDouble(nRow, GRID_COLUMN(m_nPassbandRippleColumn), value);
}

namespace
{
// One check text serves all three slots, because the slot is chosen at run time and cannot be
// stringized like a field.
constexpr const char* kParamColumnCheck =
    "m_GridInfo[m_nFilterType].m_nParamColumn[nParamIndex] > 0";
}

double CFilterGridRows::GetParam(int nRow, int nParamIndex) const
{
    if (!MORVANE_CHECK(nParamIndex >= 0 && nParamIndex < 3))
        return 0.0;
    return GetDouble(nRow, {Info().m_nParamColumn[std::size_t(nParamIndex)], kParamColumnCheck});
}

bool CFilterGridRows::SetParam(int nRow, int nParamIndex, double value)
{
    if (!MORVANE_CHECK(nParamIndex >= 0 && nParamIndex < 3))
        return false;
    return SetDouble(nRow, {Info().m_nParamColumn[std::size_t(nParamIndex)], kParamColumnCheck},
                     value);
}

bool CFilterGridRows::GetActive(int nRow) const
{
    return GetYes(nRow, GRID_COLUMN(m_nActiveColumn));
}
bool CFilterGridRows::SetActive(int nRow, bool bState)
{
    return SetYes(nRow, GRID_COLUMN(m_nActiveColumn), bState);
}
bool CFilterGridRows::GetModifiable(int nRow) const
{
    return GetYes(nRow, GRID_COLUMN(m_nModifiableColumn));
}
bool CFilterGridRows::SetModifiable(int nRow, bool bState)
{
    return SetYes(nRow, GRID_COLUMN(m_nModifiableColumn), bState);
}

long CFilterGridRows::GetOutputOrder(int nRow) const
{
    const CColumn column = GRID_COLUMN(m_nOutputOrderColumn);
    if (!CheckCell(nRow, column))
        return 0;
    const std::optional<long> n = ParseWholeLong(GetTextMatrix(nRow, column.nColumn));
    // The long is clamped to the int range so callers that cast it to int keep its sign. A cell
    // without a whole number reads 0, which makes the row no filter for OrderedRows.
    return n ? std::clamp(*n, long(INT_MIN), long(INT_MAX)) : 0;
}

bool CFilterGridRows::SetOutputOrder(int nRow, int n)
{
    const CColumn column = GRID_COLUMN(m_nOutputOrderColumn);
    if (!CheckCell(nRow, column))
        return false;
    SetTextMatrix(nRow, column.nColumn, FormatC("%d", n));
    // With the counter at 3, SetOutputOrder(r, 7) raises it to 7 and the next TakeNextOutputOrder
    // gives 8; a smaller n leaves it unchanged.
    s_nOutputOrderCounter = std::max(s_nOutputOrderCounter, n);
    return true;
}

bool CFilterGridRows::SetDefaultModifiable(int nRow)
{
    // Testing the column here lets a kind without Modifiable return quietly instead of failing the
    // check in SetYes.
    if (Info().m_nModifiableColumn <= 0)
        return false;
    return SetModifiable(nRow, false);
}

int CFilterGridRows::CountOrderedRows() const
{
    return int(OrderedRows().size());
}

std::vector<int> CFilterGridRows::OrderedRows() const
{
    std::vector<int> rows;
    for (int r = 1; r < GetRows(); ++r)
        if (!IsNewFilterRow(r) && GetOutputOrder(r) > 0)
            rows.push_back(r);
    return rows;
}

CFilterGridRows::ECellValue CFilterGridRows::GetCellValueKind(int nCol) const
{
    // The parameter range is tested first, so a column inside it is a Number whatever other field
    // names it.
    if (nCol >= 1 && nCol <= Info().m_nParamCount)
        return ECellValue::Number;
    if (nCol == Info().m_nOutputOrderColumn)
        return ECellValue::Integer;
    // nCol > 0 keeps the name column from matching a kind whose Active or Modifiable column is 0,
    // meaning absent.
    if (nCol > 0 && (nCol == Info().m_nActiveColumn || nCol == Info().m_nModifiableColumn))
        return ECellValue::Mode;
    return ECellValue::Text;
}

bool CFilterGridRows::IsNewFilterRow(int nRow) const
{
    // The "*" row is known only by its name, so a row whose name is typed as that text counts as
    // one too.
    return GetTextMatrix(nRow, 0) == kGridNewFilterRow;
}

void CFilterGridRows::WriteDefaults(int nRow)
{
    SetActive(nRow, true);
    SetDefaultModifiable(nRow);
}

void CFilterGridRows::AppendDefaultRow(const std::string& name)
{
    const int nRow = GetRows();
    AddItem(name, nRow);
    WriteDefaults(nRow);
}

int CFilterGridRows::GetLabelNumber(int nRow) const
{
    return ReadLabelNumber(GetName(nRow));
}

int CFilterGridRows::GetMaxLabelNumber() const
{
    int largest = 0;
    for (int r = 1; r < GetRows(); ++r)
        largest = std::max(largest, GetLabelNumber(r));
    return largest;
}

void CFilterGridRows::RenumberDuplicateLabels()
{
    std::vector<std::string> names;
    // names[i] holds row i + 1, hence the shift when the renamed labels are written back.
    for (int r = 1; r < GetRows(); ++r)
        names.push_back(GetName(r));
    for (const auto& [i, name] : NumberLabelsApart(names, Info().m_strPrefix))
        SetName(int(i) + 1, name);
}

bool CFilterGridRows::AddNewFilterRow()
{
    RenumberDuplicateLabels();
    // After renumbering: a new name never repeats one in the grid.
    const int largest = GetMaxLabelNumber();
    // Only a positive largest replaces m_nLastNumber, so names without numbers keep the kind's
    // last number.
    if (largest > 0)
        MutableInfo().m_nLastNumber = largest;
    // If the last row has an order (as after FiltersToGrid fills rows 1 to n), a row with the next
    // name is appended. Else, if row 1 has no order, the grid has no filter yet: row 1 becomes
    // prefix + "1" with default modes and the number restarts at 1. Otherwise nothing is added
    // before the "*" row, which is appended in every case.
    if (GetRows() >= 2 && GetOutputOrder(GetRows() - 1) != 0)
        AppendDefaultRow(MutableInfo().MakeNextName());
    else if (GetRows() >= 2 && GetOutputOrder(1) == 0)
    {
        MutableInfo().m_nLastNumber = 1;
        SetName(1, Info().m_strPrefix + "1");
        WriteDefaults(1);
    }
    AppendDefaultRow(kGridNewFilterRow);
    return true;
}

int CFilterGridRows::EntryRow() const
{
    int nRow = GetRows() - 1;
    // With filters in rows 1 to 3, an empty named row 4 and "*" in row 5, row 4 has no order so
    // nRow drops to 4, row 3 has one, and 4 is returned. A grid without filters gives 1.
    while (nRow > 1 && (IsNewFilterRow(nRow - 1) || GetOutputOrder(nRow - 1) <= 0))
        --nRow;
    return nRow;
}

bool CFilterGridRows::DeleteFilter(const std::string& name, bool bAsk)
{
    if (name == kGridNameHeading || name == kGridNewFilterRow)
        return false;
    int nRow = -1;
    // The loop stops at the first exact match, so of two rows sharing a name only the upper one is
    // removed.
    for (int r = 1; r < GetRows() && nRow < 0; ++r)
        if (GetTextMatrix(r, 0) == name)
            nRow = r;
    // A name that no row holds counts as already deleted.
    if (nRow < 0)
        return true;
    if (bAsk && !ConfirmDeletion(name))
        return false;
    EndCellEdit();
    // Tested before RemoveItem shifts the rows: nRow is the row just above the last one.
    const bool bLastFilterRow = nRow == GetRows() - 2;
    RemoveItem(nRow);
    // Example: EQ-1 in row 1, an empty EQ-2 in row 2 and "*" in row 3. Deleting EQ-2 leaves "*" in
    // row 2, which RenewStarRow gives the next name while a new "*" goes into row 3.
    if (bLastFilterRow)
        RenewStarRow();
    return true;
}

void CFilterGridRows::RenewStarRow()
{
    const int nLast = GetRows() - 1;
    if (nLast < 1 || !IsNewFilterRow(nLast))
        return;
    SetName(nLast, MutableInfo().MakeNextName());
    AppendDefaultRow(kGridNewFilterRow);
}

bool CFilterGridRows::PrepareRowForEdit(int nRow, int nCol)
{
    if (nRow < 1 || nRow >= GetRows())
        return false;
    bool bOrdered = false;
    // Typing into the Output Order column skips this, so the typed order is not preceded by a
    // generated one.
    if (nCol != Info().m_nOutputOrderColumn && GetOutputOrder(nRow) == 0)
    {
        SetOutputOrder(nRow, TakeNextOutputOrder());
        bOrdered = true;
    }
    // Typing into the "*" row turns it into a named filter row and inserts a new "*" row, with
    // default modes, right after it.
    if (nRow == GetRows() - 1 && IsNewFilterRow(nRow))
    {
        SetName(nRow, MutableInfo().MakeNextName());
        AddItem(kGridNewFilterRow, nRow + 1);
        WriteDefaults(nRow + 1);
    }
    return bOrdered;
}

void CFilterGridRows::SeeOutputOrder(int nRow) const
{
    if (nRow >= 1 && nRow < GetRows())
        s_nOutputOrderCounter = std::max(s_nOutputOrderCounter, int(GetOutputOrder(nRow)));
}

bool CFilterGridRows::SetNextOutputOrder(int n)
{
    // Unlike SetOutputOrder, this may lower the counter; 0 makes the next TakeNextOutputOrder give
    // 1.
    if (n < 0)
        return false;
    s_nOutputOrderCounter = n;
    return true;
}
