// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/text_box.h"
#include "properties/represented_object_info.h"
#include "sim/engine/distance_units.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/engine/sim_text_box.h"
#include "sim/fault_injection.h"
#include "sim/host/sim_proxy.h"
#include "sim/host/sim_server_switch.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ct380 {
namespace {

using sim::geometry::Point2;
using testing::kProperties;
using Writes = std::vector<std::string>;

// Types new values into the properties dialog, presses OK and checks which engine and proxy
// members are written, in which order, and what the drawing holds afterwards. A test selects an
// object with its proxy, and EditAndConfirm fills the fields, records the writes made by OK and
// returns them as "Type.Member" names. Other tests read the engine object or proxy back, or look
// at reports() when a value is refused. The order of the writes matters, since a later step works
// on the result of the earlier ones and a failing step stops those after it. The fixture sets the
// drawing to millimetres before each test, so lengths are read back in that unit.
class GeometryEditing : public testing::PropertiesTest {
protected:
    GeometryEditing() { drawing().SetDistanceUnits(sim::distance_unit::Millimetre); }

    // Hands back the proxy so that a caller can check what was written to it. No category is given
    // here.
    std::shared_ptr<sim::SimProxy>
    SelectAnnotation(const std::shared_ptr<sim::SimDrawingObject>& object)
    {
        drawing().Selection().Select({object});
        return host().AddProxy(Ref<DrawingObject>(object), {.kind = object_kind::AnnotationItem});
    }

    // Types the texts into their fields, presses OK and gives the writes OK made, in order.
    Writes EditAndConfirm(const std::map<QString, QString>& edits)
    {
        // Lives outside the callback so its writes can be read after Start returns, but is
        // constructed only inside it. If the callback never gets that far, the result is an empty
        // list.
        std::optional<sim::WriteRecorder> recorder;
        Start(kProperties, [&](frmProperties& form) {
            // A std::map is walked in key order, so fields are filled by name and not in the order
            // a test lists them: txtLineEPY is typed before txtLineLength even where the length is
            // listed first.
            for (const auto& [field, text] : edits) {
                // The name prefix chooses the control type to ask for; a field without "cbo" is
                // taken as a text box.
                if (field.startsWith(QLatin1String("cbo")))
                    form.Ctl<ComboBox>(field).SetText(text);
                else
                    form.Ctl<TextBox>(field).SetText(text);
            }
            // Recording starts after the typing and just before OK, which keeps anything written
            // while the form was opened or filled out of the list.
            recorder.emplace();
            form.Ctl<CommandButton>("cmdOK").Press();
        });
        return recorder ? recorder->Writes() : Writes{};
    }
};

TEST_F(GeometryEditing, OkWritesTheEditedValuesOfEachKindInTheirOrder)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<sim::SimDrawingObject>(sim::SimDrawing&)> make;
        std::map<QString, QString> edits;
        Writes writes;
    };
    const auto line = [](sim::SimDrawing& d) {
        return d.Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
    };
    const auto circle = [](sim::SimDrawing& d) {
        return d.Add<sim::SimCircle>(Point2{0.1, 0.1}, 0.02);
    };
    const auto rectangle = [](sim::SimDrawing& d) {
        return d.Add<sim::SimRectangle>(Point2{0.1, 0.1}, 0.04, 0.02, 0.0);
    };
    // Each list must match in full, so it also states what is not written: editing a line's end
    // point leaves its start point and length alone. A rectangle is less selective, as a changed
    // angle brings height and width with it.
    const Case cases[] = {
        {"only a line's end point", line, {{"txtLineEPX", "200 mm"}}, {"Line.SetEndPoint"}},
        {"a line's end point, then its length",
         line,
         {{"txtLineLength", "50 mm"}, {"txtLineEPY", "100 mm"}},
         {"Line.SetEndPoint", "Line.Length"}},
        {"only a rectangle's angle: height and width are written first",
         rectangle,
         {{"txtRectAngle", "30°"}},
         {"Rectangle.Height", "Rectangle.Width", "Rectangle.Angle"}},
        {"only a circle's category",
         circle,
         {{"cboCategory", "Piping"}},
         {"ICTObject.SetCategory"}},
        {"a circle's category and radius",
         circle,
         {{"txtCircleR", "30 mm"}, {"cboCategory", "Piping"}},
         {"ICTObject.SetCategory", "Circle.Radius"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetUi();
        SelectAnnotation(c.make(drawing()));
        EXPECT_EQ(EditAndConfirm(c.edits), c.writes);
        EXPECT_TRUE(reports().empty()) << reports().front().ToLine().toStdString();
        EXPECT_TRUE(Ended());
    }
}

TEST_F(GeometryEditing, OkAppliesTheLineFormatBeforeTheInformation)
{
    SelectAnnotation(drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0}));
    const Writes writes = EditAndConfirm({{"cboStyle", "Centre Line"}, {"txtLineEPX", "200 mm"}});
    // front() and back() on an empty vector are undefined, so the test has to stop here if OK
    // wrote nothing.
    ASSERT_FALSE(writes.empty());
    EXPECT_NE(writes.front(), "Line.SetEndPoint") << "the format is written first";
    EXPECT_EQ(writes.back(), "Line.SetEndPoint");
}

TEST_F(GeometryEditing, OkAppliesTheTextBoxFontBeforeItsLayout)
{
    SelectAnnotation(drawing().Add<sim::SimTextBox>(Point2{0.1, 0.1}, QStringLiteral("Note")));
    const Writes writes = EditAndConfirm({{"txtTextFontSize", "3 mm"}, {"txtMarginTop", "2 mm"}});
    // SetOrigin serves as the mark of the layout step. It has to be found first: the end iterator
    // also differs from begin() in a non-empty list, so the later check would pass without any
    // layout write.
    const auto layout = std::find(writes.begin(), writes.end(), "TextBox.SetOrigin");
    ASSERT_NE(layout, writes.end());
    EXPECT_NE(layout, writes.begin()) << "the font is written first";
    EXPECT_TRUE(reports().empty()) << reports().front().ToLine().toStdString();
}

TEST_F(GeometryEditing, AStepThatFailsLeavesTheServerSwitchAsItWas)
{
    SelectAnnotation(drawing().Add<sim::SimCircle>(Point2{0.1, 0.1}, 0.02));
    for (const bool switchBefore : {true, false}) {
        SCOPED_TRACE(switchBefore);
        // Both starting states are tried, because a step that simply forced the switch on or off
        // would pass with one of them.
        host().DBServer().Switch().Exchange(switchBefore);
        EditAndConfirm({{"txtCircleR", "-5 mm"}});
        EXPECT_EQ(host().DBServer().Switch().State(), switchBefore);
        EXPECT_TRUE(Ended());
    }
    // Shows that the negative radius really failed; without it the switch checks could pass on an
    // OK that met no error.
    EXPECT_FALSE(reports().empty());
}

TEST_F(GeometryEditing, TheEngineDecidesWhereAnEndPointWrittenBeforeALengthEndsUp)
{
    const auto line = drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
    SelectAnnotation(line);
    // The end point goes first and turns the line to point along +y with length 200 mm; the length
    // then shortens it to 50 mm, ending at (0, 0.05). In the reverse order the end point would be
    // written last and y would be 0.2.
    EditAndConfirm({{"txtLineEPX", "0 mm"}, {"txtLineEPY", "200 mm"}, {"txtLineLength", "50 mm"}});
    double x = 0, y = 0;
    line->GetEndPoint(x, y);
    EXPECT_NEAR(x, 0.0, 1e-12);
    EXPECT_NEAR(y, 0.05, 1e-12) << "the length is laid along the new direction";
}

TEST_F(GeometryEditing, ARefusedValueIsReportedAndStopsTheLaterStepsKeepingTheEarlierOnes)
{
    const auto circle = drawing().Add<sim::SimCircle>(Point2{0.1, 0.1}, 0.02);
    SelectAnnotation(circle);
    // The centre is written before the radius, so the move to x = 0.3 m stays although -5 mm is
    // then refused and the radius remains 0.02 m. Nothing is rolled back.
    EditAndConfirm({{"txtCircleCX", "300 mm"}, {"txtCircleR", "-5 mm"}});
    double x = 0, y = 0;
    circle->GetCenterPoint(x, y);
    EXPECT_NEAR(x, 0.3, 1e-12);
    EXPECT_NEAR(circle->Radius(), 0.02, 1e-12);
    ASSERT_FALSE(reports().empty());
    EXPECT_EQ(reports().front().procedure, "Properties:ApplyOstraInfoSettings");
    EXPECT_TRUE(Ended());
}

TEST_F(GeometryEditing, AnArrowsEditedCategoryGoesToTheProxyItWasReadFrom)
{
    auto arrow = drawing().Add<sim::SimArrow>(Point2{0.1, 0.1});
    auto leader = drawing().Create<sim::SimLine>(Point2{0.1, 0.1}, Point2{0.2, 0.2});
    arrow->AddLeader(leader);
    drawing().Selection().Select({arrow});
    // Kept because the category must be written to this proxy, the leader's, even though the
    // selected object is the arrow.
    const auto member = host().AddProxy(Ref<DrawingObject>(leader),
                                        {.kind = object_kind::AnnotationItem, .category = "Notes"});
    EXPECT_EQ(EditAndConfirm({{"cboCategory", "Piping"}}), Writes{"ICTObject.SetCategory"});
    EXPECT_EQ(member->Category(), "Piping");
}

TEST_F(GeometryEditing, OkShowsWhatTheDrawingNowHolds)
{
    SelectAnnotation(drawing().Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0}));
    QString length;
    Start(kProperties, [&](frmProperties& form) {
        form.Ctl<TextBox>("txtLineEPX").SetText("0 mm");
        form.Ctl<TextBox>("txtLineEPY").SetText("30 mm");
        // Called directly instead of pressing OK, so the form is still open and the refreshed
        // length can be read. That field held 100 mm and was not edited; the new end point (0, 30
        // mm) makes it 30 mm.
        ApplyInfoSettings(form);
        length = form.Ctl<TextBox>("txtLineLength").Text();
        form.Ctl<CommandButton>("cmdCancel").Press();
    });
    EXPECT_EQ(length, "30.000 mm");
}

} // namespace
} // namespace ct380
