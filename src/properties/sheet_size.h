// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>

namespace ct380 {

class frmProperties;

// The Sheet Size tab of the document.

void PopulateSheetSizes(frmProperties& form) noexcept;
// mode 0 standard size, 1 custom size.
void EnableSheetSizeFields(frmProperties& form, std::int16_t mode) noexcept;
void DisableAllSheetSizeFields(frmProperties& form) noexcept;
void ApplySheetSizeSettings(frmProperties& form) noexcept;
// The option buttons' switching between standard and custom size.
void ConnectSheetSizeHandlers(frmProperties& form);

} // namespace ct380
