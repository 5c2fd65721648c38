// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/commands/class_factory.h>

#include <cstdint>

// The in-process server's entry points, found by name in the loaded library.
extern "C" {
CT380_EXPORT std::int32_t DllRegisterServer();
CT380_EXPORT std::int32_t DllUnregisterServer();
/// classId is the class's identifier in braces, UTF-8.
CT380_EXPORT std::int32_t DllGetClassObject(const char* classId, ct380::ClassFactory** out);
CT380_EXPORT std::int32_t DllCanUnloadNow();
}

namespace ct380 {

/// Keys of the classes section that registration writes.
CT380_EXPORT QString ClassesKey();
CT380_EXPORT QString ProgIdKey(const QString& progId);
CT380_EXPORT QString ClassIdKey(const QString& classId);

} // namespace ct380
