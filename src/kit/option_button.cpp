// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/option_button.h"

#include <QRadioButton>

namespace ct380 {
namespace {
constexpr ControlTraits kTraits{
    .hasFont = true, .hasForeColor = true, .hasTabStop = true, .hasHelpContextId = true};
} // namespace

OptionButton::OptionButton(const ControlSite& site)
    : Control(site, new QRadioButton(site.parent), kTraits)
{
    // Qt groups the radio buttons of one parent widget, which is the container.
    QObject::connect(&Button(), &QRadioButton::toggled, Context(), [this](bool checked) {
        if (checked)
            Click.Raise();
    });
}

QRadioButton& OptionButton::Button() const
{
    return static_cast<QRadioButton&>(Widget());
}

QString OptionButton::Caption() const
{
    return Button().text();
}

void OptionButton::SetCaption(const QString& caption)
{
    Button().setText(caption);
    RefreshAccessibleName();
}

bool OptionButton::Value() const
{
    return Button().isChecked();
}

void OptionButton::SetValue(bool value)
{
    if (value) {
        Button().setChecked(true);
        return;
    }
    // Qt refuses to clear the checked button of an exclusive group; code may leave a group
    // with none set.
    Button().setAutoExclusive(false);
    Button().setChecked(false);
    Button().setAutoExclusive(true);
}

} // namespace ct380
