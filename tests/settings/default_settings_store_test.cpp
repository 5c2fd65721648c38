// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "settings_folder.h"

#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>

#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace ct380 {
namespace {

// Sets or clears an environment variable for the scope, then puts the old value back.
class ScopedEnvironment {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; a string literal
    // does.
    ScopedEnvironment(const char* name, std::optional<QString> value) : name_(name)
    {
        // Tells an unset variable from an empty one: old_ stays without a value only if the
        // variable was unset, and the destructor then unsets it again.
        if (qEnvironmentVariableIsSet(name))
            old_ = qEnvironmentVariable(name);
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(old_); }
    // A copy would put the old value back a second time, perhaps over a later change.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // No value unsets the variable, whereas an empty string leaves it set but empty.
    void Apply(const std::optional<QString>& value)
    {
        if (value)
            qputenv(name_, value->toLocal8Bit());
        else
            qunsetenv(name_);
    }

    const char* name_;
    std::optional<QString> old_;
};

TEST(DefaultSettingsStore, ATestProcessNeverSeesTheUsersOwnConfigurationFolder)
{
    // The test run has to set this variable to an existing absolute folder, or tests on the
    // default store could reach the user's real settings.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_TRUE(QDir::isAbsolutePath(config)) << config.toStdString();
    EXPECT_TRUE(QDir(config).exists());
    EXPECT_NE(QDir::cleanPath(config),
              QDir::cleanPath(QDir::homePath() + QStringLiteral("/.config")));
}

TEST(DefaultSettingsStore, LivesInTheVendorsFolderOfTheUsersConfiguration)
{
    testing::SettingsFolder folder;
    {
        ScopedEnvironment config("XDG_CONFIG_HOME", folder.Path());
        EXPECT_EQ(FileSettingsStore::DefaultFolder(), folder.Path() + QStringLiteral("/Halvorn"));
    }
    {
        ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
        ScopedEnvironment home("HOME", folder.Path());
        EXPECT_EQ(FileSettingsStore::DefaultFolder(),
                  folder.Path() + QStringLiteral("/.config/Halvorn"));
    }
}

TEST(DefaultSettingsStore, ARelativeOrMissingFolderVariableIsPassedOver)
{
    testing::SettingsFolder folder;
    // With no usable HOME the expected folder comes from the password database's entry for the
    // user.
    const QString userHome = QFile::decodeName(::getpwuid(::getuid())->pw_dir);
    struct Case {
        const char* what;
        std::optional<QString> config;
        std::optional<QString> home;
        QString folder;
    };
    // An empty or relative XDG_CONFIG_HOME counts as missing and HOME is used; a missing or
    // relative HOME leads on to the password entry.
    const Case cases[] = {
        {"relative XDG_CONFIG_HOME", QStringLiteral("relative/config"), folder.Path(),
         folder.Path() + QStringLiteral("/.config/Halvorn")},
        {"empty XDG_CONFIG_HOME", QString(), folder.Path(),
         folder.Path() + QStringLiteral("/.config/Halvorn")},
        {"no HOME", std::nullopt, std::nullopt, userHome + QStringLiteral("/.config/Halvorn")},
        {"relative HOME", std::nullopt, QStringLiteral("home"),
         userHome + QStringLiteral("/.config/Halvorn")},
        {"root as HOME", std::nullopt, QStringLiteral("/"), QStringLiteral("/.config/Halvorn")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnvironment config("XDG_CONFIG_HOME", c.config);
        ScopedEnvironment home("HOME", c.home);
        // Cleaning matters if the user's home is "/": "//.config/Halvorn" becomes
        // "/.config/Halvorn".
        EXPECT_EQ(FileSettingsStore::DefaultFolder(), QDir::cleanPath(c.folder));
    }
}

TEST(DefaultSettingsStore, IsTheFileStoreUnlessAnotherIsInstalledAndComesBackWithNull)
{
    testing::SettingsFolder folder;
    ScopedEnvironment config("XDG_CONFIG_HOME", folder.Path());
    // Drops any store chosen earlier, so that the default one takes its folder from the variable
    // set above.
    SetCurrentUserStore(nullptr);
    // Putting the default back must not create its folder.
    EXPECT_FALSE(QFile::exists(folder.Path() + QStringLiteral("/Halvorn")));
    const auto* file = dynamic_cast<const FileSettingsStore*>(&CurrentUserStore());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FilePath(), folder.Path() + QStringLiteral("/Halvorn/registry.reg"));
    EXPECT_EQ(&CurrentUserStore(), file);

    auto memory = std::make_shared<InMemorySettingsStore>();
    SetCurrentUserStore(memory);
    EXPECT_EQ(&CurrentUserStore(), memory.get());
    SetCurrentUserStore(nullptr);
    EXPECT_NE(dynamic_cast<const FileSettingsStore*>(&CurrentUserStore()), nullptr);
    // Runs before config restores the variable, so later tests do not inherit the store made for
    // this temporary folder.
    SetCurrentUserStore(nullptr);
}

} // namespace
} // namespace ct380
