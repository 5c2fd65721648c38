#include "sim/engine/sim_drawing.h"

#include "sim/fault_injection.h"

namespace ct380::sim {

std::int32_t SimSelectSet::Count() const
{
    FaultInjector::Touch("SelectSet.Count");
    return static_cast<std::int32_t>(objects_.size());
}

Ref<DrawingObject> SimSelectSet::Item(std::int32_t index) const
{
    FaultInjector::Touch("SelectSet.Item");
    if (index < 1 || index > static_cast<std::int32_t>(objects_.size()))
        RaiseSubscriptOutOfRange();
    return objects_[static_cast<std::size_t>(index - 1)];
}

void SimSelectSet::Select(std::vector<Ref<DrawingObject>> objects)
{
    objects_ = std::move(objects);
}

void SimSelectSet::Clear()
{
    objects_.clear();
}

SimDrawing::SimDrawing() : selection_(std::make_shared<SimSelectSet>()) {}

bool SimDrawing::ReadOnly() const
{
    FaultInjector::Touch("Drawing.ReadOnly");
    return readOnly_;
}

Ref<SelectSet> SimDrawing::SelectSet() const
{
    FaultInjector::Touch("Drawing.SelectSet");
    return Ref<ct380::SelectSet>(selection_);
}

} // namespace ct380::sim
