// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "pfd-host/program_settings.h"

#include "pfd-host/app_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace ct380::pfd {
namespace {

QSettings Settings()
{
    return QSettings(QString::fromLatin1(OrganisationName), QString::fromLatin1(ApplicationName));
}

constexpr QFile::Permissions OwnerOnlyFolder =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions OwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

// The folder is made the user's own before the file is written into it, so the file is never
// readable by others, not even for the moment before its own permissions are set.
void PrepareFolder(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, OwnerOnlyFolder);
}

} // namespace

QVariant ProgramSetting(const QString& key)
{
    return Settings().value(key);
}

bool SetProgramSetting(const QString& key, const QVariant& value)
{
    QSettings settings = Settings();
    PrepareFolder(settings.fileName());
    settings.setValue(key, value);
    settings.sync();
    // A save replaces the file with a new one, which keeps the permissions of the one before.
    QFile::setPermissions(settings.fileName(), OwnerOnlyFile);
    return settings.status() == QSettings::NoError;
}

QString ProgramSettingsFile()
{
    return Settings().fileName();
}

} // namespace ct380::pfd
