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

bool CMorvaneDoc::ComputeFixedFilterResponse(mwMatrix& response, mwMatrix& phase)
{
    if (!m_App.UpdateFiltersFromGrids())
        return false;
    // A filter that cannot be designed is left out, as Draw leaves out its curve (the
    // calculation starts only when every active filter can be).
    return ApplyGridFilters(response, phase,
                            [](auto& list, CMatrixPtrArray& a, CMatrixPtrArray& b)
                            { list.GetFixedCoefficients(a, b, true); });
}

bool CMorvaneDoc::ComputeActiveFilterResponse(mwMatrix& response, mwMatrix& phase, bool bReadGrids)
{
    if (bReadGrids && !m_App.UpdateFiltersFromGrids())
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
    m_CalculatedFromLabels = m_PreparedFromLabels;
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
    CDesignBase base{m_RawFrequencies, m_nSamplingFrequency, RestartedRawResponse()};
    // The phase of the fixed filters is not kept: the results bring their own.
    mwMatrix fixedPhase;
    ComputeFixedFilterResponse(base.fixedResponse, fixedPhase);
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

void CMorvaneDoc::RedrawCalculationResults()
{
    const std::vector<std::string> leftOut = ShowCalculationResults(nullptr, true);
    if (!leftOut.empty())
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
        const CDesignBase base = pBase ? *pBase : CurrentDesignBase();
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
        if (pBase)
            RememberCalculatedDesign();
        else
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
    m_App.UpdateFiltersFromGrids();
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
        ForEachGridList(m_FilterLists,
                        [&](auto& list)
                        {
                            for (int i = 0; i < list.GetSize(); ++i)
                            {
                                auto* pFilter = list.GetAt(i);
                                // Designs it at the document's rate on the way.
                                if (!FilterDesignProblem(*pFilter).empty())
                                    continue;
                                m_DrawnLabels.push_back(pFilter->GetLabel());
                                m_DrawnActiveFlags.push_back(pFilter->m_ActiveMode.IsOn() ? 1u
                                                                                          : 0u);
                                AddFilterCurves(FilterResponse(*pFilter->GetB(), *pFilter->GetA()),
                                                m_DrawnMagnitudes, m_DrawnPhases);
                            }
                        });
        m_FiltersDrawnMode.TurnOn();
        m_ShownFilterCurves = EFilterCurves::kDrawn;
        UpdateAllViews(m_pResponseView, kHintDrawFilters);
    }
    catch (const mwException& e)
    {
        // No curve of an earlier Draw stays beside a drawing that failed.
        ForgetDrawnFilters();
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

void CMorvaneDoc::SetModifiedThroughActiveFilters(const mwMatrix& response)
{
    mwMatrix through = response;
    // Without an active filter the response and its phase stay as given.
    mwMatrix phase = PhaseDegrees(response);
    ComputeActiveFilterResponse(through, phase, false);
    m_ModifiedPhase = phase;
    m_ModifiedResponse = MagnitudeDb(through);
}

void CMorvaneDoc::ForgetDrawnFilters()
{
    if (m_FiltersDrawnMode.IsOn())
        EmptyFilterViews();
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
    if (!renumbered.empty())
        ShowMessage(NumberedApartMessage(renumbered));
}

void CMorvaneDoc::RedrawFilterCurves()
{
    if (m_bInCalculationCommand)
        return;
    switch (m_ShownFilterCurves)
    {
    case EFilterCurves::kDrawn:
        DrawGridFilters();
        break;
    case EFilterCurves::kCalculated:
        RedrawCalculationResults();
        // The response views take the modified response drawn again, as after a Draw: the
        // result before it (the prior curve) was drawn at the other rate.
        UpdateAllViews(m_pFilterView, kHintFiltersDrawnOrRestart);
        break;
    case EFilterCurves::kFileRestart:
    case EFilterCurves::kDeviceRestart:
        if (m_RestartDenominators.IsEmpty())
            ShowUnfilteredResponse();
        else
            ApplyRestartFilters(m_RestartNumerators, m_RestartDenominators, m_ShownFilterCurves);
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
    m_ShownDesign.clear();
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

std::optional<std::vector<double>> CMorvaneDoc::DesignCoefficients(const CDesignFilters& design)
{
    std::vector<double> values;
    bool bDesigned = true;
    const auto add = [&values](const mwMatrix& b, const mwMatrix& a)
    {
        for (const mwMatrix* m : {&b, &a})
        {
            const std::vector<double> v = Values(*m);
            values.insert(values.end(), v.begin(), v.end());
        }
    };
    design.Visit(
        [&](int, const mwMatrix& b, const mwMatrix& a)
        {
            bDesigned = bDesigned && SectionDesignProblem(a, b).empty();
            add(b, a);
        },
        [&](CDigFilterBase& filter, bool)
        {
            filter.Calculate();
            add(*filter.GetB(), *filter.GetA());
            bDesigned = bDesigned && FilterDesignFault(filter).empty();
        });
    if (!bDesigned)
        return std::nullopt;
    return values;
}

void CMorvaneDoc::RememberShownDesign()
{
    m_ShownDesign = DesignCoefficients(Design()).value_or(std::vector<double>());
}

void CMorvaneDoc::RememberCalculationBase()
{
    CDigEQFilterArray none;
    m_CalculationBaseDesign =
        DesignCoefficients({m_FilterLists, m_RestartNumerators, m_RestartDenominators, &none})
            .value_or(std::vector<double>());
}

void CMorvaneDoc::RememberCalculatedDesign()
{
    CFilterLists noGrids;
    const CMatrixPtrArray noSections;
    m_ShownDesign = m_CalculationBaseDesign;
    const std::vector<double> calculated =
        DesignCoefficients({noGrids, noSections, noSections, &m_CalculatedEQFilters})
            .value_or(std::vector<double>());
    m_ShownDesign.insert(m_ShownDesign.end(), calculated.begin(), calculated.end());
}

CDesignFilters CMorvaneDoc::DesignToWrite()
{
    // The views show the design as it was when they were drawn; the grids may have been
    // edited, replaced or cleared since. A design that cannot be designed is refused by
    // every writer, and shown as Draw shows it.
    if (!m_bInCalculationCommand && m_RawFrequencies.NumberOfElements() > 0)
        if (const auto now = DesignCoefficients(Design()); now && *now != m_ShownDesign)
        {
            // Only inactive filters, no part of the design, can be left out of the drawing.
            if (m_ShownFilterCurves == EFilterCurves::kNone ||
                m_ShownFilterCurves == EFilterCurves::kDrawn)
                DrawGridFilters(false);
            else
                RedrawFilterCurves();
        }
    return Design();
}

bool CMorvaneDoc::CollectGridFilters(std::vector<std::string>* faults)
{
    m_CoeffDenominators.RemoveAll();
    m_CoeffNumerators.RemoveAll();
    DesignToWrite().Visit(
        [&](int nSection, const mwMatrix& b, const mwMatrix& a)
        {
            m_CoeffDenominators.Add(a);
            m_CoeffNumerators.Add(b);
            if (const std::string why = faults ? SectionDesignProblem(a, b) : std::string();
                !why.empty())
                faults->push_back("filter " + std::to_string(nSection + 1) +
                                  " of the additive restart: " + why);
        },
        [&](CDigFilterBase& filter, bool)
        {
            filter.Calculate();
            m_CoeffDenominators.Add(*filter.GetA());
            m_CoeffNumerators.Add(*filter.GetB());
            if (std::string fault = faults ? FilterDesignFault(filter) : std::string();
                !fault.empty())
                faults->push_back(std::move(fault));
        });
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
