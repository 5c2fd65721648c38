// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/check_box.h"
#include "kit/command_button.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"
#include "shared/registry_tools.h"
#include "sim/engine/sim_window.h"
#include "support/fault_sweep.h"
#include "support/faulty_settings_store.h"
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380 {
namespace {

using testing::FaultySettingsStore;

// Each setting is a key of its own below the application's window-position key.
QString Key(const char* setting)
{
    return QStringLiteral("Software\\Halvorn\\Applications\\CorvaneTevlo380PFD.Application"
                          "\\WindowPosition\\") +
           QLatin1String(setting);
}

class WindowSizeFaultSweep : public testing::SimFixture {};

// The Window Size tab over a store that fails like the host: a default that cannot be read
// shows the window's own size, as a missing one does; a default that cannot be saved is
// reported, and nothing after it is tried.
TEST_F(WindowSizeFaultSweep, AStoreThatFailsShowsTheWindowsSizeOrIsReportedOnSaving)
{
    const struct {
        const char* what;
        bool maximize;
    } cases[] = {{"a maximized window's stored size, saved again", true},
                 {"a normal window's size saved", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<ScriptedUiServices> ui;
        std::shared_ptr<FaultySettingsStore> store;
        QString shownWidth, shownHeight;
        testing::FaultSweepOptions options;
        options.progId = testing::kDocProperties;
        options.makeHost = [&] {
            store = std::make_shared<FaultySettingsStore>();
            SetCurrentUserStore(store);
            ui = std::make_shared<ScriptedUiServices>();
            SetUiServices(ui);
            ui->QueueScript([&, maximize = c.maximize](Form& shown) {
                auto& form = dynamic_cast<frmProperties&>(shown);
                shownWidth = form.Ctl<TextBox>("txtWindowWidth").Text();
                shownHeight = form.Ctl<TextBox>("txtWindowHeight").Text();
                auto& tabs = form.Ctl<TabStrip>("tabMain");
                tabs.SetSelectedItem(tabs.Tabs().Item(3));
                if (!maximize)
                    form.Ctl<CheckBox>("chkMaximize").SetValue(check_value::Unchecked);
                form.Ctl<CommandButton>("cmdWindowSize").Press();
                form.Ctl<CommandButton>("cmdCancel").Press();
            });
            auto host = std::make_unique<sim::SimHost>();
            host->LinkActiveDrawing();
            host->Engine().ActiveSimDrawing().Window().SetGeometry(
                c.maximize ? window_state::Maximized : window_state::Normal, 1024, 700);
            SaveRegistryLong(HKEY_CURRENT_USER, Key("DocWindowWidth"), QString(), 900);
            SaveRegistryLong(HKEY_CURRENT_USER, Key("DocWindowHeight"), QString(), 600);
            return host;
        };
        // What the save button was pressed to keep.
        const auto saved = [&] {
            const auto stored = [&](const char* setting) {
                SettingValue value;
                return store->Content().QueryValue(Key(setting), {}, value) == 0
                           ? static_cast<std::int64_t>(value.dword)
                           : -1;
            };
            return c.maximize ? stored("DocWindowState") == 1
                              : stored("DocWindowState") == 0 && stored("DocWindowWidth") == 1024 &&
                                    stored("DocWindowHeight") == 700;
        };
        // A default that cannot be read shows the window's own size without a word, and a key
        // the store says is missing is created; neither loses what was saved.
        const QStringList reads{QStringLiteral("SettingsStore.KeyExists"),
                                QStringLiteral("SettingsStore.QueryValue")};
        options.showedFallback = [&](const testing::FaultRun& run) {
            return !ui->Messages().empty() ||
                   (c.maximize && reads.contains(run.failedMember) &&
                    (shownWidth == QStringLiteral("1024") ||
                     shownHeight == QStringLiteral("700"))) ||
                   (run.failedMember == QStringLiteral("SettingsStore.KeyExists") && saved());
        };
        options.ignoredMembers = {QStringLiteral("ICTObject.EditMode"),
                                  QStringLiteral("HostApplication.Interactive")};
        options.check = [&](const testing::FaultRun& run) -> std::string {
            if (run.host->Reporter().Reports().empty() && ui->Messages().empty() && !saved())
                return "the defaults were not saved and nothing was said";
            return {};
        };
        const auto result = testing::SweepFaults(options);
        EXPECT_GT(result.callsWithoutFault, 20);
        testing::ExpectEveryFaultSurvived(result);
    }
    SetUiServices(nullptr);
    SetCurrentUserStore(nullptr);
}

} // namespace
} // namespace ct380
