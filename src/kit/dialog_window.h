// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

class QDialog;

namespace ct380 {

// A dialog window of fixed size, with a title bar and a close box but no minimise or maximise
// box. Call once the dialog has its final size.
void MakeFixedDialog(QDialog& dialog);

// Before showing: centres the dialog over the window that is active now, its owner, and keeps
// it with that window (so the task bar does not list it); over the screen when no window is
// active.
void CentreOnOwner(QDialog& dialog);

// Moves the dialog, title bar and frame included, inside the available area of its screen; a
// dialog larger than that area keeps its top left corner on it.
void KeepOnScreen(QDialog& dialog);

} // namespace ct380
