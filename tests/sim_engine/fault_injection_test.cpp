// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/sim_line.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <cstring>

namespace ct380::sim {
namespace {

using ct380::testing::RaisesComError;

// Checks that the fault injector can fail the nth engine call of a command, that the command stops
// there, and that paused work is not counted. Each test starts with one selected line, and
// MoveSelectedEnd reaches it through five counted calls, the last of which moves its end to (2,
// 0).
class EngineFaultInjectionTest : public testing::EngineFixture {
protected:
    EngineFaultInjectionTest()
    {
        // The pause lasts until the constructor returns, so adding and selecting the line do not
        // use up counted calls.
        FaultInjectionPause pause;
        line = drawing().Add<SimLine>(geometry::Point2{0, 0}, geometry::Point2{1, 0});
        drawing().Selection().Select({Ref<DrawingObject>(line)});
    }

    // What a command does: reach the selected line through the object model and move its end.
    void MoveSelectedEnd()
    {
        auto selection = engine->ActiveDrawing()->SelectSet();
        if (selection->Count() == 1)
            selection->Item(1)->SetEndPoint(2, 0);
    }

    std::shared_ptr<SimLine> line;
};

TEST_F(EngineFaultInjectionTest, CallsCountsEveryEngineCall)
{
    FaultInjector::Reset();
    MoveSelectedEnd();
    // ActiveDrawing, SelectSet, Count, Item, SetEndPoint.
    EXPECT_EQ(FaultInjector::Calls(), 5);
}

TEST_F(EngineFaultInjectionTest, TheNthCallRaisesAndNothingAfterItRuns)
{
    const char* members[] = {"OstraApplication.ActiveDrawing", "Drawing.SelectSet",
                             "SelectSet.Count", "SelectSet.Item", "Line.SetEndPoint"};
    for (std::int64_t n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        // Puts the end back to (1, 0), so that the check at the bottom of the loop speaks for this
        // round alone.
        line->SetEnds({0, 0}, {1, 0});
        // Arming also restarts the count: the loop never calls Reset, yet Calls equals n in each
        // round.
        FaultInjector::Arm(n);
        EXPECT_THAT([&] { MoveSelectedEnd(); }, RaisesComError(error_number::ApplicationDefined));
        EXPECT_TRUE(FaultInjector::Fired());
        // Calls are numbered from 1 and the array from 0, so n = 3 must name SelectSet.Count.
        EXPECT_STREQ(FaultInjector::FiredMember(), members[n - 1]);
        EXPECT_EQ(FaultInjector::Calls(), n);
        EXPECT_EQ(line->End(), (geometry::Point2{1, 0}));
    }
    // The command makes only five calls, so a fault set for the sixth does not fire and the move
    // goes through.
    FaultInjector::Arm(6);
    MoveSelectedEnd();
    EXPECT_FALSE(FaultInjector::Fired());
    EXPECT_EQ(line->End(), (geometry::Point2{2, 0}));
}

TEST_F(EngineFaultInjectionTest, TheSimsOwnBookkeepingIsNotCounted)
{
    FaultInjector::Reset();
    {
        FaultInjectionPause pause;
        MoveSelectedEnd();
    }
    drawing().Add<SimLine>(geometry::Point2{}, geometry::Point2{1, 1});
    EXPECT_EQ(drawing().FormatUnit(UnitKindDistance, 0.001), QStringLiteral("1.000 mm"));
    // The paused command alone would have added five. Of everything above, a single call is
    // counted.
    EXPECT_EQ(FaultInjector::Calls(), 1);
}

} // namespace
} // namespace ct380::sim
