// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>

class QLineEdit;

// The selection of an edit field as SelStart and SelLength give it: without a selection the
// start is the cursor and the length 0. The callers check that what they are given is not
// negative.
namespace ct380::line_edit_selection {

std::int32_t Start(const QLineEdit& edit);
// Moves the cursor there, or to the end of the text when start is beyond it; nothing stays
// selected.
void SetStart(QLineEdit& edit, std::int32_t start);
std::int32_t Length(const QLineEdit& edit);
// Selects from the start on, as far as the text goes.
void SetLength(QLineEdit& edit, std::int32_t length);

} // namespace ct380::line_edit_selection
