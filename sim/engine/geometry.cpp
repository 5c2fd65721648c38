// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/geometry.h"

#include <algorithm>

namespace ct380::sim::geometry {

// Computes lengths, directions, rotations, arc sweeps, ellipse points and bounding boxes on plain
// values, with no shared state. Directions and sweeps go through NormalizeAngle, which brings them
// within one turn, and the extent of a curve comes from adding sampled points to a Box.
double Length(Point2 v)
{
    return std::hypot(v.x, v.y);
}

double Distance(Point2 a, Point2 b)
{
    return Length(b - a);
}

double Direction(Point2 v)
{
    if (v.x == 0.0 && v.y == 0.0)
        return 0.0;
    return NormalizeAngle(std::atan2(v.y, v.x));
}

double NormalizeAngle(double angle)
{
    double a = std::fmod(angle, TwoPi);
    // fmod keeps the sign of its first argument: -pi/2 stays -pi/2 and becomes 3pi/2 here.
    if (a < 0.0)
        a += TwoPi;
    // fmod of a value just below a multiple of 2pi can round up to 2pi itself.
    return a >= TwoPi ? 0.0 : a;
}

Point2 Polar(Point2 centre, double radius, double angle)
{
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

Point2 Rotate(Point2 v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Point2 Midpoint(Point2 a, Point2 b)
{
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

double SweepBetween(double from, double to, double direction)
{
    if (direction >= 0.0) {
        const double sweep = NormalizeAngle(to - from);
        return sweep == 0.0 ? TwoPi : sweep;
    }
    // Swapping the operands measures the clockwise way as a positive angle, negated on return.
    // From 0 to pi/2 this is NormalizeAngle(-pi/2) = 3pi/2, so the sweep is -3pi/2.
    const double sweep = NormalizeAngle(from - to);
    return sweep == 0.0 ? -TwoPi : -sweep;
}

Point2 EllipsePoint(Point2 centre, double primary, double secondary, double rotation, double phi)
{
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    // Distance from the centre to the curve along the ray. With primary 2 and secondary 1, phi 0
    // gives 2 / hypot(1, 0) = 2 and phi pi/2 gives 2 / hypot(0, 2) = 1.
    const double r = primary * secondary / std::hypot(secondary * c, primary * s);
    return centre + Rotate({r * c, r * s}, rotation);
}

double EllipsePolarAngle(Point2 centre, double rotation, Point2 p)
{
    return Direction(Rotate(p - centre, -rotation));
}

void Box::Add(Point2 p)
{
    if (empty) {
        x1 = x2 = p.x;
        y1 = y2 = p.y;
        empty = false;
        return;
    }
    x1 = std::min(x1, p.x);
    y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x);
    y2 = std::max(y2, p.y);
}

void Box::Add(const Box& other)
{
    // The zero corners of an empty box are no real points; adding them would stretch this box to
    // the origin.
    if (other.empty)
        return;
    Add(Point2{other.x1, other.y1});
    Add(Point2{other.x2, other.y2});
}

Box SampledExtent(const std::function<Point2(double)>& pointAt, double from, double sweep)
{
    constexpr int Steps = 64;
    Box box;
    // Both ends count, so 65 points are taken. An extreme between two samples is missed by little:
    // on a full circle, by at most about 0.12% of the radius.
    for (int i = 0; i <= Steps; ++i)
        box.Add(pointAt(from + sweep * i / Steps));
    return box;
}

} // namespace ct380::sim::geometry
