// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "shared/is_metric.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ct380 {
namespace {

TEST(IsMetric, ImperialUnitCodesAreNotMetric)
{
    for (const std::int32_t code : {64, 65, 66, 67, 71, 72, 74, 76, 360, 361, 2049, 2050}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(IsMetric(code));
    }
}

TEST(IsMetric, EveryOtherCodeCountsAsMetric)
{
    // Neighbours of the imperial codes, zero and the extremes.
    for (const std::int32_t code :
         {0, 1, 63, 68, 70, 73, 75, 77, 359, 362, 2048, 2051, -64, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(IsMetric(code));
    }
}

TEST(IsMetric, ExportedListIsWhatIsMetricRefuses)
{
    // Walks the exported list itself, so a code added there that IsMetric still accepts fails
    // here.
    for (const std::int32_t code : ImperialDistanceUnitCodes) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(IsMetric(code));
    }
}

} // namespace
} // namespace ct380
