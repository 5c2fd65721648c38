// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "context_menu/menu_actions.h"

#include "context_menu/menu_tool_ids.h"
#include "kit/ui_services.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/runtime/project_name.h>

namespace ct380 {
namespace {

// Turns the id of a chosen menu item into work on the engine or on the selected objects. CarryOut
// picks the action from the form's state, which it only reads, and each action runs its parts
// through RunStep, so a failure is reported and nothing is thrown back to the menu's click
// handler. The state must still hold its references during the call.
const QString kToolClickProcedure = QStringLiteral("mnuDDActiveBar_ToolClick");

// Reports a failing step and lets the caller go on with the next one.
template <class Step> void RunStep(Step&& step) noexcept
{
    ReportErrorsPrefixed(kToolClickProcedure, std::forward<Step>(step));
}

} // namespace

QString MenuActions::FlowDirectionCommand()
{
    // The engine reads what follows the double quote as the way the command runs.
    return QStringLiteral("CmdProjFlowDirection.CmdFlowDirection") + QLatin1Char('"') +
           QStringLiteral("OneShot");
}

void MenuActions::CarryOut(std::int32_t toolId) noexcept
{
    // Takes every id, including those the switch below knows, so the object alone decides what its
    // menu does.
    if (state_.ObjectMenuHandler) {
        RunStep([&] { state_.ObjectMenuHandler->ExecuteTool(toolId); });
        return;
    }
    switch (toolId) {
    case menu_tool_id::Properties:
        StartProperties();
        break;
    case menu_tool_id::FlowDirection:
        SetFlowDirection();
        break;
    case menu_tool_id::BringToFront:
        MoveSelected(&DrawingObject::BringToFront);
        break;
    case menu_tool_id::BringForward:
        MoveSelected(&DrawingObject::BringForward);
        break;
    case menu_tool_id::SendBackward:
        MoveSelected(&DrawingObject::SendBackward);
        break;
    case menu_tool_id::SendToBack:
        MoveSelected(&DrawingObject::SendToBack);
        break;
    default:
        // The tool id doubles as the engine's command id here, so a new menu item needs no case
        // unless it has to be handled differently.
        RunStep([&] { Shared().OstraApplication->RunCommand(toolId); });
        break;
    }
}

void MenuActions::StartProperties() noexcept
{
    RunStep([&] {
        const auto& engine = Shared().OstraApplication;
        // The drawing itself is the target only when nothing was selected.
        const bool onDocument = state_.TargetGraphic.Is(engine->ActiveDrawing());
        engine->StartCommand(OwnProgId(onDocument ? QStringLiteral("DUDeveviduze.DocProperties")
                                                  : QStringLiteral("DUDeveviduze.Properties")));
    });
}

void MenuActions::SetFlowDirection() noexcept
{
    RunStep([] { Ui().MsgBox(LoadResString(res::SetFlowDirection), msg_box::OkOnly, QString()); });
    // A step of its own: the command starts even when the message could not be shown.
    RunStep([] { Shared().OstraApplication->StartCommand(FlowDirectionCommand()); });
}

// The selection is read afresh from the active drawing, not from the state. If that fails, count
// stays 0 and nothing is moved.
void MenuActions::MoveSelected(DisplayOrderMove move) noexcept
{
    Ref<SelectSet> selection;
    std::int32_t count = 0;
    RunStep([&] {
        selection = Shared().OstraApplication->ActiveDrawing()->SelectSet();
        count = selection->Count();
    });
    for (std::int32_t index = 1; index <= count; ++index)
        RunStep([&] {
            // Items are numbered from 1: a count of 3 fetches 1, 2 and 3.
            const Ref<DrawingObject> object = selection->Item(index);
            ((*object).*move)();
        });
}

} // namespace ct380
