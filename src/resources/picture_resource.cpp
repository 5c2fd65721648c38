// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "resources/picture_resource_p.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <QFile>

#include <algorithm>

namespace ct380 {
namespace {

// Resource names are letters, digits and underscores; anything else could reach beyond the
// folder of the resources.
bool IsResourceName(const QString& name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_');
    });
}

} // namespace

void RaiseNoSuchPicture(const QString& name)
{
    RaiseError(error_number::ResourceNotFound, name);
}

QByteArray ReadPictureResource(const QString& folder, const QString& name)
{
    const QString key = name.toUpper();
    if (!IsResourceName(key))
        RaiseNoSuchPicture(name);
    QFile file(folder + key);
    if (!file.open(QIODevice::ReadOnly))
        RaiseNoSuchPicture(name);
    return file.readAll();
}

} // namespace ct380
