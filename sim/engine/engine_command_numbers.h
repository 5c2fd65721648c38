// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstdint>

// The engine command numbers the stand-in carries out itself; RunCommand logs every other.
namespace ct380::sim::engine_command {
inline constexpr std::int32_t CopyToClipboard = -7902;
inline constexpr std::int32_t Cut = -7901;
inline constexpr std::int32_t Paste = -7899;
inline constexpr std::int32_t Delete = 10100;
inline constexpr std::int32_t SelectAll = 10101;
inline constexpr std::int32_t ZoomPrevious = 10200;
inline constexpr std::int32_t ZoomArea = 10201;
inline constexpr std::int32_t Fit = 10202;
inline constexpr std::int32_t Pan = 10203;
inline constexpr std::int32_t ZoomIn = 10208;
inline constexpr std::int32_t ZoomOut = 10209;
inline constexpr std::int32_t Undo = 12127;
inline constexpr std::int32_t Clone = 12146;
} // namespace ct380::sim::engine_command
