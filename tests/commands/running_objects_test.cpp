// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include <CT380DUDeveviduze/runtime/running_objects.h>

#include <gtest/gtest.h>

namespace ct380 {
namespace {

// Checks the table that finds a running host by name: registering returns a cookie, revoking by
// cookie removes the entry, and the newest entry for a name wins. The table does not own the
// hosts, so a caller must keep its own reference.
const QString kHostName = QStringLiteral("CorvaneTevloPFD.Application");

class StubHost final : public HostApplication {};

TEST(RunningObjects, AHostIsFoundByItsNameWhileRegistered)
{
    const auto host = MakeRef<StubHost>();
    const std::uint32_t cookie = RegisterRunningObject(kHostName, host);
    EXPECT_NE(cookie, 0u);
    // Case is ignored, but the whole name has to match.
    EXPECT_TRUE(FindRunningObject(QStringLiteral("corvanetevlopfd.application")).Is(host));
    EXPECT_FALSE(FindRunningObject(QStringLiteral("CorvaneTevloPFD")));
    RevokeRunningObject(cookie);
    EXPECT_FALSE(FindRunningObject(kHostName));
}

TEST(RunningObjects, TheLatestRegistrationIsFoundAndRevokingItUncoversTheEarlier)
{
    const auto first = MakeRef<StubHost>();
    const auto second = MakeRef<StubHost>();
    const RunningObjectRegistration kept(kHostName, first);
    const std::uint32_t cookie = RegisterRunningObject(kHostName, second);
    EXPECT_TRUE(FindRunningObject(kHostName).Is(second));
    RevokeRunningObject(cookie);
    // The repeated revoke must not take away the first host, which is still registered under the
    // same name.
    RevokeRunningObject(cookie);
    EXPECT_TRUE(FindRunningObject(kHostName).Is(first));
}

TEST(RunningObjects, TheTableKeepsNoHostAlive)
{
    auto host = MakeRef<StubHost>();
    const RunningObjectRegistration registration(kHostName, host);
    // Drops the last outside reference while the registration is still in place, so a reference
    // held by the entry would show.
    host.reset();
    EXPECT_FALSE(FindRunningObject(kHostName));
}

TEST(RunningObjects, NothingIsNotRegistered)
{
    EXPECT_EQ(RegisterRunningObject(kHostName, nullptr), 0u);
    RevokeRunningObject(0);
    EXPECT_FALSE(FindRunningObject(kHostName));
}

} // namespace
} // namespace ct380
