// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_smart_frames.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_sheet.h"
#include "sim/fault_injection.h"

#include <cmath>

namespace ct380::sim {

// Gives one-based access to the smart frames of a sheet and adds new ones. It keeps no list of its
// own: Count and Item ask the sheet at each call, so they follow changes made to it.
SimSmartFrames::SimSmartFrames(std::shared_ptr<SimSheet> sheet) : sheet_(std::move(sheet)) {}

std::int32_t SimSmartFrames::Count() const
{
    FaultInjector::Touch("SmartFrames.Count");
    return static_cast<std::int32_t>(sheet_->Frames().size());
}

Ref<SmartFrame> SimSmartFrames::Item(std::int32_t index) const
{
    FaultInjector::Touch("SmartFrames.Item");
    const auto& frames = sheet_->Frames();
    // With three frames, 1 to 3 are valid and 3 reads element 2. Zero needs the first test: it
    // would pass the second one, and index - 1 would then become a huge subscript.
    if (index < 1 || static_cast<std::size_t>(index) > frames.size())
        RaiseError(error_number::SubscriptOutOfRange);
    return Ref<SmartFrame>(frames[static_cast<std::size_t>(index - 1)]);
}

Ref<SmartFrame> SimSmartFrames::AddFrame(const QString& objectClass, double x1, double y1,
                                         double x2, double y2)
{
    FaultInjector::Touch("SmartFrames.AddFrame");
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        RaiseInvalidCall(QStringLiteral("a frame corner is not a finite number"));
    const auto drawing = sheet_->OwningDrawing();
    // The view keeps the sheet alive but not its drawing, so the drawing has to be checked
    // separately.
    if (!drawing)
        RaiseError(error_number::ObjectVariableNotSet);
    // The write begins before both changes, the creation in the drawing and the append to the
    // sheet.
    drawing->BeginWrite();
    auto frame = drawing->Create<SimSmartFrame>(objectClass, geometry::Point2{x1, y1},
                                                geometry::Point2{x2, y2});
    sheet_->Append(frame);
    return Ref<SmartFrame>(frame);
}

} // namespace ct380::sim
