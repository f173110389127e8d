// Feeds arbitrary text to the QZX241X/QZX606X device data reader as an opened file: the
// import of register lines and entries "Q<n>", the comment lines and the rewrite of the
// channel block. Every decoded coefficient must lie within the 28-bit word's range [-16,
// 16], each section the import takes writes words that read back as it, and a word within
// the writer's range must read back as the value it was written from. A text that the open
// and the editor take (FindDeviceDataFault) has every register line taken. The lines, written
// as a file and read back, are the same lines, before and after the rewrite of the channel
// block, which leaves no entry of the old block to the import. The inputs are mutated as a
// person edits lines (PersonEdits.h); what a person's edit of data the program wrote must be
// told is fuzz_device_data_edits'.
#include "device/DeviceDataCheck.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/QZX2410_Manager.h"
#include "document/MorvaneSettings.h"
#include "framework/core/Services.h"
#include "tests/fuzz/PersonEdits.h"
#include "tests/support/DeviceServiceFakes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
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
// Each section taken, written as the chip's words and read back as an entry, is the same.
void CheckSectionsWriteBack(const CQZX2410_Manager& manager, const CMatrixPtrArray& listA,
                            const CMatrixPtrArray& listB)
{
    for (int k = 0; k < listA.GetSize(); ++k)
    {
        std::string words;
        manager.FormatCoefficientWords(words, k, listA, listB, nullptr);
        const CDeviceDataReading reading(SplitDeviceDataText("Q1\r\n" + words), true);
        CMatrixPtrArray a, b;
        if (reading.Entries().size() != 1 ||
            !manager.ParseEntry(reading, reading.Entries()[0], a, b))
            std::abort();
        for (int i = 1; i <= 3; ++i)
            if (a.GetAt(0).RealElement(i) != listA.GetAt(k).RealElement(i) ||
                b.GetAt(0).RealElement(i) != listB.GetAt(k).RealElement(i))
                std::abort();
    }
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
    CFixedDevice device(kDeviceQZX2410);
    CAnsweringEditor editor;
    editor.ok = false;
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
    CheckSectionsWriteBack(manager, listA, listB);
    // A text the family's open and editor take holds no register line the read-back refuses.
    if (FindDeviceDataFault(manager.m_DataLines, FamilyDataRules(false, 48000)).empty() &&
        !refused.empty())
        std::abort();
    CheckPairs(listA);
    CheckPairs(listB);
    for (const std::string& line : manager.m_DataLines)
        for (const std::string& field : SplitRegisterFields(line))
            CheckWordRoundTrip(field);
    std::vector<std::string> comments;
    manager.GetCommentLines(comments);
    const std::size_t before = manager.m_DataLines.size();
    // The block rewritten (no document: the channel line alone) leaves no entry of the old
    // block: the import takes at most the register lines it took before.
    messages.texts.clear();
    manager.ReplaceFilterBlock();
    CMatrixPtrArray afterA, afterB;
    manager.ImportCoefficients(afterA, afterB);
    if (manager.m_DataLines.size() > before + 2 || !readsBackAsWritten() ||
        afterA.GetSize() > listA.GetSize())
        std::abort();
    return 0;
}
