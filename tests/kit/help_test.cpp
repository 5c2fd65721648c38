// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/help_pages.h"
#include "kit/help_window.h"
#include "kit/list_view.h"
#include "kit/qt_ui_services.h"
#include "kit_test.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/library_path.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace ct380 {
namespace {

// Follows a help request from the file name and context number a command gives to the page shown
// for it. FindHelpPage is checked directly against pages kept beside the library, and the pages
// themselves are scanned for titles and working links. Requests then go through the test services,
// which record them with their messages, and lastly through the real services, which open windows.
// The path helpers build names from the library's location, so the expectations hold wherever it
// is placed.
QString LibraryFolder()
{
    return QFileInfo(LibraryPath()).absolutePath();
}

// As the category filter builds it: the library's folder, the separator, the file name.
QString FilterHelpFile()
{
    return LibraryFolder() + QDir::separator() + QStringLiteral("CVFilter.hlp");
}

// Uses a forward slash on every platform, the form in which Qt and the lookup give paths, so the
// results can be compared as text.
QString BookPage(const char* page)
{
    return LibraryHelpFolder() + QLatin1Char('/') + QLatin1String(page);
}

// Lists the help windows now on screen. Closed ones may still exist as objects, so hidden windows
// are left out. Qt promises no order for top-level widgets, and callers must not rely on one.
std::vector<HelpWindow*> HelpWindows()
{
    std::vector<HelpWindow*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = dynamic_cast<HelpWindow*>(window); help && help->isVisible())
            windows.push_back(help);
    }
    return windows;
}

class HelpTest : public KitTest {};

// The folder and file name decide between Found and MissingFile, the context number between a
// topic and MissingTopic. The file name matches in upper case and after a backslash, and a bare
// name without a folder is accepted, but the right name in a different folder is not. Without a
// number the index page is used, and a failed lookup has an empty path.
TEST_F(HelpTest, HelpFilesNamedByTheCommandsResolveToOurPages)
{
    const struct {
        QString helpFile;
        std::optional<std::int32_t> contextId;
        HelpLookup lookup;
        QString page;
    } cases[] = {
        {FilterHelpFile(), 100, HelpLookup::Found, BookPage("cvfilter/context-100.html")},
        {FilterHelpFile(), std::nullopt, HelpLookup::Found, BookPage("cvfilter/index.html")},
        {LibraryFolder() + QStringLiteral("\\CVFILTER.HLP"), 100, HelpLookup::Found,
         BookPage("cvfilter/context-100.html")},
        {QStringLiteral("Tediagrams.chm"), std::nullopt, HelpLookup::Found,
         BookPage("tediagrams/index.html")},
        {FilterHelpFile(), 999, HelpLookup::MissingTopic, {}},
        {LibraryFolder() + QStringLiteral("/Unknown.hlp"), 100, HelpLookup::MissingFile, {}},
        {QStringLiteral("/no/such/folder/CVFilter.hlp"), 100, HelpLookup::MissingFile, {}},
        {QString(), std::nullopt, HelpLookup::MissingFile, {}},
    };
    for (const auto& c : cases) {
        // The zero is just for the trace text; the lookup itself receives the empty optional.
        SCOPED_TRACE(c.helpFile.toStdString() + " " + std::to_string(c.contextId.value_or(0)));
        const HelpPage page = FindHelpPage(c.helpFile, c.contextId);
        EXPECT_EQ(page.lookup, c.lookup);
        EXPECT_EQ(page.path, c.page);
    }
}

// Reads the installed pages as text and checks that they need nothing from outside the help
// folder: no scripts, no src attributes and no links that leave it.
TEST_F(HelpTest, EveryHelpPageHasATitleAndLinksOnlyToPagesThatExist)
{
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    const QRegularExpression title(QStringLiteral("<title>[^<]+</title>"));
    int pages = 0;
    QDirIterator files(LibraryHelpFolder(), {QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        ++pages;
        EXPECT_TRUE(title.match(html).hasMatch());
        EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        EXPECT_FALSE(html.contains(QStringLiteral("src="), Qt::CaseInsensitive));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            // Drops the part after #, so a link such as context-100.html#top is checked as the
            // file context-100.html.
            const QString target = it.next().captured(1).section(QLatin1Char('#'), 0, 0);
            // A colon would mean a scheme such as https: in front of the address, so local links
            // must not contain one.
            EXPECT_FALSE(target.contains(QStringLiteral(":")))
                << "external: " << target.toStdString();
            // Links are relative to the page they stand on, so the target is looked up from that
            // page's folder, not from the root of the help folder.
            EXPECT_TRUE(QFileInfo(QFileInfo(path).dir(), target).isFile()) << target.toStdString();
        }
    }
    // With an empty or absent folder the loop would check nothing and the test would still pass;
    // this count prevents that.
    EXPECT_GE(pages, 2) << "the pages are copied beside the library";
}

// Two requests fail and one succeeds. All three are recorded, but just the failures give a
// message: the text from the string table, a line break and the file name, with the context number
// in brackets when the file exists and the topic does not.
TEST_F(HelpTest, HelpThatCannotBeFoundIsAMessage)
{
    const QString unknown = LibraryFolder() + QStringLiteral("/Unknown.hlp");

    Ui().ShowContextHelp(unknown, 100);
    Ui().ShowContextHelp(FilterHelpFile(), 999);
    Ui().ShowHelpContents(QStringLiteral("Tediagrams.chm"), nullptr);

    ASSERT_EQ(ui_->HelpRequests().size(), 3u);
    EXPECT_EQ(ui_->HelpRequests()[0].page, QString());
    EXPECT_EQ(ui_->HelpRequests()[2].page, BookPage("tediagrams/index.html"));
    ASSERT_EQ(ui_->Messages().size(), 2u) << "the contents were found";
    const auto& missingFile = ui_->Messages()[0];
    EXPECT_EQ(missingFile.prompt,
              LoadResString(res::HelpFileNotFound) + QStringLiteral("\r\n") + unknown);
    EXPECT_EQ(missingFile.style, msg_box::OkOnly | msg_box::Exclamation);
    EXPECT_EQ(missingFile.title, LoadResString(res::HelpTitle));
    EXPECT_EQ(ui_->Messages()[1].prompt, LoadResString(res::HelpTopicNotFound) +
                                             QStringLiteral("\r\n") + FilterHelpFile() +
                                             QStringLiteral(" (999)"));
    // The services used by this fixture record requests without opening a window, failed or not.
    EXPECT_TRUE(HelpWindows().empty());
}

// F1 takes its context from the focused control and its file from the application setting. The
// list has context 100 and gets that topic; the button has none and gets the contents page. While
// no file is set, the key does nothing at all, not even a message.
TEST_F(HelpTest, F1AsksForTheHelpContextOfTheControlWithTheFocus)
{
    Form form(QStringLiteral("frmCategoryVisibility"));
    auto* list = form.Add<ListView>(QStringLiteral("lvwCategories"));
    auto* help = form.Add<CommandButton>(QStringLiteral("cmdHelp"));
    list->SetHelpContextID(100);
    form.Show();
    form.Widget().activateWindow();
    // Focus, and so the choice of context, depends on the window being active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.Widget()));
    list->SetFocus();

    QTest::keyClick(&list->Widget(), Qt::Key_F1);
    EXPECT_TRUE(ui_->HelpRequests().empty()) << "no application help file yet";

    // Set after the first key press on purpose, since that press covers the case without a file.
    Ui().SetApplicationHelpFile(FilterHelpFile());
    QTest::keyClick(&list->Widget(), Qt::Key_F1);
    help->SetFocus();
    QTest::keyClick(&help->Widget(), Qt::Key_F1);

    ASSERT_EQ(ui_->HelpRequests().size(), 2u);
    const auto& context = ui_->HelpRequests()[0];
    EXPECT_EQ(context.helpFile, FilterHelpFile());
    EXPECT_EQ(context.contextId, 100);
    EXPECT_FALSE(context.contents);
    EXPECT_EQ(context.page, BookPage("cvfilter/context-100.html"));
    const auto& contents = ui_->HelpRequests()[1];
    EXPECT_TRUE(contents.contents) << "a control without a context id has the contents";
    EXPECT_EQ(contents.ownerForm, form.Name());
    EXPECT_TRUE(ui_->Messages().empty());
    form.Hide();
}

// Calls the real services directly, past the recording ones. Requests without an owner share one
// window, whose page is replaced by the later request; a request with an owner opens a second
// window that is a child of the owner's.
TEST_F(HelpTest, RealServicesShowThePagesInOneHelpWindowPerOwner)
{
    QtUiServices services;
    Form owner(QStringLiteral("frmOwner"));

    services.ShowContextHelp(FilterHelpFile(), 100);
    services.ShowHelpContents(QStringLiteral("Tediagrams.chm"), nullptr);
    ASSERT_EQ(HelpWindows().size(), 1u) << "one window without an owner, reused";
    HelpWindow* unowned = HelpWindows().front();
    EXPECT_EQ(unowned->Page(), BookPage("tediagrams/index.html"));
    EXPECT_EQ(unowned->windowTitle(), QStringLiteral("Diagram commands: contents"));

    services.ShowHelpContents(FilterHelpFile(), &owner);
    ASSERT_EQ(HelpWindows().size(), 2u);
    // The list has no fixed order, so the new window is found as the one that is not the unowned
    // window.
    HelpWindow* owned =
        HelpWindows().front() == unowned ? HelpWindows().back() : HelpWindows().front();
    EXPECT_EQ(owned->parentWidget(), &owner.Widget());
    EXPECT_EQ(owned->Page(), BookPage("cvfilter/index.html"));

    // The loop runs over a returned copy, so closing a window does not disturb it. Windows left
    // open would be counted by other tests that call HelpWindows.
    for (HelpWindow* window : HelpWindows())
        window->close();
}

} // namespace
} // namespace ct380
