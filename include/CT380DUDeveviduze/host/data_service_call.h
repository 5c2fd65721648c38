// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

namespace ct380 {

/// One call to a data-service component: name the component and method, give a request (as
/// text or through the builder, which escapes attribute values), Execute, read the Response.
class CT380_EXPORT DataServiceCall {
public:
    virtual ~DataServiceCall() = default;

    /// The data server component the call goes to.
    virtual QString Component() const { RaiseNotSupported(); }
    /// Sets the data server component the call goes to.
    virtual void SetComponent(const QString&) { RaiseNotSupported(); }
    /// The method of the component the call runs.
    virtual QString Method() const { RaiseNotSupported(); }
    /// Sets the method of the component the call runs.
    virtual void SetMethod(const QString&) { RaiseNotSupported(); }
    ///@{
    /// The request text: the one set, or what the builder has built so far.
    virtual QString Request() const { RaiseNotSupported(); }
    virtual void SetRequest(const QString&) { RaiseNotSupported(); }
    ///@}
    ///@{
    /// True for a call that changes the database: it runs as one transaction.
    virtual bool CallOption() const { RaiseNotSupported(); }
    virtual void SetCallOption(bool) { RaiseNotSupported(); }
    ///@}

    ///@{
    /// The request builder: one root element, elements nested by Open and Close.
    virtual void BeginRequest() { RaiseNotSupported(); }
    virtual void OpenElement(const QString& /*name*/) { RaiseNotSupported(); }
    virtual void AddAttribute(const QString& /*name*/, const QString& /*value*/)
    {
        RaiseNotSupported();
    }
    ///@}
    /// Closes the innermost open element, which must be the one named.
    virtual void CloseElement(const QString& /*name*/) { RaiseNotSupported(); }

    /// Runs the call; commit True ends a transacted call by committing it. Raises ComError
    /// when the call fails.
    virtual void Execute(bool /*commit*/) { RaiseNotSupported(); }
    /// The reply text of the last Execute.
    virtual QString Response() const { RaiseNotSupported(); }
};

/// Makes the calls to the diagram database's data server.
class CT380_EXPORT DataService {
public:
    virtual ~DataService() = default;
    /// A new, empty call.
    virtual Ref<DataServiceCall> NewDataServiceCall() { RaiseNotSupported(); }
};

} // namespace ct380
