// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/fault_injection.h"
#include "support/com_error_matchers.h"
#include "support/sim_fixture.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/ictpfd.h>
#include <CT380DUDeveviduze/host/object_types.h>

#include <gmock/gmock.h>

namespace ct380::testing {

// A drawing object of a given Type and nothing else: the host side needs only its identity.
class TestGraphic final : public DrawingObject {
public:
    explicit TestGraphic(std::int32_t type = ObjectTypeSymbol) : type_(type) {}
    std::int32_t Type() const override { return type_; }

private:
    std::int32_t type_;
};

inline Ref<DrawingObject> NewGraphic(std::int32_t type = ObjectTypeSymbol)
{
    return MakeRef<TestGraphic>(type);
}

// A linked diagram on the engine's active drawing, reached through the object model.
class HostFixture : public SimFixture {
protected:
    HostFixture() { host().LinkActiveDrawing({.identifier = QStringLiteral("DGM-100")}); }

    ICTPFD& server() { return host().DBServer(); }
    Ref<ICTObject> ProxyFor(const Ref<DrawingObject>& graphic)
    {
        return server().ProxyService()->ProxyFor(graphic);
    }
    Ref<DocumentProxy> Document()
    {
        return CastInterface<DocumentProxy>(
            server().ProxyService()->ProxyFor(host().Engine().ActiveDrawing()));
    }
};

} // namespace ct380::testing
