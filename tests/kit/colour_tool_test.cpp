// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/colour_tool.h"
#include "kit/form.h"
#include "kit/label.h"
#include "kit_test.h"
#include "support/com_error_matchers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <vector>

namespace ct380 {
namespace {

using testing::RaisesComError;

// Drives a ColourTool from code, keyboard and mouse, and checks its index, its colour and how
// often ColourChanged is raised. Indexes run from 1 to 17, the last meaning no colour. Setting the
// index from code raises nothing, while a pick in the palette raises one event if it changes the
// index. The tests find the palette as the application's active popup, so one left open would get
// in the way of the next; TearDown closes it.
class ColourToolTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // The accessible names expected below begin with this caption's word, without the mnemonic
        // mark.
        form_.Add<Label>(QStringLiteral("lblColour"))->SetCaption(QStringLiteral("&Colour:"));
        tool_ = form_.Add<ColourTool>(QStringLiteral("hvrColor"));
        tool_->ColourChanged.Connect([this] { ++changes_; });
    }

    void TearDown() override
    {
        // The active popup is application-wide, so it is closed while the form and the tool still
        // exist.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        KitTest::TearDown();
    }

    // Returns null when the tool does not open, which the test of the disabled tool relies on.
    QWidget* OpenPalette()
    {
        QTest::keyClick(&tool_->Widget(), Qt::Key_Down);
        return QApplication::activePopupWidget();
    }

    Form form_{QStringLiteral("frmColour")};
    ColourTool* tool_ = nullptr;
    int changes_ = 0;
};

TEST_F(ColourToolTest, CodeSetsTheIndexWithoutRaisingColourChanged)
{
    struct Case {
        std::int16_t index;
        std::int32_t colour;
    };
    // Colours have red in the lowest byte: index 3, Red, is 0x0000FF and index 5, Blue, is
    // 0xFF0000. Index 17 has no colour and gives -1.
    const Case cases[] = {{2, 0xFFFFFF},  {3, 0x0000FF}, {5, 0xFF0000}, {9, 0x000080},
                          {16, 0x808080}, {17, -1},      {1, 0x000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        tool_->SetSelectedIndex(c.index);
        EXPECT_EQ(tool_->SelectedIndex(), c.index);
        EXPECT_EQ(tool_->SelectedColor(), c.colour);
    }
    EXPECT_EQ(changes_, 0);
}

TEST_F(ColourToolTest, AnIndexOutsideThePaletteIsRefusedAndKeepsTheChoice)
{
    tool_->SetSelectedIndex(4);
    // 0 and 18 lie just outside the range. Index 4 is set first, so a reset to the initial 1 would
    // show.
    for (const std::int16_t index : {0, 18, -1}) {
        SCOPED_TRACE(index);
        EXPECT_THAT([&] { tool_->SetSelectedIndex(index); },
                    RaisesComError(error_number::InvalidPropertyValue));
        EXPECT_EQ(tool_->SelectedIndex(), 4);
    }
}

TEST_F(ColourToolTest, KeysInTheOpenPalettePickAndOnlyAChangedPickIsReported)
{
    struct Case {
        const char* name;
        std::int16_t start;
        std::vector<Qt::Key> keys;
        std::int16_t picked;
    };
    // The cells stand in rows of four, with No Colour alone below them. Four times down from 2
    // passes 6, 10 and 14 to reach 17; from 3 it passes 7, 11 and 15, and the step up returns to
    // 15, not to the start of the row. Home goes to the very first cell, so one step right gives
    // 2.
    const std::vector<Case> cases{
        {"RightThenEnter", 1, {Qt::Key_Right, Qt::Key_Return}, 2},
        {"DownToNoColour",
         2,
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter},
         17},
        {"UpFromNoColourKeepsTheColumn",
         3,
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space},
         15},
        {"LeftAtTheStartStays", 1, {Qt::Key_Left, Qt::Key_Up, Qt::Key_Return}, 1},
        {"EndThenHome", 9, {Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Return}, 2},
        {"EscKeepsTheChoice", 5, {Qt::Key_Right, Qt::Key_Escape}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tool_->SetSelectedIndex(c.start);
        // The counter is shared by all cases, so it starts again from zero for each.
        changes_ = 0;
        QWidget* palette = OpenPalette();
        ASSERT_NE(palette, nullptr);
        EXPECT_TRUE(tool_->PaletteOpen());

        // The last key of each case picks or cancels and so closes the palette, which the next
        // case needs in order to open its own.
        for (const Qt::Key key : c.keys)
            QTest::keyClick(palette, key);

        EXPECT_FALSE(tool_->PaletteOpen());
        EXPECT_EQ(tool_->SelectedIndex(), c.picked);
        // Picking the cell that was already chosen closes the palette without an event, as in the
        // case that stays at 1.
        EXPECT_EQ(changes_, c.picked == c.start ? 0 : 1);
    }
}

TEST_F(ColourToolTest, DownAltDownF4AndSpaceOpenThePaletteAndOtherKeysDoNot)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    // Alt with Down opens the palette but Ctrl with Down does not, so the modifiers matter as well
    // as the key.
    const Case cases[] = {
        {Qt::Key_Down, Qt::NoModifier, true}, {Qt::Key_Down, Qt::AltModifier, true},
        {Qt::Key_F4, Qt::NoModifier, true},   {Qt::Key_Space, Qt::NoModifier, true},
        {Qt::Key_Up, Qt::NoModifier, false},  {Qt::Key_Down, Qt::ControlModifier, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " " << c.modifiers);
        QTest::keyClick(&tool_->Widget(), c.key, c.modifiers);
        EXPECT_EQ(tool_->PaletteOpen(), c.opens);
        // Closes the palette before the next key, which would otherwise meet one already open.
        // Escape changes nothing, so the index is still 1 at the end.
        if (QWidget* palette = QApplication::activePopupWidget())
            QTest::keyClick(palette, Qt::Key_Escape);
    }
    EXPECT_EQ(tool_->SelectedIndex(), 1);
    EXPECT_EQ(changes_, 0);
}

TEST_F(ColourToolTest, ClickingACellPicksItsColour)
{
    QTest::mouseClick(&tool_->Widget(), Qt::LeftButton);
    QWidget* palette = QApplication::activePopupWidget();
    ASSERT_NE(palette, nullptr);
    // The test takes the child buttons to be in palette order: 16 colours and No Colour.
    const auto cells = palette->findChildren<QAbstractButton*>();
    ASSERT_EQ(cells.size(), 17);

    // Positions count from 0 and palette indexes from 1, so cell 4 is index 5.
    QTest::mouseClick(cells[4], Qt::LeftButton);

    EXPECT_EQ(tool_->SelectedIndex(), 5);
    EXPECT_EQ(tool_->SelectedColor(), 0xFF0000);
    EXPECT_EQ(changes_, 1);
}

TEST_F(ColourToolTest, ADisabledToolDoesNotOpen)
{
    tool_->SetToolEnabled(false);

    EXPECT_FALSE(tool_->ToolEnabled());
    // Both ways of opening are tried, the key here and the mouse click below.
    EXPECT_EQ(OpenPalette(), nullptr);
    QTest::mouseClick(&tool_->Widget(), Qt::LeftButton);
    EXPECT_FALSE(tool_->PaletteOpen());

    tool_->SetToolEnabled(true);
    // This palette stays open at the end and is closed by TearDown.
    EXPECT_NE(OpenPalette(), nullptr);
}

TEST_F(ColourToolTest, ADisabledToolStillShowsItsColour)
{
    tool_->SetSelectedIndex(3);
    tool_->SetToolEnabled(false);
    // Gives the widget its preferred size, so that the point sampled below falls on the swatch.
    tool_->Widget().resize(tool_->Widget().sizeHint());

    const QImage picture = tool_->Widget().grab().toImage();
    const QRect& area = tool_->Widget().rect();
    // The middle of the swatch, left of the drop arrow.
    EXPECT_EQ(picture.pixelColor(area.width() / 3, area.height() / 2), QColor(Qt::red));
}

TEST_F(ColourToolTest, TheToolSaysItsColourInItsNameAndTheFocusFollowsThePalette)
{
    tool_->SetSelectedIndex(3);
    EXPECT_EQ(tool_->Widget().accessibleName(), QStringLiteral("Colour: Red"));
    EXPECT_EQ(tool_->Widget().accessibleDescription(), QStringLiteral("Red"));

    QWidget* palette = OpenPalette();
    ASSERT_NE(palette, nullptr);
    // Moves from Red at 3 to Green at 4. The keyboard focus must move to that cell, not just a
    // highlight, for its name to be announced.
    QTest::keyClick(palette, Qt::Key_Right);
    const auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->accessibleName(), QStringLiteral("Green"));
    // Keys that reach the focused cell are the palette's: Tab stays, Space picks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    EXPECT_EQ(tool_->SelectedIndex(), 4);
    EXPECT_EQ(changes_, 1);
    // The accessible name must follow a pick by the user as well as an index set from code.
    EXPECT_EQ(tool_->Widget().accessibleName(), QStringLiteral("Colour: Green"));
}

TEST_F(ColourToolTest, EachCellIsNamedForPeopleAndScreenReaders)
{

    QWidget* palette = OpenPalette();
    ASSERT_NE(palette, nullptr);
    QStringList tips;
    for (const QAbstractButton* cell : palette->findChildren<QAbstractButton*>()) {
        tips.push_back(cell->toolTip());
        // Both texts must agree, so the list below checks the tool tips and the accessible names
        // at once.
        EXPECT_EQ(cell->accessibleName(), cell->toolTip());
    }
    EXPECT_EQ(tips,
              QStringList({"Black", "White", "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow",
                           "Dark Red", "Dark Green", "Dark Blue", "Dark Cyan", "Dark Magenta",
                           "Dark Yellow", "Light Grey", "Grey", "No Colour"}));
    QTest::keyClick(palette, Qt::Key_Escape);
}

} // namespace
} // namespace ct380
