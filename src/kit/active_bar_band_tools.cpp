// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/active_bar_band_tools.h"

#include "kit/active_bar_band.h"
#include "kit/menu_control.h"
#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380 {

const ActiveBarBandTools::Shown& ActiveBarBandTools::Tools() const
{
    // Only the band's own control lets its tools go, so the list is looked through again only
    // after it has; a band taken off its control looks every time.
    const std::optional<std::uint64_t> removals =
        band_.IsOwned() ? std::optional(band_.Owner().Tools().Removals()) : std::nullopt;
    // prunedAt_ starts empty, so the first read prunes. For a detached band it is set back to
    // empty.
    if (!removals || removals != prunedAt_) {
        std::erase_if(tools_, [](const auto& tool) { return !tool->IsOwned(); });
        prunedAt_ = removals;
    }
    return tools_;
}

std::int32_t ActiveBarBandTools::Count() const
{
    return static_cast<std::int32_t>(Tools().size());
}

std::size_t ActiveBarBandTools::CheckedPosition(std::int32_t position) const
{
    // Count() prunes first, so the position is checked against the list without removed tools, the
    // same list that callers then index.
    if (position < 0 || position >= Count())
        RaiseError(error_number::SubscriptOutOfRange);
    return static_cast<std::size_t>(position);
}

Ref<MenuTool> ActiveBarBandTools::Item(std::int32_t position) const
{
    return Ref<MenuTool>(tools_[CheckedPosition(position)]);
}

void ActiveBarBandTools::Insert(std::int32_t position, const Ref<MenuTool>& tool)
{
    // A null reference and a tool of another class both give null here; the two tests below tell
    // them apart, null first.
    auto added = std::dynamic_pointer_cast<ActiveBarTool>(tool.shared());
    if (!tool)
        RaiseError(error_number::ObjectVariableNotSet);
    if (!added)
        RaiseError(error_number::TypeMismatch);
    // A band taken off its control accepts no tools, since its Owner() raises error 5.
    if (&added->Owner() != &band_.Owner())
        RaiseError(error_number::InvalidProcedureCall);
    // Counting prunes the list, so it has to come before the iterator below is taken.
    const std::int32_t count = Count();
    // With three tools, 0 to 3 and AfterLast are accepted; 3 and AfterLast both append.
    if (position != AfterLast && (position < 0 || position > count))
        RaiseError(error_number::SubscriptOutOfRange);
    const auto at = position == AfterLast ? tools_.end() : tools_.begin() + position;
    tools_.insert(at, std::move(added));
}

void ActiveBarBandTools::Remove(std::int32_t position)
{
    tools_.erase(tools_.begin() + static_cast<std::ptrdiff_t>(CheckedPosition(position)));
}

} // namespace ct380
