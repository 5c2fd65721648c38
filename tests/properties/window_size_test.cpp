// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fixture.h"

#include "kit/check_box.h"
#include "kit/command_button.h"
#include "kit/text_box.h"
#include "shared/registry_tools.h"
#include "sim/engine/sim_window.h"
#include "sim/fault_injection.h"
#include "support/faulty_settings_store.h"
#include <CT380DUDeveviduze/commands/class_factory.h>
#include <CT380DUDeveviduze/commands/server_entry_points.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <optional>

namespace ct380 {
namespace {

using testing::kDocProperties;

class WindowSizeTest : public testing::PropertiesTest {
protected:
    // Each setting is a key of its own below the application's window-position key.
    static QString KeyOf(const char* setting)
    {
        // KeyOf("DocWindowWidth") ends in "\WindowPosition\DocWindowWidth". The setting's name is
        // the last part of the key and not a value name, which is why Stored and Store both pass
        // QString() where a value name goes.
        return QStringLiteral("Software\\Halvorn\\Applications\\CorvaneTevlo380PFD.Application"
                              "\\WindowPosition\\") +
               QLatin1String(setting);
    }
    // A setting that can't be read comes back as nullopt, which keeps "not stored" apart from a
    // stored 0. Tests need that difference, since 0 is what DocWindowState holds after a save with
    // the box unchecked.
    static std::optional<std::uint32_t> Stored(const char* setting)
    {
        SettingValue value;
        if (CurrentUserStore().QueryValue(KeyOf(setting), QString(), value) != 0)
            return std::nullopt;
        EXPECT_EQ(value.type, SettingType::DWord);
        return value.dword;
    }
    // Takes a signed number while Stored returns an unsigned one; the sizes and states used here
    // are not negative, so they compare equal after the round trip.
    static void Store(const char* setting, std::int32_t value)
    {
        SaveRegistryLong(HKEY_CURRENT_USER, KeyOf(setting), QString(), value);
    }

    struct Shown {
        QString height;
        QString width;
        bool maximize = false;
    };
    // What the tab shows; the script, if any, runs before Cancel ends the dialog.
    Shown Open(const std::function<void(frmProperties&)>& script = {})
    {
        // Filled by reference from inside the callback, so returning it at the end relies on Start
        // having run the dialog to its close.
        Shown shown;
        Start(kDocProperties, [&](frmProperties& form) {
            shown.height = form.Ctl<TextBox>("txtWindowHeight").Text();
            shown.width = form.Ctl<TextBox>("txtWindowWidth").Text();
            shown.maximize = form.Ctl<CheckBox>("chkMaximize").Value() == check_value::Checked;
            // The default argument is an empty std::function, and calling that would throw
            // std::bad_function_call.
            if (script)
                script(form);
            // The boxes were copied before the script ran, so the returned Shown holds what the
            // tab opened with and not what the script changed.
            form.Ctl<CommandButton>("cmdCancel").Press();
        });
        return shown;
    }
    // The button is pressed on its own tab, the only place it can be pressed.
    static void Save(frmProperties& form)
    {
        auto& tabs = form.Ctl<TabStrip>("tabMain");
        tabs.SetSelectedItem(tabs.Tabs().Item(3));
        form.Ctl<CommandButton>("cmdWindowSize").Press();
    }
};

// The stored 640 x 480 differs from the window's 1024 x 700 in both numbers, so a default leaking
// into either box would be seen.
TEST_F(WindowSizeTest, ANormalWindowShowsItsOwnSizeWhateverIsStored)
{
    Store("DocWindowWidth", 640);
    Store("DocWindowHeight", 480);
    drawing().Window().SetGeometry(window_state::Normal, 1024, 700);
    const Shown shown = Open();
    EXPECT_EQ(shown.width, "1024");
    EXPECT_EQ(shown.height, "700");
    EXPECT_FALSE(shown.maximize);
    EXPECT_TRUE(reports().empty());
}

// Width and height fall back separately. With nothing stored both come from the window, 1024 x
// 700; once only the width is stored the tab shows 640 from the store beside 700 from the window.
// The first Open therefore has to come before Store.
TEST_F(WindowSizeTest, AMaximizedWindowShowsTheStoredSizeWhereThereIsOne)
{
    drawing().Window().SetGeometry(window_state::Maximized, 1024, 700);
    const Shown unstored = Open();
    EXPECT_TRUE(unstored.maximize);
    EXPECT_EQ(unstored.width, "1024");
    EXPECT_EQ(unstored.height, "700");

    Store("DocWindowWidth", 640);
    const Shown widthStored = Open();
    EXPECT_EQ(widthStored.width, "640");
    EXPECT_EQ(widthStored.height, "700");
    EXPECT_TRUE(reports().empty());
}

// The first window checks the box, the second replaces its size with 800 x 600 but leaves the box
// alone, and the third would leave 1 x 1 behind if its type were not looked at.
TEST_F(WindowSizeTest, TheLastDrawingWindowWinsAndOtherWindowsAreSkipped)
{
    drawing().Window().SetGeometry(window_state::Maximized, 1024, 700);
    drawing().AddWindow(ObjectTypeDrawingWindow).SetGeometry(window_state::Normal, 800, 600);
    drawing().AddWindow(ObjectTypeDrawing).SetGeometry(window_state::Normal, 1, 1);
    const Shown shown = Open();
    EXPECT_EQ(shown.width, "800");
    EXPECT_EQ(shown.height, "600");
    EXPECT_TRUE(shown.maximize) << "only ever checked, never cleared";
}

// The second save uses a 500 x 400 window on top of the first save's 1024 x 700. The old numbers
// surviving shows that a save with the box checked writes the state and leaves both sizes alone.
// Open ends with Cancel, so what is stored was written by the button itself.
TEST_F(WindowSizeTest, SavingStoresTheSizeOrOnlyTheWishToMaximizeAtOnce)
{
    drawing().Window().SetGeometry(window_state::Normal, 1024, 700);
    Open([](frmProperties& form) { Save(form); });
    EXPECT_EQ(Stored("DocWindowState"), 0u);
    EXPECT_EQ(Stored("DocWindowWidth"), 1024u);
    EXPECT_EQ(Stored("DocWindowHeight"), 700u);

    drawing().Window().SetGeometry(window_state::Normal, 500, 400);
    Open([](frmProperties& form) {
        form.Ctl<CheckBox>("chkMaximize").SetValue(check_value::Checked);
        Save(form);
    });
    EXPECT_EQ(Stored("DocWindowState"), 1u);
    EXPECT_EQ(Stored("DocWindowWidth"), 1024u) << "the stored size stays";
    EXPECT_EQ(Stored("DocWindowHeight"), 700u);
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(ui().Messages().empty());
}

// 32767 is the largest size accepted. Each refused case has one good and one bad dimension: with
// 1024 x 32768 the valid width must not be stored either, so both are checked before anything is
// written. The state is seeded with 1 because a successful save of a normal window would turn it
// into 0.
TEST_F(WindowSizeTest, ASizeTheDefaultCannotHoldIsRefusedByNameAndNothingIsStored)
{
    Store("DocWindowState", 1);
    const struct {
        double width, height;
        const char* named;
    } cases[] = {{40000, 700, "40000"}, {1024, 32768, "32768"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // Clears the message of the previous case, so that the count of one below belongs to this
        // case alone.
        ResetUi();
        drawing().Window().SetGeometry(window_state::Normal, c.width, c.height);
        Open([](frmProperties& form) { Save(form); });
        ASSERT_EQ(ui().Messages().size(), 1u);
        EXPECT_TRUE(ui().Messages()[0].prompt.contains(c.named));
        EXPECT_TRUE(ui().Messages()[0].prompt.contains("Nothing was saved"));
        EXPECT_EQ(ui().Messages()[0].style, msg_box::OkOnly | msg_box::Exclamation);
        EXPECT_EQ(Stored("DocWindowState"), 1u);
        EXPECT_FALSE(Stored("DocWindowWidth"));
        EXPECT_FALSE(Stored("DocWindowHeight"));
    }
    ResetUi();
    drawing().Window().SetGeometry(window_state::Normal, 32767, 32767);
    Open([](frmProperties& form) { Save(form); });
    EXPECT_TRUE(ui().Messages().empty());
    EXPECT_EQ(Stored("DocWindowWidth"), 32767u);
    EXPECT_TRUE(reports().empty());
}

TEST_F(WindowSizeTest, ADefaultTheStoreRefusesIsReportedByTheButtonAndNoLaterOneIsTried)
{
    SetCurrentUserStore(std::make_shared<testing::FaultySettingsStore>());
    // Runs after the store is replaced and before the fault is armed, so nothing registration does
    // can use up the count of calls that the fault waits for.
    ASSERT_EQ(DllRegisterServer(), hresult::Ok);
    drawing().Window().SetGeometry(window_state::Normal, 1024, 700);
    Open([](frmProperties& form) {
        // The state is stored first, then the width.
        sim::FaultInjector::ArmMember("SettingsStore.SetValue", 2);
        Save(form);
        sim::FaultInjector::Disarm();
    });

    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("DocProperties:cmdWindowSize_Click"));
    EXPECT_EQ(reports()[0].number, settings_result::AccessDenied);
    EXPECT_TRUE(reports()[0].description.contains(QStringLiteral("DocWindowWidth")));
    // What was written before the refusal stays: the state keeps its new 0 while the width, whose
    // write failed, is absent.
    EXPECT_EQ(Stored("DocWindowState"), 0u);
    EXPECT_FALSE(Stored("DocWindowWidth"));
    EXPECT_FALSE(Stored("DocWindowHeight")) << "nothing is tried after the refusal";
}

} // namespace
} // namespace ct380
