// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_drawing_object.h"
#include "sim/engine/sim_line_string.h"

#include <memory>

namespace ct380::sim {

class SimDrawing;
class SimConnectorExtension;

// A connector: an object drawn along a line string, its one member. Its extension offers a gap
// service unless the connector is made without one.
class SimConnector final : public SimDrawingObject {
public:
    SimConnector();
    ~SimConnector() override;

    // A connector of the drawing with a new line string of these segments, not yet on a sheet.
    static std::shared_ptr<SimConnector> Build(SimDrawing& drawing, std::vector<Segment> segments);

    std::string_view KindName() const noexcept override { return "Connector"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    Ref<DrawingObject> LineString() const override;
    Ref<ct380::ConnectorExtension> ConnectorExtension() const override;

    // Nullptr until a line string is a member.
    std::shared_ptr<SimLineString> Path() const;
    bool OffersGapService() const noexcept { return healable_; }
    void SetOffersGapService(bool offers) noexcept { healable_ = offers; }

private:
    bool healable_ = true;
    mutable std::shared_ptr<SimConnectorExtension> extension_;
};

} // namespace ct380::sim
