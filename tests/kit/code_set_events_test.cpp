// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/check_box.h"
#include "kit/combo_box.h"
#include "kit/form.h"
#include "kit/option_button.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "kit_test.h"
#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace ct380 {
namespace {

using testing::RaisesComError;

// Counts the Click and Change events of the controls under test.
class EventCounts {
public:
    // The handler keeps a reference to the control and reads its name when the event comes, so the
    // control and this object must live as long as events can be raised.
    void Watch(Control& control)
    {
        control.Click.Connect([this, &control] { Note(control, "Click"); });
    }
    // Takes the event itself, because the controls that have a Change event are passed to Watch
    // only as Control. The name is copied into the handler.
    void WatchChange(Event<>& change, const QString& name)
    {
        change.Connect([this, name] { log_.push_back(name + QStringLiteral("_Change")); });
    }
    const QStringList& Log() const { return log_; }
    void Clear() { log_.clear(); }

private:
    // Gives entries such as cboStyle_Click. Controls that share a name give equal entries.
    void Note(const Control& control, const char* event)
    {
        log_.push_back(control.Name() + QLatin1Char('_') + QLatin1String(event));
    }
    QStringList log_;
};

class CodeSetEventsTest : public KitTest {
protected:
    // Makes a combo box with Solid, Dashed and Dotted at indexes 0 to 2.
    ComboBox* MakeCombo(const QString& name, ComboBoxStyle style)
    {
        ComboBox* combo = form_.Add<ComboBox>(name);
        combo->SetStyle(style);
        for (const char* item : {"Solid", "Dashed", "Dotted"})
            combo->AddItem(QString::fromLatin1(item));
        // Watched only after filling, so the log holds nothing from adding entries.
        counts_.Watch(*combo);
        counts_.WatchChange(combo->Change, name);
        return combo;
    }

    Form form_{QStringLiteral("frmEvents")};
    EventCounts counts_;
};

TEST_F(CodeSetEventsTest, SettingListIndexRaisesClickOnlyWhenItChanges)
{
    // Both combos stay on the same form, so the style number in the name keeps them apart, and the
    // shared log is cleared for each.
    for (const ComboBoxStyle style : {ComboBoxStyle::DropdownList, ComboBoxStyle::DropdownCombo}) {
        SCOPED_TRACE(static_cast<int>(style));
        counts_.Clear();
        ComboBox* combo = MakeCombo(QStringLiteral("cbo%1").arg(static_cast<int>(style)), style);
        EXPECT_EQ(combo->ListIndex(), -1) << "adding entries chooses none";

        // The index goes from -1 to 1, stays at 1, goes to -1 and stays there. Two of the four
        // calls change it, which gives two clicks.
        combo->SetListIndex(1);
        EXPECT_EQ(combo->Text(), QStringLiteral("Dashed"));
        combo->SetListIndex(1);
        combo->SetListIndex(-1);
        EXPECT_EQ(combo->Text(), QString());
        combo->SetListIndex(-1);

        const QString click = combo->Name() + QStringLiteral("_Click");
        EXPECT_EQ(counts_.Log(), QStringList({click, click})) << "no Change for a list pick";
    }
}

TEST_F(CodeSetEventsTest, ListIndexOutsideTheListIsRefusedWithoutAnEvent)
{
    ComboBox* combo = MakeCombo(QStringLiteral("cboStyle"), ComboBoxStyle::DropdownList);
    // With three entries, -1 to 2 is accepted, -1 meaning none. These are the nearest values on
    // either side.
    for (const std::int16_t bad : {std::int16_t{-2}, std::int16_t{3}}) {
        SCOPED_TRACE(bad);
        EXPECT_THAT([&] { combo->SetListIndex(bad); },
                    RaisesComError(error_number::InvalidPropertyValue));
    }
    EXPECT_TRUE(counts_.Log().isEmpty());
}

TEST_F(CodeSetEventsTest, FreeTextComboRaisesChangeForNewTextOnly)
{
    ComboBox* combo = MakeCombo(QStringLiteral("cboCategory"), ComboBoxStyle::DropdownCombo);

    // The first Piping is new text and raises Change, while the second is not. Dotted raises the
    // second Change and chooses entry 2, yet no Click is logged.
    combo->SetText(QStringLiteral("Piping"));
    combo->SetText(QStringLiteral("Piping"));
    EXPECT_EQ(combo->ListIndex(), -1);
    combo->SetText(QStringLiteral("Dotted"));
    EXPECT_EQ(combo->ListIndex(), 2) << "a text that is an entry chooses it";

    EXPECT_EQ(counts_.Log(), QStringList({QStringLiteral("cboCategory_Change"),
                                          QStringLiteral("cboCategory_Change")}));
}

TEST_F(CodeSetEventsTest, TypingIntoAFreeTextComboRaisesChangeAndLeavesTheEntry)
{
    ComboBox* combo = MakeCombo(QStringLiteral("cboCategory"), ComboBoxStyle::DropdownCombo);
    // Choosing Solid raises a Click, which is cleared so that only the typing is logged.
    combo->SetListIndex(0);
    counts_.Clear();

    // The key goes to the inner line edit, which a QComboBox has only when editable, so this needs
    // the DropdownCombo style. The cast is unchecked and relies on the widget being a QComboBox.
    QTest::keyClicks(static_cast<QComboBox&>(combo->Widget()).lineEdit(), QStringLiteral("x"));

    EXPECT_EQ(combo->Text(), QStringLiteral("Solidx"));
    // Solidx matches no entry, so the choice falls back to none.
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(counts_.Log(), QStringList({QStringLiteral("cboCategory_Change")}));
}

TEST_F(CodeSetEventsTest, ListOnlyComboTakesTextOnlyFromItsList)
{
    ComboBox* combo = MakeCombo(QStringLiteral("cboTextUnits"), ComboBoxStyle::DropdownList);

    // In this style, setting a text is a pick from the list, so it raises Click where the
    // free-text style raises Change.
    combo->SetText(QStringLiteral("dotted"));
    EXPECT_EQ(combo->ListIndex(), 2) << "matched ignoring case, as the list search does";
    EXPECT_EQ(counts_.Log(), QStringList({QStringLiteral("cboTextUnits_Click")}));

    // A text outside the list is refused.
    ASSERT_THAT([&] { combo->SetText(QStringLiteral("Wavy")); },
                RaisesComError(error_number::PropertyReadOnly, "'Text' property is read-only"));
    // The refused text leaves the earlier choice in place, and the log still has only its one
    // Click.
    EXPECT_EQ(combo->ListIndex(), 2);
    EXPECT_EQ(counts_.Log().size(), 1);
}

TEST_F(CodeSetEventsTest, TextBoxRaisesChangeOnlyWhenTheTextChanges)
{
    TextBox* text = form_.Add<TextBox>(QStringLiteral("txtLineSPX"));
    counts_.WatchChange(text->Change, text->Name());

    // The first call and the typed key change the text, while the repeated call does not, so two
    // events are expected.
    text->SetText(QStringLiteral("10 mm"));
    text->SetText(QStringLiteral("10 mm"));
    QTest::keyClicks(&text->Widget(), QStringLiteral("!"));

    EXPECT_EQ(text->Text(), QStringLiteral("10 mm!"));
    EXPECT_EQ(counts_.Log(), QStringList({QStringLiteral("txtLineSPX_Change"),
                                          QStringLiteral("txtLineSPX_Change")}));
}

TEST_F(CodeSetEventsTest, CheckBoxRaisesClickWhenItsValueChanges)
{
    CheckBox* check = form_.Add<CheckBox>(QStringLiteral("chkTextFontUnderline"));
    counts_.Watch(*check);

    // The steps to 1, to 2 and back to 0 each raise a Click; the repeated 1 and 0 do not, which
    // leaves three.
    const std::vector<std::int16_t> values{1, 1, 2, 0, 0};
    for (const std::int16_t value : values) {
        check->SetValue(value);
        EXPECT_EQ(check->Value(), value);
    }
    EXPECT_EQ(counts_.Log().size(), 3);
    // Values run from 0 to 2, so 3 is the first one refused.
    EXPECT_THROW(check->SetValue(3), ComError);
}

TEST_F(CodeSetEventsTest, OptionButtonSetTrueClicksItAndClearsItsGroupOnly)
{
    PictureBox* page = form_.Add<PictureBox>(QStringLiteral("picSheetSetup"));
    // These two share a name and are told apart by index 0 and 1. Being in the same picture box
    // makes them one group, while optOther sits on the form.
    OptionButton* standard = form_.Add<OptionButton>(QStringLiteral("optSheetSizeMode"), page, 0);
    OptionButton* custom = form_.Add<OptionButton>(QStringLiteral("optSheetSizeMode"), page, 1);
    OptionButton* elsewhere = form_.Add<OptionButton>(QStringLiteral("optOther"));
    for (OptionButton* option : {standard, custom, elsewhere})
        counts_.Watch(*option);
    // Set beforehand, so that the test can see it survive the clicks in the other group. Its own
    // Click is then cleared.
    elsewhere->SetValue(true);
    counts_.Clear();

    // The first call clicks, the repeat does nothing, and the third clicks the other button.
    // Clearing the first button raises no event, so the log has two entries and not three.
    standard->SetValue(true);
    standard->SetValue(true);
    custom->SetValue(true);

    EXPECT_FALSE(standard->Value());
    EXPECT_TRUE(custom->Value());
    EXPECT_TRUE(elsewhere->Value()) << "another container is another group";
    EXPECT_EQ(counts_.Log(), QStringList({QStringLiteral("optSheetSizeMode_Click"),
                                          QStringLiteral("optSheetSizeMode_Click")}));
    EXPECT_EQ(custom->Index(), 1);

    // Setting false does not hand the choice back to the other button.
    custom->SetValue(false);
    EXPECT_FALSE(standard->Value());
    EXPECT_FALSE(custom->Value()) << "code may leave a group with none set";
}

} // namespace
} // namespace ct380
