// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/document_proxy.h>

#include <memory>

namespace ct380::sim {

// Declares the document proxy that gives the object model access to a diagram without owning it.
// Calls go through a private accessor that locks the weak pointer, so a proxy may outlive its
// diagram and then raises.
class SimDiagram;

// The proxy of a drawing the host knows, linked to the database or not.
class SimDocumentProxy final : public DocumentProxy {
public:
    explicit SimDocumentProxy(std::weak_ptr<SimDiagram> diagram);

    std::int32_t Kind() const override;
    bool BuildModifyRequest(QString& request, std::int32_t options) override;

    bool IsLinked() const override;
    QString Name() const override;
    QString RevisionStatus() const override;
    std::int32_t CaseId() const override;
    void SetCaseId(std::int32_t caseId) override;
    bool IsReadOnly() const override;
    QString TemplateKey() const override;
    void GetDefaultCategories(QStringList& names) override;
    void GetCategories(Categories& categories) override;
    QString DiagramIdentifier() const override;

    void BeginUpdate() override;
    bool UpdateRepresentedObject(const Ref<ICTObject>& object) override;
    void EndUpdate() override;
    bool CanUndo() const override;

private:
    // Never returns null: it raises when the diagram is destroyed or closed.
    std::shared_ptr<SimDiagram> Diagram() const;

    // Weak because the diagram owns this proxy; a shared pointer back would keep both alive
    // forever.
    std::weak_ptr<SimDiagram> diagram_;
};

} // namespace ct380::sim
