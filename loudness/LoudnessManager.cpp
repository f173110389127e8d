/*
 * Keeps one list of loudness records per kind and names new records from a per-kind prefix and
 * counter. It designs each record's section, plots its response on the document's frequency axis
 * and updates the kind's grid and the view. Kinds 0 to 2 are designed by the section designer at
 * the document's sample rate, kind 3 comes from typed b and a coefficients, and kind 4 is used as
 * typed. SetDocument must come before any add, since Compute refuses without a document. The
 * filter and rate the device-data lines came from are remembered, so merging data of another rate
 * is refused and rate mismatches are explained.
 */
#include "loudness/LoudnessManager.h"

#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataText.h"
#include "framework/core/Services.h"
#include "graph/Assert.h"
#include "graph/CFormat.h"
#include "numerics/engine/Freqz.h"

#include <cmath>
#include <exception>

namespace
{
// Indexed by kind; GetKindFromName maps a name back to its kind by the text before its first dash.
constexpr const char* kPrefixes[kLoudnessKindCount] = {"LDEQ-", "LDTS-", "LDBS-", "LDBC-", "LDC-"};
constexpr int kHintNewResponse = 2;

bool IsKind(int nKind)
{
    return nKind >= 0 && nKind < kLoudnessKindCount;
}

// The palette entry of a curve colour index, as the framework's PALETTEINDEX.
COLORREF PaletteIndex(int nIndex)
{
    // The top byte 0x01 is set and only the low 16 bits of the index are kept: index 3 gives
    // 0x01000003, and index 0x10005 gives 0x01000005.
    return 0x01000000u | (COLORREF(nIndex) & 0xFFFFu);
}
} // namespace

CLoudnessManager::CLoudnessManager(ILoudnessSectionDesigner* pDesigner) : m_pDesigner(pDesigner)
{
    // Merging loudness lines into the data file starts switched off.
    m_AddToDataFileMode.TurnOff();
}

CLoudnessInfoArray* CLoudnessManager::List(int nKind)
{
    // Any kind outside 0 to kLoudnessKindCount - 1 gives null, so callers that dereference the
    // result must pass a valid kind.
    return IsKind(nKind) ? &m_Lists[std::size_t(nKind)] : nullptr;
}

const CLoudnessInfoArray* CLoudnessManager::List(int nKind) const
{
    return IsKind(nKind) ? &m_Lists[std::size_t(nKind)] : nullptr;
}

ILoudnessGrid* CLoudnessManager::Grid(int nKind) const
{
    return IsKind(nKind) ? m_Grids[std::size_t(nKind)] : nullptr;
}

std::string CLoudnessManager::Prefix(int nKind) const
{
    return IsKind(nKind) ? kPrefixes[nKind] : std::string();
}

void CLoudnessManager::SetGrid(int nKind, ILoudnessGrid* pGrid)
{
    if (IsKind(nKind))
        m_Grids[std::size_t(nKind)] = pGrid;
}

std::string CLoudnessManager::NextName(int nKind)
{
    // There is no kind check here, so nKind must be valid. The counter is incremented first and
    // never lowered: the first EQ filter is LDEQ-1, and a deleted or refused filter's number is
    // not reused.
    return FormatC("%s%d", kPrefixes[nKind], ++m_Counts[std::size_t(nKind)]);
}

bool CLoudnessManager::AddRecord(int nKind, std::unique_ptr<CLoudnessInfo> record,
                                 std::string& name)
{
    // The name is assigned, and its number used up, even when Compute then refuses the record.
    name = NextName(nKind);
    record->m_strName = name;
    // Only a record whose section was designed and plotted is stored; a refused record is
    // destroyed with its unique_ptr.
    if (!Compute(nKind, *record))
        return false;
    // Ownership moves into the list, which hands back the stored record for the grid row.
    CLoudnessInfo* pAdded = m_Lists[std::size_t(nKind)].Add(std::move(record));
    if (ILoudnessGrid* pGrid = Grid(nKind))
        pGrid->AddRow(*pAdded);
    return true;
}

bool CLoudnessManager::AddEQBasedFilter(double gainDb, double bandwidth, double centerFrequency,
                                        double plotGain, double plotVolume, double logSpaceGain,
                                        double logSpaceOffset, double gain, double offset,
                                        std::string& name)
{
    // Only EQ records carry the scaling values; shelf and coefficient records keep them at their
    // default of 0.
    auto record = std::make_unique<CLoudnessInfo>();
    record->m_dFilterGain = gainDb;
    record->m_dBandwidth = bandwidth;
    record->m_dCenterFrequency = centerFrequency;
    record->m_dPlotGain = plotGain;
    record->m_dPlotVolume = plotVolume;
    record->m_dLogSpaceGain = logSpaceGain;
    record->m_dLogSpaceOffset = logSpaceOffset;
    record->m_dGain = gain;
    record->m_dOffset = offset;
    return AddRecord(kLoudnessEQBased, std::move(record), name);
}

namespace
{
std::unique_ptr<CLoudnessInfo> ShelfRecord(double gainDb, double cutFrequency, double plotGain,
                                           double plotVolume)
{
    auto record = std::make_unique<CLoudnessInfo>();
    record->m_dFilterGain = gainDb;
    record->m_dCutFrequency = cutFrequency;
    record->m_dPlotGain = plotGain;
    record->m_dPlotVolume = plotVolume;
    return record;
}

// A record of five typed coefficients, stored in the given members.
using CCoefficientMembers = double CLoudnessInfo::*const[5];
// The member table decides where the same five values land: the typed base members for kind 3, the
// loudness path for kind 4.
constexpr CCoefficientMembers kBaseTypeMembers = {
    &CLoudnessInfo::m_dBaseCoeff1, &CLoudnessInfo::m_dBaseCoeff2, &CLoudnessInfo::m_dBaseCoeff3,
    &CLoudnessInfo::m_dBaseCoeff4, &CLoudnessInfo::m_dBaseCoeff5};
constexpr CCoefficientMembers kLoudnessMembers = {&CLoudnessInfo::m_dB0, &CLoudnessInfo::m_dB1,
                                                  &CLoudnessInfo::m_dB2, &CLoudnessInfo::m_dA1,
                                                  &CLoudnessInfo::m_dA2};

std::unique_ptr<CLoudnessInfo> CoefficientRecord(const CCoefficientMembers& members,
                                                 const double (&values)[5], double plotGain,
                                                 double plotVolume)
{
    auto record = std::make_unique<CLoudnessInfo>();
    for (int i = 0; i < 5; ++i)
        (*record).*members[i] = values[i];
    record->m_dPlotGain = plotGain;
    record->m_dPlotVolume = plotVolume;
    return record;
}
} // namespace

bool CLoudnessManager::AddTrebleBasedFilter(double gainDb, double cutFrequency, double plotGain,
                                            double plotVolume, std::string& name)
{
    return AddRecord(kLoudnessTrebleBased, ShelfRecord(gainDb, cutFrequency, plotGain, plotVolume),
                     name);
}

bool CLoudnessManager::AddBassBasedFilter(double gainDb, double cutFrequency, double plotGain,
                                          double plotVolume, std::string& name)
{
    return AddRecord(kLoudnessBassBased, ShelfRecord(gainDb, cutFrequency, plotGain, plotVolume),
                     name);
}

bool CLoudnessManager::AddBaseTypeCoefficients(double b0, double b1, double b2, double a1,
                                               double a2, double plotGain, double plotVolume,
                                               std::string& name)
{
    return AddRecord(
        kLoudnessBaseTypeCoeff,
        CoefficientRecord(kBaseTypeMembers, {b0, b1, b2, a1, a2}, plotGain, plotVolume), name);
}

bool CLoudnessManager::AddLoudnessCoefficients(double B0, double B1, double B2, double A1,
                                               double A2, double plotGain, double plotVolume,
                                               std::string& name)
{
    return AddRecord(
        kLoudnessCoeff,
        CoefficientRecord(kLoudnessMembers, {B0, B1, B2, A1, A2}, plotGain, plotVolume), name);
}

bool CLoudnessManager::DesignSection(int nKind, const CLoudnessInfo& record, double (&X)[3],
                                     double (&Y)[3]) const
{
    // Without a document the rate is 0, which makes kinds 0 to 2 fail; kinds 3 and 4 do not use
    // the rate.
    return DesignSectionAt(nKind, record, m_pDocument ? m_pDocument->SamplingFrequency() : 0, X, Y);
}

bool CLoudnessManager::DesignSectionAt(int nKind, const CLoudnessInfo& r, int nSampleRate,
                                       double (&X)[3], double (&Y)[3]) const
{
    // Starts from the stored loudness path, which kind 4 uses unchanged.
    double b[3] = {r.m_dB0, r.m_dB1, r.m_dB2};
    double a[3] = {1.0, r.m_dA1, r.m_dA2};
    if (nKind == kLoudnessBaseTypeCoeff)
    {
        b[0] = r.m_dBaseCoeff1;
        b[1] = r.m_dBaseCoeff2;
        b[2] = r.m_dBaseCoeff3;
        a[1] = r.m_dBaseCoeff4;
        a[2] = r.m_dBaseCoeff5;
    }
    else if (nKind != kLoudnessCoeff)
    {
        // Kinds 0 to 2 need a designer and a positive rate; the designer then fills b and a.
        if (!m_pDesigner || nSampleRate <= 0 || !m_pDesigner->Design(nKind, r, nSampleRate, b, a))
            return false;
    }
    // The typed loudness coefficients are the loudness path itself.
    const bool bPath = nKind == kLoudnessCoeff;
    bool bFinite = true;
    for (int i = 0; i < 3; ++i)
    {
        X[i] = a[i];
        // X is the denominator and Y is the numerator minus it, except for kind 4, whose typed
        // values are already Y. For example, b = {1.2, -1.8, 0.7} and a = {1, -1.9, 0.9} give Y =
        // {0.2, 0.1, -0.2}.
        Y[i] = bPath ? b[i] : b[i] - a[i];
        bFinite = bFinite && std::isfinite(X[i]) && std::isfinite(Y[i]);
    }
    // X and Y are written even when false is returned, so callers must not use them then.
    return bFinite;
}

bool CLoudnessManager::HasFiniteCoefficients(const CLoudnessInfo& r)
{
    // Checks only the stored path B0 to A2, not the typed base coefficients.
    for (const double value : {r.m_dB0, r.m_dB1, r.m_dB2, r.m_dA1, r.m_dA2})
        if (!std::isfinite(value))
            return false;
    return true;
}

bool CLoudnessManager::IsWritable(const CLoudnessInfo& r)
{
    if (HasFiniteCoefficients(r))
        return true;
    // Shows the refusal itself, so callers only act on the false.
    Services::MessageBox().Show("The loudness filter " + r.m_strName +
                                " has coefficients that are not finite numbers: nothing was "
                                "added to the data file.");
    return false;
}

bool CLoudnessManager::Section(int nKind, CLoudnessInfo& r, int nSampleRate, double (&X)[3],
                               double (&Y)[3])
{
    // A section that is not finite is never stored: the record keeps what it held.
    if (!DesignSectionAt(nKind, r, nSampleRate, X, Y))
        return false;
    // Y becomes B0 to B2, and X[1] and X[2] become A1 and A2; X[0] is not stored.
    r.m_dB0 = Y[0];
    r.m_dB1 = Y[1];
    r.m_dB2 = Y[2];
    r.m_dA1 = X[1];
    r.m_dA2 = X[2];
    const bool bDesigned = nKind != kLoudnessBaseTypeCoeff && nKind != kLoudnessCoeff;
    // Typed kinds record a rate of 0, so later rate checks skip them.
    r.m_nSampleRate = bDesigned ? nSampleRate : 0;
    return true;
}

void CLoudnessManager::TookDataFileLines(const CLoudnessInfo& record)
{
    // Remembered so later merges and rate changes know which filter and rate the lines came from;
    // a rate of 0 turns those checks off.
    m_strDataFileFilter = record.m_strName;
    m_nDataFileRate = record.m_nSampleRate;
}

bool CLoudnessManager::RefusesDataOfOtherRate(const std::vector<std::string>& lines) const
{
    if (m_nDataFileRate == 0)
        return false;
    const std::optional<CDataRate> rate = DataSampleRate(lines, DeviceDataRules());
    // When the lines show no rate, or their rate holds the filter's rate, the merge goes ahead.
    if (!rate || rate->rate.Holds(m_nDataFileRate))
        return false;
    Services::MessageBox().Show(FormatC(
        "The loudness lines of %s were not merged into the device data: their coefficients "
        "were designed at a sample rate of %d Hz, and %s: coefficients made for one rate give "
        "other filters at the other.\n\nSet the data's sample rate in Settings, which designs "
        "the loudness filters at it, or generate the device data at %d Hz.",
        m_strDataFileFilter.c_str(), m_nDataFileRate, rate->how.c_str(), m_nDataFileRate));
    return true;
}

std::string CLoudnessManager::OtherRateOfLines(const std::string& what) const
{
    // Empty means no conflict: a rate is unknown or the two agree. A filter designed at 44100 Hz
    // with Settings at 48000 Hz gets the explanation appended to what.
    if (m_nDataFileRate == 0 || m_nSampleRate == 0 || m_nDataFileRate == m_nSampleRate)
        return {};
    return FormatC("%s.  The loudness data of %s was designed at a sample rate of %d Hz, and the "
                   "sample rate set in Settings is %d Hz: coefficients made for one rate give "
                   "other filters at the other.\n\nAdd a loudness filter to the data file "
                   "again to design it at %d Hz.",
                   what.c_str(), m_strDataFileFilter.c_str(), m_nDataFileRate, m_nSampleRate,
                   m_nSampleRate);
}

bool CLoudnessManager::DesignAt(int nSampleRate)
{
    m_nSampleRate = nSampleRate;
    bool ok = true;
    // Only the designed kinds depend on the rate; typed coefficients are left as they are.
    for (int kind = kLoudnessEQBased; kind <= kLoudnessBassBased; ++kind)
    {
        CLoudnessInfoArray& list = m_Lists[std::size_t(kind)];
        for (int i = 0; i < list.GetSize(); ++i)
        {
            CLoudnessInfo& record = *list.GetAt(i);
            double X[3];
            double Y[3];
            if (!Section(kind, record, nSampleRate, X, Y))
            {
                // The failing record keeps its earlier coefficients and rate, and the loop goes on
                // with the rest.
                ok = false;
                continue;
            }
            if (ILoudnessGrid* pGrid = Grid(kind))
                pGrid->UpdateRow(record);
        }
    }
    // No lines, lines from typed coefficients, or lines already at this rate need nothing more.
    if (m_nDataFileRate == 0 || m_nDataFileRate == nSampleRate)
        return ok;
    // The lines follow their filter when it is still there and was designed at the rate.
    const int nKind = GetKindFromName(m_strDataFileFilter);
    // GetKindFromName always returns a valid kind, so List is non-null; Find gives null if the
    // filter has been deleted since.
    const CLoudnessInfo* pRecord = List(nKind)->Find(m_strDataFileFilter);
    if (!pRecord || pRecord->m_nSampleRate != nSampleRate)
        return false;
    // FormatDataFileLinesAgain runs before ok is tested, so the lines are redone even when another
    // record failed.
    return FormatDataFileLinesAgain(*pRecord) && ok;
}

bool CLoudnessManager::Compute(int nKind, CLoudnessInfo& record)
{
    // Without a document no message is shown; the caller only gets false.
    if (!m_pDocument)
        return false;
    try
    {
        double X[3];
        double Y[3];
        const int nSampleRate = m_pDocument->SamplingFrequency();
        if (!Section(nKind, record, nSampleRate, X, Y))
        {
            // Asks the designer for a reason so the message can name the cause; without one a
            // general sentence is shown.
            const std::string why =
                m_pDesigner ? m_pDesigner->DesignFault(nKind, record, nSampleRate) : "";
            Services::MessageBox().Show("The loudness filter " + record.m_strName +
                                        (why.empty() ? " cannot be designed with these values."
                                                     : " cannot be designed: " + why));
            return false;
        }
        const std::vector<double> response =
            ComputeResponse(m_pDocument->Frequencies(), nSampleRate, X, Y, record.m_dPlotGain,
                            record.m_dPlotVolume);
        // Each computed curve takes the next palette index; RecalculateAll resets it to 0, so
        // colours repeat in the same order.
        const COLORREF color = PaletteIndex(m_nColorIndex++);
        if (m_pView)
            m_pView->AddLoudnessCurve(m_pDocument->LogFrequencies(), response, color,
                                      record.m_strName);
        m_pDocument->UpdateAllViews(kHintNewResponse);
        return true;
    }
    catch (const std::exception& e)
    {
        // Exceptions from the designer or the response numerics become a message and a false
        // result.
        Services::MessageBox().Show(e.what());
        return false;
    }
}

std::vector<double> CLoudnessManager::ComputeResponse(std::span<const double> frequencies,
                                                      int sampleRate, const double (&X)[3],
                                                      const double (&Y)[3], double plotGain,
                                                      double plotVolume) const
{
    double N[3];
    // Two scaling laws. With plotGain 2, plotVolume 0.5, Y[0] = 0.2 and X[0] = 1, the QZX6060 law
    // gives 0.5 * (0.4 + 1) = 0.7 and the other law gives 0.4 + 0.5 = 0.9. With plotGain 0 and
    // plotVolume 1, the other law gives N = X, a flat 0 dB.
    for (int i = 0; i < 3; ++i)
        N[i] = UsesQZX6060Law() ? plotVolume * (plotGain * Y[i] + X[i])
                                : plotGain * Y[i] + plotVolume * X[i];
    const numerics::CFrequencyGrid grid(frequencies, double(sampleRate));
    std::vector<numerics::Complex> h(grid.Size());
    // The response is N over X at each axis frequency, converted to dB as 20 log10 of its
    // magnitude.
    numerics::FreqzList(N, X, grid, h.data());
    std::vector<double> dB(h.size());
    for (std::size_t i = 0; i < h.size(); ++i)
        dB[i] = 20.0 * std::log10(std::abs(h[i]));
    return dB;
}

bool CLoudnessManager::Recalculate(int nKind, CLoudnessInfo* pRecord)
{
    // Compute has already shown any refusal, and the grid is left untouched then.
    if (!IsKind(nKind) || !pRecord || !Compute(nKind, *pRecord))
        return false;
    // The coefficients may have changed (another sample rate): the row shows what the
    // device data would receive.
    if (ILoudnessGrid* pGrid = Grid(nKind))
        pGrid->UpdateRow(*pRecord);
    return true;
}

bool CLoudnessManager::RecalculateAll()
{
    m_nColorIndex = 0;
    bool ok = true;
    // Recalculate is called before ok is tested, so every record is recomputed even after a
    // failure.
    for (int kind = 0; kind < kLoudnessKindCount; ++kind)
        for (int i = 0; i < m_Lists[std::size_t(kind)].GetSize(); ++i)
            ok = Recalculate(kind, m_Lists[std::size_t(kind)].GetAt(i)) && ok;
    return ok;
}

CLoudnessInfo* CLoudnessManager::FindLoudnessInfo(CLoudnessInfoArray* pList,
                                                  const std::string& name) const
{
    CLoudnessInfo* pRecord = pList ? pList->Find(name) : nullptr;
    // A missing record is reported as a failed check, and null is still returned.
    if (!pRecord)
        MORVANE_CHECK_FAILED();
    return pRecord;
}

CLoudnessInfo* CLoudnessManager::FindRecord(int nKind, const std::string& name) const
{
    // The const_cast lets this const lookup reuse FindLoudnessInfo, and the record it returns is
    // mutable.
    return IsKind(nKind) ? FindLoudnessInfo(const_cast<CLoudnessInfoArray*>(List(nKind)), name)
                         : nullptr;
}

bool CLoudnessManager::RemoveFromList(CLoudnessInfoArray* pList, const std::string& name)
{
    // A null list or an absent name changes nothing; the result is always true.
    if (pList)
        pList->Remove(name);
    return true;
}

bool CLoudnessManager::DeleteLoudnessFilter(int nKind, const std::string& name)
{
    // Removes the record and its curve but leaves the grid untouched.
    RemoveFromList(List(nKind), name);
    if (m_pView)
        m_pView->DeleteLoudnessCurve(name);
    return true;
}

bool CLoudnessManager::RemoveLoudnessFilterByName(const std::string& name)
{
    const int nKind = GetKindFromName(name);
    // Removes the record and its grid row but leaves the plotted curve.
    RemoveFromList(List(nKind), name);
    if (ILoudnessGrid* pGrid = Grid(nKind))
        pGrid->DeleteRowByName(name);
    return true;
}

int CLoudnessManager::GetKindFromName(const std::string& name) const
{
    // Takes the text up to the first dash plus a dash: LDTS-4 gives LDTS-, which is kind 1. A name
    // without a dash, such as ABC, becomes ABC-, and any unmatched prefix falls back to kind 0.
    const std::string prefix = name.substr(0, name.find('-')) + "-";
    for (int kind = 0; kind < kLoudnessKindCount; ++kind)
        if (prefix == kPrefixes[kind])
            return kind;
    return kLoudnessEQBased;
}

bool CLoudnessManager::EditLoudnessFilterByName(const std::string& name)
{
    return EditLoudnessFilter(GetKindFromName(name), name);
}

bool CLoudnessManager::AddToDataFileByName(const std::string& name)
{
    return AddToDataFile(GetKindFromName(name), name);
}

void CLoudnessManager::ClearList(CLoudnessInfoArray* pList, ILoudnessGrid* pGrid)
{
    // Curves are deleted first, while the list still holds their names; pList must be non-null.
    if (m_pView)
        for (int i = 0; i < pList->GetSize(); ++i)
            m_pView->DeleteLoudnessCurve(pList->GetAt(i)->m_strName);
    // Name counters are not reset, so new filters continue the numbering.
    pList->RemoveAll();
    if (pGrid)
        pGrid->DeleteAllRows();
}

bool CLoudnessManager::ClearLoudnessFilters(int nKind)
{
    // An invalid kind is ignored; the result is true either way.
    if (IsKind(nKind))
        ClearList(List(nKind), Grid(nKind));
    return true;
}

bool CLoudnessManager::ClearAllLoudnessFilters()
{
    for (int kind = 0; kind < kLoudnessKindCount; ++kind)
        ClearList(List(kind), Grid(kind));
    return true;
}
