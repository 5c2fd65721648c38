// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "host_fixture.h"

namespace ct380 {
namespace {

using testing::NewGraphic;

// Checks the categories a document reports: their order and identity, their item counts, and how
// their visibility decides which graphics are shown. Tests set the diagram up through the host and
// mostly read it back through the document. Both helpers fetch the list anew on each call, so a
// count or flag read through them reflects the change just made.
class CategoriesTest : public testing::HostFixture {
protected:
    Categories All()
    {
        Categories categories;
        Document()->GetCategories(categories);
        return categories;
    }
    std::int32_t CountOf(const QString& name)
    {
        for (const auto& category : All())
            if (category->CategoryName() == name)
                return category->ItemCount();
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // -1, which no count equals, is returned.
        ADD_FAILURE() << "no category " << name.toStdString();
        return -1;
    }
};

TEST_F(CategoriesTest, ADiagramWithoutCategoriesGivesAnEmptyArray)
{
    // Starts with one null entry, so the array is empty afterwards only if the call clears what it
    // was given.
    Categories categories{Ref<Category>()};
    Document()->GetCategories(categories);
    EXPECT_TRUE(categories.empty());
}

TEST_F(CategoriesTest, CategoriesComeInTheDiagramsOrderAsTheSameObjects)
{
    host().AddCategory(QStringLiteral("Zeta"));
    host().AddCategory(QStringLiteral("Alpha"));
    // Nobody adds "Mid" beforehand; naming it on an item is enough to create it, after the two
    // already there.
    host().AddProxy(NewGraphic(), {.category = QStringLiteral("Mid")});
    const Categories first = All();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->CategoryName(), QStringLiteral("Zeta"));
    EXPECT_EQ(first[1]->CategoryName(), QStringLiteral("Alpha"));
    EXPECT_EQ(first[2]->CategoryName(), QStringLiteral("Mid"));
    // Changed through the array fetched earlier and read through a new one, which works only if
    // both hold the same object.
    first[1]->SetVisible(false);
    EXPECT_TRUE(All()[1].Is(first[1]));
    EXPECT_FALSE(All()[1]->Visible());
}

TEST_F(CategoriesTest, ItemCountFollowsTheItems)
{
    const auto a = NewGraphic();
    const auto b = NewGraphic();
    host().AddProxy(a, {.category = QStringLiteral("Pumps")});
    host().AddProxy(b, {.category = QStringLiteral("Pumps")});
    host().AddCategory(QStringLiteral("Empty"));
    EXPECT_EQ(CountOf(QStringLiteral("Pumps")), 2);
    EXPECT_EQ(CountOf(QStringLiteral("Empty")), 0);

    // A category typed in for an item becomes one of the diagram's.
    ProxyFor(b)->SetCategory(QStringLiteral("Spares"));
    EXPECT_EQ(CountOf(QStringLiteral("Pumps")), 1);
    EXPECT_EQ(CountOf(QStringLiteral("Spares")), 1);

    // Removing the last item lowers the count to 0 but keeps the category; otherwise CountOf would
    // record a failure.
    host().ActiveDiagram().RemoveProxy(*a);
    EXPECT_EQ(CountOf(QStringLiteral("Pumps")), 0);
}

TEST_F(CategoriesTest, AHiddenCategoryHidesItsItemsOnly)
{
    const auto valve = NewGraphic();
    const auto pump = NewGraphic();
    const auto plain = NewGraphic();
    host().AddProxy(valve, {.category = QStringLiteral("Valves")});
    host().AddProxy(pump, {.category = QStringLiteral("Pumps")});
    // Sets the flag on every category, false for "Valves" and true for the rest.
    for (const auto& category : All())
        category->SetVisible(category->CategoryName() != QStringLiteral("Valves"));
    EXPECT_FALSE(host().IsShown(*valve));
    EXPECT_TRUE(host().IsShown(*pump));
    EXPECT_TRUE(host().IsShown(*plain)) << "an object that represents nothing is always shown";

    // Moving an item out of the hidden category shows it again.
    ProxyFor(valve)->SetCategory(QStringLiteral("Pumps"));
    EXPECT_TRUE(host().IsShown(*valve));
}

} // namespace
} // namespace ct380
