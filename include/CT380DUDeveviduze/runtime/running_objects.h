// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/host_application.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>

namespace ct380 {

// The host objects running in this process, by the name clients attach to them with (the
// host's class name, "CorvaneTevloPFD.Application"). A host registers its application object
// while it runs; library code that must reach an already running host, rather than be handed
// one, finds it here. Names are matched without regard to case. The table keeps no object
// alive: one that has gone away is no longer found, revoked or not. Nothing here throws.

/// Registers the object under the name and returns the registration's cookie for
/// RevokeRunningObject; 0, registering nothing, for an empty reference.
CT380_EXPORT std::uint32_t RegisterRunningObject(const QString& name,
                                                 const Ref<HostApplication>& object) noexcept;
/// Ends one registration; an unknown cookie, or 0, is ignored.
CT380_EXPORT void RevokeRunningObject(std::uint32_t cookie) noexcept;
/// The object registered last under the name that is still alive; Nothing when there is none.
CT380_EXPORT Ref<HostApplication> FindRunningObject(const QString& name) noexcept;

/// A registration for as long as it lives, for hosts that register at start-up.
class RunningObjectRegistration final {
public:
    /// Registers object under name for the registration's lifetime.
    RunningObjectRegistration(const QString& name, const Ref<HostApplication>& object) noexcept
        : cookie_(RegisterRunningObject(name, object))
    {}
    ~RunningObjectRegistration() { RevokeRunningObject(cookie_); }
    RunningObjectRegistration(const RunningObjectRegistration&) = delete;
    RunningObjectRegistration& operator=(const RunningObjectRegistration&) = delete;

private:
    std::uint32_t cookie_;
};

} // namespace ct380
