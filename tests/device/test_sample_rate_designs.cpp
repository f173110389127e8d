// A filter that the sample rate cannot design, in the grids beside one it designs: what
// Draw draws and what each writer of the design writes or refuses, active or inactive,
// the rate or the parameters the cause. Draw draws every filter it can design and names
// the others once; an inactive filter blocks nothing; the writers of coefficients (the
// ".flt" file, the device data of both families however generated, the DSP header) refuse
// while an active filter cannot be designed, naming it and, where the rate is the cause,
// the rate and what the filter needs; the parameter file keeps a filter that another rate
// designs as written.
#include "device/DeviceDataChip.h"
#include "device/DeviceDataCommands.h"
#include "device/DeviceDataText.h"
#include "device/GenericDspHeader.h"
#include "device/QZX2410_Manager.h"
#include "document/ResponseCurves.h"
#include "filters/FilterParameterFile.h"

#include "tests/device/CommandsFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{
using Cmd = CDeviceDataCommands;

// The filter under test beside EQ-1, which 48000 Hz designs.
const char kDesignedLine[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1";
enum class ECause
{
    kNone,       // 48000 Hz designs it
    kRate,       // 48000 Hz cannot, a rate the settings accept can
    kParameters, // no rate can
};
struct CFilterCase
{
    const char* line;
    const char* label;
    bool bActive;
    ECause cause;
};
const CFilterCase kCases[] = {
    {"LPB-1, 30000.000000, No, 2", "LPB-1", false, ECause::kRate},
    {"LPB-1, 30000.000000, Yes, 2", "LPB-1", true, ECause::kRate},
    {"HIPT-1, 3.000000, 2000.000000, 1000.000000, No, 2", "HIPT-1", false, ECause::kParameters},
    {"HIPT-1, 3.000000, 2000.000000, 1000.000000, Yes, 2", "HIPT-1", true, ECause::kParameters},
    {"LPB-1, 3000.000000, No, 2", "LPB-1", false, ECause::kNone},
    {"LPB-1, 3000.000000, Yes, 2", "LPB-1", true, ECause::kNone},
};

// The body of the message that names the filter of the case, after what.
std::string Named(const std::string& what, const CFilterCase& c)
{
    if (c.cause == ECause::kRate)
        return what + ".  The sample rate set cannot design these filters:\n\n" + c.label +
               ": its Cut Frequency of 30000 Hz is not below half the sample rate of 48000 Hz: "
               "it needs a sample rate above 60000 Hz.\n\nSet a sample rate in Settings that "
               "designs them.";
    return what + ".  These filters cannot be designed from their parameters:\n\n" + c.label +
           ": the Lower Bandedge must be below the Upper Bandedge.\n\nCorrect them in the "
           "filter editor.";
}

// The labels among EQ-1 and the case's that the text holds as a filter's line or comment
// ("label," at a line's start or after "!# ").
std::vector<std::string> LabelsIn(const std::string& text, const CFilterCase& c)
{
    std::vector<std::string> found;
    for (const std::string& label : {std::string("EQ-1"), std::string(c.label)})
        if (text.rfind(label + ",", 0) == 0 || text.find("\n" + label + ",") != std::string::npos ||
            text.find("# " + label + ",") != std::string::npos)
            found.push_back(label);
    return found;
}

class SampleRateDesignsTest : public DeviceCommandsTest
{
protected:
    void SetUp() override
    {
        DeviceCommandsTest::SetUp();
        // The filter view copies what each Draw hands it, as the program's view does.
        view.onHint = [this](int nHint)
        {
            if (nHint != kHintDrawFilters)
                return;
            drawn = doc->m_DrawnLabels;
            drawnActive = doc->m_DrawnActiveFlags;
            drawnCurves = doc->m_DrawnMagnitudes.GetSize();
        };
    }
    // Draws; the modified response it leaves (dB).
    std::vector<double> Draw()
    {
        drawn = {"(no hint 17)"};
        doc->OnViewDrawFilters();
        return Values(doc->m_ModifiedResponse);
    }

    std::vector<std::string> drawn;
    std::vector<unsigned> drawnActive;
    int drawnCurves = 0;
};
} // namespace

TEST_F(SampleRateDesignsTest, DrawAndEveryWriterDoWhatTheNoticeSays)
{
    // Each writer starts from data of EQ-1 alone (or none) and its text afterwards is what
    // it holds: the file it writes, or the lines in memory.
    struct CWriter
    {
        const char* name;
        const char* what; // what the user keeps when it refuses; null: it never refuses
        EDeviceId dataOf; // the device whose data of EQ-1 alone it starts from; 0: none
        std::function<void()> run;
        std::function<std::string()> held;
    };
    const auto file = [this](const char* name)
    {
        return [this, name]
        {
            const std::string path = Path(name);
            return std::filesystem::exists(path) ? ReadFileBytes(path) : std::string();
        };
    };
    const auto eqLines = [this] { return JoinDeviceDataLines(doc->m_DeviceDataLines); };
    const auto familyLines = [this] { return JoinDeviceDataLines(family->m_DataLines); };
    const auto execute = [this](EDeviceId id, int command)
    {
        return [this, id, command]
        {
            device.id = id;
            commands->Execute(command);
        };
    };
    const char* const kDeviceData = "The device data was left as it was";
    const EDeviceId kNone = EDeviceId(0);
    const CWriter writers[] = {
        {".flt Save As", "The filter coefficient file was not written", kNone,
         [this]
         {
             dialogs.answers = {Path("speaker.flt")};
             doc->SaveFilterCoefficients(true);
         },
         file("speaker.flt")},
        {"QZX2201 Generate", kDeviceData, kNone, execute(kDeviceQZX2201, Cmd::kGenerateDeviceData),
         eqLines},
        {"QZX2202 Replace", kDeviceData, kDeviceQZX2202,
         execute(kDeviceQZX2202, Cmd::kReplaceDeviceDataWithGrid), eqLines},
        {"QZX2201 Save As that generates", kDeviceData, kNone,
         [this]
         {
             device.id = kDeviceQZX2201;
             dialogs.answers = {Path("generated.eq")};
             commands->OnFileSaveAsDeviceData();
         },
         file("generated.eq")},
        {"QZX2410 Generate", kDeviceData, kNone, execute(kDeviceQZX2410, Cmd::kGenerateDeviceData),
         familyLines},
        {"QZX6060 Replace", kDeviceData, kDeviceQZX6060,
         execute(kDeviceQZX6060, Cmd::kReplaceDeviceDataWithGrid), familyLines},
        {"DSP header", "The DSP header was left as it was", kNone,
         execute(kDeviceDsp, Cmd::kDspGenerateHeaderFile),
         [this] { return JoinDeviceDataLines(header.m_HeaderLines); }},
        {".par Save As", nullptr, kNone,
         [this]
         {
             dialogs.answers = {Path("speaker.par")};
             doc->OnFileSaveAsFilterParameters();
         },
         file("speaker.par")},
    };
    const auto startWriter = [&](const CWriter& writer, const std::string& grids)
    {
        doc->m_DeviceDataLines.clear();
        doc->m_EqFileStatus.Reset();
        family->m_DataLines.clear();
        family->m_FileStatus.Reset();
        header.m_HeaderLines.clear();
        for (const char* name : {"speaker.flt", "generated.eq", "speaker.par"})
            std::filesystem::remove(Path(name));
        if (writer.dataOf != kNone)
        {
            SetGrids(std::string(kDesignedLine) + "\n");
            execute(writer.dataOf, Cmd::kGenerateDeviceData)();
        }
        SetGrids(grids);
        dialogs.answers.clear();
        dialogs.requests.clear();
        messages.texts.clear();
    };

    // Draw and every writer with EQ-1 alone; the modified response of EQ-1 alone and of
    // EQ-1 with a designed, active LPB-1.
    const std::string designed = std::string(kDesignedLine) + "\n";
    for (const CWriter& writer : writers)
    {
        startWriter(writer, designed);
        writer.run();
        EXPECT_NE(writer.held(), "") << writer.name;
        EXPECT_TRUE(messages.texts.empty()) << writer.name << ": " << messages.texts[0];
    }
    SetGrids(designed);
    const std::vector<double> eqAlone = Draw();
    ASSERT_EQ(drawn, std::vector<std::string>{"EQ-1"});
    SetGrids(designed + kCases[5].line + "\n");
    const std::vector<double> eqAndLowPass = Draw();
    ASSERT_NE(eqAndLowPass, eqAlone);

    for (const CFilterCase& c : kCases)
    {
        const bool bDesigned = c.cause == ECause::kNone;
        const std::string grids = designed + c.line + "\n";
        SetGrids(grids);
        messages.texts.clear();

        // Draw: every filter it designs, inactive ones grey, and no other curve; the
        // modified response applies the active ones among them.
        const std::vector<double> modified = Draw();
        const std::vector<std::string> expectDrawn = bDesigned
                                                         ? std::vector<std::string>{"EQ-1", c.label}
                                                         : std::vector<std::string>{"EQ-1"};
        EXPECT_EQ(drawn, expectDrawn) << c.line;
        EXPECT_EQ(drawnCurves, int(expectDrawn.size())) << c.line;
        const std::vector<unsigned> expectActive =
            bDesigned ? std::vector<unsigned>{1u, c.bActive ? 1u : 0u} : std::vector<unsigned>{1u};
        EXPECT_EQ(drawnActive, expectActive) << c.line;
        EXPECT_EQ(modified, bDesigned && c.bActive ? eqAndLowPass : eqAlone) << c.line;
        EXPECT_TRUE(doc->m_FiltersDrawnMode.IsOn()) << c.line;
        EXPECT_EQ(messages.texts,
                  bDesigned ? std::vector<std::string>{}
                            : std::vector<std::string>{Named(
                                  "Draw left out the filters below and drew the others", c)})
            << c.line;

        for (const CWriter& writer : writers)
        {
            const std::string where = std::string(c.line) + " / " + writer.name;
            startWriter(writer, grids);
            const std::string before = writer.held();
            writer.run();
            const std::string after = writer.held();
            if (writer.what && c.bActive && !bDesigned)
            {
                // Refused, naming the filter and why; what was there stays.
                EXPECT_EQ(messages.texts, std::vector<std::string>{Named(writer.what, c)}) << where;
                EXPECT_EQ(after, before) << where;
                continue;
            }
            if (!writer.what && c.cause == ECause::kParameters)
            {
                // A file holding it would not open again at any rate.
                EXPECT_EQ(after, "") << where;
                EXPECT_EQ(messages.texts.size(), 1u) << where;
                continue;
            }
            EXPECT_TRUE(messages.texts.empty()) << where << ": " << messages.texts[0];
            // An inactive filter is no part of what the chip plays; the parameter file
            // keeps every filter.
            const bool bHoldsCase = !writer.what || c.bActive;
            if (std::string(writer.name).rfind(".flt", 0) == 0)
            {
                // 2n + 3 lines for n filters.
                EXPECT_EQ(std::count(after.begin(), after.end(), '\n'),
                          2 * (bHoldsCase ? 2 : 1) + 3)
                    << where;
            }
            else
            {
                const std::vector<std::string> expectHeld =
                    bHoldsCase ? std::vector<std::string>{"EQ-1", c.label}
                               : std::vector<std::string>{"EQ-1"};
                EXPECT_EQ(LabelsIn(after, c), expectHeld) << where;
            }
        }
    }
}

// The grids replaced by a parameter file or by device data read back: the curves of the
// last Draw show filters the grids no longer hold; the views show the filters the grids now
// hold as Draw shows them, the graphical edits on them. Data read back that gives the filters
// drawn again draws nothing anew.
TEST_F(SampleRateDesignsTest, ReplacedGridsTakeTheCurvesOfTheLastDrawAway)
{
    const std::string designed = std::string(kDesignedLine) + "\n";
    const struct
    {
        const char* name;
        std::function<void()> replace;
    } ways[] = {
        {"a parameter file",
         [&]
         {
             std::ofstream(Path("other.par"))
                 << "EQ-1, -6.000000, 100.000000, 5000.000000, No, Yes, 1\n";
             dialogs.answers = {Path("other.par")};
             dialogs.requests.clear();
             doc->OnFileOpenFilterParameterFile();
         }},
        {"device data read back",
         [&]
         {
             device.id = kDeviceQZX2201;
             commands->Execute(Cmd::kGenerateDeviceData);
             commands->Execute(Cmd::kReplaceGridWithDeviceData);
         }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.name);
        SetGrids(designed);
        Draw();
        ASSERT_EQ(drawn, std::vector<std::string>{"EQ-1"});
        ASSERT_TRUE(doc->OnUpdateEditGraphicalMode(IFilterView::kDeleteFilters).bEnabled);
        const std::vector<double> before = Values(doc->m_ModifiedResponse);
        view.hints.clear();
        way.replace();
        ASSERT_EQ(doc->m_FilterLists.m_EQFilters.GetSize(), 1);
        const bool bSame = doc->m_FilterLists.m_EQFilters.GetAt(0)->GetGain() == -3.0;
        EXPECT_EQ(view.hints, bSame ? std::vector<int>{} : std::vector<int>{kHintDrawFilters});
        EXPECT_EQ(doc->m_DrawnLabels, std::vector<std::string>{"EQ-1"});
        EXPECT_EQ(Values(doc->m_ModifiedResponse) == before, bSame);
        EXPECT_TRUE(doc->OnUpdateEditGraphicalMode(IFilterView::kDeleteFilters).bEnabled);
        const std::vector<double> shown = Values(doc->m_ModifiedResponse);
        Draw();
        EXPECT_EQ(Values(doc->m_ModifiedResponse), shown);
    }
}

class RateChangeTest : public SampleRateDesignsTest
{
protected:
    // The design: a peaking filter, a low pass and a high plateau in the grids, and two
    // peaking filters a calculation placed, all made at the rate set now.
    void MakeDesign()
    {
        doc->m_FilterLists.RemoveAll();
        SetGrids(std::string(kDesignedLine) +
                 "\nLPB-1, 3000.000000, Yes, 2\n"
                 "HIPT-1, 3.000000, 500.000000, 2000.000000, Yes, 3\n");
        SetCalculatedEQs(9000.0);
        ASSERT_TRUE(doc->CreateEQFiltersFromResults());
    }
    // The parameter matrix of a calculation that placed two peaking filters, at 2500 Hz
    // and at the second centre frequency.
    void SetCalculatedEQs(double dSecondCenter)
    {
        const double rows[2][8] = {{1, 4.0, 300.0, 2500.0, 0, 0, 0, 0},
                                   {1, -5.0, 900.0, dSecondCenter, 0, 0, 0, 0}};
        double columns[16];
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 2; ++r)
                columns[c * 2 + r] = rows[r][c];
        doc->m_EQParameters = mwMatrix(2, 8, columns, nullptr, 1);
    }
};

// A design made at 48 kHz, then the sample rate set to 96 kHz in Settings: each writer
// writes what it writes of the same design made at 96 kHz, the filters of the grids and
// the calculated filters alike designed at the rate set (the writers' headers claim it),
// none of them at the rate it was made at.
TEST_F(RateChangeTest, AfterARateChangeEveryWriterWritesTheDesignAtTheRateSet)
{
    const auto file = [this](const char* name)
    {
        return [this, name]
        {
            const std::string path = Path(name);
            dialogs.requests.clear();
            dialogs.answers = {path};
            doc->SaveFilterCoefficients(true);
            return ReadFileBytes(path);
        };
    };
    const auto generated = [this](EDeviceId id)
    {
        return [this, id]
        {
            device.id = id;
            doc->m_DeviceDataLines.clear();
            doc->m_EqFileStatus.Reset();
            family->m_DataLines.clear();
            family->m_FileStatus.Reset();
            commands->Execute(Cmd::kGenerateDeviceData);
            return JoinDeviceDataLines(id == kDeviceQZX2410 || id == kDeviceQZX6060
                                           ? family->m_DataLines
                                           : doc->m_DeviceDataLines);
        };
    };
    const struct
    {
        const char* name;
        std::function<std::string()> write;
    } writers[] = {
        {".flt Save As", file("design.flt")},
        {"QZX2201 Generate", generated(kDeviceQZX2201)},
        {"QZX2202 Generate", generated(kDeviceQZX2202)},
        {"QZX2410 Generate", generated(kDeviceQZX2410)},
        {"QZX6060 Generate", generated(kDeviceQZX6060)},
        {"DSP header",
         [this]
         {
             device.id = kDeviceDsp;
             commands->Execute(Cmd::kDspGenerateHeaderFile);
             return JoinDeviceDataLines(header.m_HeaderLines);
         }},
    };
    for (const auto& writer : writers)
    {
        SCOPED_TRACE(writer.name);
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(96000));
        ASSERT_NO_FATAL_FAILURE(MakeDesign());
        const std::string atTheRate = writer.write();
        ASSERT_NE(atTheRate, "");
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
        ASSERT_NO_FATAL_FAILURE(MakeDesign());
        const std::string atTheOldRate = writer.write();
        ASSERT_NE(atTheOldRate, atTheRate);
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(96000));
        EXPECT_EQ(writer.write(), atTheRate);
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    }
}

// Device data whose Sample Rate line claims another rate than the one set takes no filter
// block of the grids, which are designed at the rate set, and gives no additive restart,
// whose words the rate set would make other filters: refused, naming both rates, the data
// and the modified response as they were. So does data without its Sample Rate line, whose
// words its filter lines give at another rate: the refusal names the rate they fit (it went
// on at the rate set, the words of 48 kHz applied at 96 kHz). At the rate of the data both go
// on.
TEST_F(RateChangeTest, DataOfAnotherRateTakesNoBlockAndGivesNoRestart)
{
    const std::string kClaimed =
        ".  The device data is for a sample rate of 48 kHz, as its Sample Rate line says, and "
        "the sample rate set in Settings is 96000 Hz: coefficients made for one rate give "
        "other filters at the other.\n\nSet the data's sample rate in Settings, or generate "
        "device data at 96000 Hz from the filter grids.";
    const std::string kFitted =
        ".  The device data's words fit a sample rate of 48000 Hz, and the sample rate set in "
        "Settings is 96000 Hz: coefficients made for one rate give other filters at the "
        "other.\n\nSet the data's sample rate in Settings, or generate device data at 96000 Hz "
        "from the filter grids.";
    const auto dataOf = [this](EDeviceId id) -> std::vector<std::string>&
    {
        return id == kDeviceQZX2410 || id == kDeviceQZX6060 ? family->m_DataLines
                                                            : doc->m_DeviceDataLines;
    };
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
        for (const int nRate : {48000, 96000})
            for (const bool bClaimed : {true, false})
            {
                SCOPED_TRACE(std::string(DeviceNameOf(id)) + " data of 48 kHz at " +
                             std::to_string(nRate) + (bClaimed ? " Hz" : " Hz, no rate line"));
                device.id = id;
                ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
                ASSERT_NO_FATAL_FAILURE(MakeDesign());
                commands->Execute(Cmd::kGenerateDeviceData);
                std::vector<std::string>& data = dataOf(id);
                if (!bClaimed)
                    data.erase(data.begin() + 5); // "! Sample Rate         : 48 K Hz"
                ASSERT_NO_FATAL_FAILURE(SetRateInSettings(nRate));
                const bool bRefused = nRate != 48000;
                const std::string kRefusal = bClaimed ? kClaimed : kFitted;
                messages.texts.clear();
                const std::vector<std::string> before = data;
                commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
                if (bRefused)
                {
                    EXPECT_EQ(data, before);
                    EXPECT_EQ(messages.texts, std::vector<std::string>{
                                                  "The device data was left as it was" + kRefusal});
                }
                else
                {
                    // The grids' block at the rate set: the same words at 48 kHz.
                    EXPECT_EQ(data == before, nRate == 48000);
                    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
                }
                messages.texts.clear();
                doc->m_ModifiedResponse = doc->m_RawMagnitudeDb;
                const std::vector<double> shown = Values(doc->m_ModifiedResponse);
                commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
                if (bRefused)
                {
                    EXPECT_EQ(Values(doc->m_ModifiedResponse), shown);
                    EXPECT_EQ(messages.texts, std::vector<std::string>{
                                                  "The additive restart was not made" + kRefusal});
                }
                else
                {
                    EXPECT_NE(Values(doc->m_ModifiedResponse), shown);
                    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
                }
            }
}

namespace
{
// The grids' active filters of the restart tests: three active, one inactive, in output
// order.
const char kRestartGrids[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                             "LPB-1, 3000.000000, Yes, 2\n"
                             "HIPT-1, 3.000000, 500.000000, 2000.000000, Yes, 3\n"
                             "TS-1, 6.000000, 8000.000000, No, 4\n";
} // namespace

// The additive restart from device data takes the filters the data holds, whatever the chip
// and however the data came: generated, saved and opened again, or taken from the editor,
// which holds an entry generated as one line of six text lines as six lines. The
// QZX2410/QZX6060 data holds each filter as an entry "Q<n>" of five words in the chip's
// order, the QZX2201/QZX2202 data as register lines: either way the restart filters are
// the grids' active filters to the word's precision, in output order. Data that holds no
// filter's coefficients restarts nothing and says so.
TEST_F(RateChangeTest, TheRestartFromDeviceDataTakesTheFiltersTheDataHolds)
{
    ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
    SetGrids(kRestartGrids);
    Draw();
    CFilterLists& grids = doc->m_FilterLists;
    CDigFilterBase* active[] = {grids.m_EQFilters.GetAt(0), grids.m_LowPass_BFilters.GetAt(0),
                                grids.m_HighPlateauFilters.GetAt(0)};
    const auto dataOf = [this](EDeviceId id) -> std::vector<std::string>&
    {
        return id == kDeviceQZX2410 || id == kDeviceQZX6060 ? family->m_DataLines
                                                            : doc->m_DeviceDataLines;
    };
    const auto forget = [this]
    {
        doc->m_DeviceDataLines.clear();
        doc->m_EqFileStatus.Reset();
        family->m_DataLines.clear();
        family->m_FileStatus.Reset();
        doc->m_RestartNumerators.RemoveAll();
        doc->m_RestartDenominators.RemoveAll();
    };
    const struct
    {
        const char* name;
        std::function<void(EDeviceId)> came;
    } ways[] = {
        {"generated", [](EDeviceId) {}},
        {"saved and opened again",
         [&](EDeviceId id)
         {
             const std::string path =
                 Path(std::string("restart ") + DeviceNameOf(id) + DataFileExtensionOf(id));
             dialogs.requests.clear();
             dialogs.answers = {path};
             ASSERT_TRUE(commands->OnFileSaveAsDeviceData());
             forget();
             dialogs.requests.clear();
             dialogs.answers = {path};
             commands->Execute(Cmd::kOpenDeviceData);
         }},
        {"taken from the editor",
         [&](EDeviceId)
         {
             editor.edit = [](std::vector<std::string>& lines)
             { lines = SplitDeviceDataText(JoinDeviceDataLines(lines)); };
             commands->Execute(Cmd::kEditDeviceData);
             editor.edit = nullptr;
         }},
    };
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
        for (const auto& way : ways)
        {
            SCOPED_TRACE(std::string(DeviceNameOf(id)) + ", " + way.name);
            forget();
            device.id = id;
            commands->Execute(Cmd::kGenerateDeviceData);
            ASSERT_NO_FATAL_FAILURE(way.came(id));
            ASSERT_FALSE(dataOf(id).empty());
            messages.texts.clear();
            doc->m_ModifiedResponse = doc->m_RawMagnitudeDb;
            commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
            ASSERT_EQ(doc->m_RestartDenominators.GetSize(), 3);
            ASSERT_EQ(doc->m_RestartNumerators.GetSize(), 3);
            for (int k = 0; k < 3; ++k)
            {
                const std::vector<double> a = Values(doc->m_RestartDenominators.GetAt(k));
                const std::vector<double> b = Values(doc->m_RestartNumerators.GetAt(k));
                const std::vector<double> aGrid = Values(*active[k]->GetA());
                const std::vector<double> bGrid = Values(*active[k]->GetB());
                ASSERT_EQ(a.size(), 3u);
                ASSERT_EQ(b.size(), 3u);
                for (std::size_t i = 0; i < 3; ++i)
                {
                    EXPECT_NEAR(a[i], aGrid[i], 1e-5) << k << " a" << i;
                    EXPECT_NEAR(b[i], bGrid[i], 1e-5) << k << " b" << i;
                }
            }
            EXPECT_NE(Values(doc->m_ModifiedResponse), Values(doc->m_RawMagnitudeDb));
        }

    // No filter's coefficients in the data: nothing restarts, and the user is told why.
    SetGrids("TS-1, 6.000000, 8000.000000, No, 4\n");
    const struct
    {
        EDeviceId id;
        const char* reads;
    } kReads[] = {
        {kDeviceQZX2201, "the register lines \"13\" to \"18\" that read whole."},
        {kDeviceQZX2202, "the register lines \"13\" to \"19\" that read whole."},
        {kDeviceQZX2410, "the entries \"Q<n>\" of five words and the register lines that read "
                         "whole."},
        {kDeviceQZX6060, "the entries \"Q<n>\" of five words and the register lines that read "
                         "whole."},
    };
    for (const auto& [id, reads] : kReads)
    {
        SCOPED_TRACE(DeviceNameOf(id));
        forget();
        device.id = id;
        commands->Execute(Cmd::kGenerateDeviceData);
        ASSERT_TRUE(commands->GetCommandState(Cmd::kAdditiveRestartFromDeviceData).bEnabled);
        messages.texts.clear();
        const std::vector<double> shown = Values(doc->m_ModifiedResponse);
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        EXPECT_EQ(messages.texts,
                  std::vector<std::string>{"The additive restart was not made: the device data "
                                           "holds no coefficients of a filter to restart from.  "
                                           "The restart reads them from " +
                                           std::string(reads)});
        EXPECT_EQ(Values(doc->m_ModifiedResponse), shown);
        EXPECT_TRUE(doc->m_RestartDenominators.IsEmpty());
    }
}

// What the filter views show is drawn again when another sample rate is set in Settings:
// the curves of a Draw and of a calculation, made at 48 kHz and the rate then set to 96 kHz,
// are those the same command makes at 96 kHz, and so is the modified response. The filters
// of an additive restart, from a coefficient file or from device data, are coefficients
// made at 48 kHz, which 96 kHz would make other filters: they are dropped, and said to be,
// their curves leave the views and the modified response is the raw response; restarted
// at 96 kHz they are drawn as the restart made at 96 kHz. What the views do not show is not
// drawn.
TEST_F(RateChangeTest, WhatTheViewsShowIsDrawnAgainAtTheRateSet)
{
    // The curves the filter view holds: those of the last hint that loads curves, none
    // after one that empties the view.
    std::vector<std::vector<double>> shown;
    int nLoads = 0;
    view.onHint = [&](int nHint)
    {
        const CMatrixPtrArray* list = nullptr;
        switch (nHint)
        {
        case kHintDrawFilters:
            list = &doc->m_DrawnMagnitudes;
            break;
        case kHintCalculationResults:
        case kHintRestartFilterViews:
            list = &doc->m_ResultMagnitudes;
            break;
        case kHintDeviceRestartFilters:
            list = &doc->m_RestartMagnitudes;
            break;
        case kHintRebuildFilterCurves:
        case kHintCalculationStarts:
            shown.clear();
            return;
        default:
            return;
        }
        ++nLoads;
        shown.clear();
        for (int i = 0; i < list->GetSize(); ++i)
            shown.push_back(Values(list->GetAt(i)));
    };

    // A coefficient file and QZX2202 device data of the design at 48 kHz (the grids' three
    // filters: the calculated ones are not shown); the data without its Sample Rate line and
    // its filter lines, words alone, so that its words go with either rate.
    ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
    ASSERT_NO_FATAL_FAILURE(MakeDesign());
    dialogs.answers = {Path("restart.flt")};
    ASSERT_TRUE(doc->SaveFilterCoefficients(true));
    device.id = kDeviceQZX2202;
    commands->Execute(Cmd::kGenerateDeviceData);
    std::vector<std::string> deviceData = doc->m_DeviceDataLines;
    ASSERT_EQ(deviceData[5].rfind("! Sample Rate", 0), 0u);
    deviceData.erase(deviceData.begin() + 5);
    std::erase_if(deviceData, [](const std::string& line) { return line.rfind("!#", 0) == 0; });

    const struct
    {
        const char* name;
        std::function<void()> make;
        int nRestartFilters; // 0: no restart
    } contents[] = {
        {"Draw",
         [&]
         {
             MakeDesign();
             Draw();
         },
         0},
        {"a calculation",
         [&]
         {
             MakeDesign();
             doc->LoadCalculationResults();
         },
         0},
        {"a restart from a coefficient file",
         [&]
         {
             ASSERT_TRUE(doc->OnFileOpenCoefficientsForAdditiveRestart(Path("restart.flt")));
             doc->OnAdditiveRestartFromCoefficientFile();
         },
         3},
        {"a restart from device data",
         [&]
         {
             doc->m_DeviceDataLines = deviceData;
             doc->m_EqFileStatus.m_GeneratedMode.TurnOn();
             commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
         },
         3},
    };
    const auto makeAt = [&](int nRate, const std::function<void()>& make)
    {
        SetRateInSettings(nRate);
        doc->m_RestartNumerators.RemoveAll();
        doc->m_RestartDenominators.RemoveAll();
        make();
    };
    for (const auto& content : contents)
    {
        SCOPED_TRACE(content.name);
        ASSERT_NO_FATAL_FAILURE(makeAt(96000, content.make));
        const std::vector<std::vector<double>> at96 = shown;
        const std::vector<double> modified96 = Values(doc->m_ModifiedResponse);
        ASSERT_FALSE(at96.empty());
        ASSERT_NO_FATAL_FAILURE(makeAt(48000, content.make));
        ASSERT_FALSE(shown.empty());
        ASSERT_NE(shown, at96);
        ASSERT_NE(Values(doc->m_ModifiedResponse), modified96);
        messages.texts.clear();
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(96000));
        if (content.nRestartFilters == 0)
        {
            EXPECT_EQ(shown, at96);
            EXPECT_EQ(Values(doc->m_ModifiedResponse), modified96);
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
            continue;
        }
        // The grids' filters, applied beside the restart, stay the design: the views show
        // them as Draw at 96 kHz shows them.
        EXPECT_TRUE(doc->m_RestartDenominators.IsEmpty());
        const std::vector<std::vector<double>> dropped = shown;
        const std::vector<double> droppedModified = Values(doc->m_ModifiedResponse);
        EXPECT_EQ(dropped.size(), 3u);
        Draw();
        EXPECT_EQ(shown, dropped);
        EXPECT_EQ(Values(doc->m_ModifiedResponse), droppedModified);
        EXPECT_EQ(messages.texts,
                  std::vector<std::string>{
                      "The additive restart was dropped: its " +
                      std::to_string(content.nRestartFilters) +
                      " filters are coefficients made at a sample rate of 48000 Hz, and the "
                      "sample rate set in Settings is now 96000 Hz: coefficients made for one "
                      "rate give other filters at the other.  The restart is no longer applied, "
                      "drawn or written to the coefficient file.\n\nRestart again from "
                      "coefficients or device data made at 96000 Hz, or set 48000 Hz again and "
                      "restart."});
        content.make();
        EXPECT_EQ(shown, at96);
        EXPECT_EQ(Values(doc->m_ModifiedResponse), modified96);
    }

    // A parameter file opened takes the curves of the last Draw away: the views show the
    // file's filter, and another rate draws it again at that rate, as Draw does.
    MakeDesign();
    Draw();
    std::ofstream(Path("other.par")) << "EQ-1, -6.000000, 100.000000, 5000.000000, No, Yes, 1\n";
    dialogs.requests.clear();
    dialogs.answers = {Path("other.par")};
    doc->OnFileOpenFilterParameterFile();
    ASSERT_EQ(shown.size(), 1u);
    const std::vector<std::vector<double>> fileAt96 = shown;
    const int nLoadsBefore = nLoads;
    ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
    EXPECT_EQ(nLoads, nLoadsBefore + 1);
    EXPECT_NE(shown, fileAt96);
    const std::vector<std::vector<double>> fileAt48 = shown;
    Draw();
    EXPECT_EQ(shown, fileAt48);
}

// An additive restart replaces the curves of a Draw in the filter views with its sections
// and the grids' active filters: a parameter file opened afterwards draws the restart again
// with the file's filters; another sample rate takes the sections away with the restart it
// drops, and the views show the grids' filters as Draw shows them.
TEST_F(RateChangeTest, AParameterFileAfterARestartLeavesTheRestartCurves)
{
    ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
    ASSERT_NO_FATAL_FAILURE(MakeDesign());
    dialogs.answers = {Path("restart.flt")};
    ASSERT_TRUE(doc->SaveFilterCoefficients(true));
    Draw();
    ASSERT_TRUE(doc->OnFileOpenCoefficientsForAdditiveRestart(Path("restart.flt")));
    doc->OnAdditiveRestartFromCoefficientFile();
    EXPECT_FALSE(doc->OnUpdateEditGraphicalMode(IFilterView::kDeleteFilters).bEnabled);

    std::ofstream(Path("other.par")) << "EQ-1, -6.000000, 100.000000, 5000.000000, No, Yes, 1\n";
    dialogs.requests.clear();
    dialogs.answers = {Path("other.par")};
    view.hints.clear();
    doc->OnFileOpenFilterParameterFile();
    EXPECT_EQ(view.hints, std::vector<int>{kHintRestartFilterViews});
    ASSERT_FALSE(doc->m_DrawnLabels.empty());
    EXPECT_EQ(doc->m_DrawnLabels.back(), "EQ-1");

    view.hints.clear();
    ASSERT_NO_FATAL_FAILURE(SetRateInSettings(96000));
    EXPECT_EQ(std::find(view.hints.begin(), view.hints.end(), int(kHintRestartFilterViews)),
              view.hints.end());
    EXPECT_NE(std::find(view.hints.begin(), view.hints.end(), int(kHintDrawFilters)),
              view.hints.end());
    EXPECT_EQ(doc->m_DrawnLabels, std::vector<std::string>{"EQ-1"});
}

// A calculated design whose filters a lower sample rate cannot design, drawn again at that
// rate: the filters the rate designs are drawn, the one it cannot is left out of the
// curves and the modified response and named with the rate it needs, as Draw does.
TEST_F(RateChangeTest, ACalculatedFilterTheNewRateCannotDesignIsLeftOutAndNamed)
{
    ASSERT_NO_FATAL_FAILURE(SetRateInSettings(96000));
    doc->m_FilterLists.RemoveAll();
    SetGrids(std::string(kDesignedLine) + "\n");
    SetCalculatedEQs(30000.0);
    doc->LoadCalculationResults();
    // The grid's fixed EQ-1, which the calculation keeps, and the calculated filters.
    ASSERT_EQ(doc->m_DrawnLabels, (std::vector<std::string>{"EQ-1", "EQ-100", "EQ-101"}));

    messages.texts.clear();
    ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
    EXPECT_EQ(doc->m_DrawnLabels, (std::vector<std::string>{"EQ-1", "EQ-100"}));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0].rfind("The calculated design was drawn without the filters "
                                      "below.  The sample rate set cannot design these "
                                      "filters:\n\nEQ-101: its Center Frequency of 30000 Hz",
                                      0),
              0u)
        << messages.texts[0];
    EXPECT_NE(messages.texts[0].find("above 60000 Hz"), std::string::npos) << messages.texts[0];
    for (const double level : Values(doc->m_ModifiedResponse))
        ASSERT_TRUE(std::isfinite(level));
}
