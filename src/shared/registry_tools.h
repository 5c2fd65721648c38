// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "shared/settings_keys.h"

#include <QString>

#include <cstdint>

namespace ct380 {

// The module's name, also the procedure text of the settings store's reports.
inline constexpr char16_t RegistryToolsModule[] = u"RegistryTools";

// Where the document-window defaults live below the current user's hive: the application's
// key, then the window-position key, then one key per setting whose default value holds the
// number.
inline constexpr char16_t ApplicationSettingsKey[] =
    u"Software\\Halvorn\\Applications\\CorvaneTevlo380PFD.Application";
inline constexpr char16_t WindowPositionKey[] = u"\\WindowPosition\\";
inline constexpr char16_t DocWindowState[] = u"DocWindowState";
inline constexpr char16_t DocWindowWidth[] = u"DocWindowWidth";
inline constexpr char16_t DocWindowHeight[] = u"DocWindowHeight";

// ApplicationSettingsKey + WindowPositionKey + settingName.
QString WindowPositionSettingKey(const QString& settingName);

// Writes value as a DWord under subKey of root, creating the key. Refuses, with the probe's
// code, to replace a value that a 4-byte buffer cannot hold. Answers the system's result code.
std::int32_t SaveRegistryLong(std::int32_t root, const QString& subKey, const QString& valueName,
                              std::int32_t value) noexcept;
// True when subKey of root holds a DWord under valueName, which is then in value; value is
// untouched otherwise.
bool ReadRegistryLong(std::int32_t& root, QString& subKey, std::int32_t& value,
                      QString& valueName) noexcept;
// The same for a key opened already; false for InvalidKeyHandle.
bool QueryRegistryLong(std::int32_t key, const QString& valueName, std::int32_t& value) noexcept;

} // namespace ct380
