// Filter application: the composite response of the fixed or the active grid filters,
// the calculated EQ filters with their per-filter curves for the views, Draw Filters, the
// coefficients for the coefficient file and the filter view's graphical edit modes.
#include "document/CalculationInputs.h"
#include "document/DesignFilters.h"
#include "document/GridListOrder.h"
#include "document/MorvaneDoc.h"
#include "document/ResponseCurves.h"
#include "filters/FilterDesignCheck.h"
#include "graph/Assert.h"
#include "graph/ModeArray.h"
#include "graph/MorvaneUtilities.h"
#include "matrix/matrix.h"
#include "numerics/freqz.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// freqz of b/a at the frequencies (Hz) for the sample rate (Hz).
mwMatrix FilterResponseAt(const mwMatrix& b, const mwMatrix& a, const mwMatrix& frequencies,
                          int nSampleRate)
{
    return freqz(static_cast<mwMatrix*>(nullptr), b, a, frequencies, mwMatrix(double(nSampleRate)));
}
} // namespace

mwMatrix CMorvaneDoc::FilterResponse(const mwMatrix& b, const mwMatrix& a) const
{
    return FilterResponseAt(b, a, m_RawFrequencies, m_nSamplingFrequency);
}

mwMatrix CMorvaneDoc::AddFilterCurves(const mwMatrix& h, CMatrixPtrArray& magnitudes,
                                      CMatrixPtrArray& phases)
{
    phases.Add(PhaseDegrees(h));
    magnitudes.Add(MagnitudeDb(h));
    return h;
}

template <class Collect>
bool CMorvaneDoc::ApplyGridFilters(mwMatrix& response, mwMatrix& phase, Collect collect)
{
    // The per-filter curves of the views (m_ResultMagnitudes) are not touched: a restart
    // applies the grids' filters while it holds its sections' curves there.
    try
    {
        CMatrixPtrArray listA, listB;
        ForEachGridList(m_FilterLists, [&](auto& list) { collect(list, listA, listB); });
        if (listA.IsEmpty())
            return true;
        mwMatrix result = response;
        for (int i = 0; i < listA.GetSize(); ++i)
            result = times(result, FilterResponse(listB.GetAt(i), listA.GetAt(i)));
        phase = PhaseDegrees(result);
        mwMatrix magnitude = abs(result);
        ReplaceNonPositiveValues(magnitude);
        response = magnitude;
    }
    catch (const mwException& e)
    {
        ShowMessage(e.Message() ? e.Message() : "");
    }
    return true;
}

bool CMorvaneDoc::ReadFilterGrids()
{
    return m_GridsAsRead ? *m_GridsAsRead : m_App.UpdateFiltersFromGrids();
}

bool CMorvaneDoc::ComputeFixedFilterResponse(mwMatrix& response, mwMatrix& phase)
{
    if (!ReadFilterGrids())
        return false;
    // A filter that cannot be designed is left out, as Draw leaves out its curve (the
    // calculation starts only when every active filter can be).
    return ApplyGridFilters(response, phase,
                            [](auto& list, CMatrixPtrArray& a, CMatrixPtrArray& b)
                            { list.GetFixedCoefficients(a, b, true); });
}

bool CMorvaneDoc::ComputeActiveFilterResponse(mwMatrix& response, mwMatrix& phase, bool bReadGrids)
{
    if (bReadGrids && !ReadFilterGrids())
        return false;
    // An active filter that cannot be designed is left out, as Draw leaves out its curve.
    return ApplyGridFilters(response, phase,
                            [](auto& list, CMatrixPtrArray& a, CMatrixPtrArray& b)
                            { list.GetActiveCoefficients(a, b, true); });
}

bool CMorvaneDoc::CreateEQFiltersFromResults()
{
    return CreateEQFiltersFromResults(m_nSamplingFrequency);
}

bool CMorvaneDoc::CreateEQFiltersFromResults(int nSampleRate)
{
    CDigEQFilterArray& calculated = m_CalculatedEQFilters;
    calculated.RemoveAll();
    const int rows = m_EQParameters.NumberOfElements() == 0 ? 0 : m_EQParameters.Size(1);
    for (int r = 1; r <= rows; ++r)
    {
        CDigEQFilterParams params;
        params.m_Gain = mwMatrix(double(m_EQParameters(r, 2)));
        params.m_Bandwidth = mwMatrix(double(m_EQParameters(r, 3)));
        params.m_CenterFrequency = mwMatrix(double(m_EQParameters(r, 4)));
        params.m_SampleRate = mwMatrix(double(nSampleRate));
        CDigEQFilter* pDigEQFilter = calculated.Add(std::make_unique<CDigEQFilter>());
        MORVANE_CHECK(pDigEQFilter);
        pDigEQFilter->SetParameters(params);
        pDigEQFilter->SetLabelNumber(calculated.GetSize() - 1 + 100);
        pDigEQFilter->m_ActiveMode.SetState(1);
        pDigEQFilter->m_ModifiableMode.SetState(0);
    }
    return true;
}

CDesignBase CMorvaneDoc::CurrentDesignBase()
{
    CDesignBase base{m_RawFrequencies, m_nSamplingFrequency, RestartedRawResponse(), {}};
    // The phase of the fixed filters is not kept: the results bring their own.
    mwMatrix fixedPhase;
    const bool bFixed = ComputeFixedFilterResponse(base.fixedResponse, fixedPhase);
    try
    {
        AddRestartCurves(base.curves, m_RestartNumerators, m_RestartDenominators,
                         m_bRestartFromDevice);
        if (bFixed)
            AddGridFilterCurves(base.curves, EGridCurves::kKept);
    }
    catch (const mwException& e)
    {
        ShowMessage(e.Message() ? e.Message() : "");
    }
    return base;
}

void CMorvaneDoc::LoadCalculationResults()
{
    ShowCalculationResults(nullptr, false);
}

void CMorvaneDoc::LoadCalculationResults(const CDesignBase& base)
{
    ShowCalculationResults(&base, false);
}

void CMorvaneDoc::RedrawCalculationResults(bool bNameLeftOut)
{
    const std::vector<std::string> leftOut = ShowCalculationResults(nullptr, true);
    if (bNameLeftOut && !leftOut.empty())
        ShowMessage(UndesignableFiltersMessage(
            "The calculated design was drawn without the filters below", leftOut));
}

std::vector<std::string> CMorvaneDoc::ShowCalculationResults(const CDesignBase* pBase,
                                                             bool bDesignableOnly)
{
    std::vector<std::string> leftOut;
    try
    {
        m_ResultMagnitudes.RemoveAll();
        m_ResultPhases.RemoveAll();
        m_DrawnLabels.clear();
        m_DrawnActiveFlags.clear();
        const CDesignBase base = pBase ? *pBase : CurrentDesignBase();
        // The filters the calculation keeps first, their curves made once for all passes.
        HandOverCurves(base.curves, m_ResultMagnitudes, m_ResultPhases);
        CreateEQFiltersFromResults(base.nSampleRate);
        mwMatrix modified = base.fixedResponse;
        if (bDesignableOnly)
            leftOut = GridFilterDesignFaults(true);
        for (int i = 0; i < m_CalculatedEQFilters.GetSize(); ++i)
        {
            CDigEQFilter* pFilter = m_CalculatedEQFilters.GetAt(i);
            pFilter->Calculate();
            // The passes go on from every filter as the optimizer placed it; a finished
            // design drawn again leaves out what the rate cannot design, as Draw does.
            std::string fault = bDesignableOnly ? FilterDesignFault(*pFilter) : std::string();
            if (!fault.empty())
            {
                leftOut.push_back(std::move(fault));
                continue;
            }
            m_DrawnLabels.push_back(pFilter->GetLabel());
            const mwMatrix h = FilterResponseAt(*pFilter->GetB(), *pFilter->GetA(),
                                                base.frequencies, base.nSampleRate);
            modified = times(modified, AddFilterCurves(h, m_ResultMagnitudes, m_ResultPhases));
        }
        m_WorkingResponse = modified;
        m_ModifiedPhase = PhaseDegrees(modified);
        m_ModifiedResponse = MagnitudeDb(modified);
        m_FiltersDrawnMode.TurnOff();
        m_ResultsDrawnMode.TurnOn();
        m_ShownFilterCurves = EFilterCurves::kCalculated;
        // A pass remembers nothing: the calculation does once it has ended.
        if (!pBase)
            RememberShownDesign();
        UpdateAllViews(m_pResponseView, kHintCalculationResults);
    }
    catch (const mwException& e)
    {
        ShowMessage(e.Message() ? e.Message() : "");
    }
    m_ResultMagnitudes.RemoveAll();
    m_ResultPhases.RemoveAll();
    return leftOut;
}

namespace
{
// Appends "label: why" (FilterDesignFault) of each filter of the list (each active one when
// bActiveOnly) that cannot be designed at its rate.
template <class List>
void AppendDesignFaults(List& list, bool bActiveOnly, std::vector<std::string>& faults)
{
    for (int i = 0; i < list.GetSize(); ++i)
    {
        auto* pFilter = list.GetAt(i);
        if (bActiveOnly && pFilter->m_ActiveMode.IsOff())
            continue;
        if (std::string fault = FilterDesignFault(*pFilter); !fault.empty())
            faults.push_back(std::move(fault));
    }
}
} // namespace

std::vector<std::string> CMorvaneDoc::GridFilterDesignFaults(bool bActiveOnly)
{
    std::vector<std::string> faults;
    ForEachGridList(m_FilterLists,
                    [&](auto& list) { AppendDesignFaults(list, bActiveOnly, faults); });
    return faults;
}

std::vector<std::string> CMorvaneDoc::CalculatedFilterDesignFaults()
{
    std::vector<std::string> faults;
    AppendDesignFaults(m_CalculatedEQFilters, true, faults);
    return faults;
}

bool CMorvaneDoc::CheckActiveFilterDesigns(const char* what)
{
    const std::vector<std::string> faults = GridFilterDesignFaults(true);
    if (faults.empty())
        return true;
    ShowMessage(UndesignableFiltersMessage(what, faults));
    return false;
}

void CMorvaneDoc::OnViewDrawFilters()
{
    // The views show the design of a running calculation's passes until it has ended; the
    // grids' filters are drawn after it.
    if (m_bInCalculationCommand)
        return;
    m_App.OpenFilterEditor();
    DrawGridFilters();
}

void CMorvaneDoc::DrawGridFilters(bool bNameLeftOut)
{
    ReadFilterGrids();
    // The filters of an additive restart stay applied, as they are for the calculation.
    m_ModifiedResponse = RestartedRawResponse();
    // Every filter that can be designed is drawn, active or not; the others are left out
    // and named once the views show the rest.
    const std::vector<std::string> leftOut = GridFilterDesignFaults(false);
    try
    {
        m_DrawnMagnitudes.RemoveAll();
        m_DrawnPhases.RemoveAll();
        m_DrawnLabels.clear();
        m_DrawnActiveFlags.clear();
        CFilterCurves curves;
        AddGridFilterCurves(curves, EGridCurves::kAll);
        HandOverCurves(curves, m_DrawnMagnitudes, m_DrawnPhases);
        m_FiltersDrawnMode.TurnOn();
        m_ShownFilterCurves = EFilterCurves::kDrawn;
        UpdateAllViews(m_pResponseView, kHintDrawFilters);
    }
    catch (const mwException& e)
    {
        // No curve of an earlier drawing stays beside a drawing that failed.
        EmptyFilterViews();
        ShowMessage(e.Message() ? e.Message() : "");
    }
    m_DrawnMagnitudes.RemoveAll();
    m_DrawnPhases.RemoveAll();
    SetModifiedThroughActiveFilters(m_ModifiedResponse);
    RememberShownDesign();
    UpdateAllViews(m_pFilterView, kHintFiltersDrawnOrRestart);
    m_ModifiedRawFile.MarkNewContent();
    if (bNameLeftOut && !leftOut.empty())
        ShowMessage(UndesignableFiltersMessage(
            "Draw left out the filters below and drew the others", leftOut));
}

void CMorvaneDoc::AddGridFilterCurves(CFilterCurves& curves, EGridCurves which)
{
    const auto shown = [which](const CDigFilterBase& filter)
    {
        const bool bActive = filter.m_ActiveMode.IsOn() != 0;
        switch (which)
        {
        case EGridCurves::kAll:
            return true;
        case EGridCurves::kActive:
            return bActive;
        case EGridCurves::kKept:
            return IsKeptAsItIs(filter);
        }
        return false;
    };
    ForEachGridList(m_FilterLists,
                    [&](auto& list)
                    {
                        for (int i = 0; i < list.GetSize(); ++i)
                        {
                            auto* pFilter = list.GetAt(i);
                            // Designs it at the document's rate on the way.
                            if (!shown(*pFilter) || !FilterDesignProblem(*pFilter).empty())
                                continue;
                            curves.labels.push_back(pFilter->GetLabel());
                            curves.activeFlags.push_back(pFilter->m_ActiveMode.IsOn() ? 1u : 0u);
                            AddFilterCurves(FilterResponse(*pFilter->GetB(), *pFilter->GetA()),
                                            curves.magnitudes, curves.phases);
                        }
                    });
}

void CMorvaneDoc::AddRestartCurves(CFilterCurves& curves, const CMatrixPtrArray& numerators,
                                   const CMatrixPtrArray& denominators, bool bFromDevice,
                                   mwMatrix* pResponse)
{
    const int n = std::min(numerators.GetSize(), denominators.GetSize());
    for (int i = 0; i < n; ++i)
    {
        const mwMatrix h = AddFilterCurves(
            FilterResponse(numerators.GetAt(i), denominators.GetAt(i)), curves.magnitudes,
            curves.phases);
        if (pResponse)
            *pResponse = times(*pResponse, h);
        curves.labels.push_back(std::to_string(i + (bFromDevice ? 201 : 301)));
        curves.activeFlags.push_back(1u);
    }
}

void CMorvaneDoc::HandOverCurves(const CFilterCurves& curves, CMatrixPtrArray& magnitudes,
                                 CMatrixPtrArray& phases)
{
    m_DrawnLabels.insert(m_DrawnLabels.end(), curves.labels.begin(), curves.labels.end());
    m_DrawnActiveFlags.insert(m_DrawnActiveFlags.end(), curves.activeFlags.begin(),
                              curves.activeFlags.end());
    for (int i = 0; i < curves.magnitudes.GetSize() && i < curves.phases.GetSize(); ++i)
    {
        magnitudes.Add(curves.magnitudes.GetAt(i));
        phases.Add(curves.phases.GetAt(i));
    }
}

void CMorvaneDoc::SetModifiedThroughActiveFilters(const mwMatrix& response)
{
    mwMatrix through = response;
    // Without an active filter the response and its phase stay as given.
    mwMatrix phase = PhaseDegrees(response);
    ComputeActiveFilterResponse(through, phase, false);
    m_ModifiedPhase = phase;
    m_ModifiedResponse = MagnitudeDb(through);
}

void CMorvaneDoc::EmptyFilterViews()
{
    m_DrawnLabels.clear();
    m_DrawnActiveFlags.clear();
    m_FiltersDrawnMode.TurnOff();
    m_ShownFilterCurves = EFilterCurves::kNone;
    UpdateAllViews(m_pResponseView, kHintRebuildFilterCurves);
}

void CMorvaneDoc::ShowReplacedFilters()
{
    const std::vector<std::string> renumbered = m_FilterLists.NumberLabelsApart();
    m_App.ReloadFilterGrids();
    // Once the grids show the lists, which the drawing reads.
    FollowDesign();
    if (!renumbered.empty())
        ShowMessage(NumberedApartMessage(renumbered));
}

void CMorvaneDoc::RedrawFilterCurves(bool bNameLeftOut)
{
    if (m_bInCalculationCommand)
        return;
    switch (m_ShownFilterCurves)
    {
    case EFilterCurves::kDrawn:
        DrawGridFilters(bNameLeftOut);
        break;
    case EFilterCurves::kCalculated:
        RedrawCalculationResults(bNameLeftOut);
        // The response views take the modified response drawn again, as after a Draw: the
        // result before it (the prior curve) was drawn at the other rate.
        UpdateAllViews(m_pFilterView, kHintFiltersDrawnOrRestart);
        break;
    case EFilterCurves::kFileRestart:
    case EFilterCurves::kDeviceRestart:
        if (!m_RestartDenominators.IsEmpty())
            ApplyRestartFilters(m_RestartNumerators, m_RestartDenominators, m_ShownFilterCurves);
        // The grids' active filters applied beside the restart's stay the design.
        else if (Design().IsEmpty())
            ShowUnfilteredResponse();
        else
            DrawGridFilters(bNameLeftOut);
        break;
    case EFilterCurves::kNone:
        break;
    }
}

void CMorvaneDoc::ShowUnfilteredResponse()
{
    try
    {
        m_ModifiedPhase = PhaseDegrees(m_RawResponse);
        m_ModifiedResponse = MagnitudeDb(m_RawResponse);
    }
    catch (const mwException& e)
    {
        ShowMessage(e.Message() ? e.Message() : "");
        return;
    }
    m_ShownDesign.reset();
    EmptyFilterViews();
    UpdateAllViews(m_pFilterView, kHintFiltersDrawnOrRestart);
    m_ModifiedRawFile.MarkNewContent();
}

CCommandState CMorvaneDoc::OnUpdateDrawFilters() const
{
    return {m_FiltersInGridMode.IsOn() != 0 && !m_bInCalculationCommand, false};
}

CDesignFilters CMorvaneDoc::Design()
{
    return {m_FilterLists, m_RestartNumerators, m_RestartDenominators,
            m_ShownFilterCurves == EFilterCurves::kCalculated ? &m_CalculatedEQFilters : nullptr};
}

CDesignSnapshot CMorvaneDoc::CurrentDesignSnapshot()
{
    CDesignSnapshot snapshot =
        SnapshotOfDesign(m_FilterLists, m_RestartNumerators, m_RestartDenominators);
    snapshot.calculated = SnapshotOfFilters(m_CalculatedEQFilters);
    return snapshot;
}

void CMorvaneDoc::RememberShownDesign()
{
    m_ShownDesign = CurrentDesignSnapshot();
}

void CMorvaneDoc::RememberCalculationBase()
{
    m_CalculationBase = SnapshotOfDesign(m_FilterLists, m_RestartNumerators, m_RestartDenominators);
}

void CMorvaneDoc::RememberCalculatedDesign()
{
    // No pass loaded results: the calculated filters and their link are those of before.
    if (m_ShownFilterCurves != EFilterCurves::kCalculated)
        return;
    m_ShownDesign = m_CalculationBase;
    m_ShownDesign->calculated = SnapshotOfFilters(m_CalculatedEQFilters);
    m_CalculatedFrom = m_PreparedFrom;
}

void CMorvaneDoc::EndChangedTunedLinks()
{
    for (CTunedFilter& link : m_CalculatedFrom)
        if (link.nSerial != 0 && !FindTunedFilter(link))
            link.nSerial = 0;
}

CDigEQFilter* CMorvaneDoc::FindTunedFilter(const CTunedFilter& link)
{
    CDigEQFilterArray& grid = m_FilterLists.m_EQFilters;
    for (int i = 0; link.nSerial != 0 && i < grid.GetSize(); ++i)
        if (CDigEQFilter* pFilter = grid.GetAt(i); pFilter->GetSerial() == link.nSerial)
            return SnapshotOf(*pFilter).IsSameUserFilter(link.asTaken) ? pFilter : nullptr;
    return nullptr;
}

void CMorvaneDoc::FollowDesign(bool bDrawUnshown)
{
    if (m_bInCalculationCommand || m_RawFrequencies.NumberOfElements() == 0)
        return;
    EndChangedTunedLinks();
    if (m_ShownDesign && *m_ShownDesign == CurrentDesignSnapshot())
        return;
    switch (m_ShownFilterCurves)
    {
    case EFilterCurves::kNone:
        if (!(bDrawUnshown || IsModifiedCurveShown()) || Design().IsEmpty())
            return;
        // The sections of an additive restart stay in the design: drawn as the restart
        // drew them, each beside the grids' active filters.
        if (!m_RestartDenominators.IsEmpty())
        {
            m_ShownFilterCurves =
                m_bRestartFromDevice ? EFilterCurves::kDeviceRestart : EFilterCurves::kFileRestart;
            RedrawFilterCurves(false);
        }
        else
            DrawGridFilters(false);
        break;
    default:
        RedrawFilterCurves(false);
        break;
    }
}

CDesignFilters CMorvaneDoc::DesignToWrite()
{
    FollowDesign(true);
    return Design();
}

bool CMorvaneDoc::CollectGridFilters(std::vector<std::string>* faults)
{
    m_CoeffDenominators.RemoveAll();
    m_CoeffNumerators.RemoveAll();
    for (const CDesignPart& part : DesignToWrite().Collect())
    {
        m_CoeffDenominators.Add(part.a);
        m_CoeffNumerators.Add(part.b);
        if (faults && !part.why.empty())
            faults->push_back(part.pFilter ? part.FilterFault()
                                           : "filter " + std::to_string(part.nSection + 1) +
                                                 " of the additive restart: " + part.why);
    }
    return !m_CoeffDenominators.IsEmpty();
}

void CMorvaneDoc::OnEditGraphicalMode(IFilterView::EEditMode mode)
{
    if (!m_pFilterView)
        return;
    CMode& editMode = m_pFilterView->GetEditMode(mode);
    if (editMode.IsOn())
    {
        editMode.TurnOff();
        return;
    }
    m_pFilterView->GetEditModeSet().TurnOnMode(&editMode);
    m_pFilterView->OnEditModeChanged();
}

CCommandState CMorvaneDoc::OnUpdateEditGraphicalMode(IFilterView::EEditMode mode)
{
    if (!m_pFilterView)
        return {};
    CMode& editMode = m_pFilterView->GetEditMode(mode);
    if (m_FiltersDrawnMode.IsOn())
        return {true, editMode.IsOn() != 0};
    editMode.TurnOff();
    return {};
}
