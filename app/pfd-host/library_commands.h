// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <array>

namespace ct380::pfd {

// The library's commands the window starts, by the class part of their ProgIDs.
inline constexpr char ContextMenuCommand[] = "ContextMenu";
inline constexpr char PropertiesCommand[] = "Properties";
inline constexpr char DocPropertiesCommand[] = "DocProperties";
inline constexpr char CategoryVisibilityCommand[] = "CategoryVisibility";
inline constexpr char HealGapsCommand[] = "HealGaps";

inline constexpr std::array<const char*, 5> AllCommands{ContextMenuCommand, PropertiesCommand,
                                                        DocPropertiesCommand,
                                                        CategoryVisibilityCommand, HealGapsCommand};

// The project name, a full stop and the class name: how the host's framework finds the class.
QString CommandProgId(const char* className);

} // namespace ct380::pfd
