// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace ct380 {

// Colours of controls are 32-bit OLE colours: 0x00BBGGRR, or a system colour when the high
// bit is set (its low byte is the system colour's index).
namespace ole_colour {
inline constexpr std::int32_t SystemColourFlag = static_cast<std::int32_t>(0x80000000u);
inline constexpr std::int32_t WindowBackground = static_cast<std::int32_t>(0x80000005u);
inline constexpr std::int32_t WindowText = static_cast<std::int32_t>(0x80000008u);
inline constexpr std::int32_t Highlight = static_cast<std::int32_t>(0x8000000Du);
inline constexpr std::int32_t HighlightText = static_cast<std::int32_t>(0x8000000Eu);
inline constexpr std::int32_t ButtonFace = static_cast<std::int32_t>(0x8000000Fu);
inline constexpr std::int32_t ButtonText = static_cast<std::int32_t>(0x80000012u);
} // namespace ole_colour

/// The colour an OLE colour stands for, system colours taken from palette. A value that is
/// neither a plain colour nor a known system colour is error 380.
CT380_EXPORT QColor ColourFromOle(std::int32_t colour, const QPalette& palette);

} // namespace ct380
