// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "shared_services_fixture.h"

#include "runtime/report_errors.h"
#include "shared/object_classification.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_group.h"
#include "sim/engine/sim_line.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <gtest/gtest.h>

namespace ct380 {
namespace {

using sim::geometry::Point2;
using testing::AddConnectorItem;
using testing::AddSymbol;
using testing::TestPrefix;

// Runs the shared functions that classify sheet items against a simulated host: whether an item is
// an expansion template or a fitting, what it belongs to, and whether it has connections left to
// place. Each test builds graphics, has the host register some of them as items, and passes the
// resulting references to the function under test. Parent starts from a graphic, climbs through
// labels, attachments and containers, and ends at the proxy of an item. The predicates turn a
// failure into false plus a report, so an expected false proves something only together with an
// empty reports(). HasConnectionsToPlace differs: its errors reach the caller.
class ClassificationTest : public testing::SharedServicesFixture {
protected:
    // An equipment item on a symbol of the sheet, with what the host knows of the symbol.
    Ref<ICTObject> SymbolItem(sim::SymbolRecord symbol, const QString& tag = QStringLiteral("E-1"))
    {
        // Only the tag and the symbol record are filled in, so whatever a test leaves out of the
        // record keeps its default. SymbolItem({}) is therefore a plain symbol item.
        return Ref<ICTObject>(host().AddProxy(Ref<DrawingObject>(AddSymbol(host())),
                                              {.itemTag = tag, .symbol = symbol}));
    }

    // A fitting: a symbol that is a member of a smart label attached to `target` (to nothing
    // when target is null).
    Ref<ICTObject> FittingOn(const std::shared_ptr<sim::SimDrawingObject>& target)
    {
        // The label is added to the drawing, while the valve below is only created and gets its
        // place through AddMember. The valve's container is therefore the arrow, which is where
        // the search for a parent has to start.
        auto arrow = drawing().Add<sim::SimArrow>(Point2{1, 1});
        if (target)
            arrow->Attach(target);
        auto fitting = drawing().Create<sim::SimSymbol>(QStringLiteral("Valve"), Point2{1, 1});
        arrow->AddMember(fitting);
        // Only the valve becomes an item. The arrow has no proxy, so a search that stopped at the
        // label would find nothing.
        return Ref<ICTObject>(
            host().AddProxy(Ref<DrawingObject>(fitting), {.itemTag = QStringLiteral("V-1")}));
    }

    // Looks a proxy up through the host's proxy service. It serves items whose helper hands back
    // the graphic instead of the proxy, as AddConnectorItem does.
    Ref<ICTObject> ProxyOf(const std::shared_ptr<sim::SimDrawingObject>& graphic)
    {
        return host().DBServer().ProxyService()->ProxyFor(Ref<DrawingObject>(graphic));
    }
};

TEST_F(ClassificationTest, OnlyTheExactKindPackageIsAnExpansionTemplate)
{
    // The near misses differ from "Package" in case or by one trailing blank, so the comparison
    // may neither fold case nor trim.
    const struct {
        const char* kind;
        bool expected;
    } cases[] = {{"Package", true},   {"package", false}, {"PACKAGE", false},
                 {"Package ", false}, {"", false},        {"Pump", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(IsAnExpansionTemplate(SymbolItem({.symbolKind = QString::fromLatin1(c.kind)})),
                  c.expected);
    }
    // Five of the six rows expect false, which is also the answer after a failure. Without this
    // check they would pass even if the kind could not be read.
    EXPECT_TRUE(reports().empty());
}

TEST_F(ClassificationTest, AnUnconnectedFittingIsWhatTheHostSays)
{
    EXPECT_TRUE(IsAnUnconnectedFitting(SymbolItem({.unconnected = true})));
    EXPECT_FALSE(IsAnUnconnectedFitting(SymbolItem({.unconnected = false})));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ClassificationTest, TheTestsReportUnderThePrefixAndAnswerFalse)
{
    const struct {
        const char* procedure;
        // Since C++17 noexcept is part of the function type, so this table compiles only while all
        // three tests promise not to throw.
        bool (*test)(const Ref<ICTObject>&) noexcept;
    } cases[] = {{"IsAnUnconnectedFitting", &IsAnUnconnectedFitting},
                 {"IsAnExpansionTemplate", &IsAnExpansionTemplate},
                 {"IsAFitting", &IsAFitting}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        // Reports pile up in the host, so each row starts from none; otherwise the second row
        // would see two.
        host().Reporter().Clear();
        // An empty reference makes the first use of the item fail. The test must catch that
        // itself, answer false and leave one report under its own name.
        EXPECT_FALSE(c.test(Ref<ICTObject>()));
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].procedure, TestPrefix + QLatin1String(c.procedure));
        EXPECT_EQ(reports()[0].number, error_number::ObjectVariableNotSet);
        EXPECT_EQ(reports()[0].style, ReportStyle);
    }
}

TEST_F(ClassificationTest, AFittingsParentIsTheSymbolItsLabelIsAttachedTo)
{
    auto pump = AddSymbol(host());
    const auto pumpItem =
        host().AddProxy(Ref<DrawingObject>(pump), {.itemTag = QStringLiteral("P-101")});
    const auto fitting = FittingOn(pump);
    EXPECT_TRUE(IsAFitting(fitting));
    // The route is valve, arrow, attached pump, and from the pump to its proxy P-101. Parent takes
    // a graphic but answers with an item.
    EXPECT_TRUE(Parent(Shared().DBServer, fitting->Graphic()).Is(Ref<ICTObject>(pumpItem)));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ClassificationTest, ALabelOnAPartOfASymbolFindsTheSymbolAboveIt)
{
    // Line inside a group inside the symbol: the search climbs more than one level.
    auto pump = AddSymbol(host());
    const auto pumpItem =
        host().AddProxy(Ref<DrawingObject>(pump), {.itemTag = QStringLiteral("P-101")});
    // Neither the group nor the line is registered as an item. On the way line, group, pump only
    // the last has a proxy, so P-101 is the first possible answer.
    auto group = drawing().Create<sim::SimGroup>();
    pump->AddMember(group);
    auto line = drawing().Create<sim::SimLine>(Point2{0, 0}, Point2{1, 0});
    group->AddMember(line);
    const auto fitting = FittingOn(line);
    EXPECT_TRUE(Parent(Shared().DBServer, fitting->Graphic()).Is(Ref<ICTObject>(pumpItem)));
    EXPECT_TRUE(IsAFitting(fitting));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ClassificationTest, ALabelOnAConnectorsPathFindsTheConnector)
{
    auto pipe = AddConnectorItem(host(), QStringLiteral("L-7"));
    // The label hangs on the path, which is a part of the connector and not an item. The answer
    // must be the proxy of the connector that owns it, L-7.
    const auto fitting = FittingOn(pipe->Path());
    EXPECT_TRUE(Parent(Shared().DBServer, fitting->Graphic()).Is(ProxyOf(pipe)));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ClassificationTest, WithoutAnItemToBelongToThereIsNoParent)
{
    auto lonePump = AddSymbol(host());
    auto grouped = drawing().Add<sim::SimGroup>();
    auto groupedSymbol = drawing().Create<sim::SimSymbol>(QStringLiteral("Valve"), Point2{});
    grouped->AddMember(groupedSymbol);
    // Each row breaks the route at another point: no attachment, an attached symbol without a
    // proxy, a container that is no label, no container but the sheet, and no graphic at all.
    const struct {
        const char* name;
        Ref<DrawingObject> graphic;
    } cases[] = {
        {"label attached to nothing", FittingOn(nullptr)->Graphic()},
        {"label attached to a symbol that represents nothing",
         FittingOn(AddSymbol(host()))->Graphic()},
        {"inside a group, not a label", Ref<DrawingObject>(groupedSymbol)},
        {"on the sheet itself", Ref<DrawingObject>(lonePump)},
        {"no graphic", Ref<DrawingObject>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Having no parent is an ordinary answer and not an error, even for the empty reference.
        // Reports are not cleared between rows, so the check at the end covers all five.
        EXPECT_FALSE(Parent(Shared().DBServer, c.graphic));
    }
    EXPECT_FALSE(IsAFitting(SymbolItem({})));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ClassificationTest, ContainerByTypeGivesTheNearestAncestorOfThatTypeOrNothing)
{
    // The nesting is pump, outer, inner, line, which puts two groups on the way up from the line.
    auto pump = AddSymbol(host());
    auto outer = drawing().Create<sim::SimGroup>();
    auto inner = drawing().Create<sim::SimGroup>();
    pump->AddMember(outer);
    outer->AddMember(inner);
    auto line = drawing().Create<sim::SimLine>(Point2{0, 0}, Point2{1, 0});
    inner->AddMember(line);
    const Ref<DrawingObject> lineRef(line);

    EXPECT_TRUE(ContainerByType(lineRef, ObjectTypeSymbol).Is(Ref<DrawingObject>(pump)));
    // Both groups have the wanted type. Inner is one level above the line and outer two, so the
    // search has to stop at its first match.
    EXPECT_TRUE(ContainerByType(lineRef, ObjectTypeGroup).Is(Ref<DrawingObject>(inner)));
    // No ancestor is a connector, so the search runs out at the top and gives an empty reference.
    EXPECT_FALSE(ContainerByType(lineRef, ObjectTypeConnector));
    EXPECT_FALSE(ContainerByType(lineRef, ObjectTypeLine)) << "the object itself is not searched";
    EXPECT_FALSE(ContainerByType(Ref<DrawingObject>(), ObjectTypeSymbol));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ClassificationTest, ConnectionsToPlaceAreTheListedOnesNotOnTheSheet)
{
    // Each name in the list ends with a blank, the last one too. This text therefore lists two
    // connections.
    const auto separator = SymbolItem({.connectionNames = QStringLiteral("L-1 L-2 ")});
    // No count can be -1, so a later 2 or 0 shows that the function wrote the value.
    std::int32_t count = -1;
    EXPECT_TRUE(HasConnectionsToPlace(separator, count));
    EXPECT_EQ(count, 2);

    // With L-1 on the sheet only L-2 is left, and the count drops from 2 to 1.
    AddConnectorItem(host(), QStringLiteral("L-1"));
    EXPECT_TRUE(HasConnectionsToPlace(separator, count));
    EXPECT_EQ(count, 1);

    AddConnectorItem(host(), QStringLiteral("L-2"));
    // Once both are placed the answer turns false, and the count is still written, as 0.
    EXPECT_FALSE(HasConnectionsToPlace(separator, count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(reports().empty());
}

TEST_F(ClassificationTest, ASymbolWithoutConnectionNamesHasConnectionsToPlaceButNoCount)
{
    std::int32_t count = -1;
    // Here the answer is true although the count is 0. A caller must not work out one from the
    // other.
    EXPECT_TRUE(HasConnectionsToPlace(SymbolItem({}), count));
    EXPECT_EQ(count, 0);
}

TEST_F(ClassificationTest, HasConnectionsToPlaceLeavesItsErrorsToTheCaller)
{
    std::int32_t count = -1;
    // Unlike the predicates, this function lets the error through and reports nothing. The count
    // keeps its old value, so after an exception it says nothing about the symbol.
    EXPECT_THROW(HasConnectionsToPlace(Ref<ICTObject>(), count), ComError);
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(reports().empty());
}

} // namespace
} // namespace ct380
