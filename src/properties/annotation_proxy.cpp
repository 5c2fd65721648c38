// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/annotation_proxy.h"

#include "runtime/host_references.h"
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/ictpfd.h>
#include <CT380DUDeveviduze/host/object_types.h>

namespace ct380 {

// Asks for the object's own proxy first and falls back to an arrow's first member; for other
// objects without a proxy the result stays null.
AnnotationProxyLookup FindAnnotationProxy(const Ref<EngineObject>& object)
{
    const Ref<ProxyService> proxies = Shared().DBServer->ProxyService();
    AnnotationProxyLookup lookup{.proxy = proxies->ProxyForEngineObject(object)};
    // An arrow with its own proxy leaves here with isArrow still false, so the flag is set only
    // when the fallback was taken.
    if (lookup.proxy)
        return lookup;
    lookup.isArrow = object->Type() == ObjectTypeArrow;
    if (lookup.isArrow)
        lookup.proxy =
            proxies->ProxyFor(QueryInterface<DrawingObject>(object)->DrawingObjects()->Item(1));
    return lookup;
}

} // namespace ct380
