// Opened device data read back into filters, as the read-back commands of the Edit menu do
// it: the "!#" parameter lines of a QZX2201/QZX2202 ".eq" text, or the comment lines of a
// QZX2410/QZX6060 family file, through ParameterLinesToFilters into the grids' lists.
// A line with a field that does not read whole as what it stands for, an output order that
// is no whole number in digits, or a label number or output order above kMaxFilterNumber,
// is refused with a message, and so is a filter that no sample rate designs or whose
// six-decimal text would read back as another filter; the filters taken that the rate
// cannot design are named in one message after them. Every filter taken reads back
// field by field through the one parse of numbers and of Yes/No. Every filter read back must be
// written as the device data writes it (the block of the active ones is never refused) and read
// back from that, every line taken again, to the same text in the same order (equal output
// orders keep their order); a label is the text after the line's filter marker; the family's
// comment lines are exactly its lines with "!#"; and the filters written in place of the old
// block keep every other line, and written again from the lines they give, change nothing. The
// sample rate the lines claim (their Sample Rate line) stays after the block is replaced, and
// the header the generator writes claims its rate and no other. A "!#" line whose filter a
// person reads as a filter line (PersonReadsFilterLine) is taken or named, never dropped in
// silence. The inputs are mutated as a person edits lines (PersonEdits.h).
//
// Input: one selector byte (sample rate, family or not, register count), then the text.
#include "device/DeviceDataAgreement.h"
#include "device/DeviceDataCheck.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/FilterBlock.h"
#include "device/QZX2410_Manager.h"
#include "document/MorvaneSettings.h"
#include "filters/FilterLists.h"
#include "graph/Assert.h"
#include "matrix/handler.h"
#include "tests/fuzz/FilterRoundTrip.h"
#include "tests/fuzz/PersonEdits.h"
#include "tests/support/DeviceServiceFakes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace
{
void Quiet(const char*, const char*, int) {}
void QuietPrint(const char*) {}

std::vector<std::string> LinesWithMarker(const std::vector<std::string>& lines)
{
    std::vector<std::string> marked;
    for (const std::string& line : lines)
        if (line.find("!#") != std::string::npos)
            marked.push_back(line);
    return marked;
}
// The filter's text of a line as a person reads a filter joined to another line: after the
// first "!#" that begins no section title "!# Filter Parameters" (or "!#Filter Parameters"),
// else after the last title; one blank after the "!#" is no part of it.
std::string FilterAfterMarker(const std::string& line)
{
    std::size_t from = std::string::npos;
    for (std::size_t p = line.find("!#"); p != std::string::npos; p = line.find("!#", p + 1))
    {
        std::size_t title = 0;
        for (const std::string t : {"!# Filter Parameters", "!#Filter Parameters"})
            if (line.compare(p, t.size(), t) == 0)
                title = t.size();
        from = p + (title ? title : 2);
        if (!title)
            break;
        p = from - 1;
    }
    if (from == std::string::npos)
        return {};
    if (from < line.size() && line[from] == ' ')
        ++from;
    return line.substr(from);
}
} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed)
{
    return person::MutateAsAPerson(data, size, maxSize, seed, 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    mclSetAssertionHandler(&Quiet);
    mwSetPrintHandler(&QuietPrint);
    const int kRates[] = {48000, 44100, 8000, 192000};
    const int fs = kRates[data[0] & 3];
    const bool bFamily = (data[0] & 4) != 0;
    const int registerCount = RegisterCountOf((data[0] & 8) != 0);
    std::vector<std::string> lines =
        SplitDeviceDataText(std::string(reinterpret_cast<const char*>(data + 1), size - 1));

    std::vector<std::string> parameterLines;
    if (bFamily)
    {
        CMorvaneSettings settings;
        CFixedDevice device(kDeviceQZX2410);
        CAnsweringEditor editor;
        editor.ok = false;
        CQZX2410_Manager manager({settings, device, editor, [] { return std::string(); }});
        manager.m_DataLines = lines;
        manager.GetCommentLines(parameterLines);
        if (parameterLines != LinesWithMarker(lines) ||
            manager.HasFilterParameterSection() !=
                CDeviceDataReading(lines, true).HoldsFilterLines())
            std::abort();
    }
    else
        parameterLines = LinesWithMarker(lines);

    const std::optional<long> claimed = ClaimedSampleRateKHz(lines);
    const std::vector<std::string> header =
        DeviceDataHeaderLines("x", "3/7/26", std::to_string(fs / 1000));
    if (ClaimedSampleRateKHz(header) != fs / 1000 || ClaimsOtherSampleRate(header, fs))
        std::abort();

    CFilterLists lists;
    std::vector<std::string> messages;
    const int added = ParameterLinesToFilters(parameterLines, lists, fs, &messages);
    // A message for each line not taken, and one more naming the filters taken that fs
    // cannot design: exactly those whose own rate gives a design fault.
    int nUndesigned = 0;
    int nActiveUndesigned = 0;
    lists.ForEach(
        [&](EFilterKind, auto& list)
        {
            for (int i = 0; i < list.GetSize(); ++i)
            {
                const bool bUndesigned = !FilterDesignFault(*list.GetAt(i)).empty();
                nUndesigned += bUndesigned ? 1 : 0;
                nActiveUndesigned += bUndesigned && list.GetAt(i)->m_ActiveMode.IsOn() ? 1 : 0;
            }
        });
    // A filter taken otherwise than as its line is written is named too.
    const std::size_t nTakenNamed = std::size_t(
        std::count_if(messages.begin(), messages.end(),
                      [](const std::string& m) { return m.ends_with("; the filter was taken."); }));
    const std::size_t refused = messages.size() - nTakenNamed - (nUndesigned > 0 ? 1 : 0);
    if (added != lists.GetTotalCount() || (nUndesigned > 0 && messages.empty()) ||
        std::size_t(added) + refused > parameterLines.size() ||
        (nUndesigned > 0 &&
         messages.back().rfind("These filters were taken as they are written", 0) != 0))
        std::abort();
    // A filter whose parameters are no finite numbers, whose order is no whole number, that
    // the grids could not number on from, that cannot be designed or whose six-decimal
    // text would be another filter, is refused, never taken.
    if (!AllTakeable(lists) || !AllReadWhole(lists))
        std::abort();
    // A label reads back as written: the text before the first comma of the filter's text
    // after the line's marker, whatever text stands before it (a note, the Sample Rate line,
    // the section line), without the byte order marks it holds (no part of a label) and the
    // blanks around it, the prefix it begins with in capitals, as the grids hold a label.
    // Lines copied from elsewhere, which the reading reads past (a comma, a quote, a table's
    // bar or another "!#" before the label), are named, not checked here.
    for (const std::string& line : parameterLines)
    {
        const std::string text = CTextLines::WithoutByteOrderMarks(FilterAfterMarker(line));
        const std::size_t comma = text.find(',');
        const std::size_t first = text.find_first_not_of(" \t");
        CFilterLists one;
        if (comma == std::string::npos || first == comma || text.find_first_of("\"|\xE2") < comma ||
            text.compare(first, 2, "!#") == 0 || ParameterLinesToFilters({line}, one, fs) != 1)
            continue;
        bool same = true;
        one.ForEach(
            [&](EFilterKind kind, auto& list)
            {
                std::string label(Trimmed(text.substr(0, comma)));
                const std::string prefix = FilterKindPrefix(kind);
                if (BeginsWithPrefix(label, prefix))
                    label.replace(0, prefix.size(), prefix);
                for (int i = 0; i < list.GetSize(); ++i)
                    same = same && list.GetAt(i)->GetLabel() == label;
            });
        if (!same)
            std::abort();
    }

    // A line whose text after its marker a person reads as a filter line gives its filter or
    // a message naming it: the read-back's own, or, for a filter line set apart as a comment
    // (of which the read-back takes nothing), the notice every command that reads the data
    // gives, by its text.
    const std::string notice = DataAgreementNotice(
        lines, bFamily ? FamilyDataRules(false, fs) : EqDataRules(fs, registerCount));
    for (const std::string& line : parameterLines)
    {
        CFilterLists one;
        std::vector<std::string> said;
        const std::string text = line.substr(0, line.find_first_of("\r\n"));
        if (PersonReadsFilterLine(line.substr(line.find("!#") + 2)) &&
            ParameterLinesToFilters({line}, one, fs, &said) != 1 && said.empty() &&
            notice.find(" (\"" + text + "\")") == std::string::npos)
            std::abort();
    }

    // Written as the device data writes filters, and read back from that. An active filter
    // taken that fs cannot design keeps the block from being written, and is named; without
    // one, the block of the active ones is never refused, and each of them reads back, as a
    // filter still taken.
    CFilterBlock block;
    const bool bCollected = CollectFilterBlock(lists, block);
    if (bCollected != (nActiveUndesigned == 0) ||
        block.nonFinite.size() != std::size_t(nActiveUndesigned))
        std::abort();
    if (!bCollected)
        return 0;
    CFilterLists again;
    if (ParameterLinesToFilters(block.texts, again, fs) != block.count || !AllTakeable(again) ||
        !AllReadWhole(again))
        std::abort();
    for (const std::string& text : block.texts)
        if (!FilterLineRefusal(ReadDataLine(text.substr(0, text.size() - 2), false), fs).empty())
            std::abort();
    // Collected again in the block's order, filters of one output order too: the lists keep
    // each kind's filters in the order of the lines, and equal orders keep the order the
    // lists collect them in.
    CFilterBlock blockAgain;
    CollectFilterBlock(again, blockAgain);
    if (blockAgain.texts != block.texts || blockAgain.count != block.count)
        std::abort();

    // In place of the old block: the header and every line outside the block stay, and the
    // rate a line claims with them. Read back and written in place again, nothing changes.
    if (!bFamily)
    {
        std::vector<std::string> warnings;
        const std::size_t before = lines.size();
        ReplaceFilterBlockInPlace(lines, block, registerCount, warnings);
        if (!HasFilterParameterSection(lines) || ClaimedSampleRateKHz(lines) != claimed ||
            lines.size() > before + 1 + 2 * std::size_t(registerCount) + block.texts.size())
            std::abort();
        CFilterLists cycled;
        CFilterBlock cycledBlock;
        ParameterLinesToFilters(LinesWithMarker(lines), cycled, fs);
        if (!CollectFilterBlock(cycled, cycledBlock))
            std::abort();
        std::vector<std::string> again = lines;
        ReplaceFilterBlockInPlace(again, cycledBlock, registerCount, warnings);
        if (again != lines)
            std::abort();
    }
    return 0;
}
