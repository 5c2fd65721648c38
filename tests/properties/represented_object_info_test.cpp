// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/control_font.h"
#include "kit/frame.h"
#include "kit/label.h"
#include "kit/mouse_pointer.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_symbol.h"
#include "sim/fault_injection.h"
#include "support/diagram_builders.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <QCursor>
#include <QScreen>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace ct380 {
namespace {

using testing::AddConnectorItem;
using testing::AddSymbol;
using testing::kProperties;

// Runs the properties dialog on many kinds of represented object and checks its information panel:
// which controls show, what they hold, what OK writes and in which order, and how the link to
// another diagram behaves. A test draws a graphic, gives it a proxy and starts the command; the
// script reads or edits fields while the dialog is modal and copies what it needs into locals,
// checked after Start returns. The selection and the proxy must be in place before that call. This
// list bounds what LookOf can report as shown: a control missing from it goes unseen there.
const QStringList kAllLabels{
    "lblInfoCorvaneTypeCaption",
    "lblInfoCorvaneType",
    "lblInfoCorvaneCreationDateCaption",
    "lblInfoCorvaneCreationDate",
    "lblInfoCorvaneCreatedByCaption",
    "lblInfoCorvaneCreatedBy",
    "lblInfoCorvaneReasonCaption",
    "lblInfoCorvaneReason",
    "lblInfoCorvaneOtherDiagramsCaption",
    "lblInfoCorvaneOtherDiagrams",
    "lblInfoCorvaneOtherConnectionCaption",
    "lblInfoCorvaneOtherConnection",
    "fraCorvane",
    "txtRepObjName",
    "lblRepObjName",
    "lblRepObjType",
    "cboCorvaneCategory",
    "txtCorvaneX",
    "txtCorvaneY",
    "txtCorvaneAngle",
    "txtCorvaneScaleFactor",
    "lblCorvaneScaleFactor",
    "lblCorvanePosition",
};

// The controls of the panel that show, and the tab stops in their order.
struct PanelLook {
    QStringList frames;
    QStringList shown;
    // Names sorted by TabIndex, whether or not the control is visible.
    QStringList tabStops;
    QStringList tabs;
};

PanelLook LookOf(frmProperties& form)
{
    PanelLook look;
    look.frames = testing::ShownFrames(form);
    for (const QString& name : kAllLabels) {
        bool shown = true;
        // A control shows when it and each container around it are visible, so a label marked
        // visible inside a hidden frame is left out.
        for (const Control* control = &form.Controls().Item(name); control;
             control = control->Container())
            shown = shown && control->Visible();
        if (shown)
            look.shown << name;
    }
    // Pairs sort by index first and by name when two indexes are equal, which keeps the result
    // stable.
    std::vector<std::pair<std::int16_t, QString>> stops;
    for (const Control& control : form.Controls()) {
        // A control that throws when asked for its tab stop or index has no place in the order,
        // and skipping it keeps the loop going for the others.
        try {
            if (control.TabStop())
                stops.emplace_back(control.TabIndex(), control.Name());
        } catch (...) {
        }
    }
    std::sort(stops.begin(), stops.end());
    for (const auto& stop : stops)
        look.tabStops << stop.second;
    const auto& tabs = form.Ctl<TabStrip>("tabMain").Tabs();
    for (std::int32_t i = 1; i <= tabs.Count(); ++i)
        look.tabs << tabs.Item(i).Caption();
    return look;
}

class RepresentedObjectInfo : public testing::PropertiesTest {
protected:
    // Leaves the symbol at (0.25, 0.5) with scale 1.5, selected; later tests compare with these
    // numbers to tell a kept value from a written one.
    std::shared_ptr<sim::SimSymbol> SelectSymbol()
    {
        auto symbol = AddSymbol(host());
        symbol->SetOrigin(0.25, 0.5);
        symbol->SetScaleFactor(1.5);
        drawing().Selection().Select({symbol});
        return symbol;
    }
    // Does not touch the selection, so the item can hang on a graphic other than the selected one,
    // such as a member of a group or the object a label reports.
    std::shared_ptr<sim::SimProxy> Equipment(const Ref<DrawingObject>& graphic)
    {
        return host().AddProxy(graphic, {.kind = object_kind::EquipmentItem,
                                         .itemId = "E1",
                                         .itemTag = "P-101",
                                         .itemName = "Feed pump",
                                         .itemClass = "Centrifugal Pump",
                                         .category = "Equipment"});
    }
    // The reports of this tab's own procedures; the line format's are its own tests' business.
    QStringList AreaReports()
    {
        // A report is dropped by the procedure name it contains, so failures in the line format
        // section cannot fail these tests.
        QStringList own;
        for (const QString& procedure : ReportedProcedures()) {
            if (!procedure.contains(QLatin1String("SetGraphicFormatSettings")))
                own << procedure;
        }
        return own;
    }
    // Expected and typed texts both pass through the drawing's formatter, so they match the units
    // the dialog uses.
    QString Format(std::int32_t unit, double value) { return drawing().FormatUnit(unit, value); }
};

TEST_F(RepresentedObjectInfo, EachKindShowsItsOwnLabelsAndFocusOrder)
{
    const QStringList tail{"cmdOK", "cmdCancel", "cmdHelp"};
    struct Case {
        const char* what;
        std::int32_t kind;
        // Names from kAllLabels, in free order, since both sides are sorted before the comparison.
        QStringList shown;
        QStringList tabStops;
        QStringList frames{"picInfoCorvane"};
        // A label is drawn by the engine's arrow, which has no line format of its own.
        QStringList tabs{"&Information", "&Format"};
    };
    const QStringList fields{"cboCorvaneCategory", "txtCorvaneX", "txtCorvaneY", "txtCorvaneAngle",
                             "txtCorvaneScaleFactor"};
    const QStringList queryShown{
        "cboCorvaneCategory",    "txtCorvaneX",           "txtCorvaneY",       "txtCorvaneAngle",
        "txtCorvaneScaleFactor", "lblCorvaneScaleFactor", "lblCorvanePosition"};
    // The label row lists txtCorvaneAngle as a tab stop but not as shown; LookOf gathers the two
    // independently, so a hidden box can still hold a place in the focus order. It is also the row
    // without a Format tab.
    const Case cases[] = {
        {"annotation item",
         object_kind::AnnotationItem,
         {},
         QStringList{"cboCategory"} + tail,
         {"picInfoAnnotation"}},
        {"annotation item of the other code",
         object_kind::AnnotationItemAlternate,
         {},
         QStringList{"cboCategory"} + tail,
         {"picInfoAnnotation"}},
        {"equipment", object_kind::EquipmentItem,
         QStringList{"fraCorvane", "txtRepObjName", "lblRepObjType"} + queryShown, fields + tail},
        {"connector",
         object_kind::Connector,
         {"fraCorvane", "txtRepObjName", "lblRepObjType", "cboCorvaneCategory"},
         QStringList{"cboCorvaneCategory"} + tail},
        {"label",
         object_kind::Label,
         {"fraCorvane", "lblRepObjName", "lblRepObjType", "cboCorvaneCategory", "txtCorvaneX",
          "txtCorvaneY", "lblCorvanePosition"},
         QStringList{"cboCorvaneCategory", "txtCorvaneX", "txtCorvaneY", "txtCorvaneAngle"} + tail,
         {"picInfoCorvane"},
         {"&Information"}},
        {"hold cloud", object_kind::HoldCloud,
         QStringList{"lblInfoCorvaneTypeCaption", "lblInfoCorvaneType",
                     "lblInfoCorvaneCreationDateCaption", "lblInfoCorvaneCreationDate",
                     "lblInfoCorvaneCreatedByCaption", "lblInfoCorvaneCreatedBy",
                     "lblInfoCorvaneReasonCaption", "lblInfoCorvaneReason"} +
             queryShown,
         fields + tail},
        {"sheet connector", object_kind::SheetConnector,
         QStringList{"lblInfoCorvaneTypeCaption", "lblInfoCorvaneType",
                     "lblInfoCorvaneOtherDiagramsCaption", "lblInfoCorvaneOtherDiagrams",
                     "lblInfoCorvaneOtherConnectionCaption", "lblInfoCorvaneOtherConnection"} +
             queryShown,
         fields + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one host, so each links the drawing again and gets fresh UI services.
        host().LinkActiveDrawing();
        ResetUi();
        auto symbol = SelectSymbol();
        // A connector or label replaces the selected symbol with its own graphic; the other kinds
        // use the symbol and differ by proxy kind alone.
        if (c.kind == object_kind::Connector) {
            auto connector = AddConnectorItem(host(), "L-1");
            drawing().Selection().Select({connector});
        } else if (c.kind == object_kind::Label) {
            auto arrow = drawing().Add<sim::SimArrow>(sim::geometry::Point2{0.1, 0.1});
            host().AddProxy(Ref<DrawingObject>(arrow), {.kind = object_kind::Label});
            drawing().Selection().Select({arrow});
        } else {
            host().AddProxy(Ref<DrawingObject>(symbol), {.kind = c.kind, .itemId = "X-1"});
        }
        PanelLook look;
        Start(kProperties, [&](frmProperties& form) {
            look = LookOf(form);
            form.Ctl<CommandButton>("cmdCancel").Press();
        });
        EXPECT_EQ(look.frames, c.frames);
        EXPECT_EQ(look.tabs, c.tabs);
        // Sorted copies, since the table groups names by meaning and LookOf returns them in the
        // order of kAllLabels.
        QStringList shown = c.shown;
        std::sort(shown.begin(), shown.end());
        std::sort(look.shown.begin(), look.shown.end());
        EXPECT_EQ(look.shown, shown);
        // The tab strip leads every order.
        EXPECT_EQ(look.tabStops, QStringList{"tabMain"} + c.tabStops);
        EXPECT_TRUE(Ended());
    }
    EXPECT_EQ(AreaReports(), QStringList{});
}

TEST_F(RepresentedObjectInfo, OkWritesWhatEachKindHoldsInItsOrder)
{
    // The category must be in the list before the dialog opens, as the script picks it by text.
    host().AddCategory("Pipe");
    using Writes = std::vector<std::string>;
    // Category first, then origin, angle and scale: the same sequence for equipment, hold clouds
    // and sheet connectors. Angle and scale are written even though the script edits just the
    // category and the X box.
    const Writes placement{"ICTObject.SetCategory", "Symbol.SetOrigin", "Symbol.Angle",
                           "Symbol.ScaleFactor"};
    struct Case {
        const char* what;
        std::int32_t kind;
        Writes writes;
    };
    // A connector has no placement to write, and a label moves and turns but has no scale. The
    // annotation rows are drawn as lines, so their edit ends in the line's end point.
    const Case cases[] = {
        {"annotation item", object_kind::AnnotationItem, {"Line.SetEndPoint"}},
        {"annotation item of the other code",
         object_kind::AnnotationItemAlternate,
         {"Line.SetEndPoint"}},
        {"equipment", object_kind::EquipmentItem, placement},
        {"pipe connector", object_kind::Connector, {"ICTObject.SetCategory"}},
        {"label", object_kind::Label, {"ICTObject.SetCategory", "Arrow.Move", "Arrow.Angle"}},
        {"hold cloud", object_kind::HoldCloud, placement},
        {"sheet connector", object_kind::SheetConnector, placement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host().LinkActiveDrawing();
        ResetUi();
        Ref<DrawingObject> graphic;
        const bool annotation =
            c.kind == object_kind::AnnotationItem || c.kind == object_kind::AnnotationItemAlternate;
        if (annotation)
            graphic = Ref<DrawingObject>(drawing().Add<sim::SimLine>(
                sim::geometry::Point2{0, 0}, sim::geometry::Point2{0.1, 0}));
        else if (c.kind == object_kind::Connector)
            graphic = Ref<DrawingObject>(AddConnectorItem(host(), "L-1"));
        else if (c.kind == object_kind::Label)
            graphic = Ref<DrawingObject>(drawing().Add<sim::SimArrow>(sim::geometry::Point2{}));
        else
            graphic = Ref<DrawingObject>(SelectSymbol());
        // Selects the graphic for all kinds alike; SelectSymbol had already done so for the
        // symbols, and repeating it does no harm.
        drawing().Selection().Select({graphic});
        host().AddProxy(graphic, {.kind = c.kind, .itemId = "X-1", .objectClass = "Pipe"});
        // Made optional so that it can start inside the script, after the edits, and still be read
        // once the dialog has closed.
        std::optional<sim::WriteRecorder> recorder;
        Start(kProperties, [&](frmProperties& form) {
            if (annotation) {
                form.Ctl<TextBox>("txtLineEPX").SetText(Format(1, 0.2));
            } else {
                form.Ctl<ComboBox>("cboCorvaneCategory").SetText("Pipe");
                form.State().CategoryChanged = true;
                form.Ctl<TextBox>("txtCorvaneX").SetText(Format(1, 0.3));
            }
            // The flag is set by hand, so the test covers the writing and not how an edit is
            // noticed.
            form.State().InfoChanged = true;
            recorder.emplace();
            form.Ctl<CommandButton>("cmdOK").Press();
        });
        ASSERT_TRUE(recorder);
        EXPECT_EQ(recorder->Writes(), c.writes);
        EXPECT_TRUE(Ended());
    }
    EXPECT_EQ(AreaReports(), QStringList{});
}

TEST_F(RepresentedObjectInfo, KindsTheDialogDoesNotKnowShowAnEmptyTabAndWriteNothing)
{
    for (std::int32_t kind : {4, 6, 7, 11}) {
        SCOPED_TRACE(kind);
        host().LinkActiveDrawing();
        ResetUi();
        auto symbol = SelectSymbol();
        auto proxy = host().AddProxy(Ref<DrawingObject>(symbol), {.kind = kind});
        QStringList frames;
        Start(kProperties, [&](frmProperties& form) {
            frames = testing::ShownFrames(form);
            // With both flags set OK is asked to write, so the unchanged origin, scale and
            // category show that the kind holds it back and not a missing change.
            form.State().InfoChanged = true;
            form.State().CategoryChanged = true;
            form.Ctl<CommandButton>("cmdOK").Press();
        });
        EXPECT_EQ(frames, QStringList{});
        EXPECT_EQ(symbol->Origin().x, 0.25);
        EXPECT_EQ(symbol->Scale(), 1.5);
        EXPECT_EQ(proxy->Category(), "Default");
    }
    EXPECT_EQ(AreaReports(), QStringList{});
}

TEST_F(RepresentedObjectInfo, EquipmentShowsItsItemAndWritesOriginAngleAndScale)
{
    auto symbol = SelectSymbol();
    Equipment(Ref<DrawingObject>(symbol));
    QString name, itemClass, x, scale, category;
    Start(kProperties, [&](frmProperties& form) {
        // Read before the edits below, so these are the values the dialog filled in.
        name = form.Ctl<Label>("txtRepObjName").Caption();
        itemClass = form.Ctl<Label>("lblRepObjType").Caption();
        x = form.Ctl<TextBox>("txtCorvaneX").Text();
        scale = form.Ctl<TextBox>("txtCorvaneScaleFactor").Text();
        category = form.Ctl<ComboBox>("cboCorvaneCategory").Text();
        form.Ctl<TextBox>("txtCorvaneX").SetText(Format(1, 0.75));
        form.Ctl<TextBox>("txtCorvaneScaleFactor").SetText("2");
        // No flag is set by hand here: typing into the boxes has to mark the change, or OK would
        // leave the symbol as it was.
        form.Ctl<CommandButton>("cmdOK").Press();
    });
    EXPECT_EQ(name, "Feed pump");
    EXPECT_EQ(itemClass, "Centrifugal Pump");
    EXPECT_EQ(x, Format(1, 0.25));
    EXPECT_EQ(scale, "1.50");
    EXPECT_DOUBLE_EQ(symbol->Origin().x, 0.75);
    // The origin is written as a pair, so the Y that was not edited has to survive its way through
    // the text box.
    EXPECT_DOUBLE_EQ(symbol->Origin().y, 0.5);
    EXPECT_DOUBLE_EQ(symbol->Scale(), 2);
    EXPECT_EQ(AreaReports(), QStringList{});
}

TEST_F(RepresentedObjectInfo, EquipmentFoundThroughAMemberShowsAndWritesTheMembersScale)
{
    // A group whose member stands for the equipment item.
    auto member = AddSymbol(host(), "Pump");
    // Member and group get different values, which tells in the checks whose value a box shows: X
    // 0.1 comes from the group, scale 3.00 from the member.
    member->SetScaleFactor(3);
    auto group = AddSymbol(host(), "Group");
    group->SetOrigin(0.1, 0.2);
    group->AddMember(member);
    drawing().Selection().Select({group});
    // The proxy hangs on the member while the group is selected, so the dialog has to look inside
    // the group to find the item.
    Equipment(Ref<DrawingObject>(member));
    QString x, scale;
    Start(kProperties, [&](frmProperties& form) {
        EXPECT_TRUE(form.State().FoundThroughMember);
        x = form.Ctl<TextBox>("txtCorvaneX").Text();
        scale = form.Ctl<TextBox>("txtCorvaneScaleFactor").Text();
        form.Ctl<TextBox>("txtCorvaneScaleFactor").SetText("4");
        form.Ctl<CommandButton>("cmdOK").Press();
    });
    EXPECT_EQ(x, Format(1, 0.1));
    EXPECT_EQ(scale, "3.00");
    // OK writes to the member, which takes the new scale of 4 and the X of 0.1 shown for the
    // group; the group's own X remains 0.1.
    EXPECT_DOUBLE_EQ(member->Scale(), 4);
    EXPECT_DOUBLE_EQ(member->Origin().x, 0.1);
    EXPECT_DOUBLE_EQ(group->Origin().x, 0.1);
}

TEST_F(RepresentedObjectInfo, AScaleThatIsNoNumberIsReportedAfterOriginAndAngleAreWritten)
{
    auto symbol = SelectSymbol();
    Equipment(Ref<DrawingObject>(symbol));
    Start(kProperties, [&](frmProperties& form) {
        form.Ctl<TextBox>("txtCorvaneY").SetText(Format(1, 0.9));
        // Scale is the last value written, so when its text fails to parse, the new Y of 0.9 is
        // already on the symbol and is not taken back.
        form.Ctl<TextBox>("txtCorvaneScaleFactor").SetText("big");
        form.Ctl<CommandButton>("cmdOK").Press();
    });
    EXPECT_DOUBLE_EQ(symbol->Origin().y, 0.9);
    EXPECT_DOUBLE_EQ(symbol->Scale(), 1.5);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_TRUE(reports()[0].procedure.endsWith("ApplyInfoSettings"));
    EXPECT_TRUE(Ended());
}

TEST_F(RepresentedObjectInfo, AConnectorShowsItsClassAndCategoryUnlessItIsAPipe)
{
    host().AddCategory("Pipe");
    host().AddCategory("Signals");
    struct Case {
        const char* objectClass;
        QString itemClass;
        QString category;
    };
    // Both rows give the proxy the class Instrument Signal and the category Signals. For object
    // class Pipe the dialog shows Pipe in both places instead, so the proxy's own values are
    // passed over there.
    const Case cases[] = {{"Pipe", "Pipe", "Pipe"}, {"Signal", "Instrument Signal", "Signals"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectClass);
        ResetUi();
        auto connector = AddConnectorItem(host(), "L-7");
        drawing().Selection().Select({connector});
        host().AddProxy(Ref<DrawingObject>(connector), {.kind = object_kind::Connector,
                                                        .itemName = "Line 7",
                                                        .itemClass = "Instrument Signal",
                                                        .category = "Signals",
                                                        .objectClass = c.objectClass});
        QString name, itemClass, selected, text;
        Start(kProperties, [&](frmProperties& form) {
            name = form.Ctl<Label>("txtRepObjName").Caption();
            itemClass = form.Ctl<Label>("lblRepObjType").Caption();
            auto& category = form.Ctl<ComboBox>("cboCorvaneCategory");
            // ListIndex is negative with nothing chosen; selected then stays empty and the
            // comparison fails, even if the same text was merely put in the box.
            if (category.ListIndex() >= 0)
                selected = category.List(category.ListIndex());
            text = category.Text();
            form.Ctl<CommandButton>("cmdCancel").Press();
        });
        EXPECT_EQ(name, "Line 7");
        EXPECT_EQ(itemClass, c.itemClass);
        EXPECT_EQ(selected, c.category) << "the category is chosen in the list";
        EXPECT_EQ(text, c.category);
    }
    EXPECT_EQ(AreaReports(), QStringList{});
}

TEST_F(RepresentedObjectInfo, ALabelShowsWhatItReportsAndMovesFromItsCurrentOrigin)
{
    auto pump = AddSymbol(host());
    auto pumpProxy = Equipment(Ref<DrawingObject>(pump));
    // A labelled object that is no equipment item: its name is set, yet the panel must leave name
    // and class empty.
    auto note = AddSymbol(host(), "Note");
    auto noteProxy = host().AddProxy(Ref<DrawingObject>(note),
                                     {.kind = object_kind::AnnotationItem, .itemName = "Note"});
    struct Case {
        const char* what;
        std::shared_ptr<sim::SimProxy> reported;
        QString name;
        QString itemClass;
    };
    const Case cases[] = {{"equipment", pumpProxy, "Feed pump", "Centrifugal Pump"},
                          {"neither", noteProxy, "", ""},
                          {"nothing", nullptr, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetUi();
        auto arrow = drawing().Add<sim::SimArrow>(sim::geometry::Point2{0.1, 0.1});
        auto label = host().AddProxy(Ref<DrawingObject>(arrow), {.kind = object_kind::Label});
        label->SetLabelled(c.reported);
        drawing().Selection().Select({arrow});
        QString name, itemClass, frameCaption;
        Start(kProperties, [&](frmProperties& form) {
            name = form.Ctl<Label>("lblRepObjName").Caption();
            itemClass = form.Ctl<Label>("lblRepObjType").Caption();
            frameCaption = form.Ctl<Frame>("fraCorvane").Caption();
            // X is edited and Y is not, so the arrow should go from (0.1, 0.1) to (0.3, 0.1).
            form.Ctl<TextBox>("txtCorvaneX").SetText(Format(1, 0.3));
            form.Ctl<CommandButton>("cmdOK").Press();
        });
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(itemClass, c.itemClass);
        EXPECT_EQ(frameCaption, "Reported Object");
        double x = 0, y = 0;
        arrow->GetOrigin(x, y);
        // Compared with a tolerance, as the position has passed through formatted text and a move.
        EXPECT_NEAR(x, 0.3, 1e-9);
        EXPECT_NEAR(y, 0.1, 1e-9);
    }
    EXPECT_EQ(AreaReports(), QStringList{});
}

TEST_F(RepresentedObjectInfo, AHoldCloudShowsWhoCreatedItAndWhy)
{
    auto symbol = SelectSymbol();
    host().AddHoldCloud(Ref<DrawingObject>(symbol), "HOLD-1",
                        {.createdDate = "2026-03-01T09:30:00",
                         .createdBy = "J. Smith",
                         .createdReason = "Awaiting vendor data"});
    QString type, by, reason;
    Start(kProperties, [&](frmProperties& form) {
        type = form.Ctl<Label>("lblInfoCorvaneType").Caption();
        by = form.Ctl<Label>("lblInfoCorvaneCreatedBy").Caption();
        reason = form.Ctl<Label>("lblInfoCorvaneReason").Caption();
        // The facts about the cloud are shown in labels, while its placement is edited and written
        // as for equipment.
        form.Ctl<TextBox>("txtCorvaneScaleFactor").SetText("2");
        form.Ctl<CommandButton>("cmdOK").Press();
    });
    EXPECT_EQ(type, "Hold Cloud");
    EXPECT_EQ(by, "J. Smith");
    EXPECT_EQ(reason, "Awaiting vendor data");
    EXPECT_DOUBLE_EQ(symbol->Scale(), 2);
    EXPECT_EQ(AreaReports(), QStringList{});
}

// Covers the link on a sheet connector's panel, which is a label that acts on clicks. The dialog
// has to end by itself after an open that works and stay up after one that fails.
class OtherDiagramLink : public RepresentedObjectInfo {
protected:
    // Whether the link is live depends on otherId alone; the names of the other diagram and
    // connection are the same in all these tests.
    void AddSheetConnector(std::optional<QString> otherId)
    {
        auto symbol = SelectSymbol();
        host().AddSheetConnector(Ref<DrawingObject>(symbol), "SC-1",
                                 {.otherDiagram = "Feed preparation",
                                  .otherConnection = "SC-2",
                                  .otherDiagramId = otherId,
                                  .documentSet = "0"});
    }
};

TEST_F(OtherDiagramLink, ALiveLinkOpensTheOtherDiagramAndEndsWithoutApplying)
{
    AddSheetConnector("feed-preparation");
    bool underlined = false, enabled = false;
    std::int32_t colour = 0;
    std::int16_t pointer = 0, formPointer = 0;
    Start(kProperties, [&](frmProperties& form) {
        auto& link = form.Ctl<Label>("lblInfoCorvaneOtherDiagrams");
        underlined = link.Font().Underline();
        enabled = link.Enabled() && form.Controls().Item("lblInfoCorvaneOtherConnection").Enabled();
        colour = link.ForeColor();
        pointer = link.MousePointer();
        // The form takes on the custom pointer when the mouse moves over the link, so the event is
        // raised before the form's pointer is read.
        link.MouseMove.Raise(0, 0, 10, 10);
        formPointer = form.MousePointer();
        form.Ctl<TextBox>("txtCorvaneScaleFactor").SetText("7");
        // No button is pressed afterwards: the click itself must close the dialog, or the command
        // would not end.
        link.Click.Raise();
    });
    EXPECT_TRUE(underlined);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(colour, 0xFF0000);
    EXPECT_EQ(pointer, mouse_pointer::Custom);
    EXPECT_EQ(formPointer, mouse_pointer::Custom);
    EXPECT_EQ(host().UIServices().OpenRequests(), QStringList{"feed-preparation 1"});
    EXPECT_TRUE(Ended());
}

TEST_F(OtherDiagramLink, AFailingOpenIsReportedUnderTheBareNameAndLeavesTheDialogOpen)
{
    AddSheetConnector("nowhere");
    // Answers that the diagram could not be opened, which the dialog treats as a failure to
    // report.
    host().UIServices().SetDiagramOpener([](const QString&, std::int32_t) { return false; });
    bool enabledAfter = true, endedInside = true;
    Start(kProperties, [&](frmProperties& form) {
        form.Ctl<Label>("lblInfoCorvaneOtherDiagrams").Click.Raise();
        enabledAfter = form.Ctl<Label>("lblInfoCorvaneOtherDiagrams").Enabled();
        // Asked while the dialog is up, where false means that the command is still running and
        // needs Cancel to end.
        endedInside = Ended();
        form.Ctl<CommandButton>("cmdCancel").Press();
    });
    EXPECT_FALSE(enabledAfter);
    EXPECT_FALSE(endedInside);
    // The comparison is exact, so a prefix in front of the procedure name would fail it.
    EXPECT_EQ(ReportedProcedures(), QStringList{"lblInfoCorvaneOtherDiagramsClick"});
}

TEST_F(OtherDiagramLink, WithoutAnOtherDiagramTheLinkIsDisabledAndAClickDoesNothing)
{
    for (std::optional<QString> id : {std::optional<QString>("0"), std::optional<QString>("")}) {
        SCOPED_TRACE(id->toStdString());
        host().LinkActiveDrawing();
        ResetUi();
        AddSheetConnector(id);
        // These start from values other than the expected ones, so a script that did not run
        // cannot pass.
        bool enabled = true, underlined = true, endedInside = true;
        std::int16_t pointer = -1;
        Start(kProperties, [&](frmProperties& form) {
            auto& link = form.Ctl<Label>("lblInfoCorvaneOtherDiagrams");
            enabled = link.Enabled();
            underlined = link.Font().Underline();
            pointer = link.MousePointer();
            // Raised although the link is disabled, so the handler itself has to ignore the click.
            link.Click.Raise();
            endedInside = Ended();
            form.Ctl<CommandButton>("cmdCancel").Press();
        });
        EXPECT_FALSE(enabled);
        EXPECT_FALSE(underlined);
        EXPECT_EQ(pointer, mouse_pointer::Default);
        EXPECT_FALSE(endedInside);
        EXPECT_TRUE(host().UIServices().OpenRequests().isEmpty());
    }
}

TEST_F(OtherDiagramLink, TheLabelShowsTheDrawnHandOnlyWhileTheLinkIsLive)
{
    struct Case {
        std::optional<QString> id;
        bool hand;
    };
    for (const Case& c : {Case{"feed-preparation", true}, Case{"0", false}, Case{"", false}}) {
        SCOPED_TRACE(c.id->toStdString());
        host().LinkActiveDrawing();
        ResetUi();
        AddSheetConnector(c.id);
        bool ownCursor = true;
        QCursor cursor;
        qreal screenRatio = 0;
        Start(kProperties, [&](frmProperties& form) {
            const QWidget& link = form.Ctl<Label>("lblInfoCorvaneOtherDiagrams").Widget();
            // Qt sets this attribute on a widget that has been given a cursor, so ownCursor is
            // true when the link has none of its own.
            ownCursor = !link.testAttribute(Qt::WA_SetCursor);
            // Copied while the dialog is up, since the widget need not outlive the command.
            cursor = link.cursor();
            screenRatio = link.screen()->devicePixelRatio();
            form.Ctl<CommandButton>("cmdCancel").Press();
        });
        EXPECT_EQ(ownCursor, !c.hand) << "a disabled link keeps the default pointer";
        if (c.hand) {
            EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
            EXPECT_EQ(cursor.hotSpot(), QPoint(12, 1)) << "at the fingertip";
            // The pixmap must carry the ratio of the screen it is shown on: at a ratio of 2 it
            // needs twice the pixels each way for the same size on screen.
            EXPECT_DOUBLE_EQ(cursor.pixmap().devicePixelRatio(), screenRatio);
        }
    }
}

} // namespace
} // namespace ct380
