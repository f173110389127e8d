// The speaker document's device data commands on the data of each chip: the chip selected,
// files saved and opened through the commands, the grids' filters, the restart filters and
// what the commands say; and the loudness design's merge of its lines into a copy of the data.
#pragma once

#include "device/DeviceDataChip.h"
#include "device/DeviceDataCommands.h"
#include "device/DeviceDataText.h"
#include "device/FilterBlock.h"
#include "device/QZX2410_Manager.h"
#include "document/ResponseCurves.h"
#include "loudness/DigitalSectionDesigner.h"
#include "loudness/QZX2202LoudnessManager.h"
#include "loudness/QZX2410_LoudnessManager.h"
#include "tests/device/CommandsFixture.h"
#include "tests/loudness/LoudnessFakes.h"
#include "tests/support/FilterTexts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// Five filters: every chip's data holds them all and one more.
inline constexpr char kFiveGrids[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                                     "LPB-1, 15000.000000, Yes, 2\n"
                                     "EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 3\n"
                                     "EQ-3, -6.000000, 400.000000, 2500.000000, No, Yes, 4\n"
                                     "EQ-4, 2.000000, 1000.000000, 5000.000000, No, Yes, 5\n";

inline bool IsEq(EDeviceId id)
{
    return id == kDeviceQZX2201 || id == kDeviceQZX2202;
}

// True when one of the texts begins with lead and names the line.
inline bool Names(const std::vector<std::string>& said, const std::string& lead,
                  const std::string& line)
{
    return std::any_of(said.begin(), said.end(),
                       [&](const std::string& text) {
                           return text.rfind(lead, 0) == 0 && text.find(line) != std::string::npos;
                       });
}

// One section's six coefficients b0 b1 b2 a0 a1 a2.
using CSection = std::array<double, 6>;

inline std::vector<CSection> SectionsOf(const CMatrixPtrArray& b, const CMatrixPtrArray& a)
{
    std::vector<CSection> sections;
    for (int k = 0; k < std::min(a.GetSize(), b.GetSize()); ++k)
    {
        const std::vector<double> bk = Values(b.GetAt(k));
        const std::vector<double> ak = Values(a.GetAt(k));
        sections.push_back({bk[0], bk[1], bk[2], ak[0], ak[1], ak[2]});
    }
    return sections;
}

// The sections are the same to the precision of the chip's words.
inline void ExpectSameSections(const std::vector<CSection>& got,
                               const std::vector<CSection>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k)
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(got[k][i], expected[k][i], 2e-6) << "section " << k << ", " << i;
}

class ChipDataTest : public DeviceCommandsTest
{
protected:
    void SetUp() override
    {
        DeviceCommandsTest::SetUp();
        // The curves of the restart's sections, named from 201 (the grids' active filters
        // drawn beside them are named by their labels); none once a Draw or nothing replaced
        // them.
        view.onHint = [this](int nHint)
        {
            if (nHint == kHintDeviceRestartFilters)
                restartCurves = int(std::count_if(
                    doc->m_DrawnLabels.begin(), doc->m_DrawnLabels.end(),
                    [](const std::string& name)
                    { return name.find_first_not_of("0123456789") == std::string::npos; }));
            else if (nHint == kHintRebuildFilterCurves || nHint == kHintDrawFilters)
                restartCurves = 0;
        };
        Forget();
    }
    // The grids hold the filters of the parameter file text alone.
    void SetGridsTo(const std::string& parameterText)
    {
        doc->m_FilterLists.RemoveAll();
        SetGrids(parameterText);
    }
    // The first n active filters of the grids in output order, designed at the rate set.
    std::vector<CSection> GridSections(int n)
    {
        CMatrixPtrArray listA, listB, sortedA, sortedB;
        std::vector<std::string> texts;
        COutputOrderArray orders;
        int count = 0;
        EXPECT_TRUE(CollectActiveFilters(doc->m_FilterLists, listA, listB, texts, orders, count));
        for (int j = 0; j < std::min(n, count); ++j)
        {
            sortedA.Add(listA.GetAt(orders.GetAt(j).m_nIndex));
            sortedB.Add(listB.GetAt(orders.GetAt(j).m_nIndex));
        }
        return SectionsOf(sortedB, sortedA);
    }
    std::vector<CSection> RestartSections() const
    {
        return SectionsOf(doc->m_RestartNumerators, doc->m_RestartDenominators);
    }
    // The restart's sections, given up: a restart stays applied, and every writer of the
    // design (Replace QZX2xxx Data with the grids' data among them) writes its sections
    // beside the grids' filters, which a test that restarts only to see what the data holds
    // does not want.
    std::vector<CSection> TakeRestartSections()
    {
        const std::vector<CSection> sections = RestartSections();
        doc->m_RestartNumerators.RemoveAll();
        doc->m_RestartDenominators.RemoveAll();
        return sections;
    }
    std::vector<std::string> GridTexts() { return FilterTexts(doc->m_FilterLists); }
    std::vector<std::string>& DataOf(EDeviceId id)
    {
        return IsEq(id) ? doc->m_DeviceDataLines : family->m_DataLines;
    }
    std::vector<std::string>& Data() { return DataOf(device.id); }
    // The data's text lines, each an element (an entry generated as one element of six
    // lines is six).
    std::vector<std::string> Text() { return SplitDeviceDataText(JoinDeviceDataLines(Data())); }
    // No device data and no restart.
    void Forget()
    {
        doc->m_DeviceDataLines.clear();
        doc->m_EqFileStatus = CEqFileStatus();
        doc->m_EqFileStatus.SetName(Path("speaker.eq"));
        family->m_DataLines.clear();
        family->m_FileStatus = CQZX2410EqFileStatus();
        family->SetDataFileName(Path("speaker.EQ241X"));
        doc->m_RestartNumerators.RemoveAll();
        doc->m_RestartDenominators.RemoveAll();
    }
    // The grids' device data of the chip, generated at the rate set and saved as name (with
    // the chip's ending); nothing is held afterwards.
    std::string SaveDataOf(EDeviceId made, const std::string& name)
    {
        Forget();
        device.id = made;
        commands->Execute(CDeviceDataCommands::kGenerateDeviceData);
        const std::string path = Path(name + DataFileExtensionOf(made));
        Answer(path);
        EXPECT_TRUE(commands->OnFileSaveAsDeviceData());
        Forget();
        return path;
    }
    // The next file dialog answers path.
    void Answer(const std::string& path)
    {
        dialogs.requests.clear();
        dialogs.answers = {path};
    }
    void Open(EDeviceId selected, const std::string& path)
    {
        device.id = selected;
        Answer(path);
        messages.texts.clear();
        commands->Execute(CDeviceDataCommands::kOpenDeviceData);
    }
    std::vector<std::string> Said()
    {
        std::vector<std::string> texts = messages.texts;
        messages.texts.clear();
        return texts;
    }

    // The one message of filters numbered apart, as Add QZX2xxx Data to Filter Parameters
    // Grid gives it when the data's filters come in beside the same ones.
    static void ExpectNumberedApart(const std::vector<std::string>& said)
    {
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].rfind("Filters of one kind had the same label number: they were "
                                "numbered apart.  EQ-1 is now EQ-",
                                0),
                  0u)
            << said[0];
    }

    int restartCurves = 0;
};

// Register lines of the QZX2410/QZX6060 beside the entries the program writes, as a user
// adds them: the restart reads one section from each.
inline const char* const kFamilyRegisterLines[] = {
    "34 00800000 FF800000 00400000 FFC00000 00000000\r\n",
    "3A 00400000 00000000 00000000 00000000 00000000\r\n",
    "4F 00800000 00000000 00000000 00100000 00000000\r\n",
};

// What a command reading QZX2410/QZX6060 data with kFamilyRegisterLines added (lines, as a
// file holds them) says of it: one notice, that these lines hold words no filter line gives,
// each named by its number and text, and nothing else. Of other data, nothing.
inline void ExpectOnlyTheAddedRegisterLinesNamed(const std::vector<std::string>& said,
                                                 const std::vector<std::string>& lines,
                                                 EDeviceId id)
{
    if (IsEq(id))
    {
        EXPECT_EQ(said, std::vector<std::string>{});
        return;
    }
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind(kDisagreementLead, 0), 0u) << said[0];
    EXPECT_EQ(std::count(said[0].begin(), said[0].end(), '\n'), std::ssize(kFamilyRegisterLines))
        << said[0];
    for (const std::string added : kFamilyRegisterLines)
    {
        const auto at = std::find(lines.begin(), lines.end(), added);
        ASSERT_NE(at, lines.end()) << added;
        EXPECT_NE(said[0].find("\nline " + std::to_string(at - lines.begin() + 1) + " (\"" +
                               added.substr(0, added.size() - 2) + "\") holds words of register " +
                               added.substr(0, 2) + " that no filter line gives"),
                  std::string::npos)
            << said[0];
    }
}

// The loudness design of the chip family, its Add Loudness Coefficients to QZX2XXX Data File
// run on a copy of lines made for id; the lines it gives in merged, when given.
inline void MergeLoudnessInto(const std::vector<std::string>& lines, EDeviceId id,
                              std::vector<std::string>* merged = nullptr)
{
    CFlatSectionDesigner designer;
    CFakeLoudnessDocument document;
    CFakeDeviceData data;
    data.lines = lines;
    data.nDevice = id;
    const bool bEq = IsEq(id);
    CQZX2202LoudnessManager qzx2202(&designer);
    CQZX2410_LoudnessManager qzx2410(&designer, [id] { return id == kDeviceQZX6060; });
    CLoudnessManager& manager = bEq ? static_cast<CLoudnessManager&>(qzx2202) : qzx2410;
    manager.SetDocument(&document);
    qzx2202.SetDeviceData(&data);
    qzx2410.SetManager(&data);
    std::string name;
    ASSERT_TRUE(manager.AddLoudnessCoefficients(0.5, 0.0, 0.0, -0.25, 0.0, 1, 1, name));
    if (!bEq)
    {
        ASSERT_TRUE(qzx2410.AddGainOffset(1.0, 0.0, 1.0, 0.0, name));
    }
    ASSERT_TRUE(manager.AddToDataFile(kLoudnessCoeff, name));
    if (merged)
        *merged = data.lines;
}
