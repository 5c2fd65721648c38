// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/ictpfd.h>

#include <memory>

namespace ct380::sim {

// Declares the service that finds the proxy of a drawing object or of a whole drawing, answering
// from a database it shares and only reads.
class SimDatabase;

class SimProxyService final : public ProxyService {
public:
    explicit SimProxyService(std::shared_ptr<const SimDatabase> database);

    Ref<ICTObject> ProxyFor(const Ref<DrawingObject>& object) override;
    Ref<ICTObject> ProxyFor(const Ref<Drawing>& drawing) override;

private:
    std::shared_ptr<const SimDatabase> database_;
};

} // namespace ct380::sim
