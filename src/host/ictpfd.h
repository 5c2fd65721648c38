#pragma once

#include "host/com_error.h"
#include "host/data_service_call.h"
#include "host/drawing.h"
#include "host/drawing_object.h"
#include "host/ict_object.h"
#include "host/ref.h"

namespace ct380 {

class ProxyService {
public:
    virtual ~ProxyService() = default;
    // The proxy of a drawing object, or Nothing when it represents no engineering object.
    virtual Ref<ICTObject> ProxyFor(const Ref<DrawingObject>& object) { RaiseNotSupported(); }
    // The document proxy of a drawing.
    virtual Ref<ICTObject> ProxyFor(const Ref<Drawing>& drawing) { RaiseNotSupported(); }
};

class ServerSwitch {
public:
    virtual ~ServerSwitch() = default;
    // Sets the switch and gives its previous state.
    virtual bool Exchange(bool state) { RaiseNotSupported(); }
};

// The host's data server.
class ICTPFD {
public:
    virtual ~ICTPFD() = default;

    virtual Ref<ct380::ProxyService> ProxyService() const { RaiseNotSupported(); }
    virtual Ref<ct380::DataService> DataService() const { RaiseNotSupported(); }
    virtual Ref<ct380::ServerSwitch> ServerSwitch() const { RaiseNotSupported(); }
};

} // namespace ct380
