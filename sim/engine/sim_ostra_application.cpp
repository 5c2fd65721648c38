// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_ostra_application.h"

#include "sim/bounded_record.h"
#include "sim/engine/collection_views.h"
#include "sim/engine/engine_commands.h"
#include "sim/fault_injection.h"

#include <algorithm>

namespace ct380::sim {

// Holds the open drawings and answers the host's calls about the active drawing, windows,
// commands, marked objects and object sets. Between calls drawings_ has at least one entry and
// active_ is a valid index into it, so ActiveDrawing and DrawingWindow index without a check; the
// constructor, OpenDrawing, ActivateDrawing and CloseDrawing keep that true. A drawing's link back
// to the application is set when it joins the list and cleared when it leaves. Deleted objects
// arrive through ObjectDeleted, which passes them on to the marked objects and the live sets.
SimOstraApplication::SimOstraApplication()
    : drawings_{SimDrawing::New()}, components_(std::make_shared<SimComponents>())
{
    drawings_.front()->SetApplication(this);
}

SimOstraApplication::~SimOstraApplication()
{
    // Drawings are shared and can outlive the application, so their link back is cleared while it
    // still points to a living object.
    for (const auto& drawing : drawings_)
        drawing->SetApplication(nullptr);
}

Ref<Drawing> SimOstraApplication::ActiveDrawing() const
{
    FaultInjector::Touch("OstraApplication.ActiveDrawing");
    return Ref<Drawing>(drawings_[active_]);
}

Ref<Drawing> SimOstraApplication::ActiveDocument() const
{
    FaultInjector::Touch("OstraApplication.ActiveDocument");
    return Ref<Drawing>(drawings_[active_]);
}

void SimOstraApplication::StartCommand(const QString& commandText)
{
    FaultInjector::Touch("OstraApplication.StartCommand");
    // Having no starter and having one that returns false end the same way: the text goes to the
    // log.
    if (!starter_ || !starter_(commandText))
        commandLog_ << QStringLiteral("StartCommand %1").arg(commandText);
    KeepLatest(commandLog_);
}

void SimOstraApplication::RunCommand(std::int32_t commandNumber)
{
    FaultInjector::Touch("OstraApplication.RunCommand");
    // Recorded before the command runs, so the number stays in the history even if the command
    // raises an error.
    commandHistory_.push_back(commandNumber);
    KeepLatest(commandHistory_);
    if (!RunEngineCommand(*this, commandNumber))
        commandLog_ << QStringLiteral("RunCommand %1").arg(commandNumber);
    KeepLatest(commandLog_);
}

bool SimOstraApplication::ScreenUpdating() const
{
    FaultInjector::Touch("OstraApplication.ScreenUpdating");
    return screenUpdating_;
}

void SimOstraApplication::SetScreenUpdating(bool on)
{
    FaultInjector::Touch("OstraApplication.ScreenUpdating");
    screenUpdating_ = on;
}

Ref<ct380::Windows> SimOstraApplication::Windows() const
{
    FaultInjector::Touch("OstraApplication.Windows");
    // Built anew on each call: drawing windows in the order of drawings_, then tool windows. With
    // two drawings and one tool window, the tool window comes third.
    std::vector<std::shared_ptr<SimWindow>> windows;
    for (const auto& drawing : drawings_)
        windows.push_back(drawing->WindowPtr());
    windows.insert(windows.end(), toolWindows_.begin(), toolWindows_.end());
    return MakeSnapshotView<ct380::Window>(std::move(windows), "Windows.Count", "Windows.Item");
}

Ref<Window> SimOstraApplication::DrawingWindow() const
{
    FaultInjector::Touch("OstraApplication.DrawingWindow");
    return Ref<Window>(drawings_[active_]->WindowPtr());
}

Ref<ct380::Components> SimOstraApplication::Components() const
{
    FaultInjector::Touch("OstraApplication.Components");
    return Ref<ct380::Components>(components_);
}

Ref<ObjectSet> SimOstraApplication::CreateObjectSet()
{
    FaultInjector::Touch("OstraApplication.CreateObjectSet");
    auto set = std::make_shared<SimObjectSet>();
    // The list holds weak pointers, so a set ends with its last outside reference. The entries
    // such sets leave behind are swept out here, before the new one is added.
    std::erase_if(objectSets_, [](const auto& weak) { return weak.expired(); });
    objectSets_.push_back(set);
    return Ref<ObjectSet>(set);
}

std::int32_t SimOstraApplication::ObjectSetMode() const
{
    FaultInjector::Touch("OstraApplication.ObjectSetMode");
    return object_set_mode::Highlight;
}

Ref<ct380::DrawingObjects> SimOstraApplication::MarkedObjects() const
{
    FaultInjector::Touch("OstraApplication.MarkedObjects");
    return MakeSnapshotView<DrawingObject>(marked_, "DrawingObjects.Count", "DrawingObjects.Item");
}

void SimOstraApplication::ClearMarkedObjects()
{
    FaultInjector::Touch("OstraApplication.ClearMarkedObjects");
    marked_.clear();
}

void SimOstraApplication::OpenDrawing(std::shared_ptr<SimDrawing> drawing)
{
    // The drawing must not be null. It is linked to the application before it can be reached as
    // the active one.
    drawing->SetApplication(this);
    drawings_.push_back(std::move(drawing));
    // Taken after the push: a second drawing makes the size 2 and the active index 1.
    active_ = drawings_.size() - 1;
}

void SimOstraApplication::ActivateDrawing(const SimDrawing& drawing)
{
    const auto it = std::find_if(drawings_.begin(), drawings_.end(),
                                 [&drawing](const auto& d) { return d.get() == &drawing; });
    // A drawing that is not in the list leaves the active one unchanged.
    if (it != drawings_.end())
        active_ = static_cast<std::size_t>(it - drawings_.begin());
}

void SimOstraApplication::CloseDrawing(const SimDrawing& drawing)
{
    const auto it = std::find_if(drawings_.begin(), drawings_.end(),
                                 [&drawing](const auto& d) { return d.get() == &drawing; });
    if (it == drawings_.end())
        return;
    (*it)->SetApplication(nullptr);
    // The list may hold the last reference to the drawing, so the parameter must not be used from
    // here on.
    drawings_.erase(it);
    if (drawings_.empty()) {
        drawings_.push_back(SimDrawing::New());
        drawings_.front()->SetApplication(this);
    }
    // Keeps the index inside the shortened list. With three drawings open and the last active, a
    // close gives min(2, 1) = 1; closing the only drawing gives 0, its replacement.
    active_ = std::min(active_, drawings_.size() - 1);
}

SimWindow& SimOstraApplication::AddToolWindow(std::int32_t type)
{
    toolWindows_.push_back(std::make_shared<SimWindow>(type));
    // The window is held by pointer, so this reference stays valid when toolWindows_ grows.
    return *toolWindows_.back();
}

void SimOstraApplication::SetCommandStarter(std::function<bool(const QString&)> starter)
{
    starter_ = std::move(starter);
}

void SimOstraApplication::MarkObjects(std::vector<std::shared_ptr<SimDrawingObject>> objects)
{
    marked_ = std::move(objects);
}

std::vector<std::shared_ptr<SimObjectSet>> SimOstraApplication::LiveObjectSets() const
{
    std::vector<std::shared_ptr<SimObjectSet>> live;
    for (const auto& weak : objectSets_) {
        // Locking gives the caller shared ownership, so no set can end while the returned list is
        // being walked.
        if (auto set = weak.lock())
            live.push_back(std::move(set));
    }
    return live;
}

bool SimOstraApplication::IsHighlighted(const SimDrawingObject& object) const
{
    for (const auto& set : LiveObjectSets()) {
        // A set on which Setup was not called still has the initial mode Plain and highlights
        // nothing.
        if (set->Mode() != object_set_mode::Highlight)
            continue;
        const auto& members = set->Members();
        if (std::any_of(members.begin(), members.end(),
                        [&object](const auto& m) { return m.get() == &object; }))
            return true;
    }
    return false;
}

void SimOstraApplication::ObjectDeleted(const SimDrawingObject& object)
{
    // Marks go regardless of any keep flag, while each set below applies its own. The caller must
    // hold the object throughout, since marked_ may own one of the last references and the sets
    // still compare its address.
    std::erase_if(marked_, [&object](const auto& m) { return m.get() == &object; });
    for (const auto& set : LiveObjectSets())
        set->ObjectDeleted(object);
}

} // namespace ct380::sim
