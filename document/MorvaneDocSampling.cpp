// Log sampling and smoothing of the raw response (both replace it and redraw the windows
// as if a new response had been opened), and copying calculated filters into the grid.
#include "document/DocumentStrings.h"
#include "document/MemoryBudget.h"
#include "document/MorvaneDoc.h"
#include "document/ResponseCurves.h"
#include "filters/FilterKinds.h"
#include "graph/MatrixUtilities.h"
#include "graph/MorvaneUtilities.h"
#include "matrix/matrix.h"
#include "numerics/logsamp.h"
#include "numerics/smooth.h"

#include <algorithm>
#include <memory>

void CMorvaneDoc::OnEditLogSampleRawCurve()
{
    // The raw response and the calculated filters stay as they are while a calculation
    // works on them (its cancellation points run other commands).
    if (m_bInCalculationCommand)
        return;
    long nPoints = kDefaultLogSamplePoints;
    if (!m_App.AskLogSamplePoints(nPoints) || !IsLogSamplePointCount(nPoints))
        return;
    // A count the memory cannot hold would end the program with everything unsaved.
    if (!FitsInMemory(kLogSampleBytesPerPoint, nPoints, IDS_LOG_SAMPLE_NO_MEMORY))
        return;
    mwMatrix frequencies, response;
    try
    {
        response = logsamp(&frequencies, m_RawResponse, m_RawFrequencies, double(nPoints));
    }
    catch (const mwException& e)
    {
        // A response that cannot be resampled (a single point) stays as it is.
        ShowMessage(e.Message() ? e.Message() : "");
        return;
    }
    // Every curve of the new response is made before the document takes any, so that
    // memory running out on the way leaves the response as it was.
    const mwMatrix phase = PhaseDegrees(response);
    const mwMatrix magnitudeDb = MagnitudeDb(response);
    const mwMatrix logFrequencies = log10(frequencies);
    m_RawResponse = response;
    m_RawFrequencies = frequencies;
    m_RawPhase = phase;
    m_RawMagnitudeDb = magnitudeDb;
    m_nRawPoints = m_RawFrequencies.NumberOfElements();
    m_LogFrequencies = logFrequencies;
    SetFrequencyLimitsFromRaw();
    m_RawSamplingState.Acknowledge();
    m_bRawResampledSinceRead = true;
    // The desired curves no longer lie on the frequencies: they go before the views show
    // the new response.
    m_DesiredCurveFile.Clear();
    m_bCalculationIdle = 1;
    ShowResampledRawResponse();
}

void CMorvaneDoc::OnEditSmoothRawCurve()
{
    if (m_bInCalculationCommand)
        return;
    m_RawResponse = smooth(m_RawResponse);
    m_RawPhase = PhaseDegrees(m_RawResponse);
    m_RawMagnitudeDb = MagnitudeDb(m_RawResponse);
    m_RawSamplingState.Acknowledge();
    m_bRawResampledSinceRead = true;
    m_bCalculationIdle = 1;
    // The frequencies stay: so do the desired curves, also those a new curve in the making
    // hid, which it shows again as it ends.
    ShowResampledRawResponse();
}

void CMorvaneDoc::ShowResampledRawResponse()
{
    const EFilterCurves shown = m_ShownFilterCurves;
    ShowReplacedRawResponse();
    m_ModifiedRawFile.MarkNewContent();
    m_ResultsDrawnMode.TurnOff();
    m_FiltersDrawnMode.TurnOff();
    // The design stays the design: the views show it again through the response as it now
    // is, so that the modified response and the filter curves are those every writer writes.
    m_ShownFilterCurves = shown;
    RedrawFilterCurves();
}

CCommandState CMorvaneDoc::OnUpdateEditLogSampleRawCurve() const
{
    return {!m_bInCalculationCommand && m_RawFile.IsOn() != 0 && m_DesiredCurveFile.IsOn() == 0 &&
                m_RawSamplingState.IsPending(),
            false};
}

void CMorvaneDoc::OnEditCopyGeneratedFiltersToGrid()
{
    if (m_bInCalculationCommand)
        return;
    m_App.OpenFilterEditor();
    m_App.EQGridToFilters();
    CDigEQFilterArray& grid = m_FilterLists.m_EQFilters;
    CDigEQFilterArray& calculated = m_CalculatedEQFilters;
    int next = 1;
    for (int i = 0; i < grid.GetSize(); ++i)
        next = std::max(next, NextFilterNumber(grid.GetAt(i)->GetLabelNumber()));
    // The calculation placed the modifiable filters it started from anew, first among the
    // calculated ones: each takes the values it was tuned to where the grid still holds it
    // as the calculation took it (the same filter, unchanged), so that the grid holds the
    // design the views showed, not the filter twice. Every other calculated filter is added
    // as a new one: a filter that took the place of a tuned one (another file's, one edited
    // since) is the user's, and keeps its values.
    EndChangedTunedLinks();
    for (int i = std::min(calculated.GetSize(), int(m_CalculatedFrom.size())) - 1; i >= 0; --i)
        if (CDigEQFilter* pStart = FindTunedFilter(m_CalculatedFrom[std::size_t(i)]))
        {
            pStart->SetParameterValues(calculated.GetAt(i)->GetParameterValues());
            calculated.RemoveAt(i);
        }
    m_CalculatedFrom.clear();
    while (!calculated.IsEmpty())
    {
        std::unique_ptr<CDigEQFilter> pFilter = calculated.Detach(0);
        pFilter->SetLabelNumber(next);
        next = NextFilterNumber(next);
        pFilter->SetOutputOrder(m_App.TakeNextEQOutputOrder());
        grid.Add(std::move(pFilter));
    }
    m_App.EQFiltersToGrid();
    m_FiltersInGridMode.TurnOn();
    m_ParameterFile.m_ChangedMode.TurnOn();
    OnViewDrawFilters();
}

CCommandState CMorvaneDoc::OnUpdateEditSmoothRawCurve() const
{
    const bool bDesiredShown = m_pResponseView && m_pResponseView->AreDesiredCurvesShown();
    return {!m_bInCalculationCommand && m_RawFile.IsOn() != 0 &&
                m_RawSamplingState.IsAcknowledged() && !bDesiredShown,
            false};
}

CCommandState CMorvaneDoc::OnUpdateEditCopyGeneratedFiltersToGrid() const
{
    return {!m_bInCalculationCommand && !m_CalculatedEQFilters.IsEmpty(), false};
}
