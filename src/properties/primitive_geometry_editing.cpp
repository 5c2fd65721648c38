// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/primitive_geometry_editing.h"

#include "kit/combo_box.h"
#include "kit/text_box.h"
#include "properties/annotation_proxy.h"
#include "properties/frm_properties.h"
#include "properties/primitive_geometry_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/text_edit.h>

namespace ct380 {
namespace {

// Writes the Information page back to the edited primitive. ApplyOstraInfoSettings picks the path
// by object type: a text box is written whole by WriteTextBox, while the other kinds get their
// category and then the table rows run through WriteGeometry. Field text becomes numbers through
// FieldReader, which converts by the units held in the form's state. That state also carries the
// change marks: a row with a mark is written only while it is set, and the category only while
// CategoryChanged is set.
class FieldReader {
public:
    explicit FieldReader(const PropertiesState& state) : state_(state) {}

    double Value(const TextBox& field, std::int32_t unitKind) const
    {
        return UnitValueOf(state_, field, unitKind);
    }
    double Distance(const TextBox& field) const { return Value(field, UnitKindDistance); }
    double Angle(const TextBox& field) const { return Value(field, UnitKindAngle); }
    // Static because a list position needs no unit conversion; a negative position means nothing
    // is chosen.
    static std::int16_t Position(const ComboBox& list) { return list.ListIndex(); }

private:
    // Held by reference, so the state must outlive the reader.
    const PropertiesState& state_;
};

// Rows are written in table order, so where engine values depend on each other, the later row has
// the last word.
void WriteGeometry(frmProperties& form, DrawingObject& object, const PrimitiveKind& kind)
{
    const FieldReader fields(form.State());
    PropertiesState& state = form.State();
    for (const GeometryValue& value : kind.values) {
        // A row without a mark is written on each call; a marked one only if its flag in the state
        // is set.
        if (value.mark && !(state.*value.mark))
            continue;
        const double x = fields.Value(*value.xField, value.unitKind);
        // Single-value rows have no second field; their writers ignore the 0.
        const double y = value.yField ? fields.Value(*value.yField, value.unitKind) : 0;
        value.write(object, x, y);
        // Cleared only once the write has returned. If a write throws, its mark and those of the
        // rows after it stay set.
        if (value.mark)
            state.*value.mark = false;
    }
}

// List positions 0, 1 and 2 stand for the locks 0, 2 and 1; a list without a choice writes
// nothing.
void WriteLock(DrawingObject& box, std::int16_t position,
               void (DrawingObject::*setLock)(std::int32_t))
{
    static constexpr std::int32_t kLocks[] = {text_box_value::LockAuto, text_box_value::LockAtLeast,
                                              text_box_value::LockExactly};
    // The check keeps a position of -1 from indexing the array. Position 1, for example, picks
    // LockAtLeast, the lock with value 2.
    if (position >= 0 && position <= 2)
        (box.*setLock)(kLocks[position]);
}

// Apart from the category, the fields are written without looking at change marks. The border,
// fill and font values that SetupTextBox shows are not written here.
void WriteTextBox(frmProperties& form, DrawingObject& box)
{
    const FieldReader fields(form.State());
    const InfoTextPage& text = form.Pages().infoText;
    SetAnnotationCategory(form, form.State().EditObject, text.cboTextCategory.Text());
    // The page has no z field, so the origin is written with z 0.
    box.SetOrigin(fields.Distance(text.txtTextOriginX), fields.Distance(text.txtTextOriginY), 0);
    box.SetRotationAngle(fields.Angle(text.txtTextAngle));

    // The size is written under a fixed lock, so the engine takes it as given; the chosen lock
    // follows.
    const double width = fields.Distance(text.txtTextW);
    box.SetWidthLock(text_box_value::LockExactly);
    box.SetWidth(width);
    WriteLock(box, fields.Position(text.cboWidthLock), &DrawingObject::SetWidthLock);
    const double height = fields.Distance(text.txtTextH);
    box.SetHeightLock(text_box_value::LockExactly);
    box.SetHeight(height);
    WriteLock(box, fields.Position(text.cboHeightLock), &DrawingObject::SetHeightLock);

    box.SetFlowOrientation(fields.Position(text.cboTextOrient));
    box.SetFlowDirection(fields.Position(text.cboTextFlow));
    // With no choice in the list, neither branch applies and the box keeps its units.
    const std::int16_t units = fields.Position(text.cboTextUnits);
    if (units == 0)
        box.SetUnits(text_box_value::UnitsPaper);
    else if (units == 1)
        box.SetUnits(text_box_value::UnitsWorld);

    box.SetTopMargin(fields.Distance(text.txtMarginTop));
    box.SetBottomMargin(fields.Distance(text.txtMarginBottom));
    box.SetLeftMargin(fields.Distance(text.txtMarginLeft));
    box.SetRightMargin(fields.Distance(text.txtMarginRight));

    box.SetHorizontalJustification(fields.Position(text.cboTextJustH));
    box.SetVerticalJustification(fields.Position(text.cboTextJustV));
    box.SetTextBoxAlignment(fields.Position(text.cboTextAlignV));

    const Ref<TextEdit> edit = box.Edit();
    // The alignment is set through the edit object, with the whole text selected first.
    edit->SetSelect(0, 1, text_select_unit::WholeText);
    edit->SetParagraphAlignment(fields.Position(text.cboTextAlignH));
}

} // namespace

void ApplyOstraInfoSettings(frmProperties& form) noexcept
{
    TraceProcedure(QStringLiteral("ApplyOstraInfoSettings"));
    ReportErrorsPrefixed(QStringLiteral("ApplyOstraInfoSettings"), [&] {
        const Ref<EngineObject>& edited = form.State().EditObject;
        const Ref<DrawingObject> object = QueryInterface<DrawingObject>(edited);
        const std::int32_t type = object->Type();
        if (type == ObjectTypeTextBox) {
            WriteTextBox(form, *object);
            return;
        }
        const auto kind = PrimitiveKindOf(form.Pages(), type);
        // An arrow shows the category of the proxy it is labelled through, and writes an edited
        // one back there.
        if (!kind && type != ObjectTypeSymbol && type != ObjectTypeArrow)
            return;
        // Called without a check, since SetAnnotationCategory tests CategoryChanged itself. It
        // gets the edited object rather than the drawing interface, because the proxy is looked up
        // from that.
        SetAnnotationCategory(form, edited, form.Pages().infoAnnotation.cboCategory.Text());
        if (kind)
            WriteGeometry(form, *object, *kind);
    });
}

// Leaves CategoryChanged set. An object without a proxy has nowhere to store the category, so
// nothing is written, and errors on the way are swallowed.
void SetAnnotationCategory(frmProperties& form, const Ref<EngineObject>& object,
                           const QString& text) noexcept
{
    if (!form.State().CategoryChanged)
        return;
    IgnoreErrors([&] {
        if (const Ref<ICTObject> proxy = FindAnnotationProxy(object).proxy)
            proxy->SetCategory(text);
    });
}

} // namespace ct380
