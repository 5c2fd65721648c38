// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

namespace ct380 {

class frmProperties;

// The Information tab of a represented engineering object, and the object-mode setup.

// Lays out the information page for the represented object (or the primitive).
void DisplayProperInfoFrame(frmProperties& form) noexcept;
// Adds the Format tab, shows the information page and fills it.
void SetupObjectDialog(frmProperties& form) noexcept;
// Writes the information page back.
void ApplyInfoSettings(frmProperties& form) noexcept;
// The other-diagram link of a sheet connector.
void ConnectRepresentedObjectHandlers(frmProperties& form);

} // namespace ct380
