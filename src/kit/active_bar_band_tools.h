// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/active_bar_tool.h"
#include <CT380DUDeveviduze/host/menu_control.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ct380 {

class ActiveBarBand;

// What one band shows, from position 0; positions outside the list are error 9. Only tools
// of the band's own control go in (error 5 for others); a tool removed from the control is no
// longer shown.
class ActiveBarBandTools final : public MenuBandTools {
public:
    using Shown = std::vector<std::shared_ptr<ActiveBarTool>>;

    explicit ActiveBarBandTools(const ActiveBarBand& band) : band_(band) {}
    ActiveBarBandTools(const ActiveBarBandTools&) = delete;
    ActiveBarBandTools& operator=(const ActiveBarBandTools&) = delete;

    std::int32_t Count() const override;
    Ref<MenuTool> Item(std::int32_t position) const override;
    void Insert(std::int32_t position, const Ref<MenuTool>& tool) override;
    void Remove(std::int32_t position) override;
    void RemoveAll() override { tools_.clear(); }

    // The tools in order, a separator as often as it was inserted.
    const Shown& Tools() const;

private:
    static constexpr std::int32_t AfterLast = -1;

    std::size_t CheckedPosition(std::int32_t position) const;

    const ActiveBarBand& band_;
    // Pruned of removed tools whenever it is read after the control let some go.
    mutable Shown tools_;
    // The control's count of removals when tools_ was last pruned; none when it must be pruned.
    mutable std::optional<std::uint64_t> prunedAt_;
};

} // namespace ct380
