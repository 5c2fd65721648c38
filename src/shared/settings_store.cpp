#include "shared/settings_store.h"

#include "shared/in_memory_settings_store.h"

namespace ct380 {
namespace {

std::shared_ptr<SettingsStore>& StoreSlot()
{
    static std::shared_ptr<SettingsStore> store = std::make_shared<InMemorySettingsStore>();
    return store;
}

} // namespace

SettingsStore& CurrentUserStore()
{
    return *StoreSlot();
}

void SetCurrentUserStore(std::shared_ptr<SettingsStore> store)
{
    StoreSlot() = store ? std::move(store) : std::make_shared<InMemorySettingsStore>();
}

} // namespace ct380
