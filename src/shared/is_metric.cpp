// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/is_metric.h"

#include <algorithm>

namespace ct380 {

bool IsMetric(std::int32_t unitCode) noexcept
{
    return std::find(ImperialDistanceUnitCodes.begin(), ImperialDistanceUnitCodes.end(),
                     unitCode) == ImperialDistanceUnitCodes.end();
}

} // namespace ct380
