// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/library_commands.h"

#include <CT380DUDeveviduze/runtime/project_name.h>

namespace ct380::pfd {

QString CommandProgId(const char* className)
{
    return QString::fromUtf16(ProjectName) + QLatin1Char('.') + QString::fromLatin1(className);
}

} // namespace ct380::pfd
