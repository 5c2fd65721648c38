// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/recent_files.h"

#include "pfd-host/program_settings.h"

#include <QFileInfo>

namespace ct380::pfd {
namespace {

// Keeps the list solely in the program settings, with no copy in memory: Add and Remove read it,
// change it and store it whole.
constexpr char RecentFilesKey[] = "recentFiles";

} // namespace

QStringList RecentFiles::Files() const
{
    return ProgramSetting(QString::fromLatin1(RecentFilesKey)).toStringList();
}

void RecentFiles::Add(const QString& path)
{
    // Made absolute so that one file reached by different relative paths is listed once; Remove
    // does the same to match.
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = Files();
    files.removeAll(file);
    files.prepend(file);
    // A loop, as a stored list may exceed the limit by more than one.
    while (files.size() > Limit)
        files.removeLast();
    Store(files);
}

void RecentFiles::Remove(const QString& path)
{
    QStringList files = Files();
    files.removeAll(QFileInfo(path).absoluteFilePath());
    Store(files);
}

void RecentFiles::Clear()
{
    Store({});
}

void RecentFiles::Store(const QStringList& files)
{
    SetProgramSetting(QString::fromLatin1(RecentFilesKey), files);
}

} // namespace ct380::pfd
