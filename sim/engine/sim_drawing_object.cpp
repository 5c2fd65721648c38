// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_drawing_object.h"

#include "sim/engine/collection_views.h"
#include "sim/engine/json_state.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_attribute_sets.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_sheet.h"
#include "sim/fault_injection.h"

#include <nlohmann/json.hpp>

namespace ct380::sim {
namespace {

// Implements what all drawing objects share: their place in a list, members, visibility, attribute
// sets and saved state. Where an object belongs is read from the list that holds it, and that
// list's owner leads up to the enclosing composite. Interface members that change something call
// BeginWrite before the change, which reaches the drawing through PartsTarget for the read-only
// check and the undo record. The member list and the attribute sets are made only on demand, so
// code here has to allow for either being null.
const std::vector<std::shared_ptr<SimDrawingObject>>& NoMembers()
{
    static const std::vector<std::shared_ptr<SimDrawingObject>> none;
    return none;
}

} // namespace

SimDrawingObject::SimDrawingObject() = default;

SimDrawingObject::~SimDrawingObject() = default;

SimDrawingObject* SimDrawingObject::ParentObject() const noexcept
{
    // A sheet's list has no owner, so nullptr comes back both on a sheet and when detached;
    // IsOnSheet tells the two apart.
    return list_ ? list_->Owner() : nullptr;
}

bool SimDrawingObject::IsOnSheet() const noexcept
{
    // Climbs from owner to owner. For a line in a group on a sheet, the line's list leads to the
    // group, and the group's list has no owner, so the answer is true. Had the group been
    // detached, it would have no list and the answer would be false.
    for (const SimDrawingObject* object = this; object; object = object->ParentObject()) {
        if (!object->list_)
            return false;
        if (!object->list_->Owner())
            return true;
    }
    return false;
}

void SimDrawingObject::AddMember(std::shared_ptr<SimDrawingObject> member)
{
    if (!members_)
        EnableMembers();
    members_->Append(std::move(member));
}

SimAttributeSets& SimDrawingObject::Attributes() const
{
    if (!attributes_) {
        attributes_ = std::make_shared<SimAttributeSets>();
        // Before registration this target holds no drawing; OnRegistered sets it again once there
        // is one.
        attributes_->SetTarget(PartsTarget());
    }
    return *attributes_;
}

void SimDrawingObject::WriteState(nlohmann::json& state) const
{
    state["visible"] = visible_;
    // Left out when there are no sets, so an object whose sets were merely looked at writes the
    // same state as one never asked.
    if (attributes_ && !attributes_->Sets().empty())
        attributes_->Write(state["attributeSets"]);
}

void SimDrawingObject::ReadState(const nlohmann::json& state)
{
    visible_ = json_state::FlagOr(state, "visible", true);
    const auto sets = state.find("attributeSets");
    if (sets != state.end())
        Attributes().Read(*sets);
    else if (attributes_)
        attributes_->Read(nlohmann::json::array());
}

void SimDrawingObject::WriteLinks(nlohmann::json&) const {}

void SimDrawingObject::ReadLinks(const nlohmann::json&, const ObjectLookup&) {}

std::int32_t SimDrawingObject::Type() const
{
    FaultInjector::Touch("DrawingObject.Type");
    return TypeCode();
}

Ref<DrawingObject> SimDrawingObject::Parent() const
{
    FaultInjector::Touch("DrawingObject.Parent");
    if (auto* parent = ParentObject())
        return Ref<DrawingObject>(parent->shared_from_this());
    if (list_ && list_->Sheet())
        return Ref<DrawingObject>(list_->Sheet()->SheetObject());
    return {};
}

Ref<ct380::DrawingObjects> SimDrawingObject::DrawingObjects() const
{
    FaultInjector::Touch("DrawingObject.DrawingObjects");
    return MakeVectorView<DrawingObject>(shared_from_this(),
                                         members_ ? members_->Items() : NoMembers(),
                                         "DrawingObjects.Count", "DrawingObjects.Item");
}

void SimDrawingObject::Delete()
{
    FaultInjector::Touch("DrawingObject.Delete");
    if (!list_)
        return;
    // Comes before the removal, so that a refusal leaves the object in its list.
    BeginWrite();
    // The list may hold the last reference; without this one the object could be destroyed by
    // Remove, before the drawing is told below.
    const auto keep = shared_from_this();
    list_->Remove(*this);
    if (const auto drawing = drawing_.lock())
        drawing->ObjectDeleted(*this);
}

bool SimDrawingObject::Visible() const
{
    FaultInjector::Touch("DrawingObject.Visible");
    return visible_;
}

void SimDrawingObject::SetVisible(bool visible)
{
    FaultInjector::Touch("DrawingObject.Visible");
    BeginWrite();
    visible_ = visible;
}

void SimDrawingObject::BringToFront()
{
    FaultInjector::Touch("DrawingObject.BringToFront");
    // Runs even for a detached object, which then counts as changed although nothing moves. The
    // other three ordering members do the same.
    BeginWrite();
    if (list_)
        list_->MoveToFront(*this);
}

void SimDrawingObject::BringForward()
{
    FaultInjector::Touch("DrawingObject.BringForward");
    BeginWrite();
    if (list_)
        list_->MoveForward(*this);
}

void SimDrawingObject::SendBackward()
{
    FaultInjector::Touch("DrawingObject.SendBackward");
    BeginWrite();
    if (list_)
        list_->MoveBackward(*this);
}

void SimDrawingObject::SendToBack()
{
    FaultInjector::Touch("DrawingObject.SendToBack");
    BeginWrite();
    if (list_)
        list_->MoveToBack(*this);
}

bool SimDrawingObject::HasAttributeSet(const QString& name) const
{
    FaultInjector::Touch("DrawingObject.HasAttributeSet");
    // Looks at the field and not through Attributes(), so that asking does not create an empty
    // collection.
    return attributes_ && attributes_->Find(name);
}

Ref<ct380::AttributeSets> SimDrawingObject::AttributeSets() const
{
    FaultInjector::Touch("DrawingObject.AttributeSets");
    // Called for its side effect: it makes the collection if needed, so the reference returned is
    // not empty.
    Attributes();
    return Ref<ct380::AttributeSets>(attributes_);
}

void SimDrawingObject::BeginWrite() const
{
    BeginWriteOn(PartsTarget());
}

void SimDrawingObject::EnableMembers()
{
    if (!members_)
        members_ = std::make_unique<ObjectList>(this);
}

geometry::Box SimDrawingObject::MembersExtent() const
{
    geometry::Box box;
    if (members_) {
        for (const auto& member : members_->Items())
            box.Add(member->Extent());
    }
    return box;
}

void SimDrawingObject::TranslateMembers(geometry::Point2 delta)
{
    if (members_) {
        for (const auto& member : members_->Items())
            member->Translate(delta);
    }
}

void SimDrawingObject::OnRegistered()
{
    // Sets made before registration would otherwise go on reporting to no drawing, and their
    // changes would skip the read-only check. An override in a derived kind has to keep this step.
    if (attributes_)
        attributes_->SetTarget(PartsTarget());
}

} // namespace ct380::sim
