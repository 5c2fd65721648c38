// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_proxy_index.h"

namespace ct380::sim {

// Keeps one proxy for each graphic address in a hash map that shares ownership of the proxies;
// adding a graphic again replaces its proxy, and looking up an unknown one gives null.
void SimProxyIndex::Add(const DrawingObject* graphic, std::shared_ptr<SimProxy> proxy)
{
    proxies_[graphic] = std::move(proxy);
}

void SimProxyIndex::Remove(const DrawingObject* graphic, const SimProxy* proxy)
{
    const auto it = proxies_.find(graphic);
    if (it != proxies_.end() && it->second.get() == proxy)
        proxies_.erase(it);
}

std::shared_ptr<SimProxy> SimProxyIndex::Find(const DrawingObject* graphic) const
{
    const auto it = proxies_.find(graphic);
    return it == proxies_.end() ? nullptr : it->second;
}

} // namespace ct380::sim
