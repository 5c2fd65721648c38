// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_drawing_object.h"

namespace ct380::sim {

// A group of objects, in world coordinates; its members' Parent is the group.
class SimGroup final : public SimDrawingObject {
public:
    SimGroup();

    std::string_view KindName() const noexcept override { return "Group"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
};

} // namespace ct380::sim
