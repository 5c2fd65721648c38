// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

namespace ct380 {

class frmProperties;

// The text box's layout lists on the Information tab.

// Clears and fills every list of the text-box tabs: the layout lists, then those of the font,
// border and fill tab.
void PopulateTextBoxCombos(frmProperties& form) noexcept;
// Adds the lock lists' enabling of the width and height boxes.
void ConnectTextBoxLayoutHandlers(frmProperties& form);

} // namespace ct380
