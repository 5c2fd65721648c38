// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "context_menu_fixture.h"
#include "kit/clipboard_format.h"
#include "kit/menu_control.h"
#include "resources/bitmap_resources.h"
#include "resources/picture_names.h"
#include "sim/engine/sim_line.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>

namespace ct380 {
namespace {

using sim::ProxyDetails;
using sim::SymbolRecord;
using testing::ContextMenuPrefix;
using testing::ContextMenuScene;

// One row of the popup as the user meets it, with the id the chosen row dispatches on.
struct MenuRow {
    // The defaults let a plain enabled row without a picture be written as id, key and caption.
    // The constructor also serves emplace_back in ShownRows.
    MenuRow(std::int32_t id, QString key, QString caption, bool enabled = true,
            QString picture = {})
        : id(id), key(std::move(key)), caption(std::move(caption)), enabled(enabled),
          picture(std::move(picture))
    {}
    // Expected separators take the default id 0. ShownRows passes the id the band's tool really
    // has, so a separator tool with another id fails the comparison.
    static MenuRow Separator(std::int32_t id = 0)
    {
        MenuRow row(id, {}, {});
        row.separator = true;
        return row;
    }

    std::int32_t id;
    QString key;
    QString caption;
    bool enabled;
    // The picture's resource name; empty for none.
    QString picture;
    bool separator = false;

    // Compares every field, so two rows that look alike but differ in id or picture name are
    // unequal.
    bool operator==(const MenuRow&) const = default;
};

// GoogleTest finds this overload through the namespace of MenuRow and uses it in failure messages
// in place of a dump of bytes.
void PrintTo(const MenuRow& row, std::ostream* out)
{
    // A separator has neither key nor caption, so its id is all there is to tell.
    if (row.separator) {
        *out << "--- (" << row.id << ")";
        return;
    }
    *out << row.id << " " << row.key.toStdString() << " \"" << row.caption.toStdString() << "\""
         << (row.enabled ? "" : " disabled")
         << (row.picture.isEmpty() ? "" : " " + row.picture.toStdString());
}

using Rows = std::vector<MenuRow>;

// Joins the parts in order and adds nothing between them. Each part has to bring its own
// separators, and an empty part leaves no trace.
Rows Menu(std::initializer_list<Rows> parts)
{
    Rows rows;
    for (const Rows& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// Constants at namespace scope in one source file are initialised from top to bottom. Sep and the
// row constants therefore have to stand above the lists that copy them, and those above kCases.
const MenuRow Sep = MenuRow::Separator();

// The rows as the text of each builder gives them.
const Rows kCutCopy{
    {-7902, "tCopy", "&Copy Clipboard", true, "IMG_COPY"},
    {12138, "Copy Objects", "Copy &Objects", true, "IMG_COPY"},
    {12146, "Clone Objects", "C&lone Objects", true, "IMG_CLONE"},
    {-7901, "tCut", "Cu&t", true, "IMG_CUT"},
};
const MenuRow DeleteFromDrawing{10100, "tDelete", "&Delete from drawing", true, "IMG_DELETE"};
const MenuRow DeleteFromWorkSpace{12075, "tDelete_from_WorkSpace", "Delete from WorkSpace", true,
                                  "IMG_DEL_FROM_WG"};
// The three variants differ in their delete rows: from the drawing, from both, or from the
// workspace alone. Each ends with a separator, so the display-order rows can follow directly.
const Rows kCutCopyDelete = Menu({kCutCopy, {DeleteFromDrawing, Sep}});
const Rows kCutCopyDeleteWG = Menu({kCutCopy, {DeleteFromDrawing, DeleteFromWorkSpace, Sep}});
const Rows kCutCopyWG = Menu({kCutCopy, {DeleteFromWorkSpace, Sep}});
// Key and caption differ in the middle rows: a choice is made by "Pull Up" while the user reads
// "Bring Forward". The ids do not rise with the rows either, as 10936 comes last. There is no
// closing separator here, so the menus below add one where they need it.
const Rows kDisplayOrder{
    {10935, "Bring To Front", "Bring To Front", true, "IMG_BRING_TO_FRONT"},
    {10937, "Pull Up", "Bring Forward", true, "IMG_BRING_FORWARD"},
    {10938, "Push Down", "Send Backward", true, "IMG_SEND_BACKWARD"},
    {10936, "Send To Back", "Send To Back", true, "IMG_SEND_TO_BACK"},
};
// The ampersand marks the mnemonic letter and is part of the expected text. Rows without a picture
// name must show no icon.
const MenuRow Datasheet{12049, "tDatasheet", "Data&sheet ..."};
const MenuRow Method{59144, "tMethod", "&Method"};
const MenuRow Properties{12050, "tProperties", "&Properties ..."};
// Already contains the separator before Properties, so the lists that end with it add none of
// their own there.
const Rows kClosing{Datasheet, Method, Sep, Properties};

// The two flags act differently: without a pasteable format the Paste row stays but is disabled,
// while without something to undo the Undo row is absent altogether.
Rows DocMenu(bool paste, bool undo)
{
    // The last value of the Paste row is its enabled flag.
    Rows rows{{10101, "tSelectAll", "Select All"}, {-7899, "tPaste", "Paste", paste}};
    if (undo)
        rows.push_back({12127, "tUndo", "Undo"});
    return Menu({rows,
                 {Sep,
                  {10201, "tZoomArea", "Zoom Area"},
                  {10208, "tZoomIn", "Zoom In"},
                  {10209, "tZoomOut", "Zoom Out"},
                  {10200, "tZoomPrevious", "P&revious"},
                  {10202, "tFit", "Fit"},
                  {10203, "tPan", "Pan"},
                  Sep,
                  Properties}});
}

// Offers neither Datasheet nor Method, unlike the menus that end with kClosing.
const Rows kAnnotationMenu = Menu({kCutCopyDelete, kDisplayOrder, {Sep, Properties}});
// Ends straight after the display-order rows, with no trailing separator and no Properties.
const Rows kMultiSelectMenu = Menu({kCutCopyDeleteWG, kDisplayOrder});
const Rows kFittingMenu = Menu({kCutCopyDeleteWG, kDisplayOrder, {Sep}, kClosing});
// Two separators in a row are expected here, with nothing between them. Merging them would make
// the case fail.
const Rows kHoldMenu = Menu({kCutCopyDeleteWG, kDisplayOrder, {Sep, Sep}, kClosing});
const Rows kLabelMenu = Menu({kCutCopyDelete,
                              kDisplayOrder,
                              {Sep,
                               {12027, "tEditText", "&Edit Text"},
                               {12031, "tChangeScale", "Change Scale"},
                               {12029, "tSetCase", "Set C&ase"},
                               Sep,
                               Properties}});
// Piping System is followed directly by Datasheet, with no separator between them.
const Rows kConnectorMenu = Menu({kCutCopyDeleteWG,
                                  kDisplayOrder,
                                  {Sep,
                                   {12023, "tFlowDir", "&Flow Direction"},
                                   {12060, "tConnectorGapping", "Gap/Ungap Connection"},
                                   {12077, "tPipingSystems", "Piping System"}},
                                  kClosing});

// From here to GotoSubflowsheet key and caption are the same text, so a changed caption has to
// leave the key alone, or choices made by key no longer match.
const MenuRow SplitAPipe{12125, "Split A Pipe", "Split A Pipe"};
const MenuRow JoinPipes{12126, "Join Pipes", "Join Pipes"};
const MenuRow RelocateSymbol{12123, "Relocate Symbol", "Relocate Symbol"};
const MenuRow PlaceConnection{12130, "Place Connection", "Place Connection"};
const MenuRow ExpandTemplate{12131, "Expand Template", "Expand Template"};
const MenuRow GotoSubflowsheet{12095, "Goto Subflowsheet", "Goto Subflowsheet"};

// The conditional rows come between the separator and Datasheet, in the order given. With none,
// Datasheet follows the separator directly. The subflowsheet row is placed after Method, not among
// the conditional rows.
Rows EquipmentMenu(const Rows& conditional, bool subflowsheet = false)
{
    Rows tail{Datasheet, Method};
    if (subflowsheet)
        tail.push_back(GotoSubflowsheet);
    return Menu({kCutCopyDeleteWG, kDisplayOrder, {Sep}, conditional, tail, {Sep, Properties}});
}

// Central, local and field loops have four rows each: delete or add the loop, and add or delete
// its alarm. The cases show a missing loop offering just its add row, and an existing loop
// offering delete with at most one alarm row.
const MenuRow DeleteCentralLoop{12109, "tDeleteCentralLoop", "Delete Central Loop"};
const MenuRow AddCentralLoop{12108, "tAddCentralLoop", "Add Central Loop"};
const MenuRow AddCentralAlarm{12110, "tAddCentralAlarm", "Add Alarm To Central Loop"};
const MenuRow DelCentralAlarm{12111, "tDelCentralAlarm", "Delete Alarm From Central Loop"};
const MenuRow DeleteLocalLoop{12113, "tDeleteLocalLoop", "Delete Local Loop"};
const MenuRow AddLocalLoop{12112, "tAddLocalLoop", "Add Local Loop"};
const MenuRow AddLocalAlarm{12114, "tAddLocalAlarm", "Add Alarm to Local Loop"};
const MenuRow DelLocalAlarm{12115, "tDelLocalAlarm", "Delete Alarm From Local Loop"};
const MenuRow DeleteFieldLoop{12117, "tDeleteFieldLoop", "Delete Field Loop"};
const MenuRow AddFieldLoop{12116, "tAddFieldLoop", "Add Field Loop"};
const MenuRow AddFieldAlarm{12118, "tAddFieldAlarm", "Add Alarm To Field Loop"};
const MenuRow DelFieldAlarm{12119, "tDelFieldAlarm", "Delete Alarm From Field Loop"};

// Built on kCutCopyWG, so an instrument can be deleted from the workspace but has no row for
// deleting it from the drawing.
Rows InstrumentMenu(const Rows& loops)
{
    return Menu({kCutCopyWG, kDisplayOrder, {Sep}, loops, kClosing});
}

// Expected for connectors whose class is neither exactly "Pipe" nor exactly "Stream"; the class
// "Pipe" itself gets kPipeItems.
const Rows kMakeAPipe{{12096, "tMakePipe", "Make A Pipe"},
                      {12124, "Merge To A Pipe", "Merge To A Pipe"}};
const Rows kPipeItems{
    {12101, "tHighlightPipe", "Highlight A Pipe"}, {12067, "tClearHighlight", "Clear Highlight"},
    {12097, "tRedirectPipe", "Redirect A Pipe"},   {12102, "tDeletePipe", "Delete A Pipe"},
    {12104, "tSwapBranch", "Swap A Branch"},       {12120, "tSplitBranch", "Split A Branch"},
};

// Unlike the plain connector menu, this one has a separator between its items and Datasheet.
Rows PipeConnectorMenu(const Rows& items)
{
    return Menu({kCutCopyDeleteWG, kDisplayOrder, {Sep}, items, {Sep}, kClosing});
}

// The link state enables and disables rows but never removes them: link and unlink are always
// opposite, and going to the other diagram needs a link. The shared flag does add a row.
Rows SheetConnectorMenu(bool linked, bool shared)
{
    Rows rows{{12024, "tLinkShtConnector", "Link Sheet Connector...", !linked},
              {12025, "tUnlinkSheetConnector", "Unlink Sheet Connector", linked}};
    if (shared)
        rows.push_back({12147, "Select A Shared Diagram", "Select A Shared Diagram"});
    // Added after the optional row, so the shared-diagram row comes between unlinking and going to
    // the other diagram.
    rows.push_back({12095, "tDatasheetByShtConnector", "Goto Other Diagram", linked});
    return Menu({kCutCopyDeleteWG, kDisplayOrder, {Sep}, rows, {Sep, Properties}});
}

// The rows the popup showed, with the ids of the band's tools at the same positions.
Rows ShownRows(const ScriptedUiServices::ShownPopup& popup, frmContextMenu& form)
{
    // Turns an icon's cache key back into its resource name. This relies on loading a name again
    // giving a pixmap with the same key as the one in the menu.
    std::map<qint64, QString> pictures;
    for (const QStringView name : picture::All)
        pictures[LoadBitmapResource(name.toString()).cacheKey()] = name.toString();

    // The popup record has no tool ids, so they are read from the form's band. The form must
    // therefore still exist when this function runs.
    MenuBandTools& tools = form.mnuDDActiveBar().Bands().Item(QStringLiteral("tbContext"))->Tools();
    // The loop pairs rows and tools by position, which means something only when both lists have
    // the same length.
    EXPECT_EQ(tools.Count(), static_cast<std::int32_t>(popup.rows.size()));
    Rows rows;
    for (std::size_t i = 0; i < popup.rows.size(); ++i) {
        const auto& shown = popup.rows[i];
        const Ref<MenuTool> tool = tools.Item(static_cast<std::int32_t>(i));
        EXPECT_EQ(tool->Category(), QStringLiteral("Format"));
        if (shown.separator) {
            EXPECT_EQ(tool->Key(), QStringLiteral("Separator"));
            EXPECT_EQ(tool->Style(), menu_tool_style::Separator);
            // The id comes from the tool, so the comparison with the expected rows also checks
            // that separators have id 0.
            rows.push_back(MenuRow::Separator(tool->Id()));
            continue;
        }
        EXPECT_EQ(tool->Key(), shown.key);
        EXPECT_EQ(tool->Style(), menu_tool_style::Button);
        // The accessible name is the caption without its mnemonic marks: "Cu&t" has to be
        // announced as "Cut".
        EXPECT_EQ(shown.accessibleName, QString(shown.text).remove(QLatin1Char('&')))
            << shown.text.toStdString();
        // Takes the id from the tool and the rest from what was shown, so a match proves that the
        // visible row leads to the right command. An unknown icon key makes operator[] insert an
        // empty name, which the check below catches.
        rows.emplace_back(tool->Id(), shown.key, shown.text, shown.enabled,
                          shown.hasIcon ? pictures[shown.iconKey] : QString());
        if (shown.hasIcon) {
            EXPECT_FALSE(rows.back().picture.isEmpty()) << "not one of the library's pictures";
        }
    }
    return rows;
}

// Builders of the selections the cases run on.
using Arrange = std::function<void(ContextMenuScene&)>;

// The details are captured by value because the arrangement runs inside the test, long after this
// call has returned.
Arrange Selected(ProxyDetails details)
{
    return [details](ContextMenuScene& s) { s.Select({s.Item(details)}); };
}

// The class "Bubbles", in exactly this spelling, is what makes an item an instrument; "bubbles" is
// treated as equipment in the cases.
Arrange Instrument(const QString& loopCode)
{
    return Selected({.objectClass = QStringLiteral("Bubbles"), .loopCode = loopCode});
}

// The connector gets its class from a proxy added by hand, which has to be there before the menu
// is built.
Arrange ConnectorOfClass(const QString& objectClass)
{
    return [objectClass](ContextMenuScene& s) {
        auto connector = testing::AddConnector(s.host());
        s.host().AddProxy(Ref<DrawingObject>(connector),
                          {.kind = object_kind::Connector, .objectClass = objectClass});
        s.Select({connector});
    };
}

// A symbol whose connections are the ones named; the ones in placed are on the sheet.
Arrange EquipmentWith(SymbolRecord symbol, QStringList placed = {})
{
    // A connection counts as placed when a connector item with its tag exists. With names "N-1 N-2
    // " and placed "N-1", N-2 is still open, so Place Connection is expected.
    return [symbol, placed](ContextMenuScene& s) {
        for (const QString& tag : placed)
            testing::AddConnectorItem(s.host(), tag);
        s.Select({s.Item({.itemTag = QStringLiteral("P-1"), .symbol = symbol})});
    };
}

// Wraps another arrangement, linking the drawing to a template before the selection is made.
Arrange OnTemplate(const QString& templateKey, Arrange then)
{
    return [templateKey, then](ContextMenuScene& s) {
        // Registered in each wrapped case, though just one uses it. Its base name is lower-case
        // "ppid", and that case expects no pipe rows, so the match is case-sensitive.
        s.host().Engine().ComponentLibrary().Templates().RegisterTemplate(
            QStringLiteral("Lower-PPID"), QStringLiteral("ppid"));
        s.host().LinkActiveDrawing(
            {.identifier = QStringLiteral("DGM-1"), .templateKey = templateKey});
        then(s);
    };
}

// Without a record the graphic gets a sheet connector proxy whose item the host cannot look up.
// The matching case still expects the linked menu, without the shared-diagram row.
Arrange SheetConnector(std::optional<sim::SheetConnectorRecord> link)
{
    return [link](ContextMenuScene& s) {
        auto graphic = s.Symbol(QStringLiteral("Off Sheet"));
        if (link)
            s.host().AddSheetConnector(Ref<DrawingObject>(graphic), QStringLiteral("SC-1"), *link);
        else
            s.host().AddProxy(
                Ref<DrawingObject>(graphic),
                {.kind = object_kind::SheetConnector, .itemId = QStringLiteral("SC-unknown")});
        s.Select({graphic});
    };
}

Arrange Clipboard(std::set<std::int32_t> formats)
{
    return [formats](ContextMenuScene& s) { s.ui().SetClipboardFormats(formats); };
}

// One selection with the popup it must produce. The arrangement is a function because the scene
// does not exist until the test runs.
struct CatalogueCase {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits,
    // as GoogleTest requires.
    const char* name;
    Arrange arrange;
    Rows rows;
    // Procedure texts of the reports expected, in order.
    QStringList reports{};
};

// Keeps failure messages to the case's name rather than the bytes of its functions and lists.
void PrintTo(const CatalogueCase& c, std::ostream* out)
{
    *out << c.name;
}

// Loop codes are read by position: central, local, field. X means no loop, and A at any position
// means a loop with an alarm. The letter for a loop without one depends on the position: C, L, F.
// So "CCC" offers Add Alarm for the central loop alone, while the other two offer just their
// delete row. An empty code counts as three loops without alarm rows, and so does lower-case
// "xxx".
const std::vector<CatalogueCase> kCases{
    // The document
    {"NothingSelectedEmptyClipboard", [](ContextMenuScene&) {}, DocMenu(false, false)},
    {"NothingSelectedTextOnClipboard", Clipboard({clipboard_format::Text}), DocMenu(true, false)},
    {"NothingSelectedBitmapOnClipboard", Clipboard({clipboard_format::Bitmap}),
     DocMenu(true, false)},
    {"NothingSelectedMetafileOnClipboard", Clipboard({clipboard_format::MetafilePicture}),
     DocMenu(true, false)},
    {"NothingSelectedDibOnClipboard", Clipboard({clipboard_format::DeviceIndependentBitmap}),
     DocMenu(true, false)},
    {"NothingSelectedWithUndo", [](ContextMenuScene& s) { s.MakeUndoable(); },
     DocMenu(false, true)},
    // Objects without a menu of their own kind
    {"PlainGraphic", [](ContextMenuScene& s) { s.Select({s.Symbol()}); }, kAnnotationMenu},
    {"AnnotationItemKind1", Selected({.kind = object_kind::AnnotationItem}), kAnnotationMenu},
    {"AnnotationItemKind9", Selected({.kind = object_kind::AnnotationItemAlternate}),
     kAnnotationMenu},
    // Equipment
    {"EquipmentWithoutConnectionNames", EquipmentWith({}), EquipmentMenu({PlaceConnection})},
    {"EquipmentKind11", Selected({.kind = object_kind::EquipmentItemAlternate}),
     EquipmentMenu({PlaceConnection})},
    {"EquipmentOnPPIDDiagram", OnTemplate(QStringLiteral("PPID-Metric"), EquipmentWith({})),
     EquipmentMenu({SplitAPipe, JoinPipes, PlaceConnection})},
    {"EquipmentOnPFDDiagram", OnTemplate(QStringLiteral("PFD"), EquipmentWith({})),
     EquipmentMenu({PlaceConnection})},
    {"EquipmentOnTemplateBasedOnLowerCasePpid",
     OnTemplate(QStringLiteral("Lower-PPID"), EquipmentWith({})), EquipmentMenu({PlaceConnection})},
    {"UnconnectedFitting", EquipmentWith({.unconnected = true}),
     EquipmentMenu({RelocateSymbol, PlaceConnection})},
    {"EveryConnectionPlaced", EquipmentWith({.connectionNames = "N-1 "}, {"N-1"}),
     EquipmentMenu({})},
    {"ConnectionStillToPlace", EquipmentWith({.connectionNames = "N-1 N-2 "}, {"N-1"}),
     EquipmentMenu({PlaceConnection})},
    {"ExpansionTemplateWithOneConnectionToPlace",
     EquipmentWith({.symbolKind = "Package", .connectionNames = "N-1 N-2 "}, {"N-1"}),
     EquipmentMenu({PlaceConnection})},
    {"ExpansionTemplateWithEveryConnectionPlaced",
     EquipmentWith({.symbolKind = "Package", .connectionNames = "N-1 "}, {"N-1"}),
     EquipmentMenu({ExpandTemplate})},
    {"ExpansionTemplateWithoutConnectionNames", EquipmentWith({.symbolKind = "Package"}),
     EquipmentMenu({PlaceConnection, ExpandTemplate})},
    {"LowerCasePackageIsNoExpansionTemplate",
     EquipmentWith({.symbolKind = "package", .connectionNames = "N-1 "}, {"N-1"}),
     EquipmentMenu({})},
    {"Subflowsheet", Selected({.objectClass = QStringLiteral("Subflowsheet")}),
     EquipmentMenu({PlaceConnection}, true)},
    {"LowerCaseSubflowsheet", Selected({.objectClass = QStringLiteral("subflowsheet")}),
     EquipmentMenu({PlaceConnection})},
    {"Fitting",
     [](ContextMenuScene& s) {
         // The valve is a member of an arrow attached to the pump. That membership gives it the
         // fitting menu, although its proxy has the same default kind as plain equipment.
         auto pump = s.Item({.itemTag = QStringLiteral("P-1")});
         auto arrow = s.Arrow();
         arrow->Attach(pump);
         auto valve =
             s.drawing().Create<sim::SimSymbol>(QStringLiteral("Valve"), sim::geometry::Point2{});
         arrow->AddMember(valve);
         s.host().AddProxy(Ref<DrawingObject>(valve), {.itemTag = QStringLiteral("V-1")});
         s.Select({valve});
     },
     kFittingMenu},
    // Instruments, one loop code character per loop
    {"InstrumentWithoutLoops", Instrument("XXX"),
     InstrumentMenu({AddCentralLoop, AddLocalLoop, AddFieldLoop})},
    {"InstrumentLoopsWithoutAlarms", Instrument("CLF"),
     InstrumentMenu({DeleteCentralLoop, AddCentralAlarm, DeleteLocalLoop, AddLocalAlarm,
                     DeleteFieldLoop, AddFieldAlarm})},
    {"InstrumentLoopsWithAlarms", Instrument("AAA"),
     InstrumentMenu({DeleteCentralLoop, DelCentralAlarm, DeleteLocalLoop, DelLocalAlarm,
                     DeleteFieldLoop, DelFieldAlarm})},
    {"InstrumentAlarmLettersCountOnlyAtTheirOwnPosition", Instrument("CCC"),
     InstrumentMenu({DeleteCentralLoop, AddCentralAlarm, DeleteLocalLoop, DeleteFieldLoop})},
    {"InstrumentMixedLoops", Instrument("XLA"),
     InstrumentMenu(
         {AddCentralLoop, DeleteLocalLoop, AddLocalAlarm, DeleteFieldLoop, DelFieldAlarm})},
    {"InstrumentEmptyLoopCode", Instrument(""),
     InstrumentMenu({DeleteCentralLoop, DeleteLocalLoop, DeleteFieldLoop})},
    {"InstrumentLowerCaseX", Instrument("xxx"),
     InstrumentMenu({DeleteCentralLoop, DeleteLocalLoop, DeleteFieldLoop})},
    {"LowerCaseBubblesIsEquipment", Selected({.objectClass = QStringLiteral("bubbles")}),
     EquipmentMenu({PlaceConnection})},
    // Connectors
    {"Stream", ConnectorOfClass(QStringLiteral("Stream")), kConnectorMenu},
    {"PipeClassExactly", ConnectorOfClass(QStringLiteral("Pipe")), PipeConnectorMenu(kPipeItems)},
    {"LowerCasePipe", ConnectorOfClass(QStringLiteral("pipe")), PipeConnectorMenu(kMakeAPipe)},
    {"LowerCaseStream", ConnectorOfClass(QStringLiteral("stream")), PipeConnectorMenu(kMakeAPipe)},
    {"ProcessLine", ConnectorOfClass(QStringLiteral("Process")), PipeConnectorMenu(kMakeAPipe)},
    // Labels and smart labels
    {"Label", Selected({.kind = object_kind::Label}), kLabelMenu},
    {"ArrowWithItsOwnProxy",
     [](ContextMenuScene& s) {
         // The arrow labels an instrument but also has a proxy of its own. The expected label menu
         // shows that its own proxy takes precedence over the labelled symbol.
         auto arrow = s.Arrow();
         arrow->AddLabelObject(s.Item({.objectClass = QStringLiteral("Bubbles")}));
         s.host().AddProxy(Ref<DrawingObject>(arrow), {.kind = object_kind::Label});
         s.Select({arrow});
     },
     kLabelMenu},
    {"ArrowStandsForTheLastSymbolItLabels",
     [](ContextMenuScene& s) {
         // The pump comes first and the line last, so both simple choices would be wrong. The line
         // is no symbol and is passed over, which leaves the instrument, whose "XXX" gives the
         // three add rows.
         auto arrow = s.Arrow();
         arrow->AddLabelObject(s.Item({.objectClass = QStringLiteral("Pump")}));
         arrow->AddLabelObject(
             s.Item({.objectClass = QStringLiteral("Bubbles"), .loopCode = QStringLiteral("XXX")}));
         arrow->AddLabelObject(s.drawing().Add<sim::SimLine>(sim::geometry::Point2{0, 0},
                                                             sim::geometry::Point2{1, 0}));
         s.Select({arrow});
     },
     InstrumentMenu({AddCentralLoop, AddLocalLoop, AddFieldLoop})},
    {"ArrowWithoutSymbols",
     [](ContextMenuScene& s) {
         // With a line as its only labelled object the arrow has no symbol to stand for and is
         // treated as a plain graphic.
         auto arrow = s.Arrow();
         arrow->AddLabelObject(s.drawing().Add<sim::SimLine>(sim::geometry::Point2{0, 0},
                                                             sim::geometry::Point2{1, 0}));
         s.Select({arrow});
     },
     kAnnotationMenu},
    // Holds and sheet connectors
    {"HoldCloud",
     [](ContextMenuScene& s) {
         // The cloud is registered with the host as a hold; a bare symbol would get the annotation
         // menu.
         auto cloud = s.Symbol(QStringLiteral("Cloud"));
         s.host().AddHoldCloud(Ref<DrawingObject>(cloud), QStringLiteral("H-1"), {});
         s.Select({cloud});
     },
     kHoldMenu},
    {"SheetConnectorNotLinked",
     SheetConnector(sim::SheetConnectorRecord{.otherDiagramId = "0", .documentSet = "1"}),
     SheetConnectorMenu(false, false)},
    {"SheetConnectorLinkedInADocumentSet",
     SheetConnector(sim::SheetConnectorRecord{.otherDiagramId = "DGM-2", .documentSet = "1"}),
     SheetConnectorMenu(true, true)},
    {"SheetConnectorLinkedOutsideADocumentSet",
     SheetConnector(sim::SheetConnectorRecord{.otherDiagramId = "DGM-2", .documentSet = "0"}),
     SheetConnectorMenu(true, false)},
    {"SheetConnectorWithoutDocumentSet",
     SheetConnector(sim::SheetConnectorRecord{.otherDiagramId = "DGM-2"}),
     SheetConnectorMenu(true, false)},
    {"SheetConnectorTheHostKnowsNothingAbout", SheetConnector(std::nullopt),
     SheetConnectorMenu(true, false)},
    // Several objects
    {"TwoObjectsWhateverTheFirst",
     [](ContextMenuScene& s) {
         // Alone, the label would get the label menu. A second object is enough to replace that
         // with the shared menu.
         s.Select({s.Item({.kind = object_kind::Label}), s.Symbol()});
     },
     kMultiSelectMenu},
    {"TwoObjectsTheFirstOfAnUnsupportedKind",
     [](ContextMenuScene& s) {
         // Kind 4 alone gives an empty popup and a report, as the cases below show. With a second
         // object the first one's kind no longer matters, and no report is expected.
         s.Select({s.Item({.kind = 4}), s.Symbol()});
     },
     kMultiSelectMenu},
    // Kinds without a menu: the popup comes up empty
    {"Kind4", Selected({.kind = 4}), {}, {ContextMenuPrefix + "CreateTB"}},
    {"Kind6", Selected({.kind = 6}), {}, {ContextMenuPrefix + "CreateTB"}},
    {"Kind7", Selected({.kind = 7}), {}, {ContextMenuPrefix + "CreateTB"}},
    {"Kind12", Selected({.kind = 12}), {}, {ContextMenuPrefix + "CreateTB"}},
    {"NegativeKind", Selected({.kind = -1}), {}, {ContextMenuPrefix + "CreateTB"}},
};

// ContextMenuTest is already a fixture, so the parameter comes in through WithParamInterface
// rather than TestWithParam, which would bring in a second Test base.
class ContextMenuCatalogue : public testing::ContextMenuTest,
                             public ::testing::WithParamInterface<CatalogueCase> {};

// Runs the real form on the arranged selection and compares the rows, their order and the reports
// exactly. Extra rows fail as surely as missing ones.
TEST_P(ContextMenuCatalogue, ThePopupShowsExactlyTheRowsOfItsSelection)
{
    const CatalogueCase& c = GetParam();
    c.arrange(scene());
    // The form is kept in a variable until the end because ShownRows still reads the tools of its
    // band after the popup has closed.
    const auto form = scene().RunForm();
    EXPECT_FALSE(form->Visible()) << "the form is never shown";
    const auto* popup = scene().LastPopup();
    // Even a selection without a menu must bring up a popup, an empty one, so a missing popup is
    // an error in every case. Stopping here also protects the dereferences below.
    ASSERT_NE(popup, nullptr) << "no popup";
    EXPECT_EQ(popup->name, QStringLiteral("tbContext"));
    EXPECT_EQ(popup->title, QStringLiteral("Context Menu"));
    EXPECT_THAT(ShownRows(*popup, *form), ::testing::ElementsAreArray(c.rows));
    QStringList reported;
    for (const auto& report : reports())
        reported << report.procedure;
    // Cases that list no reports expect none, so an error swallowed while building the menu fails
    // the case even when its rows are right.
    EXPECT_EQ(reported, c.reports);
}

// Names each test after its case instead of its index, so adding a case in the middle does not
// rename the others.
INSTANTIATE_TEST_SUITE_P(EverySelection, ContextMenuCatalogue, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ct380
