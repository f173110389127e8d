// The loudness designs and the device data through the application window: the QZX2202
// register lines 21/22 in generated device data, the ".LD241X" and ".LD606X" files written
// through the file dialog, the QZX2410/QZX6060 plot law following the device, and a picture
// of each family's window with three filters.
#include "tests/shell/LoudnessWindowFixture.h"

#include "shell/filtereditor/FilterEditGrid.h"
#include "shell/filtereditor/FilterPage.h"
#include "shell/filtereditor/UserCreatedFilters.h"
#include "tests/shell/GridTyping.h"
#include "tests/shell/SettingsTyping.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace
{
using A = CMorvaneApp;
using P = CCreateLoudnessPage;
constexpr ELoudnessFamily k2202 = ELoudnessFamily::QZX2202;
constexpr ELoudnessFamily k241X = ELoudnessFamily::QZX241X;

std::string LoudnessGolden(const char* name)
{
    return ReadFileBytes(std::string(MORVANE_LOUDNESS_DATA_DIR) + "/" + name);
}

// The golden lines of a loudness data file, CR LF kept.
std::vector<std::string> LoudnessGoldenLines(const char* name)
{
    const std::string text = LoudnessGolden(name);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        lines.push_back(text.substr(start, end + 2 - start));
    return lines;
}

// A peaking filter typed into the speaker's EQ grid: -6 dB, 200 Hz wide, at 1 kHz.
void TypePeakingFilter(CMorvaneApp& app)
{
    ASSERT_TRUE(app.ExecuteCommand(A::ID_EDIT_FILTER_PARAMETERS));
    CFilterEditGrid& eq = app.GetFilterEditor()->Page(0).Grid();
    TypeIntoCell(eq, 1, 1, "-6");
    TypeIntoCell(eq, 1, 2, "200");
    TypeIntoCell(eq, 1, 3, "1000");
    ASSERT_TRUE(app.m_pMorvaneDoc->m_FiltersInGridMode.IsOn());
}

// The loudness coefficients page typed: B0, B1, B2, A1, A2.
std::pair<int, LoudnessWindowTest::CTyped>
CoefficientPage(const char* b0, const char* b1, const char* b2, const char* a1, const char* a2)
{
    return {kLoudnessCoeff,
            {{P::IDC_COEFF_1, b0},
             {P::IDC_COEFF_1 + 1, b1},
             {P::IDC_COEFF_1 + 2, b2},
             {P::IDC_COEFF_1 + 3, a1},
             {P::IDC_COEFF_1 + 4, a2}}};
}
// The words of a QZX2202 loudness line, its register and tail aside.
std::string WordsOf(const std::string& line)
{
    return line.substr(3, 35);
}
} // namespace

TEST_F(LoudnessWindowTest, ASampleRateSetInSettingsDesignsTheLoudnessFiltersAtIt)
{
    // A peak of 6 dB at 15 kHz, 2 kHz wide, added to the QZX2202 data file at 48 kHz.
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DEVICE_QZX2202));
    ASSERT_NO_FATAL_FAILURE(TypePeakingFilter(*app));
    const CTyped peak = {
        {P::IDC_EQ_GAIN, "6"}, {P::IDC_BANDWIDTH, "2000"}, {P::IDC_CENTER_FREQUENCY, "15000"}};
    ASSERT_NO_FATAL_FAILURE(SetSampleRateInSettings(*app, "48000"));
    OnNextSheet({{kLoudnessEQBased, peak}});
    Open(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS);
    ASSERT_TRUE(
        Popup(*Grid(k2202, kLoudnessEQBased), 1, CLoudnessGridRows::ID_LOUDNESS_ADD_TO_DATA_FILE));
    const std::vector<std::string> at48 = Manager(k2202).DataFileLines();

    // Back at the speaker windows, 96000 Hz set; the device data generated takes the filter
    // designed at it.
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DESIGN_EQ_FILTERS));
    ASSERT_NO_FATAL_FAILURE(SetSampleRateInSettings(*app, "96000"));
    OnNextModal<QDialog>([](QDialog& editor) { editor.accept(); });
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_GENERATE_DEVICE_DATA));
    const std::vector<std::string> generated = app->m_pMorvaneDoc->m_DeviceDataLines;
    ASSERT_GE(generated.size(), 2u);
    ASSERT_EQ(generated[generated.size() - 2].substr(0, 3), "21 ");
    EXPECT_NE(WordsOf(generated[generated.size() - 2]), WordsOf(at48[0]));

    // The same peak made at 96 kHz: its lines are those generated.
    Open(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS);
    OnNextSheet({{kLoudnessEQBased, peak}});
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_CREATE_LOUDNESS_FILTERS));
    CLoudnessGrid& grid = *Grid(k2202, kLoudnessEQBased);
    ASSERT_EQ(Rows(grid), (std::vector<std::string>{"LDEQ-1", "LDEQ-2"}));
    ASSERT_TRUE(Popup(grid, 2, CLoudnessGridRows::ID_LOUDNESS_ADD_TO_DATA_FILE));
    const std::vector<std::string> at96 = Manager(k2202).DataFileLines();
    EXPECT_EQ(WordsOf(generated[generated.size() - 2]), WordsOf(at96[0]));
    EXPECT_EQ(WordsOf(generated[generated.size() - 1]), WordsOf(at96[1]));

    // Set again while the window is open: the chosen lines, both curves and the frequency
    // axis follow, the axis up to half of 48 kHz.
    CLoudnessView* view = View(k2202);
    ASSERT_TRUE(view && view->GetCurves().size() == 2);
    ASSERT_NO_FATAL_FAILURE(SetSampleRateInSettings(*app, "48000"));
    EXPECT_EQ(Manager(k2202).DataFileLines(), at48);
    ASSERT_EQ(view->GetCurves().size(), 2u);
    const CCurve& first = *view->GetCurves()[0];
    const CCurve& second = *view->GetCurves()[1];
    ASSERT_EQ(first.GetTotalPoints(), second.GetTotalPoints());
    for (long i = 0; i < first.GetTotalPoints(); ++i)
        ASSERT_EQ(first.m_pDblPt[i].y, second.m_pDblPt[i].y) << i;
    EXPECT_DOUBLE_EQ(first.m_pDblPt[first.GetTotalPoints() - 1].x, std::log10(24000.0));
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"LDEQ-1", "LDEQ-2"}));
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    view->resize(900, 600);
    QCoreApplication::processEvents();
    SaveScreenshot(*app->m_pMainFrame, "loudness_qzx2202_after_rate_change.png");
}

TEST_F(LoudnessWindowTest, GeneratedQZX2202DataCarriesTheLoudnessLines)
{
    // A peaking filter in the speaker's grids.
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DEVICE_QZX2202));
    ASSERT_NO_FATAL_FAILURE(TypePeakingFilter(*app));

    // The loudness coefficients of the golden lines: B0 1, B1 -1, B2 0.5, A1 0, A2 0.
    OnNextSheet({CoefficientPage("1", "-1", "0.5", "0", "0")});
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DESIGN_QZX2202_LOUDNESS));
    ASSERT_EQ(Manager(k2202).List(kLoudnessCoeff)->GetSize(), 1);
    // Added to the data file from the grid before any data exists: the lines wait.
    ASSERT_TRUE(
        Popup(*Grid(k2202, kLoudnessCoeff), 1, CLoudnessGridRows::ID_LOUDNESS_ADD_TO_DATA_FILE));
    EXPECT_TRUE(app->m_pMorvaneDoc->m_DeviceDataLines.empty());

    // Generate from the loudness window: the editor shows the lines, OK.
    OnNextModal<QDialog>([](QDialog& editor) { editor.accept(); });
    ASSERT_TRUE(app->GetCommandState(CLoudnessDoc::ID_EDIT_GENERATE_DEVICE_DATA).bEnabled);
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_GENERATE_DEVICE_DATA));
    const std::vector<std::string>& lines = app->m_pMorvaneDoc->m_DeviceDataLines;
    const std::vector<std::string> golden = LoudnessGoldenLines("qzx2202_merged_appended.txt");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 2], golden[2]);
    EXPECT_EQ(lines[lines.size() - 1], golden[3]);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("21", 0) == 0; }),
              1);
    EXPECT_TRUE(app->m_pMorvaneDoc->m_EqFileStatus.m_AcceptedMode.IsOn());

    // Saved from the loudness window: the file holds them too.
    const std::string path = (Folder() / "speaker.eq").string();
    m_Dialogs.answers = {path};
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_FILE_SAVE_AS_DEVICE_DATA));
    const std::string saved = ReadFileBytes(path);
    EXPECT_NE(saved.find(golden[2]), std::string::npos);
    EXPECT_NE(saved.find(golden[3]), std::string::npos);

    // Turned off: the next generation keeps none.
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_TURN_OFF_LOUDNESS_ADDITION));
    OnNextModal<QDialog>([](QDialog& editor) { editor.accept(); });
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_GENERATE_DEVICE_DATA));
    EXPECT_EQ(app->m_pMorvaneDoc->m_DeviceDataLines.back(), "$8 -70.0 Mixer2\r\n");
}

TEST_F(LoudnessWindowTest, TheQZX2410AndQZX6060LoudnessFiles)
{
    // The QZX2410 layout: B0 0.5, all others 0, added to the data file graphically.
    OnNextSheet({{kLoudnessCoeff,
                  {{P::IDC_COEFF_1, "0.5"},
                   {P::IDC_COEFF_1 + 1, "0"},
                   {P::IDC_COEFF_1 + 2, "0"},
                   {P::IDC_COEFF_1 + 3, "0"},
                   {P::IDC_COEFF_1 + 4, "0"}}}});
    Open(A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_LOUDNESS);
    CLoudnessView* view = View(k241X);
    ASSERT_TRUE(view && view->GetCurves().size() == 1);
    view->resize(900, 600);
    Paint(*view);
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessViewModes::ID_SELECT_FILTER_TO_ADD));
    EXPECT_TRUE(app->GetCommandState(CLoudnessViewModes::ID_SELECT_FILTER_TO_ADD).bChecked);
    Click(*view, PixelOf(*view, *view->GetCurves()[0], 150));
    EXPECT_FALSE(app->GetCommandState(CLoudnessViewModes::ID_SELECT_FILTER_TO_ADD).bChecked);
    ASSERT_TRUE(Manager(k241X).AddToDataFileMode().IsOn());

    const std::string ld241x = (Folder() / "loudness.LD241X").string();
    m_Dialogs.answers = {ld241x};
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_FILE_SAVE_AS_LD241X));
    ASSERT_EQ(m_Dialogs.requests.size(), 1u);
    EXPECT_EQ(m_Dialogs.requests[0].defaultExtension, ".LD241X");
    EXPECT_EQ(ReadFileBytes(ld241x), LoudnessGolden("loudness_qzx2410.LD241X"));

    // The QZX6060 layout, chosen in the same window: B0 0.5, A1 0.25 with the typed scaling.
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DEVICE_QZX6060));
    OnNextSheet({{kLoudnessCoeff,
                  {{P::IDC_COEFF_1, "0.5"},
                   {P::IDC_COEFF_1 + 1, "0"},
                   {P::IDC_COEFF_1 + 2, "0"},
                   {P::IDC_COEFF_1 + 3, "0.25"},
                   {P::IDC_COEFF_1 + 4, "0"},
                   {P::IDC_LOG_SPACE_GAIN, "-0.5"},
                   {P::IDC_LOG_SPACE_OFFSET, "0.25"},
                   {P::IDC_GAIN, "1"},
                   {P::IDC_OFFSET, "-1"}}}});
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_CREATE_LOUDNESS_FILTERS));
    CLoudnessGrid& grid = *Grid(k241X, kLoudnessCoeff);
    ASSERT_EQ(Rows(grid), (std::vector<std::string>{"LDC-1", "LDC-2"}));
    ASSERT_TRUE(Popup(grid, 2, CLoudnessGridRows::ID_LOUDNESS_ADD_TO_DATA_FILE));
    const std::string ld606x = (Folder() / "loudness.LD606X").string();
    m_Dialogs.answers.push_back(ld606x);
    // Either item saves the selected device's file.
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_FILE_SAVE_AS_LD241X));
    ASSERT_EQ(m_Dialogs.requests.size(), 2u);
    EXPECT_EQ(m_Dialogs.requests[1].defaultExtension, ".LD606X");
    EXPECT_EQ(ReadFileBytes(ld606x), LoudnessGolden("loudness_qzx6060.LD606X"));
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(LoudnessWindowTest, TheSharedWindowFollowsTheQZX2410AndQZX6060PlotLaws)
{
    // A broad 6 dB peak (H = 2 at its centre) plotted with gain 1 and volume 0.5: the
    // QZX2410 law gives |0.5 + (2 - 1)| = 1.5 (3.5 dB) there, the QZX6060 law
    // |0.5 (1 + (2 - 1))| = 1 (0 dB).
    OnNextSheet({{kLoudnessEQBased,
                  {{P::IDC_EQ_GAIN, "6"},
                   {P::IDC_BANDWIDTH, "20000"},
                   {P::IDC_CENTER_FREQUENCY, "1000"},
                   {P::IDC_PLOT_VOLUME, "0.5"}}}});
    Open(A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_LOUDNESS);
    CLoudnessView* view = View(k241X);
    ASSERT_TRUE(view && view->GetCurves().size() == 1);
    const CCurve& before = *view->GetCurves()[0];
    const long mid = before.GetTotalPoints() / 2;
    const double y2410 = before.m_pDblPt[mid].y;
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DEVICE_QZX6060));
    ASSERT_EQ(view->GetCurves().size(), 1u);
    const double y6060 = view->GetCurves()[0]->m_pDblPt[mid].y;
    EXPECT_GT(std::fabs(y6060 - y2410), 0.5);
    // Back: the QZX2410 curve again, and the colours start over.
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DEVICE_QZX2410));
    EXPECT_DOUBLE_EQ(view->GetCurves()[0]->m_pDblPt[mid].y, y2410);
    EXPECT_EQ(Manager(k241X).ColorIndex(), 1);
}

TEST_F(LoudnessWindowTest, PicturesOfBothWindowsWithThreeFilters)
{
    OnNextSheet(
        {{kLoudnessEQBased,
          {{P::IDC_EQ_GAIN, "9"}, {P::IDC_BANDWIDTH, "80"}, {P::IDC_CENTER_FREQUENCY, "100"}}},
         {kLoudnessTrebleBased, {{P::IDC_TREBLE_GAIN, "6"}, {P::IDC_CUT_FREQUENCY, "6000"}}},
         {kLoudnessBassBased, {{P::IDC_BASS_GAIN, "-8"}, {P::IDC_CUT_FREQUENCY, "200"}}}});
    Open(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS);
    ASSERT_EQ(View(k2202)->GetCurves().size(), 3u);
    QCoreApplication::processEvents();
    SaveScreenshot(*app->m_pMainFrame, "loudness_qzx2202_window.png");
    // The fitted range holds every curve whole.
    for (const CCurve* curve : View(k2202)->GetCurves())
        EXPECT_EQ(curve->GetClippedCount(), curve->GetTotalPoints());

    OnNextSheet({{kLoudnessEQBased,
                  {{P::IDC_EQ_GAIN, "12"},
                   {P::IDC_BANDWIDTH, "300"},
                   {P::IDC_CENTER_FREQUENCY, "2000"},
                   {P::IDC_PLOT_GAIN, "0.5"}}},
                 {kLoudnessBassBased, {{P::IDC_BASS_GAIN, "10"}, {P::IDC_CUT_FREQUENCY, "150"}}},
                 {kLoudnessBaseTypeCoeff,
                  {{P::IDC_COEFF_1, "0.9"},
                   {P::IDC_COEFF_1 + 1, "-1.6"},
                   {P::IDC_COEFF_1 + 2, "0.75"},
                   {P::IDC_COEFF_1 + 3, "-1.7"},
                   {P::IDC_COEFF_1 + 4, "0.75"}}}});
    Open(A::ID_DEVICE_QZX6060, A::ID_DESIGN_QZX6060_LOUDNESS);
    ASSERT_EQ(View(k241X)->GetCurves().size(), 3u);
    for (const CCurve* curve : View(k241X)->GetCurves())
        EXPECT_EQ(curve->GetClippedCount(), curve->GetTotalPoints());
    QCoreApplication::processEvents();
    SaveScreenshot(*app->m_pMainFrame, "loudness_qzx241x_window.png");
    ASSERT_TRUE(app->ExecuteCommand(A::ID_EDIT_QZX241X_LOUDNESS_FILTERS));
    SaveScreenshot(*EditWindow(k241X), "loudness_qzx241x_edit_window.png");

    OnNextModal<CCreateQZX2410LoudnessFilter>(
        [](CCreateQZX2410LoudnessFilter& sheet)
        {
            sheet.Tabs()->setCurrentIndex(kLoudnessBaseTypeCoeff);
            SaveScreenshot(sheet, "loudness_qzx241x_create_sheet.png");
            sheet.reject();
        });
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_CREATE_LOUDNESS_FILTERS));
}

namespace
{
// The device data of a chip of the family the test selects: its lines.
const std::vector<std::string>& FamilyLines(CMorvaneApp& app)
{
    return app.m_QZX2410_Manager.m_DataLines;
}
} // namespace

// QZX2410/QZX6060 data made for one chip and a loudness filter added to the data file with
// either chip selected: the block, laid out for the chip selected, goes into data of that
// chip, and data of the other chip is left as it was with a message naming both; the
// loudness file saved afterwards with either chip selected is that of the block's chip.
TEST_F(LoudnessWindowTest, TheLoudnessBlockFollowsTheChipTheFamilyDataWasMadeFor)
{
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DEVICE_QZX2410));
    ASSERT_NO_FATAL_FAILURE(TypePeakingFilter(*app));
    OnNextSheet({CoefficientPage("0.5", "0", "0", "0.25", "0")});
    Open(A::ID_DEVICE_QZX2410, A::ID_DESIGN_QZX2410_LOUDNESS);
    CLoudnessGrid& grid = *Grid(k241X, kLoudnessCoeff);
    ASSERT_EQ(Rows(grid), std::vector<std::string>{"LDC-1"});
    const auto& manager = dynamic_cast<const CQZX2410_LoudnessManager&>(Manager(k241X));
    const struct
    {
        int id;
        const char* name;
        const char* extension;
    } chips[] = {{A::ID_DEVICE_QZX2410, "QZX2410", ".LD241X"},
                 {A::ID_DEVICE_QZX6060, "QZX6060", ".LD606X"}};
    int nSaved = 0;
    for (const auto& data : chips)
        for (const auto& added : chips)
        {
            SCOPED_TRACE(std::string("data of the ") + data.name + ", the filter added with the " +
                         added.name + " selected");
            ASSERT_TRUE(app->ExecuteCommand(data.id));
            OnNextModal<QDialog>([](QDialog& editor) { editor.accept(); });
            ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_GENERATE_DEVICE_DATA));
            const std::vector<std::string> generated = FamilyLines(*app);
            ASSERT_GT(generated.size(), 10u);
            ASSERT_TRUE(app->ExecuteCommand(added.id));
            messages.texts.clear();
            ASSERT_TRUE(Popup(grid, 1, CLoudnessGridRows::ID_LOUDNESS_ADD_TO_DATA_FILE));
            if (data.id == added.id)
            {
                std::vector<std::string> merged = generated;
                merged.push_back(manager.LoudnessText());
                EXPECT_EQ(FamilyLines(*app), merged);
                EXPECT_TRUE(messages.texts.empty());
            }
            else
            {
                EXPECT_EQ(FamilyLines(*app), generated);
                ASSERT_EQ(messages.texts.size(), 1u);
                EXPECT_EQ(messages.texts[0],
                          std::string("The loudness block of LDC-1 is laid out for the ") +
                              added.name + ", and the device data was made for the " + data.name +
                              ": the block was not merged, and the device data was left as it "
                              "was. Add the filter to the data file while the " +
                              data.name + " is selected to merge a block of the " + data.name +
                              ".");
                // The data as Edit Device Data shows it: the chip's own lines alone.
                const std::string picture =
                    std::string("loudness_refused_into_") + data.name + "_data.png";
                OnNextModal<QDialog>(
                    [&picture](QDialog& editor)
                    {
                        SaveScreenshot(editor, picture.c_str());
                        editor.reject();
                    });
                ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_DEVICE_DATA));
                EXPECT_EQ(FamilyLines(*app), generated);
            }
            // Saved with the other chip selected: the file of the block's chip.
            ASSERT_TRUE(app->ExecuteCommand(added.id == chips[0].id ? chips[1].id : chips[0].id));
            const std::string path =
                (Folder() / ("loudness" + std::to_string(++nSaved) + added.extension)).string();
            m_Dialogs.requests.clear();
            m_Dialogs.answers = {path};
            messages.texts.clear();
            ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_FILE_SAVE_AS_LD241X));
            ASSERT_EQ(m_Dialogs.requests.size(), 1u);
            EXPECT_EQ(m_Dialogs.requests[0].defaultExtension, added.extension);
            EXPECT_EQ(ReadFileBytes(path), manager.LoudnessText());
            EXPECT_EQ(messages.texts.size(), 1u);
        }
}

// The QZX2202 loudness lines, registers 21 and 22, go into data of the QZX2202 alone: a
// loudness filter added to data made for it, with either chip selected, replaces the two lines,
// or appends them, and leaves every other line as it was; data made for the QZX2201, which has
// no loudness registers, is left as it was, and the user is told what was left out, added or
// generated again.
TEST_F(LoudnessWindowTest, TheQZX2202LoudnessLinesGoIntoItsDataAlone)
{
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DEVICE_QZX2202));
    ASSERT_NO_FATAL_FAILURE(TypePeakingFilter(*app));
    OnNextSheet({CoefficientPage("1", "-1", "0.5", "0", "0")});
    Open(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS);
    CLoudnessGrid& grid = *Grid(k2202, kLoudnessCoeff);
    const std::vector<std::string> golden = LoudnessGoldenLines("qzx2202_merged_appended.txt");
    const std::vector<std::string> loudness = {golden[2], golden[3]};
    const std::vector<std::string>& lines = app->m_pMorvaneDoc->m_DeviceDataLines;
    const auto loudnessLines = [&lines]
    {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line)
                             { return line.rfind("21", 0) == 0 || line.rfind("22", 0) == 0; });
    };
    // One message, that the lines were left out of the QZX2201's data.
    const auto toldLeftOut = [this]
    {
        const bool bTold =
            messages.texts.size() == 1u &&
            messages.texts[0].find("were left out of the device data: it is data of the QZX2201") !=
                std::string::npos;
        messages.texts.clear();
        return bTold;
    };
    for (const int data : {A::ID_DEVICE_QZX2201, A::ID_DEVICE_QZX2202})
        for (const int added : {A::ID_DEVICE_QZX2201, A::ID_DEVICE_QZX2202})
        {
            SCOPED_TRACE(std::to_string(data) + " data, added with " + std::to_string(added));
            // Generated without the loudness lines first.
            if (Manager(k2202).AddToDataFileMode().IsOn())
            {
                ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_TURN_OFF_LOUDNESS_ADDITION));
            }
            ASSERT_TRUE(app->ExecuteCommand(data));
            OnNextModal<QDialog>([](QDialog& editor) { editor.accept(); });
            ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_GENERATE_DEVICE_DATA));
            const std::vector<std::string> generated = lines;
            ASSERT_EQ(generated.back(), "$8 -70.0 Mixer2\r\n");
            ASSERT_TRUE(app->ExecuteCommand(added));
            ASSERT_TRUE(Popup(grid, 1, CLoudnessGridRows::ID_LOUDNESS_ADD_TO_DATA_FILE));
            std::vector<std::string> merged = generated;
            if (data == A::ID_DEVICE_QZX2202)
                merged.insert(merged.end(), loudness.begin(), loudness.end());
            else
                EXPECT_TRUE(toldLeftOut());
            EXPECT_EQ(lines, merged);
            // Generated again with the other chip selected: its own filter block, the same
            // two lines once for the QZX2202, none for the QZX2201.
            const int other =
                data == A::ID_DEVICE_QZX2201 ? A::ID_DEVICE_QZX2202 : A::ID_DEVICE_QZX2201;
            ASSERT_TRUE(app->ExecuteCommand(other));
            OnNextModal<QDialog>([](QDialog& editor) { editor.accept(); });
            ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_GENERATE_DEVICE_DATA));
            if (other == A::ID_DEVICE_QZX2202)
            {
                EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), loudness);
                EXPECT_EQ(loudnessLines(), 2);
            }
            else
            {
                EXPECT_EQ(loudnessLines(), 0);
                EXPECT_TRUE(toldLeftOut());
            }
        }
    for (const std::string& text : messages.texts)
        ADD_FAILURE() << text;
}

namespace
{
constexpr char kDisagrees[] = "The device data does not agree with itself:";

// The messages among texts that tell the device data disagreeing with itself.
std::vector<std::string> Disagreements(const std::vector<std::string>& texts)
{
    std::vector<std::string> told;
    for (const std::string& text : texts)
        if (text.find(kDisagrees) != std::string::npos)
            told.push_back(text);
    return told;
}

// The index of the first line of the text that programs a register with five words, none
// of them the loudness registers': the words of the first filter.
int FirstFilterWordLine(const QString& text)
{
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i)
    {
        const QStringList words = lines[i].split(' ', Qt::SkipEmptyParts);
        if (words.size() >= 6 && words[0].size() == 2 && words[0] != "21" && words[0] != "22" &&
            words[1].size() == 6 && words[1] != "000000")
            return i;
    }
    return -1;
}
} // namespace

// Where the user makes the QZX2202 device data disagree with itself, the commands tell it:
// the device data editor's OK, after a word was tuned by hand, and the loudness filter then
// added to the data (a right click on its row, Add Loudness Coefficients to QZX2XXX Data
// File), which merges its lines into the data. Typed and clicked as a person does.
TEST_F(LoudnessWindowTest, TheDeviceDataDisagreeingWithItselfIsToldAtTheEditorsOKAndTheMerge)
{
    ASSERT_TRUE(app->ExecuteCommand(A::ID_DEVICE_QZX2202));
    ASSERT_NO_FATAL_FAILURE(TypePeakingFilter(*app));
    OnNextSheet({CoefficientPage("1", "-1", "0.5", "0", "0")});
    Open(A::ID_DEVICE_QZX2202, A::ID_DESIGN_QZX2202_LOUDNESS);
    if (Manager(k2202).AddToDataFileMode().IsOn())
    {
        ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_TURN_OFF_LOUDNESS_ADDITION));
    }
    OnNextModal<QDialog>([](QDialog& editor) { editor.accept(); });
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_GENERATE_DEVICE_DATA));
    ASSERT_EQ(Disagreements(messages.texts), std::vector<std::string>{})
        << "the data generated disagrees already";
    const std::vector<std::string> generated = app->m_pMorvaneDoc->m_DeviceDataLines;

    // Edit Device Data: the first word of the filter's first register line typed anew, OK.
    std::string tunedLine;
    OnNextModal<QDialog>(
        [&tunedLine](QDialog& editor)
        {
            auto* text = editor.findChild<QPlainTextEdit*>("DeviceDataText");
            ASSERT_NE(text, nullptr);
            const int nLine = FirstFilterWordLine(text->toPlainText());
            ASSERT_GE(nLine, 0) << text->toPlainText().toStdString();
            text->setFocus();
            QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < nLine; ++i)
                QTest::keyClick(text, Qt::Key_Down);
            QTest::keyClick(text, Qt::Key_Home);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(text, Qt::Key_Right);
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);
            const QString word = text->textCursor().selectedText();
            QTest::keyClicks(text, word == "012345" ? "054321" : "012345");
            tunedLine = text->toPlainText().split('\n')[nLine].toStdString();
            auto* buttons = editor.findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    messages.texts.clear();
    ASSERT_TRUE(app->ExecuteCommand(CLoudnessDoc::ID_EDIT_DEVICE_DATA));
    ASSERT_FALSE(tunedLine.empty());
    EXPECT_NE(app->m_pMorvaneDoc->m_DeviceDataLines, generated) << "the edit was not taken";
    EXPECT_EQ(Disagreements(messages.texts).size(), 1u)
        << "the editor's OK: " << ::testing::PrintToString(messages.texts);

    // The loudness filter added to the data from its row's popup.
    CLoudnessGrid& grid = *Grid(k2202, kLoudnessCoeff);
    EditWindow(k2202)->show();
    messages.texts.clear();
    bool bChosen = false;
    QTimer::singleShot(50,
                       [&bChosen]
                       {
                           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           if (!menu)
                               return;
                           for (QAction* action : menu->actions())
                               if (action->data().toInt() ==
                                   CLoudnessGridRows::ID_LOUDNESS_ADD_TO_DATA_FILE)
                               {
                                   bChosen = true;
                                   QTest::mouseClick(menu, Qt::LeftButton, {},
                                                     menu->actionGeometry(action).center());
                                   return;
                               }
                           menu->close();
                       });
    grid.m_TrackPopup = nullptr;
    const QRect row = grid.visualRect(grid.model()->index(1, 0));
    QTest::mousePress(grid.viewport(), Qt::RightButton, {}, row.center());
    ASSERT_TRUE(bChosen) << "no popup with Add Loudness Coefficients to QZX2XXX Data File";
    EXPECT_EQ(std::count_if(app->m_pMorvaneDoc->m_DeviceDataLines.begin(),
                            app->m_pMorvaneDoc->m_DeviceDataLines.end(),
                            [](const std::string& line) { return line.rfind("21 ", 0) == 0; }),
              1)
        << "the loudness lines were not merged";
    EXPECT_EQ(Disagreements(messages.texts).size(), 1u)
        << "the merge: " << ::testing::PrintToString(messages.texts);
}
