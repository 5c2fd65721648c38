// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_smart_frame.h"
#include "support/sim_fixture.h"
#include <CT380DUDeveviduze/host/ref.h>
#include <CT380DUDeveviduze/host/sheet.h>
#include <CT380DUDeveviduze/shared/watermark_service.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace ct380::testing {

// A sim host whose active sheet takes watermarks, with pictures in a folder of its own and the
// Watermark class created by its ProgID.
class WatermarkFixture : public SimFixture {
protected:
    static constexpr int PictureWidthPixels = 192;
    static constexpr int PictureHeightPixels = 96;
    static constexpr double MetresPerPixel = 0.0254 / sim::SimSmartFrame::PictureDotsPerInch;

    WatermarkFixture();

    // A picture of PictureWidthPixels by PictureHeightPixels, by its absolute path.
    const QString& Picture() const noexcept { return picture_; }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }
    QString FolderPath() const { return folder_.path(); }

    // Whether the frame carries the watermark's marker.
    static bool IsMarked(const sim::SimSmartFrame& frame);

    Ref<Sheet> ActiveSheet();
    sim::SimSheet& SimSheet();
    // The frames of the active sheet marked as watermark, in the order the sheet keeps them.
    std::vector<std::shared_ptr<sim::SimSmartFrame>> WatermarkFrames();
    // The one watermark frame; fails the test and gives null when there is not exactly one.
    std::shared_ptr<sim::SimSmartFrame> TheWatermark();
    std::int64_t DrawingWindowRepaints();
    QStringList ReportedProcedures();

    Ref<WatermarkService> service;

private:
    QTemporaryDir folder_;
    QString picture_;
};

} // namespace ct380::testing
