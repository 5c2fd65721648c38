// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "runtime/host_references.h"

namespace ct380 {

SharedHostReferences& Shared()
{
    static SharedHostReferences references;
    return references;
}

} // namespace ct380
