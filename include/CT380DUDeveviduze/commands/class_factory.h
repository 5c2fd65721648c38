// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/commands/server_object.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <cstdint>

namespace ct380 {

// Result codes of the server entry points and class objects.
namespace hresult {
inline constexpr std::int32_t Ok = 0;
inline constexpr std::int32_t False = 1;
inline constexpr std::int32_t Pointer = static_cast<std::int32_t>(0x80004003u);
inline constexpr std::int32_t Fail = static_cast<std::int32_t>(0x80004005u);
inline constexpr std::int32_t OutOfMemory = static_cast<std::int32_t>(0x8007000Eu);
inline constexpr std::int32_t ClassNotAvailable = static_cast<std::int32_t>(0x80040111u);
inline constexpr std::int32_t RegisterClassFailed = static_cast<std::int32_t>(0x80040201u);
} // namespace hresult

/// The class object of one creatable class: it makes instances and can keep the library loaded.
class CT380_EXPORT ClassFactory {
public:
    virtual ~ClassFactory() = default;
    /// Creates one instance of the class into instance; 0, or the error number that stopped it.
    virtual std::int32_t CreateInstance(Ref<ServerObject>& instance) noexcept = 0;
    /// Keeps the library loaded (true) or lets it go again (false); counted, like the live
    /// instances.
    virtual std::int32_t LockServer(bool lock) noexcept = 0;
};

} // namespace ct380
