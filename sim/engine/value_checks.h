#pragma once

#include "sim/engine/engine_errors.h"
#include "sim/engine/geometry.h"

#include <cmath>

// Checks of the values the engine's members take; each raises error 380 with what was wrong.
namespace ct380::sim::value_checks {

inline double Finite(double value, const char* what)
{
    if (!std::isfinite(value))
        RaiseInvalidValue(QStringLiteral("%1 must be a finite number").arg(QLatin1String(what)));
    return value;
}

inline geometry::Point2 FinitePoint(double x, double y, const char* what)
{
    return {Finite(x, what), Finite(y, what)};
}

inline double Positive(double value, const char* what)
{
    if (!std::isfinite(value) || value <= 0.0)
        RaiseInvalidValue(QStringLiteral("%1 must be above zero").arg(QLatin1String(what)));
    return value;
}

inline double NotNegative(double value, const char* what)
{
    if (!std::isfinite(value) || value < 0.0)
        RaiseInvalidValue(QStringLiteral("%1 cannot be negative").arg(QLatin1String(what)));
    return value;
}

// A sweep is a turn of at most one full circle either way, and not nothing.
inline double Sweep(double value)
{
    if (!std::isfinite(value) || value == 0.0 || std::fabs(value) > geometry::TwoPi)
        RaiseInvalidValue(QStringLiteral("a sweep angle must be non-zero and at most a full turn"));
    return value;
}

// An object that reaches `reach` from `centre` every way must keep every coordinate it reaches
// a finite number, so that its points, its extent and its size can all be read back.
inline void WithinReach(geometry::Point2 centre, double reach)
{
    if (!std::isfinite(std::fabs(centre.x) + reach) || !std::isfinite(std::fabs(centre.y) + reach))
        RaiseInvalidValue(QStringLiteral("the object would reach past the largest coordinate"));
}

// A segment between two points must have a length the engine can hold.
inline void Span(geometry::Point2 a, geometry::Point2 b)
{
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y) ||
        !std::isfinite(geometry::Distance(a, b)))
        RaiseInvalidValue(QStringLiteral("the line would reach past the largest coordinate"));
}

// A point through which a ray from the centre is taken must not be the centre.
inline void AwayFromCentre(geometry::Point2 p, geometry::Point2 centre)
{
    if (p == centre)
        RaiseInvalidValue(QStringLiteral("the point lies on the centre"));
}

} // namespace ct380::sim::value_checks
