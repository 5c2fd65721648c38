// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>

#include <memory>

namespace ct380::testing {

// A settings store in memory whose every call counts with the host's calls in the fault
// injector, so a fault sweep that installs it fails the store as it fails the host. A failing
// call changes nothing: a write answers AccessDenied, a read answers AccessDenied and leaves
// its value alone, KeyExists answers false and a listing is empty.
class FaultySettingsStore final : public SettingsStore {
public:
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
    // The calls of the change count and fail one by one; a failed change keeps nothing.
    std::int32_t Batch(const SettingsChange& change) override;
    // Not a call that can fail: it only tells whether the content changed.
    std::uint64_t Generation() const override { return content_.Generation(); }

    const InMemorySettingsStore& Content() const { return content_; }

private:
    InMemorySettingsStore content_;
};

} // namespace ct380::testing
