// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "bench_verdict.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace ct380::bench {

namespace {

using Clock = std::chrono::steady_clock;

// A value outside the enumerators falls back to seconds here and in PerSecond, so the counter's
// name and scale still agree.
const char* UnitName(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return "floor_ns";
    case benchmark::kMicrosecond:
        return "floor_us";
    case benchmark::kMillisecond:
        return "floor_ms";
    case benchmark::kSecond:
        return "floor_s";
    }
    return "floor_s";
}

double PerSecond(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond:
        return 1e9;
    case benchmark::kMicrosecond:
        return 1e6;
    case benchmark::kMillisecond:
        return 1e3;
    case benchmark::kSecond:
        return 1;
    }
    return 1;
}

} // namespace

double SecondsOf(const std::function<void()>& pass)
{
    const auto start = Clock::now();
    pass();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

FloorTimes RunAgainstFloor(benchmark::State& state, benchmark::TimeUnit unit,
                           const std::function<void()>& measured,
                           const std::function<void()>& floor, const std::function<void()>& prepare)
{
    FloorTimes totals;
    bool floorFirst = false;
    for (auto _ : state) {
        // Runs once per iteration, not between the passes, so the second pass starts from whatever
        // state the first one left.
        prepare();
        if (floorFirst)
            totals.floor += SecondsOf(floor);
        const double seconds = SecondsOf(measured);
        if (!floorFirst)
            totals.floor += SecondsOf(floor);
        floorFirst = !floorFirst;
        totals.measured += seconds;
        state.SetIterationTime(seconds);
    }
    const auto iterations =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // A floor total of 0.002 s over 4 iterations in kMicrosecond gives floor_us = 500.
    state.counters[UnitName(unit)] = totals.floor / iterations * PerSecond(unit);
    state.counters["ratio"] = totals.floor > 0 ? totals.measured / totals.floor : 0;
    return totals;
}

void SetRatioCounters(benchmark::State& state, double measuredSeconds, double floorSeconds,
                      const char* measuredName, const char* floorName)
{
    constexpr double Ms = 1e3;
    constexpr auto PerIteration = benchmark::Counter::kAvgIterations;
    // kAvgIterations makes the library divide by the iteration count, so totals go in: 0.3 s over
    // 10 iterations shows as 30. The ratio needs no flag, since both totals cover the same
    // iterations.
    state.counters[measuredName] = benchmark::Counter(measuredSeconds * Ms, PerIteration);
    state.counters[floorName] = benchmark::Counter(floorSeconds * Ms, PerIteration);
    state.counters["ratio"] = floorSeconds > 0 ? measuredSeconds / floorSeconds : 0;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (!run.counters.contains("ratio") || run.error_occurred)
            continue;
        const double ratio = run.counters.at("ratio").value;
        const std::string name = run.run_name.str();
        // The run name carries no aggregate suffix, so a median gets the same key as its
        // repetitions; other aggregates, such as the mean, are dropped.
        if (run.run_type == Run::RT_Iteration)
            single_[name] = ratio;
        else if (run.aggregate_name == "median")
            median_[name] = ratio;
    }
    ConsoleReporter::ReportRuns(runs);
}

std::map<std::string, double> RatioReporter::Ratios() const
{
    // With aggregates only reported, the medians come without their runs.
    std::map<std::string, double> ratios = single_;
    for (const auto& [name, median] : median_)
        ratios[name] = median;
    return ratios;
}

int RunAndJudge(const char* what, double limit)
{
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ratios = reporter.Ratios();
    if (ratios.empty())
        return 0;
    double worst = 0;
    std::printf("\n");
    for (const auto& [name, ratio] : ratios) {
        std::printf("%-72s %6.2fx\n", name.c_str(), ratio);
        worst = std::max(worst, ratio);
    }
    std::printf("%s, worst: %.2fx (at most %.2fx)\n", what, worst, limit);
    std::fflush(stdout);
    // The unrounded ratio decides: with a limit of 1.25, a ratio of 1.254 prints as 1.25x and
    // still returns 1.
    return worst <= limit ? 0 : 1;
}

} // namespace ct380::bench
