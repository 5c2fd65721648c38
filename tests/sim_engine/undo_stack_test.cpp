// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/object_codec.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_group.h"
#include "sim/engine/sim_line.h"
#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380::sim {
namespace {

// Checks how the undo stack records, replays and drops steps, and how its clean mark moves with
// them. A test makes changes inside Step, goes back and forth with the drawing's Undo and Redo,
// and compares the encoded sheet or single values. The objects are added in the constructor
// outside a step, so the stack starts empty with the line at 0 and the circle at 1.
class UndoStackTest : public testing::EngineFixture {
protected:
    UndoStackTest()
    {
        line = drawing().Add<SimLine>(geometry::Point2{0, 0}, geometry::Point2{1, 0});
        circle = drawing().Add<SimCircle>(geometry::Point2{2, 2}, 0.5);
    }

    SimUndoStack& undo() { return drawing().UndoStack(); }
    // Turns the sheet's content into one string, so that two states compare with a single equality
    // check, ids and order included.
    std::string Objects() { return EncodeObjects(sheet().Objects().Items()).dump(); }

    // One step of the given label made of what `change` does.
    template <class Change> void Step(const char* label, Change change)
    {
        // The step opens when this object is built and closes when it goes out of scope, after the
        // change has run. It needs a name: an unnamed temporary would be gone before change() was
        // called.
        const CommandStep step(drawing(), QString::fromLatin1(label));
        change();
    }

    std::shared_ptr<SimLine> line;
    std::shared_ptr<SimCircle> circle;
};

TEST_F(UndoStackTest, AStepKeepsOnlyTheObjectsItChanged)
{
    const auto before = Objects();
    Step("Move", [&] {
        line->SetEndPoint(3, 3);
        // Written and put back within the step: nothing of the circle is kept.
        circle->SetRadius(0.7);
        circle->SetRadius(0.5);
    });
    const auto after = Objects();
    ASSERT_TRUE(undo().CanUndo());

    ASSERT_TRUE(drawing().Undo());
    EXPECT_EQ(Objects(), before);
    EXPECT_TRUE(undo().CanRedo());
    ASSERT_TRUE(drawing().Redo());
    EXPECT_EQ(Objects(), after);
    EXPECT_EQ(line->End(), (geometry::Point2{3, 3}));
}

TEST_F(UndoStackTest, AStepThatChangesNothingIsNotKeptAndKeepsTheRedoSteps)
{
    Step("Move", [&] { line->SetEndPoint(3, 3); });
    drawing().Undo();
    // The radius is 0.5 already, so this step ends with the circle as it was. Neither it nor the
    // empty step may clear the redo entry left by Move.
    Step("Same", [&] { circle->SetRadius(0.5); });
    Step("Nothing", [] {});
    EXPECT_FALSE(undo().CanUndo());
    EXPECT_EQ(undo().RedoText(), QStringLiteral("Move"));
}

TEST_F(UndoStackTest, ANewChangeDropsTheRedoStepsAndTheLabelsFollowTheSteps)
{
    Step("First", [&] { line->SetEndPoint(3, 3); });
    Step("Second", [&] { circle->SetRadius(1.0); });
    EXPECT_EQ(undo().UndoText(), QStringLiteral("Second"));
    drawing().Undo();
    EXPECT_EQ(undo().UndoText(), QStringLiteral("First"));
    EXPECT_EQ(undo().RedoText(), QStringLiteral("Second"));

    Step("Third", [&] { circle->SetRadius(2.0); });
    EXPECT_FALSE(undo().CanRedo());
    EXPECT_EQ(undo().RedoText(), QString());
    // Second was undone and then dropped by Third, so First and Third remain.
    EXPECT_EQ(undo().Depth(), 2u);
    EXPECT_FALSE(drawing().Redo());
}

// The inner step ends while the outer one is still open, so it adds no entry, and one undo reverts
// both changes.
TEST_F(UndoStackTest, NestedStepsAreOneStepNamedByTheOutermost)
{
    Step("Outer", [&] {
        line->SetEndPoint(3, 3);
        Step("Inner", [&] { circle->SetRadius(1.0); });
    });
    EXPECT_EQ(undo().Depth(), 1u);
    EXPECT_EQ(undo().UndoText(), QStringLiteral("Outer"));
    drawing().Undo();
    EXPECT_EQ(circle->CircleRadius(), 0.5);
    EXPECT_EQ(line->End(), (geometry::Point2{1, 0}));
}

TEST_F(UndoStackTest, ChangesOutsideAStepAreNotRecorded)
{
    line->SetEndPoint(3, 3);
    EXPECT_FALSE(undo().CanUndo());
}

TEST_F(UndoStackTest, ListChangesPlayBackAndForwardsWithTheSameObjects)
{
    auto group = drawing().Add<SimGroup>();
    auto member = drawing().Create<SimLine>(geometry::Point2{0, 1}, geometry::Point2{1, 1});
    group->AddMember(member);
    const auto before = Objects();
    // The sheet goes from line, circle, group to group, line, member: the line moves to the end,
    // the member leaves its group and is appended, and the circle is removed. Undo has to take
    // these list changes back in reverse order for the old positions to be right.
    Step("Rearrange", [&] {
        line->BringToFront();
        member->Delete();
        sheet().Append(member);
        circle->Delete();
    });
    const auto after = Objects();

    drawing().Undo();
    EXPECT_EQ(Objects(), before);
    // The member must be back in its group, not merely gone from the sheet.
    EXPECT_EQ(member->List(), group->Members());
    EXPECT_EQ(sheet().Objects().At(1), circle);
    drawing().Redo();
    EXPECT_EQ(Objects(), after);
    EXPECT_EQ(circle->List(), nullptr);
    EXPECT_EQ(sheet().Objects().Items().back(), member);
}

TEST_F(UndoStackTest, TheCleanMarkFollowsUndoAndRedoAndIsLostWithItsStep)
{
    EXPECT_TRUE(undo().IsClean());
    Step("First", [&] { line->SetEndPoint(3, 3); });
    EXPECT_FALSE(undo().IsClean());
    // The mark is set with First applied, so the stack is clean in that state alone: not with
    // Second on top, and not with First undone.
    undo().MarkClean();
    Step("Second", [&] { circle->SetRadius(1.0); });
    EXPECT_FALSE(undo().IsClean());
    drawing().Undo();
    EXPECT_TRUE(undo().IsClean());
    drawing().Undo();
    EXPECT_FALSE(undo().IsClean());
    drawing().Redo();
    EXPECT_TRUE(undo().IsClean());

    // Saved after Second, which a new change then drops with the redo steps: never clean again.
    drawing().Redo();
    undo().MarkClean();
    drawing().Undo();
    Step("Other", [&] { circle->SetRadius(2.0); });
    drawing().Undo();
    EXPECT_FALSE(undo().IsClean());
    drawing().Redo();
    // The depth is 2 again, as it was when the mark was set, but the second step is now Other. The
    // mark belongs to a step, not to a number of steps.
    EXPECT_FALSE(undo().IsClean());
}

TEST_F(UndoStackTest, TheOldestStepGoesAndTheStateBelowItIsNoLongerClean)
{
    // The loop runs one time more than the limit, and each radius differs from the last, so each
    // step is kept until the first one falls off the bottom.
    for (std::size_t i = 0; i <= SimUndoStack::StepLimit; ++i)
        Step("Grow", [&] { circle->SetRadius(1.0 + static_cast<double>(i)); });
    EXPECT_EQ(undo().Depth(), SimUndoStack::StepLimit);
    while (drawing().Undo()) {
    }
    // The lost step took the radius from 0.5 to 1.0, so undoing all the rest stops at 1.0. The
    // clean state was the one at 0.5, which can no longer be reached.
    EXPECT_EQ(circle->CircleRadius(), 1.0);
    EXPECT_FALSE(undo().IsClean());
}

TEST_F(UndoStackTest, UndoIsRefusedOnAReadOnlyDrawing)
{
    Step("Move", [&] { line->SetEndPoint(3, 3); });
    drawing().SetReadOnly(true);
    EXPECT_THROW(drawing().Undo(), ComError);
    EXPECT_TRUE(undo().CanUndo());
    // The refusal leaves both the step and the line untouched.
    EXPECT_EQ(line->End(), (geometry::Point2{3, 3}));
}

} // namespace
} // namespace ct380::sim
