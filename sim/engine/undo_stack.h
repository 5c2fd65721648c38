// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace ct380::sim {

class SimDrawing;

// The engine's undo: each step is a snapshot of the whole drawing taken before a change (every
// object's state, the order of every sheet and composite, sheet sizes and the selection).
// Undoing restores the same objects in place, so their ids and any references to them stay
// valid; objects made after the snapshot leave their sheets. Taking a snapshot is O(n) in the
// number of objects.
class SimUndoStack {
public:
    static constexpr std::size_t StepLimit = 50;

    SimUndoStack();
    ~SimUndoStack();
    SimUndoStack(const SimUndoStack&) = delete;
    SimUndoStack& operator=(const SimUndoStack&) = delete;

    // Takes a snapshot of the drawing as it is now; the oldest step goes beyond StepLimit.
    void Push(const SimDrawing& drawing, QString label);
    // Forgets the last step (a command that changed nothing after all).
    void DropLast();
    bool CanUndo() const noexcept { return !steps_.empty(); }
    std::size_t Depth() const noexcept { return steps_.size(); }
    // The label of the step Undo would restore; empty when there is none.
    QString NextLabel() const;
    // Restores the last snapshot; false when there is none.
    bool Undo(SimDrawing& drawing);
    void Clear();

private:
    struct Snapshot;
    std::vector<std::shared_ptr<const Snapshot>> steps_;
};

} // namespace ct380::sim
