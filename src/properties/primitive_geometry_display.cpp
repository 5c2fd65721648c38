// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/primitive_geometry_display.h"

#include "kit/check_box.h"
#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/image_combo.h"
#include "kit/label.h"
#include "kit/picture_box.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"
#include "properties/annotation_proxy.h"
#include "properties/field_protocol.h"
#include "properties/frm_properties.h"
#include "properties/line_format.h"
#include "properties/primitive_geometry_table.h"
#include "properties/text_box_font.h"
#include "properties/text_box_layout.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "shared/category_messages.h"
#include "shared/colour_index.h"
#include "shared/default_categories.h"
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/text_edit.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/kit/ui_services.h>
#include <CT380DUDeveviduze/runtime/error_reporting.h>

namespace ct380 {
namespace {

// Where a geometry page stands inside picInfoAnnotation (twips).
constexpr double kGeometryFrameLeft = 0;
constexpr double kGeometryFrameTop = 780;

// The elliptical arc's page holds more fields, so the dialog grows for it.
constexpr double kEllipticalArcFormHeight = 6030;
constexpr double kEllipticalArcTabHeight = 4995;
constexpr double kEllipticalArcPageHeight = 4515;

// The text box's dialog is larger, with its buttons moved along.
constexpr double kTextBoxFormHeight = 6255;
constexpr double kTextBoxFormWidth = 7110;
constexpr double kTextBoxOkLeft = 3840;
constexpr double kTextBoxCancelLeft = 4920;
constexpr double kTextBoxHelpLeft = 6000;
constexpr double kTextBoxTabHeight = 5235;
constexpr double kTextBoxTabWidth = 6915;

// Borders as wide as an entry of the width list, within what a double keeps of a parsed text.
const QString kBorderTabKey = QStringLiteral("Border");
constexpr std::int32_t kFormatTabIndex = 2;

const QString kInfoAnnotation = QStringLiteral("picInfoAnnotation");

Ref<DrawingObject> EditedPrimitive(const frmProperties& form)
{
    return QueryInterface<DrawingObject>(const_cast<frmProperties&>(form).State().EditObject);
}

QString TypeCaption(std::int32_t type)
{
    const QString annotation = LoadResString(res::AnnotationTypeCaption) + QLatin1Char(' ');
    if (type == ObjectTypeArrow)
        return annotation + QStringLiteral("(Arrow)");
    if (type == ObjectTypeSymbol)
        return annotation + QStringLiteral("(Symbol)");
    if (const PrimitiveKind* kind = PrimitiveKindOf(type))
        return annotation + LoadResString(kind->captionId);
    return annotation + LoadResString(res::TextBoxTypeCaption);
}

QString Formatted(std::int32_t unitKind, double value)
{
    return Shared().OstraApplication->ActiveDrawing()->FormatUnit(unitKind, value);
}

QStringList GeometryFocusOrder(const PrimitiveKind& kind)
{
    QStringList order{QStringLiteral("cboCategory")};
    for (const GeometryValue& value : kind.values) {
        order << QString::fromLatin1(value.xField);
        if (value.yField)
            order << QString::fromLatin1(value.yField);
    }
    return order;
}

void ShowGeometryFrame(frmProperties& form, const PrimitiveKind& kind)
{
    auto& frame = form.Ctl<PictureBox>(QString::fromLatin1(kind.frame));
    frame.SetLeft(kGeometryFrameLeft);
    frame.SetTop(kGeometryFrameTop);
    frame.SetVisible(true);
    frame.SetEnabled(true);
}

void FillGeometry(frmProperties& form, const DrawingObject& object, const PrimitiveKind& kind)
{
    for (const GeometryValue& value : kind.values) {
        double x = 0;
        double y = 0;
        value.read(object, x, y);
        form.Ctl<TextBox>(QString::fromLatin1(value.xField)).SetText(Formatted(value.unitKind, x));
        if (value.yField)
            form.Ctl<TextBox>(QString::fromLatin1(value.yField))
                .SetText(Formatted(value.unitKind, y));
    }
}

// Lock values 0, 2 and 1 stand at list positions 0, 1 and 2; the size field is typed into
// only when the lock is not Auto.
void ShowLock(frmProperties& form, std::int32_t lock, const QString& list, const QString& size)
{
    auto& combo = form.Ctl<ComboBox>(list);
    if (lock == text_box_value::LockAuto) {
        combo.SetListIndex(0);
        SetFieldEnabled(form.Ctl<TextBox>(size), false);
    } else if (lock == text_box_value::LockAtLeast) {
        combo.SetListIndex(1);
    } else if (lock == text_box_value::LockExactly) {
        combo.SetListIndex(2);
    }
}

void SelectBorderStyle(ImageCombo& combo, const QString& style)
{
    auto& items = combo.ComboItems();
    if (style.isEmpty()) {
        if (items.Count() > 0)
            items.Item(1).SetSelected(true);
        return;
    }
    for (std::int32_t i = 1; i <= items.Count(); ++i) {
        if (items.Item(i).Key() == style) {
            items.Item(i).SetSelected(true);
            return;
        }
    }
}

std::int16_t FontStyleIndex(bool bold, bool italic)
{
    if (bold && italic)
        return 3;
    if (bold)
        return 1;
    return italic ? 2 : 0;
}

void SetupTextBox(frmProperties& form, DrawingObject& box)
{
    auto& tabs = form.Ctl<TabStrip>(QStringLiteral("tabMain"));
    tabs.Tabs().Remove(kFormatTabIndex);
    tabs.Tabs().Add(kFormatTabIndex, kBorderTabKey, LoadResString(res::FontBorderFillTabCaption));
    tabs.SetHeight(kTextBoxTabHeight);
    tabs.SetWidth(kTextBoxTabWidth);

    form.Ctl<Label>(QStringLiteral("lblInfoTextType")).SetCaption(TypeCaption(box.Type()));
    PopulateTextBoxCombos(form);
    PopulateCategories(form, form.Ctl<ComboBox>(QStringLiteral("cboTextCategory")),
                       GetAnnotationCategory(form, form.State().EditObject));

    double x = 0, y = 0, z = 0;
    box.GetOrigin(x, y, z);
    form.Ctl<TextBox>(QStringLiteral("txtTextOriginX")).SetText(Formatted(UnitKindDistance, x));
    form.Ctl<TextBox>(QStringLiteral("txtTextOriginY")).SetText(Formatted(UnitKindDistance, y));
    form.Ctl<TextBox>(QStringLiteral("txtTextAngle"))
        .SetText(Formatted(UnitKindAngle, box.RotationAngle()));
    form.Ctl<TextBox>(QStringLiteral("txtTextW")).SetText(Formatted(UnitKindDistance, box.Width()));
    ShowLock(form, box.WidthLock(), QStringLiteral("cboWidthLock"), QStringLiteral("txtTextW"));
    form.Ctl<TextBox>(QStringLiteral("txtTextH"))
        .SetText(Formatted(UnitKindDistance, box.Height()));
    ShowLock(form, box.HeightLock(), QStringLiteral("cboHeightLock"), QStringLiteral("txtTextH"));

    form.Ctl<ComboBox>(QStringLiteral("cboTextOrient")).SetListIndex(box.FlowOrientation());
    const std::int32_t units = box.Units();
    if (units == text_box_value::UnitsPaper)
        form.Ctl<ComboBox>(QStringLiteral("cboTextUnits")).SetListIndex(0);
    else if (units == text_box_value::UnitsWorld)
        form.Ctl<ComboBox>(QStringLiteral("cboTextUnits")).SetListIndex(1);
    form.Ctl<ComboBox>(QStringLiteral("cboTextFlow")).SetListIndex(box.FlowDirection());

    form.Ctl<TextBox>(QStringLiteral("txtMarginTop"))
        .SetText(Formatted(UnitKindDistance, box.TopMargin()));
    form.Ctl<TextBox>(QStringLiteral("txtMarginBottom"))
        .SetText(Formatted(UnitKindDistance, box.BottomMargin()));
    form.Ctl<TextBox>(QStringLiteral("txtMarginLeft"))
        .SetText(Formatted(UnitKindDistance, box.LeftMargin()));
    form.Ctl<TextBox>(QStringLiteral("txtMarginRight"))
        .SetText(Formatted(UnitKindDistance, box.RightMargin()));

    form.Ctl<ComboBox>(QStringLiteral("cboTextJustH")).SetListIndex(box.HorizontalJustification());
    form.Ctl<ComboBox>(QStringLiteral("cboTextJustV")).SetListIndex(box.VerticalJustification());
    form.Ctl<ComboBox>(QStringLiteral("cboTextAlignH"))
        .SetListIndex(box.Edit()->ParagraphAlignment());
    form.Ctl<ComboBox>(QStringLiteral("cboTextAlignV")).SetListIndex(box.TextBoxAlignment());

    SelectBorderStyle(form.Ctl<ImageCombo>(QStringLiteral("icboTextBorderStyle")),
                      box.BorderLineStyle());
    auto& borderColour = form.Ctl<ColourTool>(QStringLiteral("hvrTextBorderColor"));
    borderColour.SetSelectedIndex(ColourIndex(box.BorderLineColor()));
    SelectWidthEntry(form, form.Ctl<ComboBox>(QStringLiteral("cboBorderWidth")),
                     box.BorderLineWidth());

    form.Ctl<CheckBox>(QStringLiteral("chkTextShowBorder")).SetValue(box.Border() ? 1 : 0);
    FollowBorderCheck(form);

    form.Ctl<CheckBox>(QStringLiteral("chkTextBorderShadow")).SetValue(box.Shadow() ? 1 : 0);
    form.Ctl<TextBox>(QStringLiteral("txtTextShadowOffset"))
        .SetText(Formatted(UnitKindDistance, box.ShadowOffset()));
    FollowShadowCheck(form);

    form.Ctl<ColourTool>(QStringLiteral("hvrTextFillColor"))
        .SetSelectedIndex(ColourIndex(box.Fill() ? box.FillColor() : NoColour));

    const Ref<TextEdit> edit = box.Edit();
    edit->SetSelect(0, 1, text_select_unit::WholeText);
    form.Ctl<TextBox>(QStringLiteral("txtTextFontSize"))
        .SetText(Formatted(UnitKindDistance, edit->TextSize()));
    form.Ctl<CheckBox>(QStringLiteral("chkTextFontUnderline")).SetValue(edit->Underline() ? 1 : 0);
    form.Ctl<ComboBox>(QStringLiteral("cboTextFontStyle"))
        .SetListIndex(FontStyleIndex(edit->Bold(), edit->Italic()));
    form.Ctl<ComboBox>(QStringLiteral("cboTextFontName")).SetText(edit->Font());
    form.Ctl<ColourTool>(QStringLiteral("hvrTextFontColor"))
        .SetSelectedIndex(ColourIndex(box.Edit()->Color()));
}

} // namespace

void DisplayProperOstraInfoFrame(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisplayProperOstraInfoFrame"), [&] {
        const std::int32_t type = EditedPrimitive(form)->Type();
        if (type == ObjectTypeArrow || type == ObjectTypeSymbol) {
            form.ShowFrame(kInfoAnnotation);
            form.SetFocusOrder({QStringLiteral("cboCategory")});
        } else if (const PrimitiveKind* kind = PrimitiveKindOf(type)) {
            form.ShowFrame(kInfoAnnotation);
            ShowGeometryFrame(form, *kind);
            if (type == ObjectTypeEllipticalArc) {
                form.SetHeight(kEllipticalArcFormHeight);
                form.Ctl<TabStrip>(QStringLiteral("tabMain")).SetHeight(kEllipticalArcTabHeight);
                form.Ctl<PictureBox>(kInfoAnnotation).SetHeight(kEllipticalArcPageHeight);
            }
            form.SetFocusOrder(GeometryFocusOrder(*kind));
        } else if (type == ObjectTypeTextBox) {
            form.SetHeight(kTextBoxFormHeight);
            form.SetWidth(kTextBoxFormWidth);
            form.Ctl<CommandButton>(QStringLiteral("cmdOK")).SetLeft(kTextBoxOkLeft);
            form.Ctl<CommandButton>(QStringLiteral("cmdCancel")).SetLeft(kTextBoxCancelLeft);
            form.Ctl<CommandButton>(QStringLiteral("cmdHelp")).SetLeft(kTextBoxHelpLeft);
            form.ShowFrame(QStringLiteral("picInfoText"));
            form.SetFocusOrder(
                {"cboTextCategory", "txtTextOriginX", "txtTextOriginY", "cboWidthLock", "txtTextW",
                 "cboHeightLock", "txtTextH", "txtTextAngle", "cboTextOrient", "cboTextUnits",
                 "cboTextFlow", "cboTextJustH", "cboTextJustV", "cboTextAlignH", "cboTextAlignV",
                 "txtMarginTop", "txtMarginBottom", "txtMarginLeft", "txtMarginRight"});
        }
    });
}

void SetupOstraObjectDialog(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("SetupOstraObjectDialog"), [&] {
        const Ref<DrawingObject> object = EditedPrimitive(form);
        const std::int32_t type = object->Type();
        if (type == ObjectTypeTextBox) {
            SetupTextBox(form, *object);
            return;
        }
        const PrimitiveKind* kind = PrimitiveKindOf(type);
        if (!kind && type != ObjectTypeArrow && type != ObjectTypeSymbol)
            return;
        form.Ctl<Label>(QStringLiteral("lblType")).SetCaption(TypeCaption(type));
        PopulateCategories(form, form.Ctl<ComboBox>(QStringLiteral("cboCategory")),
                           GetAnnotationCategory(form, form.State().EditObject));
        if (kind)
            FillGeometry(form, *object, *kind);
        SetGraphicFormatSettings(form, form.State().EditObject);
    });
}

QString GetAnnotationCategory(frmProperties& /*form*/, const Ref<EngineObject>& object) noexcept
{
    TraceProcedure(QStringLiteral("GetAnnotationCategory"));
    QString category;
    IgnoreErrors([&] {
        const AnnotationProxyLookup lookup = FindAnnotationProxy(object);
        category = lookup.proxy ? lookup.proxy->Category()
                                : (lookup.isArrow ? QString() : DefaultCategoryName);
    });
    return category;
}

void PopulateCategories(frmProperties& /*form*/, ComboBox& combo, const QString& current) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("PopulateCategories"), [&] {
        QStringList categories;
        if (DefaultVisibleCategories(Shared().OstraApplication->ActiveDrawing(), categories) != 0) {
            Ui().MsgBox(DefaultsUnavailableMessage(), msg_box::OkOnly | msg_box::Critical,
                        CategoryFilterErrorTitle());
            return;
        }
        for (const QString& category : categories) {
            // Categories whose name starts with "_" are the host's own, never offered.
            if (!category.startsWith(QLatin1Char('_')))
                combo.AddItem(category);
        }
        if (!current.isEmpty()) {
            std::int16_t found = -1;
            for (std::int16_t i = 0; i < combo.ListCount() && found < 0; ++i) {
                if (combo.List(i) == current)
                    found = i;
            }
            if (found < 0) {
                combo.AddItem(current);
                found = combo.NewIndex();
            }
            combo.SetListIndex(found);
        }
        combo.SetSelStart(0);
        combo.SetSelLength(static_cast<std::int32_t>(combo.Text().size()));
    });
}

} // namespace ct380
