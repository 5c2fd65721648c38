// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "resources/bitmap_resources.h"

#include "resources/picture_resource_p.h"
#include "resources/svg_icon_engine_p.h"

#include <QHash>

namespace ct380 {

// Builds an icon from its picture data on first request and then serves it from a cache keyed by
// the upper-cased name.
QIcon LoadBitmapResource(const QString& name)
{
    static QHash<QString, QIcon> loaded;
    const QString key = name.toUpper();
    if (const auto found = loaded.constFind(key); found != loaded.constEnd())
        return *found;
    // The icon takes ownership of the engine, so nothing here deletes it.
    QIcon icon(new SvgIconEngine(ReadPictureResource(QStringLiteral(":/pictures/"), name)));
    if (icon.isNull())
        RaiseNoSuchPicture(name);
    loaded.insert(key, icon);
    return icon;
}

} // namespace ct380
