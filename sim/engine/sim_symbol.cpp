// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_symbol.h"

#include "sim/engine/json_state.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

// Implements a symbol instance as an origin, an angle and a scale applied to members kept in local
// coordinates. ToWorld combines the three and Extent maps the members' boxes through it, so
// moving, turning or scaling the symbol leaves the members untouched. The line format lives in the
// object returned by Style(), not in fields here. The interface setters call BeginWrite before
// they assign, whereas Place and Translate assign directly.
SimSymbol::SimSymbol(QString symbolName, geometry::Point2 origin)
    : symbolName_(std::move(symbolName)), origin_(origin)
{
    // Extent walks Members() without testing for a missing list, so the list has to be enabled at
    // construction.
    EnableMembers();
}

std::int32_t SimSymbol::TypeCode() const noexcept
{
    return ObjectTypeSymbol;
}

geometry::Box SimSymbol::Extent() const
{
    geometry::Box box;
    // The origin counts too, so a symbol without members, or with empty ones only, still has a box
    // of one point.
    box.Add(origin_);
    for (const auto& member : Members()->Items()) {
        const auto local = member->Extent();
        if (local.empty)
            continue;
        // All four corners are needed because a turn can make any of them the outermost. With the
        // origin at zero and scale 1, a unit square turned by 45 degrees puts (0, 0) and (1, 1)
        // both at x = 0; only the other two corners show its width of about 1.41.
        box.Add(ToWorld({local.x1, local.y1}));
        box.Add(ToWorld({local.x2, local.y1}));
        box.Add(ToWorld({local.x2, local.y2}));
        box.Add(ToWorld({local.x1, local.y2}));
    }
    return box;
}

void SimSymbol::Translate(geometry::Point2 delta)
{
    origin_ = origin_ + delta;
}

void SimSymbol::WriteState(nlohmann::json& state) const
{
    SimLinearObject::WriteState(state);
    state["symbolName"] = json_state::Text(symbolName_);
    state["origin"] = json_state::Point(origin_);
    state["angle"] = angle_;
    state["scale"] = scale_;
}

void SimSymbol::ReadState(const nlohmann::json& state)
{
    SimLinearObject::ReadState(state);
    symbolName_ = json_state::ReadText(state, "symbolName");
    origin_ = json_state::ReadPoint(state, "origin");
    // The angle is normalized and the scale checked as in SetAngle and SetScaleFactor, so a
    // restored symbol keeps the same rules.
    angle_ = geometry::NormalizeAngle(json_state::Number(state, "angle"));
    scale_ = json_state::Number(state, "scale", value_checks::Positive, "a scale factor");
}

void SimSymbol::GetOrigin(double& x, double& y) const
{
    FaultInjector::Touch("Symbol.GetOrigin");
    x = origin_.x;
    y = origin_.y;
}

void SimSymbol::SetOrigin(double x, double y)
{
    FaultInjector::Touch("Symbol.SetOrigin");
    // The check raises before BeginWrite, so a rejected point starts no write. The other setters
    // that check a value keep this order.
    const auto p = value_checks::FinitePoint(x, y, "an origin");
    BeginWrite();
    origin_ = p;
}

double SimSymbol::Angle() const
{
    FaultInjector::Touch("Symbol.Angle");
    return angle_;
}

void SimSymbol::SetAngle(double angle)
{
    FaultInjector::Touch("Symbol.Angle");
    value_checks::Finite(angle, "an angle");
    BeginWrite();
    angle_ = geometry::NormalizeAngle(angle);
}

double SimSymbol::ScaleFactor() const
{
    FaultInjector::Touch("Symbol.ScaleFactor");
    return scale_;
}

void SimSymbol::SetScaleFactor(double scale)
{
    FaultInjector::Touch("Symbol.ScaleFactor");
    value_checks::Positive(scale, "a scale factor");
    BeginWrite();
    scale_ = scale;
}

QString SimSymbol::LinearName() const
{
    FaultInjector::Touch("Symbol.LinearName");
    return Style().StyleName();
}

void SimSymbol::SetLinearName(const QString& name)
{
    FaultInjector::Touch("Symbol.LinearName");
    const auto drawing = OwningDrawing();
    // A symbol without a drawing is treated like an unknown name: the write begins, but the style
    // stays as it is.
    const auto named = drawing ? drawing->FindLinearStyle(name) : nullptr;
    BeginWrite();
    if (named)
        Style().CopyFrom(*named);
}

std::int32_t SimSymbol::LinearColor() const
{
    FaultInjector::Touch("Symbol.LinearColor");
    return Style().StyleColor();
}

void SimSymbol::SetLinearColor(std::int32_t color)
{
    FaultInjector::Touch("Symbol.LinearColor");
    BeginWrite();
    // SetValues takes all three values at once, so the current width and pattern are passed back
    // in to keep them.
    Style().SetValues(color, Style().StyleWidth(), Style().StylePattern());
}

double SimSymbol::Width() const
{
    FaultInjector::Touch("Symbol.Width");
    return Style().StyleWidth();
}

void SimSymbol::SetWidth(double width)
{
    FaultInjector::Touch("Symbol.Width");
    value_checks::NotNegative(width, "a line width");
    BeginWrite();
    Style().SetValues(Style().StyleColor(), width, Style().StylePattern());
}

QString SimSymbol::DashName() const
{
    FaultInjector::Touch("Symbol.DashName");
    const auto& pattern = Style().StylePattern();
    return pattern ? pattern->PatternName() : QString();
}

void SimSymbol::SetDashName(const QString& name)
{
    FaultInjector::Touch("Symbol.DashName");
    // A null pattern means a continuous line, so an empty name skips the lookup. Any other name
    // raises when there is no drawing to search.
    std::shared_ptr<SimDashPattern> pattern;
    if (!name.isEmpty()) {
        const auto drawing = OwningDrawing();
        pattern = drawing ? drawing->FindDashPattern(name) : nullptr;
        if (!pattern)
            RaiseInvalidValue(QStringLiteral("unknown dash pattern \"%1\"").arg(name));
    }
    BeginWrite();
    Style().SetValues(Style().StyleColor(), Style().StyleWidth(), std::move(pattern));
}

// Checks nothing and begins no write, so the caller must pass a scale above zero to keep the rule
// that SetScaleFactor enforces.
void SimSymbol::Place(geometry::Point2 origin, double angle, double scale)
{
    origin_ = origin;
    angle_ = geometry::NormalizeAngle(angle);
    scale_ = scale;
}

geometry::Point2 SimSymbol::ToWorld(geometry::Point2 local) const
{
    // The origin is added last so that it is neither scaled nor turned itself. With scale 3, angle
    // 0 and origin (10, 5), the local point (2, 0) becomes (6, 0) and then (16, 5).
    return origin_ + geometry::Rotate(local * scale_, angle_);
}

QString SimSymbol::InitialStyleName() const
{
    return QString::fromLatin1(SimDrawing::AsDrawnStyleName);
}

} // namespace ct380::sim
