// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "demo_host_fixture.h"

#include "pfd-host/library_commands.h"
#include "sim/engine/object_list.h"
#include "sim/engine/segment_gaps.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_drawing.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_diagram.h"
#include "sim/host/sim_proxy.h"
#include "support/diagram_builders.h"

#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace ct380::testing {
namespace {

// Everything of the open diagram a file keeps, in a form that compares: each object's state with
// its place (parent and position), each represented object, the categories and the filter.
struct DiagramContents {
    // Keyed by object id. Each value is the object's JSON as text, and since the JSON library
    // sorts its keys, equal states give equal text.
    std::map<std::int64_t, std::string> objects;
    // Keyed by the id of the drawing object that shows the item; an item without one goes under
    // -1.
    std::map<std::int64_t, std::string> items;
    // Each name ends in + when the category is shown and in - when it is hidden. The list keeps
    // the diagram's order, so a reordering counts as a difference too.
    std::vector<std::string> categories;
    std::string filter;

    friend bool operator==(const DiagramContents&, const DiagramContents&) = default;
};

// Walks the object tree depth first. Objects directly on the sheet get parent 0, members of a
// group get the group's id, so moving an object between groups shows as a change.
void AddObjects(const sim::ObjectList& list, std::int64_t parent, DiagramContents& contents)
{
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto& object = list.At(i);
        nlohmann::json state;
        object->WriteState(state);
        nlohmann::json links;
        object->WriteLinks(links);
        // The index is part of the entry because the order of the list is kept in the file as
        // well: swapping two neighbours changes both of their entries.
        contents.objects[object->ObjectId()] =
            nlohmann::json{
                {"kind", std::string(object->KindName())}, {"parent", parent}, {"index", i},
                {"visible", object->IsVisible()},          {"state", state},   {"links", links}}
                .dump();
        // A null member list means the object holds no others, which ends the descent.
        if (const auto* members = object->Members())
            AddObjects(*members, object->ObjectId(), contents);
    }
}

// The ids of the objects whose entries differ between two contents.
std::set<std::int64_t> ChangedObjects(const DiagramContents& a, const DiagramContents& b)
{
    // Only the objects are compared here, not items, categories or filter. The first loop finds
    // entries that changed or went, the second those that were added: {1:x, 2:y} against {1:x,
    // 3:z} gives {2, 3}.
    std::set<std::int64_t> changed;
    for (const auto& [id, state] : a.objects) {
        const auto other = b.objects.find(id);
        if (other == b.objects.end() || other->second != state)
            changed.insert(id);
    }
    for (const auto& [id, state] : b.objects) {
        if (!a.objects.count(id))
            changed.insert(id);
    }
    return changed;
}

// Runs each test once per diagram source. A test takes a snapshot with Contents(), saves and
// reopens, then compares a second snapshot with the first.
class SaveReopenTest : public DemoHostFixture, public ::testing::WithParamInterface<DiagramSource> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test saves into a
        // folder that was not made.
        ASSERT_TRUE(folder_.isValid());
        Open(GetParam());
    }

    // Looked up at each call and not stored, because opening a file in the middle of a test can
    // put another drawing in its place.
    sim::SimDrawing& drawing() { return host().Engine().ActiveSimDrawing(); }
    sim::SimDiagram& diagram() { return host().ActiveDiagram(); }
    QString FilePath(const char* name) const
    {
        return folder_.filePath(QString::fromLatin1(name) + QStringLiteral(".pfd.json"));
    }

    // Objects are taken from the active sheet alone; items, categories and filter belong to the
    // whole diagram.
    DiagramContents Contents()
    {
        DiagramContents contents;
        AddObjects(drawing().ActiveSimSheet().Objects(), 0, contents);
        for (const auto& proxy : diagram().Proxies()) {
            const auto* graphic =
                dynamic_cast<const sim::SimDrawingObject*>(proxy->SimGraphic().get());
            const auto& details = proxy->Details();
            // The first arg fills %1 and the second call fills %2 to %6 in one pass, so a tag that
            // itself contains "%3" is kept as text.
            contents.items[graphic ? graphic->ObjectId() : -1] =
                QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(details.kind)
                    .arg(details.itemId, details.itemTag, details.category, details.objectClass,
                         details.loopCode)
                    .toStdString();
        }
        for (const auto& category : diagram().CategoryList())
            contents.categories.push_back(
                (category->Name() + (category->IsVisible() ? u'+' : u'-')).toStdString());
        contents.filter = diagram().FilteredCategoriesText().toStdString();
        return contents;
    }

    // A connector of the active sheet whose line string has a gap: the diagram's own, or in a
    // diagram without one, a connector drawn with a gap well within any heal tolerance.
    std::shared_ptr<sim::SimConnector> GappedConnector()
    {
        // The path is checked for null before its segments are counted. The connector must also be
        // shown.
        for (const auto& object : drawing().ActiveSimSheet().Objects().Items()) {
            auto connector = std::dynamic_pointer_cast<sim::SimConnector>(object);
            if (connector && connector->OffersGapService() && connector->Path() &&
                sim::CountSegmentGaps(connector->Path()->Segments()) > 0 &&
                host().IsShown(*connector))
                return connector;
        }
        // The first segment ends at x = 0.1 and the second starts at 0.1005, which leaves exactly
        // one gap.
        constexpr double Gap = 0.0005;
        return AddConnector(host(),
                            {{{0.05, 0.05}, {0.1, 0.05}}, {{0.1 + Gap, 0.05}, {0.15, 0.05}}});
    }

    // Objects held from before the call are not the reopened ones; callers find them again by id
    // or by name.
    void SaveAndReopen(const char* name)
    {
        document().SaveAs(FilePath(name));
        EXPECT_FALSE(document().IsModified());
        Open({QString::fromLatin1(name), FilePath(name)});
    }

    // Gives an empty array when the file cannot be opened, so a caller has to rule out empty
    // before comparing two files, or two failed reads would look equal.
    static QByteArray Text(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir folder_;
};

TEST_P(SaveReopenTest, HealedGapsStayHealedAndNothingElseChanges)
{
    const auto connector = GappedConnector();
    ASSERT_GT(sim::CountSegmentGaps(connector->Path()->Segments()), 0);
    // The segments belong to the path, which has an id and an entry of its own, so healing must
    // change that entry and not the connector's.
    const std::int64_t pathId = connector->Path()->ObjectId();
    const DiagramContents before = Contents();

    // The command works on the selection, so the connector has to be selected before it starts.
    drawing().Selection().Select({Ref<DrawingObject>(connector)});
    ASSERT_TRUE(host().StartCommand(pfd::CommandProgId(pfd::HealGapsCommand)));
    ASSERT_EQ(sim::CountSegmentGaps(connector->Path()->Segments()), 0);
    EXPECT_TRUE(document().IsModified());
    const DiagramContents healed = Contents();
    EXPECT_EQ(ChangedObjects(before, healed), std::set<std::int64_t>{pathId});

    SaveAndReopen("healed");
    EXPECT_EQ(Contents(), healed);
    const auto reopened =
        std::dynamic_pointer_cast<sim::SimConnector>(drawing().ObjectById(connector->ObjectId()));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(sim::CountSegmentGaps(reopened->Path()->Segments()), 0);
}

TEST_P(SaveReopenTest, ACategoryHiddenThroughTheDataStaysHiddenAndNothingElseChanges)
{
    // Without represented items no category would have a count above zero, and there would be
    // nothing to hide.
    RepresentItemsWhereThereAreNone();
    std::shared_ptr<sim::SimCategory> hidden;
    for (const auto& category : diagram().CategoryList()) {
        if (category->IsVisible() && diagram().ItemCountOf(category->Name()) > 0) {
            hidden = category;
            break;
        }
    }
    ASSERT_TRUE(hidden) << "the diagram has no shown category with items";
    const QString name = hidden->Name();
    // The new name is added to those already filtered, since storing only the new one would show
    // the others again. With "A" filtered and "B" chosen, the stored text is "A;B".
    QStringList filtered = diagram().FilteredCategories();
    filtered << name;
    diagram().StoreFilteredCategories(filtered.join(QLatin1Char(';')));
    ASSERT_FALSE(hidden->IsVisible());
    EXPECT_TRUE(document().IsModified());
    const DiagramContents changed = Contents();

    SaveAndReopen("filtered");
    EXPECT_EQ(Contents(), changed);
    const auto category = diagram().FindCategory(name);
    ASSERT_TRUE(category);
    EXPECT_FALSE(category->IsVisible());
    // The flag on the category is not enough: every drawing object of an item in it must be out of
    // sight after reopening.
    for (const auto& proxy : diagram().Proxies()) {
        if (proxy->Details().category == name) {
            EXPECT_FALSE(host().IsShown(*proxy->SimGraphic()));
        }
    }
}

TEST_P(SaveReopenTest, SavingAReopenedDiagramWritesTheSameFile)
{
    // The first save is the reference, not the source file, which may be laid out differently from
    // what the program writes.
    document().SaveAs(FilePath("first"));
    Open({QStringLiteral("first"), FilePath("first")});
    document().SaveAs(FilePath("second"));
    const QByteArray first = Text(FilePath("first"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, Text(FilePath("second")));
}

// The source's name becomes the end of the test's name, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Diagrams, SaveReopenTest, ::testing::ValuesIn(DiagramSources()),
                         [](const auto& info) { return info.param.name.toStdString(); });

} // namespace
} // namespace ct380::testing
