#pragma once

#include "host/collection.h"
#include "host/drawing_object.h"

#include <cstdint>

namespace ct380 {

class OstraApplication;

// Size of a sheet: a standard size code, or the custom code with its own width and height.
class SheetSetup {
public:
    virtual ~SheetSetup() = default;

    virtual std::int32_t SheetSize() const { RaiseNotSupported(); }
    virtual void SetSheetSize(std::int32_t) { RaiseNotSupported(); }
    virtual double SheetWidth() const { RaiseNotSupported(); }
    virtual void SetSheetWidth(double) { RaiseNotSupported(); }
    virtual double SheetHeight() const { RaiseNotSupported(); }
    virtual void SetSheetHeight(double) { RaiseNotSupported(); }
};

class Sheet {
public:
    virtual ~Sheet() = default;

    virtual Ref<ct380::SheetSetup> SheetSetup() const { RaiseNotSupported(); }
    // The sheet's drawing objects, in display order (back to front).
    virtual Ref<ct380::DrawingObjects> DrawingObjects() const { RaiseNotSupported(); }
    virtual Ref<OstraApplication> Application() const { RaiseNotSupported(); }
};

} // namespace ct380
