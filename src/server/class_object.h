// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/commands/class_factory.h>

#include <functional>

namespace ct380 {

// The class object of one registered class: it creates that class's instances. A lock taken
// through any class object keeps the whole library loaded.
class ClassObject final : public ClassFactory {
public:
    using Creator = std::function<Ref<ServerObject>()>;

    explicit ClassObject(Creator create);

    std::int32_t CreateInstance(Ref<ServerObject>& instance) noexcept override;
    std::int32_t LockServer(bool lock) noexcept override;

    // Locks held through all class objects together.
    static std::int32_t ServerLocks() noexcept;

private:
    Creator create_;
};

} // namespace ct380
