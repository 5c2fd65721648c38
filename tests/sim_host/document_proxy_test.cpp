// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "host_fixture.h"

#include "sim/host/sim_host_errors.h"

namespace ct380 {
namespace {

using testing::NewGraphic;
using testing::RaisesComError;

// Exercises the document proxy that the simulated host hands out for its active drawing: the facts
// it reports, the update sequence, undo, and the COM errors it raises. A test sets up or changes
// state through host() and observes it through Document() or ProxyFor(), so both sides have to
// reach the same diagram record. A category change travels in two stages: the setter changes the
// object's proxy, and WriteBack commits it through the document, which also makes it undoable.
// Other tests pin the refusals, for calls out of sequence, objects of another diagram, read-only
// diagrams and closed ones.
class DocumentProxyTest : public testing::HostFixture {
protected:
    // A write-back as the library's UpdateObject makes it.
    void WriteBack(const Ref<ICTObject>& object)
    {
        // The three calls must run in this order, because UpdateRepresentedObject and EndUpdate
        // raise UpdateSequence when no update is open. One pass with a changed object adds one
        // undo step, which the undo tests count on.
        auto document = Document();
        document->BeginUpdate();
        document->UpdateRepresentedObject(object);
        document->EndUpdate();
    }
};

TEST_F(DocumentProxyTest, TellsTheDocumentFacts)
{
    host().LinkActiveDrawing(
        {.identifier = QStringLiteral("DGM-7"),
         .name = QStringLiteral("Crude unit"),
         .revisionStatus = QStringLiteral("3"),
         .caseId = 12,
         .readOnly = true,
         .templateKey = QStringLiteral("PPID-Metric"),
         .defaultCategories = {QStringLiteral("Default"), QStringLiteral("Lines")}});
    auto document = Document();
    EXPECT_EQ(document->Kind(), object_kind::Document);
    EXPECT_TRUE(document->IsLinked());
    EXPECT_EQ(document->Name(), QStringLiteral("Crude unit"));
    EXPECT_EQ(document->RevisionStatus(), QStringLiteral("3"));
    EXPECT_EQ(document->CaseId(), 12);
    EXPECT_TRUE(document->IsReadOnly());
    EXPECT_EQ(document->TemplateKey(), QStringLiteral("PPID-Metric"));
    EXPECT_EQ(document->DiagramIdentifier(), QStringLiteral("DGM-7"));
    // The list starts with a stale entry, so the comparison below fails if GetDefaultCategories
    // appends to the caller's list instead of replacing its content.
    QStringList names{QStringLiteral("left over")};
    document->GetDefaultCategories(names);
    EXPECT_EQ(names, QStringList({QStringLiteral("Default"), QStringLiteral("Lines")}));
}

TEST_F(DocumentProxyTest, AnUnlinkedDrawingStillHasADocumentProxy)
{
    host().UnlinkedActiveDrawing();
    // This is an assertion rather than an expectation because the next line dereferences the
    // proxy.
    ASSERT_TRUE(Document());
    EXPECT_FALSE(Document()->IsLinked());
}

TEST_F(DocumentProxyTest, ADrawingTheHostDoesNotKnowHasNoProxy)
{
    // Removing the record leaves the drawing itself active in the engine, so ProxyFor gets a valid
    // drawing without a record. It answers with an empty reference instead of raising.
    host().Database().RemoveDiagram(host().Database().DiagramOf(*host().Engine().ActiveDrawing()));
    EXPECT_FALSE(server().ProxyService()->ProxyFor(host().Engine().ActiveDrawing()));
}

TEST_F(DocumentProxyTest, OpeningADiagramOfTheFolderGivesTheDrawingItsRecord)
{
    auto& database = host().Database();
    auto closed = database.AddDiagram({.identifier = QStringLiteral("DGM-200")});
    EXPECT_FALSE(closed->Drawing());
    const auto drawing = host().Engine().ActiveDrawing();
    // A drawing has one record at a time. Attaching moves the active drawing from DGM-100 to
    // DGM-200, after which Document() resolves to the new record and the old one can't be found by
    // its identifier.
    database.AttachDrawing(closed, drawing);
    EXPECT_TRUE(closed->Drawing().Is(drawing));
    EXPECT_EQ(Document()->DiagramIdentifier(), QStringLiteral("DGM-200"));
    EXPECT_FALSE(database.DiagramById(QStringLiteral("DGM-100")))
        << "the drawing's previous record was closed";
}

TEST_F(DocumentProxyTest, TheDocumentHasNoAnnotationView)
{
    auto document = Document();
    // These members can be called on a document but raise NotSupported, so code that may be
    // holding a document has to expect an error here, not an empty category.
    EXPECT_THAT([&] { document->Category(); }, RaisesComError(error_number::NotSupported));
    EXPECT_THAT([&] { document->SetEditMode(true); }, RaisesComError(error_number::NotSupported));
    EXPECT_THAT([&] { document->LabelledObject(); }, RaisesComError(error_number::NotSupported));
}

TEST_F(DocumentProxyTest, AWriteBackIsOneUndoableStep)
{
    const auto graphic = NewGraphic();
    host().AddProxy(graphic, {.itemId = QStringLiteral("P-1"), .category = QStringLiteral("A")});
    auto proxy = ProxyFor(graphic);
    // Objects added through host() are starting state and record no undo step. If they did, the
    // checks below could pass on the setup alone.
    EXPECT_FALSE(Document()->CanUndo());

    proxy->SetCategory(QStringLiteral("B"));
    WriteBack(proxy);
    auto& diagram = host().ActiveDiagram();
    EXPECT_TRUE(Document()->CanUndo());
    // The committed value is read from the diagram's own object instead of the proxy that was
    // changed, which shows that the write-back reached the record.
    EXPECT_EQ(diagram.ProxyOf(*graphic)->CommittedCategory(), QStringLiteral("B"));

    ASSERT_TRUE(diagram.Undo());
    // This proxy was fetched before the change. Undo has to restore its current category along
    // with the committed one, or a caller holding the reference would go on seeing B.
    EXPECT_EQ(proxy->Category(), QStringLiteral("A"));
    EXPECT_EQ(diagram.ProxyOf(*graphic)->CommittedCategory(), QStringLiteral("A"));
    // The counts per category have to follow the undo too: the single object is counted under A
    // again and no longer under B.
    EXPECT_EQ(diagram.ItemCountOf(QStringLiteral("A")), 1);
    EXPECT_EQ(diagram.ItemCountOf(QStringLiteral("B")), 0);
    EXPECT_FALSE(Document()->CanUndo());
}

TEST_F(DocumentProxyTest, UndoGoesBackOneStepAtATime)
{
    const auto graphic = NewGraphic();
    host().AddProxy(graphic, {.category = QStringLiteral("A")});
    auto proxy = ProxyFor(graphic);
    // Starting from A, the two write-backs record the steps A to B and B to C. The first undo
    // therefore gives B, the second gives A, and the third finds nothing left and returns false.
    for (const char* category : {"B", "C"}) {
        proxy->SetCategory(QString::fromLatin1(category));
        WriteBack(proxy);
    }
    auto& diagram = host().ActiveDiagram();
    EXPECT_EQ(diagram.UndoDepth(), 2);
    diagram.Undo();
    EXPECT_EQ(proxy->Category(), QStringLiteral("B"));
    diagram.Undo();
    EXPECT_EQ(proxy->Category(), QStringLiteral("A"));
    EXPECT_FALSE(diagram.Undo());
}

TEST_F(DocumentProxyTest, OnlyTheLatestStepsCanBeUndone)
{
    const auto graphic = NewGraphic();
    host().AddProxy(graphic, {.category = QStringLiteral("Step 0")});
    auto proxy = ProxyFor(graphic);
    constexpr int Steps = 60;
    for (int step = 1; step <= Steps; ++step) {
        proxy->SetCategory(QStringLiteral("Step %1").arg(step));
        WriteBack(proxy);
    }
    auto& diagram = host().ActiveDiagram();
    // The history keeps 50 steps. After 60 write-backs the first ten are gone, so the oldest one
    // kept is the change from "Step 10" to "Step 11", and undoing everything stops at "Step 10".
    ASSERT_EQ(diagram.UndoDepth(), 50);
    while (diagram.Undo()) {
    }
    EXPECT_EQ(proxy->Category(), QStringLiteral("Step 10")) << "the oldest steps went";
}

TEST_F(DocumentProxyTest, AnEmptyUpdateLeavesNothingToUndo)
{
    // An update that wrote no object must not record a step, otherwise an undo would be spent
    // without changing anything.
    Document()->BeginUpdate();
    Document()->EndUpdate();
    EXPECT_FALSE(Document()->CanUndo());
}

TEST_F(DocumentProxyTest, TheUpdateSequenceIsKept)
{
    const auto graphic = NewGraphic();
    host().AddProxy(graphic, {});
    auto proxy = ProxyFor(graphic);
    auto document = Document();
    EXPECT_THAT([&] { document->UpdateRepresentedObject(proxy); },
                RaisesComError(sim::host_error::UpdateSequence));
    EXPECT_THAT([&] { document->EndUpdate(); }, RaisesComError(sim::host_error::UpdateSequence));

    // An object of another diagram is not this document's to write.
    auto other = host().Database().AddDiagram({.identifier = QStringLiteral("DGM-2")});
    const auto foreign = NewGraphic();
    other->AddProxy(foreign, {});
    document->BeginUpdate();
    EXPECT_THAT([&] { document->UpdateRepresentedObject(ProxyFor(foreign)); },
                RaisesComError(sim::host_error::WrongDiagram));
    // The document is not an object of its own diagram for this purpose, and is refused with the
    // same error as a foreign object.
    EXPECT_THAT([&] { document->UpdateRepresentedObject(document); },
                RaisesComError(sim::host_error::WrongDiagram));
    // The refused writes leave the update open, so ending it succeeds here. As neither write was
    // accepted, the update counts as empty and records no step.
    document->EndUpdate();
    EXPECT_FALSE(document->CanUndo());
}

TEST_F(DocumentProxyTest, AReadOnlyDiagramRefusesChanges)
{
    host().LinkActiveDrawing({.readOnly = true});
    const auto graphic = NewGraphic();
    host().AddProxy(graphic, {});
    auto document = Document();
    // Each change is wrapped in its own function so that one exception doesn't keep the others
    // from being tried. BeginUpdate is refused as well, so a write-back can't even start.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { document->SetCaseId(3); }, [&] { document->BeginUpdate(); },
             [&] { ProxyFor(graphic)->SetCategory(QStringLiteral("X")); }})
        EXPECT_THAT(change, RaisesComError(sim::host_error::ReadOnlyDiagram));
    // The link above gives no case, so 0 is the starting value, and the refused SetCaseId(3) must
    // not have altered it.
    EXPECT_EQ(document->CaseId(), 0);
}

TEST_F(DocumentProxyTest, ACaseSetBackToTheStoredOneIsNoLongerPending)
{
    auto document = Document();
    // The stored case is 0. Setting 5 makes a pending change and setting 0 cancels it, because
    // what matters is the difference from the stored value and not whether the setter was called.
    // BuildModifyRequest then returns false.
    document->SetCaseId(5);
    document->SetCaseId(0);
    QString request;
    EXPECT_FALSE(document->BuildModifyRequest(request, 0));
}

TEST_F(DocumentProxyTest, AProxyOutlivingItsDiagramRaisesInsteadOfCrashing)
{
    const auto graphic = NewGraphic();
    host().AddProxy(graphic, {});
    // Both proxies have to be taken before the diagram is removed, since ProxyFor gives an empty
    // reference afterwards.
    auto proxy = ProxyFor(graphic);
    auto document = Document();
    // Still held here, so only closing can make it refuse.
    const auto kept = host().Database().DiagramOf(*host().Engine().ActiveDrawing());
    host().Database().RemoveDiagram(kept);
    EXPECT_THAT([&] { document->Name(); }, RaisesComError(sim::host_error::DiagramClosed));
    EXPECT_THAT([&] { proxy->SetCategory(QStringLiteral("X")); },
                RaisesComError(sim::host_error::DiagramClosed));
    EXPECT_FALSE(ProxyFor(graphic)) << "the closed diagram's objects left the index";
}

} // namespace
} // namespace ct380
