// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ictpfd.h>
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/host/ref.h>

namespace ct380 {

class CT380_EXPORT HostApplication {
public:
    virtual ~HostApplication() = default;

    virtual Ref<ICTPFD> DBServer() const { RaiseNotSupported(); }
    virtual Ref<ct380::OstraApplication> OstraApplication() const { RaiseNotSupported(); }
    virtual bool Interactive() const { RaiseNotSupported(); }
    virtual void SetInteractive(bool) { RaiseNotSupported(); }
};

} // namespace ct380
