// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "context_menu/frm_context_menu.h"

#include "context_menu/menu_actions.h"
#include "context_menu/menu_catalogue.h"
#include "kit/menu_control.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/object_classification.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <QCoreApplication>

namespace ct380 {
namespace {

// Runs one context menu from start to end: reads facts about the active drawing, finds what the
// menu is for, fills a popup band for it and shows it. hvCommand1_Initialize drives these steps in
// order, each leaving its result in state_, which the menu builders and the chosen item's action
// read later. The popup's notifications arrive while PopUp is still running and can end the
// command from there, so code after the popup must allow for the form being gone. The same form
// can serve several commands, so state and menu are rebuilt at each start.
constexpr std::int32_t kDBServerMissing = 49001;
constexpr std::int32_t kOstraApplicationMissing = 49002;
constexpr std::int32_t kUnsupportedKind = 49003;

// Step numbers for the failure report of the start. Until the first of them is reached the report
// says 0, which covers the host references, the diagram facts, the marked objects and the
// selection.
constexpr std::int16_t kStepCreateTB = 5;
constexpr std::int16_t kStepAfterCreateTB = 6;
constexpr std::int16_t kStepPopup = 9;

const QString kSymbolLibrary = QStringLiteral("Symbol Library");
constexpr std::int32_t kFirstEntry = 1;
const QString kPPIDTemplate = QStringLiteral("PPID");
const QString kStreamClass = QStringLiteral("Stream");
const QString kBubblesClass = QStringLiteral("Bubbles");
// The object set keeps members that are deleted while it holds them.
constexpr bool kKeepDeletedMembers = true;

// Does not return, which lets FillBand end its default case with it.
[[noreturn]] void RaiseContextMenuError(std::int32_t number, const QString& description)
{
    throw ComError(number, description,
                   QStringLiteral("CT380") + QStringLiteral("DUDeveviduze.ContextMenu"));
}

} // namespace

frmContextMenu::frmContextMenu()
    : CommandFormBase(QStringLiteral("frmContextMenu")),
      mnuDDActiveBar_(Add<ActiveBar>(QStringLiteral("mnuDDActiveBar")))
{
    // The handlers capture this and ignore which band is meant, so the closing of any band on the
    // control counts as the popup's.
    mnuDDActiveBar_->ToolClick.Connect([this](MenuTool& tool) { mnuDDActiveBar_ToolClick(tool); });
    mnuDDActiveBar_->BandClosed.Connect([this](MenuBand&) { mnuDDActiveBar_BandClosed(); });
    mnuDDActiveBar_->BandDeactivated.Connect(
        [this](MenuBand&) { mnuDDActiveBar_BandDeactivated(); });
    mnuDDActiveBar_->BandActivated.Connect([this](MenuBand&) { mnuDDActiveBar_BandActivated(); });
}

void frmContextMenu::hvCommand1_Initialize()
{
    auto& shared = Shared();
    // A host may let go of a finished command as soon as it is told; the popup's handlers tell
    // it, so the form is not touched after the popup unless it is still there.
    const auto alive = AliveToken();
    // The report names the step the start had reached.
    ReportRule rule{.procedure = QStringLiteral("hvCommand1_Initialize"),
                    .prefixed = true,
                    .step = QString::number(0)};
    const auto reach = [&rule](std::int16_t step) { rule.step = QString::number(step); };
    // Only what escapes the steps below makes started false. ResolveSelection, CreateTB and
    // ExtendAndPopUp deal with their own failures, so the start goes on after them.
    const bool started = ReportErrors(rule, [&] {
        // Nothing of an earlier command carries over to this one.
        state_ = {};
        CaptureHostReferences();
        if (!shared.DBServer)
            RaiseContextMenuError(
                kDBServerMissing,
                QCoreApplication::translate("ContextMenu", "ICTPFD Application is nothing"));
        if (!shared.OstraApplication)
            RaiseContextMenuError(
                kOstraApplicationMissing,
                QCoreApplication::translate("ContextMenu", "Ostra Application is nothing"));
        // Has to come before CreateTB: the document menu asks for UndoAvailable and the equipment
        // menu for IsPPIDDiagram.
        ReadDiagramFacts();
        HoldMarkedObjects();
        ResolveSelection();
        reach(kStepCreateTB);
        CreateTB();
        reach(kStepAfterCreateTB);
        // An object other than the document may add to the menu, and failures on that way are
        // skipped. With no object, or with the document, PopUp is called directly and its failure
        // is reported and ends the command.
        if (state_.TargetObject && state_.TargetObject->Kind() != object_kind::Document) {
            ExtendAndPopUp();
        } else {
            reach(kStepPopup);
            PopUp();
        }
    });
    // Covers a missing host reference as well as a popup that failed to show; no notification
    // would end the command in these cases.
    if (!started)
        EndCommand();
    if (!alive.expired())
        state_.HoldSet.reset();
}

void frmContextMenu::ReadDiagramFacts()
{
    const auto& shared = Shared();
    Ref<DocumentProxy> document = CastInterface<DocumentProxy>(
        shared.DBServer->ProxyService()->ProxyFor(shared.OstraApplication->ActiveDrawing()));
    state_.UndoAvailable = document->CanUndo();
    state_.IsPPIDDiagram = false;
    const Ref<ComponentInstance> library = shared.OstraApplication->Components()
                                               ->Item(kSymbolLibrary)
                                               ->Entries()
                                               ->Entry(kFirstEntry)
                                               ->Instance();
    // A first library entry without an instance leaves the flag False, so the diagram counts as an
    // ordinary one.
    if (library && library->TemplateBasedOn(document->TemplateKey()) == kPPIDTemplate)
        state_.IsPPIDDiagram = true;
    document.reset();
}

// The engine's marked objects stay highlighted in HoldSet while the popup is up.
void frmContextMenu::HoldMarkedObjects()
{
    const auto& engine = Shared().OstraApplication;
    state_.HoldSet = engine->CreateObjectSet();
    // The set takes over the engine's own mode before members are added.
    state_.HoldSet->Setup(engine->ObjectSetMode(), kKeepDeletedMembers);
    CopyMarkedObjects(engine->MarkedObjects(), state_.HoldSet);
    // Cleared only after the copy, since the marked objects are what the copy reads.
    engine->ClearMarkedObjects();
}

// Works on locals and stores them at the end, so a failure halfway still leaves what was found up
// to then. With nothing selected the drawing is the target; with three objects selected the count
// is 3 and the target is the first.
void frmContextMenu::ResolveSelection() noexcept
{
    Ref<EngineObject> graphic;
    Ref<ICTObject> proxy;
    ReportErrorsPrefixed(QStringLiteral("ResolveSelection"), [&] {
        state_.TargetGraphic.reset();
        state_.TargetObject.reset();
        const Ref<Drawing> drawing = Shared().OstraApplication->ActiveDrawing();
        const Ref<SelectSet> selection = drawing->SelectSet();
        state_.SelectionCount = selection->Count();
        if (state_.SelectionCount > 0)
            graphic = selection->Item(1);
        else
            graphic = drawing;
        if (graphic->Type() != ObjectTypeArrow) {
            proxy = LookupProxy(graphic);
            return;
        }
        // An arrow without a proxy of its own stands for the symbol it labels.
        proxy = LookupProxy(graphic);
        // An arrow with its own proxy stays the target; the label lookup is only for one without.
        if (proxy)
            return;
        if (const Ref<DrawingObject> symbol =
                SymbolFromSmartLabel(CastInterface<DrawingObject>(graphic))) {
            graphic = symbol;
            proxy = LookupProxy(graphic);
        }
    });
    // Outside the reporting block on purpose of order: it runs after a failure too. Both may be
    // null, and FillBand then offers the annotation menu.
    state_.TargetGraphic = graphic;
    state_.TargetObject = proxy;
}

Ref<DrawingObject> frmContextMenu::SymbolFromSmartLabel(const Ref<DrawingObject>& label) noexcept
{
    Ref<DrawingObject> result;
    const ReportRule rule{.procedure = QStringLiteral("SymbolFromSmartLabel"),
                          .helpFile = QString(),
                          .helpContext = 0};
    // A failure partway through the members is reported, and the last symbol seen before it is
    // still returned.
    ReportErrors(rule, [&] {
        const Ref<DrawingObjects> members = label->LabelObjects();
        // No early stop: the last symbol among the members wins.
        for (const Ref<DrawingObject>& member : *members)
            if (member && member->Type() == ObjectTypeSymbol)
                result = member;
    });
    return result;
}

// A failed lookup gives the same null as an object that represents nothing, and is not reported. A
// null graphic also gives null.
Ref<ICTObject> frmContextMenu::LookupProxy(const Ref<EngineObject>& graphic) noexcept
{
    Ref<ICTObject> result;
    try {
        if (graphic)
            result = Shared().DBServer->ProxyService()->ProxyForEngineObject(graphic);
    } catch (...) {
        result.reset();
    }
    return result;
}

void frmContextMenu::CopyMarkedObjects(const Ref<DrawingObjects>& source,
                                       const Ref<ObjectSet>& set) noexcept
{
    std::int32_t count = 0;
    // A count that cannot be read stays 0, so the loop below copies nothing. Members are numbered
    // from 1.
    IgnoreErrors([&] { count = source ? source->Count() : 0; });
    // Each member on its own: one that cannot be added does not keep the others out.
    for (std::int32_t index = 1; index <= count; ++index)
        IgnoreErrors([&] { set->Add(source->Item(index)); });
}

void frmContextMenu::CreateTB() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("CreateTB"), [&] {
        ActiveBar& bar = *mnuDDActiveBar_;
        // The control outlives a single command, so tools and bands of the previous menu have to
        // go before the new ones are added.
        bar.Tools().RemoveAll();
        bar.Bands().RemoveAll();
        const Ref<MenuBand> band = bar.Bands().Add(LoadResString(res::ContextBandName));
        band->SetCaption(LoadResString(res::ContextBandCaption));
        band->SetType(menu_band_type::Popup);
        // AddSeparator looks this tool up by its key, so it must exist before FillBand runs.
        MenuCatalogue(bar, state_).AddSeparatorTool();
        FillBand(*band);
        bar.RecalcLayout();
    });
}

// The order of the tests decides the menu. More than one selected object gives the multiple
// selection menu whatever their kinds, and only then is the single object looked at, null first
// because the switch calls into it.
void frmContextMenu::FillBand(MenuBand& band)
{
    MenuCatalogue catalogue(*mnuDDActiveBar_, state_);
    if (state_.SelectionCount > 1)
        return catalogue.StandardMultiSelectMenu(band);
    const Ref<ICTObject>& object = state_.TargetObject;
    if (!object)
        return catalogue.StandardAnnotationItemMenu(band);
    switch (object->Kind()) {
    case object_kind::Document:
        return catalogue.StandardDocMenu(band);
    case object_kind::AnnotationItem:
    case object_kind::AnnotationItemAlternate:
        return catalogue.StandardAnnotationItemMenu(band);
    case object_kind::EquipmentItem:
    case object_kind::EquipmentItemAlternate:
        // Fittings share their kind with other equipment, so they are sorted out before the
        // object's class is compared.
        if (IsAFitting(object))
            return catalogue.StandardFittingMenu(band);
        if (object->ObjectClass() == kBubblesClass)
            return catalogue.StandardInstrumentMenu(band, object->LoopCode());
        return catalogue.StandardEquipmentItemMenu(band);
    case object_kind::Connector:
        // The class "Stream" gets the plain connector menu; every other class goes to the pipe
        // menu, which tells "Pipe" from the rest.
        if (const QString className = object->ObjectClass(); className != kStreamClass)
            return catalogue.StandardPipeConnectorMenu(band, className);
        return catalogue.StandardConnectorMenu(band);
    case object_kind::Label:
        return catalogue.StandardLabelMenu(band);
    case object_kind::HoldCloud:
        return catalogue.StandardHoldMenu(band);
    case object_kind::SheetConnector:
        return catalogue.StandardSheetConnectorMenu(band, object);
    // CreateTB catches and reports this, so the start goes on with a band that has no standard
    // items; the object may still add its own.
    default:
        RaiseContextMenuError(kUnsupportedKind,
                              QStringLiteral("ICTObject is an unsupported type!"));
    }
}

void frmContextMenu::ExtendAndPopUp() noexcept
{
    IgnoreErrors([&] {
        // An object without the interface simply has no menu handling of its own.
        state_.ObjectMenuHandler = QueryInterface<ICTContextMenu>(state_.TargetObject);
        // The handler is stored before BuildMenu runs, so chosen items go to the object even when
        // BuildMenu fails.
        if (state_.ObjectMenuHandler)
            state_.ObjectMenuHandler->BuildMenu(*mnuDDActiveBar_);
    });
    // A local, so setting it after PopUp touches nothing of a form that may be gone by then.
    bool shown = false;
    IgnoreErrors([&] {
        PopUp();
        shown = true;
    });
    // A popup that could not be shown sends none of the notifications that end the command.
    if (!shown)
        EndCommand();
}

// Runs a nested loop until the popup has closed; nothing may follow it that touches the form.
void frmContextMenu::PopUp()
{
    // Set before the call because the closing notification arrives while PopupMenu is still
    // running, and it ends the command only while this is True.
    state_.PopupActive = true;
    mnuDDActiveBar_->Bands().Item(LoadResString(res::ContextBandName))->PopupMenu();
}

// Terminate can come from the framework too, so the set is let go here as well as after the popup.
// Resetting an empty reference does nothing.
void frmContextMenu::hvCommand1_Terminate()
{
    state_.HoldSet.reset();
}

// Clears what MenuActions works from, so it may run only after the chosen item has been carried
// out.
void frmContextMenu::ReleaseFormReferences() noexcept
{
    state_.ObjectMenuHandler.reset();
    state_.TargetObject.reset();
    state_.TargetGraphic.reset();
}

void frmContextMenu::EndCommand() noexcept
{
    CommandFormBase::EndCommand({});
}

void frmContextMenu::mnuDDActiveBar_ToolClick(MenuTool& tool) noexcept
{
    std::int32_t toolId = 0;
    // Carries out nothing when the id cannot be read, but the command ends either way. CarryOut
    // comes first because EndCommand drops the references it needs.
    if (ReportErrorsPrefixed(QStringLiteral("mnuDDActiveBar_ToolClick"),
                             [&] { toolId = tool.Id(); }))
        MenuActions(state_).CarryOut(toolId);
    EndCommand();
}

void frmContextMenu::mnuDDActiveBar_BandClosed() noexcept
{
    IgnoreErrors([&] {
        if (state_.PopupActive)
            EndCommand();
    });
}

// A band that closes after this notification no longer ends the command through BandClosed.
void frmContextMenu::mnuDDActiveBar_BandDeactivated() noexcept
{
    state_.PopupActive = false;
}

void frmContextMenu::mnuDDActiveBar_BandActivated() noexcept
{
    state_.PopupActive = true;
}

} // namespace ct380
