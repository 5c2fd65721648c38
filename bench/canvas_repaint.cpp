// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// A repaint of the demo host's canvas costs what is in view, not what is on the sheet. Two
// sheets are drawn through the same view: one of 1,000 objects, all in view, and one of
// 100,000 objects, the same 1,000 in the same place and 99,000 more around them out of view.
// Each object is a pump symbol with its tag, a line to the next pump, a text and a circle, as
// on a process flow diagram. Both repaint in every iteration, in alternating order; the
// counter ratio is the large sheet's time over the small sheet's and must stay at or below 2,
// which the program's exit code reports. A second benchmark times the repaint after an edit of
// the large sheet, which packs the canvas's index again.

#include "pfd-host/diagram_canvas.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_line_string.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"
#include "support/bench_verdict.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ct380;
using sim::geometry::Point2;

constexpr double MaxRatio = 2.0;
// A block of cells holds 1,000 objects: four per cell, 25 cells by 10.
constexpr int BlockColumns = 25;
constexpr int BlockRows = 10;
constexpr double Cell = 0.02;
constexpr double BlockWidth = BlockColumns * Cell;
constexpr double BlockHeight = BlockRows * Cell;
// The large sheet is 10 blocks by 10.
constexpr int LargeSide = 10;
constexpr QSize CanvasSize(1000, 400);

// A host whose sheet holds `side` by `side` blocks, and a canvas over it that shows the first.
struct BlockSheet {
    explicit BlockSheet(int side)
    {
        host = std::make_unique<sim::SimHost>();
        host->Reporter().SetLogging(false);
        sim::FaultInjectionPause pause;
        host->LinkActiveDrawing();
        auto& drawing = host->Engine().ActiveSimDrawing();
        int n = 0;
        for (int block = 0; block < side * side; ++block) {
            const Point2 corner{(block % side) * BlockWidth, (block / side) * BlockHeight};
            for (int cell = 0; cell < BlockColumns * BlockRows; ++cell, ++n) {
                const Point2 at = corner + Point2{(cell % BlockColumns + 0.5) * Cell,
                                                  (cell / BlockColumns + 0.5) * Cell};
                const QString tag = QStringLiteral("P-%1").arg(n);
                auto pump = drawing.Add<sim::SimSymbol>(QStringLiteral("Pump"), at);
                host->AddProxy(Ref<DrawingObject>(pump),
                               {.kind = object_kind::EquipmentItem, .itemTag = tag});
                drawing.Add<sim::SimLineString>(std::vector<sim::Segment>{
                    {at + Point2{0.006, 0.0}, at + Point2{Cell / 2.0, 0.0}},
                    {at + Point2{Cell / 2.0, 0.0}, at + Point2{Cell / 2.0, Cell / 2.0}}});
                drawing.Add<sim::SimTextBox>(at + Point2{-0.008, 0.007}, tag);
                circle = drawing.Add<sim::SimCircle>(at + Point2{0.007, -0.006}, 0.0015);
            }
        }
        canvas = std::make_unique<pfd::DiagramCanvas>(*host);
        canvas->resize(CanvasSize);
        drawing.Window().ShowView(
            {{BlockWidth / 2.0, BlockHeight / 2.0}, CanvasSize.width() / BlockWidth});
        // The first repaint packs the index.
        benchmark::DoNotOptimize(canvas->Snapshot());
    }
    ~BlockSheet()
    {
        canvas.reset();
        host.reset();
    }

    std::unique_ptr<sim::SimHost> host;
    std::unique_ptr<pfd::DiagramCanvas> canvas;
    std::shared_ptr<sim::SimCircle> circle;
};

// Built in main, before the runs, and taken down before the application goes.
BlockSheet* Small = nullptr;
BlockSheet* Large = nullptr;

void Repaint(BlockSheet& sheet)
{
    benchmark::DoNotOptimize(sheet.canvas->Snapshot());
}

void BM_RepaintOf100000ObjectsOver1000InTheSameView(benchmark::State& state)
{
    // The floor is the small sheet's repaint.
    bench::RunAgainstFloor(
        state, benchmark::kMillisecond, [] { Repaint(*Large); }, [] { Repaint(*Small); });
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
        Repaint(*Large);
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
        BlockSheet small(1);
        BlockSheet large(LargeSide);
        Small = &small;
        Large = &large;
        verdict = bench::RunAndJudge("repaint at 100,000 / at 1,000", MaxRatio);
        Small = Large = nullptr;
    }
    SetCurrentUserStore(nullptr);
    benchmark::Shutdown();
    return verdict;
}
