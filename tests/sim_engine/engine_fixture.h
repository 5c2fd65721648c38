// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_ostra_application.h"
#include "sim/fault_injection.h"

#include <gtest/gtest.h>

#include <memory>

namespace ct380::sim::testing {

// A fresh engine with one empty drawing, and the fault injector off.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture()
    {
        FaultInjector::Disarm();
        FaultInjector::Reset();
    }
    ~EngineFixture() override { FaultInjector::Disarm(); }

    SimDrawing& drawing() { return engine->ActiveSimDrawing(); }
    SimSheet& sheet() { return drawing().ActiveSimSheet(); }

    std::shared_ptr<SimOstraApplication> engine = std::make_shared<SimOstraApplication>();
};

} // namespace ct380::sim::testing
