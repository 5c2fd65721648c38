// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_connector.h"

#include "sim/engine/json_state.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_connector_extension.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <nlohmann/json.hpp>

namespace ct380::sim {

// Models a connector whose geometry lives entirely in its members: extent and movement are passed
// on to them, and the path is looked up among them when asked for. Build creates the connector and
// its line string through the drawing and joins them. The only state of its own that is saved is
// the gap service flag, which the extension consults.
SimConnector::SimConnector()
{
    EnableMembers();
}

SimConnector::~SimConnector() = default;

std::shared_ptr<SimConnector> SimConnector::Build(SimDrawing& drawing,
                                                  std::vector<Segment> segments)
{
    auto connector = drawing.Create<SimConnector>();
    connector->AddMember(drawing.Create<SimLineString>(std::move(segments)));
    return connector;
}

std::int32_t SimConnector::TypeCode() const noexcept
{
    return ObjectTypeConnector;
}

geometry::Box SimConnector::Extent() const
{
    return MembersExtent();
}

void SimConnector::Translate(geometry::Point2 delta)
{
    TranslateMembers(delta);
}

void SimConnector::WriteState(nlohmann::json& state) const
{
    SimDrawingObject::WriteState(state);
    state["gapService"] = healable_;
}

void SimConnector::ReadState(const nlohmann::json& state)
{
    SimDrawingObject::ReadState(state);
    // A state without the flag reads as true, the same as a new connector.
    healable_ = json_state::FlagOr(state, "gapService", true);
}

Ref<DrawingObject> SimConnector::LineString() const
{
    FaultInjector::Touch("Connector.LineString");
    return Ref<DrawingObject>(Path());
}

Ref<ct380::ConnectorExtension> SimConnector::ConnectorExtension() const
{
    FaultInjector::Touch("Connector.ConnectorExtension");
    // Made on the first request and kept, so later calls return the same extension; the field is
    // mutable because this method is const.
    if (!extension_) {
        // In a const method shared_from_this yields a pointer to const, hence the casts. It needs
        // a connector already owned by a shared_ptr. The extension takes it as a weak_ptr, so the
        // two do not keep each other alive.
        extension_ = std::make_shared<SimConnectorExtension>(std::static_pointer_cast<SimConnector>(
            std::const_pointer_cast<SimDrawingObject>(shared_from_this())));
    }
    return Ref<ct380::ConnectorExtension>(extension_);
}

std::shared_ptr<SimLineString> SimConnector::Path() const
{
    for (const auto& member : Members()->Items()) {
        // The type code is what makes the static cast below valid.
        if (member->TypeCode() == ObjectTypeLineString)
            return std::static_pointer_cast<SimLineString>(member);
    }
    return nullptr;
}

} // namespace ct380::sim
