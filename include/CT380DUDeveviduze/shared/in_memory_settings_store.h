// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/shared/settings_store.h>

#include <memory>

namespace ct380 {

/// A settings store that lives in memory only: for a host that keeps its settings itself,
/// and for tests. Copies are cheap: the keys are shared until one of the copies changes.
class CT380_EXPORT InMemorySettingsStore final : public SettingsStore {
public:
    /// An empty store.
    InMemorySettingsStore();
    ~InMemorySettingsStore() override;
    /// A copy holds the original's keys and values, and its generation.
    InMemorySettingsStore(const InMemorySettingsStore& other);
    /// Takes the other's keys and values, and its generation.
    InMemorySettingsStore& operator=(const InMemorySettingsStore& other);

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
    /// A copy has its original's generation until one of them changes.
    std::uint64_t Generation() const override;

    /// The same keys holding the same values under names spelled alike. A key's spelling is
    /// left out: it is the first one the key was given, which a file changes when the line
    /// that first gave it goes.
    friend CT380_EXPORT bool operator==(const InMemorySettingsStore& a,
                                        const InMemorySettingsStore& b);

private:
    friend class RegistryDocument;

    struct Key;
    struct Data;

    /// The key's path trimmed of separators, and folded as the keys are; the file's reader
    /// has checked the paths it passes as checked already.
    CT380_NO_EXPORT std::int32_t CreateKey(const QString& trimmed, const QString& folded,
                                           bool checkedAlready = false);
    /// For the file's reader, whose sections give each key its values in one run: the key of
    /// a checked path, made when it does not exist yet, so the key is looked up once a section
    /// rather than once a value. While the store shares its keys with no copy, a key stays
    /// where it is as others are added, until it is deleted.
    CT380_NO_EXPORT Key& SectionKey(const QString& trimmed, const QString& folded);
    /// Sets a checked value in the key under its folded name.
    CT380_NO_EXPORT void SetFoldedValue(Key& key, const QString& foldedName, const QString& name,
                                        const SettingValue& value);

    /// Never null. A copy's keys are shared (implicitly) until one side changes.
    std::unique_ptr<Data> d_;
};

} // namespace ct380
