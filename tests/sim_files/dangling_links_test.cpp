// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "files_fixture.h"

#include "sim/engine/engine_command_numbers.h"
#include "sim/engine/object_list.h"
#include "sim/engine/sim_arrow.h"
#include "sim/engine/sim_drawing.h"
#include "sim/files/diagram_file.h"
#include "sim/sim_host.h"

namespace ct380::testing {
namespace {

// Deleting what a label or leader is attached to, then saving, must give a file that opens:
// the arrow still holds the deleted object for undo, but the file leaves it out.
TEST_F(FilesFixture, ASaveAfterDeletingWhatAnArrowIsAttachedToOpensAgain)
{
    sim::LoadDiagramFile(host(), SamplePath(QStringLiteral("unit-operations.pfd.json")));
    auto& drawing = host().Engine().ActiveSimDrawing();
    std::shared_ptr<sim::SimArrow> arrow;
    for (const auto& object : drawing.ActiveSimSheet().Objects().Items()) {
        arrow = std::dynamic_pointer_cast<sim::SimArrow>(object);
        if (arrow && !arrow->AttachedObjects().empty())
            break;
        arrow.reset();
    }
    ASSERT_NE(arrow, nullptr) << "the sample has an attached arrow";
    const std::size_t attached = arrow->AttachedObjects().size();
    drawing.Selection().Select({Ref<DrawingObject>(arrow->AttachedObjects().front())});
    host().Engine().RunCommand(sim::engine_command::Delete);
    ASSERT_EQ(arrow->AttachedObjects().size(), attached - 1);
    const std::int64_t arrowId = arrow->ObjectId();

    const QString file = TempPath(QStringLiteral("deleted.pfd.json"));
    sim::SaveDiagramFile(host(), file);
    ASSERT_NO_THROW(sim::LoadDiagramFile(host(), file));
    const auto reloaded = std::dynamic_pointer_cast<sim::SimArrow>(
        host().Engine().ActiveSimDrawing().ObjectById(arrowId));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->AttachedObjects().size(), attached - 1);
}

} // namespace
} // namespace ct380::testing
