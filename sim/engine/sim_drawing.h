#pragma once

#include "host/drawing.h"

#include <vector>

namespace ct380::sim {

// The engine's selection: the drawing objects the user picked, in picking order.
class SimSelectSet final : public SelectSet {
public:
    std::int32_t Count() const override;
    Ref<DrawingObject> Item(std::int32_t index) const override;

    void Select(std::vector<Ref<DrawingObject>> objects);
    void Clear();

private:
    std::vector<Ref<DrawingObject>> objects_;
};

class SimDrawing final : public Drawing {
public:
    SimDrawing();

    bool ReadOnly() const override;
    Ref<ct380::SelectSet> SelectSet() const override;

    SimSelectSet& Selection() { return *selection_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

private:
    std::shared_ptr<SimSelectSet> selection_;
    bool readOnly_ = false;
};

} // namespace ct380::sim
