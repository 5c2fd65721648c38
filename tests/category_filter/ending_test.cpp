// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "category_filter_fixture.h"
#include "doubled_categories_host.h"

#include "runtime/host_references.h"
#include "runtime/library_path.h"
#include "sim/command_framework.h"
#include "sim/host/sim_category.h"
#include "sim/host/sim_diagram.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace ct380 {
namespace {

using testing::CategoryDialog;

// Covers the ways the category filter ends: by button, key or close box, by the framework
// deactivating it, and by a fatal error before any dialog shows. Scripts record whether the form
// was hidden while it still exists, and the checks on the host follow once the command has
// returned. ExpectEndedCleanly gathers what each normal end must leave behind: nothing pending, a
// finished entry in the log, an interactive host and no shared host references. FatalStart does
// the same for starts that fail.
class Ending : public testing::CategoryFilterTest {
protected:
    Ending()
    {
        host().AddCategory(QStringLiteral("Valves"));
        host().AddCategory(QStringLiteral("Pumps"));
    }
    bool VisibleInHost(const QString& name)
    {
        return host().ActiveDiagram().FindCategory(name)->IsVisible();
    }
    void ExpectEndedCleanly()
    {
        EXPECT_TRUE(Finished());
        EXPECT_TRUE(host().Commands().Log().contains(QStringLiteral("finished ") +
                                                     testing::kCategoryVisibility));
        EXPECT_TRUE(host().Host().Interactive()) << "the host has its interactivity back";
        // The shared references must be empty again, or they would keep host objects in use after
        // the command has ended.
        EXPECT_FALSE(Shared().HostApplication);
        EXPECT_FALSE(Shared().OstraApplication);
        EXPECT_FALSE(Shared().DBServer);
    }
};

void Key(CategoryDialog& dialog, Qt::Key key)
{
    // Sent to the form's own widget, not to a control, so the form's handling of the key is what
    // gets tested.
    QTest::keyClick(&dialog.form().Widget(), key);
}

TEST_F(Ending, ExitCancelEnterEscAndTheCloseBoxEndTheCommand)
{
    const std::pair<const char*, std::function<void(CategoryDialog&)>> ways[] = {
        {"Exit", [](CategoryDialog& d) { d.Exit().Press(); }},
        {"Cancel", [](CategoryDialog& d) { d.Cancel().Press(); }},
        {"Enter", [](CategoryDialog& d) { Key(d, Qt::Key_Return); }},
        {"Esc", [](CategoryDialog& d) { Key(d, Qt::Key_Escape); }},
        {"the close box", [](CategoryDialog& d) { d.form().Widget().close(); }},
    };
    for (const auto& [what, end] : ways) {
        SCOPED_TRACE(what);
        // Switched off first, so finding it on afterwards shows that the command set it.
        host().Host().SetInteractive(false);
        bool hidden = false;
        Start([&](CategoryDialog& dialog) {
            end(dialog);
            // Read inside the script, since the form may be gone once the command has finished.
            hidden = !dialog.form().Visible();
        });
        EXPECT_TRUE(hidden);
        ExpectEndedCleanly();
    }
    EXPECT_TRUE(reports().empty());
    // No tick was changed in any run, so none of the five ways may send a request.
    EXPECT_TRUE(SentFilters().empty());
}

TEST_F(Ending, EnterDoesNothingWhileApplyShows)
{
    bool shownAfterEnter = false;
    Start([&](CategoryDialog& dialog) {
        dialog.SetTicked(QStringLiteral("Valves"), false);
        Key(dialog, Qt::Key_Return);
        shownAfterEnter = dialog.form().Visible();
        dialog.Apply().Press();
        // With the change applied, the same key now ends the command, and the single request comes
        // from the Apply press.
        Key(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(shownAfterEnter);
    EXPECT_EQ(SentFilters().size(), 1u) << "Enter never applies";
    ExpectEndedCleanly();
}

TEST_F(Ending, AppliedTicksStayAndUnappliedOnesAreDropped)
{
    Start([&](CategoryDialog& dialog) {
        dialog.SetTicked(QStringLiteral("Valves"), false);
        dialog.Apply().Press();
        // Made after the apply, so Cancel has both kinds to deal with: Valves stays hidden, and
        // the untick of Pumps reaches neither the host nor the log.
        dialog.SetTicked(QStringLiteral("Pumps"), false);
        dialog.Cancel().Press();
    });
    EXPECT_FALSE(VisibleInHost(QStringLiteral("Valves")));
    EXPECT_TRUE(VisibleInHost(QStringLiteral("Pumps")));
    EXPECT_EQ(SentFilters().size(), 1u);
    ExpectEndedCleanly();
}

TEST_F(Ending, DeactivateHidesTheDialogWithoutFinishing)
{
    bool hidden = false;
    Start([&](CategoryDialog& dialog) {
        // Called while the dialog is modal. Hiding the form ends the modal run, yet the command
        // itself stays pending.
        host().Commands().DeactivateAll();
        hidden = !dialog.form().Visible();
    });
    EXPECT_TRUE(hidden);
    EXPECT_EQ(host().Commands().PendingCount(), 1);
    EXPECT_FALSE(ui().ModalRuns().back().leftVisible) << "the command hid its own dialog";

    // Ends the command that is still pending, so that it does not linger into the fixture's
    // teardown.
    host().Commands().TerminateAll();
    EXPECT_TRUE(reports().empty());
}

TEST_F(Ending, HelpShowsTheContentsAndF1TheContextOfTheFocusedControl)
{
    bool active = false;
    Start([&](CategoryDialog& dialog) {
        dialog.Help().Press();
        // F1 depends on the focused control, and focus needs an active window. The result is only
        // stored here, because an ASSERT inside the script would leave just the script and not the
        // test.
        active = dialog.Activate();
        dialog.Defaults().SetFocus();
        QTest::keyClick(&dialog.Defaults().Widget(), Qt::Key_F1);
        dialog.Exit().Press();
    });
    ASSERT_TRUE(active);
    const auto& requests = ui().HelpRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].helpFile, QStringLiteral("Tediagrams.chm"));
    EXPECT_TRUE(requests[0].contents);
    EXPECT_EQ(requests[0].ownerForm, QStringLiteral("frmCategoryVisibility"));
    EXPECT_TRUE(requests[0].page.endsWith(QStringLiteral("/tediagrams/index.html")))
        << requests[0].page.toStdString();
    // This help file is expected in the folder of the library, with its full path, while the
    // contents request above gives a bare file name.
    EXPECT_EQ(requests[1].helpFile, QFileInfo(LibraryPath()).absolutePath() + QDir::separator() +
                                        QStringLiteral("CVFilter.hlp"));
    EXPECT_EQ(requests[1].contextId, 100);
    EXPECT_TRUE(requests[1].page.endsWith(QStringLiteral("/cvfilter/context-100.html")))
        << requests[1].page.toStdString();
    EXPECT_TRUE(ui().Messages().empty()) << "both pages were found";
    EXPECT_TRUE(reports().empty());
}

class FatalStart : public testing::CategoryFilterTest {
protected:
    // A failed ASSERT leaves only this helper, so the checks after it in the calling test still
    // run.
    void ExpectFatalEnd(const QString& procedure, std::int32_t number)
    {
        ASSERT_EQ(ui().Messages().size(), 1u);
        EXPECT_EQ(ui().Messages()[0].prompt,
                  QStringLiteral("Fatal Error encountered in command initialization.\r\n"
                                 "Command must terminate!"));
        EXPECT_EQ(ui().Messages()[0].title, QStringLiteral("Category View Filter Error"));
        EXPECT_EQ(ui().Messages()[0].style, msg_box::OkOnly | msg_box::Critical);
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].procedure, procedure);
        EXPECT_EQ(reports()[0].number, number);
        EXPECT_EQ(reports()[0].style, 48);
        EXPECT_TRUE(ui().ModalRuns().empty()) << "no dialog";
        // The tests switch interactivity off before starting, so this shows that the failed start
        // gave it back too.
        EXPECT_TRUE(host().Host().Interactive());
    }
};

TEST_F(FatalStart, TwoCategoriesWithOneNameEndTheCommand)
{
    // A single category is enough: the doubled proxy lists Valves twice.
    host().AddCategory(QStringLiteral("Valves"));
    auto doubled = std::make_shared<testing::DoubledCategoriesHost>(host());
    // This framework is separate from the fixture's own, so its pending count and log are checked
    // directly and not through Finished. Messages, reports and the interactive flag are still
    // found on the fixture.
    sim::CommandFramework framework(doubled);
    host().Host().SetInteractive(false);
    // Start gives true even though the command then ends itself; the failure shows only in the
    // message and the report.
    ASSERT_TRUE(framework.Start(testing::kCategoryVisibility));

    ExpectFatalEnd(QStringLiteral("CatagoryVisibility:BuildCategoryData"), 457);
    EXPECT_EQ(framework.PendingCount(), 0);
    EXPECT_TRUE(
        framework.Log().contains(QStringLiteral("finished ") + testing::kCategoryVisibility));
}

TEST_F(FatalStart, ADrawingTheHostKeepsNoRecordOfEndsTheCommand)
{
    auto& database = host().Database();
    // Attaches the diagram with an empty record, so the drawing has no document proxy when the
    // command asks for its categories.
    database.AttachDrawing(database.DiagramOf(*host().Engine().ActiveDrawing()), {});
    host().Host().SetInteractive(false);
    // No script is queued, because no dialog will open to run it.
    StartWithoutDialog();

    ExpectFatalEnd(QStringLiteral("CatagoryVisibility:BuildCategoryData"), 91);
    EXPECT_TRUE(Finished());
}

} // namespace
} // namespace ct380
