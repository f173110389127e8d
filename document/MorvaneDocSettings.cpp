// The speaker document's Settings command: the values the settings sheet shows and takes
// back, and the copy of the document's settings into the application's.
#include "document/GridListOrder.h"
#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "graph/MorvaneUtilities.h"

#include <array>
#include <cmath>

namespace
{
// One view of the sheet with the two places its range lives: pView is null while the view is not
// open, and then the application's range stands for the view.
struct CViewGroup
{
    IDocumentView* pView;
    CMode* pAutomaticScaling;
    CDoubleRect* pApplicationRange; // Hz
};

// The four views in the sheet's order: speaker response, speaker phase, filter, filter
// phase, each with the document's scaling mode and the application's range.
std::array<CViewGroup, 4> ViewGroups(CMorvaneDoc& doc)
{
    // The groups point into the document and into the application's settings, so they hold only as
    // long as both do; each caller makes its own.
    CMorvaneSettings& settings = doc.App().Settings();
    return {
        CViewGroup{doc.m_pResponseView, &doc.m_SpeakerAutomaticScaling, &settings.m_SpeakerRange},
        CViewGroup{doc.m_pPhaseView, &doc.m_PhaseAutomaticScaling, &settings.m_PhaseRange},
        CViewGroup{doc.m_pFilterView, &doc.m_FilterAutomaticScaling, &settings.m_FilterRange},
        CViewGroup{doc.m_pPhaseFilterView, &doc.m_PhaseFilterAutomaticScaling,
                   &settings.m_PhaseFilterRange}};
}
} // namespace

// An open view gives its data window, whose horizontal edges are log10 of the frequency, turned
// back into Hz. A view that is not open gives the application's range, already in Hz.
void CMorvaneDoc::FillSettingsSheet(CSettingsSheetValues& values) const
{
    values.dSamplingFrequency = m_nSamplingFrequency;
    values.dLowerFrequencyLimit = m_nLowerFrequencyLimit;
    values.dHigherFrequencyLimit = m_nHigherFrequencyLimit;
    values.dUpperTolerance = m_dUpperToleranceDb;
    values.dLowerTolerance = m_dLowerToleranceDb;
    values.bLimitNumberOfFilters = m_LimitNumberOfFilters.IsOn() != 0;
    values.nMaximumNumberOfFilters = GetFilterLimitCount(m_LimitNumberOfFilters);
    values.dSingleOptParam = double(m_SingleOptParam);
    values.dJointOptParam = double(m_JointOptParam);
    // The groups are only read here.
    const std::array<CViewGroup, 4> groups = ViewGroups(const_cast<CMorvaneDoc&>(*this));
    for (int i = 0; i < 4; ++i)
    {
        const CViewGroup& g = groups[std::size_t(i)];
        CSettingsSheetValues::CViewRange& range = values.views[i];
        if (g.pView)
        {
            const CDoubleRect window = g.pView->GetDataWindow();
            // For example, a window edge of 2 gives 100 Hz, and an edge of 4 gives 10000 Hz.
            range.dLowerFrequency = std::pow(10.0, window.left);
            range.dUpperFrequency = std::pow(10.0, window.right);
            range.dLowerValue = window.bottom;
            range.dUpperValue = window.top;
        }
        else
        {
            range.dLowerFrequency = g.pApplicationRange->left;
            range.dUpperFrequency = g.pApplicationRange->right;
            range.dLowerValue = g.pApplicationRange->bottom;
            range.dUpperValue = g.pApplicationRange->top;
        }
        // The scaling mode is shown for every view, open or not.
        range.bAutomaticScaling = g.pAutomaticScaling->IsOn() != 0;
    }
}

// The sheet's values come back in the document's units: frequencies in whole Hz, and view edges as
// log10 of the frequency.
void CMorvaneDoc::TakeSettingsSheet(const CSettingsSheetValues& values)
{
    // The limits first: the loudness windows follow a new rate on the band they take.
    m_nLowerFrequencyLimit = TruncToInt(values.dLowerFrequencyLimit);
    m_nHigherFrequencyLimit = TruncToInt(values.dHigherFrequencyLimit);
    SetSamplingFrequency(TruncToInt(values.dSamplingFrequency));
    // This runs after the new rate is set, so what it checks sees that rate and not the old one.
    CapHigherFrequencyLimit();
    m_dUpperToleranceDb = values.dUpperTolerance;
    m_dLowerToleranceDb = values.dLowerTolerance;
    SetFilterLimitCount(m_LimitNumberOfFilters, values.nMaximumNumberOfFilters);
    // The count is stored before the on/off state, so switching the limit on uses the count the
    // sheet gave.
    m_LimitNumberOfFilters.SetState(values.bLimitNumberOfFilters ? 1 : 0);
    m_SingleOptParam = mwMatrix(values.dSingleOptParam);
    m_JointOptParam = mwMatrix(values.dJointOptParam);
    const std::array<CViewGroup, 4> groups = ViewGroups(*this);
    for (int i = 0; i < 4; ++i)
    {
        const CViewGroup& g = groups[std::size_t(i)];
        const CSettingsSheetValues::CViewRange& range = values.views[i];
        // The scaling mode is taken even for a view that is not open; that view's window and
        // application range stay as they were.
        g.pAutomaticScaling->SetState(range.bAutomaticScaling ? 1 : 0);
        if (!g.pView)
            continue;
        // The view's current window is the starting point, so an edge the sheet gives no usable
        // value for stays where it was. For example, a lower frequency of 0 keeps the old left
        // edge, while 1000 Hz sets it to 3.
        CDoubleRect window = g.pView->GetDataWindow();
        // A frequency at or below 0 Hz has no place on the logarithmic axis: kept as it was.
        if (range.dLowerFrequency > 0.0)
            window.left = std::log10(range.dLowerFrequency);
        if (range.dUpperFrequency > 0.0)
            window.right = std::log10(range.dUpperFrequency);
        window.bottom = range.dLowerValue;
        window.top = range.dUpperValue;
        g.pView->SetDataWindow(window);
    }
}

// Every filter in the grid lists and among the calculated filters takes the rate, even when the
// rate is unchanged. Only a real change drops the restart filters, tells the application and
// redraws the curves.
void CMorvaneDoc::SetSamplingFrequency(int nHz)
{
    const int nBefore = m_nSamplingFrequency;
    const bool bChanged = nHz != nBefore;
    m_nSamplingFrequency = nHz;
    // A filter's parameters (gains, frequencies in Hz) are the design; its coefficients
    // follow from them at the rate it is designed at.
    const auto designAt = [nHz](auto& list)
    {
        for (int i = 0; i < list.GetSize(); ++i)
            list.GetAt(i)->SetSampleRate(nHz);
    };
    ForEachGridList(m_FilterLists, designAt);
    designAt(m_CalculatedEQFilters);
    if (!bChanged)
        return;
    // The old rate goes with the call, since the value stored in the document is already the new
    // one.
    DropRestartFilters(nBefore);
    m_App.SampleRateChanged(nHz);
    RedrawFilterCurves();
}

// A cancelled sheet leaves everything as it was. Otherwise the document takes the values first,
// then copies them to the application, and only then do the views hear of it.
void CMorvaneDoc::OnViewSettings()
{
    CSettingsSheetValues values;
    FillSettingsSheet(values);
    if (!m_App.EditSettings(values))
        return;
    TakeSettingsSheet(values);
    ApplySettings();
    UpdateAllViews(nullptr, kHintSettingsApplied);
}

void CMorvaneDoc::ApplySettings()
{
    CMorvaneSettings& settings = m_App.Settings();
    settings.m_dSingleOptParam = double(m_SingleOptParam);
    settings.m_dJointOptParam = double(m_JointOptParam);
    settings.m_nLowerFrequencyLimit = m_nLowerFrequencyLimit;
    settings.m_nHigherFrequencyLimit = m_nHigherFrequencyLimit;
    settings.m_dUpperTolerance = m_dUpperToleranceDb;
    settings.m_dLowerTolerance = m_dLowerToleranceDb;
    settings.m_nSamplingFrequency = m_nSamplingFrequency;
    // The whole mode is assigned, so the filter count goes along with its state; the scaling modes
    // copy only their state.
    settings.m_LimitNumberOfFilters = m_LimitNumberOfFilters;
    settings.m_SpeakerAutomaticScaling.SetState(m_SpeakerAutomaticScaling.GetState());
    settings.m_PhaseAutomaticScaling.SetState(m_PhaseAutomaticScaling.GetState());
    settings.m_FilterAutomaticScaling.SetState(m_FilterAutomaticScaling.GetState());
    settings.m_PhaseFilterAutomaticScaling.SetState(m_PhaseFilterAutomaticScaling.GetState());
    const std::array<CViewGroup, 4> groups = ViewGroups(*this);
    for (const CViewGroup& g : groups)
    {
        // A view that is not open leaves the application's range as it was.
        if (!g.pView)
            continue;
        // The horizontal edges go back from log10 to Hz; for example, a left edge of 1.5 gives
        // about 31.6 Hz.
        const CDoubleRect window = g.pView->GetDataWindow();
        *g.pApplicationRange = {window.top, std::pow(10.0, window.left), window.bottom,
                                std::pow(10.0, window.right)};
    }
}
