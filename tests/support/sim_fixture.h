// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "kit/ui_services.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"
#include "testing/scripted_ui_services.h"
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <gtest/gtest.h>

#include <memory>

namespace ct380::testing {

// A fresh sim host over an empty settings store of its own, so no test sees another's
// registrations, reports or injected faults, with scripted UI services: no test ever waits
// on a real modal window.
class SimFixture : public ::testing::Test {
protected:
    SimFixture()
    {
        SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
        ui_ = std::make_shared<ScriptedUiServices>();
        SetUiServices(ui_);
        sim::FaultInjector::Disarm();
        sim::FaultInjector::Reset();
        host_ = std::make_unique<sim::SimHost>();
        host_->Reporter().SetLogging(false);
    }
    ~SimFixture() override
    {
        sim::FaultInjector::Disarm();
        host_.reset();
        SetUiServices(nullptr);
        SetCurrentUserStore(nullptr);
    }

    sim::SimHost& host() { return *host_; }
    ScriptedUiServices& ui() { return *ui_; }
    const std::vector<sim::ErrorReport>& reports() { return host_->Reporter().Reports(); }

private:
    std::shared_ptr<ScriptedUiServices> ui_;
    std::unique_ptr<sim::SimHost> host_;
};

} // namespace ct380::testing
