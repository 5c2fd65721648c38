// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ct380 {
class DrawingObject;
}

namespace ct380::sim {

class ObjectList;
class SimDrawing;
class SimDrawingObject;
class SimSheetSetup;

// A change made in the same step that the engine's objects do not hold themselves (the host's
// database written by the same command): undone and redone in its place among the step's
// changes.
class UndoableChange {
public:
    virtual ~UndoableChange() = default;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

// The engine's undo and redo, by change. While a step is open the drawing reports each change
// before it is made: an object about to change (its state and links, and its members' with it,
// taken once a step), an object entering, leaving or moving within a sheet's or a composite's
// list, a sheet's size. Closing the step takes the changed objects' states again and forgets the
// ones that came back the same; a step left with nothing is not kept, so a command that changes
// nothing leaves no undo and keeps the redo steps. A kept step drops every redo step.
//
// Undo plays a step's list changes backwards and puts the objects' states back; redo plays them
// forwards and puts the later states. The same objects come back in place, so their ids and any
// references to them stay valid. A step costs what its command changed, not the drawing's size.
class SimUndoStack {
public:
    // The steps kept; the oldest goes beyond them.
    static constexpr std::size_t StepLimit = 50;

    explicit SimUndoStack(SimDrawing& drawing);
    ~SimUndoStack();
    SimUndoStack(const SimUndoStack&) = delete;
    SimUndoStack& operator=(const SimUndoStack&) = delete;

    // Steps nest: what changes until the outermost Close is one step, with the outermost label.
    void Open(QString label);
    void Close();
    // True while a step is open and the stack is not itself undoing or redoing one.
    bool IsRecording() const noexcept { return depth_ > 0 && !replaying_; }

    // The drawing's reports while recording; each comes before its change unless it says after.
    void WillChange(const SimDrawingObject& object);
    void WillChange(SimSheetSetup& setup);
    void Inserted(ObjectList& list, SimDrawingObject& object);
    void WillRemove(ObjectList& list, SimDrawingObject& object);
    // After the object has moved within the list from the index `from`.
    void Moved(ObjectList& list, SimDrawingObject& object, std::size_t from);
    void Record(std::unique_ptr<UndoableChange> change);

    bool CanUndo() const noexcept { return !done_.empty(); }
    bool CanRedo() const noexcept { return !undone_.empty(); }
    std::size_t Depth() const noexcept { return done_.size(); }
    std::size_t RedoDepth() const noexcept { return undone_.size(); }
    // The label of the step Undo or Redo would play, for a menu; empty when there is none.
    QString UndoText() const;
    QString RedoText() const;
    // Play the last step back or the last undone step forwards; false when there is none. Called
    // while a step is open, they first close what it has recorded as a step of its own.
    bool Undo();
    bool Redo();

    // The drawing as it is now is the saved one; IsClean tells whether undo and redo have
    // brought it back there. A clean state whose step is dropped is never reached again.
    void MarkClean() noexcept { clean_ = Current(); }
    bool IsClean() const noexcept { return clean_ == Current(); }

    // Forgets every step; the drawing as it is now stays clean if it was.
    void Clear();

private:
    struct Step;

    std::uint64_t Current() const noexcept;
    Step& OpenStep();
    void Keep(std::unique_ptr<Step> step);
    void CloseOpenStep();
    void Play(Step& step, bool forwards);

    SimDrawing& drawing_;
    std::vector<std::unique_ptr<Step>> done_;
    std::vector<std::unique_ptr<Step>> undone_;
    std::unique_ptr<Step> open_;
    QString openLabel_;
    int depth_ = 0;
    bool replaying_ = false;
    // Every kept step has a serial of its own; `base_` is the state below the oldest kept step.
    std::uint64_t nextSerial_ = 1;
    std::uint64_t base_ = 0;
    std::uint64_t clean_ = 0;
};

} // namespace ct380::sim
