// Additive restart: the filters of a coefficient file are applied to the raw response, so
// that the design goes on from the speaker as those filters already equalize it. They stay
// with the document as restart filters, taken in as the second-order sections every writer
// writes and every chip takes: the next calculation applies them as it applies fixed filters,
// and the coefficient file and the device data written afterwards include them.
#include "document/CalculationInputs.h"
#include "document/FilterCoeffFile.h"
#include "document/MorvaneDoc.h"
#include "document/ResponseCurves.h"
#include "filters/FilterDesignCheck.h"
#include "graph/CFormat.h"
#include "graph/FileStamps.h"
#include "graph/MorvaneUtilities.h"
#include "matrix/matrix.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{
void CopyRows(const CMatrixPtrArray& from, CMatrixPtrArray& to)
{
    to.RemoveAll();
    for (int i = 0; i < from.GetSize(); ++i)
        to.Add(from.GetAt(i));
}

mwMatrix Row(std::array<double, 3> values)
{
    return mwMatrix(1, 3, values.data(), nullptr, 1);
}

// The filters b/a of a restart as the second-order sections that every writer writes and
// every chip takes (SectionsOf): a section of the second order as it is, divided by its
// a0; one of a higher order as the sections it factors into, of its response. Each filter
// that gives none is named in faults ("filter 2: why"), and false.
bool TakeSections(const CMatrixPtrArray& numerators, const CMatrixPtrArray& denominators,
                  const char* name, CMatrixPtrArray& b, CMatrixPtrArray& a,
                  std::vector<std::string>& faults)
{
    const int n = std::min(numerators.GetSize(), denominators.GetSize());
    for (int i = 0; i < n; ++i)
    {
        const CFactoredSection factored = SectionsOf(denominators.GetAt(i), numerators.GetAt(i));
        if (!factored.problem.empty())
        {
            faults.push_back(FormatC("%s %d: ", name, i + 1) + factored.problem);
            continue;
        }
        for (const CSecondOrderSection& section : factored.sections)
        {
            b.Add(Row(section.b));
            a.Add(Row(section.a));
        }
    }
    return faults.empty();
}

// Why the restart was not made: the filters named, one "filter 2: why" each.
std::string SectionsRefusedMessage(const char* what, const std::vector<std::string>& faults)
{
    std::string text = FormatC("The additive restart was not made.  These %s give no filter "
                               "that a chip runs, as they are or as the second-order sections "
                               "they factor into:\n",
                               what);
    for (const std::string& fault : faults)
        text += "\n" + fault;
    return text + "\n\nThe views, the modified response and the filters of the restart before "
                  "stay as they were.";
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
    FileStamps::Taken(path);
    m_AdditiveRestartMode.TurnOn();
    // What the reading skipped is named, as it is no part of the filters taken.
    if (!file.GetReadNotice().empty())
        ShowMessage(file.GetReadNotice());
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
    // New lists: the sections may be the restart filters themselves, which are replaced. The
    // design, the views, every writer and the notes of device data take the same sections.
    CMatrixPtrArray b, a;
    if (std::vector<std::string> faults;
        !TakeSections(numerators, denominators, bDevice ? "section" : "filter", b, a, faults))
    {
        ShowMessage(SectionsRefusedMessage(
            bDevice ? "sections of the device data" : "filters of the coefficient file", faults));
        return;
    }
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
    ReadFilterGrids();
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
