// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "watermark_fixture.h"

#include "sim/files/diagram_file.h"

namespace ct380::testing {
namespace {

// Saves a hidden watermark to a diagram file, clears the sheet and loads the file again, then
// checks that the service and the frame itself give back the same path, visibility, link and
// position.
class WatermarkFile : public WatermarkFixture {};

TEST_F(WatermarkFile, AWatermarkComesBackFromTheDiagramFileWithItsPathAndVisibility)
{
    ASSERT_EQ(service->AddWatermark(ActiveSheet(), Picture()), 0);
    service->SetVisible(ActiveSheet(), false);
    const auto saved = TheWatermark();
    ASSERT_TRUE(saved);
    const auto range = saved->Range();
    const QString file = FilePath(QStringLiteral("marked.pfd.json"));
    sim::SaveDiagramFile(host(), file);

    // Cleared before loading, so that whatever is found afterwards can only have come from the
    // file.
    service->ClearWatermark(ActiveSheet());
    sim::LoadDiagramFile(host(), file);

    EXPECT_EQ(service->CurrentWatermark(ActiveSheet()), Picture());
    EXPECT_FALSE(service->Visible(ActiveSheet()));
    const auto loaded = TheWatermark();
    ASSERT_TRUE(loaded);
    // A different object shows that loading built a new frame.
    EXPECT_NE(loaded, saved);
    EXPECT_EQ(loaded->LinkPath(), Picture());
    EXPECT_EQ(loaded->ListIndex(), 0u);
    EXPECT_DOUBLE_EQ(loaded->Range().x1, range.x1);
    EXPECT_DOUBLE_EQ(loaded->Range().y2, range.y2);
    EXPECT_TRUE(reports().empty());
}

} // namespace
} // namespace ct380::testing
