// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// A writing command on one object must cost the same whatever the size of the drawing around
// it, undo step included: its step records what the command changed, not the drawing. Heal gaps,
// started by its ProgID on a selected connector item with one gap, runs on a sheet of 1,000,
// 10,000, 100,000 and 1,000,000 other objects, against the same command on a sheet of 1,000
// (the floor), both in every iteration, in alternating order; the gap is opened again untimed
// before each. The counter ratio is the time over the floor's and must stay at or below 2,
// which the program's exit code reports.
//
// With --memory, 100 such commands on the sheet of 1,000,000 objects must grow the process's
// peak resident memory by less than 1% of what the loaded diagram holds.

#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_line_string.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"
#include "support/bench_verdict.h"
#include "support/process_memory.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace ct380;

constexpr double MaxRatio = 2.0;
constexpr std::int64_t FloorSize = 1'000;
constexpr std::int64_t Sizes[] = {1'000, 10'000, 100'000, 1'000'000};
constexpr int MemoryCommands = 100;
constexpr double MaxMemoryGrowth = 0.01;
constexpr double Gap = 0.002;
const QString HealGaps = QStringLiteral("CT380DUDeveviduze.HealGaps");

// A linked diagram of `others` circles and one connector item, selected.
struct Diagram {
    explicit Diagram(std::int64_t others) : host(std::make_unique<sim::SimHost>())
    {
        host->Reporter().SetLogging(false);
        sim::FaultInjectionPause pause;
        host->LinkActiveDrawing();
        auto& drawing = host->Engine().ActiveSimDrawing();
        for (std::int64_t i = 0; i < others; ++i)
            drawing.Add<sim::SimCircle>(sim::geometry::Point2{static_cast<double>(i % 1000) * 0.01,
                                                              static_cast<double>(i / 1000) * 0.01},
                                        0.004);
        pipe = sim::SimConnector::Build(drawing, {});
        drawing.ActiveSimSheet().Append(pipe);
        host->AddProxy(Ref<DrawingObject>(pipe), {.kind = object_kind::Connector,
                                                  .itemTag = QStringLiteral("L-1"),
                                                  .objectClass = QStringLiteral("Pipe")});
        drawing.Selection().Select({Ref<DrawingObject>(pipe)});
    }

    // The pipe's two segments with a gap between them, outside any step.
    void OpenTheGap() const
    {
        pipe->Path()->SetSegments({{{0, 0}, {0.1, 0}}, {{0.1 + Gap, 0}, {0.2, 0}}});
    }

    void Heal() const
    {
        const bool started = host->StartCommand(HealGaps);
        const auto& healed = pipe->Path()->Segments();
        if (!started || healed.size() != 2 || healed[1].start != healed[0].end)
            std::fprintf(stderr, "heal gaps did not heal the pipe\n");
    }

    std::unique_ptr<sim::SimHost> host;
    std::shared_ptr<sim::SimConnector> pipe;
};

void BM_HealOneConnector(benchmark::State& state)
{
    const Diagram measured(state.range(0));
    const Diagram floor(FloorSize);
    bench::RunAgainstFloor(
        state, benchmark::kMicrosecond, [&] { measured.Heal(); }, [&] { floor.Heal(); },
        [&] {
            measured.OpenTheGap();
            floor.OpenTheGap();
        });
    state.counters["steps"] =
        static_cast<double>(measured.host->Engine().ActiveSimDrawing().UndoStack().Depth());
}

BENCHMARK(BM_HealOneConnector)
    ->Arg(Sizes[0])
    ->Arg(Sizes[1])
    ->Arg(Sizes[2])
    ->Arg(Sizes[3])
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int MeasureMemory()
{
    const std::int64_t empty = bench::ResidentBytes();
    const Diagram diagram(Sizes[3]);
    const std::int64_t loaded = bench::ResidentBytes() - empty;
    bench::ResetPeakResident();
    const std::int64_t before = bench::ResidentBytes();
    for (int i = 0; i < MemoryCommands; ++i) {
        diagram.OpenTheGap();
        diagram.Heal();
    }
    const std::int64_t grown = bench::PeakResidentBytes() - before;
    const double share = static_cast<double>(grown) / static_cast<double>(loaded);
    std::printf("diagram of %lld objects: %.1f MiB; %d heals grow the peak by %.2f MiB, %.3f%% "
                "(at most %.0f%%); %zu undo steps kept\n",
                static_cast<long long>(Sizes[3]), static_cast<double>(loaded) / (1 << 20),
                MemoryCommands, static_cast<double>(grown) / (1 << 20), share * 100,
                MaxMemoryGrowth * 100,
                diagram.host->Engine().ActiveSimDrawing().UndoStack().Depth());
    return loaded > 0 && share < MaxMemoryGrowth ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
    int verdict = 0;
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) {
        verdict = MeasureMemory();
    } else {
        benchmark::Initialize(&argc, argv);
        verdict = bench::RunAndJudge("time / time at 1,000 objects", MaxRatio);
        benchmark::Shutdown();
    }
    SetCurrentUserStore(nullptr);
    return verdict;
}
