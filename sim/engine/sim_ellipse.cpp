// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_ellipse.h"

#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

// A whole ellipse as a drawable kind: the base class keeps the geometry and does the work, and
// only the type code is added.
SimEllipse::SimEllipse(geometry::Point2 centre, double primary, double secondary, double rotation)
    : SimEllipseBase(centre, primary, secondary, rotation)
{}

std::int32_t SimEllipse::TypeCode() const noexcept
{
    return ObjectTypeEllipse;
}

} // namespace ct380::sim
