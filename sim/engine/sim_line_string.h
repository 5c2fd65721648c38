// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/segment_gaps.h"
#include "sim/engine/sim_linear_object.h"

#include <vector>

namespace ct380::sim {

// The run of straight segments a connector is drawn along. Consecutive segments normally meet;
// where they do not, the line string has a gap.
class SimLineString final : public SimLinearObject {
public:
    explicit SimLineString(std::vector<Segment> segments);

    std::string_view KindName() const noexcept override { return "LineString"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    // The first segment's start and the last one's end.
    void GetStartPoint(double& x, double& y) const override;
    void GetEndPoint(double& x, double& y) const override;
    // The segments' lengths added up (gaps not counted).
    double Length() const override;

    const std::vector<Segment>& Segments() const noexcept { return segments_; }
    void SetSegments(std::vector<Segment> segments) { segments_ = std::move(segments); }
    // Closes the gaps up to `tolerance` wide; gives how many it closed.
    int HealGaps(double tolerance);

private:
    // Raise error 5 when there is no segment to read a point from.
    const Segment& First() const;
    const Segment& Last() const;

    std::vector<Segment> segments_;
};

} // namespace ct380::sim
