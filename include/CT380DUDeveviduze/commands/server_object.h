// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <QString>

#include <atomic>
#include <cstdint>

namespace ct380 {

/// Base of every object the library's class objects create. The live count decides whether
/// the library may be unloaded.
class CT380_EXPORT ServerObject {
public:
    ServerObject() noexcept;
    ServerObject(const ServerObject&) = delete;
    ServerObject& operator=(const ServerObject&) = delete;
    virtual ~ServerObject();

    /// How many server objects are alive now; DllCanUnloadNow answers 0 only when none is.
    static std::int32_t LiveInstances() noexcept;
};

} // namespace ct380
