// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/collection.h>
#include <CT380DUDeveviduze/host/dash_pattern.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/engine_object.h>
#include <CT380DUDeveviduze/host/linear_style.h>
#include <CT380DUDeveviduze/host/sheet.h>
#include <CT380DUDeveviduze/host/window.h>

#include <QString>

#include <cstdint>

namespace ct380 {

using SelectSet = Collection<DrawingObject>;
using LinearStyles = Collection<LinearStyle>;
using DashPatterns = Collection<DashPattern>;

/// A drawing of the engine: its sheets, selection, units and styles. Its Type is
/// ObjectTypeDrawing.
class CT380_EXPORT Drawing : public EngineObject {
public:
    /// Display text of a value of the given unit kind (UnitKindDistance in metres, UnitKindAngle
    /// in radians), in the drawing's units and precision.
    virtual QString FormatUnit(std::int32_t /*unitKind*/, double /*value*/) const
    {
        RaiseNotSupported();
    }
    /// The value a text stands for, in metres or radians; raises ComError for a text it cannot
    /// read.
    virtual double ParseUnitValue(std::int32_t /*unitKind*/, const QString& /*text*/) const
    {
        RaiseNotSupported();
    }

    /// Whether the drawing may not be changed.
    virtual bool ReadOnly() const { RaiseNotSupported(); }
    /// The objects selected in the drawing.
    virtual Ref<ct380::SelectSet> SelectSet() const { RaiseNotSupported(); }
    /// The sheet shown in the drawing's window.
    virtual Ref<Sheet> ActiveSheet() const { RaiseNotSupported(); }
    /// The drawing's distance unit code (docs/units.md).
    virtual std::int32_t DistanceUnits() const { RaiseNotSupported(); }
    /// The drawing's named line styles.
    virtual Ref<ct380::LinearStyles> LinearStyles() const { RaiseNotSupported(); }
    /// The drawing's named dash patterns.
    virtual Ref<ct380::DashPatterns> DashPatterns() const { RaiseNotSupported(); }
    /// The windows that show the drawing.
    virtual Ref<ct380::Windows> Windows() const { RaiseNotSupported(); }
};

} // namespace ct380
