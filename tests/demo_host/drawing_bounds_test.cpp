// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// What the canvas makes of a curve, a cloud or a stroke is bounded by what the view can show,
// whatever the size of the object and whatever numbers it holds.

#include "pfd-host/clipping.h"
#include "pfd-host/object_outline.h"
#include "pfd-host/symbol_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ct380::testing {
namespace {

using pfd::Polyline;
using sim::geometry::Box;
using sim::geometry::Point2;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Huge = std::numeric_limits<double>::max();

Polyline Rectangle(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
}

bool Inside(const Box& box, Point2 p)
{
    return p.x >= box.x1 && p.x <= box.x2 && p.y >= box.y1 && p.y <= box.y2;
}

TEST(ChordsAlongTest, StaysWithinItsBoundsForEveryValue)
{
    struct Case {
        double length;
        double chord;
        int expected;
    };
    const Case cases[] = {
        {1.0, 0.1, 12},   {10.0, 0.1, 100},  {1e4, 1e-9, 4096}, {1e300, 1e-300, 4096},
        {Inf, 0.1, 4096}, {1.0, 0.0, 4096},  {NaN, 0.1, 12},    {1.0, NaN, 12},
        {1.0, -0.1, 12},  {-10.0, 0.1, 100}, {1.0, Inf, 12},    {Inf, Inf, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " / " << c.chord);
        EXPECT_EQ(pfd::ChordsAlong(c.length, c.chord, 12), c.expected);
    }
}

// The bulges of a cloud that can be seen are the very ones of the whole cloud.
TEST(CloudTest, DrawsInViewTheBulgesOfTheWholeCloud)
{
    const Polyline outline = Rectangle(0.0, 0.0, 0.2, 0.1);
    const Box view{0.05, -0.01, 0.08, 0.01, false};
    const Polyline whole = pfd::Cloud(outline, 0.004, 0.0005);
    const Polyline seen = pfd::Cloud(outline, 0.004, 0.0005, view);
    EXPECT_LT(seen.size(), whole.size() / 4);
    int inView = 0;
    for (const Point2 p : whole) {
        if (!Inside(view, p))
            continue;
        ++inView;
        const bool drawn = std::any_of(seen.begin(), seen.end(), [p](Point2 q) {
            return sim::geometry::Distance(p, q) < 1e-12;
        });
        EXPECT_TRUE(drawn) << p.x << ", " << p.y;
    }
    EXPECT_GT(inView, 20);
}

// A cloud around a rectangle of any size, seen through a view of about a thousand pixels at
// several scales, makes a bounded number of points; broken numbers give the outline back.
TEST(CloudTest, MakesABoundedNumberOfPointsForAnySizeOrValue)
{
    struct Case {
        const char* name;
        Polyline outline;
        double bump;
    };
    const Case cases[] = {
        {"10 km wide", Rectangle(0.0, 0.0, 1e4, 0.05), 0.004},
        {"1e300 wide", Rectangle(0.0, 0.0, 1e300, 0.05), 0.004},
        {"the widest double", Rectangle(-Huge, -Huge, Huge, Huge), 0.004},
        {"a point at infinity", Rectangle(0.0, 0.0, Inf, 0.05), 0.004},
        {"a NaN corner", Rectangle(0.0, 0.0, NaN, 0.05), 0.004},
        {"a bump of NaN", Rectangle(0.0, 0.0, 1e4, 0.05), NaN},
        {"a bump of infinity", Rectangle(0.0, 0.0, 1e4, 0.05), Inf},
        {"a bump below the smallest normal", Rectangle(0.0, 0.0, 1e4, 0.05), 1e-320},
        {"a negative bump", Rectangle(0.0, 0.0, 1e4, 0.05), -0.004},
    };
    // Pixels per metre, from the farthest zoom out to the nearest zoom in.
    const double scales[] = {20.0, 1e3, 2e6};
    for (const auto& c : cases) {
        for (const double scale : scales) {
            SCOPED_TRACE(::testing::Message() << c.name << " at " << scale << " px/m");
            const double chord = 3.0 / scale;
            const Box view{0.0, 0.0, 1000.0 / scale, 700.0 / scale, false};
            const Polyline cloud = pfd::Cloud(c.outline, c.bump, chord, view);
            EXPECT_LE(cloud.size(), 20'000u);
            EXPECT_GE(cloud.size(), 2u);
        }
    }
}

TEST(ClipStrokeTest, KeepsThePiecesInTheBoxAndWhereTheyStartAlongTheStroke)
{
    const Box box{0.0, 0.0, 100.0, 100.0, false};
    // A line a billion pixels long across the box: one short piece, a long way along.
    const auto across = pfd::ClipStroke({{-1e9, 50.0}, {1e9, 50.0}}, box);
    ASSERT_EQ(across.size(), 1u);
    EXPECT_EQ(across[0].points, (Polyline{{0.0, 50.0}, {100.0, 50.0}}));
    EXPECT_DOUBLE_EQ(across[0].startsAt, 1e9);

    // Out and back in: two pieces; the way outside still counts along the stroke.
    const auto twice =
        pfd::ClipStroke({{10.0, 10.0}, {10.0, 150.0}, {20.0, 150.0}, {20.0, 10.0}}, box);
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0].points, (Polyline{{10.0, 10.0}, {10.0, 100.0}}));
    EXPECT_EQ(twice[1].points, (Polyline{{20.0, 100.0}, {20.0, 10.0}}));
    EXPECT_DOUBLE_EQ(twice[1].startsAt, 140.0 + 10.0 + 50.0);

    // Segments with a point that is not finite are left out, the rest kept.
    const auto broken =
        pfd::ClipStroke({{10.0, 10.0}, {NaN, 20.0}, {30.0, 30.0}, {40.0, 40.0}}, box);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0].points, (Polyline{{30.0, 30.0}, {40.0, 40.0}}));

    EXPECT_TRUE(pfd::ClipStroke({{200.0, 200.0}, {300.0, 300.0}}, box).empty());
}

} // namespace
} // namespace ct380::testing
