// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "commands/command_form_base.h"
#include "context_menu/context_menu_state.h"
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/menu_control.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <cstdint>

namespace ct380 {

class ActiveBar;

// The context menu command's form, never shown: it works out what the menu is for, builds the
// popup band on its menu control, lets the represented object extend it, pops it up and
// carries out the chosen item. The command ends when an item has been carried out, when the
// popup is dismissed, or when the start fails.
class frmContextMenu final : public CommandFormBase {
public:
    frmContextMenu();

    // The symbol the arrow labels: the last symbol among its LabelObjects, or Nothing.
    // Reports under the bare procedure name, without help file or context.
    Ref<DrawingObject> SymbolFromSmartLabel(const Ref<DrawingObject>& label) noexcept;

    ActiveBar& mnuDDActiveBar() const noexcept { return *mnuDDActiveBar_; }

protected:
    void hvCommand1_Initialize() override;
    void hvCommand1_Terminate() override;
    void ReleaseFormReferences() noexcept override;
    // The form is never shown, so ending the command has nothing to hide.
    void HideForm() override {}
    // Every start builds the menu afresh, so an unloaded form serves the next one.
    bool ServesAgain() const noexcept override { return !Loaded(); }

private:
    void mnuDDActiveBar_ToolClick(MenuTool& tool) noexcept;
    // The menu control's closing, flag-clearing and flag-setting notifications.
    void mnuDDActiveBar_BandClosed() noexcept;
    void mnuDDActiveBar_BandDeactivated() noexcept;
    void mnuDDActiveBar_BandActivated() noexcept;

    // Undo and the diagram's template, from the active drawing's document proxy.
    void ReadDiagramFacts();
    void HoldMarkedObjects();
    void ResolveSelection() noexcept;
    Ref<ICTObject> LookupProxy(const Ref<EngineObject>& graphic) noexcept;
    static void CopyMarkedObjects(const Ref<DrawingObjects>& source,
                                  const Ref<ObjectSet>& set) noexcept;
    void CreateTB() noexcept;
    // Calls the one builder that fits the selection; errors go to the caller.
    void FillBand(MenuBand& band);
    // From here on every failure is skipped: the represented object extends the menu, then
    // the popup is shown.
    void ExtendAndPopUp() noexcept;
    void PopUp();
    void EndCommand() noexcept;

    ActiveBar* mnuDDActiveBar_;
    ContextMenuState state_;
};

} // namespace ct380
