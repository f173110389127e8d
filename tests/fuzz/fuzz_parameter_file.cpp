// Feeds arbitrary bytes to the filter parameter file reader. Every filter read is designed
// through its list's coefficient collection (the numerics may refuse values with the
// matrix layer's error) and written back; what is written must read back and write again
// to the same text. A file that opening takes (no foreign text, no refused line) holds
// only filters a reader may take (AllTakeable), whose lines as written read back field by
// field through the one parse of numbers and of Yes/No (AllReadWhole); written and checked
// again, it is taken again, as the same filters (the same text) that are still takeable:
// what the program took reads back as what it wrote, or was refused where it came in. No
// label read holds a byte order mark. A line that holds a whole filter line under a label no
// kind takes (FindFilterLineOfNoKind), unless a comment mark puts it out, is never dropped in
// silence: opening refuses the file at it or at a line before it, or names it in the notice
// of the lines read otherwise than as written, and a refusal for its label names what a label
// is (LabelAdviceTakes) and shows no mark; nor is a line that a person reads as a filter line
// (a label in any letters, a number, a Yes or No, whatever separates them:
// FindPersonFilterLineOfNoFilter) when it gives no filter. The notice of a text that opens
// names only lines of the text, and every line that gives no filter (EveryLineAccountedFor).
// What
// the reader names as not written back is empty exactly when the lines written keep all the
// file's lines held (NamesWhatWritingBackLoses), and the text written holds nothing that is
// not written back. A line refused for a decimal comma is given advice that makes it open,
// and a comma that may separate thousands is advised both ways, each of which opens.
#include "filters/FilterLists.h"
#include "filters/FilterParameterFile.h"
#include "graph/Assert.h"
#include "matrix/handler.h"
#include "matrix/mwexcept.h"
#include "tests/fuzz/FilterRoundTrip.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
void Quiet(const char*, const char*, int) {}
void QuietPrint(const char*) {}

constexpr int kFs = 48000;

void Read(CFilterLists& lists, const std::string& text)
{
    std::istringstream in(text);
    CFilterParameterFile::ReadFilters(lists, in, kFs);
}

std::string Written(CFilterLists& lists)
{
    std::ostringstream out;
    CFilterParameterFile::WriteFilters(lists, out);
    return out.str();
}

// The file as opening checks it: neither foreign nor refused at a line.
bool Opens(const std::string& text)
{
    return CFilterParameterFile::FindForeignText(text) == 0 &&
           CFilterParameterFile::FindRefusedLine(text, kFs) == 0;
}

// Opened, saved and opened again.
void CheckRoundTrip(const std::string& text)
{
    if (!Opens(text))
        return;
    CFilterLists taken;
    Read(taken, text);
    if (!AllTakeable(taken) || !AllReadWhole(taken))
        std::abort();
    // What is named as not written back is what the lines written lose of the file's lines.
    CFilterLists fresh;
    Read(fresh, text);
    if (!NamesWhatWritingBackLoses(text, fresh,
                                   CFilterParameterFile::FindNotWrittenBack(text, kFs)))
        std::abort();
    const std::string written = Written(taken);
    if (!Opens(written) || !CFilterParameterFile::FindNotWrittenBack(written, kFs).empty())
        std::abort();
    CFilterLists again;
    Read(again, written);
    if (again.GetTotalCount() != taken.GetTotalCount() || !AllTakeable(again) ||
        !AllReadWhole(again) || Written(again) != written)
        std::abort();
}

std::string ReadAndWrite(const std::string& text)
{
    CFilterLists lists;
    Read(lists, text);
    if (!NoLabelHoldsAMark(lists))
        std::abort();
    lists.ForEach(
        [](EFilterKind, auto& list)
        {
            CMatrixPtrArray a;
            CMatrixPtrArray b;
            try
            {
                list.GetActiveCoefficients(a, b);
            }
            catch (const mwException&)
            {
            }
        });
    return Written(lists);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mclSetAssertionHandler(&Quiet);
    mwSetPrintHandler(&QuietPrint);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string once = ReadAndWrite(text);
    // Its lines written by another program read alike.
    const std::string other = InOtherLineForm(text);
    std::string reason, otherReason;
    if (ReadAndWrite(other) != once ||
        CFilterParameterFile::FindForeignText(other) !=
            CFilterParameterFile::FindForeignText(text) ||
        CFilterParameterFile::FindRefusedLine(other, kFs, &otherReason) !=
            CFilterParameterFile::FindRefusedLine(text, kFs, &reason) ||
        otherReason != reason ||
        CFilterParameterFile::FindNotWrittenBack(other, kFs) !=
            CFilterParameterFile::FindNotWrittenBack(text, kFs))
        std::abort();
    if (ReadAndWrite(once) != once)
        std::abort();
    CheckRoundTrip(text);
    // A filter line under a label no kind takes is named where the file is refused, at it or
    // before it, or in the notice the file gives once it opens; a refusal for a label says
    // what to correct.
    const int nRefused = CFilterParameterFile::FindRefusedLine(text, kFs);
    const std::string notice = CFilterParameterFile::FindReadNotice(text, kFs);
    const int nForeign = CFilterParameterFile::FindForeignText(text);
    const auto named = [&](int nLine)
    {
        return nForeign > 0 ? nForeign <= nLine
                            : (nRefused > 0 && nRefused <= nLine) || NoticeNamesLine(notice, nLine);
    };
    if (const int nLine = FindFilterLineOfNoKind(text, kFs); nLine > 0 && !named(nLine))
        std::abort();
    if (nRefused > 0 && !LabelAdviceTakes(ParameterLineAt(text, nRefused), reason, kFs))
        std::abort();
    // A line a person reads as a filter line gives its filter or is named.
    if (const int nLine = FindPersonFilterLineOfNoFilter(text, kFs); nLine > 0 && !named(nLine))
        std::abort();
    // The notice of a text that opens names lines of it, and every line of it that gives no
    // filter.
    int nLines = 0;
    for ([[maybe_unused]] const std::string_view line : CTextLines(text))
        ++nLines;
    for (const CNamedLines& named : NamedLinesOfNotice(notice))
        for (const int nLine : named.lines)
            if (nRefused == 0 && nForeign == 0 && (nLine < 1 || nLine > nLines))
                std::abort();
    if (Opens(text))
    {
        CFilterLists taken;
        Read(taken, text);
        if (!EveryLineAccountedFor(text, std::size_t(taken.GetTotalCount()), notice))
            std::abort();
    }
    // A refused line is told of a decimal comma only with advice that makes it open.
    reason.clear();
    if (const int nLine = CFilterParameterFile::FindRefusedLine(text, kFs, &reason);
        nLine > 0 && !DecimalCommaAdviceOpens(ParameterLineAt(text, nLine), reason, kFs))
        std::abort();
    return 0;
}
