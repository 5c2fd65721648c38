// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class QLocale;

namespace ct380::pfd {

// Puts the program's own translation and Qt's (its standard buttons and dialogs) for the
// locale's languages in place, replacing those put earlier; English where there is none. The
// library's commands load the library's translation for the default locale themselves. Needs
// the application object.
void InstallTranslations(const QLocale& locale);

} // namespace ct380::pfd
