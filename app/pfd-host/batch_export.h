// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

namespace ct380::pfd {

// pfd-host --export OUT FILE: opens the diagram file in a sim host of its own and writes its
// active sheet to OUT, with no window. Every problem goes to standard error, one line each.
// The exit code is 0 when OUT was written, 1 when it was not.
int RunBatchExport(const QString& diagramFile, const QString& out, const QString& resolution);

} // namespace ct380::pfd
