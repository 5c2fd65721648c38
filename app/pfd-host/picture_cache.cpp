/*
 * Loads images on first request and keeps them under the path as asked for, failed loads included,
 * so a missing file is not tried again until the folder changes.
 */
#include "pfd-host/picture_cache.h"

#include <QDir>
#include <QFileInfo>

namespace ct380::pfd {

void PictureCache::SetBaseFolder(const QString& folder)
{
    if (folder == baseFolder_)
        return;
    baseFolder_ = folder;
    // The same relative name may mean another file in the new folder. References that Picture
    // returned end here.
    pictures_.clear();
}

const QImage& PictureCache::Picture(const QString& path)
{
    const auto found = pictures_.constFind(path);
    if (found != pictures_.constEnd())
        return *found;
    QString file = path;
    if (QFileInfo(path).isRelative() && !baseFolder_.isEmpty()) {
        const QString beside = QDir(baseFolder_).filePath(path);
        if (QFileInfo::exists(beside))
            file = beside;
    }
    return *pictures_.insert(path, QImage(file));
}

} // namespace ct380::pfd
