// Saving without a screen: the filter parameter file commands, the raw response save that
// would replace the measurement, and closing the document with the "Save Files On Exit?"
// question (nothing unsaved, No, Yes with files unticked or renamed, cancel, a saver that
// fails, the modified response, both holders of device data).
#include "document/MasterPointEditing.h"
#include "filters/FilterGridRows.h"
#include "filters/FilterParameterFile.h"
#include "graph/FileStamps.h"
#include "graph/TextLines.h"
#include "tests/document/DocumentFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

const std::string kRaw = kRawHeaderLines + "100 -6 90\n1000 0 170\n10000 6 190\n";

CDigEQFilter* AddEQ(CMorvaneDoc& doc, double centre, int order)
{
    CDigEQFilterParams params;
    params.m_Gain = mwMatrix(-3.0);
    params.m_Bandwidth = mwMatrix(100.0);
    params.m_CenterFrequency = mwMatrix(centre);
    params.m_SampleRate = mwMatrix(48000.0);
    CDigEQFilter* pFilter = doc.m_FilterLists.m_EQFilters.Add(std::make_unique<CDigEQFilter>());
    pFilter->SetParameters(params);
    pFilter->SetLabelNumber(order);
    pFilter->SetOutputOrder(order);
    return pFilter;
}

// The one message that names the files left unwritten, as the user reads it: a paragraph
// "Nothing was written to "name": reason" per file (by its row's label when it has no
// name), then the sentence on the older files, where any is there (kept, as given).
std::string NothingWritten(const std::vector<std::pair<std::string, std::string>>& files,
                           const std::string& kept)
{
    std::string text;
    for (const auto& [name, reason] : files)
    {
        text += text.empty() ? "" : "\n\n";
        if (name.rfind("the ", 0) == 0)
            text += "Nothing was written for " + name + ": " + reason;
        else
            text += "Nothing was written to \"" + name + "\": " + reason;
    }
    return kept.empty() ? text : text + "\n\n" + kept;
}
const char kOlderFileKept[] = "An older file of that name is left as it was.";
const char kOlderFilesKept[] = "Older files of those names are left as they were.";

const char kNoActiveFilter[] =
    "no filter is active in the grids, and there is no calculated or restart filter.";
const char kNoDesiredCurves[] = "there are no desired response curves.";
const char kGridsHoldNoFilters[] = "the filter grids hold no filters (Copy Generated Filters to "
                                   "Edit Grid puts calculated filters there).";

// Device data holders that record the saves.
class FakeDeviceData : public IDeviceDataFiles
{
public:
    bool GetSelectedHolder(EHolder& holder) const override
    {
        holder = selected;
        return bSelected;
    }
    bool IsUnsaved(EHolder holder) const override { return unsaved.at(holder); }
    bool HasData(EHolder holder) const override { return hasData.at(holder); }
    std::string GetFileName(EHolder holder) const override { return names.at(holder); }
    bool SaveTo(EHolder holder, const std::string& path) override
    {
        saves.push_back({holder, path});
        if (onSave)
            onSave();
        if (!failure.empty())
        {
            Services::MessageBox().Show(failure);
            return false;
        }
        unsaved[holder] = false;
        return true;
    }
    bool bSelected = true;
    EHolder selected = kEqData;
    std::map<EHolder, bool> unsaved{{kEqData, false}, {kFamilyData, false}};
    std::map<EHolder, bool> hasData{{kEqData, true}, {kFamilyData, true}};
    std::map<EHolder, std::string> names{{kEqData, "/d/spk.eq"}, {kFamilyData, "/d/spk.EQ241X"}};
    std::vector<std::pair<EHolder, std::string>> saves;
    std::function<void()> onSave;
    // Told, and nothing saved, when not empty.
    std::string failure;
};

class SaveFilesTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        app.m_pDeviceDataFiles = &devices;
        ASSERT_TRUE(Open("spk.raw", kRaw));
        ShowRawCurves();
    }
    // Desired and bound curves in the view, as the user made them.
    void MakeDesiredCurves()
    {
        for (auto which :
             {IResponseView::kDesiredCurve, IResponseView::kUpperBound, IResponseView::kLowerBound})
            SetCurvePoints(*response.curves[which], {{2, 0}, {3, 0}, {4, 0}}, response.area,
                           response.window);
        doc->m_DesiredCurveFile.MarkNewContent();
    }
    void ShowModifiedCurve()
    {
        SetCurvePoints(*response.curves[IResponseView::kModifiedCurve], {{2, -1}, {3, 0}, {4, 1}},
                       response.area, response.window);
        SetCurvePoints(*phase.curves[IPhaseView::kModifiedCurve], {{2, 5}, {3, 6}, {4, 7}},
                       response.area, phase.window);
    }
    // Something of every kind to save; the question's choice as it was filled.
    void MakeEverythingUnsaved()
    {
        doc->m_RawFile.MarkNewContent();
        MakeDesiredCurves();
        ASSERT_TRUE(app.OpenMasterPointEditor(false));
        app.desiredGrid.PrepareRowForEdit(1);
        app.desiredGrid.SetFrequency(1, 100.0);
        app.desiredGrid.SetAmplitude(1, 1.0);
        doc->m_MasterPointFile.MarkNewContent();
        doc->m_FilterLists.m_EQFilters.RemoveAll();
        AddEQ(*doc, 1000.0, 1);
        doc->m_FiltersInGridMode.TurnOn();
        doc->m_ParameterFile.MarkNewContent();
        doc->m_CoefficientFile.MarkNewContent();
        ShowModifiedCurve();
        doc->m_ModifiedRawFile.MarkNewContent();
        devices.unsaved[IDeviceDataFiles::kEqData] = true;
    }
    bool Exists(const std::string& name) const { return fs::exists(folder.Path(name)); }
    // Files of an earlier save at the names given, each holding its own name: of an earlier
    // session, which this one has not read or written (FileStamps), as it may have written
    // them itself in a round of the test before.
    void WriteOlderFiles(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            WriteFileBytes(folder.Path(name), "older " + name);
        FileStamps::ForgetAll();
    }
    bool IsOlderFile(const std::string& name) const
    {
        return Exists(name) && ReadFileBytes(folder.Path(name)) == "older " + name;
    }

    FakeDeviceData devices;
};
} // namespace

TEST_F(SaveFilesTest, ParameterFileOpensOnlyThroughItsDialog)
{
    AddEQ(*doc, 500.0, 7);
    doc->m_FiltersInGridMode.TurnOn();
    EXPECT_TRUE(doc->OnUpdateFileSaveFilterParameters().bEnabled);
    doc->OnFileSaveFilterParameters(); // to the companion name, without a dialog
    EXPECT_TRUE(dialogs.requests.empty());
    ASSERT_TRUE(Exists("spk.par"));
    EXPECT_TRUE(doc->m_ParameterFile.m_ChangedMode.IsOff());

    // Opening asks even though the companion file exists; a cancel changes nothing.
    doc->m_FilterLists.m_EQFilters.RemoveAll();
    doc->OnFileOpenFilterParameterFile();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_FALSE(dialogs.requests[0].save);
    EXPECT_EQ(dialogs.requests[0].filter, "Parameter Files (*.par) |*.par||");
    EXPECT_TRUE(doc->m_FilterLists.m_EQFilters.IsEmpty());
    EXPECT_TRUE(app.editorCalls.empty());

    CFilterGridRows::SetNextOutputOrder(40);
    doc->m_FiltersInGridMode.TurnOff();
    doc->m_ParameterFile.MarkNewContent();
    dialogs.answers = {"", folder.Path("spk.par")};
    doc->OnFileOpenFilterParameterFile();
    ASSERT_EQ(doc->m_FilterLists.m_EQFilters.GetSize(), 1);
    EXPECT_EQ(doc->m_FilterLists.m_EQFilters.GetAt(0)->GetLabel(), "EQ-7");
    EXPECT_TRUE(doc->m_FiltersInGridMode.IsOn());
    EXPECT_TRUE(doc->m_ParameterFile.m_ChangedMode.IsOff());
    // The grids show the loaded lists before the editor is shown, and count on from
    // the file's output orders.
    EXPECT_EQ(app.editorCalls,
              (std::vector<std::string>{"reload filter grids", "open filter editor"}));
    EXPECT_EQ(CFilterGridRows::GetNextOutputOrder(), 7);

    // Both dialogs start in the working folder; a confirmed one moves it to the folder
    // chosen, a cancelled one leaves it.
    EXPECT_EQ(dialogs.requests[0].initialDirectory, folder.Root());
    EXPECT_EQ(dialogs.requests[0].defaultExtension, ".par");
    fs::create_directories(folder.Path("sub"));
    dialogs.answers.push_back(folder.Path("sub/other.par"));
    doc->OnFileSaveAsFilterParameters();
    EXPECT_TRUE(dialogs.requests.back().save);
    EXPECT_TRUE(dialogs.requests.back().overwritePrompt);
    EXPECT_EQ(doc->m_ParameterFile.GetName(), folder.Path("sub/other.par"));
    EXPECT_EQ(directory->Get(), folder.Path("sub"));
    EXPECT_EQ(ReadFileBytes(folder.Path("sub/other.par")), ReadFileBytes(folder.Path("spk.par")));
    dialogs.answers.push_back("");
    doc->OnFileSaveAsFilterParameters();
    EXPECT_EQ(dialogs.requests.back().initialDirectory, folder.Path("sub"));
    EXPECT_EQ(directory->Get(), folder.Path("sub"));
    EXPECT_EQ(doc->m_ParameterFile.GetName(), folder.Path("sub/other.par"));
    doc->m_FiltersInGridMode.TurnOff();
    EXPECT_FALSE(doc->OnUpdateFileSaveFilterParameters().bEnabled);
}

TEST_F(SaveFilesTest, ResampledResponseReplacesTheMeasurementOnlyWhenTheUserAgrees)
{
    const std::string measurement = ReadFileBytes(folder.Path("spk.raw"));
    doc->OnEditLogSampleRawCurve();
    ShowRawCurves();
    doc->OnFileSaveRawResponse();
    ASSERT_EQ(app.questions.size(), 1u);
    EXPECT_NE(app.questions[0].find(folder.Path("spk.raw")), std::string::npos);
    EXPECT_EQ(ReadFileBytes(folder.Path("spk.raw")), measurement);
    // Save Output Files goes on with the other files.
    MakeDesiredCurves();
    doc->OnFileSaveOutputFiles();
    EXPECT_EQ(app.questions.size(), 2u);
    EXPECT_EQ(ReadFileBytes(folder.Path("spk.raw")), measurement);
    EXPECT_TRUE(Exists("spk.crv"));

    app.questionAnswer = true;
    doc->OnFileSaveRawResponse();
    EXPECT_NE(ReadFileBytes(folder.Path("spk.raw")), measurement);
    // The file now holds the shown response: saving it again asks nothing.
    doc->OnFileSaveRawResponse();
    EXPECT_EQ(app.questions.size(), 3u);

    // A response saved as another file is that file's own.
    doc->OnEditSmoothRawCurve();
    dialogs.answers = {folder.Path("smooth.raw")};
    doc->OnFileSaveAsRawResponse();
    doc->OnFileSaveRawResponse();
    EXPECT_EQ(app.questions.size(), 3u);
}

// A measurement whose rows hold more columns than the response (frequency, dB, phase and
// coherence, as measurement programs export them) opens with its phase, names the further
// columns once, and Save Raw Response File asks before it replaces the file with less than
// it holds: the further columns, header lines of its own. No keeps the file byte for byte;
// Yes writes the response, and the file then holds all a save writes.
TEST_F(SaveFilesTest, AFileHoldingMoreThanASaveWritesIsReplacedOnlyWhenTheUserAgrees)
{
    const std::string kOwnHeader = "Measurement of the woofer, 1 m\r\nFreq(Hz) SPL(dB) "
                                   "Phase(deg) Coherence\r\n";
    const std::string kFourColumns = "100 -6 90 0.99\r\n1000 0 170 0.98\r\n10000 6 -170 0.97\r\n";
    const std::string kColumnNotice =
        "The file was opened with the columns frequency, magnitude and phase, as its first "
        "row gives them.  Its rows hold more numbers: column 4 is not read, and Save Raw "
        "Response File does not write it back.";
    const struct
    {
        const char* what;
        std::string text;
        std::vector<std::string> notices;
        const char* notWrittenBack; // named in the question; empty for none
    } cases[] = {
        {"four columns under a title of its own",
         kOwnHeader + kFourColumns,
         {kColumnNotice},
         "column 4 and its own title and column header"},
        {"four columns under the program's title",
         kRawHeaderLines + kFourColumns,
         {kColumnNotice},
         "column 4"},
        {"three columns under a title of its own",
         "t\r\nh\r\n100 -6 90\r\n1000 0 170\r\n",
         {},
         "its own title and column header"},
        // A row that holds more numbers than the rows around it is named by its line.
        {"columns 4 to 6 in a later row",
         kRawHeaderLines + "100 -6 90\r\n1000 0 170 1 2 3\r\n",
         {"Line 4 holds more numbers than the rows around it: its numbers after the third were "
          "not read, and Save Raw Response File does not write them back."},
         "the numbers after the third on line 4"},
        {"a two-column file with a third number",
         kRawHeaderLines + "100 -6\r\n1000 0 5\r\n",
         {"Line 4 holds more numbers than the rows around it: its numbers after the second were "
          "not read, and Save Raw Response File does not write them back."},
         "the numbers after the second on line 4"},
        {"a further column and a row of more numbers",
         kRawHeaderLines + "100 -6 90 1\r\n1000 0 170 1 7\r\n2000 0 170 1\r\n"
                           "3000 0 170 1 8\r\n4000 0 170 1\r\n",
         {kColumnNotice + "  Lines 4 and 6 hold more numbers than the rows around them: their "
                          "numbers after the third were not read, and Save Raw Response File "
                          "does not write them back."},
         "column 4 and the numbers after the third on lines 4 and 6"},
        {"the program's own file", kRawHeaderLines + "100 -6 90\r\n1000 0 170\r\n", {}, ""},
        // Other programs write one header line or none: every row is read.
        {"rows without a header", kFourColumns, {kColumnNotice}, "column 4"},
        {"rows under one header line",
         "Freq(Hz) SPL(dB) Phase(deg)\r\n" + kFourColumns,
         {kColumnNotice},
         "column 4 and its own header line"},
        // A header line of numbers that is no row of the file's columns is named.
        {"a count line before the rows",
         "48000 3\r\n" + kFourColumns,
         {"The file was opened without line 1 (\"48000 3\"), which holds numbers: it was read "
          "as a header line, not as a response point, as it does not read as a row of the "
          "response's columns before its first row, on line 2.  " +
          kColumnNotice},
         "column 4 and its own header line"},
    };
    for (const auto& c : cases)
    {
        messages.texts.clear();
        app.questions.clear();
        app.questionAnswer = false;
        ASSERT_TRUE(Open("measured.raw", c.text)) << c.what;
        EXPECT_EQ(messages.texts, c.notices) << c.what;
        ShowRawCurves();
        messages.texts.clear();
        doc->OnFileSaveRawResponse();
        if (!*c.notWrittenBack)
        {
            EXPECT_TRUE(app.questions.empty()) << c.what;
            EXPECT_TRUE(messages.texts.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(app.questions.size(), 1u) << c.what;
        EXPECT_EQ(app.questions[0], "This file holds what a save does not write back: " +
                                        std::string(c.notWrittenBack) +
                                        ".  Saving replaces it with the response as the program "
                                        "writes it.  Do you want to replace it?\n\n" +
                                        folder.Path("measured.raw"))
            << c.what;
        EXPECT_EQ(ReadFileBytes(folder.Path("measured.raw")), c.text) << c.what;
        EXPECT_TRUE(doc->m_RawFile.m_ChangedMode.IsOff()) << c.what;

        app.questionAnswer = true;
        doc->OnFileSaveRawResponse();
        EXPECT_EQ(app.questions.size(), 2u) << c.what;
        EXPECT_EQ(ReadFileBytes(folder.Path("measured.raw")).rfind(kRawHeaderLines, 0), 0u)
            << c.what;
        // The file now holds what a save writes: saving it again asks nothing.
        doc->OnFileSaveRawResponse();
        EXPECT_EQ(app.questions.size(), 2u) << c.what;
        EXPECT_TRUE(messages.texts.empty()) << c.what;
    }
}

// The phase of a measurement of four columns is its third number, in the document's raw
// phase, not a flat 0 degrees.
TEST_F(SaveFilesTest, AFourColumnMeasurementOpensWithItsPhase)
{
    ASSERT_TRUE(Open("four.raw", kRawHeaderLines + "100 -6 90 0.99\r\n1000 0 45 0.98\r\n"));
    EXPECT_TRUE(app.m_PhaseColumnMode.IsOn());
    const std::vector<double> phases = Values(doc->m_RawPhase);
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_NEAR(phases[0], 90.0, 1e-9);
    EXPECT_NEAR(phases[1], 45.0, 1e-9);
}

// Both reasons at once are asked in one question; Save As writes another file, which
// then holds what a save writes.
TEST_F(SaveFilesTest, AResampledMeasurementHoldingMoreIsAskedAboutOnce)
{
    ASSERT_TRUE(Open("measured.raw", "t\r\nh\r\n100 -6 90 1\r\n1000 0 170 1\r\n10000 6 190 1\r\n"));
    doc->OnEditLogSampleRawCurve();
    ShowRawCurves();
    app.questions.clear();
    doc->OnFileSaveRawResponse();
    ASSERT_EQ(app.questions.size(), 1u);
    EXPECT_EQ(app.questions[0],
              "The raw response was log sampled or smoothed after it was read from this file, "
              "and the file holds what a save does not write back: column 4 and its own title "
              "and column header.  Saving replaces the measurement in the file.  Do you want to "
              "replace it?\n\n" +
                  folder.Path("measured.raw"));
    dialogs.answers = {folder.Path("other.raw")};
    doc->OnFileSaveAsRawResponse();
    doc->OnFileSaveRawResponse();
    EXPECT_EQ(app.questions.size(), 1u);
    EXPECT_EQ(doc->m_RawFile.GetName(), folder.Path("other.raw"));
}

TEST_F(SaveFilesTest, NothingUnsavedClosesWithoutAQuestion)
{
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(app.saveFilesShown.empty());
    // An unsaved modified response that the views do not show is nothing to save.
    doc->m_ModifiedRawFile.MarkNewContent();
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(app.saveFilesShown.empty());
}

TEST_F(SaveFilesTest, NoAndCancelSaveNothing)
{
    MakeEverythingUnsaved();
    for (int answer : {0, 2})
    {
        app.saveFilesAnswer = answer;
        EXPECT_EQ(doc->SaveModified(), answer == 0) << answer;
        EXPECT_FALSE(Exists("spk.crv"));
        EXPECT_FALSE(Exists("spk.mpt"));
        EXPECT_TRUE(devices.saves.empty());
        for (const CFileRecord* record :
             {&doc->m_RawFile, &doc->m_DesiredCurveFile, &doc->m_MasterPointFile,
              &doc->m_ParameterFile, &doc->m_CoefficientFile, &doc->m_ModifiedRawFile})
            EXPECT_TRUE(record->m_ChangedMode.IsOn()) << answer;
    }
    const CSaveFilesChoice& shown = app.saveFilesShown.back();
    for (int i = 0; i < CSaveFilesChoice::kOtherDeviceData; ++i)
        EXPECT_TRUE(shown.files[std::size_t(i)].bSave) << i;
    EXPECT_EQ(shown.files[CSaveFilesChoice::kMasterPoints].name, folder.Path("spk.mpt"));
    EXPECT_EQ(shown.files[CSaveFilesChoice::kModifiedResponse].name, folder.Path("spkMod.raw"));
    EXPECT_EQ(shown.files[CSaveFilesChoice::kDeviceData].name, "/d/spk.eq");
    EXPECT_FALSE(shown.bOtherDeviceDataShown);
}

TEST_F(SaveFilesTest, YesSavesTheTickedFilesUnderTheNamesShown)
{
    MakeEverythingUnsaved();
    app.onSaveFiles = [this](CSaveFilesChoice& choice)
    {
        choice.files[CSaveFilesChoice::kRawResponse].bSave = false;
        choice.files[CSaveFilesChoice::kModifiedResponse].bSave = false;
        choice.files[CSaveFilesChoice::kMasterPoints].name = folder.Path("renamed.mpt");
        choice.files[CSaveFilesChoice::kDeviceData].name = "/d/renamed.eq";
        return 1;
    };
    // The device data comes last: every other ticked file is written by then.
    devices.onSave = [this]
    {
        for (const char* name : {"spk.crv", "spk.flt", "spk.par", "renamed.mpt"})
            EXPECT_TRUE(Exists(name)) << name;
    };
    const std::string measurement = ReadFileBytes(folder.Path("spk.raw"));
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(ReadFileBytes(folder.Path("spk.raw")), measurement);
    EXPECT_FALSE(Exists("spkMod.raw"));
    EXPECT_TRUE(doc->m_RawFile.m_ChangedMode.IsOn());
    EXPECT_TRUE(doc->m_ModifiedRawFile.m_ChangedMode.IsOn());
    EXPECT_EQ(doc->m_MasterPointFile.GetName(), folder.Path("renamed.mpt"));
    EXPECT_NE(ReadFileBytes(folder.Path("renamed.mpt")).find("100.000000, 1.000000"),
              std::string::npos);
    for (const CFileRecord* record : {&doc->m_DesiredCurveFile, &doc->m_MasterPointFile,
                                      &doc->m_ParameterFile, &doc->m_CoefficientFile})
        EXPECT_TRUE(record->m_ChangedMode.IsOff());
    ASSERT_EQ(devices.saves.size(), 1u);
    EXPECT_EQ(devices.saves[0].second, "/d/renamed.eq");
    // The coefficient file goes to its full name, not into the current folder.
    EXPECT_TRUE(Exists("spk.flt"));
}

TEST_F(SaveFilesTest, AFailedSaveKeepsTheDocumentOpenAndItsMarks)
{
    MakeEverythingUnsaved();
    const std::string badName = folder.Path("missing/spk.par");
    app.onSaveFiles = [&](CSaveFilesChoice& choice)
    {
        choice.files[CSaveFilesChoice::kFilterParameters].name = badName;
        return 1;
    };
    EXPECT_FALSE(doc->SaveModified());
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("\"" + badName + "\": "), std::string::npos);
    // The failed file: still unsaved, its record's name as it was. Those before and after
    // it: saved.
    EXPECT_TRUE(doc->m_DesiredCurveFile.m_ChangedMode.IsOff());
    EXPECT_TRUE(doc->m_ModifiedRawFile.m_ChangedMode.IsOff());
    EXPECT_TRUE(doc->m_ParameterFile.m_ChangedMode.IsOn());
    EXPECT_EQ(doc->m_ParameterFile.GetName(), folder.Path("spk.par"));
    EXPECT_TRUE(doc->m_MasterPointFile.m_ChangedMode.IsOff());
    EXPECT_TRUE(Exists("spk.mpt"));
    EXPECT_EQ(devices.saves.size(), 1u);
}

// Each ticked file refused in turn, in every way a save is refused (a folder that is not
// there, a read-only file, No to replacing a file that holds more than the save writes,
// a filter that cannot be designed, which refuses the coefficient file and the parameter
// file, a holder of device data that cannot write): the other ticked files are written all
// the same; one message after the saving names each refused file with why and says what
// the user keeps; the file stays as it was on the disk and unsaved, ticked by the next
// question; the close, or the opening of another response, does not go on.
TEST_F(SaveFilesTest, EachTickedFileRefusedInTurnIsNamedAndTheOthersAreWritten)
{
    using EFile = CSaveFilesChoice::EFile;
    constexpr EFile kRawFile = CSaveFilesChoice::kRawResponse;
    constexpr EFile kCrv = CSaveFilesChoice::kDesiredResponse;
    constexpr EFile kFlt = CSaveFilesChoice::kFilterCoefficients;
    constexpr EFile kMod = CSaveFilesChoice::kModifiedResponse;
    constexpr EFile kPar = CSaveFilesChoice::kFilterParameters;
    constexpr EFile kMpt = CSaveFilesChoice::kMasterPoints;
    constexpr EFile kEq = CSaveFilesChoice::kDeviceData;
    const std::map<EFile, std::string> kFiles = {{kRawFile, "spk.raw"}, {kCrv, "spk.crv"},
                                                 {kFlt, "spk.flt"},     {kMod, "spkMod.raw"},
                                                 {kPar, "spk.par"},     {kMpt, "spk.mpt"}};
    const std::map<EFile, CFileRecord*> kRecords = {
        {kRawFile, &doc->m_RawFile},     {kCrv, &doc->m_DesiredCurveFile},
        {kFlt, &doc->m_CoefficientFile}, {kMod, &doc->m_ModifiedRawFile},
        {kPar, &doc->m_ParameterFile},   {kMpt, &doc->m_MasterPointFile}};
    enum class EWay
    {
        kNoFolder,
        kReadOnly,
        kNoToReplacing,
        kUndesignable,
        kHolderFails,
        kChangedOnDisk,
    };
    const struct
    {
        EWay way;
        const char* what;
        const char* why;                          // what the message says of each file refused
        std::vector<std::vector<EFile>> refusals; // the files refused together
    } ways[] = {
        {EWay::kNoFolder,
         "a folder that is not there",
         "No such file or directory",
         {{kRawFile}, {kCrv}, {kFlt}, {kMod}, {kPar}, {kMpt}}},
        {EWay::kReadOnly,
         "a read-only file",
         "the file is read-only",
         {{kRawFile}, {kCrv}, {kFlt}, {kMod}, {kPar}, {kMpt}}},
        {EWay::kNoToReplacing,
         "No to replacing it",
         "No was the answer to replacing it, and it keeps what it holds.",
         {{kRawFile}, {kCrv}, {kPar}, {kMpt}}},
        {EWay::kUndesignable,
         "a filter that cannot be designed",
         "the Cut Frequency must be above 0 Hz",
         {{kFlt, kPar}}},
        {EWay::kHolderFails, "a holder that cannot write", "the device is gone", {{kEq}}},
        // Changed by a text editor since the program read it, and No to writing over it.
        {EWay::kChangedOnDisk,
         "a file changed on disk",
         "was changed on disk since the program read or wrote it, and No was the answer to "
         "writing over it: it keeps what it holds on disk.",
         {{kRawFile}, {kCrv}, {kFlt}, {kMod}, {kPar}, {kMpt}}},
    };
    const std::string kExit = "\n\nThe program stays open, so that nothing of them is lost: "
                              "correct what is named and exit again, or answer No to the "
                              "question to end without saving them.";
    const std::string kOpening =
        "\n\nThe other raw response was not opened, so that nothing of them is lost: correct "
        "what is named and open it again, or answer No to the question to open it without "
        "saving them.";
    const auto refuses = [](const std::vector<EFile>& files, EFile file)
    { return std::find(files.begin(), files.end(), file) != files.end(); };
    for (const auto& way : ways)
        for (const std::vector<EFile>& refused : way.refusals)
            for (const bool bBeforeOpening : {false, true})
            {
                SCOPED_TRACE(std::string(CSaveFilesChoice::Label(refused[0])) + ", " + way.what +
                             (bBeforeOpening ? ", before opening" : ", at exit"));
                // Every file unsaved, an older one of each name there.
                devices = FakeDeviceData();
                app.questionAnswer = true;
                doc->m_FilterLists.m_HighPass_BFilters.RemoveAll();
                for (const auto& [file, older] : kFiles)
                {
                    kRecords.at(file)->SetNotWrittenBack("");
                    if (std::filesystem::exists(folder.Path(older)))
                        std::filesystem::permissions(folder.Path(older),
                                                     std::filesystem::perms::owner_all);
                }
                MakeEverythingUnsaved();
                WriteOlderFiles({"spk.crv", "spk.flt", "spkMod.raw", "spk.par", "spk.mpt"});
                const std::string raw = ReadFileBytes(folder.Path("spk.raw"));
                // The names the question shows; the refused files' as the user edited them.
                std::map<EFile, std::string> shown;
                for (const auto& [file, older] : kFiles)
                    shown[file] = folder.Path(older);
                shown[kEq] = "/d/spk.eq";
                for (const EFile file : refused)
                    switch (way.way)
                    {
                    case EWay::kNoFolder:
                        shown[file] = folder.Path("missing/" + kFiles.at(file));
                        break;
                    case EWay::kReadOnly:
                        std::filesystem::permissions(folder.Path(kFiles.at(file)),
                                                     std::filesystem::perms::owner_read);
                        break;
                    case EWay::kNoToReplacing:
                        kRecords.at(file)->SetNotWrittenBack("the note on line 1");
                        app.questionAnswer = false;
                        break;
                    case EWay::kUndesignable:
                    {
                        std::istringstream line("HPB-9, 0.0, Yes, 9\n");
                        CFilterParameterFile::ReadFilters(doc->m_FilterLists, line, 48000);
                        break;
                    }
                    case EWay::kHolderFails:
                        devices.failure = "Cannot write \"/d/spk.eq\": the device is gone.";
                        break;
                    case EWay::kChangedOnDisk:
                    {
                        // The program read the file as it was; a text editor changed it since.
                        const std::string path = folder.Path(kFiles.at(file));
                        const std::string onDisk = ReadFileBytes(path);
                        WriteFileBytes(path, "as read " + kFiles.at(file));
                        std::string known, error;
                        ASSERT_TRUE(ReadTextFile(path, 1 << 20, known, error)) << error;
                        WriteFileBytes(path, onDisk);
                        messages.yesNoAnswer = false;
                        break;
                    }
                    }
                app.onSaveFiles = [&](CSaveFilesChoice& choice)
                {
                    for (const auto& [file, name] : shown)
                        choice.files[file].name = name;
                    return 1;
                };
                messages.texts.clear();
                EXPECT_FALSE(doc->SaveUnsavedFiles(bBeforeOpening));

                // One message: each refused file by the name the question showed, in the
                // question's order of saving, with why; then what the user keeps.
                ASSERT_EQ(messages.texts.size(), 1u);
                const std::string& told = messages.texts[0];
                EXPECT_EQ(told.rfind("These files were not saved, and stay ticked for the next "
                                     "time:\n\n\"" +
                                         shown[refused[0]] + "\": ",
                                     0),
                          0u)
                    << told;
                std::size_t at = 0;
                for (const EFile file : refused)
                {
                    at = told.find("\"" + shown[file] + "\": ", at);
                    ASSERT_NE(at, std::string::npos) << shown[file] << told;
                    EXPECT_NE(told.find(way.why, at), std::string::npos) << told;
                }
                const std::string& end = bBeforeOpening ? kOpening : kExit;
                EXPECT_EQ(told.substr(told.size() - std::min(told.size(), end.size())), end);
                for (const auto& [file, older] : kFiles)
                {
                    if (!refuses(refused, file))
                    {
                        EXPECT_EQ(told.find(older), std::string::npos) << older << told;
                    }
                }

                // The others are written; a refused one keeps what it held and its mark.
                for (const auto& [file, older] : kFiles)
                {
                    CFileRecord& record = *kRecords.at(file);
                    if (!refuses(refused, file))
                    {
                        EXPECT_TRUE(record.m_ChangedMode.IsOff()) << older;
                        EXPECT_FALSE(IsOlderFile(older)) << older;
                        continue;
                    }
                    EXPECT_TRUE(record.m_ChangedMode.IsOn()) << older;
                    EXPECT_EQ(record.GetName(), folder.Path(older));
                    if (file == kRawFile)
                    {
                        EXPECT_EQ(ReadFileBytes(folder.Path(older)), raw);
                    }
                    else
                    {
                        EXPECT_TRUE(IsOlderFile(older)) << older;
                    }
                }
                EXPECT_EQ(devices.saves.size(), 1u);
                EXPECT_EQ(devices.unsaved[IDeviceDataFiles::kEqData], refuses(refused, kEq));

                // The design stays: no other response was opened.
                EXPECT_EQ(doc->m_RawFile.GetName(), folder.Path("spk.raw"));
                EXPECT_EQ(doc->m_nRawPoints, 3);

                // The next question ticks the refused files alone.
                app.onSaveFiles = nullptr;
                app.saveFilesAnswer = 2;
                EXPECT_FALSE(doc->SaveModified());
                const CSaveFilesChoice& next = app.saveFilesShown.back();
                for (int f = 0; f < CSaveFilesChoice::kOtherDeviceData; ++f)
                    EXPECT_EQ(next.files[std::size_t(f)].bSave, refuses(refused, EFile(f))) << f;
            }
    for (const auto& [file, older] : kFiles)
        std::filesystem::permissions(folder.Path(older), std::filesystem::perms::owner_all);
}

// Files that a text editor changed since the program read them are written over at Exit only
// after Yes to the question, one question for each; No keeps each as edited, the other files
// being saved all the same, and the program open.
TEST_F(SaveFilesTest, FilesChangedOnDiskAreWrittenOverAtExitOnlyAfterYes)
{
    MakeEverythingUnsaved();
    WriteOlderFiles({"spk.crv", "spk.flt", "spkMod.raw", "spk.par", "spk.mpt"});
    const std::vector<std::string> kEdited = {"spk.par", "spk.mpt"};
    for (const std::string& name : kEdited)
    {
        std::string known, error;
        ASSERT_TRUE(ReadTextFile(folder.Path(name), 1 << 20, known, error)) << error;
        WriteFileBytes(folder.Path(name), "edited " + name);
    }
    app.onSaveFiles = [](CSaveFilesChoice&) { return 1; };
    for (const bool bYes : {false, true})
    {
        SCOPED_TRACE(bYes ? "Yes" : "No");
        messages.yesNoAnswer = bYes;
        messages.questions.clear();
        messages.texts.clear();
        EXPECT_EQ(doc->SaveModified(), bYes);
        ASSERT_EQ(messages.questions.size(), kEdited.size());
        for (std::size_t i = 0; i < kEdited.size(); ++i)
        {
            const std::string& question = messages.questions[i];
            EXPECT_NE(question.find("\"" + folder.Path(kEdited[i]) + "\" was changed on disk"),
                      std::string::npos)
                << question;
            // Saying No to one file saves the others: the question does not say otherwise.
            EXPECT_NE(question.find("No keeps the file as it is on disk, and the program does "
                                    "not save into it."),
                      std::string::npos)
                << question;
            EXPECT_EQ(ReadFileBytes(folder.Path(kEdited[i])) == "edited " + kEdited[i], !bYes);
        }
        for (const std::string name : {"spk.crv", "spk.flt", "spkMod.raw"})
            EXPECT_FALSE(IsOlderFile(name)) << name;
        EXPECT_EQ(messages.texts.empty(), bYes);
    }
}

TEST_F(SaveFilesTest, ATickedFileWithNothingToWriteIsNamedAndTheOlderFileKept)
{
    using EFile = CSaveFilesChoice::EFile;
    const std::vector<std::string> kSaved = {"spk.crv", "spk.flt", "spkMod.raw", "spk.par",
                                             "spk.mpt"};
    const struct
    {
        const char* what;
        EFile file;
        std::function<void()> takeContent; // what leaves the file nothing to write
        std::string shown;                 // the name, or "the " and the row's label
        std::string reason;
        std::string onDisk; // the older file that must stay as it was
        // A second file the same change leaves with nothing to write.
        std::string alsoShown = {}, alsoReason = {}, alsoOnDisk = {};
    } cases[] = {
        {"no filter in the lists", CSaveFilesChoice::kFilterCoefficients,
         [this] { doc->m_FilterLists.m_EQFilters.RemoveAll(); }, folder.Path("spk.flt"),
         kNoActiveFilter, "spk.flt", folder.Path("spk.par"), kGridsHoldNoFilters, "spk.par"},
        {"an inactive filter", CSaveFilesChoice::kFilterCoefficients,
         [this] { doc->m_FilterLists.m_EQFilters.GetAt(0)->m_ActiveMode.TurnOff(); },
         folder.Path("spk.flt"), kNoActiveFilter, "spk.flt"},
        // New curves were confirmed and not yet built: the old ones are gone.
        {"no desired curves", CSaveFilesChoice::kDesiredResponse,
         [this] { doc->m_DesiredCurveFile.TurnOff(); }, folder.Path("spk.crv"), kNoDesiredCurves,
         "spk.crv"},
        {"a modified response not shown", CSaveFilesChoice::kModifiedResponse,
         [this] { response.curves[IResponseView::kModifiedCurve] = std::make_unique<CCurve>(); },
         folder.Path("spkMod.raw"), "the response view shows no modified response curve.",
         "spkMod.raw"},
        {"no master point editor", CSaveFilesChoice::kMasterPoints,
         [this] { app.masterPointEditorCreated = false; }, folder.Path("spk.mpt"),
         "there are no master points: the master point editor was never opened.", "spk.mpt"},
        {"no raw response opened", CSaveFilesChoice::kRawResponse,
         [this]
         {
             doc->m_RawFile.Clear();
             doc->m_RawFile.SetName("");
         },
         "the Raw Response File", "no raw response file was opened.", ""},
        {"device data with nothing in it", CSaveFilesChoice::kDeviceData,
         [this] { devices.hasData[IDeviceDataFiles::kEqData] = false; }, "/d/spk.eq",
         "no device data was generated, opened or typed, and the filter grids hold no filters "
         "to generate it from.",
         ""},
        {"the DSP target", CSaveFilesChoice::kDeviceData,
         [this]
         {
             devices.bSelected = false;
             devices.unsaved[IDeviceDataFiles::kEqData] = false;
         },
         "the QZX2xxx Data File",
         "the DSP target has no device program data, and no other device's data is unsaved.", ""},
    };
    for (const auto& c : cases)
    {
        devices = FakeDeviceData();
        doc->m_RawFile.SetName(folder.Path("spk.raw"));
        MakeEverythingUnsaved();
        WriteOlderFiles(kSaved);
        c.takeContent();
        messages.texts.clear();
        // Whatever the question ticked, the user ticks the file.
        app.onSaveFiles = [&c](CSaveFilesChoice& choice)
        {
            choice.files[c.file].bSave = true;
            return 1;
        };
        EXPECT_TRUE(doc->SaveModified()) << c.what;
        std::vector<std::pair<std::string, std::string>> named = {{c.shown, c.reason}};
        if (!c.alsoShown.empty())
            named.push_back({c.alsoShown, c.alsoReason});
        // The older file is named kept only where there is one (not "/d/spk.eq").
        const int nOnDisk = int(!c.onDisk.empty()) + int(!c.alsoOnDisk.empty());
        const std::string kept = nOnDisk == 0   ? ""
                                 : nOnDisk == 1 ? kOlderFileKept
                                                : kOlderFilesKept;
        EXPECT_EQ(messages.texts, std::vector<std::string>{NothingWritten(named, kept)}) << c.what;
        // Every other ticked file is written new, and is not named.
        for (const std::string& name : kSaved)
            EXPECT_EQ(IsOlderFile(name), name == c.onDisk || name == c.alsoOnDisk)
                << c.what << ": " << name;
        EXPECT_EQ(devices.saves.size(), c.file == CSaveFilesChoice::kDeviceData ? 0u : 1u)
            << c.what;
        // Nothing was saved of the file: its record is as it was.
        const std::map<EFile, const CFileRecord*> records = {
            {CSaveFilesChoice::kFilterCoefficients, &doc->m_CoefficientFile},
            {CSaveFilesChoice::kDesiredResponse, &doc->m_DesiredCurveFile},
            {CSaveFilesChoice::kModifiedResponse, &doc->m_ModifiedRawFile},
            {CSaveFilesChoice::kMasterPoints, &doc->m_MasterPointFile},
        };
        if (records.count(c.file))
        {
            EXPECT_TRUE(records.at(c.file)->m_ChangedMode.IsOn()) << c.what;
        }
    }
}

TEST_F(SaveFilesTest, AllThatHadNothingToWriteIsNamedInOneMessageAfterTheSaving)
{
    MakeEverythingUnsaved();
    WriteOlderFiles({"spk.crv", "spk.flt", "spk.par"});
    doc->m_DesiredCurveFile.TurnOff();
    // No filter at all: nothing to write into the coefficient file nor into the parameter
    // file, whose older filters stay.
    doc->m_FilterLists.m_EQFilters.RemoveAll();
    // The message comes once every ticked file has been saved.
    std::vector<std::size_t> messagesAtDeviceSave;
    devices.onSave = [&] { messagesAtDeviceSave.push_back(messages.texts.size()); };
    app.saveFilesAnswer = 1;
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(messagesAtDeviceSave, std::vector<std::size_t>{0});
    EXPECT_EQ(messages.texts, std::vector<std::string>{
                                  NothingWritten({{folder.Path("spk.crv"), kNoDesiredCurves},
                                                  {folder.Path("spk.flt"), kNoActiveFilter},
                                                  {folder.Path("spk.par"), kGridsHoldNoFilters}},
                                                 kOlderFilesKept)});
    EXPECT_TRUE(IsOlderFile("spk.crv"));
    EXPECT_TRUE(IsOlderFile("spk.flt"));
    EXPECT_TRUE(IsOlderFile("spk.par"));

    // Before another response is opened the same; a failure later in the order keeps
    // the design, and what had nothing to write is named in the same message, after the
    // file that failed.
    MakeEverythingUnsaved();
    doc->m_FilterLists.m_EQFilters.RemoveAll();
    app.onSaveFiles = [this](CSaveFilesChoice& choice)
    {
        choice.files[CSaveFilesChoice::kMasterPoints].name = folder.Path("missing/spk.mpt");
        return 1;
    };
    messages.texts.clear();
    EXPECT_FALSE(doc->SaveUnsavedFiles(true));
    ASSERT_EQ(messages.texts.size(), 1u);
    const std::string nothing = NothingWritten(
        {{folder.Path("spk.flt"), kNoActiveFilter}, {folder.Path("spk.par"), kGridsHoldNoFilters}},
        kOlderFilesKept);
    const std::size_t failed = messages.texts[0].find("\"" + folder.Path("missing/spk.mpt"));
    const std::size_t named = messages.texts[0].find("\n\n" + nothing + "\n\n");
    EXPECT_NE(failed, std::string::npos);
    EXPECT_NE(named, std::string::npos);
    EXPECT_LT(failed, named);
    EXPECT_TRUE(IsOlderFile("spk.flt"));
    EXPECT_TRUE(IsOlderFile("spk.par"));

    // With something in every file, nothing is named.
    MakeEverythingUnsaved();
    app.onSaveFiles = nullptr;
    messages.texts.clear();
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_FALSE(IsOlderFile("spk.flt"));
}

// Of the files named with nothing to write, only those that are there are said to be left
// as they were: by name where not all of them are.
TEST_F(SaveFilesTest, OnlyOlderFilesThatAreThereAreSaidToBeKept)
{
    const std::string crv = folder.Path("spk.crv"), flt = folder.Path("spk.flt"),
                      par = folder.Path("spk.par");
    const struct
    {
        std::vector<std::string> onDisk;
        std::string kept;
    } cases[] = {
        {{}, ""},
        {{"spk.par"}, "The older file \"" + par + "\" is left as it was."},
        {{"spk.flt", "spk.par"},
         "The older files \"" + flt + "\", \"" + par + "\" are left as they were."},
        {{"spk.crv", "spk.flt", "spk.par"}, kOlderFilesKept},
    };
    for (const auto& c : cases)
    {
        MakeEverythingUnsaved();
        for (const char* name : {"spk.crv", "spk.flt", "spk.par"})
            fs::remove(folder.Path(name));
        WriteOlderFiles(c.onDisk);
        doc->m_DesiredCurveFile.TurnOff();
        doc->m_FilterLists.m_EQFilters.RemoveAll();
        app.saveFilesAnswer = 1;
        messages.texts.clear();
        EXPECT_TRUE(doc->SaveModified());
        EXPECT_EQ(messages.texts,
                  std::vector<std::string>{NothingWritten(
                      {{crv, kNoDesiredCurves}, {flt, kNoActiveFilter}, {par, kGridsHoldNoFilters}},
                      c.kept)})
            << c.onDisk.size();
        for (const std::string& name : c.onDisk)
            EXPECT_TRUE(IsOlderFile(name)) << name;
    }
}

TEST_F(SaveFilesTest, TheCoefficientCommandsNameAFileWithNothingToWrite)
{
    const struct
    {
        const char* what;
        std::function<void()> command;
    } commands[] = {
        {"Save Filter Coefficients", [this] { doc->OnFileSaveFilterCoefficients(); }},
        {"Save As Filter Coefficients", [this] { doc->OnFileSaveAsFilterCoefficients(); }},
    };
    for (const auto& c : commands)
    {
        MakeEverythingUnsaved();
        WriteOlderFiles({"spk.flt"});
        doc->m_FilterLists.m_EQFilters.GetAt(0)->m_ActiveMode.TurnOff();
        messages.texts.clear();
        dialogs.requests.clear();
        c.command();
        EXPECT_EQ(messages.texts, std::vector<std::string>{NothingWritten(
                                      {{folder.Path("spk.flt"), kNoActiveFilter}}, kOlderFileKept)})
            << c.what;
        EXPECT_TRUE(IsOlderFile("spk.flt")) << c.what;
        // Save As does not ask for a file it would not write.
        EXPECT_TRUE(dialogs.requests.empty()) << c.what;
        EXPECT_TRUE(doc->m_CoefficientFile.m_ChangedMode.IsOn()) << c.what;
    }
    // An active filter is written without a word.
    doc->m_FilterLists.m_EQFilters.GetAt(0)->m_ActiveMode.TurnOn();
    messages.texts.clear();
    doc->OnFileSaveFilterCoefficients();
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_FALSE(IsOlderFile("spk.flt"));
}

TEST_F(SaveFilesTest, SaveOutputFilesNamesWhatHadNothingToWriteInOneMessage)
{
    const std::string kGridsHoldNone = "the filter grids hold no filters (Copy Generated Filters "
                                       "to Edit Grid puts calculated filters there).";
    const struct
    {
        const char* what;
        std::function<void()> takeContent;
        std::vector<std::pair<std::string, std::string>> unwritten;
    } cases[] = {
        {"everything to write", [] {}, {}},
        {"no desired curves",
         [this] { doc->m_DesiredCurveFile.TurnOff(); },
         {{folder.Path("spk.crv"), kNoDesiredCurves}}},
        {"no active filter",
         [this] { doc->m_FilterLists.m_EQFilters.GetAt(0)->m_ActiveMode.TurnOff(); },
         {{folder.Path("spk.flt"), kNoActiveFilter}}},
        {"no filter in the grids",
         [this] { doc->m_FiltersInGridMode.TurnOff(); },
         {{folder.Path("spk.flt"), kGridsHoldNone}}},
        {"neither",
         [this]
         {
             doc->m_DesiredCurveFile.TurnOff();
             doc->m_FilterLists.m_EQFilters.RemoveAll();
         },
         {{folder.Path("spk.crv"), kNoDesiredCurves}, {folder.Path("spk.flt"), kNoActiveFilter}}},
    };
    for (const auto& c : cases)
    {
        MakeEverythingUnsaved();
        WriteOlderFiles({"spk.crv", "spk.flt"});
        const std::string measurement = ReadFileBytes(folder.Path("spk.raw"));
        WriteFileBytes(folder.Path("spk.raw"), "older spk.raw");
        c.takeContent();
        messages.texts.clear();
        doc->OnFileSaveOutputFiles();
        EXPECT_FALSE(IsOlderFile("spk.raw")) << c.what;
        const std::vector<std::string> expected =
            c.unwritten.empty()
                ? std::vector<std::string>{}
                : std::vector<std::string>{NothingWritten(
                      c.unwritten, c.unwritten.size() == 1 ? kOlderFileKept : kOlderFilesKept)};
        EXPECT_EQ(messages.texts, expected) << c.what;
        for (const char* name : {"spk.crv", "spk.flt"})
        {
            const bool bUnwritten =
                std::any_of(c.unwritten.begin(), c.unwritten.end(),
                            [&](const auto& file) { return file.first == folder.Path(name); });
            EXPECT_EQ(IsOlderFile(name), bUnwritten) << c.what << ": " << name;
        }
        WriteFileBytes(folder.Path("spk.raw"), measurement);
    }
}

TEST_F(SaveFilesTest, DeviceDataOfEitherHolderIsOffered)
{
    // The DSP target has no data of its own; unsaved ".eq" lines are offered all the same.
    devices.bSelected = false;
    devices.unsaved[IDeviceDataFiles::kEqData] = true;
    app.saveFilesAnswer = 1;
    EXPECT_TRUE(doc->SaveModified());
    ASSERT_EQ(app.saveFilesShown.size(), 1u);
    EXPECT_TRUE(app.saveFilesShown[0].files[CSaveFilesChoice::kDeviceData].bSave);
    ASSERT_EQ(devices.saves.size(), 1u);
    EXPECT_EQ(devices.saves[0].first, IDeviceDataFiles::kEqData);

    // With the family selected and both unsaved, each has its row.
    devices.bSelected = true;
    devices.selected = IDeviceDataFiles::kFamilyData;
    devices.unsaved = {{IDeviceDataFiles::kEqData, true}, {IDeviceDataFiles::kFamilyData, true}};
    devices.saves.clear();
    EXPECT_TRUE(doc->SaveModified());
    const CSaveFilesChoice& shown = app.saveFilesShown.back();
    EXPECT_TRUE(shown.bOtherDeviceDataShown);
    EXPECT_EQ(shown.files[CSaveFilesChoice::kDeviceData].name, "/d/spk.EQ241X");
    EXPECT_EQ(shown.files[CSaveFilesChoice::kOtherDeviceData].name, "/d/spk.eq");
    ASSERT_EQ(devices.saves.size(), 2u);
    EXPECT_EQ(devices.saves[0].first, IDeviceDataFiles::kFamilyData);
    EXPECT_EQ(devices.saves[1].first, IDeviceDataFiles::kEqData);

    // With the DSP target and nothing unsaved the row is empty.
    devices.bSelected = false;
    devices.unsaved[IDeviceDataFiles::kEqData] = true;
    devices.unsaved[IDeviceDataFiles::kFamilyData] = false;
    devices.unsaved[IDeviceDataFiles::kEqData] = false;
    doc->m_RawFile.MarkNewContent();
    app.saveFilesAnswer = 0;
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(app.saveFilesShown.back().files[CSaveFilesChoice::kDeviceData].name.empty());
}

TEST_F(SaveFilesTest, AFileOfAnotherKindIsRefusedAsParametersAndTheListsStay)
{
    AddEQ(*doc, 500.0, 7);
    doc->m_FiltersInGridMode.TurnOff();
    doc->m_ParameterFile.SetName(folder.Path("spk.par"));
    const struct
    {
        std::string text;
        int nLine;
    } cases[] = {
        {kRaw, 1},
        {"\r\n   \r\nDesired Response\r\n100.000000, 1.000000\r\n", 3},
    };
    for (const auto& c : cases)
    {
        const std::string path = folder.Path("other.par");
        WriteFileBytes(path, c.text);
        app.fileReadErrors.clear();
        dialogs.answers.push_back(path);
        doc->OnFileOpenFilterParameterFile();
        ASSERT_EQ(app.fileReadErrors.size(), 1u) << c.text;
        EXPECT_EQ(app.fileReadErrors[0].file, path);
        EXPECT_EQ(app.fileReadErrors[0].nLine, c.nLine);
        EXPECT_NE(app.fileReadErrors[0].error.find("no filter parameter file"), std::string::npos);
        ASSERT_EQ(doc->m_FilterLists.GetTotalCount(), 1);
        EXPECT_EQ(doc->m_FilterLists.m_EQFilters.GetAt(0)->GetLabel(), "EQ-7");
        EXPECT_TRUE(doc->m_FiltersInGridMode.IsOff());
        EXPECT_EQ(doc->m_ParameterFile.GetName(), folder.Path("spk.par"));
        EXPECT_TRUE(app.editorCalls.empty());
    }

    // An empty file is an empty filter set.
    WriteFileBytes(folder.Path("empty.par"), "");
    dialogs.answers.push_back(folder.Path("empty.par"));
    doc->OnFileOpenFilterParameterFile();
    EXPECT_EQ(doc->m_FilterLists.GetTotalCount(), 0);
    EXPECT_TRUE(doc->m_FiltersInGridMode.IsOn());
}

// A parameter file of no filter would write an empty file over the older one's filters:
// every save of it (on closing, before another response is opened, Save, Save As) names it
// instead, asks for no path, and leaves the older file and the unsaved mark as they were.
// It says that an older file is left as it was only where there is one.
TEST_F(SaveFilesTest, NoFilterIsNothingToWriteIntoTheParameterFileOnEveryPath)
{
    const auto onlyParameters = [](CSaveFilesChoice& choice)
    {
        for (CSaveFilesChoice::CFile& file : choice.files)
            file.bSave = false;
        choice.files[CSaveFilesChoice::kFilterParameters].bSave = true;
        return 1;
    };
    const struct
    {
        const char* what;
        std::function<void()> save;
    } saves[] = {
        {"closing", [this] { EXPECT_TRUE(doc->SaveModified()); }},
        {"before opening", [this] { EXPECT_TRUE(doc->SaveUnsavedFiles(true)); }},
        {"Save", [this] { doc->OnFileSaveFilterParameters(); }},
        {"Save As", [this] { doc->OnFileSaveAsFilterParameters(); }},
    };
    // Each save with an older file there, then without one.
    for (std::size_t i = 0; i < 2 * std::size(saves); ++i)
    {
        const auto& s = saves[i % std::size(saves)];
        const bool bOlder = i < std::size(saves);
        MakeEverythingUnsaved();
        fs::remove(folder.Path("spk.par"));
        if (bOlder)
            WriteOlderFiles({"spk.par"});
        // Grid rows removed one by one leave the grids on, with no filter.
        doc->m_FilterLists.m_EQFilters.RemoveAll();
        app.onSaveFiles = onlyParameters;
        messages.texts.clear();
        dialogs.requests.clear();
        dialogs.answers = {folder.Path("spk.par")};
        s.save();
        EXPECT_EQ(messages.texts, std::vector<std::string>{NothingWritten(
                                      {{folder.Path("spk.par"), kGridsHoldNoFilters}},
                                      bOlder ? kOlderFileKept : "")})
            << s.what << bOlder;
        EXPECT_EQ(IsOlderFile("spk.par"), bOlder) << s.what;
        EXPECT_EQ(Exists("spk.par"), bOlder) << s.what;
        EXPECT_TRUE(dialogs.requests.empty()) << s.what;
        EXPECT_TRUE(doc->m_ParameterFile.m_ChangedMode.IsOn()) << s.what;
        EXPECT_EQ(doc->m_ParameterFile.GetName(), folder.Path("spk.par")) << s.what;

        // With a filter, the same save writes it.
        AddEQ(*doc, 1000.0, 1);
        messages.texts.clear();
        s.save();
        EXPECT_TRUE(messages.texts.empty()) << s.what;
        EXPECT_FALSE(IsOlderFile("spk.par")) << s.what;
        EXPECT_NE(ReadFileBytes(folder.Path("spk.par")).find("EQ-1, -3.000000"), std::string::npos)
            << s.what;
    }
}

TEST_F(SaveFilesTest, EverySaveClearsItsFilesUnsavedMark)
{
    using EFile = CSaveFilesChoice::EFile;
    const struct
    {
        const char* command;
        std::vector<std::string> answers; // of the file dialogs
        void (CMorvaneDoc::*save)();
        std::vector<EFile> saved;
    } cases[] = {
        {"Save Raw Response",
         {},
         &CMorvaneDoc::OnFileSaveRawResponse,
         {CSaveFilesChoice::kRawResponse}},
        {"Save As Raw Response",
         {folder.Path("as.raw")},
         &CMorvaneDoc::OnFileSaveAsRawResponse,
         {CSaveFilesChoice::kRawResponse}},
        {"Save Desired Response",
         {},
         &CMorvaneDoc::OnFileSaveDesiredResponse,
         {CSaveFilesChoice::kDesiredResponse}},
        {"Save As Desired Response",
         {folder.Path("as.crv")},
         &CMorvaneDoc::OnFileSaveAsDesiredResponse,
         {CSaveFilesChoice::kDesiredResponse}},
        {"Save Filter Coefficients",
         {},
         &CMorvaneDoc::OnFileSaveFilterCoefficients,
         {CSaveFilesChoice::kFilterCoefficients}},
        {"Save As Filter Coefficients",
         {folder.Path("as.flt")},
         &CMorvaneDoc::OnFileSaveAsFilterCoefficients,
         {CSaveFilesChoice::kFilterCoefficients}},
        {"Save As Modified Response",
         {folder.Path("asMod.raw")},
         &CMorvaneDoc::OnFileSaveAsModifiedResponse,
         {CSaveFilesChoice::kModifiedResponse}},
        {"Save Filter Parameters",
         {},
         &CMorvaneDoc::OnFileSaveFilterParameters,
         {CSaveFilesChoice::kFilterParameters}},
        {"Save As Filter Parameters",
         {folder.Path("as.par")},
         &CMorvaneDoc::OnFileSaveAsFilterParameters,
         {CSaveFilesChoice::kFilterParameters}},
        {"Save Output Files",
         {},
         &CMorvaneDoc::OnFileSaveOutputFiles,
         {CSaveFilesChoice::kRawResponse, CSaveFilesChoice::kDesiredResponse,
          CSaveFilesChoice::kFilterCoefficients}},
    };
    for (const auto& c : cases)
    {
        MakeEverythingUnsaved();
        dialogs.requests.clear();
        dialogs.answers = c.answers;
        (doc.get()->*c.save)();
        app.saveFilesShown.clear();
        app.saveFilesAnswer = 2;
        EXPECT_FALSE(doc->SaveModified()) << c.command;
        ASSERT_EQ(app.saveFilesShown.size(), 1u) << c.command;
        const CSaveFilesChoice& shown = app.saveFilesShown[0];
        for (int i = 0; i < CSaveFilesChoice::kOtherDeviceData; ++i)
        {
            const bool bSaved =
                std::find(c.saved.begin(), c.saved.end(), EFile(i)) != c.saved.end();
            EXPECT_EQ(shown.files[std::size_t(i)].bSave, !bSaved) << c.command << ", file " << i;
        }
    }
    // The master point file, and a desired response opened from its file.
    MakeEverythingUnsaved();
    EXPECT_TRUE(doc->OnFileSaveMasterPointFile());
    EXPECT_TRUE(doc->m_MasterPointFile.m_ChangedMode.IsOff());
    doc->m_MasterPointFile.MarkNewContent();
    dialogs.requests.clear();
    dialogs.answers = {folder.Path("as.mpt")};
    EXPECT_TRUE(doc->OnFileSaveAsMasterPointFile());
    EXPECT_TRUE(doc->m_MasterPointFile.m_ChangedMode.IsOff());
    dialogs.requests.clear();
    dialogs.answers = {folder.Path("as.crv")};
    doc->OnFileOpenDesiredResponse();
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn());
    EXPECT_TRUE(doc->m_DesiredCurveFile.m_ChangedMode.IsOff());
}

TEST_F(SaveFilesTest, OpeningAnotherResponseAsksFirstAndCancelKeepsTheDesign)
{
    const std::string kOther = "t\nh\n50 1 0\n500 2 0\n5000 3 0\n20000 4 0\n";
    // Nothing unsaved: no question.
    ASSERT_TRUE(Open("other.raw", kOther));
    EXPECT_TRUE(app.saveFilesShown.empty());
    ASSERT_TRUE(Open("spk.raw", kRaw));
    ShowRawCurves();

    MakeEverythingUnsaved();
    app.saveFilesAnswer = 2;
    EXPECT_FALSE(doc->SaveModified());
    const CSaveFilesChoice atExit = app.saveFilesShown.back();
    EXPECT_FALSE(atExit.bBeforeOpening);

    // Cancel, and a ticked file that cannot be saved: the design stays whole, and what was
    // not saved stays unsaved (with a file that cannot be saved, the raw response unticked
    // and the desired response refused).
    const auto expectDesignKept = [this](const char* step, bool bOthersSaved)
    {
        EXPECT_EQ(doc->m_RawFile.GetName(), folder.Path("spk.raw")) << step;
        EXPECT_EQ(doc->m_nRawPoints, 3) << step;
        EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn()) << step;
        for (const CFileRecord* record : {&doc->m_RawFile, &doc->m_DesiredCurveFile})
            EXPECT_TRUE(record->m_ChangedMode.IsOn()) << step;
        for (const CFileRecord* record : {&doc->m_CoefficientFile, &doc->m_ModifiedRawFile,
                                          &doc->m_ParameterFile, &doc->m_MasterPointFile})
            EXPECT_EQ(record->m_ChangedMode.IsOff(), bOthersSaved) << step;
        EXPECT_EQ(doc->m_FilterLists.m_EQFilters.GetSize(), 1) << step;
    };
    EXPECT_FALSE(Open("other.raw", kOther));
    ASSERT_EQ(app.saveFilesShown.size(), 2u);
    const CSaveFilesChoice& beforeOpening = app.saveFilesShown.back();
    EXPECT_TRUE(beforeOpening.bBeforeOpening);
    for (std::size_t i = 0; i < beforeOpening.files.size(); ++i)
    {
        EXPECT_EQ(beforeOpening.files[i].bSave, atExit.files[i].bSave) << i;
        EXPECT_EQ(beforeOpening.files[i].name, atExit.files[i].name) << i;
    }
    expectDesignKept("cancel", false);
    app.onSaveFiles = [this](CSaveFilesChoice& choice)
    {
        choice.files[CSaveFilesChoice::kRawResponse].bSave = false;
        choice.files[CSaveFilesChoice::kDesiredResponse].name = folder.Path("missing/spk.crv");
        return 1;
    };
    EXPECT_FALSE(Open("other.raw", kOther));
    expectDesignKept("failed save", true);
    EXPECT_EQ(messages.texts.size(), 1u);

    // Yes saves the ticked files under their old names, then the response is opened.
    app.onSaveFiles = [](CSaveFilesChoice& choice)
    {
        choice.files[CSaveFilesChoice::kRawResponse].bSave = false;
        return 1;
    };
    ASSERT_TRUE(Open("other.raw", kOther));
    for (const char* name : {"spk.crv", "spk.flt", "spk.par", "spk.mpt", "spkMod.raw"})
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_EQ(doc->m_RawFile.GetName(), folder.Path("other.raw"));
    EXPECT_EQ(doc->m_nRawPoints, 4);
    EXPECT_EQ(doc->m_ParameterFile.GetName(), folder.Path("other.par"));

    // No opens without saving; the new response is the file's own, not unsaved.
    ShowRawCurves();
    MakeEverythingUnsaved();
    app.onSaveFiles = nullptr;
    app.saveFilesAnswer = 0;
    ASSERT_TRUE(Open("spk.raw", kRaw));
    EXPECT_FALSE(Exists("other.crv"));
    EXPECT_TRUE(doc->m_RawFile.m_ChangedMode.IsOff());
    EXPECT_TRUE(doc->m_DesiredCurveFile.m_ChangedMode.IsOff());
    // The grids keep their filters, still unsaved.
    EXPECT_TRUE(doc->m_ParameterFile.m_ChangedMode.IsOn());
}

TEST_F(SaveFilesTest, SaveAsDialogsOpenWithTheNameOfTheirFile)
{
    MakeEverythingUnsaved();
    const struct
    {
        const char* command;
        std::function<void()> run;
        std::string offered;
    } cases[] = {
        {"Save As Raw Response File", [this] { doc->OnFileSaveAsRawResponse(); },
         folder.Path("spk.raw")},
        {"Save As Modified Response", [this] { doc->OnFileSaveAsModifiedResponse(); }, ""},
        {"Save As Desired Response", [this] { doc->OnFileSaveAsDesiredResponse(); },
         folder.Path("spk.crv")},
        {"Save As Master Point File", [this] { doc->OnFileSaveAsMasterPointFile(); },
         folder.Path("spk.mpt")},
        {"Save As Filter Parameters", [this] { doc->OnFileSaveAsFilterParameters(); },
         folder.Path("spk.par")},
        {"Save As Filter Coefficients", [this] { doc->OnFileSaveAsFilterCoefficients(); },
         folder.Path("spk.flt")},
    };
    for (const auto& c : cases)
    {
        const std::size_t nAsked = dialogs.requests.size();
        c.run(); // cancelled: no answer scripted
        ASSERT_EQ(dialogs.requests.size(), nAsked + 1) << c.command;
        EXPECT_TRUE(dialogs.requests.back().save) << c.command;
        EXPECT_EQ(dialogs.initialNames.back(), c.offered) << c.command;
    }
    // A name the user gave is the one offered next time.
    dialogs.answers.resize(dialogs.requests.size());
    dialogs.answers.push_back(folder.Path("other.flt"));
    doc->OnFileSaveAsFilterCoefficients();
    doc->OnFileSaveAsFilterCoefficients();
    EXPECT_EQ(dialogs.initialNames.back(), folder.Path("other.flt"));
}

// A file the program wrote, then changed by a text editor into what the program refuses, and
// opened again through its command: the refusal leaves what the program knew of the file, so
// the next save of it asks before it writes over the edited file, and No keeps it. Changed
// instead into what the program opens, and opened, it is the file as the program knows it:
// the next save asks nothing.
TEST_F(SaveFilesTest, AFileRefusedWhenOpenedAgainIsWrittenOverOnlyAfterYes)
{
    MakeEverythingUnsaved();
    const auto answer = [this](const std::string& path)
    {
        dialogs.answers.resize(dialogs.requests.size());
        dialogs.answers.push_back(path);
    };
    const struct
    {
        const char* name;
        std::function<void(const std::string&)> write; // the program's own save of it
        std::function<void(const std::string&)> open;  // its command to open it
        std::function<void(const std::string&)> save;  // a save of it, to the same name
        std::string refused;                           // an edit the program refuses
        // How a text editor's edit that the program opens changes the written bytes; null
        // where such an edit is not made here.
        std::function<std::string(std::string)> taken;
    } cases[] = {
        {"filter parameters",
         [&](const std::string& path)
         {
             answer(path);
             doc->OnFileSaveAsFilterParameters();
         },
         [&](const std::string& path)
         {
             answer(path);
             doc->OnFileOpenFilterParameterFile();
         },
         [&](const std::string&) { doc->OnFileSaveFilterParameters(); },
         "EQ-2 2,5, 200, 2000, No, Yes, 2\r\n",
         [](std::string bytes) { return bytes + "EQ-9, -1.0, 300, 3000, No, Yes, 9\r\n"; }},
        {"master points",
         [&](const std::string& path)
         {
             answer(path);
             EXPECT_TRUE(doc->OnFileSaveAsMasterPointFile());
         },
         [&](const std::string& path)
         {
             answer(path);
             doc->OnFileOpenMasterPointFile();
         },
         [&](const std::string&) { doc->OnFileSaveMasterPointFile(); }, "not master points\r\n",
         nullptr},
        {"desired curves",
         [&](const std::string& path)
         {
             answer(path);
             doc->OnFileSaveAsDesiredResponse();
         },
         [&](const std::string& path)
         {
             answer(path);
             doc->OnFileOpenDesiredResponse();
         },
         [&](const std::string&) { doc->OnFileSaveDesiredResponse(); }, "not curves", nullptr},
        {"coefficients",
         [&](const std::string& path)
         {
             answer(path);
             EXPECT_TRUE(doc->SaveFilterCoefficients(true));
         },
         [&](const std::string& path) { doc->OnFileOpenCoefficientsForAdditiveRestart(path); },
         [&](const std::string& path)
         {
             answer(path);
             doc->SaveFilterCoefficients(true);
         },
         "not coefficients\r\n", nullptr},
        // Last: opening a measurement takes the curves of the others with it.
        {"raw response",
         [&](const std::string& path) { ASSERT_TRUE(Open(fs::path(path).filename().string(), kRaw)); },
         [&](const std::string& path) { doc->OpenRawResponseFile(path); },
         [&](const std::string&) { doc->OnFileSaveRawResponse(); }, "Freq (kHz), SPL (dB)\n0.1,85\n0.2,84\n",
         [](std::string bytes) { return bytes + "20000 7 200\n"; }},
    };
    // Each case on its own: a failed check ends its case, not the others.
    for (const auto& c : cases)
        [&]
    {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path(std::string("written ") + c.name);
        messages.yesNoAnswer = false;
        c.write(path);
        ASSERT_TRUE(fs::exists(path));
        const std::string written = ReadFileBytes(path);

        // Edited into what the program refuses, opened again: refused.
        WriteFileBytes(path, c.refused);
        app.fileReadErrors.clear();
        messages.texts.clear();
        c.open(path);
        EXPECT_TRUE(!app.fileReadErrors.empty() || !messages.texts.empty());
        messages.questions.clear();
        c.save(path);
        ASSERT_EQ(messages.questions.size(), 1u);
        EXPECT_NE(messages.questions[0].find("\"" + path + "\" was changed on disk"),
                  std::string::npos)
            << messages.questions[0];
        EXPECT_EQ(ReadFileBytes(path), c.refused);

        if (!c.taken)
            return;
        // Edited into what the program opens, and opened: saved without a question.
        WriteFileBytes(path, c.taken(written));
        app.fileReadErrors.clear();
        c.open(path);
        ASSERT_TRUE(app.fileReadErrors.empty()) << app.fileReadErrors[0].error;
        messages.questions.clear();
        c.save(path);
        EXPECT_TRUE(messages.questions.empty()) << messages.questions[0];
        EXPECT_NE(ReadFileBytes(path), c.refused);
    }();
}
