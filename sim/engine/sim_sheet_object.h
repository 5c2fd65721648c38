// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/drawing_object.h>

#include <memory>

namespace ct380::sim {

class SimSheet;

// The sheet seen as a drawing object: the Parent of the objects on it (ObjectTypeSheet). Its
// members are the sheet's objects; it has no Parent of its own.
class SimSheetObject final : public DrawingObject {
public:
    explicit SimSheetObject(std::weak_ptr<const SimSheet> sheet);

    std::int32_t Type() const override;
    Ref<DrawingObject> Parent() const override;
    Ref<ct380::DrawingObjects> DrawingObjects() const override;

private:
    std::weak_ptr<const SimSheet> sheet_;
};

} // namespace ct380::sim
