// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/command_button.h"
#include "kit/option_button.h"
#include "kit/text_box.h"
#include "properties/layout_tables.h"
#include "sim/engine/sim_group.h"
#include "sim/engine/sim_symbol.h"
#include "sim/host/sim_proxy.h"
#include "sim/host/sim_server_switch.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace ct380 {
namespace {

using testing::FocusOrderFrom;
using testing::kDocProperties;
using testing::kProperties;
using testing::ShownFrames;

// Drives the properties dialog as a whole: the page and focus order behind each tab, what stays
// usable on a read-only drawing, the ways the dialog can end, and the object it opens on. A test
// first prepares the host, drawing and selection, because Start opens the dialog on whatever is
// selected at that moment. The script given to Start works on the open form and must end it by OK,
// Cancel, Esc or the close box. Values that scripts copy into locals are judged after Start
// returns, together with Ended() and the recorded messages and reports.
struct TabCase {
    PropertiesTabKey key;
    // Compared as a whole list, so an additional visible frame fails the test just as a missing
    // one does.
    QStringList frames;
    QStringList focusOrder; // after the tab strip, before OK, Cancel and Help
};

// The proxy that SelectRepresentedSymbol returns lets a test watch the object's edit mode. A test
// that only needs something valid selected can drop it.
class PropertiesShell : public testing::PropertiesTest {
protected:
    // A symbol on the active sheet that represents an equipment item, selected.
    std::shared_ptr<sim::SimProxy> SelectRepresentedSymbol()
    {
        auto symbol = drawing().Add<sim::SimSymbol>("Pump", sim::geometry::Point2{0.1, 0.1});
        drawing().Selection().Select({symbol});
        // Object mode on a linked diagram needs this proxy: without a represented object the
        // command ends with a message and shows no dialog.
        return host().AddProxy(Ref<DrawingObject>(symbol), {.itemTag = "P-101"});
    }
    // Ends the dialog through its own button, so scripts that only look at the form leave it
    // without writing.
    static void Cancel(frmProperties& form) { form.Ctl<CommandButton>("cmdCancel").Press(); }
};

// Every tab of the dialog's tab table, each under a caption of another language: the page
// follows the tab's key, never its caption.
TEST_F(PropertiesShell, ATabShowsExactlyItsPageInPlaceAndGivesItsFocusOrder)
{
    using K = PropertiesTabKey;
    // Cases are looked up by key, so their order here is free. A new tab in the dialog's table
    // needs a case here, or the count check fails.
    const TabCase cases[] = {
        {K::Sheet,
         {"picSheetSetup"},
         {"optSheetSizeMode(0)", "cboSheetSize", "optSheetSizeMode(1)", "txtSheetWidth",
          "txtSheetHeight"}},
        {K::Window, {"picWindowSize"}, {"chkMaximize", "cmdWindowSize"}},
        // The document's name and Change are enabled: Tab reaches them.
        {K::Info, {"picInfoDoc"}, {"txtName", "cmdDocSetCase"}},
        {K::Format, {"picFormat"}, {"cboStyle", "hvrColor", "cboFormatWidth", "icboFormatType"}},
        {K::Border,
         {"picTextFontBorderFill"},
         {"cboTextFontName", "txtTextFontSize", "cboTextFontStyle", "chkTextFontUnderline",
          "hvrTextFontColor", "chkTextShowBorder", "icboTextBorderStyle", "hvrTextBorderColor",
          "cboBorderWidth", "chkTextBorderShadow", "txtTextShadowOffset", "hvrTextFillColor"}},
    };
    Start(kDocProperties, [&](frmProperties& form) {
        auto& tabs = form.Ctl<TabStrip>("tabMain").Tabs();
        // The lookup below only proves that a table entry has a case. Comparing the counts also
        // catches a case whose tab has gone from the table.
        ASSERT_EQ(form.PropertiesTabs().size(), std::size(cases));
        for (const PropertiesTab& entry : form.PropertiesTabs()) {
            SCOPED_TRACE(entry.keyText);
            const auto c = std::find_if(std::begin(cases), std::end(cases),
                                        [&](const TabCase& c) { return c.key == entry.key; });
            // Must stop here on a miss, as c is dereferenced below. The ASSERT leaves only the
            // script, so the checks after Start still run.
            ASSERT_NE(c, std::end(cases));
            // The object-mode tabs are added as their setup adds them.
            Tab* tab = nullptr;
            // Tabs count from 1, and the loop ends as soon as tab is set.
            for (std::int32_t i = 1; i <= tabs.Count() && !tab; ++i) {
                if (tabs.Item(i).Key() == QLatin1String(entry.keyText))
                    tab = &tabs.Item(i);
            }
            if (!tab) {
                // Appended behind the last tab, so after the call the grown Count() is the
                // position of the new one.
                form.AddTab(tabs.Count() + 1, entry.key);
                tab = &tabs.Item(tabs.Count());
            }
            // The caption has to change before the tab is selected, so that the page is chosen
            // while the tab already bears a foreign caption. The tab with index 3, for example,
            // reads "Übersetzt 3".
            tab->SetCaption(QStringLiteral("Übersetzt %1").arg(tab->Index()));
            tab->SetSelected(true);
            EXPECT_EQ(ShownFrames(form), c->frames);
            for (const QString& frame : c->frames) {
                // Pages share one place in the dialog, so the expected position does not depend on
                // the tab.
                EXPECT_EQ(form.Controls().Item(frame).Left(), 120);
                EXPECT_EQ(form.Controls().Item(frame).Top(), 480);
            }
            // The full round starts at the strip and ends with the three buttons. For the Window
            // tab that makes tabMain, chkMaximize, cmdWindowSize, cmdOK, cmdCancel, cmdHelp.
            QStringList order{"tabMain"};
            order << c->focusOrder << "cmdOK"
                  << "cmdCancel"
                  << "cmdHelp";
            EXPECT_EQ(FocusOrderFrom(form, order), order);
        }
        // A tab of a key the table does not hold shows no page, even under a known caption.
        tabs.Add(tabs.Count() + 1, QStringLiteral("Other"), tabs.Item(1).Caption())
            .SetSelected(true);
        // The page of the last tab in the loop was still showing, so this also proves that it was
        // hidden again.
        EXPECT_EQ(ShownFrames(form), QStringList{});
        Cancel(form);
    });
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(reports().empty());
}

// Covers a read-only drawing in both modes and a read-only document in document mode. Enter must
// leave the dialog up, while Esc still ends it.
TEST_F(PropertiesShell, AReadOnlyDrawingOrDocumentLeavesOnlyCancelUsable)
{
    struct Case {
        const char* what;
        bool drawingReadOnly;
        bool documentReadOnly;
        QString progId;
    };
    const Case cases[] = {
        {"read-only drawing, document", true, false, kDocProperties},
        {"read-only drawing, object", true, false, kProperties},
        {"read-only document", false, true, kDocProperties},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host().LinkActiveDrawing({.readOnly = c.documentReadOnly});
        // Set in both directions because the drawing outlives the round: the third case has to
        // undo the flag left by the first two.
        drawing().SetReadOnly(c.drawingReadOnly);
        SelectRepresentedSymbol();
        QStringList enabled;
        // Starts as false so that a script that never ran fails the check below.
        bool pendingAfterEnter = false;
        Start(c.progId, [&](frmProperties& form) {
            for (const Control& control : form.Controls()) {
                // Only controls without a container are gathered. One inside a frame may still
                // call itself enabled while its frame is not.
                if (control.Enabled() && control.Container() == nullptr)
                    enabled << control.Name();
            }
            EXPECT_FALSE(form.Ctl<CommandButton>("cmdOK").Enabled());
            EXPECT_FALSE(form.Ctl<TabStrip>("tabMain").Enabled());
            EXPECT_FALSE(form.Ctl<CommandButton>("cmdDocSetCase").Enabled());
            QTest::keyClick(&form.Widget(), Qt::Key_Return);
            // Enter has no enabled OK button to press, so the command must still be pending here.
            pendingAfterEnter = host().Commands().PendingCount() == 1;
            QTest::keyClick(&form.Widget(), Qt::Key_Escape);
        });
        EXPECT_EQ(enabled, QStringList{"picButtons"});
        EXPECT_TRUE(pendingAfterEnter);
        EXPECT_TRUE(Ended());
    }
}

// The three ways out must have the same effect: the command ends, the object leaves edit mode and
// no undo step is added.
TEST_F(PropertiesShell, TheCloseBoxAndEscEndTheCommandAsCancelDoes)
{
    const std::function<void(frmProperties&)> closers[] = {
        [](frmProperties& form) { form.Widget().close(); },
        [](frmProperties& form) { QTest::keyClick(&form.Widget(), Qt::Key_Escape); },
        [](frmProperties& form) { Cancel(form); },
    };
    const auto proxy = SelectRepresentedSymbol();
    for (const auto& close : closers) {
        Start(kProperties, [&](frmProperties& form) {
            EXPECT_TRUE(proxy->IsInEditMode());
            // Marks the form as changed, so that leaving it has something to throw away.
            form.State().InfoChanged = true;
            close(form);
        });
        EXPECT_TRUE(Ended());
        EXPECT_FALSE(proxy->IsInEditMode());
        // Stays 0 over the three rounds, since a cancelled round adds nothing to the diagram's
        // undo steps.
        EXPECT_EQ(host().ActiveDiagram().UndoDepth(), 0);
    }
    // The runs add up because the recorded UI is not reset between rounds: one dialog for each way
    // of closing.
    EXPECT_EQ(ui().ModalRuns().size(), 3u);
}

// Runs once with the switch on and once with it off. A command that simply left it in a fixed
// state would pass one round and fail the other.
TEST_F(PropertiesShell, OkWithNothingChangedStillWritesTheObjectBackAndRestoresTheSwitch)
{
    const auto proxy = SelectRepresentedSymbol();
    for (const bool switchBefore : {true, false}) {
        SCOPED_TRACE(switchBefore);
        host().DBServer().Switch().Exchange(switchBefore);
        // Read anew in each round, because the round before has added a step: from 0 the first
        // round must reach 1 and the second 2.
        const std::int32_t depth = host().ActiveDiagram().UndoDepth();
        Start(kProperties,
              [&](frmProperties& form) { QTest::keyClick(&form.Widget(), Qt::Key_Return); });
        EXPECT_EQ(host().ActiveDiagram().UndoDepth(), depth + 1);
        EXPECT_EQ(host().DBServer().Switch().State(), switchBefore);
        EXPECT_TRUE(Ended());
    }
    EXPECT_TRUE(reports().empty());
}

// Enter does not move the focus by itself, so the typed text must be checked as part of OK, before
// the dialog goes away.
TEST_F(PropertiesShell, EnterOnOkChecksTheFieldStillBeingEditedFirst)
{
    QStringList texts;
    // Formatted by the drawing itself, so the text is valid in whatever distance unit the drawing
    // uses.
    const QString width = drawing().FormatUnit(UnitKindDistance, 0.297);
    Start(kDocProperties, [&](frmProperties& form) {
        auto& strip = form.Ctl<TabStrip>("tabMain");
        strip.SetSelectedItem(strip.Tabs().Item("Sheet"));
        form.Ctl<OptionButton>("optSheetSizeMode", 1).SetValue(true);
        auto& box = form.Ctl<TextBox>("txtSheetWidth");
        // A valid width goes in first, as the value the box must return to once "wide" is refused.
        box.SetText(width);
        box.SetFocus();
        // Added only after the valid width is in place, so that texts records just what happens
        // from here on.
        form.AddFieldHook(box, [&] { texts << box.Text(); });
        box.SetText("wide");
        QTest::keyClick(&form.Widget(), Qt::Key_Return);
    });
    ASSERT_EQ(ui().Messages().size(), 1u);
    EXPECT_EQ(ui().Messages()[0].prompt, "Invalid Unit Value!\r\nPlease enter a valid unit value.");
    // The hook ran twice: first with the refused text, then with the earlier width back in the
    // box. With a single message, this shows that the second check passed and let OK go on.
    EXPECT_EQ(texts, QStringList({"wide", width}));
    EXPECT_TRUE(Ended());
}

// A field that loses its focus during teardown must not run its handler on a form that is already
// ending. Both OK and Esc are tried with the width box focused.
TEST_F(PropertiesShell, AFieldWithFocusAsOkOrEscEndsTheDialogRunsNoHandlerAfterwards)
{
    const std::function<void(frmProperties&)> enders[] = {
        [](frmProperties& form) { QTest::keyClick(&form.Widget(), Qt::Key_Return); },
        [](frmProperties& form) { QTest::keyClick(&form.Widget(), Qt::Key_Escape); },
    };
    for (const auto& end : enders) {
        Start(kDocProperties, [&](frmProperties& form) {
            auto& strip = form.Ctl<TabStrip>("tabMain");
            strip.SetSelectedItem(strip.Tabs().Item("Sheet"));
            form.Ctl<OptionButton>("optSheetSizeMode", 1).SetValue(true);
            form.Ctl<TextBox>("txtSheetWidth").SetFocus();
            end(form);
        });
        // The field loses its focus only once the hidden dialog's window lets it go.
        QCoreApplication::processEvents();
        // Checked after the events are processed, so that a late focus change would already have
        // had its effect.
        EXPECT_TRUE(Ended());
    }
    // Looked at once after both rounds, so an error reported by a late handler in either of them
    // shows up here.
    EXPECT_EQ(ReportedProcedures(), QStringList{});
}

// The group and its circle have no proxy, while both symbols have one. The search must pass over
// the circle and stop at the valve, leaving the pump alone.
TEST_F(PropertiesShell, AnObjectWithoutItsOwnProxyIsShownThroughItsFirstMemberThatHasOne)
{
    auto group = drawing().Add<sim::SimGroup>();
    auto plain = drawing().Create<sim::SimCircle>(sim::geometry::Point2{0, 0}, 0.01);
    auto first = drawing().Create<sim::SimSymbol>("Valve", sim::geometry::Point2{0.1, 0.1});
    auto second = drawing().Create<sim::SimSymbol>("Pump", sim::geometry::Point2{0.2, 0.1});
    // The order of these calls is what the test is about: swapping the two symbols would make the
    // pump the one shown.
    group->AddMember(plain);
    group->AddMember(first);
    group->AddMember(second);
    const auto firstProxy = host().AddProxy(Ref<DrawingObject>(first), {.itemTag = "V-1"});
    const auto secondProxy = host().AddProxy(Ref<DrawingObject>(second), {.itemTag = "P-1"});
    drawing().Selection().Select({group});
    // The three flags start as the opposite of what is expected, so a script that never ran cannot
    // pass.
    bool throughMember = false;
    bool firstEditing = false;
    bool secondEditing = true;
    Start(kProperties, [&](frmProperties& form) {
        throughMember = form.State().FoundThroughMember;
        firstEditing = firstProxy->IsInEditMode();
        secondEditing = secondProxy->IsInEditMode();
        Cancel(form);
    });
    EXPECT_TRUE(throughMember);
    EXPECT_TRUE(firstEditing);
    EXPECT_FALSE(secondEditing);
    // Cancel has to release the member that was opened, although the selection holds only the
    // group.
    EXPECT_FALSE(firstProxy->IsInEditMode());
    EXPECT_TRUE(Ended());
}

// The same kind of plain circle is turned away with a message on a linked diagram. Here the dialog
// must open on it.
TEST_F(PropertiesShell, AnUnlinkedDiagramOpensAnObjectWithoutLookingForItsEngineeringObject)
{
    host().UnlinkedActiveDrawing();
    drawing().Selection().Select(
        {drawing().Add<sim::SimCircle>(sim::geometry::Point2{0.1, 0.1}, 0.02)});
    Start(kProperties, [](frmProperties& form) { Cancel(form); });
    EXPECT_TRUE(ui().Messages().empty());
    // Stops the test when no dialog ran, since the next line reads the first entry.
    ASSERT_EQ(ui().ModalRuns().size(), 1u);
    EXPECT_EQ(ui().ModalRuns()[0].caption, "Properties");
    EXPECT_TRUE(Ended());
}

// Captions are drawn in the desktop's font, wider than the one the layout was first drawn
// for: each design caption must still fit the place its row gives it.
TEST_F(PropertiesShell, NoDesignCaptionIsCutOff)
{
    SelectRepresentedSymbol();
    // Collects the captions that do not fit instead of failing at the first, so one run names them
    // together.
    QStringList cut;
    bool checked = false;
    Start(kProperties, [&](frmProperties& form) {
        // An entry of PropertiesLayout is called to get its rows, so captions in a newly listed
        // table are measured too.
        for (const auto table : PropertiesLayout) {
            for (const LayoutRow& row : table()) {
                const QString caption = QString::fromUtf8(row.caption);
                const bool captioned = row.kind == ControlKind::Label ||
                                       row.kind == ControlKind::CheckBox ||
                                       row.kind == ControlKind::OptionButton;
                // A caption that is the control's own name is filled in at run time.
                if (!captioned || caption.isEmpty() || caption == QString::fromUtf8(row.name))
                    continue;
                const QWidget& widget =
                    form.Controls().Item(QString::fromUtf8(row.name), row.index).Widget();
                // Qt's size hint is the room the widget wants for its text in the current font. A
                // label wanting 90 px in a place of 80 is listed, one wanting 80 is not.
                if (widget.sizeHint().width() > widget.width())
                    cut << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                               .arg(QString::fromUtf8(row.name), caption)
                               .arg(widget.sizeHint().width())
                               .arg(widget.width());
            }
        }
        checked = true;
        Cancel(form);
    });
    // Without this, a script that never ran would leave the list empty and the test would pass.
    EXPECT_TRUE(checked);
    EXPECT_EQ(cut, QStringList{});
}

} // namespace
} // namespace ct380
