// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "shared_services_fixture.h"

#include "shared/connections_not_on_sheet.h"
#include "sim/fault_injection.h"

#include <gtest/gtest.h>

#include <vector>

namespace ct380 {
namespace {

using testing::AddConnector;
using testing::AddConnectorItem;
using testing::AddSymbol;

// One object on the sheet: a connector item, a symbol item with the same tag (not a
// connector), or a connector that represents nothing.
struct SheetObject {
    // The kinds separate the two things a match needs: the object must be a connector, and it must
    // have an item to take the name from.
    enum class Kind { ConnectorItem, SymbolItem, BareConnector };
    Kind kind = Kind::ConnectorItem;
    QString tag{};
    QString id{};
};

// Only describes a connector; nothing reaches the sheet until Place runs. The id defaults to empty
// because most rows match by tag.
SheetObject Connector(const char* tag, const char* id = "")
{
    return {SheetObject::Kind::ConnectorItem, QString::fromLatin1(tag), QString::fromLatin1(id)};
}

struct CountCase {
    // Becomes the last part of the test's name, so it must be unique and made of characters that
    // GoogleTest accepts there, without blanks or hyphens.
    const char* name;
    const char* names;
    // Placed in this order, which matters for the row that puts a bare connector ahead of a
    // matching one.
    std::vector<SheetObject> objects;
    std::int32_t expected;
};

class CountConnectionsTest : public testing::SharedServicesFixture,
                             public ::testing::WithParamInterface<CountCase> {
protected:
    void Place(const SheetObject& object)
    {
        switch (object.kind) {
        case SheetObject::Kind::ConnectorItem:
            AddConnectorItem(host(), object.tag, object.id);
            break;
        case SheetObject::Kind::SymbolItem:
            // The symbol carries a tag the list may name, so only the type of the graphic keeps it
            // from matching.
            host().AddProxy(Ref<DrawingObject>(AddSymbol(host())),
                            {.itemId = object.id, .itemTag = object.tag});
            break;
        case SheetObject::Kind::BareConnector:
            // No proxy is registered, so the scan meets a connector that has neither tag nor id to
            // compare.
            AddConnector(host());
            break;
        }
    }
};

TEST_P(CountConnectionsTest, CountsTheListedNamesNoConnectorCarries)
{
    // The sheet must be complete before the count, which looks at the objects present at that
    // moment.
    for (const auto& object : GetParam().objects)
        Place(object);
    EXPECT_EQ(CountConnectionsNotOnSheet(QString::fromLatin1(GetParam().names)),
              GetParam().expected);
    EXPECT_TRUE(reports().empty());
}

const SheetObject Bare{SheetObject::Kind::BareConnector};
const SheetObject SymbolTaggedP1{SheetObject::Kind::SymbolItem, QStringLiteral("P-1")};

// The count starts at the number of blanks, and each name found takes one off. "P-1 P-2 " starts
// at 2, and a connector P-2 leaves 1. "P-1 P-2" has one blank, so it starts at 1 and never
// compares P-2. A found name is blanked, so two connectors P-1 still take off only one. One
// connector can match several fields: "P-1 P-2 P-1 " starts at 3 and P-1 brings it to 1. "P-1  "
// has an empty second field, which a connector without tag and id matches once.
INSTANTIATE_TEST_SUITE_P(
    Table, CountConnectionsTest,
    ::testing::Values(
        CountCase{"TwoNamesNoConnector", "P-1 P-2 ", {}, 2},
        CountCase{"OneConnectorTaggedAsTheSecond", "P-1 P-2 ", {Connector("P-2")}, 1},
        CountCase{"ConnectorsTaggedAsBoth", "P-1 P-2 ", {Connector("P-2"), Connector("P-1")}, 0},
        CountCase{
            "NoTrailingSpaceStartsAtOneAndComparesTheFirstOnly", "P-1 P-2", {Connector("P-2")}, 1},
        CountCase{"NoTrailingSpaceFirstNameFound", "P-1 P-2", {Connector("P-1")}, 0},
        CountCase{"EmptyTagFallsBackToTheId", "P-1 P-2 ", {Connector("", "P-1")}, 1},
        CountCase{"ATagHidesTheId", "P-1 P-2 ", {Connector("X-9", "P-1")}, 2},
        CountCase{"ComparisonIsCaseSensitive", "P-1 P-2 ", {Connector("p-1")}, 2},
        CountCase{
            "ANameListedTwiceIsCountedTwiceByOneConnector", "P-1 P-2 P-1 ", {Connector("P-1")}, 1},
        CountCase{"AFieldIsBlankedOnce", "P-1 P-2 ", {Connector("P-1"), Connector("P-1")}, 1},
        CountCase{"AnEmptyFieldIsBlankedOnceToo", "P-1  ", {Connector(""), Connector("")}, 1},
        CountCase{"NonConnectorsAreIgnored", "P-1 P-2 ", {SymbolTaggedP1}, 2},
        CountCase{"AConnectorWithoutProxyMatchesNothingAndTheScanGoesOn",
                  "P-1 P-2 ",
                  {Bare, Connector("P-2")},
                  1},
        CountCase{"EmptyText", "", {Connector("")}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class CountConnectionsScan : public testing::SharedServicesFixture {};

// A text without a blank starts at 0, so there is nothing to look for. The connector P-1 is placed
// all the same, to show that the result does not come from a match.
TEST_F(CountConnectionsScan, OneNameWithoutTrailingSpaceCountsNothingAndLeavesTheSheetAlone)
{
    AddConnectorItem(host(), QStringLiteral("P-1"));
    // Placing the connector may have made host calls of its own. The reset leaves only those of
    // the count.
    sim::FaultInjector::Reset();
    EXPECT_EQ(CountConnectionsNotOnSheet(QStringLiteral("P-1")), 0);
    EXPECT_EQ(sim::FaultInjector::Calls(), 0) << "the sheet was reached";
}

// Two connectors carry the two names, so the count is 0 unless one of them is lost.
TEST_F(CountConnectionsScan, AFailureWhileExaminingAnObjectLosesOnlyThatObject)
{
    AddConnectorItem(host(), QStringLiteral("P-1"));
    AddConnectorItem(host(), QStringLiteral("P-2"));
    const QString names = QStringLiteral("P-1 P-2 ");
    sim::FaultInjector::Reset();
    // The undisturbed run gives the expected 0 and also measures how many host calls there are to
    // fail.
    ASSERT_EQ(CountConnectionsNotOnSheet(names), 0);
    const std::int64_t calls = sim::FaultInjector::Calls();
    // Reaching the sheet and counting its objects come before the scan: their errors are the
    // caller's to report.
    const QStringList beforeScan{
        QStringLiteral("OstraApplication.ActiveDrawing"), QStringLiteral("Drawing.ActiveSheet"),
        QStringLiteral("Sheet.DrawingObjects"), QStringLiteral("ICTPFD.ProxyService"),
        QStringLiteral("DrawingObjects.Count")};
    // One run for each host call, with the n-th call failing. This reaches every point of failure
    // without naming the calls.
    for (std::int64_t n = 1; n <= calls; ++n) {
        sim::FaultInjector::Arm(n);
        // Stays -1 when the function throws, so it cannot be mistaken for a result.
        std::int32_t count = -1;
        bool raised = false;
        try {
            count = CountConnectionsNotOnSheet(names);
        } catch (const ComError& error) {
            raised = true;
            EXPECT_EQ(error.Number(), error_number::ApplicationDefined);
        }
        // The member that failed decides which outcome is right. Its name is copied before the
        // injector is disarmed.
        const QString member = QString::fromLatin1(sim::FaultInjector::FiredMember());
        sim::FaultInjector::Disarm();
        SCOPED_TRACE(member.toStdString());
        if (beforeScan.contains(member)) {
            EXPECT_TRUE(raised);
        } else {
            EXPECT_FALSE(raised);
            // The connector being examined is skipped and its name stays in the list, while the
            // other one still matches: 2 less 1 is 1.
            EXPECT_EQ(count, 1);
        }
    }
    EXPECT_TRUE(reports().empty());
}

} // namespace
} // namespace ct380
