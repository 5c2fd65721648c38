// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "watermark_fixture.h"

#include "sim/engine/sim_attribute_sets.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_sheet.h"
#include "sim/engine/sim_window.h"
#include "watermark/new_watermark.h"

#include <QImage>

namespace ct380::testing {

// Prepares what the watermark tests share: a gray picture saved in a temporary folder and the
// service under test. The helpers give two views of one active sheet: ActiveSheet is the reference
// handed to the service, SimSheet the simulated object whose frames are inspected. A frame counts
// as a watermark by its attribute set alone, not by its picture.
WatermarkFixture::WatermarkFixture()
{
    QImage picture(PictureWidthPixels, PictureHeightPixels, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    picture_ = folder_.filePath(QStringLiteral("mark.png"));
    EXPECT_TRUE(picture.save(picture_));
    service = NewWatermark();
}

bool WatermarkFixture::IsMarked(const sim::SimSmartFrame& frame)
{
    // HasAttributes is asked first, so Attributes is not touched on a frame that has none.
    return frame.HasAttributes() && frame.Attributes().Find(QStringLiteral("_Watermark"));
}

Ref<Sheet> WatermarkFixture::ActiveSheet()
{
    return Ref<Sheet>(host().Engine().ActiveSimDrawing().ActiveSheetPtr());
}

sim::SimSheet& WatermarkFixture::SimSheet()
{
    return host().Engine().ActiveSimDrawing().ActiveSimSheet();
}

std::vector<std::shared_ptr<sim::SimSmartFrame>> WatermarkFixture::WatermarkFrames()
{
    std::vector<std::shared_ptr<sim::SimSmartFrame>> marked;
    for (const auto& frame : SimSheet().Frames())
        if (IsMarked(*frame))
            marked.push_back(frame);
    return marked;
}

std::shared_ptr<sim::SimSmartFrame> WatermarkFixture::TheWatermark()
{
    auto marked = WatermarkFrames();
    EXPECT_EQ(marked.size(), 1u);
    // The expectation above doesn't stop the test, so callers that go on to use the frame need
    // their own check for null.
    return marked.size() == 1 ? marked.front() : nullptr;
}

std::int64_t WatermarkFixture::DrawingWindowRepaints()
{
    // The count is a running total, so tests compare it with an earlier reading.
    return host().Engine().ActiveSimDrawing().Window().RepaintCount();
}

QStringList WatermarkFixture::ReportedProcedures()
{
    QStringList procedures;
    for (const auto& report : reports())
        procedures << report.procedure;
    return procedures;
}

} // namespace ct380::testing
