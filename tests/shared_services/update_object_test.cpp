// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "shared_services_fixture.h"

#include "server/command_classes.h"
#include "shared/update_object.h"
#include "sim/fault_injection.h"
#include "sim/host/sim_document_proxy.h"
#include "sim/host/sim_proxy.h"
#include "support/data_server_with_service.h"
#include "support/recording_data_service.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <gtest/gtest.h>

namespace ct380 {
namespace {

using testing::AddSymbol;

// The document as far as UpdateObject sees it: Kind 0 and a modify request to build.
class DocumentWithRequest final : public ICTObject {
public:
    // The two arguments are independent, so a test can pair a filled request with an answer of
    // false and show which of the two decides.
    DocumentWithRequest(bool hasChanges, QString request)
        : hasChanges_(hasChanges), request_(std::move(request))
    {}

    std::int32_t Kind() const override { return object_kind::Document; }
    bool BuildModifyRequest(QString& request, std::int32_t options) override
    {
        // The request is both input and output, so the incoming text has to be copied before it is
        // overwritten.
        requestOnEntry = request;
        optionsGiven = options;
        request = request_;
        return hasChanges_;
    }

    // Both initial values are ones UpdateObject is not expected to pass, so a run that never asks
    // for the request cannot look like one that passed an empty string and 0.
    QString requestOnEntry = QStringLiteral("not asked");
    std::int32_t optionsGiven = -1;

private:
    bool hasChanges_;
    QString request_;
};

// A document proxy that only records its update sequence.
class RecordingDocument final : public DocumentProxy {
public:
    std::int32_t Kind() const override { return object_kind::Document; }
    void BeginUpdate() override { log << QStringLiteral("BeginUpdate"); }
    bool UpdateRepresentedObject(const Ref<ICTObject>& object) override
    {
        log << QStringLiteral("UpdateRepresentedObject");
        // Keeps a reference to the object handed over, so the test can compare its identity once
        // the sequence is over.
        updated = object;
        // What the host answers is not UpdateObject's business.
        return false;
    }
    void EndUpdate() override { log << QStringLiteral("EndUpdate"); }

    QStringList log;
    Ref<ICTObject> updated;
};

class ProxiesOfOneDocument final : public ProxyService {
public:
    explicit ProxiesOfOneDocument(Ref<ICTObject> document) : document_(std::move(document)) {}
    // Returns the same document for whichever drawing is asked about.
    Ref<ICTObject> ProxyFor(const Ref<Drawing>&) override { return document_; }

private:
    Ref<ICTObject> document_;
};

class ServerOfOneDocument final : public ICTPFD {
public:
    explicit ServerOfOneDocument(Ref<ICTObject> document)
        : proxies_(MakeRef<ProxiesOfOneDocument>(std::move(document)))
    {}
    // The return type needs its namespace because inside this class the plain name ProxyService
    // means this method and hides the type.
    Ref<ct380::ProxyService> ProxyService() const override { return proxies_; }

private:
    Ref<ct380::ProxyService> proxies_;
};

class UpdateObjectTest : public testing::SharedServicesFixture {
protected:
    std::shared_ptr<sim::SimProxy> EquipmentItem()
    {
        return host().AddProxy(Ref<DrawingObject>(AddSymbol(host())),
                               {.itemTag = QStringLiteral("P-101")});
    }

    // The data service UpdateObject reaches is the test's own.
    std::shared_ptr<testing::RecordingDataService> RecordDataService()
    {
        auto service = std::make_shared<testing::RecordingDataService>();
        // The new server is built from the current DBServer before the assignment replaces it.
        // Call this after anything that sets DBServer itself, or the recording service is no
        // longer the one reached.
        Shared().DBServer =
            MakeRef<testing::DataServerWithService>(Shared().DBServer, Ref<DataService>(service));
        return service;
    }
};

TEST_F(UpdateObjectTest, WithoutRepresentedObjectNothingHappens)
{
    Shared().RepresentedObject.reset();
    // Starts the count at zero after the setup, so a count of 0 below means that UpdateObject made
    // no counted call.
    sim::FaultInjector::Reset();
    UpdateObject();
    EXPECT_EQ(sim::FaultInjector::Calls(), 0);
    EXPECT_TRUE(reports().empty());
}

TEST_F(UpdateObjectTest, AnObjectOfTheDiagramIsWrittenBackAsOneUpdateStep)
{
    const auto item = EquipmentItem();
    Ref<ICTObject>(item)->SetCategory(QStringLiteral("Instruments"));
    // The new category must still be pending here; otherwise the check after UpdateObject would
    // pass without any write-back.
    ASSERT_EQ(item->CommittedCategory(), QStringLiteral("Default"));

    Shared().RepresentedObject = Ref<ICTObject>(item);
    UpdateObject();

    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(item->CommittedCategory(), QStringLiteral("Instruments"));
    // The depth is absolute, so an undo step left by the setup would fail this check as well.
    EXPECT_EQ(diagram().UndoDepth(), 1);
    EXPECT_TRUE(host().Database().CallLog().empty()) << "an item needs no data-service call";
}

TEST_F(UpdateObjectTest, TheUpdateSequenceRunsInOrderOnTheActiveDrawingsDocument)
{
    auto document = std::make_shared<RecordingDocument>();
    Shared().DBServer = MakeRef<ServerOfOneDocument>(Ref<ICTObject>(document));
    const Ref<ICTObject> item(EquipmentItem());
    Shared().RepresentedObject = item;

    UpdateObject();

    // EndUpdate is expected although UpdateRepresentedObject answered false, so the sequence must
    // be closed whatever that answer is.
    EXPECT_EQ(document->log,
              QStringList({QStringLiteral("BeginUpdate"), QStringLiteral("UpdateRepresentedObject"),
                           QStringLiteral("EndUpdate")}));
    EXPECT_TRUE(document->updated.Is(item));
    EXPECT_TRUE(reports().empty());
}

TEST_F(UpdateObjectTest, TheDocumentIsSentAsOneModifyDiagramCall)
{
    const auto service = RecordDataService();
    const QString request = QStringLiteral("<ModifyDiagram DiagramId=\"DGM-1\" CaseId=\"4\"/>");
    auto document = std::make_shared<DocumentWithRequest>(true, request);
    Shared().RepresentedObject = Ref<ICTObject>(document);

    UpdateObject();

    EXPECT_EQ(document->requestOnEntry, QString());
    EXPECT_EQ(document->optionsGiven, 0);
    // The list is compared whole, so an extra, absent or reordered step fails, as does a request
    // altered on its way to the service.
    EXPECT_EQ(service->Log(),
              QStringList({QStringLiteral("NewDataServiceCall"),
                           QStringLiteral("Component=CTDBPFDSvcs.Main"),
                           QStringLiteral("Method=DwgManagement::ModifyDiagram"),
                           QStringLiteral("CallOption=true"), QStringLiteral("Request=") + request,
                           QStringLiteral("Execute(true)")}));
    EXPECT_TRUE(reports().empty());
}

TEST_F(UpdateObjectTest, ADocumentWithoutChangesSendsNothing)
{
    const auto service = RecordDataService();
    // The request is filled on purpose: the answer false alone must keep it from being sent.
    auto document = std::make_shared<DocumentWithRequest>(false, QStringLiteral("<Ignored/>"));
    Shared().RepresentedObject = Ref<ICTObject>(document);

    UpdateObject();

    EXPECT_EQ(document->optionsGiven, 0);
    EXPECT_TRUE(service->Log().isEmpty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(UpdateObjectTest, TheDocumentsPendingCaseReachesTheDatabase)
{
    const auto document = diagram().DocumentProxy();
    Ref<DocumentProxy>(document)->SetCaseId(7);
    Shared().RepresentedObject = Ref<ICTObject>(document);

    UpdateObject();

    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(diagram().CommittedCaseId(), 7);
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(host().Database().CallLog().size(), 1u);
    const auto& call = host().Database().CallLog()[0];
    EXPECT_EQ(call.method, QStringLiteral("DwgManagement::ModifyDiagram"));
    EXPECT_TRUE(call.callOption);
    EXPECT_TRUE(call.commit);
    EXPECT_TRUE(call.error.isEmpty()) << call.error.toStdString();
}

TEST_F(UpdateObjectTest, AFailureIsReportedUnderThePrefixOfTheLastCreatedCommand)
{
    {
        // Created and destroyed at once: the prefix it sets must outlive it. Reports are therefore
        // expected under "ContextMenu:" and not under the fixture's TestPrefix.
        const ContextMenu lastCreated;
    }
    // Shared by both cases and raised before use, so the first run sends case 2 and no later run
    // repeats a number.
    std::int32_t nextCase = 1;
    // The document has a case to send before every run, so every run makes the same calls.
    const auto pendingCase = [&] { diagram().SetPendingCase(++nextCase); };
    const struct {
        const char* name;
        Ref<ICTObject> represented;
    } cases[] = {{"object of the diagram", Ref<ICTObject>(EquipmentItem())},
                 {"document", Ref<ICTObject>(diagram().DocumentProxy())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shared().RepresentedObject = c.represented;
        pendingCase();
        sim::FaultInjector::Reset();
        // A run without a fault counts the calls. If it makes 5, the loop below runs with n from 1
        // to 5 and fails a different call each time.
        UpdateObject();
        const std::int64_t calls = sim::FaultInjector::Calls();
        ASSERT_GT(calls, 0);
        for (std::int64_t n = 1; n <= calls; ++n) {
            host().Reporter().Clear();
            // Set before arming, so that nothing done here can use up the n-th call.
            pendingCase();
            sim::FaultInjector::Arm(n);
            UpdateObject();
            SCOPED_TRACE(sim::FaultInjector::FiredMember());
            sim::FaultInjector::Disarm();
            // One failure must give exactly one report, neither swallowed nor reported again
            // further up. The assertion also guards the indexing below.
            ASSERT_EQ(reports().size(), 1u);
            EXPECT_EQ(reports()[0].procedure, QStringLiteral("ContextMenu:UpdateObject"));
            EXPECT_EQ(reports()[0].number, error_number::ApplicationDefined);
        }
    }
}

} // namespace
} // namespace ct380
