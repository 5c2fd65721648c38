// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "runtime/host_references.h"
#include "sim/engine/segment_gaps.h"
#include "sim/host/sim_proxy.h"
#include "support/diagram_builders.h"
#include "support/fault_sweep.h"
#include "support/sim_fixture.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <gtest/gtest.h>

namespace ct380 {
namespace {

using sim::Segment;
using testing::AddConnector;
using testing::AddSymbol;

// Starts the command with this ProgID in a simulated host and checks what it did to the drawing
// and the diagram. Most tests alter the selection, or the state of the drawing, connector or
// diagram, and then call Run, which also checks that the command ended with its shared references
// released. Healing is read from the path's segments, write-back from the diagram's undo depth,
// and failures from the procedure names in the reports. The last test hands a host factory to
// SweepFaults instead, so that the command can be repeated with failing calls.
const QString HealGapsProgId = QStringLiteral("CT380DUDeveviduze.HealGaps");
// Coordinates are in metres, so the 0.1 in the segments is 100 mm.
constexpr double Millimetre = 0.001;

// Two gaps within the drawing's heal tolerance and one deliberate break beyond it.
std::vector<Segment> GappySegments()
{
    // The gaps are 2 mm, 30 mm and, across the corner, 1 mm. With the 2 mm and 1 mm ones closed,
    // one of three is left.
    return {{{0, 0}, {0.1, 0}},
            {{0.1 + 2 * Millimetre, 0}, {0.2, 0}},
            {{0.2 + 30 * Millimetre, 0}, {0.3, 0}},
            {{0.3, 1 * Millimetre}, {0.3, 0.1}}};
}

// A linked diagram with a connector item whose path has gaps.
struct GappyDiagram {
    // The proxy is built on the connector, so the connector must exist first. This pairing gives
    // the command an item to write back; a connector added by AddConnector alone has none.
    explicit GappyDiagram(sim::SimHost& host)
    {
        host.LinkActiveDrawing({.identifier = QStringLiteral("DGM-9")});
        connector = AddConnector(host, GappySegments());
        item = host.AddProxy(Ref<DrawingObject>(connector),
                             {.kind = object_kind::Connector, .itemTag = QStringLiteral("L-1")});
    }

    std::shared_ptr<sim::SimConnector> connector;
    std::shared_ptr<sim::SimProxy> item;
};

class HealGapsCommandTest : public testing::SimFixture {
protected:
    sim::SimDrawing& drawing() { return host().Engine().ActiveSimDrawing(); }
    void Select(std::vector<Ref<DrawingObject>> objects)
    {
        drawing().Selection().Select(std::move(objects));
    }
    const std::vector<Segment>& SegmentsOf(const sim::SimConnector& connector)
    {
        return connector.Path()->Segments();
    }
    // One write-back shows as one undo step, so a test's own setup must not add undo steps to the
    // active diagram.
    std::int32_t WriteBacks() { return host().ActiveDiagram().UndoDepth(); }

    // Starts the command and checks that it ended and let go of everything it held.
    void Run()
    {
        // A failed ASSERT returns from Run only; the calling test still goes on to its own
        // expectations.
        ASSERT_TRUE(host().StartCommand(HealGapsProgId));
        EXPECT_EQ(host().Commands().PendingCount(), 0);
        EXPECT_TRUE(host().Commands().Log().contains(QStringLiteral("finished ") + HealGapsProgId));
        // These references are reached through Shared() and not through the command, so one left
        // set would outlast the run.
        const auto& shared = Shared();
        EXPECT_FALSE(shared.RepresentedObject);
        EXPECT_FALSE(shared.DBServer);
        EXPECT_FALSE(shared.OstraApplication);
        EXPECT_FALSE(shared.HostApplication);
        // This must hold after failed heals and write-backs too, since those tests also go through
        // Run.
        EXPECT_TRUE(host().Host().Interactive());
    }

    // Its initializer calls host(), which works because the SimFixture base is constructed before
    // the members.
    GappyDiagram diagram{host()};
};

TEST_F(HealGapsCommandTest, TheSelectedConnectorIsHealedAndWrittenBack)
{
    // Only finding this value in CommittedCategory afterwards shows that the write-back stored the
    // item's data, and not merely that an undo step was made.
    Ref<ICTObject>(diagram.item)->SetCategory(QStringLiteral("Lines"));
    Select({Ref<DrawingObject>(diagram.connector)});
    Run();

    const auto& segments = SegmentsOf(*diagram.connector);
    EXPECT_EQ(sim::CountSegmentGaps(segments), 1) << "only the deliberate break stays";
    // Healed ends must match exactly, so a gap that was only made smaller fails here.
    EXPECT_EQ(segments[0].end, segments[1].start);
    EXPECT_EQ(segments[2].end, segments[3].start);
    EXPECT_EQ(WriteBacks(), 1);
    EXPECT_EQ(diagram.item->CommittedCategory(), QStringLiteral("Lines"));
    EXPECT_TRUE(reports().empty());
}

TEST_F(HealGapsCommandTest, WithoutAConnectorFirstInTheSelectionNothingIsDone)
{
    const auto symbol = AddSymbol(host());
    const struct {
        const char* name;
        std::vector<Ref<DrawingObject>> selection;
    } cases[] = {
        {"nothing selected", {}},
        {"a symbol first, the connector second",
         {Ref<DrawingObject>(symbol), Ref<DrawingObject>(diagram.connector)}},
    };
    // The cases share one host, so a heal or write-back in the first would also fail the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.selection);
        Run();
        EXPECT_EQ(SegmentsOf(*diagram.connector), GappySegments());
        EXPECT_EQ(WriteBacks(), 0);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(HealGapsCommandTest, OnlyTheFirstSelectedConnectorIsHealed)
{
    // Its gaps are the same as the first connector's, so only its place in the selection can
    // explain why it stays unhealed.
    const auto second = AddConnector(host(), GappySegments());
    Select({Ref<DrawingObject>(diagram.connector), Ref<DrawingObject>(second)});
    Run();
    EXPECT_EQ(sim::CountSegmentGaps(SegmentsOf(*diagram.connector)), 1);
    EXPECT_EQ(SegmentsOf(*second), GappySegments());
}

TEST_F(HealGapsCommandTest, AConnectorWithoutGapServiceIsNeitherHealedNorWritten)
{
    // The connector still has an item, so zero write-backs shows that the write-back depends on
    // the heal. A missing service counts as nothing to do and is not reported.
    diagram.connector->SetOffersGapService(false);
    Select({Ref<DrawingObject>(diagram.connector)});
    Run();
    EXPECT_EQ(SegmentsOf(*diagram.connector), GappySegments());
    EXPECT_EQ(WriteBacks(), 0);
    EXPECT_TRUE(reports().empty());
}

TEST_F(HealGapsCommandTest, AConnectorThatRepresentsNothingIsHealedOnly)
{
    const auto bare = AddConnector(host(), GappySegments());
    Select({Ref<DrawingObject>(bare)});
    Run();
    EXPECT_EQ(sim::CountSegmentGaps(SegmentsOf(*bare)), 1);
    EXPECT_EQ(WriteBacks(), 0);
    EXPECT_TRUE(reports().empty());
}

TEST_F(HealGapsCommandTest, AFailedHealIsReportedAndSkipsTheWriteBack)
{
    // The heal fails on the read-only drawing. The path must then be wholly unchanged, with
    // neither small gap closed.
    drawing().SetReadOnly(true);
    Select({Ref<DrawingObject>(diagram.connector)});
    Run();
    EXPECT_EQ(SegmentsOf(*diagram.connector), GappySegments());
    EXPECT_EQ(WriteBacks(), 0);
    // An ASSERT, because the next line indexes the first report.
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("HealGaps:hvCommand1_Initialize"));
}

TEST_F(HealGapsCommandTest, AFailedWriteBackIsReportedByUpdateObjectAndTheCommandEnds)
{
    // Details are copied, changed and set back. Only the diagram becomes read-only, so the heal
    // succeeds and the write-back fails; the healed path is kept.
    auto details = host().ActiveDiagram().Details();
    details.readOnly = true;
    host().ActiveDiagram().SetDetails(details);
    Select({Ref<DrawingObject>(diagram.connector)});
    Run();
    EXPECT_EQ(sim::CountSegmentGaps(SegmentsOf(*diagram.connector)), 1);
    EXPECT_EQ(WriteBacks(), 0);
    ASSERT_EQ(reports().size(), 1u);
    // The single report shows that the error is handled here and not reported again by the caller.
    EXPECT_EQ(reports()[0].procedure, QStringLiteral("HealGaps:UpdateObject"));
}

TEST_F(HealGapsCommandTest, EveryFailingCallStillEndsTheCommandWithNothingRepresented)
{
    testing::FaultSweepOptions options;
    // Builds a complete host with its selection. The local diagram's pointers go away on return,
    // so the run depends on what the host itself holds.
    options.makeHost = [] {
        auto host = std::make_unique<sim::SimHost>();
        const GappyDiagram diagram(*host);
        host->Engine().ActiveSimDrawing().Selection().Select(
            {Ref<DrawingObject>(diagram.connector)});
        return host;
    };
    options.progId = HealGapsProgId;
    // An empty string means the run passed. RepresentedObject is tested first, so it is the one
    // named when several references are left.
    options.check = [](const testing::FaultRun&) -> std::string {
        const auto& shared = Shared();
        if (shared.RepresentedObject)
            return "RepresentedObject was left set";
        if (shared.DBServer || shared.OstraApplication || shared.HostApplication)
            return "a host reference was left set";
        return {};
    };
    const auto result = testing::SweepFaults(options);
    // Without this, a sweep in which the command made no calls would pass with an empty failure
    // list.
    EXPECT_GT(result.callsWithoutFault, 0);
    for (const auto& failure : result.failures)
        ADD_FAILURE() << failure;
}

} // namespace
} // namespace ct380
