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

// Whether faceName names a family with a face that has TrueType outlines; its other faces may
// have other outlines (an OpenType family with CFF outlines installed beside its TrueType
// files). Any failure (a name too long for the engine's face-name field, a font list the
// system cannot give) is reported under ModulePrefix + "IsTrueTypeFont" and answers false.
bool IsTrueTypeFont(const QString& faceName) noexcept;

// Makes the process's Qt text in the family use its TrueType faces where it also has faces of
// other formats, which Qt might pick instead: the TrueType files are added once as application
// fonts. Nothing changes for a family with TrueType faces only, or none, or without a
// QGuiApplication. A failure is reported under ModulePrefix + "UseTrueTypeFaces".
void UseTrueTypeFaces(const QString& faceName) noexcept;

} // namespace ct380
