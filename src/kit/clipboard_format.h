// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>

namespace ct380 {

// The standard clipboard formats the library asks for, by their classic numbers.
namespace clipboard_format {
inline constexpr std::int32_t Text = 1;
inline constexpr std::int32_t Bitmap = 2;
inline constexpr std::int32_t MetafilePicture = 3;
inline constexpr std::int32_t DeviceIndependentBitmap = 8;
} // namespace clipboard_format

} // namespace ct380
