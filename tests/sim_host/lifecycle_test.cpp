// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "host_fixture.h"
#include <CT380DUDeveviduze/commands/server_entry_points.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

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

TEST_F(SimHostLifecycle, TheLogKeepsTheLatestLinesOnly)
{
    // Each failed start leaves one line. Of 300 lines the last 128 stay, so the oldest left is
    // number 300 - 128 = 172.
    for (int i = 0; i < 300; ++i)
        host().StartCommand(QStringLiteral("CT380DUDeveviduze.Nothing%1").arg(i));
    const QStringList& log = host().Commands().Log();
    ASSERT_EQ(log.size(), 128);
    EXPECT_EQ(log.front(),
              QStringLiteral("not a registered command: CT380DUDeveviduze.Nothing172"));
    EXPECT_EQ(log.back(), QStringLiteral("not a registered command: CT380DUDeveviduze.Nothing299"));
}

TEST_F(SimHostLifecycle, AnUnknownProgIdStartsNothing)
{
    EXPECT_FALSE(host().StartCommand(QStringLiteral("CT380DUDeveviduze.Nothing")));
    EXPECT_EQ(host().Commands().PendingCount(), 0);
}

// What a start found through the registration is kept only while the store stays as it was.
TEST_F(SimHostLifecycle, AChangedRegistrationIsSeenByTheNextStart)
{
    const QString progId = QStringLiteral("CT380DUDeveviduze.HealGaps");
    const QString menuClassId = QStringLiteral("{3A8F21C4-6D0E-4B7A-9C15-0E2B7D4F1A02}");
    const QString missingLibrary = QStringLiteral("/nonexistent/libCT380DUDeveviduze.so");
    const QString progIdClassKey =
        QStringLiteral("Software\\Classes\\CT380DUDeveviduze.HealGaps\\CLSID");
    // ASSERT_EQ needs a function that returns void, and a failure here leaves the lambda but not
    // the test.
    const auto setText = [](const QString& key, const QString& text) {
        ASSERT_EQ(CurrentUserStore().SetValue(key, {}, SettingValue::Text(text)),
                  settings_result::Success);
    };
    // Looks the class up when the change is made, so it follows the registration renewed at the
    // top of the round and not an id set by an earlier case.
    const auto classKey = [&] {
        SettingValue classId;
        CurrentUserStore().QueryValue(progIdClassKey, {}, classId);
        return QStringLiteral("Software\\Classes\\CLSID\\") + classId.text;
    };
    const struct {
        const char* change;
        std::function<void()> make;
        // Tells whether the ProgID led to a class, not whether the command ran: with the missing
        // library the start still answers true, and the log alone shows that nothing was created.
        bool started;
        // The line the start leaves in the log.
        QString logged;
        std::size_t popups;
    } cases[] = {
        {"unregistered", [] { DllUnregisterServer(); }, false,
         QStringLiteral("not a registered command: ") + progId, 0},
        {"registered again", [] { DllRegisterServer(); }, true,
         QStringLiteral("finished ") + progId, 0},
        {"the ProgID names the context menu's class", [&] { setText(progIdClassKey, menuClassId); },
         true, QStringLiteral("finished ") + progId, 1},
        {"the class's library is a file that is not there",
         [&] { setText(classKey() + QStringLiteral("\\InprocServer32"), missingLibrary); }, true,
         QStringLiteral("cannot create %1 from %2").arg(progId, missingLibrary), 0},
        {"another store", [] { SetCurrentUserStore(std::make_shared<InMemorySettingsStore>()); },
         false, QStringLiteral("not a registered command: ") + progId, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Undoes the change of the round before.
        DllRegisterServer();
        // This start is what gives the host a result to keep. Without it the second start would
        // look everything up afresh and the test would prove nothing.
        ASSERT_TRUE(host().StartCommand(progId)) << "a start before the change";
        // Popups add up over the rounds, so the difference is compared.
        const std::size_t popupsBefore = ui().Popups().size();
        c.make();

        EXPECT_EQ(host().StartCommand(progId), c.started);
        EXPECT_EQ(host().Commands().Log().back(), c.logged);
        EXPECT_EQ(ui().Popups().size() - popupsBefore, c.popups);
        EXPECT_EQ(host().Commands().PendingCount(), 0);
    }
}

} // namespace
} // namespace ct380
