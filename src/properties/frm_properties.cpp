// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/frm_properties.h"

#include "kit/check_box.h"
#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "kit/dialog_window.h"
#include "kit/image_combo.h"
#include "kit/image_list.h"
#include "kit/label.h"
#include "kit/line_type_picture.h"
#include "kit/option_button.h"
#include "kit/picture_box.h"
#include "kit/tab_strip.h"
#include "kit/text_box.h"
#include "kit/ui_services.h"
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
#include "runtime/report_errors.h"
#include "shared/diagram_queries.h"
#include "shared/update_object.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

// The tab strip's positions of the document's tabs; an object's Format tab is at 2.
constexpr std::int32_t kInfoTabIndex = 1;
constexpr std::int32_t kSheetTabIndex = 2;
constexpr std::int32_t kWindowTabIndex = 3;

// Each focus order is the order in which Tab visits the fields, so moving an entry changes the
// keyboard path. The Info entry serves documents only; for an object tabMain_Click leaves that tab
// to DisplayProperInfoFrame.
std::vector<PropertiesTab> TabTable(const PropertiesPages& p)
{
    using K = PropertiesTabKey;
    const auto& sheet = p.sheetSetup;
    const auto& font = p.textFontBorderFill;
    return {
        // The document's name (read-only, still to be read and copied) and Change are
        // enabled, so Tab reaches them before the buttons.
        {K::Info,
         "Info",
         res::InformationTabCaption,
         &p.infoDoc.picInfoDoc,
         {&p.infoDoc.txtName, &p.infoDoc.cmdDocSetCase}},
        {K::Sheet,
         "Sheet",
         res::SheetSizeTabCaption,
         &sheet.picSheetSetup,
         {&sheet.optSheetSizeMode0, &sheet.cboSheetSize, &sheet.optSheetSizeMode1,
          &sheet.txtSheetWidth, &sheet.txtSheetHeight}},
        {K::Window,
         "Window",
         res::WindowSizeTabCaption,
         &p.windowSize.picWindowSize,
         {&p.windowSize.chkMaximize, &p.windowSize.cmdWindowSize}},
        {K::Format,
         "Format",
         res::FormatTabCaption,
         &p.format.picFormat,
         {&p.format.cboStyle, &p.format.hvrColor, &p.format.cboFormatWidth,
          &p.format.icboFormatType}},
        {K::Border,
         "Border",
         res::FontBorderFillTabCaption,
         &font.picTextFontBorderFill,
         {&font.cboTextFontName, &font.txtTextFontSize, &font.cboTextFontStyle,
          &font.chkTextFontUnderline, &font.hvrTextFontColor, &font.chkTextShowBorder,
          &font.icboTextBorderStyle, &font.hvrTextBorderColor, &font.cboBorderWidth,
          &font.chkTextBorderShadow, &font.txtTextShadowOffset, &font.hvrTextFillColor}},
    };
}

// A drawing without a proxy gives a null result, while a proxy of some other kind raises a type
// mismatch, so a caller can tell the two apart.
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
        // Other errors are real failures and go on to the caller.
        if (error.Number() != error_number::NotSupported)
            throw;
    }
    if (!members)
        return {};
    // Looks at direct members only, not at members of members, and their order decides when
    // several have a proxy.
    for (const Ref<DrawingObject>& member : *members) {
        if (Ref<ICTObject> proxy = proxies->ProxyFor(member))
            return proxy;
    }
    return {};
}

} // namespace

// The tab and field tables take pointers to the controls, so pages_ has to be built before tabs_
// and fields_. Members are initialised in the order the class declares them, whatever the order
// here. Handlers are connected last, when the controls they refer to are ready and the sizes are
// set. Nothing is read from the drawing yet; hvCommand1_Initialize does that for each run.
frmProperties::frmProperties()
    : CommandFormBase(QStringLiteral("frmProperties")), pages_(PropertiesPages::Build(*this)),
      tabs_(TabTable(pages_)), fields_(FieldTable(pages_))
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
    // Copying starts at slot 1, so the widths are numbered from 1 and slot 0 keeps its initial
    // value: MetricLineWidths[1] is 0.00013 and MetricLineWidths[9] is 0.002. The arrays need at
    // least 10 and 16 slots for the 9 metric and 15 imperial widths; a longer table needs a longer
    // array.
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
    // Hooks are looked up when a field changes, not when it is connected, so those added by the
    // later calls still run.
    ConnectFieldHandlers(*this);
    ConnectLineFormatHandlers(*this);
    ConnectTextBoxFontHandlers(*this);
    ConnectTextBoxLayoutHandlers(*this);
    ConnectRepresentedObjectHandlers(*this);
    ConnectSheetSizeHandlers(*this);
    ConnectWindowSizeHandlers(*this);
    ConnectDocumentInfoHandlers(*this);
}

void frmProperties::AddFieldHook(const Control& field, FieldHook hook)
{
    // Keyed by the control's address. A field may have several hooks, and they run in the order
    // they were added.
    fieldHooks_[&field].push_back(std::move(hook));
}

void frmProperties::RunFieldHooks(const Control& field)
{
    const auto hooks = fieldHooks_.find(&field);
    if (hooks == fieldHooks_.end())
        return;
    // A hook must not add another hook to its own field: the vector could reallocate under this
    // loop. One that throws keeps the rest from running.
    for (const FieldHook& hook : hooks->second)
        hook();
}

// Runs the command from start to end: it sets the dialog up for the document or for the selected
// object, restricts it when the drawing is read-only, and shows it modally. It returns when the
// dialog is gone. The local flag records that the end is already dealt with, the member ended_
// that EndCommand has run; together they keep the command from being left running or ended twice.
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
        pages_.dialog.tabMain.Move(kTabStrip.left, kTabStrip.top, kTabStrip.width,
                                   kTabStrip.height);
        // The tabs differ between the two modes, so the strip is emptied before Info goes to
        // position 1 and the start method adds its own behind it.
        pages_.dialog.tabMain.Tabs().Clear();
        AddTab(kInfoTabIndex, PropertiesTabKey::Info);

        const bool setUp = shared.DocumentMode ? StartDocumentMode() : StartObjectMode();
        if (!setUp) {
            // Set before the call, so an error after it does not end the command a second time
            // below.
            ended = true;
            EndCommand();
            return;
        }
        // The objects of an unlinked drawing are represented by nothing to put in edit mode.
        if (shared.RepresentedObject)
            IgnoreErrors([&] { shared.RepresentedObject->SetEditMode(true); });
        // Comes after the mode's set-up, so nothing enabled there undoes it.
        if (ActiveDrawing()->ReadOnly())
            DisableAllFields();
        if (shared.DocumentMode && DocumentProxyOf(ActiveDrawing())->IsReadOnly()) {
            DisableAllFields();
            DisableAllSheetSizeFields(*this);
            pages_.infoDoc.cmdDocSetCase.SetEnabled(false);
        }
        SetCaption(LoadResString(res::PropertiesDialogCaption));
        // Filling the fields may have run their change handlers. Clearing here makes the marks
        // stand for the user's edits alone.
        ClearChangedFlags();
        CentreOnOwner(Widget());
        // The form may be destroyed while the modal loop runs. The token is tested before ended_,
        // because reading a member of a destroyed form would be invalid.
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

namespace {

// The revision status as the number its text reads as, rounded to the nearest (an even one at a
// half). A status is free text ("A" in a new database); text that is no number is no status the
// dialog names, so it shows as current rather than keeping the dialog shut.
std::int32_t RevisionStatusNumber(const DocumentProxy& document)
{
    bool isNumber = false;
    const double status = document.RevisionStatus().trimmed().toDouble(&isNumber);
    constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
    if (!isNumber || !std::isfinite(status) || std::fabs(status) > kLargest)
        return 0;
    // "2.5" gives 2, "3.5" gives 4 and "2.6" gives 3.
    return static_cast<std::int32_t>(std::nearbyint(status));
}

} // namespace

// The drawing itself becomes the edited object and its proxy the represented one. That proxy's
// kind is what later makes tabMain_Click show the document's Info page and not an object's.
bool frmProperties::StartDocumentMode()
{
    auto& shared = Shared();
    AddTab(kSheetTabIndex, PropertiesTabKey::Sheet);
    AddTab(kWindowTabIndex, PropertiesTabKey::Window);
    state_.EditObject = ActiveDrawing();
    const Ref<DocumentProxy> document = DocumentProxyOf(state_.EditObject);
    shared.RepresentedObject = document;
    pages_.infoDoc.txtName.SetText(document->Name());
    pages_.infoDoc.lblRevision.SetCaption(DocumentStatusName(RevisionStatusNumber(*document)));
    auto& documentCase = pages_.infoDoc.lblDocumentCase;
    // The Tag holds the case id as text, the caption its name; the next line reads the id back
    // from the Tag, so the order matters.
    documentCase.SetTag(QString::number(document->CaseId()));
    documentCase.SetCaption(GetCaseName(documentCase.Tag(), shared.DBServer->DataService()));
    PopulateSheetSizes(*this);
    DisplayWindowSize(*this);
    ShowFrame(pages_.infoDoc.picInfoDoc);
    return true;
}

// Returning false means there is nothing to show, and the caller ends the command without opening
// the dialog. Exactly one object must be selected. In a linked drawing it must also lead to a
// represented object, by its own proxy or a member's; in an unlinked one the drawing object alone
// is enough.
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
        // Stays false when the object has a proxy of its own; true means the represented object
        // belongs to a member, not to the selected object itself.
        state_.FoundThroughMember = false;
        if (!shared.RepresentedObject) {
            shared.RepresentedObject = FirstMemberProxy(object, proxies);
            state_.FoundThroughMember = static_cast<bool>(shared.RepresentedObject);
        }
        if (!shared.RepresentedObject) {
            Ui().MsgBox(LoadResString(res::NoPropertiesAvailable), msg_box::OkOnly, {});
            // Drops the reference taken above, so a command that does not start keeps no hold on
            // the drawing object.
            state_.EditObject.reset();
            return false;
        }
    }
    // The selected item can be null although the count is 1.
    if (!state_.EditObject)
        return false;
    SetupFormatControls(*this);
    SetupObjectDialog(*this);
    return true;
}

void frmProperties::AddTab(std::int32_t index, PropertiesTabKey key)
{
    // The key text is stored with the tab so that tabMain_Click can find the entry again. A key
    // missing from the table adds no tab and raises no error.
    for (const PropertiesTab& tab : tabs_) {
        if (tab.key == key)
            pages_.dialog.tabMain.Tabs().Add(index, QString::fromLatin1(tab.keyText),
                                             LoadResString(tab.captionId));
    }
}

void frmProperties::tabMain_Click()
{
    TraceProcedure(QStringLiteral("tabMain_Click"));
    ReportErrorsPrefixed(QStringLiteral("tabMain_Click"), [&] {
        // Starts from nothing shown and no tab stops, so fields of the tab just left cannot be
        // reached with the Tab key.
        HideAllFrames();
        DisableTabStops();
        // By the key: the caption is translated.
        const QString& key = pages_.dialog.tabMain.SelectedItem().Key();
        const auto tab = std::find_if(tabs_.begin(), tabs_.end(), [&](const PropertiesTab& t) {
            return key == QLatin1String(t.keyText);
        });
        if (tab == tabs_.end())
            return;
        const Ref<ICTObject>& represented = Shared().RepresentedObject;
        // The null test comes first because an object of an unlinked drawing has no represented
        // object whose kind could be asked. The return also skips the focus order below, which
        // suits documents only.
        if (tab->key == PropertiesTabKey::Info &&
            (!represented || represented->Kind() != object_kind::Document)) {
            DisplayProperInfoFrame(*this);
            return;
        }
        ShowFrame(*tab->frame);
        SetFocusOrder(tab->focusOrder);
    });
}

void frmProperties::SetFocusOrder(const std::vector<Control*>& order,
                                  const std::vector<Control*>& withoutTabStop)
{
    // The tab strip leads, so Tab reaches it from the buttons and the keys that switch tabs
    // are at hand.
    std::vector<Control*> all{&pages_.dialog.tabMain};
    all.insert(all.end(), order.begin(), order.end());
    all.insert(all.end(),
               {&pages_.buttons.cmdOK, &pages_.buttons.cmdCancel, &pages_.buttons.cmdHelp});
    // Numbers run without gaps. On the Window tab the strip gets 0, the check box 1, the size
    // button 2, and OK, Cancel and Help 3 to 5.
    std::int16_t tabIndex = 0;
    for (Control* control : all) {
        control->SetTabIndex(tabIndex++);
        // A control in this list still gets its place in the order but keeps the tab stop it has,
        // which is off after DisableTabStops.
        if (std::find(withoutTabStop.begin(), withoutTabStop.end(), control) ==
            withoutTabStop.end())
            control->SetTabStop(true);
    }
}

void frmProperties::cmdOK_Click()
{
    // Must come first, because it needs the references that ending the command releases. It
    // reports its own errors and does not throw, so OK closes the dialog even when a change could
    // not be written.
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

// Writes the marked changes back with the server switch turned off, and then restores its former
// value. A step that throws skips those after it, the clearing of the flags included, so the flags
// of a failed run remain set.
void frmProperties::ApplyChanges() noexcept
{
    Ref<ServerSwitch> serverSwitch;
    bool previous = false;
    bool switched = false;
    const bool applied = ReportErrorsPrefixed(QStringLiteral("ApplyChanges"), [&] {
        serverSwitch = Shared().DBServer->ServerSwitch();
        previous = serverSwitch->Exchange(false);
        // Set only once the exchange has succeeded; otherwise the failure branch would write back
        // a value that was never read.
        switched = true;
        // The field that still has the focus has not been checked by its focus handler. This must
        // happen before the settings are applied, since it can change the text they read.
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
    // Also covers a failure of the last exchange above, which is then tried once more; a second
    // error is ignored.
    if (!applied && switched)
        IgnoreErrors([&] { serverSwitch->Exchange(previous); });
}

void frmProperties::EndCommand() noexcept
{
    // Set before the base class ends the command, so hvCommand1_Initialize finds it when the modal
    // loop returns.
    ended_ = true;
    CommandFormBase::EndCommand({.restoreInteractive = true});
}

void frmProperties::ReleaseFormReferences() noexcept
{
    state_.EditObject.reset();
    // The last-field pointers do not own their controls; clearing them leaves no check pending for
    // a form that is ending.
    state_.LastTextBox = nullptr;
    state_.LastComboBox = nullptr;
}

void frmProperties::hvCommand1_Terminate()
{
    auto& shared = Shared();
    // The counterpart of the edit mode set at the start. Its errors are ignored so that the
    // reference is still released and the next run does not find an old object.
    if (shared.RepresentedObject)
        IgnoreErrors([&] { shared.RepresentedObject->SetEditMode(false); });
    shared.RepresentedObject.reset();
}

void frmProperties::HideAllFrames() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("HideAllFrames"), [&] {
        for (Control& control : Controls()) {
            // Pages are recognised by their type: a picture box added to the form for another
            // purpose would be hidden too unless it is excepted here, as the button bar is.
            if (!dynamic_cast<PictureBox*>(&control) || &control == &pages_.buttons.picButtons)
                continue;
            control.SetVisible(false);
            control.SetEnabled(false);
            control.SetLeft(kHiddenFrameLeft);
            control.SetTop(kFrameTop);
        }
    });
}

void frmProperties::ShowFrame(PictureBox& frame) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("ShowFrame"), [&] {
        // Moved into place before it is made visible, so it does not appear at the hidden position
        // first.
        frame.SetLeft(kFrameLeft);
        frame.SetTop(kFrameTop);
        frame.SetVisible(true);
        frame.SetEnabled(true);
    });
}

void frmProperties::DisableTabStops() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisableTabStops"), [&] {
        // Controls that take no focus have no tab stop to clear.
        for (Control& control : Controls()) {
            // Reading the property first avoids setting it on controls that do not have it, where
            // an error would end the loop early.
            if (control.HasTabStop())
                control.SetTabStop(false);
        }
    });
}

void frmProperties::DisableAllFields() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisableAllFields"), [&] {
        for (Control& control : Controls()) {
            const ButtonsPage& buttons = pages_.buttons;
            // Leaves a way out of a read-only dialog. OK is not excepted, so nothing can be
            // applied from it.
            if (&control == &buttons.cmdCancel || &control == &buttons.cmdHelp ||
                &control == &buttons.picButtons)
                continue;
            // The two calls are guarded separately: a control that refuses a background colour is
            // still disabled, and the loop goes on.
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
    // The colour tool has its own switch and gets no background here. The style list is left
    // alone, so a style can still be chosen while the other format fields are off.
    IgnoreErrors([&] { pages_.format.hvrColor.SetToolEnabled(enabled); });
    for (Control* control : std::initializer_list<Control*>{&pages_.format.cboFormatWidth,
                                                            &pages_.format.icboFormatType}) {
        IgnoreErrors([&] { control->SetEnabled(enabled); });
        IgnoreErrors([&] { control->SetBackColor(background); });
    }
}

void frmProperties::ClearChangedFlags() noexcept
{
    // Assigns to the base part alone, so what PropertiesState declares outside ChangedFlags
    // survives.
    static_cast<ChangedFlags&>(state_) = {};
}

void frmProperties::MarkFormatChanged(std::int32_t /*value*/) noexcept
{
    // Marks the format without comparing a set-up position, so setting the same value again counts
    // as a change; the value passed in is not used.
    state_.FormatChanged = true;
}

} // namespace ct380
