// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_line_string.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/json_state.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

// Keeps an ordered list of segments, each with both its ends, so neighbours may lie apart and the
// list may be empty. The outer points are read through First and Last, which raise an error on an
// empty list, while Extent and Length walk the list and accept an empty one. HealGaps passes the
// same list on to be changed in place.
SimLineString::SimLineString(std::vector<Segment> segments) : segments_(std::move(segments)) {}

std::int32_t SimLineString::TypeCode() const noexcept
{
    return ObjectTypeLineString;
}

geometry::Box SimLineString::Extent() const
{
    geometry::Box box;
    for (const auto& s : segments_) {
        box.Add(s.start);
        box.Add(s.end);
    }
    return box;
}

void SimLineString::Translate(geometry::Point2 delta)
{
    // Moving both ends of each segment keeps the gaps as wide as they were.
    for (auto& s : segments_) {
        s.start = s.start + delta;
        s.end = s.end + delta;
    }
}

void SimLineString::WriteState(nlohmann::json& state) const
{
    SimLinearObject::WriteState(state);
    // Both ends of each segment are written, even where neighbours share a point, so that gaps
    // survive saving and loading.
    auto segments = nlohmann::json::array();
    for (const auto& s : segments_)
        segments.push_back(
            nlohmann::json::array_t{json_state::Point(s.start), json_state::Point(s.end)});
    state["segments"] = std::move(segments);
}

void SimLineString::ReadState(const nlohmann::json& state)
{
    SimLinearObject::ReadState(state);
    // Collected in a local list, so a malformed segment raises its error while the present
    // segments are still in place.
    std::vector<Segment> segments;
    for (const auto& s : json_state::Array(json_state::Member(state, "segments"))) {
        // The size must be checked before s[0] and s[1] are read, because indexing a const JSON
        // array does no range check of its own.
        if (json_state::Array(s).size() != 2)
            json_state::Fail(s, QStringLiteral("a segment is [[x1, y1], [x2, y2]]"));
        segments.push_back({json_state::ReadPoint(s[0]), json_state::ReadPoint(s[1])});
    }
    segments_ = std::move(segments);
}

void SimLineString::GetStartPoint(double& x, double& y) const
{
    FaultInjector::Touch("LineString.GetStartPoint");
    // With no segments, First raises its error before x is assigned, so the caller's variables
    // keep their values.
    x = First().start.x;
    y = First().start.y;
}

void SimLineString::GetEndPoint(double& x, double& y) const
{
    FaultInjector::Touch("LineString.GetEndPoint");
    x = Last().end.x;
    y = Last().end.y;
}

double SimLineString::Length() const
{
    FaultInjector::Touch("LineString.Length");
    // Segments (0, 0) to (3, 0) and (4, 0) to (4, 2) add up to 3 + 2 = 5; the gap of 1 between
    // them is left out.
    double length = 0.0;
    for (const auto& s : segments_)
        length += geometry::Distance(s.start, s.end);
    return length;
}

int SimLineString::HealGaps(double tolerance)
{
    return HealSegmentGaps(segments_, tolerance);
}

const Segment& SimLineString::First() const
{
    if (segments_.empty())
        RaiseInvalidCall(QStringLiteral("the line string has no segments"));
    return segments_.front();
}

const Segment& SimLineString::Last() const
{
    if (segments_.empty())
        RaiseInvalidCall(QStringLiteral("the line string has no segments"));
    return segments_.back();
}

} // namespace ct380::sim
