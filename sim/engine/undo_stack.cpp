// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/undo_stack.h"

#include "sim/engine/object_list.h"
#include "sim/engine/sim_drawing.h"

#include <nlohmann/json.hpp>

#include <unordered_set>
#include <utility>
#include <variant>

namespace ct380::sim {
namespace {

// Records the changes of a drawing command as one step that can be played backwards or forwards.
// Reports made while a step is open go into a step that the first of them creates; the outermost
// Close reads the later states, drops what came out equal and keeps the rest. List changes replay
// in order through Apply, while objects and sheet setups are restored from whole snapshots taken
// before and after. Serials on the kept steps tell whether the drawing is back at its saved state.
struct ObjectChange {
    std::shared_ptr<SimDrawingObject> object;
    nlohmann::json before;
    nlohmann::json beforeLinks;
    nlohmann::json after;
    nlohmann::json afterLinks;
};

// One object entering, leaving or moving within a list. A composite's list is kept alive by its
// owner; a sheet's lives as long as the drawing.
struct ListChange {
    // Insert uses only `to` when redone and Remove only `from` when undone, since the opposite
    // direction takes the object out by identity; Move needs both.
    enum class Kind { Insert, Remove, Move };
    Kind kind;
    ObjectList* list;
    std::shared_ptr<SimDrawingObject> listOwner;
    std::shared_ptr<SimDrawingObject> object;
    std::size_t from;
    std::size_t to;
};

struct SetupState {
    std::int32_t code;
    double width;
    double height;
    bool operator==(const SetupState&) const = default;
};

struct SetupChange {
    SimSheetSetup* setup;
    SetupState before;
    SetupState after;
};

using Operation = std::variant<ListChange, std::unique_ptr<UndoableChange>>;

SetupState StateOf(const SimSheetSetup& setup)
{
    return {setup.SizeCode(), setup.Width(), setup.Height()};
}

// The const is cast away because WillChange is given a const object, yet Play must later write its
// state back. The object must already be held by a shared_ptr, or shared_from_this throws.
std::shared_ptr<SimDrawingObject> Shared(const SimDrawingObject& object)
{
    return std::const_pointer_cast<SimDrawingObject>(object.shared_from_this());
}

// Null for a list without an owning object, which then has to outlive the step by itself.
std::shared_ptr<SimDrawingObject> OwnerOf(const ObjectList& list)
{
    return list.Owner() ? Shared(*list.Owner()) : nullptr;
}

void Apply(const ListChange& change, bool forwards)
{
    using Kind = ListChange::Kind;
    auto& list = *change.list;
    switch (change.kind) {
    case Kind::Insert:
        if (forwards)
            list.Insert(change.to, change.object);
        else
            list.Remove(*change.object);
        break;
    case Kind::Remove:
        if (forwards)
            list.Remove(*change.object);
        else
            list.Insert(change.from, change.object);
        break;
    // Both indices are final places: for a move from 2 to 5, redo inserts at 5 and undo at 2.
    case Kind::Move:
        // Inserting an object already in the list takes it out first, which is a move.
        list.Insert(forwards ? change.to : change.from, change.object);
        break;
    }
}

} // namespace

struct SimUndoStack::Step {
    QString label;
    std::uint64_t serial = 0;
    std::vector<Operation> operations;
    std::vector<ObjectChange> objects;
    // Raw addresses are enough to spot repeats, as `objects` holds a shared pointer to each
    // recorded object and so no address can be reused meanwhile.
    std::unordered_set<const SimDrawingObject*> recorded;
    std::vector<SetupChange> setups;
    std::vector<Ref<DrawingObject>> selectionBefore;
    std::vector<Ref<DrawingObject>> selectionAfter;

    bool Empty() const { return operations.empty() && objects.empty() && setups.empty(); }
};

SimUndoStack::SimUndoStack(SimDrawing& drawing) : drawing_(drawing) {}

// Defined here, where Step is complete, because the unique_ptr members need its full type to
// delete it.
SimUndoStack::~SimUndoStack() = default;

void SimUndoStack::Open(QString label)
{
    if (depth_++ == 0)
        openLabel_ = std::move(label);
}

void SimUndoStack::Close()
{
    // A Close without a matching Open is ignored, so the depth never goes below zero.
    if (depth_ == 0 || --depth_ > 0)
        return;
    CloseOpenStep();
}

SimUndoStack::Step& SimUndoStack::OpenStep()
{
    if (!open_) {
        open_ = std::make_unique<Step>();
        // Copied, not moved: Undo or Redo may close this step while the command is still open, and
        // the next change then starts another step under the same label.
        open_->label = openLabel_;
        // The selection as the first change finds it, which is what undo gives back.
        open_->selectionBefore = drawing_.Selection().Objects();
    }
    return *open_;
}

void SimUndoStack::WillChange(const SimDrawingObject& object)
{
    if (!IsRecording())
        return;
    auto& step = OpenStep();
    // The first report wins, so `before` stays the state from the start of the step however often
    // the object changes. Marking it before the recursion also keeps a member from being recorded
    // twice.
    if (!step.recorded.insert(&object).second)
        return;
    // Links start as an empty JSON object here and in CloseOpenStep, so an object that writes none
    // compares equal on both sides.
    ObjectChange change{Shared(object), {}, nlohmann::json::object(), {}, {}};
    object.WriteState(change.before);
    object.WriteLinks(change.beforeLinks);
    step.objects.push_back(std::move(change));
    // A composite moves and restyles its members without their own reports.
    if (const auto* members = object.Members()) {
        for (const auto& member : members->Items())
            WillChange(*member);
    }
}

void SimUndoStack::WillChange(SimSheetSetup& setup)
{
    if (!IsRecording())
        return;
    auto& step = OpenStep();
    for (const auto& change : step.setups) {
        if (change.setup == &setup)
            return;
    }
    step.setups.push_back({&setup, StateOf(setup), {}});
}

void SimUndoStack::Inserted(ObjectList& list, SimDrawingObject& object)
{
    if (!IsRecording())
        return;
    // The object is already in the list here, so its index is the place where redo must insert it.
    const std::size_t at = object.ListIndex();
    OpenStep().operations.emplace_back(
        ListChange{ListChange::Kind::Insert, &list, OwnerOf(list), Shared(object), at, at});
}

void SimUndoStack::WillRemove(ObjectList& list, SimDrawingObject& object)
{
    if (!IsRecording())
        return;
    // Read while the object is still in the list; this is the place undo puts it back to.
    const std::size_t at = object.ListIndex();
    OpenStep().operations.emplace_back(
        ListChange{ListChange::Kind::Remove, &list, OwnerOf(list), Shared(object), at, at});
}

void SimUndoStack::Moved(ObjectList& list, SimDrawingObject& object, std::size_t from)
{
    if (!IsRecording())
        return;
    OpenStep().operations.emplace_back(ListChange{ListChange::Kind::Move, &list, OwnerOf(list),
                                                  Shared(object), from, object.ListIndex()});
}

void SimUndoStack::Record(std::unique_ptr<UndoableChange> change)
{
    if (!IsRecording())
        return;
    OpenStep().operations.emplace_back(std::move(change));
}

void SimUndoStack::CloseOpenStep()
{
    auto step = std::move(open_);
    if (!step)
        return;
    // The predicate also fills in the later state before comparing it, so the entries that stay
    // are ready for redo.
    std::erase_if(step->objects, [](ObjectChange& change) {
        change.afterLinks = nlohmann::json::object();
        change.object->WriteState(change.after);
        change.object->WriteLinks(change.afterLinks);
        return change.after == change.before && change.afterLinks == change.beforeLinks;
    });
    std::erase_if(step->setups, [](SetupChange& change) {
        change.after = StateOf(*change.setup);
        return change.after == change.before;
    });
    step->recorded.clear();
    if (step->Empty())
        return;
    step->selectionAfter = drawing_.Selection().Objects();
    Keep(std::move(step));
}

void SimUndoStack::Keep(std::unique_ptr<Step> step)
{
    step->serial = nextSerial_++;
    undone_.clear();
    done_.push_back(std::move(step));
    if (done_.size() > StepLimit) {
        // The dropped step can no longer be undone, so its serial becomes the lowest reachable
        // state. When the 51st step arrives and the oldest has serial 1, undoing the other 50 ends
        // at 1; a clean mark of 0 no longer matches, but one of 1 still does.
        base_ = done_.front()->serial;
        done_.erase(done_.begin());
    }
}

std::uint64_t SimUndoStack::Current() const noexcept
{
    return done_.empty() ? base_ : done_.back()->serial;
}

QString SimUndoStack::UndoText() const
{
    return done_.empty() ? QString() : done_.back()->label;
}

QString SimUndoStack::RedoText() const
{
    return undone_.empty() ? QString() : undone_.back()->label;
}

bool SimUndoStack::Undo()
{
    CloseOpenStep();
    if (done_.empty())
        return false;
    auto step = std::move(done_.back());
    done_.pop_back();
    Play(*step, false);
    undone_.push_back(std::move(step));
    return true;
}

bool SimUndoStack::Redo()
{
    // If the open step held a real change, keeping it has just emptied `undone_`, and Redo returns
    // false.
    CloseOpenStep();
    if (undone_.empty())
        return false;
    auto step = std::move(undone_.back());
    undone_.pop_back();
    Play(*step, true);
    done_.push_back(std::move(step));
    return true;
}

void SimUndoStack::Play(Step& step, bool forwards)
{
    // Makes IsRecording false, so changes reported during the replay are not recorded as new ones.
    // The guard resets it even if a replayed change throws.
    replaying_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{replaying_};
    const auto play = [forwards](Operation& operation) {
        if (auto* list = std::get_if<ListChange>(&operation))
            Apply(*list, forwards);
        else if (forwards)
            std::get<std::unique_ptr<UndoableChange>>(operation)->Redo();
        else
            std::get<std::unique_ptr<UndoableChange>>(operation)->Undo();
    };
    if (forwards) {
        for (auto& operation : step.operations)
            play(operation);
    } else {
        // Each index is valid only in the list as it was then. Removing A and then B from [A, B]
        // records index 0 twice; backwards, B goes in at 0 and then A at 0, giving [A, B], where
        // forwards would give [B, A].
        for (auto it = step.operations.rbegin(); it != step.operations.rend(); ++it)
            play(*it);
    }
    // States are read once every object is back in its list, as a smart label names its
    // leaders by place; links once every state is read.
    for (const auto& change : step.objects)
        change.object->ReadState(forwards ? change.after : change.before);
    for (const auto& change : step.setups) {
        const auto& state = forwards ? change.after : change.before;
        change.setup->Assign(state.code, state.width, state.height);
    }
    const ObjectLookup lookup = [this](std::int64_t id) { return drawing_.ObjectById(id); };
    for (const auto& change : step.objects) {
        const auto& links = forwards ? change.afterLinks : change.beforeLinks;
        if (!links.empty())
            change.object->ReadLinks(links, lookup);
    }
    // Comes last, when the objects it selects are back in their lists with their states read.
    drawing_.Selection().Select(forwards ? step.selectionAfter : step.selectionBefore);
}

void SimUndoStack::Clear()
{
    // Asked before the stacks are emptied, since Current depends on them.
    const bool clean = IsClean();
    open_.reset();
    done_.clear();
    undone_.clear();
    // A fresh serial, so a clean mark left on a forgotten step cannot match: saved at 3 and
    // cleared at 5, the drawing stays unclean.
    base_ = nextSerial_++;
    if (clean)
        clean_ = base_;
}

} // namespace ct380::sim
