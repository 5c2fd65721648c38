// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "minimal_data_server.h"

#include <CT380DUDeveviduze/host/object_types.h>

namespace minimal {
namespace {

// The host's own error when a write-back comes outside an update.
constexpr std::int32_t NotUpdating = 5;

} // namespace

// Answers a command's questions about which engineering data stands behind a drawing object, and
// logs what it writes back. The data server hands out the proxy service, which maps the connector
// to its item and a drawing to the document. Write-backs then go to the document, between
// BeginUpdate and EndUpdate.
ConnectorItem::ConnectorItem(ct380::Ref<ct380::DrawingObject> graphic, QString tag)
    : graphic_(std::move(graphic)), tag_(std::move(tag))
{}

std::int32_t ConnectorItem::Kind() const
{
    return ct380::object_kind::Connector;
}

std::int32_t Document::Kind() const
{
    return ct380::object_kind::Document;
}

void Document::BeginUpdate()
{
    updating_ = true;
    log_ << QStringLiteral("BeginUpdate");
}

bool Document::UpdateRepresentedObject(const ct380::Ref<ct380::ICTObject>& object)
{
    // Throws before anything is logged, so a refused write-back leaves no line.
    if (!updating_)
        throw ct380::ComError(NotUpdating, QStringLiteral("No update is in progress."),
                              QStringLiteral("MinimalHost"));
    // An object that is not a ConnectorItem is still accepted, and logged with "?" as its tag.
    const auto item = ct380::QueryInterface<ConnectorItem>(object);
    log_ << QStringLiteral("UpdateRepresentedObject %1")
                .arg(item ? item->Tag() : QStringLiteral("?"));
    return true;
}

void Document::EndUpdate()
{
    updating_ = false;
    log_ << QStringLiteral("EndUpdate");
}

ct380::Ref<ct380::ICTObject> Proxies::ProxyFor(const ct380::Ref<ct380::DrawingObject>& object)
{
    // Only the one connector has an item; any other object gets an empty reference.
    if (object.Is(connector_->Graphic()))
        return ct380::Ref<ct380::ICTObject>(connector_);
    return {};
}

ct380::Ref<ct380::ICTObject> Proxies::ProxyFor(const ct380::Ref<ct380::Drawing>&)
{
    // The argument is ignored, since there is a single document.
    return ct380::Ref<ct380::ICTObject>(document_);
}

ct380::Ref<ct380::ProxyService> DataServer::ProxyService() const
{
    return ct380::Ref<ct380::ProxyService>(proxies_);
}

} // namespace minimal
