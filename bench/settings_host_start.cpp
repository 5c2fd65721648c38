// A host start registers the library's classes (about fifty values) in the settings store. With
// the file store, on a file that holds them already (every start after the first), it must cost
// at most twice what the same start costs with the store in memory: one locked read of the file
// and no write. Each iteration starts and ends a sim host twice, once over a new file store on
// the registered file (a new process reads the file afresh) and once over a new empty store in
// memory (the floor, which writes every value), in alternating order; the counter ratio is the
// file start's time over the floor's and must stay at or below 2, which the program's exit code
// reports.

#include "commands/server_entry_points.h"
#include "shared/file_settings_store.h"
#include "shared/in_memory_settings_store.h"
#include "shared/settings_store.h"
#include "sim/sim_host.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using namespace ct380;

constexpr double MaxRatio = 2.0;

QTemporaryDir* TheFolder = nullptr;

void StartHost(std::shared_ptr<SettingsStore> store)
{
    SetCurrentUserStore(std::move(store));
    {
        sim::SimHost host;
        host.Reporter().SetLogging(false);
        benchmark::DoNotOptimize(&host);
    }
    SetCurrentUserStore(nullptr);
}

void FileStart()
{
    StartHost(std::make_shared<FileSettingsStore>(TheFolder->path()));
}

void MemoryStart()
{
    StartHost(std::make_shared<InMemorySettingsStore>());
}

using Clock = std::chrono::steady_clock;

double SecondsOf(const std::function<void()>& pass)
{
    const auto start = Clock::now();
    pass();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_HostStartWithTheFileStore(benchmark::State& state)
{
    // The first start registers into the file; the ones measured find it registered.
    FileStart();
    double fileTotal = 0;
    double floorTotal = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        if (floorFirst)
            floorTotal += SecondsOf(MemoryStart);
        const double file = SecondsOf(FileStart);
        if (!floorFirst)
            floorTotal += SecondsOf(MemoryStart);
        floorFirst = !floorFirst;
        fileTotal += file;
        state.SetIterationTime(file);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_us"] = floorTotal / iterations * 1e6;
    state.counters["ratio"] = fileTotal / floorTotal;
}

BENCHMARK(BM_HostStartWithTheFileStore)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Keeps the ratio of the run for the verdict.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.counters.contains("ratio"))
                ratio = run.counters.at("ratio").value;
        ConsoleReporter::ReportRuns(runs);
    }

    double ratio = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    {
        QTemporaryDir folder;
        TheFolder = &folder;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        TheFolder = nullptr;
    }
    benchmark::Shutdown();
    if (reporter.ratio == 0)
        return 0;
    std::printf("\nfile store start / in-memory start: %.2fx (at most %.1fx)\n", reporter.ratio,
                MaxRatio);
    return reporter.ratio <= MaxRatio ? 0 : 1;
}
