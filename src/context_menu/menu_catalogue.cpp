// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "context_menu/menu_catalogue.h"

#include "context_menu/menu_tool_ids.h"
#include "kit/clipboard_format.h"
#include "kit/ui_services.h"
#include "resources/bitmap_resources.h"
#include "resources/picture_names.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/report_errors.h"
#include "shared/diagram_queries.h"
#include "shared/object_classification.h"

#include <QCoreApplication>
#include <QStringView>

#include <array>

namespace ct380 {

// A key or caption of a tool: a resource string when it names one, else the builder's literal
// (a key as it is, a caption translated).
struct MenuText {
    // Marks a text that has no string resource; Load then falls back to the literal, so no real
    // resource may use this value.
    static constexpr std::int32_t NoResource = 0;

    std::int32_t resourceId = NoResource;
    QStringView literal{};
    // Untranslated source text. It is kept as a plain pointer so that the tables below can be
    // constexpr, and is translated only in Load.
    const char* caption = nullptr;

    // Tries caption, then resourceId, then literal. The helpers below fill one of the three each.
    QString Load() const
    {
        // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the
        // translation is not found. Translating here means the language in force when the menu is
        // built counts.
        if (caption)
            return QCoreApplication::translate("ContextMenu", caption);
        return resourceId != NoResource ? LoadResString(resourceId) : Static(literal);
    }

    // The literals live as long as the library: a view of them costs no copy.
    static QString Static(QStringView text)
    {
        // fromRawData shares the characters instead of copying them, so only text that is never
        // freed may be passed in. The length comes from the view, so no terminating null is
        // needed.
        return QString::fromRawData(reinterpret_cast<const QChar*>(text.utf16()), text.size());
    }
};

// Everything AddTool needs for one menu item. The id is what comes back on a click and reaches
// MenuActions, while the key names the tool within the control.
struct MenuToolDetails {
    std::int32_t id;
    MenuText key;
    MenuText caption;
    // The picture's resource name; empty for a tool without one.
    QStringView picture{};
};

namespace {

// Suits keys and captions alike, as LoadResString is called only when the menu is built.
constexpr MenuText Res(std::int32_t id)
{
    return {id, {}};
}

// For keys, which must stay the same in every language; a caption given this way would not be
// translated.
constexpr MenuText Text(QStringView literal)
{
    return {MenuText::NoResource, literal};
}

// The text must be wrapped in QT_TRANSLATE_NOOP where it is written, since the translation tools
// collect strings from the source and cannot follow this pointer.
constexpr MenuText Caption(const char* text)
{
    MenuText caption;
    caption.caption = text;
    return caption;
}

namespace id = menu_tool_id;

// Every tool the builders add.
namespace item {
// Shares its picture with Copy Objects; the id and the key keep the two tools apart.
constexpr MenuToolDetails CopyClipboard{
    id::CopyClipboard, Res(res::CopyKey),
    Caption(QT_TRANSLATE_NOOP("ContextMenu", "&Copy Clipboard")), picture::Copy};
constexpr MenuToolDetails CopyObjects{id::CopyObjects, Text(u"Copy Objects"),
                                      Caption(QT_TRANSLATE_NOOP("ContextMenu", "Copy &Objects")),
                                      picture::Copy};
constexpr MenuToolDetails CloneObjects{id::CloneObjects, Text(u"Clone Objects"),
                                       Caption(QT_TRANSLATE_NOOP("ContextMenu", "C&lone Objects")),
                                       picture::Clone};
constexpr MenuToolDetails Cut{id::Cut, Res(res::CutKey), Res(res::CutCaption), picture::Cut};
constexpr MenuToolDetails DeleteFromDrawing{id::DeleteFromDrawing, Res(res::DeleteKey),
                                            Res(res::DeleteCaption), picture::Delete};
constexpr MenuToolDetails DeleteFromWorkSpace{
    id::DeleteFromWorkSpace, Res(res::DeleteFromWorkSpaceKey), Res(res::DeleteFromWorkSpaceCaption),
    picture::DeleteFromWorkingGroup};

constexpr MenuToolDetails BringToFront{id::BringToFront, Text(u"Bring To Front"),
                                       Caption(QT_TRANSLATE_NOOP("ContextMenu", "Bring To Front")),
                                       picture::BringToFront};
// The key differs from the caption here and in Send Backward. Code that looks a tool up by key has
// to use "Pull Up" and "Push Down".
constexpr MenuToolDetails BringForward{id::BringForward, Text(u"Pull Up"),
                                       Caption(QT_TRANSLATE_NOOP("ContextMenu", "Bring Forward")),
                                       picture::BringForward};
constexpr MenuToolDetails SendBackward{id::SendBackward, Text(u"Push Down"),
                                       Caption(QT_TRANSLATE_NOOP("ContextMenu", "Send Backward")),
                                       picture::SendBackward};
constexpr MenuToolDetails SendToBack{id::SendToBack, Text(u"Send To Back"),
                                     Caption(QT_TRANSLATE_NOOP("ContextMenu", "Send To Back")),
                                     picture::SendToBack};

// No picture is given from here on, so the view stays empty and AddTool sets none.
constexpr MenuToolDetails Datasheet{id::Datasheet, Res(res::DatasheetKey),
                                    Res(res::DatasheetCaption)};
constexpr MenuToolDetails Method{id::Method, Res(res::MethodKey), Res(res::MethodCaption)};
constexpr MenuToolDetails Properties{id::Properties, Res(res::PropertiesKey),
                                     Res(res::PropertiesCaption)};

constexpr MenuToolDetails SelectAll{id::SelectAll, Text(u"tSelectAll"),
                                    Caption(QT_TRANSLATE_NOOP("ContextMenu", "Select All"))};
constexpr MenuToolDetails Paste{id::Paste, Text(u"tPaste"),
                                Caption(QT_TRANSLATE_NOOP("ContextMenu", "Paste"))};
constexpr MenuToolDetails Undo{id::Undo, Text(u"tUndo"),
                               Caption(QT_TRANSLATE_NOOP("ContextMenu", "Undo"))};
constexpr MenuToolDetails ZoomArea{id::ZoomArea, Text(u"tZoomArea"),
                                   Caption(QT_TRANSLATE_NOOP("ContextMenu", "Zoom Area"))};
constexpr MenuToolDetails ZoomIn{id::ZoomIn, Text(u"tZoomIn"),
                                 Caption(QT_TRANSLATE_NOOP("ContextMenu", "Zoom In"))};
constexpr MenuToolDetails ZoomOut{id::ZoomOut, Text(u"tZoomOut"),
                                  Caption(QT_TRANSLATE_NOOP("ContextMenu", "Zoom Out"))};
constexpr MenuToolDetails ZoomPrevious{id::ZoomPrevious, Text(u"tZoomPrevious"),
                                       Caption(QT_TRANSLATE_NOOP("ContextMenu", "P&revious"))};
constexpr MenuToolDetails Fit{id::Fit, Text(u"tFit"),
                              Caption(QT_TRANSLATE_NOOP("ContextMenu", "Fit"))};
constexpr MenuToolDetails Pan{id::Pan, Text(u"tPan"),
                              Caption(QT_TRANSLATE_NOOP("ContextMenu", "Pan"))};

constexpr MenuToolDetails SplitAPipe{id::SplitAPipe, Text(u"Split A Pipe"),
                                     Caption(QT_TRANSLATE_NOOP("ContextMenu", "Split A Pipe"))};
constexpr MenuToolDetails JoinPipes{id::JoinPipes, Text(u"Join Pipes"),
                                    Caption(QT_TRANSLATE_NOOP("ContextMenu", "Join Pipes"))};
constexpr MenuToolDetails RelocateSymbol{
    id::RelocateSymbol, Text(u"Relocate Symbol"),
    Caption(QT_TRANSLATE_NOOP("ContextMenu", "Relocate Symbol"))};
constexpr MenuToolDetails PlaceConnection{
    id::PlaceConnection, Text(u"Place Connection"),
    Caption(QT_TRANSLATE_NOOP("ContextMenu", "Place Connection"))};
constexpr MenuToolDetails ExpandTemplate{
    id::ExpandTemplate, Text(u"Expand Template"),
    Caption(QT_TRANSLATE_NOOP("ContextMenu", "Expand Template"))};
constexpr MenuToolDetails GotoSubflowsheet{
    id::GotoSubflowsheet, Text(u"Goto Subflowsheet"),
    Caption(QT_TRANSLATE_NOOP("ContextMenu", "Goto Subflowsheet"))};

constexpr MenuToolDetails FlowDirection{id::FlowDirection, Res(res::FlowDirectionKey),
                                        Res(res::FlowDirectionCaption)};
constexpr MenuToolDetails ConnectorGapping{id::ConnectorGapping, Res(res::ConnectorGappingKey),
                                           Res(res::ConnectorGappingCaption)};
constexpr MenuToolDetails PipingSystem{id::PipingSystem, Res(res::PipingSystemsKey),
                                       Res(res::PipingSystemsCaption)};
constexpr MenuToolDetails MakeAPipe{id::MakeAPipe, Res(res::MakePipeKey),
                                    Res(res::MakePipeCaption)};
constexpr MenuToolDetails MergeToAPipe{
    id::MergeToAPipe, Text(u"Merge To A Pipe"),
    Caption(QT_TRANSLATE_NOOP("ContextMenu", "Merge To A Pipe"))};
constexpr MenuToolDetails HighlightAPipe{id::HighlightAPipe, Res(res::HighlightPipeKey),
                                         Res(res::HighlightPipeCaption)};
constexpr MenuToolDetails ClearHighlight{id::ClearHighlight, Res(res::ClearHighlightKey),
                                         Res(res::ClearHighlightCaption)};
constexpr MenuToolDetails RedirectAPipe{id::RedirectAPipe, Res(res::RedirectPipeKey),
                                        Res(res::RedirectPipeCaption)};
constexpr MenuToolDetails DeleteAPipe{id::DeleteAPipe, Res(res::DeletePipeKey),
                                      Res(res::DeletePipeCaption)};
constexpr MenuToolDetails SwapABranch{id::SwapABranch, Res(res::SwapBranchKey),
                                      Res(res::SwapBranchCaption)};
constexpr MenuToolDetails SplitABranch{id::SplitABranch, Res(res::SplitBranchKey),
                                       Res(res::SplitBranchCaption)};

constexpr MenuToolDetails EditText{id::EditText, Res(res::EditTextKey), Res(res::EditTextCaption)};
constexpr MenuToolDetails ChangeScale{id::ChangeScale, Res(res::ChangeScaleKey),
                                      Res(res::ChangeScaleCaption)};
constexpr MenuToolDetails SetCase{id::SetCase, Res(res::SetCaseKey), Res(res::SetCaseCaption)};

constexpr MenuToolDetails LinkSheetConnector{
    id::LinkSheetConnector, Res(res::LinkSheetConnectorKey), Res(res::LinkSheetConnectorCaption)};
constexpr MenuToolDetails UnlinkSheetConnector{id::UnlinkSheetConnector,
                                               Res(res::UnlinkSheetConnectorKey),
                                               Res(res::UnlinkSheetConnectorCaption)};
constexpr MenuToolDetails SelectASharedDiagram{
    id::SelectASharedDiagram, Text(u"Select A Shared Diagram"),
    Caption(QT_TRANSLATE_NOOP("ContextMenu", "Select A Shared Diagram"))};
constexpr MenuToolDetails GotoOtherDiagram{id::GotoOtherDiagram, Res(res::GotoOtherDiagramKey),
                                           Res(res::GotoOtherDiagramCaption)};
} // namespace item

// One loop of an instrument: a character per loop in the loop code, in this order.
struct LoopItems {
    // The character that stands for the loop without its alarm.
    QStringView withoutAlarm;
    // Offered when the loop is there, and when it is not.
    MenuToolDetails remove;
    MenuToolDetails add;
    // Offered when the loop's character equals withoutAlarm, in addition to remove.
    MenuToolDetails addAlarm;
    // Offered when the loop's character is kLoopWithAlarm, in addition to remove.
    MenuToolDetails removeAlarm;
};

// The row number is the position in the loop code: central first, local second, field third.
// Reordering the rows would read each character for the wrong loop.
constexpr std::array<LoopItems, 3> kLoops{{
    {u"C",
     {id::DeleteCentralLoop, Res(res::DeleteCentralLoopKey), Res(res::DeleteCentralLoopCaption)},
     {id::AddCentralLoop, Res(res::AddCentralLoopKey), Res(res::AddCentralLoopCaption)},
     {id::AddCentralAlarm, Res(res::AddCentralAlarmKey), Res(res::AddCentralAlarmCaption)},
     {id::DeleteCentralAlarm, Res(res::DeleteCentralAlarmKey),
      Res(res::DeleteCentralAlarmCaption)}},
    {u"L",
     {id::DeleteLocalLoop, Res(res::DeleteLocalLoopKey), Res(res::DeleteLocalLoopCaption)},
     {id::AddLocalLoop, Res(res::AddLocalLoopKey), Res(res::AddLocalLoopCaption)},
     {id::AddLocalAlarm, Res(res::AddLocalAlarmKey), Res(res::AddLocalAlarmCaption)},
     {id::DeleteLocalAlarm, Res(res::DeleteLocalAlarmKey), Res(res::DeleteLocalAlarmCaption)}},
    {u"F",
     {id::DeleteFieldLoop, Res(res::DeleteFieldLoopKey), Res(res::DeleteFieldLoopCaption)},
     {id::AddFieldLoop, Res(res::AddFieldLoopKey), Res(res::AddFieldLoopCaption)},
     {id::AddFieldAlarm, Res(res::AddFieldAlarmKey), Res(res::AddFieldAlarmCaption)},
     {id::DeleteFieldAlarm, Res(res::DeleteFieldAlarmKey), Res(res::DeleteFieldAlarmCaption)}},
}};
// A loop the instrument does not have, and one with its alarm.
constexpr QStringView kLoopAbsent = u"X";
// The same letter for all three loops, unlike the letter for a loop without its alarm, which
// differs from row to row.
constexpr QStringView kLoopWithAlarm = u"A";

// Used both to create the separator tool and to find it again, so the two must stay the same text.
constexpr QStringView kSeparatorKey = u"Separator";
constexpr QStringView kToolCategory = u"Format";
// Insert position that puts a tool behind those already in the band, so the order of the AddTool
// calls is the order of the menu.
constexpr std::int32_t kAfterLast = -1;
constexpr std::int32_t kPictureIndex = 0;

constexpr QStringView kSubflowsheetClass = u"Subflowsheet";
constexpr QStringView kPipeClass = u"Pipe";
// Compared as text, so only exactly "0" means not linked; an empty id does not.
constexpr QStringView kNotLinkedDiagramId = u"0";
constexpr QStringView kSharedDocumentSet = u"1";

// Paste is enabled when at least one of these is on the clipboard.
constexpr std::array<std::int32_t, 4> kClipboardFormats{
    clipboard_format::Text, clipboard_format::Bitmap, clipboard_format::MetafilePicture,
    clipboard_format::DeviceIndependentBitmap};

} // namespace

// Creates the tool in the control, sets it up and then puts it at the end of the band. Errors go
// to the calling builder, where they end the rest of that builder's items; the items already in
// the band stay.
void MenuCatalogue::AddTool(MenuBand& band, const MenuToolDetails& details,
                            std::optional<bool> enabled)
{
    const Ref<MenuTool> tool = control_.Tools().Add(details.id, details.key.Load());
    tool->SetCaption(details.caption.Load());
    tool->SetCategory(MenuText::Static(kToolCategory));
    tool->SetStyle(menu_tool_style::Button);
    // Without a value the tool keeps the control's own default, so only callers that pass one
    // decide the state.
    if (enabled)
        tool->SetEnabled(*enabled);
    if (!details.picture.isEmpty())
        tool->SetPicture(kPictureIndex, LoadBitmapResource(MenuText::Static(details.picture)));
    // Comes last, so a tool whose setup fails, for example because its picture cannot be loaded,
    // does not get into the band.
    band.Tools().Insert(kAfterLast, tool);
}

// Puts the one shared separator tool into the band again, however many separators a menu has.
// AddSeparatorTool must have run since the tools were last removed.
void MenuCatalogue::AddSeparator(MenuBand& band)
{
    band.Tools().Insert(kAfterLast, control_.Tools().Item(MenuText::Static(kSeparatorKey)));
}

// Only registers the tool with the control; nothing shows in a band until AddSeparator inserts it.
// CreateTB calls this once for each menu, right after clearing the control.
void MenuCatalogue::AddSeparatorTool()
{
    const Ref<MenuTool> tool =
        control_.Tools().Add(menu_tool_id::Separator, MenuText::Static(kSeparatorKey));
    tool->SetCaption(QString());
    tool->SetCategory(MenuText::Static(kToolCategory));
    tool->SetStyle(menu_tool_style::Separator);
}

// The common start of the three cut and copy groups. It has no error handling of its own, so a
// failure is reported under the name of the group that called it.
void MenuCatalogue::AddCutCopyItems(MenuBand& band)
{
    AddTool(band, item::CopyClipboard);
    AddTool(band, item::CopyObjects);
    AddTool(band, item::CloneObjects);
    AddTool(band, item::Cut);
}

// The variant without removal from the workspace, used for labels and annotation items. It catches
// its own errors, so a failure here cuts this group short but the calling menu goes on with its
// next items.
void MenuCatalogue::CutCopyDeleteMenuItems(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("CutCopyDeleteMenuItems"), [&] {
        AddCutCopyItems(band);
        AddTool(band, item::DeleteFromDrawing);
        AddSeparator(band);
    });
}

// Offers both ways of deleting. Used for equipment, fittings, connectors, holds, sheet connectors
// and multiple selections.
void MenuCatalogue::CutCopyDeleteDeleteFromWGMenuItems(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("CutCopyDeleteDeleteFromWGMenuItems"), [&] {
        AddCutCopyItems(band);
        AddTool(band, item::DeleteFromDrawing);
        AddTool(band, item::DeleteFromWorkSpace);
        AddSeparator(band);
    });
}

// Leaves out deletion from the drawing; the instrument menu is the one that uses it.
void MenuCatalogue::CutCopyDeleteFromWGMenuItems(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("CutCopyDeleteFromWGMenuItems"), [&] {
        AddCutCopyItems(band);
        AddTool(band, item::DeleteFromWorkSpace);
        AddSeparator(band);
    });
}

// MenuActions carries out these four itself instead of passing them to the engine. The separator
// is optional because a menu that ends here would otherwise close with a bare line.
void MenuCatalogue::DisplayOrderMenuItems(MenuBand& band, bool withSeparator) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisplayOrderMenuItems"), [&] {
        AddTool(band, item::BringToFront);
        AddTool(band, item::BringForward);
        AddTool(band, item::SendBackward);
        AddTool(band, item::SendToBack);
        if (withSeparator)
            AddSeparator(band);
    });
}

void MenuCatalogue::StandardDocMenu(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardDocMenu"), [&] {
        AddTool(band, item::SelectAll);
        // Paste stays in the menu but disabled when the clipboard has nothing usable, whereas Undo
        // below is left out altogether when it is not available.
        AddTool(band, item::Paste, IsClipboardPopulated());
        if (state_.UndoAvailable)
            AddTool(band, item::Undo);
        AddSeparator(band);
        AddTool(band, item::ZoomArea);
        AddTool(band, item::ZoomIn);
        AddTool(band, item::ZoomOut);
        AddTool(band, item::ZoomPrevious);
        AddTool(band, item::Fit);
        AddTool(band, item::Pan);
        AddSeparator(band);
        AddTool(band, item::Properties);
    });
}

// Needs a target object, which FillBand guarantees by coming here only for the equipment kinds.
// Fittings and instruments have been sent to their own menus before.
void MenuCatalogue::StandardEquipmentItemMenu(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardEquipmentItemMenu"), [&] {
        const Ref<ICTObject>& object = state_.TargetObject;
        CutCopyDeleteDeleteFromWGMenuItems(band);
        DisplayOrderMenuItems(band, true);
        // The pipe items depend on the diagram's template and not on the selected object.
        if (state_.IsPPIDDiagram) {
            AddTool(band, item::SplitAPipe);
            AddTool(band, item::JoinPipes);
        }
        if (IsAnUnconnectedFitting(object))
            AddTool(band, item::RelocateSymbol);
        // Filled in by HasConnectionsToPlace and used again below, so that call has to come before
        // the test for Expand Template.
        std::int32_t notPlaced = 0;
        if (HasConnectionsToPlace(object, notPlaced))
            AddTool(band, item::PlaceConnection);
        // Asked whatever the count, as the symbol's kind is asked every time.
        const bool expansionTemplate = IsAnExpansionTemplate(object);
        // Connections still to be placed hold the expansion back: with notPlaced at 2 a template
        // symbol does not get the item, with 0 it does.
        if (expansionTemplate && notPlaced == 0)
            AddTool(band, item::ExpandTemplate);
        AddTool(band, item::Datasheet);
        AddTool(band, item::Method);
        // Compared by class name, as a subflowsheet shares its kind with other equipment.
        if (object->ObjectClass() == kSubflowsheetClass)
            AddTool(band, item::GotoSubflowsheet);
        AddSeparator(band);
        AddTool(band, item::Properties);
    });
}

// Reads one character of loopCode for each row of kLoops. For "CXA" the central loop gets delete
// loop and add alarm, the local loop gets only add loop, and the field loop gets delete loop and
// delete alarm.
void MenuCatalogue::StandardInstrumentMenu(MenuBand& band, const QString& loopCode) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardInstrumentMenu"), [&] {
        CutCopyDeleteFromWGMenuItems(band);
        DisplayOrderMenuItems(band, true);
        for (std::size_t position = 0; position < kLoops.size(); ++position) {
            const LoopItems& loop = kLoops[position];
            // Past the end of the code a loop reads as the empty text.
            const QString code = loopCode.mid(static_cast<qsizetype>(position), 1);
            // Anything but "X" counts as a loop that is there, so each loop gets exactly one of
            // the two items.
            AddTool(band, code != kLoopAbsent ? loop.remove : loop.add);
            // A character that is neither the row's own letter nor "A" gets no alarm item; "X"
            // falls through here in this way.
            if (code == loop.withoutAlarm)
                AddTool(band, loop.addAlarm);
            else if (code == kLoopWithAlarm)
                AddTool(band, loop.removeAlarm);
        }
        AddTool(band, item::Datasheet);
        AddTool(band, item::Method);
        AddSeparator(band);
        AddTool(band, item::Properties);
    });
}

// The equipment menu without its conditional items, so nothing here depends on the object or the
// diagram.
void MenuCatalogue::StandardFittingMenu(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardFittingMenu"), [&] {
        CutCopyDeleteDeleteFromWGMenuItems(band);
        DisplayOrderMenuItems(band, true);
        AddTool(band, item::Datasheet);
        AddTool(band, item::Method);
        AddSeparator(band);
        AddTool(band, item::Properties);
    });
}

// For connectors of the class "Stream". Flow Direction is the one item of its middle group that
// MenuActions handles itself; the others go to the engine by id.
void MenuCatalogue::StandardConnectorMenu(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardConnectorMenu"), [&] {
        CutCopyDeleteDeleteFromWGMenuItems(band);
        DisplayOrderMenuItems(band, true);
        AddTool(band, item::FlowDirection);
        AddTool(band, item::ConnectorGapping);
        AddTool(band, item::PipingSystem);
        AddTool(band, item::Datasheet);
        AddTool(band, item::Method);
        AddSeparator(band);
        AddTool(band, item::Properties);
    });
}

// The caller passes the class name it has already fetched, which saves asking the object again.
// "Stream" does not arrive here from FillBand.
void MenuCatalogue::StandardPipeConnectorMenu(MenuBand& band, const QString& className) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardPipeConnectorMenu"), [&] {
        CutCopyDeleteDeleteFromWGMenuItems(band);
        DisplayOrderMenuItems(band, true);
        // A connector that is not yet a pipe can be made into one or merged into one. The items
        // that change an existing pipe are for the class "Pipe" only.
        if (className != kPipeClass) {
            AddTool(band, item::MakeAPipe);
            AddTool(band, item::MergeToAPipe);
        } else {
            AddTool(band, item::HighlightAPipe);
            AddTool(band, item::ClearHighlight);
            AddTool(band, item::RedirectAPipe);
            AddTool(band, item::DeleteAPipe);
            AddTool(band, item::SwapABranch);
            AddTool(band, item::SplitABranch);
        }
        AddSeparator(band);
        AddTool(band, item::Datasheet);
        AddTool(band, item::Method);
        AddSeparator(band);
        AddTool(band, item::Properties);
    });
}

// The text items sit between the display order and Properties. Datasheet and Method are not
// offered for labels.
void MenuCatalogue::StandardLabelMenu(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardLabelMenu"), [&] {
        CutCopyDeleteMenuItems(band);
        DisplayOrderMenuItems(band, true);
        AddTool(band, item::EditText);
        AddTool(band, item::ChangeScale);
        AddTool(band, item::SetCase);
        AddSeparator(band);
        AddTool(band, item::Properties);
    });
}

// Offers the same items as the fitting menu and differs from it only in the extra separator.
void MenuCatalogue::StandardHoldMenu(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardHoldMenu"), [&] {
        CutCopyDeleteDeleteFromWGMenuItems(band);
        DisplayOrderMenuItems(band, true);
        // A second separator right after the display-order one: the hold menu shows both.
        AddSeparator(band);
        AddTool(band, item::Datasheet);
        AddTool(band, item::Method);
        AddSeparator(band);
        AddTool(band, item::Properties);
    });
}

// Also serves a target that represents no object, so it must not use TargetObject, which can be
// null here.
void MenuCatalogue::StandardAnnotationItemMenu(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardAnnotationItemMenu"), [&] {
        // A count of 0 is treated like 1: the drawing itself is then the target and Properties
        // still applies.
        const bool single = state_.SelectionCount < 2;
        CutCopyDeleteMenuItems(band);
        // The separator only divides the display order from Properties, so both hang on the same
        // condition.
        DisplayOrderMenuItems(band, single);
        if (single)
            AddTool(band, item::Properties);
    });
}

// Chosen by the count alone, so it asks nothing about the objects. With 3 selected the menu ends
// at Send To Back, without a separator or Properties.
void MenuCatalogue::StandardMultiSelectMenu(MenuBand& band) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardMultiSelectMenu"), [&] {
        const bool single = state_.SelectionCount < 2;
        CutCopyDeleteDeleteFromWGMenuItems(band);
        DisplayOrderMenuItems(band, single);
        if (single)
            AddTool(band, item::Properties);
    });
}

// Shows the link items in both states and only enables those that apply, so their places in the
// menu do not move.
void MenuCatalogue::StandardSheetConnectorMenu(MenuBand& band,
                                               const Ref<ICTObject>& object) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("StandardSheetConnectorMenu"), [&] {
        QString otherDiagram;
        QString otherConnection;
        QString otherDiagramId;
        QString documentSet;
        // Fills the four texts. Only the diagram id and the document set are used here; the other
        // two are there because the query returns them together.
        QueryOffSheetInfo(object, otherDiagram, otherConnection, otherDiagramId, documentSet);
        // An id that could not be had is empty, not "0": the connector then reads as linked.
        const bool linked = otherDiagramId != kNotLinkedDiagramId;
        CutCopyDeleteDeleteFromWGMenuItems(band);
        DisplayOrderMenuItems(band, true);
        // The two are opposites: for the id "0" Link is enabled and Unlink disabled, for an id
        // such as "57" it is the other way round.
        AddTool(band, item::LinkSheetConnector, !linked);
        AddTool(band, item::UnlinkSheetConnector, linked);
        // Left out rather than disabled. It needs a linked connector and a document set of exactly
        // "1".
        if (linked && documentSet == kSharedDocumentSet)
            AddTool(band, item::SelectASharedDiagram);
        // Follows the link as well, since an unlinked connector has no other diagram to go to.
        AddTool(band, item::GotoOtherDiagram, linked);
        AddSeparator(band);
        AddTool(band, item::Properties);
    });
}

// Turns any failure into false, so the document menu is still built and merely shows Paste
// disabled.
bool MenuCatalogue::IsClipboardPopulated() noexcept
{
    bool populated = false;
    ReportErrorsPrefixed(QStringLiteral("IsClipboardPopulated"), [&] {
        bool any = false;
        // Every format is asked, even after one has answered.
        for (const std::int32_t format : kClipboardFormats)
            any = Ui().IsClipboardFormatAvailable(format) || any;
        // Reached only when all the formats could be asked. If one query fails the result stays
        // false, even if an earlier format was found.
        populated = any;
    });
    return populated;
}

} // namespace ct380
