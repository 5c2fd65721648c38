// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "category_filter_fixture.h"

#include "runtime/library_path.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace ct380 {
namespace {

using testing::ButtonStates;
using testing::CategoryDialog;

// Twips are whole pixels on the screen: 15 twips a pixel at 96 dpi.
constexpr double kPixelInTwips = 15.0;

class Opening : public testing::CategoryFilterTest {};

TEST_F(Opening, ListsEveryNamedCategorySortedWithItsCountAndTick)
{
    // Valves and Pumps are never added by name; they reach the list through their items alone, two
    // and one of them, which gives the counts "2" and "1".
    AddItem(QStringLiteral("Valves"));
    AddItem(QStringLiteral("Valves"));
    AddItem(QStringLiteral("Pumps"));
    host().AddCategory(QStringLiteral("annotation"));
    host().AddCategory(QStringLiteral("Notes"), false);
    // Notes and Default are both hidden, yet only Default is expected to be ticked, so its tick
    // cannot come from the diagram's visibility.
    host().AddCategory(QStringLiteral("Default"), false);
    host().AddCategory(QString());

    // The script copies what it reads into these while the dialog is open, so the expectations
    // after Start do not touch its controls.
    QStringList texts, ticked, counts;
    ButtonStates states;
    Start([&](CategoryDialog& dialog) {
        texts = dialog.Texts();
        ticked = dialog.Ticked();
        // Counts are collected in the order of texts, so both lists pair up by position: Pumps and
        // Valves are fourth and fifth in each.
        for (const QString& text : texts)
            counts << dialog.Item(text)->SubItems(1);
        states = dialog.States();
        dialog.Cancel().Press();
    });

    EXPECT_EQ(texts, QStringList({"annotation", "Default", "Notes", "Pumps", "Valves"}))
        << "sorted by name whatever the case; a category without a name is left out";
    EXPECT_EQ(ticked, QStringList({"annotation", "Default", "Pumps", "Valves"}))
        << "Default is always ticked";
    EXPECT_EQ(counts, QStringList({"0", "0", "0", "1", "2"}));
    EXPECT_EQ(states, ButtonStates{}) << "Exit shows, Apply is hidden";
    ASSERT_EQ(ui().ModalRuns().size(), 1u);
    EXPECT_EQ(ui().ModalRuns()[0].formName, QStringLiteral("frmCategoryVisibility"));
    EXPECT_EQ(ui().ModalRuns()[0].caption, QStringLiteral("Category View Filter"));
    EXPECT_TRUE(SentFilters().empty()) << "opening the dialog changes nothing";
    // Default was ticked in the list but is still hidden in the diagram: the forced tick stays in
    // the dialog when it is cancelled.
    EXPECT_FALSE(host().ActiveDiagram().FindCategory(QStringLiteral("Default"))->IsVisible());
    EXPECT_TRUE(ui().Messages().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(Opening, ADiagramWithoutCategoriesOpensAnEmptyList)
{
    // No list has -1 entries, so the 0 expected below also proves that the script ran.
    std::int32_t count = -1;
    ButtonStates states;
    Start([&](CategoryDialog& dialog) {
        count = dialog.List().ListItems().Count();
        states = dialog.States();
        dialog.Exit().Press();
    });
    EXPECT_EQ(count, 0);
    EXPECT_EQ(states, ButtonStates{});
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(ui().Messages().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(Opening, TheListIsAReportWithTwoColumnsAndCheckBoxes)
{
    Start([&](CategoryDialog& dialog) {
        ListView& list = dialog.List();
        EXPECT_TRUE(list.Sorted());
        EXPECT_TRUE(list.Checkboxes());
        ASSERT_EQ(list.ColumnHeaders().Count(), 2);
        EXPECT_EQ(list.ColumnHeaders().Item(1).Text(), QStringLiteral("Category"));
        // A width of 2800 twips is 186.67 pixels; 186 pixels read back as 2790 twips and 187 as
        // 2805, both within the tolerance of one pixel.
        EXPECT_NEAR(list.ColumnHeaders().Item(1).Width(), 2800, kPixelInTwips);
        EXPECT_EQ(list.ColumnHeaders().Item(2).Text(), QStringLiteral("Number of Items"));
        EXPECT_TRUE(list.FullRowSelect());
        EXPECT_FALSE(list.HideColumnHeaders());
        EXPECT_FALSE(list.HideSelection());
        dialog.Exit().Press();
    });
    EXPECT_TRUE(reports().empty());
}

TEST_F(Opening, TheDialogIsLaidOutInTwipsAsAFixedDialog)
{
    struct Expected {
        const char* name;
        double left, top, width, height;
        QString caption;
    };
    // cmdOK and cmdApply have the same place because only one of them shows at a time. The
    // positions and sizes are multiples of 15 twips, such as 975 for 65 pixels, so at 96 dpi they
    // fall on whole pixels.
    const Expected table[] = {
        {"lvwCategories", 60, 60, 4335, 2835, {}},
        {"cmdOK", 120, 3000, 975, 315, QStringLiteral("E&xit")},
        {"cmdApply", 120, 3000, 975, 315, QStringLiteral("&Apply")},
        {"cmdRestore", 1200, 3000, 975, 315, QStringLiteral("&Defaults")},
        {"cmdCancel", 2280, 3000, 975, 315, QStringLiteral("&Cancel")},
        {"cmdHelp", 3360, 3000, 975, 315, QStringLiteral("&Help")},
    };
    Start([&](CategoryDialog& dialog) {
        Form& form = dialog.form();
        EXPECT_NEAR(form.Width(), 4440, kPixelInTwips);
        EXPECT_NEAR(form.Height(), 3420, kPixelInTwips);
        for (const Expected& expected : table) {
            SCOPED_TRACE(expected.name);
            Control& control = form.Controls().Item(QString::fromLatin1(expected.name));
            EXPECT_NEAR(control.Left(), expected.left, kPixelInTwips);
            EXPECT_NEAR(control.Top(), expected.top, kPixelInTwips);
            EXPECT_NEAR(control.Width(), expected.width, kPixelInTwips);
            EXPECT_NEAR(control.Height(), expected.height, kPixelInTwips);
            if (!expected.caption.isEmpty()) {
                EXPECT_EQ(control.Caption(), expected.caption);
            }
        }
        EXPECT_TRUE(dialog.Exit().Default());
        EXPECT_FALSE(dialog.Apply().Default()) << "Enter never applies";
        EXPECT_TRUE(dialog.Cancel().Cancel());

        const QDialog& window = form.Widget();
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a fixed border";
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        dialog.Exit().Press();
    });
}

TEST_F(Opening, EveryControlCarriesTheHelpContextOfTheLibrarysHelpFile)
{
    std::vector<std::pair<QString, std::int32_t>> ids;
    Start([&](CategoryDialog& dialog) {
        for (Control& control : dialog.form().Controls())
            ids.emplace_back(control.Name(), control.HelpContextID());
        dialog.Exit().Press();
    });
    // The expected path joins Qt's forward slashes with the platform's separator: on Windows, a
    // library in C:/app gives C:/app\CVFilter.hlp. A path written with forward slashes throughout
    // would not match there.
    EXPECT_EQ(ui().ApplicationHelpFile(), QFileInfo(LibraryPath()).absolutePath() +
                                              QDir::separator() + QStringLiteral("CVFilter.hlp"));
    // Checked first, because the loop below would pass on an empty collection; the six are the
    // list and the five buttons.
    ASSERT_EQ(ids.size(), 6u);
    for (const auto& [name, id] : ids)
        EXPECT_EQ(id, 100) << name.toStdString();
}

TEST_F(Opening, TheDialogIsCentredOnTheActiveWindowAndStaysWithIt)
{
    QWidget owner;
    // On the screen (800 x 600 offscreen), so centring is not undone by keeping the dialog on it.
    owner.setGeometry(40, 30, 720, 540);
    owner.show();
    owner.activateWindow();
    // Activation arrives through the event loop, so without this wait the dialog could open before
    // the owner is the active window and be centred elsewhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));

    QPoint centre;
    QWindow* transientParent = nullptr;
    Start([&](CategoryDialog& dialog) {
        centre = dialog.form().Widget().geometry().center();
        // The native window exists while the dialog is shown, so its parent is read here;
        // afterwards the pointer is only compared, not followed.
        transientParent = dialog.form().Widget().windowHandle()->transientParent();
        dialog.Exit().Press();
    });
    // Placed before it is shown, the dialog's own frame is not known yet.
    constexpr int kFrameAllowance = 6;
    // The dialog's centre leaves its frame out while the owner's includes it. The allowance is for
    // both axes together: 2 pixels across and 4 down just pass, 3 and 4 do not.
    const QPoint ownerCentre = owner.frameGeometry().center();
    EXPECT_LE((centre - ownerCentre).manhattanLength(), kFrameAllowance)
        << centre.x() << "," << centre.y() << " against " << ownerCentre.x() << ","
        << ownerCentre.y();
    EXPECT_EQ(transientParent, owner.windowHandle());
}

} // namespace
} // namespace ct380
