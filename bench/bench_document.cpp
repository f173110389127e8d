// The whole calculation through the speaker document: Calculate > Modified Response on a
// headless document with the recording views of the tests, which take every update hint
// as the windows do, without drawing (parameter matrix, the driver with its band search and
// tolerance tests, mvq83, after every pass the calculated filters and their curves for the
// views, status texts). BM_DocumentCalculation holds the synthetic two-way speakers and
// settings of BM_FullCalculation, at most 20 filters: the difference to BM_FullCalculation
// is the document's own cost. BM_WideRangeCalculation holds wide-range measurements with
// the settings a new measurement gets (no filter limit), where a cost the document adds to
// every pass grows with the number of passes.
#include "bench/CalculationCases.h"
#include "bench/NumericsLoop.h"
#include "bench/SpeakerModel.h"
#include "document/CalculateFilters.h"
#include "document/HeadlessAppServices.h"
#include "document/MorvaneDoc.h"
#include "document/MorvaneSettings.h"
#include "framework/core/Services.h"
#include "numerics/engine/BandError.h"
#include "tests/document/DocumentFakes.h"
#include "tests/support/WideRangeMeasurement.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr double kFs = 48000.0;
constexpr double kTolerance = 1.5;
constexpr int kMaxFilters = 20;

mwMatrix Column(std::vector<double> values)
{
    return mwMatrix(int(values.size()), 1, values.data(), nullptr, 1);
}

using Clock = std::chrono::steady_clock;

// Application services that note when the optimizer returned: the driver beeps right after
// each pass's mvq83.
class CPassClockServices : public CHeadlessAppServices
{
public:
    void Beep() override
    {
        CHeadlessAppServices::Beep();
        optimizerReturned = Clock::now();
    }
    Clock::time_point optimizerReturned;
};

// A headless speaker document with the four recording views. The document's own time of a
// pass runs from the optimizer's return to the update hint 2 that the response view gets
// once the results are loaded, before the cancellation point.
struct CViewedDocument
{
    CViewedDocument() : doc(std::make_unique<CMorvaneDoc>(app))
    {
        doc->OnNewDocument();
        doc->m_pResponseView = &response;
        doc->m_pPhaseView = &phase;
        doc->m_pFilterView = &filter;
        doc->m_pPhaseFilterView = &phaseFilter;
        response.onHint = [this](int nHint)
        {
            if (nHint == kHintCurvesChanged)
                documentTime += Clock::now() - app.optimizerReturned;
        };
    }

    CPassClockServices app;
    Clock::duration documentTime{};
    FakeResponseView response;
    FakePhaseView phase;
    FakeFilterView filter;
    FakePhaseFilterView phaseFilter;
    std::unique_ptr<CMorvaneDoc> doc;
};

// A document holding the case's response as if it had been opened, with flat desired and
// tolerance curves over it.
void LoadCase(CMorvaneDoc& doc, int which)
{
    const std::vector<double> freq = bench::CaseGrid(which);
    const std::vector<numerics::Complex> response = bench::TwoWaySpeaker(freq, kFs);
    std::vector<double> re, im, db, logf;
    for (std::size_t i = 0; i < freq.size(); ++i)
    {
        re.push_back(response[i].real());
        im.push_back(response[i].imag());
        db.push_back(20.0 * std::log10(std::abs(response[i])));
        logf.push_back(std::log10(freq[i]));
    }
    const int n = int(freq.size());
    doc.m_nSamplingFrequency = int(kFs);
    doc.m_RawFrequencies = Column(freq);
    doc.m_RawResponse = mwMatrix(n, 1, re.data(), im.data(), 1);
    doc.m_RawMagnitudeDb = Column(db);
    doc.m_LogFrequencies = Column(logf);
    doc.m_ModifiedResponse = doc.m_RawMagnitudeDb;
    doc.m_nRawPoints = n;
    doc.m_nLowerFrequencyLimit = 20;
    doc.m_nHigherFrequencyLimit = 20000;
    doc.m_SingleOptParam = mwMatrix(0.001);
    doc.m_JointOptParam = mwMatrix(0.01);
    doc.m_DesiredResponse = Column(std::vector<double>(freq.size(), 0.0));
    doc.m_UpperTolerance = Column(std::vector<double>(freq.size(), kTolerance));
    doc.m_LowerTolerance = Column(std::vector<double>(freq.size(), -kTolerance));
    SetFilterLimitCount(doc.m_LimitNumberOfFilters, kMaxFilters);
    doc.m_LimitNumberOfFilters.TurnOn();
    doc.m_RawFile.TurnOn();
    doc.m_DesiredCurveFile.TurnOn();
    doc.m_bCalculationIdle = 1;
}

std::vector<double> ColumnValues(const mwMatrix& m)
{
    std::vector<double> v(std::size_t(m.NumberOfElements()));
    if (!v.empty())
        m.CopyRealTo(v.data());
    return v;
}

// The numerics loop the document's calculation runs (bench::RunNumericsLoop): its raw
// response (the cases hold no grid filter), curves, band, sample rate, optimization
// parameters and filter limit.
bench::CNumericsCase NumericsCaseOf(const CMorvaneDoc& doc)
{
    bench::CNumericsCase c;
    c.freq = ColumnValues(doc.m_RawFrequencies);
    const std::size_t n = c.freq.size();
    std::vector<double> re(n), im(n);
    doc.m_RawResponse.CopyComplexTo(re.data(), im.data());
    for (std::size_t i = 0; i < n; ++i)
        c.base.emplace_back(re[i], im[i]);
    c.desired = ColumnValues(doc.m_DesiredResponse);
    c.upper = ColumnValues(doc.m_UpperTolerance);
    c.lower = ColumnValues(doc.m_LowerTolerance);
    CCalculationBand band;
    FindCalculationBand(doc.m_RawFrequencies, doc.m_nLowerFrequencyLimit,
                        doc.m_nHigherFrequencyLimit, band);
    c.iLow = band.iLow;
    c.jHigh = band.jHigh;
    c.fs = doc.m_nSamplingFrequency;
    c.singleTol = double(doc.m_SingleOptParam);
    c.jointTol = double(doc.m_JointOptParam);
    c.nMaxFilters = doc.m_LimitNumberOfFilters.IsOn() ? GetFilterLimitCount(doc.m_LimitNumberOfFilters)
                                                      : 0;
    return c;
}

// The thread's CPU time in seconds: the time the process was preempted does not count.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs the calculation command once per iteration, and after it the numerics loop it runs
// alone, and sets the counters.
void Calculate(benchmark::State& state, CViewedDocument& viewed)
{
    CMorvaneDoc& doc = *viewed.doc;
    const bench::CNumericsCase numericsCase = NumericsCaseOf(doc);
    double evaluations = 0;
    double passes = 0;
    double numericsFilters = 0;
    double documentCpu = 1e300, numericsCpu = 1e300;
    for (auto _ : state)
    {
        viewed.app.statusTexts.clear();
        const unsigned long long before = numerics::TrialEvaluationCount();
        const int nBeeps = viewed.app.beeps;
        const double start = ThreadSeconds();
        doc.OnCalculateModifiedResponse();
        documentCpu = std::min(documentCpu, ThreadSeconds() - start);
        evaluations = double(numerics::TrialEvaluationCount() - before);
        passes = double(viewed.app.beeps - nBeeps);
        const double loopStart = ThreadSeconds();
        numericsFilters = bench::RunNumericsLoop(numericsCase);
        numericsCpu = std::min(numericsCpu, ThreadSeconds() - loopStart);
    }
    // The document's calculation over the numerics loop it runs, in one run (each the
    // smallest thread CPU time of the iterations), and the loop's filters, which are the
    // document's where the loop is the one the document runs.
    state.counters["numerics_ratio"] = documentCpu / numericsCpu;
    state.counters["numerics_filters"] = numericsFilters;
    state.counters["evaluations"] = evaluations;
    state.counters["points"] = double(doc.m_nRawPoints);
    state.counters["filters"] = double(doc.m_CalculatedEQFilters.GetSize());
    // The results loaded after every pass, per calculation and per pass.
    const double documentMs =
        std::chrono::duration<double, std::milli>(viewed.documentTime).count() /
        double(state.iterations());
    state.counters["document_ms"] = documentMs;
    state.counters["document_ms_per_pass"] = passes > 0 ? documentMs / passes : 0.0;
}

void BM_DocumentCalculation(benchmark::State& state)
{
    CViewedDocument viewed;
    LoadCase(*viewed.doc, int(state.range(0)));
    Calculate(state, viewed);
}
BENCHMARK(BM_DocumentCalculation)->Apply(bench::CalculationCases);

// The wide-range measurements: 0, a 12-inch driver of 60 to 93 dB that falls to 25 dB at
// 22050 Hz, heard with an echo of 0.2 after 3 ms (46 filters; no pass ends with a filter
// that 48000 Hz cannot design); 1 to 3, the cases of WideRangeMeasurement.h, whose middle
// passes end with a boost wider than half the sample rate.
CWideRangeCase WideRangeBenchCase(int which)
{
    if (which > 0)
        return WideRangeCases().at(std::size_t(which - 1));
    CWideRangeDriver driver;
    driver.anchors = {{5, 62},    {20, 72},   {45, 88},   {100, 92},   {400, 90},  {1200, 93},
                      {2500, 88}, {4000, 80}, {7000, 62}, {12000, 42}, {22050, 25}};
    driver.dRippleDb = 2.0;
    driver.dRippleCycles = 3.0;
    driver.dEcho = 0.2;
    driver.dEchoMs = 3.0;
    return {"comb", driver, 88.0};
}

void BM_WideRangeCalculation(benchmark::State& state)
{
    CRecordingMessageBox messages;
    Services::SetMessageBox(&messages);
    CViewedDocument viewed;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("morvane_bench_wide_" + std::to_string(::getpid()) + ".raw"))
                                 .string();
    const bool bOpened =
        OpenWideRangeCase(*viewed.doc, WideRangeBenchCase(int(state.range(0))), path);
    std::remove(path.c_str());
    if (!bOpened)
        state.SkipWithError("the measurement did not open");
    else
        Calculate(state, viewed);
    if (state.iterations() > 0)
        state.counters["messages"] = double(messages.texts.size()) / double(state.iterations());
    Services::SetMessageBox(nullptr);
}
BENCHMARK(BM_WideRangeCalculation)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
} // namespace
