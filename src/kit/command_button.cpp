// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/command_button.h"

#include "kit/form.h"

#include <QPushButton>

namespace ct380 {

// Wraps a push button whose presses, by the user or by code, arrive as Click through the same Qt
// signal. SetDefault and SetCancel walk the form's controls and clear the flag on the other
// command buttons before setting it on this one, which keeps each role to a single button.
CommandButton::CommandButton(const ControlSite& site)
    : Control(
          site, new QPushButton(site.parent),
          {.hasFont = true, .hasForeColor = false, .hasTabStop = true, .hasHelpContextId = true})
{
    QObject::connect(&Button(), &QPushButton::clicked, Context(), [this] { Click.Raise(); });
}

QPushButton& CommandButton::Button() const
{
    return static_cast<QPushButton&>(Widget());
}

QString CommandButton::Caption() const
{
    return Button().text();
}

void CommandButton::SetCaption(const QString& caption)
{
    Button().setText(caption);
    RefreshAccessibleName();
}

// Setting True needs the form and raises error 91 once it has gone; setting False does not.
void CommandButton::SetDefault(bool isDefault)
{
    if (isDefault) {
        for (Control& control : Parent().Controls()) {
            // The nested call passes false and so skips this loop, which keeps the recursion one
            // level deep.
            if (auto* other = dynamic_cast<CommandButton*>(&control); other && other != this)
                other->SetDefault(false);
        }
    }
    default_ = isDefault;
    // Only for the look: Enter is handled by the form, since QDialog moves its default to
    // whichever button has the focus.
    Button().setDefault(isDefault);
}

void CommandButton::SetCancel(bool isCancel)
{
    if (isCancel) {
        for (Control& control : Parent().Controls()) {
            // The cancel role has no look on the widget, so writing the flag is enough.
            if (auto* other = dynamic_cast<CommandButton*>(&control); other && other != this)
                other->cancel_ = false;
        }
    }
    cancel_ = isCancel;
}

void CommandButton::SetValue(bool value)
{
    // Setting False does nothing.
    if (value)
        Press();
}

void CommandButton::Press()
{
    Button().click();
}

} // namespace ct380
