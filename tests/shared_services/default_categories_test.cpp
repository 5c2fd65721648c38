// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "shared_services_fixture.h"

#include "shared/default_categories.h"
#include "sim/fault_injection.h"

#include <gtest/gtest.h>

namespace ct380 {
namespace {

using testing::TestPrefix;

// Checks how DefaultVisibleCategories fills a caller's list with category names for a drawing. A
// linked diagram supplies its own list, an unlinked drawing gives just "Default", and a drawing
// without a document proxy changes nothing. The return value is 0 or an error number, and the
// names come back through the list. The tests fill that list with `untouched` first, which tells a
// list left alone from one that was emptied.
class DefaultCategoriesTest : public testing::SharedServicesFixture {
protected:
    Ref<Drawing> ActiveDrawing() { return host().Engine().ActiveDrawing(); }

    const QStringList untouched{QStringLiteral("left"), QStringLiteral("as it was")};
};

TEST_F(DefaultCategoriesTest, ALinkedDiagramGivesItsOwnDefaults)
{
    host().LinkActiveDrawing(
        {.defaultCategories = {QStringLiteral("Default"), QStringLiteral("Instruments")}});
    QStringList categories = untouched;
    EXPECT_EQ(DefaultVisibleCategories(ActiveDrawing(), categories), 0);
    EXPECT_EQ(categories, QStringList({QStringLiteral("Default"), QStringLiteral("Instruments")}));
}

TEST_F(DefaultCategoriesTest, AnUnlinkedDrawingGivesExactlyDefault)
{
    // The drawing does have defaults of its own, Lines and Instruments. They must be ignored as
    // long as it is unlinked.
    host().UnlinkedActiveDrawing(
        {.defaultCategories = {QStringLiteral("Lines"), QStringLiteral("Instruments")}});
    QStringList categories = untouched;
    EXPECT_EQ(DefaultVisibleCategories(ActiveDrawing(), categories), 0);
    EXPECT_EQ(categories, QStringList{QStringLiteral("Default")});
    EXPECT_TRUE(reports().empty());
}

TEST_F(DefaultCategoriesTest, ADrawingWithoutDocumentProxyLeavesTheListAlone)
{
    host().Database().RemoveDiagram(host().Database().DiagramOf(*ActiveDrawing()));
    QStringList categories = untouched;
    // The result is 0 here too, so the return value does not tell a caller that the list was never
    // filled.
    EXPECT_EQ(DefaultVisibleCategories(ActiveDrawing(), categories), 0);
    EXPECT_EQ(categories, untouched);
    EXPECT_TRUE(reports().empty());
}

TEST_F(DefaultCategoriesTest, AnyFailureIsReportedAndItsNumberReturned)
{
    // Fetched before the counting starts, so the host calls made to get the drawing are not among
    // those that fail.
    const Ref<Drawing> drawing = ActiveDrawing();
    QStringList categories;
    sim::FaultInjector::Reset();
    DefaultVisibleCategories(drawing, categories);
    const std::int64_t calls = sim::FaultInjector::Calls();
    // With no calls the loop below would not run, and the test would pass without checking
    // anything.
    ASSERT_GT(calls, 0);
    for (std::int64_t n = 1; n <= calls; ++n) {
        host().Reporter().Clear();
        categories = untouched;
        sim::FaultInjector::Arm(n);
        const std::int32_t result = DefaultVisibleCategories(drawing, categories);
        SCOPED_TRACE(sim::FaultInjector::FiredMember());
        sim::FaultInjector::Disarm();
        EXPECT_EQ(result, error_number::ApplicationDefined);
        // Whichever call fails, the list keeps both old entries. It may be written only after the
        // last call that can fail.
        EXPECT_EQ(categories, untouched);
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].procedure, TestPrefix + QStringLiteral("DefaultVisibleCategories"));
        EXPECT_EQ(reports()[0].number, error_number::ApplicationDefined);
    }
}

} // namespace
} // namespace ct380
