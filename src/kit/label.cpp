// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/label.h"

#include "kit/access_key.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QLabel>

namespace ct380 {
namespace {

// Shows a caption through a QLabel and lets it name a field. The caption is kept as given, with
// its access-key markers, and ShowCaption decides what the box displays: the whole text once
// LinkField has set a field, the stripped text until then. Alignment numbers are turned into Qt
// flags here, and a number outside the three known ones raises an error.
Qt::Alignment HorizontalAlignment(std::int16_t alignment)
{
    switch (alignment) {
    case label_alignment::LeftJustify:
        return Qt::AlignLeft;
    case label_alignment::RightJustify:
        return Qt::AlignRight;
    case label_alignment::Center:
        return Qt::AlignHCenter;
    default:
        RaiseError(error_number::InvalidPropertyValue);
    }
}

} // namespace

// A label has no field yet, so it shows its caption without the access-key markers.
Label::Label(const ControlSite& site, const QString& caption)
    : Control(
          site, new QLabel(StripAccessKeys(caption), site.parent),
          {.hasFont = true, .hasForeColor = true, .hasTabStop = false, .hasHelpContextId = false}),
      caption_(caption)
{
    // QLabel would otherwise guess the format, and a caption that looks like markup would be shown
    // as rich text.
    Box().setTextFormat(Qt::PlainText);
    Box().setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QLabel& Label::Box() const
{
    return static_cast<QLabel&>(Widget());
}

void Label::SetCaption(const QString& caption)
{
    caption_ = caption;
    ShowCaption();
    RefreshAccessibleName();
    // The field takes its accessible name from this caption, so it has to follow the change.
    if (field_)
        field_->RefreshAccessibleName();
}

// Without a buddy QLabel would show the access-key marker itself.
void Label::ShowCaption()
{
    Box().setText(field_ ? caption_ : StripAccessKeys(caption_));
    if (autoSize_)
        Box().adjustSize();
}

void Label::SetAlignment(std::int16_t alignment)
{
    // An invalid number raises before the box or the stored value changes.
    Box().setAlignment(HorizontalAlignment(alignment) | Qt::AlignTop);
    alignment_ = alignment;
}

bool Label::WordWrap() const
{
    return Box().wordWrap();
}

void Label::SetWordWrap(bool wordWrap)
{
    Box().setWordWrap(wordWrap);
}

void Label::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Turning it off leaves the label at its present size.
    if (autoSize_)
        Box().adjustSize();
}

void Label::LinkField(Control& field)
{
    // Set before ShowCaption, which reads it to decide whether the markers stay in the text.
    field_ = &field;
    Box().setBuddy(&field.Widget());
    ShowCaption();
}

bool Label::FilterWidgetEvent(QEvent& event)
{
    RaiseClickOnRelease(event);
    return false;
}

} // namespace ct380
