// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/access_key.h"

namespace ct380 {

QString StripAccessKeys(const QString& caption)
{
    const QChar marker = QLatin1Char('&');
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping the marker copies the next character unexamined, so "&&&A" gives "&A". A marker
        // at the very end has nothing to mark and is kept.
        if (caption[i] == marker && i + 1 < caption.size())
            ++i;
        plain.append(caption[i]);
    }
    return plain;
}

} // namespace ct380
