// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_drawing_object.h"

#include <memory>
#include <vector>

namespace ct380::sim {

class SimLine;

// A smart label: members in world coordinates (leader lines, the label's text box and any
// other graphics), the objects it is attached to and the objects it reports. Its origin is
// where the label's text sits; a leader runs from the attached object (its start) to the label
// (its end). Moving the label moves every member but the leaders, whose ends follow the label;
// UpdateGraphics brings each leader's end to the origin and, with GraphicsFitToText, sizes the
// text boxes to their text. Its angle is the angle of its text boxes.
class SimArrow final : public SimDrawingObject {
public:
    explicit SimArrow(geometry::Point2 origin);

    std::string_view KindName() const noexcept override { return "Arrow"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;
    void WriteLinks(nlohmann::json& links) const override;
    void ReadLinks(const nlohmann::json& links, const ObjectLookup& lookup) override;

    Ref<DrawingObject> AttachedObject(std::int32_t index) const override;
    Ref<ct380::DrawingObjects> LabelObjects() const override;
    Ref<DrawingObject> GetLeader(std::int32_t index) const override;
    bool GraphicsFitToText() const override;
    void SetGraphicsFitToText(bool fit) override;
    void UpdateGraphics() override;
    void GetOrigin(double& x, double& y) const override;
    void Move(double fromX, double fromY, double toX, double toY) override;
    double Angle() const override;
    void SetAngle(double angle) override;

    // Adds a leader line as a member.
    void AddLeader(std::shared_ptr<SimLine> leader);
    bool IsLeader(const SimDrawingObject& member) const;
    void Attach(const std::shared_ptr<SimDrawingObject>& object);
    void AddLabelObject(const std::shared_ptr<SimDrawingObject>& object);
    // The attached and reported objects that are still on a sheet (or members of one there).
    std::vector<std::shared_ptr<SimDrawingObject>> AttachedObjects() const;
    std::vector<std::shared_ptr<SimDrawingObject>> ReportedObjects() const;
    geometry::Point2 Origin() const noexcept { return origin_; }
    double Rotation() const noexcept { return angle_; }
    bool FitsToText() const noexcept { return fitToText_; }
    std::int64_t UpdateCount() const noexcept { return updates_; }

private:
    std::vector<std::shared_ptr<SimLine>> Leaders() const;
    void MoveBy(geometry::Point2 delta);

    geometry::Point2 origin_;
    double angle_ = 0.0;
    bool fitToText_ = true;
    std::int64_t updates_ = 0;
    std::vector<std::weak_ptr<SimDrawingObject>> leaders_;
    std::vector<std::weak_ptr<SimDrawingObject>> attached_;
    std::vector<std::weak_ptr<SimDrawingObject>> labelled_;
};

} // namespace ct380::sim
