// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// A fitted view (a file opens fitted) costs about what the canvas shows, not what the sheet
// holds. Three sheets of the blocks of bench/support/block_sheet.h, of 1,000, 100,000 and
// 1,000,000 objects, are each drawn whole on a canvas of the same size. The repaint of 100,000
// must stay within 3x the repaint of 1,000, and of 1,000,000 within 10x, each ratio taken in
// the same iteration. A third benchmark times the repaint after an edit of one object of the
// 1,000,000 against the same repaint without an edit: the edit updates the index for what it
// changed, so it must stay within 2x.

#include "support/bench_verdict.h"
#include "support/block_sheet.h"
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using namespace ct380;
using bench::BlockSheet;

constexpr QSize CanvasSize(1000, 600);

// Built in main, before the runs, and taken down before the application goes.
BlockSheet* Thousand = nullptr;
BlockSheet* HundredThousand = nullptr;
BlockSheet* Million = nullptr;

void BM_FittedRepaintOf100000ObjectsOver1000(benchmark::State& state)
{
    bench::RunAgainstFloor(
        state, benchmark::kMillisecond, [] { HundredThousand->Repaint(); },
        [] { Thousand->Repaint(); });
}
BENCHMARK(BM_FittedRepaintOf100000ObjectsOver1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FittedRepaintOf1000000ObjectsOver1000(benchmark::State& state)
{
    bench::RunAgainstFloor(
        state, benchmark::kMillisecond, [] { Million->Repaint(); }, [] { Thousand->Repaint(); });
}
BENCHMARK(BM_FittedRepaintOf1000000ObjectsOver1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FittedRepaintAfterAnEditOf1000000Objects(benchmark::State& state)
{
    double radius = 0.0015;
    bench::RunAgainstFloor(
        state, benchmark::kMillisecond,
        [&] {
            radius += 1e-7;
            Million->circle->SetRadius(radius);
            Million->Repaint();
        },
        [] { Million->Repaint(); });
}
BENCHMARK(BM_FittedRepaintAfterAnEditOf1000000Objects)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Each benchmark's own limit, by the start of its name.
const std::map<std::string, double> Limits{
    {"BM_FittedRepaintOf100000ObjectsOver1000", 3.0},
    {"BM_FittedRepaintOf1000000ObjectsOver1000", 10.0},
    {"BM_FittedRepaintAfterAnEditOf1000000Objects", 2.0},
};

int RunAndJudgeEach()
{
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int verdict = 0;
    std::printf("\n");
    for (const auto& [name, ratio] : reporter.Ratios()) {
        double limit = 0.0;
        for (const auto& [start, its] : Limits)
            if (name.rfind(start, 0) == 0)
                limit = its;
        const bool within = ratio <= limit;
        std::printf("%-72s %6.2fx (at most %.0fx)%s\n", name.c_str(), ratio, limit,
                    within ? "" : "  TOO SLOW");
        if (!within)
            verdict = 1;
    }
    std::fflush(stdout);
    return verdict;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
    int verdict = 0;
    {
        BlockSheet thousand(1, CanvasSize, BlockSheet::View::Fitted);
        BlockSheet hundredThousand(10, CanvasSize, BlockSheet::View::Fitted);
        // 32 by 32 blocks: 1,024,000 objects.
        BlockSheet million(32, CanvasSize, BlockSheet::View::Fitted);
        Thousand = &thousand;
        HundredThousand = &hundredThousand;
        Million = &million;
        verdict = RunAndJudgeEach();
        Thousand = HundredThousand = Million = nullptr;
    }
    SetCurrentUserStore(nullptr);
    benchmark::Shutdown();
    return verdict;
}
