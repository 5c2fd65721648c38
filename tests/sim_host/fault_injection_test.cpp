// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "host_fixture.h"

#include "sim/host/sim_data_service_methods.h"
#include "sim/host/sim_host_errors.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace ct380 {
namespace {

using ::testing::HasSubstr;
using testing::NewGraphic;
using testing::RaisesComError;

// Tests the fault injector, which counts calls on the host's objects and makes a chosen one fail
// with a COM error. Run() stands for a typical command: it reads an item's id, sends a data
// service call and writes the object back. One test measures how many calls that takes and then
// repeats it with each of them failing in turn, while the others cover a second fault and the
// setup calls that must not count. The injector is used through static functions, so its state
// outlasts a single run and has to be armed or disarmed around each pass.
class HostFaults : public testing::HostFixture {
protected:
    HostFaults()
    {
        graphic_ = NewGraphic();
        host().AddHoldCloud(graphic_, QStringLiteral("H-1"), {.createdBy = QStringLiteral("A")});
    }

    // A run of calls through the host's objects as a command makes them.
    void Run()
    {
        auto proxy = server().ProxyService()->ProxyFor(graphic_);
        const QString id = proxy->EngineeringItem()->ItemId();
        auto call = server().DataService()->NewDataServiceCall();
        call->SetComponent(sim::DataServiceComponent);
        call->SetMethod(sim::HoldInformationMethod);
        call->SetRequest(QStringLiteral("<HoldInformation HoldId=\"%1\" />").arg(id));
        call->SetCallOption(false);
        call->Execute(false);
        // The answer is not used. Reading it adds one more call that can be made to fail.
        call->Response();
        auto document = Document();
        document->BeginUpdate();
        document->UpdateRepresentedObject(proxy);
        document->EndUpdate();
    }

    Ref<DrawingObject> graphic_;
};

TEST_F(HostFaults, TheNthCallFailsWhateverObjectItReaches)
{
    // The reset makes Calls() cover just the run that follows, and that count is the upper bound
    // of the loop below.
    sim::FaultInjector::Reset();
    Run();
    const std::int64_t calls = sim::FaultInjector::Calls();
    // With a count of zero the loop would not execute and the test would pass without injecting
    // anything.
    ASSERT_GT(calls, 10);
    for (std::int64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE(n);
        sim::FaultInjector::Arm(n);
        // Checking the text as well as the number tells an injected failure from an error the host
        // raises for its own reasons.
        EXPECT_THAT([&] { Run(); }, RaisesComError(error_number::ApplicationDefined,
                                                   HasSubstr("Injected failure in")));
        EXPECT_TRUE(sim::FaultInjector::Fired());
        EXPECT_EQ(sim::FaultInjector::Calls(), n) << "the failing call ends the run";
        sim::FaultInjector::Disarm();
        // A failure inside the update sequence leaves it open, as a real host would.
        auto& diagram = host().ActiveDiagram();
        // EndUpdate raises once no update is open, and that ends the loop. It works wherever the
        // fault struck, and keeps the next pass from starting inside a leftover update.
        while (true) {
            try {
                diagram.EndUpdate();
            } catch (const ComError&) {
                break;
            }
        }
    }
}

TEST_F(HostFaults, ASecondFaultFailsTheNthCallAfterTheFirstFailed)
{
    // The second position counts from the call that failed first. With 1 and 2, call 1 fails and
    // then call 3; with 2 and 1, calls 2 and 3 fail. With 3 and 5 the second would be call 8, but
    // only four are made. With 9 the first never fires, so the second never starts counting.
    const struct {
        const char* name;
        std::int64_t first;
        std::int64_t second;
        std::vector<bool> failed;
        const char* secondMember;
    } cases[] = {
        {"the second call after the first",
         1,
         2,
         {true, false, true, false},
         "DataServiceCall.Request"},
        {"the call right after", 2, 1, {false, true, true, false}, "DataServiceCall.Request"},
        {"beyond the run", 3, 5, {false, false, true, false}, ""},
        {"no first fault, no second", 9, 1, {false, false, false, false}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto call = server().DataService()->NewDataServiceCall();
        sim::FaultInjector::Arm(c.first);
        // This has to follow Arm, which discards a second fault set earlier.
        sim::FaultInjector::ArmSecond(c.second);
        std::vector<bool> failed;
        for (const auto& step : std::vector<std::function<void()>>{
                 [&] { call->SetComponent(sim::DataServiceComponent); },
                 [&] { call->SetMethod(sim::HoldInformationMethod); },
                 [&] { call->SetRequest(QStringLiteral("<Ask/>")); },
                 [&] { call->SetCallOption(false); }}) {
            try {
                step();
                failed.push_back(false);
            } catch (const ComError&) {
                failed.push_back(true);
            }
        }
        sim::FaultInjector::Disarm();
        EXPECT_EQ(failed, c.failed);
        EXPECT_STREQ(sim::FaultInjector::SecondFiredMember(), c.secondMember);
    }
    // A new Arm takes back a second fault armed before it.
    auto call = server().DataService()->NewDataServiceCall();
    // The last Arm makes SetComponent fail. Had the earlier second fault survived, SetMethod, one
    // call later, would fail too.
    sim::FaultInjector::Arm(1);
    sim::FaultInjector::ArmSecond(1);
    sim::FaultInjector::Arm(1);
    EXPECT_THROW(call->SetComponent(sim::DataServiceComponent), ComError);
    EXPECT_NO_THROW(call->SetMethod(sim::HoldInformationMethod));
    sim::FaultInjector::Disarm();
}

TEST_F(HostFaults, BuildersCountNoCalls)
{
    // With the very first call armed, a builder that counted would throw at once. Tests can
    // therefore set up objects while a fault is armed.
    sim::FaultInjector::Arm(1);
    host().AddProxy(NewGraphic(), {.category = QStringLiteral("New")});
    host().AddCategory(QStringLiteral("Other"));
    host().AddCase(1, QStringLiteral("Case"));
    host().LinkActiveDrawing();
    EXPECT_EQ(sim::FaultInjector::Calls(), 0);
    EXPECT_FALSE(sim::FaultInjector::Fired());
}

} // namespace
} // namespace ct380
