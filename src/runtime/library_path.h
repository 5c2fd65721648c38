// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace ct380 {

// Where the file that holds the library's code lives on disk: registration records it and
// the help pages sit beside it.
QString LibraryPath();

} // namespace ct380
