// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/active_bar_tools.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <algorithm>

namespace ct380 {

ActiveBarTools::~ActiveBarTools()
{
    RemoveAll();
}

std::shared_ptr<ActiveBarTool> ActiveBarTools::Find(const QString& key) const
{
    return byKey_.value(CaseInsensitiveKey{key});
}

Ref<MenuTool> ActiveBarTools::Add(std::int32_t id, const QString& key)
{
    std::shared_ptr<ActiveBarTool>& slot = byKey_[CaseInsensitiveKey{key}];
    if (slot)
        RaiseError(error_number::KeyNotUnique);
    try {
        slot = std::make_shared<ActiveBarTool>(owner_, id, key);
        tools_.push_back(slot);
    } catch (...) {
        byKey_.remove(CaseInsensitiveKey{key});
        throw;
    }
    auto tool = slot;
    return Ref<MenuTool>(std::move(tool));
}

Ref<MenuTool> ActiveBarTools::Item(const QString& key) const
{
    auto found = Find(key);
    if (!found)
        RaiseError(error_number::ElementNotFound);
    return Ref<MenuTool>(std::move(found));
}

void ActiveBarTools::Remove(const QString& key)
{
    const auto found = Find(key);
    if (!found)
        RaiseError(error_number::ElementNotFound);
    // Bands drop detached tools the next time they are looked at.
    found->Detach();
    ++removals_;
    byKey_.remove(CaseInsensitiveKey{key});
    std::erase(tools_, found);
}

void ActiveBarTools::RemoveAll()
{
    if (tools_.empty())
        return;
    for (const auto& tool : tools_)
        tool->Detach();
    ++removals_;
    tools_.clear();
    // Emptied in place: a menu built again right after fills the same room, and allocating
    // the table anew would make the allocator tidy up after the last popup first.
    byKey_.removeIf([](const auto&) { return true; });
}

} // namespace ct380
