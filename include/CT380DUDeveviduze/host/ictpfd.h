// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/case_selector.h>
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/data_service_call.h>
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/engine_object.h>
#include <CT380DUDeveviduze/host/error_display.h>
#include <CT380DUDeveviduze/host/host_ui_services.h>
#include <CT380DUDeveviduze/host/ict_object.h>
#include <CT380DUDeveviduze/host/ref.h>
#include <CT380DUDeveviduze/host/symbol_information.h>

namespace ct380 {

/// Finds the represented objects of the drawing's objects.
class CT380_EXPORT ProxyService {
public:
    virtual ~ProxyService() = default;
    /// The proxy of a drawing object, or Nothing when it represents no engineering object.
    virtual Ref<ICTObject> ProxyFor(const Ref<DrawingObject>& /*object*/) { RaiseNotSupported(); }
    /// The document proxy of a drawing, or Nothing when the host does not know the drawing.
    virtual Ref<ICTObject> ProxyFor(const Ref<Drawing>& /*drawing*/) { RaiseNotSupported(); }

    /// Either of the above, for an object that may be a drawing or one of its objects.
    Ref<ICTObject> ProxyForEngineObject(const Ref<EngineObject>& object)
    {
        if (auto drawing = QueryInterface<Drawing>(object))
            return ProxyFor(drawing);
        if (auto drawingObject = QueryInterface<DrawingObject>(object))
            return ProxyFor(drawingObject);
        return {};
    }
};

/// A switch of the database server that a command sets and puts back.
class CT380_EXPORT ServerSwitch {
public:
    virtual ~ServerSwitch() = default;
    /// Sets the switch and gives its previous state.
    virtual bool Exchange(bool /*state*/) { RaiseNotSupported(); }
};

/// The host's data server. The New members create the host's own classes, a new object on
/// every call.
class CT380_EXPORT ICTPFD {
public:
    virtual ~ICTPFD() = default;

    /// The service that finds represented objects.
    virtual Ref<ct380::ProxyService> ProxyService() const { RaiseNotSupported(); }
    /// The service that runs data server calls.
    virtual Ref<ct380::DataService> DataService() const { RaiseNotSupported(); }
    /// The server's switches.
    virtual Ref<ct380::ServerSwitch> ServerSwitch() const { RaiseNotSupported(); }
    /// The host's own UI services: opening diagrams.
    virtual Ref<HostUIServices> UIServices() const { RaiseNotSupported(); }

    /// A new, empty symbol information.
    virtual Ref<SymbolInformation> NewSymbolInformation() { RaiseNotSupported(); }
    /// A new case selector.
    virtual Ref<CaseSelector> NewCaseSelector() { RaiseNotSupported(); }
    /// A new error display.
    virtual Ref<ErrorDisplay> NewErrorDisplay() { RaiseNotSupported(); }
};

} // namespace ct380
