// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/path_map.h"

#include <QDir>

namespace ct380::sim {
namespace {

constexpr qsizetype DrivePrefixLength = 2;

QString Joined(const QString& folder, QString rest)
{
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // QDir::filePath returns an absolute path as it is, so a leading slash left here would lose
    // the folder: with C mapped to /data, "C:\a.png" arrives as "\a.png" and must shrink to
    // "a.png" to give /data/a.png.
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    return QDir(folder).filePath(rest);
}

} // namespace

void PathMap::MapDrive(QChar letter, const QString& folder)
{
    drives_[letter.toUpper()] = folder;
}

void PathMap::MapNetworkRoot(const QString& folder)
{
    networkRoot_ = folder;
}

QString PathMap::Resolve(const QString& path) const
{
    if (path.startsWith(QStringLiteral("\\\\")) && !networkRoot_.isEmpty())
        return Joined(networkRoot_, path.mid(DrivePrefixLength));
    if (path.size() >= DrivePrefixLength && path[1] == QLatin1Char(':') && path[0].isLetter()) {
        const auto drive = drives_.find(path[0].toUpper());
        if (drive != drives_.end())
            return Joined(drive->second, path.mid(DrivePrefixLength));
    }
    return path;
}

} // namespace ct380::sim
