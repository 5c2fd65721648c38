// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_sheet_object.h"

#include "sim/engine/collection_views.h"
#include "sim/engine/sim_sheet.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

// Presents a sheet as a drawing object whose members are the sheet's objects. The sheet is held
// weakly, so this object does not keep it alive, and each request for the members has to lock the
// pointer first.
SimSheetObject::SimSheetObject(std::weak_ptr<const SimSheet> sheet) : sheet_(std::move(sheet)) {}

std::int32_t SimSheetObject::Type() const
{
    FaultInjector::Touch("SheetObject.Type");
    return ObjectTypeSheet;
}

Ref<DrawingObject> SimSheetObject::Parent() const
{
    FaultInjector::Touch("SheetObject.Parent");
    return {};
}

Ref<ct380::DrawingObjects> SimSheetObject::DrawingObjects() const
{
    FaultInjector::Touch("SheetObject.DrawingObjects");
    const auto sheet = sheet_.lock();
    // An expired sheet raises here, before sheet->Objects() could dereference a null pointer.
    if (!sheet)
        RaiseError(error_number::ObjectVariableNotSet);
    return MakeVectorView<DrawingObject>(sheet, sheet->Objects().Items(), "DrawingObjects.Count",
                                         "DrawingObjects.Item");
}

} // namespace ct380::sim
