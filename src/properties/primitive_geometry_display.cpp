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
#include "kit/ui_services.h"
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
#include "runtime/report_errors.h"
#include "shared/category_messages.h"
#include "shared/colour_index.h"
#include "shared/default_categories.h"
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/text_edit.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>

namespace ct380 {
namespace {

// Where a geometry page stands inside picInfoAnnotation (twips).
constexpr double kGeometryFrameLeft = 0;
// At 1440 twips to the inch, 780 puts the frame a little over half an inch below the top of
// picInfoAnnotation.
constexpr double kGeometryFrameTop = 780;

// The elliptical arc's page holds more fields, so the dialog grows for it.
constexpr double kEllipticalArcFormHeight = 6030;
// Form, tab strip and page nest inside each other, so the three heights change together: 6030
// leaves 1035 around the tab strip, and 4995 leaves 480 around the page.
constexpr double kEllipticalArcTabHeight = 4995;
constexpr double kEllipticalArcPageHeight = 4515;

// The text box's dialog is larger, with its buttons moved along.
constexpr double kTextBoxFormHeight = 6255;
constexpr double kTextBoxFormWidth = 7110;
// The buttons stand 1080 twips apart (3840, 4920, 6000); moving one means moving the others to
// keep the row even.
constexpr double kTextBoxOkLeft = 3840;
constexpr double kTextBoxCancelLeft = 4920;
constexpr double kTextBoxHelpLeft = 6000;
// The tab strip's size is applied in SetupTextBox, while the form's size and the buttons are set
// in DisplayProperOstraInfoFrame; a change of dialog size touches both.
constexpr double kTextBoxTabHeight = 5235;
constexpr double kTextBoxTabWidth = 6915;

// Borders as wide as an entry of the width list, within what a double keeps of a parsed text.
constexpr std::int32_t kFormatTabIndex = 2;

// The const_cast only serves to reach State() through a const form; nothing in the state is
// changed here.
Ref<DrawingObject> EditedPrimitive(const frmProperties& form)
{
    return QueryInterface<DrawingObject>(const_cast<frmProperties&>(form).State().EditObject);
}

// Every type that is neither arrow, symbol nor in the primitive table ends up with the text box
// caption, so callers sort out unsupported types beforehand.
QString TypeCaption(const PropertiesPages& pages, std::int32_t type)
{
    const QString annotation = LoadResString(res::AnnotationTypeCaption) + QLatin1Char(' ');
    if (type == ObjectTypeArrow)
        return annotation + QStringLiteral("(Arrow)");
    if (type == ObjectTypeSymbol)
        return annotation + QStringLiteral("(Symbol)");
    if (const auto kind = PrimitiveKindOf(pages, type))
        return annotation + LoadResString(kind->captionId);
    return annotation + LoadResString(res::TextBoxTypeCaption);
}

// Category comes first, then the fields in table order with x before y, so the row order in the
// primitive table is also the tab order. A circle gives category, centre x, centre y, radius.
std::vector<Control*> GeometryFocusOrder(const frmProperties& form, const PrimitiveKind& kind)
{
    std::vector<Control*> order{&form.Pages().infoAnnotation.cboCategory};
    for (const GeometryValue& value : kind.values) {
        order.push_back(value.xField);
        if (value.yField)
            order.push_back(value.yField);
    }
    return order;
}

// Places and shows the frame of the given kind only; frames of other kinds are left as they are.
void ShowGeometryFrame(frmProperties& form, const PrimitiveKind& kind)
{
    PictureBox& frame = *kind.frame;
    frame.SetLeft(kGeometryFrameLeft);
    frame.SetTop(kGeometryFrameTop);
    frame.SetVisible(true);
    frame.SetEnabled(true);
}

// Each row's reader fetches the value and ShowUnitValue puts it in the field using the row's unit
// kind. Single-value readers leave y at 0, and without a yField it is not shown.
void FillGeometry(frmProperties& form, const DrawingObject& object, const PrimitiveKind& kind)
{
    for (const GeometryValue& value : kind.values) {
        double x = 0;
        double y = 0;
        value.read(object, x, y);
        ShowUnitValue(form.State(), *value.xField, value.unitKind, x);
        if (value.yField)
            ShowUnitValue(form.State(), *value.yField, value.unitKind, y);
    }
}

// Lock values 0, 2 and 1 stand at list positions 0, 1 and 2; the size field is typed into
// only when the lock is not Auto.
void ShowLock(std::int32_t lock, ComboBox& combo, TextBox& size)
{
    // Only this branch touches the size field; the other locks leave its enabled state as it was.
    // A lock value outside the three changes neither control.
    if (lock == text_box_value::LockAuto) {
        combo.SetListIndex(0);
        SetFieldEnabled(size, false);
    } else if (lock == text_box_value::LockAtLeast) {
        combo.SetListIndex(1);
    } else if (lock == text_box_value::LockExactly) {
        combo.SetListIndex(2);
    }
}

// Item keys hold the style names. A name that matches no key leaves the current selection alone.
void SelectBorderStyle(ImageCombo& combo, const QString& style)
{
    auto& items = combo.ComboItems();
    if (style.isEmpty()) {
        // The collection counts from 1, and an empty one has no first item to select.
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

// Bold counts 1 and italic 2, so the list must be ordered plain, bold, italic, bold italic (0 to
// 3).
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
    const InfoTextPage& text = form.Pages().infoText;
    const TextFontBorderFillPage& font = form.Pages().textFontBorderFill;
    auto& tabs = form.Pages().dialog.tabMain;
    // The Border tab takes the index that the Format tab gives up, so the removal has to come
    // first.
    tabs.Tabs().Remove(kFormatTabIndex);
    form.AddTab(kFormatTabIndex, PropertiesTabKey::Border);
    tabs.SetHeight(kTextBoxTabHeight);
    tabs.SetWidth(kTextBoxTabWidth);

    text.lblInfoTextType.SetCaption(TypeCaption(form.Pages(), box.Type()));
    // The combos are filled before any list position is set further down, since a position needs
    // an entry to point at.
    PopulateTextBoxCombos(form);
    PopulateCategories(form, text.cboTextCategory,
                       GetAnnotationCategory(form, form.State().EditObject));

    // GetOrigin delivers three coordinates, but the page shows only x and y; z is dropped.
    double x = 0, y = 0, z = 0;
    box.GetOrigin(x, y, z);
    ShowUnitValue(form.State(), text.txtTextOriginX, UnitKindDistance, x);
    ShowUnitValue(form.State(), text.txtTextOriginY, UnitKindDistance, y);
    ShowUnitValue(form.State(), text.txtTextAngle, UnitKindAngle, box.RotationAngle());
    ShowUnitValue(form.State(), text.txtTextW, UnitKindDistance, box.Width());
    // Follows the width's display, so that under an Auto lock the field shows the current width
    // and is then disabled.
    ShowLock(box.WidthLock(), text.cboWidthLock, text.txtTextW);
    ShowUnitValue(form.State(), text.txtTextH, UnitKindDistance, box.Height());
    ShowLock(box.HeightLock(), text.cboHeightLock, text.txtTextH);

    // The engine's number is used directly as list position, here and for flow direction,
    // justification and alignment. WriteTextBox writes the position back the same way, so the
    // order of these lists must not change.
    text.cboTextOrient.SetListIndex(box.FlowOrientation());
    // Units are mapped by hand: paper is position 0, world position 1, and another value leaves
    // the list without a new choice.
    const std::int32_t units = box.Units();
    if (units == text_box_value::UnitsPaper)
        text.cboTextUnits.SetListIndex(0);
    else if (units == text_box_value::UnitsWorld)
        text.cboTextUnits.SetListIndex(1);
    text.cboTextFlow.SetListIndex(box.FlowDirection());

    ShowUnitValue(form.State(), text.txtMarginTop, UnitKindDistance, box.TopMargin());
    ShowUnitValue(form.State(), text.txtMarginBottom, UnitKindDistance, box.BottomMargin());
    ShowUnitValue(form.State(), text.txtMarginLeft, UnitKindDistance, box.LeftMargin());
    ShowUnitValue(form.State(), text.txtMarginRight, UnitKindDistance, box.RightMargin());

    text.cboTextJustH.SetListIndex(box.HorizontalJustification());
    text.cboTextJustV.SetListIndex(box.VerticalJustification());
    // Horizontal alignment belongs to the text's paragraphs and is read from the edit object,
    // whereas the vertical one is read from the box.
    text.cboTextAlignH.SetListIndex(box.Edit()->ParagraphAlignment());
    text.cboTextAlignV.SetListIndex(box.TextBoxAlignment());

    SelectBorderStyle(font.icboTextBorderStyle, box.BorderLineStyle());
    auto& borderColour = font.hvrTextBorderColor;
    borderColour.SetSelectedIndex(ColourIndex(box.BorderLineColor()));
    // The returned position is not needed: a width without a matching entry is shown as typed text
    // instead.
    SelectWidthEntry(form, font.cboBorderWidth, box.BorderLineWidth());

    // The check box gets its value before FollowBorderCheck runs, as that call receives nothing
    // but the form; the shadow pair below works alike.
    font.chkTextShowBorder.SetValue(box.Border() ? 1 : 0);
    FollowBorderCheck(form);

    font.chkTextBorderShadow.SetValue(box.Shadow() ? 1 : 0);
    ShowUnitValue(form.State(), font.txtTextShadowOffset, UnitKindDistance, box.ShadowOffset());
    FollowShadowCheck(form);

    // A box without fill shows NoColour, whatever fill colour it still carries.
    font.hvrTextFillColor.SetSelectedIndex(ColourIndex(box.Fill() ? box.FillColor() : NoColour));

    const Ref<TextEdit> edit = box.Edit();
    // The whole text is selected before size, underline, bold, italic and font name are read from
    // the edit object.
    edit->SetSelect(0, 1, text_select_unit::WholeText);
    ShowUnitValue(form.State(), font.txtTextFontSize, UnitKindDistance, edit->TextSize());
    font.chkTextFontUnderline.SetValue(edit->Underline() ? 1 : 0);
    font.cboTextFontStyle.SetListIndex(FontStyleIndex(edit->Bold(), edit->Italic()));
    font.cboTextFontName.SetText(edit->Font());
    font.hvrTextFontColor.SetSelectedIndex(ColourIndex(box.Edit()->Color()));
}

} // namespace

// Picks the page by object type, sizes the dialog where the page needs it and sets the focus
// order. Values are filled in separately by SetupOstraObjectDialog. A type that fits no branch
// changes nothing, and errors are reported instead of leaving the noexcept function.
void DisplayProperOstraInfoFrame(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisplayProperOstraInfoFrame"), [&] {
        const std::int32_t type = EditedPrimitive(form)->Type();
        const PropertiesPages& pages = form.Pages();
        // Arrows and symbols have no geometry rows, so the category is the only field in the focus
        // order.
        if (type == ObjectTypeArrow || type == ObjectTypeSymbol) {
            form.ShowFrame(pages.infoAnnotation.picInfoAnnotation);
            form.SetFocusOrder({&pages.infoAnnotation.cboCategory});
        } else if (const auto kind = PrimitiveKindOf(pages, type)) {
            form.ShowFrame(pages.infoAnnotation.picInfoAnnotation);
            ShowGeometryFrame(form, *kind);
            // This kind has eight rows with eleven fields, against five rows with eight fields for
            // the circular arc.
            if (type == ObjectTypeEllipticalArc) {
                form.SetHeight(kEllipticalArcFormHeight);
                form.Pages().dialog.tabMain.SetHeight(kEllipticalArcTabHeight);
                form.Pages().infoAnnotation.picInfoAnnotation.SetHeight(kEllipticalArcPageHeight);
            }
            form.SetFocusOrder(GeometryFocusOrder(form, *kind));
        } else if (type == ObjectTypeTextBox) {
            form.SetHeight(kTextBoxFormHeight);
            form.SetWidth(kTextBoxFormWidth);
            form.Pages().buttons.cmdOK.SetLeft(kTextBoxOkLeft);
            form.Pages().buttons.cmdCancel.SetLeft(kTextBoxCancelLeft);
            form.Pages().buttons.cmdHelp.SetLeft(kTextBoxHelpLeft);
            const InfoTextPage& text = pages.infoText;
            form.ShowFrame(text.picInfoText);
            // Each lock list comes before its size field, because the lock decides whether the
            // size can be typed.
            form.SetFocusOrder({&text.cboTextCategory, &text.txtTextOriginX, &text.txtTextOriginY,
                                &text.cboWidthLock, &text.txtTextW, &text.cboHeightLock,
                                &text.txtTextH, &text.txtTextAngle, &text.cboTextOrient,
                                &text.cboTextUnits, &text.cboTextFlow, &text.cboTextJustH,
                                &text.cboTextJustV, &text.cboTextAlignH, &text.cboTextAlignV,
                                &text.txtMarginTop, &text.txtMarginBottom, &text.txtMarginLeft,
                                &text.txtMarginRight});
        }
    });
}

// Text boxes take their own path and return early: SetupTextBox has replaced the Format tab, so
// SetGraphicFormatSettings is not run for them. Other supported types get caption, category,
// geometry if they have any, and line format.
void SetupOstraObjectDialog(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("SetupOstraObjectDialog"), [&] {
        const Ref<DrawingObject> object = EditedPrimitive(form);
        const std::int32_t type = object->Type();
        if (type == ObjectTypeTextBox) {
            SetupTextBox(form, *object);
            return;
        }
        const auto kind = PrimitiveKindOf(form.Pages(), type);
        // Arrows and symbols are missing from the primitive table but still have a caption and
        // category to show; other unknown types stop here.
        if (!kind && type != ObjectTypeArrow && type != ObjectTypeSymbol)
            return;
        form.Pages().infoAnnotation.lblType.SetCaption(TypeCaption(form.Pages(), type));
        PopulateCategories(form, form.Pages().infoAnnotation.cboCategory,
                           GetAnnotationCategory(form, form.State().EditObject));
        if (kind)
            FillGeometry(form, *object, *kind);
        SetGraphicFormatSettings(form, form.State().EditObject);
    });
}

// Returns the proxy's category. Without a proxy, an arrow yields an empty string and any other
// object the default category; a failed lookup is swallowed and also yields an empty string.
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

// Entries are added to what the combo already holds, so filling the same combo twice would list
// categories twice.
void PopulateCategories(frmProperties& /*form*/, ComboBox& combo, const QString& current) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("PopulateCategories"), [&] {
        QStringList categories;
        // A result other than 0 means the categories could not be had: the user gets a message,
        // and current is neither added nor selected.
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
        // An empty current leaves the list without a selection made here.
        if (!current.isEmpty()) {
            std::int16_t found = -1;
            for (std::int16_t i = 0; i < combo.ListCount() && found < 0; ++i) {
                // The comparison is exact, including case, and the loop ends at the first match.
                if (combo.List(i) == current)
                    found = i;
            }
            // A current category that was not offered is added, even one starting with "_", so the
            // object's own category can always be selected. NewIndex tells where the combo put it.
            if (found < 0) {
                combo.AddItem(current);
                found = combo.NewIndex();
            }
            combo.SetListIndex(found);
        }
        // Marks the whole text, so that typing replaces it.
        combo.SetSelStart(0);
        combo.SetSelLength(static_cast<std::int32_t>(combo.Text().size()));
    });
}

} // namespace ct380
