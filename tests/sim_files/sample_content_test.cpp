// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "files_fixture.h"

#include "shared/diagram_queries.h"
#include "shared/object_classification.h"
#include "sim/engine/sim_attribute_sets.h"
#include "sim/engine/sim_text_box.h"
#include "sim/engine/sim_text_edit.h"
#include "sim/host/sim_category.h"
#include "support/host_references_scope.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/ictpfd.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <QFileInfo>

#include <functional>
#include <set>

namespace ct380::testing {
namespace {

// Loads three sample diagrams and checks what each one holds, from linking, units and tags to
// holds, sheet connectors, categories and the watermark picture. Each sample has a fixture whose
// constructor calls Load, so a test body starts with the diagram open and the host references set.
// Tests reach objects through the library's proxies, through the simulator's own lists, or through
// both to see that the two agree. The base fixture's destructor ends each test by failing it if
// anything was reported. The set below holds the type codes two of the samples must cover.
const std::set<std::int32_t> PrimitiveTypes{
    ObjectTypePoint,   ObjectTypeLine,          ObjectTypeCircle,    ObjectTypeArc,
    ObjectTypeEllipse, ObjectTypeEllipticalArc, ObjectTypeRectangle, ObjectTypeTextBox};

// Walks depth first over all sheets, not just the active one, and visits an object before its
// members. Objects nested inside others are therefore counted like those lying directly on a
// sheet.
void ForEachObject(const sim::SimDrawing& drawing,
                   const std::function<void(const sim::SimDrawingObject&)>& visit)
{
    // A lambda cannot call itself by name, so it is stored in a std::function and captures that
    // variable by reference. It must not outlive this call.
    std::function<void(const sim::SimDrawingObject&)> walk = [&](const auto& object) {
        visit(object);
        // A null member list marks an object without members, which ends the descent on that
        // branch.
        if (const auto* members = object.Members())
            for (const auto& member : members->Items())
                walk(*member);
    };
    for (const auto& sheet : drawing.Sheets())
        for (const auto& object : sheet->Objects().Items())
            walk(*object);
}

// A sample loaded, with the shared host references set, so the library's own procedures look
// at it the way a command does.
class SampleContent : public FilesFixture {
protected:
    // The file is loaded before the references are set. Call it once per test: on a second call
    // make_unique would build the new scope while the old one still stood.
    void Load(const char* name)
    {
        sim::LoadDiagramFile(host(), SamplePath(QString::fromLatin1(name)));
        references_ = std::make_unique<HostReferencesScope>(host(), QStringLiteral("Test:"));
    }
    // The references go first, while the base fixture and its host still exist, and the reports
    // are read afterwards, so that anything reported during the release counts too. The check is
    // an EXPECT because GoogleTest's ASSERT macros return from the function and cannot be used in
    // a destructor.
    ~SampleContent() override
    {
        references_.reset();
        EXPECT_TRUE(reports().empty());
    }

    ICTPFD& server() { return host().DBServer(); }
    // Goes from the tag to the simulator's proxy, from that to its graphic, and asks the proxy
    // service for the library's object for that graphic. The simulator's proxy is used unchecked,
    // so the tag must be one the sample holds.
    Ref<ICTObject> Proxy(const QString& tag)
    {
        return server().ProxyService()->ProxyFor(ProxyByTag(tag)->SimGraphic());
    }
    // Asks the same service about the drawing itself instead of one of its objects, then casts the
    // answer to the document's interface.
    Ref<DocumentProxy> Document()
    {
        return CastInterface<DocumentProxy>(
            server().ProxyService()->ProxyFor(host().Engine().ActiveDrawing()));
    }
    // Keeps the diagram's order whatever the order of the kinds, and gives an empty vector when
    // nothing matches. A loop over an empty result checks nothing, so callers also need a check on
    // the size or on what they collected.
    std::vector<std::shared_ptr<sim::SimProxy>> ProxiesOfKind(std::initializer_list<int> kinds)
    {
        std::vector<std::shared_ptr<sim::SimProxy>> found;
        for (const auto& proxy : host().ActiveDiagram().Proxies())
            if (std::find(kinds.begin(), kinds.end(), proxy->Details().kind) != kinds.end())
                found.push_back(proxy);
        return found;
    }

private:
    // Empty until Load fills it; the destructor resets it by hand to fix the moment of release.
    std::unique_ptr<HostReferencesScope> references_;
};

class UnitOperationsSample : public SampleContent {
protected:
    // GoogleTest builds a new fixture object for each test, so the sample is loaded anew and
    // changes made by one test do not reach the next.
    UnitOperationsSample() { Load("unit-operations.pfd.json"); }
};

TEST_F(UnitOperationsSample, IsALinkedMetricDiagramBasedOnThePpidTemplate)
{
    const auto document = Document();
    EXPECT_TRUE(document->IsLinked());
    EXPECT_EQ(document->DiagramIdentifier(), QStringLiteral("unit-operations"));
    EXPECT_EQ(document->RevisionStatus(), QStringLiteral("3"));
    EXPECT_EQ(document->CaseId(), 1);
    // The document gives only a template key; the name behind it comes from the instance of the
    // Symbol Library component.
    const auto instance = host()
                              .Engine()
                              .Components()
                              ->Item(QStringLiteral("Symbol Library"))
                              ->Entries()
                              ->Entry(1)
                              ->Instance();
    EXPECT_EQ(instance->TemplateBasedOn(document->TemplateKey()), QStringLiteral("PPID"));
    const sim::SimDrawing& drawing = host().Engine().ActiveSimDrawing();
    EXPECT_FALSE(drawing.DistanceUnitEntry().imperial);
    constexpr std::int32_t A1Wide = 35;
    EXPECT_EQ(drawing.ActiveSimSheet().Setup().SizeCode(), A1Wide);
    EXPECT_GE(host().Database().Cases().size(), 3u);
}

// The two fittings are the two cases to tell apart: the valve's parent is a pipe and it counts as
// connected, while the relief valve's parent is the item V-301 and it counts as unconnected.
TEST_F(UnitOperationsSample, FittingsSitOnWhatTheirLabelsAreAttachedTo)
{
    const auto valve = Proxy(QStringLiteral("FV-101"));
    const auto relief = Proxy(QStringLiteral("PSV-301"));
    EXPECT_TRUE(IsAFitting(valve));
    EXPECT_TRUE(IsAFitting(relief));
    EXPECT_FALSE(IsAFitting(Proxy(QStringLiteral("P-101"))));
    const auto pipe = Parent(host().Host().DBServer(), valve->Graphic());
    EXPECT_EQ(pipe->EngineeringItem()->ItemTag(), QStringLiteral("100-P-1002"));
    EXPECT_EQ(pipe->ObjectClass(), QStringLiteral("Pipe"));
    const auto drum = Parent(host().Host().DBServer(), relief->Graphic());
    EXPECT_EQ(drum->EngineeringItem()->ItemTag(), QStringLiteral("V-301"));
    EXPECT_TRUE(IsAnUnconnectedFitting(relief));
    EXPECT_FALSE(IsAnUnconnectedFitting(valve));
}

TEST_F(UnitOperationsSample, PackageIsAnExpansionTemplateWithAConnectionStillToPlace)
{
    const auto package = Proxy(QStringLiteral("PK-501"));
    EXPECT_TRUE(IsAnExpansionTemplate(package));
    // Starts at a value no count can have, so the 1 expected below must have been written by the
    // call.
    std::int32_t count = -1;
    EXPECT_TRUE(HasConnectionsToPlace(package, count));
    EXPECT_EQ(count, 1);
    std::int32_t pumpCount = -1;
    EXPECT_FALSE(HasConnectionsToPlace(Proxy(QStringLiteral("P-101")), pumpCount));
    const auto subflowsheet = Proxy(QStringLiteral("SFS-601"));
    EXPECT_EQ(subflowsheet->Kind(), object_kind::EquipmentItemAlternate);
    EXPECT_EQ(subflowsheet->ObjectClass(), QStringLiteral("Subflowsheet"));
    // QueryInterface gives Nothing for an object without the interface, so this shows that E-202
    // offers a context menu of its own.
    EXPECT_FALSE(QueryInterface<ICTContextMenu>(Proxy(QStringLiteral("E-202"))).IsNothing());
}

TEST_F(UnitOperationsSample, InstrumentsAreBubblesWithSeveralLoopCodes)
{
    // A set, so bubbles sharing a loop code count once and the size below is the number of
    // different codes.
    std::set<QString> loopCodes;
    for (const auto& proxy : ProxiesOfKind({object_kind::EquipmentItem})) {
        if (proxy->Details().objectClass == QLatin1String("Bubbles"))
            loopCodes.insert(Proxy(proxy->Details().itemTag)->LoopCode());
    }
    EXPECT_GE(loopCodes.size(), 4u);
    EXPECT_TRUE(loopCodes.contains(QStringLiteral("XXF")));
    EXPECT_TRUE(loopCodes.contains(QStringLiteral("AAA")));
}

TEST_F(UnitOperationsSample, ConnectorsAreStreamsPipesAndOtherClasses)
{
    // Collects each class once; the check after the loop asks that four named classes occur and
    // lets others occur too.
    std::set<QString> classes;
    for (const auto& proxy : ProxiesOfKind({object_kind::Connector})) {
        EXPECT_EQ(proxy->SimGraphic()->Type(), ObjectTypeConnector);
        classes.insert(proxy->Details().objectClass);
    }
    for (const char* name : {"Stream", "Pipe", "Duct", "Signal"})
        EXPECT_TRUE(classes.contains(QString::fromLatin1(name))) << name;
}

TEST_F(UnitOperationsSample, LabelsReportTheObjectsTheyAreAttachedTo)
{
    const auto labels = ProxiesOfKind({object_kind::Label});
    // Stops here when labels are too few, since the loop below would pass without checking
    // anything on an empty list.
    ASSERT_GE(labels.size(), 5u);
    for (const auto& label : labels) {
        const auto proxy = server().ProxyService()->ProxyFor(label->SimGraphic());
        EXPECT_EQ(proxy->Graphic()->Type(), ObjectTypeArrow);
        const auto reported = proxy->LabelledObject();
        ASSERT_FALSE(reported.IsNothing());
        // Compares identity, not equal content: the object the proxy reports must be the very one
        // the arrow's own list holds first. These lists count from 1.
        EXPECT_TRUE(proxy->Graphic()->LabelObjects()->Item(1).Is(reported->Graphic()));
    }
}

TEST_F(UnitOperationsSample, HoldCloudTellsWhoHeldWhatAndWhy)
{
    QString date, by, reason;
    QueryHoldInfo(Proxy(QStringLiteral("HOLD-0001")), date, by, reason);
    // The date comes in the user's own format.
    EXPECT_EQ(host().Database().FindHold(QStringLiteral("HOLD-0001"))->createdDate,
              QStringLiteral("2024-03-14"));
    // Looks for the day alone because the order and separators depend on the user's format. In
    // 2024-03-14 neither the year nor the month contains 14, so a match can come only from the
    // day.
    EXPECT_TRUE(date.contains(QStringLiteral("14"))) << date.toStdString();
    EXPECT_EQ(by, QStringLiteral("M. Okafor"));
    EXPECT_TRUE(reason.contains(QStringLiteral("PK-501")));
}

TEST_F(UnitOperationsSample, SheetConnectorsLeadToTheFeedDiagramOrNowhere)
{
    QString diagram, connection, diagramId, documentSet;
    QueryOffSheetInfo(Proxy(QStringLiteral("SC-0101")), diagram, connection, diagramId,
                      documentSet);
    EXPECT_EQ(diagramId, QStringLiteral("feed-preparation"));
    EXPECT_EQ(connection, QStringLiteral("SC-0201"));
    EXPECT_EQ(documentSet, QStringLiteral("1"));
    // A diagram's identifier plus the extension is its file name, so the identifier must lead to a
    // sample that exists.
    EXPECT_TRUE(QFileInfo(SamplePath(diagramId + QLatin1String(".pfd.json"))).isFile());
    // The same variables are passed again, so the "0" expected next must replace the
    // "feed-preparation" left by the first query. It is the answer for a connector that leads
    // nowhere.
    QueryOffSheetInfo(Proxy(QStringLiteral("SC-0103")), diagram, connection, diagramId,
                      documentSet);
    EXPECT_EQ(diagramId, QStringLiteral("0"));
    // This connector has a proxy on the sheet but no record in the database, and its kind must
    // still be known.
    EXPECT_EQ(host().Database().FindSheetConnector(QStringLiteral("SC-0102")), nullptr);
    EXPECT_EQ(Proxy(QStringLiteral("SC-0102"))->Kind(), object_kind::SheetConnector);
}

TEST_F(UnitOperationsSample, AnnotationItemsComeInEveryPrimitiveKind)
{
    std::set<std::int32_t> types;
    std::set<std::int32_t> kinds;
    for (const auto& proxy :
         ProxiesOfKind({object_kind::AnnotationItem, object_kind::AnnotationItemAlternate})) {
        types.insert(proxy->SimGraphic()->Type());
        kinds.insert(proxy->Details().kind);
    }
    for (const std::int32_t type : PrimitiveTypes)
        EXPECT_TRUE(types.contains(type)) << std::hex << type;
    // ProxiesOfKind lets through just the two kinds asked for, so a size of 2 means that both
    // occur.
    EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(UnitOperationsSample, CategoriesCountTheirItemsAndOneIsHidden)
{
    const sim::SimDiagram& diagram = host().ActiveDiagram();
    int underscored = 0;
    for (const auto& category : diagram.CategoryList()) {
        EXPECT_GT(category->ItemCount(), 0) << category->Name().toStdString();
        if (category->Name().startsWith(QLatin1Char('_')))
            ++underscored;
    }
    EXPECT_GE(underscored, 2);
    const auto hidden = diagram.FindCategory(QStringLiteral("Future Equipment"));
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(diagram.FilteredCategories(), QStringList{QStringLiteral("Future Equipment")});
    // Checked in both directions: items of the hidden category must not be shown, and items of
    // other categories must be.
    for (const auto& proxy : diagram.Proxies())
        EXPECT_EQ(host().IsShown(*proxy->SimGraphic()),
                  proxy->Details().category != QLatin1String("Future Equipment"));
}

TEST_F(UnitOperationsSample, WatermarkFrameLinksThePictureBesideTheFile)
{
    sim::SimSheet& sheet = host().Engine().ActiveSimDrawing().ActiveSimSheet();
    std::shared_ptr<sim::SimSmartFrame> watermark;
    // The frame is recognised by its attribute set, not by its place or name. If several carried
    // the set, the last would be taken.
    for (const auto& frame : sheet.Frames())
        if (frame->Attributes().Find(QStringLiteral("_Watermark")))
            watermark = frame;
    ASSERT_TRUE(watermark);
    EXPECT_EQ(watermark->ListIndex(), 0u);
    const auto path = watermark->Attributes()
                          .Find(QStringLiteral("_Watermark"))
                          ->Item(QStringLiteral("Path"))
                          ->Value()
                          .toString();
    EXPECT_EQ(path, watermark->LinkPath());
    // Canonical paths are compared because the recorded path may be relative or spelled
    // differently and still name the same file.
    EXPECT_EQ(
        QFileInfo(host().Engine().Paths().Resolve(path)).canonicalFilePath(),
        QFileInfo(SamplePath(QStringLiteral("preliminary-watermark.png"))).canonicalFilePath());
    // Linking the recorded path again finds the same picture.
    const QSize size = watermark->PictureSize();
    watermark->LinkToFile(path);
    EXPECT_EQ(watermark->PictureSize(), size);
}

class ImperialDrawingSample : public SampleContent {
protected:
    ImperialDrawingSample() { Load("drawing-imperial.pfd.json"); }
};

TEST_F(ImperialDrawingSample, IsAnUnlinkedDrawingInImperialUnits)
{
    EXPECT_FALSE(Document()->IsLinked());
    EXPECT_TRUE(host().ActiveDiagram().Proxies().empty());
    EXPECT_TRUE(host().Engine().ActiveSimDrawing().DistanceUnitEntry().imperial);
}

TEST_F(ImperialDrawingSample, HoldsEveryPrimitiveAndTextBoxesOfManyFormats)
{
    std::set<std::int32_t> types;
    std::set<QString> fonts;
    std::set<std::int16_t> alignments;
    int bordered = 0, filled = 0, rotated = 0;
    ForEachObject(host().Engine().ActiveSimDrawing(), [&](const sim::SimDrawingObject& object) {
        types.insert(object.TypeCode());
        // The cast gives null for anything but a text box. The return then leaves only this visit,
        // after the type has been recorded, and the walk goes on.
        const auto* box = dynamic_cast<const sim::SimTextBox*>(&object);
        if (!box)
            return;
        fonts.insert(box->TextEditor().Font());
        alignments.insert(box->TextEditor().Alignment());
        // A bool adds 0 or 1, so these three sums count the boxes that have the property.
        bordered += box->HasBorder();
        filled += box->IsFilled();
        rotated += box->Rotation() != 0.0;
    });
    for (const std::int32_t type : PrimitiveTypes)
        EXPECT_TRUE(types.contains(type)) << std::hex << type;
    EXPECT_GE(fonts.size(), 4u);
    EXPECT_EQ(alignments.size(), 3u);
    EXPECT_GE(bordered, 2);
    EXPECT_GE(filled, 2);
    EXPECT_GE(rotated, 1);
}

class FeedPreparationSample : public SampleContent {
protected:
    FeedPreparationSample() { Load("feed-preparation.pfd.json"); }
};

// The return half of the link tested on the other sample: SC-0101 there names SC-0201 here, and
// SC-0201 names SC-0101. Renaming a connector or diagram in one sample means changing the other as
// well.
TEST_F(FeedPreparationSample, ItsSheetConnectorLeadsBackToUnitOperations)
{
    EXPECT_TRUE(Document()->IsLinked());
    QString diagram, connection, diagramId, documentSet;
    QueryOffSheetInfo(Proxy(QStringLiteral("SC-0201")), diagram, connection, diagramId,
                      documentSet);
    EXPECT_EQ(diagramId, QStringLiteral("unit-operations"));
    EXPECT_EQ(connection, QStringLiteral("SC-0101"));
    EXPECT_TRUE(QFileInfo(SamplePath(diagramId + QLatin1String(".pfd.json"))).isFile());
}

} // namespace
} // namespace ct380::testing
