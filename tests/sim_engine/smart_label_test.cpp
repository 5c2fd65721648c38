// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {
namespace {

// Checks a label that points at a pump symbol: what it owns, what it links to, and how it follows
// moves, turns, updates and deletions. The constructor builds the pump with one member line, then
// a label with a leader and a text, attaches the label to the member line and has it report the
// pump. Tests change one part of this web and look at the others through the shared pointers kept
// in the fixture.
class SmartLabelTest : public testing::EngineFixture {
protected:
    SmartLabelTest()
    {
        pump = drawing().Add<SimSymbol>(QStringLiteral("Pump"), geometry::Point2{0, 0});
        pumpBody = drawing().Create<SimLine>(geometry::Point2{-1, 0}, geometry::Point2{1, 0});
        pump->AddMember(pumpBody);
        label = drawing().Add<SimArrow>(geometry::Point2{5, 5});
        // The leader runs from the pump's origin to the label's, so its start belongs to the
        // pump's side and its end to the label's.
        leader = drawing().Create<SimLine>(geometry::Point2{0, 0}, geometry::Point2{5, 5});
        label->AddLeader(leader);
        text = drawing().Create<SimTextBox>(geometry::Point2{5, 5}, QStringLiteral("P-101"));
        label->AddMember(text);
        label->Attach(pumpBody);
        label->AddLabelObject(pump);
    }

    std::shared_ptr<SimSymbol> pump;
    std::shared_ptr<SimLine> pumpBody;
    std::shared_ptr<SimArrow> label;
    std::shared_ptr<SimLine> leader;
    std::shared_ptr<SimTextBox> text;
};

TEST_F(SmartLabelTest, ALabelShowsItsMembersAttachmentAndReportedObjects)
{
    Ref<DrawingObject> arrow(label);
    EXPECT_EQ(arrow->Type(), ObjectTypeArrow);
    // The leader counts among the label's objects along with the text, hence two.
    EXPECT_EQ(arrow->DrawingObjects()->Count(), 2);
    EXPECT_TRUE(arrow->AttachedObject(1).Is(Ref<DrawingObject>(pumpBody)));
    // Indexes count from 1, and one past the last gives Nothing instead of raising an error.
    EXPECT_TRUE(arrow->AttachedObject(2).IsNothing());
    EXPECT_TRUE(arrow->AttachedObject(1)->Parent().Is(Ref<DrawingObject>(pump)));
    ASSERT_EQ(arrow->LabelObjects()->Count(), 1);
    EXPECT_EQ(arrow->LabelObjects()->Item(1)->Type(), ObjectTypeSymbol);
    EXPECT_TRUE(arrow->GetLeader(1).Is(Ref<DrawingObject>(leader)));
    EXPECT_TRUE(arrow->GetLeader(2).IsNothing());
    EXPECT_TRUE(text->Parent().Is(arrow));
}

TEST_F(SmartLabelTest, MovingALabelLeavesTheLeaderOnItsObject)
{
    double x = 0, y = 0;
    label->GetOrigin(x, y);
    // Move takes a from point and a to point and shifts by their difference, here 3 and 1. The
    // text and the leader's end go along, while the leader's start stays at the pump.
    label->Move(x, y, 8, 6);
    label->GetOrigin(x, y);
    EXPECT_DOUBLE_EQ(x, 8);
    EXPECT_DOUBLE_EQ(y, 6);
    EXPECT_EQ(text->Origin(), (geometry::Point2{8, 6}));
    EXPECT_EQ(leader->Start(), (geometry::Point2{0, 0}));
    EXPECT_EQ(leader->End(), (geometry::Point2{8, 6}));
}

TEST_F(SmartLabelTest, UpdateGraphicsBringsLeadersToTheLabelAndFitsItsText)
{
    // The leader's end is pulled away to (1, 1) so that the update has something to bring back to
    // the label's origin.
    leader->SetEnds({0, 0}, {1, 1});
    // A fixed size locks the text's width. The update leaves that lock alone while fitting is off
    // and changes it to automatic once fitting is on.
    text->SetFixedSize(0.5, 0.5);
    label->SetGraphicsFitToText(false);
    label->UpdateGraphics();
    EXPECT_EQ(leader->End(), label->Origin());
    EXPECT_EQ(text->WidthLock(), text_box_value::LockExactly);
    label->SetGraphicsFitToText(true);
    label->UpdateGraphics();
    EXPECT_EQ(text->WidthLock(), text_box_value::LockAuto);
    EXPECT_EQ(label->UpdateCount(), 2);
}

TEST_F(SmartLabelTest, ADeletedObjectIsNoLongerAttachedOrReported)
{
    pump->Delete();
    EXPECT_EQ(label->LabelObjects()->Count(), 0);
    // The label was attached to the pump's member, not to the pump, so deleting the owner must
    // also end links to what it contains.
    EXPECT_TRUE(label->AttachedObject(1).IsNothing());
}

TEST_F(SmartLabelTest, TheLabelsAngleTurnsItsText)
{
    label->SetAngle(geometry::Pi / 2);
    EXPECT_DOUBLE_EQ(text->Rotation(), geometry::Pi / 2);
    EXPECT_DOUBLE_EQ(label->Angle(), geometry::Pi / 2);
}

// Formats set through the edit object must read back from it, and values outside the accepted ones
// must raise.
TEST_F(SmartLabelTest, TheTextEditDescribesTheWholeText)
{
    auto edit = text->Edit();
    edit->SetSelect(0, 1, text_select_unit::WholeText);
    EXPECT_EQ(edit->Text(), QStringLiteral("P-101"));
    edit->SetBold(true);
    edit->SetItalic(true);
    edit->SetUnderline(true);
    edit->SetColor(0x0000FF);
    edit->SetTextSize(0.005);
    edit->SetFont(QStringLiteral("DejaVu Serif"));
    edit->SetParagraphAlignment(2);
    EXPECT_TRUE(edit->Bold() && edit->Italic() && edit->Underline());
    EXPECT_EQ(edit->Color(), 0x0000FF);
    EXPECT_DOUBLE_EQ(edit->TextSize(), 0.005);
    EXPECT_EQ(edit->Font(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(edit->ParagraphAlignment(), 2);
    // Asking the text box again gives the same edit object, not a new one.
    EXPECT_TRUE(text->Edit().Is(edit));
    EXPECT_THROW(edit->SetParagraphAlignment(3), ComError);
    EXPECT_THROW(edit->SetSelect(0, 1, 6), ComError);
    EXPECT_THROW(edit->SetTextSize(0), ComError);
}

} // namespace
} // namespace ct380::sim
