// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/text_box.h"

#include "kit/line_edit_selection.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QLineEdit>

#include <algorithm>

namespace ct380 {
namespace {
// QLineEdit's own limit, which stands for "no limit".
constexpr int kUnlimitedLength = 32767;
} // namespace

// Wraps one QLineEdit, which holds the text, selection and read-only state, so the getters read
// them live and only the length limit is also kept here. The connection made in this constructor
// turns each textChanged, from typing or from code, into Change.
TextBox::TextBox(const ControlSite& site, const QString& text)
    : Control(site, new QLineEdit(text, site.parent), EntryFieldTraits)
{
    QObject::connect(&Edit(), &QLineEdit::textChanged, Context(), [this] { Change.Raise(); });
}

QLineEdit& TextBox::Edit() const
{
    return static_cast<QLineEdit&>(Widget());
}

QString TextBox::Text() const
{
    return Edit().text();
}

void TextBox::SetText(const QString& text)
{
    // Returning early for equal text also keeps the cursor, selection and undo history, which
    // QLineEdit::setText would reset.
    if (text == Edit().text())
        return;
    Edit().setText(text);
    RequestFit();
}

std::int32_t TextBox::SelStart() const
{
    return line_edit_selection::Start(Edit());
}

void TextBox::SetSelStart(std::int32_t start)
{
    if (start < 0)
        RaiseError(error_number::InvalidPropertyValue);
    line_edit_selection::SetStart(Edit(), start);
}

std::int32_t TextBox::SelLength() const
{
    return line_edit_selection::Length(Edit());
}

void TextBox::SetSelLength(std::int32_t length)
{
    if (length < 0)
        RaiseError(error_number::InvalidPropertyValue);
    line_edit_selection::SetLength(Edit(), length);
}

QString TextBox::SelText() const
{
    return Edit().selectedText();
}

void TextBox::SetSelText(const QString& text)
{
    // Replaces the selected text, or inserts at the cursor when nothing is selected.
    Edit().insert(text);
}

bool TextBox::Locked() const
{
    return Edit().isReadOnly();
}

void TextBox::SetLocked(bool locked)
{
    Edit().setReadOnly(locked);
}

void TextBox::SetMaxLength(std::int32_t maxLength)
{
    if (maxLength < 0)
        RaiseError(error_number::InvalidPropertyValue);
    // Both 0 and 40000 give the edit 32767, while maxLength_ keeps the number as passed, so
    // MaxLength still returns 0 or 40000.
    Edit().setMaxLength(maxLength == 0 ? kUnlimitedLength : std::min(maxLength, kUnlimitedLength));
    maxLength_ = maxLength;
}

} // namespace ct380
