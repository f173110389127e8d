// What the user changes while the passes of a calculation run, on the wide-range
// measurements (tests/support/WideRangeMeasurement.h), where such changes used to reach only
// part of the calculation and gave another design: a filter typed into the grids after a
// middle pass, and File > Open Desired Response File chosen there. The design is the one
// made without them, bit for bit, and the end of the calculation shows it as it was made;
// the typed filter stays in its grid and takes part in the next Draw and the next
// calculation; no desired response curve is opened until the calculation has ended.
#include "filters/FilterGridRows.h"
#include "tests/document/CalculationFixture.h"
#include "tests/document/FilterGridApp.h"
#include "tests/document/WideRangeDesigns.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// The passes done when the user's change comes, at the cancellation point after them.
constexpr int kPassesBeforeTheChange = 2;

class CalculationInputsTest : public DocumentTestOf<CFilterGridApp>
{
protected:
    void SetUp() override
    {
        DocumentTestOf<CFilterGridApp>::SetUp();
        CFilterGridRows::SetNextOutputOrder(0);
        app.ReloadFilterGrids();
        filter.onHint = [this](int nHint)
        {
            if (nHint == kHintCalculationResults && ++nPasses == kPassesBeforeTheChange)
                pump.bPending = bool(change);
        };
        pump.bPending = false;
        pump.action = [this] { change(); };
    }

    // The case's measurement opened anew: nothing of an earlier calculation stays, the
    // grids keep what they hold.
    void OpenCase(const CWideRangeCase& c)
    {
        ASSERT_TRUE(OpenWideRangeCase(*doc, c, folder.Path(std::string(c.name) + ".raw")));
        messages.texts.clear();
    }

    // Calculate > Modified Response; what (when given) is done at the cancellation point
    // after the second pass, where the user's typing and commands run.
    void Calculate(std::function<void()> what = {})
    {
        messages.texts.clear();
        nPasses = 0;
        change = std::move(what);
        {
            CScopedPump scoped(&pump);
            doc->OnCalculateModifiedResponse();
        }
        ASSERT_GT(nPasses, kPassesBeforeTheChange);
        ASSERT_FALSE(pump.bPending);
        EXPECT_EQ(app.statusTexts.back(), "Calculation Completed");
    }

    // A high pass at 200 Hz typed into the empty filter row of the HPB grid, as the grid
    // takes a typed value; its label.
    std::string TypeHighPass()
    {
        CFilterGridRows& grid = *app.m_Grids[kKindHPB];
        const int r = grid.EntryRow();
        const int c = grid.Info().m_nCutFrequencyColumn;
        grid.PrepareRowForEdit(r, c);
        grid.SetTextMatrix(r, c, "200");
        return grid.GetName(r);
    }

    // The design and how the calculation ended with it: the parameter matrix, the modified
    // response (dB), the filters drawn and the messages shown.
    struct CDesign
    {
        std::vector<std::uint64_t> parameters;
        std::vector<std::uint64_t> modified;
        std::vector<std::string> drawn;
        std::vector<std::string> told;
        bool operator==(const CDesign&) const = default;
        friend void PrintTo(const CDesign& d, std::ostream* os)
        {
            *os << d.parameters.size() / 8 << " filters, drawn "
                << ::testing::PrintToString(d.drawn) << ", " << d.told.size() << " messages";
        }
    };
    CDesign Design() const
    {
        return {Bits(Values(doc->m_EQParameters)), Bits(Values(doc->m_ModifiedResponse)),
                doc->m_DrawnLabels, messages.texts};
    }

    CActionPump pump;
    std::function<void()> change;
    int nPasses = 0;
};
} // namespace

// A filter typed into the grids while the passes run used to join the working response of
// the later passes but not the optimizer's fixed response: a high pass at 200 Hz typed after
// the second pass turned designs of 11 filters into others.
TEST_F(CalculationInputsTest, AFilterTypedWhileThePassesRunWaitsForTheNextDrawAndCalculation)
{
    CFilterGridRows& grid = *app.m_Grids[kKindHPB];
    for (const CWideRangeCase& c : WideRangeCases())
    {
        SCOPED_TRACE(c.name);
        // The designs with the high pass typed before Calculate, and without it.
        ASSERT_NO_FATAL_FAILURE(OpenCase(c));
        std::string label = TypeHighPass();
        const std::string firstLabel = label;
        ASSERT_NO_FATAL_FAILURE(Calculate());
        CDesign withFilter = Design();
        ASSERT_TRUE(grid.DeleteFilter(label, false));
        ASSERT_NO_FATAL_FAILURE(OpenCase(c));
        ASSERT_NO_FATAL_FAILURE(Calculate());
        const CDesign without = Design();
        EXPECT_EQ(without.parameters, Bits(GoldenDesign(c.name)["parameters"]));
        // The premise: the filter changes the design.
        ASSERT_NE(withFilter.parameters, without.parameters);

        ASSERT_NO_FATAL_FAILURE(OpenCase(c));
        std::vector<std::vector<std::string>> typed;
        ASSERT_NO_FATAL_FAILURE(Calculate(
            [&]
            {
                label = TypeHighPass();
                typed = app.Cells();
            }));
        // The design, its modified response, its curves and what the end tells are those
        // made without it.
        EXPECT_EQ(Design(), without);
        // What was typed stays where it was typed.
        EXPECT_EQ(app.Cells(), typed);
        ASSERT_EQ(grid.GetName(1), label);
        EXPECT_EQ(grid.GetCutFrequency(1), 200.0);

        // The next Draw draws it, and the next calculation designs with it.
        messages.texts.clear();
        doc->OnViewDrawFilters();
        EXPECT_EQ(doc->m_DrawnLabels, std::vector<std::string>{label});
        EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
        ASSERT_NO_FATAL_FAILURE(Calculate());
        // The filter views show the high pass the calculation kept by the label it has now.
        std::replace(withFilter.drawn.begin(), withFilter.drawn.end(), firstLabel, label);
        EXPECT_EQ(Design(), withFilter);
        ASSERT_TRUE(grid.DeleteFilter(label, false));
    }
}

// A desired curve 10 dB higher opened while the passes ran used to be taken at once: the
// later passes chased the new level. The command waits for the end of the calculation.
TEST_F(CalculationInputsTest, NoDesiredResponseFileIsOpenedWhileThePassesRun)
{
    const CWideRangeCase& c = WideRangeCaseNamed("breakup");
    ASSERT_NO_FATAL_FAILURE(OpenCase(c));
    ShowRawCurves();
    // The desired response 10 dB higher, the tolerance curves 3 dB from it.
    const std::string higher = folder.Path("higher.crv");
    const double dLevel = c.dDesiredDb + 10.0;
    std::string error;
    ASSERT_TRUE(WriteFlatCurveFile(higher, {0.5, 2.0, 4.4}, {dLevel, dLevel + 3.0, dLevel - 3.0},
                                   response.area, response.window, &error))
        << error;
    const auto curves = [this]
    {
        return std::vector<std::vector<std::uint64_t>>{Bits(Values(doc->m_DesiredResponse)),
                                                       Bits(Values(doc->m_UpperTolerance)),
                                                       Bits(Values(doc->m_LowerTolerance))};
    };
    const auto before = curves();

    dialogs.answers = {higher};
    bool bEnabled = true;
    ASSERT_NO_FATAL_FAILURE(Calculate(
        [&]
        {
            bEnabled = doc->OnUpdateFileOpenDesiredResponse().bEnabled;
            doc->OnFileOpenDesiredResponse();
        }));
    EXPECT_FALSE(bEnabled);
    EXPECT_EQ(Bits(Values(doc->m_EQParameters)), Bits(GoldenDesign(c.name)["parameters"]));
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(curves(), before);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    // Once the calculation has ended, the file is opened.
    EXPECT_TRUE(doc->OnUpdateFileOpenDesiredResponse().bEnabled);
    doc->OnFileOpenDesiredResponse();
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(Values(doc->m_DesiredResponse)[1000], dLevel); // at 5000 Hz
}
