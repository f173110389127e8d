// What the program writes opens again as written, in the states the program reaches: the
// modified response (Save As Modified Response) after additive restarts from coefficients of
// higher orders and from the file saved after one, after Draw Filters, after log sampling and
// smoothing, opened as a measurement, gives the points the views showed, with nothing named
// and nothing a save would not write back; the master points (Save As Master
// Point File) of grids typed, deleted from, typed out of order, with many decimals and taken
// from the curves, opened again, give the points the grids held.
#include "document/MasterPointEditing.h"
#include "document/MasterPointGrid.h"
#include "document/RawResponseFile.h"
#include "filters/FilterParameterFile.h"
#include "graph/CFormat.h"
#include "graph/Mode.h"
#include "tests/document/DocumentFixture.h"
#include "tests/document/HigherOrderDesign.h"
#include "tests/document/MasterPointTyping.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
using Points = std::vector<std::pair<double, double>>;

// A measurement of n rows of three numbers from 20 Hz to dLastHz, as another program writes
// it: a header line, then frequency, level and phase; the first row at dFirstHz.
std::string Measurement(int n, double dFirstHz, double dLastHz)
{
    std::string text = "Freq (Hz) SPL (dB) Phase (deg)\n";
    for (int i = 0; i < n; ++i)
    {
        const double f = i == 0 ? dFirstHz : 20.0 * std::pow(dLastHz / 20.0, double(i) / (n - 1));
        text += std::to_string(f) + " " + std::to_string(85.0 + 6.0 * std::sin(i * 0.3)) + " " +
                std::to_string(-170.0 + 7.0 * i) + "\n";
    }
    return text;
}

// The value is the one taken, to the decimals written: half a unit of the last decimal and
// the ulps a value that large has.
bool Near(double read, double taken, int decimals)
{
    return std::fabs(read - taken) <=
           0.50001 * std::pow(10.0, -decimals) + 2.0 * DBL_EPSILON * std::fabs(taken);
}

class SavedFilesTest : public DocumentTest
{
protected:
    // The modified curves as the views build them from the document after a restart, a Draw
    // or a calculation: on the raw frequencies up to half the sample rate, where the filters'
    // digital response ends.
    std::vector<CDoublePoint> ShowModifiedCurves()
    {
        ShowRawCurves();
        const std::vector<double> x = Values(doc->m_LogFrequencies);
        const std::vector<double> y = Values(doc->m_ModifiedResponse);
        const std::vector<double> p = Values(doc->m_ModifiedPhase);
        std::vector<CDoublePoint> modified, phases;
        for (std::size_t i = 0; i < x.size() && x[i] <= std::log10(doc->m_nSamplingFrequency / 2.0);
             ++i)
        {
            modified.push_back({x[i], y[i]});
            phases.push_back({x[i], p[i]});
        }
        SetCurvePoints(*response.curves[IResponseView::kModifiedCurve], modified, response.area,
                       response.window, "Modified Curve");
        SetCurvePoints(*phase.curves[IPhaseView::kModifiedCurve], phases, response.area,
                       phase.window, "Modified Phase");
        for (std::size_t i = 0; i < modified.size(); ++i)
            modified[i].x = phases[i].y; // the phase beside the level, for the comparison
        return modified;
    }

    // Save As Modified Response writes the curves shown, and the file opens as a measurement
    // with those points, naming nothing and holding nothing a save does not write back.
    void ExpectModifiedResponseOpensAgain(const std::string& name)
    {
        SCOPED_TRACE(name);
        const std::vector<double> x = Values(doc->m_LogFrequencies);
        const std::vector<CDoublePoint> shown = ShowModifiedCurves();
        ASSERT_GE(shown.size(), 2u);
        const std::string path = folder.Path(name + "Mod.raw");
        messages.texts.clear();
        dialogs.answers.resize(dialogs.requests.size());
        dialogs.answers.push_back(path);
        doc->OnFileSaveAsModifiedResponse();
        ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();

        CMode mode;
        CRawResponseFile file(&mode);
        ASSERT_TRUE(file.OpenText(ReadFileBytes(path), path))
            << file.GetErrorLine() << ": " << file.GetError();
        EXPECT_EQ(file.GetOpeningNotice(), "");
        EXPECT_EQ(file.GetNotWrittenBack(), "");
        mwMatrix f, m, ph;
        ASSERT_TRUE(file.Parse(&f, &m, &ph));
        ASSERT_TRUE(mode.IsOn());
        const std::vector<double> fv = Values(f), mv = Values(m), pv = Values(ph);
        ASSERT_EQ(fv.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
        {
            EXPECT_TRUE(Near(fv[i], std::pow(10.0, x[i]), 4)) << i << ": " << fv[i];
            EXPECT_TRUE(Near(mv[i], shown[i].y, 5)) << i << ": " << mv[i] << " " << shown[i].y;
            EXPECT_TRUE(Near(pv[i], shown[i].x, 5)) << i << ": " << pv[i] << " " << shown[i].x;
        }
    }

    bool OpenForRestart(const std::string& text)
    {
        WriteFileBytes(folder.Path("restart.flt"), text);
        return doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("restart.flt"));
    }
};

// A measurement to 30 kHz at a sample rate of 48000 Hz: the views show the modified response
// to 24 kHz, and that is what Save As Modified Response writes, where it refused to write
// curves shorter than the measurement.
TEST_F(SavedFilesTest, TheModifiedResponseOpensAgainInEveryState)
{
    ASSERT_EQ(doc->m_nSamplingFrequency, 48000);
    ASSERT_TRUE(Open("spk.raw", Measurement(200, 20.0, 30000.0)));
    ASSERT_TRUE(OpenForRestart(kFourthOrderCoefficients));
    doc->OnAdditiveRestartFromCoefficientFile();
    ExpectModifiedResponseOpensAgain("RestartOfHigherOrders");

    // The file saved after that restart, the grids' sections beside the restart's filters,
    // restarted from; the grids' filters drawn.
    doc->m_FiltersInGridMode.TurnOn();
    std::istringstream grids("EQ-1, -3.000000, 100.000000, 1000.000000, No, Yes, 1\n"
                             "HPB-1, 40.000000, Yes, 2\n");
    CFilterParameterFile::ReadFilters(doc->m_FilterLists, grids, doc->m_nSamplingFrequency);
    dialogs.answers.resize(dialogs.requests.size());
    dialogs.answers.push_back(folder.Path("mixed.flt"));
    ASSERT_TRUE(doc->SaveFilterCoefficients(true));
    ASSERT_TRUE(OpenForRestart(ReadFileBytes(folder.Path("mixed.flt"))))
        << app.fileReadErrors.front().error;
    doc->OnAdditiveRestartFromCoefficientFile();
    // The grids' two sections and the four the restart's two filters of the 4th order were
    // taken in as.
    EXPECT_EQ(doc->m_RestartNumerators.GetSize(), 6);
    ExpectModifiedResponseOpensAgain("RestartFromTheSavedFile");
    doc->OnViewDrawFilters();
    ExpectModifiedResponseOpensAgain("Drawn");

    // Log sampled and smoothed, then drawn again.
    doc->OnEditLogSampleRawCurve();
    ASSERT_EQ(doc->m_nRawPoints, app.logSamplePoints);
    doc->OnViewDrawFilters();
    ExpectModifiedResponseOpensAgain("LogSampled");
    doc->OnEditSmoothRawCurve();
    doc->OnViewDrawFilters();
    ExpectModifiedResponseOpensAgain("Smoothed");

    // A first row at 0 Hz, which opening moves; a measurement of two columns; one that ends
    // below half the sample rate.
    for (const auto& [name, text] :
         {std::pair{"FirstRowAt0Hz", Measurement(50, 0.0, 20000.0)},
          std::pair{"TwoColumns", std::string("100 -3\n1000 0\n10000 6\n")},
          std::pair{"Below24kHz", Measurement(120, 20.0, 20000.0)}})
    {
        ASSERT_TRUE(Open(std::string(name) + ".raw", text));
        ASSERT_TRUE(OpenForRestart(kFourthOrderCoefficients));
        doc->OnAdditiveRestartFromCoefficientFile();
        ExpectModifiedResponseOpensAgain(name);
    }
}

class SavedMasterPointsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_TRUE(app.OpenMasterPointEditor(false));
    }
    static Points RowsOf(const CMasterPtGridRows& grid)
    {
        Points points;
        for (int r = 1; r <= grid.GetDataRows(); ++r)
            if (!grid.AreValuesEmpty(r))
                points.emplace_back(grid.GetFrequency(r), grid.GetAmplitude(r));
        return points;
    }
    // The points as the file writes them: six decimals.
    static Points AsWritten(Points points)
    {
        for (auto& [f, a] : points)
        {
            f = std::stod(FormatC("%lf", f));
            a = std::stod(FormatC("%lf", a));
        }
        return points;
    }
    // Save As Master Point File writes the grids, and the file opened again gives each grid
    // the points it held, without a word.
    void ExpectMasterPointsOpenAgain(const std::string& name)
    {
        SCOPED_TRACE(name);
        CMemoryMasterPointGrid* const grids[] = {&app.desiredGrid, &app.upperGrid, &app.lowerGrid};
        std::vector<Points> held;
        for (const CMemoryMasterPointGrid* grid : grids)
            held.push_back(AsWritten(RowsOf(*grid)));
        const std::string path = folder.Path(name + ".mpt");
        messages.texts.clear();
        doc->m_MasterPointFile.MarkNewContent();
        dialogs.answers.resize(dialogs.requests.size());
        dialogs.answers.push_back(path);
        ASSERT_TRUE(doc->OnFileSaveAsMasterPointFile())
            << (messages.texts.empty() ? "" : messages.texts[0]);
        ClearAllGrids({app.desiredGrid, app.upperGrid, app.lowerGrid});
        dialogs.answers.push_back(path);
        doc->OnFileOpenMasterPointFile();
        EXPECT_TRUE(app.fileReadErrors.empty()) << app.fileReadErrors.front().error;
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        for (std::size_t i = 0; i < held.size(); ++i)
            EXPECT_EQ(RowsOf(*grids[i]), held[i]) << i;
        EXPECT_EQ(doc->m_MasterPointFile.GetNotWrittenBack(), "");
    }
};

TEST_F(SavedMasterPointsTest, TheGridsPointsOpenAgainInEveryState)
{
    TypeMasterPoints(app.desiredGrid, {{100, 0}, {1000, -3}, {10000, 2}});
    FillOffsetGrid(app.desiredGrid, app.upperGrid, 2.0);
    FillOffsetGrid(app.desiredGrid, app.lowerGrid, -2.5);
    ExpectMasterPointsOpenAgain("Typed");

    // A first point deleted leaves its row blank; another goes.
    ASSERT_TRUE(app.desiredGrid.DeleteRowAsked(2));
    ASSERT_TRUE(app.desiredGrid.DeleteRowAsked(1));
    ExpectMasterPointsOpenAgain("Deleted");

    // Out of frequency order, with more decimals than six, at the edges of what a point holds.
    ClearAllGrids({app.desiredGrid, app.upperGrid, app.lowerGrid});
    TypeMasterPoints(app.desiredGrid, {{20000, 1.25},
                                       {31.6227766, -0.123456789},
                                       {1000.0000004, 99.9999999},
                                       {0.001, -1000},
                                       {1e7, 999.5}});
    FillOffsetGrid(app.desiredGrid, app.upperGrid, 0.5);
    ExpectMasterPointsOpenAgain("OutOfOrder");

    // The points taken back from the curves they made.
    ClearAllGrids({app.desiredGrid, app.upperGrid, app.lowerGrid});
    TypeMasterPoints(app.desiredGrid, {{50, 3}, {500, -1}, {5000, 4}});
    FillOffsetGrid(app.desiredGrid, app.upperGrid, 3.0);
    FillOffsetGrid(app.desiredGrid, app.lowerGrid, -3.0);
    ASSERT_TRUE(Open("spk.raw", Measurement(100, 20.0, 20000.0)));
    ASSERT_TRUE(doc->OnEditGenerateCurvesFromMasterPoints());
    ClearAllGrids({app.desiredGrid, app.upperGrid, app.lowerGrid});
    doc->OnEditCopyMasterPointsToGrid();
    ASSERT_FALSE(RowsOf(app.desiredGrid).empty());
    ExpectMasterPointsOpenAgain("FromTheCurves");
}
} // namespace
