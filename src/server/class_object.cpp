// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "server/class_object.h"

#include <atomic>
#include <new>

namespace ct380 {
namespace {

// Wraps a creator function as a class factory that answers with status codes instead of
// exceptions, and counts locks in one atomic shared by the class objects.
std::atomic<std::int32_t> serverLocks{0};

} // namespace

ClassObject::ClassObject(Creator create) : create_(std::move(create)) {}

std::int32_t ClassObject::CreateInstance(Ref<ServerObject>& instance) noexcept
{
    try {
        instance = create_();
        // A creator that returns null counts as a failure, although nothing was thrown.
        return instance ? hresult::Ok : hresult::Fail;
    } catch (const std::bad_alloc&) {
        return hresult::OutOfMemory;
    } catch (...) {
        return hresult::Fail;
    }
}

std::int32_t ClassObject::LockServer(bool lock) noexcept
{
    serverLocks += lock ? 1 : -1;
    return hresult::Ok;
}

std::int32_t ClassObject::ServerLocks() noexcept
{
    return serverLocks.load();
}

} // namespace ct380
