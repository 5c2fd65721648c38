// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/label.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "sim/engine/distance_units.h"
#include "sim/engine/sim_arc.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_ellipse.h"
#include "sim/engine/sim_elliptical_arc.h"
#include "sim/engine/sim_group.h"
#include "sim/engine/sim_point.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/engine/sim_symbol.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <numbers>

namespace ct380 {
namespace {

using sim::geometry::Point2;
using testing::FocusOrderFrom;
using testing::kProperties;
using testing::ShownFrames;

// Opens the properties dialog on simulated drawing objects and checks what it shows before
// anything is edited: caption, visible frames, form height, focus order, category list and
// geometry texts. A test first prepares the host, drawing and selection, then calls Start with a
// callback that works on the open form. The callback copies what it needs into locals and presses
// cmdCancel, and the expectations run on those copies once Start has returned. Engine lengths are
// in metres and angles in radians, while the fields show the document's distance unit and degrees,
// so kDegree lets the cases state angles as they appear on screen.
constexpr double kDegree = std::numbers::pi / 180;

// Plain copies of what the form showed, so they can be compared after the dialog has gone. An
// empty geometryFrame means that no picture box matched, which is the expected result for a
// symbol.
struct ShownPrimitive {
    QString caption;
    QStringList frames;
    QString geometryFrame;
    double formHeight = 0;
    QStringList focusOrder;
    QStringList texts;
};

class GeometryDisplay : public testing::PropertiesTest {
protected:
    // Selects the object as an annotation item of the linked diagram.
    void SelectAnnotation(const std::shared_ptr<sim::SimDrawingObject>& object,
                          const QString& category = QStringLiteral("Default"))
    {
        // The dialog needs both halves: the selection says which object to open on, and the proxy
        // carries the category shown for that object.
        drawing().Selection().Select({object});
        host().AddProxy(Ref<DrawingObject>(object),
                        {.kind = object_kind::AnnotationItem, .category = category});
    }

    // Opens the dialog, takes the snapshot and cancels. The fields do double duty: they name the
    // text boxes to read and also extend the focus list after tabMain and cboCategory, so callers
    // must give them in tab order.
    ShownPrimitive Open(const QStringList& fields)
    {
        ShownPrimitive shown;
        Start(kProperties, [&](frmProperties& form) {
            shown.caption = form.Ctl<Label>("lblType").Caption();
            shown.frames = ShownFrames(form);
            // A geometry page counts only if it is a visible picture box directly inside
            // picInfoAnnotation and has been moved to left 0, top 780. A page that is visible but
            // misplaced is therefore not found, and the name stays empty.
            for (const Control& control : form.Controls()) {
                if (control.Container() &&
                    control.Container()->Name() == QLatin1String("picInfoAnnotation") &&
                    dynamic_cast<const PictureBox*>(&control) && control.Visible() &&
                    control.Left() == 0 && control.Top() == 780)
                    shown.geometryFrame = control.Name();
            }
            shown.formHeight = form.Height();
            shown.focusOrder = FocusOrderFrom(form, QStringList{"tabMain", "cboCategory"} + fields);
            for (const QString& field : fields)
                shown.texts << form.Ctl<TextBox>(field).Text();
            form.Ctl<CommandButton>("cmdCancel").Press();
        });
        return shown;
    }
};

// The fields and texts run in parallel: texts[i] is what fields[i] must show. The object comes
// from a function, not a ready pointer, so it is created in the test's own drawing when its turn
// in the loop comes.
struct KindCase {
    const char* name;
    std::function<std::shared_ptr<sim::SimDrawingObject>(sim::SimDrawing&)> make;
    QString caption;
    QString geometryFrame;
    double formHeight;
    QStringList fields;
    QStringList texts;
};

TEST_F(GeometryDisplay, EachKindShowsItsCaptionPageFocusOrderAndGeometryInDocumentUnits)
{
    const KindCase cases[] = {
        {"point",
         [](sim::SimDrawing& d) {
             // 0.1 m and 0.2 m become 100.000 mm and 200.000 mm, with three decimals.
             return d.Add<sim::SimPoint>(Point2{0.1, 0.2});
         },
         "Annotation (Point)",
         "picPoint",
         4575,
         {"txtPointX", "txtPointY"},
         {"100.000 mm", "200.000 mm"}},
        {"line",
         [](sim::SimDrawing& d) {
             // A 3-4-5 triangle gives exact lengths: sqrt(0.3² + 0.4²) = 0.5 m, shown as 500.000
             // mm, and atan(0.4 / 0.3) = 53.13°.
             return d.Add<sim::SimLine>(Point2{0, 0}, Point2{0.3, 0.4});
         },
         "Annotation (Line)",
         "picLine",
         4575,
         {"txtLineSPX", "txtLineSPY", "txtLineEPX", "txtLineEPY", "txtLineAngle", "txtLineLength"},
         {"0.000 mm", "0.000 mm", "300.000 mm", "400.000 mm", "53.13°", "500.000 mm"}},
        {"circle",
         [](sim::SimDrawing& d) {
             return d.Add<sim::SimCircle>(Point2{0.1, 0.1}, 0.025);
         },
         "Annotation (Circle)",
         "picCircle",
         4575,
         {"txtCircleCX", "txtCircleCY", "txtCircleR"},
         {"100.000 mm", "100.000 mm", "25.000 mm"}},
        {"arc",
         [](sim::SimDrawing& d) {
             // The end points are derived from centre, radius and angles: the start at 0° is (0.1,
             // 0) and the end after a 90° sweep is (0, 0.1), hence 100.000 mm in SPX and EPY. The
             // centre fields stand between those of the start and the end.
             return d.Add<sim::SimArc>(Point2{0, 0}, 0.1, 0.0, 90 * kDegree);
         },
         "Annotation (Arc)",
         "picArc",
         4575,
         {"txtArcSPX", "txtArcSPY", "txtArcCPX", "txtArcCPY", "txtArcEPX", "txtArcEPY",
          "txtArcStartAngle", "txtArcSweepAngle"},
         {"100.000 mm", "0.000 mm", "0.000 mm", "0.000 mm", "0.000 mm", "100.000 mm", "0.00°",
          "90.00°"}},
        {"ellipse",
         [](sim::SimDrawing& d) {
             return d.Add<sim::SimEllipse>(Point2{0.2, 0.1}, 0.05, 0.02, 30 * kDegree);
         },
         "Annotation (Ellipse)",
         "picEllipse",
         4575,
         {"txtEllipseCX", "txtEllipseCY", "txtEllipsePAxis", "txtEllipseSAxis", "txtEllipseRA"},
         {"200.000 mm", "100.000 mm", "50.000 mm", "20.000 mm", "30.00°"}},
        {"elliptical arc",
         [](sim::SimDrawing& d) {
             // With no rotation the 0.2 axis lies along x and the 0.1 axis along y, so the arc
             // runs from (200, 0) mm to (0, 100) mm. Its eleven fields come with a taller form,
             // 6030 against 4575 for the other kinds.
             return d.Add<sim::SimEllipticalArc>(Point2{0, 0}, 0.2, 0.1, 0.0, 0.0, 90 * kDegree);
         },
         "Annotation (Elliptical Arc)",
         "picEllipticalArc",
         6030,
         {"txtEArcSPX", "txtEArcSPY", "txtEArcCPX", "txtEArcCPY", "txtEArcEPX", "txtEArcEPY",
          "txtEArcPAxis", "txtEArcSAxis", "txtEArcRA", "txtEArcStartAngle", "txtEArcSweepAngle"},
         {"200.000 mm", "0.000 mm", "0.000 mm", "0.000 mm", "0.000 mm", "100.000 mm", "200.000 mm",
          "100.000 mm", "0.00°", "0.00°", "90.00°"}},
        {"rectangle",
         [](sim::SimDrawing& d) {
             // The third argument is the width and the fourth the height, but the page lists the
             // height first: txtRectH shows 20.000 mm and txtRectW 40.000 mm.
             return d.Add<sim::SimRectangle>(Point2{0.1, 0.05}, 0.04, 0.02, 45 * kDegree);
         },
         "Annotation (Rectangle)",
         "picRectangle",
         4575,
         {"txtRectCX", "txtRectCY", "txtRectH", "txtRectW", "txtRectAngle"},
         {"100.000 mm", "50.000 mm", "20.000 mm", "40.000 mm", "45.00°"}},
        {"symbol",
         [](sim::SimDrawing& d) {
             // A symbol gets a caption and a category but no geometry page, so the frame name is
             // empty and the focus list is just tabMain and cboCategory.
             return d.Add<sim::SimSymbol>("Pump", Point2{0.1, 0.1});
         },
         "Annotation (Symbol)",
         "",
         4575,
         {},
         {}},
    };
    // Set once for the whole table: all cases share this drawing, and their expected texts are in
    // millimetres.
    drawing().SetDistanceUnits(sim::distance_unit::Millimetre);
    for (const KindCase& kind : cases) {
        SCOPED_TRACE(kind.name);
        ResetUi();
        SelectAnnotation(kind.make(drawing()));
        const ShownPrimitive shown = Open(kind.fields);
        EXPECT_EQ(shown.caption, kind.caption);
        // Only the outer annotation frame is expected in this list; the page for the kind sits
        // inside it and is checked by the next line.
        EXPECT_EQ(shown.frames, QStringList{"picInfoAnnotation"});
        EXPECT_EQ(shown.geometryFrame, kind.geometryFrame);
        EXPECT_EQ(shown.formHeight, kind.formHeight);
        EXPECT_EQ(shown.focusOrder, (QStringList{"tabMain", "cboCategory"} + kind.fields));
        EXPECT_EQ(shown.texts, kind.texts);
        // The streamed text is evaluated only when the expectation fails, that is when there is a
        // report, so front() is not called on an empty list.
        EXPECT_TRUE(reports().empty()) << reports().front().ToLine().toStdString();
    }
}

TEST_F(GeometryDisplay, AnImperialDocumentShowsTheGeometryInItsOwnUnit)
{
    drawing().SetDistanceUnits(sim::distance_unit::Inch);
    // One inch is 0.0254 m, so the centre is at 1 in and 2 in, and the radius is 0.00635 / 0.0254
    // = 0.25 in.
    SelectAnnotation(drawing().Add<sim::SimCircle>(Point2{0.0254, 0.0508}, 0.00635));
    EXPECT_EQ(Open({"txtCircleCX", "txtCircleCY", "txtCircleR"}).texts,
              QStringList({"1.000 in", "2.000 in", "0.250 in"}));
}

TEST_F(GeometryDisplay, AnArrowShowsOnlyItsCategoryFromItsFirstMemberAndHasNoFormatTab)
{
    auto arrow = drawing().Add<sim::SimArrow>(Point2{0.1, 0.1});
    auto leader = drawing().Create<sim::SimLine>(Point2{0.1, 0.1}, Point2{0.2, 0.2});
    arrow->AddLeader(leader);
    drawing().Selection().Select({arrow});
    host().AddCategory("Notes");
    // The proxy is registered for the leader while the arrow is what is selected, so "Notes" can
    // reach the combo box only by way of the arrow's member.
    host().AddProxy(Ref<DrawingObject>(leader),
                    {.kind = object_kind::AnnotationItem, .category = "Notes"});
    QString caption, category;
    QStringList tabs, frames, focus;
    Start(kProperties, [&](frmProperties& form) {
        caption = form.Ctl<Label>("lblType").Caption();
        category = form.Ctl<ComboBox>("cboCategory").Text();
        tabs = testing::TabCaptions(form.Ctl<TabStrip>("tabMain"));
        frames = ShownFrames(form);
        // No geometry field stands between the category and the buttons: focus goes from
        // cboCategory straight to cmdOK.
        focus = FocusOrderFrom(form, {"tabMain", "cboCategory", "cmdOK", "cmdCancel", "cmdHelp"});
        form.Ctl<CommandButton>("cmdCancel").Press();
    });
    EXPECT_EQ(caption, "Annotation (Arrow)");
    EXPECT_EQ(category, "Notes");
    EXPECT_EQ(tabs, QStringList{"&Information"});
    EXPECT_EQ(frames, QStringList{"picInfoAnnotation"});
    EXPECT_EQ(focus, QStringList({"tabMain", "cboCategory", "cmdOK", "cmdCancel", "cmdHelp"}));
}

TEST_F(GeometryDisplay, CategoriesOfferTheVisibleListWithoutHiddenOnesAndAddTheCurrentOne)
{
    // The leading underscore marks a hidden category, so "_Construction" must not be offered.
    // "Instruments", the object's own category, is missing from these defaults and is expected
    // after them, at the end of the list.
    host().LinkActiveDrawing({.defaultCategories = {"Utilities", "_Construction", "Piping"}});
    SelectAnnotation(drawing().Add<sim::SimCircle>(Point2{0.1, 0.1}, 0.02), "Instruments");
    QStringList entries;
    QString text;
    std::int32_t selected = 0;
    Start(kProperties, [&](frmProperties& form) {
        auto& combo = form.Ctl<ComboBox>("cboCategory");
        for (std::int16_t i = 0; i < combo.ListCount(); ++i)
            entries << combo.List(i);
        text = combo.Text();
        // A selection as long as the text means the whole category is selected when the dialog
        // opens, 11 characters for "Instruments".
        selected = combo.SelLength();
        form.Ctl<CommandButton>("cmdCancel").Press();
    });
    EXPECT_EQ(entries, QStringList({"Utilities", "Piping", "Instruments"}));
    EXPECT_EQ(text, "Instruments");
    EXPECT_EQ(selected, text.size());
}

TEST_F(GeometryDisplay, AnUnlinkedDiagramOffersOnlyTheDefaultCategory)
{
    host().UnlinkedActiveDrawing();
    const auto circle = drawing().Add<sim::SimCircle>(Point2{0.1, 0.1}, 0.02);
    // Selected directly instead of through SelectAnnotation, because that would also register a
    // proxy with a category. The single "Default" entry thus comes from neither a document list
    // nor a proxy, and its absence is not reported as an error.
    drawing().Selection().Select({circle});
    QStringList entries;
    Start(kProperties, [&](frmProperties& form) {
        auto& combo = form.Ctl<ComboBox>("cboCategory");
        for (std::int16_t i = 0; i < combo.ListCount(); ++i)
            entries << combo.List(i);
        form.Ctl<CommandButton>("cmdCancel").Press();
    });
    EXPECT_EQ(entries, QStringList{"Default"});
    EXPECT_TRUE(reports().empty());
}

TEST_F(GeometryDisplay, AnUnavailableCategoryListIsToldOnceAndLeavesTheListAlone)
{
    SelectAnnotation(drawing().Add<sim::SimCircle>(Point2{0.1, 0.1}, 0.02));
    // Armed after the object and its proxy are in place, so the fault meets the dialog's own call
    // and not the setup.
    sim::FaultInjector::ArmMember("DocumentProxy.GetDefaultCategories");
    QStringList entries;
    QString radius;
    Start(kProperties, [&](frmProperties& form) {
        auto& combo = form.Ctl<ComboBox>("cboCategory");
        for (std::int16_t i = 0; i < combo.ListCount(); ++i)
            entries << combo.List(i);
        radius = form.Ctl<TextBox>("txtCircleR").Text();
        form.Ctl<CommandButton>("cmdCancel").Press();
    });
    // Must come before the assertions: ASSERT_EQ leaves the test at once when it fails, and a
    // later Disarm would be skipped.
    sim::FaultInjector::Disarm();
    // Exactly one message is required, and the assertion also guards the indexing below.
    ASSERT_EQ(ui().Messages().size(), 1u);
    EXPECT_EQ(ui().Messages()[0].prompt,
              "Warning: Unable to communicate with the Document Proxy Object!\r\n"
              "         Default visible categories currently unavailable.");
    EXPECT_EQ(ui().Messages()[0].title, "Category View Filter Error");
    EXPECT_EQ(ui().Messages()[0].style, msg_box::OkOnly | msg_box::Critical);
    // With the defaults unavailable, not even the object's current category is added to the list.
    EXPECT_TRUE(entries.isEmpty());
    EXPECT_FALSE(radius.isEmpty()) << "the geometry is filled all the same";
}

TEST_F(GeometryDisplay, AnObjectOfAnotherKindOpensWithAnEmptyInformationTab)
{
    // A group is none of the kinds the information tab has a page for.
    auto group = drawing().Add<sim::SimGroup>();
    SelectAnnotation(group);
    QStringList frames;
    QString caption;
    Start(kProperties, [&](frmProperties& form) {
        frames = ShownFrames(form);
        caption = form.Ctl<Label>("lblType").Caption();
        form.Ctl<CommandButton>("cmdCancel").Press();
    });
    EXPECT_TRUE(frames.isEmpty());
    // The caption equals the label's own control name, which shows that no kind text was written
    // to it.
    EXPECT_EQ(caption, "lblType");
    EXPECT_TRUE(Ended());
}

} // namespace
} // namespace ct380
