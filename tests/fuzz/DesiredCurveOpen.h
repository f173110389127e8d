// File > Open Desired Response File as the fuzz targets run it: the speaker document's
// command (CMorvaneDoc::OnFileOpenDesiredResponse) with recording views, the file dialog
// answering the file, and what the document then holds checked against the file.
//
// A refused file leaves the three curves as they were. A taken one gives the three curves
// the raw curve's length and x, and the document one value per raw frequency; the file's
// curves, read as the command reads them (a count, then three curves), have frequencies
// that never go backwards, and every level taken lies within the levels of the curve it
// came from. Save Desired Response File asks before it replaces the file opened where it
// holds what the save does not write back, and No keeps its bytes; the curves saved with
// Save As Desired Response open again as the same points, and hold nothing that a save does
// not write back.
#pragma once

#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "graph/Curve.h"
#include "graph/CurveFile.h"
#include "tests/document/DocumentFakes.h"
#include "tests/document/ViewedDocument.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A speaker document with recording views, as the commands run on it; prepare sets the
// application's settings the document starts with.
struct CFuzzDocument : CViewedDocumentOf<CHeadlessAppServices>
{
    explicit CFuzzDocument(const std::function<void(CHeadlessAppServices&)>& prepare = {})
    {
        if (prepare)
            prepare(app);
        CreateDocument();
    }
};

inline std::vector<double> FuzzValues(const mwMatrix& m)
{
    std::vector<double> v(std::size_t(m.NumberOfElements()));
    if (!v.empty())
        m.CopyRealTo(v.data());
    return v;
}

inline std::vector<CDoublePoint> CurvePoints(const CCurve& curve)
{
    std::vector<CDoublePoint> points;
    for (long i = 0; i < curve.GetTotalPoints(); ++i)
        points.push_back(curve.m_pDblPt[i]);
    return points;
}

inline bool SamePoints(const std::vector<CDoublePoint>& a, const std::vector<CDoublePoint>& b)
{
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

// The raw curve and its phase as the response and phase views build them from the
// document.
inline void ShowRawCurve(CMorvaneDoc& doc, FakeResponseView& view, FakePhaseView& phase)
{
    const std::vector<double> x = FuzzValues(doc.m_LogFrequencies);
    const std::vector<double> y = FuzzValues(doc.m_RawMagnitudeDb);
    const std::vector<double> p = FuzzValues(doc.m_RawPhase);
    std::vector<CDoublePoint> raw, phases;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
    {
        raw.push_back({x[i], y[i]});
        phases.push_back({x[i], i < p.size() ? p[i] : 0.0});
    }
    SetCurvePoints(*view.curves[IResponseView::kRawCurve], raw, view.area, view.window,
                   "Raw Curve");
    SetCurvePoints(*phase.curves[IPhaseView::kPhaseCurve], phases, view.area, phase.window,
                   "Phase Curve");
}

// Every point of a curve taken is one a response holds: x the log10 of 0.001 Hz to 10 MHz
// (the slack of a logarithmic grid's ends allowed), y from -1000 dB to 1000 dB.
inline void CheckCurvePoints(const std::vector<CDoublePoint>& points)
{
    for (const CDoublePoint& p : points)
        if (!(p.x >= -3.0 - 1e-8 && p.x <= 7.0 + 1e-8) || !(p.y >= -1000.0 && p.y <= 1000.0))
            std::abort();
}

// The three curves of the file at path as the command reads them: the count, then three
// curves laid out for the view; none where that fails.
inline std::vector<std::unique_ptr<CCurve>> ReadThreeCurves(const std::string& path,
                                                            const FakeResponseView& response)
{
    CCurveFile file;
    std::string opened = path;
    int nCount = 0;
    std::vector<std::unique_ptr<CCurve>> curves;
    bool ok = file.OpenForRead(opened) && file.ReadCount(&nCount);
    for (int i = 0; ok && i < 3; ++i)
    {
        curves.push_back(std::make_unique<CCurve>());
        ok = file.ReadCurve(curves.back().get(), &response.area, &response.window);
    }
    file.Close();
    if (!ok)
        curves.clear();
    return curves;
}

// The curves of the file read: frequencies that never go backwards, and levels that the
// curves taken from them stay within.
inline void CheckTakenFromFile(const std::string& path, FakeResponseView& response)
{
    const std::vector<std::unique_ptr<CCurve>> read = ReadThreeCurves(path, response);
    if (read.size() != 3)
        std::abort();
    const auto kinds = {IResponseView::kDesiredCurve, IResponseView::kUpperBound,
                        IResponseView::kLowerBound};
    std::size_t k = 0;
    for (auto kind : kinds)
    {
        const std::vector<CDoublePoint> source = CurvePoints(*read[k++]);
        double low = source[0].y, high = source[0].y;
        for (std::size_t i = 0; i < source.size(); ++i)
        {
            if (i > 0 && source[i].x < source[i - 1].x)
                std::abort();
            low = std::min(low, source[i].y);
            high = std::max(high, source[i].y);
        }
        for (const CDoublePoint& p : CurvePoints(*response.curves[kind]))
            if (!(p.y >= low && p.y <= high))
                std::abort();
    }
}

// Save Desired Response File asks before it replaces the file opened when the file holds
// what the save does not write back, naming it, and No keeps its bytes. The three curves
// taken, saved with Save As Desired Response (to saved) and opened again, are the same
// points, and the file the program wrote holds nothing that a save does not write back.
inline void CheckSaveAndOpenAgain(CMorvaneDoc& doc, CHeadlessAppServices& app,
                                  FakeResponseView& response, CScriptedFileDialogs& dialogs,
                                  const std::string& saved)
{
    const auto kinds = {IResponseView::kDesiredCurve, IResponseView::kUpperBound,
                        IResponseView::kLowerBound};
    std::vector<std::vector<CDoublePoint>> taken;
    for (auto kind : kinds)
    {
        taken.push_back(CurvePoints(*response.curves[kind]));
        CheckCurvePoints(taken.back());
    }
    const std::string opened = doc.m_DesiredCurveFile.GetName();
    const std::string bytes = ReadFuzzFile(opened);
    app.questions.clear();
    app.questionAnswer = false;
    doc.OnFileSaveDesiredResponse();
    if (!AskedBeforeReplacing(app.questions, doc.m_DesiredCurveFile.GetNotWrittenBack(), opened,
                              bytes))
        std::abort();
    dialogs.answers.push_back(saved);
    doc.OnFileSaveAsDesiredResponse();
    if (doc.m_DesiredCurveFile.GetName() != saved)
        std::abort();
    dialogs.answers.push_back(saved);
    doc.m_DesiredCurveFile.TurnOff();
    doc.OnFileOpenDesiredResponse();
    if (doc.m_DesiredCurveFile.IsOff() || !doc.m_DesiredCurveFile.GetNotWrittenBack().empty())
        std::abort();
    std::size_t i = 0;
    for (auto kind : kinds)
        if (!SamePoints(CurvePoints(*response.curves[kind]), taken[i++]))
            std::abort();
}

// File > Open Desired Response File answered with the file at path, checked as above (the
// save to saved); whether the file was taken.
inline bool CheckOpenDesiredResponse(CMorvaneDoc& doc, CHeadlessAppServices& app,
                                     FakeResponseView& response, CScriptedFileDialogs& dialogs,
                                     const std::string& path, const std::string& saved)
{
    const CCurve& rawCurve = *response.curves[IResponseView::kRawCurve];
    const auto kinds = {IResponseView::kDesiredCurve, IResponseView::kUpperBound,
                        IResponseView::kLowerBound};
    std::vector<std::vector<CDoublePoint>> before;
    for (auto kind : kinds)
        before.push_back(CurvePoints(*response.curves[kind]));
    const bool bWasOn = doc.m_DesiredCurveFile.IsOn();
    doc.m_DesiredCurveFile.TurnOff();
    dialogs.answers.resize(dialogs.requests.size());
    dialogs.answers.push_back(path);
    doc.OnFileOpenDesiredResponse();
    const bool bRead = doc.m_DesiredCurveFile.IsOn();
    if (!bRead && bWasOn)
        doc.m_DesiredCurveFile.TurnOn();
    std::size_t i = 0;
    for (auto kind : kinds)
    {
        const std::vector<CDoublePoint> points = CurvePoints(*response.curves[kind]);
        if (!bRead && !SamePoints(points, before[i]))
            std::abort();
        if (bRead)
        {
            if (long(points.size()) != rawCurve.GetTotalPoints())
                std::abort();
            for (std::size_t j = 0; j < points.size(); ++j)
                if (points[j].x != rawCurve.m_pDblPt[j].x)
                    std::abort();
        }
        ++i;
    }
    if (!bRead)
        return false;
    CheckTakenFromFile(path, response);
    if (doc.m_DesiredResponse.NumberOfElements() != rawCurve.GetTotalPoints() ||
        doc.m_UpperTolerance.NumberOfElements() != rawCurve.GetTotalPoints() ||
        doc.m_LowerTolerance.NumberOfElements() != rawCurve.GetTotalPoints())
        std::abort();
    // Without a raw response there are no points to save (the command is not offered).
    if (rawCurve.GetTotalPoints() > 0)
        CheckSaveAndOpenAgain(doc, app, response, dialogs, saved);
    return true;
}
