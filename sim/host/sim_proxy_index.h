// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/drawing_object.h>

#include <memory>
#include <unordered_map>

namespace ct380::sim {

class SimProxy;

// Finds the proxy of a drawing object in constant time, whatever the size of the drawing. The
// key is the engine object's address, which stays fixed while the proxy holds the object.
class SimProxyIndex {
public:
    void Add(const DrawingObject* graphic, std::shared_ptr<SimProxy> proxy);
    // Removes the graphic's entry only while it still is that proxy: a graphic may have been
    // given to another diagram since.
    void Remove(const DrawingObject* graphic, const SimProxy* proxy);
    std::shared_ptr<SimProxy> Find(const DrawingObject* graphic) const;
    std::size_t Size() const { return proxies_.size(); }

private:
    std::unordered_map<const DrawingObject*, std::shared_ptr<SimProxy>> proxies_;
};

} // namespace ct380::sim
