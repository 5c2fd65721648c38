// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// The geometry and layout members the properties dialog reads and writes, kind by kind: each
// exists, counts as one call of the fault injector under its own name, and when failed
// changes nothing.
#include "engine_fixture.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_arc.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_ellipse.h"
#include "sim/engine/sim_elliptical_arc.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_point.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/engine/sim_text_box.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace ct380::sim {
namespace {

using ct380::testing::RaisesComError;

using geometry::Pi;
using Object = std::shared_ptr<SimDrawingObject>;

// One row of the tables below: a call, and the name the fault injector must give for it. The name
// is the injector's and not the C++ method's, so reading and writing a property share one, as
// Angle() and SetAngle() do under "Line.Angle".
struct MemberCall {
    std::string member;
    // Takes the base class, so one function such as ReadStart can serve lines, arcs and elliptical
    // arcs alike.
    std::function<void(DrawingObject&)> call;
};

struct KindMembers {
    const char* kind;
    // A factory rather than an object, because every call is tested on an instance of its own in
    // the running test's drawing.
    std::function<Object(SimDrawing&)> make;
    std::vector<MemberCall> calls;
};

// The Read functions wrap getters with output parameters to fit MemberCall. The values read are
// dropped, since the test looks at the call being counted, named and failed, not at its result.
void ReadStart(DrawingObject& o)
{
    double x = 0;
    double y = 0;
    o.GetStartPoint(x, y);
}

void ReadEnd(DrawingObject& o)
{
    double x = 0;
    double y = 0;
    o.GetEndPoint(x, y);
}

void ReadCentre(DrawingObject& o)
{
    double x = 0;
    double y = 0;
    o.GetCenterPoint(x, y);
}

void ReadOrigin(DrawingObject& o)
{
    double x = 0;
    double y = 0;
    double z = 0;
    o.GetOrigin(x, y, z);
}

// What an arc and an elliptical arc share beyond their centre and size.
std::vector<MemberCall> ArcMembers(const std::string& kind, std::vector<MemberCall> calls)
{
    // The kind is put in front of each name, so "Arc" yields "Arc.GetStartPoint" and
    // "EllipticalArc" yields "EllipticalArc.GetStartPoint". StartAngle and SweepAngle appear
    // twice, first as a read and then as a write.
    const MemberCall shared[] = {
        {kind + ".GetStartPoint", ReadStart},
        {kind + ".GetEndPoint", ReadEnd},
        {kind + ".StartAngle", [](DrawingObject& o) { o.StartAngle(); }},
        {kind + ".SweepAngle", [](DrawingObject& o) { o.SweepAngle(); }},
        {kind + ".SetStartPoint", [](DrawingObject& o) { o.SetStartPoint(0, -1); }},
        {kind + ".SetEndPoint", [](DrawingObject& o) { o.SetEndPoint(-1, 0); }},
        {kind + ".StartAngle", [](DrawingObject& o) { o.SetStartAngle(Pi); }},
        {kind + ".SweepAngle", [](DrawingObject& o) { o.SetSweepAngle(-Pi); }},
    };
    // The argument was taken by value, so the shared rows are appended to this function's own
    // list, after the rows special to the kind.
    calls.insert(calls.end(), std::begin(shared), std::end(shared));
    return calls;
}

const std::vector<KindMembers>& Kinds()
{
    // Built once, on first use. The rows hold no object or drawing, so the table can safely
    // outlive a test. When adding a write, choose a value that differs from what the factory sets:
    // writing the same value would leave the state equal even if a failed call had gone through.
    static const std::vector<KindMembers> kinds = {
        {"Point",
         [](SimDrawing& d) -> Object {
             return d.Add<SimPoint>(geometry::Point2{1, 2});
         },
         {
             {"Point.x", [](DrawingObject& o) { o.x(); }},
             {"Point.y", [](DrawingObject& o) { o.y(); }},
             {"Point.SetPoint", [](DrawingObject& o) { o.SetPoint(3, 4); }},
         }},
        {"Line",
         [](SimDrawing& d) -> Object {
             // From (0, 0) to (3, 4) the line is 5 long at an angle of about 0.93, so the writes
             // of length 7 and angle Pi below are both real changes.
             return d.Add<SimLine>(geometry::Point2{0, 0}, geometry::Point2{3, 4});
         },
         {
             {"Line.GetStartPoint", ReadStart},
             {"Line.GetEndPoint", ReadEnd},
             {"Line.Angle", [](DrawingObject& o) { o.Angle(); }},
             {"Line.Length", [](DrawingObject& o) { o.Length(); }},
             {"Line.SetStartPoint", [](DrawingObject& o) { o.SetStartPoint(1, 1); }},
             {"Line.SetEndPoint", [](DrawingObject& o) { o.SetEndPoint(2, 2); }},
             {"Line.Angle", [](DrawingObject& o) { o.SetAngle(Pi); }},
             {"Line.Length", [](DrawingObject& o) { o.SetLength(7); }},
         }},
        {"Circle",
         [](SimDrawing& d) -> Object {
             return d.Add<SimCircle>(geometry::Point2{1, 1}, 2.0);
         },
         {
             {"Circle.GetCenterPoint", ReadCentre},
             {"Circle.Radius", [](DrawingObject& o) { o.Radius(); }},
             {"Circle.SetCenterPoint", [](DrawingObject& o) { o.SetCenterPoint(5, 5); }},
             {"Circle.Radius", [](DrawingObject& o) { o.SetRadius(4); }},
         }},
        {"Arc",
         [](SimDrawing& d) -> Object {
             // The start angle is 0 and the last argument Pi / 2, so the start angle of Pi and the
             // sweep of -Pi written by ArcMembers both differ from the initial state.
             return d.Add<SimArc>(geometry::Point2{0, 0}, 2.0, 0.0, Pi / 2);
         },
         ArcMembers("Arc",
                    {
                        {"Arc.GetCenterPoint", ReadCentre},
                        {"Arc.SetCenterPoint", [](DrawingObject& o) { o.SetCenterPoint(1, 1); }},
                    })},
        {"Ellipse",
         [](SimDrawing& d) -> Object {
             return d.Add<SimEllipse>(geometry::Point2{0, 0}, 4.0, 2.0, 0.0);
         },
         {
             {"Ellipse.GetCenterPoint", ReadCentre},
             {"Ellipse.MajorRadius", [](DrawingObject& o) { o.MajorRadius(); }},
             {"Ellipse.MinorRadius", [](DrawingObject& o) { o.MinorRadius(); }},
             {"Ellipse.RotationAngle", [](DrawingObject& o) { o.RotationAngle(); }},
             {"Ellipse.SetCenterPoint", [](DrawingObject& o) { o.SetCenterPoint(1, 1); }},
             {"Ellipse.MajorRadius", [](DrawingObject& o) { o.SetMajorRadius(5); }},
             {"Ellipse.MinorRadius", [](DrawingObject& o) { o.SetMinorRadius(3); }},
             {"Ellipse.RotationAngle", [](DrawingObject& o) { o.SetRotationAngle(Pi / 4); }},
         }},
        {"EllipticalArc",
         [](SimDrawing& d) -> Object {
             // The centre, radii and rotation are expected under "Ellipse." even for this kind,
             // while the members added by ArcMembers carry "EllipticalArc.". The prefixes have to
             // match what the injector reports, so do not make them uniform here.
             return d.Add<SimEllipticalArc>(geometry::Point2{0, 0}, 4.0, 2.0, 0.0, 0.0, Pi / 2);
         },
         ArcMembers(
             "EllipticalArc",
             {
                 {"Ellipse.GetCenterPoint", ReadCentre},
                 {"Ellipse.MajorRadius", [](DrawingObject& o) { o.SetMajorRadius(5); }},
                 {"Ellipse.MinorRadius", [](DrawingObject& o) { o.SetMinorRadius(3); }},
                 {"Ellipse.RotationAngle", [](DrawingObject& o) { o.SetRotationAngle(Pi / 4); }},
             })},
        {"Rectangle",
         [](SimDrawing& d) -> Object {
             // The sizes 2 and 1 differ from both the height of 3 and the width of 4 written
             // below, so either write shows in the state.
             return d.Add<SimRectangle>(geometry::Point2{5, 5}, 2.0, 1.0, 0.0);
         },
         {
             {"Rectangle.GetCenterPoint", ReadCentre},
             {"Rectangle.Height", [](DrawingObject& o) { o.Height(); }},
             {"Rectangle.Width", [](DrawingObject& o) { o.Width(); }},
             {"Rectangle.Angle", [](DrawingObject& o) { o.Angle(); }},
             {"Rectangle.SetCenterPoint", [](DrawingObject& o) { o.SetCenterPoint(1, 1); }},
             {"Rectangle.Height", [](DrawingObject& o) { o.SetHeight(3); }},
             {"Rectangle.Width", [](DrawingObject& o) { o.SetWidth(4); }},
             {"Rectangle.Angle", [](DrawingObject& o) { o.SetAngle(Pi / 2); }},
         }},
        {"TextBox",
         [](SimDrawing& d) -> Object {
             // Each row below gets a new text box, so the order of the rows carries no meaning:
             // the width is written under the box's initial lock, not under the lock set one row
             // earlier. The values written must be ones the engine accepts, because each call is
             // repeated without a fault and must then not throw.
             return d.Add<SimTextBox>(geometry::Point2{1, 1}, QStringLiteral("Feed"));
         },
         {
             {"TextBox.GetOrigin", ReadOrigin},
             {"TextBox.RotationAngle", [](DrawingObject& o) { o.RotationAngle(); }},
             {"TextBox.Width", [](DrawingObject& o) { o.Width(); }},
             {"TextBox.WidthLock", [](DrawingObject& o) { o.WidthLock(); }},
             {"TextBox.Height", [](DrawingObject& o) { o.Height(); }},
             {"TextBox.HeightLock", [](DrawingObject& o) { o.HeightLock(); }},
             {"TextBox.FlowOrientation", [](DrawingObject& o) { o.FlowOrientation(); }},
             {"TextBox.Units", [](DrawingObject& o) { o.Units(); }},
             {"TextBox.FlowDirection", [](DrawingObject& o) { o.FlowDirection(); }},
             {"TextBox.TopMargin", [](DrawingObject& o) { o.TopMargin(); }},
             {"TextBox.BottomMargin", [](DrawingObject& o) { o.BottomMargin(); }},
             {"TextBox.LeftMargin", [](DrawingObject& o) { o.LeftMargin(); }},
             {"TextBox.RightMargin", [](DrawingObject& o) { o.RightMargin(); }},
             {"TextBox.HorizontalJustification",
              [](DrawingObject& o) { o.HorizontalJustification(); }},
             {"TextBox.VerticalJustification", [](DrawingObject& o) { o.VerticalJustification(); }},
             {"TextBox.TextBoxAlignment", [](DrawingObject& o) { o.TextBoxAlignment(); }},
             {"TextBox.Edit", [](DrawingObject& o) { o.Edit(); }},
             {"TextBox.SetOrigin",
              [](DrawingObject& o) { o.SetOrigin(2, 3, text_origin_mode::KeepZ); }},
             {"TextBox.RotationAngle", [](DrawingObject& o) { o.SetRotationAngle(Pi); }},
             {"TextBox.WidthLock",
              [](DrawingObject& o) { o.SetWidthLock(text_box_value::LockExactly); }},
             {"TextBox.Width", [](DrawingObject& o) { o.SetWidth(0.5); }},
             {"TextBox.HeightLock",
              [](DrawingObject& o) { o.SetHeightLock(text_box_value::LockAtLeast); }},
             {"TextBox.Height", [](DrawingObject& o) { o.SetHeight(0.5); }},
             {"TextBox.FlowOrientation",
              [](DrawingObject& o) { o.SetFlowOrientation(text_box_value::FlowVertical); }},
             {"TextBox.FlowDirection",
              [](DrawingObject& o) { o.SetFlowDirection(text_box_value::FlowRightToLeft); }},
             {"TextBox.Units", [](DrawingObject& o) { o.SetUnits(text_box_value::UnitsWorld); }},
             {"TextBox.TopMargin", [](DrawingObject& o) { o.SetTopMargin(0.001); }},
             {"TextBox.BottomMargin", [](DrawingObject& o) { o.SetBottomMargin(0.001); }},
             {"TextBox.LeftMargin", [](DrawingObject& o) { o.SetLeftMargin(0.001); }},
             {"TextBox.RightMargin", [](DrawingObject& o) { o.SetRightMargin(0.001); }},
             {"TextBox.HorizontalJustification",
              [](DrawingObject& o) { o.SetHorizontalJustification(5); }},
             {"TextBox.VerticalJustification",
              [](DrawingObject& o) { o.SetVerticalJustification(9); }},
             {"TextBox.TextBoxAlignment", [](DrawingObject& o) { o.SetTextBoxAlignment(3); }},
         }},
    };
    return kinds;
}

class DialogMembersTest : public testing::EngineFixture {};

// Runs every row twice on one new object. The first run has its first counted call failed and must
// raise the error, name the member and leave the state as it was; the second must succeed and
// count as exactly one call.
TEST_F(DialogMembersTest, EachMemberIsOneFaultableCallThatChangesNothingWhenFailed)
{
    for (const auto& kind : Kinds()) {
        for (const auto& call : kind.calls) {
            SCOPED_TRACE(call.member);
            Object object;
            {
                // Building the object may itself make counted calls, so the injector is paused
                // until the end of this block. The pause has to end before Arm, or the call under
                // test would not be failed.
                FaultInjectionPause pause;
                object = kind.make(drawing());
            }
            nlohmann::json before;
            // The whole state is compared, not just the member written, so a side effect on
            // another property is noticed too.
            object->WriteState(before);
            FaultInjector::Arm(1);
            EXPECT_THAT([&] { call.call(*object); },
                        RaisesComError(error_number::ApplicationDefined));
            // Shows that the failed call was the member itself and not some other counted call
            // made on the way to it.
            EXPECT_EQ(FaultInjector::FiredMember(), call.member);
            nlohmann::json after;
            object->WriteState(after);
            EXPECT_EQ(before, after);
            // Arming starts the count again, and the fault now waits for a second call. A member
            // that counts once passes and leaves Calls() at 1; one that made two counted calls
            // would throw here.
            FaultInjector::Arm(2);
            EXPECT_NO_THROW(call.call(*object));
            EXPECT_EQ(FaultInjector::Calls(), 1);
            // The fault armed for the second call has not fired, so it must be cleared before it
            // can hit the next row or the teardown.
            FaultInjector::Disarm();
        }
    }
}

TEST_F(DialogMembersTest, TheTextEditsParagraphAlignmentIsReadAndWrittenAfterSelectingAll)
{
    auto box = drawing().Add<SimTextBox>(geometry::Point2{}, QStringLiteral("Feed"));
    // Edit() is a counted call of its own, as the table above shows, so it is made before the
    // reset and stays out of the total of 3.
    const auto edit = box->Edit();
    FaultInjector::Reset();
    // The alignment applies to what is selected, so the whole text is selected before it is
    // written or read.
    edit->SetSelect(0, 1, text_select_unit::WholeText);
    edit->SetParagraphAlignment(2);
    EXPECT_EQ(edit->ParagraphAlignment(), 2);
    // One call each for the selection, the write and the read. The check stands before the refused
    // write, which would otherwise be able to add to the count.
    EXPECT_EQ(FaultInjector::Calls(), 3);
    // A list without a selection writes -1, which the engine refuses.
    ASSERT_THAT([&] { edit->SetParagraphAlignment(-1); },
                RaisesComError(error_number::InvalidPropertyValue));
    // The refused -1 must leave the earlier 2 in place.
    EXPECT_EQ(edit->ParagraphAlignment(), 2);
}

// The text box's write-back, as the dialog's OK does it every time: each size is written with
// the lock at "exactly", then the lock chosen. The engine then reads back the size its lock
// gives, and a list without a selection (-1) is refused and keeps the value.
TEST_F(DialogMembersTest, TextBoxSizesPassThroughExactlyToTheChosenLock)
{
    auto box = drawing().Add<SimTextBox>(geometry::Point2{}, QStringLiteral("Feed"));
    // The width the box has on creation, before any lock or size is written; the expected values
    // are multiples of it, so they do not depend on font measurements.
    const double textWidth = box->Width();
    // With a text width of 10, "exactly" keeps a written 5. "At least" reads 10 for a written 5
    // but 20 for a written 20, the larger of the two. "Auto" reads 10 even after 20 was written.
    const struct {
        std::int32_t lock;
        double written;
        double reads;
    } cases[] = {
        {text_box_value::LockExactly, textWidth / 2, textWidth / 2},
        {text_box_value::LockAtLeast, textWidth / 2, textWidth},
        {text_box_value::LockAtLeast, textWidth * 2, textWidth * 2},
        {text_box_value::LockAuto, textWidth * 2, textWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lock);
        // Going back to "exactly" first gives every case the same start, whatever lock the case
        // before it left behind.
        box->SetWidthLock(text_box_value::LockExactly);
        box->SetWidth(c.written);
        box->SetWidthLock(c.lock);
        EXPECT_DOUBLE_EQ(box->Width(), c.reads);
        EXPECT_EQ(box->WidthLock(), c.lock);
    }
    // Wrapped in std::function because each lambda has a type of its own and an array needs one
    // type. Nothing is written yet; the calls run in the loop below, after the state has been
    // captured.
    const std::function<void()> unselected[] = {
        [&] { box->SetFlowOrientation(-1); },         [&] { box->SetFlowDirection(-1); },
        [&] { box->SetHorizontalJustification(-1); }, [&] { box->SetVerticalJustification(-1); },
        [&] { box->SetTextBoxAlignment(-1); },
    };
    // Captured once for all five refused writes, after the size cases have finished. A difference
    // at the end shows that one of them changed the box, but not which one.
    nlohmann::json before;
    box->WriteState(before);
    for (const auto& write : unselected) {
        EXPECT_THAT(write, RaisesComError(error_number::InvalidPropertyValue));
    }
    nlohmann::json after;
    box->WriteState(after);
    EXPECT_EQ(before, after);
}

} // namespace
} // namespace ct380::sim
