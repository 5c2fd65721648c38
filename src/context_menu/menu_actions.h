// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "context_menu/context_menu_state.h"
#include <CT380DUDeveviduze/host/drawing_object.h>

#include <QString>

#include <cstdint>

namespace ct380 {

// Carries out the item chosen from the context menu: the display-order items, Flow Direction
// and Properties here, every other id as an engine command, and everything through the
// object's own menu handling when it has one. Each step that fails is reported under
// ModulePrefix and "mnuDDActiveBar_ToolClick", and the next step still runs.
class MenuActions final {
public:
    explicit MenuActions(const ContextMenuState& state) noexcept : state_(state) {}

    void CarryOut(std::int32_t toolId) noexcept;

    // What Flow Direction starts once its message has been closed.
    static QString FlowDirectionCommand();

private:
    using DisplayOrderMove = void (DrawingObject::*)();

    // Moves every selected object, in selection order; one that fails does not stop the rest.
    void MoveSelected(DisplayOrderMove move) noexcept;
    void StartProperties() noexcept;
    void SetFlowDirection() noexcept;

    const ContextMenuState& state_;
};

} // namespace ct380
