// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "server/class_registry.h"
#include "support/fault_sweep.h"
#include "support/faulty_settings_store.h"
#include "support/sim_fixture.h"
#include <CT380DUDeveviduze/commands/class_factory.h>
#include <CT380DUDeveviduze/commands/server_entry_points.h>

#include <gtest/gtest.h>

namespace ct380 {
namespace {

using testing::FaultySettingsStore;

// How many of the classes the store holds registered.
int RegisteredIn(const InMemorySettingsStore& store)
{
    int registered = 0;
    // A class counts only when both its ProgID key and its InprocServer32 key exist; the && yields
    // 0 or 1 for the sum. If one of six classes lacks its InprocServer32 key the result is 5,
    // which the sweep accepts neither as finished nor as untouched.
    for (const auto& info : RegisteredClasses())
        registered += store.KeyExists(QStringLiteral("Software\\Classes\\") + info.ProgId()) &&
                      store.KeyExists(QStringLiteral("Software\\Classes\\CLSID\\") + info.classId +
                                      QStringLiteral("\\InprocServer32"));
    return registered;
}

// The user store is not reset by this class, so each test that installs one sets it back to null
// at its end.
class SettingsFaultSweep : public testing::SimFixture {};

// Registering and unregistering are all or nothing: whichever call of the store fails, the
// entry point answers the failure and the store keeps every class or none.
TEST_F(SettingsFaultSweep, RegistrationKeepsEveryClassOrNoneAndAnswersAFailedStore)
{
    const int classes = static_cast<int>(RegisteredClasses().size());
    const struct {
        const char* what;
        bool registering;
    } cases[] = {{"register", true}, {"unregister", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store and the answer are declared outside the callbacks because makeHost, run and
        // check share them by reference. Each new host gets a new store, so check looks at the
        // store of its own run.
        std::shared_ptr<FaultySettingsStore> store;
        std::int32_t answer = hresult::Ok;
        testing::FaultSweepOptions options;
        options.command = QStringLiteral("DllRegisterServer, DllUnregisterServer");
        options.makeHost = [&] {
            store = std::make_shared<FaultySettingsStore>();
            SetCurrentUserStore(store);
            auto host = std::make_unique<sim::SimHost>();
            // The unregister case has to start with every class registered. The register case must
            // start with none, or a failed registration would leave the old classes behind and
            // look like a partial result.
            if (c.registering) {
                EXPECT_EQ(DllUnregisterServer(), hresult::Ok);
            }
            return host;
        };
        options.run = [&](sim::SimHost&) {
            answer = c.registering ? DllRegisterServer() : DllUnregisterServer();
        };
        // The entry points answer a code; they have no one to report to.
        options.showedFallback = [&](const testing::FaultRun&) { return answer != hresult::Ok; };
        options.check = [&](const testing::FaultRun& run) -> std::string {
            const int registered = RegisteredIn(store->Content());
            // With six classes, registering is done at 6 and untouched at 0; unregistering is the
            // reverse. A count of 3 is neither, so it fails whatever the answer was.
            const bool done = registered == (c.registering ? classes : 0);
            const bool untouched = registered == (c.registering ? 0 : classes);
            if (answer == hresult::Ok && !done)
                return "answered success with " + std::to_string(registered) + " classes";
            if (answer != hresult::Ok && !untouched)
                return "a failure left " + std::to_string(registered) + " classes";
            // Catches a swallowed fault: the work may be complete, yet a store call failed and the
            // caller was told nothing.
            if (run.fired && answer == hresult::Ok)
                return "the failure in " + run.failedMember.toStdString() + " was answered Ok";
            return {};
        };
        const auto result = testing::SweepFaults(options);
        // Without a single store call there would be nothing to fail, and the sweep would pass
        // without testing anything.
        EXPECT_GT(result.callsWithoutFault, 0);
        testing::ExpectEveryFaultSurvived(result);
    }
    SetCurrentUserStore(nullptr);
}

TEST_F(SettingsFaultSweep, AKeyThatCannotBeRemovedLeavesEveryClassRegistered)
{
    auto store = std::make_shared<FaultySettingsStore>();
    SetCurrentUserStore(store);
    ASSERT_EQ(DllRegisterServer(), hresult::Ok);

    // Armed only after registration has succeeded, so that the fault meets the unregistration. The
    // full count expected below means that any key deleted before the failure must be back.
    sim::FaultInjector::ArmMember("SettingsStore.DeleteKey", 3);
    EXPECT_EQ(DllUnregisterServer(), hresult::RegisterClassFailed);
    sim::FaultInjector::Disarm();

    EXPECT_EQ(RegisteredIn(store->Content()), static_cast<int>(RegisteredClasses().size()));
    SetCurrentUserStore(nullptr);
}

} // namespace
} // namespace ct380
