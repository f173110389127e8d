/*
 * Turns an EQ, treble or bass loudness record into one second-order section. FilterOf builds the
 * filter model's digital filter from the record's gain in dB, frequency and, for EQ, bandwidth at
 * the given rate. TakeRows then labels it with the record's name, runs the design check and copies
 * its numerator and denominator rows into b and a. Design returns false for any other kind, a
 * refused label, a failed check, or rows that are not three numbers. DesignFault builds the same
 * filter again and returns FilterDesignReason's text, or empty when there is no filter.
 */
#include "loudness/DigitalSectionDesigner.h"

#include "filters/DigBassShelf.h"
#include "filters/DigEQFilter.h"
#include "filters/DigTrebleShelf.h"
#include "filters/FilterDesignCheck.h"
#include "loudness/LoudnessInfo.h"
#include "loudness/LoudnessManager.h"
#include "matrix/matrix.h"

#include <memory>

namespace
{
// The coefficient rows of a designed filter; false unless it passes the design check and
// both rows are three numbers.
bool TakeRows(CDigFilterBase& filter, const std::string& label, double (&b)[3], double (&a)[3])
{
    // The label is set before the check, and a label the filter refuses ends the design like a
    // failed check; on any early return b and a stay unwritten.
    if (!filter.SetLabel(label) || !FilterDesignProblem(filter).empty())
        return false;
    const mwMatrix B = *filter.GetB();
    const mwMatrix A = *filter.GetA();
    // Only the element count is compared, so a 1x3 and a 3x1 matrix both pass, while rows of any
    // other length are refused rather than cut short.
    if (B.Size(1) * B.Size(2) != 3 || A.Size(1) * A.Size(2) != 3)
        return false;
    for (int i = 0; i < 3; ++i)
    {
        b[i] = double(B(mwIndexList(i + 1)));
        a[i] = double(A(mwIndexList(i + 1)));
    }
    return true;
}

// The treble and bass parameter types use the same member names, so one template fills either with
// gain, cut frequency and rate.
template <class TFilter, class TParams>
std::unique_ptr<CDigFilterBase> Shelf(const CLoudnessInfo& r, int nSampleRate)
{
    TParams params;
    params.m_Gain = mwMatrix(r.m_dFilterGain);
    params.m_CutFrequency = mwMatrix(r.m_dCutFrequency);
    params.m_SampleRate = mwMatrix(nSampleRate);
    auto filter = std::make_unique<TFilter>();
    filter->SetParameters(params);
    return filter;
}

// The digital filter of a record of kind 0 to 2 at the rate; null for another kind.
std::unique_ptr<CDigFilterBase> FilterOf(int nKind, const CLoudnessInfo& r, int nSampleRate)
{
    std::unique_ptr<CDigFilterBase> filter;
    if (nKind == kLoudnessTrebleBased)
        filter = Shelf<CDigTrebleShelf, CDigTrebleShelfParams>(r, nSampleRate);
    else if (nKind == kLoudnessBassBased)
        filter = Shelf<CDigBassShelf, CDigBassShelfParams>(r, nSampleRate);
    else if (nKind == kLoudnessEQBased)
    {
        CDigEQFilterParams params;
        params.m_Gain = mwMatrix(r.m_dFilterGain);
        params.m_Bandwidth = mwMatrix(r.m_dBandwidth);
        params.m_CenterFrequency = mwMatrix(r.m_dCenterFrequency);
        params.m_SampleRate = mwMatrix(nSampleRate);
        auto eq = std::make_unique<CDigEQFilter>();
        eq->SetParameters(params);
        filter = std::move(eq);
    }
    return filter;
}
} // namespace

bool CDigitalSectionDesigner::Design(int nKind, const CLoudnessInfo& r, int nSampleRate,
                                     double (&b)[3], double (&a)[3])
{
    // For any kind other than EQ, treble or bass, FilterOf gives null, and the && returns false
    // without touching b and a.
    const std::unique_ptr<CDigFilterBase> filter = FilterOf(nKind, r, nSampleRate);
    return filter && TakeRows(*filter, r.m_strName, b, a);
}

std::string CDigitalSectionDesigner::DesignFault(int nKind, const CLoudnessInfo& r, int nSampleRate)
{
    const std::unique_ptr<CDigFilterBase> filter = FilterOf(nKind, r, nSampleRate);
    // The sample rate named where another rate designs it.
    return filter ? FilterDesignReason(*filter) : std::string();
}
