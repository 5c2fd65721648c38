// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/registry_tools.h"

namespace ct380 {
namespace {

// Reads and writes single 32-bit numbers in the settings store by way of key handles.
// SaveRegistryLong and ReadRegistryLong open a key, use it once and close it again, while
// QueryRegistryLong works on a handle that its caller keeps. This size is the buffer given to each
// query, so a longer stored value is neither read nor replaced.
constexpr std::uint32_t kNumberSize = sizeof(std::int32_t);

} // namespace

QString WindowPositionSettingKey(const QString& settingName)
{
    return QString::fromUtf16(ApplicationSettingsKey) + QString::fromUtf16(WindowPositionKey) +
           settingName;
}

std::int32_t SaveRegistryLong(std::int32_t root, const QString& subKey, const QString& valueName,
                              std::int32_t value) noexcept
{
    std::int32_t key = InvalidKeyHandle;
    std::int32_t result = CreateSettingsKey(root, subKey, key_access::AllRights, key);
    if (result != settings_result::Success)
        return result;
    // Only a value that fits the number's buffer, or none at all, may be replaced.
    SettingValue probe;
    result = QuerySettingsValue(key, valueName, kNumberSize, probe);
    if (result == settings_result::Success || result == settings_result::FileNotFound)
        result = SetSettingsValue(key, valueName,
                                  SettingValue::Number(static_cast<std::uint32_t>(value)));
    // The answer of the close is dropped, so the caller gets the code of the probe or of the
    // write.
    CloseSettingsKey(key);
    return result;
}

bool ReadRegistryLong(std::int32_t& root, QString& subKey, std::int32_t& value,
                      QString& valueName) noexcept
{
    std::int32_t key = InvalidKeyHandle;
    if (OpenSettingsKey(root, subKey, key_access::QueryValue, key) != settings_result::Success)
        return false;
    const bool read = QueryRegistryLong(key, valueName, value);
    CloseSettingsKey(key);
    return read;
}

bool QueryRegistryLong(std::int32_t key, const QString& valueName, std::int32_t& value) noexcept
{
    if (key == InvalidKeyHandle)
        return false;
    SettingValue stored;
    // Size alone does not prove a number: the text "abc" also takes four bytes with its
    // terminator.
    if (QuerySettingsValue(key, valueName, kNumberSize, stored) != settings_result::Success ||
        stored.type != SettingType::DWord)
        return false;
    // Undoes the cast in SaveRegistryLong: -1 is stored as 0xFFFFFFFF and comes back as -1.
    value = static_cast<std::int32_t>(stored.dword);
    return true;
}

} // namespace ct380
