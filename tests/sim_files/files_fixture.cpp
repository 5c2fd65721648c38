// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "files_fixture.h"

#include "sim/engine/object_codec.h"
#include "sim/host/sim_category.h"

#include <QDir>

#include <gtest/gtest.h>

namespace ct380::testing {
namespace {

// Turns the state of a simulated host into text lines and plain values, so that a test can compare
// two states with ==. HostSnapshot lists the active drawing through SnapshotDrawing, its diagram,
// if the database has one, through SnapshotDiagram, and then the cases; StateOf puts that list
// beside the addresses of the open drawings, the diagram identifiers and two counts. Lines are
// added in the order in which the host yields its items, so a changed order counts as a
// difference.
QString Optional(const std::optional<QString>& text)
{
    // An empty text gives a pair of quotes and a missing one the bare word, so the two stay apart
    // in a snapshot.
    return text ? QStringLiteral("\"%1\"").arg(*text) : QStringLiteral("absent");
}

// A dynamic_cast of a null pointer gives null, so an empty reference ends as -1, just as an object
// of another type does.
std::int64_t IdOf(const Ref<DrawingObject>& graphic)
{
    const auto* object = dynamic_cast<const sim::SimDrawingObject*>(graphic.get());
    return object ? object->ObjectId() : -1;
}

// Doubles are written with 17 significant digits, enough to tell any two different values apart;
// 0.1 comes out as 0.10000000000000001. Fewer digits would let a small change slip through a
// comparison.
void SnapshotDrawing(const sim::SimDrawing& d, QStringList& lines)
{
    lines << QStringLiteral("drawing \"%1\" readOnly=%2 units=%3/%4 angle=%5/%6 heal=%7")
                 .arg(d.Name())
                 .arg(d.IsReadOnly())
                 .arg(d.DistanceUnitEntry().code)
                 .arg(d.DistancePrecision())
                 .arg(d.AngleUnits())
                 .arg(d.AnglePrecision())
                 .arg(d.HealTolerance(), 0, 'g', 17);
    lines << QStringLiteral("window %1 %2x%3")
                 .arg(d.Window().State())
                 .arg(d.Window().PixelWidth())
                 .arg(d.Window().PixelHeight());
    for (const auto& style : d.NamedStyles()) {
        // A style may have no pattern; it is then written with an empty pattern name.
        const auto& pattern = style->StylePattern();
        lines << QStringLiteral("style \"%1\" %2 %3 \"%4\" %5")
                     .arg(style->StyleName())
                     .arg(style->StyleColor())
                     .arg(style->StyleWidth(), 0, 'g', 17)
                     .arg(pattern ? pattern->PatternName() : QString())
                     .arg(style->IsModifiable());
    }
    for (const auto& pattern : d.Patterns()) {
        QStringList dashes;
        for (const double dash : pattern->Dashes())
            dashes << QString::number(dash, 'g', 17);
        lines << QStringLiteral("pattern \"%1\" [%2] %3")
                     .arg(pattern->PatternName(), dashes.join(QLatin1Char(' ')))
                     .arg(pattern->EndGap(), 0, 'g', 17);
    }
    for (const auto& sheet : d.Sheets()) {
        const auto& setup = sheet->Setup();
        lines << QStringLiteral("sheet \"%1\" %2 %3x%4 active=%5 frames=%6")
                     .arg(sheet->Name())
                     .arg(setup.SizeCode())
                     .arg(setup.Width(), 0, 'g', 17)
                     .arg(setup.Height(), 0, 'g', 17)
                     .arg(sheet == d.ActiveSheetPtr())
                     .arg(sheet->Frames().size());
        // The objects of a sheet go through the codec into one line of JSON, so any change the
        // codec encodes makes that line differ. Of the frames only the number is kept, in the
        // sheet line above.
        lines << QString::fromStdString(sim::EncodeObjects(sheet->Objects().Items()).dump());
    }
}

void SnapshotDiagram(const sim::SimDiagram& diagram, QStringList& lines)
{
    const sim::DiagramDetails& details = diagram.Details();
    lines << QStringLiteral("diagram \"%1\" \"%2\" linked=%3 rev=\"%4\" case=%5 readOnly=%6 "
                            "template=\"%7\" defaults=%8")
                 .arg(details.identifier, details.name)
                 .arg(details.linked)
                 .arg(details.revisionStatus)
                 .arg(details.caseId)
                 .arg(details.readOnly)
                 .arg(details.templateKey, details.defaultCategories.join(QLatin1Char('|')));
    for (const auto& category : diagram.CategoryList())
        lines << QStringLiteral("category \"%1\" visible=%2 items=%3")
                     .arg(category->Name())
                     .arg(category->IsVisible())
                     .arg(diagram.ItemCountOf(category->Name()));
    lines << QStringLiteral("filtered \"%1\"").arg(diagram.FilteredCategoriesText());
    for (const auto& proxy : diagram.Proxies()) {
        const sim::ProxyDetails& p = proxy->Details();
        QString symbol = QStringLiteral("none");
        if (p.symbol)
            symbol = QStringLiteral("\"%1\" \"%2\" %3")
                         .arg(p.symbol->symbolKind, p.symbol->connectionNames)
                         .arg(p.symbol->unconnected);
        // The labelled proxy is held weakly, so it is locked before use. Without one the line says
        // 0; one whose graphic IdOf cannot identify gives -1. The loader accepts only ids above
        // zero, so neither looks like a loaded object.
        lines << QStringLiteral("proxy %1 kind=%2 id=\"%3\" tag=\"%4\" name=\"%5\" class=\"%6\" "
                                "category=\"%7\" object=\"%8\" loop=\"%9\" itemKind=%10 menu=%11 "
                                "labelled=%12 symbol=%13")
                     .arg(IdOf(proxy->SimGraphic()))
                     .arg(p.kind)
                     .arg(p.itemId, p.itemTag, p.itemName, p.itemClass, p.category, p.objectClass,
                          p.loopCode)
                     .arg(p.itemKind ? QString::number(*p.itemKind) : QStringLiteral("absent"))
                     .arg(p.extendsMenu)
                     .arg(p.labelled.lock() ? IdOf(p.labelled.lock()->SimGraphic()) : 0)
                     .arg(symbol);
    }
    for (const auto& [id, hold] : diagram.Holds())
        lines << QStringLiteral("hold \"%1\" %2 %3 %4")
                     .arg(id, Optional(hold.createdDate), Optional(hold.createdBy),
                          Optional(hold.createdReason));
    for (const auto& [id, link] : diagram.SheetConnectors())
        lines << QStringLiteral("sheet connector \"%1\" %2 %3 %4 %5")
                     .arg(id, Optional(link.otherDiagram), Optional(link.otherConnection),
                          Optional(link.otherDiagramId), Optional(link.documentSet));
    for (const QString& request : diagram.ModifyRequests())
        lines << QStringLiteral("modify request %1").arg(request);
}

} // namespace

// The macro has to expand to a string literal, since QStringLiteral builds its data at compile
// time.
QString SamplesFolder()
{
    return QStringLiteral(CT380_SAMPLES_DIR);
}

QString SamplePath(const QString& fileName)
{
    return QDir(SamplesFolder()).filePath(fileName);
}

QStringList HostSnapshot(sim::SimHost& host)
{
    // Held in a named local so that it lasts until the function returns; an unnamed temporary
    // would end before the first read below.
    const sim::FaultInjectionPause pause;
    QStringList lines;
    const sim::SimDrawing& drawing = host.Engine().ActiveSimDrawing();
    SnapshotDrawing(drawing, lines);
    if (const auto diagram = host.Database().DiagramOf(drawing))
        SnapshotDiagram(*diagram, lines);
    // These are the cases of the whole database, not just those of the active diagram.
    for (const sim::CaseRecord& record : host.Database().Cases())
        lines << QStringLiteral("case %1 \"%2\"").arg(record.id).arg(record.name);
    return lines;
}

HostState StateOf(sim::SimHost& host)
{
    HostState state;
    // The addresses are kept only to be compared: a drawing replaced by an equal one still shows
    // up as a change. They own nothing and must not be followed once the host may have closed a
    // drawing.
    for (const auto& drawing : host.Engine().Drawings())
        state.drawings.push_back(drawing.get());
    state.active = host.Engine().ActiveDrawingPtr().get();
    for (const auto& diagram : host.Database().Diagrams())
        state.diagrams.push_back(diagram->Details().identifier);
    state.proxies = host.Database().ProxyCount();
    state.cases = host.Database().Cases().size();
    state.activeSnapshot = HostSnapshot(host);
    return state;
}

// Gives the first proxy with the tag, in the diagram's own order. When there is none it records a
// failure that does not stop the test, because the fatal gtest assertions need a function
// returning void, so a caller must check for null before using the result.
std::shared_ptr<sim::SimProxy> FilesFixture::ProxyByTag(const QString& tag)
{
    for (const auto& proxy : host().ActiveDiagram().Proxies())
        if (proxy->Details().itemTag == tag)
            return proxy;
    ADD_FAILURE() << "no item is tagged " << tag.toStdString();
    return nullptr;
}

} // namespace ct380::testing
