// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/faulty_settings_store.h"

#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380::testing {
namespace {

// Counts the call; true when it is the one the injector was armed to fail.
bool Fails(const char* member)
{
    // Touch signals the injected failure by throwing ComError. Turning it into a bool here lets
    // the members below answer with a return value; an exception of another type still passes
    // through.
    try {
        sim::FaultInjector::Touch(member);
        return false;
    } catch (const ComError&) {
        return true;
    }
}

constexpr std::int32_t kFailed = settings_result::AccessDenied;

} // namespace

std::int32_t FaultySettingsStore::CreateKey(const QString& path)
{
    // Fails runs before the content is asked, so a failed call never reaches content_, and the
    // call is counted once either way. The members below keep the same order.
    return Fails("SettingsStore.CreateKey") ? kFailed : content_.CreateKey(path);
}

std::int32_t FaultySettingsStore::DeleteKey(const QString& path)
{
    return Fails("SettingsStore.DeleteKey") ? kFailed : content_.DeleteKey(path);
}

bool FaultySettingsStore::KeyExists(const QString& path) const
{
    // An injected failure reads just like a missing key, so a caller cannot tell the two apart.
    return !Fails("SettingsStore.KeyExists") && content_.KeyExists(path);
}

QStringList FaultySettingsStore::SubKeys(const QString& path) const
{
    return Fails("SettingsStore.SubKeys") ? QStringList() : content_.SubKeys(path);
}

QStringList FaultySettingsStore::ValueNames(const QString& path) const
{
    return Fails("SettingsStore.ValueNames") ? QStringList() : content_.ValueNames(path);
}

std::int32_t FaultySettingsStore::SetValue(const QString& path, const QString& name,
                                           const SettingValue& value)
{
    return Fails("SettingsStore.SetValue") ? kFailed : content_.SetValue(path, name, value);
}

std::int32_t FaultySettingsStore::QueryValue(const QString& path, const QString& name,
                                             SettingValue& value) const
{
    return Fails("SettingsStore.QueryValue") ? kFailed : content_.QueryValue(path, name, value);
}

std::int32_t FaultySettingsStore::DeleteValue(const QString& path, const QString& name)
{
    return Fails("SettingsStore.DeleteValue") ? kFailed : content_.DeleteValue(path, name);
}

std::int32_t FaultySettingsStore::Batch(const SettingsChange& change)
{
    // The batch counts as a call of its own, ahead of those its change makes: a change with two
    // SetValue calls that all succeed touches the injector three times.
    if (Fails("SettingsStore.Batch"))
        return kFailed;
    // The change works on a copy that is itself a FaultySettingsStore, so its calls go through
    // Fails as well. Run on this store directly, a change failing at its second write would leave
    // the first one behind.
    FaultySettingsStore changed;
    changed.content_ = content_;
    const std::int32_t result = change(changed);
    // Only Success brings the copy back. Any other result, or an exception out of the change,
    // drops it and leaves content_ as it was.
    if (result == settings_result::Success)
        content_ = std::move(changed.content_);
    return result;
}

} // namespace ct380::testing
