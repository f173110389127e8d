// The cost of reading a measurement: a raw response file read as the document reads it
// (CRawResponseFile: OpenForRead, Parse, Close), in time and, where the kernel counts them
// for this process, instructions per byte of the file. The files are measurements of 10,000
// points as other programs and the program write them (about 0.3 MB):
// - 0: rows as the program writes them, "  %8.4f, %9.5f, %9.5f" with CR LF, under the
//   program's title and column header;
// - 1: rows of tabs under a header of a comment mark and names, as measurement programs
//   export them ("* Freq(Hz)<tab>SPL(dB)<tab>Phase(degrees)");
// - 2: rows whose numbers commas alone separate, under a header that names its columns in
//   another order ("Freq(Hz),Phase(deg),SPL(dB)").
// Instructions are the figure to compare between two builds (callgrind counts the same:
// `valgrind --tool=callgrind --toggle-collect='*ReadMeasurement*' ./morvane_bench
// --benchmark_filter=RawResponseReadCost`); time depends on the machine's load.
#include "document/RawResponseFile.h"
#include "graph/CFormat.h"
#include "graph/Mode.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <linux/perf_event.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
constexpr int kPoints = 10000;

std::string MeasurementText(int which)
{
    std::string text;
    if (which == 0)
        text = "\"Loudspeaker Raw Response Data for the Morvane Program\"\r\n"
               "       \"Hz\" \"Mag (dB)\"      \"deg\"\r\n";
    else if (which == 1)
        text = "* Measurement\n* Freq(Hz)\tSPL(dB)\tPhase(degrees)\n";
    else
        text = "Measurement\nFreq(Hz),Phase(deg),SPL(dB)\n";
    for (int i = 0; i < kPoints; ++i)
    {
        const double f = 10.0 + 2.5 * i;
        const double level = 80.0 + 5.0 * std::sin(i / 50.0);
        const double phase = 90.0 * std::cos(i / 70.0);
        if (which == 0)
            text += FormatC("  %8.4f, %9.5f, %9.5f\r\n", f, level, phase);
        else if (which == 1)
            text += FormatC("%.4f\t%.5f\t%.5f\n", f, level, phase);
        else
            text += FormatC("%.4f,%.5f,%.5f\n", f, phase, level);
    }
    return text;
}

// Counts the instructions this thread runs while it is on; unavailable (Count() < 0) where
// the kernel gives no hardware counters (many virtual machines).
class CInstructionCounter
{
public:
    CInstructionCounter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = int(::syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~CInstructionCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CInstructionCounter(const CInstructionCounter&) = delete;
    CInstructionCounter& operator=(const CInstructionCounter&) = delete;

    void Start() const
    {
        if (m_fd >= 0)
        {
            ::ioctl(m_fd, PERF_EVENT_IOC_RESET, 0);
            ::ioctl(m_fd, PERF_EVENT_IOC_ENABLE, 0);
        }
    }
    // The instructions since Start; -1 where none are counted.
    double Stop() const
    {
        long long count = -1;
        if (m_fd < 0)
            return -1.0;
        ::ioctl(m_fd, PERF_EVENT_IOC_DISABLE, 0);
        if (::read(m_fd, &count, sizeof count) != sizeof count)
            return -1.0;
        return double(count);
    }

private:
    int m_fd = -1;
};

// The reading the benchmark measures, apart so that callgrind can count it alone.
__attribute__((noinline)) int ReadMeasurement(std::string path)
{
    CMode phaseColumn;
    CRawResponseFile raw(&phaseColumn);
    mwMatrix frequencies, magnitudes, phases;
    if (raw.OpenForRead(path))
        raw.Parse(&frequencies, &magnitudes, &phases);
    raw.Close();
    return frequencies.NumberOfElements();
}

void BM_RawResponseReadCost(benchmark::State& state)
{
    const std::string text = MeasurementText(int(state.range(0)));
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("morvane_bench_cost_" + std::to_string(::getpid()) + ".txt"))
                                 .string();
    std::ofstream(path, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    const CInstructionCounter counter;
    double instructions = 0.0;
    int points = 0;
    for (auto _ : state)
    {
        counter.Start();
        points = ReadMeasurement(path);
        const double counted = counter.Stop();
        instructions = counted < 0.0 || instructions < 0.0 ? -1.0 : instructions + counted;
        benchmark::DoNotOptimize(points);
    }
    std::remove(path.c_str());
    const double bytes = double(text.size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["points"] = points;
    state.counters["file_kB"] = bytes / 1000.0;
    // Seconds per byte, which the report writes with its prefix ("12.3n").
    state.counters["time_per_file_B"] = benchmark::Counter(
        bytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (instructions >= 0.0)
        state.counters["instructions_per_file_B"] =
            instructions / double(state.iterations()) / bytes;
}
BENCHMARK(BM_RawResponseReadCost)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
} // namespace
