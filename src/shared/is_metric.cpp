/*
 * Looks a unit code up in a fixed table, so an unknown code counts as metric.
 */
#include "shared/is_metric.h"

#include <algorithm>

namespace ct380 {

bool IsMetric(std::int32_t unitCode) noexcept
{
    return std::find(ImperialDistanceUnitCodes.begin(), ImperialDistanceUnitCodes.end(),
                     unitCode) == ImperialDistanceUnitCodes.end();
}

} // namespace ct380
