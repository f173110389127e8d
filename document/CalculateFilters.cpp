/*
 * Adds and tunes filters one optimizer pass at a time until the working response lies within the
 * upper and lower tolerance curves over a frequency band. FindCalculationBand turns the Hz limits
 * into the point offsets that mvq83 takes, and the two counting functions use that band to decide
 * whether another pass is needed. CalculateFilters stores each pass's response and parameters in
 * the document, refreshes the views, and checks for abort, the filter limit, memory and pause
 * between passes. Its final status text reflects how the loop ended.
 */
#include "document/CalculateFilters.h"

#include "document/CalculationInputs.h"
#include "document/DocumentStrings.h"
#include "document/MemoryBudget.h"
#include "document/MorvaneDoc.h"
#include "graph/MorvaneUtilities.h"
#include "graph/ResourceString.h"
#include "matrix/matrix.h"
#include "numerics/CheckUserAbort.h"
#include "numerics/engine/OptimizerMemory.h"
#include "numerics/mvq83.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
constexpr unsigned kStoppedText = 143;
constexpr unsigned kCompletedText = 144;
constexpr unsigned kLimitReachedText = 165;
constexpr unsigned kWithinToleranceText = 227;
constexpr unsigned kNoBandText = 5150;
constexpr int kDisplayCoordinatesOff = 32795;

// An empty matrix yields an empty vector without calling CopyRealTo.
std::vector<double> RealValues(const mwMatrix& m)
{
    std::vector<double> v(std::size_t(m.NumberOfElements()));
    if (!v.empty())
        m.CopyRealTo(v.data());
    return v;
}

// Compares each 1-based band point iLow + 1 .. n - jHigh + 1 in dB against the curve. For n = 10,
// iLow = 2 and jHigh = 3 it checks points 3..8, so both vectors need at least 8 elements or it
// throws.
double CountBandPoints(const mwMatrix& response, const CCalculationBand& band,
                       const mwMatrix& curve, const std::function<bool(double, double)>& outside)
{
    const std::vector<double> magnitude = RealValues(abs(response));
    const std::vector<double> limit = RealValues(curve);
    const int last = band.n - band.jHigh + 1;
    if (int(magnitude.size()) < last || int(limit.size()) < last)
        throw mwException("The response and the tolerance curves differ in length.");
    double count = 0.0;
    for (int i = band.iLow + 1; i <= last; ++i)
        if (outside(20.0 * std::log10(magnitude[std::size_t(i - 1)]), limit[std::size_t(i - 1)]))
            count += 1.0;
    return count;
}

void SetCalculatingText(CMorvaneDoc& doc, int nFilter)
{
    char text[64];
    // snprintf truncates at the 64-byte buffer, so an oversized number cannot overrun it.
    std::snprintf(text, sizeof text, "Calculating Filter %d\n", nFilter);
    doc.App().SetStatusText(text);
}
} // namespace

// Walks i up from the first point while the next point is strictly nearer lowF, and j down from
// the last while the previous is strictly nearer highF. The strict test settles ties toward the
// outer point. For f = {100, 200, 300, 400}, lowF = 180 and highF = 320, this gives i = 2 and j =
// 3, so iLow = 1 and jHigh = 2.
bool FindCalculationBand(const mwMatrix& freq, int lowF, int highF, CCalculationBand& band)
{
    const std::vector<double> f = RealValues(freq);
    const int n = int(f.size());
    // Before any check the band spans every point (1..n), so a caller ignoring false still gets
    // in-range offsets.
    band = {n, 0, 1};
    if (n < 2)
        return false;
    auto distance = [&](int i, int limit) { return std::fabs(f[std::size_t(i - 1)] - limit); };
    int i = 1;
    while (i < n && distance(i + 1, lowF) < distance(i, lowF))
        ++i;
    int j = n;
    while (j > 1 && distance(j - 1, highF) < distance(j, highF))
        --j;
    band.iLow = i - 1;
    band.jHigh = std::max(n - j + 1, 1);
    // Without a frequency at or above lowF (at or below highF) the unbounded search would
    // run past the data; a band of a single point inside the data is a band.
    const auto [pLowest, pHighest] = std::minmax_element(f.begin(), f.end());
    return i <= j && *pHighest >= lowF && *pLowest <= highF;
}

double CountPointsAboveUpper(const mwMatrix& response, const CCalculationBand& band,
                             const mwMatrix& upper)
{
    return CountBandPoints(response, band, upper,
                           [](double db, double limit) { return db > limit; });
}

double CountPointsBelowLower(const mwMatrix& response, const CCalculationBand& band,
                             const mwMatrix& lower)
{
    return CountBandPoints(response, band, lower,
                           [](double db, double limit) { return db < limit; });
}

// Runs passes until no band point is outside tolerance or the loop is left early, returning the
// document's working response.
mwMatrix CalculateFilters(CMorvaneDoc& doc, int& nFilters, mwMatrix& parameters,
                          const CCalculationInputs& inputs)
{
    IMorvaneAppServices& app = doc.App();
    const CDesignBase& base = inputs.base;
    CCalculationBand band;
    const bool bBand =
        FindCalculationBand(base.frequencies, inputs.nLowerLimit, inputs.nHigherLimit, band);
    // The document's modified phase changes only with a completed pass, or at the end when
    // no pass was needed.
    doc.m_WorkingResponse = inputs.startResponse;
    // With no band, no pass runs: the phase is restored, the running flag is cleared and the start
    // response comes back unchanged.
    if (!bBand)
    {
        const CResourceString text(kNoBandText);
        ShowMessage(text);
        app.SetStatusText(text);
        doc.m_ModifiedPhase = inputs.startPhase;
        doc.ClearCalculationRunning();
        return doc.m_WorkingResponse;
    }
    SetCalculatingText(doc, 1);
    // The optimizer keeps its working memory from pass to pass.
    const numerics::COptimizerMemory optimizerMemory;
    bool bFirstPass = true;
    bool bStopped = false;
    bool bLimitReached = false;
    // Both counts are taken again on each pass's new working response. A response already inside
    // tolerance runs no pass and leaves bFirstPass true.
    while (CountPointsAboveUpper(doc.m_WorkingResponse, band, inputs.upper) > 0 ||
           CountPointsBelowLower(doc.m_WorkingResponse, band, inputs.lower) > 0)
    {
        mwMatrix count, working;
        // mvq83 returns the new parameters and writes the filter count and the new working
        // response through its first two arguments.
        parameters =
            mvq83(&count, &working, double(base.nSampleRate), double(band.iLow), double(band.jHigh),
                  base.frequencies, base.fixedResponse, parameters, double(nFilters),
                  double(band.n), inputs.desired, inputs.upper, inputs.lower, doc.m_WorkingResponse,
                  inputs.singleOptParam, inputs.jointOptParam);
        nFilters = int(double(count));
        doc.m_WorkingResponse = working;
        app.Beep();
        // Only the first pass makes sure the filter frame is shown and activates the response
        // window.
        if (bFirstPass)
        {
            bFirstPass = false;
            if (!app.IsFrameVisible(ESpeakerFrame::Filter))
                app.ShowFrame(ESpeakerFrame::Filter, true);
            app.ActivateResponseWindow();
        }
        doc.LoadCalculationResults(base);
        doc.UpdateAllViews(doc.m_pFilterView, kHintCurvesChanged);
        doc.m_CoefficientFile.MarkNewContent();
        doc.m_ModifiedRawFile.MarkNewContent();
        if (!CheckUserAbort())
            break;
        // The limit is tested after the pass is stored, so the filter count stops at the limit,
        // having reached it in that pass.
        if (inputs.bFilterLimit && nFilters >= inputs.nFilterLimit)
        {
            bLimitReached = true;
            break;
        }
        // The next filter's curves must fit as well.
        if (!doc.FitsInMemory(kCalculatedFilterBytesPerPoint, inputs.nRawPoints,
                              IDS_NEXT_FILTER_NO_MEMORY))
        {
            bStopped = true;
            break;
        }
        if (doc.IsPauseRequested())
        {
            app.SendFrameCommand(ESpeakerFrame::Response, kDisplayCoordinatesOff);
            app.SendFrameCommand(ESpeakerFrame::Filter, kDisplayCoordinatesOff);
            if (!app.AskContinueCalculation(nFilters))
            {
                bStopped = true;
                break;
            }
        }
        // Announces the number of the filter the next pass will add.
        SetCalculatingText(doc, nFilters + 1);
    }
    // bFirstPass is tested first, since a run with no pass set none of the other flags.
    const unsigned end = bFirstPass      ? kWithinToleranceText
                         : bStopped      ? kStoppedText
                         : bLimitReached ? kLimitReachedText
                                         : kCompletedText;
    if (bFirstPass)
        doc.m_ModifiedPhase = inputs.startPhase;
    app.SetStatusText(CResourceString(end));
    doc.ClearCalculationRunning();
    return doc.m_WorkingResponse;
}
