// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// A repaint of the demo host's canvas costs what is in view, not what is on the sheet. Two
// sheets are drawn through the same view: one of 1,000 objects, all in view, and one of
// 100,000 objects, the same 1,000 in the same place and 99,000 more around them out of view.
// Each object is a pump symbol with its tag, a line to the next pump, a text and a circle, as
// on a process flow diagram. Both repaint in every iteration, in alternating order; the
// counter ratio is the large sheet's time over the small sheet's and must stay at or below 2,
// which the program's exit code reports. A second benchmark times the repaint after an edit of
// the large sheet.

#include "support/bench_verdict.h"
#include "support/block_sheet.h"
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ct380;

constexpr double MaxRatio = 2.0;
// The large sheet is 10 blocks by 10.
constexpr int LargeSide = 10;
constexpr QSize CanvasSize(1000, 400);

// Built in main, before the runs, and taken down before the application goes.
bench::BlockSheet* Small = nullptr;
bench::BlockSheet* Large = nullptr;

void BM_RepaintOf100000ObjectsOver1000InTheSameView(benchmark::State& state)
{
    // The floor is the small sheet's repaint.
    bench::RunAgainstFloor(
        state, benchmark::kMillisecond, [] { Large->Repaint(); }, [] { Small->Repaint(); });
}

BENCHMARK(BM_RepaintOf100000ObjectsOver1000InTheSameView)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// An edit through the object model: the next repaint packs the index of 100,000 objects again.
void BM_RepaintAfterAnEditOf100000Objects(benchmark::State& state)
{
    double radius = 0.0015;
    for (auto _ : state) {
        radius += 1e-7;
        Large->circle->SetRadius(radius);
        Large->Repaint();
    }
}

BENCHMARK(BM_RepaintAfterAnEditOf100000Objects)->Unit(benchmark::kMillisecond);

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
        using bench::BlockSheet;
        BlockSheet small(1, CanvasSize, BlockSheet::View::FirstBlock);
        BlockSheet large(LargeSide, CanvasSize, BlockSheet::View::FirstBlock);
        Small = &small;
        Large = &large;
        verdict = bench::RunAndJudge("repaint at 100,000 / at 1,000", MaxRatio);
        Small = Large = nullptr;
    }
    SetCurrentUserStore(nullptr);
    benchmark::Shutdown();
    return verdict;
}
