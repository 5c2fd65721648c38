// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/engine_object.h>
#include <CT380DUDeveviduze/host/ict_object.h>
#include <CT380DUDeveviduze/host/ref.h>

namespace ct380 {

// The proxy that holds a drawing object's annotation category. An arrow without a proxy of its
// own is labelled through its first member, so its category lives on that member's proxy.
struct AnnotationProxyLookup {
    Ref<ICTObject> proxy;
    bool isArrow = false;
};
AnnotationProxyLookup FindAnnotationProxy(const Ref<EngineObject>& object);

} // namespace ct380
