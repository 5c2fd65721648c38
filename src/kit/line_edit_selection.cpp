// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/line_edit_selection.h"

#include <QLineEdit>

#include <algorithm>

namespace ct380::line_edit_selection {

// Maps a start and a length onto QLineEdit's own cursor and selection, which hold all the state;
// SetStart has to come before SetLength, because moving the cursor drops the selection.
std::int32_t Start(const QLineEdit& edit)
{
    return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
}

void SetStart(QLineEdit& edit, std::int32_t start)
{
    edit.setCursorPosition(std::min<std::int32_t>(start, edit.text().size()));
}

std::int32_t Length(const QLineEdit& edit)
{
    return static_cast<std::int32_t>(edit.selectedText().size());
}

void SetLength(QLineEdit& edit, std::int32_t length)
{
    const std::int32_t start = Start(edit);
    // In a text of six characters with start 4, a length of 5 is cut to 2.
    const auto available = static_cast<std::int32_t>(edit.text().size()) - start;
    edit.setSelection(start, std::min(length, available));
}

} // namespace ct380::line_edit_selection
