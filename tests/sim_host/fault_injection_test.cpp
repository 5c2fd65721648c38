#include "host_fixture.h"

#include "sim/host/sim_data_service_methods.h"
#include "sim/host/sim_host_errors.h"

#include <gmock/gmock.h>

namespace ct380 {
namespace {

using ::testing::HasSubstr;
using testing::NewGraphic;
using testing::RaisesComError;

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
    sim::FaultInjector::Reset();
    Run();
    const std::int64_t calls = sim::FaultInjector::Calls();
    ASSERT_GT(calls, 10);
    for (std::int64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE(n);
        sim::FaultInjector::Arm(n);
        EXPECT_THAT([&] { Run(); }, RaisesComError(error_number::ApplicationDefined,
                                                   HasSubstr("Injected failure in")));
        EXPECT_TRUE(sim::FaultInjector::Fired());
        EXPECT_EQ(sim::FaultInjector::Calls(), n) << "the failing call ends the run";
        sim::FaultInjector::Disarm();
        // A failure inside the update sequence leaves it open, as a real host would.
        auto& diagram = host().ActiveDiagram();
        while (true) {
            try {
                diagram.EndUpdate();
            } catch (const ComError&) {
                break;
            }
        }
    }
}

TEST_F(HostFaults, BuildersCountNoCalls)
{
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
