// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "context_menu/context_menu_state.h"
#include <CT380DUDeveviduze/host/ict_object.h>
#include <CT380DUDeveviduze/host/menu_control.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <optional>

namespace ct380 {

struct MenuToolDetails;

// The builders of the context menu's popup band: one per kind of selection, and the group
// builders for the runs of items several menus share. Each adds its tools to the end of the
// band and reports its own failures under ModulePrefix and its name; the tools it added
// before a failure stay, and a failing group builder does not stop the builder that called it.
class MenuCatalogue final {
public:
    // Both outlive the catalogue: the command's menu control and its state.
    MenuCatalogue(MenuControl& control, const ContextMenuState& state) noexcept
        : control_(control), state_(state)
    {}

    // The one separator tool every band shows wherever it wants a separator. Errors go to the
    // caller.
    void AddSeparatorTool();

    void StandardDocMenu(MenuBand& band) noexcept;
    void StandardEquipmentItemMenu(MenuBand& band) noexcept;
    void StandardInstrumentMenu(MenuBand& band, const QString& loopCode) noexcept;
    void StandardFittingMenu(MenuBand& band) noexcept;
    void StandardConnectorMenu(MenuBand& band) noexcept;
    void StandardPipeConnectorMenu(MenuBand& band, const QString& className) noexcept;
    void StandardLabelMenu(MenuBand& band) noexcept;
    void StandardHoldMenu(MenuBand& band) noexcept;
    void StandardAnnotationItemMenu(MenuBand& band) noexcept;
    void StandardSheetConnectorMenu(MenuBand& band, const Ref<ICTObject>& object) noexcept;
    void StandardMultiSelectMenu(MenuBand& band) noexcept;

    void CutCopyDeleteMenuItems(MenuBand& band) noexcept;
    void CutCopyDeleteDeleteFromWGMenuItems(MenuBand& band) noexcept;
    void CutCopyDeleteFromWGMenuItems(MenuBand& band) noexcept;
    void DisplayOrderMenuItems(MenuBand& band, bool withSeparator) noexcept;

    // Whether the clipboard holds text, a bitmap, a metafile or a device-independent bitmap;
    // False after a reported failure.
    static bool IsClipboardPopulated() noexcept;

private:
    // Adds the tool to the control and puts it after the band's last tool; enabled is set
    // only when given.
    void AddTool(MenuBand& band, const MenuToolDetails& details,
                 std::optional<bool> enabled = std::nullopt);
    void AddSeparator(MenuBand& band);
    // The tools the three cut, copy and delete groups start with.
    void AddCutCopyItems(MenuBand& band);

    MenuControl& control_;
    const ContextMenuState& state_;
};

} // namespace ct380
