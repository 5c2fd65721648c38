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
#include "shared/diagram_queries.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/host_ui_services.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/kit/ole_colour.h>
#include <CT380DUDeveviduze/kit/ui_services.h>
#include <CT380DUDeveviduze/runtime/error_reporting.h>

#include <QLocale>
#include <QScreen>
#include <QWidget>

namespace ct380 {
namespace {

const QString kPanel = QStringLiteral("picInfoCorvane");
const QString kLink = QStringLiteral("lblInfoCorvaneOtherDiagrams");

constexpr std::int32_t kDistance = 1;
constexpr std::int32_t kAngle = 2;
// Where the represented-object frame stands for the kinds that show it, and where it waits
// for the hold cloud and the sheet connector (twips).
constexpr double kFrameTop = 120;
constexpr double kFrameLeft = 120;
constexpr double kHiddenFrameLeft = 1000;
constexpr std::int32_t kFormatTabIndex = 2;
// The live link is pure blue.
constexpr std::int32_t kLinkColour = 0xFF0000;

const QStringList kHoldLabels{
    QStringLiteral("lblInfoCorvaneCreationDateCaption"),
    QStringLiteral("lblInfoCorvaneCreationDate"),
    QStringLiteral("lblInfoCorvaneCreatedByCaption"),
    QStringLiteral("lblInfoCorvaneCreatedBy"),
    QStringLiteral("lblInfoCorvaneReasonCaption"),
    QStringLiteral("lblInfoCorvaneReason"),
};
const QStringList kSheetConnectorLabels{
    QStringLiteral("lblInfoCorvaneOtherDiagramsCaption"),
    QStringLiteral("lblInfoCorvaneOtherDiagrams"),
    QStringLiteral("lblInfoCorvaneOtherConnectionCaption"),
    QStringLiteral("lblInfoCorvaneOtherConnection"),
};
const QStringList kTypeLabels{QStringLiteral("lblInfoCorvaneTypeCaption"),
                              QStringLiteral("lblInfoCorvaneType")};

Ref<Drawing> ActiveDrawing()
{
    return Shared().OstraApplication->ActiveDrawing();
}

Ref<DrawingObject> EditedObject(frmProperties& form)
{
    return CastInterface<DrawingObject>(form.State().EditObject);
}

void SetShown(frmProperties& form, const QStringList& names, bool shown)
{
    for (const QString& name : names)
        form.Controls().Item(name).SetVisible(shown);
}

// Hidden and disabled, so that neither the eye nor the Tab key finds it.
void HideField(frmProperties& form, const QString& name)
{
    Control& field = form.Controls().Item(name);
    field.SetVisible(false);
    field.SetEnabled(false);
}

void PlaceRepresentedObjectFrame(frmProperties& form, double left, bool shown)
{
    auto& frame = form.Ctl<Frame>(QStringLiteral("fraCorvane"));
    frame.SetTop(kFrameTop);
    frame.SetLeft(left);
    frame.SetVisible(shown);
    frame.SetEnabled(shown);
}

void ShowRepresentedObjectPanel(frmProperties& form, std::int32_t kind)
{
    form.ShowFrame(kPanel);
    PlaceRepresentedObjectFrame(form, kFrameLeft, true);
    SetShown(form, kTypeLabels + kHoldLabels + kSheetConnectorLabels, false);
    const QString name = QStringLiteral("txtRepObjName");
    switch (kind) {
    case object_kind::EquipmentItem:
        form.SetFocusOrder({name, "cboCorvaneCategory", "txtCorvaneX", "txtCorvaneY",
                            "txtCorvaneAngle", "txtCorvaneScaleFactor"},
                           {name});
        break;
    case object_kind::Connector:
        for (const char* field :
             {"txtCorvaneX", "txtCorvaneY", "txtCorvaneAngle", "txtCorvaneScaleFactor"})
            HideField(form, QString::fromLatin1(field));
        SetShown(form,
                 {"lblCorvaneX", "lblCorvaneY", "lblCorvanePosition", "lblCorvaneAngle",
                  "lblCorvaneScaleFactor"},
                 false);
        form.SetFocusOrder({name, "cboCorvaneCategory"}, {name});
        break;
    case object_kind::Label:
        form.Ctl<Frame>(QStringLiteral("fraCorvane")).SetCaption(QStringLiteral("Reported Object"));
        HideField(form, name);
        form.Controls().Item(QStringLiteral("lblRepObjName")).SetVisible(true);
        HideField(form, QStringLiteral("txtCorvaneAngle"));
        HideField(form, QStringLiteral("txtCorvaneScaleFactor"));
        SetShown(form, {"lblCorvaneAngle", "lblCorvaneScaleFactor"}, false);
        form.SetFocusOrder({"cboCorvaneCategory", "txtCorvaneX", "txtCorvaneY", "txtCorvaneAngle"});
        break;
    default:
        break;
    }
}

void ShowQueryPanel(frmProperties& form, std::int32_t kind)
{
    form.ShowFrame(kPanel);
    PlaceRepresentedObjectFrame(form, kHiddenFrameLeft, false);
    SetShown(form, kTypeLabels, true);
    const bool hold = kind == object_kind::HoldCloud;
    SetShown(form, kHoldLabels, hold);
    SetShown(form, kSheetConnectorLabels, !hold);
    form.SetFocusOrder({"cboCorvaneCategory", "txtCorvaneX", "txtCorvaneY", "txtCorvaneAngle",
                        "txtCorvaneScaleFactor"});
}

void SetCaptionOf(frmProperties& form, const QString& label, const QString& caption)
{
    form.Ctl<Label>(label).SetCaption(caption);
}

void ShowPosition(frmProperties& form, const Ref<DrawingObject>& object)
{
    double x = 0;
    double y = 0;
    object->GetOrigin(x, y);
    const Ref<Drawing> drawing = ActiveDrawing();
    form.Ctl<TextBox>(QStringLiteral("txtCorvaneX")).SetText(drawing->FormatUnit(kDistance, x));
    form.Ctl<TextBox>(QStringLiteral("txtCorvaneY")).SetText(drawing->FormatUnit(kDistance, y));
    form.Ctl<TextBox>(QStringLiteral("txtCorvaneAngle"))
        .SetText(drawing->FormatUnit(kAngle, object->Angle()));
}

void ShowScale(frmProperties& form, double scale)
{
    QLocale locale = Ui().UserLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    form.Ctl<TextBox>(QStringLiteral("txtCorvaneScaleFactor"))
        .SetText(locale.toString(scale, 'f', 2));
}

void ShowCategory(frmProperties& form, const QString& selected)
{
    PopulateCategories(form, form.Ctl<ComboBox>(QStringLiteral("cboCorvaneCategory")), selected);
}

void ShowLink(frmProperties& form, bool live)
{
    auto& link = form.Ctl<Label>(kLink);
    link.Font().SetUnderline(live);
    link.SetForeColor(live ? kLinkColour : ole_colour::ButtonText);
    if (live) {
        const qreal ratio = link.Widget().screen()->devicePixelRatio();
        link.SetMouseIcon(LoadCursorResource(picture::LinkPointer.toString(), ratio));
    }
    link.SetMousePointer(live ? mouse_pointer::Custom : mouse_pointer::Default);
    link.SetEnabled(live);
    form.Controls().Item(QStringLiteral("lblInfoCorvaneOtherConnection")).SetEnabled(live);
}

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
        SetCaptionOf(form, QStringLiteral("txtRepObjName"), item->ItemName());
        SetCaptionOf(form, QStringLiteral("lblRepObjType"), item->ItemClass());
        ShowCategory(form, represented->Category());
        ShowPosition(form, edited);
        ShowScale(form, form.State().FoundThroughMember ? represented->Graphic()->ScaleFactor()
                                                        : edited->ScaleFactor());
        break;
    }
    case object_kind::Connector: {
        const Ref<EngineeringItem> item = represented->EngineeringItem();
        const QString pipe = QStringLiteral("Pipe");
        const bool isPipe = represented->ObjectClass() == pipe;
        SetCaptionOf(form, QStringLiteral("txtRepObjName"), item->ItemName());
        SetCaptionOf(form, QStringLiteral("lblRepObjType"), isPipe ? pipe : item->ItemClass());
        ShowCategory(form, isPipe ? pipe : represented->Category());
        break;
    }
    case object_kind::Label: {
        SetCaptionOf(form, QStringLiteral("lblRepObjName"), {});
        SetCaptionOf(form, QStringLiteral("lblRepObjType"), {});
        const Ref<ICTObject> reported = represented->LabelledObject();
        if (reported) {
            const std::int32_t itemKind = reported->ItemKind();
            if (itemKind == object_kind::EquipmentItem || itemKind == object_kind::Connector) {
                const Ref<EngineeringItem> item = reported->EngineeringItem();
                SetCaptionOf(form, QStringLiteral("lblRepObjName"), item->ItemName());
                SetCaptionOf(form, QStringLiteral("lblRepObjType"), item->ItemClass());
            }
        }
        ShowCategory(form, represented->Category());
        ShowPosition(form, edited);
        break;
    }
    case object_kind::HoldCloud: {
        SetCaptionOf(form, QStringLiteral("lblInfoCorvaneType"), QStringLiteral("Hold Cloud"));
        QString createdDate;
        QString createdBy;
        QString reason;
        QueryHoldInfo(represented, createdDate, createdBy, reason);
        SetCaptionOf(form, QStringLiteral("lblInfoCorvaneCreationDate"), createdDate);
        SetCaptionOf(form, QStringLiteral("lblInfoCorvaneCreatedBy"), createdBy);
        SetCaptionOf(form, QStringLiteral("lblInfoCorvaneReason"), reason);
        ShowCategory(form, represented->Category());
        ShowPosition(form, edited);
        ShowScale(form, edited->ScaleFactor());
        break;
    }
    case object_kind::SheetConnector: {
        SetCaptionOf(form, QStringLiteral("lblInfoCorvaneType"),
                     QStringLiteral("Off-Sheet Connector"));
        QString otherDiagram;
        QString otherConnection;
        QString documentSet;
        QString& otherDiagramId = form.State().OtherDiagramId;
        QueryOffSheetInfo(represented, otherDiagram, otherConnection, otherDiagramId, documentSet);
        SetCaptionOf(form, kLink, otherDiagram);
        SetCaptionOf(form, QStringLiteral("lblInfoCorvaneOtherConnection"), otherConnection);
        ShowLink(form, otherDiagramId != QLatin1String("0") && !otherDiagramId.isEmpty());
        ShowCategory(form, represented->Category());
        ShowPosition(form, edited);
        ShowScale(form, edited->ScaleFactor());
        break;
    }
    default:
        return;
    }
    SetGraphicFormatSettings(form, form.State().EditObject);
}

double ParsedField(frmProperties& form, const char* name, std::int32_t unitKind)
{
    return ActiveDrawing()->ParseUnitValue(unitKind,
                                           form.Ctl<TextBox>(QString::fromLatin1(name)).Text());
}

// The scale factor is a plain number in the user's own spelling; anything else is error 13.
double ParsedScale(frmProperties& form)
{
    bool isNumber = false;
    const double scale = Ui().UserLocale().toDouble(
        form.Ctl<TextBox>(QStringLiteral("txtCorvaneScaleFactor")).Text().trimmed(), &isNumber);
    if (!isNumber)
        RaiseError(error_number::TypeMismatch);
    return scale;
}

void ApplyCategory(frmProperties& form, const Ref<ICTObject>& represented)
{
    if (form.State().CategoryChanged)
        represented->SetCategory(form.Ctl<ComboBox>(QStringLiteral("cboCorvaneCategory")).Text());
}

void ApplyPlacement(frmProperties& form, const Ref<DrawingObject>& target)
{
    const double x = ParsedField(form, "txtCorvaneX", kDistance);
    const double y = ParsedField(form, "txtCorvaneY", kDistance);
    target->SetOrigin(x, y);
    target->SetAngle(ParsedField(form, "txtCorvaneAngle", kAngle));
    target->SetScaleFactor(ParsedScale(form));
}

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
        const double x = ParsedField(form, "txtCorvaneX", kDistance);
        const double y = ParsedField(form, "txtCorvaneY", kDistance);
        const double angle = ParsedField(form, "txtCorvaneAngle", kAngle);
        double x0 = 0;
        double y0 = 0;
        arrow->GetOrigin(x0, y0);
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
        auto& link = form.Ctl<Label>(kLink);
        link.SetMousePointer(mouse_pointer::Hourglass);
        form.SetMousePointer(mouse_pointer::Hourglass);
        link.SetEnabled(false);
        Shared().DBServer->UIServices()->OpenDiagram(identifier + QStringLiteral(" 1"));
        form.EndCommand();
    });
}

} // namespace

void DisplayProperInfoFrame(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisplayProperInfoFrame"), [&] {
        form.DisableTabStops();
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

void SetupObjectDialog(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("SetupObjectDialog"), [&] {
        DisplayProperInfoFrame(form);
        if (form.State().EditObject->Type() != ObjectTypeArrow)
            form.Ctl<TabStrip>(QStringLiteral("tabMain"))
                .Tabs()
                .Add(kFormatTabIndex, QStringLiteral("Format"),
                     LoadResString(res::FormatTabCaption));
        if (!Shared().LinkedDiagram) {
            SetupOstraObjectDialog(form);
            return;
        }
        SetupRepresentedObject(form, Shared().RepresentedObject);
    });
}

void ApplyInfoSettings(frmProperties& form) noexcept
{
    TraceProcedure(QStringLiteral("ApplyInfoSettings"));
    ReportErrorsPrefixed(QStringLiteral("ApplyInfoSettings"), [&] {
        if (!Shared().LinkedDiagram)
            ApplyOstraInfoSettings(form);
        else
            ApplyRepresentedObject(form, Shared().RepresentedObject);
        form.State().InfoChanged = false;
        // The document has no primitive page to read again: reading the drawing as one
        // would only fail after the case was written.
        if (!Shared().LinkedDiagram || Shared().RepresentedObject->Kind() != object_kind::Document)
            SetupOstraObjectDialog(form);
        form.Widget().update();
    });
}

void ConnectRepresentedObjectHandlers(frmProperties& form)
{
    auto& link = form.Ctl<Label>(kLink);
    link.SetToolTipText(QStringLiteral("Click to open other diagram"));
    link.MouseMove.Connect([&form](std::int16_t, std::int16_t, double, double) {
        lblInfoCorvaneOtherDiagrams_MouseMove(form);
    });
    link.Click.Connect([&form] { lblInfoCorvaneOtherDiagrams_Click(form); });
}

} // namespace ct380
