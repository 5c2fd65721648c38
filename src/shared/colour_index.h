// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>

namespace ct380 {

// The colour picker's palette index (1 to 17) of an engine colour. A colour outside the
// palette shows as index 1, black.
std::int16_t ColourIndex(std::int32_t colour) noexcept;

} // namespace ct380
