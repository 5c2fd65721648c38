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
#include "kit/option_button.h"
#include "kit/picture_box.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"

namespace ct380 {
namespace {

Control* AddControl(Form& form, const LayoutRow& row, Control* container)
{
    const QString name = QString::fromLatin1(row.name);
    switch (row.kind) {
    case ControlKind::Label:
        return form.Add<Label>(name, container, row.index);
    case ControlKind::TextBox:
        return form.Add<TextBox>(name, container, row.index);
    case ControlKind::ComboBox:
        return form.Add<ComboBox>(name, container, row.index);
    case ControlKind::ComboBoxList: {
        auto* combo = form.Add<ComboBox>(name, container, row.index);
        combo->SetStyle(ComboBoxStyle::DropdownList);
        return combo;
    }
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
    }
    return nullptr;
}

// Labels and captioned controls show the caption; text boxes and free combos start with it as
// their text.
void ApplyCaption(Control& control, const LayoutRow& row)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::Frame:
        control.SetCaption(caption);
        break;
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
        control.SetText(caption);
        break;
    case ControlKind::ComboBoxList:
    case ControlKind::PictureBox:
    case ControlKind::TabStrip:
    case ControlKind::ColourTool:
    case ControlKind::ImageCombo:
    case ControlKind::ImageList:
        break;
    }
}

void ApplyFlags(Control& control, std::uint32_t flags)
{
    using namespace layout_flag;
    if (flags & Hidden)
        control.SetVisible(false);
    if (flags & Disabled)
        control.SetEnabled(false);
    if (flags & ButtonFace)
        control.SetBackColor(ole_colour::ButtonFace);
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
    if (auto* option = dynamic_cast<OptionButton*>(&control); option && (flags & Selected))
        option->SetValue(true);
    if (auto* check = dynamic_cast<CheckBox*>(&control); check && (flags & Selected))
        check->SetValue(check_value::Checked);
}

} // namespace

void BuildLayout(Form& form, std::span<const LayoutRow> rows)
{
    for (const LayoutRow& row : rows) {
        Control* container = nullptr;
        if (row.container && *row.container)
            container = &form.Controls().Item(QString::fromLatin1(row.container));
        Control* control = AddControl(form, row, container);
        control->Move(row.place.left, row.place.top, row.place.width, row.place.height);
        ApplyCaption(*control, row);
        ApplyFlags(*control, row.flags);
    }
}

} // namespace ct380
