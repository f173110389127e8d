// File > Open Filter Parameter File as the program runs it: the speaker document's command
// (CMorvaneDoc::OnFileOpenFilterParameterFile) with the seventeen filter grids of the
// filter editor in memory (the editor's pages load the lists into their grids and read
// them back, as the filter sheet does), the file dialog answering a file of the fuzzed
// bytes.
//
// A refused file is reported as a File Read Error at a line of it and leaves the lists,
// the grids and the file record as they were; a decimal comma it names comes with advice
// that makes its line open. An accepted file fills the lists with
// filters that a reader may take (AllTakeable: finite parameters, whole output orders as
// the file wrote them, sections that a sample rate designs, six-decimal texts that read
// back as the same filter, lines that read back whole: AllReadWhole), its labels of one
// number in a kind numbered apart as the grids number them and named in one message first,
// names in one message the filters the document's rate cannot design, and fills the grids from
// the lists, and the grids number new rows and orders no higher than kMaxFilterNumber.
// Save Filter Parameters asks before it replaces the file opened exactly when the file
// holds what a save does not write back (NamesWhatWritingBackLoses), naming it, and No keeps
// the file's bytes. Saved with Save As Filter Parameters (which reads the grids first) and
// opened again, the grids hold the same filter rows and the lists the same filters. No label
// taken, no message and no file saved holds a byte order mark. A line that holds a whole
// filter line under a label no kind takes (FindFilterLineOfNoKind), unless a comment mark
// puts it out, is never dropped in silence: the open is refused at it or at a line before it,
// or names it in its notice of the lines read otherwise than as written, told after the
// filters numbered apart, and a refusal for its label names what a label is
// (LabelAdviceTakes); nor is a line that a person reads as a filter line
// (FindPersonFilterLineOfNoFilter: a label in any letters, a number, a Yes or No among its
// words, whatever parts them or comes with them) when it gives no filter. Every line of a file
// taken is accounted for (EveryLineAccountedFor): each that is not blank gives a filter, or
// the notice names it by its number as giving none, since a save does not keep it.
#include "filters/FilterLists.h"
#include "filters/FilterParameterFile.h"
#include "tests/document/FilterGridApp.h"
#include "tests/fuzz/FilterRoundTrip.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int kFs = 48000;
const std::string kMark = "\xEF\xBB\xBF";
// How the notice of the lines an open read otherwise than as written begins.
const std::string kReadNotice = "The filter parameter file was opened, but some of its lines";

std::string Folder()
{
    static const std::string folder = FuzzFolder("paropen");
    return folder;
}

// The message an open gives when it takes the lists: none, or the one naming the filters
// that their own sample rate cannot design.
std::vector<std::string> NoticeOf(CFilterLists& lists, std::size_t& nUndesigned)
{
    std::vector<std::string> faults;
    lists.ForEach(
        [&](EFilterKind, auto& list)
        {
            for (int i = 0; i < list.GetSize(); ++i)
                if (std::string fault = FilterDesignFault(*list.GetAt(i)); !fault.empty())
                    faults.push_back(fault);
        });
    nUndesigned = faults.size();
    if (faults.empty())
        return {};
    return {FiltersAboveSampleRateMessage(faults, kFs)};
}

// No two labels of a kind among the filters of the text share a number: an open of it
// tells of none numbered apart.
bool NumbersApartIn(const std::string& text)
{
    CFilterLists read;
    std::istringstream in(text);
    CFilterParameterFile::ReadFilters(read, in, kFs);
    return LabelsApart(read);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilenceFuzzReports();
    const std::string path = Folder() + "/opened.par";
    const std::string again = Folder() + "/saved.par";
    WriteFuzzFile(path, data, size);

    CFuzzServices services(Folder());
    CRecordingMessageBox& messages = services.messages;
    CScriptedFileDialogs& dialogs = services.dialogs;
    {
        CFilterGridApp app;
        auto doc = std::make_unique<CMorvaneDoc>(app);
        app.SetMorvaneDoc(doc.get());
        doc->m_nSamplingFrequency = kFs;
        // Filters in the grids before the open: a refused file must leave them.
        std::istringstream start("EQ-3, -3.000000, 100.000000, 1000.000000, No, Yes, 3\n"
                                 "HPB-1, 40.000000, Yes, 1\n");
        CFilterParameterFile::ReadFilters(doc->m_FilterLists, start, kFs);
        app.OpenFilterEditor();
        app.ReloadFilterGrids();
        doc->m_ParameterFile.SetName(Folder() + "/before.par");
        const auto cellsBefore = app.Cells();
        const std::string listsBefore = ListsText(doc->m_FilterLists);

        dialogs.answers = {path};
        doc->OnFileOpenFilterParameterFile();
        // The file is readable: only a File Read Error may refuse it. A file taken names, in
        // one message, the filters of one label number it numbered apart, and in another the
        // filters it brings that kFs cannot design.
        std::size_t nUndesigned = 0;
        const std::string opened(data, data + size);
        const bool bRenumbered = app.fileReadErrors.empty() && !NumbersApartIn(opened);
        if (bRenumbered)
        {
            if (messages.texts.empty() ||
                messages.texts[0].rfind("Filters of one kind had the same label number", 0) != 0 ||
                messages.texts[0].find(kMark) != std::string::npos)
                std::abort();
            messages.texts.erase(messages.texts.begin());
        }
        std::string notice;
        if (!messages.texts.empty() && messages.texts[0].rfind(kReadNotice, 0) == 0)
        {
            notice = messages.texts[0];
            messages.texts.erase(messages.texts.begin());
        }
        // A line named is named by the refusal at it or before it, or by the notice, given
        // once the file opens (the notice the open gave).
        const std::string noticeOnceOpen = app.fileReadErrors.empty()
                                          ? notice
                                          : CFilterParameterFile::FindReadNotice(opened, kFs);
        const auto named = [&](int nLine)
        {
            return (!app.fileReadErrors.empty() && app.fileReadErrors[0].nLine <= nLine) ||
                   NoticeNamesLine(noticeOnceOpen, nLine);
        };
        if (app.fileReadErrors.empty() &&
            (notice != CFilterParameterFile::FindReadNotice(opened, kFs) ||
             !EveryLineAccountedFor(opened, std::size_t(doc->m_FilterLists.GetTotalCount()),
                                    notice)))
            std::abort();
        if (const int nNoKind = FindFilterLineOfNoKind(opened, kFs); nNoKind > 0 && !named(nNoKind))
            std::abort();
        if (const int nDropped = FindPersonFilterLineOfNoFilter(opened, kFs);
            nDropped > 0 && !named(nDropped))
            std::abort();
        if (messages.texts != NoticeOf(doc->m_FilterLists, nUndesigned) ||
            (!messages.texts.empty() && !app.fileReadErrors.empty()) ||
            !LabelsApart(doc->m_FilterLists))
            std::abort();
        messages.texts.clear();
        if (!app.fileReadErrors.empty())
        {
            const auto& report = app.fileReadErrors[0];
            if (report.file != path || report.nLine < 1 || report.error.empty() ||
                doc->m_ParameterFile.GetName() != Folder() + "/before.par" ||
                app.Cells() != cellsBefore || ListsText(doc->m_FilterLists) != listsBefore)
                std::abort();
            // A decimal comma is named only with advice that makes the line open, a label no
            // kind takes with a label that one does.
            if (!DecimalCommaAdviceOpens(ParameterLineAt(opened, report.nLine), report.error,
                                         kFs) ||
                !LabelAdviceTakes(ParameterLineAt(opened, report.nLine), report.error, kFs))
                std::abort();
        }
        else
        {
            if (doc->m_ParameterFile.GetName() != path || doc->m_FiltersInGridMode.IsOff() ||
                CFilterGridRows::GetNextOutputOrder() > kMaxFilterNumber)
                std::abort();
            if (!AllTakeable(doc->m_FilterLists) || !AllReadWhole(doc->m_FilterLists) ||
                !NoLabelHoldsAMark(doc->m_FilterLists))
                std::abort();
            const auto cells = app.Cells();
            if (doc->m_FilterLists.GetTotalCount() == 0)
            {
                // No filter is nothing to write: the save names the file and writes none.
                doc->OnFileSaveAsFilterParameters();
                if (messages.texts.size() != 1 || doc->m_ParameterFile.GetName() != path)
                    std::abort();
                return 0;
            }
            // Save Filter Parameters asks before it replaces the file opened exactly when the
            // file holds what the save does not write back, naming it; No keeps the file's
            // bytes, Yes writes, and then the file holds all a save writes.
            const std::string lost = doc->m_ParameterFile.GetNotWrittenBack();
            CFilterLists fresh;
            std::istringstream in(opened);
            CFilterParameterFile::ReadFilters(fresh, in, kFs);
            if (!NamesWhatWritingBackLoses(opened, fresh, lost))
                std::abort();
            app.questionAnswer = false;
            doc->OnFileSaveFilterParameters();
            if (!AskedBeforeReplacing(app.questions, lost, path, opened))
                std::abort();
            app.questionAnswer = true;
            doc->OnFileSaveFilterParameters();
            doc->OnFileSaveFilterParameters();
            if (app.questions.size() != (lost.empty() ? 0u : 2u) ||
                !doc->m_ParameterFile.GetNotWrittenBack().empty() || !messages.texts.empty())
                std::abort();
            dialogs.answers.push_back(again);
            doc->OnFileSaveAsFilterParameters();
            if (doc->m_ParameterFile.GetName() != again || !messages.texts.empty() ||
                ReadFuzzFile(again).find(kMark) != std::string::npos)
                std::abort();
            // The save read the grids, which gave orders to filters without one.
            const std::string listsSaved = ListsText(doc->m_FilterLists);
            dialogs.answers.push_back(again);
            doc->OnFileOpenFilterParameterFile();
            // The same filters come back, the grids having renamed any whose name another
            // filter had: the notice names as many.
            std::size_t nAgain = 0;
            if (!app.fileReadErrors.empty() ||
                messages.texts != NoticeOf(doc->m_FilterLists, nAgain) || nAgain != nUndesigned ||
                app.Cells() != cells || ListsText(doc->m_FilterLists) != listsSaved ||
                !AllTakeable(doc->m_FilterLists) || !AllReadWhole(doc->m_FilterLists))
                std::abort();
        }
    }
    return 0;
}
