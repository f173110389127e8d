// File > Open Desired Response File as the program runs it: the speaker document's command
// (CMorvaneDoc::OnFileOpenDesiredResponse) on the start-up response, with recording views,
// the file dialog answering a file of the fuzzed bytes (DesiredCurveOpen.h checks what the
// document takes and its saves).
//
// Bytes that begin with text (after the UTF-8 byte order marks in front, four bytes or the
// whole file of printable ASCII, tabs and line ends) are refused as no curve file of the
// program, and only they; a refused file is told in one message and leaves the curves as
// they were, a taken one says nothing. The curves of a file taken, read as the command reads
// them, never go backwards in frequency; they and the curves the view took from them are
// drawn and searched, and looked up between two of its frequencies a curve gives a level
// between those of the points it draws there, never beyond them.
#include "framework/core/RecordingDC.h"
#include "tests/fuzz/DesiredCurveOpen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::string Folder()
{
    static const std::string folder = FuzzFolder("crv");
    return folder;
}

// The frequencies rise or stay; between two neighbouring frequencies, and at a few places
// besides, DataYAtX lies within the levels of the line drawn there: from the last point at
// or before x to the first point after it.
void CheckOrderAndLookups(const CCurve& curve)
{
    const long n = curve.GetTotalPoints();
    const CDoublePoint* p = curve.m_pDblPt.get();
    for (long i = 1; i < n; ++i)
        if (p[i].x < p[i - 1].x)
            std::abort();
    const auto within = [](double y, double a, double b)
    { return y >= std::min(a, b) && y <= std::max(a, b); };
    // The lookups cost the curve's length each: the first segments are enough.
    for (long i = 0; i + 1 < std::min(n, 200L); ++i)
    {
        if (p[i + 1].x == p[i].x)
            continue;
        for (const double share : {0.0, 1e-9, 0.25, 0.5, 0.999, 1.0 - 1e-12})
        {
            const double x = p[i].x + share * (p[i + 1].x - p[i].x);
            // Where x lies within 1e-6 of a point, the lookup gives that point's level.
            long first = i, last = i + 1;
            while (first > 0 && p[first - 1].x >= x - 1e-6)
                --first;
            while (last + 1 < n && p[last + 1].x <= x + 1e-6)
                ++last;
            double low = p[first].y, high = p[first].y;
            for (long k = first; k <= last; ++k)
                low = std::min(low, p[k].y), high = std::max(high, p[k].y);
            if (!within(curve.DataYAtX(x), low, high))
                std::abort();
        }
    }
}

// Drawn, searched and looked up as a view does with it.
void UseAsAView(CCurve& curve)
{
    CRecordingDC dc;
    curve.Draw(&dc);
    curve.DrawMasterPoints(&dc);
    curve.DrawFirstPoints(&dc, curve.GetTotalPoints());
    curve.DistanceTo(1000, 1000);
    curve.YAtX(2.0);
    curve.DataYAtX(3.0);
    CheckOrderAndLookups(curve);
    CPoint pointer{1500, 900};
    CDoublePoint under;
    curve.PointUnder(&under, &pointer);
}

// The bytes begin with text: after the UTF-8 byte order marks in front, up to four bytes
// that are printable ASCII, tabs or line ends, and at least one byte.
bool BeginsWithText(const std::uint8_t* data, std::size_t size)
{
    std::size_t first = 0;
    while (first + 3 <= size && data[first] == 0xEF && data[first + 1] == 0xBB &&
           data[first + 2] == 0xBF)
        first += 3;
    for (std::size_t i = first; i < size && i < first + 4; ++i)
        if (!((data[i] >= 0x20 && data[i] < 0x7F) || data[i] == '\t' || data[i] == '\r' ||
              data[i] == '\n'))
            return false;
    return size > 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilenceFuzzReports();
    const std::string path = Folder() + "/opened.crv";
    WriteFuzzFile(path, data, size);

    CFuzzServices services(Folder());
    {
        CFuzzDocument run;
        CMorvaneDoc* doc = run.doc.get();
        FakeResponseView& response = run.response;
        FakePhaseView& phase = run.phase;
        CHeadlessAppServices& app = run.app;
        doc->CreateDefaultResponse();
        ShowRawCurve(*doc, response, phase);

        // The file's curves as the command reads them, before a save may replace it.
        const std::vector<std::unique_ptr<CCurve>> curves = ReadThreeCurves(path, response);
        const bool bRead = CheckOpenDesiredResponse(*doc, app, response, services.dialogs, path,
                                                    Folder() + "/saved.crv");
        // A file taken, and saved, says nothing; one refused, one thing.
        const std::vector<std::string>& said = services.messages.texts;
        if (said.size() != (bRead ? 0u : 1u))
            std::abort();
        const bool bNotOurs =
            !bRead && said.front().find("is no curve file of the program") != std::string::npos;
        if (bNotOurs != BeginsWithText(data, size))
            std::abort();
        if (!bRead)
            return 0;
        for (const std::unique_ptr<CCurve>& curve : curves)
            UseAsAView(*curve);
        for (auto kind :
             {IResponseView::kDesiredCurve, IResponseView::kUpperBound, IResponseView::kLowerBound})
            UseAsAView(*response.curves[kind]);
    }
    return 0;
}
