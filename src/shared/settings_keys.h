// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QString>

#include <cstdint>

namespace ct380 {

// The current user's hive as the registry calls name it: the root of CurrentUserStore().
inline constexpr std::int32_t HKEY_CURRENT_USER = static_cast<std::int32_t>(0x80000001u);
// Never the handle of an open key.
inline constexpr std::int32_t InvalidKeyHandle = -1;

// Access rights asked for when a key is opened.
namespace key_access {
inline constexpr std::uint32_t QueryValue = 0x0001;
inline constexpr std::uint32_t SetValue = 0x0002;
inline constexpr std::uint32_t CreateSubKey = 0x0004;
inline constexpr std::uint32_t EnumerateSubKeys = 0x0008;
inline constexpr std::uint32_t Notify = 0x0010;
inline constexpr std::uint32_t CreateLink = 0x0020;
// Every right above (0x3F), the hive's own access.
inline constexpr std::uint32_t AllRights =
    QueryValue | SetValue | CreateSubKey | EnumerateSubKeys | Notify | CreateLink;
} // namespace key_access

// Open keys of the current user's store by 32-bit handle, for code written against the
// registry's calls. root is HKEY_CURRENT_USER or a handle opened here; any other root answers
// InvalidHandle. Each call answers a settings_result code and never throws.

// Opens an existing key; key receives the new handle on Success.
std::int32_t OpenSettingsKey(std::int32_t root, const QString& subKey, std::uint32_t access,
                             std::int32_t& key) noexcept;
// Opens the key, creating it and its missing ancestors first.
std::int32_t CreateSettingsKey(std::int32_t root, const QString& subKey, std::uint32_t access,
                               std::int32_t& key) noexcept;
std::int32_t CloseSettingsKey(std::int32_t key) noexcept;
// Reads a value into a buffer of bufferSize bytes (see StoredSize): MoreData when the value
// does not fit. value is untouched unless the answer is Success.
std::int32_t QuerySettingsValue(std::int32_t key, const QString& name, std::uint32_t bufferSize,
                                SettingValue& value) noexcept;
std::int32_t SetSettingsValue(std::int32_t key, const QString& name,
                              const SettingValue& value) noexcept;

} // namespace ct380
