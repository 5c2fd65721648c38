#pragma once

#include "host/com_error.h"

#include <QString>

namespace ct380 {

// A named dash pattern of a drawing ("Dash", "Chain", ...).
class DashPattern {
public:
    virtual ~DashPattern() = default;

    virtual QString Name() const { RaiseNotSupported(); }
};

} // namespace ct380
