// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace ct380::pfd {

// Pictures of smart frames, decoded once per file. A name that is not absolute is looked up
// beside the open diagram file first. A link that cannot be read is reported once, naming the
// link and why, and gives a null image from then on; reading never waits on the file.
class PictureCache {
public:
    void SetBaseFolder(const QString& folder);
    // A null image when the file is missing or is no picture.
    const QImage& Picture(const QString& path);

private:
    QString baseFolder_;
    QHash<QString, QImage> pictures_;
};

} // namespace ct380::pfd
