#include "host_fixture.h"

namespace ct380 {
namespace {

class SimHostLifecycle : public testing::HostFixture {};

TEST_F(SimHostLifecycle, ACommandStartedByProgIdRunsAndFinishes)
{
    const QString progId = QStringLiteral("CT380DUDeveviduze.HealGaps");
    ASSERT_TRUE(host().StartCommand(progId));
    EXPECT_EQ(host().Commands().PendingCount(), 0);
    EXPECT_TRUE(host().Commands().Log().contains(QStringLiteral("started ") + progId));
    EXPECT_TRUE(host().Commands().Log().contains(QStringLiteral("finished ") + progId));
    EXPECT_TRUE(reports().empty());
}

TEST_F(SimHostLifecycle, AnUnknownProgIdStartsNothing)
{
    EXPECT_FALSE(host().StartCommand(QStringLiteral("CT380DUDeveviduze.Nothing")));
    EXPECT_EQ(host().Commands().PendingCount(), 0);
}

} // namespace
} // namespace ct380
