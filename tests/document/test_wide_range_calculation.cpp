// The calculation on wide-range measurements whose passes end with a boost wider than half
// the sample rate, which no section designs at that rate (tests/support/
// WideRangeMeasurement.h): each pass goes on from the response through every filter
// calculated so far, the design is the program's own of before bit for bit (data/
// calculation_golden.txt, made by data/make_calculation_golden.sh), nothing is told while
// the passes run, and a design that ends with such a filter is told of once, at the end.
#include "filters/FilterDesignCheck.h"
#include "matrix/handler.h"
#include "runtime/memory.h"
#include "tests/document/CalculationFixture.h"
#include "tests/document/WideRangeDesigns.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
const char kEndHead[] = "The calculation ended with filters that cannot be designed:\n\n";
} // namespace

class WideRangeCalculationTest : public CalculationTest
{
protected:
    // What a pass left in the document when the views heard of its results.
    struct CPass
    {
        std::vector<std::string> calculated;   // labels of the calculated filters
        std::vector<std::string> undesignable; // those FilterDesignProblem refuses
        std::vector<std::string> drawn;        // m_DrawnLabels
        std::size_t nMessages = 0;             // message boxes shown so far
    };

    void OpenCase(const CWideRangeCase& c)
    {
        ASSERT_TRUE(OpenWideRangeCase(*doc, c, folder.Path(std::string(c.name) + ".raw")));
        ClearRecords();
        messages.texts.clear();
        filter.onHint = [this](int nHint)
        {
            if (nHint != kHintCalculationResults)
                return;
            CPass pass;
            for (int i = 0; i < Calculated(); ++i)
            {
                CDigEQFilter& f = *doc->m_CalculatedEQFilters.GetAt(i);
                pass.calculated.push_back(f.GetLabel());
                if (!FilterDesignProblem(f).empty())
                    pass.undesignable.push_back(f.GetLabel());
            }
            pass.drawn = doc->m_DrawnLabels;
            pass.nMessages = messages.texts.size();
            passes.push_back(pass);
        };
    }
    // The passes before the last that ended with a filter no section designs.
    int MiddlePassesWithUndesignableFilters() const
    {
        int n = 0;
        for (std::size_t i = 0; i + 1 < passes.size(); ++i)
            n += passes[i].undesignable.empty() ? 0 : 1;
        return n;
    }

    std::vector<CPass> passes;
};

TEST_F(WideRangeCalculationTest, PassesGoOnFromEveryFilterAndGiveTheDesignOfBefore)
{
    for (const CWideRangeCase& c : WideRangeCases())
    {
        SCOPED_TRACE(c.name);
        passes.clear();
        ASSERT_NO_FATAL_FAILURE(OpenCase(c));
        doc->OnCalculateModifiedResponse();

        // The premise: a middle pass ends with a filter the design check refuses.
        ASSERT_GT(MiddlePassesWithUndesignableFilters(), 0);
        for (std::size_t i = 0; i < passes.size(); ++i)
        {
            SCOPED_TRACE(i + 1);
            // Every calculated filter is in the curves and the working response, and the
            // user hears of none while the passes run.
            EXPECT_EQ(passes[i].drawn, passes[i].calculated);
            EXPECT_EQ(passes[i].nMessages, 0u);
        }
        const golden::Record design = GoldenDesign(c.name);
        EXPECT_EQ(design.groups[0], (golden::Numbers{double(doc->m_EQParameters.Size(1)),
                                                     double(doc->m_EQParameters.Size(2))}));
        EXPECT_EQ(Bits(Values(doc->m_EQParameters)), Bits(design["parameters"]));
        EXPECT_EQ(app.statusTexts.back(), "Calculation Completed");

        // Told once at the end, only of a design that ends with such a filter.
        const std::vector<std::string>& last = passes.back().undesignable;
        if (last.empty())
        {
            EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
            continue;
        }
        ASSERT_EQ(messages.texts.size(), 1u);
        EXPECT_EQ(messages.texts[0].rfind(kEndHead, 0), 0u) << messages.texts[0];
        for (const std::string& label : last)
            EXPECT_NE(messages.texts[0].find("\n" + label + ": "), std::string::npos)
                << messages.texts[0];
    }
}

// lift-kept ends with EQ-101, 25135 Hz wide: one message says so whichever way the
// calculation ends after the passes that made it, after what the calculation itself tells.
TEST_F(WideRangeCalculationTest, AnEndedDesignWithAFilterNoSectionDesignsIsToldOnce)
{
    enum class EEnd
    {
        kCompleted,
        kLimit,
        kContinueCancelled,
        kStopped
    };
    const struct
    {
        EEnd end;
        const char* status;
        std::vector<std::string> before; // messages before the one of the design
    } ends[] = {
        {EEnd::kCompleted, "Calculation Completed", {}},
        {EEnd::kLimit,
         "The maximum number of filters set by the user was reached.  Calculation ended.",
         {}},
        {EEnd::kContinueCancelled, "Calculation Ended", {}},
        {EEnd::kStopped, "Calculation Stopped by User", {"User Stopped Calculation"}},
    };
    for (const auto& e : ends)
    {
        SCOPED_TRACE(e.status);
        passes.clear();
        ASSERT_NO_FATAL_FAILURE(OpenCase(WideRangeCaseNamed("lift-kept")));
        CActionPump pump;
        pump.bPending = false;
        pump.action = [&] { doc->OnCalculateStop(); };
        CScopedPump scoped(&pump);
        doc->m_LimitNumberOfFilters.SetState(0);
        app.continueAnswers = ~std::size_t(0);
        switch (e.end)
        {
        case EEnd::kCompleted:
            doc->OnCalculateModifiedResponse();
            break;
        case EEnd::kLimit:
            SetFilterLimitCount(doc->m_LimitNumberOfFilters, 4);
            doc->m_LimitNumberOfFilters.SetState(1);
            doc->OnCalculateModifiedResponse();
            break;
        case EEnd::kContinueCancelled:
            app.continueAnswers = 4;
            doc->OnCalculateModifiedResponseAndPause();
            break;
        case EEnd::kStopped:
        {
            // The stop arrives at the cancellation point after the fourth pass.
            const auto record = filter.onHint;
            filter.onHint = [&, record](int nHint)
            {
                record(nHint);
                pump.bPending = passes.size() == 4;
            };
            doc->OnCalculateModifiedResponse();
            break;
        }
        }
        ASSERT_FALSE(passes.empty());
        EXPECT_EQ(app.statusTexts.back(), e.status);
        const std::vector<std::string>& last = passes.back().undesignable;
        ASSERT_EQ(last, std::vector<std::string>{"EQ-101"});
        ASSERT_EQ(messages.texts.size(), e.before.size() + 1);
        EXPECT_EQ(std::vector<std::string>(messages.texts.begin(), messages.texts.end() - 1),
                  e.before);
        const std::string& text = messages.texts.back();
        EXPECT_EQ(text.rfind(std::string(kEndHead) + "EQ-101: its Bandwidth of ", 0), 0u) << text;
        EXPECT_NE(text.find("Copy the generated filters to the edit grid and correct these in "
                            "the filter editor: a peaking filter whose Gain in DB is a number and "
                            "whose Bandwidth and Center Frequency lie between 0 Hz and half the "
                            "sample rate (24000 Hz) is designed."),
                  std::string::npos)
            << text;
    }
}

// What the end message tells is what the program does with the design afterwards: the
// filter coefficient file refuses it, and EQ-101 with a Bandwidth below half the sample
// rate is designed. Drawn again at a rate that designs it, the design is drawn whole and
// nothing is told; back at 48000 Hz, EQ-101 is left out of the curves and named.
TEST_F(WideRangeCalculationTest, TheEndMessageTellsWhatTheProgramDoesAfterwards)
{
    ASSERT_NO_FATAL_FAILURE(OpenCase(WideRangeCaseNamed("lift-kept")));
    doc->OnCalculateModifiedResponse();
    ASSERT_EQ(messages.texts.size(), 1u);
    const std::vector<std::string> calculated = passes.back().calculated;

    std::vector<std::string> faults;
    EXPECT_TRUE(doc->CollectGridFilters(&faults));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("EQ-101: ", 0), 0u) << faults[0];

    CDigEQFilter& wide = *doc->m_CalculatedEQFilters.GetAt(1);
    ASSERT_GE(wide.GetBandwidth(), 24000.0);
    const double dBandwidth = wide.GetBandwidth();
    for (const double bandwidth : {23999.0, 12000.0, 100.0})
    {
        wide.SetParameterValues({wide.GetGain(), bandwidth, wide.GetCenterFrequency()});
        EXPECT_EQ(FilterDesignProblem(wide), "") << bandwidth;
    }
    wide.SetParameterValues({wide.GetGain(), dBandwidth, wide.GetCenterFrequency()});

    messages.texts.clear();
    doc->SetSamplingFrequency(96000);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
    EXPECT_EQ(doc->m_DrawnLabels, calculated);
    doc->SetSamplingFrequency(48000);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0].rfind("The calculated design was drawn without the filters "
                                      "below.  The sample rate set cannot design these "
                                      "filters:\n\nEQ-101: ",
                                      0),
              0u)
        << messages.texts[0];
    std::vector<std::string> without = calculated;
    without.erase(without.begin() + 1);
    EXPECT_EQ(doc->m_DrawnLabels, without);
}

namespace
{
// The matrix layer's allocator while armed: its next request fails, as memory that runs
// out for one matrix does, and every other goes to the C library.
bool g_bFailNextMatrix = false;
bool FailArmed()
{
    return std::exchange(g_bFailNextMatrix, false);
}
void* FailOnceMalloc(std::size_t n)
{
    return FailArmed() ? nullptr : std::malloc(n);
}
void* FailOnceCalloc(std::size_t n, std::size_t size)
{
    return FailArmed() ? nullptr : std::calloc(n, size);
}
void* FailOnceRealloc(void* p, std::size_t n)
{
    return FailArmed() ? nullptr : std::realloc(p, n);
}

// The matrix layer allocates through the arming allocator while it lives.
class CMatrixAllocationFault
{
public:
    CMatrixAllocationFault()
    {
        mwSetLibraryAllocFcns(FailOnceCalloc, std::free, FailOnceRealloc, FailOnceMalloc);
    }
    ~CMatrixAllocationFault()
    {
        g_bFailNextMatrix = false;
        mclResetLibraryAllocFcns();
    }
    CMatrixAllocationFault(const CMatrixAllocationFault&) = delete;
    CMatrixAllocationFault& operator=(const CMatrixAllocationFault&) = delete;
};
} // namespace

// A calculation that a matrix error ends after the passes that made a filter no section
// designs at the rate tells the error, then the design, naming that filter: the user
// hears of the design however the calculation ends.
TEST_F(WideRangeCalculationTest, ADesignEndedByAMatrixErrorIsToldOfToo)
{
    const CMatrixAllocationFault fault;
    for (const CWideRangeCase& c : WideRangeCases())
    {
        SCOPED_TRACE(c.name);
        passes.clear();
        ASSERT_NO_FATAL_FAILURE(OpenCase(c));
        // The next matrix the calculation asks for after the first pass whose design holds
        // such a filter cannot be had.
        const auto record = filter.onHint;
        std::size_t nArmedAfter = 0;
        filter.onHint = [&, record](int nHint)
        {
            record(nHint);
            if (nHint == kHintCalculationResults && nArmedAfter == 0 &&
                !passes.back().undesignable.empty())
            {
                nArmedAfter = passes.size();
                g_bFailNextMatrix = true;
            }
        };
        doc->OnCalculateModifiedResponse();
        ASSERT_NE(nArmedAfter, 0u) << "no pass made such a filter";
        ASSERT_FALSE(g_bFailNextMatrix) << "no matrix was asked for after the pass";
        // The design the user hears of is that of the pass the error ended.
        ASSERT_EQ(passes.size(), nArmedAfter) << "the calculation went on past the error";
        const std::vector<std::string>& last = passes.back().undesignable;
        EXPECT_EQ(app.statusTexts.back(), "Calculation Ended");
        EXPECT_EQ(doc->m_bCalculationRunning, 0);
        ASSERT_EQ(messages.texts.size(), 2u);
        EXPECT_EQ(messages.texts[0], "A memory allocation request failed.");
        // One message, naming each filter of that design that cannot be designed and no other.
        const std::string& text = messages.texts[1];
        ASSERT_EQ(text.rfind(kEndHead, 0), 0u) << text;
        const std::size_t nEnd = text.find("\n\nThe views show them as calculated");
        ASSERT_NE(nEnd, std::string::npos) << text;
        const std::size_t nBegin = sizeof kEndHead - 1;
        std::istringstream faults(text.substr(nBegin, nEnd - nBegin));
        std::vector<std::string> named;
        for (std::string line; std::getline(faults, line);)
            named.push_back(line.substr(0, line.find(": ")));
        EXPECT_EQ(named, last) << text;
    }
}
