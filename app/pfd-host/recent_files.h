// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>
#include <QStringList>

namespace ct380::pfd {

// The diagram files opened or saved last, newest first, kept in the program's settings.
class RecentFiles {
public:
    static constexpr int Limit = 8;

    QStringList Files() const;
    // Puts the file first (once), dropping the oldest beyond the limit.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();

private:
    void Store(const QStringList& files);
};

} // namespace ct380::pfd
