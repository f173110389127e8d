// File > Open Coefficients for Additive Restart as the program runs it: the speaker
// document's command (CMorvaneDoc::OnFileOpenCoefficientsForAdditiveRestart) on a file of
// the fuzzed bytes, then the restart itself, Save As Filter Coefficients and the open again.
//
// A refused file is reported once as a File Read Error at a line of the file (never line 0)
// and leaves the document's restart rows as they were (none, here) and the restart off. A file
// taken is laid out as a person reads a coefficient file (LaidOutAs: a title at most, the b
// heading, the b rows, the a heading, the a rows, blank lines anywhere) and gives, for every
// filter, a numerator and a denominator row of the same length of two or more, each
// coefficient the value its text reads as through the one parse of numbers (ParseWholeDouble),
// an a0 that is not 0, also as the file's fifteen decimals write it, and a response that is a
// finite number over the check grid. The file with a blank line at its end opens alike. The
// restart takes each filter in as the second-order sections of its response (TakenAsSections),
// or is not made, naming the filters whose poles lie on or outside the unit circle. The
// coefficient file saved with two sections of the grids beside the restart's sections (rows of
// three all, as a design goes on after a restart from a design of higher orders), the restart
// is still enabled and applies the rows opened as before; the saved file opened again gives the
// rows the save wrote, to the file's fifteen decimals, and writes again to the same text.
//
// A comma after a row's last coefficient and a Ctrl-Z at the end of the file are skipped and
// told in one message that names the file, and only where the file holds one. The file saved
// as UTF-16 by a Windows editor opens as its text does; other UTF-16 opens or is named as
// UTF-16.
#include "document/FilterCoeffFile.h"
#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "filters/FilterDesignCheck.h"
#include "filters/FilterParameterFile.h"
#include "filters/MatrixPtrArray.h"
#include "graph/CFormat.h"
#include "graph/Convert.h"
#include "graph/MatrixUtilities.h"
#include "graph/TextLines.h"
#include "tests/fuzz/CoefficientRows.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/CookbookSections.h"
#include "tests/support/StableDenominator.h"

#include <algorithm>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{
const char kCoefficientFormat[] = "  %18.15lf ";

std::string Folder()
{
    static const std::string folder = FuzzFolder("restart");
    return folder;
}

// Each filter of the document's restart rows as a reader may take it, its rows those of
// the file's lines as a person reads them (LaidOutAs).
bool AllRowsTakeable(const CMorvaneDoc& doc, const std::string& text)
{
    const int n = doc.m_RestartFileNumerators.GetSize();
    if (!LaidOutAs(text, doc.m_RestartFileNumerators, doc.m_RestartFileDenominators))
        return false;
    for (int i = 0; i < n; ++i)
    {
        const mwMatrix& b = doc.m_RestartFileNumerators.GetAt(i);
        const mwMatrix& a = doc.m_RestartFileDenominators.GetAt(i);
        if (a.RealElement(1) == 0.0 || ReadBackValue(a.RealElement(1), kCoefficientFormat) == 0.0 ||
            !HasFiniteResponse(a, b))
            return false;
    }
    return true;
}

// The second-order sections a filter of the file takes: half its order rounded up (zeros at
// the ends of its rows are no coefficients, a numerator of zeros has the order 0), at least 1.
int SectionCount(const mwMatrix& b, const mwMatrix& a)
{
    const auto order = [](std::vector<double> c)
    {
        while (c.size() > 1 && c.back() == 0.0)
            c.pop_back();
        return int(c.size()) - 1;
    };
    return std::max(1, (std::max(order(Values(b)), order(Values(a))) + 1) / 2);
}

// What the restart made of the file's filters, stated apart from how it makes it: either no
// word and, for each filter in order, its count of sections, each b0 b1 b2 over 1 a1 a2 with
// its poles inside the unit circle (the Schur-Cohn step-down), whose response multiplied is the
// filter's as its rows give it, to the precision of its coefficients; or one message that the
// restart was not made, naming by number each filter whose poles lie on or outside the unit
// circle (a filter of poles within a millionth of it may be named or not) and no other but a
// filter of an order above the second whose roots it could not find, and no section kept.
bool TakenAsSections(const CMorvaneDoc& doc, const CMatrixPtrArray& numerators,
                     const CMatrixPtrArray& denominators, const std::vector<std::string>& said)
{
    const int n = numerators.GetSize();
    if (!said.empty())
    {
        const std::string& text = said[0];
        if (said.size() != 1 || !doc.m_RestartNumerators.IsEmpty() ||
            text.rfind("The additive restart was not made.  These filters of the coefficient "
                       "file give no filter that a chip runs",
                       0) != 0)
            return false;
        for (int i = 0; i < n; ++i)
        {
            const double reflection = LargestReflection(Values(denominators.GetAt(i)));
            const std::string lead = "\nfilter " + std::to_string(i + 1) + ": ";
            const std::size_t at = text.find(lead);
            if (at == std::string::npos)
            {
                if (reflection >= 1.0 + 1e-6)
                    return false;
                continue;
            }
            const bool bUnstable = text.compare(at + lead.size(), 13, "its poles lie") == 0;
            const bool bRoots = text.compare(at + lead.size(), 9, "its roots") == 0;
            if (!(bUnstable && reflection >= 1.0 - 1e-6) &&
                !(bRoots && SectionCount(numerators.GetAt(i), denominators.GetAt(i)) > 1))
                return false;
        }
        return true;
    }
    int k = 0;
    for (int i = 0; i < n; ++i)
    {
        const int nSections = SectionCount(numerators.GetAt(i), denominators.GetAt(i));
        if (k + nSections > doc.m_RestartNumerators.GetSize() ||
            LargestReflection(Values(denominators.GetAt(i))) >= 1.0 + 1e-6)
            return false;
        CTestFilter filter{Values(numerators.GetAt(i)), Values(denominators.GetAt(i))};
        std::vector<CTestFilter> sections;
        for (int j = k; j < k + nSections; ++j)
        {
            CTestFilter s{Values(doc.m_RestartNumerators.GetAt(j)),
                          Values(doc.m_RestartDenominators.GetAt(j))};
            if (s.b.size() != 3 || s.a.size() != 3 || s.a[0] != 1.0 ||
                !(LargestReflection(s.a) < 1.0))
                return false;
            sections.push_back(s);
        }
        k += nSections;
        for (int m = 0; m <= 64; ++m)
        {
            const double f = 24000.0 * (m + 0.5) / 65.0;
            const std::complex<double> h = FiltersResponse({filter}, f, 48000.0);
            const std::complex<double> hs = FiltersResponse(sections, f, 48000.0);
            const double precision =
                LevelPrecisionDb({filter}, f, 48000.0, RoundingStep()) / 8.6858896380650365;
            if (!(std::abs(hs - h) <= 1e-9 * std::abs(h) + precision * std::abs(h) + 1e-300) &&
                !(hs == h))
                return false;
        }
    }
    return k == doc.m_RestartNumerators.GetSize();
}

void Copy(const CMatrixPtrArray& from, CMatrixPtrArray& to)
{
    to.RemoveAll();
    for (int i = 0; i < from.GetSize(); ++i)
        to.Add(from.GetAt(i));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilenceFuzzReports();
    const std::string path = Folder() + "/restart.flt";
    const std::string saved = Folder() + "/saved.flt";
    std::string text(reinterpret_cast<const char*>(data), size);
    // The file's bytes, and its text as the checks take it: UTF-16 of ASCII characters is its
    // text, and a text of ASCII characters is saved as UTF-16 a third of the time.
    std::string ascii;
    const EUtf16Form form = Utf16Form(text, ascii);
    std::string bytes = text;
    if (form == EUtf16Form::kAscii)
        text = ascii;
    else if (form == EUtf16Form::kNone && IsAsciiText(text) && size % 3 == 0)
        bytes = SomeUtf16Of(text, unsigned(size / 3));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    if (form == EUtf16Form::kOther)
    {
        CFuzzServices services(Folder());
        CHeadlessAppServices app;
        CMorvaneDoc doc(app);
        doc.m_nSamplingFrequency = 48000;
        if (doc.CreateDefaultResponse() && !doc.OnFileOpenCoefficientsForAdditiveRestart(path) &&
            (app.fileReadErrors.size() != 1 ||
             (app.fileReadErrors[0].nLine == 0 &&
              app.fileReadErrors[0].error.find("UTF-16") == std::string::npos)))
            std::abort();
        return 0;
    }

    CFuzzServices services(Folder());
    CRecordingMessageBox& messages = services.messages;
    CScriptedFileDialogs& dialogs = services.dialogs;
    {
        CHeadlessAppServices app;
        auto doc = std::make_unique<CMorvaneDoc>(app);
        doc->m_nSamplingFrequency = 48000;
        if (!doc->CreateDefaultResponse())
            std::abort();
        bool bSpacedOpens = false;
        CMatrixPtrArray spacedNumerators, spacedDenominators;
        // A blank line at the end, as many editors leave one, is nothing: the file with one
        // opens as the file does, with the same rows.
        const std::string spaced = Folder() + "/spaced.flt";
        {
            std::ofstream(spaced, std::ios::binary | std::ios::trunc) << text << "\r\n";
            CHeadlessAppServices spacedApp;
            CMorvaneDoc spacedDoc(spacedApp);
            spacedDoc.m_nSamplingFrequency = 48000;
            bSpacedOpens = spacedDoc.CreateDefaultResponse() &&
                           spacedDoc.OnFileOpenCoefficientsForAdditiveRestart(spaced);
            Copy(spacedDoc.m_RestartFileNumerators, spacedNumerators);
            Copy(spacedDoc.m_RestartFileDenominators, spacedDenominators);
        }
        if (!doc->OnFileOpenCoefficientsForAdditiveRestart(path))
        {
            if (bSpacedOpens)
                std::abort();
            // Named by a line of the file, never line 0.
            const int nLines = int(CoefficientFileLines(text).size());
            if (app.fileReadErrors.size() != 1 || app.fileReadErrors[0].error.empty() ||
                app.fileReadErrors[0].nLine < 1 ||
                app.fileReadErrors[0].nLine > std::max(nLines, 1) ||
                !doc->m_RestartFileNumerators.IsEmpty() ||
                !doc->m_RestartFileDenominators.IsEmpty() ||
                doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled ||
                !messages.texts.empty())
                std::abort();
            return 0;
        }
        // What the reading skipped, told once, where the file holds it.
        const std::vector<std::string> lines = CoefficientFileLines(text);
        const bool bSkips =
            WithoutEndOfFileMark(text) != text ||
            std::any_of(lines.begin(), lines.end(),
                        [](const std::string& line)
                        {
                            const std::string seen = SeenText(line);
                            const std::size_t first = seen.find_first_not_of(" \t");
                            return first != std::string::npos &&
                                   std::string_view("0123456789+-.").find(seen[first]) !=
                                       std::string_view::npos &&
                                   WithoutTrailingComma(seen) != seen;
                        });
        if (bSkips != !messages.texts.empty() ||
            (bSkips && (messages.texts.size() != 1 ||
                        messages.texts[0].rfind("Reading \"" + path + "\" skipped ", 0) != 0)))
            std::abort();
        messages.texts.clear();
        if (!app.fileReadErrors.empty() || doc->m_AdditiveRestartMode.IsOff() ||
            !AllRowsTakeable(*doc, text) || !bSpacedOpens ||
            !SameRows(spacedNumerators, doc->m_RestartFileNumerators) ||
            !SameRows(spacedDenominators, doc->m_RestartFileDenominators))
            std::abort();
        if (doc->m_RestartFileNumerators.IsEmpty())
            return 0;
        CMatrixPtrArray numerators, denominators;
        Copy(doc->m_RestartFileNumerators, numerators);
        Copy(doc->m_RestartFileDenominators, denominators);

        // The restart takes the filters in as the second-order sections of their response, or
        // names those that give none and keeps none; the coefficient file written afterwards
        // holds the sections.
        doc->OnAdditiveRestartFromCoefficientFile();
        if (!TakenAsSections(*doc, numerators, denominators, messages.texts))
            std::abort();
        const bool bTaken = messages.texts.empty();
        messages.texts.clear();
        const int nSections = doc->m_RestartNumerators.GetSize();
        // Sections of the grids beside the restart's filters, as a design goes on: the file
        // saved holds both, rows of three beside rows of the file's own orders.
        app.OpenFilterEditor();
        std::istringstream grids("EQ-1, -3.000000, 100.000000, 1000.000000, No, Yes, 1\n"
                                 "HPB-1, 40.000000, Yes, 2\n");
        CFilterParameterFile::ReadFilters(doc->m_FilterLists, grids, doc->m_nSamplingFrequency);
        doc->m_FiltersInGridMode.TurnOn();
        dialogs.answers = {saved};
        doc->OnFileSaveAsFilterCoefficients();
        if (!messages.texts.empty() || !app.fileReadErrors.empty())
            std::abort();
        CMatrixPtrArray savedNumerators, savedDenominators;
        Copy(doc->m_CoeffNumerators, savedNumerators);
        Copy(doc->m_CoeffDenominators, savedDenominators);
        if (savedNumerators.GetSize() != nSections + 2)
            std::abort();
        // The save collected the design's filters apart from the rows opened: the restart
        // is enabled and applies them again.
        const std::vector<double> restarted = Values(doc->m_ModifiedResponse);
        if (!doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled ||
            !SameRows(doc->m_RestartFileNumerators, numerators) ||
            !SameRows(doc->m_RestartFileDenominators, denominators))
            std::abort();
        doc->OnAdditiveRestartFromCoefficientFile();
        if (messages.texts.empty() != bTaken || Values(doc->m_ModifiedResponse) != restarted)
            std::abort();
        messages.texts.clear();

        // Opened again: the rows written, which write the same text.
        const std::string written = ReadFuzzFile(saved);
        if (!doc->OnFileOpenCoefficientsForAdditiveRestart(saved) || !app.fileReadErrors.empty() ||
            !AllRowsTakeable(*doc, written) ||
            !SameRows(doc->m_RestartFileNumerators, savedNumerators) ||
            !SameRows(doc->m_RestartFileDenominators, savedDenominators))
            std::abort();
        FilterCoeffFile again(nullptr);
        std::string againPath = Folder() + "/again.flt";
        if (!again.OpenForWrite(againPath) ||
            !again.Write(doc->m_RestartFileDenominators, doc->m_RestartFileNumerators) ||
            again.GetText() != written)
            std::abort();
        again.Close();
    }
    return 0;
}
