#pragma once

#include "commands/class_factory.h"

#include <cstdint>

// The in-process server's entry points, found by name in the loaded library.
extern "C" {
__attribute__((visibility("default"))) std::int32_t DllRegisterServer();
__attribute__((visibility("default"))) std::int32_t DllUnregisterServer();
// classId is the class's identifier in braces, UTF-8.
__attribute__((visibility("default"))) std::int32_t DllGetClassObject(const char* classId,
                                                                      ct380::ClassFactory** out);
__attribute__((visibility("default"))) std::int32_t DllCanUnloadNow();
}

namespace ct380 {

// Keys of the classes section that registration writes.
QString ClassesKey();
QString ProgIdKey(const QString& progId);
QString ClassIdKey(const QString& classId);

} // namespace ct380
