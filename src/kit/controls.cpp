#include "kit/controls.h"

#include "host/com_error.h"
#include "kit/kit_errors.h"

namespace ct380 {

Control& Controls::Item(std::int32_t position) const
{
    if (position < 0 || position >= Count())
        RaiseSubscriptOutOfRange();
    return *items_[static_cast<std::size_t>(position)];
}

Control& Controls::Item(const QString& name, std::int16_t index) const
{
    Control* found = Find(name, index);
    if (!found)
        RaiseControlNotFound(name);
    return *found;
}

Control* Controls::Find(const QString& name, std::int16_t index) const noexcept
{
    for (const auto& control : items_) {
        if (control->Index() == index && control->Name().compare(name, Qt::CaseInsensitive) == 0)
            return control.get();
    }
    return nullptr;
}

bool Controls::HasName(const QString& name) const noexcept
{
    for (const auto& control : items_) {
        if (control->Name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void Controls::Append(std::unique_ptr<Control> control)
{
    items_.push_back(std::move(control));
}

Controls::Storage Controls::TakeAll() noexcept
{
    return std::exchange(items_, {});
}

} // namespace ct380
