// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/control_font.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <QFont>
#include <QWidget>

namespace ct380 {

// Offers a control's font as separate properties, read from and written to its widget, with no
// copy of the font kept here. Each setter hands a small change to Modify, which takes the widget's
// current font, alters that one attribute and sets the whole font back, so the other attributes
// survive.
template <class Change> void ControlFont::Modify(Change change)
{
    QFont font = widget_.font();
    change(font);
    widget_.setFont(font);
}

QString ControlFont::Name() const
{
    return widget_.font().family();
}

void ControlFont::SetName(const QString& name)
{
    Modify([&](QFont& font) { font.setFamily(name); });
}

double ControlFont::Size() const
{
    // Qt gives -1 here when the font's size was set in pixels.
    return widget_.font().pointSizeF();
}

void ControlFont::SetSize(double points)
{
    // Negated so that NaN, which fails every comparison, is refused along with zero and negative
    // sizes.
    if (!(points > 0))
        RaiseError(error_number::InvalidPropertyValue);
    Modify([&](QFont& font) { font.setPointSizeF(points); });
}

bool ControlFont::Bold() const
{
    return widget_.font().bold();
}

void ControlFont::SetBold(bool bold)
{
    Modify([&](QFont& font) { font.setBold(bold); });
}

bool ControlFont::Italic() const
{
    return widget_.font().italic();
}

void ControlFont::SetItalic(bool italic)
{
    Modify([&](QFont& font) { font.setItalic(italic); });
}

bool ControlFont::Underline() const
{
    return widget_.font().underline();
}

void ControlFont::SetUnderline(bool underline)
{
    Modify([&](QFont& font) { font.setUnderline(underline); });
}

bool ControlFont::Strikethrough() const
{
    return widget_.font().strikeOut();
}

void ControlFont::SetStrikethrough(bool strikethrough)
{
    Modify([&](QFont& font) { font.setStrikeOut(strikethrough); });
}

} // namespace ct380
