// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "ct380_export.h"

#include "host/case_selector.h"
#include "host/com_error.h"
#include "host/data_service_call.h"
#include "host/drawing.h"
#include "host/drawing_object.h"
#include "host/engine_object.h"
#include "host/error_display.h"
#include "host/host_ui_services.h"
#include "host/ict_object.h"
#include "host/ref.h"
#include "host/symbol_information.h"

namespace ct380 {

class CT380_EXPORT ProxyService {
public:
    virtual ~ProxyService() = default;
    // The proxy of a drawing object, or Nothing when it represents no engineering object.
    virtual Ref<ICTObject> ProxyFor(const Ref<DrawingObject>& object) { RaiseNotSupported(); }
    // The document proxy of a drawing, or Nothing when the host does not know the drawing.
    virtual Ref<ICTObject> ProxyFor(const Ref<Drawing>& drawing) { RaiseNotSupported(); }

    // Either of the above, for an object that may be a drawing or one of its objects.
    Ref<ICTObject> ProxyForEngineObject(const Ref<EngineObject>& object)
    {
        if (auto drawing = QueryInterface<Drawing>(object))
            return ProxyFor(drawing);
        if (auto drawingObject = QueryInterface<DrawingObject>(object))
            return ProxyFor(drawingObject);
        return {};
    }
};

class CT380_EXPORT ServerSwitch {
public:
    virtual ~ServerSwitch() = default;
    // Sets the switch and gives its previous state.
    virtual bool Exchange(bool state) { RaiseNotSupported(); }
};

// The host's data server. The New members create the host's own classes, a new object on
// every call.
class CT380_EXPORT ICTPFD {
public:
    virtual ~ICTPFD() = default;

    virtual Ref<ct380::ProxyService> ProxyService() const { RaiseNotSupported(); }
    virtual Ref<ct380::DataService> DataService() const { RaiseNotSupported(); }
    virtual Ref<ct380::ServerSwitch> ServerSwitch() const { RaiseNotSupported(); }
    virtual Ref<HostUIServices> UIServices() const { RaiseNotSupported(); }

    virtual Ref<SymbolInformation> NewSymbolInformation() { RaiseNotSupported(); }
    virtual Ref<CaseSelector> NewCaseSelector() { RaiseNotSupported(); }
    virtual Ref<ErrorDisplay> NewErrorDisplay() { RaiseNotSupported(); }
};

} // namespace ct380
