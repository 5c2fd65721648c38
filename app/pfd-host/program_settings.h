// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>
#include <QVariant>

namespace ct380::pfd {

// The program's own settings (recent files, the window's place), in QSettings under the
// program's organisation and name. They name the user's files, so the file is the user's
// alone: 0600 in a folder of 0700.
QVariant ProgramSetting(const QString& key);
// Writes the value through to the file at once. False when the file could not be written.
bool SetProgramSetting(const QString& key, const QVariant& value);
// Where the settings are kept.
QString ProgramSettingsFile();

} // namespace ct380::pfd
