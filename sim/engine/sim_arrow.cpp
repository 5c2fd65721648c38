// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_arrow.h"

#include "sim/engine/collection_views.h"
#include "sim/engine/json_state.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_text_box.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <algorithm>

namespace ct380::sim {
namespace {

// Keeps the objects that still exist and are on a sheet, in the order they were linked. The
// returned shared pointers hold them alive while the caller works with them.
std::vector<std::shared_ptr<SimDrawingObject>>
Placed(const std::vector<std::weak_ptr<SimDrawingObject>>& objects)
{
    std::vector<std::shared_ptr<SimDrawingObject>> placed;
    for (const auto& weak : objects) {
        auto object = weak.lock();
        if (object && object->IsOnSheet())
            placed.push_back(std::move(object));
    }
    return placed;
}

// Objects that exist but are off the sheet are written too, though Placed would leave them out;
// only expired links are lost.
nlohmann::json Ids(const std::vector<std::weak_ptr<SimDrawingObject>>& objects)
{
    auto ids = nlohmann::json::array();
    for (const auto& weak : objects) {
        if (const auto object = weak.lock())
            ids.push_back(object->ObjectId());
    }
    return ids;
}

std::vector<std::weak_ptr<SimDrawingObject>> Resolve(const nlohmann::json& ids,
                                                     const ObjectLookup& lookup)
{
    std::vector<std::weak_ptr<SimDrawingObject>> objects;
    for (const auto& id : json_state::Array(ids)) {
        // An id for which the lookup finds nothing is skipped without an error, so the list can
        // come back shorter than the ids, with later entries moved up.
        if (auto object = lookup(json_state::Id(id)))
            objects.push_back(object);
    }
    return objects;
}

} // namespace

SimArrow::SimArrow(geometry::Point2 origin) : origin_(origin)
{
    // The other methods dereference Members() without a check, so the member list has to be
    // enabled from the start.
    EnableMembers();
}

std::int32_t SimArrow::TypeCode() const noexcept
{
    return ObjectTypeArrow;
}

geometry::Box SimArrow::Extent() const
{
    auto box = MembersExtent();
    box.Add(origin_);
    return box;
}

void SimArrow::Translate(geometry::Point2 delta)
{
    origin_ = origin_ + delta;
    // Makes no exception for leaders, so their starts move as well; MoveBy is the one that leaves
    // the starts in place.
    TranslateMembers(delta);
}

void SimArrow::WriteState(nlohmann::json& state) const
{
    SimDrawingObject::WriteState(state);
    state["origin"] = json_state::Point(origin_);
    state["angle"] = angle_;
    state["fitToText"] = fitToText_;
    auto leaders = nlohmann::json::array();
    const auto& members = Members()->Items();
    // Leaders are saved as zero-based positions among the members: a text box followed by two
    // leader lines gives [1, 2].
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (IsLeader(*members[i]))
            leaders.push_back(i);
    }
    state["leaders"] = leaders;
}

void SimArrow::ReadState(const nlohmann::json& state)
{
    SimDrawingObject::ReadState(state);
    origin_ = json_state::ReadPoint(state, "origin");
    // Sets only the label's own angle; the text boxes are not turned here as they are in SetAngle.
    angle_ = geometry::NormalizeAngle(json_state::Number(state, "angle"));
    fitToText_ = json_state::Flag(state, "fitToText");
    // Members are in place by now: the leaders are named by their position among them.
    leaders_.clear();
    const auto& members = Members()->Items();
    for (const auto& index : json_state::Array(json_state::Member(state, "leaders"))) {
        const auto i = json_state::Integer<std::size_t>(index);
        // Leaders and MoveBy cast marked members to SimLine without a check, so a position that is
        // out of range or names another type must be refused here.
        if (i >= members.size() || members[i]->TypeCode() != ObjectTypeLine)
            json_state::Fail(index, QStringLiteral("leader %1 is not a line of the label").arg(i));
        leaders_.push_back(members[i]);
    }
}

void SimArrow::WriteLinks(nlohmann::json& links) const
{
    links["attached"] = Ids(attached_);
    links["labelled"] = Ids(labelled_);
}

void SimArrow::ReadLinks(const nlohmann::json& links, const ObjectLookup& lookup)
{
    attached_ = Resolve(json_state::Member(links, "attached"), lookup);
    labelled_ = Resolve(json_state::Member(links, "labelled"), lookup);
}

Ref<DrawingObject> SimArrow::AttachedObject(std::int32_t index) const
{
    FaultInjector::Touch("Arrow.AttachedObject");
    // The index counts from 1 over the objects placed at this moment: once the first of three
    // attached objects is deleted, index 1 gives the former second. An index outside the list
    // gives an empty Ref, not an error.
    const auto attached = AttachedObjects();
    if (index < 1 || static_cast<std::size_t>(index) > attached.size())
        return {};
    return Ref<DrawingObject>(attached[static_cast<std::size_t>(index - 1)]);
}

Ref<ct380::DrawingObjects> SimArrow::LabelObjects() const
{
    FaultInjector::Touch("Arrow.LabelObjects");
    return MakeSnapshotView<DrawingObject>(ReportedObjects(), "DrawingObjects.Count",
                                           "DrawingObjects.Item");
}

Ref<DrawingObject> SimArrow::GetLeader(std::int32_t index) const
{
    FaultInjector::Touch("Arrow.GetLeader");
    // Leaders are numbered from 1 in member order, which need not be the order of leaders_.
    const auto leaders = Leaders();
    if (index < 1 || static_cast<std::size_t>(index) > leaders.size())
        return {};
    return Ref<DrawingObject>(leaders[static_cast<std::size_t>(index - 1)]);
}

bool SimArrow::GraphicsFitToText() const
{
    FaultInjector::Touch("Arrow.GraphicsFitToText");
    return fitToText_;
}

void SimArrow::SetGraphicsFitToText(bool fit)
{
    FaultInjector::Touch("Arrow.GraphicsFitToText");
    BeginWrite();
    fitToText_ = fit;
}

void SimArrow::UpdateGraphics()
{
    FaultInjector::Touch("Arrow.UpdateGraphics");
    BeginWrite();
    // MoveBy shifts a leader's end by the label's movement, which keeps any distance it had from
    // the origin. This step sets the end exactly on the origin and leaves the start alone.
    for (const auto& leader : Leaders())
        leader->SetEnds(leader->Start(), origin_);
    if (fitToText_) {
        for (const auto& member : Members()->Items()) {
            if (member->TypeCode() == ObjectTypeTextBox)
                static_cast<SimTextBox&>(*member).FitToText();
        }
    }
    // Reported by UpdateCount; WriteState does not save it.
    ++updates_;
}

void SimArrow::GetOrigin(double& x, double& y) const
{
    FaultInjector::Touch("Arrow.GetOrigin");
    x = origin_.x;
    y = origin_.y;
}

void SimArrow::Move(double fromX, double fromY, double toX, double toY)
{
    FaultInjector::Touch("Arrow.Move");
    const auto from = value_checks::FinitePoint(fromX, fromY, "a point to move from");
    const auto to = value_checks::FinitePoint(toX, toY, "a point to move to");
    BeginWrite();
    // Only the difference counts, so the first point need not be the origin: from (2, 2) to (5, 3)
    // shifts the label by (3, 1).
    MoveBy(to - from);
}

double SimArrow::Angle() const
{
    FaultInjector::Touch("Arrow.Angle");
    return angle_;
}

void SimArrow::SetAngle(double angle)
{
    FaultInjector::Touch("Arrow.Angle");
    value_checks::Finite(angle, "an angle");
    BeginWrite();
    angle_ = geometry::NormalizeAngle(angle);
    // The text boxes take the normalized angle_ and not the argument, so they agree with what
    // Angle returns. The origin and the leaders stay put.
    for (const auto& member : Members()->Items()) {
        if (member->TypeCode() == ObjectTypeTextBox)
            static_cast<SimTextBox&>(*member).SetRotation(angle_);
    }
}

void SimArrow::AddLeader(std::shared_ptr<SimLine> leader)
{
    // Must come before AddMember: that line moves the pointer away, and a weak link taken
    // afterwards would be empty.
    leaders_.push_back(leader);
    AddMember(std::move(leader));
}

bool SimArrow::IsLeader(const SimDrawingObject& member) const
{
    // Compares identity, not content. An expired link locks to null, which never equals the
    // address of a member.
    return std::any_of(leaders_.begin(), leaders_.end(),
                       [&member](const auto& weak) { return weak.lock().get() == &member; });
}

void SimArrow::Attach(const std::shared_ptr<SimDrawingObject>& object)
{
    attached_.push_back(object);
}

void SimArrow::AddLabelObject(const std::shared_ptr<SimDrawingObject>& object)
{
    labelled_.push_back(object);
}

std::vector<std::shared_ptr<SimDrawingObject>> SimArrow::AttachedObjects() const
{
    return Placed(attached_);
}

std::vector<std::shared_ptr<SimDrawingObject>> SimArrow::ReportedObjects() const
{
    return Placed(labelled_);
}

std::vector<std::shared_ptr<SimLine>> SimArrow::Leaders() const
{
    std::vector<std::shared_ptr<SimLine>> leaders;
    for (const auto& member : Members()->Items()) {
        // The cast holds because leaders_ receives only lines: AddLeader takes a SimLine, and
        // ReadState checks the type code.
        if (IsLeader(*member))
            leaders.push_back(std::static_pointer_cast<SimLine>(member));
    }
    return leaders;
}

void SimArrow::MoveBy(geometry::Point2 delta)
{
    origin_ = origin_ + delta;
    for (const auto& member : Members()->Items()) {
        if (!IsLeader(*member)) {
            member->Translate(delta);
            continue;
        }
        // The start stays at the attached object while the end follows the label: a leader from
        // (0, 0) to (10, 0) moved by (5, 5) then runs from (0, 0) to (15, 5).
        auto& leader = static_cast<SimLine&>(*member);
        leader.SetEnds(leader.Start(), leader.End() + delta);
    }
}

} // namespace ct380::sim
