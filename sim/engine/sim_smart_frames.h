// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/smart_frame.h>

#include <memory>

namespace ct380::sim {

class SimSheet;

// The smart frames of one sheet; a view that keeps the sheet alive.
class SimSmartFrames final : public SmartFrames {
public:
    explicit SimSmartFrames(std::shared_ptr<SimSheet> sheet);

    std::int32_t Count() const override;
    Ref<SmartFrame> Item(std::int32_t index) const override;
    Ref<SmartFrame> AddFrame(const QString& objectClass, double x1, double y1, double x2,
                             double y2) override;

private:
    std::shared_ptr<SimSheet> sheet_;
};

} // namespace ct380::sim
