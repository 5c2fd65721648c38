/*
 * Gives access to the host's data server and the drawing engine's application object, and holds
 * the interactive switch; a member that is not overridden raises error 438.
 */
#pragma once

#include "host/com_error.h"
#include "host/ictpfd.h"
#include "host/ostra_application.h"
#include "host/ref.h"

namespace ct380 {

class HostApplication {
public:
    virtual ~HostApplication() = default;

    virtual Ref<ICTPFD> DBServer() const { RaiseNotSupported(); }
    virtual Ref<ct380::OstraApplication> OstraApplication() const { RaiseNotSupported(); }
    virtual bool Interactive() const { RaiseNotSupported(); }
    virtual void SetInteractive(bool) { RaiseNotSupported(); }
};

} // namespace ct380
