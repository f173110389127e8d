// Device data made for one chip or at one sample rate is applied only as that chip's data at
// that rate: every command that reads device data (open, read back into the grids, Add,
// Replace, additive restart) with data of the other chip of the same family, data made at
// another rate, and another rate set after it; the filter block read back into the grids and
// written back unedited; and the user's notes among the lines.
#include "device/DeviceDataChip.h"
#include "device/DeviceDataCommands.h"
#include "device/DeviceDataReadBack.h"
#include "device/DeviceDataRecords.h"
#include "device/DeviceDataText.h"
#include "device/FilterBlock.h"
#include "device/GenericDspHeader.h"
#include "device/QZX2410_Manager.h"
#include "document/ResponseCurves.h"
#include "filters/FilterParameterFile.h"

#include "loudness/DigitalSectionDesigner.h"
#include "loudness/QZX2202LoudnessManager.h"
#include "loudness/QZX2410_LoudnessManager.h"

#include "tests/device/ChipDataFixture.h"
#include "tests/device/CommandsFixture.h"
#include "tests/loudness/LoudnessFakes.h"
#include "tests/support/FilterTexts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace
{
using Cmd = CDeviceDataCommands;

// Seven filters (the QZX2201 takes the first six in output order, the QZX2202 all): a
// -3 dB dip 200 Hz wide at 1 kHz, an active low pass at 15 kHz, and five peaks.
const char kGrids[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                      "LPB-1, 15000.000000, Yes, 2\n"
                      "EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 3\n"
                      "EQ-3, -6.000000, 400.000000, 2500.000000, No, Yes, 4\n"
                      "EQ-4, 2.000000, 1000.000000, 5000.000000, No, Yes, 5\n"
                      "EQ-5, -2.000000, 50.000000, 60.000000, No, Yes, 6\n"
                      "EQ-6, 5.000000, 2000.000000, 9000.000000, No, Yes, 7\n";
// Seven filters 16000 Hz designs.
const char kLowGrids[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 1\n"
                         "LPB-1, 6000.000000, Yes, 2\n"
                         "EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 3\n"
                         "EQ-3, -6.000000, 400.000000, 2500.000000, No, Yes, 4\n"
                         "EQ-4, 2.000000, 1000.000000, 5000.000000, No, Yes, 5\n"
                         "EQ-5, -2.000000, 50.000000, 60.000000, No, Yes, 6\n"
                         "EQ-6, 5.000000, 500.000000, 7000.000000, No, Yes, 7\n";
// The chip data is made for and the other chip of its holder.
struct CChipPair
{
    EDeviceId made, selected;
    int nFilters; // the filters the data holds
    bool bTold;   // the data tells its chip, and the open says so
};
const CChipPair kChipPairs[] = {
    {kDeviceQZX2410, kDeviceQZX6060, 7, true},
    {kDeviceQZX6060, kDeviceQZX2410, 7, true},
    {kDeviceQZX2202, kDeviceQZX2201, 7, true},
    // Data of six filters is the QZX2201's and the QZX2202's alike.
    {kDeviceQZX2201, kDeviceQZX2202, 6, false},
};

std::string OpenedNotice(const std::string& path, const CChipPair& c)
{
    const std::string why = IsEq(c.made) ? "it holds a line of register 10, which only the "
                                           "QZX2202 has"
                                         : "its name ends in " + DataFileExtensionOf(c.made);
    return "The file \"" + path + "\" holds data of the " + DeviceNameOf(c.made) + " (" + why +
           "): it is read, restarted from and saved as data of the " + DeviceNameOf(c.made) +
           " while the " + DeviceNameOf(c.selected) +
           " is selected. Generate Device Data makes data of the " + DeviceNameOf(c.selected) +
           ", now selected, from the filter grids.";
}
} // namespace

// Data saved as one chip's (the QZX2410's ".EQ241X", the QZX6060's ".EQ606X", the QZX2202's
// seven filters) and opened while the other chip of the family is selected: it is the data
// of the chip it was made for, and the open says so. The additive restart applies the
// filters the data holds, in that chip's word order, all of them; read back into the grids
// (Replace, Add) it gives the filters it was made from; the grids' filters written back in
// place of its block leave it as it was; Save offers and writes its own file, which opens
// as the same data with its own chip selected.
TEST_F(ChipDataTest, DataOfTheOtherChipIsAppliedOnlyAsTheDataOfTheChipItWasMadeFor)
{
    for (const CChipPair& c : kChipPairs)
    {
        SCOPED_TRACE(std::string(DeviceNameOf(c.made)) + " data, " + DeviceNameOf(c.selected) +
                     " selected");
        SetGridsTo(kGrids);
        const std::vector<std::string> grids = GridTexts();
        const std::vector<CSection> sections = GridSections(c.nFilters);
        const std::string path = SaveDataOf(c.made, "made");
        const std::string file = ReadFileBytes(path);

        Open(c.selected, path);
        EXPECT_EQ(Said(), c.bTold ? std::vector<std::string>{OpenedNotice(path, c)}
                                  : std::vector<std::string>{});
        ASSERT_EQ(JoinDeviceDataLines(Data()), file);

        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        ExpectSameSections(TakeRestartSections(), sections);
        EXPECT_EQ(restartCurves, c.nFilters);

        doc->m_FilterLists.RemoveAll();
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        // The QZX2201's data holds the first six in output order: all but EQ-6.
        std::vector<std::string> expected = grids;
        if (c.nFilters == 6)
            expected.erase(std::find_if(expected.begin(), expected.end(),
                                        [](const std::string& text)
                                        { return text.rfind("EQ-6,", 0) == 0; }));
        const std::vector<std::string> back = GridTexts();
        EXPECT_EQ(back, expected);
        commands->Execute(Cmd::kAddDeviceDataToGrid);
        EXPECT_EQ(GridTexts().size(), 2 * back.size());
        // The data's filters beside the same filters: numbered apart, and told.
        ExpectNumberedApart(Said());
        commands->Execute(Cmd::kReplaceGridWithDeviceData);

        const std::vector<std::string> before = Text();
        commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(Said(), std::vector<std::string>{});

        // Saved (the QZX6060 saves as) to its own file.
        Answer(path);
        commands->Execute(Cmd::kSaveDeviceData);
        for (const CFileDialogRequest& request : dialogs.requests)
            EXPECT_EQ(request.defaultExtension, DataFileExtensionOf(c.made));
        const std::vector<std::string> saved = SplitDeviceDataText(ReadFileBytes(path));
        EXPECT_EQ(std::vector<std::string>(saved.begin() + 1, saved.end()),
                  std::vector<std::string>(before.begin() + 1, before.end()));
        Said();
        Forget();
        Open(c.made, path);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        ExpectSameSections(RestartSections(), sections);

        // Another rate set after the restart from the other chip's data: the restart is
        // dropped; the data, made at 48 kHz, then gives no restart and takes no block, and
        // its filters come into the grids (Replace, Add) designed at 96 kHz.
        Open(c.selected, path);
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        ASSERT_EQ(RestartSections().size(), sections.size());
        Said();
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(96000));
        const std::vector<std::string> dropped = Said();
        ASSERT_EQ(dropped.size(), 1u);
        EXPECT_EQ(dropped[0].rfind("The additive restart was dropped: its " +
                                       std::to_string(c.nFilters) +
                                       " filters are coefficients "
                                       "made at a sample rate of 48000 Hz, and the sample rate "
                                       "set in Settings is now 96000 Hz",
                                   0),
                  0u)
            << dropped[0];
        EXPECT_TRUE(doc->m_RestartDenominators.IsEmpty());
        EXPECT_EQ(restartCurves, 0);
        doc->m_FilterLists.RemoveAll();
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        const std::vector<CSection> read = GridSections(c.nFilters);
        commands->Execute(Cmd::kAddDeviceDataToGrid);
        EXPECT_EQ(int(GridTexts().size()), 2 * c.nFilters);
        ExpectNumberedApart(Said());
        SetGridsTo(kGrids);
        ExpectSameSections(read, GridSections(c.nFilters));
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        const std::vector<std::string> data = Text();
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
        EXPECT_TRUE(doc->m_RestartDenominators.IsEmpty());
        EXPECT_EQ(Text(), data);
        const std::vector<std::string> refused = Said();
        ASSERT_EQ(refused.size(), 2u);
        EXPECT_EQ(refused[0].rfind("The additive restart was not made.  The device data is for a "
                                   "sample rate of 48 kHz",
                                   0),
                  0u);
        EXPECT_EQ(refused[1].rfind("The device data was left as it was.  The device data is for a "
                                   "sample rate of 48 kHz",
                                   0),
                  0u);
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(48000));
        Forget();
    }
}

// A file whose name ends as one chip's data does and whose NAME line names a file of the
// other chip's data does not tell which order its words are in: it is refused, naming both
// chips, and the data in hand stays. A name of neither chip leaves the NAME line to tell.
TEST_F(ChipDataTest, AFileWhoseNameAndNameLineNameBothChipsIsRefused)
{
    SetGridsTo(kGrids);
    const std::string made = SaveDataOf(kDeviceQZX2410, "made");
    const std::string renamed = Path("renamed.EQ606X");
    std::ofstream(renamed, std::ios::binary) << ReadFileBytes(made);
    family->m_DataLines = {"kept\r\n"};
    for (const EDeviceId selected : {kDeviceQZX2410, kDeviceQZX6060})
    {
        Open(selected, renamed);
        EXPECT_EQ(Said(), std::vector<std::string>{
                              "The file \"" + renamed +
                              "\" was not opened: its name ends in .EQ606X, the ending of data "
                              "of the QZX6060, and its NAME line names \"" +
                              made +
                              "\", data of the QZX2410; the two chips take the five words of a "
                              "section in other orders, and the file does not tell which order "
                              "its words are in.  Give it the ending of the chip it was made "
                              "for."});
        EXPECT_EQ(family->m_DataLines, std::vector<std::string>{"kept\r\n"});
    }
    const std::string other = Path("renamed.txt");
    std::ofstream(other, std::ios::binary) << ReadFileBytes(made);
    Open(kDeviceQZX6060, other);
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_EQ(family->DataDevice(), kDeviceQZX2410);
}

// Device data is written only under a name its own chip's data has: a name ending as another
// chip's data does would be read as that data, and data of the QZX2410 or the QZX6060 under a
// name of neither would be read as the data of the chip selected when it is opened. Refused,
// naming the chips, with nothing written; any other name is written.
TEST_F(ChipDataTest, DataIsSavedOnlyUnderANameOfItsOwnChip)
{
    SetGridsTo(kGrids);
    const std::string kOtherData = ", which would be read as that data";
    const std::string kNoChip = " does not tell which chip it was made for, and the QZX2410 and "
                                "the QZX6060 take the five words of a section in other orders";
    const struct
    {
        EDeviceId made;
        const char* name;
        std::string why; // empty: written
    } cases[] = {
        {kDeviceQZX2410, "x.EQ606X",
         "a name ending in .EQ606X is one of data of the QZX6060" + kOtherData},
        {kDeviceQZX2410, "x.eq",
         "a name ending in .eq is one of data of the QZX2201 and QZX2202" + kOtherData},
        {kDeviceQZX6060, "x.eq241x",
         "a name ending in .eq241x is one of data of the QZX2410" + kOtherData},
        {kDeviceQZX6060, "x.txt", "a name that does not end in .EQ606X" + kNoChip},
        {kDeviceQZX2410, "x", "a name that does not end in .EQ241X" + kNoChip},
        {kDeviceQZX2201, "x.EQ241X",
         "a name ending in .EQ241X is one of data of the QZX2410" + kOtherData},
        {kDeviceQZX2202, "x.EQ606X",
         "a name ending in .EQ606X is one of data of the QZX6060" + kOtherData},
        {kDeviceQZX2410, "x.EQ241X", ""},
        {kDeviceQZX6060, "x.eq606x", ""},
        {kDeviceQZX2202, "x.EQ", ""},
        {kDeviceQZX2201, "x.txt", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(DeviceNameOf(c.made)) + " as " + c.name);
        Forget();
        device.id = c.made;
        commands->Execute(Cmd::kGenerateDeviceData);
        const std::string path = Path(c.name);
        std::filesystem::remove(path);
        Answer(path);
        Said();
        EXPECT_EQ(commands->OnFileSaveAsDeviceData(), c.why.empty());
        if (c.why.empty())
        {
            EXPECT_EQ(Said(), std::vector<std::string>{});
            EXPECT_TRUE(std::filesystem::exists(path));
            continue;
        }
        EXPECT_EQ(Said(),
                  std::vector<std::string>{"The device data was not written to \"" + path +
                                           "\": it was made for the " + DeviceNameOf(c.made) +
                                           ", and " + c.why + ".  Save it under a name ending in " +
                                           DataFileExtensionOf(c.made) + "."});
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

// Data made at 22050 Hz (its Sample Rate line says 22 K Hz) at 16000 Hz: it opens, its
// parameter lines give the grids their filters designed at 16000 Hz (Replace and Add), and
// neither the additive restart nor the grids' block written in place of its own takes it:
// its words would be other filters. With 22050 Hz set again both go on; set to 16000 Hz
// after the restart, the restart's filters are dropped, and said to be: not drawn, not in the
// modified response (which then applies the grids' filters alone), not in the coefficient
// file.
TEST_F(ChipDataTest, DataMadeAtAnotherRateIsNeverAppliedAtTheRateSet)
{
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(22050));
        SetGridsTo(kLowGrids);
        const int n = id == kDeviceQZX2201 ? 6 : 7;
        const std::vector<CSection> at22050 = GridSections(n);
        const std::string path = SaveDataOf(id, "made at 22050");
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(16000));
        const std::vector<CSection> at16000 = GridSections(n);

        Open(id, path);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        const std::vector<std::string> opened = Data();
        doc->m_FilterLists.RemoveAll();
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        ExpectSameSections(GridSections(n), at16000);
        commands->Execute(Cmd::kAddDeviceDataToGrid);
        EXPECT_EQ(int(GridTexts().size()), 2 * n);
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        Said();

        const std::vector<double> modified = Values(doc->m_ModifiedResponse);
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
        const std::string rates = ".  The device data is for a sample rate of 22 kHz, as its "
                                  "Sample Rate line says, and the sample rate set in Settings is "
                                  "16000 Hz: coefficients made for one rate give other filters at "
                                  "the other.\n\nSet the data's sample rate in Settings, or "
                                  "generate device data at 16000 Hz from the filter grids.";
        EXPECT_EQ(Said(), (std::vector<std::string>{"The additive restart was not made" + rates,
                                                    "The device data was left as it was" + rates}));
        EXPECT_TRUE(doc->m_RestartDenominators.IsEmpty());
        EXPECT_EQ(Values(doc->m_ModifiedResponse), modified);
        EXPECT_EQ(Data(), opened);

        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(22050));
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        ExpectSameSections(RestartSections(), at22050);
        EXPECT_EQ(restartCurves, n);

        // Another rate after the restart: dropped and told.
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(16000));
        EXPECT_EQ(Said(), std::vector<std::string>{
                              "The additive restart was dropped: its " + std::to_string(n) +
                              " filters are coefficients made at a sample rate of 22050 Hz, "
                              "and the sample rate set in Settings is now 16000 Hz: "
                              "coefficients made for one rate give other filters at the "
                              "other.  The restart is no longer applied, drawn or written to "
                              "the coefficient file.\n\nRestart again from coefficients or "
                              "device data made at 16000 Hz, or set 22050 Hz again and "
                              "restart."});
        EXPECT_TRUE(doc->m_RestartDenominators.IsEmpty());
        EXPECT_EQ(restartCurves, 0);
        // The grids' filters, applied beside the restart, stay: the views show them as Draw
        // shows them.
        const std::vector<double> afterDrop = Values(doc->m_ModifiedResponse);
        EXPECT_NE(afterDrop, Values(MagnitudeDb(doc->m_RawResponse)));
        doc->OnViewDrawFilters();
        EXPECT_EQ(Values(doc->m_ModifiedResponse), afterDrop);
        // The coefficient file holds the grids' n filters, nothing of the restart: its title,
        // two headings and a row of b and one of a per filter.
        Answer(Path("after.flt"));
        ASSERT_TRUE(doc->SaveFilterCoefficients(true));
        EXPECT_EQ(SplitDeviceDataText(ReadFileBytes(Path("after.flt"))).size(),
                  std::size_t(2 * n + 3));
        Forget();
    }
}

// Sixteen filters of five kinds sharing output orders (EQ-1, EQ-3, EQ-7, BS-1 and LPB-1 of
// order 5 among them), as a design can give them.
const char kSharedOrderGrids[] = "EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 5\n"
                                 "EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 3\n"
                                 "EQ-3, -6.000000, 400.000000, 2500.000000, No, Yes, 5\n"
                                 "EQ-4, 2.000000, 1000.000000, 5000.000000, No, Yes, 1\n"
                                 "EQ-5, -2.000000, 50.000000, 60.000000, No, Yes, 7\n"
                                 "EQ-6, 5.000000, 2000.000000, 9000.000000, No, Yes, 2\n"
                                 "EQ-7, -1.000000, 300.000000, 3000.000000, No, Yes, 5\n"
                                 "EQ-8, 1.500000, 500.000000, 7000.000000, No, Yes, 3\n"
                                 "EQ-9, -2.500000, 80.000000, 400.000000, No, Yes, 8\n"
                                 "EQ-10, 3.000000, 600.000000, 12000.000000, No, Yes, 6\n"
                                 "LPB-1, 15000.000000, Yes, 5\n"
                                 "HPB-1, 40.000000, Yes, 1\n"
                                 "TS-1, 2.000000, 5000.000000, Yes, 3\n"
                                 "BS-1, 3.000000, 90.000000, Yes, 5\n"
                                 "TS-2, -2.000000, 8000.000000, Yes, 2\n"
                                 "BS-2, -3.000000, 150.000000, Yes, 8\n";

// A filter joined by hand to another line of the data: to the section line, to a note, to the
// Sample Rate line without a blank, to a register line's text (which the joined filter keeps
// from reading whole: it programs nothing), to a setting's.
struct CJoin
{
    const char* what;
    const char* eqBefore;     // the text before the filter in QZX2201/QZX2202 data
    const char* familyBefore; // in QZX2410/QZX6060 data; null: as eqBefore
    const char* marker;       // between the text and the filter
    const char* replaces;     // the line the joined line stands in place of; null: a new line
    const char* kept;         // what of the text stays; null: the text as it was
};
const CJoin kJoins[] = {
    {"nothing", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"the section line", "!# Filter Parameters", nullptr, " ", "!# Filter Parameters", nullptr},
    {"a note", "! woofer rev. B ", nullptr, "!# ", nullptr, nullptr},
    {"the Sample Rate line", "! Sample Rate         : 48 K Hz", nullptr, "!#",
     "! Sample Rate         : 48 K Hz", nullptr},
    {"a first bank register line", "0F 0FE5E7 E0E21D 0F7CB9 E0E21D 0F62A0",
     "34 00800000 FF800000 00400000 FFC00000 00000000", "!# ", nullptr, "! "},
    {"a second bank register line", "18 0FE5E7 E0E21D 0F7CB9 E0E21D 0F62A0",
     "5A 00800000 FF800000 00400000 FFC00000 00000000", "!# ", nullptr, "! "},
    {"a setting", "4 -6.0 Volume", "! Channel Number 1", "!#", "4 -6.0 Volume", "! "},
};

// Device data read back into the grids and the grids' filters written back in its place,
// nothing edited (Replace Filter Parameters Grid Data with QZX2xxx Data, then Replace
// QZX2xxx Data with Data from the Filter Parameters Grid), is the same data, however often,
// on every chip, whatever the output orders: filters of one order keep their order. For
// data to which a filter was joined by hand the first cycle puts the filter on a line of its
// own, under its own label, and keeps the text before it once where it stood; a text that
// alone would program the chip becomes a note ("! " in front), so that the data never
// programs what it did not: the restart takes as many sections, and the rate stays said.
// From then on nothing changes.
TEST_F(ChipDataTest, AReplaceCycleWithNothingEditedChangesNothing)
{
    const char kFilter[] = "EQ-9, -3.500000, 200.000000, 1000.000000, No, Yes, 8\r\n";
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
        for (const char* grids : {kFiveGrids, kSharedOrderGrids})
            for (const CJoin& join : kJoins)
            {
                const bool bJoined = join.eqBefore != nullptr;
                if (bJoined && grids == kSharedOrderGrids)
                    continue;
                SCOPED_TRACE(std::string(DeviceNameOf(id)) + ", a filter joined to " + join.what +
                             (grids == kSharedOrderGrids ? ", shared orders" : ""));
                const bool bEq = IsEq(id);
                const std::string before = !bJoined                    ? ""
                                           : bEq || !join.familyBefore ? join.eqBefore
                                                                       : join.familyBefore;
                SetGridsTo(grids);
                const std::string path = SaveDataOf(id, "cycled");
                std::vector<std::string> lines = SplitDeviceDataText(ReadFileBytes(path));
                if (bJoined)
                {
                    // As an editor can leave it.
                    const std::string joined = before + join.marker + kFilter;
                    const std::string replaced =
                        join.replaces ? (bEq || !join.familyBefore ? join.replaces : before) : "";
                    const auto at = std::find(lines.begin(), lines.end(), replaced + "\r\n");
                    if (join.replaces)
                    {
                        ASSERT_NE(at, lines.end());
                        *at = joined;
                    }
                    else
                        lines.insert(lines.begin() + 2, joined);
                    std::ofstream(path, std::ios::binary) << JoinDeviceDataLines(lines);
                }
                Open(id, path);
                Said();
                doc->m_FilterLists.RemoveAll();
                commands->Execute(Cmd::kReplaceGridWithDeviceData);
                const std::vector<std::string> read = GridTexts();
                const int nFilters = int(read.size());
                if (bJoined)
                {
                    EXPECT_EQ(std::count_if(read.begin(), read.end(),
                                            [](const std::string& text)
                                            { return text.rfind("EQ-9, ", 0) == 0; }),
                              1);
                }
                // One section of each filter the data holds, up to the chip's registers: the
                // joined filter's too once it is in the block, and none from the text before.
                const std::size_t nSections = std::min(
                    std::size_t(nFilters), std::size_t(bEq ? RegisterCountOf(id == kDeviceQZX2202)
                                                           : CQZX2410_Manager::kMaxSections));
                std::vector<std::string> previous = Text();
                std::vector<std::string> previousGrids = read;
                for (int cycle = 0; cycle < 3; ++cycle)
                {
                    SCOPED_TRACE(cycle);
                    doc->m_FilterLists.RemoveAll();
                    commands->Execute(Cmd::kReplaceGridWithDeviceData);
                    if (!bJoined || cycle > 1)
                    {
                        EXPECT_EQ(GridTexts(), previousGrids);
                    }
                    previousGrids = GridTexts();
                    EXPECT_EQ(previousGrids.size(), read.size());
                    commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
                    ASSERT_TRUE(HasFilterParameterSection(Data()));
                    if (!bJoined || cycle > 0)
                    {
                        EXPECT_EQ(Text(), previous);
                    }
                    previous = Text();
                    EXPECT_EQ(ClaimedSampleRateKHz(Data()), std::optional<long>(48));
                    Said();
                    commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
                    EXPECT_EQ(TakeRestartSections().size(), nSections);
                    EXPECT_EQ(GridTexts().size(), std::size_t(nFilters));
                }
                if (bJoined)
                {
                    const std::string kept = std::string(join.kept ? join.kept : "") + before;
                    EXPECT_EQ(std::count(previous.begin(), previous.end(), kept + "\r\n"), 1)
                        << kept;
                }
                Said();
                Forget();
            }
}

// Lines the user added that begin with a number, or with a register's name, but do not
// read whole as register lines are notes: the data opens with them, no word is read from
// them, Replace keeps them where they are and every save writes them back as they are.
// Those that begin as the chip's register lines do, a register name of the chip followed by
// coefficient words, are named when the data opens and by every command that leaves them
// out: a mistyped word programs nothing. "150 Hz port tuning", "15 inch woofer", "19 inch
// rack, 2 units", "4 ohm woofer", "5A Hz" and longer notes after a register's number, one of
// whose words happens to be of hexadecimal digits ("15 dB pad on the tweeter"), are never
// named.
TEST_F(ChipDataTest, LinesThatDoNotReadWholeAsRegisterLinesAreNotes)
{
    const char* const kNotes[] = {
        "150 Hz port tuning",
        "100 W amplifier",
        "4 ohm woofer",
        "15 inch woofer",
        "19 inch rack, 2 units",
        "13 010000 010111 010222",
        "0A nan E046D6 0FFF5A E046D6 0FFF3E",
        "21 000000 0x1234 000000 000000 000000",
        "34 00800000 nan 00800000 00800000 00800000",
        "5A Hz",
        "15 dB pad on the tweeter",
        "13 inch woofer, 8 ohm, sealed box of 40 l",
        "34 Hz port, see drawing A 12",
        "4F Face plate",
    };
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        SetGridsTo(kGrids);
        const std::string plain = SaveDataOf(id, "plain");
        Open(id, plain);
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        const std::vector<CSection> sections = RestartSections();
        ASSERT_FALSE(sections.empty());
        Forget();

        // Five notes from line 10 on, before the section line, and the others at the end.
        std::vector<std::string> lines = SplitDeviceDataText(ReadFileBytes(plain));
        std::vector<std::string> notes;
        for (const char* note : kNotes)
            notes.push_back(std::string(note) + "\r\n");
        lines.insert(lines.end(), notes.begin() + 5, notes.end());
        lines.insert(lines.begin() + 9, notes.begin(), notes.begin() + 5);
        const std::string path = Path("noted") + DataFileExtensionOf(id);
        std::ofstream(path, std::ios::binary) << JoinDeviceDataLines(lines);

        Open(id, path);
        const bool bFamily = id == kDeviceQZX2410 || id == kDeviceQZX6060;
        const std::vector<std::string> told = Said();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind("These lines begin with a register name of the ", 0), 0u)
            << told[0];
        for (const char* note : kNotes)
        {
            const std::string text = note;
            const bool bRegisterLike =
                bFamily ? text == kNotes[8]
                        : text == kNotes[5] || text == kNotes[6] || text == kNotes[7];
            EXPECT_EQ(told[0].find(std::string("(\"") + note + "\")") != std::string::npos,
                      bRegisterLike)
                << note;
        }
        ASSERT_EQ(Data(), lines);
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        const std::vector<std::string> restart = Said();
        EXPECT_EQ(restart.size(), 1u);
        EXPECT_TRUE(Names(restart,
                          "The additive restart leaves out these lines, which begin with a "
                          "register name of the ",
                          told[0].substr(told[0].find(':', told[0].find("nothing")))));
        ExpectSameSections(TakeRestartSections(), sections);

        doc->m_FilterLists.RemoveAll();
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
        EXPECT_EQ(Text(), lines);
        Said();
        Answer(path);
        commands->Execute(Cmd::kSaveDeviceData);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        const std::vector<std::string> saved = SplitDeviceDataText(ReadFileBytes(path));
        for (const std::string& note : notes)
            EXPECT_EQ(std::count(saved.begin(), saved.end(), note), 1) << note;
        Forget();
    }
}

// The DSP header holds coefficient words and says nothing of the rate they were designed
// at: generated at 48000 Hz, it is not saved while 16000 Hz is set (its words would be other
// filters there), and the message names both rates; at 48000 Hz again, or generated anew at
// 16000 Hz, it is saved.
TEST_F(ChipDataTest, TheDspHeaderIsSavedOnlyAtTheRateItWasGeneratedAt)
{
    SetGridsTo(kLowGrids);
    device.id = kDeviceDsp;
    commands->Execute(Cmd::kDspGenerateHeaderFile);
    const std::vector<std::string> at48000 = header.m_HeaderLines;
    ASSERT_NO_FATAL_FAILURE(SetRateInSettings(16000));
    Said();
    const std::string path = Path("speaker.h");
    Answer(path);
    commands->Execute(Cmd::kDspSaveAsHeaderFile);
    EXPECT_EQ(Said(), std::vector<std::string>{
                          "The DSP header was not saved.  Its coefficients were generated at a "
                          "sample rate of 48000 Hz, and the sample rate set in Settings is 16000 "
                          "Hz: coefficients made for one rate give other filters at the "
                          "other.\n\nGenerate the .h file again at 16000 Hz, or set 48000 Hz "
                          "again in Settings."});
    EXPECT_FALSE(std::filesystem::exists(path));

    for (const int nRate : {48000, 16000})
    {
        SCOPED_TRACE(nRate);
        ASSERT_NO_FATAL_FAILURE(SetRateInSettings(nRate));
        if (nRate == 16000)
            commands->Execute(Cmd::kDspGenerateHeaderFile);
        Answer(path);
        commands->Execute(Cmd::kDspSaveAsHeaderFile);
        EXPECT_EQ(Said(), std::vector<std::string>{});
        EXPECT_EQ(SplitDeviceDataText(ReadFileBytes(path)), header.m_HeaderLines);
        EXPECT_EQ(header.m_HeaderLines == at48000, nRate == 48000);
    }
}

namespace
{
// The ways a register line ("13 1041F8 E278B3 0EECFD E278B3 0F62A0") comes back from a text
// editor damaged.
struct CDamage
{
    const char* what;
    std::string (*apply)(const std::string& line);
};
const CDamage kDamages[] = {
    {"a word lost", [](const std::string& line) { return line.substr(0, line.rfind(' ')); }},
    {"tabs",
     [](const std::string& line)
     {
         std::string tabbed = line;
         std::replace(tabbed.begin(), tabbed.end(), ' ', '\t');
         return tabbed;
     }},
    {"one word", [](const std::string& line) { return line.substr(0, line.find(' ', 3)); }},
    {"a word that is no word",
     [](const std::string& line)
     {
         std::string typo = line;
         typo[line.find(' ', line.find(' ', 3) + 1) + 1] = 'G';
         return typo;
     }},
    {"two blanks",
     [](const std::string& line)
     {
         std::string spaced = line;
         spaced.insert(line.find(' ', 3), " ");
         return spaced;
     }},
};

} // namespace

// A register line that a text editor damaged (a word lost, its blanks turned into tabs, one
// word left, a word that is no word, two blanks) at several registers of each chip: the data
// opens as written, and every command that reads it (open, the additive restart, Replace
// Filter Parameters Grid Data with QZX2xxx Data, Add, Replace QZX2xxx Data with Data from the
// Filter Parameters Grid, the loudness merge) names the line, by its text line and its text,
// and says that it programs nothing: the restart takes one section fewer, never in silence.
TEST_F(ChipDataTest, ADamagedRegisterLineIsNamedByEveryCommandThatReadsTheData)
{
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202, kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        const bool bEq = IsEq(id);
        SetGridsTo(kFiveGrids);
        const std::string path = SaveDataOf(id, "whole");
        std::vector<std::string> lines = SplitDeviceDataText(ReadFileBytes(path));
        if (!bEq)
            lines.insert(lines.end(), std::begin(kFamilyRegisterLines),
                         std::end(kFamilyRegisterLines));
        std::ofstream(path, std::ios::binary) << JoinDeviceDataLines(lines);
        Open(id, path);
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheAddedRegisterLinesNamed(Said(), lines, id));
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        const std::size_t nSections = RestartSections().size();
        ASSERT_EQ(nSections, bEq ? 5u : 8u);
        Forget();

        // A register of each bank, row or place: the first, one within, the last written.
        const std::vector<std::string> registers =
            bEq ? std::vector<std::string>{"0A", "0C", "13", "15", "17"}
                : std::vector<std::string>{"34", "3A", "4F"};
        for (const std::string& reg : registers)
            for (const CDamage& damage : kDamages)
            {
                SCOPED_TRACE(reg + ", " + damage.what);
                std::vector<std::string> damaged = lines;
                const auto at = std::find_if(damaged.begin(), damaged.end(),
                                             [&](const std::string& line)
                                             { return line.rfind(reg + " ", 0) == 0; });
                ASSERT_NE(at, damaged.end());
                const std::string text = damage.apply(at->substr(0, at->size() - 2));
                *at = text + "\r\n";
                const std::string line = "(\"" + text + "\")";
                const std::string numbered =
                    "line " + std::to_string(at - damaged.begin() + 1) + " " + line;
                const std::string damagedPath = Path("damaged") + DataFileExtensionOf(id);
                std::ofstream(damagedPath, std::ios::binary) << JoinDeviceDataLines(damaged);
                const std::string of = std::string(" with a register name of the ") +
                                       (bEq                    ? "QZX2201/QZX2202"
                                        : id == kDeviceQZX6060 ? "QZX606X"
                                                               : "QZX241X");

                Open(id, damagedPath);
                EXPECT_TRUE(Names(Said(), "These lines begin" + of, numbered));
                ASSERT_EQ(Data(), damaged);

                commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
                EXPECT_TRUE(Names(Said(),
                                  "The additive restart leaves out these lines, which begin" + of,
                                  numbered));
                const bool bRead = !bEq || reg[0] == '1';
                EXPECT_EQ(TakeRestartSections().size(), nSections - (bRead ? 1 : 0));

                const std::string readBack =
                    "Reading the device data back into the grids leaves out these lines, which "
                    "begin" +
                    of;
                commands->Execute(Cmd::kReplaceGridWithDeviceData);
                EXPECT_TRUE(Names(Said(), readBack, numbered));
                commands->Execute(Cmd::kAddDeviceDataToGrid);
                EXPECT_TRUE(Names(Said(), readBack, numbered));
                commands->Execute(Cmd::kReplaceGridWithDeviceData);
                Said();

                commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
                EXPECT_TRUE(Names(
                    Said(), "The new filter block leaves out these lines, which begin" + of, line));
                const std::vector<std::string> replaced = Text();
                EXPECT_EQ(std::count(replaced.begin(), replaced.end(), text + "\r\n"), 1);

                // The QZX2202's loudness goes into no data of the QZX2201: left out, and told.
                MergeLoudnessInto(Data(), id);
                EXPECT_TRUE(id == kDeviceQZX2201
                                ? Names(Said(), "The loudness lines of ",
                                        "were left out of the device data: it is data of the "
                                        "QZX2201")
                                : Names(Said(),
                                        "Merging the loudness lines into the device data leaves "
                                        "out these lines, which begin" +
                                            of,
                                        line));
                Forget();
            }
    }
}

// QZX2201/QZX2202 data written by hand: the section, filter lines of one output order and a
// note, no register lines yet, with a filter of a lower order of a kind the lists collect
// after them. The first Replace cycle writes the block (the lower order first, then the
// filters of one order as the lists collect them, their register lines after them); from
// then on nothing changes, however often: no filter of one order changes places with
// another, nor do their register words.
TEST_F(ChipDataTest, HandWrittenDataSettlesAfterTheFirstReplaceCycle)
{
    const std::vector<std::string> written = {
        "! made by hand\r\n",
        "!# Filter Parameters\r\n",
        "!# EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 2\r\n",
        "!# EQ-2, 4.000000, 100.000000, 150.000000, No, Yes, 2\r\n",
        "! port tuned to 40 Hz\r\n",
        "!# EQ-3, -6.000000, 400.000000, 2500.000000, No, Yes, 2\r\n",
        "!# TS-1, 2.000000, 5000.000000, Yes, 1\r\n",
        "!# HPB-1, 40.000000, Yes, 2\r\n",
        "4 -6.0 Volume\r\n",
        "5 0.0 Treble\r\n",
        "6 0.0 Bass\r\n",
        "7 -12.0 Mixer1\r\n",
        "$8 -70.0 Mixer2\r\n",
    };
    for (const EDeviceId id : {kDeviceQZX2201, kDeviceQZX2202})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        const std::string path = Path("hand.eq");
        std::ofstream(path, std::ios::binary) << JoinDeviceDataLines(written);
        Open(id, path);
        ASSERT_EQ(Said(), std::vector<std::string>{});
        std::vector<std::string> previous;
        for (int cycle = 0; cycle < 4; ++cycle)
        {
            SCOPED_TRACE(cycle);
            doc->m_FilterLists.RemoveAll();
            commands->Execute(Cmd::kReplaceGridWithDeviceData);
            EXPECT_EQ(GridTexts().size(), 5u);
            commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
            if (cycle > 0)
            {
                EXPECT_EQ(Text(), previous);
            }
            previous = Text();
        }
        EXPECT_EQ(Said(), std::vector<std::string>{});
        Forget();
    }
}

// Filters of one label number that the sample rate cannot design, read back into the grids,
// are named by the labels the grids show once they are numbered apart, after the message
// that numbers them apart: not twice by the label they shared in the data.
TEST_F(ChipDataTest, FiltersTheRateCannotDesignAreNamedByTheirLabelsNumberedApart)
{
    const std::vector<std::string> written = {
        "!# Filter Parameters\r\n",
        "!# LPB-1, 30000.000000, No, 1\r\n",
        "!# LPB-1, 26000.000000, No, 2\r\n",
        "!# EQ-1, -3.000000, 200.000000, 1000.000000, No, Yes, 3\r\n",
        "4 -6.0 Volume\r\n",
    };
    const std::string path = Path("shared.eq");
    std::ofstream(path, std::ios::binary) << JoinDeviceDataLines(written);
    for (const Cmd::ECommand command : {Cmd::kReplaceGridWithDeviceData, Cmd::kAddDeviceDataToGrid})
    {
        doc->m_FilterLists.RemoveAll();
        Open(kDeviceQZX2201, path);
        ASSERT_EQ(Said(), std::vector<std::string>{});
        commands->Execute(command);
        ASSERT_EQ(doc->m_FilterLists.m_LowPass_BFilters.GetSize(), 2);
        EXPECT_EQ(doc->m_FilterLists.m_LowPass_BFilters.GetAt(1)->GetLabel(), "LPB-2");
        const std::vector<std::string> said = Said();
        ASSERT_EQ(said.size(), 2u);
        EXPECT_EQ(said[0].rfind("Filters of one kind had the same label number", 0), 0u) << said[0];
        EXPECT_EQ(said[1].rfind("These filters were taken as they are written", 0), 0u) << said[1];
        EXPECT_NE(said[1].find("\nLPB-1: "), std::string::npos) << said[1];
        EXPECT_NE(said[1].find("\nLPB-2: "), std::string::npos) << said[1];
        Forget();
    }
}

// A word line of QZX2410/QZX6060 data that no entry holds (a person's, named) keeps its place
// among the lines Replace QZX2xxx Data with Data from the Filter Parameters Grid keeps: the new
// block goes after it. Kept after the block, the block's last entry read it as a sixth word,
// so that the chip read that entry no more, and the next Replace took it away with the entry.
TEST_F(ChipDataTest, AWordLineOfNoEntryKeepsItsPlaceThroughReplace)
{
    const std::string kStray = " FF 81 AA 27\r\n";
    const std::vector<std::string> kData = {
        "!# Filter Parameters\r\n",
        "!# HPB-2, 25.000000, Yes, 4\r\n",
        "!# HPB-1, 35.000000, Yes, 4\r\n",
        "!# EQ-3, -1.250000, 80.000000, 900.000000, Yes, Yes, 5\r\n",
        "!# EQ-1, -2.000000, 100.000000, 300.000000, No, Yes, 5\r\n",
        "!# BS-1, 3.500000, 200.000000, Yes, 10\r\n",
        kStray};
    for (const EDeviceId id : {kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        const std::string path = Path("stray") + DataFileExtensionOf(id);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(kData);
        Open(id, path);
        Said();
        commands->Execute(Cmd::kReplaceGridWithDeviceData);
        const std::size_t nFilters = GridTexts().size();
        ASSERT_EQ(nFilters, 5u);
        Said();
        std::vector<std::string> previous;
        for (int cycle = 0; cycle < 3; ++cycle)
        {
            SCOPED_TRACE(cycle);
            commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
            const std::vector<std::string> said = Said();
            const std::vector<std::string> text = Text();
            // Kept once, and named as a line that programs nothing.
            ASSERT_EQ(std::count(text.begin(), text.end(), kStray), 1);
            const std::size_t at =
                std::size_t(std::find(text.begin(), text.end(), kStray) - text.begin());
            EXPECT_TRUE(std::any_of(said.begin(), said.end(),
                                    [&](const std::string& s) {
                                        return s.find("line " + std::to_string(at + 1) +
                                                      " (\" FF 81 AA 27\")") != std::string::npos;
                                    }))
                << (said.empty() ? "" : said[0]);
            // Every filter's entry is one the chip reads.
            commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
            EXPECT_EQ(TakeRestartSections().size(), nFilters);
            Said();
            if (cycle > 0)
            {
                EXPECT_EQ(text, previous);
            }
            previous = text;
            commands->Execute(Cmd::kReplaceGridWithDeviceData);
            ASSERT_EQ(GridTexts().size(), nFilters);
            Said();
        }
        Forget();
    }
}

// QZX2410/QZX6060 data of two channels, each its entries under its channel line, programs each
// audio channel of the chip with its own: the additive restart applies the first channel's (it
// applied every filter twice in series, -3 dB becoming -6 dB), the open names the second
// channel's line and what each command takes, and Replace QZX2xxx Data with Data from the
// Filter Parameters Grid writes the grids' filters for both channels (channel 2 was gone in
// silence), again and again alike.
TEST_F(ChipDataTest, DataOfTwoChannelsProgramsEachAndTheRestartTakesTheFirst)
{
    const std::string kSecond = "! Channel Number 2\r\n";
    for (const EDeviceId id : {kDeviceQZX2410, kDeviceQZX6060})
    {
        SCOPED_TRACE(DeviceNameOf(id));
        SetGridsTo(kFiveGrids);
        const std::vector<CSection> generated = GridSections(5);
        std::vector<std::string> lines = SplitDeviceDataText(ReadFileBytes(SaveDataOf(id, "two")));
        const auto first = std::find(lines.begin(), lines.end(), "Q1\r\n");
        ASSERT_NE(first, lines.end());
        const std::vector<std::string> entries(first, lines.end());
        ASSERT_EQ(entries.size(), 30u);
        lines.push_back(kSecond);
        lines.insert(lines.end(), entries.begin(), entries.end());
        const std::string path = Path("two") + DataFileExtensionOf(id);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << JoinDeviceDataLines(lines);
        Open(id, path);
        const std::vector<std::string> said = Said();
        ASSERT_EQ(said.size(), 1u);
        const std::size_t at =
            std::size_t(std::find(lines.begin(), lines.end(), kSecond) - lines.begin());
        EXPECT_NE(said[0].find("line " + std::to_string(at + 1) +
                               " (\"! Channel Number 2\") begins the entries of channel 2"),
                  std::string::npos)
            << said[0];
        EXPECT_NE(said[0].find("the additive restart takes the entries of channel 1 alone"),
                  std::string::npos)
            << said[0];
        commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
        ExpectSameSections(TakeRestartSections(), generated);
        Said();
        std::vector<std::string> previous;
        for (int cycle = 0; cycle < 3; ++cycle)
        {
            SCOPED_TRACE(cycle);
            commands->Execute(Cmd::kReplaceGridWithDeviceData);
            ASSERT_EQ(GridTexts().size(), 5u);
            commands->Execute(Cmd::kReplaceDeviceDataWithGrid);
            Said();
            const std::vector<std::string> text = Text();
            // Each channel's line once, the same five entries after each.
            const auto one = std::find(text.begin(), text.end(), "! Channel Number 1\r\n");
            const auto two = std::find(text.begin(), text.end(), kSecond);
            ASSERT_NE(one, text.end());
            ASSERT_NE(two, text.end());
            EXPECT_EQ(std::count(text.begin(), text.end(), kSecond), 1);
            EXPECT_EQ(std::vector<std::string>(one + 1, one + 31),
                      std::vector<std::string>(two + 1, two + 31));
            EXPECT_EQ(std::vector<std::string>(one + 1, one + 31), entries);
            commands->Execute(Cmd::kAdditiveRestartFromDeviceData);
            ExpectSameSections(TakeRestartSections(), generated);
            Said();
            if (cycle > 0)
            {
                EXPECT_EQ(text, previous);
            }
            previous = text;
        }
        Forget();
    }
}
