// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QImage>
#include <QString>

namespace ct380::pfd {

// A picture file of a smart frame, decoded, or why it could not be.
struct PictureFile {
    QImage image;
    // Empty when the image was read.
    QString failure;
};

// Pictures larger than this are not read: a frame shows a picture, not a disk image.
inline constexpr qint64 PictureFileLimit = qint64(64) * 1024 * 1024;

// Reads the picture without ever waiting on the file: it is opened without blocking and read
// only if it is a regular file no larger than `limit`, so a link naming a pipe, a terminal or
// a device (a FIFO, /dev/stdin, /proc/self/fd/0) fails at once instead of stopping the caller.
PictureFile ReadPictureFile(const QString& path, qint64 limit = PictureFileLimit);

} // namespace ct380::pfd
