// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

namespace ct380 {

class Controls;

// On a system whose default locale is Japanese, gives every control's font the Shift-JIS
// character set; elsewhere touches nothing. Controls without a font are skipped and no error
// comes out.
void SetControlsCharset(Controls& controls) noexcept;

} // namespace ct380
