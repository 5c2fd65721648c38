// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "context_menu_fixture.h"
#include "kit/clipboard_format.h"
#include "sim/host/sim_menu_extending_proxy.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <gmock/gmock.h>

namespace ct380 {
namespace {

using testing::ContextMenuPrefix;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Reports raised while a chosen item is carried out bear this procedure text.
const QString kToolClick = ContextMenuPrefix + QStringLiteral("mnuDDActiveBar_ToolClick");
const QString kDocProperties = QStringLiteral("CT380DUDeveviduze.DocProperties");
const QString kProperties = QStringLiteral("CT380DUDeveviduze.Properties");

// A drawing object that supports none of the display-order members.
class FixedObject final : public DrawingObject {
public:
    std::int32_t Type() const override { return ObjectTypeRectangle; }
};

// Holds the steps the tests share: run one menu command with a scripted choice, then read back the
// sheet order or the commands that were started.
class MenuActionsTest : public testing::ContextMenuTest {
protected:
    // Chooses the item with this key from the popup of a new command.
    void Choose(const QString& key)
    {
        // The choice is queued before the run because the popup takes its answer while the command
        // is running.
        ui().QueuePopupChoice(key);
        scene().Run();
        // Guards back() on an empty list. A failed ASSERT here leaves Choose alone, so the calling
        // test carries on with its next line.
        ASSERT_FALSE(ui().Popups().empty());
        // An empty chosen key means that the queued key matched no row the popup offered, so a
        // misspelt or missing item fails here.
        EXPECT_FALSE(ui().Popups().back().chosen.isEmpty()) << key.toStdString() << " not shown";
    }
    std::vector<std::shared_ptr<sim::SimDrawingObject>> SheetOrder()
    {
        // Items come back to front: bringing an object to the front puts it at the end of this
        // list.
        return scene().drawing().ActiveSimSheet().Objects().Items();
    }
    QStringList CommandsStarted()
    {
        // Keeps the order of the log and drops the "finished" lines. The 8 is the length of
        // "started " with its blank, so "started X" gives "X".
        QStringList started;
        for (const QString& line : host().Commands().Log())
            if (line.startsWith(QStringLiteral("started ")))
                started << line.mid(8);
        return started;
    }
};

// Selects two placed objects with a refusing one between them. The last object can only have moved
// if the loop went on after the error.
TEST_F(MenuActionsTest, DisplayOrderMovesEverySelectedObjectPastOneThatFails)
{
    // The objects move one at a time in selection order. Pull Up on 0 and 2 turns 0 1 2 3 into 1 0
    // 2 3 and then 1 0 3 2; Send To Back on 3 and 2 gives 3 0 1 2 and then 2 3 0 1.
    const struct {
        const char* key;
        // Positions on the sheet of the first and last selected objects, and the order after.
        std::size_t first;
        std::size_t last;
        std::vector<std::size_t> order;
    } cases[] = {
        {"Bring To Front", 0, 1, {2, 3, 0, 1}},
        {"Pull Up", 0, 2, {1, 0, 3, 2}},
        {"Push Down", 3, 1, {1, 0, 3, 2}},
        {"Send To Back", 3, 2, {2, 3, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The host and sheet outlive each row of the table, so reports and objects left by the
        // previous row would upset the counts and the order below.
        host().Reporter().Clear();
        scene().drawing().ActiveSimSheet().Objects().Clear();
        std::vector<std::shared_ptr<sim::SimDrawingObject>> placed;
        for (int i = 0; i < 4; ++i)
            placed.push_back(scene().Symbol());
        // The refusing object is selected but never put on the sheet, so the expected order holds
        // just the four placed symbols.
        scene().drawing().Selection().Select({Ref<DrawingObject>(placed[c.first]),
                                              Ref<DrawingObject>(MakeRef<FixedObject>()),
                                              Ref<DrawingObject>(placed[c.last])});
        Choose(QString::fromLatin1(c.key));
        std::vector<std::shared_ptr<sim::SimDrawingObject>> expected;
        for (const std::size_t position : c.order)
            expected.push_back(placed[position]);
        EXPECT_THAT(SheetOrder(), ElementsAreArray(expected));
        ASSERT_EQ(reports().size(), 1u) << "the object in the middle refuses";
        EXPECT_EQ(reports()[0].procedure, kToolClick);
        EXPECT_EQ(reports()[0].number, error_number::NotSupported);
        // Display order is changed through the objects themselves, so no command id reaches the
        // engine.
        EXPECT_THAT(host().Engine().CommandHistory(), IsEmpty());
    }
}

// With extendsMenu set, the object's proxy receives the tool ids, including those that otherwise
// go to the engine, the display order or the properties command.
TEST_F(MenuActionsTest, AnObjectWithItsOwnMenuHandlingCarriesOutEveryItem)
{
    const auto valve = scene().Item({.itemTag = QStringLiteral("V-1"), .extendsMenu = true});
    auto proxy = std::dynamic_pointer_cast<sim::SimMenuExtendingProxy>(
        host().ActiveDiagram().ProxyOf(*valve));
    // The cast gives null if the host made another kind of proxy, and the lines below dereference
    // it.
    ASSERT_TRUE(proxy);
    scene().Select({valve});
    for (const char* key : {"tProperties", "tCopy", "Bring To Front", "tDatasheet"})
        Choose(QString::fromLatin1(key));
    // One id for each choice, in the order of the keys above: tProperties is 12050, tCopy -7902,
    // Bring To Front 10935 and tDatasheet 12049.
    EXPECT_THAT(proxy->ExecutedTools(), ElementsAre(12050, -7902, 10935, 12049));
    EXPECT_THAT(host().Engine().CommandHistory(), IsEmpty());
    // Four choices make four runs of the menu command; a started properties command would add a
    // fifth entry.
    EXPECT_EQ(CommandsStarted(), QStringList(4, testing::ContextMenuProgId))
        << "no properties command";
    EXPECT_TRUE(reports().empty());

    // Its failure is reported and the command still ends.
    proxy->SetToolHandler([](std::int32_t) { throw ComError(1004, QStringLiteral("busy")); });
    // No report existed before this choice, so the single one found below comes from the throwing
    // handler.
    Choose(QStringLiteral("tMethod"));
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, kToolClick);
}

// Items without handling of their own pass their id to the engine unchanged, negative ids
// included.
TEST_F(MenuActionsTest, EveryOtherItemRunsAsTheEngineCommandOfItsId)
{
    const struct {
        const char* key;
        std::int32_t id;
    } onSymbol[] = {{"tCopy", -7902},         {"tCut", -7901},    {"Copy Objects", 12138},
                    {"Clone Objects", 12146}, {"tDelete", 10100}, {"tMethod", 59144},
                    {"tDatasheet", 12049}};
    for (const auto& c : onSymbol) {
        SCOPED_TRACE(c.key);
        // The engine carries some of them out: cutting takes the symbol away.
        scene().Select({scene().Item({.itemTag = QStringLiteral("P-1")})});
        Choose(QString::fromLatin1(c.key));
        ASSERT_FALSE(host().Engine().CommandHistory().empty());
        // The history grows over the loop, so only its last entry belongs to this row.
        EXPECT_EQ(host().Engine().CommandHistory().back(), c.id);
    }
    // Paste is on the document menu, which needs an empty selection, and its row is enabled only
    // with a usable clipboard format.
    scene().Select({});
    ui().SetClipboardFormats({clipboard_format::Text});
    Choose(QStringLiteral("tPaste"));
    EXPECT_EQ(host().Engine().CommandHistory().back(), -7899);
    EXPECT_TRUE(reports().empty());

    // A failing engine command is reported and the command still ends.
    scene().Select({});
    ui().QueuePopupChoice(QStringLiteral("tZoomIn"));
    // Arming from the popup hook lets the menu be built undisturbed, so the fault strikes the
    // chosen command instead.
    scene().probe().onPopup = [](QMenu&) { sim::FaultInjector::Arm(1); };
    scene().Run();
    // Disarmed before the assertions, since a failing ASSERT returns at once and would leave the
    // fault armed for later tests.
    sim::FaultInjector::Disarm();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, kToolClick);
    EXPECT_EQ(reports()[0].number, error_number::ApplicationDefined);
}

TEST_F(MenuActionsTest, PropertiesStartsTheDocumentOrObjectPropertiesOnceTheMenuHasEnded)
{
    // Nothing is selected yet, so this choice leads to the document properties.
    Choose(QStringLiteral("tProperties"));
    const auto symbol = scene().Item({.itemTag = QStringLiteral("P-1")});
    scene().Select({symbol});
    Choose(QStringLiteral("tProperties"));
    // A smart label stands for the symbol it labels, which is no drawing.
    auto arrow = scene().Arrow();
    arrow->AddLabelObject(symbol);
    scene().Select({arrow});
    Choose(QStringLiteral("tProperties"));

    const QStringList log = host().Commands().Log();
    const QString menu = testing::ContextMenuProgId;
    // Each round logs four lines, and the menu's "finished" comes before the properties command's
    // "started". A command started from inside the menu would swap those two.
    EXPECT_EQ(log, QStringList({"started " + menu, "finished " + menu, "started " + kDocProperties,
                                "finished " + kDocProperties, "started " + menu, "finished " + menu,
                                "started " + kProperties, "finished " + kProperties,
                                "started " + menu, "finished " + menu, "started " + kProperties,
                                "finished " + kProperties}));
    EXPECT_THAT(host().Engine().CommandHistory(), IsEmpty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(MenuActionsTest, FlowDirectionShowsItsMessageBeforeStartingTheCommand)
{
    const QString flowCommand = QStringLiteral("CmdProjFlowDirection.CmdFlowDirection\"OneShot");
    // Pins the exact text with its embedded quote: 20 characters, a dot, 16 characters, a quote
    // and 7 more make 45.
    ASSERT_EQ(flowCommand.size(), 45);
    auto connector = testing::AddConnector(host());
    host().AddProxy(Ref<DrawingObject>(connector),
                    {.kind = object_kind::Connector, .objectClass = QStringLiteral("Stream")});
    scene().Select({connector});
    // Overwritten at each message, so it ends up holding the engine log as it stood at the second
    // one.
    QStringList engineLogWhenAsked;
    scene().probe().onMessage = [&](const QString&) {
        engineLogWhenAsked = host().Engine().CommandLog();
    };
    // The second round gives the snapshot something to show: one start, from the first round.
    // Starting before asking would show two.
    for (int time = 0; time < 2; ++time)
        Choose(QStringLiteral("tFlowDir"));

    ASSERT_EQ(ui().Messages().size(), 2u);
    for (const auto& message : ui().Messages()) {
        EXPECT_EQ(message.prompt, QStringLiteral("set flow direction"));
        EXPECT_EQ(message.style, 0);
        EXPECT_EQ(message.title, QString());
    }
    const QString started = QStringLiteral("StartCommand ") + flowCommand;
    EXPECT_EQ(engineLogWhenAsked, QStringList{started}) << "the second message came first";
    // This command is started by its text, so it appears in the command log while the history of
    // numeric ids stays empty.
    EXPECT_EQ(host().Engine().CommandLog(), QStringList({started, started}));
    EXPECT_THAT(host().Engine().CommandHistory(), IsEmpty());
    EXPECT_TRUE(reports().empty());
}

} // namespace
} // namespace ct380
