// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/commands/server_object.h>

namespace ct380 {
namespace {

std::atomic<std::int32_t> liveInstances{0};

} // namespace

ServerObject::ServerObject() noexcept
{
    ++liveInstances;
}

ServerObject::~ServerObject()
{
    --liveInstances;
}

std::int32_t ServerObject::LiveInstances() noexcept
{
    return liveInstances.load();
}

} // namespace ct380
