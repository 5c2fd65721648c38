// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "doubled_categories_host.h"

#include <CT380DUDeveviduze/host/document_proxy.h>

namespace ct380::testing {
namespace {

// Wraps the sim host layer by layer so that a command sees each category twice.
// DoubledCategoriesHost hands out a DoublingServer, its proxy service wraps the document proxy of
// a drawing, and that wrapper repeats the list in GetCategories. Other calls are forwarded to the
// wrapped objects, which the wrappers keep alive through their Ref members.
class DoublingDocumentProxy final : public DocumentProxy {
public:
    explicit DoublingDocumentProxy(Ref<DocumentProxy> inner) : inner_(std::move(inner)) {}

    std::int32_t Kind() const override { return inner_->Kind(); }
    bool IsLinked() const override { return inner_->IsLinked(); }
    QString DiagramIdentifier() const override { return inner_->DiagramIdentifier(); }
    void GetDefaultCategories(QStringList& names) override { inner_->GetDefaultCategories(names); }
    void GetCategories(Categories& categories) override
    {
        inner_->GetCategories(categories);
        // The copy is needed because a container cannot insert a range of its own elements:
        // growing may invalidate the iterators. A list of A, B becomes A, B, A, B.
        const Categories once = categories;
        categories.insert(categories.end(), once.begin(), once.end());
    }

private:
    Ref<DocumentProxy> inner_;
};

class DoublingProxyService final : public ProxyService {
public:
    explicit DoublingProxyService(Ref<ProxyService> inner) : inner_(std::move(inner)) {}

    Ref<ICTObject> ProxyFor(const Ref<DrawingObject>& object) override
    {
        // Proxies of single drawing objects pass through unwrapped.
        return inner_->ProxyFor(object);
    }
    Ref<ICTObject> ProxyFor(const Ref<Drawing>& drawing) override
    {
        // If the host has no proxy, or one that is not a DocumentProxy, the caller gets null, so
        // no wrapper is built around a null.
        const auto document = CastInterface<DocumentProxy>(inner_->ProxyFor(drawing));
        return document ? Ref<ICTObject>(MakeRef<DoublingDocumentProxy>(document))
                        : Ref<ICTObject>();
    }

private:
    Ref<ProxyService> inner_;
};

class DoublingServer final : public ICTPFD {
public:
    explicit DoublingServer(Ref<ICTPFD> inner) : inner_(std::move(inner)) {}

    Ref<ct380::ProxyService> ProxyService() const override
    {
        // Each call makes a new wrapper, so callers must not compare proxy services by identity.
        return MakeRef<DoublingProxyService>(inner_->ProxyService());
    }
    Ref<ct380::DataService> DataService() const override { return inner_->DataService(); }
    Ref<ct380::ServerSwitch> ServerSwitch() const override { return inner_->ServerSwitch(); }
    Ref<HostUIServices> UIServices() const override { return inner_->UIServices(); }

private:
    Ref<ICTPFD> inner_;
};

} // namespace

// The host is held by reference and must outlive this object. Its server is fetched and wrapped
// once, here.
DoubledCategoriesHost::DoubledCategoriesHost(sim::SimHost& host)
    : host_(host), server_(MakeRef<DoublingServer>(host.Host().DBServer()))
{}

Ref<ICTPFD> DoubledCategoriesHost::DBServer() const
{
    return server_;
}

Ref<OstraApplication> DoubledCategoriesHost::OstraApplication() const
{
    return host_.Host().OstraApplication();
}

bool DoubledCategoriesHost::Interactive() const
{
    return host_.Host().Interactive();
}

void DoubledCategoriesHost::SetInteractive(bool interactive)
{
    // Goes to the sim host itself, so a test can read the flag there after the command has run.
    host_.Host().SetInteractive(interactive);
}

} // namespace ct380::testing
