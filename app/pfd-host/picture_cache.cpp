// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/picture_cache.h"

#include "pfd-host/picture_file.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/error_numbers.h>
#include <CT380DUDeveviduze/runtime/error_reporting.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ct380::pfd {

// Pictures are read on first request and kept under the path as the caller wrote it, not the file
// it led to. The same relative path can mean another file once the folder changes, so a new folder
// empties the cache, while setting the same one keeps it.
void PictureCache::SetBaseFolder(const QString& folder)
{
    if (folder == baseFolder_)
        return;
    baseFolder_ = folder;
    pictures_.clear();
}

const QImage& PictureCache::Picture(const QString& path)
{
    const auto found = pictures_.constFind(path);
    if (found != pictures_.constEnd())
        return *found;
    QString file = path;
    // When nothing lies beside the diagram, the path is tried as given.
    if (QFileInfo(path).isRelative() && !baseFolder_.isEmpty()) {
        const QString beside = QDir(baseFolder_).filePath(path);
        if (QFileInfo::exists(beside))
            file = beside;
    }
    PictureFile read = ReadPictureFile(file);
    if (!read.failure.isEmpty()) {
        ReportError(ComError(error_number::PathFileAccess,
                             QCoreApplication::translate("PictureCache",
                                                         "The picture \"%1\" cannot be shown: %2.")
                                 .arg(QDir::toNativeSeparators(path), read.failure),
                             QStringLiteral("pfd-host")),
                    QStringLiteral("pfd-host:Picture"));
    }
    // Failures are stored too, so they are not read or reported again. The reference points into
    // the hash: don't hold it across another Picture or SetBaseFolder call.
    return *pictures_.insert(path, std::move(read.image));
}

} // namespace ct380::pfd
