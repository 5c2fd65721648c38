// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/object_types.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace ct380::sim {

class SimProxy;

// The document facts of one diagram as the host's database keeps them.
struct DiagramDetails {
    QString identifier = QStringLiteral("DGM-0001");
    QString name = QStringLiteral("Diagram");
    bool linked = true;
    QString revisionStatus = QStringLiteral("1");
    std::int32_t caseId = 0;
    bool readOnly = false;
    QString templateKey{};
    QStringList defaultCategories{QStringLiteral("Default")};
};

// What the host knows about a symbol: its sort, its connections and whether it is placed
// without any.
struct SymbolRecord {
    QString symbolKind{};
    // One name per connection, each followed by a single space.
    QString connectionNames{};
    bool unconnected = false;

    static QString JoinConnectionNames(const QStringList& names);
};

// One represented object of a diagram.
struct ProxyDetails {
    std::int32_t kind = object_kind::EquipmentItem;
    QString itemId{};
    QString itemTag{};
    QString itemName{};
    QString itemClass{};
    QString category = QStringLiteral("Default");
    QString objectClass{};
    QString loopCode{};
    // The item's own kind; Kind when not given.
    std::optional<std::int32_t> itemKind{};
    // The object extends the context menu itself (ICTContextMenu).
    bool extendsMenu = false;
    // Kind 5: the object the label reports. Held weakly: the diagram owns its proxies, and a
    // label may report itself or another label that reports it back.
    std::weak_ptr<SimProxy> labelled{};
    std::optional<SymbolRecord> symbol{};
};

// Who created a hold and why; an attribute left out is missing from the answer too.
struct HoldRecord {
    std::optional<QString> createdDate{};
    std::optional<QString> createdBy{};
    std::optional<QString> createdReason{};
};

// Where an off-sheet connector leads; an attribute left out is missing from the answer too.
struct SheetConnectorRecord {
    std::optional<QString> otherDiagram{};
    std::optional<QString> otherConnection{};
    std::optional<QString> otherDiagramId{};
    std::optional<QString> documentSet{};
};

// One process case of the project.
struct CaseRecord {
    std::int32_t id = 0;
    QString name{};
};

// One data-service call as it reached the service, with its outcome.
struct DataServiceCallRecord {
    QString component{};
    QString method{};
    QString request{};
    bool callOption = false;
    bool commit = false;
    QString response{};
    // Empty when the call succeeded.
    QString error{};
};

} // namespace ct380::sim
