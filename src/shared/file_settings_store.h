// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QString>

#include <memory>

namespace ct380 {

// The folder below the user's configuration folder that holds the vendor's files.
inline constexpr char16_t VendorFolderName[] = u"Halvorn";
inline constexpr char16_t SettingsFileName[] = u"registry.reg";

// The current user's settings in one file in the form regedit exports and imports, so a person
// can read and edit it and regedit can take it in. A change takes a lock beside the file, reads
// the file again when it was replaced, and replaces it in one rename, so processes sharing the
// file lose nothing; a change that changes nothing leaves the file alone and takes no lock. Only
// the lines of what changed are rewritten: comments and lines that cannot be read stay where they
// stand, and such lines are reported once. Reads answer from the content last read, read again
// whenever the file changed. A write that fails is reported once, until one succeeds again.
class FileSettingsStore final : public SettingsStore {
public:
    // Nothing is read or written before the first call; the folder (0700) and the file (0600)
    // are created on the first write. An empty folder names none: nothing is found, writes
    // fail.
    explicit FileSettingsStore(const QString& folder);
    ~FileSettingsStore() override;
    FileSettingsStore(const FileSettingsStore&) = delete;
    FileSettingsStore& operator=(const FileSettingsStore&) = delete;

    // The vendor's folder in the user's configuration folder: $XDG_CONFIG_HOME when it is an
    // absolute path, else .config in the home folder ($HOME when absolute, else the user
    // database's); empty when there is no home folder either.
    static QString DefaultFolder();
    const QString& FilePath() const;

    std::int32_t CreateKey(const QString& path) override;
    std::int32_t DeleteKey(const QString& path) override;
    bool KeyExists(const QString& path) const override;
    QStringList SubKeys(const QString& path) const override;
    QStringList ValueNames(const QString& path) const override;
    std::int32_t SetValue(const QString& path, const QString& name,
                          const SettingValue& value) override;
    std::int32_t QueryValue(const QString& path, const QString& name,
                            SettingValue& value) const override;
    std::int32_t DeleteValue(const QString& path, const QString& name) override;
    std::int32_t Batch(const SettingsChange& change) override;
    // Looks whether the file changed, as every read does.
    std::uint64_t Generation() const override;

private:
    class State;
    std::unique_ptr<State> d_;
};

} // namespace ct380
