// The calculation commands: preparing the parameter matrix from the EQ filters, running
// the driver with its stop and error handling, and Stop Calculation.
#include "document/CalculateFilters.h"
#include "document/CalculationInputs.h"
#include "document/DocumentStrings.h"
#include "document/MemoryBudget.h"
#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "document/ResponseCurves.h"
#include "graph/CFormat.h"
#include "graph/MorvaneUtilities.h"
#include "graph/ResourceString.h"
#include "matrix/matrix.h"
#include "numerics/CheckUserAbort.h"
#include "numerics/UserAbortException.h"

#include <exception>
#include <vector>

namespace
{
constexpr unsigned kStoppedByUserText = 142;
constexpr unsigned kEndedText = 143;
constexpr int kParameterColumns = 8;

// The end of a calculation whose design holds filters that cannot be designed at the rate
// (faults: "label: why" of each).
std::string UndesignableDesignMessage(const std::vector<std::string>& faults, int nSampleRate)
{
    std::string text = "The calculation ended with filters that cannot be designed:\n";
    for (const std::string& fault : faults)
        text += "\n" + fault;
    return text +
           FormatC("\n\nThe views show them as calculated, but the filter coefficient file is "
                   "not written while they are part of the design. Copy the generated filters "
                   "to the edit grid and correct these in the filter editor: a peaking filter "
                   "whose Gain in DB is a number and whose Bandwidth and Center Frequency lie "
                   "between 0 Hz and half the sample rate (%g Hz) is designed. A calculation "
                   "with other frequency limits, tolerances or a filter limit gives another "
                   "design.",
                   nSampleRate / 2.0);
}
} // namespace

bool CMorvaneDoc::PrepareCalculation()
{
    std::vector<const CDigEQFilter*> modifiable;
    CDigEQFilterArray& filters = m_FilterLists.m_EQFilters;
    m_PreparedFrom.clear();
    for (int i = 0; i < filters.GetSize(); ++i)
    {
        CDigEQFilter* pFilter = filters.GetAt(i);
        if (pFilter->m_ActiveMode.IsOn() && pFilter->m_ModifiableMode.IsOn())
        {
            modifiable.push_back(pFilter);
            m_PreparedFrom.push_back({pFilter->GetSerial(), SnapshotOf(*pFilter)});
        }
    }
    m_nFilters = 0;
    const int rows = int(modifiable.size());
    if (rows == 0)
    {
        m_EQParameters = empty();
        return false;
    }
    // Column-major: element (r, c) at r + c * rows; columns 5 to 8 stay 0.
    std::vector<double> values(std::size_t(rows * kParameterColumns), 0.0);
    for (int r = 0; r < rows; ++r)
    {
        const CDigEQFilter* pFilter = modifiable[std::size_t(r)];
        values[std::size_t(r)] = 1.0;
        values[std::size_t(r + rows)] = pFilter->GetGain();
        values[std::size_t(r + 2 * rows)] = pFilter->GetBandwidth();
        values[std::size_t(r + 3 * rows)] = pFilter->GetCenterFrequency();
    }
    m_EQParameters = mwMatrix(rows, kParameterColumns, values.data(), nullptr, 1);
    // The optimizer walks exactly the rows built, so the count is theirs, not that of
    // every EQ filter in the list.
    m_nFilters = rows;
    return true;
}

bool CMorvaneDoc::RunCalculation()
{
    // Every pass adds a filter: whatever ends the calculation, it has passes to tell of
    // when the count has grown.
    const int nFiltersBefore = m_nFilters;
    // The calculation designs for the curves as they are: editing them ends.
    EndEditingInViews(IDS_NEW_CURVE_CALCULATION);
    const auto tellOfDesign = [&]
    {
        if (m_nFilters != nFiltersBefore)
            TellUndesignableCalculatedFilters();
    };
    try
    {
        m_bCalculationRunning = 1;
        g_nUserAbort = 0;
        m_bCalculationIdle = 0;
        m_ShownFilterCurves = EFilterCurves::kNone;
        m_ShownDesign.reset();
        UpdateAllViews(nullptr, kHintCalculationStarts);
        const mwMatrix result =
            CalculateFilters(*this, m_nFilters, m_EQParameters, TakeCalculationInputs());
        // The views and files take the modified response in dB.
        m_ModifiedResponse = MagnitudeDb(result);
        m_bCalculationIdle = 1;
        tellOfDesign();
        return true;
    }
    catch (const CUserAbortException& e)
    {
        m_bCalculationRunning = 0;
        // The status pane no longer says which filter is being calculated, also when the
        // question of the close that stopped it keeps the program open.
        m_App.SetStatusText(CResourceString(kStoppedByUserText));
        // A quit ends the calculation as aborted; the quit message is already re-posted
        // and closes the program, so nothing is shown.
        if (e.Code() != 0)
            return false;
        ShowMessage(e.what());
        g_nUserAbort = 0;
        tellOfDesign();
        return false;
    }
    catch (const mwException& e)
    {
        ShowMessage(e.Message() ? e.Message() : "");
        EndFailedCalculation();
        tellOfDesign();
        return false;
    }
    catch (...)
    {
        // Memory ran out or another failure: the command entry tells the user which
        // command it stopped. The document keeps the response it had before the
        // calculation, and ends as after a matrix error, so that it can be saved.
        EndFailedCalculation();
        throw;
    }
}

CCalculationInputs CMorvaneDoc::TakeCalculationInputs()
{
    RememberCalculationBase();
    CCalculationInputs inputs{.base = CurrentDesignBase(),
                              .startResponse = RestartedRawResponse(),
                              .startPhase = m_ModifiedPhase,
                              .desired = m_DesiredResponse,
                              .upper = m_UpperTolerance,
                              .lower = m_LowerTolerance,
                              .nLowerLimit = m_nLowerFrequencyLimit,
                              .nHigherLimit = m_nHigherFrequencyLimit,
                              .singleOptParam = m_SingleOptParam,
                              .jointOptParam = m_JointOptParam,
                              .bFilterLimit = m_LimitNumberOfFilters.IsOn() != 0,
                              .nFilterLimit = GetFilterLimitCount(m_LimitNumberOfFilters),
                              .nRawPoints = m_nRawPoints};
    ComputeActiveFilterResponse(inputs.startResponse, inputs.startPhase, true);
    return inputs;
}

void CMorvaneDoc::TellUndesignableCalculatedFilters()
{
    const std::vector<std::string> faults = CalculatedFilterDesignFaults();
    if (!faults.empty())
        ShowMessage(UndesignableDesignMessage(faults, m_nSamplingFrequency));
}

void CMorvaneDoc::EndFailedCalculation()
{
    m_bCalculationRunning = 0;
    // The status bar must not go on saying which filter is being calculated.
    m_App.SetStatusText(CResourceString(kEndedText));
}

void CMorvaneDoc::RunCalculationCommand(bool bPause)
{
    if (m_bInCalculationCommand)
        return;
    // Whatever leaves the calculation (a return or an exception no handler takes), the
    // document ends idle with the commands enabled again.
    struct CCommandScope
    {
        CMorvaneDoc& doc;
        // What the views showed and the parameters the calculated filters were made from,
        // as the calculation found them.
        EFilterCurves shownBefore;
        mwMatrix parametersBefore;
        int nFiltersBefore;
        // What reading the grids gave as the command began (false: no filter editor).
        bool bGridsRead = false;
        bool bRun = false;
        // The calculation came to its end (none was needed where no pass ran), rather than
        // being stopped or failing.
        bool bEnded = false;
        // An exception that ends the command (a handler failing, memory running out) may
        // leave the views half drawn.
        int nExceptionsBefore = std::uncaught_exceptions();
        ~CCommandScope()
        {
            const bool bFailed = std::uncaught_exceptions() > nExceptionsBefore;
            // What the passes showed, once: none of them remembers it. A calculation that
            // loaded no results has the views show the design again once the command has
            // ended: the one it found where it was stopped or failed before any pass, the
            // grids' with their active filters applied where none was needed. One that an
            // exception ends has its design drawn again.
            bool bFollow = false;
            try
            {
                if (bRun && doc.m_ShownFilterCurves == EFilterCurves::kCalculated)
                {
                    doc.RememberCalculatedDesign();
                    if (bFailed)
                    {
                        bFollow = true;
                        doc.m_ShownDesign.reset();
                    }
                }
                else if (bRun)
                {
                    bFollow = true;
                    doc.m_ShownDesign.reset();
                    if (!bEnded)
                    {
                        doc.m_ShownFilterCurves = shownBefore;
                        doc.m_nFilters = nFiltersBefore;
                        doc.m_EQParameters = parametersBefore;
                    }
                }
            }
            catch (...)
            {
                // Memory ran out: the views count as showing no design, which the next
                // writer draws anew.
                doc.m_ShownDesign.reset();
            }
            doc.m_bCalculationRunning = 0;
            doc.m_bCalculationIdle = 1;
            doc.m_bPauseRequested = 0;
            doc.m_bInCalculationCommand = false;
            // From the lists as the calculation read them: a cell edit the user opened while
            // it ran stays open, and its page shows its value once it is taken.
            doc.m_GridsAsRead = bGridsRead;
            try
            {
                if (bFollow)
                    doc.FollowDesign(bEnded);
            }
            catch (...)
            {
                // The next writer or edit draws the design.
                doc.m_ShownDesign.reset();
            }
            doc.m_GridsAsRead.reset();
        }
    };
    m_bInCalculationCommand = true;
    m_bPauseRequested = bPause ? 1 : 0;
    m_bCalculationIdle = 0;
    CCommandScope scope{*this, m_ShownFilterCurves, m_EQParameters, m_nFilters};
    // The filters the grids hold now take part; an active one that cannot be designed
    // would turn the response into noise.
    scope.bGridsRead = m_App.UpdateFiltersFromGrids();
    if (!CheckActiveFilterDesigns("The calculation was not started"))
        return;
    if (!FitsInMemory(kCalculationBytesPerPoint, m_nRawPoints, IDS_CALCULATION_NO_MEMORY))
        return;
    PrepareCalculation();
    // Until a pass loads its results the views show no design of this calculation: one that
    // fails before (as its start ends a new curve in the making) gives back the one it found.
    m_ShownFilterCurves = EFilterCurves::kNone;
    scope.bRun = true;
    scope.bEnded = RunCalculation();
}

void CMorvaneDoc::OnCalculateModifiedResponse()
{
    RunCalculationCommand(false);
}

void CMorvaneDoc::OnCalculateModifiedResponseAndPause()
{
    RunCalculationCommand(true);
}

void CMorvaneDoc::OnCalculateStop()
{
    g_nUserAbort = 1;
    m_bCalculationRunning = 0;
    // While the stopped calculation unwinds to its next cancellation point the document
    // is not idle: the command sets the flag once RunCalculation has returned.
    if (!m_bInCalculationCommand)
        m_bCalculationIdle = 1;
}

CCommandState CMorvaneDoc::OnUpdateCalculateModifiedResponse() const
{
    return {m_bCalculationIdle != 0 && !m_bInCalculationCommand && m_DesiredCurveFile.IsOn() != 0,
            false};
}

CCommandState CMorvaneDoc::OnUpdateCalculateModifiedResponseAndPause() const
{
    return OnUpdateCalculateModifiedResponse();
}

CCommandState CMorvaneDoc::OnUpdateCalculateStop() const
{
    return {m_bCalculationRunning != 0, false};
}
