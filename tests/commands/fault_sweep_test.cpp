// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/fault_sweep.h"
#include "support/sim_fixture.h"

#include <gtest/gtest.h>

namespace ct380 {
namespace {

class FaultSweep : public testing::SimFixture {};

TEST_F(FaultSweep, EveryCommandEndsWhateverHostCallFails)
{
    for (const char* progId : {"CT380DUDeveviduze.CategoryVisibility",
                               "CT380DUDeveviduze.ContextMenu", "CT380DUDeveviduze.HealGaps",
                               "CT380DUDeveviduze.Properties", "CT380DUDeveviduze.DocProperties"}) {
        SCOPED_TRACE(progId);
        testing::FaultSweepOptions options;
        options.makeHost = [] { return std::make_unique<sim::SimHost>(); };
        options.progId = QString::fromLatin1(progId);
        // Giving the host back its interactivity is a clean-up step: its failure is dropped.
        options.ignoredMembers = {QStringLiteral("HostApplication.Interactive")};
        const auto result = testing::SweepFaults(options);
        // A command that made no host call would have nothing to fail and would pass without being
        // tested.
        EXPECT_GT(result.callsWithoutFault, 0);
        for (const auto& failure : result.failures)
            ADD_FAILURE() << failure;
    }
}

} // namespace
} // namespace ct380
