// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// What every benchmark program here shares: timing a measured pass against its floor in the
// same iteration, and judging the run by the ratio of the two. A benchmark sets the counter
// "ratio"; the verdict takes, for each benchmark, the median of its repetitions when it has
// several and its one run otherwise, prints them, and the program's exit code says whether
// every one stays within the limit.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ct380::bench {

// Seconds taken by one call of `pass`.
double SecondsOf(const std::function<void()>& pass);

// What RunAgainstFloor measured over all iterations, in seconds.
struct FloorTimes {
    double measured = 0;
    double floor = 0;
};

// Times `measured` and `floor` in every iteration, in alternating order so neither always runs
// on the other's warm caches, after an untimed `prepare`. The iteration time is the measured
// pass's (for benchmarks with manual time). Sets the counters "ratio" and the floor's time per
// iteration in `unit` ("floor_ms", "floor_us", ...), and returns the totals.
FloorTimes RunAgainstFloor(
    benchmark::State& state, benchmark::TimeUnit unit, const std::function<void()>& measured,
    const std::function<void()>& floor, const std::function<void()>& prepare = [] {});

// Sets "ratio", the measured total over the floor's (0 when the floor took no time), and the
// two per-iteration times in milliseconds, for benchmarks that time both passes themselves.
void SetRatioCounters(benchmark::State& state, double measuredSeconds, double floorSeconds,
                      const char* measuredName = "measured_ms", const char* floorName = "floor_ms");

// Collects each benchmark's ratio while printing the console report.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The ratio that judges each benchmark, by name: its median, or its one run.
    std::map<std::string, double> Ratios() const;

private:
    std::map<std::string, double> single_;
    std::map<std::string, double> median_;
};

// Runs the benchmarks the command line selects, prints each one's ratio and `what` with the
// worst of them, and returns the exit code: 0 when every ratio is at most `limit` (or when no
// benchmark reported one), 1 otherwise. Called between benchmark::Initialize and Shutdown.
int RunAndJudge(const char* what, double limit);

} // namespace ct380::bench
