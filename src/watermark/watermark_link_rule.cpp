// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "watermark/watermark_link_rule.h"

#include <QDir>

namespace ct380 {

bool IsLinkableWatermarkPath(const QString& path)
{
    const QString head = path.left(2);
    // Only the lower-case forms are addresses; "HTTP..." fails the tests below instead.
    if (head == QLatin1String("ht") || head == QLatin1String("ft"))
        return false;
    if (head == QLatin1String("\\\\") || (path.size() >= 2 && path[1] == QLatin1Char(':')))
        return true;
    // Qt takes ":/..." for a resource name, which is no file of the machine.
    return QDir::isAbsolutePath(path) && !path.startsWith(QLatin1Char(':'));
}

} // namespace ct380
