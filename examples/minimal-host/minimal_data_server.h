// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The host's data side of the minimal host: the data server, its proxy service, the proxy of
// the connector's engineering item and the drawing's document proxy, which records what the
// command writes back.

#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/ictpfd.h>

#include <QStringList>

#include <memory>

namespace minimal {

// The represented object of the connector: a stream item of Kind 3.
class ConnectorItem final : public ct380::ICTObject {
public:
    ConnectorItem(ct380::Ref<ct380::DrawingObject> graphic, QString tag);

    std::int32_t Kind() const override;
    ct380::Ref<ct380::DrawingObject> Graphic() const override { return graphic_; }
    const QString& Tag() const { return tag_; }

private:
    ct380::Ref<ct380::DrawingObject> graphic_;
    QString tag_;
};

// The drawing's proxy with its update sequence. Every write-back is one line of its log.
class Document final : public ct380::DocumentProxy {
public:
    std::int32_t Kind() const override;
    void BeginUpdate() override;
    bool UpdateRepresentedObject(const ct380::Ref<ct380::ICTObject>& object) override;
    void EndUpdate() override;

    const QStringList& Log() const { return log_; }

private:
    QStringList log_;
    bool updating_ = false;
};

class Proxies final : public ct380::ProxyService {
public:
    Proxies(std::shared_ptr<ConnectorItem> connector, std::shared_ptr<Document> document)
        : connector_(std::move(connector)), document_(std::move(document))
    {}

    ct380::Ref<ct380::ICTObject> ProxyFor(const ct380::Ref<ct380::DrawingObject>& object) override;
    ct380::Ref<ct380::ICTObject> ProxyFor(const ct380::Ref<ct380::Drawing>& drawing) override;

private:
    std::shared_ptr<ConnectorItem> connector_;
    std::shared_ptr<Document> document_;
};

class DataServer final : public ct380::ICTPFD {
public:
    explicit DataServer(std::shared_ptr<Proxies> proxies) : proxies_(std::move(proxies)) {}

    ct380::Ref<ct380::ProxyService> ProxyService() const override;

private:
    std::shared_ptr<Proxies> proxies_;
};

} // namespace minimal
