/*
 * Times pairs of functions with Google Benchmark and prints how they compare. For each pair, run()
 * keeps one reporter a side over all the rounds. A round registers a single benchmark, runs it and
 * clears it again, and the reporter folds the times into its minimum. The ratio is taken after the
 * last round.
 */
#include "Comparison.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace bench {
namespace {

constexpr int kRounds = 9;
constexpr double kSecondsPerRound = 0.05;

/// Keeps the least time of all the runs that it is told about.
class BestTime : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_microseconds = std::min(m_microseconds, run.GetAdjustedCPUTime());
    }

    double microseconds() const { return m_microseconds; }

private:
    // Infinity, so that the first measured time replaces it.
    double m_microseconds = std::numeric_limits<double>::infinity();
};

void timeOneRound(const std::function<void()>& work, BestTime& best)
{
    const auto repeat = [&work](benchmark::State& state) {
        while (state.KeepRunning())
            work();
    };
    benchmark::RegisterBenchmark("round", repeat)->MinTime(kSecondsPerRound)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks(&best);
    // Otherwise the next round would run this benchmark too, and mix one side's times into the
    // other's.
    benchmark::ClearRegisteredBenchmarks();
}

} // namespace

void run(const std::vector<Comparison>& comparisons)
{
    for (const Comparison& comparison : comparisons) {
        BestTime ours;
        BestTime peer;
        for (int round = 0; round < kRounds; ++round) {
            timeOneRound(comparison.ours, ours);
            timeOneRound(comparison.peer, peer);
        }
        const char* name = comparison.name.c_str();
        // Above 1 when ours is faster: 30 us for the peer against 20 us for ours prints 1.5.
        std::printf("%s %.1f\n", name, peer.microseconds() / ours.microseconds());
        std::fprintf(stderr, "%-12s ours %9.2f us   peer %9.2f us\n", name, ours.microseconds(), peer.microseconds());
    }
}

} // namespace bench
