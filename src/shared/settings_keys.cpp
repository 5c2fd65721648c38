// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/settings_keys.h"

#include <QHash>

#include <mutex>
#include <optional>

namespace ct380 {
namespace {

// Handles count up in steps of four from here, as the system's do, and stay positive, so
// they never meet InvalidKeyHandle or the predefined roots.
constexpr std::int32_t kFirstHandle = 0x100;
constexpr std::int32_t kHandleStep = 4;
// Add starts over at kFirstHandle once next_ gets here, well before adding a step could overflow.
constexpr std::int32_t kLastHandle = 0x7ffffff0;

// What a handle stands for: a path below the hive, empty for the hive itself, and the rights asked
// for at opening, which later calls check.
struct OpenKey {
    QString path;
    std::uint32_t access = 0;
};

// Maps handles to paths and rights. It holds no key of the store itself, so an entry stays until
// its handle is closed, whatever happens to the key.
class KeyTable {
public:
    // Hands out a copy, so the caller can go on using it after the lock is released, even if
    // another thread closes the handle.
    std::optional<OpenKey> Find(std::int32_t key)
    {
        if (key == HKEY_CURRENT_USER)
            return OpenKey{QString(), key_access::AllRights};
        const std::lock_guard guard(mutex_);
        const auto found = keys_.constFind(key);
        if (found == keys_.constEnd())
            return std::nullopt;
        return *found;
    }

    std::int32_t Add(OpenKey key)
    {
        const std::lock_guard guard(mutex_);
        // Matters after the count has started over: handles that are still open are passed over,
        // so if 0x100 is in use the next try is 0x104.
        do {
            next_ = next_ >= kLastHandle ? kFirstHandle : next_ + kHandleStep;
        } while (keys_.contains(next_));
        keys_.insert(next_, std::move(key));
        return next_;
    }

    bool Remove(std::int32_t key)
    {
        const std::lock_guard guard(mutex_);
        return keys_.remove(key) != 0;
    }

private:
    std::mutex mutex_;
    QHash<std::int32_t, OpenKey> keys_;
    // One step below the first handle, because Add steps before it inserts: 0xFC + 4 gives 0x100.
    std::int32_t next_ = kFirstHandle - kHandleStep;
};

KeyTable& Keys()
{
    static KeyTable table;
    return table;
}

QString JoinedPath(const QString& base, const QString& subKey)
{
    // An empty part adds no separator: "" and "A" give "A", as do "A" and "", while "A" and "B"
    // give "A\B".
    if (base.isEmpty() || subKey.isEmpty())
        return base + subKey;
    return base + QLatin1Char('\\') + subKey;
}

// Runs body, turning the one failure it can have, running out of memory, into its code.
template <class Body> std::int32_t Guarded(Body&& body) noexcept
{
    // The callers are noexcept, so an exception that got past this point would end the process.
    try {
        return body();
    } catch (...) {
        return settings_result::NotEnoughMemory;
    }
}

} // namespace

std::int32_t OpenSettingsKey(std::int32_t root, const QString& subKey, std::uint32_t access,
                             std::int32_t& key) noexcept
{
    return Guarded([&] {
        const auto parent = Keys().Find(root);
        if (!parent)
            return settings_result::InvalidHandle;
        const QString path = JoinedPath(parent->path, subKey);
        // An empty path is the hive itself, which counts as existing without asking the store.
        if (!path.isEmpty() && !CurrentUserStore().KeyExists(path))
            return settings_result::FileNotFound;
        key = Keys().Add({path, access});
        return settings_result::Success;
    });
}

std::int32_t CreateSettingsKey(std::int32_t root, const QString& subKey, std::uint32_t access,
                               std::int32_t& key) noexcept
{
    return Guarded([&] {
        const auto parent = Keys().Find(root);
        if (!parent)
            return settings_result::InvalidHandle;
        const QString path = JoinedPath(parent->path, subKey);
        if (!path.isEmpty() && !CurrentUserStore().KeyExists(path)) {
            // The parent's right counts only when something must be created; an existing key opens
            // without it.
            if (!(parent->access & key_access::CreateSubKey))
                return settings_result::AccessDenied;
            if (const auto created = CurrentUserStore().CreateKey(path);
                created != settings_result::Success)
                return created;
        }
        // Reached for old and new keys alike; on every failure above, key keeps the value it had.
        key = Keys().Add({path, access});
        return settings_result::Success;
    });
}

std::int32_t CloseSettingsKey(std::int32_t key) noexcept
{
    return Guarded([&] {
        // Closing the hive succeeds and changes nothing, as it has no entry in the table. Closing
        // another handle twice answers InvalidHandle the second time.
        if (key == HKEY_CURRENT_USER || Keys().Remove(key))
            return settings_result::Success;
        return settings_result::InvalidHandle;
    });
}

std::int32_t QuerySettingsValue(std::int32_t key, const QString& name, std::uint32_t bufferSize,
                                SettingValue& value) noexcept
{
    return Guarded([&] {
        const auto open = Keys().Find(key);
        if (!open)
            return settings_result::InvalidHandle;
        if (!(open->access & key_access::QueryValue))
            return settings_result::AccessDenied;
        SettingValue stored;
        if (const auto queried = CurrentUserStore().QueryValue(open->path, name, stored);
            queried != settings_result::Success)
            return queried;
        // Checked on the local copy, so value is still untouched when this fails. With a 4-byte
        // buffer, the text "abcd" needs 5 bytes and answers MoreData.
        if (StoredSize(stored) > bufferSize)
            return settings_result::MoreData;
        value = std::move(stored);
        return settings_result::Success;
    });
}

std::int32_t SetSettingsValue(std::int32_t key, const QString& name,
                              const SettingValue& value) noexcept
{
    return Guarded([&] {
        const auto open = Keys().Find(key);
        if (!open)
            return settings_result::InvalidHandle;
        if (!(open->access & key_access::SetValue))
            return settings_result::AccessDenied;
        // Whether the key still exists is not checked here; a store that keeps to the
        // SettingsStore interface creates a missing key again.
        return CurrentUserStore().SetValue(open->path, name, value);
    });
}

} // namespace ct380
