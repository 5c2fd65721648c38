// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "minimal_host_application.h"

namespace minimal {

ct380::Ref<ct380::ICTPFD> HostApp::DBServer() const
{
    return ct380::Ref<ct380::ICTPFD>(dataServer_);
}

ct380::Ref<ct380::OstraApplication> HostApp::OstraApplication() const
{
    return ct380::Ref<ct380::OstraApplication>(engine_);
}

} // namespace minimal
