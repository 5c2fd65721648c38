// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/sim_group.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_point.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <QString>

#include <vector>

namespace ct380::sim {
namespace {

class DisplayOrderTest : public testing::EngineFixture {
protected:
    DisplayOrderTest()
    {
        for (int i = 0; i < 4; ++i)
            points.push_back(drawing().Add<SimPoint>(geometry::Point2{double(i), 0.0}));
    }

    // The sheet's objects as the object model enumerates them, by the x of each point.
    std::vector<int> Order()
    {
        std::vector<int> order;
        const auto objects = sheet().DrawingObjects();
        for (const auto& object : *objects)
            order.push_back(static_cast<int>(object->x()));
        return order;
    }

    std::vector<std::shared_ptr<SimPoint>> points;
};

TEST_F(DisplayOrderTest, NewObjectsGoInFront)
{
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(DisplayOrderTest, EachReorderMovesTheObjectAsNamed)
{
    // From {0, 1, 2, 3}, bringing 1 to the front gives {0, 2, 3, 1}, while one step forward just
    // swaps it with 2. A step past either end leaves the order as it was and raises nothing.
    const struct {
        const char* name;
        int moved;
        void (DrawingObject::*move)();
        std::vector<int> expected;
    } cases[] = {
        {"BringToFront", 1, &DrawingObject::BringToFront, {0, 2, 3, 1}},
        {"BringForward", 1, &DrawingObject::BringForward, {0, 2, 1, 3}},
        {"SendBackward", 2, &DrawingObject::SendBackward, {0, 2, 1, 3}},
        {"SendToBack", 2, &DrawingObject::SendToBack, {2, 0, 1, 3}},
        {"BringForwardAtTheFront", 3, &DrawingObject::BringForward, {0, 1, 2, 3}},
        {"SendBackwardAtTheBack", 0, &DrawingObject::SendBackward, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the order back to {0, 1, 2, 3}, so that no case starts from the result of the one
        // before.
        sheet().Objects().Assign({points.begin(), points.end()});
        ((*points[static_cast<std::size_t>(c.moved)]).*c.move)();
        EXPECT_EQ(Order(), c.expected);
        // The index each object keeps is its place in the collection.
        for (std::size_t i = 0; i < sheet().Objects().Size(); ++i)
            EXPECT_EQ(sheet().Objects().At(i)->ListIndex(), i);
    }
}

TEST_F(DisplayOrderTest, ItemFollowsTheNewOrderAndDeleteCloses)
{
    points[0]->BringToFront();
    auto objects = sheet().DrawingObjects();
    ASSERT_EQ(objects->Count(), 4);
    // Item counts from 1 at the back, so the front object is at Count().
    EXPECT_TRUE(objects->Item(4).Is(Ref<DrawingObject>(points[0])));
    points[2]->Delete();
    // The collection was fetched before the delete, so it has to follow the sheet and not a
    // snapshot.
    EXPECT_EQ(objects->Count(), 3);
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(points[2]->List(), nullptr);
    EXPECT_THROW(objects->Item(4), ComError);
    EXPECT_THROW(objects->Item(0), ComError);
}

TEST_F(DisplayOrderTest, MembersReorderWithinTheirGroupAndKnowTheirParent)
{
    auto group = drawing().Add<SimGroup>();
    group->AddMember(points[0]);
    group->AddMember(points[1]);
    // Two loose points and the group: members leave the sheet's own list when they join.
    EXPECT_EQ(sheet().Objects().Size(), 3u);
    points[0]->BringToFront();
    auto members = group->DrawingObjects();
    ASSERT_EQ(members->Count(), 2);
    EXPECT_TRUE(members->Item(1).Is(Ref<DrawingObject>(points[1])));
    EXPECT_TRUE(points[0]->Parent().Is(Ref<DrawingObject>(group)));
    // An object on the sheet has the sheet's object as its parent, which has none.
    const auto sheetObject = group->Parent();
    EXPECT_EQ(sheetObject->Type(), ObjectTypeSheet);
    EXPECT_TRUE(sheetObject->Parent().IsNothing());
    EXPECT_EQ(sheetObject->DrawingObjects()->Count(), 3);
    group->Delete();
    EXPECT_TRUE(group->Parent().IsNothing());
    // A plain point answers with an empty collection instead of raising.
    EXPECT_EQ(points[2]->DrawingObjects()->Count(), 0);
}

} // namespace
} // namespace ct380::sim
