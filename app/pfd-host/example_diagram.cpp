// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/example_diagram.h"

#include "sim/engine/sim_arc.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_ellipse.h"
#include "sim/engine/sim_elliptical_arc.h"
#include "sim/engine/sim_line.h"
#include "sim/engine/sim_point.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/engine/sim_symbol.h"
#include "sim/engine/sim_text_box.h"
#include "sim/fault_injection.h"
#include "sim/sim_host.h"
#include <CT380DUDeveviduze/host/engine_colours.h>
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::pfd {
namespace {

using sim::geometry::Point2;

// Sizes on paper, in metres.
constexpr double TitleSize = 0.005;
constexpr double NoteSize = 0.003;
constexpr double PipeWidth = 0.0005;
// Width of the signal line. The hold cloud and the styled primitives draw at twice this, 0.0005 m,
// which equals PipeWidth, so changing it alters those as well.
constexpr double SignalWidth = 0.00025;
// Added to the start of the pipe's second run: the first run ends at x = 0.2 and the second starts
// at 0.202, which leaves a 2 mm break.
constexpr double PipeGap = 0.002;
// Height of the row of primitives. Round shapes are centred at half of it above the row's base
// line, at 0.035 + 0.004 = 0.039.
constexpr double LegendSize = 0.008;
constexpr std::int32_t PaleBlue = 0xFFF8F0;
constexpr std::int16_t CentredParagraph = 1;
// Has the same value as CentredParagraph but goes to a different setting: this one to the box
// through SetTextBoxAlignment, the other to the text through its editor.
constexpr std::int16_t MiddleOfTheBox = 1;

// Turns an engine object into the reference type that the host's calls take. Each object that gets
// a proxy, hold cloud or sheet connector below passes through here.
Ref<DrawingObject> AsObject(const std::shared_ptr<sim::SimDrawingObject>& object)
{
    return Ref<DrawingObject>(object);
}

// Places the box and sets its text size, but gives it no proxy. The caller links it to the host if
// it should carry a category; the diagram's title is left without one.
std::shared_ptr<sim::SimTextBox> AddText(sim::SimDrawing& drawing, Point2 at, const QString& text,
                                         double size)
{
    auto box = drawing.Add<sim::SimTextBox>(at, text);
    box->TextEditor().SetTextSize(size);
    return box;
}

// Builds a connector from straight segments in sheet coordinates. Nothing here joins the segments:
// a continuous run needs each one to start exactly where the one before ends, as the feed does and
// the pipe on purpose does not.
std::shared_ptr<sim::SimConnector> AddConnector(sim::SimDrawing& drawing,
                                                std::vector<sim::Segment> segments, double width)
{
    auto connector = sim::SimConnector::Build(drawing, std::move(segments));
    // The line style belongs to the connector's path, not to the connector. The null stands where
    // other calls pass a dash pattern.
    connector->Path()->Style().SetValues(ColourBlack, width, nullptr);
    // Build is given the drawing but not a place on it, so the connector is appended to the active
    // sheet here, once it is styled.
    drawing.ActiveSimSheet().Append(connector);
    return connector;
}

// Places a symbol on the active drawing and links it to the host in one step. The details are
// taken by value and moved on, so callers can write them in place.
std::shared_ptr<sim::SimSymbol> AddEquipment(sim::SimHost& host, const QString& symbolName,
                                             Point2 at, sim::ProxyDetails details)
{
    auto symbol = host.Engine().ActiveSimDrawing().Add<sim::SimSymbol>(symbolName, at);
    host.AddProxy(AsObject(symbol), std::move(details));
    return symbol;
}

// Separate from AddEquipment because this symbol is given its members before it is linked. The
// shell's radius of 0.007 around x = 0.32 puts its sides at 0.313 and 0.327, exactly where the
// outlet connector ends and the next one starts; change the radius or the position and those ends
// must change too.
void AddExchanger(sim::SimHost& host)
{
    auto& drawing = host.Engine().ActiveSimDrawing();
    // A symbol with graphics of its own: a shell and its tube pass, in symbol coordinates.
    auto exchanger =
        drawing.Add<sim::SimSymbol>(QStringLiteral("Heat Exchanger"), Point2{0.32, 0.16});
    // Members are made with Create, not Add, because they belong to the symbol and not directly to
    // the sheet. The default point is the symbol's own origin.
    exchanger->AddMember(drawing.Create<sim::SimCircle>(Point2{}, 0.007));
    auto tubes = drawing.Create<sim::SimLine>(Point2{-0.007, 0.0}, Point2{0.007, 0.0});
    exchanger->AddMember(tubes);
    host.AddProxy(AsObject(exchanger), {.kind = object_kind::EquipmentItem,
                                        .itemId = QStringLiteral("EQ-4"),
                                        .itemTag = QStringLiteral("E-101"),
                                        .itemClass = QStringLiteral("Exchanger"),
                                        .category = QStringLiteral("Equipment")});
}

// Lays the shapes out from left to right in a row between y = 0.035 and 0.043, which is below
// everything else on the sheet.
void AddPrimitives(sim::SimHost& host)
{
    auto& drawing = host.Engine().ActiveSimDrawing();
    const double y = 0.035;
    // Gives a shape a proxy with only a kind and a category: these annotations stand for no plant
    // item, so they have no item identifier or tag.
    const auto annotate = [&](const std::shared_ptr<sim::SimDrawingObject>& object) {
        host.AddProxy(AsObject(object), {.kind = object_kind::AnnotationItem,
                                         .category = QStringLiteral("Annotations")});
    };
    auto line = drawing.Add<sim::SimLine>(Point2{0.03, y}, Point2{0.07, y + LegendSize});
    line->Style().SetValues(ColourRed, SignalWidth * 2.0, drawing.FindDashPattern("Chain"));
    annotate(line);
    auto circle = drawing.Add<sim::SimCircle>(Point2{0.09, y + LegendSize / 2.0}, LegendSize / 2.0);
    circle->Style().SetValues(ColourDarkBlue, SignalWidth * 2.0, nullptr);
    annotate(circle);
    // Sweeps from 0 to 1.5 pi, three quarters of a circle, so the shape can be told from the full
    // circle beside it.
    auto arc = drawing.Add<sim::SimArc>(Point2{0.12, y + LegendSize / 2.0}, LegendSize / 2.0, 0.0,
                                        sim::geometry::Pi * 1.5);
    arc->Style().SetValues(ColourDarkGreen, SignalWidth * 2.0, drawing.FindDashPattern("Dash"));
    annotate(arc);
    auto ellipse = drawing.Add<sim::SimEllipse>(Point2{0.155, y + LegendSize / 2.0},
                                                LegendSize * 0.8, LegendSize * 0.4, 0.3);
    ellipse->Style().SetValues(ColourDarkMagenta, SignalWidth * 2.0, nullptr);
    annotate(ellipse);
    auto ellipticalArc =
        drawing.Add<sim::SimEllipticalArc>(Point2{0.195, y + LegendSize / 2.0}, LegendSize * 0.8,
                                           LegendSize * 0.5, 0.0, 0.0, sim::geometry::Pi);
    ellipticalArc->Style().SetValues(ColourDarkCyan, SignalWidth * 2.0,
                                     drawing.FindDashPattern("Dot"));
    annotate(ellipticalArc);
    auto rectangle = drawing.Add<sim::SimRectangle>(Point2{0.235, y + LegendSize / 2.0},
                                                    LegendSize * 1.5, LegendSize, 0.2);
    rectangle->Style().SetValues(ColourDarkYellow, SignalWidth * 2.0,
                                 drawing.FindDashPattern("Dash Dot"));
    annotate(rectangle);
    // The one shape in the row that keeps its default style.
    auto point = drawing.Add<sim::SimPoint>(Point2{0.265, y + LegendSize / 2.0});
    annotate(point);
}

} // namespace

// Works on whichever drawing is active, so the caller must open a fresh one first, as
// DiagramDocument::NewExample does. Order matters inside: the drawing is linked before anything
// gets a proxy, and the pipe exists before the label that refers to it.
void BuildExampleDiagram(sim::SimHost& host)
{
    // The builder sets text formats through the object model; none of that is the user's work.
    const sim::FaultInjectionPause pause;
    auto& drawing = host.Engine().ActiveSimDrawing();
    drawing.SetName(QStringLiteral("Example"));
    // The identifier is fixed, so building the example while an earlier one is still open brings
    // the same identifier to the host again. DiagramDocument::Replace allows for that by checking
    // whether the old record is already closed.
    host.LinkActiveDrawing({.identifier = QStringLiteral("DGM-0001"),
                            .name = QStringLiteral("Example process"),
                            .defaultCategories = {QStringLiteral("Equipment")}});
    host.AddCase(1, QStringLiteral("Design"));
    host.AddCase(2, QStringLiteral("Winter operation"));
    // The proxies below refer to these categories by name, so the spellings must match exactly.
    for (const char* name : {"Equipment", "Piping", "Instruments", "Annotations", "Holds"})
        host.AddCategory(QString::fromLatin1(name));
    // The false hides the category. DiagramDocument::Current records it as "_Notes-"; showing it
    // turns that into "_Notes+", which makes the document count as modified.
    host.AddCategory(QStringLiteral("_Notes"), false);

    auto title =
        AddText(drawing, {0.02, 0.265}, QStringLiteral("Example process: feed section"), TitleSize);
    title->TextEditor().SetBold(true);

    AddEquipment(host, QStringLiteral("Vertical Vessel"), {0.08, 0.16},
                 {.kind = object_kind::EquipmentItem,
                  .itemId = QStringLiteral("EQ-1"),
                  .itemTag = QStringLiteral("V-101"),
                  .itemClass = QStringLiteral("Vessel"),
                  .category = QStringLiteral("Equipment")});
    // Connectors meet symbols by coordinates alone. The feed ends at x = 0.154 and the pipe starts
    // at 0.166, 6 mm either side of this pump, so moving the symbol means editing both.
    AddEquipment(host, QStringLiteral("Centrifugal Pump"), {0.16, 0.09},
                 {.kind = object_kind::EquipmentItem,
                  .itemId = QStringLiteral("EQ-2"),
                  .itemTag = QStringLiteral("P-101"),
                  .itemClass = QStringLiteral("Pump"),
                  .category = QStringLiteral("Equipment")});
    AddEquipment(host, QStringLiteral("Gate Valve"), {0.24, 0.09},
                 {.kind = object_kind::EquipmentItem,
                  .itemId = QStringLiteral("EQ-3"),
                  .itemTag = QStringLiteral("HV-101"),
                  .itemClass = QStringLiteral("Fitting"),
                  .category = QStringLiteral("Piping")});
    AddExchanger(host);
    AddEquipment(host, QStringLiteral("Flow Transmitter Instrument"), {0.2, 0.14},
                 {.kind = object_kind::EquipmentItem,
                  .itemId = QStringLiteral("IN-1"),
                  .itemTag = QStringLiteral("FIT-101"),
                  .itemClass = QStringLiteral("Instrument"),
                  .category = QStringLiteral("Instruments"),
                  .loopCode = QStringLiteral("101")});

    // Corner points are repeated on purpose: along x to 0.1, along y from 0.155 to 0.09, then
    // along x to the pump.
    auto feed = AddConnector(
        drawing,
        {{{0.085, 0.155}, {0.1, 0.155}}, {{0.1, 0.155}, {0.1, 0.09}}, {{0.1, 0.09}, {0.154, 0.09}}},
        PipeWidth);
    host.AddProxy(AsObject(feed), {.kind = object_kind::Connector,
                                   .itemId = QStringLiteral("ST-1"),
                                   .itemTag = QStringLiteral("S-1"),
                                   .category = QStringLiteral("Piping"),
                                   .objectClass = QStringLiteral("Stream")});
    // The pipe's two runs miss each other by a little: Heal Gaps closes that.
    auto pipe = AddConnector(
        drawing, {{{0.166, 0.09}, {0.2, 0.09}}, {{0.2 + PipeGap, 0.09}, {0.234, 0.09}}}, PipeWidth);
    // The proxy is kept because the label's proxy names it as the object it labels.
    auto pipeProxy = host.AddProxy(AsObject(pipe), {.kind = object_kind::Connector,
                                                    .itemId = QStringLiteral("PL-1001"),
                                                    .itemTag = QStringLiteral("P-1001"),
                                                    .category = QStringLiteral("Piping"),
                                                    .objectClass = QStringLiteral("Pipe")});
    auto outlet = AddConnector(drawing,
                               {{{0.246, 0.09}, {0.29, 0.09}},
                                {{0.29, 0.09}, {0.29, 0.16}},
                                {{0.29, 0.16}, {0.313, 0.16}}},
                               PipeWidth);
    host.AddProxy(AsObject(outlet), {.kind = object_kind::Connector,
                                     .itemId = QStringLiteral("PL-1002"),
                                     .itemTag = QStringLiteral("P-1002"),
                                     .category = QStringLiteral("Piping"),
                                     .objectClass = QStringLiteral("Pipe")});
    // Runs from 12 mm below the transmitter's position to the end of the pipe's first run at (0.2,
    // 0.09). It is a plain line with an annotation proxy, not a connector.
    auto signal = drawing.Add<sim::SimLine>(Point2{0.2, 0.128}, Point2{0.2, 0.09});
    signal->Style().SetValues(ColourBlack, SignalWidth, drawing.FindDashPattern("Dash"));
    host.AddProxy(AsObject(signal),
                  {.kind = object_kind::AnnotationItem, .category = QStringLiteral("Instruments")});

    auto label = drawing.Add<sim::SimArrow>(Point2{0.215, 0.06});
    // The leader starts on the pipe's first run, which spans x = 0.166 to 0.2, and ends at the
    // arrow's own position.
    label->AddLeader(drawing.Create<sim::SimLine>(Point2{0.185, 0.09}, Point2{0.215, 0.06}));
    auto labelText =
        drawing.Create<sim::SimTextBox>(Point2{0.215, 0.057}, QStringLiteral("P-1001 50-CS-150"));
    labelText->TextEditor().SetTextSize(NoteSize * 0.8);
    label->AddMember(labelText);
    // The label is tied to the pipe three times: here to its path, next to the connector object,
    // and in the host through the pipe's proxy.
    label->Attach(pipe->Path());
    label->AddLabelObject(pipe);
    host.AddProxy(
        AsObject(label),
        {.kind = object_kind::Label, .category = QStringLiteral("Piping"), .labelled = pipeProxy});

    // A symbol, as the editor places hold clouds: its panel shows the cloud's scale factor.
    auto hold = drawing.Add<sim::SimSymbol>(QStringLiteral("Hold Cloud"), Point2{0.24, 0.093});
    hold->Style().SetValues(ColourRed, SignalWidth * 2.0, nullptr);
    host.AddHoldCloud(AsObject(hold), QStringLiteral("HOLD-7"),
                      {.createdDate = QStringLiteral("2024-03-18"),
                       .createdBy = QStringLiteral("A. Engineer"),
                       .createdReason = QStringLiteral("Valve size pending vendor data")},
                      {.category = QStringLiteral("Holds")});

    auto toNext = AddConnector(drawing, {{{0.327, 0.16}, {0.37, 0.16}}}, PipeWidth);
    host.AddProxy(AsObject(toNext), {.kind = object_kind::Connector,
                                     .itemId = QStringLiteral("PL-1003"),
                                     .itemTag = QStringLiteral("P-1003"),
                                     .category = QStringLiteral("Piping"),
                                     .objectClass = QStringLiteral("Pipe")});
    auto offSheet =
        drawing.Add<sim::SimSymbol>(QStringLiteral("Off-Sheet Connector"), Point2{0.378, 0.16});
    // The other end is given only as names and identifiers; no second diagram is created here.
    host.AddSheetConnector(
        AsObject(offSheet), QStringLiteral("SC-1"),
        {.otherDiagram = QStringLiteral("Example process, part 2"),
         .otherConnection = QStringLiteral("SC-2"),
         .otherDiagramId = QStringLiteral("DGM-0002")},
        {.itemTag = QStringLiteral("To DGM-0002"), .category = QStringLiteral("Piping")});

    auto remark = AddText(drawing, {0.26, 0.22},
                          QStringLiteral("Design basis:\n12 m3/h at 4 bar(g)"), NoteSize);
    // Fixes the box at 70 by 16 mm whatever its text, leaving room for the centring set below to
    // show.
    remark->SetFixedSize(0.07, 0.016);
    remark->SetBorder(true);
    remark->SetBorderLineColor(ColourDarkBlue);
    remark->SetFill(true);
    remark->SetFillColor(PaleBlue);
    remark->SetShadow(true);
    remark->TextEditor().SetParagraphAlignment(CentredParagraph);
    remark->SetTextBoxAlignment(MiddleOfTheBox);
    host.AddProxy(AsObject(remark),
                  {.kind = object_kind::AnnotationItem, .category = QStringLiteral("Annotations")});

    // Only shown once the "_Notes" category is made visible.
    auto note =
        AddText(drawing, {0.03, 0.215}, QStringLiteral("Draft note: confirm pump curve"), NoteSize);
    note->TextEditor().SetItalic(true);
    note->TextEditor().SetColor(ColourDarkRed);
    note->SetBorder(true);
    // The category must be the one added as hidden above, or the note would show from the start.
    host.AddProxy(AsObject(note),
                  {.kind = object_kind::AnnotationItem, .category = QStringLiteral("_Notes")});

    AddPrimitives(host);
}

} // namespace ct380::pfd
