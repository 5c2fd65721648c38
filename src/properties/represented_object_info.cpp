// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/represented_object_info.h"

#include "kit/combo_box.h"
#include "kit/control_font.h"
#include "kit/frame.h"
#include "kit/label.h"
#include "kit/mouse_pointer.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"
#include "kit/ui_services.h"
#include "properties/document_info.h"
#include "properties/frm_properties.h"
#include "properties/line_format.h"
#include "properties/primitive_geometry_display.h"
#include "properties/primitive_geometry_editing.h"
#include "resources/cursor_resources.h"
#include "resources/picture_names.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/diagram_queries.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/host_ui_services.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/kit/ole_colour.h>

#include <QCoreApplication>
#include <QLocale>
#include <QScreen>
#include <QWidget>

namespace ct380 {
namespace {

// Unit kinds handed to ShowUnitValue and UnitValueOf. A field has to be read with the kind it was
// shown with: X and Y use kDistance in ShowPosition and again in ApplyPlacement, the angle uses
// kAngle in both.
constexpr std::int32_t kDistance = 1;
constexpr std::int32_t kAngle = 2;
// Where the represented-object frame stands for the kinds that show it, and where it waits
// for the hold cloud and the sheet connector (twips).
constexpr double kFrameTop = 120;
constexpr double kFrameLeft = 120;
constexpr double kHiddenFrameLeft = 1000;
// Passed to AddTab by SetupObjectDialog as the place of the Format tab.
constexpr std::int32_t kFormatTabIndex = 2;
// The live link is pure blue.
constexpr std::int32_t kLinkColour = 0xFF0000;

using Controls = std::vector<Control*>;

// The label groups pair each caption with its value, so that SetShown switches both together. The
// lists hold plain pointers to the form's controls and own nothing.
Controls HoldLabels(const InfoCorvanePage& p)
{
    return {&p.lblInfoCorvaneCreationDateCaption, &p.lblInfoCorvaneCreationDate,
            &p.lblInfoCorvaneCreatedByCaption,    &p.lblInfoCorvaneCreatedBy,
            &p.lblInfoCorvaneReasonCaption,       &p.lblInfoCorvaneReason};
}
Controls SheetConnectorLabels(const InfoCorvanePage& p)
{
    return {&p.lblInfoCorvaneOtherDiagramsCaption, &p.lblInfoCorvaneOtherDiagrams,
            &p.lblInfoCorvaneOtherConnectionCaption, &p.lblInfoCorvaneOtherConnection};
}
Controls TypeLabels(const InfoCorvanePage& p)
{
    return {&p.lblInfoCorvaneTypeCaption, &p.lblInfoCorvaneType};
}

// The cast is for object mode. In document mode EditObject is the active drawing, so callers must
// be on a path for a drawing object; the Document case of ApplyRepresentedObject does not come
// through here.
Ref<DrawingObject> EditedObject(frmProperties& form)
{
    return CastInterface<DrawingObject>(form.State().EditObject);
}

void SetShown(const Controls& controls, bool shown)
{
    for (Control* control : controls)
        control->SetVisible(shown);
}

// Hidden and disabled, so that neither the eye nor the Tab key finds it.
void HideField(Control& field)
{
    field.SetVisible(false);
    field.SetEnabled(false);
}

// Visibility and enabling go together here, so a frame moved to kHiddenFrameLeft is also disabled.
void PlaceRepresentedObjectFrame(frmProperties& form, double left, bool shown)
{
    auto& frame = form.Pages().infoCorvane.fraCorvane;
    frame.SetTop(kFrameTop);
    frame.SetLeft(left);
    frame.SetVisible(shown);
    frame.SetEnabled(shown);
}

// Starts from one common layout, with the frame shown and all three label groups hidden, and then
// takes away what the kind does not use. Fields taken away are not shown again in this function.
// An unlisted kind keeps the common layout and gets no focus order.
void ShowRepresentedObjectPanel(frmProperties& form, std::int32_t kind)
{
    const InfoCorvanePage& p = form.Pages().infoCorvane;
    form.ShowFrame(p.picInfoCorvane);
    PlaceRepresentedObjectFrame(form, kFrameLeft, true);
    SetShown(TypeLabels(p), false);
    SetShown(HoldLabels(p), false);
    SetShown(SheetConnectorLabels(p), false);
    switch (kind) {
    case object_kind::EquipmentItem:
        form.SetFocusOrder({&p.txtRepObjName, &p.cboCorvaneCategory, &p.txtCorvaneX, &p.txtCorvaneY,
                            &p.txtCorvaneAngle, &p.txtCorvaneScaleFactor},
                           {&p.txtRepObjName});
        break;
    case object_kind::Connector:
        // A connector is shown without a position, angle or scale. SetupRepresentedObject leaves
        // these fields unfilled for it, and ApplyRepresentedObject writes back only its category,
        // so the three functions have to change together.
        for (Control* field :
             Controls{&p.txtCorvaneX, &p.txtCorvaneY, &p.txtCorvaneAngle, &p.txtCorvaneScaleFactor})
            HideField(*field);
        SetShown({&p.lblCorvaneX, &p.lblCorvaneY, &p.lblCorvanePosition, &p.lblCorvaneAngle,
                  &p.lblCorvaneScaleFactor},
                 false);
        form.SetFocusOrder({&p.txtRepObjName, &p.cboCorvaneCategory}, {&p.txtRepObjName});
        break;
    case object_kind::Label:
        p.fraCorvane.SetCaption(QCoreApplication::translate("frmProperties", "Reported Object"));
        // The name moves from txtRepObjName to lblRepObjName, which is the one
        // SetupRepresentedObject fills for this kind.
        HideField(p.txtRepObjName);
        p.lblRepObjName.SetVisible(true);
        // The angle field is hidden but still in use: ShowPosition fills it and
        // ApplyRepresentedObject reads it back when it writes the label. The scale field is
        // neither filled nor read for this kind.
        HideField(p.txtCorvaneAngle);
        HideField(p.txtCorvaneScaleFactor);
        SetShown({&p.lblCorvaneAngle, &p.lblCorvaneScaleFactor}, false);
        form.SetFocusOrder(
            {&p.cboCorvaneCategory, &p.txtCorvaneX, &p.txtCorvaneY, &p.txtCorvaneAngle});
        break;
    default:
        break;
    }
}

// Takes just two kinds: whatever is not a hold cloud gets the sheet connector's labels.
// DisplayProperInfoFrame, its one caller, passes nothing but these two.
void ShowQueryPanel(frmProperties& form, std::int32_t kind)
{
    const InfoCorvanePage& p = form.Pages().infoCorvane;
    form.ShowFrame(p.picInfoCorvane);
    PlaceRepresentedObjectFrame(form, kHiddenFrameLeft, false);
    SetShown(TypeLabels(p), true);
    const bool hold = kind == object_kind::HoldCloud;
    SetShown(HoldLabels(p), hold);
    SetShown(SheetConnectorLabels(p), !hold);
    form.SetFocusOrder({&p.cboCorvaneCategory, &p.txtCorvaneX, &p.txtCorvaneY, &p.txtCorvaneAngle,
                        &p.txtCorvaneScaleFactor});
}

// The values go through ShowUnitValue with the dialog state, not straight into the text boxes,
// because ParsedField later hands the same state to UnitValueOf to get them back.
void ShowPosition(frmProperties& form, const Ref<DrawingObject>& object)
{
    double x = 0;
    double y = 0;
    object->GetOrigin(x, y);
    PropertiesState& state = form.State();
    auto& page = form.Pages().infoCorvane;
    ShowUnitValue(state, page.txtCorvaneX, kDistance, x);
    ShowUnitValue(state, page.txtCorvaneY, kDistance, y);
    ShowUnitValue(state, page.txtCorvaneAngle, kAngle, object->Angle());
}

void ShowScale(frmProperties& form, double scale)
{
    // ParsedScale reads this text with the same user locale, so the decimal sign has to come from
    // it too. Group separators are left out and two decimals kept: with a point as decimal sign,
    // 1234.5 becomes 1234.50 and 1.256 becomes 1.26.
    QLocale locale = Ui().UserLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    form.Pages().infoCorvane.txtCorvaneScaleFactor.SetText(locale.toString(scale, 'f', 2));
}

void ShowCategory(frmProperties& form, const QString& selected)
{
    PopulateCategories(form, form.Pages().infoCorvane.cboCorvaneCategory, selected);
}

void ShowLink(frmProperties& form, bool live)
{
    auto& link = form.Pages().infoCorvane.lblInfoCorvaneOtherDiagrams;
    link.Font().SetUnderline(live);
    // OLE colours keep blue in the high byte (0xBBGGRR), which is why 0xFF0000 is blue here and
    // not red.
    link.SetForeColor(live ? kLinkColour : ole_colour::ButtonText);
    // The icon is needed only for the Custom pointer, so it is loaded for a live link alone, and
    // before the pointer is switched. The pixel ratio of the link's own screen selects the size
    // that suits that display.
    if (live) {
        const qreal ratio = link.Widget().screen()->devicePixelRatio();
        link.SetMouseIcon(LoadCursorResource(picture::LinkPointer.toString(), ratio));
    }
    link.SetMousePointer(live ? mouse_pointer::Custom : mouse_pointer::Default);
    link.SetEnabled(live);
    form.Pages().infoCorvane.lblInfoCorvaneOtherConnection.SetEnabled(live);
}

// Fills the page that DisplayProperInfoFrame laid out, so both must treat a kind alike. The
// annotation kinds are handed to the primitive's own set-up and return at once, as do unknown
// kinds; the other five leave the switch and go on to the line format.
void SetupRepresentedObject(frmProperties& form, const Ref<ICTObject>& represented)
{
    const Ref<DrawingObject> edited = EditedObject(form);
    switch (represented->Kind()) {
    case object_kind::AnnotationItem:
    case object_kind::AnnotationItemAlternate:
        SetupOstraObjectDialog(form);
        return;
    case object_kind::EquipmentItem: {
        const Ref<EngineeringItem> item = represented->EngineeringItem();
        // Despite its prefix, txtRepObjName is a Label, so the name is set as a caption and cannot
        // be edited.
        form.Pages().infoCorvane.txtRepObjName.SetCaption(item->ItemName());
        form.Pages().infoCorvane.lblRepObjType.SetCaption(item->ItemClass());
        ShowCategory(form, represented->Category());
        ShowPosition(form, edited);
        // When the represented object was found on a member of the selection, the scale is that of
        // its own graphic, not of the selected object. ApplyRepresentedObject uses the same flag
        // to choose what it writes to.
        ShowScale(form, form.State().FoundThroughMember ? represented->Graphic()->ScaleFactor()
                                                        : edited->ScaleFactor());
        break;
    }
    case object_kind::Connector: {
        const Ref<EngineeringItem> item = represented->EngineeringItem();
        const QString pipe = QStringLiteral("Pipe");
        // An object of class "Pipe" shows that word as both type and category, in place of the
        // item's class and the stored category. Other connectors show their own values.
        const bool isPipe = represented->ObjectClass() == pipe;
        form.Pages().infoCorvane.txtRepObjName.SetCaption(item->ItemName());
        form.Pages().infoCorvane.lblRepObjType.SetCaption(isPipe ? pipe : item->ItemClass());
        ShowCategory(form, isPipe ? pipe : represented->Category());
        break;
    }
    case object_kind::Label: {
        // Both captions are cleared first because the label may report no object, or one that is
        // neither equipment nor a connector. They then stay blank.
        form.Pages().infoCorvane.lblRepObjName.SetCaption({});
        form.Pages().infoCorvane.lblRepObjType.SetCaption({});
        const Ref<ICTObject> reported = represented->LabelledObject();
        if (reported) {
            const std::int32_t itemKind = reported->ItemKind();
            if (itemKind == object_kind::EquipmentItem || itemKind == object_kind::Connector) {
                const Ref<EngineeringItem> item = reported->EngineeringItem();
                form.Pages().infoCorvane.lblRepObjName.SetCaption(item->ItemName());
                form.Pages().infoCorvane.lblRepObjType.SetCaption(item->ItemClass());
            }
        }
        ShowCategory(form, represented->Category());
        ShowPosition(form, edited);
        break;
    }
    case object_kind::HoldCloud: {
        form.Pages().infoCorvane.lblInfoCorvaneType.SetCaption(
            QCoreApplication::translate("frmProperties", "Hold Cloud"));
        QString createdDate;
        QString createdBy;
        QString reason;
        QueryHoldInfo(represented, createdDate, createdBy, reason);
        form.Pages().infoCorvane.lblInfoCorvaneCreationDate.SetCaption(createdDate);
        form.Pages().infoCorvane.lblInfoCorvaneCreatedBy.SetCaption(createdBy);
        form.Pages().infoCorvane.lblInfoCorvaneReason.SetCaption(reason);
        ShowCategory(form, represented->Category());
        ShowPosition(form, edited);
        ShowScale(form, edited->ScaleFactor());
        break;
    }
    case object_kind::SheetConnector: {
        form.Pages().infoCorvane.lblInfoCorvaneType.SetCaption(
            QStringLiteral("Off-Sheet Connector"));
        QString otherDiagram;
        QString otherConnection;
        QString documentSet;
        // A reference into the dialog state: the query writes the identifier straight there, where
        // the click handler of the link finds it later.
        QString& otherDiagramId = form.State().OtherDiagramId;
        QueryOffSheetInfo(represented, otherDiagram, otherConnection, otherDiagramId, documentSet);
        form.Pages().infoCorvane.lblInfoCorvaneOtherDiagrams.SetCaption(otherDiagram);
        form.Pages().infoCorvane.lblInfoCorvaneOtherConnection.SetCaption(otherConnection);
        ShowLink(form, otherDiagramId != QLatin1String("0") && !otherDiagramId.isEmpty());
        ShowCategory(form, represented->Category());
        ShowPosition(form, edited);
        ShowScale(form, edited->ScaleFactor());
        break;
    }
    default:
        return;
    }
    // The format comes from the selected object itself, not from the engineering object it
    // represents.
    SetGraphicFormatSettings(form, form.State().EditObject);
}

double ParsedField(frmProperties& form, const TextBox& field, std::int32_t unitKind)
{
    return UnitValueOf(form.State(), field, unitKind);
}

// The scale factor is a plain number in the user's own spelling; anything else is error 13.
double ParsedScale(frmProperties& form)
{
    // Surrounding blanks are ignored, but an empty field is no number and raises the error as
    // well. The number is read in the user's locale, so 1,50 is one and a half where the comma is
    // the decimal sign.
    bool isNumber = false;
    const double scale = Ui().UserLocale().toDouble(
        form.Pages().infoCorvane.txtCorvaneScaleFactor.Text().trimmed(), &isNumber);
    if (!isNumber)
        RaiseError(error_number::TypeMismatch);
    return scale;
}

// The combo box text is written only after an edit, so a category that was merely displayed, such
// as the fixed "Pipe", does not replace the stored one.
void ApplyCategory(frmProperties& form, const Ref<ICTObject>& represented)
{
    if (form.State().CategoryChanged)
        represented->SetCategory(form.Pages().infoCorvane.cboCorvaneCategory.Text());
}

// Writes origin, angle and scale each time, without a check of which field was edited. All four
// fields must therefore have been filled by ShowPosition and ShowScale before this is called.
void ApplyPlacement(frmProperties& form, const Ref<DrawingObject>& target)
{
    const double x = ParsedField(form, form.Pages().infoCorvane.txtCorvaneX, kDistance);
    const double y = ParsedField(form, form.Pages().infoCorvane.txtCorvaneY, kDistance);
    target->SetOrigin(x, y);
    target->SetAngle(ParsedField(form, form.Pages().infoCorvane.txtCorvaneAngle, kAngle));
    target->SetScaleFactor(ParsedScale(form));
}

// The writing counterpart of SetupRepresentedObject: a field may be read here only for a kind
// whose set-up filled it. Kinds not listed write nothing.
void ApplyRepresentedObject(frmProperties& form, const Ref<ICTObject>& represented)
{
    switch (represented->Kind()) {
    case object_kind::Document:
        ApplyDocumentCase(form);
        break;
    case object_kind::AnnotationItem:
    case object_kind::AnnotationItemAlternate:
        ApplyOstraInfoSettings(form);
        break;
    case object_kind::EquipmentItem: {
        ApplyCategory(form, represented);
        // With FoundThroughMember set, the placement belongs to the represented object's graphic
        // inside the selection; otherwise it goes to the selected object.
        const Ref<DrawingObject> target =
            form.State().FoundThroughMember ? represented->Graphic() : EditedObject(form);
        ApplyPlacement(form, target);
        break;
    }
    case object_kind::Connector:
        ApplyCategory(form, represented);
        break;
    case object_kind::Label: {
        ApplyCategory(form, represented);
        const Ref<DrawingObject> arrow = EditedObject(form);
        // ApplyPlacement does not fit a label, because it also parses the scale, which is never
        // filled for this kind. All three values are read before the object is touched.
        const double x = ParsedField(form, form.Pages().infoCorvane.txtCorvaneX, kDistance);
        const double y = ParsedField(form, form.Pages().infoCorvane.txtCorvaneY, kDistance);
        const double angle = ParsedField(form, form.Pages().infoCorvane.txtCorvaneAngle, kAngle);
        double x0 = 0;
        double y0 = 0;
        arrow->GetOrigin(x0, y0);
        // Move takes the present origin and the wanted one. With the origin at (0.1, 0.2) and
        // (0.3, 0.2) in the fields, the call is Move(0.1, 0.2, 0.3, 0.2), a shift of 0.2 along x.
        arrow->Move(x0, y0, x, y);
        arrow->SetAngle(angle);
        break;
    }
    case object_kind::HoldCloud:
    case object_kind::SheetConnector:
        ApplyCategory(form, represented);
        ApplyPlacement(form, EditedObject(form));
        break;
    default:
        break;
    }
}

void lblInfoCorvaneOtherDiagrams_MouseMove(frmProperties& form)
{
    ReportErrorsPrefixed(QStringLiteral("lblInfoCorvaneOtherDiagrams_MouseMove"),
                         [&] { form.SetMousePointer(mouse_pointer::Custom); });
}

void lblInfoCorvaneOtherDiagrams_Click(frmProperties& form)
{
    ReportErrors(QStringLiteral("lblInfoCorvaneOtherDiagramsClick"), [&] {
        // "0" is the service's word for no other diagram, as the set-up treats it: the link
        // is shown disabled then, and a click that still reaches it opens nothing.
        const QString& identifier = form.State().OtherDiagramId;
        if (identifier.trimmed().isEmpty() || identifier.trimmed() == QLatin1String("0"))
            return;
        auto& link = form.Pages().infoCorvane.lblInfoCorvaneOtherDiagrams;
        // The link has a pointer of its own from ShowLink, so setting the form's alone would not
        // show the hourglass over the link.
        link.SetMousePointer(mouse_pointer::Hourglass);
        form.SetMousePointer(mouse_pointer::Hourglass);
        link.SetEnabled(false);
        // The argument is the identifier, a space and a 1: for an identifier A12 the call receives
        // "A12 1".
        Shared().DBServer->UIServices()->OpenDiagram(identifier + QStringLiteral(" 1"));
        form.EndCommand();
    });
}

} // namespace

// Chooses the page layout by kind, without filling in values. Being noexcept, it does its work
// inside ReportErrorsPrefixed, since an exception that left the function would end the program.
void DisplayProperInfoFrame(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisplayProperInfoFrame"), [&] {
        // Comes first because the layout chosen below then names the fields of its own focus
        // order.
        form.DisableTabStops();
        // RepresentedObject is read only once the diagram is known to be linked; without a link
        // the selection is treated as a plain primitive.
        if (!Shared().LinkedDiagram) {
            DisplayProperOstraInfoFrame(form);
            return;
        }
        const std::int32_t kind = Shared().RepresentedObject->Kind();
        switch (kind) {
        case object_kind::AnnotationItem:
        case object_kind::AnnotationItemAlternate:
            DisplayProperOstraInfoFrame(form);
            break;
        case object_kind::EquipmentItem:
        case object_kind::Connector:
        case object_kind::Label:
            ShowRepresentedObjectPanel(form, kind);
            break;
        case object_kind::HoldCloud:
        case object_kind::SheetConnector:
            ShowQueryPanel(form, kind);
            break;
        default:
            break;
        }
    });
}

// The order is layout, Format tab, then values. DisplayProperInfoFrame reports its own errors and
// returns nothing, so the filling goes on even after a layout that failed.
void SetupObjectDialog(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("SetupObjectDialog"), [&] {
        DisplayProperInfoFrame(form);
        // An arrow gets no Format tab; every other type does.
        if (form.State().EditObject->Type() != ObjectTypeArrow)
            form.AddTab(kFormatTabIndex, PropertiesTabKey::Format);
        if (!Shared().LinkedDiagram) {
            SetupOstraObjectDialog(form);
            return;
        }
        SetupRepresentedObject(form, Shared().RepresentedObject);
    });
}

// Writes first, then clears the flag, then reads the object again. For a linked diagram the
// represented object decides what is written, which covers the document as well; without a link
// only a drawing object has anything to write.
void ApplyInfoSettings(frmProperties& form) noexcept
{
    TraceProcedure(QStringLiteral("ApplyInfoSettings"));
    ReportErrorsPrefixed(QStringLiteral("ApplyInfoSettings"), [&] {
        // A document has no primitive page to write or to read again: reading the drawing as
        // a drawing object would only fail. On a diagram that is not linked a case picked there
        // is shown but has nowhere to go.
        const bool onObject =
            static_cast<bool>(QueryInterface<DrawingObject>(form.State().EditObject));
        if (Shared().LinkedDiagram)
            ApplyRepresentedObject(form, Shared().RepresentedObject);
        else if (onObject)
            ApplyOstraInfoSettings(form);
        // Reached only when the writing went through: an exception from a step above, such as an
        // unreadable scale, skips this line and leaves InfoChanged set.
        form.State().InfoChanged = false;
        // Reading back after the write makes the page show what the object now holds. This happens
        // on linked diagrams too, not just for plain primitives.
        if (onObject)
            SetupOstraObjectDialog(form);
        // Only schedules a repaint; Qt paints once control is back in the event loop.
        form.Widget().update();
    });
}

// The handlers hold the form by reference, so it must outlive these connections. They are attached
// whatever the kind, although the link is shown only for a sheet connector, and the click handler
// checks the identifier itself.
void ConnectRepresentedObjectHandlers(frmProperties& form)
{
    auto& link = form.Pages().infoCorvane.lblInfoCorvaneOtherDiagrams;
    link.SetToolTipText(
        QCoreApplication::translate("frmProperties", "Click to open other diagram"));
    link.MouseMove.Connect([&form](std::int16_t, std::int16_t, double, double) {
        lblInfoCorvaneOtherDiagrams_MouseMove(form);
    });
    link.Click.Connect([&form] { lblInfoCorvaneOtherDiagrams_Click(form); });
}

} // namespace ct380
