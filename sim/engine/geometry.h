// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cmath>
#include <functional>
#include <numbers>

// Plane geometry of the engine's objects, free of Qt so it can be tested and fuzzed on its own.
// Angles are radians, counter-clockwise from the x axis.
namespace ct380::sim::geometry {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double TwoPi = 2.0 * std::numbers::pi;

struct Point2 {
    double x = 0.0;
    double y = 0.0;

    friend Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Point2 operator*(Point2 a, double k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Point2 a, Point2 b) = default;
};

double Length(Point2 v);
double Distance(Point2 a, Point2 b);
// The direction of v in [0, 2pi); 0 for the null vector.
double Direction(Point2 v);
// The same angle in [0, 2pi).
double NormalizeAngle(double angle);
Point2 Polar(Point2 centre, double radius, double angle);
Point2 Rotate(Point2 v, double angle);
Point2 Midpoint(Point2 a, Point2 b);

// The sweep from angle `from` to angle `to` going the way `direction` gives (its sign): in
// (0, 2pi] counter-clockwise, in [-2pi, 0) clockwise. Equal angles give a full turn.
double SweepBetween(double from, double to, double direction);

// A point of an ellipse given by its polar angle `phi`, measured from the primary axis: where the
// ray from the centre at that angle meets the curve.
Point2 EllipsePoint(Point2 centre, double primary, double secondary, double rotation, double phi);
// The polar angle, from the primary axis, of the ray from the centre through p.
double EllipsePolarAngle(Point2 centre, double rotation, Point2 p);

// An axis-aligned box; empty until a point is added.
struct Box {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    bool empty = true;

    void Add(Point2 p);
    void Add(const Box& other);
    double Width() const { return empty ? 0.0 : x2 - x1; }
    double Height() const { return empty ? 0.0 : y2 - y1; }
};

// The extent of a curve given by a point per angle, from `from` over `sweep`, sampled finely
// enough for a view to fit it.
Box SampledExtent(const std::function<Point2(double)>& pointAt, double from, double sweep);

} // namespace ct380::sim::geometry
