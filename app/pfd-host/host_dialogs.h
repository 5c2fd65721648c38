// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QDialog>

#include <functional>

namespace ct380::sim {
class SimHost;
}

namespace ct380::pfd {

// Shows one of the host's own dialogs and gives back its result code. The window runs it
// modally for the user; the tour takes its picture and cancels it instead.
using DialogRunner = std::function<int(QDialog& dialog)>;

// Puts Qt dialogs behind the sim host's case selection and error display: the case chooser
// answers with the cases the user picked (none when cancelled), the error display shows a
// message box with the detail behind "Show Details...".
void InstallHostDialogs(sim::SimHost& host, DialogRunner runner);

// Runs the dialog modally over the active window.
int ExecDialog(QDialog& dialog);

} // namespace ct380::pfd
