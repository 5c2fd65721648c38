#pragma once

#include "host/com_error.h"
#include "host/ref.h"

#include <QString>

#include <cstdint>

namespace ct380 {

// One call to a data-service component: name the component and method, give a request (as
// text or through the builder, which escapes attribute values), Execute, read the Response.
class DataServiceCall {
public:
    virtual ~DataServiceCall() = default;

    virtual QString Component() const { RaiseNotSupported(); }
    virtual void SetComponent(const QString&) { RaiseNotSupported(); }
    virtual QString Method() const { RaiseNotSupported(); }
    virtual void SetMethod(const QString&) { RaiseNotSupported(); }
    virtual QString Request() const { RaiseNotSupported(); }
    virtual void SetRequest(const QString&) { RaiseNotSupported(); }
    virtual std::int32_t CallOption() const { RaiseNotSupported(); }
    virtual void SetCallOption(std::int32_t) { RaiseNotSupported(); }

    virtual void BeginRequest() { RaiseNotSupported(); }
    virtual void OpenElement(const QString& name) { RaiseNotSupported(); }
    virtual void AddAttribute(const QString& name, const QString& value) { RaiseNotSupported(); }
    virtual void CloseElement() { RaiseNotSupported(); }

    // Raises ComError when the call fails.
    virtual void Execute() { RaiseNotSupported(); }
    virtual QString Response() const { RaiseNotSupported(); }
};

class DataService {
public:
    virtual ~DataService() = default;
    virtual Ref<DataServiceCall> NewDataServiceCall() { RaiseNotSupported(); }
};

} // namespace ct380
