#include "kit/active_bar_tools.h"

#include "kit/list_view_errors.h"

#include <algorithm>

namespace ct380 {

ActiveBarTools::~ActiveBarTools()
{
    RemoveAll();
}

ActiveBarTools::Storage::const_iterator ActiveBarTools::Find(const QString& key) const noexcept
{
    return std::find_if(tools_.begin(), tools_.end(), [&](const auto& tool) {
        return tool->Key().compare(key, Qt::CaseInsensitive) == 0;
    });
}

Ref<MenuTool> ActiveBarTools::Add(std::int32_t id, const QString& key)
{
    if (Find(key) != tools_.end())
        RaiseKeyNotUnique();
    tools_.push_back(std::make_shared<ActiveBarTool>(owner_, id, key));
    return Ref<MenuTool>(tools_.back());
}

Ref<MenuTool> ActiveBarTools::Item(const QString& key) const
{
    const auto found = Find(key);
    if (found == tools_.end())
        RaiseElementNotFound();
    return Ref<MenuTool>(*found);
}

void ActiveBarTools::Remove(const QString& key)
{
    const auto found = Find(key);
    if (found == tools_.end())
        RaiseElementNotFound();
    // Bands drop detached tools the next time they are looked at.
    (*found)->Detach();
    tools_.erase(found);
}

void ActiveBarTools::RemoveAll()
{
    for (const auto& tool : tools_)
        tool->Detach();
    tools_.clear();
}

} // namespace ct380
