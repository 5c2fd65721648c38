// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_linear_style.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"

#include <cmath>

namespace ct380::sim {

// Holds the values of a line style, with two ways to write them. The interface setters announce
// the write on target_ through BeginWriteOn before they store. CopyFrom, SetValues and
// SetNameAndModifiable store without announcing, so a caller that needs the announcement makes it
// first, as SimLinearObject::SetLinearStyle does.
SimLinearStyle::SimLinearStyle(QString name, std::int32_t color, double width,
                               std::shared_ptr<SimDashPattern> pattern, bool modifiable)
    : name_(std::move(name)), color_(color), width_(width), pattern_(std::move(pattern)),
      modifiable_(modifiable)
{}

QString SimLinearStyle::Name() const
{
    FaultInjector::Touch("LinearStyle.Name");
    return name_;
}

std::int32_t SimLinearStyle::Color() const
{
    FaultInjector::Touch("LinearStyle.Color");
    return color_;
}

void SimLinearStyle::SetColor(std::int32_t color)
{
    FaultInjector::Touch("LinearStyle.Color");
    BeginWriteOn(target_);
    color_ = color;
}

double SimLinearStyle::Width() const
{
    FaultInjector::Touch("LinearStyle.Width");
    return width_;
}

void SimLinearStyle::SetWidth(double width)
{
    FaultInjector::Touch("LinearStyle.Width");
    // The finite test is needed beside the sign test, because NaN < 0.0 is false and NaN would
    // pass. A width of 0 is accepted.
    if (!std::isfinite(width) || width < 0.0)
        RaiseInvalidValue(QStringLiteral("a line width cannot be negative"));
    BeginWriteOn(target_);
    width_ = width;
}

Ref<DashPattern> SimLinearStyle::Pattern() const
{
    FaultInjector::Touch("LinearStyle.Pattern");
    return Ref<DashPattern>(pattern_);
}

void SimLinearStyle::SetPattern(const Ref<DashPattern>& pattern)
{
    FaultInjector::Touch("LinearStyle.Pattern");
    // Cast before the write is announced, so a refused pattern changes nothing. Unlike
    // SetLinearStyle, there is no check for an empty result here.
    auto own = CastInterface<SimDashPattern>(pattern);
    BeginWriteOn(target_);
    pattern_ = own.shared();
}

bool SimLinearStyle::Modifiable() const
{
    FaultInjector::Touch("LinearStyle.Modifiable");
    return modifiable_;
}

// target_ is not copied, so a style filled from a named one goes on announcing writes for its own
// object. The pattern is copied as a pointer, so both styles then share one dash pattern.
void SimLinearStyle::CopyFrom(const SimLinearStyle& other)
{
    name_ = other.name_;
    color_ = other.color_;
    width_ = other.width_;
    pattern_ = other.pattern_;
    modifiable_ = other.modifiable_;
}

void SimLinearStyle::SetValues(std::int32_t color, double width,
                               std::shared_ptr<SimDashPattern> pattern)
{
    color_ = color;
    width_ = width;
    pattern_ = std::move(pattern);
}

// Sets the two values that have no setter in the interface methods here; ReadState uses it
// together with SetValues to restore a saved style.
void SimLinearStyle::SetNameAndModifiable(QString name, bool modifiable)
{
    name_ = std::move(name);
    modifiable_ = modifiable;
}

} // namespace ct380::sim
