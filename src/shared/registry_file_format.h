#pragma once

#include "shared/in_memory_settings_store.h"

#include <QByteArray>

namespace ct380 {

// The first line of every registry export.
inline constexpr char RegistryFileHeader[] = "Windows Registry Editor Version 5.00";
// Section paths in the file start with the hive they belong to.
inline constexpr char16_t CurrentUserRootName[] = u"HKEY_CURRENT_USER";

// The store as the UTF-8 text of a registry export: the header, a blank line, then a section
// for every key that holds values or has no sub-keys (the others follow from their sub-keys),
// depth first, each followed by a blank line.
QByteArray FormatRegistryFile(const SettingsStore& store);

// Reads an export of current-user keys into store. UTF-8, or UTF-16 with a byte order mark;
// blank lines and ';' comments are skipped, a line ending in '\' goes on in the next one.
// On failure errorLine is the first line (from 1) that could not be read.
bool ParseRegistryFile(const QByteArray& data, InMemorySettingsStore& store, int& errorLine);

// Whether a key path or value name can be written to one line of the file.
bool FitsOnOneLine(const QString& name);

} // namespace ct380
