// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

namespace ct380::pfd {

// The tour: the window, offscreen, opens the diagram (the example when no file is given),
// pictures itself and its canvas (canvas.png), then starts every command on each
// representative selection of the diagram and pictures each dialog and popup they show. The
// pictures and index.md, which lists them with the selection and the command, go into
// `folder`. Needs the QApplication; gives the exit code: 0 once the index is written.
int RunTour(const QString& folder, const QString& file);

} // namespace ct380::pfd
