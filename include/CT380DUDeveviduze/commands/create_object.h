// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/commands/server_object.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

namespace ct380 {

/// Creates one of the library's own classes by ProgID, through the registration in the
/// settings store and the class object, as any client would. Raises error 429 when the class
/// is not registered or cannot be created.
CT380_EXPORT Ref<ServerObject> CreateObject(const QString& progId);

} // namespace ct380
