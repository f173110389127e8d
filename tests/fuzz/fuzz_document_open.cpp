// The speaker document's own open paths after the files are parsed, through the document
// with recording views: a raw response file (first-point repair, log10 of the
// frequencies, the unwrapped phase, the frequency limits) and then a desired response
// file (three curves, copied when their x are the raw curve's, resampled onto the raw
// curve otherwise).
//
// An accepted raw response gives the document columns of one length and limits within
// the sample rate's half, tells once what its reader notices (header lines of numbers,
// further columns), and is replaced by Save Raw
// Response File only when the user agrees where it holds what the save does not write
// back; a refused one leaves the document as it was. An accepted
// desired response file gives the three curves the raw curve's length and x; a refused
// one leaves them as they were. A curve file is accepted only when the frequencies of its
// curves never go backwards, and every level taken lies within the levels of the curve it
// came from. Every point taken is one a response holds; Save Desired Response File asks
// before it replaces the file opened where it holds what the save does not write back, and
// No keeps its bytes; the curves saved with Save As Desired Response open again as the same
// points, and hold nothing that a save does not write back.
//
// A raw response saved as UTF-16 by a Windows editor opens as its text does. A raw response
// changed on disk after the open (a line added by a text editor) is not written over by Save
// Raw Response File without the question of the message service: No keeps the edited bytes.
//
// Input: one selector byte (phase column mode, sample rate, whether a raw file is opened
// or the start-up response kept, whether the curve file is taken as it is or built from
// points, whether the raw file is saved as UTF-16, whether it is changed on disk), two bytes of raw
// file length (little-endian), the raw file text, then the curve file's bytes or the points its
// three curves are built from (so that the copy and resample paths are reached with files the curve
// reader accepts: their frequencies are put in order unless a bit of the points says not to).
#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "document/RawResponseFile.h"
#include "graph/CurveFile.h"
#include "graph/Mode.h"
#include "tests/document/DocumentFakes.h"
#include "tests/fuzz/DesiredCurveOpen.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace
{
std::string Folder()
{
    static const std::string folder = FuzzFolder("doc");
    return folder;
}

std::string WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = Folder() + "/" + name;
    WriteFuzzFile(path, data, size);
    return path;
}

// A raw response opened through the document: the one notice its reader gives (the header
// lines of numbers, the rows read as the column header names them, the further columns and
// the rows that hold more numbers than the rows around them that it names) told once, and
// what a save would not write back kept as the reader names it. Save Raw Response File
// asks before it replaces such a file (No keeps its bytes) and asks nothing otherwise;
// agreed to, it writes the response, and the file opens again holding nothing a save
// would not write back.
void CheckMeasurementSave(CMorvaneDoc& doc, CHeadlessAppServices& app, FakeResponseView& view,
                          FakePhaseView& phase, CRecordingMessageBox& messages,
                          const std::string& path, const std::string& text)
{
    CMode mode;
    CRawResponseFile file(&mode);
    if (!file.OpenText(text, path))
        std::abort();
    const std::string notice = file.GetOpeningNotice();
    if (doc.m_RawFile.GetNotWrittenBack() != file.GetNotWrittenBack() ||
        messages.texts !=
            (notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{notice}))
        std::abort();
    messages.texts.clear();
    ShowRawCurve(doc, view, phase);
    app.questions.clear();
    app.questionAnswer = false;
    doc.OnFileSaveRawResponse();
    if (app.questions.size() != (file.GetNotWrittenBack().empty() ? 0u : 1u))
        std::abort();
    if (app.questions.empty())
        return;
    if (ReadFuzzFile(path) != text)
        std::abort();
    app.questionAnswer = true;
    doc.OnFileSaveRawResponse();
    if (!messages.texts.empty())
    {
        // A response the writer refuses keeps the file as it was.
        if (ReadFuzzFile(path) != text)
            std::abort();
        messages.texts.clear();
        return;
    }
    if (!doc.m_RawFile.GetNotWrittenBack().empty() || !doc.OpenRawResponseFile(path) ||
        !doc.m_RawFile.GetNotWrittenBack().empty() || !messages.texts.empty())
        std::abort();
}

// The measurement at path edited on disk after the program read or wrote it: the next Save Raw
// Response File asks first, and No keeps the edited bytes. A save refused before it writes
// (a response the writer does not take) asks nothing and keeps them too.
void CheckChangedOnDisk(CMorvaneDoc& doc, CHeadlessAppServices& app, FakeResponseView& view,
                        FakePhaseView& phase, CRecordingMessageBox& messages,
                        const std::string& path)
{
    const std::string edited = ReadFuzzFile(path) + "\r\n; measured again\r\n";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << edited;
    ShowRawCurve(doc, view, phase);
    messages.texts.clear();
    messages.questions.clear();
    messages.yesNoAnswer = false;
    app.questionAnswer = true;
    doc.OnFileSaveRawResponse();
    if (ReadFuzzFile(path) != edited || messages.questions.size() > 1 ||
        (messages.questions.empty() && messages.texts.empty()) ||
        (!messages.questions.empty() && messages.questions[0].find(path) == std::string::npos))
        std::abort();
    messages.texts.clear();
}

// Three curves written as the program writes them, from the bytes: a point count, whether
// the curves take the raw curve's x (the copy path), then x and y of each point.
void BuildCurveFile(const std::uint8_t* data, std::size_t size, const CCurve& raw,
                    const std::string& path)
{
    if (size < 2)
        return;
    const bool bRawX = (data[1] & 1) != 0 && raw.GetTotalPoints() > 0;
    const long n = bRawX ? raw.GetTotalPoints() : 1 + data[0] % 40;
    std::size_t at = 2;
    auto next = [&]() -> double
    {
        if (at + 2 > size)
            return 0.0;
        const int v = data[at] | (data[at + 1] << 8);
        at += 2;
        return v / 65535.0;
    };
    std::vector<CDoublePoint> points(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i)
    {
        const double x = bRawX ? raw.m_pDblPt[i].x : 5.0 * next() - 0.5; // log10 Hz
        points[std::size_t(i)] = {x, 100.0 * next() - 50.0};
    }
    if ((data[1] & 2) == 0)
        std::stable_sort(points.begin(), points.end(),
                         [](const CDoublePoint& a, const CDoublePoint& b) { return a.x < b.x; });
    CCurve curves[3];
    const CRect area{220, 2780, 4000, 220};
    const CDoubleRect window{20.0, 1.0, -40.0, 4.4};
    const double offsets[3] = {0.0, 1.5, -1.5};
    for (int k = 0; k < 3; ++k)
    {
        std::vector<CDoublePoint> shifted = points;
        for (CDoublePoint& p : shifted)
            p.y += offsets[k];
        SetCurvePoints(curves[k], shifted, area, window);
    }
    std::string error;
    CCurveFile::WriteCurves(path, {&curves[0], &curves[1], &curves[2]}, &error);
}

// The raw columns of one length; the modified ones too once a file was opened (the
// start-up response has none).
void CheckDocumentColumns(const CMorvaneDoc& doc, bool bOpened)
{
    const int n = doc.m_nRawPoints;
    for (const mwMatrix* m :
         {&doc.m_RawFrequencies, &doc.m_LogFrequencies, &doc.m_RawMagnitudeDb, &doc.m_RawPhase,
          &doc.m_RawResponse, &doc.m_ModifiedResponse, &doc.m_ModifiedPhase})
        if (m->NumberOfElements() != n &&
            (bOpened || m == &doc.m_RawFrequencies || m == &doc.m_LogFrequencies ||
             m == &doc.m_RawMagnitudeDb || m == &doc.m_RawPhase || m == &doc.m_RawResponse))
            std::abort();
    // Capped at half the sample rate once there is a response (a new document holds the
    // settings' limit until then).
    if (n > 0 && doc.m_nHigherFrequencyLimit > doc.m_nSamplingFrequency / 2 + 1)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    SilenceFuzzReports();
    const std::uint8_t selector = data[0];
    const std::size_t rawSize = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
    const std::uint8_t* raw = data + 3;
    const std::uint8_t* curves = raw + rawSize;
    const std::size_t curveSize = size - 3 - rawSize;

    CFuzzServices services(Folder());
    CScriptedFileDialogs& dialogs = services.dialogs;
    {
        CFuzzDocument run(
            [selector](CHeadlessAppServices& app)
            {
                const int kRates[] = {48000, 44100, 8000, 1};
                app.m_Settings.m_nSamplingFrequency = kRates[(selector >> 1) & 3];
                if (selector & 1)
                    app.m_PhaseColumnMode.TurnOn();
            });
        CHeadlessAppServices& app = run.app;
        std::unique_ptr<CMorvaneDoc>& doc = run.doc;
        FakeResponseView& response = run.response;
        FakePhaseView& phase = run.phase;
        if (!(selector & 8))
        {
            doc->CreateDefaultResponse();
            CheckDocumentColumns(*doc, false);
        }
        else
        {
            const int before = doc->m_nRawPoints;
            const std::vector<double> frequencies = FuzzValues(doc->m_RawFrequencies);
            std::string rawText(raw, raw + rawSize);
            std::string unused;
            if ((selector & 32) && IsAsciiText(rawText) &&
                Utf16Form(rawText, unused) == EUtf16Form::kNone)
                rawText = SomeUtf16Of(rawText, selector >> 6);
            const std::string rawPath = Folder() + "/fuzz.raw";
            std::ofstream(rawPath, std::ios::binary | std::ios::trunc) << rawText;
            const bool bOpened = doc->OpenRawResponseFile(rawPath);
            CheckDocumentColumns(*doc, bOpened);
            if (!bOpened &&
                (doc->m_nRawPoints != before || FuzzValues(doc->m_RawFrequencies) != frequencies))
                std::abort();
            if (bOpened)
                CheckMeasurementSave(*doc, app, response, phase, services.messages, rawPath,
                                     rawText);
            if (bOpened && (selector & 64))
                CheckChangedOnDisk(*doc, app, response, phase, services.messages, rawPath);
        }
        ShowRawCurve(*doc, response, phase);

        // The desired response file: all three curves or none.
        const std::string curvePath = WriteFile("fuzz.crv", curves, curveSize);
        if (selector & 16)
            BuildCurveFile(curves, curveSize, *response.curves[IResponseView::kRawCurve],
                           curvePath);
        CheckOpenDesiredResponse(*doc, app, response, dialogs, curvePath, Folder() + "/saved.crv");
    }
    return 0;
}
