// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/collection.h>
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <memory>
#include <vector>

namespace ct380::sim {

// A live, read-only view of a vector of sim objects as an engine collection: Count and Item are
// O(1). The view keeps the vector's owner alive; the member names given are what Count and Item
// report to the fault injector.
template <class Interface, class Stored> class VectorView final : public Collection<Interface> {
public:
    VectorView(std::shared_ptr<const void> owner, const std::vector<std::shared_ptr<Stored>>* items,
               const char* countMember, const char* itemMember)
        : owner_(std::move(owner)), items_(items), countMember_(countMember),
          itemMember_(itemMember)
    {}

    std::int32_t Count() const override
    {
        FaultInjector::Touch(countMember_);
        return static_cast<std::int32_t>(items_->size());
    }

    Ref<Interface> Item(std::int32_t index) const override
    {
        FaultInjector::Touch(itemMember_);
        if (index < 1 || static_cast<std::size_t>(index) > items_->size())
            RaiseError(error_number::SubscriptOutOfRange);
        return Ref<Interface>(
            std::shared_ptr<Interface>((*items_)[static_cast<std::size_t>(index - 1)]));
    }

private:
    std::shared_ptr<const void> owner_;
    const std::vector<std::shared_ptr<Stored>>* items_;
    const char* countMember_;
    const char* itemMember_;
};

// Makes a view of `items`, a member of `owner`.
template <class Interface, class Stored, class Owner>
Ref<Collection<Interface>> MakeVectorView(const std::shared_ptr<Owner>& owner,
                                          const std::vector<std::shared_ptr<Stored>>& items,
                                          const char* countMember, const char* itemMember)
{
    return Ref<Collection<Interface>>(std::make_shared<VectorView<Interface, Stored>>(
        std::static_pointer_cast<const void>(owner), &items, countMember, itemMember));
}

} // namespace ct380::sim

namespace ct380::sim {

// A collection over a copy of the objects as they were when it was made.
template <class Interface, class Stored> class SnapshotView final : public Collection<Interface> {
public:
    SnapshotView(std::vector<std::shared_ptr<Stored>> items, const char* countMember,
                 const char* itemMember)
        : items_(std::move(items)), countMember_(countMember), itemMember_(itemMember)
    {}

    std::int32_t Count() const override
    {
        FaultInjector::Touch(countMember_);
        return static_cast<std::int32_t>(items_.size());
    }

    Ref<Interface> Item(std::int32_t index) const override
    {
        FaultInjector::Touch(itemMember_);
        if (index < 1 || static_cast<std::size_t>(index) > items_.size())
            RaiseError(error_number::SubscriptOutOfRange);
        return Ref<Interface>(
            std::shared_ptr<Interface>(items_[static_cast<std::size_t>(index - 1)]));
    }

private:
    std::vector<std::shared_ptr<Stored>> items_;
    const char* countMember_;
    const char* itemMember_;
};

template <class Interface, class Stored>
Ref<Collection<Interface>> MakeSnapshotView(std::vector<std::shared_ptr<Stored>> items,
                                            const char* countMember, const char* itemMember)
{
    return Ref<Collection<Interface>>(std::make_shared<SnapshotView<Interface, Stored>>(
        std::move(items), countMember, itemMember));
}

} // namespace ct380::sim
