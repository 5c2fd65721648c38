// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/shared/settings_store.h>

#include "shared/file_settings_store.h"

#include <atomic>
#include <mutex>

namespace ct380 {
namespace {

// Keeps the one settings store of the process and the rules for value sizes, names and key paths.
// CurrentUserStore and SetCurrentUserStore share a slot behind a mutex, and the first use fills it
// if nothing was installed before. The size and name checks hold no state.
constexpr std::uint32_t DWordSize = sizeof(std::uint32_t);
constexpr std::uint32_t TerminatorSize = 1;
const QChar kSeparator = QLatin1Char('\\');

struct StoreSlot {
    std::mutex mutex;
    std::shared_ptr<SettingsStore> store;
};

StoreSlot& Slot()
{
    static StoreSlot slot;
    return slot;
}

} // namespace

std::uint32_t StoredSize(const SettingValue& value)
{
    switch (value.type) {
    case SettingType::String:
        // Counts bytes in the local 8-bit encoding, not UTF-16 units, so the size can depend on
        // the system's locale.
        return static_cast<std::uint32_t>(value.text.toLocal8Bit().size()) + TerminatorSize;
    case SettingType::DWord:
        // A number that carries raw bytes is measured by them and may differ from four.
        return value.bytes.isEmpty() ? DWordSize : static_cast<std::uint32_t>(value.bytes.size());
    default:
        return static_cast<std::uint32_t>(value.bytes.size());
    }
}

bool IsStorableName(QStringView name)
{
    return !name.contains(QChar::Null) && name.isValidUtf16();
}

bool IsStorableKeyPath(QStringView path)
{
    // Outer separators do not count: "\A\B\" passes as "A\B", while "A\\B" fails for its empty
    // part and "\" because nothing is left.
    while (path.startsWith(kSeparator))
        path = path.mid(1);
    while (path.endsWith(kSeparator))
        path.chop(1);
    const QChar emptyPart[] = {kSeparator, kSeparator};
    return !path.isEmpty() && !path.contains(QStringView(emptyPart, 2)) &&
           !path.contains(QLatin1Char('\r')) && !path.contains(QLatin1Char('\n')) &&
           IsStorableName(path);
}

std::uint64_t NewSettingsGeneration() noexcept
{
    static std::atomic<std::uint64_t> last{0};
    // fetch_add returns the count before the addition, so the first generation is 1.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

SettingsStore& CurrentUserStore()
{
    auto& slot = Slot();
    // The lock covers the slot only, not later calls on the returned store.
    const std::lock_guard lock(slot.mutex);
    // Created only when asked for, so a process that installs its own store before using one
    // never touches the user's file.
    if (!slot.store)
        slot.store = std::make_shared<FileSettingsStore>(FileSettingsStore::DefaultFolder());
    return *slot.store;
}

void SetCurrentUserStore(std::shared_ptr<SettingsStore> store)
{
    auto& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    slot.store = std::move(store);
}

} // namespace ct380
