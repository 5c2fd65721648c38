// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/frm_properties.h"

#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/dialog_window.h"
#include "kit/image_combo.h"
#include "kit/image_list.h"
#include "kit/label.h"
#include "kit/line_type_picture.h"
#include "kit/picture_box.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"
#include "properties/document_info.h"
#include "properties/field_protocol.h"
#include "properties/layout_tables.h"
#include "properties/line_format.h"
#include "properties/primitive_geometry_display.h"
#include "properties/represented_object_info.h"
#include "properties/sheet_size.h"
#include "properties/text_box_font.h"
#include "properties/text_box_layout.h"
#include "properties/window_size.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "shared/diagram_queries.h"
#include "shared/update_object.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/kit/ui_services.h>
#include <CT380DUDeveviduze/runtime/error_reporting.h>

#include <QRegularExpression>

namespace ct380 {
namespace {

// The dialog's size at start, and its tab strip's place (twips).
constexpr double kFormHeight = 4575;
constexpr double kFormWidth = 4725;
constexpr TwipsRect kTabStrip{60, 120, 4515, 3555};

constexpr double kMetricLineWidths[] = {0.00013, 0.00018, 0.00025, 0.00035, 0.0005,
                                        0.0007,  0.001,   0.0014,  0.002};
constexpr double kImperialLineWidths[] = {0.000254, 0.000381, 0.000508, 0.0007112, 0.000762,
                                          0.001016, 0.00127,  0.001524, 0.001651,  0.001778,
                                          0.002032, 0.002286, 0.00254,  0.00508,   0.00635};

const QString kButtons = QStringLiteral("picButtons");
const QString kCancel = QStringLiteral("cmdCancel");
const QString kHelp = QStringLiteral("cmdHelp");
const QString kOK = QStringLiteral("cmdOK");

struct TabEntry {
    std::int32_t index;
    const char* key;
    std::int32_t caption;
};
constexpr TabEntry kInfoTab{1, "Info", res::InformationTabCaption};
constexpr TabEntry kSheetTab{2, "Sheet", res::SheetSizeTabCaption};
constexpr TabEntry kWindowTab{3, "Window", res::WindowSizeTabCaption};

void AddTab(TabStrip& strip, const TabEntry& tab)
{
    strip.Tabs().Add(tab.index, QString::fromLatin1(tab.key), LoadResString(tab.caption));
}

Ref<DocumentProxy> DocumentProxyOf(const Ref<EngineObject>& drawing)
{
    const Ref<ICTObject> proxy =
        Shared().DBServer->ProxyService()->ProxyFor(QueryInterface<Drawing>(drawing));
    const auto document = QueryInterface<DocumentProxy>(proxy);
    if (proxy && !document)
        RaiseError(error_number::TypeMismatch);
    return document;
}

Ref<Drawing> ActiveDrawing()
{
    return Shared().OstraApplication->ActiveDrawing();
}

// The proxy of the first member that has one. A simple object has no members, and says so by
// not supporting the collection.
Ref<ICTObject> FirstMemberProxy(const Ref<DrawingObject>& object, const Ref<ProxyService>& proxies)
{
    Ref<DrawingObjects> members;
    try {
        members = object->DrawingObjects();
    } catch (const ComError& error) {
        if (error.Number() != error_number::NotSupported)
            throw;
    }
    if (!members)
        return {};
    for (const Ref<DrawingObject>& member : *members) {
        if (Ref<ICTObject> proxy = proxies->ProxyFor(member))
            return proxy;
    }
    return {};
}

// "name(index)" names an element of a control array.
Control& ControlByOrderName(const Form& form, const QString& entry)
{
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto match = element.match(entry);
    if (match.hasMatch())
        return form.Controls().Item(match.captured(1),
                                    static_cast<std::int16_t>(match.captured(2).toInt()));
    return form.Controls().Item(entry);
}

} // namespace

frmProperties::frmProperties()
    : CommandFormBase(QStringLiteral("frmProperties")), pages_(PropertiesPages::Build(*this))
{
    Form_Initialize();
    auto& lineTypes = pages_.dialog.imlLinearStyles;
    LoadLineTypePictures(lineTypes);
    pages_.format.icboFormatType.SetImageList(&lineTypes);
    pages_.textFontBorderFill.icboTextBorderStyle.SetImageList(&lineTypes);
    SetWidth(kFormWidth);
    SetHeight(kFormHeight);
    MakeFixedDialog(Widget());
    ConnectHandlers();
}

void frmProperties::Form_Initialize()
{
    std::copy(std::begin(kMetricLineWidths), std::end(kMetricLineWidths),
              state_.MetricLineWidths.begin() + 1);
    std::copy(std::begin(kImperialLineWidths), std::end(kImperialLineWidths),
              state_.ImperialLineWidths.begin() + 1);
}

void frmProperties::ConnectHandlers()
{
    pages_.dialog.tabMain.Click.Connect([this] { tabMain_Click(); });
    pages_.buttons.cmdOK.Click.Connect([this] { cmdOK_Click(); });
    pages_.buttons.cmdCancel.Click.Connect([this] { cmdCancel_Click(); });
    ConnectFieldHandlers(*this);
    ConnectLineFormatHandlers(*this);
    ConnectTextBoxFontHandlers(*this);
    ConnectTextBoxLayoutHandlers(*this);
    ConnectRepresentedObjectHandlers(*this);
    ConnectSheetSizeHandlers(*this);
    ConnectWindowSizeHandlers(*this);
    ConnectDocumentInfoHandlers(*this);
}

void frmProperties::AddFieldHook(const QString& field, FieldHook hook)
{
    fieldHooks_[field].push_back(std::move(hook));
}

void frmProperties::RunFieldHooks(const QString& field)
{
    const auto hooks = fieldHooks_.find(field);
    if (hooks == fieldHooks_.end())
        return;
    for (const FieldHook& hook : hooks->second)
        hook();
}

void frmProperties::hvCommand1_Initialize()
{
    TraceProcedure(QStringLiteral("hvCommand1_Initialize"));
    ended_ = false;
    bool ended = false;
    const bool ran = ReportErrorsPrefixed(QStringLiteral("hvCommand1_Initialize"), [&] {
        CaptureHostReferences();
        auto& shared = Shared();
        shared.LinkedDiagram = DocumentProxyOf(ActiveDrawing())->IsLinked();

        HideAllFrames();
        SetHeight(kFormHeight);
        SetWidth(kFormWidth);
        pages_.dialog.tabMain.Move(kTabStrip.left, kTabStrip.top, kTabStrip.width, kTabStrip.height);
        pages_.dialog.tabMain.Tabs().Clear();
        AddTab(pages_.dialog.tabMain, kInfoTab);

        const bool setUp = shared.DocumentMode ? StartDocumentMode() : StartObjectMode();
        if (!setUp) {
            ended = true;
            EndCommand();
            return;
        }
        // The objects of an unlinked drawing are represented by nothing to put in edit mode.
        if (shared.RepresentedObject)
            IgnoreErrors([&] { shared.RepresentedObject->SetEditMode(true); });
        if (ActiveDrawing()->ReadOnly())
            DisableAllFields();
        if (shared.DocumentMode && DocumentProxyOf(ActiveDrawing())->IsReadOnly()) {
            DisableAllFields();
            DisableAllSheetSizeFields(*this);
            pages_.infoDoc.cmdDocSetCase.SetEnabled(false);
        }
        SetCaption(LoadResString(res::PropertiesDialogCaption));
        ClearChangedFlags();
        CentreOnOwner(Widget());
        const std::weak_ptr<const void> alive = AliveToken();
        Ui().RunModal(*this);
        // Hidden by anything but the dialog's own end (the host, say), nothing else would end
        // the command: it ends as if cancelled.
        if (!alive.expired() && !ended_)
            EndCommand();
        ended = true;
    });
    // A start that failed half-way would leave the command running with no dialog to end it.
    if (!ran && !ended)
        EndCommand();
}

bool frmProperties::StartDocumentMode()
{
    auto& shared = Shared();
    AddTab(pages_.dialog.tabMain, kSheetTab);
    AddTab(pages_.dialog.tabMain, kWindowTab);
    state_.EditObject = ActiveDrawing();
    const Ref<DocumentProxy> document = DocumentProxyOf(state_.EditObject);
    shared.RepresentedObject = document;
    pages_.infoDoc.txtName.SetText(document->Name());
    bool isNumber = false;
    const std::int32_t status = document->RevisionStatus().trimmed().toInt(&isNumber);
    if (!isNumber)
        RaiseError(error_number::TypeMismatch);
    pages_.infoDoc.lblRevision.SetCaption(DocumentStatusName(status));
    auto& documentCase = pages_.infoDoc.lblDocumentCase;
    documentCase.SetTag(QString::number(document->CaseId()));
    documentCase.SetCaption(GetCaseName(documentCase.Tag(), shared.DBServer->DataService()));
    PopulateSheetSizes(*this);
    DisplayWindowSize(*this);
    ShowFrame(QStringLiteral("picInfoDoc"));
    return true;
}

bool frmProperties::StartObjectMode()
{
    auto& shared = Shared();
    const Ref<SelectSet> selection = ActiveDrawing()->SelectSet();
    if (selection->Count() != 1) {
        Ui().MsgBox(LoadResString(res::SelectOneObject), msg_box::OkOnly | msg_box::Exclamation,
                    LoadResString(res::PropertiesErrorTitle) + QLatin1Char(' ') +
                        LoadResString(res::MultipleObjectsSelected));
        return false;
    }
    const Ref<DrawingObject> object = selection->Item(1);
    state_.EditObject = object;
    if (object && shared.LinkedDiagram) {
        const Ref<ProxyService> proxies = shared.DBServer->ProxyService();
        shared.RepresentedObject = proxies->ProxyFor(object);
        state_.FoundThroughMember = false;
        if (!shared.RepresentedObject) {
            shared.RepresentedObject = FirstMemberProxy(object, proxies);
            state_.FoundThroughMember = static_cast<bool>(shared.RepresentedObject);
        }
        if (!shared.RepresentedObject) {
            Ui().MsgBox(LoadResString(res::NoPropertiesAvailable), msg_box::OkOnly, {});
            state_.EditObject.reset();
            return false;
        }
    }
    if (!state_.EditObject)
        return false;
    SetupFormatControls(*this);
    SetupObjectDialog(*this);
    return true;
}

void frmProperties::tabMain_Click()
{
    TraceProcedure(QStringLiteral("tabMain_Click"));
    ReportErrorsPrefixed(QStringLiteral("tabMain_Click"), [&] {
        HideAllFrames();
        DisableTabStops();
        const QString caption = pages_.dialog.tabMain.SelectedItem().Caption();
        const auto is = [&](std::int32_t id) { return caption == LoadResString(id); };
        if (is(res::InformationTabCaption)) {
            const Ref<ICTObject>& represented = Shared().RepresentedObject;
            if (!represented || represented->Kind() != object_kind::Document) {
                DisplayProperInfoFrame(*this);
            } else {
                ShowFrame(QStringLiteral("picInfoDoc"));
                SetFocusOrder({});
            }
        } else if (is(res::SheetSizeTabCaption)) {
            ShowFrame(QStringLiteral("picSheetSetup"));
            SetFocusOrder({"optSheetSizeMode(0)", "cboSheetSize", "optSheetSizeMode(1)",
                           "txtSheetWidth", "txtSheetHeight"});
        } else if (is(res::WindowSizeTabCaption)) {
            ShowFrame(QStringLiteral("picWindowSize"));
            SetFocusOrder({"chkMaximize", "cmdWindowSize"});
        } else if (is(res::FormatTabCaption)) {
            ShowFrame(QStringLiteral("picFormat"));
            SetFocusOrder({"cboStyle", "hvrColor", "cboFormatWidth", "icboFormatType"});
        } else if (is(res::FontBorderFillTabCaption)) {
            ShowFrame(QStringLiteral("picTextFontBorderFill"));
            SetFocusOrder({"cboTextFontName", "txtTextFontSize", "cboTextFontStyle",
                           "chkTextFontUnderline", "hvrTextFontColor", "chkTextShowBorder",
                           "icboTextBorderStyle", "hvrTextBorderColor", "cboBorderWidth",
                           "chkTextBorderShadow", "txtTextShadowOffset", "hvrTextFillColor"});
        }
    });
}

void frmProperties::SetFocusOrder(const QStringList& names, const QStringList& withoutTabStop)
{
    QStringList order = names;
    order << kOK << kCancel << kHelp;
    std::int16_t tabIndex = 0;
    for (const QString& entry : order) {
        Control& control = ControlByOrderName(*this, entry);
        control.SetTabIndex(tabIndex++);
        if (!withoutTabStop.contains(entry))
            control.SetTabStop(true);
    }
}

void frmProperties::cmdOK_Click()
{
    ApplyChanges();
    EndCommand();
}

void frmProperties::cmdCancel_Click()
{
    EndCommand();
}

void frmProperties::Form_QueryUnload(bool& /*cancel*/, std::int16_t unloadMode)
{
    // The close box and Alt+F4 cancel the dialog, as Cancel and Esc do.
    if (unloadMode == unload_mode::FormControlMenu)
        EndCommand();
}

void frmProperties::ApplyChanges() noexcept
{
    Ref<ServerSwitch> serverSwitch;
    bool previous = false;
    bool switched = false;
    const bool applied = ReportErrorsPrefixed(QStringLiteral("ApplyChanges"), [&] {
        serverSwitch = Shared().DBServer->ServerSwitch();
        previous = serverSwitch->Exchange(false);
        switched = true;
        if (state_.LastTextBox)
            ResolveLastTextbox(*this, *state_.LastTextBox);
        if (state_.LastComboBox)
            CheckComboTextAgainstComboList(*this, *state_.LastComboBox);
        if (state_.SheetSizeChanged)
            ApplySheetSizeSettings(*this);
        if (state_.FormatChanged)
            ApplyFormatSettings(*this);
        if (state_.ParagraphChanged)
            ApplyParagraphSettings(*this);
        if (state_.InfoChanged)
            ApplyInfoSettings(*this);
        if (Shared().LinkedDiagram)
            UpdateObject();
        ClearChangedFlags();
        serverSwitch->Exchange(previous);
    });
    if (!applied && switched)
        IgnoreErrors([&] { serverSwitch->Exchange(previous); });
}

void frmProperties::EndCommand() noexcept
{
    ended_ = true;
    CommandFormBase::EndCommand({.restoreInteractive = true});
}

void frmProperties::ReleaseFormReferences() noexcept
{
    state_.EditObject.reset();
    state_.LastTextBox = nullptr;
    state_.LastComboBox = nullptr;
}

void frmProperties::hvCommand1_Terminate()
{
    auto& shared = Shared();
    if (shared.RepresentedObject)
        IgnoreErrors([&] { shared.RepresentedObject->SetEditMode(false); });
    shared.RepresentedObject.reset();
}

void frmProperties::HideAllFrames() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("HideAllFrames"), [&] {
        for (Control& control : Controls()) {
            if (!dynamic_cast<PictureBox*>(&control) || control.Name() == kButtons)
                continue;
            control.SetVisible(false);
            control.SetEnabled(false);
            control.SetLeft(kHiddenFrameLeft);
            control.SetTop(kFrameTop);
        }
    });
}

void frmProperties::ShowFrame(const QString& frameName) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("ShowFrame"), [&] {
        for (Control& control : Controls()) {
            if (!dynamic_cast<PictureBox*>(&control) || control.Name() != frameName)
                continue;
            control.SetLeft(kFrameLeft);
            control.SetTop(kFrameTop);
            control.SetVisible(true);
            control.SetEnabled(true);
            return;
        }
    });
}

void frmProperties::DisableTabStops() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisableTabStops"), [&] {
        // Controls that take no focus have no tab stop to clear.
        for (Control& control : Controls()) {
            if (control.HasTabStop())
                control.SetTabStop(false);
        }
    });
}

void frmProperties::DisableAllFields() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisableAllFields"), [&] {
        for (Control& control : Controls()) {
            const QString& name = control.Name();
            if (name == kCancel || name == kHelp || name == kButtons)
                continue;
            IgnoreErrors([&] { control.SetEnabled(false); });
            IgnoreErrors([&] { control.SetBackColor(ole_colour::ButtonFace); });
        }
    });
}

void frmProperties::DisableFormatFields() noexcept
{
    SwitchFormatFields(false);
}

void frmProperties::EnableFormatFields() noexcept
{
    SwitchFormatFields(true);
}

void frmProperties::SwitchFormatFields(bool enabled) noexcept
{
    const std::int32_t background = enabled ? ole_colour::WindowBackground : ole_colour::ButtonFace;
    IgnoreErrors([&] { pages_.format.hvrColor.SetToolEnabled(enabled); });
    for (const QString& name :
         {QStringLiteral("cboFormatWidth"), QStringLiteral("icboFormatType")}) {
        IgnoreErrors([&] { Controls().Item(name).SetEnabled(enabled); });
        IgnoreErrors([&] { Controls().Item(name).SetBackColor(background); });
    }
}

void frmProperties::ClearChangedFlags() noexcept
{
    for (bool PropertiesState::*flag :
         {&PropertiesState::InfoChanged, &PropertiesState::CategoryChanged,
          &PropertiesState::SheetSizeChanged, &PropertiesState::FormatChanged,
          &PropertiesState::ParagraphChanged, &PropertiesState::StartPointChanged,
          &PropertiesState::CenterPointChanged, &PropertiesState::EndPointChanged,
          &PropertiesState::AngleChanged, &PropertiesState::LengthChanged,
          &PropertiesState::RadiusChanged, &PropertiesState::StartAngleChanged,
          &PropertiesState::SweepAngleChanged, &PropertiesState::PrimaryAxisChanged,
          &PropertiesState::SecondaryAxisChanged})
        state_.*flag = false;
}

void frmProperties::MarkFormatChanged(std::int32_t /*value*/) noexcept
{
    state_.FormatChanged = true;
}

} // namespace ct380
