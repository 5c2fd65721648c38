// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QChar>
#include <QString>

#include <map>

namespace ct380::sim {

// Where the engine finds files named the way the host's users write them: a drive letter
// ("C:\Pictures\mark.png") or a network path ("\\server\share\mark.png"). A mapped drive or
// the mapped network root stands for a folder of this machine, and the backslashes become
// slashes; every other path is taken as it is.
class PathMap {
public:
    // Drive letters are matched without regard to case.
    void MapDrive(QChar letter, const QString& folder);
    // "\\server\share\file" becomes folder/server/share/file.
    void MapNetworkRoot(const QString& folder);
    QString Resolve(const QString& path) const;

private:
    std::map<QChar, QString> drives_;
    QString networkRoot_;
};

} // namespace ct380::sim
