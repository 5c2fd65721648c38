// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <array>
#include <cstdint>

namespace ct380 {

// The drawing engine's imperial distance units; every other unit code counts as metric.
inline constexpr std::array<std::int32_t, 12> ImperialDistanceUnitCodes{
    64, 65, 66, 67, 71, 72, 74, 76, 360, 361, 2049, 2050,
};

// Whether a drawing whose DistanceUnits is unitCode takes the metric line widths.
bool IsMetric(std::int32_t unitCode) noexcept;

} // namespace ct380
