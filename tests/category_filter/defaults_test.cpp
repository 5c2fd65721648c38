// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "category_filter_fixture.h"

#include "sim/host/sim_category.h"
#include "sim/host/sim_diagram.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>

namespace ct380 {
namespace {

using testing::ButtonStates;
using testing::CategoryDialog;

// Tests the Defaults button, which switches the diagram's default categories on and applies at
// once, or warns and disables itself when the document proxy cannot be had. Each test prepares the
// host, presses Defaults in a script, and copies the ticks or button states out before the dialog
// ends. These are then compared with the host's categories and the requests sent. This constant is
// the dialog after a successful apply: Exit is back, Apply is hidden and Cancel is disabled.
constexpr ButtonStates kApplied{.cancelEnabled = false};

class Defaults : public testing::CategoryFilterTest {
protected:
    bool VisibleInHost(const QString& name)
    {
        return host().ActiveDiagram().FindCategory(name)->IsVisible();
    }
};

TEST_F(Defaults, SwitchTheDefaultCategoriesOnAndApplyAtOnce)
{
    // Links the drawing again, because the fixture's own link names no defaults. The categories
    // are added afterwards so that they land on this diagram. One default matches no category
    // here, and the test expects that to pass without a message or report.
    host().LinkActiveDrawing({.identifier = QStringLiteral("DGM-7"),
                              .defaultCategories = {"Default", "Valves", "Not on this diagram"}});
    host().AddCategory(QStringLiteral("Default"));
    host().AddCategory(QStringLiteral("Valves"), false);
    // Hidden and not among the defaults, so it has to stay hidden and be the one name sent.
    host().AddCategory(QStringLiteral("Pumps"), false);
    host().AddCategory(QStringLiteral("Notes"));
    auto& window = host().Engine().ActiveSimDrawing().Window();
    const std::int64_t repaintsBefore = window.RepaintCount();

    QStringList ticked;
    ButtonStates states;
    Start([&](CategoryDialog& dialog) {
        // Not applied, so the list is filled again from the host.
        dialog.SetTicked(QStringLiteral("Notes"), false);
        dialog.Defaults().Press();
        ticked = dialog.Ticked();
        states = dialog.States();
        dialog.Exit().Press();
    });

    // Default was visible already, Notes has lost its unapplied untick, and Valves was switched on
    // as a default.
    EXPECT_EQ(ticked, QStringList({"Default", "Notes", "Valves"}));
    EXPECT_TRUE(VisibleInHost(QStringLiteral("Valves")));
    EXPECT_FALSE(VisibleInHost(QStringLiteral("Pumps"))) << "Defaults only switches on";
    EXPECT_TRUE(VisibleInHost(QStringLiteral("Notes")));
    const auto sent = SentFilters();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].filtered, QStringLiteral("Pumps"));
    // Refilling the list and applying together cost a single repaint.
    EXPECT_EQ(window.RepaintCount(), repaintsBefore + 1);
    EXPECT_EQ(states, kApplied);
    EXPECT_TRUE(ui().Messages().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(Defaults, OnAnUnlinkedDrawingTheCurrentStateIsAppliedAgain)
{
    // Valves is given as a default here but must not be switched on, because the drawing is not
    // linked.
    host().UnlinkedActiveDrawing(
        {.identifier = QStringLiteral("DGM-8"), .defaultCategories = {"Valves"}});
    // Hidden in the host at the start, so the final check on Default can pass only if the command
    // wrote it.
    host().AddCategory(QStringLiteral("Default"), false);
    host().AddCategory(QStringLiteral("Valves"), false);
    host().AddCategory(QStringLiteral("Pumps"));

    QStringList ticked;
    Start([&](CategoryDialog& dialog) {
        dialog.Defaults().Press();
        ticked = dialog.Ticked();
        dialog.Exit().Press();
    });

    EXPECT_EQ(ticked, QStringList({"Default", "Pumps"}))
        << "an unlinked drawing's only default is Default, which is ticked anyway";
    EXPECT_FALSE(VisibleInHost(QStringLiteral("Valves")));
    const auto sent = SentFilters();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].diagramId, QStringLiteral("DGM-8"));
    EXPECT_EQ(sent[0].filtered, QStringLiteral("Valves"));
    EXPECT_TRUE(VisibleInHost(QStringLiteral("Default"))) << "Default is never hidden";
    EXPECT_TRUE(reports().empty());
}

TEST_F(Defaults, WithoutTheDocumentProxyTheWarningShowsAndDefaultsStayDisabled)
{
    struct Case {
        const char* what;
        // Runs while the dialog is open. Without a proxy at the start the command would end before
        // showing a dialog.
        std::function<void()> loseProxy;
        std::vector<QString> reported;
    };
    const Case cases[] = {
        {"the proxy cannot be reached",
         [this] { host().ActiveDiagram().Close(); },
         {QStringLiteral("CatagoryVisibility:DefaultVisibleCategories")}},
        {"the host has no proxy for the drawing",
         [this] {
             // Attaches the diagram again with an empty record. Finding no proxy is an answer and
             // not an error, so this case expects the warning but no report.
             auto& database = host().Database();
             database.AttachDrawing(database.DiagramOf(*host().Engine().ActiveDrawing()), {});
         },
         {}},
        // The defaults are read, then the look-up that checks the proxy fails.
        {"the proxy's second look-up fails",
         [] { sim::FaultInjector::ArmMember("ProxyService.ProxyFor", 2); },
         {QStringLiteral("CatagoryVisibility:cmdRestore_Click")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so reports, call log and UI services are renewed for each.
        // Linking the drawing again also replaces the diagram that the case before closed or
        // detached.
        host().Reporter().Clear();
        host().Database().ClearCallLog();
        ResetUi();
        host().LinkActiveDrawing({.identifier = QStringLiteral("DGM-7")});
        host().AddCategory(QStringLiteral("Valves"));

        ButtonStates afterFirst, afterSecond;
        Start([&](CategoryDialog& dialog) {
            // Leaves a change pending, so that Apply is showing when Defaults fails.
            dialog.SetTicked(QStringLiteral("Valves"), false);
            c.loseProxy();
            dialog.Defaults().Press();
            afterFirst = dialog.States();
            // The second press must change nothing, which the single message and the equal states
            // confirm.
            dialog.Defaults().Press();
            afterSecond = dialog.States();
            // Cancel drops the pending untick, so no request may appear in the log.
            dialog.Cancel().Press();
        });

        ASSERT_EQ(ui().Messages().size(), 1u) << "a disabled Defaults cannot be pressed again";
        EXPECT_EQ(ui().Messages()[0].prompt,
                  QStringLiteral("Warning: Unable to communicate with the Document Proxy "
                                 "Object!\r\n         Default visible categories currently "
                                 "unavailable."));
        EXPECT_EQ(ui().Messages()[0].title, QStringLiteral("Category View Filter Error"));
        EXPECT_EQ(ui().Messages()[0].style, msg_box::OkOnly | msg_box::Critical);
        EXPECT_FALSE(afterFirst.defaultsEnabled);
        EXPECT_TRUE(afterFirst.applyVisible) << "the pending ticks are left as they were";
        EXPECT_EQ(afterSecond, afterFirst);
        EXPECT_TRUE(SentFilters().empty());
        EXPECT_EQ(ReportedProcedures(), c.reported);
        EXPECT_TRUE(Finished());
    }
}

} // namespace
} // namespace ct380
