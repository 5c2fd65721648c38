// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/active_bar_bands.h"
#include "kit/active_bar_tools.h"
#include "kit/control.h"
#include <CT380DUDeveviduze/host/menu_control.h>

#include <cstdint>

namespace ct380 {

// The toolbar and menu control of a form: tools, and the bands that show them. It takes no
// room on the form; its popup bands open as menus.
//
// A popup raises, in order: BandActivated as it opens; once it has closed, BandDeactivated
// when an item was chosen, as the popup hands over to it, then ToolClick with the chosen tool;
// and BandClosed last, whether an item was chosen or not. So an owner that ends its work on
// BandClosed unless BandDeactivated came first ends it once, by ToolClick or by the
// dismissal.
class ActiveBar final : public Control, public MenuControl {
public:
    explicit ActiveBar(const ControlSite& site);

    ActiveBarTools& Tools() override { return tools_; }
    ActiveBarBands& Bands() override { return bands_; }
    // Only popup bands are ever shown, and they are laid out as they open: this only counts.
    void RecalcLayout() override { ++layoutRefreshes_; }
    std::int32_t LayoutRefreshes() const noexcept { return layoutRefreshes_; }

    Event<MenuTool&> ToolClick{DeclareEvent("ToolClick")};
    Event<MenuBand&> BandActivated{DeclareEvent("BandActivated")};
    Event<MenuBand&> BandDeactivated{DeclareEvent("BandDeactivated")};
    Event<MenuBand&> BandClosed{DeclareEvent("BandClosed")};

private:
    ActiveBarTools tools_{*this};
    ActiveBarBands bands_{*this};
    std::int32_t layoutRefreshes_ = 0;
};

} // namespace ct380
