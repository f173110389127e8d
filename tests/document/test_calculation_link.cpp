// A calculation's link to the grid filters it tuned lasts only while the grids hold those
// filters as it took them: Copy Generated Filters gives such a filter its tuned values, and
// adds every other calculated filter as a new one. Whatever replaced or edited the filter
// since (a parameter file opened, an edit in its grid, a delete, a mark, a Clear) leaves the
// grid's filter as the user has it, and the calculated filter goes beside it. On a headless
// document whose filter editor holds its grids in memory, so that every command reads the
// grids into the lists as the program does.
#include "tests/document/CalculationFixture.h"
#include "tests/document/FilterGridApp.h"
#include "tests/support/DesignOracle.h"

#include <algorithm>
#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// A peaking filter as the test knows it.
struct CEQ
{
    std::string label;
    double gain = 0.0, bandwidth = 0.0, center = 0.0;
};

// Another speaker's parameter file: an EQ-2 of its own, another filter entirely.
const char kOtherFile[] = "EQ-1, -2.000000, 300.000000, 900.000000, No, Yes, 1\n"
                          "EQ-2, -6.000000, 300.000000, 9000.000000, Yes, Yes, 2\n";
// The file the grids were loaded from: the same filters as the grids hold.
const char kSameFile[] = "EQ-1, -2.000000, 300.000000, 900.000000, No, Yes, 1\n"
                         "EQ-2, 2.000000, 2000.000000, 6000.000000, Yes, Yes, 2\n";

class CalculationLinkTest : public DocumentTestOf<CFilterGridApp>
{
public:
    void OpenParameters(const char* text)
    {
        WriteFileBytes(folder.Path("grids.par"), text);
        dialogs.answers.push_back(folder.Path("grids.par"));
        doc->OnFileOpenFilterParameterFile();
        ASSERT_EQ(doc->m_FilterLists.m_EQFilters.GetSize(), 2);
    }

    // The text as a file in the test's folder; its path.
    std::string WriteFile(const char* name, const std::string& text)
    {
        WriteFileBytes(folder.Path(name), text);
        return folder.Path(name);
    }

protected:
    void SetUp() override
    {
        DocumentTestOf<CFilterGridApp>::SetUp();
        ASSERT_TRUE(Open("spk.raw", RawText({{200.0, 8.0}, {4000.0, -8.0}})));
        doc->m_nSamplingFrequency = 48000;
        doc->m_nLowerFrequencyLimit = 20;
        doc->m_nHigherFrequencyLimit = 20000;
        doc->m_SingleOptParam = mwMatrix(0.001);
        doc->m_JointOptParam = mwMatrix(0.01);
        doc->m_DesiredResponse = Column(100, 0.0);
        doc->m_UpperTolerance = Column(100, 1.5);
        doc->m_LowerTolerance = Column(100, -1.5);
        doc->m_DesiredCurveFile.TurnOn();
        // The grids as a parameter file gives them: a fixed filter and one to tune.
        ASSERT_NO_FATAL_FAILURE(OpenParameters(kSameFile));
        doc->OnCalculateModifiedResponse();
        ASSERT_GE(doc->m_CalculatedEQFilters.GetSize(), 2);
        ASSERT_TRUE(messages.texts.empty()) << messages.texts.front();
    }

    static std::vector<CEQ> Filters(const CDigEQFilterArray& list)
    {
        std::vector<CEQ> filters;
        for (int i = 0; i < list.GetSize(); ++i)
        {
            const CDigEQFilter& f = *list.GetAt(i);
            filters.push_back({f.GetLabel(), f.GetGain(), f.GetBandwidth(), f.GetCenterFrequency()});
        }
        return filters;
    }

    // The grid's EQ filters equal the expected ones, label by label, to the six decimals
    // of the grid's cells.
    static void ExpectFilters(const std::vector<CEQ>& actual, const std::vector<CEQ>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
        {
            SCOPED_TRACE(expected[i].label);
            EXPECT_EQ(actual[i].label, expected[i].label);
            EXPECT_NEAR(actual[i].gain, expected[i].gain, 1e-6);
            EXPECT_NEAR(actual[i].bandwidth, expected[i].bandwidth, 1e-6);
            EXPECT_NEAR(actual[i].center, expected[i].center, 1e-6);
        }
    }

    // The grid's EQ filters as Copy Generated Filters leaves them, the grids read: where the
    // link holds, EQ-2 takes the values of the first calculated filter (the one tuned from
    // it) and the others are added after the user's filters; where it ended, every
    // calculated filter is added, numbered on from the grid's largest label number.
    std::vector<CEQ> AfterCopy(bool bLinked)
    {
        app.UpdateFiltersFromGrids();
        std::vector<CEQ> expected = Filters(doc->m_FilterLists.m_EQFilters);
        const std::vector<CEQ> calculated = Filters(doc->m_CalculatedEQFilters);
        std::size_t nAdded = 0;
        if (bLinked)
        {
            EXPECT_EQ(expected.at(1).label, "EQ-2");
            expected[1] = {"EQ-2", calculated.at(0).gain, calculated[0].bandwidth,
                           calculated[0].center};
            nAdded = 1;
        }
        int next = 0;
        for (const CEQ& f : expected)
            next = std::max(next, std::stoi(f.label.substr(3)));
        for (; nAdded < calculated.size(); ++nAdded)
            expected.push_back({"EQ-" + std::to_string(++next), calculated[nAdded].gain,
                                calculated[nAdded].bandwidth, calculated[nAdded].center});
        return expected;
    }
};

struct CChange
{
    const char* name;
    std::function<void(CalculationLinkTest&, CMorvaneDoc&, CFilterGridApp&)> change;
    // The grids still hold the filter the calculation tuned.
    bool bLinked;
};

void PrintTo(const CChange& c, std::ostream* os)
{
    *os << c.name;
}

class CalculationLinkCaseTest : public CalculationLinkTest,
                                public ::testing::WithParamInterface<CChange>
{
};

const CChange kChanges[] = {
    {"Nothing", [](CalculationLinkTest&, CMorvaneDoc&, CFilterGridApp&) {}, true},
    {"GridsRead",
     [](CalculationLinkTest&, CMorvaneDoc&, CFilterGridApp& app) { app.UpdateFiltersFromGrids(); },
     true},
    {"DrawFilters", [](CalculationLinkTest&, CMorvaneDoc& doc, CFilterGridApp&)
     { doc.OnViewDrawFilters(); },
     true},
    {"EQ1Edited",
     [](CalculationLinkTest&, CMorvaneDoc& doc, CFilterGridApp& app)
     {
         ASSERT_TRUE(app.TypeParameter(kKindEQ, "EQ-1", 0, "-5.000000"));
         doc.OnViewDrawFilters();
     },
     true},
    {"AnotherFileOpened",
     [](CalculationLinkTest& t, CMorvaneDoc&, CFilterGridApp&) { t.OpenParameters(kOtherFile); },
     false},
    {"TheSameFileOpenedAgain",
     [](CalculationLinkTest& t, CMorvaneDoc&, CFilterGridApp&) { t.OpenParameters(kSameFile); },
     false},
    {"EQ2Edited",
     [](CalculationLinkTest&, CMorvaneDoc&, CFilterGridApp& app)
     {
         ASSERT_TRUE(app.TypeParameter(kKindEQ, "EQ-2", 0, "4.000000"));
         app.UpdateFiltersFromGrids();
     },
     false},
    {"EQ2EditedAndBack",
     [](CalculationLinkTest&, CMorvaneDoc&, CFilterGridApp& app)
     {
         ASSERT_TRUE(app.TypeParameter(kKindEQ, "EQ-2", 2, "7000.000000"));
         app.UpdateFiltersFromGrids();
         ASSERT_TRUE(app.TypeParameter(kKindEQ, "EQ-2", 2, "6000.000000"));
         app.UpdateFiltersFromGrids();
     },
     false},
    {"EQ2DeletedAndAddedAsItWas",
     [](CalculationLinkTest&, CMorvaneDoc& doc, CFilterGridApp& app)
     {
         ASSERT_TRUE(doc.DeleteFilterByName("EQ-2", true));
         doc.m_FilterLists.m_EQFilters.Add(MakeEQ(2.0, 2000.0, 6000.0, true, true, 2));
         doc.m_FilterLists.m_EQFilters.GetAt(1)->SetOutputOrder(2);
         app.ReloadFilterGrids();
     },
     false},
    {"EQ2MarkedFixedAndModifiableAgain",
     [](CalculationLinkTest&, CMorvaneDoc& doc, CFilterGridApp&)
     {
         ASSERT_TRUE(doc.SetEQFilterFixed("EQ-2"));
         ASSERT_TRUE(doc.SetEQFilterModifiable("EQ-2"));
     },
     false},
    {"EQ2MarkedInactiveAndActiveAgain",
     [](CalculationLinkTest&, CMorvaneDoc& doc, CFilterGridApp&)
     {
         ASSERT_TRUE(doc.SetFilterActive("EQ-2", 0));
         ASSERT_TRUE(doc.SetFilterActive("EQ-2", 1));
     },
     false},
    // A restart applies its sections beside the grids' filters, which it reads as they are.
    {"AdditiveRestart",
     [](CalculationLinkTest& t, CMorvaneDoc& doc, CFilterGridApp&)
     {
         const std::string path = t.WriteFile(
             "restart.flt", CoefficientFileText({PeakingSection(3.0, 200.0, 500.0, 48000.0)}));
         ASSERT_TRUE(doc.OnFileOpenCoefficientsForAdditiveRestart(path));
         doc.OnAdditiveRestartFromCoefficientFile();
         ASSERT_FALSE(doc.m_RestartDenominators.IsEmpty());
     },
     true},
    // The rate the filters are designed at is no value of the user's: the filter is the
    // one the calculation tuned, at another rate.
    {"SampleRateChanged",
     [](CalculationLinkTest&, CMorvaneDoc& doc, CFilterGridApp&)
     { doc.SetSamplingFrequency(44100); },
     true},
    {"SampleRateChangedAndBack",
     [](CalculationLinkTest&, CMorvaneDoc& doc, CFilterGridApp& app)
     {
         doc.SetSamplingFrequency(96000);
         doc.OnViewDrawFilters();
         // A change of another filter at the other rate: the views follow the design.
         ASSERT_TRUE(doc.SetFilterActive("EQ-1", 1));
         ASSERT_TRUE(app.TypeParameter(kKindEQ, "EQ-1", 0, "-5.000000"));
         app.UpdateFiltersFromGrids();
         doc.FollowDesign();
         doc.SetSamplingFrequency(48000);
     },
     true},
    {"EQGridCleared",
     [](CalculationLinkTest&, CMorvaneDoc&, CFilterGridApp& app)
     {
         app.m_Grids[kKindEQ]->Clear();
         app.m_Grids[kKindEQ]->SetupGrid();
         app.m_Grids[kKindEQ]->AddNewFilterRow();
         app.UpdateFiltersFromGrids();
     },
     false},
};
} // namespace

// Copy Generated Filters after the change: where the link holds, EQ-2 takes the values of
// the first calculated filter (the one tuned from it) and the others are added after the
// user's filters; where it ended, the user's filters stay as the change left them and every
// calculated filter is added, numbered on from the grid's largest label number.
TEST_P(CalculationLinkCaseTest, CopyGeneratedTunesOnlyTheFiltersTheCalculationTuned)
{
    const CChange& c = GetParam();
    c.change(*this, *doc, app);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<CEQ> expected = AfterCopy(c.bLinked);
    ASSERT_FALSE(HasFailure());

    messages.texts.clear();
    doc->OnEditCopyGeneratedFiltersToGrid();
    EXPECT_EQ(doc->m_CalculatedEQFilters.GetSize(), 0);
    ExpectFilters(Filters(doc->m_FilterLists.m_EQFilters), expected);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

INSTANTIATE_TEST_SUITE_P(Changes, CalculationLinkCaseTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<CChange>& info)
                         { return std::string(info.param.name); });

// A second calculation links its own filters: those the first tuned count no more once
// another calculation placed the filters anew.
TEST_F(CalculationLinkTest, EachCalculationLinksTheFiltersItTuned)
{
    ASSERT_TRUE(doc->SetEQFilterFixed("EQ-2"));
    ASSERT_TRUE(doc->SetEQFilterModifiable("EQ-1"));
    doc->OnCalculateModifiedResponse();
    ASSERT_GE(doc->m_CalculatedEQFilters.GetSize(), 1);
    std::vector<CEQ> expected = Filters(doc->m_FilterLists.m_EQFilters);
    const std::vector<CEQ> calculated = Filters(doc->m_CalculatedEQFilters);
    expected[0] = {"EQ-1", calculated[0].gain, calculated[0].bandwidth, calculated[0].center};
    for (std::size_t i = 1; i < calculated.size(); ++i)
        expected.push_back({"EQ-" + std::to_string(2 + i), calculated[i].gain,
                            calculated[i].bandwidth, calculated[i].center});
    doc->OnEditCopyGeneratedFiltersToGrid();
    ExpectFilters(Filters(doc->m_FilterLists.m_EQFilters), expected);
}

// A calculation stopped before any pass loaded results leaves the design as the one before
// it calculated: every writer takes it, the views show it again, and Copy Generated Filters
// copies its filters.
TEST_F(CalculationLinkTest, AStopBeforeTheFirstPassKeepsTheCalculatedDesign)
{
    const std::vector<CEQ> grid = Filters(doc->m_FilterLists.m_EQFilters);
    const std::vector<CEQ> calculated = Filters(doc->m_CalculatedEQFilters);
    ASSERT_TRUE(doc->CollectGridFilters());
    const auto coefficients = [&]
    {
        std::vector<std::vector<double>> values;
        for (const CMatrixPtrArray* pList : {&doc->m_CoeffNumerators, &doc->m_CoeffDenominators})
            for (int i = 0; i < pList->GetSize(); ++i)
                values.push_back(Values(pList->GetAt(i)));
        return values;
    };
    const std::vector<std::vector<double>> written = coefficients();
    ASSERT_GE(written.size(), 2 * calculated.size());
    const std::vector<std::string> labels = doc->m_DrawnLabels;
    const std::vector<double> modified = Values(doc->m_ModifiedResponse);

    CActionPump pump;
    std::size_t nResultsAtStop = 0;
    pump.action = [&]
    {
        nResultsAtStop = std::size_t(
            std::count(filter.hints.begin(), filter.hints.end(), kHintCalculationResults));
        doc->OnCalculateStop();
    };
    filter.hints.clear();
    {
        CScopedPump scoped(&pump);
        doc->OnCalculateModifiedResponse();
    }
    ASSERT_EQ(nResultsAtStop, 0U);
    ASSERT_EQ(messages.texts, std::vector<std::string>{"User Stopped Calculation"});
    ASSERT_EQ(app.statusTexts.back(), "Calculation Stopped by User");

    // The views were drawn again from the design, without a writer asking.
    ASSERT_FALSE(filter.hints.empty());
    EXPECT_EQ(filter.hints.back(), kHintCalculationResults);
    EXPECT_EQ(doc->m_DrawnLabels, labels);
    const std::vector<double> shown = Values(doc->m_ModifiedResponse);
    ASSERT_EQ(shown.size(), modified.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i], modified[i], 1e-9) << i;

    ASSERT_TRUE(doc->CollectGridFilters());
    EXPECT_EQ(coefficients(), written);
    EXPECT_EQ(doc->m_DrawnLabels, labels);

    std::vector<CEQ> expected = grid;
    expected[1] = {"EQ-2", calculated[0].gain, calculated[0].bandwidth, calculated[0].center};
    for (std::size_t i = 1; i < calculated.size(); ++i)
        expected.push_back({"EQ-" + std::to_string(2 + i), calculated[i].gain,
                            calculated[i].bandwidth, calculated[i].center});
    doc->OnEditCopyGeneratedFiltersToGrid();
    ExpectFilters(Filters(doc->m_FilterLists.m_EQFilters), expected);
}

namespace
{
// A way a calculation ends before any pass loaded results: at its first look at the event
// queue (null: it looks at none, having nothing to do), after the change before it.
struct CEarlyEnd
{
    const char* name;
    std::function<void(CMorvaneDoc&)> before;
    std::function<void(CMorvaneDoc&)> atFirstLook;
    bool bThrows;
};

const CEarlyEnd kStopped{"Stopped", [](CMorvaneDoc&) {},
                         [](CMorvaneDoc& doc) { doc.OnCalculateStop(); }, false};
const CEarlyEnd kMatrixError{"MatrixError", [](CMorvaneDoc&) {},
                             [](CMorvaneDoc&) { throw mwException("Out of range."); }, false};
const CEarlyEnd kThrowingHandler{"ThrowingHandler", [](CMorvaneDoc&) {},
                                 [](CMorvaneDoc&) { throw std::runtime_error("handler"); }, true};
// Tolerances so wide that the response lies within them as the grids' filters leave it.
const CEarlyEnd kNothingToDo{"NothingToDo",
                             [](CMorvaneDoc& doc)
                             {
                                 doc.m_UpperTolerance = Column(100, 40.0);
                                 doc.m_LowerTolerance = Column(100, -40.0);
                             },
                             nullptr, false};

struct CEarlyEndCase
{
    CChange state;
    CEarlyEnd end;
};

void PrintTo(const CEarlyEndCase& c, std::ostream* os)
{
    *os << c.state.name << c.end.name;
}

class EarlyEndTest : public CalculationLinkTest, public ::testing::WithParamInterface<CEarlyEndCase>
{
protected:
    // The filter view as the windows keep it: emptied as a calculation starts, each filter
    // drawn named as the document hands the curves over. The response view's modified
    // curve: hidden as a calculation starts, the modified response when it is drawn.
    void WatchViews()
    {
        filter.onHint = [this](int nHint)
        {
            if (nHint == kHintCalculationStarts || nHint == kHintRebuildFilterCurves)
                shownFilters.clear();
            if (nHint == kHintCalculationResults || nHint == kHintDrawFilters ||
                nHint == kHintRestartFilterViews || nHint == kHintDeviceRestartFilters)
                shownFilters = doc->m_DrawnLabels;
        };
        response.onHint = [this](int nHint)
        {
            if (nHint == kHintCalculationStarts)
                shownModified.clear();
            if (nHint == kHintCurvesChanged || nHint == kHintFiltersDrawnOrRestart ||
                nHint == kHintDeviceRestartResponse)
                shownModified = Values(doc->m_ModifiedResponse);
        };
        // The phase view's modified phase, as the response view's modified response.
        phase.onHint = [this](int nHint)
        {
            if (nHint == kHintCalculationStarts)
                shownPhase.clear();
            if (nHint == kHintCurvesChanged || nHint == kHintFiltersDrawnOrRestart ||
                nHint == kHintDeviceRestartResponse)
                shownPhase = Values(doc->m_ModifiedPhase);
        };
    }
    // The coefficients every writer writes: b and a of each part of the design.
    std::vector<std::vector<double>> Written()
    {
        EXPECT_TRUE(doc->CollectGridFilters());
        std::vector<std::vector<double>> values;
        for (const CMatrixPtrArray* pList : {&doc->m_CoeffNumerators, &doc->m_CoeffDenominators})
            for (int i = 0; i < pList->GetSize(); ++i)
                values.push_back(Values(pList->GetAt(i)));
        return values;
    }
    std::vector<std::string> shownFilters;
    std::vector<double> shownModified, shownPhase;
};

std::vector<CEarlyEndCase> EarlyEndCases()
{
    const auto state = [](const char* name)
    {
        for (const CChange& c : kChanges)
            if (std::string(c.name) == name)
                return c;
        throw std::logic_error(name);
    };
    const CChange copied{"CopyGenerated",
                         [](CalculationLinkTest&, CMorvaneDoc& doc, CFilterGridApp&)
                         { doc.OnEditCopyGeneratedFiltersToGrid(); },
                         false};
    // The sections of device data restarted from, as the device data commands apply them.
    const CChange deviceRestart{
        "DeviceDataRestart",
        [](CalculationLinkTest&, CMorvaneDoc& doc, CFilterGridApp&)
        {
            const CTestSection section = PeakingSection(-4.0, 300.0, 1500.0, 48000.0);
            CMatrixPtrArray b, a;
            b.Add(mwMatrix(1, 3, const_cast<double*>(section.b.data()), nullptr, 1));
            a.Add(mwMatrix(1, 3, const_cast<double*>(section.a.data()), nullptr, 1));
            doc.ApplyRestartFilters(b, a, CMorvaneDoc::EFilterCurves::kDeviceRestart);
            ASSERT_EQ(doc.m_RestartDenominators.GetSize(), 1);
        },
        true};
    std::vector<CEarlyEndCase> cases;
    for (const char* name : {"Nothing", "DrawFilters", "EQ1Edited", "EQ2Edited",
                             "AnotherFileOpened", "AdditiveRestart", "SampleRateChanged"})
        for (const CEarlyEnd& end : {kStopped, kMatrixError, kThrowingHandler})
            cases.push_back({state(name), end});
    for (const CEarlyEnd& end : {kStopped, kMatrixError, kThrowingHandler})
        cases.push_back({deviceRestart, end});
    // Where the design is the grids' filters, with or without the sections of a restart, a
    // calculation with nothing to do keeps it too, each section drawn beside them.
    cases.push_back({state("DrawFilters"), kNothingToDo});
    cases.push_back({copied, kNothingToDo});
    cases.push_back({state("AdditiveRestart"), kNothingToDo});
    cases.push_back({deviceRestart, kNothingToDo});
    return cases;
}
} // namespace

// A calculation that ends before any pass loaded results (stopped, failed, or with nothing
// to do where the design is the grids') leaves the design as it found it: every writer
// writes what it wrote before, and once the command has ended the filter and response
// views show that design again, without a writer asking for it.
TEST_P(EarlyEndTest, TheDesignAndTheViewsStayAsTheCalculationFoundThem)
{
    const CEarlyEndCase& c = GetParam();
    c.state.change(*this, *doc, app);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::vector<double>> written = Written();
    ASSERT_FALSE(written.empty());
    const std::vector<std::string> labels = doc->m_DrawnLabels;
    const std::vector<double> modified = Values(doc->m_ModifiedResponse);
    const std::vector<double> modifiedPhase = Values(doc->m_ModifiedPhase);
    c.end.before(*doc);
    WatchViews();
    messages.texts.clear();

    CActionPump pump;
    bool bLooked = false;
    pump.action = [&]
    {
        bLooked = true;
        if (c.end.atFirstLook)
            c.end.atFirstLook(*doc);
    };
    {
        CScopedPump scoped(&pump);
        if (c.end.bThrows)
            EXPECT_THROW(doc->OnCalculateModifiedResponse(), std::runtime_error);
        else
            doc->OnCalculateModifiedResponse();
    }
    EXPECT_EQ(bLooked, c.end.atFirstLook != nullptr);
    EXPECT_TRUE(doc->OnUpdateCalculateModifiedResponse().bEnabled);
    EXPECT_EQ(doc->m_nFilters,
              doc->m_EQParameters.NumberOfElements() == 0 ? 0 : doc->m_EQParameters.Size(1));

    EXPECT_EQ(shownFilters, labels);
    ASSERT_EQ(shownModified.size(), modified.size());
    ASSERT_EQ(shownPhase.size(), modified.size());
    for (std::size_t i = 0; i < modified.size(); ++i)
    {
        ASSERT_NEAR(shownModified[i], modified[i], 1e-9) << i;
        ASSERT_NEAR(PhaseDifference(shownPhase[i], modifiedPhase[i]), 0.0, 1e-6) << i;
    }
    EXPECT_EQ(Written(), written);
    EXPECT_EQ(doc->m_DrawnLabels, labels);
    if (!c.end.atFirstLook)
        return;

    // Copy Generated Filters copies the filters of the calculation before it: EQ-2 takes
    // the first one's values where the grids still hold it as that calculation took it, and
    // every other one is added after the user's filters.
    ASSERT_GT(doc->m_CalculatedEQFilters.GetSize(), 0);
    const std::vector<CEQ> expected = AfterCopy(c.state.bLinked);
    ASSERT_FALSE(HasFailure());
    messages.texts.clear();
    doc->OnEditCopyGeneratedFiltersToGrid();
    ExpectFilters(Filters(doc->m_FilterLists.m_EQFilters), expected);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

INSTANTIATE_TEST_SUITE_P(Ends, EarlyEndTest, ::testing::ValuesIn(EarlyEndCases()),
                         [](const ::testing::TestParamInfo<CEarlyEndCase>& info)
                         { return std::string(info.param.state.name) + info.param.end.name; });

// The views failing as the design found is shown again (memory running out in a handler)
// leave the user the grids and that design, with the calculation's commands enabled: the
// next writer draws it again and writes it, and the views show it.
TEST_F(EarlyEndTest, AViewFailingAsTheDesignIsShownAgainLeavesItToTheNextWriter)
{
    const std::vector<std::vector<double>> written = Written();
    const std::vector<std::string> labels = doc->m_DrawnLabels;
    const std::vector<double> modified = Values(doc->m_ModifiedResponse);
    const std::vector<CEQ> grid = Filters(doc->m_FilterLists.m_EQFilters);
    const std::vector<double> parameters = Values(doc->m_EQParameters);
    WatchViews();
    const auto watch = filter.onHint;
    int nFailures = 0;
    filter.onHint = [&](int nHint)
    {
        watch(nHint);
        if (nHint == kHintCalculationResults && nFailures++ == 0)
            throw std::bad_alloc();
    };
    CActionPump pump;
    pump.action = [this] { doc->OnCalculateStop(); };
    {
        CScopedPump scoped(&pump);
        EXPECT_NO_THROW(doc->OnCalculateModifiedResponse());
    }
    ASSERT_EQ(nFailures, 1);
    EXPECT_EQ(messages.texts, std::vector<std::string>{"User Stopped Calculation"});
    EXPECT_TRUE(doc->OnUpdateCalculateModifiedResponse().bEnabled);
    ExpectFilters(Filters(doc->m_FilterLists.m_EQFilters), grid);
    EXPECT_EQ(Values(doc->m_EQParameters), parameters);

    EXPECT_EQ(Written(), written);
    EXPECT_EQ(shownFilters, labels);
    ASSERT_EQ(shownModified.size(), modified.size());
    for (std::size_t i = 0; i < modified.size(); ++i)
        ASSERT_NEAR(shownModified[i], modified[i], 1e-9) << i;
}

// A view failing as the first pass's results are shown (memory running out in a handler)
// ends the command with that pass's design drawn again: the response view shows the raw
// response through the sections every writer writes, and the filter view each filter.
TEST_F(EarlyEndTest, AViewFailingAsThePassShowsItsResultsLeavesTheViewsShowingTheDesign)
{
    WatchViews();
    const auto watch = filter.onHint;
    int nResults = 0;
    filter.onHint = [&](int nHint)
    {
        if (nHint == kHintCalculationResults && nResults++ == 0)
            throw std::bad_alloc();
        watch(nHint);
    };
    EXPECT_THROW(doc->OnCalculateModifiedResponse(), std::bad_alloc);
    // The results of the pass that failed, and the design drawn again.
    ASSERT_EQ(nResults, 2);
    EXPECT_TRUE(doc->OnUpdateCalculateModifiedResponse().bEnabled);
    EXPECT_EQ(shownFilters, doc->m_DrawnLabels);
    ASSERT_GE(doc->m_CalculatedEQFilters.GetSize(), 1);

    const std::vector<double> shown = shownModified;
    const std::vector<std::vector<double>> written = Written();
    std::vector<CTestSection> sections(written.size() / 2);
    for (std::size_t i = 0; i < sections.size(); ++i)
    {
        ASSERT_EQ(written[i].size(), 3u);
        ASSERT_EQ(written[sections.size() + i].size(), 3u);
        std::copy_n(written[i].begin(), 3, sections[i].b.begin());
        std::copy_n(written[sections.size() + i].begin(), 3, sections[i].a.begin());
    }
    // EQ-1 and the calculated filters.
    EXPECT_EQ(sections.size(), 1 + std::size_t(doc->m_CalculatedEQFilters.GetSize()));
    const std::vector<double> frequencies = Values(doc->m_RawFrequencies);
    const std::vector<double> rawDb = Values(doc->m_RawMagnitudeDb);
    const std::vector<double> filtersDb = SectionsDb(sections, frequencies, 48000.0);
    ASSERT_EQ(shown.size(), frequencies.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i], rawDb[i] + filtersDb[i], 1e-6) << frequencies[i] << " Hz";
    EXPECT_EQ(shownModified, shown);
}

// A handler failing as a calculation starts (memory running out as the new curve in the
// making ends, before any pass) leaves the design the calculation before made: every
// writer writes it, the views show it, the parameters its filters are made from stay, and
// Copy Generated Filters copies its filters.
TEST_F(EarlyEndTest, AHandlerFailingAsTheCalculationStartsLeavesTheCalculatedDesign)
{
    const std::vector<std::vector<double>> written = Written();
    const std::vector<std::string> labels = doc->m_DrawnLabels;
    const std::vector<double> modified = Values(doc->m_ModifiedResponse);
    const std::vector<double> parameters = Values(doc->m_EQParameters);
    response.newCurveMode = true;
    response.masterPoints = 2;
    WatchViews();
    const auto watch = filter.onHint;
    filter.onHint = [&](int nHint)
    {
        if (nHint == kHintNewDesiredCurveEnded)
            throw std::bad_alloc();
        watch(nHint);
    };
    EXPECT_THROW(doc->OnCalculateModifiedResponse(), std::bad_alloc);
    EXPECT_TRUE(doc->OnUpdateCalculateModifiedResponse().bEnabled);
    EXPECT_EQ(Values(doc->m_EQParameters), parameters);
    EXPECT_EQ(shownFilters, labels);
    ASSERT_EQ(shownModified.size(), modified.size());
    for (std::size_t i = 0; i < modified.size(); ++i)
        ASSERT_NEAR(shownModified[i], modified[i], 1e-9) << i;

    // A later drawing of the design (a new rate and back) draws the same filters.
    doc->SetSamplingFrequency(44100);
    doc->SetSamplingFrequency(48000);
    EXPECT_EQ(Written(), written);
    const std::vector<CEQ> expected = AfterCopy(true);
    ASSERT_FALSE(HasFailure());
    doc->OnEditCopyGeneratedFiltersToGrid();
    ExpectFilters(Filters(doc->m_FilterLists.m_EQFilters), expected);
}
