// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/object_codec.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_arc.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_attribute_sets.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_ellipse.h"
#include "sim/engine/sim_elliptical_arc.h"
#include "sim/engine/sim_group.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_point.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/engine/sim_smart_frame.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380::sim {
namespace {

using ct380::testing::RaisesComError;

using geometry::Point2;

// One object of every kind, with members, links, attributes and changed formats.
void BuildEveryKind(SimDrawing& d)
{
    // The order of these additions matters, because the tests below pick objects by zero-based
    // sheet position: 1 is the line, 2 the circle, 3 the arc, 4 the ellipse, 8 the symbol, 9 the
    // group and 10 the label. Objects made with Create and handed to AddMember or AddLeader take
    // no position of their own. A new kind belongs at the end, or those indexes shift.
    d.Add<SimPoint>(Point2{1, 2});
    auto line = d.Add<SimLine>(Point2{0, 0}, Point2{3, 4});
    line->UseStyle(QStringLiteral("Instrument Signal"));
    // The values are set after the named style is applied, so the encoding has to carry a style
    // name together with values that were changed on the object.
    line->Style().SetValues(0x00FF00, 0.001, d.FindDashPattern(QStringLiteral("Dot")));
    d.Add<SimCircle>(Point2{5, 5}, 1.5);
    d.Add<SimArc>(Point2{0, 0}, 2.0, 0.5, -1.0);
    d.Add<SimEllipse>(Point2{1, 1}, 3.0, 1.0, 0.25);
    d.Add<SimEllipticalArc>(Point2{2, 2}, 3.0, 1.0, 0.25, 1.0, 2.0);
    auto rectangle = d.Add<SimRectangle>(Point2{4, 4}, 2.0, 1.0, 0.3);
    rectangle->SetVisibleFlag(false);
    auto box = d.Add<SimTextBox>(Point2{7, 7}, QStringLiteral("Line one\nLine two"));
    box->SetFixedSize(0.05, 0.02);
    // The content given at construction is replaced here, and the degree sign takes the text
    // beyond ASCII, so a round trip that narrowed the characters would show up.
    box->TextEditor().SetContent(QStringLiteral("Feed \u00b0C"));
    auto sets = box->Attributes().AddSet(QStringLiteral("Tags"));
    sets->AddAttribute(QStringLiteral("Count"), attribute_type::Long)->AssignValue(42);
    sets->AddAttribute(QStringLiteral("Name"), attribute_type::String)->AssignValue("T-1");
    auto symbol = d.Add<SimSymbol>(QStringLiteral("Pump"), Point2{10, 0});
    symbol->Place(Point2{10, 0}, 0.5, 2.0);
    symbol->AddMember(d.Create<SimCircle>(Point2{0, 0}, 1.0));
    // The line is kept in a variable because the label is attached to it further down. As a member
    // of the symbol it gives the codec a link to a nested object, not to one lying directly on the
    // sheet.
    auto body = d.Create<SimLine>(Point2{-1, 0}, Point2{1, 0});
    symbol->AddMember(body);
    auto group = d.Add<SimGroup>();
    group->AddMember(d.Create<SimPoint>(Point2{3, 3}));
    group->AddMember(d.Create<SimPoint>(Point2{4, 3}));
    auto label = d.Add<SimArrow>(Point2{12, 3});
    label->AddMember(d.Create<SimTextBox>(Point2{12, 3}, QStringLiteral("P-1")));
    label->AddLeader(d.Create<SimLine>(Point2{10, 0}, Point2{12, 3}));
    label->Attach(body);
    // The label now holds two kinds of link: an attachment to the symbol's member and a reported
    // object that is the symbol itself.
    label->AddLabelObject(symbol);
    // The connector has two separate runs: the first ends at x = 1 and the second starts at x =
    // 1.001.
    auto connector = SimConnector::Build(d, {{{0, 0}, {1, 0}}, {{1.001, 0}, {2, 1}}});
    connector->SetOffersGapService(false);
    d.ActiveSimSheet().Append(connector);
    d.ActiveSimSheet().Append(
        d.Create<SimSmartFrame>(QStringLiteral("Picture"), Point2{0, 0}, Point2{0.2, 0.1}));
}

// Adds a shortcut to the fixture that fetches what the encoder takes as input.
class ObjectCodecTest : public testing::EngineFixture {
protected:
    // Members of a symbol, group or label are not listed here; they are encoded inside the object
    // that owns them.
    std::vector<std::shared_ptr<SimDrawingObject>> TopLevel(SimDrawing& d)
    {
        return d.ActiveSimSheet().Objects().Items();
    }
};

// Encodes the sheet, decodes it into a new drawing with the ids kept, and encodes the result
// again. Comparing the two encodings checks kinds, ids, state and links in one go, without a
// comparison for each field.
TEST_F(ObjectCodecTest, EveryKindComesBackAsItWasWithItsIds)
{
    BuildEveryKind(drawing());
    const auto text = EncodeObjects(TopLevel(drawing()));
    auto copy = SimDrawing::New();
    const auto decoded = DecodeObjects(*copy, text, ObjectIds::Keep);
    EXPECT_EQ(EncodeObjects(decoded), text);
    for (const auto& object : decoded)
        copy->ActiveSimSheet().Append(object);
    // The label's links point at the copy's own objects.
    const auto& label = static_cast<SimArrow&>(*copy->ActiveSimSheet().Objects().At(10));
    // ASSERT ends the test here if the list is empty, before the next lines index its first
    // element.
    ASSERT_EQ(label.ReportedObjects().size(), 1u);
    EXPECT_EQ(label.ReportedObjects()[0]->OwningDrawing(), copy);
    // The label is attached to the symbol's member line, so the parent of the attached object must
    // be the very symbol that the label reports, both in the copy.
    EXPECT_EQ(label.AttachedObjects()[0]->ParentObject(), label.ReportedObjects()[0].get());
}

// Decodes into the drawing that still holds the originals. A link whose target is in the decoded
// list moves to the new object, while a link to something outside the list stays with the
// original.
TEST_F(ObjectCodecTest, RenumberedObjectsTakeNewIdsAndTheirLinksFollow)
{
    BuildEveryKind(drawing());
    const auto& objects = drawing().ActiveSimSheet().Objects();
    const auto symbol = objects.At(8);
    const auto label = objects.At(10);
    // The label alone still reports the original symbol; with it, it reports the new one.
    auto alone = DecodeObjects(drawing(), EncodeObjects({label}), ObjectIds::Renumber);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_NE(alone[0]->ObjectId(), label->ObjectId());
    for (const auto& object : alone)
        drawing().ActiveSimSheet().Append(object);
    EXPECT_EQ(static_cast<SimArrow&>(*alone[0]).ReportedObjects()[0], symbol);

    // The decoded list keeps the order of the encoded one, so both[0] is the new symbol and
    // both[1] the new label.
    auto both = DecodeObjects(drawing(), EncodeObjects({symbol, label}), ObjectIds::Renumber);
    for (const auto& object : both)
        drawing().ActiveSimSheet().Append(object);
    EXPECT_EQ(static_cast<SimArrow&>(*both[1]).ReportedObjects()[0], both[0]);
}

TEST_F(ObjectCodecTest, AMalformedListNamesTheBadMemberAndLoadsNothingOfIt)
{
    BuildEveryKind(drawing());
    auto text = EncodeObjects(TopLevel(drawing()));
    // A negative radius has the right JSON type, so it takes a check of the value and not just of
    // the type to refuse it.
    text["objects"][2]["state"]["radius"] = -1.0;
    text["objects"][4]["state"].erase("centre");
    const struct {
        const char* name;
        nlohmann::json list;
        // The expected start of the message is a path to the bad member. Its index counts within
        // the list handed to the decoder: the ellipse was object 4 on the sheet, but follows the
        // arc in its case and is reported as /objects/1.
        const char* place;
    } cases[] = {
        {"bad radius", {{"objects", {text["objects"][2]}}}, "/objects/0/state/radius: "},
        {"missing field",
         {{"objects", {text["objects"][3], text["objects"][4]}}},
         "/objects/1/state: the member \"centre\" is missing"},
        {"unknown kind",
         {{"objects", {{{"kind", "Spline"}, {"id", 1}, {"state", {}}}}}},
         "/objects/0/kind: unknown kind \"Spline\""},
        {"not a list", nlohmann::json::array(), "/: expected an object"},
        {"an id of zero",
         {{"objects", {{{"kind", "Group"}, {"id", 0}, {"state", {}}}}}},
         "/objects/0/id: an id is a whole number above zero"},
        {"a colour beyond 32 bits",
         {{"objects", {[&] {
               auto line = text["objects"][1];
               // 4294967551 is 2^32 + 255. Cut down to 32 bits it would become 255 and pass as a
               // colour, so the range has to be checked on the wide number before it is narrowed.
               line["state"]["style"]["color"] = 4294967551;
               return line;
           }()}}},
         "/objects/0/state/style/color: 4294967551 is outside -2147483648 to 2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new drawing for each case keeps the emptiness check below independent of the cases
        // before it.
        auto target = SimDrawing::New();
        EXPECT_THAT([&] { DecodeObjects(*target, c.list, ObjectIds::Keep); },
                    RaisesComError(error_number::InvalidFileFormat, ::testing::HasSubstr(c.place)));
        EXPECT_TRUE(target->ActiveSimSheet().Objects().Empty());
    }
}

// Makes four different changes in one step: an end point, a colour, a deleted group member and the
// order on the sheet. One undo must revert them together and one redo must make them again.
TEST_F(ObjectCodecTest, UndoRestoresTheSameObjectsInPlaceAndRedoMakesTheChangeAgain)
{
    BuildEveryKind(drawing());
    const auto before = EncodeObjects(TopLevel(drawing()));
    // The pointers are held across undo and redo, so the test can tell an object that was restored
    // from an equal one built anew.
    auto line = std::static_pointer_cast<SimLine>(drawing().ActiveSimSheet().Objects().At(1));
    auto group = drawing().ActiveSimSheet().Objects().At(9);
    drawing().BeginCommandStep(QStringLiteral("Edit"));
    line->SetEndPoint(9, 9);
    line->LinearStyle()->SetColor(0x123456);
    group->Members()->At(0)->Delete();
    line->BringToFront();
    drawing().EndCommandStep();
    const auto after = EncodeObjects(TopLevel(drawing()));
    // Without this check, a step that changed nothing would also pass the comparison after the
    // undo.
    EXPECT_NE(after, before);
    EXPECT_EQ(drawing().UndoStack().UndoText(), QStringLiteral("Edit"));
    ASSERT_TRUE(drawing().Undo());
    EXPECT_EQ(EncodeObjects(TopLevel(drawing())), before);
    EXPECT_EQ(drawing().ActiveSimSheet().Objects().At(1), line);
    EXPECT_EQ(line->End(), (Point2{3, 4}));
    ASSERT_TRUE(drawing().Redo());
    EXPECT_EQ(EncodeObjects(TopLevel(drawing())), after);
    // The end of the list is the front of the sheet, so BringToFront moved the line from index 1
    // to the last place, and redo must do so again.
    EXPECT_EQ(drawing().ActiveSimSheet().Objects().Items().back(), line);
}

} // namespace
} // namespace ct380::sim
