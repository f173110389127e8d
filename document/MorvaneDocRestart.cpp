// Additive restart: the filters of a coefficient file are applied to the raw response, so
// that the design goes on from the speaker as those filters already equalize it. They stay
// with the document as restart filters: the next calculation applies them as it applies
// fixed filters, and the coefficient file written afterwards includes them.
#include "document/CalculationInputs.h"
#include "document/FilterCoeffFile.h"
#include "document/MorvaneDoc.h"
#include "document/ResponseCurves.h"
#include "graph/CFormat.h"
#include "graph/MorvaneUtilities.h"
#include "matrix/matrix.h"

#include <algorithm>

namespace
{
void CopyRows(const CMatrixPtrArray& from, CMatrixPtrArray& to)
{
    to.RemoveAll();
    for (int i = 0; i < from.GetSize(); ++i)
        to.Add(from.GetAt(i));
}
} // namespace

bool CMorvaneDoc::OnFileOpenCoefficientsForAdditiveRestart(std::string path)
{
    FilterCoeffFile file(&m_App);
    if (!file.OpenForRead(path))
    {
        if (!file.GetError().empty())
            m_App.ShowFileReadError(path, 0, file.GetError());
        return false;
    }
    if (!file.Validate())
        return false;
    // The rows are read into local lists first: a file that ends early leaves the rows of
    // the file opened before, rather than lists of different lengths.
    CMatrixPtrArray numerators, denominators;
    const int n = file.GetRowCount();
    bool bRead = file.SkipToNumeratorRows();
    for (int i = 0; bRead && i < n; ++i)
        bRead = file.ReadCoefficientRow(numerators);
    bRead = bRead && file.SkipToDenominatorRows();
    for (int i = 0; bRead && i < n; ++i)
        bRead = file.ReadCoefficientRow(denominators);
    file.Close();
    if (!bRead)
        return false;
    CopyRows(numerators, m_RestartFileNumerators);
    CopyRows(denominators, m_RestartFileDenominators);
    m_AdditiveRestartMode.TurnOn();
    return true;
}

void CMorvaneDoc::OnAdditiveRestartFromCoefficientFile()
{
    ApplyRestartFilters(m_RestartFileNumerators, m_RestartFileDenominators,
                        EFilterCurves::kFileRestart);
}

void CMorvaneDoc::ApplyRestartFilters(const CMatrixPtrArray& numerators,
                                      const CMatrixPtrArray& denominators, EFilterCurves from)
{
    // The restart filters stay as they are while a calculation applies them.
    if (m_bInCalculationCommand)
        return;
    // The views take the sections of a coefficient file from the result lists and those of
    // device data from the restart lists.
    const bool bDevice = from == EFilterCurves::kDeviceRestart;
    CMatrixPtrArray& magnitudes = bDevice ? m_RestartMagnitudes : m_ResultMagnitudes;
    CMatrixPtrArray& phases = bDevice ? m_RestartPhases : m_ResultPhases;
    // Copies: the sections may be the restart filters themselves, which are replaced.
    const CMatrixPtrArray b = numerators;
    const CMatrixPtrArray a = denominators;
    magnitudes.RemoveAll();
    phases.RemoveAll();
    m_DrawnLabels.clear();
    m_DrawnActiveFlags.clear();
    const int n = std::min(a.GetSize(), b.GetSize());
    if (n <= 0)
        return;
    // The grids' active filters stay applied beside the restart's, as Draw and the
    // calculation apply them: the views show the design every writer writes, the filter
    // views each section (named from 301, or from 201 for device data) and each of those
    // filters (by its label).
    m_App.UpdateFiltersFromGrids();
    try
    {
        CFilterCurves curves;
        mwMatrix modified = m_RawResponse;
        AddRestartCurves(curves, b, a, bDevice, &modified);
        AddGridFilterCurves(curves, EGridCurves::kActive);
        // Taken only when every response was computed.
        SetModifiedThroughActiveFilters(modified);
        KeepRestartFilters(b, a);
        m_bRestartFromDevice = bDevice;
        HandOverCurves(curves, magnitudes, phases);
        // The views show the sections in place of the curves of a Draw, which the
        // graphical edits and ForgetDrawnFilters then no longer act on.
        m_FiltersDrawnMode.TurnOff();
        m_ShownFilterCurves = from;
        RememberShownDesign();
        if (bDevice)
        {
            UpdateAllViews(nullptr, kHintDeviceRestartResponse);
            UpdateAllViews(nullptr, kHintDeviceRestartFilters);
        }
        else
        {
            UpdateAllViews(m_pFilterView, kHintFiltersDrawnOrRestart);
            UpdateAllViews(m_pResponseView, kHintRestartFilterViews);
        }
        m_ModifiedRawFile.MarkNewContent();
    }
    catch (const mwException& e)
    {
        ShowMessage(e.Message() ? e.Message() : "");
    }
    magnitudes.RemoveAll();
    phases.RemoveAll();
}

void CMorvaneDoc::KeepRestartFilters(const CMatrixPtrArray& numerators,
                                     const CMatrixPtrArray& denominators)
{
    const int n = std::min(numerators.GetSize(), denominators.GetSize());
    m_RestartNumerators.RemoveAll();
    m_RestartDenominators.RemoveAll();
    for (int i = 0; i < n; ++i)
    {
        m_RestartNumerators.Add(numerators.GetAt(i));
        m_RestartDenominators.Add(denominators.GetAt(i));
    }
}

void CMorvaneDoc::DropRestartFilters(int nMadeAtHz)
{
    const int n = m_RestartDenominators.GetSize();
    if (n == 0)
        return;
    m_RestartNumerators.RemoveAll();
    m_RestartDenominators.RemoveAll();
    ShowMessage(FormatC(
        "The additive restart was dropped: its %d %s coefficients made at a sample rate of %d "
        "Hz, and the sample rate set in Settings is now %d Hz: coefficients made for one rate "
        "give other filters at the other.  The restart is no longer applied, drawn or written "
        "to the coefficient file.\n\nRestart again from coefficients or device data made at "
        "%d Hz, or set %d Hz again and restart.",
        n, n == 1 ? "filter is" : "filters are", nMadeAtHz, m_nSamplingFrequency,
        m_nSamplingFrequency, nMadeAtHz));
}

mwMatrix CMorvaneDoc::RestartedRawResponse() const
{
    mwMatrix response = m_RawResponse;
    for (int i = 0; i < m_RestartDenominators.GetSize(); ++i)
        response = times(
            response, FilterResponse(m_RestartNumerators.GetAt(i), m_RestartDenominators.GetAt(i)));
    return response;
}

CCommandState CMorvaneDoc::OnUpdateFileOpenCoefficientsForAdditiveRestart() const
{
    return {m_RawFile.IsOn() != 0, false};
}

CCommandState CMorvaneDoc::OnUpdateAdditiveRestartFromCoefficientFile() const
{
    return {!m_bInCalculationCommand && m_AdditiveRestartMode.IsOn() != 0 &&
                !m_RestartFileDenominators.IsEmpty(),
            false};
}
