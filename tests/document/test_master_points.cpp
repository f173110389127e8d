// Master points without a screen: the grid's rows, the tolerance grids filled from the
// desired grid, aligned deletion, and the document's commands on the editor's grids
// (building the curves, taking the points back from the curves, the ".mpt" file).
#include "document/MasterPointEditing.h"
#include "document/MasterPointGrid.h"
#include "tests/document/DocumentFixture.h"
#include "tests/document/MasterPointTyping.h"

#include <cmath>
#include <utility>
#include <vector>

namespace
{
using Points = std::vector<std::pair<double, double>>;

// Short local name for TypeMasterPoints; the checks below rely on it leaving the points in rows 1
// to n in the order given, with the "*" new entry row after them, so four points put "*" at row 5.
void Type(CMasterPtGridRows& grid, const Points& points)
{
    TypeMasterPoints(grid, points);
}

// Reads rows 1 to GetDataRows() as (frequency, amplitude) pairs; row 0 holds the headings and the
// new entry row lies past the data rows, so neither is read.
Points RowsOf(const CMasterPtGridRows& grid)
{
    Points points;
    for (int r = 1; r <= grid.GetDataRows(); ++r)
        points.emplace_back(grid.GetFrequency(r), grid.GetAmplitude(r));
    return points;
}

// Takes the first column of every row, heading and "*" marker included, so a check can see both
// how the points are numbered and where the new entry row sits.
std::vector<std::string> Column0(const CMemoryMasterPointGrid& grid)
{
    std::vector<std::string> cells;
    for (int r = 0; r < grid.GetRows(); ++r)
        cells.push_back(grid.Cell(r, 0));
    return cells;
}
} // namespace

TEST(MasterPtGridRows, NewEntryRowMovesDownAsPointsAreTyped)
{
    CMemoryMasterPointGrid grid;
    // A fresh editable grid has the heading row, one row numbered 1 and the "*" row, three rows in
    // all.
    EXPECT_EQ(Column0(grid), (std::vector<std::string>{"Point", "1", "*"}));
    EXPECT_EQ(grid.Cell(0, 1), "Frequency");
    EXPECT_EQ(grid.Cell(0, 2), "Amplitude");
    // Row 1 is already a point row, so preparing it returns false; row 2 is the "*" row, so
    // preparing it numbers it 2 and pushes a new "*" row below it.
    EXPECT_FALSE(grid.PrepareRowForEdit(1));
    EXPECT_TRUE(grid.PrepareRowForEdit(2));
    EXPECT_EQ(Column0(grid), (std::vector<std::string>{"Point", "1", "2", "*"}));
    // GetDataRows counts only the numbered rows: 4 rows minus the heading and the marker gives 2.
    EXPECT_EQ(grid.GetDataRows(), 2);

    // A read-only grid starts with the heading and one row, with no "*" row, and refuses to grow
    // or take a marker.
    CMemoryMasterPointGrid tolerance(true);
    EXPECT_EQ(tolerance.GetRows(), 2);
    EXPECT_FALSE(tolerance.PrepareRowForEdit(1));
    EXPECT_FALSE(tolerance.SetNewEntryMarker(2));
    tolerance.SetPointNumber(1, 1);
    EXPECT_FALSE(tolerance.DeleteRowAsked(1)); // read-only grids refuse deletion
    EXPECT_EQ(tolerance.GetRows(), 2);
}

TEST(MasterPtGridRows, DeletingPointOneBlanksItsRowAndOthersGo)
{
    CMemoryMasterPointGrid grid;
    Type(grid, {{100, 0}, {200, 1}, {300, 2}, {400, 3}});
    // Row 5 is the "*" row after four points and row 0 is the heading; neither is a point, so both
    // requests are refused.
    EXPECT_FALSE(grid.DeleteRowAsked(5)); // the "*" row
    EXPECT_FALSE(grid.DeleteRowAsked(0));
    // Point 3 is removed, recorded in m_DeletedRows, and the rows below move up and are
    // renumbered, so (400, 3) becomes point 3.
    EXPECT_TRUE(grid.DeleteRowAsked(3));
    EXPECT_EQ(grid.m_DeletedRows, (std::vector<int>{3}));
    EXPECT_EQ(Column0(grid), (std::vector<std::string>{"Point", "1", "2", "3", "*"}));
    EXPECT_EQ(RowsOf(grid), (Points{{100, 0}, {200, 1}, {400, 3}}));
    // Point 1 is blanked rather than removed: its frequency cell holds " ", the row count stays 3,
    // and CurvePoints skips the incomplete row, leaving (200, 1) and (400, 3).
    EXPECT_TRUE(grid.DeleteRowAsked(1));
    EXPECT_EQ(grid.GetDataRows(), 3);
    EXPECT_EQ(grid.Cell(1, 1), " ");
    EXPECT_FALSE(grid.IsCompleteRow(1));
    EXPECT_EQ(CurvePoints(grid).size(), 2u);
}

TEST(MasterPointEditing, ToleranceGridsTakeCompleteDesiredRowsWithTheirOffset)
{
    CMemoryMasterPointGrid desired, upper(true), lower(true);
    Type(desired, {{100, 0}, {1000, 2}});
    // Each complete desired row is copied with the offset added to its amplitude: 0 + 3 = 3 and 2
    // + 3 = 5 for the upper grid, 0 - 3 = -3 and 2 - 3 = -1 for the lower.
    EXPECT_TRUE(FillOffsetGrid(desired, upper, 3.0));
    EXPECT_TRUE(FillOffsetGrid(desired, lower, -3.0));
    EXPECT_EQ(RowsOf(upper), (Points{{100, 3}, {1000, 5}}));
    EXPECT_EQ(RowsOf(lower), (Points{{100, -3}, {1000, -1}}));
    // With no desired row left to copy, the fill returns false, so its result tells whether the
    // tolerance grid changed.
    EXPECT_FALSE(FillOffsetGrid(desired, upper, 3.0));

    // A hand edit of the upper grid survives extension; rebuilding discards it.
    upper.SetAmplitude(2, 9.0);
    // Row 3 gets only a frequency and row 4 a full point, so the next fill has one incomplete and
    // one complete row to handle.
    desired.PrepareRowForEdit(3);
    desired.SetFrequency(3, 5000.0); // no amplitude yet: not copied
    desired.PrepareRowForEdit(4);
    desired.SetFrequency(4, 8000.0);
    desired.SetAmplitude(4, -1.0);
    // Extension keeps the existing upper rows, numbers row 3 but leaves its values empty, and
    // gives row 4 the amplitude -1 + 3 = 2.
    EXPECT_TRUE(FillOffsetGrid(desired, upper, 3.0));
    ASSERT_EQ(upper.GetDataRows(), 4);
    EXPECT_EQ(upper.GetAmplitude(2), 9.0);
    EXPECT_TRUE(upper.AreValuesEmpty(3));
    EXPECT_EQ(upper.Cell(3, 0), "3");
    EXPECT_EQ(upper.GetAmplitude(4), 2.0);
    // Once the desired row is complete, the still empty tolerance row takes it.
    desired.SetAmplitude(3, 1.0);
    // Row 3 is now complete, so the fill writes 1 + 3 = 4 into the empty upper row 3 and reports a
    // change.
    EXPECT_TRUE(FillOffsetGrid(desired, upper, 3.0));
    EXPECT_EQ(upper.GetAmplitude(3), 4.0);

    desired.DeletePoint(1);
    // OffsetPoints rebuilds the whole grid from the desired rows: the blanked desired row 1 stays
    // empty, and row 2 gets 2 + 3 = 5 in place of the hand-typed 9.
    OffsetPoints(desired, upper, 3.0);
    EXPECT_EQ(upper.GetDataRows(), 4);
    EXPECT_TRUE(upper.AreValuesEmpty(1)); // an incomplete row is not made a 0 Hz point
    EXPECT_EQ(upper.GetAmplitude(2), 5.0);
}

TEST(MasterPointEditing, ToleranceGridsFollowDeletionsOnlyWhileAligned)
{
    CMemoryMasterPointGrid desired, upper(true), lower(true);
    Type(desired, {{100, 0}, {200, 1}, {300, 2}, {400, 3}, {500, 4}});
    FillOffsetGrid(desired, upper, 3.0);
    FillOffsetGrid(desired, lower, -3.0);
    // A sixth numbered row makes the lower grid longer than the desired grid.
    lower.SetPointNumber(6, 6); // one row more than the desired grid: not aligned
    desired.DeletePoint(3);
    // The upper grid still has the five rows the desired grid had before the deletion, so its row
    // 3 (300, 5) goes; the lower grid has six rows and is left whole.
    EXPECT_TRUE(DeleteMatchingRow(3, desired, upper));
    EXPECT_FALSE(DeleteMatchingRow(3, desired, lower));
    EXPECT_EQ(RowsOf(upper), (Points{{100, 3}, {200, 4}, {400, 6}, {500, 7}}));
    EXPECT_EQ(lower.GetDataRows(), 6);

    // Deleting point 1 keeps its (blanked) row, and the tolerance grid follows.
    desired.DeletePoint(1);
    // Because point 1 is blanked rather than removed, the matching upper row is blanked too, and
    // the upper grid keeps its 4 rows.
    EXPECT_TRUE(DeleteMatchingRow(1, desired, upper));
    EXPECT_EQ(upper.GetDataRows(), 4);
    EXPECT_TRUE(upper.AreValuesEmpty(1));
}

TEST(MasterPointEditing, CurvePointsAreInFrequencyOrder)
{
    CMemoryMasterPointGrid grid;
    // The 0 Hz point is left out and the others are sorted by frequency; the two 1000 Hz points
    // keep the order they were typed in, 2 before 4.
    Type(grid, {{1000, 2}, {100, 0}, {0, 5}, {1000, 4}, {10000, -1}});
    const std::vector<CDoublePoint> points = CurvePoints(grid);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], (CDoublePoint{100, 0}));
    EXPECT_EQ(points[1], (CDoublePoint{1000, 2}));
    EXPECT_EQ(points[2], (CDoublePoint{1000, 4}));
    EXPECT_EQ(points[3], (CDoublePoint{10000, -1}));
    // Only three frequencies are distinct here: 100, 1000 and 10000 Hz.
    EXPECT_EQ(CountDistinctFrequencies(points), 3);
}

namespace
{
// A document with a flat raw response from 20 Hz to 20 kHz shown in the views.
class MasterPointDocTest : public DocumentTest
{
protected:
    // Writes 31 raw lines at 20 * 10^(i/10) Hz for i from 0 to 30, ten per decade from 20 Hz to
    // 20000 Hz, with both value columns at 0, after two leading text lines.
    void SetUp() override
    {
        DocumentTest::SetUp();
        std::string text = "title\nheader\n";
        for (int i = 0; i <= 30; ++i)
            text += std::to_string(20.0 * std::pow(10.0, i / 10.0)) + " 0 0\n";
        ASSERT_TRUE(Open("speaker.raw", text));
        ShowRawCurves();
        // These offsets set the tolerance curves: at 2000 Hz the upper curve is -6 + 3 = -3, and
        // at 200 Hz the lower curve is 0 - 3 = -3.
        doc->m_dUpperToleranceDb = 3.0;
        doc->m_dLowerToleranceDb = -3.0;
    }
    // The value of a document curve at the raw point nearest to f.
    double At(const mwMatrix& curve, double f) const
    {
        // Finds the raw point nearest to f by distance in decades, since the raw points are spaced
        // evenly on a log scale; the strict < keeps the first index on a tie.
        const std::vector<double> x = Values(doc->m_RawFrequencies);
        const std::vector<double> y = Values(curve);
        std::size_t best = 0;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (std::abs(std::log10(x[i] / f)) < std::abs(std::log10(x[best] / f)))
                best = i;
        return y[best];
    }
};
} // namespace

TEST_F(MasterPointDocTest, GeneratedCurvesJoinThePointsInFrequencyOrder)
{
    // The command stays disabled until the master point editor is open.
    EXPECT_FALSE(doc->OnUpdateEditGenerateCurvesFromMasterPoints().bEnabled);
    ASSERT_TRUE(app.OpenMasterPointEditor(false));
    // The points are typed out of frequency order on purpose; the curves must still pass through
    // each of them.
    Type(app.desiredGrid, {{2000, -6}, {20, 0}, {200, 0}});
    ASSERT_TRUE(doc->OnUpdateEditGenerateCurvesFromMasterPoints().bEnabled);
    const std::size_t nFilterHints = filter.hints.size();
    ASSERT_TRUE(doc->OnEditGenerateCurvesFromMasterPoints());
    // 20, 200 and 2000 Hz are exact raw points (i = 0, 10 and 20), so the curve values can be
    // checked to 1e-9.
    EXPECT_NEAR(At(doc->m_DesiredResponse, 20), 0.0, 1e-9);
    EXPECT_NEAR(At(doc->m_DesiredResponse, 200), 0.0, 1e-9);
    EXPECT_NEAR(At(doc->m_DesiredResponse, 2000), -6.0, 1e-9);
    EXPECT_NEAR(At(doc->m_UpperTolerance, 2000), -3.0, 1e-9);
    EXPECT_NEAR(At(doc->m_LowerTolerance, 200), -3.0, 1e-9);
    // The desired curve holds one master point for each of the three typed points.
    EXPECT_EQ(response.curves[IResponseView::kDesiredCurve]->GetMasterPointCount(), 3);
    EXPECT_EQ(response.hints.back(), kHintSettingsApplied);
    EXPECT_EQ(filter.hints.size(), nFilterHints); // the filter view is the sender
    // The exit question offers the desired response file, and the calculation may run.
    EXPECT_TRUE(doc->m_DesiredCurveFile.m_ChangedMode.IsOn());
    EXPECT_TRUE(doc->OnUpdateCalculateModifiedResponse().bEnabled);
    EXPECT_TRUE(doc->m_MasterPointFile.m_ChangedMode.IsOn()); // the tolerance grids grew
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(MasterPointDocTest, CurvesNeedTwoFrequenciesOnEveryPage)
{
    ASSERT_TRUE(app.OpenMasterPointEditor(false));
    const std::vector<double> before = Values(doc->m_DesiredResponse);
    // Each case must be refused with exactly one message that names the page whose grid lacks two
    // distinct frequencies; in the last case the desired grid is valid, so the upper grid is the
    // one named.
    struct
    {
        const char* what;
        Points desired;
        Points upper; // typed over the extension
        const char* page;
    } const cases[] = {
        {"one point", {{100, 0}}, {}, "Desired Response Pts."},
        {"one frequency twice", {{100, 0}, {100, 3}}, {}, "Desired Response Pts."},
        {"no point", {}, {}, "Desired Response Pts."},
        {"an upper grid of one frequency",
         {{100, 0}, {1000, 0}},
         {{1000, 3}, {1000, 3}},
         "Upper Tolerance Pts."},
    };
    for (const auto& c : cases)
    {
        // Messages, grids and the desired file record are reset before each case, so any message,
        // value change or change mark must come from that case alone.
        messages.texts.clear();
        ClearAllGrids({app.desiredGrid, app.upperGrid, app.lowerGrid});
        Type(app.desiredGrid, c.desired);
        int r = 0;
        // The upper rows are written cell by cell and numbered 1 to n, after the desired grid has
        // been typed.
        for (const auto& [f, a] : c.upper)
        {
            ++r;
            app.upperGrid.SetPointNumber(r, r);
            app.upperGrid.SetFrequency(r, f);
            app.upperGrid.SetAmplitude(r, a);
        }
        doc->m_DesiredCurveFile.Clear();
        EXPECT_FALSE(doc->OnEditGenerateCurvesFromMasterPoints()) << c.what;
        ASSERT_EQ(messages.texts.size(), 1u) << c.what;
        EXPECT_NE(messages.texts[0].find(c.page), std::string::npos) << messages.texts[0];
        // A refused generation leaves the response values, the desired file record and the view's
        // reset count exactly as they were.
        EXPECT_EQ(Values(doc->m_DesiredResponse), before) << c.what;
        EXPECT_TRUE(doc->m_DesiredCurveFile.IsOff()) << c.what;
        EXPECT_EQ(response.resets[IResponseView::kDesiredCurve], 0) << c.what;
    }
}

TEST_F(MasterPointDocTest, CopyingTheCurvesMasterPointsFillsTheGrids)
{
    CCurve& desired = *response.curves[IResponseView::kDesiredCurve];
    // The curve stores a master point's x as a power of ten: 2.0 and 3.0 come back in the grid as
    // 100 Hz and 1000 Hz.
    desired.AddMasterPoint(2.0, -1.0);
    desired.AddMasterPoint(3.0, 2.0);
    // The three typed points are replaced rather than extended, so after the copy row 3 is the "*"
    // row.
    Type(app.desiredGrid, {{50, 1}, {60, 1}, {70, 1}});
    doc->OnEditCopyMasterPointsToGrid();
    EXPECT_EQ(app.editorCalls.back(), "open master points");
    EXPECT_EQ(RowsOf(app.desiredGrid), (Points{{100, -1}, {1000, 2}}));
    EXPECT_EQ(app.desiredGrid.Cell(3, 0), "*");
    // A curve without master points leaves the heading and the grid's empty row.
    EXPECT_EQ(app.upperGrid.GetRows(), 2);
    EXPECT_TRUE(doc->m_MasterPointFile.m_ChangedMode.IsOn());

    // Without an editor the command stops.
    app.masterPointEditorAvailable = false;
    app.masterPointEditorCreated = false;
    doc->m_MasterPointFile.Clear();
    doc->OnEditCopyMasterPointsToGrid();
    EXPECT_TRUE(doc->m_MasterPointFile.IsOff());
}

TEST_F(MasterPointDocTest, MasterPointFileRoundTripsThroughTheGrids)
{
    // Saving is offered only while the master point editor is open.
    EXPECT_FALSE(doc->OnUpdateFileSaveMasterPointFile().bEnabled);
    ASSERT_TRUE(app.OpenMasterPointEditor(false));
    EXPECT_TRUE(doc->OnUpdateFileSaveMasterPointFile().bEnabled);
    Type(app.desiredGrid, {{100, 0}, {1000, -3}});
    FillOffsetGrid(app.desiredGrid, app.upperGrid, 2.0);
    FillOffsetGrid(app.desiredGrid, app.lowerGrid, -2.5);
    doc->m_MasterPointFile.MarkNewContent();
    const std::string path = folder.Path("design.mpt");
    // The queued answer stands in as the path chosen in the save-as dialog.
    dialogs.answers = {path};
    ASSERT_TRUE(doc->OnFileSaveAsMasterPointFile());
    EXPECT_EQ(doc->m_MasterPointFile.GetName(), path);
    EXPECT_TRUE(doc->m_MasterPointFile.m_ChangedMode.IsOff());
    EXPECT_GE(app.masterPointCommits, 1); // open edits are committed before writing
    // Each section name is followed by its points with six decimals and CRLF endings: upper -3 + 2
    // = -1, lower 0 - 2.5 = -2.5 and -3 - 2.5 = -5.5.
    EXPECT_EQ(ReadFileBytes(path), "Desired Response\r\n100.000000, 0.000000\r\n"
                                   "1000.000000, -3.000000\r\n"
                                   "Upper Tolerance\r\n100.000000, 2.000000\r\n"
                                   "1000.000000, -1.000000\r\n"
                                   "Lower Tolerance\r\n100.000000, -2.500000\r\n"
                                   "1000.000000, -5.500000\r\n");

    // The grids are cleared and the record is marked changed, so the reopen must both fill the
    // grids and clear the mark.
    ClearAllGrids({app.desiredGrid, app.upperGrid, app.lowerGrid});
    doc->m_MasterPointFile.MarkNewContent();
    dialogs.answers.push_back(path);
    doc->OnFileOpenMasterPointFile();
    // Opening shows the editor on its first page.
    EXPECT_EQ(app.editorCalls.back(), "open master points, first page");
    EXPECT_EQ(RowsOf(app.desiredGrid), (Points{{100, 0}, {1000, -3}}));
    EXPECT_EQ(RowsOf(app.lowerGrid), (Points{{100, -2.5}, {1000, -5.5}}));
    EXPECT_TRUE(doc->m_MasterPointFile.m_ChangedMode.IsOff());

    // Save writes to the record's name without asking.
    app.desiredGrid.SetAmplitude(1, 4.0);
    // The request count is taken first, so the check below shows that Save opened no dialog.
    const std::size_t nRequests = dialogs.requests.size();
    ASSERT_TRUE(doc->OnFileSaveMasterPointFile());
    EXPECT_EQ(dialogs.requests.size(), nRequests);
    EXPECT_NE(ReadFileBytes(path).find("100.000000, 4.000000"), std::string::npos);
}

TEST_F(MasterPointDocTest, OpeningStopsWhenTheEditorCannotBeMade)
{
    const std::string path = folder.Path("points.mpt");
    WriteFileBytes(path, "Desired Response\n100, 1\n1000, 2\n");
    app.masterPointEditorAvailable = false;
    dialogs.answers = {path};
    // The editor cannot be made, so the file is not taken: the record keeps its old name and stays
    // unmarked.
    doc->OnFileOpenMasterPointFile();
    EXPECT_FALSE(app.masterPointEditorCreated);
    EXPECT_NE(doc->m_MasterPointFile.GetName(), path);
    EXPECT_TRUE(doc->m_MasterPointFile.IsOff());
}

TEST_F(MasterPointDocTest, AFileOfAnotherKindIsRefusedAtItsLineAndTheGridsStay)
{
    ASSERT_TRUE(app.OpenMasterPointEditor(false));
    Type(app.desiredGrid, {{100, 0}, {1000, -3}});
    FillOffsetGrid(app.desiredGrid, app.upperGrid, 2.0);
    const std::string named = doc->m_MasterPointFile.GetName();
    const struct
    {
        const char* text;
        int nLine;
    } cases[] = {
        {"title\nheader\n100 -6 90\n1000 0 170\n", 3}, // a measurement
        {"\r\n  \nEQ-1, 6, 2, 100, No, Yes, 1\n", 3},  // a parameter file
        {"100, 1\nDesired Response\n200, 2\n", 1},     // points before any section
        {"", 1},
    };
    for (const auto& c : cases)
    {
        const std::string path = folder.Path("other.mpt");
        WriteFileBytes(path, c.text);
        app.fileReadErrors.clear();
        app.editorCalls.clear();
        dialogs.answers.push_back(path);
        doc->OnFileOpenMasterPointFile();
        ASSERT_EQ(app.fileReadErrors.size(), 1u) << c.text;
        EXPECT_EQ(app.fileReadErrors[0].file, path);
        EXPECT_EQ(app.fileReadErrors[0].nLine, c.nLine) << c.text;
        EXPECT_NE(app.fileReadErrors[0].error.find("no master point file"), std::string::npos);
        // The file is refused before the editor is called, so the grids and the record's name stay
        // as they were.
        EXPECT_TRUE(app.editorCalls.empty());
        EXPECT_EQ(RowsOf(app.desiredGrid), (Points{{100, 0}, {1000, -3}}));
        EXPECT_EQ(RowsOf(app.upperGrid), (Points{{100, 2}, {1000, -1}}));
        EXPECT_EQ(doc->m_MasterPointFile.GetName(), named);
    }
}

// A point no curve can hold, in a file, a grid or a save: the file is not opened and the
// grids stay; Grid to Curves names the point and changes no curve; the save keeps the
// older file.
TEST_F(MasterPointDocTest, PointsBeyondWhatACurveHoldsGetInByNoWay)
{
    ASSERT_TRUE(app.OpenMasterPointEditor(false));
    Type(app.desiredGrid, {{100, 0}, {1000, -3}});
    const std::string path = folder.Path("points.mpt");
    const char* const kNoPoint = "This line is no master point";
    const struct
    {
        const char* line;
        const char* error;
    } refused[] = {{"1000.000000, nan", kNoPoint},
                   {"1000.000000, inf", kNoPoint},
                   {"1000.000000, 1e400", kNoPoint},
                   {"nan, 1.000000", kNoPoint},
                   {"1e308, 1.000000", kNoPoint},
                   {"1000.000000, 1e300", kNoPoint},
                   {"1000, 85,5", "The number \"85,5\" holds a decimal comma"},
                   {"1000", kNoPoint},
                   {"1000, 2, dB", kNoPoint}};
    for (const auto& c : refused)
    {
        WriteFileBytes(path, std::string("Desired Response\r\n100.000000, 1.000000\r\n") + c.line +
                                 "\r\n2000.000000, 2.000000\r\n");
        app.fileReadErrors.clear();
        dialogs.answers.push_back(path);
        doc->OnFileOpenMasterPointFile();
        ASSERT_EQ(app.fileReadErrors.size(), 1u) << c.line;
        EXPECT_EQ(app.fileReadErrors[0].nLine, 3) << c.line;
        // rfind at position 0 checks only that the message starts with the expected text.
        EXPECT_EQ(app.fileReadErrors[0].error.rfind(c.error, 0), 0u) << c.line;
        EXPECT_EQ(RowsOf(app.desiredGrid), (Points{{100, 0}, {1000, -3}})) << c.line;
    }

    const std::vector<double> before = Values(doc->m_DesiredResponse);
    const char* const kOutOfRange =
        "The curves were not changed.  A master point needs a frequency from 0.001 Hz to 10 MHz "
        "and an amplitude from -1000 dB to 1000 dB.  Out of range: point 2 in \"Desired Response "
        "Pts.\".";
    const char* const kIncomplete =
        "The curves were not changed.  A master point needs a frequency from 0.001 Hz to 10 MHz "
        "and an amplitude from -1000 dB to 1000 dB; a point without either is left out.  "
        "Incomplete point 2 in \"Desired Response Pts.\".";
    const struct
    {
        const char* amplitude;
        const char* message;
    } cases[] = {{"1e300", kOutOfRange}, {"-1000.5", kOutOfRange}, {"nan", kIncomplete}};
    for (const auto& c : cases)
    {
        const char* const amplitude = c.amplitude;
        // SetTextMatrix writes raw text into row 2's amplitude cell, getting past typed-number
        // entry.
        app.desiredGrid.SetTextMatrix(2, 2, amplitude);
        messages.texts.clear();
        EXPECT_FALSE(doc->OnEditGenerateCurvesFromMasterPoints());
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0], c.message) << amplitude;
        EXPECT_EQ(Values(doc->m_DesiredResponse), before);

        WriteFileBytes(path, "older");
        messages.texts.clear();
        // With a name already set, Save writes without a dialog; the refusal must leave the
        // "older" content untouched.
        doc->m_MasterPointFile.SetName(path);
        EXPECT_FALSE(doc->OnFileSaveMasterPointFile());
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0],
                  "The master point file was not saved: point 2 of \"Desired Response\" is not "
                  "a frequency from 0.001 Hz to 10 MHz with an amplitude from -1000 dB to "
                  "1000 dB, and a file holding it would not open again.  An older file of that "
                  "name is left as it was.");
        EXPECT_EQ(ReadFileBytes(path), "older");
    }
}

// A tolerance offset that carries a desired point beyond the widest level makes a point
// that is out of range, not one that is incomplete; no curve changes.
TEST_F(MasterPointDocTest, AnOffsetBeyondTheWidestLevelIsNamedOutOfRange)
{
    ASSERT_TRUE(app.OpenMasterPointEditor(false));
    // 950 + 100 = 1050 dB and 960 + 100 = 1060 dB lie beyond 1000 dB, so upper point 1 is named,
    // while the desired points themselves stay within range.
    Type(app.desiredGrid, {{100, 950}, {1000, 960}});
    doc->m_dUpperToleranceDb = 100.0;
    const std::vector<double> before = Values(doc->m_UpperTolerance);
    messages.texts.clear();
    EXPECT_FALSE(doc->OnEditGenerateCurvesFromMasterPoints());
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0],
              "The curves were not changed.  A master point needs a frequency from 0.001 Hz to "
              "10 MHz and an amplitude from -1000 dB to 1000 dB.  Out of range: point 1 in "
              "\"Upper Tolerance Pts.\".");
    EXPECT_EQ(Values(doc->m_UpperTolerance), before);
}

// A stored file with notes and further numbers on its point lines opens with the points
// it holds; the lines that hold no point are named in one message after the grids are
// filled, and give no row. A section name with a blank after it is one; a misspelled one
// is a note, and the message says which section the points after it were read into; the
// points of a second section of a name are not read, and the message says so.
TEST_F(MasterPointDocTest, NotesAreNamedAndPointLinesReadAsWritten)
{
    ASSERT_TRUE(app.OpenMasterPointEditor(false));
    Type(app.desiredGrid, {{100, 0}, {1000, -3}});
    const std::string path = folder.Path("woofer.mpt");
    WriteFileBytes(path, "; woofer, measured 2019\r\n"
                         "Desired Response\r\n"
                         "100.000000, 85.000000, 1\r\n"
                         "Lower Tolerence\r\n"
                         "1000.000000, 80.000000\r\n"
                         "Upper Tolerance \r\n"
                         "1000.000000, 84.000000\r\n"
                         "upper tolerance\r\n"
                         "100.000000, 88.000000\r\n");
    messages.texts.clear();
    dialogs.answers = {path};
    doc->OnFileOpenMasterPointFile();
    // Notes and extra numbers do not refuse the file; they are reported together in one message
    // after the grids are filled.
    EXPECT_TRUE(app.fileReadErrors.empty());
    EXPECT_EQ(RowsOf(app.desiredGrid), (Points{{100, 85}, {1000, 80}}));
    EXPECT_EQ(RowsOf(app.upperGrid), (Points{{1000, 84}}));
    EXPECT_EQ(doc->m_MasterPointFile.GetName(), path);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0],
              "The master point file was opened.  Lines that hold no point gave no row: lines "
              "1 and 4.  A point line begins with its frequency, such as 1000.000000, "
              "-3.000000; any other text is read as a note.  The numbers after the first two "
              "on line 3 were not read: a point line holds a frequency and an amplitude, and a "
              "save does not write further numbers back.  The points after line 4 (\"Lower "
              "Tolerence\"), which is no section name, were read into \"Desired Response\".  "
              "The points after line 8 (\"upper tolerance\") were not read: that line names a "
              "section a second time, and the points of the first \"Upper Tolerance\" section "
              "were read.");
}

TEST_F(MasterPointDocTest, AMissingSectionLeavesOnlyTheNewEntryRow)
{
    ASSERT_TRUE(app.OpenMasterPointEditor(false));
    Type(app.desiredGrid, {{100, 0}, {1000, -3}});
    const std::string path = folder.Path("upper only.mpt");
    // The file has a blank line and then only an upper section, so the desired grid is emptied to
    // its heading and the "*" row, and the points typed before are lost.
    WriteFileBytes(path, "\r\nUpper Tolerance\r\n100.000000, 2.000000\r\n");
    dialogs.answers = {path};
    doc->OnFileOpenMasterPointFile();
    EXPECT_TRUE(app.fileReadErrors.empty());
    EXPECT_EQ(Column0(app.desiredGrid), (std::vector<std::string>{"Point", "*"}));
    EXPECT_EQ(RowsOf(app.upperGrid), (Points{{100, 2}}));
    EXPECT_EQ(doc->m_MasterPointFile.GetName(), path);
}
