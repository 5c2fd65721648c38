// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_arc.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_ellipse.h"
#include "sim/engine/sim_elliptical_arc.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <nlohmann/json.hpp>

#include <functional>

namespace ct380::sim {
namespace {

using ct380::testing::RaisesComError;

using geometry::Pi;
// Checks what happens to a drawing object when its geometry is written: which values stay put and
// which follow. Rows in Rules and Refusals each build an object and write to it through the
// general DrawingObject interface; a loop then runs the row's own check, or expects an error and
// an unchanged state. Two more tests cover members that a kind of object lacks and text box widths
// under each lock. Angles are in radians and positive from the x axis towards the y axis; computed
// readings are compared within this tolerance.
constexpr double Tolerance = 1e-12;

struct Point {
    double x;
    double y;
};

void ExpectPoint(const Point& expected, double x, double y)
{
    EXPECT_NEAR(x, expected.x, Tolerance);
    EXPECT_NEAR(y, expected.y, Tolerance);
}

// The object model hands out points through two reference arguments. This helper and the two below
// turn them into a value, so that a rule can compare a point in one expression.
Point StartOf(const DrawingObject& o)
{
    Point p{};
    o.GetStartPoint(p.x, p.y);
    return p;
}

Point EndOf(const DrawingObject& o)
{
    Point p{};
    o.GetEndPoint(p.x, p.y);
    return p;
}

Point CentreOf(const DrawingObject& o)
{
    Point p{};
    o.GetCenterPoint(p.x, p.y);
    return p;
}

// The expected point comes first; swapping the arguments would still pass or fail alike but would
// mislabel the values in a failure message.
void ExpectAt(const Point& expected, const Point& actual)
{
    ExpectPoint(expected, actual.x, actual.y);
}

// One documented rule: an object, the writes, and what the object then reads.
struct Rule {
    // Printed through SCOPED_TRACE, so a failure inside the shared loop can be traced to its row.
    const char* name;
    // Takes the drawing and builds a new object, so that no row sees the writes of another.
    std::function<std::shared_ptr<SimDrawingObject>(SimDrawing&)> make;
    // May be empty, in which case the check reads what the constructor arguments alone produce.
    std::function<void(DrawingObject&)> write;
    std::function<void(const DrawingObject&)> check;
};

// The 3-4-5 triangle gives a length of exactly 5, so scaled ends are whole numbers: length 10 ends
// at (6, 8).
std::shared_ptr<SimDrawingObject> Line345(SimDrawing& d)
{
    return d.Add<SimLine>(geometry::Point2{0, 0}, geometry::Point2{3, 4});
}

// Runs from (2, 0) to (0, 2) around the origin.
std::shared_ptr<SimDrawingObject> QuarterArc(SimDrawing& d)
{
    return d.Add<SimArc>(geometry::Point2{0, 0}, 2.0, 0.0, Pi / 2);
}

// A negative sweep runs clockwise, here from (2, 0) to (0, -2).
std::shared_ptr<SimDrawingObject> ClockwiseArc(SimDrawing& d)
{
    return d.Add<SimArc>(geometry::Point2{0, 0}, 2.0, 0.0, -Pi / 2);
}

// Semi-axes 4 and 2, no rotation, start angle 0 and a quarter-turn sweep: from (4, 0) to (0, 2).
std::shared_ptr<SimDrawingObject> EllipseArc(SimDrawing& d)
{
    return d.Add<SimEllipticalArc>(geometry::Point2{0, 0}, 4.0, 2.0, 0.0, 0.0, Pi / 2);
}

const Rule Rules[] = {
    {"LineStartPointMovesOnlyTheStart", Line345, [](DrawingObject& o) { o.SetStartPoint(1, 1); },
     [](const DrawingObject& o) {
         ExpectAt({1, 1}, StartOf(o));
         ExpectAt({3, 4}, EndOf(o));
     }},
    {"LineEndPointMovesOnlyTheEnd", Line345, [](DrawingObject& o) { o.SetEndPoint(-3, 0); },
     [](const DrawingObject& o) {
         ExpectAt({0, 0}, StartOf(o));
         ExpectAt({-3, 0}, EndOf(o));
         // Angle and length follow from the two ends: from (0, 0) to (-3, 0) they read Pi and 3.
         EXPECT_NEAR(o.Angle(), Pi, Tolerance);
         EXPECT_NEAR(o.Length(), 3, Tolerance);
     }},
    {"LineAngleKeepsStartAndLength", Line345, [](DrawingObject& o) { o.SetAngle(Pi / 2); },
     [](const DrawingObject& o) {
         ExpectAt({0, 0}, StartOf(o));
         ExpectAt({0, 5}, EndOf(o));
         EXPECT_NEAR(o.Length(), 5, Tolerance);
     }},
    {"LineLengthKeepsStartAndAngle", Line345, [](DrawingObject& o) { o.SetLength(10); },
     [](const DrawingObject& o) {
         ExpectAt({0, 0}, StartOf(o));
         ExpectAt({6, 8}, EndOf(o));
     }},
    {"LineEndPointThenLengthLengthensAlongTheNewEnd", Line345,
     [](DrawingObject& o) {
         // The order matters. The new end first turns the line upright, so length 2 then ends at
         // (0, 2); along the old direction it would have ended at (1.2, 1.6).
         o.SetEndPoint(0, 4);
         o.SetLength(2);
     },
     [](const DrawingObject& o) {
         ExpectAt({0, 2}, EndOf(o));
     }},
    {"NegativeAngleReadsBackInOneTurn", Line345, [](DrawingObject& o) { o.SetAngle(-Pi / 2); },
     [](const DrawingObject& o) {
         // Angles read back within 0 to 2 Pi, so -Pi / 2 becomes 3 Pi / 2 while the end still
         // points down.
         EXPECT_NEAR(o.Angle(), 3 * Pi / 2, Tolerance);
         ExpectAt({0, -5}, EndOf(o));
     }},
    {"ZeroLengthLineKeepsItsAngle", Line345,
     [](DrawingObject& o) {
         o.SetAngle(Pi / 2);
         // At length 0 both ends coincide and no direction can be worked out from them. The line
         // has to remember its angle, or the next length would not grow upwards to (0, 2).
         o.SetLength(0);
         o.SetLength(2);
     },
     [](const DrawingObject& o) {
         EXPECT_NEAR(o.Angle(), Pi / 2, Tolerance);
         ExpectAt({0, 2}, EndOf(o));
     }},
    {"CircleRadiusKeepsTheCentre",
     [](SimDrawing& d) {
         return d.Add<SimCircle>(geometry::Point2{1, 2}, 3.0);
     },
     [](DrawingObject& o) { o.SetRadius(5); },
     [](const DrawingObject& o) {
         ExpectAt({1, 2}, CentreOf(o));
         EXPECT_EQ(o.Radius(), 5);
     }},
    {"CircleCentreKeepsTheRadius",
     [](SimDrawing& d) {
         return d.Add<SimCircle>(geometry::Point2{1, 2}, 3.0);
     },
     [](DrawingObject& o) { o.SetCenterPoint(-4, 4); },
     [](const DrawingObject& o) {
         ExpectAt({-4, 4}, CentreOf(o));
         EXPECT_EQ(o.Radius(), 3);
     }},
    {"ArcReadsItsEndsFromItsAngles", QuarterArc, [](DrawingObject&) {},
     [](const DrawingObject& o) {
         ExpectAt({2, 0}, StartOf(o));
         ExpectAt({0, 2}, EndOf(o));
     }},
    {"ArcStartPointKeepsCentreRadiusAndEnd", QuarterArc,
     [](DrawingObject& o) { o.SetStartPoint(0, -5); },
     [](const DrawingObject& o) {
         // Only the direction of the written point counts: (0, -5) lies straight below the centre,
         // and the start lands there at the unchanged radius 2.
         ExpectAt({0, -2}, StartOf(o));
         ExpectAt({0, 2}, EndOf(o));
         ExpectAt({0, 0}, CentreOf(o));
         EXPECT_NEAR(o.Radius(), 2, Tolerance);
         EXPECT_NEAR(o.StartAngle(), 3 * Pi / 2, Tolerance);
         // The end stays at Pi / 2 while the start moves to 3 Pi / 2, so the sweep grows from a
         // quarter turn to a half turn.
         EXPECT_NEAR(o.SweepAngle(), Pi, Tolerance);
     }},
    {"ArcEndPointKeepsCentreRadiusAndStart", QuarterArc,
     [](DrawingObject& o) { o.SetEndPoint(-1, 0); },
     [](const DrawingObject& o) {
         ExpectAt({2, 0}, StartOf(o));
         // The point (-1, 0) lies inside the arc's circle and is carried outwards to radius 2.
         ExpectAt({-2, 0}, EndOf(o));
         EXPECT_NEAR(o.SweepAngle(), Pi, Tolerance);
     }},
    {"ArcStartPointThenSweepKeepsTheNewStart", QuarterArc,
     [](DrawingObject& o) {
         // Moving the start keeps the end, which changes the sweep; the sweep written next then
         // keeps the new start. From Pi a quarter turn ends at (0, -2). In the reverse order the
         // end would have stayed at (0, 2).
         o.SetStartPoint(-3, 0);
         o.SetSweepAngle(Pi / 2);
     },
     [](const DrawingObject& o) {
         ExpectAt({-2, 0}, StartOf(o));
         ExpectAt({0, -2}, EndOf(o));
         EXPECT_NEAR(o.StartAngle(), Pi, Tolerance);
     }},
    {"ClockwiseArcEndPointKeepsItsDirection", ClockwiseArc,
     [](DrawingObject& o) { o.SetEndPoint(-2, 0); },
     [](const DrawingObject& o) { EXPECT_NEAR(o.SweepAngle(), -Pi, Tolerance); }},
    {"ArcStartAngleTurnsTheArc", QuarterArc, [](DrawingObject& o) { o.SetStartAngle(Pi); },
     [](const DrawingObject& o) {
         // Unlike a written start point, a written start angle keeps the sweep and carries the end
         // along, so the whole arc turns.
         EXPECT_NEAR(o.SweepAngle(), Pi / 2, Tolerance);
         ExpectAt({-2, 0}, StartOf(o));
         ExpectAt({0, -2}, EndOf(o));
     }},
    {"ArcSweepKeepsTheStart", QuarterArc, [](DrawingObject& o) { o.SetSweepAngle(-Pi / 2); },
     [](const DrawingObject& o) {
         ExpectAt({2, 0}, StartOf(o));
         // Changing the sign of the sweep runs the arc the other way from the same start, which
         // takes the end from (0, 2) to (0, -2).
         ExpectAt({0, -2}, EndOf(o));
     }},
    {"ArcRadiusKeepsCentreAndAngles", QuarterArc, [](DrawingObject& o) { o.SetRadius(3); },
     [](const DrawingObject& o) {
         ExpectAt({3, 0}, StartOf(o));
         ExpectAt({0, 3}, EndOf(o));
     }},
    {"ArcCentreMovesTheWholeArc", QuarterArc, [](DrawingObject& o) { o.SetCenterPoint(1, 1); },
     [](const DrawingObject& o) {
         ExpectAt({3, 1}, StartOf(o));
         ExpectAt({1, 3}, EndOf(o));
     }},
    {"EllipseSemiAxisKeepsCentreAndRotation",
     [](SimDrawing& d) {
         return d.Add<SimEllipse>(geometry::Point2{1, 1}, 4.0, 2.0, 0.5);
     },
     [](DrawingObject& o) {
         // The major radius may end up smaller than the minor one. The two are not swapped and the
         // rotation is not adjusted, so 1 and 3 read back as written.
         o.SetMajorRadius(1);
         o.SetMinorRadius(3);
     },
     [](const DrawingObject& o) {
         ExpectAt({1, 1}, CentreOf(o));
         EXPECT_EQ(o.MajorRadius(), 1);
         EXPECT_EQ(o.MinorRadius(), 3);
         EXPECT_NEAR(o.RotationAngle(), 0.5, Tolerance);
     }},
    {"EllipticalArcReadsPolarAnglesFromThePrimaryAxis", EllipseArc, [](DrawingObject&) {},
     [](const DrawingObject& o) {
         ExpectAt({4, 0}, StartOf(o));
         ExpectAt({0, 2}, EndOf(o));
     }},
    {"EllipticalArcStartPointGoesWhereItsRayMeetsTheEllipse", EllipseArc,
     [](DrawingObject& o) { o.SetStartPoint(0, -10); },
     [](const DrawingObject& o) {
         // The ray from the centre through (0, -10) meets the ellipse at (0, -2), where the
         // semi-axis is 2. The written distance does not stretch the ellipse.
         ExpectAt({0, -2}, StartOf(o));
         ExpectAt({0, 2}, EndOf(o));
         EXPECT_NEAR(o.SweepAngle(), Pi, Tolerance);
         EXPECT_EQ(o.MajorRadius(), 4);
     }},
    {"EllipticalArcTurnsWithItsEllipse", EllipseArc,
     [](DrawingObject& o) { o.SetRotationAngle(Pi / 2); },
     [](const DrawingObject& o) {
         ExpectAt({0, 4}, StartOf(o));
         ExpectAt({-2, 0}, EndOf(o));
         // The start angle is measured from the ellipse's own major axis, so it still reads 0
         // after a quarter turn has carried the start from (4, 0) to (0, 4).
         EXPECT_NEAR(o.StartAngle(), 0, Tolerance);
     }},
    {"RectangleSizeAndAngleKeepTheCentre",
     [](SimDrawing& d) {
         return d.Add<SimRectangle>(geometry::Point2{5, 5}, 2.0, 1.0, 0.0);
     },
     [](DrawingObject& o) {
         o.SetWidth(4);
         o.SetHeight(3);
         o.SetAngle(Pi / 2);
     },
     [](const DrawingObject& o) {
         ExpectAt({5, 5}, CentreOf(o));
         // Width and height belong to the rectangle's own axes, so a quarter turn does not
         // exchange them.
         EXPECT_EQ(o.Width(), 4);
         EXPECT_EQ(o.Height(), 3);
         EXPECT_NEAR(o.Angle(), Pi / 2, Tolerance);
     }},
    {"SymbolPlacementIsWrittenValueByValue",
     [](SimDrawing& d) { return d.Add<SimSymbol>(QStringLiteral("Pump"), geometry::Point2{}); },
     [](DrawingObject& o) {
         // Three separate writes, none of which may disturb the values set before it.
         o.SetOrigin(2, 3);
         o.SetAngle(Pi);
         o.SetScaleFactor(2.5);
     },
     [](const DrawingObject& o) {
         Point p{};
         o.GetOrigin(p.x, p.y);
         ExpectAt({2, 3}, p);
         EXPECT_NEAR(o.Angle(), Pi, Tolerance);
         EXPECT_EQ(o.ScaleFactor(), 2.5);
     }},
};

class GeometryRulesTest : public testing::EngineFixture {};

TEST_F(GeometryRulesTest, EachDocumentedRuleHolds)
{
    for (const auto& rule : Rules) {
        SCOPED_TRACE(rule.name);
        // Objects from earlier rows stay in the same drawing, so a rule must not count on the
        // drawing being empty.
        auto object = rule.make(drawing());
        rule.write(*object);
        rule.check(*object);
    }
}

// Has no check of its own, because the outcome is the same for each row: an invalid value error
// and an unchanged object.
struct Refusal {
    const char* name;
    std::function<std::shared_ptr<SimDrawingObject>(SimDrawing&)> make;
    std::function<void(DrawingObject&)> write;
};

// Some limits depend on geometry: a sweep of 7 is more than a full turn, about 6.283, and a point
// on an arc's centre gives no direction to take an angle from.
const Refusal Refusals[] = {
    {"NegativeLength", Line345, [](DrawingObject& o) { o.SetLength(-1); }},
    {"UndefinedAngle", Line345, [](DrawingObject& o) { o.SetAngle(std::nan("")); }},
    {"InfinitePoint", Line345, [](DrawingObject& o) { o.SetEndPoint(INFINITY, 0); }},
    {"ZeroRadius", [](SimDrawing& d) { return d.Add<SimCircle>(geometry::Point2{}, 1.0); },
     [](DrawingObject& o) { o.SetRadius(0); }},
    {"ZeroSweep", QuarterArc, [](DrawingObject& o) { o.SetSweepAngle(0); }},
    {"SweepBeyondAFullTurn", QuarterArc, [](DrawingObject& o) { o.SetSweepAngle(7); }},
    {"ArcPointOnTheCentre", QuarterArc, [](DrawingObject& o) { o.SetStartPoint(0, 0); }},
    {"NegativeSemiAxis", EllipseArc, [](DrawingObject& o) { o.SetMinorRadius(-2); }},
    {"ZeroRectangleWidth",
     [](SimDrawing& d) { return d.Add<SimRectangle>(geometry::Point2{}, 1.0, 1.0, 0.0); },
     [](DrawingObject& o) { o.SetWidth(0); }},
    // Values a diagram file could not carry back (at most 1e9 either way), written or reached.
    {"CoordinatePastTheLargestValue", Line345, [](DrawingObject& o) { o.SetEndPoint(2e9, 0); }},
    {"LineLengthReachingPastTheLargestValue",
     [](SimDrawing& d) {
         // The written length 2e8 is in range by itself, but from 9e8 the end would reach 1.1e9,
         // so the result has to be checked as well as the input.
         return d.Add<SimLine>(geometry::Point2{9e8, 0}, geometry::Point2{9e8 + 1, 0});
     },
     [](DrawingObject& o) { o.SetLength(2e8); }},
    {"LineTurnedPastTheLargestValue",
     [](SimDrawing& d) {
         // Both ends are in range and the line runs towards the origin; turned to angle 0 it would
         // run from 9e8 to 1.8e9.
         return d.Add<SimLine>(geometry::Point2{9e8, 0}, geometry::Point2{0, 0});
     },
     [](DrawingObject& o) { o.SetAngle(0); }},
    {"RadiusPastTheLargestValue", QuarterArc, [](DrawingObject& o) { o.SetRadius(1e10); }},
    {"SemiAxisPastTheLargestValue", EllipseArc, [](DrawingObject& o) { o.SetMajorRadius(1e308); }},
    {"TextBoxOriginPastTheLargestValue",
     [](SimDrawing& d) { return d.Add<SimTextBox>(geometry::Point2{}, QStringLiteral("Feed")); },
     [](DrawingObject& o) { o.SetOrigin(-1e10, 0, text_origin_mode::KeepZ); }},
};

TEST_F(GeometryRulesTest, ImpossibleValuesAreRefusedAndChangeNothing)
{
    for (const auto& refusal : Refusals) {
        SCOPED_TRACE(refusal.name);
        auto object = refusal.make(drawing());
        nlohmann::json before;
        object->WriteState(before);
        EXPECT_THAT([&] { refusal.write(*object); },
                    RaisesComError(error_number::InvalidPropertyValue));
        nlohmann::json after;
        object->WriteState(after);
        // Comparing the whole written state catches a setter that stores part of a value before it
        // raises the error.
        EXPECT_EQ(before, after);
    }
}

TEST_F(GeometryRulesTest, MembersTheKindLacksRaise438)
{
    auto circle = drawing().Add<SimCircle>(geometry::Point2{}, 1.0);
    double x = 0;
    double y = 0;
    // Pins the exact error number; the three calls below only require some ComError.
    ASSERT_THAT([&] { circle->GetStartPoint(x, y); }, RaisesComError(error_number::NotSupported));
    EXPECT_THROW(circle->SetLength(1), ComError);
    EXPECT_THROW(circle->Edit(), ComError);
    EXPECT_THROW(circle->ConnectorExtension(), ComError);
}

TEST_F(GeometryRulesTest, TextBoxSizeFollowsItsLocks)
{
    auto box = drawing().Add<SimTextBox>(geometry::Point2{}, QStringLiteral("Feed"));
    // The measured text width serves as the unit for the rest of the test, so no value depends on
    // the font in use.
    const double textWidth = box->BoxWidth();
    EXPECT_GT(textWidth, 0);
    // An exact lock lets the box be narrower than its text, so half the text width reads back.
    box->SetWidthLock(text_box_value::LockExactly);
    box->SetWidth(textWidth / 2);
    EXPECT_DOUBLE_EQ(box->Width(), textWidth / 2);
    // Now the text width is a lower bound: the half width written before is raised to it, while
    // three times the width is kept.
    box->SetWidthLock(text_box_value::LockAtLeast);
    EXPECT_DOUBLE_EQ(box->Width(), textWidth);
    box->SetWidth(textWidth * 3);
    EXPECT_DOUBLE_EQ(box->Width(), textWidth * 3);
    // The automatic lock disregards the tripled width and follows the text again.
    box->SetWidthLock(text_box_value::LockAuto);
    EXPECT_DOUBLE_EQ(box->Width(), textWidth);
    EXPECT_THROW(box->SetWidthLock(3), ComError);
    EXPECT_THROW(box->SetUnits(13), ComError);
    EXPECT_THROW(box->SetFlowDirection(-1), ComError);
    EXPECT_THROW(box->SetVerticalJustification(10), ComError);
}

} // namespace
} // namespace ct380::sim
