// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/check_box.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <QCheckBox>

namespace ct380 {
namespace {

// Presents a QCheckBox as a control with the values 0, 1 and 2. The state lives in the widget
// alone: Value and SetValue translate it, and one stateChanged handler raises Click for user and
// code alike.
constexpr ControlTraits kTraits{
    .hasFont = true, .hasForeColor = true, .hasTabStop = true, .hasHelpContextId = true};

// A click on a grayed box checks it, and the user never reaches the grayed state.
class TwoStateCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

} // namespace

CheckBox::CheckBox(const ControlSite& site)
    : Control(site, new TwoStateCheckBox(site.parent), kTraits)
{
    // Qt emits stateChanged only when the state really differs, so setting the value the box
    // already has raises no Click.
    QObject::connect(&Box(), &QCheckBox::stateChanged, Context(), [this] { Click.Raise(); });
}

QCheckBox& CheckBox::Box() const
{
    // The cast holds because the constructor gives Control a TwoStateCheckBox.
    return static_cast<QCheckBox&>(Widget());
}

QString CheckBox::Caption() const
{
    return Box().text();
}

void CheckBox::SetCaption(const QString& caption)
{
    Box().setText(caption);
    RefreshAccessibleName();
}

std::int16_t CheckBox::Value() const
{
    switch (Box().checkState()) {
    case Qt::Checked:
        return check_value::Checked;
    case Qt::PartiallyChecked:
        return check_value::Grayed;
    default:
        return check_value::Unchecked;
    }
}

void CheckBox::SetValue(std::int16_t value)
{
    switch (value) {
    case check_value::Unchecked:
        Box().setCheckState(Qt::Unchecked);
        break;
    case check_value::Checked:
        Box().setCheckState(Qt::Checked);
        break;
    case check_value::Grayed:
        Box().setCheckState(Qt::PartiallyChecked);
        break;
    default:
        // Nothing has touched the box on this path, so a refused value keeps the state and raises
        // no Click.
        RaiseError(error_number::InvalidPropertyValue);
    }
}

} // namespace ct380
