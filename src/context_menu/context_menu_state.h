// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/engine_object.h>
#include <CT380DUDeveviduze/host/ict_object.h>
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <cstdint>

namespace ct380 {

// What the context menu command keeps between its events. The builders read the selection
// and diagram facts; the actions read the target and the object's own menu handling.
struct ContextMenuState {
    // Objects selected when the command started.
    std::int32_t SelectionCount = 0;
    // The first selected object, the symbol a selected arrow labels, or the drawing itself.
    Ref<EngineObject> TargetGraphic;
    // The represented object of TargetGraphic; Nothing when it represents none.
    Ref<ICTObject> TargetObject;
    // TargetObject when it extends the menu itself: every chosen item then goes to it.
    Ref<ICTContextMenu> ObjectMenuHandler;
    bool UndoAvailable = false;
    // The diagram's template is based on "PPID".
    bool IsPPIDDiagram = false;
    // While True, the popup closing ends the command.
    bool PopupActive = false;
    // Keeps the objects the engine had marked while the popup is up.
    Ref<ObjectSet> HoldSet;
};

} // namespace ct380
