// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

namespace ct380 {

class frmProperties;

// The Window Size tab of the document.

// Fills the tab from the drawing's windows and the stored defaults. Its errors go to the
// caller, the start of the dialog.
void DisplayWindowSize(frmProperties& form);
// The save button.
void ConnectWindowSizeHandlers(frmProperties& form);

} // namespace ct380
