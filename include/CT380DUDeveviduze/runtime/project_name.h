// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace ct380 {

/// The library's project name: first part of every ProgID and the default window title.
inline constexpr char16_t ProjectName[] = u"CT380DUDeveviduze";

/// A ProgID of one of the library's own classes, joined the way the library names them.
inline QString OwnProgId(const QString& classSuffix)
{
    return QStringLiteral("CT380") + classSuffix;
}

} // namespace ct380
