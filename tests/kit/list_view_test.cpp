// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/form.h"
#include "kit/label.h"
#include "kit/list_view.h"
#include "kit_test.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

namespace ct380 {
namespace {

using testing::RaisesComError;

// There are 1440 twips to the inch, so at 96 pixels per inch one pixel is 1440 / 96 = 15 twips.
// Header columns are whole pixels wide, so a width may come back off by up to one pixel: 2800
// twips is 186.67 pixels, which can read back as 2790 or 2805.
constexpr double kTwipsPerPixelAt96Dpi = 15.0;

// Reads the items by position, counting from 1, and checks on the way that each item's Index()
// agrees with the place it was found at. A test that compares texts therefore checks the numbering
// too.
QStringList Texts(ListView& list)
{
    QStringList texts;
    for (std::int32_t i = 1; i <= list.ListItems().Count(); ++i) {
        EXPECT_EQ(list.ListItems().Item(i).Index(), i);
        texts.push_back(list.ListItems().Item(i).Text());
    }
    return texts;
}

class ListViewTest : public KitTest {
protected:
    // Builds a two-column list with tick boxes. The second column is given no width, so it takes
    // the default. The handler logs each tick as the item's text with "+" or "-", so "Pumps+"
    // means that the item was ticked when the event arrived.
    void SetUp() override
    {
        KitTest::SetUp();
        list_ = form_.Add<ListView>(QStringLiteral("lvwCategories"));
        list_->Move(60, 60, 4335, 2835);
        list_->ColumnHeaders().Add({}, {}, QStringLiteral("Category"), 2800);
        list_->ColumnHeaders().Add({}, {}, QStringLiteral("Number of Items"));
        list_->SetCheckboxes(true);
        list_->SetFullRowSelect(true);
        list_->ItemCheck.Connect([this](ListItem& item) {
            checks_.push_back(item.Text() +
                              (item.Checked() ? QStringLiteral("+") : QStringLiteral("-")));
        });
    }

    // New rows do not go into the tree widget at once, so this refreshes the list before handing
    // the widget out. Tests that watch the rows arrive must take list_->Widget() directly, because
    // calling this would bring them in early.
    QTreeWidget& Tree() const
    {
        list_->Refresh();
        return static_cast<QTreeWidget&>(list_->Widget());
    }

    // The empty index and key leave the position to the list: the end when it is unsorted, the
    // sorted place otherwise. Sub-item 1 is the second column, since the item's own text fills the
    // first. Callers keep the returned reference while more items are added.
    ListItem& AddItem(const QString& text, const QString& count = QStringLiteral("0"))
    {
        ListItem& item = list_->ListItems().Add({}, {}, text);
        item.SetSubItems(1, count);
        return item;
    }

    // Key and selection tests need an active window and the focus in the list. If activation times
    // out, the ASSERT returns before SetFocus, and the calling test still goes on.
    void ShowActive()
    {
        form_.Show();
        form_.Widget().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_.Widget()));
        list_->SetFocus();
    }

    // Asks the style where it would draw the tick box in the item's first cell, so the tests do
    // not depend on one style's measurements. The result is in viewport coordinates, which is
    // where the mouse clicks are sent.
    QPoint CheckBoxCentre(const ListItem& item) const
    {
        QStyleOptionViewItem option;
        option.initFrom(Tree().viewport());
        // Items count from 1 and model rows from 0.
        option.rect = Tree().visualRect(Tree().model()->index(item.Index() - 1, 0));
        // Without this feature the style sees a cell that has no tick box and has no rectangle to
        // give for one.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        return Tree()
            .style()
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &Tree())
            .center();
    }

    Form form_{QStringLiteral("frmCategoryVisibility")};
    ListView* list_ = nullptr;
    QStringList checks_;
};

TEST_F(ListViewTest, ColumnHeadersShowTheirTextsAndWidthsInTwips)
{
    ColumnHeaders& columns = list_->ColumnHeaders();
    // Inserting at 1 pushes "Category" to 2 and "Number of Items" to 3. The Qt header counts from
    // 0, so column 2 is headerItem()->text(1).
    ColumnHeader& key = columns.Add(1, QStringLiteral("key"), QStringLiteral("Key"), 900);

    ASSERT_EQ(columns.Count(), 3);
    EXPECT_EQ(columns.Item(1).Text(), QStringLiteral("Key"));
    EXPECT_EQ(&columns.Item(QStringLiteral("key")), &key);
    EXPECT_EQ(columns.Item(2).Index(), 2) << "the others moved along";
    EXPECT_EQ(Tree().headerItem()->text(1), QStringLiteral("Category"));
    EXPECT_NEAR(columns.Item(2).Width(), 2800, kTwipsPerPixelAt96Dpi);
    EXPECT_NEAR(columns.Item(3).Width(), ColumnHeaders::DefaultWidth, kTwipsPerPixelAt96Dpi);
    EXPECT_FALSE(Tree().header()->stretchLastSection()) << "widths are kept as set";

    columns.Item(3).SetWidth(1500);
    columns.Item(3).SetText(QStringLiteral("Items"));
    EXPECT_NEAR(columns.Item(3).Width(), 1500, kTwipsPerPixelAt96Dpi);
    EXPECT_EQ(Tree().headerItem()->text(2), QStringLiteral("Items"));

    EXPECT_THAT([&] { columns.Item(4); }, RaisesComError(error_number::IndexOutOfBounds));
    // With three columns, 4 names no existing column, and 5 lies beyond even the place after the
    // last.
    EXPECT_THAT([&] { columns.Add(5); }, RaisesComError(error_number::IndexOutOfBounds));
    EXPECT_THAT([&] { columns.Add({}, QStringLiteral("key")); },
                RaisesComError(error_number::KeyNotUnique));
    EXPECT_THAT([&] { columns.Item(QStringLiteral("none")); },
                RaisesComError(error_number::ElementNotFound));
    EXPECT_THAT([&] { columns.Item(1).SetWidth(-1); },
                RaisesComError(error_number::InvalidPropertyValue));

    columns.Clear();
    EXPECT_EQ(columns.Count(), 0);
    // After Clear the header must not go on showing the old text of its first column.
    EXPECT_EQ(Tree().headerItem()->text(0), QString());
}

TEST_F(ListViewTest, SortedListKeepsItsItemsInOrderIgnoringCaseAsTheyAreAdded)
{
    list_->SetSorted(true);
    for (const char* name : {"pumps", "Default", "annotation", "Valves", "default", "Lines"})
        AddItem(QString::fromLatin1(name));
    // Asks for the first place but must end up last, because the sort order outranks the index.
    list_->ListItems().Add(1, {}, QStringLiteral("zones"));

    EXPECT_EQ(Texts(*list_), QStringList({"annotation", "Default", "default", "Lines", "pumps",
                                          "Valves", "zones"}))
        << "equal names keep the order they came in; an index does not break the order";

    // Item 1 is "annotation". As "Walls" it belongs between "Valves" and "zones", which is place 6
    // of 7, so changing a text moves the item at once.
    list_->ListItems().Item(1).SetText(QStringLiteral("Walls"));
    EXPECT_EQ(list_->ListItems().Item(6).Text(), QStringLiteral("Walls"));

    list_->SetSortOrder(list_sort_order::Descending);
    EXPECT_EQ(Texts(*list_).front(), QStringLiteral("zones"));
    // In descending order the list begins zones, Walls, Valves, pumps, and "Mud" comes next,
    // before "Lines", at place 5.
    AddItem(QStringLiteral("Mud"));
    EXPECT_EQ(list_->ListItems().Item(5).Text(), QStringLiteral("Mud"));
    EXPECT_TRUE(checks_.isEmpty()) << "adding raises no ItemCheck";
}

TEST_F(ListViewTest, AddedItemsReachTheWidgetInOrderByTheNextEvent)
{
    list_->SetSorted(true);
    AddItem(QStringLiteral("b"), QStringLiteral("2")).SetChecked(true);
    AddItem(QStringLiteral("A"), QStringLiteral("1"));
    // Taken directly and not through Tree(), whose refresh would hide whether the event loop alone
    // brings the rows in.
    auto& widget = static_cast<QTreeWidget&>(list_->Widget());

    QCoreApplication::processEvents();

    ASSERT_EQ(widget.topLevelItemCount(), 2);
    // "b" was added first but sorts second. Its count and its tick, set before the row existed,
    // must arrive together with it.
    EXPECT_EQ(widget.topLevelItem(0)->text(0), QStringLiteral("A"));
    EXPECT_EQ(widget.topLevelItem(1)->text(1), QStringLiteral("2"));
    EXPECT_EQ(widget.topLevelItem(1)->checkState(0), Qt::Checked);
}

TEST_F(ListViewTest, ItemKeepsItsTextsAndTickBeforeAndAfterItsRowReachesTheWidget)
{
    list_->SetSorted(true);
    ListItem& pumps = list_->ListItems().Add({}, QStringLiteral("k1"), QStringLiteral("Pumps"));
    pumps.SetSubItems(1, QStringLiteral("3"));
    pumps.SetChecked(true);
    auto& widget = static_cast<QTreeWidget&>(list_->Widget());
    // Guards the premise of the test: the reads that follow must be answered while the widget
    // still has no row for the item.
    ASSERT_EQ(widget.topLevelItemCount(), 0) << "the row is still to come";

    EXPECT_EQ(pumps.Text(), QStringLiteral("Pumps"));
    EXPECT_EQ(pumps.SubItems(1), QStringLiteral("3"));
    EXPECT_TRUE(pumps.Checked());
    EXPECT_EQ(pumps.Key(), QStringLiteral("k1"));
    EXPECT_FALSE(pumps.Selected());
    EXPECT_EQ(pumps.Index(), 1);

    // No event has been processed since the count of 0 above, so the reads in between must
    // themselves have put the row into the widget.
    QTreeWidgetItem* row = widget.topLevelItem(0);
    ASSERT_NE(row, nullptr);
    // Watches the model because the view repaints on dataChanged. At least three signals are
    // expected and not exactly three, since one setter may cause more than one.
    QSignalSpy changes(widget.model(), &QAbstractItemModel::dataChanged);
    pumps.SetSubItems(1, QStringLiteral("4"));
    pumps.SetText(QStringLiteral("Valves"));
    pumps.SetChecked(false);
    EXPECT_EQ(row->text(0), QStringLiteral("Valves"));
    EXPECT_EQ(row->text(1), QStringLiteral("4"));
    EXPECT_EQ(row->checkState(0), Qt::Unchecked);
    EXPECT_GE(changes.count(), 3) << "the widget redraws each change";
    // The key still leads to the same object after its text has changed.
    EXPECT_EQ(&list_->ListItems().Item(QStringLiteral("k1")), &pumps);
}

// Texts of plain ASCII and texts beyond it, filled in one batch, come out as a case-blind
// comparison of the texts orders them: '_' before letters, the Kelvin sign tying with "k",
// accented letters after plain ones, equal texts in the order they came.
TEST_F(ListViewTest, FilledListSortsMixedScriptsAsTheCaseBlindComparisonDoes)
{
    // The list holds ties on purpose: "beta" with "Beta", the two spellings of the accented word,
    // and three forms of "kelvin". Only with ties does the order of arrival become visible.
    const QStringList texts = {
        QStringLiteral("beta"),      QStringLiteral("_under"),     QStringLiteral("\u212Aelvin"),
        QStringLiteral("kelvin"),    QStringLiteral("\u00C4pfel"), QStringLiteral("apfel"),
        QStringLiteral("Zeta"),      QStringLiteral("\u00E4pfel"), QStringLiteral("KELVIN"),
        QStringLiteral("[bracket]"), QStringLiteral("Beta"),       QStringLiteral("\u03A9mega")};
    struct Case {
        std::int16_t order;
        const char* name;
    };
    for (const Case& c : {Case{list_sort_order::Ascending, "ascending"},
                          Case{list_sort_order::Descending, "descending"}}) {
        SCOPED_TRACE(c.name);
        // Each round starts from an empty list and sets the order before filling, so the items are
        // sorted as they come in and not rearranged afterwards.
        list_->ListItems().Clear();
        list_->SetSortOrder(c.order);
        list_->SetSorted(true);
        for (const QString& text : texts)
            AddItem(text);

        QStringList expected = texts;
        // Descending order is built by reversing the comparison and not by reversing the ascending
        // result. A stable sort then keeps equal texts in order of arrival both ways, so "beta"
        // stays before "Beta" in either round.
        std::stable_sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
            const int order = QString::compare(a, b, Qt::CaseInsensitive);
            return c.order == list_sort_order::Descending ? order > 0 : order < 0;
        });
        EXPECT_EQ(Texts(*list_), expected);
    }
}

TEST_F(ListViewTest, SortingAFilledListOrdersItByTheSortKeyColumn)
{
    AddItem(QStringLiteral("b"), QStringLiteral("y"));
    AddItem(QStringLiteral("a"), QStringLiteral("Z"));
    AddItem(QStringLiteral("c"), QStringLiteral("x"));
    EXPECT_EQ(Texts(*list_), QStringList({"b", "a", "c"})) << "unsorted keeps adding order";

    // Sort key 1 is the second column. Its texts y, Z and x compare without case as x, y, Z, which
    // gives c, b, a. A comparison by character code would put "Z" first and fail.
    list_->SetSortKey(1);
    list_->SetSorted(true);
    EXPECT_EQ(Texts(*list_), QStringList({"c", "b", "a"}));

    // Item 3 is now "a", whose key changes from "Z" to "w". That sorts before x and y, so the item
    // moves to the front.
    list_->ListItems().Item(3).SetSubItems(1, QStringLiteral("w"));
    EXPECT_EQ(Texts(*list_), QStringList({"a", "c", "b"})) << "a changed key moves its item";
}

TEST_F(ListViewTest, ItemsAreFoundByPositionAndKeyAndRemoved)
{
    ListItems& items = list_->ListItems();
    ListItem& pumps = items.Add({}, QStringLiteral("k1"), QStringLiteral("Pumps"));
    items.Add({}, QStringLiteral("k2"), QStringLiteral("Lines"));
    items.Add(1, {}, QStringLiteral("Valves"));

    EXPECT_EQ(Texts(*list_), QStringList({"Valves", "Pumps", "Lines"}));
    EXPECT_EQ(&items.Item(QStringLiteral("k1")), &pumps);
    EXPECT_EQ(pumps.Key(), QStringLiteral("k1"));
    // Keys are case-sensitive, unlike the comparison used for sorting.
    EXPECT_THAT([&] { items.Item(QStringLiteral("K1")); },
                RaisesComError(error_number::ElementNotFound));
    EXPECT_THAT([&] { items.Add({}, QStringLiteral("k2")); },
                RaisesComError(error_number::KeyNotUnique));
    EXPECT_THAT([&] { items.Item(0); }, RaisesComError(error_number::IndexOutOfBounds));
    EXPECT_THAT([&] { items.Add(5); }, RaisesComError(error_number::IndexOutOfBounds));
    // Two columns allow only sub-item 1, so 2 is refused as an invalid value and not as an index
    // out of bounds.
    EXPECT_THAT([&] { pumps.SubItems(2); }, RaisesComError(error_number::InvalidPropertyValue));

    items.Remove(QStringLiteral("k1"));
    // Positions close up after a removal: with "Pumps" gone the list is Valves, Lines, so this
    // removes "Valves".
    items.Remove(1);
    EXPECT_EQ(Texts(*list_), QStringList({"Lines"}));
    items.Add({}, QStringLiteral("k1"), QStringLiteral("Pumps again")); // the key is free
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    // Clear must drop the keys together with the items, or this lookup would still find one.
    EXPECT_THAT([&] { items.Item(QStringLiteral("k2")); },
                RaisesComError(error_number::ElementNotFound));
}

TEST_F(ListViewTest, TickSetByCodeRaisesItemCheckOnlyWhenItChanges)
{
    ListItem& pumps = AddItem(QStringLiteral("Pumps"));
    EXPECT_FALSE(pumps.Checked()) << "items start unticked";

    pumps.SetChecked(true);
    // Repeats the value already set, so three calls produce only two log entries.
    pumps.SetChecked(true);
    pumps.SetChecked(false);

    EXPECT_EQ(checks_, QStringList({"Pumps+", "Pumps-"}));
    EXPECT_EQ(Tree().topLevelItem(0)->checkState(0), Qt::Unchecked);
}

TEST_F(ListViewTest, SpaceAndAClickOnTheBoxTickTheItemAsTheUserDoes)
{
    AddItem(QStringLiteral("Lines"));
    ListItem& pumps = AddItem(QStringLiteral("Pumps"));
    ShowActive();
    // Space acts on the current item, so "Pumps" is chosen first. Otherwise the key would not
    // reach the second row.
    pumps.SetSelected(true);

    QTest::keyClick(&Tree(), Qt::Key_Space);
    EXPECT_TRUE(pumps.Checked());
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, CheckBoxCentre(pumps));
    EXPECT_FALSE(pumps.Checked());
    // The centre of the row lies well away from the tick box, so this click must select "Lines"
    // and add nothing to the log.
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {},
                      Tree().visualItemRect(Tree().topLevelItem(0)).center());
    EXPECT_TRUE(list_->ListItems().Item(1).Selected()) << "a click on the text only selects";

    EXPECT_EQ(checks_, QStringList({"Pumps+", "Pumps-"}));
    form_.Hide();
}

TEST_F(ListViewTest, ListWithoutCheckBoxesHasNoTicksForTheUser)
{
    ListItem& pumps = AddItem(QStringLiteral("Pumps"));
    list_->SetCheckboxes(false);
    ShowActive();
    pumps.SetSelected(true);

    QTest::keyClick(&Tree(), Qt::Key_Space);
    // Clicks where the box would be if the list had one, since CheckBoxCentre asks the style for
    // that place whatever the list shows.
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, CheckBoxCentre(pumps));

    EXPECT_FALSE(pumps.Checked());
    // Qt draws and toggles a tick box only for a cell that has a check state, so the role must
    // hold no value at all and not merely "unchecked".
    EXPECT_FALSE(Tree().model()->index(0, 0).data(Qt::CheckStateRole).isValid());
    EXPECT_TRUE(checks_.isEmpty());
    form_.Hide();
}

TEST_F(ListViewTest, HandlerThatTicksTheItemAgainIsObeyedWithoutASecondEvent)
{
    list_->SetSorted(true);
    ListItem& defaultItem = AddItem(QStringLiteral("Default"));
    ListItem& pumps = AddItem(QStringLiteral("Pumps"));
    defaultItem.SetChecked(true);
    checks_.clear();
    // Connected after the logging handler of SetUp, which therefore runs first and records
    // "Default-" before this one ticks the item again.
    list_->ItemCheck.Connect([&](ListItem& item) {
        // Also ends the nested call: the change to "Pumps" below raises its own ItemCheck, which
        // comes back here and returns at once.
        if (item.Text() != QStringLiteral("Default") || item.Checked())
            return;
        item.SetChecked(true);
        pumps.SetChecked(!pumps.Checked()); // another item's change is its own event
    });

    defaultItem.SetChecked(false);
    EXPECT_TRUE(defaultItem.Checked());
    ShowActive();
    defaultItem.SetSelected(true);
    QTest::keyClick(&Tree(), Qt::Key_Space);
    EXPECT_TRUE(defaultItem.Checked());

    // Both rounds log the same pattern, the first started by code and the second by the space key.
    // Ticking "Default" again inside its own event adds no "Default+", while "Pumps" flips once
    // per round, first on and then off.
    EXPECT_EQ(checks_, QStringList({"Default-", "Pumps+", "Default-", "Pumps-"}));
    EXPECT_TRUE(escaped_.empty());
    form_.Hide();
}

TEST_F(ListViewTest, ArrowHomeAndEndKeysMoveTheCurrentItem)
{
    for (const char* name : {"Annotation", "Default", "Lines", "Pumps"})
        AddItem(QString::fromLatin1(name));
    ShowActive();
    // Having the focus does not choose an item, so the first key starts with no selection.
    EXPECT_EQ(list_->SelectedItem(), nullptr);

    // Each key continues from where the last one left off: End goes to item 4, Up to 3, Home to 1
    // and Down to 2.
    const struct {
        Qt::Key key;
        const char* selected;
    } steps[] = {
        {Qt::Key_End, "Pumps"},
        {Qt::Key_Up, "Lines"},
        {Qt::Key_Home, "Annotation"},
        {Qt::Key_Down, "Default"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.selected);
        QTest::keyClick(&Tree(), step.key);
        ASSERT_NE(list_->SelectedItem(), nullptr);
        EXPECT_EQ(list_->SelectedItem()->Text(), QString::fromLatin1(step.selected));
        EXPECT_TRUE(list_->SelectedItem()->Selected());
    }
    EXPECT_TRUE(checks_.isEmpty()) << "moving ticks nothing";
    form_.Hide();
}

TEST_F(ListViewTest, ItemsAreNeverEditedInPlace)
{
    ListItem& pumps = AddItem(QStringLiteral("Pumps"));
    ShowActive();
    pumps.SetSelected(true);
    const QPoint text = Tree().visualItemRect(Tree().topLevelItem(0)).center();

    // F2, a click on an item that is already selected and a double click are the usual ways to
    // start editing in a Qt item view. An open editor would show up as a QLineEdit somewhere below
    // the tree.
    QTest::keyClick(&Tree(), Qt::Key_F2);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, text);
    QTest::mouseDClick(Tree().viewport(), Qt::LeftButton, {}, text);

    EXPECT_EQ(Tree().findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(list_->LabelEdit(), label_edit_mode::Manual);
    EXPECT_THAT([&] { list_->SetLabelEdit(0); },
                RaisesComError(error_number::InvalidPropertyValue));
    EXPECT_THAT([&] { list_->SetView(0); }, RaisesComError(error_number::InvalidPropertyValue));
    list_->SetView(list_view_mode::Report);
    form_.Hide();
}

TEST_F(ListViewTest, DisplayOptionsReachTheWidget)
{
    list_->SetHideColumnHeaders(true);
    list_->SetHideSelection(false);
    list_->SetFullRowSelect(false);

    EXPECT_TRUE(Tree().isHeaderHidden());
    EXPECT_FALSE(list_->HideSelection());
    // SetUp turned full-row selection on, so this shows that the option can also be taken back in
    // the widget.
    EXPECT_EQ(Tree().selectionBehavior(), QAbstractItemView::SelectItems);
}

TEST_F(ListViewTest, OutsideTheActiveWindowTheSelectionIsHiddenOrShownAsAsked)
{
    ListItem& pumps = AddItem(QStringLiteral("Pumps"));
    AddItem(QStringLiteral("Valves"));
    ShowActive();
    pumps.SetSelected(true);
    // A second top-level window takes the activation away from the form. The two ASSERTs that
    // follow make sure of it, because the colours below mean nothing while the list is still
    // active.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(Tree().isActiveWindow());
    // The far end of the selected row, where no text is drawn.
    const QRect row = Tree().visualItemRect(Tree().topLevelItem(0));
    const QPoint blank(row.right() - 2, row.center().y());
    // Grabs the viewport afresh at each call, so it shows the option as it is now. The point is in
    // logical pixels and the picture in device pixels, so at a ratio of 2 the point (100, 10) is
    // read at (200, 20).
    const auto colourOfTheRow = [&] {
        const QImage picture = Tree().viewport()->grab().toImage();
        return picture.pixelColor(blank * picture.devicePixelRatio());
    };
    const QPalette& colours = Tree().palette();

    // A hidden selection has to look like an ordinary row, so the expected colour is the plain
    // background and not a paler highlight.
    EXPECT_EQ(colourOfTheRow(), colours.color(QPalette::Inactive, QPalette::Base));
    list_->SetHideSelection(false);
    EXPECT_EQ(colourOfTheRow(), colours.color(QPalette::Active, QPalette::Highlight))
        << "the selection stays visible without the focus";
    list_->SetHideSelection(true);
    EXPECT_EQ(colourOfTheRow(), colours.color(QPalette::Inactive, QPalette::Base));
    other.close();
    form_.Hide();
}

// Qt's style keys the pictures it caches by the palette: a list with a palette of its own
// would add pictures of its scroll bars and header that no later list reuses.
TEST(ListViewPaletteTest, ListsKeepThePaletteTheirFormsGiveThem)
{
    Form first(QStringLiteral("frmFirst"));
    Form second(QStringLiteral("frmSecond"));
    ListView* hiding = first.Add<ListView>(QStringLiteral("lvwHiding"));
    ListView* showing = second.Add<ListView>(QStringLiteral("lvwShowing"));
    showing->SetHideSelection(false);

    // Palettes share a cache key only while they share the same data. The two lists differ in
    // HideSelection, so equal keys show that this option is not carried out by giving a list a
    // palette of its own.
    EXPECT_EQ(hiding->Widget().palette().cacheKey(), showing->Widget().palette().cacheKey());
}

// Where the focus moves, in the first column, a screen reader hears the whole row (Qt's
// accessible cells read the accessible text before the shown one).
TEST_F(ListViewTest, TheFirstCellOfARowSpeaksEveryColumnWithItsHeader)
{
    AddItem(QStringLiteral("Equipment"), QStringLiteral("9"));
    AddItem(QStringLiteral("Legend"), QString());
    ASSERT_EQ(Tree().topLevelItemCount(), 2);
    const auto spoken = [&](int row, int column) {
        return Tree().topLevelItem(row)->data(column, Qt::AccessibleTextRole).toString();
    };

    // The first column speaks its text without a header, and the next follows as header, colon and
    // value. An empty value drops its header too, so the second row is only "Legend".
    EXPECT_EQ(spoken(0, 0), QStringLiteral("Equipment, Number of Items: 9"));
    EXPECT_EQ(spoken(1, 0), QStringLiteral("Legend")) << "an empty column says nothing";
    EXPECT_EQ(spoken(0, 1), QString()) << "the other cells read as they show";
}

TEST(ListViewNameTest, ListIsNamedByTheLabelBeforeIt)
{
    Form form(QStringLiteral("frmNames"));
    // The label is added just before the list, and that order is what links the two. The "&" marks
    // the access key in the caption and must not appear in the spoken name.
    form.Add<Label>(QStringLiteral("lblCategories"))->SetCaption(QStringLiteral("&Categories"));
    ListView* list = form.Add<ListView>(QStringLiteral("lvwCategories"));

    EXPECT_EQ(list->Widget().accessibleName(), QStringLiteral("Categories"));
    list->SetHelpContextID(100);
    EXPECT_EQ(list->HelpContextID(), 100);
}

} // namespace
} // namespace ct380
