// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "engine_fixture.h"

#include "sim/engine/segment_gaps.h"
#include "sim/engine/sim_connector.h"
#include "sim/engine/sim_connector_extension.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380::sim {
namespace {

using geometry::Point2;

// Tests the closing of small breaks between consecutive segments, first by the healing function on
// a plain vector, then through a connector's extension and its gap service. A gap within the
// tolerance closes by moving both facing ends to the middle; wider gaps and the outer ends stay as
// they are. The service takes its tolerance from the drawing and refuses to work when that is
// read-only.
constexpr double Millimetre = 0.001;

TEST(SegmentGapsTest, ClosesGapsWithinTheToleranceAndLeavesWiderOnes)
{
    const struct {
        const char* name;
        double gap;
        // False for NoGap as well: ends that already meet need no healing and are not counted.
        bool closed;
    } cases[] = {
        {"NoGap", 0.0, false},
        {"Tiny", 0.0001 * Millimetre, true},
        {"Wide within", 4.9 * Millimetre, true},
        {"At the tolerance", 5.0 * Millimetre, true},
        {"Beyond", 5.1 * Millimetre, false},
        {"Deliberate break", 20 * Millimetre, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The gap lies between x = 1 and x = 1 + gap, on a straight run along the x axis.
        std::vector<Segment> segments{{{0, 0}, {1, 0}}, {{1 + c.gap, 0}, {2, 0}}};
        const auto original = segments;
        // The tolerance is inclusive, so a gap of 5 mm closes and one of 5.1 mm does not.
        const int healed = HealSegmentGaps(segments, 5 * Millimetre);
        EXPECT_EQ(healed, c.closed ? 1 : 0);
        if (c.closed) {
            EXPECT_EQ(segments[0].end, segments[1].start);
            // Each side moves by half the gap: 4.9 mm puts the shared point at x = 1.00245.
            EXPECT_DOUBLE_EQ(segments[0].end.x, 1 + c.gap / 2);
        } else {
            EXPECT_EQ(segments, original);
        }
        EXPECT_EQ(segments[0].start, original[0].start);
        EXPECT_EQ(segments[1].end, original[1].end);
    }
}

class HealGapsTest : public testing::EngineFixture {
protected:
    // Four segments with three gaps of 2 mm, 30 mm and 1 mm, the last one along y. The connector
    // is built first and then appended to the sheet.
    std::shared_ptr<SimConnector> Connector()
    {
        auto connector =
            SimConnector::Build(drawing(), {{{0, 0}, {0.1, 0}},
                                            {{0.1 + 2 * Millimetre, 0}, {0.2, 0}},
                                            {{0.2 + 30 * Millimetre, 0}, {0.3, 0.1}},
                                            {{0.3, 0.1 + 1 * Millimetre}, {0.3, 0.2}}});
        sheet().Append(connector);
        return connector;
    }
};

TEST_F(HealGapsTest, HealThroughTheObjectModelClosesTheSmallGapsOnly)
{
    auto connector = Connector();
    Ref<DrawingObject> object(connector);
    auto service = object->ConnectorExtension()->GapService();
    ASSERT_FALSE(service.IsNothing());
    service->Heal();
    const auto& segments = connector->Path()->Segments();
    // With the drawing's initial tolerance the 2 mm and 1 mm gaps close and the 30 mm one is left,
    // which also accounts for the two healed gaps expected below.
    EXPECT_EQ(CountSegmentGaps(segments), 1);
    EXPECT_EQ(segments[0].end, segments[1].start);
    EXPECT_FALSE(segments[1].end == segments[2].start);
    EXPECT_EQ(segments[2].end, segments[3].start);
    // The cast is needed because the count is read from the simulator's own class behind the
    // service reference.
    EXPECT_EQ(static_cast<SimGapService&>(*service).LastHealed(), 2);
}

TEST_F(HealGapsTest, TheToleranceIsTheDrawings)
{
    auto connector = Connector();
    // The tolerance is changed after the connector was built and still applies; 50 mm is wider
    // than the largest gap of 30 mm, so none remains.
    drawing().SetHealTolerance(50 * Millimetre);
    connector->ConnectorExtension()->GapService()->Heal();
    EXPECT_EQ(CountSegmentGaps(connector->Path()->Segments()), 0);
}

TEST_F(HealGapsTest, AConnectorWithoutGapServiceOffersNothing)
{
    auto connector = Connector();
    connector->SetOffersGapService(false);
    EXPECT_TRUE(connector->ConnectorExtension()->GapService().IsNothing());
}

TEST_F(HealGapsTest, HealingAReadOnlyDrawingIsRefused)
{
    auto connector = Connector();
    drawing().SetReadOnly(true);
    // A copy and not a reference, since a reference would change along with the path and make the
    // comparison pass regardless.
    const auto before = connector->Path()->Segments();
    EXPECT_THROW(connector->ConnectorExtension()->GapService()->Heal(), ComError);
    EXPECT_EQ(connector->Path()->Segments(), before);
}

TEST_F(HealGapsTest, TheLineStringCarriesTheConnectorsStyle)
{
    auto connector = Connector();
    auto lineString = connector->LineString();
    EXPECT_EQ(lineString->Type(), ObjectTypeLineString);
    EXPECT_TRUE(lineString->Parent().Is(Ref<DrawingObject>(connector)));
    lineString->SetLinearStyle(Ref<LinearStyle>(drawing().FindLinearStyle("Process Line")));
    EXPECT_EQ(lineString->LinearStyle()->Name(), QStringLiteral("Process Line"));
}

} // namespace
} // namespace ct380::sim
