// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/engine_errors.h"
#include "sim/engine/geometry.h"
#include "sim/engine/json_state.h"

#include <cmath>

// Checks of the values the engine's members take; each raises error 380 with what was wrong.
namespace ct380::sim::value_checks {

// The engine holds no number a diagram file could not carry back: a value past that bound would
// make a drawing that saves but never loads again.
inline constexpr double LargestValue = json_state::LargestMagnitude;

inline bool Holdable(double value)
{
    return std::isfinite(value) && std::fabs(value) <= LargestValue;
}

inline QString Bound()
{
    return QString::number(LargestValue, 'f', 0);
}

inline double Finite(double value, const char* what)
{
    if (!Holdable(value))
        RaiseInvalidValue(QStringLiteral("%1 must be a finite number of at most %2 either way")
                              .arg(QLatin1String(what), Bound()));
    return value;
}

inline geometry::Point2 FinitePoint(double x, double y, const char* what)
{
    return {Finite(x, what), Finite(y, what)};
}

inline double Positive(double value, const char* what)
{
    if (!Holdable(value) || value <= 0.0)
        RaiseInvalidValue(QStringLiteral("%1 must be above zero and at most %2")
                              .arg(QLatin1String(what), Bound()));
    return value;
}

inline double NotNegative(double value, const char* what)
{
    if (!Holdable(value) || value < 0.0)
        RaiseInvalidValue(
            QStringLiteral("%1 cannot be negative or above %2").arg(QLatin1String(what), Bound()));
    return value;
}

// A sweep is a turn of at most one full circle either way, and not nothing.
inline double Sweep(double value)
{
    if (!std::isfinite(value) || value == 0.0 || std::fabs(value) > geometry::TwoPi)
        RaiseInvalidValue(QStringLiteral("a sweep angle must be non-zero and at most a full turn"));
    return value;
}

// A point through which a ray from the centre is taken must not be the centre.
inline void AwayFromCentre(geometry::Point2 p, geometry::Point2 centre)
{
    if (p == centre)
        RaiseInvalidValue(QStringLiteral("the point lies on the centre"));
}

} // namespace ct380::sim::value_checks
