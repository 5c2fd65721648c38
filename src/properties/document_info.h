// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

namespace ct380 {

class frmProperties;

// The document's Information tab: its case can be changed there.

// Writes the chosen case to the document when it is not the document's case already; errors
// go to the caller, which reports them as its own.
void ApplyDocumentCase(frmProperties& form);
// The case button.
void ConnectDocumentInfoHandlers(frmProperties& form);

} // namespace ct380
