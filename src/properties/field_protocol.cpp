// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/field_protocol.h"

#include "kit/check_box.h"
#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/image_combo.h"
#include "kit/text_box.h"
#include "kit/ui_services.h"
#include "properties/field_table.h"
#include "properties/frm_properties.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/kit/ole_colour.h>

#include <QLocale>

namespace ct380 {
namespace {

// Connects the dialog's fields to their events and holds the checks those events run. A change
// runs the field's hooks and then sets its marks in the form's PropertiesState. Text boxes and
// checked lists keep their text in Tag on gaining the focus and become the pending LastTextBox or
// LastComboBox; the check on losing it reformats the text or puts the Tag back. The pending
// pointers let the form's ApplyChanges finish the check of a field that still has the focus when
// OK is used.
const QString kCrLf = QStringLiteral("\r\n");

void ShowInvalidUnitMessage()
{
    Ui().MsgBox(LoadResString(res::InvalidUnitValue) + kCrLf +
                    LoadResString(res::EnterValidUnitValue),
                msg_box::OkOnly | msg_box::Information, LoadResString(res::PropertiesErrorTitle));
}

// Sets the marks of the row, unless a set-up position says the list has not really moved.
void MarkChange(frmProperties& form, const FieldRow& row, std::int16_t position)
{
    // With a recorded position of 3, choosing entry 3 again marks nothing, while entry 5 does.
    // Going back from 5 to 3 does not take the mark away, since marks are only set here;
    // ClearChangedFlags resets them.
    PropertiesState& state = form.State();
    if (row.setUpPosition && position == state.*row.setUpPosition)
        return;
    // Walks the bits from the lowest. For marks 33 (Info 1 and StartPoint 32) it sets InfoChanged
    // and StartPointChanged and stops at 64. The test against 0 ends the loop when the shift runs
    // out of bit 31. Each bit used must have a case in MarkFlag, because its result is
    // dereferenced untested.
    for (std::uint32_t mark = 1; mark != 0 && mark <= row.marks; mark <<= 1) {
        if (row.marks & mark)
            state.*MarkFlag(mark) = true;
    }
}

// What every change of the field does: the area's own behaviour first, then the marks.
void FieldChanged(frmProperties& form, const FieldRow& row, const QString& handler,
                  const std::function<std::int16_t()>& position)
{
    // A hook that throws is reported under the handler's name and leaves the marks of this change
    // unset. Fields without a list position pass -1.
    ReportErrorsPrefixed(handler, [&] {
        form.RunFieldHooks(*row.field);
        MarkChange(form, row, position ? position() : -1);
    });
}

// A field that has the focus as the dialog ends loses it once the window goes, after the
// references its checks use are released: on an ending form a focus handler does nothing.
template <class Handler> auto WhileOpen(frmProperties& form, Handler handler)
{
    // Ending is asked when the event arrives, not when it is connected. The form is held by
    // reference, the handler as a copy.
    return [&form, handler] {
        if (!form.Ending())
            handler();
    };
}

void ConnectTextBox(frmProperties& form, const FieldRow& row, TextBox& box)
{
    box.Change.Connect(
        [&form, &row, &box] { FieldChanged(form, row, box.Change.HandlerName(), {}); });
    box.GotFocus.Connect(WhileOpen(form, [&form, &box] {
        ReportErrorsPrefixed(box.GotFocus.HandlerName(), [&] {
            // The Tag must be set before the user types: it is what FormatUnits puts back.
            box.SetTag(box.Text());
            SelectAll(form, box);
        });
    }));
    box.LostFocus.Connect(WhileOpen(form, [&form, &row, &box] {
        // A Fixed box stays LastTextBox after it is left, because only FormatUnits clears that
        // pointer; ResolveLastTextbox therefore has to pass over the scale factor by name.
        switch (row.check) {
        case FieldCheck::Distance:
        case FieldCheck::Angle:
            FormatUnits(form, box, row.check == FieldCheck::Distance);
            break;
        case FieldCheck::Fixed:
            FormatFixed(box);
            break;
        default:
            break;
        }
    }));
}

void ConnectComboBox(frmProperties& form, const FieldRow& row, ComboBox& combo)
{
    // Reads the index when called, so the comparison sees the position after the change.
    const auto position = [&combo] { return combo.ListIndex(); };
    combo.Change.Connect([&form, &row, &combo, position] {
        FieldChanged(form, row, combo.Change.HandlerName(), position);
    });
    combo.Click.Connect([&form, &row, &combo, position] {
        FieldChanged(form, row, combo.Click.HandlerName(), position);
    });
    switch (row.check) {
    case FieldCheck::List:
        // LastComboBox is set for these lists alone, so the check on OK applies to no other kind
        // of combo.
        combo.GotFocus.Connect(WhileOpen(form, [&form, &combo] {
            ReportErrorsPrefixed(combo.GotFocus.HandlerName(), [&] {
                combo.SetTag(combo.Text());
                form.State().LastComboBox = &combo;
            });
        }));
        combo.LostFocus.Connect(
            WhileOpen(form, [&form, &combo] { CheckComboTextAgainstComboList(form, combo); }));
        break;
    case FieldCheck::Free:
        combo.GotFocus.Connect(WhileOpen(form, [&combo] {
            ReportErrorsPrefixed(combo.GotFocus.HandlerName(), [&] { combo.SetTag(combo.Text()); });
        }));
        break;
    // Nothing is remembered on focus here: the check works on the hidden text box and its Tag, not
    // on the combo's.
    case FieldCheck::Width:
        combo.LostFocus.Connect(WhileOpen(form, [&form, &combo] { CheckWidthCombo(form, combo); }));
        break;
    default:
        break;
    }
}

void ConnectCheckBox(frmProperties& form, const FieldRow& row, CheckBox& box)
{
    // No position is passed, so a second click that restores the old value still counts as a
    // change.
    box.Click.Connect(
        [&form, &row, &box] { FieldChanged(form, row, box.Click.HandlerName(), {}); });
}

void ConnectColourTool(frmProperties& form, const FieldRow& row, ColourTool& tool)
{
    tool.ColourChanged.Connect(
        [&form, &row, &tool] { FieldChanged(form, row, tool.ColourChanged.HandlerName(), {}); });
}

// The set-up position of an image combo is the 1-based index of its selected item.
void ConnectImageCombo(frmProperties& form, const FieldRow& row, ImageCombo& combo)
{
    const auto position = [&combo] {
        const ComboItem* item = combo.SelectedItem();
        return static_cast<std::int16_t>(item ? item->Index() : -1);
    };
    // A typed text that is no item's leaves nothing to compare.
    combo.Change.Connect([&form, &row, &combo, position] {
        if (combo.SelectedItem())
            FieldChanged(form, row, combo.Change.HandlerName(), position);
    });
    // Unlike Change, a click runs the hooks even with no item selected; the position is then -1.
    combo.Click.Connect([&form, &row, &combo, position] {
        FieldChanged(form, row, combo.Click.HandlerName(), position);
    });
}

} // namespace

void SelectAll(frmProperties& form, TextBox& box) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("SelectAll"), [&] {
        // Recorded before the selection calls, so the box is pending even if one of them throws.
        form.State().LastTextBox = &box;
        box.SetSelStart(0);
        box.SetSelLength(static_cast<std::int32_t>(box.Text().size()));
    });
}

void FormatUnits(frmProperties& form, TextBox& box, bool isDistance) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("FormatUnits"), [&] {
        // An empty text is turned away here and never reaches the unit parser.
        if (box.Text().isEmpty()) {
            ShowInvalidUnitMessage();
            box.SetText(box.Tag());
            return;
        }
        const std::int32_t kind = isDistance ? UnitKindDistance : UnitKindAngle;
        const Ref<Drawing> drawing = Shared().OstraApplication->ActiveDrawing();
        double value = 0;
        bool parsed = false;
        // Only the parse is guarded: a ComError from it means the text is unreadable. Errors from
        // fetching the drawing or from formatting go to the reporter instead.
        try {
            value = drawing->ParseUnitValue(kind, box.Text());
            parsed = true;
        } catch (const ComError&) {
        }
        if (!parsed) {
            ShowInvalidUnitMessage();
            box.SetText(box.Tag());
            return;
        }
        box.SetText(drawing->FormatUnit(kind, value));
        // Reached only after a good value. A box whose text was put back stays pending, and OK
        // runs the restored text through the parser again.
        form.State().LastTextBox = nullptr;
    });
}

void CheckComboTextAgainstComboList(frmProperties& form, ComboBox& combo) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("CheckComboTextAgainstComboList"), [&] {
        const QString text = combo.Text();
        bool found = false;
        // The comparison is exact, with case and spaces counting, and stops at the first match.
        for (std::int16_t i = 0; i < combo.ListCount() && !found; ++i)
            found = combo.List(i) == text;
        if (!text.trimmed().isEmpty() && !found) {
            Ui().MsgBox(LoadResString(res::SelectFromDropdownList),
                        msg_box::OkOnly | msg_box::Information,
                        LoadResString(res::PropertiesErrorTitle));
            combo.SetText(combo.Tag());
        }
    });
    // Outside the reported block, so the combo stops being pending even when the check fails.
    form.State().LastComboBox = nullptr;
}

bool IsAngleFieldName(const QString& name)
{
    // The match is case-sensitive, and the two boxes named here lack the word. An angle box added
    // under another kind of name must be listed too, or OK would read it as a distance although
    // its row says Angle.
    return name.contains(QLatin1String("Angle")) || name == QLatin1String("txtEArcRA") ||
           name == QLatin1String("txtEllipseRA");
}

void ResolveLastTextbox(frmProperties& form, TextBox& box) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("ResolveLastTextbox"), [&] {
        const QString& name = box.Name();
        if (IsAngleFieldName(name)) {
            FormatUnits(form, box, false);
            return;
        }
        if (name == QLatin1String("txtRepObjName") ||
            name == QLatin1String("txtCorvaneScaleFactor"))
            return;
        FormatUnits(form, box, true);
    });
}

void CheckWidthCombo(frmProperties& form, ComboBox& combo) noexcept
{
    ReportErrorsPrefixed(combo.LostFocus.HandlerName(), [&] {
        // FormatUnits works on text boxes only, so the combo borrows this one; the result is
        // copied back whatever the outcome.
        auto& hidden = form.Pages().dialog.txtHidden;
        hidden.SetText({});
        hidden.SetText(combo.Text());
        FormatUnits(form, hidden, true);
        combo.SetText(hidden.Text());
    });
}

void FormatFixed(TextBox& box) noexcept
{
    ReportErrorsPrefixed(box.LostFocus.HandlerName(), [&] {
        QLocale locale = Ui().UserLocale();
        // Affects the output only: in a US English locale "1,234.5" is still read and becomes
        // "1234.50", and ".5" becomes "0.50".
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        bool isNumber = false;
        const double value = locale.toDouble(box.Text().trimmed(), &isNumber);
        if (isNumber)
            box.SetText(locale.toString(value, 'f', 2));
    });
}

void SetFieldEnabled(Control& field, bool enabled)
{
    field.SetEnabled(enabled);
    field.SetBackColor(enabled ? ole_colour::WindowBackground : ole_colour::ButtonFace);
}

void ConnectFieldHandlers(frmProperties& form)
{
    // The handlers keep references to these rows, so the form's row vector must not grow or be
    // replaced afterwards.
    for (const FieldRow& row : form.Fields()) {
        // This passes over the two sheet size option buttons, a control type that the chain below
        // does not name and would answer with a type mismatch.
        if (row.check == FieldCheck::None && row.marks == 0)
            continue;
        Control& control = *row.field;
        if (auto* box = dynamic_cast<TextBox*>(&control))
            ConnectTextBox(form, row, *box);
        else if (auto* combo = dynamic_cast<ComboBox*>(&control))
            ConnectComboBox(form, row, *combo);
        else if (auto* check = dynamic_cast<CheckBox*>(&control))
            ConnectCheckBox(form, row, *check);
        else if (auto* tool = dynamic_cast<ColourTool*>(&control))
            ConnectColourTool(form, row, *tool);
        else if (auto* images = dynamic_cast<ImageCombo*>(&control))
            ConnectImageCombo(form, row, *images);
        else
            RaiseError(error_number::TypeMismatch);
    }
}

} // namespace ct380
