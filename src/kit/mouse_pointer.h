// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QCursor>
#include <Qt>

#include <cstdint>
#include <optional>

namespace ct380 {

// MousePointer values of controls, forms and the screen.
namespace mouse_pointer {
inline constexpr std::int16_t Default = 0;
inline constexpr std::int16_t Arrow = 1;
inline constexpr std::int16_t Cross = 2;
inline constexpr std::int16_t IBeam = 3;
inline constexpr std::int16_t Icon = 4;
inline constexpr std::int16_t Size = 5;
inline constexpr std::int16_t SizeNESW = 6;
inline constexpr std::int16_t SizeNS = 7;
inline constexpr std::int16_t SizeNWSE = 8;
inline constexpr std::int16_t SizeWE = 9;
inline constexpr std::int16_t UpArrow = 10;
inline constexpr std::int16_t Hourglass = 11;
inline constexpr std::int16_t NoDrop = 12;
inline constexpr std::int16_t ArrowHourglass = 13;
inline constexpr std::int16_t ArrowQuestion = 14;
inline constexpr std::int16_t SizeAll = 15;
inline constexpr std::int16_t Custom = 99;
} // namespace mouse_pointer

// The cursor a pointer value shows, the custom pointer showing the MouseIcon (null when there
// is none); none for the default pointer and for a custom one without an icon: the widget's
// own cursor then. An unknown value is error 380.
std::optional<QCursor> CursorForPointer(std::int16_t pointer, const QCursor* mouseIcon = nullptr);

} // namespace ct380
