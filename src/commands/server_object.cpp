/*
 * Keeps one atomic count of live ServerObject instances, raised on construction and lowered on
 * destruction, whichever thread does it.
 */
#include "commands/server_object.h"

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
