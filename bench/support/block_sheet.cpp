// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "support/block_sheet.h"

#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_line_string.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <benchmark/benchmark.h>

namespace ct380::bench {

using sim::geometry::Point2;

// Builds a synthetic drawing in a simulated host and paints it through a canvas, so a benchmark
// can start from a known number of objects. The constructor makes the host, fills the drawing cell
// by cell, then puts the canvas over it, sets the view and paints once. Later calls to Repaint
// reuse the same host and canvas.
BlockSheet::BlockSheet(int side, QSize canvasSize, View view)
{
    host = std::make_unique<sim::SimHost>();
    host->Reporter().SetLogging(false);
    sim::FaultInjectionPause pause;
    host->LinkActiveDrawing();
    auto& drawing = host->Engine().ActiveSimDrawing();
    int n = 0;
    for (int block = 0; block < side * side; ++block) {
        // Blocks run row by row: with side 4, block 5 is in column 1, row 1, so its corner is
        // (0.5, 0.2).
        const Point2 corner{(block % side) * BlockWidth, (block / side) * BlockHeight};
        for (int cell = 0; cell < BlockColumns * BlockRows; ++cell, ++n) {
            // The 0.5 centres the symbol in its cell: cell 27 is column 2, row 1, which puts it
            // (0.05, 0.03) from the corner.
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
            // Overwritten on each pass, so the member ends up holding the last circle.
            circle = drawing.Add<sim::SimCircle>(at + Point2{0.007, -0.006}, 0.0015);
        }
    }
    canvas = std::make_unique<pfd::DiagramCanvas>(*host);
    canvas->resize(canvasSize);
    if (view == View::FirstBlock) {
        drawing.Window().ShowView(
            {{BlockWidth / 2.0, BlockHeight / 2.0}, canvasSize.width() / BlockWidth});
    } else {
        // The window takes the canvas size before Fit runs, so the fit works from that size.
        drawing.Window().SetGeometry(drawing.Window().State(), canvasSize.width(),
                                     canvasSize.height());
        host->Engine().RunCommand(sim::engine_command::Fit);
    }
    Repaint();
}

BlockSheet::~BlockSheet()
{
    // The canvas was built on a reference to the host, so it must go first.
    canvas.reset();
    host.reset();
}

void BlockSheet::Repaint()
{
    benchmark::DoNotOptimize(canvas->Snapshot());
}

} // namespace ct380::bench
