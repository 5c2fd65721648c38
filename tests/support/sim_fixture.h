#pragma once

#include "shared/in_memory_settings_store.h"
#include "shared/settings_store.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"

#include <gtest/gtest.h>

#include <memory>

namespace ct380::testing {

// A fresh sim host over an empty settings store of its own, so no test sees another's
// registrations, reports or injected faults.
class SimFixture : public ::testing::Test {
protected:
    SimFixture()
    {
        SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
        sim::FaultInjector::Disarm();
        sim::FaultInjector::Reset();
        host_ = std::make_unique<sim::SimHost>();
        host_->Reporter().SetLogging(false);
    }
    ~SimFixture() override
    {
        sim::FaultInjector::Disarm();
        host_.reset();
        SetCurrentUserStore(nullptr);
    }

    sim::SimHost& host() { return *host_; }
    const std::vector<sim::ErrorReport>& reports() { return host_->Reporter().Reports(); }

private:
    std::unique_ptr<sim::SimHost> host_;
};

} // namespace ct380::testing
