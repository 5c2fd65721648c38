// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/host/sim_data_service_call.h"

#include "sim/fault_injection.h"
#include "sim/host/sim_data_service_methods.h"
#include "sim/host/sim_database.h"
#include "sim/host/sim_host_errors.h"
#include "sim/host/xml_text.h"

namespace ct380::sim {
namespace {

// An XML name: a letter or "_" first, then letters, digits, ".", "-" and "_".
bool IsXmlName(const QString& name)
{
    // The empty test comes first because front() needs a character. "a-1" passes; "1a" and "a:b"
    // do not, so names with a namespace prefix are refused.
    if (name.isEmpty() || !(name.front().isLetter() || name.front() == QLatin1Char('_')))
        return false;
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') &&
            c != QLatin1Char('.'))
            return false;
    return true;
}

void RequireXmlName(const QString& name, const char* what)
{
    if (!IsXmlName(name))
        RaiseHostError(host_error::RequestBuilder,
                       QStringLiteral("\"%1\" cannot be the name of an XML %2.")
                           .arg(name, QLatin1String(what)));
}

} // namespace

SimDataServiceCall::SimDataServiceCall(std::shared_ptr<SimDatabase> database)
    : database_(std::move(database))
{}

QString SimDataServiceCall::Component() const
{
    FaultInjector::Touch("DataServiceCall.Component");
    return component_;
}

void SimDataServiceCall::SetComponent(const QString& component)
{
    FaultInjector::Touch("DataServiceCall.Component");
    component_ = component;
}

QString SimDataServiceCall::Method() const
{
    FaultInjector::Touch("DataServiceCall.Method");
    return method_;
}

void SimDataServiceCall::SetMethod(const QString& method)
{
    FaultInjector::Touch("DataServiceCall.Method");
    method_ = method;
}

QString SimDataServiceCall::Request() const
{
    FaultInjector::Touch("DataServiceCall.Request");
    return RequestText();
}

void SimDataServiceCall::SetRequest(const QString& request)
{
    FaultInjector::Touch("DataServiceCall.Request");
    // The handles in open_ point into the document that builder_ owns, so they must go with it.
    // With the builder left in place, RequestText would go on returning the tree instead of the
    // new text.
    builder_.reset();
    open_.clear();
    request_ = request;
}

bool SimDataServiceCall::CallOption() const
{
    FaultInjector::Touch("DataServiceCall.CallOption");
    return callOption_;
}

void SimDataServiceCall::SetCallOption(bool transacted)
{
    FaultInjector::Touch("DataServiceCall.CallOption");
    callOption_ = transacted;
}

// May be called again in the middle of a request: the new document drops the old one together with
// its open elements.
void SimDataServiceCall::BeginRequest()
{
    FaultInjector::Touch("DataServiceCall.BeginRequest");
    builder_ = std::make_unique<pugi::xml_document>();
    open_.clear();
    request_.clear();
}

void SimDataServiceCall::OpenElement(const QString& name)
{
    FaultInjector::Touch("DataServiceCall.OpenElement");
    RequireBuilder("OpenElement");
    RequireXmlName(name, "element");
    // With nothing open, an existing document element means the root has already been closed.
    // After opening and closing "a", opening "b" raises; while "a" is still open, "b" becomes its
    // child.
    if (open_.empty() && builder_->document_element())
        RaiseHostError(
            host_error::RequestBuilder,
            QStringLiteral("A request has one root element; \"%1\" would be a second.").arg(name));
    // The document itself is the parent of the root. The new element goes to the end of open_,
    // where the next attribute or child is added.
    pugi::xml_node parent = open_.empty() ? pugi::xml_node(*builder_) : open_.back();
    open_.push_back(parent.append_child(Utf8(name).c_str()));
}

// Works on the innermost open element, even after it has children: open "a", open "b", close "b",
// and the next attribute lands on "a".
void SimDataServiceCall::AddAttribute(const QString& name, const QString& value)
{
    FaultInjector::Touch("DataServiceCall.AddAttribute");
    RequireBuilder("AddAttribute");
    if (open_.empty())
        RaiseHostError(host_error::RequestBuilder,
                       QStringLiteral("AddAttribute(\"%1\") has no open element.").arg(name));
    RequireXmlName(name, "attribute");
    const std::string key = Utf8(name);
    // pugixml would append a second attribute of the same name, which XML does not allow.
    if (open_.back().attribute(key.c_str()))
        RaiseHostError(host_error::RequestBuilder,
                       QStringLiteral("The element \"%1\" already has the attribute \"%2\".")
                           .arg(FromUtf8(open_.back().name()), name));
    // The value is converted before the attribute is appended, so a value that raises leaves the
    // element unchanged.
    const std::string text =
        XmlValue(value, RaiseHostError, host_error::RequestBuilder,
                 QStringLiteral("The value of the attribute \"%1\"").arg(name));
    open_.back().append_attribute(key.c_str()).set_value(text.c_str());
}

void SimDataServiceCall::CloseElement(const QString& name)
{
    FaultInjector::Touch("DataServiceCall.CloseElement");
    RequireBuilder("CloseElement");
    if (open_.empty())
        RaiseHostError(
            host_error::RequestBuilder,
            QStringLiteral("CloseElement(\"%1\") has no open element to close.").arg(name));
    // The name is a check and not a search: with "b" open inside "a", closing "a" raises and
    // leaves both open. Case counts in the comparison.
    const QString innermost = FromUtf8(open_.back().name());
    if (innermost != name)
        RaiseHostError(host_error::RequestBuilder,
                       QStringLiteral("CloseElement(\"%1\") does not match the open element "
                                      "\"%2\".")
                           .arg(name, innermost));
    open_.pop_back();
}

void SimDataServiceCall::Execute(bool commit)
{
    FaultInjector::Touch("DataServiceCall.Execute");
    // Filled before the checks, so a refused call is logged with its request as well.
    DataServiceCallRecord record{component_, method_, RequestText(), callOption_, commit, {}, {}};
    try {
        if (component_ != DataServiceComponent)
            RaiseHostError(
                host_error::UnknownComponent,
                QStringLiteral("There is no data-service component \"%1\".").arg(component_));
        // Applies to a built request only; text from SetRequest goes on as it is.
        if (builder_ && !open_.empty())
            RaiseHostError(host_error::RequestBuilder,
                           QStringLiteral("The request's element \"%1\" is still open.")
                               .arg(FromUtf8(open_.back().name())));
        // Answered from record.request, so the log holds the very text that was answered.
        response_ =
            AnswerDataServiceRequest(*database_, {method_, record.request, callOption_, commit});
        record.response = response_;
        database_->LogCall(std::move(record));
    } catch (const ComError& error) {
        // Cleared so that Response does not return the answer of an earlier call after a failure.
        response_.clear();
        record.error = error.Description();
        database_->LogCall(std::move(record));
        throw;
    }
}

// Setting or beginning a new request leaves the last response in place until the next Execute.
QString SimDataServiceCall::Response() const
{
    FaultInjector::Touch("DataServiceCall.Response");
    return response_;
}

// The tree is written out anew at each call, so Request can also show a half-built request.
QString SimDataServiceCall::RequestText() const
{
    return builder_ ? XmlText(*builder_) : request_;
}

void SimDataServiceCall::RequireBuilder(const char* step) const
{
    if (!builder_)
        RaiseHostError(host_error::RequestBuilder,
                       QStringLiteral("%1 needs BeginRequest first.").arg(QLatin1String(step)));
}

} // namespace ct380::sim
