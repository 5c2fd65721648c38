// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

namespace ct380 {

class Form;

// F1 on a form: the application help file at the help context id of the control with the
// focus, or at its contents when that control has none. Nothing without an application help
// file.
void ShowContextHelpFor(Form& form) noexcept;

} // namespace ct380
