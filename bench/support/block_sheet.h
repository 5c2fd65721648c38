// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "pfd-host/diagram_canvas.h"
#include "sim/engine/sim_circle.h"
#include "sim/sim_host.h"

#include <QSize>

#include <memory>

namespace ct380::bench {

// A block of cells holds 1,000 objects: four per cell, 25 cells by 10. Each cell is a pump
// symbol with its tag, a line to the next pump, a text and a circle, as on a process flow
// diagram.
inline constexpr int BlockColumns = 25;
inline constexpr int BlockRows = 10;
inline constexpr double Cell = 0.02;
inline constexpr double BlockWidth = BlockColumns * Cell;
inline constexpr double BlockHeight = BlockRows * Cell;
inline constexpr int ObjectsPerBlock = 4 * BlockColumns * BlockRows;

// A host whose sheet holds `side` by `side` blocks, and a canvas of the size given over it,
// painted once (which packs its index).
struct BlockSheet {
    enum class View {
        // The first block fills the canvas.
        FirstBlock,
        // The whole drawing shows, as a file opens.
        Fitted,
    };

    BlockSheet(int side, QSize canvasSize, View view);
    ~BlockSheet();
    BlockSheet(const BlockSheet&) = delete;
    BlockSheet& operator=(const BlockSheet&) = delete;

    void Repaint();

    std::unique_ptr<sim::SimHost> host;
    std::unique_ptr<pfd::DiagramCanvas> canvas;
    // The last circle made, for an edit.
    std::shared_ptr<sim::SimCircle> circle;
};

} // namespace ct380::bench
