// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "watermark_fixture.h"

#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_window.h"
#include "watermark/watermark_interface.h"

namespace ct380::testing {
namespace {

// Checks the watermark service member by member: how the interface is described, what a sheet
// without a watermark answers, what clearing spares, when windows are repainted and how a damaged
// marker is reported. The tests call the service on the active sheet and then compare the
// simulated frames, windows and error reports with what it returned.
class WatermarkMembers : public WatermarkFixture {};

TEST_F(WatermarkMembers, TheInterfaceDescribesItsFourMembers)
{
    ASSERT_TRUE(service) << "the Watermark class offers the service";
    const auto members = WatermarkInterfaceMembers();
    // Must stop the test on a mismatch, because the loop below indexes the expected table by the
    // size of members.
    ASSERT_EQ(members.size(), 4u);
    const struct {
        const char* name;
        MemberKind kind;
        const char* help;
    } expected[] = {
        {"AddWatermark", MemberKind::Method,
         "Adds a background Watermark to the provided Sheet. Returns 0 for success, error "
         "number for failure."},
        {"ClearWatermark", MemberKind::Method,
         "Removes a background Watermark from the provided Sheet."},
        {"CurrentWatermark", MemberKind::ReadOnlyProperty,
         "Returns the full path and file name of the current background Watermark."},
        {"Visible", MemberKind::ReadWriteProperty,
         "Returns or sets whether the watermark  is visible for the provided sheet."},
    };
    // Compared by position, so the order of the members is part of what is checked.
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(members[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(members[i].kind, expected[i].kind);
        EXPECT_EQ(members[i].helpString, QString::fromLatin1(expected[i].help));
    }
}

TEST_F(WatermarkMembers, ASheetWithoutWatermarkAnswersEmptyAndFalseWithoutAReport)
{
    EXPECT_EQ(service->CurrentWatermark(ActiveSheet()), QString());
    EXPECT_FALSE(service->Visible(ActiveSheet()));
    service->ClearWatermark(ActiveSheet());
    // A null sheet is accepted as having nothing to clear, and leaves no report.
    service->ClearWatermark(nullptr);
    EXPECT_TRUE(reports().empty());
}

TEST_F(WatermarkMembers, ClearingRemovesOnlyTheWatermark)
{
    // A plain frame without the marker; it is the one frame that must remain after clearing.
    auto other = ActiveSheet()->SmartFrames()->AddFrame(QString(), 0, 0, 0.1, 0.1);
    ASSERT_EQ(service->AddWatermark(ActiveSheet(), Picture()), 0);
    service->ClearWatermark(ActiveSheet());

    EXPECT_TRUE(WatermarkFrames().empty());
    EXPECT_EQ(SimSheet().Frames().size(), 1u);
    EXPECT_EQ(service->CurrentWatermark(ActiveSheet()), QString());
    EXPECT_TRUE(reports().empty());
}

TEST_F(WatermarkMembers, VisibleShowsAndHidesAndAlwaysRepaintsTheDrawingWindows)
{
    auto& toolWindow = host().Engine().AddToolWindow(0);
    // Taken as a baseline; each step that should repaint once raises the expected count by one
    // before comparing.
    std::int64_t repaints = DrawingWindowRepaints();
    service->SetVisible(ActiveSheet(), false);
    EXPECT_EQ(DrawingWindowRepaints(), ++repaints) << "repainted without a watermark too";

    ASSERT_EQ(service->AddWatermark(ActiveSheet(), Picture()), 0);
    // Read again because adding a watermark may itself have repainted the window.
    repaints = DrawingWindowRepaints();
    // Turned off beforehand, so that finding it on afterwards proves SetVisible did it.
    host().Engine().SetScreenUpdating(false);
    service->SetVisible(ActiveSheet(), false);
    EXPECT_FALSE(TheWatermark()->IsVisible());
    EXPECT_FALSE(service->Visible(ActiveSheet()));
    EXPECT_TRUE(host().Engine().IsScreenUpdating());
    EXPECT_EQ(DrawingWindowRepaints(), ++repaints);
    service->SetVisible(ActiveSheet(), true);
    EXPECT_TRUE(service->Visible(ActiveSheet()));
    EXPECT_EQ(toolWindow.RepaintCount(), 0) << "only drawing windows show the sheet";
    EXPECT_TRUE(reports().empty());
}

TEST_F(WatermarkMembers, AMarkerWithoutItsPathIsReported)
{
    // Builds by hand a frame that has the marker's attribute set but no path stored in it.
    auto frame = ActiveSheet()->SmartFrames()->AddFrame(QString(), 0, 0, 0.1, 0.1);
    frame->AttributeSets()->Add(QStringLiteral("_Watermark"));
    // The answer is the same empty string as for a sheet without a watermark; only the report
    // tells the two apart.
    EXPECT_EQ(service->CurrentWatermark(ActiveSheet()), QString());
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports().front().procedure, QStringLiteral("WaterMark::Get_CurrentWatermark()"));
    EXPECT_EQ(reports().front().number, error_number::SubscriptOutOfRange);
}

} // namespace
} // namespace ct380::testing
