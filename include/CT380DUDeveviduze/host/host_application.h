// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ictpfd.h>
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/host/ref.h>

namespace ct380 {

/// The host application a command runs in: the diagram database server and the engine.
class CT380_EXPORT HostApplication {
public:
    virtual ~HostApplication() = default;

    /// The diagram database server.
    virtual Ref<ICTPFD> DBServer() const { RaiseNotSupported(); }
    /// The engine application.
    virtual Ref<ct380::OstraApplication> OstraApplication() const { RaiseNotSupported(); }
    /// Whether a person is at the host: false when it runs without showing anything.
    virtual bool Interactive() const { RaiseNotSupported(); }
    /// Sets whether a person is at the host.
    virtual void SetInteractive(bool) { RaiseNotSupported(); }
};

} // namespace ct380
