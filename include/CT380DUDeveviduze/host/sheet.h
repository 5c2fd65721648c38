// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/collection.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/smart_frame.h>

#include <cstdint>

namespace ct380 {

class OstraApplication;

/// The sheet-size code of a size that is none of the standard ones.
inline constexpr std::int32_t CustomSheetSize = -2;
/// Standard sheet-size codes run from 0 to StandardSheetSizeCount - 1.
inline constexpr std::int32_t StandardSheetSizeCount = 48;

/// Size of a sheet: a standard size code, or the custom code with its own width and height
/// (metres). Writing a standard code sets the width and height of that size; writing a width or
/// a height makes the size custom.
class CT380_EXPORT SheetSetup {
public:
    virtual ~SheetSetup() = default;

    /// The sheet's size code.
    virtual std::int32_t SheetSize() const { RaiseNotSupported(); }
    /// Sets the sheet's size code.
    virtual void SetSheetSize(std::int32_t) { RaiseNotSupported(); }
    /// The sheet's width.
    virtual double SheetWidth() const { RaiseNotSupported(); }
    /// Sets the sheet's width.
    virtual void SetSheetWidth(double) { RaiseNotSupported(); }
    /// The sheet's height.
    virtual double SheetHeight() const { RaiseNotSupported(); }
    /// Sets the sheet's height.
    virtual void SetSheetHeight(double) { RaiseNotSupported(); }
};

/// One sheet of a drawing.
class CT380_EXPORT Sheet {
public:
    virtual ~Sheet() = default;

    /// The sheet's size.
    virtual Ref<ct380::SheetSetup> SheetSetup() const { RaiseNotSupported(); }
    /// The sheet's drawing objects, in display order (back to front), smart frames included.
    virtual Ref<ct380::DrawingObjects> DrawingObjects() const { RaiseNotSupported(); }
    /// The sheet's smart frames.
    virtual Ref<ct380::SmartFrames> SmartFrames() const { RaiseNotSupported(); }
    /// The engine application that holds the sheet's drawing.
    virtual Ref<OstraApplication> Application() const { RaiseNotSupported(); }
};

} // namespace ct380
