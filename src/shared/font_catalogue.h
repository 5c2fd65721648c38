// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace ct380 {

// The system's screen fonts: every family name fontconfig knows, each once, sorted ignoring
// case. fontconfig is asked once per process; the answer is kept for the process's life.
// Empty when the system cannot give its font list.
const QStringList& ScreenFontNames();

// Whether faceName names a family whose fonts all have TrueType outlines. Any failure (a
// name too long for the engine's face-name field, a font list the system cannot give) is
// reported under ModulePrefix + "IsTrueTypeFont" and answers false.
bool IsTrueTypeFont(const QString& faceName) noexcept;

} // namespace ct380
