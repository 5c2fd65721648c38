// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/shown_values.h"

#include "kit/combo_box.h"
#include "properties/properties_state.h"
#include "runtime/host_references.h"
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/ostra_application.h>

namespace ct380 {
namespace {

// Formats numbers into dialog fields through the active drawing and remembers the number behind
// each text. Reading a field looks that memory up first and has the drawing parse the text only
// when nothing matches. Both directions share the Shown map of the dialog state.
Ref<Drawing> ActiveDrawing()
{
    return Shared().OstraApplication->ActiveDrawing();
}

} // namespace

void ShownValues::Remember(const Control& field, const QString& text, double value, int entry)
{
    shown_[{&field, entry}] = Shown{text, value};
}

const double* ShownValues::Find(const Control& field) const
{
    const QString text = field.Text();
    const auto own = shown_.find({&field, -1});
    if (own != shown_.end() && own->second.text == text)
        return &own->second.value;
    if (const auto* list = dynamic_cast<const ComboBox*>(&field)) {
        const int entry = list->ListIndex();
        const auto picked = shown_.find({&field, entry});
        // With nothing picked the index can be -1, which is the key of the field's own text, so
        // negative positions are refused here.
        if (entry >= 0 && picked != shown_.end() && picked->second.text == text)
            return &picked->second.value;
    }
    return nullptr;
}

void ShowUnitValue(PropertiesState& state, Control& field, std::int32_t unitKind, double value)
{
    field.SetText(ActiveDrawing()->FormatUnit(unitKind, value));
    // The text is read back from the field, because Find later compares against what the field
    // reports.
    state.Shown.Remember(field, field.Text(), value);
}

void AddUnitEntry(PropertiesState& state, ComboBox& list, double value)
{
    const QString text = ActiveDrawing()->FormatUnit(UnitKindDistance, value);
    list.AddItem(text);
    // The new entry counts as the last one: added to a list of three, it is remembered under 3.
    state.Shown.Remember(list, text, value, list.ListCount() - 1);
}

double UnitValueOf(const PropertiesState& state, const Control& field, std::int32_t unitKind)
{
    if (const double* shown = state.Shown.Find(field))
        return *shown;
    return ActiveDrawing()->ParseUnitValue(unitKind, field.Text());
}

} // namespace ct380
