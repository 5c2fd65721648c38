// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/controls.h"

#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380 {

// Keeps a form's controls in creation order and finds them by position or by name. Append fills
// two stores, the owning list and an index of plain pointers under lower-case names, and TakeAll
// empties both. Lookups by name go through Named and Find.
Control& Controls::Item(std::int32_t position) const
{
    if (position < 0 || position >= Count())
        RaiseError(error_number::SubscriptOutOfRange);
    return *items_[static_cast<std::size_t>(position)];
}

Control& Controls::Item(const QString& name, std::int16_t index) const
{
    Control* found = Find(name, index);
    if (!found)
        RaiseError(error_number::ControlNotFound, name);
    return *found;
}

const std::vector<Control*>* Controls::Named(const QString& name) const noexcept
{
    const auto named = byName_.constFind(name.toLower());
    // Points into the hash, so it is good only until the next Append or TakeAll.
    return named == byName_.constEnd() ? nullptr : &*named;
}

Control* Controls::Find(const QString& name, std::int16_t index) const noexcept
{
    if (const std::vector<Control*>* named = Named(name)) {
        for (Control* control : *named) {
            if (control->Index() == index)
                return control;
        }
    }
    return nullptr;
}

bool Controls::HasName(const QString& name) const noexcept
{
    return Named(name) != nullptr;
}

void Controls::Append(std::unique_ptr<Control> control)
{
    // Must come before the move below, which leaves control null.
    byName_[control->Name().toLower()].push_back(control.get());
    items_.push_back(std::move(control));
}

Controls::Storage Controls::TakeAll() noexcept
{
    // These pointers would dangle once the caller destroys the controls it is given.
    byName_.clear();
    return std::exchange(items_, {});
}

} // namespace ct380
