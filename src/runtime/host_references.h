// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/host_application.h>
#include <CT380DUDeveviduze/host/ict_object.h>
#include <CT380DUDeveviduze/host/ictpfd.h>
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

namespace ct380 {

// The process-wide references every command shares. Each command's start overwrites them;
// only one command runs its handlers at a time, so they need no lock.
struct SharedHostReferences {
    Ref<ct380::HostApplication> HostApplication;
    Ref<ICTPFD> DBServer;
    Ref<ct380::OstraApplication> OstraApplication;
    // The proxy a command works on; UpdateObject writes it back.
    Ref<ICTObject> RepresentedObject;
    bool DocumentMode = false;
    bool LinkedDiagram = false;
    // Put in front of procedure names in error reports; the last created command class wins.
    QString ModulePrefix;
};

SharedHostReferences& Shared();

} // namespace ct380
