#pragma once

#include "host/collection.h"
#include "host/ref.h"

#include <cstdint>

namespace ct380 {

class DrawingObject;
class ConnectorExtension;

using DrawingObjects = Collection<DrawingObject>;

// One object of a drawing. A single interface carries every member any command reads or calls
// on a drawing object; a kind overrides what it supports and the rest raise error 438, which is
// what the commands expect from an object that lacks the member.
class DrawingObject {
public:
    virtual ~DrawingObject() = default;

    virtual std::int32_t Type() const { RaiseNotSupported(); }
    // The object that holds this one: a group, a sheet's owner object or Nothing.
    virtual Ref<DrawingObject> Parent() const { RaiseNotSupported(); }
    // The members of a group, an arrow or a symbol, in order.
    virtual Ref<ct380::DrawingObjects> DrawingObjects() const { RaiseNotSupported(); }

    // Smart labels (arrows).
    virtual Ref<ct380::DrawingObjects> AttachedObject() const { RaiseNotSupported(); }
    virtual Ref<ct380::DrawingObjects> LabelObjects() const { RaiseNotSupported(); }

    // Connectors.
    virtual Ref<ct380::ConnectorExtension> ConnectorExtension() const { RaiseNotSupported(); }

    // Display order within the sheet.
    virtual void BringToFront() { RaiseNotSupported(); }
    virtual void BringForward() { RaiseNotSupported(); }
    virtual void SendBackward() { RaiseNotSupported(); }
    virtual void SendToBack() { RaiseNotSupported(); }
};

// Heals the gaps between the segments of a connector.
class GapService {
public:
    virtual ~GapService() = default;
    virtual void Heal() { RaiseNotSupported(); }
};

class ConnectorExtension {
public:
    virtual ~ConnectorExtension() = default;
    // Nothing when the connector offers no gap healing.
    virtual Ref<ct380::GapService> GapService() const { RaiseNotSupported(); }
};

} // namespace ct380
