// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/runtime/running_objects.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace ct380 {
namespace {

// Keeps a process-wide list of host applications that can be looked up by name. Registering adds
// an entry under a new cookie, and revoking erases the entry with that cookie. Entries hold weak
// pointers, so being listed does not keep an object alive.
struct Registration {
    std::uint32_t cookie;
    QString name;
    std::weak_ptr<HostApplication> object;
};

struct Table {
    std::vector<Registration> registrations;
    std::uint32_t lastCookie = 0;
};

Table& TheTable()
{
    static Table table;
    return table;
}

} // namespace

std::uint32_t RegisterRunningObject(const QString& name,
                                    const Ref<HostApplication>& object) noexcept
{
    if (!object)
        return 0;
    try {
        Table& table = TheTable();
        // Cookies are never reused, so a stale one cannot revoke a later registration.
        const std::uint32_t cookie = ++table.lastCookie;
        table.registrations.push_back({cookie, name, object.shared()});
        return cookie;
    } catch (...) {
        return 0;
    }
}

void RevokeRunningObject(std::uint32_t cookie) noexcept
{
    // Zero is what a refused or failed registration returns, so its result can be passed here
    // unchecked.
    if (cookie == 0)
        return;
    std::erase_if(TheTable().registrations,
                  [cookie](const Registration& entry) { return entry.cookie == cookie; });
}

Ref<HostApplication> FindRunningObject(const QString& name) noexcept
{
    const auto& registrations = TheTable().registrations;
    // Newest first: with two live objects under one name the later one answers, and once it is
    // revoked or gone the earlier one is found again.
    for (auto entry = registrations.rbegin(); entry != registrations.rend(); ++entry)
        if (entry->name.compare(name, Qt::CaseInsensitive) == 0)
            if (auto object = entry->object.lock())
                return Ref<HostApplication>(std::move(object));
    return nullptr;
}

} // namespace ct380
