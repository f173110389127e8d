// Feeds arbitrary text to the device data line reader. Every line must end in CR LF and
// hold no other carriage return or line feed (a lone carriage return ends a line), and
// joining and splitting again, or writing the lines as a file and reading it back, must
// give the same lines: what is opened means after a save what it meant before.
// The lines then go through the register read-back, whose words must decode within the
// 24-bit word's range, and the rewrite of the filter block, which keeps every line that
// is neither a section line nor part of an old block. A text that the open and the editor
// take (FindDeviceDataFault) has every register line read back. The lines that a person reads
// as the chip's data but that do not read whole (RegisterLines.h) are named, each by its line
// number, and no other; the rewrite keeps what the lines program outside the block (settings,
// loudness registers) and gives no named line a way to program: the lines it leaves are
// named in the same way. The inputs are mutated as a person edits lines (PersonEdits.h).
#include "device/DeviceDataCheck.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataText.h"
#include "tests/fuzz/PersonEdits.h"
#include "tests/fuzz/RegisterLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
void CheckWords(const CMatrixPtrArray& list)
{
    for (int k = 0; k < list.GetSize(); ++k)
        for (int i = 1; i <= 3; ++i)
        {
            const double v = list.GetAt(k).RealElement(i);
            if (!std::isfinite(v) || v < -8.0 || v >= 8.0)
                std::abort();
        }
}
// RegisterLikeNotesNotice names exactly the damaged lines, by their numbers.
void CheckNamedExactly(const std::vector<std::string>& lines)
{
    const std::string notice = RegisterLikeNotesNotice(lines, EqDataRules(48000));
    if (NamedLineNumbers({notice}, "These lines begin with a register name of the ") !=
        DamagedLineNumbers(lines, false))
        std::abort();
}
} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed)
{
    return person::MutateAsAPerson(data, size, maxSize, seed, 0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines = SplitDeviceDataText(text);
    for (const std::string& line : lines)
        if (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0 ||
            line.find_first_of("\r\n") != line.size() - 2)
            std::abort();
    if (SplitDeviceDataText(JoinDeviceDataLines(lines)) != lines ||
        DeviceDataFileText(lines) != JoinDeviceDataLines(lines))
        std::abort();

    CMatrixPtrArray listA, listB;
    std::vector<std::string> refused;
    const int pairs = CollectCoefficientLines(lines, 7, listA, listB, &refused);
    if (pairs != listA.GetSize() || pairs != listB.GetSize())
        std::abort();
    // Every line of the second bank read whole gives a section or is refused by its word;
    // nothing else gives one.
    const std::vector<std::string> secondBank = {"13", "14", "15", "16", "17", "18", "19"};
    if (std::size_t(std::count_if(lines.begin(), lines.end(),
                                  [&](const std::string& line) {
                                      return ReadsAsRegisterLine(line, secondBank);
                                  })) != std::size_t(pairs) + refused.size())
        std::abort();
    // A text that the open and the editor take has every register line read back.
    if (FindDeviceDataFault(lines, EqDataRules(48000)).empty() && !refused.empty())
        std::abort();
    CheckWords(listA);
    CheckWords(listB);
    // The lines a person reads as the chip's data but that do not read whole are named, each
    // by its number, and no other.
    CheckNamedExactly(lines);
    const std::vector<std::string> programmed = ProgrammedOutsideTheBlock(lines, false);

    const std::size_t before = lines.size();
    std::vector<std::string> warnings;
    ReplaceFilterBlockInPlace(lines, CFilterBlock{}, 7, warnings);
    if (lines.size() > before + 1 || ProgrammedOutsideTheBlock(lines, false) != programmed)
        std::abort();
    CheckNamedExactly(lines);
    return 0;
}
