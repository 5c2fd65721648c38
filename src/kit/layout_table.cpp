// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/layout_table.h"

#include "kit/check_box.h"
#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/form.h"
#include "kit/frame.h"
#include "kit/image_combo.h"
#include "kit/image_list.h"
#include "kit/label.h"
#include "kit/list_view.h"
#include "kit/option_button.h"
#include "kit/picture_box.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"

#include <QCoreApplication>

#include <cstring>

namespace ct380 {
namespace {

// Captions are marked for Qt Linguist in the layout tables under this context.
QString Caption(const LayoutRow& row)
{
    // Without a translation for the caption, translate returns the caption itself.
    return QCoreApplication::translate("Layout", row.caption);
}

// Only builds the control and puts it in its container, or on the form itself when container is
// null. Place, caption and flags are applied afterwards by LayoutBuilder::Add.
Control* AddControl(Form& form, const LayoutRow& row, Control* container)
{
    const QString name = QString::fromLatin1(row.name);
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // added later and not handled here.
    switch (row.kind) {
    // A label starts with its caption, a box with its text and a list-only combo without the
    // edit field of a free one, rather than being given them after it is built.
    case ControlKind::Label:
        return form.Add<Label>(name, container, row.index, Caption(row));
    case ControlKind::TextBox:
        return form.Add<TextBox>(name, container, row.index, Caption(row));
    case ControlKind::ComboBox:
        return form.Add<ComboBox>(name, container, row.index);
    case ControlKind::ComboBoxList:
        // The same class as the free combo in another style, so flags meant for a ComboBox reach
        // both kinds.
        return form.Add<ComboBox>(name, container, row.index, ComboBoxStyle::DropdownList);
    case ControlKind::CheckBox:
        return form.Add<CheckBox>(name, container, row.index);
    case ControlKind::OptionButton:
        return form.Add<OptionButton>(name, container, row.index);
    case ControlKind::CommandButton:
        return form.Add<CommandButton>(name, container, row.index);
    case ControlKind::Frame:
        return form.Add<Frame>(name, container, row.index);
    case ControlKind::PictureBox: {
        auto* box = form.Add<PictureBox>(name, container, row.index);
        // The row has no say in this: each picture box built from a table starts without a border.
        box->SetBorderStyle(picture_border::None);
        return box;
    }
    case ControlKind::TabStrip:
        return form.Add<TabStrip>(name, container, row.index);
    case ControlKind::ColourTool:
        return form.Add<ColourTool>(name, container, row.index);
    case ControlKind::ImageCombo:
        return form.Add<ImageCombo>(name, container, row.index);
    case ControlKind::ImageList:
        return form.Add<ImageList>(name, container, row.index);
    case ControlKind::ListView:
        return form.Add<ListView>(name, container, row.index);
    }
    return nullptr;
}

// Captioned controls show the caption; free combos start with it as their text. Labels and
// text boxes were built with it.
void ApplyCaption(Control& control, const LayoutRow& row)
{
    const QString caption = Caption(row);
    switch (row.kind) {
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::Frame:
        control.SetCaption(caption);
        break;
    case ControlKind::ComboBox:
        // Only the free combo takes its caption as text. A list-only combo has no edit field to
        // hold text that is not one of its items.
        control.SetText(caption);
        break;
    // Apart from labels and text boxes, the kinds listed here ignore the row's caption, so writing
    // one in the table has no effect.
    case ControlKind::Label:
    case ControlKind::TextBox:
    case ControlKind::ComboBoxList:
    case ControlKind::PictureBox:
    case ControlKind::TabStrip:
    case ControlKind::ColourTool:
    case ControlKind::ImageCombo:
    case ControlKind::ImageList:
    case ControlKind::ListView:
        break;
    }
}

// Each flag is tested on its own, so a row may combine several. The first three suit any control;
// the others act only on the type they belong to and are passed over on the rest, where the cast
// gives null.
void ApplyFlags(Control& control, std::uint32_t flags)
{
    using namespace layout_flag;
    if (flags & Hidden)
        control.SetVisible(false);
    if (flags & Disabled)
        control.SetEnabled(false);
    if (flags & ButtonFace)
        control.SetBackColor(ole_colour::ButtonFace);
    // The row's kind is not passed in, so the control itself is asked for its type.
    if (auto* button = dynamic_cast<CommandButton*>(&control)) {
        if (flags & DefaultButton)
            button->SetDefault(true);
        if (flags & CancelButton)
            button->SetCancel(true);
    }
    if (auto* combo = dynamic_cast<ComboBox*>(&control); combo && (flags & Sorted))
        combo->SetSorted(true);
    if (auto* box = dynamic_cast<TextBox*>(&control); box && (flags & Locked))
        box->SetLocked(true);
    if (auto* picture = dynamic_cast<PictureBox*>(&control); picture && (flags & DockBottom))
        picture->SetAlign(picture_align::Bottom);
    // Selected serves two types: it sets an option button to true and a check box to Checked.
    if (auto* option = dynamic_cast<OptionButton*>(&control); option && (flags & Selected))
        option->SetValue(true);
    if (auto* check = dynamic_cast<CheckBox*>(&control); check && (flags & Selected))
        check->SetValue(check_value::Checked);
}

} // namespace

// Builds one row's control, places it, then applies its caption and flags. A container is looked
// up by name among the form's controls, so its own row has to come before the rows inside it.
Control& LayoutBuilder::Add(const LayoutRow& row)
{
    // Rows come in runs of one container: it is looked up once per run.
    const bool inContainer = row.container && *row.container;
    // A null or empty container name puts the control on the form itself. The remembered container
    // is dropped as well, so rows in A, A, none, A look A up twice: at the first row and at the
    // last.
    if (!inContainer) {
        container_ = nullptr;
        containerName_ = nullptr;
    } else if (!containerName_ || std::strcmp(containerName_, row.container) != 0) {
        // Names are compared by their text, since equal names in different rows need not share an
        // address.
        container_ = &form_.Controls().Item(QString::fromLatin1(row.container));
        // Keeps the row's pointer, not a copy, so the name must stay alive until the builder has
        // handled its following rows.
        containerName_ = row.container;
    }
    Control* control = AddControl(form_, row, container_);
    // Placed explicitly because the constructors are given no position or size.
    control->Move(row.place.left, row.place.top, row.place.width, row.place.height);
    ApplyCaption(*control, row);
    ApplyFlags(*control, row.flags);
    return *control;
}

// Builds the rows in table order with one builder, so the remembered container carries over from
// row to row. The order matters beyond containers: a label names the field created just after it,
// so moving rows can change which field a caption belongs to.
void BuildLayout(Form& form, std::span<const LayoutRow> rows)
{
    LayoutBuilder builder(form);
    for (const LayoutRow& row : rows)
        builder.Add(row);
}

} // namespace ct380
