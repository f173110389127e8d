// Feeds arbitrary text to the QZX241X/QZX606X device data reader as an opened file: the
// import of register lines and entries "Q<n>", the comment lines and the rewrite of the
// channel block. Every decoded coefficient must lie within the 28-bit word's range [-16,
// 16], every register line and entry is taken or named as refused, a taken entry's words
// are those its section writes, and a word within the writer's range must read back as the
// value it was written from. A text that the open and the editor take (FindDeviceDataFault)
// has every register line taken. The lines, written as a file and read back, are the
// same lines, before and after the rewrite of the channel block. The lines a person reads as
// the chip's data but that do not read whole (RegisterLines.h) are named, each by its line
// number, and no other, before and after the rewrite; the rewrite keeps what the lines
// program outside the block, leaves no entry's word line on its own, and names what it
// leaves. The inputs are mutated as a person edits lines (PersonEdits.h).
#include "device/DeviceDataCheck.h"
#include "device/DeviceDataRecognition.h"
#include "device/DeviceDataText.h"
#include "device/QZX2410_Manager.h"
#include "document/MorvaneSettings.h"
#include "framework/core/Services.h"
#include "tests/fuzz/PersonEdits.h"
#include "tests/fuzz/RegisterLines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
struct CDevice : IDeviceSelection
{
    EDeviceId GetDeviceId() const override { return kDeviceQZX2410; }
};
struct CNoEditor : IDeviceDataEditor
{
    bool Edit(std::vector<std::string>&) override { return false; }
};

void CheckPairs(const CMatrixPtrArray& list)
{
    for (int k = 0; k < list.GetSize(); ++k)
        for (int i = 1; i <= 3; ++i)
        {
            const double v = list.GetAt(k).RealElement(i);
            if (!(v >= -16.0 && v <= 16.0))
                std::abort();
        }
}
// A value read from a word within the writer's range is written and read back unchanged.
void CheckWordRoundTrip(const std::string& field)
{
    for (const char* name : {"B0", "A1"})
    {
        const double value = CQZX2410_Manager::HexToCoefficient(field, name);
        if (value < -16.0 || value >= 16.0)
            continue;
        bool saturated = true;
        std::string word = CQZX2410_Manager::CoefficientToHex(value, name, &saturated);
        std::erase(word, ' ');
        if (saturated || CQZX2410_Manager::HexToCoefficient(word, name) != value)
            std::abort();
    }
}
// A word of the 28-bit word sign-filled to 32 bits, as a person writes eight digits (fewer
// digits are in range).
bool IsWordInRange(const std::string& digits)
{
    if (digits.size() < 8)
        return true;
    if (digits.size() > 8)
        return false;
    const unsigned long value = std::strtoul(digits.c_str(), nullptr, 16);
    return value <= 0x07FFFFFFul || value >= 0xF8000000ul;
}

// The register lines (read whole) and entries (a head and five word lines of words in range)
// of the manager's lines, as a person reads them, in their text's order: each gives the next
// pair or one refusal. The pair of a taken entry written as the chip's words gives the entry's
// word lines (upper case).
void CheckEntriesAndRegisters(const CQZX2410_Manager& manager, const CMatrixPtrArray& listA,
                              const CMatrixPtrArray& listB, std::size_t nRefused)
{
    const std::vector<std::string> text = SeenLines(manager.m_DataLines);
    int nPair = 0;
    std::size_t nRefusedSeen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (ReadsAsRegisterLine(text[i], FamilyRegisterNames()))
        {
            const std::vector<std::string> fields = BlankFields(text[i]);
            const bool bTaken = std::all_of(fields.begin() + 1, fields.begin() + 6, &IsWordInRange);
            bTaken ? ++nPair : ++nRefusedSeen;
            continue;
        }
        if (!IsEntryHeadLine(text[i]))
            continue;
        bool bTaken = i + 5 < text.size();
        for (std::size_t w = 1; bTaken && w <= 5; ++w)
            bTaken = IsEntryWordLine(text[i + w]) && IsWordInRange(WordDigits(text[i + w]));
        if (!bTaken)
        {
            ++nRefusedSeen;
            continue;
        }
        if (nPair >= listA.GetSize())
            std::abort();
        std::string written;
        manager.FormatCoefficientWords(written, nPair++, listA, listB, nullptr);
        std::string words;
        for (std::size_t w = 1; w <= 5; ++w)
            words += PlainText(text[i + w]) + "\r\n";
        for (char& c : words)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (written != words)
            std::abort();
        i += 5;
    }
    if (nPair != listA.GetSize() || nRefusedSeen != nRefused)
        std::abort();
}

// RegisterLikeNotesNotice names exactly the damaged lines, by their numbers.
void CheckNamedExactly(const std::vector<std::string>& lines)
{
    const std::string notice = RegisterLikeNotesNotice(lines, FamilyDataRules(false, 48000));
    if (NamedLineNumbers({notice}, "These lines begin with a register name of the ") !=
        DamagedLineNumbers(lines, true))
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
    // What Replace says (the damaged lines it keeps as notes) is held, not printed.
    static CRecordingMessageBox messages;
    Services::SetMessageBox(&messages);
    messages.texts.clear();
    CMorvaneSettings settings;
    CDevice device;
    CNoEditor editor;
    CQZX2410_Manager manager({settings, device, editor, [] { return std::string(); }});
    manager.m_DataLines = SplitDeviceDataText(text);
    const auto readsBackAsWritten = [&manager]
    { return SplitDeviceDataText(DeviceDataFileText(manager.m_DataLines)) == manager.m_DataLines; };
    if (!readsBackAsWritten())
        std::abort();
    CMatrixPtrArray listA, listB;
    std::vector<std::string> refused;
    if (manager.ImportCoefficients(listA, listB, &refused) != listA.GetSize() ||
        listA.GetSize() != listB.GetSize())
        std::abort();
    // Every register line and every entry "Q<n>" is either taken or named as refused; a
    // taken entry's five word lines are the words its section writes.
    CheckEntriesAndRegisters(manager, listA, listB, refused.size());
    // A text the family's open and editor take holds no register line the read-back refuses.
    if (FindDeviceDataFault(manager.m_DataLines, FamilyDataRules(false, 48000)).empty() &&
        !refused.empty())
        std::abort();
    CheckPairs(listA);
    CheckPairs(listB);
    // The lines a person reads as the chip's data but that do not read whole are named, each
    // by its number, and no other.
    CheckNamedExactly(manager.m_DataLines);
    for (const std::string& line : manager.m_DataLines)
        for (const std::string& field : BlankFields(line))
            CheckWordRoundTrip(field);
    std::vector<std::string> comments;
    manager.GetCommentLines(comments);
    const std::size_t before = manager.m_DataLines.size();
    // The block rewritten (no document: the channel line alone) keeps what the lines program
    // outside it, leaves no entry's word line on its own, gives no named line a way to program
    // (those it leaves are named as before) and says which lines it leaves out.
    const std::vector<std::string> programmed =
        ProgrammedOutsideTheBlock(manager.m_DataLines, true);
    const std::vector<std::string> stray = StrayWordLines(manager.m_DataLines);
    messages.texts.clear();
    manager.ReplaceFilterBlock();
    if (manager.m_DataLines.size() > before + 2 || !readsBackAsWritten() ||
        ProgrammedOutsideTheBlock(manager.m_DataLines, true) != programmed ||
        StrayWordLines(manager.m_DataLines) != stray)
        std::abort();
    CheckNamedExactly(manager.m_DataLines);
    if (NamedLineNumbers(messages.texts, "The new filter block leaves out these lines, which "
                                         "begin with a register name of the ") !=
        DamagedLineNumbers(manager.m_DataLines, true))
        std::abort();
    return 0;
}
