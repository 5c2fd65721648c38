// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

class QLocale;

namespace ct380 {

// Puts the library's translation for the locale's languages (its ui languages, in order) in
// place of the one put earlier; with none for them the library speaks English, its own texts.
// Needs the application object. Gives whether a translation was found.
bool InstallLibraryTranslation(const QLocale& locale);

// The translation of the default locale, which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// unless the host chose another: done once, when the first command class is asked for.
void InstallDefaultLibraryTranslation();

} // namespace ct380
