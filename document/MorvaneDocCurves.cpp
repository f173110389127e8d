// The speaker document's desired response commands: the desired response curve file,
// new curves from clicked master points and the graphical replacement of a section.
#include "document/DocumentStrings.h"
#include "document/MorvaneDoc.h"
#include "graph/CFormat.h"
#include "graph/Curve.h"
#include "graph/CurveEdit.h"
#include "graph/CurveFile.h"
#include "graph/FileStamps.h"
#include "graph/MorvaneUtilities.h"
#include "graph/ResourceString.h"
#include "graph/StringUtility.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The view's three curves in file order: desired response, upper bound, lower bound.
constexpr std::array<IResponseView::ECurve, 3> kDesiredCurves = {
    IResponseView::kDesiredCurve, IResponseView::kUpperBound, IResponseView::kLowerBound};

std::array<CCurve*, 3> DesiredCurvesOf(IResponseView* pView)
{
    std::array<CCurve*, 3> curves{};
    for (std::size_t i = 0; i < curves.size(); ++i)
        curves[i] = pView ? pView->GetCurve(kDesiredCurves[i]) : nullptr;
    return curves;
}

// What a desired response file read holds that a save does not write back, as the question
// before a save names it: what follows the three curves read (the curves after them, as the
// count nCount announces them, or bytes), and the curves' own points when bResampled says
// they were resampled onto the raw response's frequencies; empty for none.
std::string DesiredCurvesNotWrittenBack(int nCount, bool bMoreBytes, bool bResampled)
{
    std::vector<std::string> parts;
    if (bMoreBytes)
        parts.push_back(nCount == 4  ? std::string("curve 4")
                        : nCount > 4 ? "curves 4 to " + std::to_string(nCount)
                                     : std::string("the bytes after its third curve"));
    if (bResampled)
        parts.push_back("the points of its curves, which were resampled to the raw response's "
                        "frequencies");
    return JoinAsList(parts);
}
} // namespace

void CMorvaneDoc::EndEditingInViews(unsigned nWhy)
{
    const int nGivenUp = m_pResponseView ? m_pResponseView->EndEditing() : -1;
    m_ReplaceSectionMode.TurnOff();
    if (nGivenUp < 0)
        return;
    // The response view showed what the new curve hid there; the others do now.
    UpdateAllViews(m_pResponseView, kHintNewDesiredCurveEnded);
    if (nWhy == 0)
        return;
    std::string text = FormatC(CResourceString(IDS_NEW_CURVE_ENDED).c_str(),
                               std::string(CResourceString(nWhy)).c_str());
    if (nGivenUp == 1)
        text += CResourceString(IDS_NEW_CURVE_POINT_GIVEN_UP);
    else if (nGivenUp > 1)
        text += FormatC(CResourceString(IDS_NEW_CURVE_POINTS_GIVEN_UP).c_str(), nGivenUp);
    ShowMessage(text);
}

void CMorvaneDoc::CopyViewCurvesToMatrices()
{
    const std::array<CCurve*, 3> curves = DesiredCurvesOf(m_pResponseView);
    mwMatrix* const targets[] = {&m_DesiredResponse, &m_UpperTolerance, &m_LowerTolerance};
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (curves[i])
            CurveValuesToMatrix(curves[i], targets[i]);
}

void CMorvaneDoc::OnFileOpenDesiredResponse()
{
    // A running calculation designs for the curves it started with.
    if (!m_pResponseView || m_bInCalculationCommand)
        return;
    const std::array<CCurve*, 3> viewCurves = DesiredCurvesOf(m_pResponseView);
    const CCurve* pRaw = m_pResponseView->GetCurve(IResponseView::kRawCurve);
    if (!pRaw || !viewCurves[0] || !viewCurves[1] || !viewCurves[2])
        return;
    std::string path;
    CCurveFile file;
    if (!file.OpenForRead(path))
    {
        if (!file.GetError().empty())
            ShowMessage(file.GetError());
        return;
    }
    // All three curves are read before any view curve changes.
    const CRect area = m_pResponseView->GetPlotArea();
    const CDoubleRect window = m_pResponseView->GetDataWindow();
    std::array<std::unique_ptr<CCurve>, 3> read;
    int nCount = 0;
    bool ok = file.ReadCount(&nCount);
    for (auto& curve : read)
    {
        curve = std::make_unique<CCurve>();
        ok = ok && file.ReadCurve(curve.get(), &area, &window);
    }
    const bool bMoreCurves = ok && !file.IsAtEnd();
    file.Close();
    if (!ok)
    {
        ShowMessage(file.GetError());
        return;
    }
    // The curves read replace those a new curve in the making would replace.
    EndEditingInViews(IDS_NEW_CURVE_FILE_READ);
    m_DesiredCurveFile.SetName(path);
    FileStamps::Taken(path);
    const bool bSameX = CCurveEdit::HaveSameX(read[0].get(), pRaw);
    m_DesiredCurveFile.SetNotWrittenBack(DesiredCurvesNotWrittenBack(nCount, bMoreCurves, !bSameX));
    for (std::size_t i = 0; i < read.size(); ++i)
    {
        CCurve* pDest = viewCurves[i];
        if (bSameX)
            CCurveEdit::CopyCurve(read[i].get(), pDest, pDest->GetColor(), pDest->GetKind(),
                                  pDest->GetTag(), pDest->GetName());
        else
            CCurveEdit::ResampleCurve(pRaw, read[i].get(), pDest, pDest->GetName());
    }
    CopyViewCurvesToMatrices();
    UpdateAllViews(nullptr, kHintDesiredCurvesRead);
    // The curves are those of the file.
    m_DesiredCurveFile.TurnOn();
    m_DesiredCurveFile.m_ChangedMode.TurnOff();
}

bool CMorvaneDoc::SaveDesiredCurvesTo(std::string& path)
{
    CCurveFile file;
    // A save the user does not agree to is dropped unwritten with the file object.
    if (!file.OpenForWrite(path, m_DesiredCurveFile.GetName()) ||
        !AgreesToReplace(m_DesiredCurveFile, path, IDS_WRITES_DESIRED_CURVES))
        return false;
    const std::array<CCurve*, 3> curves = DesiredCurvesOf(m_pResponseView);
    const int nCount = int(curves.size());
    bool ok = file.WriteCount(&nCount);
    for (const CCurve* pCurve : curves)
        ok = ok && pCurve && file.WriteCurve(pCurve);
    if (!file.Close() || !ok)
    {
        ReportSaveFailure(file.GetError());
        return false;
    }
    m_DesiredCurveFile.Written(path);
    return true;
}

bool CMorvaneDoc::SaveDesiredResponseTo(std::string& path)
{
    if (m_DesiredCurveFile.IsOff() || !SaveDesiredCurvesTo(path))
        return false;
    m_DesiredCurveFile.m_ChangedMode.TurnOff();
    return true;
}

void CMorvaneDoc::OnFileSaveDesiredResponse()
{
    std::string path = m_DesiredCurveFile.GetName();
    if (!path.empty())
        SaveDesiredResponseTo(path);
}

void CMorvaneDoc::OnFileSaveAsDesiredResponse()
{
    std::string path;
    if (!SaveDesiredResponseTo(path))
        return;
    m_DesiredCurveFile.SetName(path);
}

void CMorvaneDoc::OnEditCreateNewDesiredResponseCurve()
{
    if (!m_pResponseView || m_bInCalculationCommand)
        return;
    // The old curves are given up only when the new one is built: until then they stay
    // the document's, to be saved and calculated with, and a curve not built leaves them.
    // So the question comes once, before the first master point.
    if (!m_pResponseView->IsNewCurveModeOn())
    {
        if (m_DesiredCurveFile.IsOn() && !m_App.AskVerifyNewCurves())
            return;
        // The clicks go to the master points from now on: a section replacement chosen is
        // given up, not left shown as chosen with nothing to draw it.
        if (m_ReplaceSectionMode.IsOn())
            EndEditingInViews(0);
        UpdateAllViews(nullptr, kHintNewDesiredCurveStarted);
        return;
    }
    // A curve of fewer than two master points is the user's own end, without a word; one
    // whose master points make no line is ended and told.
    if (m_pResponseView->GetNewCurveMasterPointCount() <= 1)
    {
        EndEditingInViews(0);
        return;
    }
    if (!m_pResponseView->BuildNewCurve())
    {
        EndEditingInViews(IDS_NEW_CURVE_NO_LINE);
        return;
    }
    if (CCurve* pDesired = m_pResponseView->GetCurve(IResponseView::kDesiredCurve))
        pDesired->ComputeExtent();
    UpdateAllViews(nullptr, kHintNewDesiredCurveBuilt);
    CopyViewCurvesToMatrices();
    m_DesiredCurveFile.MarkNewContent();
}

void CMorvaneDoc::GiveUpEditing()
{
    EndEditingInViews(0);
}

void CMorvaneDoc::OnEditReplaceCurveSection()
{
    // The raw curve and the desired and tolerance curves stay as a running calculation
    // took them; the clicks of a new desired curve in the making are its master points.
    if (!OnUpdateEditReplaceCurveSection().bEnabled)
        return;
    m_ReplaceSectionMode.TurnOn();
    m_pResponseView->StartReplaceCurveSection();
}

CCommandState CMorvaneDoc::OnUpdateFileOpenDesiredResponse() const
{
    return {m_RawFile.IsOn() != 0 && !m_bInCalculationCommand, false};
}

CCommandState CMorvaneDoc::OnUpdateFileSaveDesiredResponse() const
{
    return {m_DesiredCurveFile.IsOn() != 0, false};
}

CCommandState CMorvaneDoc::OnUpdateFileSaveAsDesiredResponse() const
{
    return {m_DesiredCurveFile.IsOn() != 0, false};
}

CCommandState CMorvaneDoc::OnUpdateEditCreateNewDesiredResponseCurve() const
{
    return {m_RawFile.IsOn() != 0 && !m_bInCalculationCommand,
            m_pResponseView && m_pResponseView->IsNewCurveModeOn()};
}

CCommandState CMorvaneDoc::OnUpdateEditReplaceCurveSection() const
{
    return {m_pResponseView && m_RawFile.IsOn() && !m_bInCalculationCommand &&
                !m_pResponseView->IsNewCurveModeOn(),
            m_ReplaceSectionMode.IsOn() != 0};
}
