// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/check_box.h"
#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/image_combo.h"
#include "kit/text_box.h"
#include "properties/field_protocol.h"
#include "properties/field_table.h"
#include "support/host_references_scope.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <QLocale>

#include <map>

namespace ct380 {
namespace {

// Checks the rules that fields of the properties dialog follow when they are changed, entered and
// left. Most tests walk the form's own table of fields and pick the rows with one kind of check,
// so a row added to the table is tested without a new case here. The form is not shown: the tests
// set a text and raise Change, GotFocus or LostFocus themselves, then look at the field, the
// form's state and the messages. GotFocus keeps the old text in the control's Tag, and LostFocus
// accepts, reformats or replaces the new one.
const QString kInvalidUnit =
    QStringLiteral("Invalid Unit Value!\r\nPlease enter a valid unit value.");
const QString kNotInList = QStringLiteral("Please select a value from the dropdown list!");

// The names of the flags that are set.
QStringList SetFlags(const PropertiesState& state)
{
    // The map is sorted by name, so the resulting list does not depend on the order in which flags
    // were set. This lets lists from different states be compared directly.
    const std::map<QString, bool PropertiesState::*> flags{
        {"Info", &PropertiesState::InfoChanged},
        {"Category", &PropertiesState::CategoryChanged},
        {"Format", &PropertiesState::FormatChanged},
        {"Paragraph", &PropertiesState::ParagraphChanged},
        {"Sheet", &PropertiesState::SheetSizeChanged},
        {"StartPoint", &PropertiesState::StartPointChanged},
        {"CenterPoint", &PropertiesState::CenterPointChanged},
        {"EndPoint", &PropertiesState::EndPointChanged},
        {"Angle", &PropertiesState::AngleChanged},
        {"Length", &PropertiesState::LengthChanged},
        {"Radius", &PropertiesState::RadiusChanged},
        {"StartAngle", &PropertiesState::StartAngleChanged},
        {"SweepAngle", &PropertiesState::SweepAngleChanged},
        {"PrimaryAxis", &PropertiesState::PrimaryAxisChanged},
        {"SecondaryAxis", &PropertiesState::SecondaryAxisChanged},
    };
    QStringList set;
    // Each entry holds a pointer to a member, applied here to the state that was passed in.
    for (const auto& [name, flag] : flags) {
        if (state.*flag)
            set << name;
    }
    return set;
}

QStringList MarkNames(std::uint32_t marks)
{
    PropertiesState state;
    // Visits the 32 bits one at a time; shifting the top bit out yields 0, which ends the loop.
    // For marks of 5 it sets the flags for 1 and 4.
    for (std::uint32_t mark = 1; mark != 0; mark <<= 1) {
        if (marks & mark)
            state.*MarkFlag(mark) = true;
    }
    // Going through a state of its own gives the expected marks in the same names and order as the
    // flags read from the form.
    return SetFlags(state);
}

// Raises the event a change of the control raises, as a user's edit does.
void RaiseChange(Control& control)
{
    // Which event counts as a change depends on the kind of control, so the type is tested at run
    // time. A kind not listed fails the test rather than being passed over.
    if (auto* box = dynamic_cast<TextBox*>(&control))
        box->Change.Raise();
    else if (auto* combo = dynamic_cast<ComboBox*>(&control))
        combo->Click.Raise();
    else if (auto* check = dynamic_cast<CheckBox*>(&control))
        check->Click.Raise();
    else if (auto* tool = dynamic_cast<ColourTool*>(&control))
        tool->ColourChanged.Raise();
    else if (auto* images = dynamic_cast<ImageCombo*>(&control))
        images->Click.Raise();
    else
        ADD_FAILURE() << "no change event for " << control.Name().toStdString();
}

bool Inside(const Control& control, const Control& frame)
{
    // Starts at the container, so a control is not inside itself, and climbs to the top, so a
    // frame further out counts as well.
    for (const Control* at = control.Container(); at; at = at->Container()) {
        if (at == &frame)
            return true;
    }
    return false;
}

class FieldProtocol : public testing::PropertiesTest {
protected:
    FieldProtocol() : references_(host(), QStringLiteral("Properties:")) {}

    QString Distance(double metres) { return drawing().FormatUnit(UnitKindDistance, metres); }
    QString Format(std::int32_t kind, const QString& text)
    {
        // Parses and formats with the drawing's own units, so the expected texts do not assume a
        // particular unit or number of decimals.
        return drawing().FormatUnit(kind, drawing().ParseUnitValue(kind, text));
    }
    QStringList Prompts()
    {
        QStringList prompts;
        for (const auto& message : ui().Messages())
            prompts << message.prompt;
        return prompts;
    }

    // Declared before the form, so it is built first and destroyed after it.
    testing::HostReferencesScope references_;
    frmProperties form_;
};

TEST_F(FieldProtocol, EveryFieldSitsInItsFrameAndSetsExactlyItsMarks)
{
    for (const FieldRow& row : form_.Fields()) {
        if (row.marks == 0)
            continue;
        SCOPED_TRACE(row.field->Name().toStdString());
        Control& control = *row.field;
        EXPECT_TRUE(Inside(control, *row.frame));
        // Cleared for each row, otherwise marks left by the previous field would show up in this
        // one.
        form_.ClearChangedFlags();
        // Only some rows remember the position at which their list was set up; the others mark on
        // any change event.
        if (row.setUpPosition) {
            // Unmoved from its set-up position, a list marks nothing.
            form_.State().*row.setUpPosition = -1;
            RaiseChange(control);
            EXPECT_EQ(SetFlags(form_.State()), QStringList{});
            // The list itself is not moved; the remembered position is. With -1 the two agree and
            // nothing is marked, with 0 they differ and the same event counts as a change.
            form_.State().*row.setUpPosition = 0;
        }
        RaiseChange(control);
        EXPECT_EQ(SetFlags(form_.State()), MarkNames(row.marks));
    }
}

TEST_F(FieldProtocol, UnitFieldsAcceptWhatTheDrawingReadsAndPutBackWhatItCannot)
{
    for (const FieldRow& row : form_.Fields()) {
        if (row.check != FieldCheck::Distance && row.check != FieldCheck::Angle)
            continue;
        SCOPED_TRACE(row.field->Name().toStdString());
        ResetUi();
        auto& box = form_.Ctl<TextBox>(row.field->Name());
        const std::int32_t kind = row.check == FieldCheck::Angle ? UnitKindAngle : UnitKindDistance;
        // The unit kind the table gives is the one the name gives, which OK relies on.
        EXPECT_EQ(IsAngleFieldName(box.Name()), kind == UnitKindAngle);

        box.SetText(QStringLiteral("1"));
        // Entering the field stores its text, makes it the pending text box and selects its
        // content, hence a selection length of 1 for the text 1.
        box.GotFocus.Raise();
        EXPECT_EQ(box.Tag(), "1");
        EXPECT_EQ(form_.State().LastTextBox, &box);
        EXPECT_EQ(box.SelLength(), 1);

        // An empty text is as invalid as letters in a unit field. The stored 1 comes back each
        // time, with one message per attempt.
        for (const QString& invalid : {QStringLiteral("abc"), QString()}) {
            box.SetText(invalid);
            box.LostFocus.Raise();
            EXPECT_EQ(box.Text(), "1");
            // After a refusal the box stays pending; it is released only once a valid value is
            // left in it.
            EXPECT_EQ(form_.State().LastTextBox, &box);
        }
        EXPECT_EQ(Prompts(), QStringList({kInvalidUnit, kInvalidUnit}));
        EXPECT_EQ(ui().Messages()[0].title, "Error");
        EXPECT_EQ(ui().Messages()[0].style, msg_box::OkOnly | msg_box::Information);

        box.SetText(QStringLiteral("2"));
        box.LostFocus.Raise();
        // A valid text is not kept as typed but rewritten in the drawing's format.
        EXPECT_EQ(box.Text(), Format(kind, QStringLiteral("2")));
        EXPECT_EQ(form_.State().LastTextBox, nullptr);
    }
}

TEST_F(FieldProtocol, ListFieldsRefuseATextThatIsNoEntryButAcceptABlankOne)
{
    for (const FieldRow& row : form_.Fields()) {
        if (row.check != FieldCheck::List)
            continue;
        SCOPED_TRACE(row.field->Name().toStdString());
        ResetUi();
        auto& combo = form_.Ctl<ComboBox>(row.field->Name());
        // Replaces the entries with two known ones, so the same texts can be tried on each list.
        combo.Clear();
        combo.AddItem(QStringLiteral("Paper"));
        combo.AddItem(QStringLiteral("World"));
        combo.SetListIndex(0);
        combo.GotFocus.Raise();
        EXPECT_EQ(combo.Tag(), "Paper");
        EXPECT_EQ(form_.State().LastComboBox, &combo);

        // Differs from the entry World only in case, which is enough to be refused.
        combo.SetText(QStringLiteral("world"));
        combo.LostFocus.Raise();
        EXPECT_EQ(combo.Text(), "Paper");
        // Unlike a text box, a list is no longer pending after a refusal, so the focus event is
        // raised again below before the next attempt.
        EXPECT_EQ(form_.State().LastComboBox, nullptr);
        EXPECT_EQ(Prompts(), QStringList{kNotInList});
        EXPECT_EQ(ui().Messages()[0].title, "Error");

        combo.GotFocus.Raise();
        combo.SetText(QStringLiteral("  "));
        combo.LostFocus.Raise();
        EXPECT_EQ(combo.Text(), "  ");
        // Still the one message from the refused text: blanks pass without a second and are left
        // untrimmed.
        EXPECT_EQ(Prompts().size(), 1);
    }
}

TEST_F(FieldProtocol, CategoryCombosTakeAnyText)
{
    for (const FieldRow& row : form_.Fields()) {
        if (row.check != FieldCheck::Free)
            continue;
        SCOPED_TRACE(row.field->Name().toStdString());
        auto& combo = form_.Ctl<ComboBox>(row.field->Name());
        combo.SetText(QStringLiteral("Default"));
        combo.GotFocus.Raise();
        EXPECT_EQ(combo.Tag(), "Default");
        // Not an entry of the list, yet it stays, since these combos may name something new.
        combo.SetText(QStringLiteral("A new category"));
        combo.LostFocus.Raise();
        EXPECT_EQ(combo.Text(), "A new category");
        EXPECT_EQ(form_.State().LastComboBox, nullptr);
    }
    // Checked once after the loop, as the messages are not reset between rows.
    EXPECT_TRUE(ui().Messages().empty());
}

TEST_F(FieldProtocol, WidthCombosAreReformattedAndLeftEmptyWhenInvalid)
{
    for (const FieldRow& row : form_.Fields()) {
        if (row.check != FieldCheck::Width)
            continue;
        SCOPED_TRACE(row.field->Name().toStdString());
        ResetUi();
        auto& combo = form_.Ctl<ComboBox>(row.field->Name());
        // No GotFocus is raised here, and no earlier text is expected back: a bad width ends up
        // empty, not restored.
        combo.SetText(QStringLiteral("0.35"));
        combo.LostFocus.Raise();
        EXPECT_EQ(combo.Text(), Format(UnitKindDistance, QStringLiteral("0.35")));
        combo.SetText(QStringLiteral("thick"));
        combo.LostFocus.Raise();
        EXPECT_EQ(combo.Text(), "");
        EXPECT_EQ(Prompts(), QStringList{kInvalidUnit});
        // The refused width must not turn up in the Tag of this text box either.
        EXPECT_EQ(form_.Ctl<TextBox>("txtHidden").Tag(), "");
    }
}

TEST_F(FieldProtocol, TheScaleFactorIsShownWithTwoDecimalsInTheUsersLocale)
{
    struct Case {
        QLocale locale;
        QString typed;
        QString shown;
    };
    // The number is read and written with the user's decimal sign: 0,5 becomes 0,50 in German.
    // 1234.5 gains a digit but no thousands separator, and a text that is no number stays as
    // typed, without a message.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "2", "2.00"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1234.5", "1234.50"},
        {QLocale(QLocale::German, QLocale::Germany), "0,5", "0,50"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "big", "big"},
    };
    auto& box = form_.Ctl<TextBox>("txtCorvaneScaleFactor");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Set before the field is left, because the text is read and rewritten at that moment.
        ui().SetUserLocale(c.locale);
        box.SetText(c.typed);
        box.LostFocus.Raise();
        EXPECT_EQ(box.Text(), c.shown);
    }
    EXPECT_TRUE(ui().Messages().empty());
}

TEST_F(FieldProtocol, OkChecksThePendingFieldByTheUnitKindItsNameGives)
{
    struct Case {
        const char* field;
        std::int32_t kind; // 0: left alone
    };
    const Case cases[] = {
        {"txtLineAngle", UnitKindAngle}, {"txtEArcRA", UnitKindAngle},
        {"txtEllipseRA", UnitKindAngle}, {"txtCircleR", UnitKindDistance},
        {"txtCorvaneScaleFactor", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto& box = form_.Ctl<TextBox>(c.field);
        box.SetText(QStringLiteral("3"));
        // Called directly with the box, without focus events, so the unit kind can come only from
        // the name of the field.
        ResolveLastTextbox(form_, box);
        // The scale factor has no unit, so its 3 stays 3; the others are rewritten as an angle or
        // a distance.
        EXPECT_EQ(box.Text(), c.kind == 0 ? QStringLiteral("3") : Format(c.kind, "3"));
    }
}

} // namespace
} // namespace ct380
