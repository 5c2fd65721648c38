// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/hit_tester.h"

#include "pfd-host/clipping.h"
#include "pfd-host/object_outline.h"
#include "pfd-host/sheet_index.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_point.h"
#include "sim/engine/sim_smart_frame.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"

#include <array>

namespace ct380::pfd {
namespace {

using sim::geometry::Point2;

// How far from a line a click still picks it.
constexpr double PickPixels = 4.0;

// The box counts as grown by the tolerance on its four sides, edges included. An empty box holds
// no point, whatever its coordinates are.
bool Inside(const sim::geometry::Box& box, Point2 p, double tolerance)
{
    return !box.empty && p.x >= box.x1 - tolerance && p.x <= box.x2 + tolerance &&
           p.y >= box.y1 - tolerance && p.y <= box.y2 + tolerance;
}

// Follows a ray to the right of the point and flips the answer at each edge it crosses. For
// corners (0,0), (4,0), (4,2), (0,2) and the point (1,1), only the edge at x = 4 lies to the
// right: one crossing, so inside.
bool InsidePolygon(const std::array<Point2, 4>& corners, Point2 p)
{
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point2 a = corners[i];
        const Point2 b = corners[j];
        // The first test passes only edges with ends on different sides of the ray, so the
        // division that follows does not meet a level edge and a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

// The active drawing is looked up once and kept by reference: the tester stays with that sheet
// when another becomes active, and the sheet, view and index must outlive it.
HitTester::HitTester(sim::SimHost& host, const ViewTransform& view, SheetIndex& index)
    : drawing_(host.Engine().ActiveSimDrawing()), view_(view), facts_(host.Database()),
      index_(index)
{}

std::shared_ptr<sim::SimDrawingObject> HitTester::ObjectAt(QPointF screen) const
{
    const sim::FaultInjectionPause pause;
    const Point2 point = view_.ToWorld(screen);
    // Converted at the current scale, so the reach stays four pixels on screen at any zoom.
    const double tolerance = view_.ToMetres(PickPixels);
    index_.Update(drawing_, facts_);
    sim::geometry::Box near;
    near.Add(point);
    const auto objects = index_.ObjectsMeeting(Grown(near, tolerance));
    // The index lists objects back to front, so going backwards makes the first hit the
    // front-most.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (IsPickable(**it) && Hits(**it, point, tolerance))
            return (*it)->shared_from_this();
    }
    return nullptr;
}

std::vector<std::shared_ptr<sim::SimDrawingObject>>
HitTester::ObjectsInside(const QRectF& screen) const
{
    const sim::FaultInjectionPause pause;
    const sim::geometry::Box area = view_.ToWorld(screen);
    std::vector<std::shared_ptr<sim::SimDrawingObject>> inside;
    index_.Update(drawing_, facts_);
    for (auto* object : index_.ObjectsMeeting(area)) {
        if (!IsPickable(*object))
            continue;
        // The index also gives objects that only touch the rectangle; those that stick out are
        // dropped here. A shared edge still counts as inside.
        const auto box = index_.BoxOf(*object);
        if (box.x1 >= area.x1 && box.x2 <= area.x2 && box.y1 >= area.y1 && box.y2 <= area.y2)
            inside.push_back(object->shared_from_this());
    }
    return inside;
}

bool HitTester::IsPickable(const sim::SimDrawingObject& object) const
{
    if (!object.IsVisible() || !facts_.IsShown(object) || SceneFacts::IsWatermark(object))
        return false;
    const auto* frame = dynamic_cast<const sim::SimSmartFrame*>(&object);
    return !frame || frame->IsSelectable();
}

bool HitTester::Hits(const sim::SimDrawingObject& object, Point2 point, double tolerance) const
{
    if (!object.IsVisible() || !facts_.IsShown(object))
        return false;
    // These are picked anywhere in their drawn extent, also between their lines.
    if (dynamic_cast<const sim::SimSymbol*>(&object) ||
        dynamic_cast<const sim::SimSmartFrame*>(&object) ||
        dynamic_cast<const sim::SimPoint*>(&object))
        return Inside(facts_.DrawnExtent(object), point, tolerance);
    if (const auto* box = dynamic_cast<const sim::SimTextBox*>(&object))
        return InsidePolygon(box->Corners(), point);
    if (const auto outline = OutlineOf(object, tolerance); !outline.empty())
        return DistanceToOutline(outline, point) <= tolerance;
    // Reached only without an outline. A hit on a member, however deeply nested, picks the outer
    // object that ObjectAt was testing.
    if (const auto* members = object.Members()) {
        for (const auto& member : members->Items())
            if (Hits(*member, point, tolerance))
                return true;
    }
    return false;
}

} // namespace ct380::pfd
