// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "resources/string_table.h"

#include "resources/string_table_entry_p.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QCoreApplication>

#include <algorithm>

namespace ct380 {
namespace {

// Must match the context in the table's QT_TRANSLATE_NOOP marks, or translate() finds no
// translation and returns the source text.
constexpr const char* kStringTableContext = "StringTable";

const ResStringEntry* FindEntry(std::int32_t id) noexcept
{
    const auto entries = ResStringEntries();
    const auto it = std::lower_bound(
        entries.begin(), entries.end(), id,
        [](const ResStringEntry& entry, std::int32_t wanted) { return entry.id < wanted; });
    // The search stops at the first id not below the wanted one: 704, which has no row, lands on
    // 705, so equality must be checked too. Ids above 1027 reach the end.
    return it != entries.end() && it->id == id ? &*it : nullptr;
}

} // namespace

QString LoadResString(std::int32_t id)
{
    const ResStringEntry* entry = FindEntry(id);
    if (!entry)
        RaiseError(error_number::ResourceNotFound, QString::number(id));
    // Looked up on each call, so the text follows the translators installed at that moment;
    // unmarked keys come back as they stand in the table.
    return QCoreApplication::translate(kStringTableContext, entry->text);
}

bool HasResString(std::int32_t id) noexcept
{
    return FindEntry(id) != nullptr;
}

} // namespace ct380
