// The speaker document's desired response commands and its Settings command.
#include "document/MorvaneSettings.h"
#include "graph/CurveFile.h"
#include "tests/document/DocumentFixture.h"

#include <cmath>
#include <cstring>

namespace
{
// Two text lines, then points at 100, 1000 and 10000 Hz with zero values; the view curves below
// use x 2, 3 and 4 for these, the base-10 logarithms of those frequencies.
const std::string kResponse = "t\nh\n100 0 0\n1000 0 0\n10000 0 0\n";

// Gathers each point's y in point order, so a curve can be compared with itself before and after a
// command that must leave it alone.
std::vector<double> Ys(const CCurve& curve)
{
    std::vector<double> ys;
    for (long i = 0; i < curve.GetTotalPoints(); ++i)
        ys.push_back(curve.m_pDblPt[i].y);
    return ys;
}
} // namespace

class DesiredCurvesTest : public DocumentTest
{
protected:
    // Opens the raw response, shows its curves, then sets the desired curve at 0, the upper bound
    // at +3 and the lower bound at -3 over x 2 to 4.
    void SetUp() override
    {
        DocumentTest::SetUp();
        // If the response cannot be opened, the ASSERT ends SetUp and the test body does not run.
        ASSERT_TRUE(Open("spk.raw", kResponse));
        ShowRawCurves();
        const CRect& area = response.area;
        SetCurvePoints(*response.curves[IResponseView::kDesiredCurve], {{2, 0}, {3, 0}, {4, 0}},
                       area, response.window, "Desired Response Curve");
        SetCurvePoints(*response.curves[IResponseView::kUpperBound], {{2, 3}, {3, 3}, {4, 3}}, area,
                       response.window, "Upper Bound Curve");
        SetCurvePoints(*response.curves[IResponseView::kLowerBound], {{2, -3}, {3, -3}, {4, -3}},
                       area, response.window, "Lower Bound Curve");
    }

    // A curve file of three curves over the x values given.
    std::string WriteCurveFile(const std::string& name, const std::vector<double>& xs, double level)
    {
        // Builds the desired, upper and lower curves in that order (offsets 0, +3, -3), each point
        // at level + offset + x; with level 1 over x 2, 3, 4 the three curves are 3 4 5, 6 7 8 and
        // 0 1 2; the unique_ptrs keep the curves alive until WriteCurves has read them through the
        // pointers.
        std::vector<std::unique_ptr<CCurve>> curves;
        std::vector<const CCurve*> pointers;
        for (double offset : {0.0, 3.0, -3.0})
        {
            std::vector<CDoublePoint> points;
            for (double x : xs)
                points.push_back({x, level + offset + x});
            curves.push_back(std::make_unique<CCurve>());
            SetCurvePoints(*curves.back(), points, response.area, response.window);
            pointers.push_back(curves.back().get());
        }
        std::string error;
        // A failed write is recorded but the path is still returned, so the test goes on to open
        // whatever is there.
        EXPECT_TRUE(CCurveFile::WriteCurves(folder.Path(name), pointers, &error)) << error;
        return folder.Path(name);
    }
};

TEST_F(DesiredCurvesTest, CurvesOfTheSameResponseAreCopied)
{
    dialogs.answers = {WriteCurveFile("same.crv", {2, 3, 4}, 1.0)};
    // Cleared so the check below sees only the hints the open sends.
    response.hints.clear();
    doc->OnFileOpenDesiredResponse();
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(Values(doc->m_DesiredResponse), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(Values(doc->m_UpperTolerance), (std::vector<double>{6, 7, 8}));
    EXPECT_EQ(Values(doc->m_LowerTolerance), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(response.curves[IResponseView::kUpperBound]->GetName(), "Upper Bound Curve");
    EXPECT_EQ(response.hints, (std::vector<int>{8}));
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn());
    EXPECT_EQ(doc->m_DesiredCurveFile.GetName(), folder.Path("same.crv"));
}

TEST_F(DesiredCurvesTest, CurvesOfAnotherResponseAreResampled)
{
    // With level 0 the desired curve is y = x at 1.5, 2.5, 3.5 and 4.5, none of which is a raw x,
    // so the document must read the curve between its points.
    dialogs.answers = {WriteCurveFile("other.crv", {1.5, 2.5, 3.5, 4.5}, 0.0)};
    doc->OnFileOpenDesiredResponse();
    // y = x on the desired curve, read at the raw x values 2, 3 and 4.
    EXPECT_EQ(Values(doc->m_DesiredResponse), (std::vector<double>{2, 3, 4}));
    EXPECT_EQ(doc->m_DesiredResponse.NumberOfElements(), doc->m_nRawPoints);
}

TEST_F(DesiredCurvesTest, DamagedCurveFileChangesNothing)
{
    // The length is given because the literal holds NUL bytes, at which the char-pointer
    // constructor would stop.
    WriteFileBytes(folder.Path("bad.crv"), std::string("\x03\x00\x00\x00garbage", 11));
    dialogs.answers = {folder.Path("bad.crv")};
    const std::vector<double> before = Ys(*response.curves[IResponseView::kDesiredCurve]);
    doc->OnFileOpenDesiredResponse();
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(Ys(*response.curves[IResponseView::kDesiredCurve]), before);
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOff());
    // The name stays the one held before the open, not that of the refused file.
    EXPECT_EQ(doc->m_DesiredCurveFile.GetName(), folder.Path("spk.crv"));
}

// A measurement opened through Open Desired Response File is named as no curve file of
// the program, not as a damaged one announcing the curves its first bytes would count.
TEST_F(DesiredCurvesTest, ATextFileIsNoCurveFileOfTheProgram)
{
    WriteFileBytes(folder.Path("spk.txt"), "Freq(Hz) SPL(dB)\r\n20.0000 62.159\r\n");
    dialogs.answers = {folder.Path("spk.txt")};
    const std::vector<double> before = Ys(*response.curves[IResponseView::kDesiredCurve]);
    doc->OnFileOpenDesiredResponse();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0],
              "The file \"" + folder.Path("spk.txt") +
                  "\" is no curve file of the program: it begins with text (\"Freq(Hz) "
                  "SPL(dB)\"), such as a measurement or a master point file holds.  A desired "
                  "response curve file (\".crv\") is one the program saved with Save Desired "
                  "Response File.");
    EXPECT_EQ(Ys(*response.curves[IResponseView::kDesiredCurve]), before);
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOff());
}

TEST_F(DesiredCurvesTest, SavesWriteTheThreeViewCurves)
{
    // With new content marked and a name already held, Save writes to spk.crv without asking for a
    // path.
    doc->m_DesiredCurveFile.MarkNewContent();
    doc->OnFileSaveDesiredResponse();
    EXPECT_TRUE(dialogs.requests.empty());
    std::vector<std::unique_ptr<CCurve>> read;
    std::string error;
    ASSERT_TRUE(CCurveFile::ReadCurves(folder.Path("spk.crv"), 3, response.area, response.window,
                                       read, &error))
        << error;
    // Curve 1 is the upper bound, set to 3 at every point in SetUp.
    EXPECT_EQ(Ys(*read[1]), (std::vector<double>{3, 3, 3}));
    // The curves are in their file now: nothing of them is unsaved.
    EXPECT_TRUE(doc->m_DesiredCurveFile.m_ChangedMode.IsOff());

    dialogs.answers = {folder.Path("as.crv")};
    doc->OnFileSaveAsDesiredResponse();
    EXPECT_EQ(doc->m_DesiredCurveFile.GetName(), folder.Path("as.crv"));
    EXPECT_TRUE(CCurveFile::ReadCurves(folder.Path("as.crv"), 3, response.area, response.window,
                                       read, &error));

    // A path inside a folder that does not exist fails with one message, and the name stays that
    // of the last good save.
    dialogs.answers.push_back(folder.Path("none/as.crv"));
    doc->OnFileSaveAsDesiredResponse();
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(doc->m_DesiredCurveFile.GetName(), folder.Path("as.crv"));
}

// A curve file whose points are no numbers, or beyond what a response holds, opens with a
// message and changes no curve; curves holding such values are not saved, and the older
// file stays byte for byte.
TEST_F(DesiredCurvesTest, ValuesNoResponseHoldsAreNeitherOpenedNorSaved)
{
    const std::vector<double> before = Ys(*response.curves[IResponseView::kDesiredCurve]);
    for (const double bad : {std::nan(""), double(INFINITY), -double(INFINITY), 1e300})
    {
        // Rewritten each pass, so every pass damages a fresh copy.
        const std::string path = WriteCurveFile("good.crv", {2, 3, 4}, 1.0);
        std::string bytes = ReadFileBytes(path);
        // The second point's y of the first curve: count, 16 bytes of record head, the
        // window and the first point.
        std::memcpy(bytes.data() + 4 + 16 + 32 + 16 + 8, &bad, sizeof bad);
        WriteFileBytes(folder.Path("bad.crv"), bytes);
        messages.texts.clear();
        // Turned off first so the check after the open shows that a refused file does not turn it
        // on.
        doc->m_DesiredCurveFile.TurnOff();
        dialogs.answers.push_back(folder.Path("bad.crv"));
        doc->OnFileOpenDesiredResponse();
        ASSERT_EQ(messages.texts.size(), 1u) << bad;
        EXPECT_EQ(messages.texts[0],
                  "The curve file \"" + folder.Path("bad.crv") +
                      "\" is damaged: curve 1: point 2 is not a frequency from 0.001 Hz to 10 MHz "
                      "with a level from -1000 dB to 1000 dB.");
        EXPECT_EQ(Ys(*response.curves[IResponseView::kDesiredCurve]), before);
        EXPECT_TRUE(doc->m_DesiredCurveFile.IsOff());

        WriteFileBytes(folder.Path("older.crv"), "older");
        // Turned on so the Save As below has curves to write.
        doc->m_DesiredCurveFile.TurnOn();
        // The upper bound is the second curve written, so the message names curve 2.
        response.curves[IResponseView::kUpperBound]->m_pDblPt[1].y = bad;
        messages.texts.clear();
        dialogs.answers.push_back(folder.Path("older.crv"));
        doc->OnFileSaveAsDesiredResponse();
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_NE(messages.texts[0].find("was not saved: curve 2: point 2 is not a frequency"),
                  std::string::npos)
            << messages.texts[0];
        EXPECT_EQ(ReadFileBytes(folder.Path("older.crv")), "older");
        // Restored so the next pass starts from curves that can be saved.
        response.curves[IResponseView::kUpperBound]->m_pDblPt[1].y = 3.0;
    }
}

TEST_F(DesiredCurvesTest, CreatingNewCurvesAsksFirstAndBuildsOnTheSecondUse)
{
    // When the answer is no, the question is asked once and neither the file state nor the hints
    // change.
    doc->m_DesiredCurveFile.TurnOn();
    app.verifyAnswer = false;
    doc->OnEditCreateNewDesiredResponseCurve();
    EXPECT_EQ(app.verifyQuestions, 1);
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn());
    EXPECT_TRUE(response.hints.empty() || response.hints.back() != 6);

    app.verifyAnswer = true;
    response.hints.clear();
    doc->OnEditCreateNewDesiredResponseCurve();
    // The old curves stay the document's until the new one is built.
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn());
    EXPECT_EQ(response.hints, (std::vector<int>{6}));

    // Already in new-curve mode, one master point is too few: the mode ends without a build and
    // without a hint.
    response.newCurveMode = true;
    response.masterPoints = 1;
    doc->OnEditCreateNewDesiredResponseCurve();
    EXPECT_FALSE(response.newCurveMode);
    EXPECT_EQ(response.builds, 0);
    EXPECT_EQ(response.hints, (std::vector<int>{6}));
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn());

    // Master points (2, -2) and (4, 2) build a curve that is 0 at the midpoint x 3, giving -2 0 2
    // at the raw points; this call asks no question, so the count stays 2.
    response.newCurveMode = true;
    response.masterPoints = 2;
    CCurve& desired = *response.curves[IResponseView::kDesiredCurve];
    desired.AddMasterPoint(2, -2);
    desired.AddMasterPoint(4, 2);
    doc->OnEditCreateNewDesiredResponseCurve();
    EXPECT_EQ(response.builds, 1);
    EXPECT_FALSE(response.newCurveMode);
    EXPECT_EQ(response.hints, (std::vector<int>{6, 7}));
    EXPECT_EQ(Values(doc->m_DesiredResponse), (std::vector<double>{-2, 0, 2}));
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn());
    EXPECT_TRUE(doc->m_DesiredCurveFile.m_ChangedMode.IsOn());
    EXPECT_EQ(app.verifyQuestions, 2);
}

TEST_F(DesiredCurvesTest, ReplaceSectionStartsTheViewsReplacement)
{
    // Before the command starts a replacement, the menu item is enabled but unchecked; afterwards
    // it is checked.
    EXPECT_TRUE(doc->OnUpdateEditReplaceCurveSection().bEnabled);
    EXPECT_FALSE(doc->OnUpdateEditReplaceCurveSection().bChecked);
    doc->OnEditReplaceCurveSection();
    EXPECT_EQ(response.replaceStarts, 1);
    EXPECT_TRUE(doc->OnUpdateEditReplaceCurveSection().bChecked);
}

TEST_F(DocumentTest, SettingsTakenBackAreCappedAndApplied)
{
    app.settingsAnswer = true;
    // Plays the user's edits on the sheet; settingsAnswer true accepts them.
    app.settingsEdit = [](CSettingsSheetValues& v)
    {
        v.dSamplingFrequency = 48000.9;
        v.dHigherFrequencyLimit = 30000;
        v.dLowerFrequencyLimit = 20.7;
        v.bLimitNumberOfFilters = true;
        v.nMaximumNumberOfFilters = 8;
        v.dSingleOptParam = 0.5;
        v.views[0].dLowerFrequency = 10;
        v.views[0].dUpperFrequency = 24000;
        v.views[2].bAutomaticScaling = false;
    };
    doc->OnViewSettings();
    ASSERT_EQ(app.settingsShown.size(), 1u);
    // The sheet first showed the limit of 24000 the document held before the edit.
    EXPECT_EQ(app.settingsShown[0].dHigherFrequencyLimit, 24000.0);
    EXPECT_NEAR(app.settingsShown[0].views[0].dUpperFrequency, 24000.0, 1e-9);
    // 48000.9 is kept as 48000 and 20.7 as 20, and the 30000 entered comes back as 24000.
    EXPECT_EQ(doc->m_nSamplingFrequency, 48000);
    EXPECT_EQ(doc->m_nHigherFrequencyLimit, 24000);
    EXPECT_EQ(doc->m_nLowerFrequencyLimit, 20);
    // The window is in base-10 logarithms: 10 Hz gives 1.0 and 24000 Hz gives 4.380211.
    EXPECT_EQ(response.window.left, 1.0);
    EXPECT_NEAR(response.window.right, 4.380211, 1e-6);
    EXPECT_TRUE(doc->m_FilterAutomaticScaling.IsOff());
    EXPECT_EQ(response.hints, (std::vector<int>{12}));

    // The application's settings take the same values as the document.
    const CMorvaneSettings& s = app.m_Settings;
    EXPECT_EQ(s.m_nHigherFrequencyLimit, 24000);
    EXPECT_EQ(s.m_nLowerFrequencyLimit, 20);
    EXPECT_TRUE(s.m_LimitNumberOfFilters.IsOn());
    EXPECT_EQ(GetFilterLimitCount(s.m_LimitNumberOfFilters), 8);
    EXPECT_EQ(s.m_dSingleOptParam, 0.5);
    EXPECT_TRUE(s.m_FilterAutomaticScaling.IsOff());
    EXPECT_NEAR(s.m_SpeakerRange.left, 10.0, 1e-9);
    EXPECT_NEAR(s.m_SpeakerRange.right, 24000.0, 1e-9);

    // Shown again as entered.
    CSettingsSheetValues again;
    // The sheet is filled again with frequencies in Hz, not with the window's logarithms.
    doc->FillSettingsSheet(again);
    EXPECT_NEAR(again.views[0].dLowerFrequency, 10.0, 1e-9);
    EXPECT_NEAR(again.views[0].dUpperFrequency, 24000.0, 1e-9);
}

TEST_F(DocumentTest, CancelledSettingsChangeNothing)
{
    app.settingsAnswer = false;
    // The edit is made but not accepted, so the limits stay 24000 and no hint is sent.
    app.settingsEdit = [](CSettingsSheetValues& v) { v.dHigherFrequencyLimit = 1000; };
    doc->OnViewSettings();
    EXPECT_EQ(doc->m_nHigherFrequencyLimit, 24000);
    EXPECT_EQ(app.m_Settings.m_nHigherFrequencyLimit, 24000);
    EXPECT_TRUE(response.hints.empty());
}
