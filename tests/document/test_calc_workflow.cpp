// The design workflow around the calculation on a headless document: end to end from a
// raw response file, log sampling and smoothing, additive restart from a coefficient
// file, copying generated filters into the grid, and the graphical edit modes.
#include "document/MemoryBudget.h"
#include "document/SystemMemory.h"
#include "tests/document/CalculationFixture.h"
#include "tests/document/MasterPointTyping.h"
#include "tests/support/SectionResponse.h"

#include <algorithm>
#include <functional>

namespace
{
const std::string kTitle = "H(Z) = B(Z)/A(Z) = [b0 + b1*Z^-1 + b2*Z^-2] / [a0 + a1*Z^-1 + a2*Z^-2]";
const std::string kB = "   b0                   b1                   b2";
const std::string kA = "   a0                   a1                   a2";

// A coefficient file of one filter per pair of rows.
std::string CoefficientText(const std::vector<std::string>& numerators,
                            const std::vector<std::string>& denominators)
{
    // The rows are joined with "\n" endings. For example, CoefficientText({"  1  0  1 "}, {"  1  0
    // 0 "}) gives five lines: title, B header, B row, A header, A row. The i-th numerator row and
    // the i-th denominator row make filter i.
    std::string text = kTitle + "\n" + kB + "\n";
    for (const std::string& row : numerators)
        text += row + "\n";
    text += kA + "\n";
    for (const std::string& row : denominators)
        text += row + "\n";
    return text;
}

// Writes the coefficients in one row, each with 17 significant digits. That is enough for every
// double to read back as the same value, so the restart filter collected later can match the EQ's
// B within 1e-12.
std::string Row(const mwMatrix& coefficients)
{
    std::string row;
    // Forty characters hold the two leading spaces, the longest %.17g form (such as
    // -1.2345678901234567e-308, 24 characters), the trailing space and the terminator.
    char number[40];
    for (double c : Values(coefficients))
    {
        std::snprintf(number, sizeof number, "  %.17g ", c);
        row += number;
    }
    return row;
}
} // namespace

// Adds two steps to the calculation fixture: making desired and bound curves through the
// document's own new-curve command, and opening a coefficient file for the additive restart.
class WorkflowTest : public CalculationTest
{
protected:
    // Gives the view's desired and bound curves flat levels over the raw frequencies and
    // builds the desired curve through the document's command, as the user does.
    void CreateDesiredCurves(double upper, double lower)
    {
        // The raw curve must be in the view first. The desired and bound curves are laid out over
        // the same x values, the log frequencies of the raw response.
        ShowRawCurves();
        const std::vector<double> x = Values(doc->m_LogFrequencies);
        std::vector<CDoublePoint> desired, up, low;
        for (double xi : x)
        {
            // This 5 dB level is not what the document keeps. The curve built from the two 0 dB
            // master points below replaces it, which is why the end-to-end test expects 300 zeros
            // in m_DesiredResponse.
            desired.push_back({xi, 5.0});
            up.push_back({xi, upper});
            low.push_back({xi, lower});
        }
        SetCurvePoints(*response.curves[IResponseView::kDesiredCurve], desired, response.area,
                       response.window, "Desired Response Curve");
        SetCurvePoints(*response.curves[IResponseView::kUpperBound], up, response.area,
                       response.window, "Upper Bound Curve");
        SetCurvePoints(*response.curves[IResponseView::kLowerBound], low, response.area,
                       response.window, "Lower Bound Curve");
        // Two calls are made. The second runs while the fake view reports new-curve mode and two
        // master points, so it can build the curve through them: FakeResponseView::BuildNewCurve
        // succeeds only if the master points make a line.
        doc->OnEditCreateNewDesiredResponseCurve();
        // The fake view never enters new-curve mode by itself, so the test sets the state the real
        // view would hold after the first command.
        response.newCurveMode = true;
        response.masterPoints = 2;
        CCurve& curve = *response.curves[IResponseView::kDesiredCurve];
        // The first and last raw x values span the whole frequency range, so the line through
        // these points covers every raw point at 0 dB.
        curve.AddMasterPoint(x.front(), 0.0);
        curve.AddMasterPoint(x.back(), 0.0);
        doc->OnEditCreateNewDesiredResponseCurve();
    }

    // Writes the text as restart.flt in the temporary folder and opens it through the path
    // overload. The result is whether the document took the file.
    bool OpenCoefficients(const std::string& text)
    {
        WriteFileBytes(folder.Path("restart.flt"), text);
        return doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("restart.flt"));
    }
};

TEST_F(WorkflowTest, EndToEndFromARawFileToFiltersWithinTolerance)
{
    // Opens a 1000-point response with a raised and a lowered region, so the calculation has
    // something to correct.
    ASSERT_TRUE(Open("spk.raw", RawText({{200.0, 8.0}, {4000.0, -6.0}}, 1000)));
    // Smoothing waits for log sampling. Before sampling, only the log-sample command is enabled;
    // after it, only smoothing is (see the next lines).
    EXPECT_FALSE(doc->OnUpdateEditSmoothRawCurve().bEnabled);
    ASSERT_TRUE(doc->OnUpdateEditLogSampleRawCurve().bEnabled);
    doc->OnEditLogSampleRawCurve();
    // The log-sample dialog was shown once, proposing 300 points, and the document took that
    // count.
    EXPECT_EQ(app.logSampleShown, std::vector<long>{300});
    ASSERT_EQ(doc->m_nRawPoints, 300);
    EXPECT_FALSE(doc->OnUpdateEditLogSampleRawCurve().bEnabled);
    EXPECT_TRUE(doc->OnUpdateEditSmoothRawCurve().bEnabled);
    // Log sampling gives a constant ratio between neighbouring frequencies. Each
    // log10(f[i]/f[i-1]) must equal the first step within 1e-9.
    const std::vector<double> f = Values(doc->m_RawFrequencies);
    const double step = std::log10(f[1] / f[0]);
    for (std::size_t i = 1; i < f.size(); ++i)
        EXPECT_NEAR(std::log10(f[i] / f[i - 1]), step, 1e-9);
    // The highest frequency used stays at or below half the sampling frequency. For example, at
    // 48000 Hz sampling it is at most 24000.
    EXPECT_LE(doc->m_nHigherFrequencyLimit, doc->m_nSamplingFrequency / 2);

    // The calculation is disabled until desired curves exist.
    EXPECT_FALSE(doc->OnUpdateCalculateModifiedResponse().bEnabled);
    CreateDesiredCurves(1.5, -1.5);
    EXPECT_FALSE(doc->OnUpdateEditSmoothRawCurve().bEnabled); // desired curves are shown
    EXPECT_EQ(Values(doc->m_DesiredResponse), std::vector<double>(300, 0.0));
    ASSERT_TRUE(doc->OnUpdateCalculateModifiedResponse().bEnabled);
    // Clears the records so the hints and status texts checked below come from the calculation
    // alone.
    ClearRecords();
    // At each pass's results the filter view finds one curve per calculated filter.
    std::vector<int> curvesAtResults;
    // Runs after each hint is recorded. At a results hint, the count of result curves is pushed
    // only if magnitudes, phases and drawn labels agree in size. With n filters, the expected
    // sequence is 1, 2, …, n: one more curve at each pass.
    filter.onHint = [&](int nHint)
    {
        if (nHint == kHintCalculationResults &&
            doc->m_ResultPhases.GetSize() == doc->m_ResultMagnitudes.GetSize() &&
            std::size_t(doc->m_ResultMagnitudes.GetSize()) == doc->m_DrawnLabels.size())
            curvesAtResults.push_back(doc->m_ResultMagnitudes.GetSize());
    };
    doc->OnCalculateModifiedResponse();

    const int n = Calculated();
    ASSERT_GE(n, 2);
    std::vector<int> expectedCurves;
    for (int i = 1; i <= n; ++i)
        expectedCurves.push_back(i);
    EXPECT_EQ(curvesAtResults, expectedCurves);
    // The per-pass result curves are cleared once the calculation ends.
    EXPECT_TRUE(doc->m_ResultMagnitudes.IsEmpty());
    ExpectModifiedWithinTolerance();
    std::vector<std::string> texts;
    // There is one "Calculating Filter" text more than there are filters. For example, with n = 3
    // the texts run from 1 to 4, then "Calculation Completed".
    for (int i = 1; i <= n + 1; ++i)
        texts.push_back("Calculating Filter " + std::to_string(i) + "\n");
    texts.push_back("Calculation Completed");
    EXPECT_EQ(app.statusTexts, texts);
    // Each view gets one starts hint. Then each filter sends a curves-changed hint to the response
    // view and a results hint to the filter view, in step.
    std::vector<int> responseHints{kHintCalculationStarts}, filterHints{kHintCalculationStarts};
    for (int i = 0; i < n; ++i)
    {
        responseHints.push_back(kHintCurvesChanged);
        filterHints.push_back(kHintCalculationResults);
    }
    EXPECT_EQ(response.hints, responseHints);
    EXPECT_EQ(filter.hints, filterHints);
    // The designed filters reach the coefficient file.
    EXPECT_TRUE(doc->m_CoefficientFile.m_ChangedMode.IsOn());
    // Collecting the grid filters yields one numerator per designed filter.
    ASSERT_TRUE(doc->CollectGridFilters());
    EXPECT_EQ(doc->m_CoeffNumerators.GetSize(), n);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(WorkflowTest, LogSampleDialogRefusesCountsOutsideItsRange)
{
    // Each case gives the count typed into the log-sample dialog, whether the dialog was
    // confirmed, and the point count expected afterwards. The response has 200 points.
    const struct
    {
        long nEntered;
        bool bOk;
        int nPoints;
    } cases[] = {{300, false, 200}, {149, true, 200}, {100000001, true, 200}, {150, true, 150}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nEntered);
        // Each case reopens the file, so it starts again from 200 unsampled points.
        ASSERT_TRUE(Open("spk.raw", RawText({{1000.0, 8.0}}, 200)));
        app.logSampleAnswer = c.bOk;
        app.logSamplePoints = c.nEntered;
        doc->OnEditLogSampleRawCurve();
        EXPECT_EQ(doc->m_nRawPoints, c.nPoints);
        // Sampling stays pending in exactly the cases where the count stayed at 200.
        EXPECT_EQ(doc->m_RawSamplingState.IsPending(), c.nPoints == 200);
    }
}

TEST_F(WorkflowTest, CountsThatDoNotFitTheMemoryAreRefusedWithTheDocumentUnchanged)
{
    // Log sampling: the memory for 1,000,000 points, or a byte less.
    ASSERT_TRUE(Open("spk.raw", RawText({{200.0, 8.0}, {4000.0, -6.0}}, 1000)));
    ClearRecords();
    app.logSamplePoints = 1000000;
    // One byte less than 1,000,000 points need. The sampling is refused with a message naming the
    // count, and the frequencies, point count, pending state and view hints all stay unchanged.
    app.availableMemory = 1000000 * kLogSampleBytesPerPoint - 1;
    const std::vector<double> frequencies = Values(doc->m_RawFrequencies);
    doc->OnEditLogSampleRawCurve();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("not enough memory"), std::string::npos);
    EXPECT_NE(messages.texts[0].find("1000000 points"), std::string::npos);
    EXPECT_EQ(doc->m_nRawPoints, 1000);
    EXPECT_EQ(Values(doc->m_RawFrequencies), frequencies);
    EXPECT_TRUE(doc->m_RawSamplingState.IsPending());
    EXPECT_TRUE(response.hints.empty());
    app.logSamplePoints = 2000;
    // Exactly the memory 2000 points need is enough. The sampling runs, and no further message
    // appears.
    app.availableMemory = 2000 * kLogSampleBytesPerPoint;
    doc->OnEditLogSampleRawCurve();
    EXPECT_EQ(messages.texts.size(), 1u);
    ASSERT_EQ(doc->m_nRawPoints, 2000);

    // The calculation: nothing starts, nothing changes.
    CreateDesiredCurves(1.5, -1.5);
    ClearRecords();
    messages.texts.clear();
    const std::vector<double> modified = Values(doc->m_ModifiedResponse);
    // The calculation on 2000 points needs 2000 × kCalculationBytesPerPoint. One byte short, it
    // does not start: there is a single message, no beep, no hint, an unchanged modified response,
    // and the command stays enabled so it can be run again.
    app.availableMemory = 2000 * kCalculationBytesPerPoint - 1;
    doc->OnCalculateModifiedResponse();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("calculate on the 2000 points"), std::string::npos);
    EXPECT_EQ(Calculated(), 0);
    EXPECT_EQ(app.beeps, 0);
    EXPECT_TRUE(response.hints.empty());
    EXPECT_EQ(Values(doc->m_ModifiedResponse), modified);
    EXPECT_TRUE(doc->OnUpdateCalculateModifiedResponse().bEnabled);
    app.availableMemory = 2000 * kCalculationBytesPerPoint;
    doc->OnCalculateModifiedResponse();
    EXPECT_GE(Calculated(), 2);
    EXPECT_EQ(messages.texts.size(), 1u);

    // Memory that runs out during the calculation ends it with the filters placed.
    messages.texts.clear();
    app.statusTexts.clear();
    // After the first pass's results, memory drops one byte below what another filter needs on
    // 2000 points. The run ends with exactly one filter placed, a message about another filter,
    // and "Calculation Ended".
    filter.onHint = [this](int nHint)
    {
        if (nHint == kHintCalculationResults)
            app.availableMemory = 2000 * kCalculatedFilterBytesPerPoint - 1;
    };
    doc->OnCalculateModifiedResponse();
    EXPECT_EQ(Calculated(), 1);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("another filter"), std::string::npos);
    EXPECT_EQ(app.statusTexts.back(), "Calculation Ended");
}

TEST_F(WorkflowTest, LogSampleOfASinglePointShowsTheErrorAndChangesNothing)
{
    // A response of a single point cannot be log sampled. The error is shown once, and the point,
    // pending state and views are left as they were.
    ASSERT_NO_FATAL_FAILURE(OpenResponse({}, 1));
    ClearRecords();
    doc->OnEditLogSampleRawCurve();
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(doc->m_nRawPoints, 1);
    EXPECT_EQ(doc->m_RawFrequencies.NumberOfElements(), 1);
    EXPECT_TRUE(doc->m_RawSamplingState.IsPending());
    EXPECT_TRUE(response.hints.empty());
}

TEST_F(WorkflowTest, SmoothingKeepsTheFrequenciesAndLeavesTheDesiredCurvesAlone)
{
    // Log sampling turns the 400 points into the 300 the dialog proposes, so the smoothing works
    // on 300.
    ASSERT_TRUE(Open("spk.raw", RawText({{1000.0, 8.0}}, 400)));
    doc->OnEditLogSampleRawCurve();
    const std::vector<double> before = Values(doc->m_RawMagnitudeDb);
    // The desired-curve mode is on before the smoothing, so the test can see the smoothing leave
    // it on.
    doc->m_DesiredCurveFile.TurnOn();
    response.hints.clear();
    filter.hints.clear();
    doc->OnEditSmoothRawCurve();
    EXPECT_EQ(doc->m_nRawPoints, 300);
    const std::vector<double> after = Values(doc->m_RawMagnitudeDb);
    EXPECT_NE(after, before);
    // The peak of the bump is lowered by the smoothing.
    EXPECT_LT(*std::max_element(after.begin(), after.end()),
              *std::max_element(before.begin(), before.end()));
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn());
    EXPECT_TRUE(doc->m_ModifiedRawFile.m_ChangedMode.IsOn());
    // The response view hears only that the raw response was replaced. The filter view hears the
    // rebuild first and then the raw phase change, in that order.
    EXPECT_EQ(response.hints, (std::vector<int>{kHintRawResponseReplaced}));
    EXPECT_EQ(filter.hints, (std::vector<int>{kHintRebuildFilterCurves, kHintRawPhaseChanged}));
}

TEST_F(WorkflowTest, RestartWithAnIdentityFilterLeavesTheRawResponse)
{
    // Before any coefficient file is open, the open command is enabled and the restart command is
    // not.
    Prepare({{1000.0, 4.0}});
    EXPECT_TRUE(doc->OnUpdateFileOpenCoefficientsForAdditiveRestart().bEnabled);
    EXPECT_FALSE(doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled);
    ASSERT_TRUE(
        OpenCoefficients(CoefficientText({"  0.5  0.25  0.125 "}, {"  0.5  0.25  0.125 "})));
    EXPECT_TRUE(doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled);
    doc->OnAdditiveRestartFromCoefficientFile();
    const std::vector<double> shown = Values(doc->m_ModifiedResponse);
    const std::vector<double> raw = Values(doc->m_RawMagnitudeDb);
    const std::vector<double> phase = Values(doc->m_ModifiedPhase);
    const std::vector<double> rawPhase = Values(doc->m_RawPhase);
    ASSERT_EQ(shown.size(), raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
        EXPECT_NEAR(shown[i], raw[i], 1e-9);
        EXPECT_NEAR(phase[i], rawPhase[i], 1e-9);
    }
    EXPECT_EQ(response.hints, (std::vector<int>{kHintFiltersDrawnOrRestart}));
    EXPECT_EQ(filter.hints, (std::vector<int>{kHintRestartFilterViews}));
    EXPECT_TRUE(doc->m_ModifiedRawFile.m_ChangedMode.IsOn());
}

TEST_F(WorkflowTest, RestartFilterWithAZeroGivesFiniteDecibels)
{
    // Zeros at a quarter of the sampling frequency, which is one of the raw frequencies.
    ASSERT_TRUE(Open("spk.raw", "t\nh\n1000 0\n6000 0\n12000 0\n18000 0\n"));
    // Set after the open. At 48000 Hz, a quarter of the sampling frequency is 12000 Hz, the third
    // raw point.
    doc->m_nSamplingFrequency = 48000;
    // B = 1 + z^-2 is zero at z = j, the point for fs/4. Its magnitude there is 0, yet every
    // modified dB value must be finite.
    ASSERT_TRUE(OpenCoefficients(CoefficientText({"  1  0  1 "}, {"  1  0  0 "})));
    doc->OnAdditiveRestartFromCoefficientFile();
    for (double db : Values(doc->m_ModifiedResponse))
        EXPECT_TRUE(std::isfinite(db)) << db;
}

// Additive Restart Using Filter Coefficient File is enabled only while the rows of an opened
// file are at hand, and then applies them, whatever came between the open and the restart:
// a coefficient save, which collects the design's filters (an EQ filter of the grids here,
// which stays applied beside them), an open that is refused or cancelled. Opening another
// response forgets them.
TEST_F(WorkflowTest, TheRestartAppliesTheOpenedFileWhateverCameBetween)
{
    Prepare({{1000.0, 4.0}});
    // The EQ filter is put in grid mode and the filter editor is opened, so the EQ counts as a
    // grid filter and is applied beside the file's filter.
    CDigEQFilter* pEQ = doc->m_FilterLists.m_EQFilters.Add(MakeEQ(-8.0, 400.0, 3000.0, true, true));
    doc->m_FiltersInGridMode.TurnOn();
    app.OpenFilterEditor();
    const std::vector<double> raw = Values(doc->m_RawMagnitudeDb);
    // The file's filter "2 0 0 / 1 0 0" is a plain gain of 2, that is 20·log10(2) ≈ 6.02 dB at
    // every frequency.
    const double gainDb = 20.0 * std::log10(2.0);
    pEQ->Calculate();
    // The EQ's own section response in dB at the raw frequencies, at 48000 Hz sampling. Each
    // expected modified value is raw + 6.02 dB + this.
    const std::vector<double> b = Values(*pEQ->GetB()), a = Values(*pEQ->GetA());
    const std::vector<double> eqDb = SectionsDb({{{b[0], b[1], b[2]}, {a[0], a[1], a[2]}}},
                                                Values(doc->m_RawFrequencies), 48000.0);
    const auto expectRestartFromTheFile = [&](const char* after)
    {
        SCOPED_TRACE(after);
        ASSERT_TRUE(doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled);
        doc->OnAdditiveRestartFromCoefficientFile();
        const std::vector<double> modified = Values(doc->m_ModifiedResponse);
        ASSERT_EQ(modified.size(), raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i)
            EXPECT_NEAR(modified[i], raw[i] + gainDb + eqDb[i], 1e-9) << i;
        // Only the file's one filter is in the restart rows, whatever ran between the open and the
        // restart.
        EXPECT_EQ(doc->m_RestartNumerators.GetSize(), 1);
    };
    // There are no rows before any file is opened, so the restart is disabled.
    EXPECT_FALSE(doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled);
    const std::string file = CoefficientText({"  2  0  0 "}, {"  1  0  0 "});
    const struct
    {
        const char* what;
        std::function<void()> run;
    } between[] = {
        {"nothing", [] {}},
        {"Save As Filter Coefficients",
         [&]
         {
             dialogs.requests.clear();
             // The dialog answers design.flt for the Save As. The plain save that follows in the
             // list then needs no dialog.
             dialogs.answers = {folder.Path("design.flt")};
             ASSERT_TRUE(doc->SaveFilterCoefficients(true));
         }},
        {"Save Filter Coefficients", [&] { ASSERT_TRUE(doc->SaveFilterCoefficients(false)); }},
        {"a refused open",
         [&]
         {
             app.fileReadErrors.clear();
             // The "x" in the B row makes this open fail with exactly one read error. The rows of
             // the file opened before stay in place.
             EXPECT_FALSE(OpenCoefficients(CoefficientText({"  1  x  0 "}, {"  1  0  0 "})));
             EXPECT_EQ(app.fileReadErrors.size(), 1u);
         }},
        {"a cancelled open",
         [&]
         {
             dialogs.requests.clear();
             // No answer is queued, so the dialog is cancelled and the open returns false.
             dialogs.answers.clear();
             EXPECT_FALSE(doc->OnFileOpenCoefficientsForAdditiveRestart());
         }},
    };
    // For each case: open the file, run the step between, restart, then run the step and restart
    // again. The second restart checks that the rows are still there.
    for (const auto& b : between)
    {
        ASSERT_TRUE(OpenCoefficients(file));
        b.run();
        expectRestartFromTheFile(b.what);
        // Once more: the rows stay for the next restart.
        b.run();
        expectRestartFromTheFile(b.what);
    }
    // Opening a response again disables the restart and empties the file's rows.
    ASSERT_TRUE(Open("spk.raw", RawText({{1000.0, 4.0}})));
    EXPECT_FALSE(doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled);
    EXPECT_TRUE(doc->m_RestartFileNumerators.IsEmpty());
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

// Finite coefficients whose response is no finite number made a modified response of inf
// and nan, and a saved response that would not open again. Such a filter is refused where
// it comes in, at its A row, and the restart leaves the response as it was.
TEST_F(WorkflowTest, RestartCoefficientsWhoseResponseIsNoFiniteNumberAreRefusedAtTheirRow)
{
    Prepare({{1000.0, 4.0}});
    const std::string kNoResponse =
        "The filter of this A row and its B row has a response that is not a finite number at "
        "every frequency (an a0 of 0, or coefficients too large or too small to divide by): it "
        "is no filter.";
    const std::string kA0Zero =
        "The a0 of this A row is 0, or so near 0 that the fifteen decimals of the file write it "
        "as 0: a filter divides by its a0, so no filter has an a0 of 0.";
    const struct
    {
        std::vector<std::string> b;
        std::vector<std::string> a;
        // The line of the A row that is refused: 5 for one filter (title, B header, B row, A
        // header, A row) and 7 for two, where the second filter's A row is the last line.
        int nLine;
        const std::string* error;
    } cases[] = {
        {{"  1  0  0 "}, {"  0  0  0 "}, 5, &kA0Zero},
        {{"  1e308  1e308  1e308 "}, {"  1  0  0 "}, 5, &kNoResponse},
        {{"  1  0  0 "}, {"  1e-320  0  0 "}, 5, &kA0Zero},
        // An a0 of 0 whose response stays finite: taken, it gave a +18 dB filter.
        {{"  1  0  0 ", "  1  0  0 "}, {"  1  0  0 ", "  0  0.1  0.2 "}, 7, &kA0Zero},
    };
    // Taken once. Each refused open leaves the rows empty, so each restart after it must leave the
    // response exactly as it was.
    const std::vector<double> before = Values(doc->m_ModifiedResponse);
    for (const auto& c : cases)
    {
        app.fileReadErrors.clear();
        EXPECT_FALSE(OpenCoefficients(CoefficientText(c.b, c.a))) << c.a.back();
        ASSERT_EQ(app.fileReadErrors.size(), 1u) << c.a.back();
        EXPECT_EQ(app.fileReadErrors[0].nLine, c.nLine) << c.a.back();
        EXPECT_EQ(app.fileReadErrors[0].error, *c.error) << c.a.back();
        EXPECT_TRUE(doc->m_RestartFileNumerators.IsEmpty());
        EXPECT_TRUE(doc->m_RestartNumerators.IsEmpty());
        doc->OnAdditiveRestartFromCoefficientFile();
        EXPECT_EQ(Values(doc->m_ModifiedResponse), before);
    }
}

TEST_F(WorkflowTest, CalculationAfterARestartStartsFromTheRestartedResponse)
{
    // A flat speaker is already within tolerance; after a restart with a +8 dB peak the
    // calculation must work on the peaked response, as the restart promised.
    Prepare({});
    const auto peak = MakeEQ(8.0, 400.0, 1000.0, true, false);
    peak->Calculate();
    ASSERT_TRUE(OpenCoefficients(CoefficientText({Row(*peak->GetB())}, {Row(*peak->GetA())})));
    doc->OnAdditiveRestartFromCoefficientFile();
    const std::vector<double> restarted = Values(doc->m_ModifiedResponse);
    // The restart with the 8 dB EQ must raise the flat response above 7 dB somewhere.
    EXPECT_GT(*std::max_element(restarted.begin(), restarted.end()), 7.0);
    doc->OnViewDrawFilters(); // keeps the restart filters applied
    EXPECT_EQ(Values(doc->m_ModifiedResponse), restarted);
    ClearRecords();
    doc->OnCalculateModifiedResponse();
    ASSERT_GE(Calculated(), 1);
    EXPECT_EQ(app.statusTexts.back(), "Calculation Completed");
    ExpectModifiedWithinTolerance();
    // The restart filter is part of the design the coefficient file receives.
    ASSERT_TRUE(doc->CollectGridFilters());
    // The collected design is the restart filter first, then each calculated filter. Its first
    // numerator has three coefficients equal to the EQ's B within 1e-12, since Row wrote them with
    // 17 digits.
    ASSERT_EQ(doc->m_CoeffNumerators.GetSize(), 1 + Calculated());
    EXPECT_EQ(Values(doc->m_CoeffNumerators.GetAt(0)).size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(Values(doc->m_CoeffNumerators.GetAt(0))[i], Values(*peak->GetB())[i], 1e-12);
    // Opening a response again forgets the restart filters.
    ASSERT_TRUE(Open("spk.raw", RawText({})));
    // Turned on again after the reopen, so the calculation runs on the flat response and reports
    // that it is already within tolerance.
    doc->m_DesiredCurveFile.TurnOn();
    ClearRecords();
    doc->OnCalculateModifiedResponse();
    EXPECT_EQ(app.statusTexts.back(), "The Speaker Response is already within Tolerance.");
}

TEST_F(WorkflowTest, CopiedFiltersAreNumberedAfterTheGridsLargestLabel)
{
    Prepare({{200.0, 8.0}, {4000.0, -8.0}});
    for (int number : {2, 7})
        doc->m_FilterLists.m_EQFilters.Add(MakeEQ(0.0, 100.0, 1000.0, false, false, number));
    // Nothing has been calculated yet, so there is nothing to copy.
    EXPECT_FALSE(doc->OnUpdateEditCopyGeneratedFiltersToGrid().bEnabled);
    doc->OnCalculateModifiedResponse();
    const int n = Calculated();
    ASSERT_GE(n, 1);
    EXPECT_TRUE(doc->OnUpdateEditCopyGeneratedFiltersToGrid().bEnabled);
    // The next output order the app hands out. Copy k (from 0) gets order 5 + k.
    app.nextOutputOrder = 5;
    app.windowCalls.clear();
    doc->OnEditCopyGeneratedFiltersToGrid();
    // The copy moves the generated filters into the grid, so none remain counted as calculated.
    EXPECT_EQ(Calculated(), 0);
    const CDigEQFilterArray& grid = doc->m_FilterLists.m_EQFilters;
    ASSERT_EQ(grid.GetSize(), 2 + n);
    for (int i = 0; i < n; ++i)
    {
        EXPECT_EQ(grid.GetAt(2 + i)->GetLabel(), "EQ-" + std::to_string(8 + i));
        EXPECT_EQ(grid.GetAt(2 + i)->GetOutputOrder(), 5 + i);
    }
    // The EQ grid is read into the filters before anything is added, and written back after the
    // copies are in.
    EXPECT_EQ(app.windowCalls.front(), "EQ grid to filters");
    EXPECT_NE(std::find(app.windowCalls.begin(), app.windowCalls.end(), "EQ filters to grid"),
              app.windowCalls.end());
    EXPECT_TRUE(doc->m_FiltersInGridMode.IsOn());
    EXPECT_TRUE(doc->m_ParameterFile.m_ChangedMode.IsOn());
    EXPECT_EQ(doc->m_DrawnLabels.size(), std::size_t(2 + n));
    EXPECT_TRUE(doc->m_FiltersDrawnMode.IsOn());
}

// The labels of copied filters stop at the largest label number, which a parameter file
// may hold, instead of counting past it (and past INT_MAX).
TEST_F(WorkflowTest, CopiedFiltersAreNumberedNoHigherThanTheLargestFilterNumber)
{
    Prepare({{200.0, 8.0}, {4000.0, -8.0}});
    doc->m_FilterLists.m_EQFilters.Add(MakeEQ(0.0, 100.0, 1000.0, false, false, kMaxFilterNumber));
    doc->OnCalculateModifiedResponse();
    const int n = Calculated();
    ASSERT_GE(n, 1);
    doc->OnEditCopyGeneratedFiltersToGrid();
    const CDigEQFilterArray& grid = doc->m_FilterLists.m_EQFilters;
    ASSERT_EQ(grid.GetSize(), 1 + n);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(grid.GetAt(1 + i)->GetLabel(), "EQ-1000000000");
}

TEST_F(WorkflowTest, GraphicalModesNeedDrawnFiltersAndExcludeEachOther)
{
    Prepare({{1000.0, 4.0}});
    using E = IFilterView::EEditMode;
    const E modes[] = {IFilterView::kDeleteFilters, IFilterView::kMarkActive,
                       IFilterView::kMarkInactive, IFilterView::kMarkModifiable,
                       IFilterView::kMarkFixed};
    // A mode left on while no filters are drawn is disabled, and its update turns it off.
    filter.editModes[IFilterView::kMarkActive].TurnOn();
    EXPECT_FALSE(doc->OnUpdateEditGraphicalMode(IFilterView::kMarkActive).bEnabled);
    EXPECT_FALSE(filter.editModes[IFilterView::kMarkActive].IsOn());
    doc->OnViewDrawFilters();
    // After Draw, selecting each mode in turn keeps all five enabled and checks only the one
    // selected.
    for (E mode : modes)
    {
        doc->OnEditGraphicalMode(mode);
        for (E other : modes)
        {
            const CCommandState state = doc->OnUpdateEditGraphicalMode(other);
            EXPECT_TRUE(state.bEnabled);
            EXPECT_EQ(state.bChecked, other == mode);
        }
    }
    // One change notice for each of the five selections.
    EXPECT_EQ(filter.editModeChanges, 5);
    // Selecting the mode that is already checked unchecks it without another change notice, so the
    // count stays at 5.
    doc->OnEditGraphicalMode(IFilterView::kMarkFixed);
    EXPECT_FALSE(doc->OnUpdateEditGraphicalMode(IFilterView::kMarkFixed).bChecked);
    EXPECT_EQ(filter.editModeChanges, 5);
}

TEST_F(WorkflowTest, CommandsThatChangeWhatTheCalculationWorksOnWaitForItsEnd)
{
    Prepare({{200.0, 8.0}, {4000.0, -8.0}});
    doc->m_RawSamplingState.Set();
    ASSERT_TRUE(OpenCoefficients(CoefficientText({"  1  0  0 "}, {"  1  0  0 "})));
    std::vector<bool> enabled;
    CActionPump pump;
    // Runs once, partway through the calculation. It reads the four commands' states and then runs
    // them; none may act while the calculation is under way.
    pump.action = [&]
    {
        doc->m_DesiredCurveFile.TurnOff(); // as after the user started new curves
        enabled = {doc->OnUpdateEditLogSampleRawCurve().bEnabled,
                   doc->OnUpdateEditSmoothRawCurve().bEnabled,
                   doc->OnUpdateAdditiveRestartFromCoefficientFile().bEnabled,
                   doc->OnUpdateEditCopyGeneratedFiltersToGrid().bEnabled};
        doc->OnEditLogSampleRawCurve();
        doc->OnAdditiveRestartFromCoefficientFile();
        doc->OnEditCopyGeneratedFiltersToGrid();
    };
    // Pending only at the first continue prompt, so the action runs once, between the first and
    // second passes.
    app.onContinuePrompt = [&] { pump.bPending = app.continuePrompts.size() == 1; };
    pump.bPending = false;
    {
        CScopedPump scoped(&pump);
        doc->OnCalculateModifiedResponseAndPause();
    }
    EXPECT_EQ(enabled, std::vector<bool>(4, false));
    EXPECT_TRUE(app.logSampleShown.empty());
    // The log-sample dialog never showed and the 100 points stayed. No restart rows were applied,
    // and the calculation still placed its two filters and completed.
    EXPECT_EQ(doc->m_nRawPoints, 100);
    EXPECT_TRUE(doc->m_RestartDenominators.IsEmpty());
    EXPECT_EQ(Calculated(), 2);
    EXPECT_EQ(app.statusTexts.back(), "Calculation Completed");
}

// The commands that replace or edit the desired and tolerance curves or the raw curve, and
// Draw, which would draw the grids' filters over the design the passes show, are disabled
// while a calculation runs and change nothing when they are run; at its end they are
// enabled again.
TEST_F(WorkflowTest, CommandsThatChangeTheCurvesOrDrawOverTheDesignWaitForItsEnd)
{
    Prepare({{200.0, 8.0}, {4000.0, -8.0}});
    ShowRawCurves();
    std::string error;
    // A curve file of three flat curves (3.0, 4.5 and 1.5 dB) over log10 frequencies 1.3 to 4.3,
    // roughly 20 Hz to 20 kHz, opened into the master-point editor.
    ASSERT_TRUE(WriteFlatCurveFile(folder.Path("flat.crv"), {1.3, 4.3}, {3.0, 4.5, 1.5},
                                   response.area, response.window, &error))
        << error;
    dialogs.answers = {folder.Path("flat.crv")};
    ASSERT_TRUE(app.OpenMasterPointEditor(false));
    // Master points at 20 Hz and 20000 Hz, both at 0 dB, make the generate command possible.
    TypeMasterPoints(app.desiredGrid, {{20, 0}, {20000, 0}});
    doc->m_FiltersInGridMode.TurnOn(); // as once a filter was typed into a grid
    const struct
    {
        const char* name;
        std::function<CCommandState()> state;
        std::function<void()> run;
    } commands[] = {
        {"Open Desired Response File", [&] { return doc->OnUpdateFileOpenDesiredResponse(); },
         [&] { doc->OnFileOpenDesiredResponse(); }},
        {"Create New Desired Response Curve",
         [&] { return doc->OnUpdateEditCreateNewDesiredResponseCurve(); },
         [&] { doc->OnEditCreateNewDesiredResponseCurve(); }},
        {"Replace Section of Curve Graphically",
         [&] { return doc->OnUpdateEditReplaceCurveSection(); },
         [&] { doc->OnEditReplaceCurveSection(); }},
        {"Generate Curves from Master Points",
         [&] { return doc->OnUpdateEditGenerateCurvesFromMasterPoints(); },
         [&] { doc->OnEditGenerateCurvesFromMasterPoints(); }},
        {"Draw Filters", [&] { return doc->OnUpdateDrawFilters(); },
         [&] { doc->OnViewDrawFilters(); }},
    };
    for (const auto& command : commands)
        ASSERT_TRUE(command.state().bEnabled) << command.name;
    const std::vector<double> desired = Values(doc->m_DesiredResponse);
    const std::vector<double> raw = Values(doc->m_RawMagnitudeDb);
    CActionPump pump;
    pump.action = [&]
    {
        for (const auto& command : commands)
        {
            EXPECT_FALSE(command.state().bEnabled) << command.name;
            command.run();
        }
    };
    {
        CScopedPump scoped(&pump);
        doc->OnCalculateModifiedResponse();
    }
    // The pump ran its action, so the commands were checked and run during the calculation.
    ASSERT_FALSE(pump.bPending);
    EXPECT_EQ(app.statusTexts.back(), "Calculation Completed");
    // None of them did anything: no file was asked for, no new curve begun, no section
    // replacement started, no curve generated, nothing drawn.
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(app.verifyQuestions, 0);
    EXPECT_TRUE(doc->m_DesiredCurveFile.IsOn());
    EXPECT_EQ(response.replaceStarts, 0);
    EXPECT_TRUE(doc->m_ReplaceSectionMode.IsOff());
    EXPECT_EQ(Values(doc->m_DesiredResponse), desired);
    EXPECT_EQ(Values(doc->m_RawMagnitudeDb), raw);
    // None of these hints reached either view: no new curve started, no settings applied, nothing
    // drawn.
    for (const int hint : {kHintNewDesiredCurveStarted, kHintSettingsApplied, kHintDrawFilters})
        EXPECT_EQ(std::count(filter.hints.begin(), filter.hints.end(), hint) +
                      std::count(response.hints.begin(), response.hints.end(), hint),
                  0)
            << hint;
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    // Once the calculation has ended, every command is enabled again.
    for (const auto& command : commands)
        EXPECT_TRUE(command.state().bEnabled) << command.name;
}

TEST(SystemMemory, TheKernelsAvailableMemoryIsRead)
{
    // Linux reports it; the largest value stands for "unknown".
    const std::uint64_t available = SystemAvailableMemory();
    // The value read must be neither 0 nor the all-ones value.
    EXPECT_GT(available, 0u);
    EXPECT_LT(available, ~std::uint64_t(0));
}
