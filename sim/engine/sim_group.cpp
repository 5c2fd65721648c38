// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_group.h"

#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {

// Switches on the base class's support for members and answers extent and translation from them,
// so the group adds no geometry of its own.
SimGroup::SimGroup()
{
    EnableMembers();
}

std::int32_t SimGroup::TypeCode() const noexcept
{
    return ObjectTypeGroup;
}

geometry::Box SimGroup::Extent() const
{
    return MembersExtent();
}

void SimGroup::Translate(geometry::Point2 delta)
{
    TranslateMembers(delta);
}

} // namespace ct380::sim
