// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/files/diagram_file_errors.h"

#include "sim/host/sim_host_errors.h"
#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380::sim {

void RaiseFileError(std::int32_t number, const QString& description)
{
    throw ComError(number, description, HostErrorSource);
}

} // namespace ct380::sim
