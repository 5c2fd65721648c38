// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "minimal_engine.h"

#include <CT380DUDeveviduze/host/object_types.h>

#include <cmath>

namespace minimal {
namespace {

// Models a drawing with a selected connector whose segments may not meet. A command goes from the
// engine to the active drawing, its selection and the connector, then to the gap service, which is
// the connector itself. Heal changes the segments in place, and Gaps measures the same segments
// afterwards.
double Distance(Point a, Point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

Connector::Connector(std::vector<Segment> segments, double tolerance)
    : segments_(std::move(segments)), tolerance_(tolerance)
{}

std::int32_t Connector::Type() const
{
    return ct380::ObjectTypeConnector;
}

ct380::Ref<ct380::ConnectorExtension> Connector::ConnectorExtension() const
{
    // From a const method shared_from_this yields a pointer to const, hence the cast. The
    // connector must already be owned by a shared_ptr, or shared_from_this throws.
    return ct380::Ref<ct380::ConnectorExtension>(
        std::const_pointer_cast<Connector>(shared_from_this()));
}

ct380::Ref<ct380::GapService> Connector::GapService() const
{
    return ct380::Ref<ct380::GapService>(std::const_pointer_cast<Connector>(shared_from_this()));
}

void Connector::Heal()
{
    ++healCalls_;
    // Starts at 1 to compare each segment with the one before it, so none or one leaves nothing to
    // do.
    for (std::size_t i = 1; i < segments_.size(); ++i) {
        Point& end = segments_[i - 1].second;
        Point& start = segments_[i].first;
        if (Distance(end, start) > 0.0 && Distance(end, start) <= tolerance_) {
            // With tolerance 0.005, ends at x 0.1 and 0.102 both move to 0.101, while a gap of
            // 0.05 stays. Both get the identical point, so Gaps then measures exactly zero.
            const Point middle{(end.x + start.x) / 2.0, (end.y + start.y) / 2.0};
            end = start = middle;
        }
    }
}

int Connector::Gaps() const
{
    int gaps = 0;
    for (std::size_t i = 1; i < segments_.size(); ++i) {
        // The tolerance plays no part here: a gap too wide to heal still counts.
        if (Distance(segments_[i - 1].second, segments_[i].first) > 0.0)
            ++gaps;
    }
    return gaps;
}

std::int32_t Selection::Count() const
{
    return static_cast<std::int32_t>(objects_.size());
}

ct380::Ref<ct380::DrawingObject> Selection::Item(std::int32_t index) const
{
    // Indexes run from 1 to Count, so an empty selection rejects every index.
    if (index < 1 || index > Count())
        ct380::RaiseError(ct380::error_number::SubscriptOutOfRange);
    return objects_[static_cast<std::size_t>(index - 1)];
}

MinimalDrawing::MinimalDrawing() : selection_(std::make_shared<Selection>()) {}

std::int32_t MinimalDrawing::Type() const
{
    return ct380::ObjectTypeDrawing;
}

ct380::Ref<ct380::SelectSet> MinimalDrawing::SelectSet() const
{
    return ct380::Ref<ct380::SelectSet>(selection_);
}

ct380::Ref<ct380::Drawing> Engine::ActiveDrawing() const
{
    return ct380::Ref<ct380::Drawing>(drawing_);
}

} // namespace minimal
