// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "commands/spare_forms.h"
#include "context_menu_fixture.h"
#include "kit/clipboard_format.h"
#include "kit/menu_control.h"
#include "sim/engine/sim_object_set.h"
#include "sim/host/sim_menu_extending_proxy.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <gmock/gmock.h>

namespace ct380 {
namespace {

using testing::ContextMenuPrefix;
using ::testing::ElementsAre;
using testing::PartialHost;

// Runs the context menu command on a simulated host and checks what it shows, reports and leaves
// behind. A test arranges the selection and the probe through the scene, then starts the command
// with Run, or with RunForm when it needs the form afterwards. Failures while the menu is being
// prepared are reported under the procedure that met them, with a step digit for the start itself;
// once a selected object's own menu has been asked for, they are skipped silently. Popups add up
// over the starts within a test, so later ones are read by index.
const QString kContextMenuSource = QStringLiteral("CT380DUDeveviduze.ContextMenu");
// The trailing digit is the step the start had reached, which gives
// "ContextMenu:hvCommand1_Initialize0" here.
const QString kInitializeAtStep0 = ContextMenuPrefix + QStringLiteral("hvCommand1_Initialize0");

// An arrow whose labelled objects cannot be had.
class BrokenArrow final : public DrawingObject {
public:
    // Poses as an arrow, the type whose labelled objects the smart label lookup asks for.
    std::int32_t Type() const override { return ObjectTypeArrow; }
    Ref<ct380::DrawingObjects> LabelObjects() const override
    {
        // Help file and help context are filled in so that the test can tell they are dropped from
        // the report, while number, source and description pass through.
        throw ComError(kNumber, QStringLiteral("The label lost its objects"),
                       QStringLiteral("Engine"), QStringLiteral("engine.hlp"), kHelpContext);
    }

    static constexpr std::int32_t kNumber = 31001;
    static constexpr std::int32_t kHelpContext = 77;
};

class ContextMenuStart : public testing::ContextMenuTest {
protected:
    // Borrow makes a reference that owns nothing, so it must not outlive the fixture's host.
    Ref<ICTPFD> DataServer() { return testing::Borrow<ICTPFD>(host().DBServer()); }
    Ref<OstraApplication> Engine() { return testing::Borrow<OstraApplication>(host().Engine()); }
};

TEST_F(ContextMenuStart, AMissingServiceOrDocumentEndsTheStartWithoutAPopup)
{
    const struct {
        const char* name;
        // A function rather than a ready reference, so that each case prepares its host only when
        // its turn comes; the last one opens another drawing as it does so.
        std::function<Ref<HostApplication>()> application;
        std::int32_t number;
        QString source;
        QString description;
    } cases[] = {
        {"no data server", [this] { return MakeRef<PartialHost>(nullptr, Engine()); }, 49001,
         kContextMenuSource, QStringLiteral("ICTPFD Application is nothing")},
        {"no engine", [this] { return MakeRef<PartialHost>(DataServer(), nullptr); }, 49002,
         kContextMenuSource, QStringLiteral("Ostra Application is nothing")},
        {"a drawing the data server does not know",
         [this] {
             // RunForm replaces the empty reference with the fixture's own host. Both services are
             // then present, and the start fails only because the new drawing was never linked to
             // a diagram.
             host().Engine().OpenDrawing(sim::SimDrawing::New());
             return Ref<HostApplication>();
         },
         error_number::ObjectVariableNotSet, QString(),
         QStringLiteral("Object variable or With block variable not set")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing lets each case expect exactly one report. Popups are not cleared, so their
        // number is noted before the start and compared after it.
        host().Reporter().Clear();
        const auto popups = ui().Popups().size();
        scene().RunForm(c.application());
        ASSERT_EQ(reports().size(), 1u);
        const auto& report = reports().front();
        EXPECT_EQ(report.number, c.number);
        EXPECT_EQ(report.source, c.source);
        EXPECT_EQ(report.description, c.description);
        EXPECT_EQ(report.procedure, kInitializeAtStep0);
        EXPECT_EQ(report.style, 48);
        EXPECT_EQ(ui().Popups().size(), popups) << "a popup after a failed start";
        // The form returned by RunForm was discarded and is already destroyed, so these lines
        // check what is left in the shared state after a failed start.
        EXPECT_FALSE(Shared().HostApplication);
        EXPECT_FALSE(Shared().DBServer);
        EXPECT_FALSE(Shared().OstraApplication);
    }
}

TEST_F(ContextMenuStart, AnUnsupportedKindIsReportedByCreateTBAndPopsUpAnEmptyBand)
{
    const auto symbol = scene().Item({.kind = 4});
    scene().Select({symbol});
    // RunForm keeps the form alive after the command, which the check of the layout refreshes
    // needs.
    const auto form = scene().RunForm();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].number, 49003);
    EXPECT_EQ(reports()[0].source, kContextMenuSource);
    EXPECT_EQ(reports()[0].description, QStringLiteral("ICTObject is an unsupported type!"));
    EXPECT_EQ(reports()[0].procedure, ContextMenuPrefix + QStringLiteral("CreateTB"));
    // The error stops the building of the menu but not the start, so a popup still comes up,
    // without rows.
    ASSERT_EQ(ui().Popups().size(), 1u);
    EXPECT_TRUE(ui().Popups()[0].rows.empty());
    EXPECT_EQ(form->mnuDDActiveBar().LayoutRefreshes(), 0) << "the refresh is skipped";
}

TEST_F(ContextMenuStart, TheMenuIsLaidOutOnceItIsBuilt)
{
    // Nothing is selected, so this is the document's menu. Its single refresh is the counterpart
    // of the unsupported kind, where building fails and the count stays 0.
    const auto form = scene().RunForm();
    EXPECT_EQ(form->mnuDDActiveBar().LayoutRefreshes(), 1);
    EXPECT_TRUE(reports().empty());
}

TEST_F(ContextMenuStart, APopupThatFailsOnTheDocumentIsReportedAtStep9)
{
    // With nothing selected the popup belongs to the document, and its failure is reported. The
    // same error over a selected object is swallowed.
    scene().probe().popupError = ComError(5, QStringLiteral("Invalid procedure call or argument"));
    scene().Run();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, ContextMenuPrefix + QStringLiteral("hvCommand1_Initialize9"));
    EXPECT_EQ(reports()[0].number, 5);
}

// Once the represented object has had its say, failures are skipped silently; a popup that
// never came up sends no notification, so the command has to end all the same.
TEST_F(ContextMenuStart, APopupThatCannotComeUpOverAnObjectStillEndsTheCommand)
{
    const auto pump = scene().Item({.itemTag = QStringLiteral("P-1")});
    scene().Select({pump});
    scene().probe().popupError = ComError(5, QStringLiteral("Invalid procedure call or argument"));
    scene().Run();
    // Run has already checked that the command finished, so only the silence is left to check.
    EXPECT_TRUE(reports().empty());

    // The object takes the band away while extending the menu.
    scene().probe().popupError.reset();
    const auto valve = scene().Item({.itemTag = QStringLiteral("V-1"), .extendsMenu = true});
    // The cast gives null unless the item was made with extendsMenu, and the assertion below stops
    // the test before the proxy is used.
    auto proxy = std::dynamic_pointer_cast<sim::SimMenuExtendingProxy>(
        host().ActiveDiagram().ProxyOf(*valve));
    ASSERT_TRUE(proxy);
    proxy->SetMenuBuilder([](MenuControl& menu) { menu.Bands().RemoveAll(); });
    scene().Select({valve});
    scene().Run();
    // One call proves that the builder ran, so the missing popup comes from the removed band and
    // not from a start that ended earlier.
    EXPECT_EQ(proxy->BuildMenuCalls(), 1);
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(ui().Popups().empty());
}

TEST_F(ContextMenuStart, ASmartLabelThatFailsIsReportedBareWithoutHelp)
{
    auto arrow = std::make_shared<BrokenArrow>();
    // Selected directly on the drawing, because the scene's Select accepts only the simulator's
    // own objects.
    host().Engine().ActiveSimDrawing().Selection().Select({Ref<DrawingObject>(arrow)});
    scene().Run();
    ASSERT_EQ(reports().size(), 1u);
    const auto& report = reports()[0];
    // The procedure name stands bare, without the "ContextMenu:" prefix that the form's own
    // procedures carry.
    EXPECT_EQ(report.procedure, QStringLiteral("SymbolFromSmartLabel"));
    EXPECT_EQ(report.number, BrokenArrow::kNumber);
    EXPECT_EQ(report.source, QStringLiteral("Engine"));
    EXPECT_EQ(report.description, QStringLiteral("The label lost its objects"));
    // The error was thrown with a help file and context 77; neither may reach the report.
    EXPECT_EQ(report.helpFile, QString());
    EXPECT_EQ(report.helpContext, 0);
    // The arrow stays the target and represents nothing: the annotation-item menu.
    ASSERT_EQ(ui().Popups().size(), 1u);
    EXPECT_EQ(ui().Popups()[0].rows.back().key, QStringLiteral("tProperties"));
    EXPECT_EQ(ui().Popups()[0].rows.size(), 12u);
}

TEST_F(ContextMenuStart, MarkedObjectsAreHeldHighlightedWhileThePopupIsUp)
{
    auto& engine = host().Engine();
    const auto first = scene().Symbol();
    const auto second = scene().Symbol();
    engine.MarkObjects({first, second});
    // Shows that the callback ran. Without it, a popup that never came up would skip every check
    // inside the callback and the test would still pass.
    bool looked = false;
    // The set that holds the objects exists only while the popup is up, so it has to be examined
    // from inside the popup and found gone after Run.
    scene().probe().onPopup = [&](QMenu&) {
        looked = true;
        EXPECT_TRUE(engine.Marked().empty()) << "the engine's marks are cleared";
        const auto sets = engine.LiveObjectSets();
        ASSERT_EQ(sets.size(), 1u);
        // ElementsAre also compares the order, so the held objects must keep the order in which
        // they were marked.
        EXPECT_THAT(sets[0]->Members(), ElementsAre(first, second));
        EXPECT_EQ(sets[0]->Mode(), object_set_mode::Highlight);
        EXPECT_TRUE(sets[0]->Keeps());
    };
    scene().Run();
    EXPECT_TRUE(looked);
    EXPECT_TRUE(engine.LiveObjectSets().empty()) << "the hold set is released";
    EXPECT_TRUE(reports().empty());
}

TEST_F(ContextMenuStart, AnObjectWithItsOwnMenuExtendsTheStandardItems)
{
    const auto valve = scene().Item({.extendsMenu = true});
    auto proxy = std::dynamic_pointer_cast<sim::SimMenuExtendingProxy>(
        host().ActiveDiagram().ProxyOf(*valve));
    ASSERT_TRUE(proxy);
    std::int32_t standardTools = 0;
    proxy->SetMenuBuilder([&](MenuControl& menu) {
        const Ref<MenuBand> band = menu.Bands().Item(QStringLiteral("tbContext"));
        // Counted before the new tool is inserted, so the number covers the standard items alone.
        standardTools = band->Tools().Count();
        const Ref<MenuTool> tool = menu.Tools().Add(40001, QStringLiteral("tValveCheck"));
        tool->SetCaption(QStringLiteral("&Check Valve"));
        // A tool is first created in the control's collection and then placed in the band. Index
        // -1 puts it at the end, which is why the last row is checked below.
        band->Tools().Insert(-1, tool);
    });
    scene().Select({valve});
    scene().Run();
    EXPECT_EQ(proxy->BuildMenuCalls(), 1);
    EXPECT_EQ(standardTools, 17) << "the equipment menu is in the band before it is extended";
    ASSERT_EQ(ui().Popups().size(), 1u);
    const auto& last = ui().Popups()[0].rows.back();
    EXPECT_EQ(last.key, QStringLiteral("tValveCheck"));
    // The ampersand in "&Check Valve" marks the access key and must not appear in the accessible
    // name.
    EXPECT_EQ(last.accessibleName, QStringLiteral("Check Valve"));
}

// The form of one start serves the next: what the next start shows must be its own selection's
// menu, with nothing left of the last one's.
TEST_F(ContextMenuStart, AKeptFormShowsTheNextSelectionsMenuWithNothingOfTheLast)
{
    // Turns a popup into comparable text, one entry per row in order. A disabled paste row becomes
    // "tPaste (disabled)", so comparing two popups covers the enabled state as well as the keys.
    const auto keys = [&](std::size_t popup) {
        QStringList shown;
        for (const auto& row : ui().Popups().at(popup).rows)
            shown << row.key + (row.enabled ? QString() : QStringLiteral(" (disabled)"));
        return shown;
    };
    const auto valve = scene().Item({.extendsMenu = true});
    std::dynamic_pointer_cast<sim::SimMenuExtendingProxy>(host().ActiveDiagram().ProxyOf(*valve))
        ->SetMenuBuilder([](MenuControl& menu) {
            const Ref<MenuTool> tool = menu.Tools().Add(40001, QStringLiteral("tValveCheck"));
            menu.Bands().Item(QStringLiteral("tbContext"))->Tools().Insert(-1, tool);
        });

    // Drops forms kept from earlier starts, so that the first popup comes from a new form and can
    // serve as the reference for the third.
    ReleaseSpareForms();
    scene().Run(); // nothing selected, on a form made for it
    scene().Select({valve});
    scene().Run();
    scene().Select({});
    scene().Run(); // nothing selected again, on the form the valve's menu was shown on

    ASSERT_EQ(ui().Popups().size(), 3u);
    // Makes sure that the second popup really had the extra tool; otherwise the comparison below
    // would say nothing about leftovers.
    EXPECT_TRUE(keys(1).contains(QStringLiteral("tValveCheck")));
    EXPECT_EQ(keys(2), keys(0));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ContextMenuStart, EveryClipboardFormatIsAskedAndAFailureDisablesPaste)
{
    // Text alone would be enough to enable Paste, yet all four formats must be asked, in this
    // order: the search does not stop at the first hit.
    ui().SetClipboardFormats({clipboard_format::Text});
    scene().Run();
    EXPECT_THAT(ui().ClipboardQueries(),
                ElementsAre(clipboard_format::Text, clipboard_format::Bitmap,
                            clipboard_format::MetafilePicture,
                            clipboard_format::DeviceIndependentBitmap));

    // Set after the first start, so only the second one fails and its popup is the one at index 1.
    ui().SetClipboardError(ComError(1004, QStringLiteral("The clipboard is busy")));
    scene().Run();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, ContextMenuPrefix + QStringLiteral("IsClipboardPopulated"));
    ASSERT_EQ(ui().Popups().size(), 2u);
    const auto& rows = ui().Popups()[1].rows;
    // Guards the access to rows[1] below.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].key, QStringLiteral("tPaste"));
    // A clipboard that cannot be read is treated as holding nothing: the row stays in the menu but
    // is disabled, and the popup still comes up.
    EXPECT_FALSE(rows[1].enabled);
}

} // namespace
} // namespace ct380
