// Every change of the design reaches the views: after Draw, a delete, a mark (inactive,
// active, fixed), an edit in a grid, a parameter file replacing the grids, an additive
// restart, a delete after it and a Clear, the last modified response the response views
// were given is the raw response through the design, and the last curves the filter views
// were given are those of the design's filters (every grid filter after a Draw, the
// restart's sections and the grids' active filters after a restart). The design is
// computed here from the filters' parameters (peaking sections from their analog prototype,
// the cookbook's high-pass) and the sections' polynomials, not by the program. On a headless
// document whose filter editor holds its grids in memory.
#include "document/MorvaneSettings.h"
#include "filters/MatrixPtrArray.h"
#include "tests/document/DocumentFixture.h"
#include "tests/document/FilterGridApp.h"
#include "tests/support/CookbookSections.h"
#include "tests/support/DesignOracle.h"

#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double kFs = 48000.0;

// A filter of the grids as the test wrote it.
struct CFilter
{
    std::string label;
    double p0 = 0.0, p1 = 0.0, p2 = 0.0; // EQ: gain dB, bandwidth, centre; HPB: cut frequency
    bool bActive = true;
};

CTestSection SectionOf(const CFilter& f, double fs = kFs)
{
    if (f.label.rfind("EQ-", 0) == 0)
        return PeakingSection(f.p0, f.p1, f.p2, fs);
    // A second-order Butterworth high-pass: the cookbook's, of Q 1/sqrt(2).
    const CTestFilter s = Normalized(HighPass(f.p0, std::numbers::sqrt2 / 2.0, fs));
    return {{s.b[0], s.b[1], s.b[2]}, {s.a[0], s.a[1], s.a[2]}};
}

// What the filter views were last given, and the response views.
struct CFilterCurves
{
    int nHint = 0;
    std::vector<std::string> labels;
    std::vector<std::vector<double>> magnitudes, phases;
};

std::vector<std::vector<double>> ValuesOf(const CMatrixPtrArray& list)
{
    std::vector<std::vector<double>> values;
    for (int i = 0; i < list.GetSize(); ++i)
        values.push_back(Values(list.GetAt(i)));
    return values;
}

const char kGrids[] = "EQ-1, 6.000000, 500.000000, 1000.000000, Yes, Yes, 1\n"
                      "EQ-2, -4.000000, 2000.000000, 5000.000000, Yes, Yes, 2\n"
                      "EQ-3, 3.000000, 100.000000, 300.000000, Yes, No, 3\n"
                      "HPB-1, 40.000000, Yes, 4\n";

class ViewsFollowTheDesignTest : public DocumentTestOf<CFilterGridApp>
{
protected:
    void SetUp() override
    {
        DocumentTestOf<CFilterGridApp>::SetUp();
        std::string raw = "\"Loudspeaker Raw Response Data for the Morvane Program\"\n\"f m p\"\n";
        for (int i = 0; i < 200; ++i)
        {
            const double f = 20.0 * std::pow(1000.0, i / 199.0);
            char line[80];
            std::snprintf(line, sizeof line, "%.6f %.6f %.6f\n", f, 85.0 + 3.0 * std::sin(i / 9.0),
                          -30.0 * std::log10(f));
            raw += line;
        }
        ASSERT_TRUE(Open("spk.raw", raw));
        doc->m_nSamplingFrequency = int(kFs);
        frequencies = Values(doc->m_RawFrequencies);
        for (const auto& h : ComplexValues(doc->m_RawResponse))
            rawResponse.push_back(h);
        filter.onHint = [this](int nHint)
        {
            const CMatrixPtrArray* magnitudes = nullptr;
            const CMatrixPtrArray* phases = nullptr;
            switch (nHint)
            {
            case kHintDrawFilters:
                magnitudes = &doc->m_DrawnMagnitudes, phases = &doc->m_DrawnPhases;
                break;
            case kHintRestartFilterViews:
            case kHintCalculationResults:
                magnitudes = &doc->m_ResultMagnitudes, phases = &doc->m_ResultPhases;
                break;
            case kHintDeviceRestartFilters:
                magnitudes = &doc->m_RestartMagnitudes, phases = &doc->m_RestartPhases;
                break;
            case kHintCalculationStarts:
            case kHintRebuildFilterCurves:
                shownFilters = {nHint, {}, {}, {}};
                return;
            default:
                return;
            }
            shownFilters = {nHint, doc->m_DrawnLabels, ValuesOf(*magnitudes), ValuesOf(*phases)};
        };
        response.onHint = [this](int nHint)
        {
            if (nHint == kHintCurvesChanged || nHint == kHintFiltersDrawnOrRestart ||
                nHint == kHintDeviceRestartResponse)
            {
                shownDb = Values(doc->m_ModifiedResponse);
                shownPhase = Values(doc->m_ModifiedPhase);
            }
        };
        ASSERT_NO_FATAL_FAILURE(OpenParameters(kGrids));
        grids = {{"EQ-1", 6.0, 500.0, 1000.0, true},
                 {"EQ-2", -4.0, 2000.0, 5000.0, true},
                 {"EQ-3", 3.0, 100.0, 300.0, false},
                 {"HPB-1", 40.0, 0.0, 0.0, true}};
    }

    void OpenParameters(const char* text)
    {
        WriteFileBytes(folder.Path("grids.par"), text);
        dialogs.answers.push_back(folder.Path("grids.par"));
        doc->OnFileOpenFilterParameterFile();
    }

    // An edit in the filter editor: the page reads its grid and the views follow, as the
    // editor does once the value is in its cell.
    void EditInGrid(int kind, const std::string& label, int nParameter, const std::string& text)
    {
        ASSERT_TRUE(app.TypeParameter(kind, label, nParameter, text));
        app.UpdateFiltersFromGrids();
        doc->FollowDesign();
    }

    // The filter views were last given the curves of these sections, so named.
    void ExpectFilterCurves(const std::vector<std::string>& labels,
                            const std::vector<CTestSection>& sections)
    {
        EXPECT_EQ(shownFilters.labels, labels);
        ASSERT_EQ(shownFilters.magnitudes.size(), sections.size());
        ASSERT_EQ(shownFilters.phases.size(), sections.size());
        for (std::size_t k = 0; k < sections.size(); ++k)
        {
            ASSERT_EQ(shownFilters.magnitudes[k].size(), frequencies.size()) << labels[k];
            for (std::size_t i = 0; i < frequencies.size(); ++i)
            {
                const std::complex<double> h = SectionsResponse({sections[k]}, frequencies[i], fs);
                ASSERT_NEAR(shownFilters.magnitudes[k][i], 20.0 * std::log10(std::abs(h)), 1e-6)
                    << labels[k] << " at " << frequencies[i] << " Hz";
                ASSERT_NEAR(PhaseDifference(shownFilters.phases[k][i],
                                            std::arg(h) * 180.0 / std::numbers::pi),
                            0.0, 1e-6)
                    << labels[k] << " at " << frequencies[i] << " Hz";
            }
        }
    }

    CFilter* Grid(const std::string& label)
    {
        for (CFilter& f : grids)
            if (f.label == label)
                return &f;
        ADD_FAILURE() << label;
        return &grids.front();
    }

    // What the views show is the design: the grids' filters of the test (every one drawn
    // after a Draw, the active ones applied) beside the restart's sections.
    void ExpectViewsShowTheDesign(const std::string& when, bool bRestart)
    {
        SCOPED_TRACE(when);
        std::vector<std::string> labels;
        std::vector<CTestSection> curves, applied = restart;
        for (std::size_t i = 0; i < restart.size(); ++i)
        {
            labels.push_back(std::to_string(301 + i));
            curves.push_back(restart[i]);
        }
        for (const CFilter& f : grids)
        {
            if (f.bActive)
                applied.push_back(SectionOf(f, fs));
            // After a restart the filter views show the filters it applies.
            if (!bRestart || f.bActive)
            {
                labels.push_back(f.label);
                curves.push_back(SectionOf(f, fs));
            }
        }
        EXPECT_EQ(shownFilters.nHint, bRestart ? kHintRestartFilterViews : kHintDrawFilters);
        ASSERT_NO_FATAL_FAILURE(ExpectFilterCurves(labels, curves));
        ASSERT_EQ(shownDb.size(), frequencies.size());
        ASSERT_EQ(shownPhase.size(), frequencies.size());
        for (std::size_t i = 0; i < frequencies.size(); ++i)
        {
            const std::complex<double> h =
                rawResponse[i] * SectionsResponse(applied, frequencies[i], fs);
            ASSERT_NEAR(shownDb[i], 20.0 * std::log10(std::abs(h)), 1e-6)
                << "the modified response at " << frequencies[i] << " Hz";
            ASSERT_NEAR(PhaseDifference(shownPhase[i], std::arg(h) * 180.0 / std::numbers::pi),
                        0.0, 1e-6)
                << "the modified phase at " << frequencies[i] << " Hz";
        }
    }

    std::vector<double> frequencies;
    std::vector<std::complex<double>> rawResponse;
    CFilterCurves shownFilters;
    std::vector<double> shownDb, shownPhase;
    std::vector<CFilter> grids;
    std::vector<CTestSection> restart;
    // The sample rate the design is made at.
    double fs = kFs;
};

} // namespace

TEST_F(ViewsFollowTheDesignTest, EveryChangeOfTheDesignReachesEveryView)
{
    doc->OnViewDrawFilters();
    ExpectViewsShowTheDesign("Draw", false);

    ASSERT_TRUE(doc->DeleteFilterByName("EQ-2", true));
    std::erase_if(grids, [](const CFilter& f) { return f.label == "EQ-2"; });
    ExpectViewsShowTheDesign("EQ-2 deleted", false);

    ASSERT_TRUE(doc->SetFilterActive("EQ-1", 0));
    Grid("EQ-1")->bActive = false;
    ExpectViewsShowTheDesign("EQ-1 marked inactive", false);

    ASSERT_TRUE(doc->SetFilterActive("EQ-3", 1));
    Grid("EQ-3")->bActive = true;
    ASSERT_TRUE(doc->SetFilterActive("EQ-1", 1));
    Grid("EQ-1")->bActive = true;
    ExpectViewsShowTheDesign("EQ-3 and EQ-1 marked active", false);

    ASSERT_TRUE(doc->SetEQFilterFixed("EQ-1"));
    ExpectViewsShowTheDesign("EQ-1 marked fixed", false);

    ASSERT_NO_FATAL_FAILURE(EditInGrid(kKindEQ, "EQ-1", 0, "2.500000"));
    Grid("EQ-1")->p0 = 2.5;
    ASSERT_NO_FATAL_FAILURE(EditInGrid(kKindHPB, "HPB-1", 0, "80.000000"));
    Grid("HPB-1")->p0 = 80.0;
    ExpectViewsShowTheDesign("EQ-1 and HPB-1 edited in their grids", false);

    OpenParameters("EQ-1, -3.000000, 800.000000, 3000.000000, Yes, Yes, 1\n"
                   "EQ-4, 2.000000, 400.000000, 12000.000000, Yes, Yes, 2\n");
    grids = {{"EQ-1", -3.0, 800.0, 3000.0, true}, {"EQ-4", 2.0, 400.0, 12000.0, true}};
    ExpectViewsShowTheDesign("a parameter file opened", false);

    restart = {SectionOf({"EQ-9", 4.0, 300.0, 150.0, true}),
               SectionOf({"EQ-9", -2.5, 6000.0, 9000.0, true})};
    WriteFileBytes(folder.Path("restart.flt"), CoefficientFileText(restart));
    ASSERT_TRUE(doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("restart.flt")));
    doc->OnAdditiveRestartFromCoefficientFile();
    ExpectViewsShowTheDesign("an additive restart", true);

    ASSERT_TRUE(doc->DeleteFilterByName("EQ-4", true));
    grids.pop_back();
    ExpectViewsShowTheDesign("EQ-4 deleted after the restart", true);

    ASSERT_NO_FATAL_FAILURE(EditInGrid(kKindEQ, "EQ-1", 1, "1600.000000"));
    Grid("EQ-1")->p1 = 1600.0;
    ExpectViewsShowTheDesign("EQ-1 edited after the restart", true);

    for (auto& grid : app.m_Grids)
    {
        grid->Clear();
        grid->SetupGrid();
        grid->AddNewFilterRow();
    }
    app.UpdateFiltersFromGrids();
    doc->FollowDesign();
    grids.clear();
    ExpectViewsShowTheDesign("the grids cleared", true);
    for (const std::string& text : messages.texts)
        ADD_FAILURE() << text;
}

// A change that leaves the design as it was draws nothing again: the views keep what they
// show, and a writer writes it without a drawing before.
TEST_F(ViewsFollowTheDesignTest, AChangeThatLeavesTheDesignDrawsNothing)
{
    doc->OnViewDrawFilters();
    const std::size_t nFilterHints = filter.hints.size();
    const std::size_t nResponseHints = response.hints.size();
    app.ReloadFilterGrids();
    app.UpdateFiltersFromGrids();
    doc->FollowDesign();
    ASSERT_TRUE(doc->CollectGridFilters());
    EXPECT_EQ(filter.hints.size(), nFilterHints);
    EXPECT_EQ(response.hints.size(), nResponseHints);
}

// After each pass of a calculation the filter views show every filter the modified response
// applies: the restart's sections, the grid filters the calculation keeps as they are
// (active and not modifiable: HPB-1), then the filters it calculated (the modifiable EQ-1
// and EQ-2 tuned, and those it added). The modified response is the raw response through
// all of them.
TEST_F(ViewsFollowTheDesignTest, EachPassShowsEveryFilterItsModifiedResponseApplies)
{
    restart = {SectionOf({"EQ-9", 4.0, 300.0, 150.0, true})};
    WriteFileBytes(folder.Path("restart.flt"), CoefficientFileText(restart));
    ASSERT_TRUE(doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("restart.flt")));
    doc->OnAdditiveRestartFromCoefficientFile();
    const int n = int(frequencies.size());
    const auto flat = [n](double level)
    { return mwMatrix(n, 1, std::vector<double>(std::size_t(n), level).data(), nullptr, 1); };
    doc->m_DesiredResponse = flat(85.0);
    doc->m_UpperTolerance = flat(86.0);
    doc->m_LowerTolerance = flat(84.0);
    doc->m_DesiredCurveFile.TurnOn();
    doc->m_nLowerFrequencyLimit = 20;
    doc->m_nHigherFrequencyLimit = 20000;
    doc->m_SingleOptParam = mwMatrix(0.001);
    doc->m_JointOptParam = mwMatrix(0.01);
    doc->m_LimitNumberOfFilters.TurnOn();
    SetFilterLimitCount(doc->m_LimitNumberOfFilters, 4);
    int nPasses = 0;
    const auto previous = filter.onHint;
    filter.onHint = [&](int nHint)
    {
        previous(nHint);
        nPasses += nHint == kHintCalculationResults ? 1 : 0;
    };
    doc->OnCalculateModifiedResponse();
    ASSERT_GE(nPasses, 1);
    ASSERT_EQ(shownFilters.nHint, kHintCalculationResults);

    std::vector<std::string> labels{"301", "HPB-1"};
    std::vector<CTestSection> sections{restart[0], SectionOf(*Grid("HPB-1"))};
    const CDigEQFilterArray& calculated = doc->m_CalculatedEQFilters;
    ASSERT_GE(calculated.GetSize(), 2);
    for (int i = 0; i < calculated.GetSize(); ++i)
    {
        const CDigEQFilter& f = *calculated.GetAt(i);
        labels.push_back("EQ-" + std::to_string(100 + i));
        sections.push_back(SectionOf({"EQ-", f.GetGain(), f.GetBandwidth(), f.GetCenterFrequency()}));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectFilterCurves(labels, sections));
    ASSERT_EQ(shownDb.size(), frequencies.size());
    for (std::size_t i = 0; i < frequencies.size(); ++i)
        ASSERT_NEAR(shownDb[i],
                    20.0 * std::log10(std::abs(rawResponse[i] *
                                               SectionsResponse(sections, frequencies[i], kFs))),
                    1e-6)
            << "the modified response at " << frequencies[i] << " Hz";
}

// A new sample rate drops the restart's sections, made for the rate before: the views show
// the grids' filters designed at the new rate, as a Draw shows them, and the modified
// response through the active ones.
TEST_F(ViewsFollowTheDesignTest, ARestartDroppedByANewRateLeavesTheGridsDesignInTheViews)
{
    restart = {SectionOf({"EQ-9", 4.0, 300.0, 150.0, true})};
    WriteFileBytes(folder.Path("restart.flt"), CoefficientFileText(restart));
    ASSERT_TRUE(doc->OnFileOpenCoefficientsForAdditiveRestart(folder.Path("restart.flt")));
    doc->OnAdditiveRestartFromCoefficientFile();
    ExpectViewsShowTheDesign("an additive restart", true);
    ASSERT_TRUE(messages.texts.empty());

    doc->SetSamplingFrequency(96000);
    fs = 96000.0;
    restart.clear();
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0].rfind("The additive restart was dropped", 0), 0u)
        << messages.texts[0];
    ExpectViewsShowTheDesign("the restart dropped at 96000 Hz", false);
}
