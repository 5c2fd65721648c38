// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace ct380 {

// A value name or a part of a key path as the settings stores compare it: case folded.
QString FoldName(const QString& name);
// Key path as the settings stores compare it: trimmed of separators, case folded.
QString FoldKeyPath(const QString& path);

} // namespace ct380
