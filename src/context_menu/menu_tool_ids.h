// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>

// The ids of the context menu's tools. A tool's id is what ToolClick dispatches on: a few are
// carried out by the command itself, every other one is an engine command number.
namespace ct380::menu_tool_id {

// The engine's clipboard commands are 16-bit numbers above 0x7FFF; they reach RunCommand as
// the negative values those 16 bits read as when signed.
constexpr std::int32_t SignedCommandNumber(std::uint16_t number)
{
    return static_cast<std::int16_t>(number);
}

inline constexpr std::int32_t Separator = 0;

// Carried out by the command itself.
inline constexpr std::int32_t Properties = 12050;
inline constexpr std::int32_t FlowDirection = 12023;
inline constexpr std::int32_t BringToFront = 10935;
inline constexpr std::int32_t SendToBack = 10936;
inline constexpr std::int32_t BringForward = 10937;
inline constexpr std::int32_t SendBackward = 10938;

// Clipboard and deleting.
inline constexpr std::int32_t CopyClipboard = SignedCommandNumber(0xE122);
inline constexpr std::int32_t Cut = SignedCommandNumber(0xE123);
inline constexpr std::int32_t Paste = SignedCommandNumber(0xE125);
inline constexpr std::int32_t CopyObjects = 12138;
inline constexpr std::int32_t CloneObjects = 12146;
inline constexpr std::int32_t DeleteFromDrawing = 10100;
inline constexpr std::int32_t DeleteFromWorkSpace = 12075;

// The document.
inline constexpr std::int32_t SelectAll = 10101;
inline constexpr std::int32_t Undo = 12127;
inline constexpr std::int32_t ZoomPrevious = 10200;
inline constexpr std::int32_t ZoomArea = 10201;
inline constexpr std::int32_t Fit = 10202;
inline constexpr std::int32_t Pan = 10203;
inline constexpr std::int32_t ZoomIn = 10208;
inline constexpr std::int32_t ZoomOut = 10209;

// Shared by the item menus.
inline constexpr std::int32_t Datasheet = 12049;
inline constexpr std::int32_t Method = 59144;

// Equipment.
inline constexpr std::int32_t SplitAPipe = 12125;
inline constexpr std::int32_t JoinPipes = 12126;
inline constexpr std::int32_t RelocateSymbol = 12123;
inline constexpr std::int32_t PlaceConnection = 12130;
inline constexpr std::int32_t ExpandTemplate = 12131;
inline constexpr std::int32_t GotoSubflowsheet = 12095;

// Instrument loops and their alarms.
inline constexpr std::int32_t AddCentralLoop = 12108;
inline constexpr std::int32_t DeleteCentralLoop = 12109;
inline constexpr std::int32_t AddCentralAlarm = 12110;
inline constexpr std::int32_t DeleteCentralAlarm = 12111;
inline constexpr std::int32_t AddLocalLoop = 12112;
inline constexpr std::int32_t DeleteLocalLoop = 12113;
inline constexpr std::int32_t AddLocalAlarm = 12114;
inline constexpr std::int32_t DeleteLocalAlarm = 12115;
inline constexpr std::int32_t AddFieldLoop = 12116;
inline constexpr std::int32_t DeleteFieldLoop = 12117;
inline constexpr std::int32_t AddFieldAlarm = 12118;
inline constexpr std::int32_t DeleteFieldAlarm = 12119;

// Streams and pipes.
inline constexpr std::int32_t ConnectorGapping = 12060;
inline constexpr std::int32_t PipingSystem = 12077;
inline constexpr std::int32_t MakeAPipe = 12096;
inline constexpr std::int32_t MergeToAPipe = 12124;
inline constexpr std::int32_t HighlightAPipe = 12101;
inline constexpr std::int32_t ClearHighlight = 12067;
inline constexpr std::int32_t RedirectAPipe = 12097;
inline constexpr std::int32_t DeleteAPipe = 12102;
inline constexpr std::int32_t SwapABranch = 12104;
inline constexpr std::int32_t SplitABranch = 12120;

// Labels.
inline constexpr std::int32_t EditText = 12027;
inline constexpr std::int32_t SetCase = 12029;
inline constexpr std::int32_t ChangeScale = 12031;

// Sheet connectors.
inline constexpr std::int32_t LinkSheetConnector = 12024;
inline constexpr std::int32_t UnlinkSheetConnector = 12025;
inline constexpr std::int32_t SelectASharedDiagram = 12147;
inline constexpr std::int32_t GotoOtherDiagram = 12095;

static_assert(CopyClipboard == -7902 && Cut == -7901 && Paste == -7899);
static_assert(Method == 0xE708);

} // namespace ct380::menu_tool_id
