#include "shared/mod_vudorev_orer.h"

#include "host/document_proxy.h"
#include "host/object_types.h"
#include "host/symbol_information.h"
#include "runtime/error_reporting.h"
#include "runtime/host_references.h"
#include "shared/category_messages.h"
#include "shared/data_service_names.h"

#include <unordered_map>

namespace ct380 {
namespace {

// A symbol information object on the proxy's graphic; both are dropped when it goes.
Ref<SymbolInformation> SymbolInformationFor(const Ref<ICTObject>& proxy)
{
    const Ref<DrawingObject> graphic = proxy->Graphic();
    Ref<SymbolInformation> information = Shared().DBServer->NewSymbolInformation();
    information->SetGraphic(graphic);
    return information;
}

// Runs a Boolean test under the reporting convention: False after any error.
template <class Test> bool ClassifyReported(const char* procedure, Test&& test) noexcept
{
    bool result = false;
    ReportErrorsPrefixed(QString::fromLatin1(procedure), [&] { result = test(); });
    return result;
}

} // namespace

bool IsAnUnconnectedFitting(const Ref<ICTObject>& proxy) noexcept
{
    return ClassifyReported("IsAnUnconnectedFitting",
                            [&] { return SymbolInformationFor(proxy)->IsUnconnected(); });
}

bool IsAnExpansionTemplate(const Ref<ICTObject>& proxy) noexcept
{
    return ClassifyReported("IsAnExpansionTemplate", [&] {
        return SymbolInformationFor(proxy)->SymbolKind() == QLatin1String("Package");
    });
}

bool IsAFitting(const Ref<ICTObject>& proxy) noexcept
{
    return ClassifyReported("IsAFitting", [&] {
        const Ref<DrawingObject> graphic = proxy->Graphic();
        return static_cast<bool>(Parent(Shared().DBServer, graphic));
    });
}

Ref<ICTObject> Parent(const Ref<ICTPFD>& dataServer, const Ref<DrawingObject>& graphic) noexcept
{
    Ref<ICTObject> result;
    ReportErrorsPrefixed(QStringLiteral("Parent"), [&] {
        if (!graphic)
            return;
        // An object on the sheet itself has no parent: it is not in a label either.
        const Ref<DrawingObject> arrow = graphic->Parent();
        if (!arrow || arrow->Type() != ObjectTypeArrow)
            return;
        const Ref<DrawingObject> attached = arrow->AttachedObject(1);
        if (!attached)
            return;
        Ref<DrawingObject> candidate;
        if (attached->Type() == ObjectTypeSymbol) {
            candidate = attached;
        } else {
            candidate = ContainerByType(attached, ObjectTypeSymbol);
            if (!candidate)
                candidate = ContainerByType(attached, ObjectTypeConnector);
        }
        if (candidate)
            result = dataServer->ProxyService()->ProxyFor(candidate);
    });
    return result;
}

Ref<DrawingObject> ContainerByType(const Ref<DrawingObject>& object, std::int32_t typeCode) noexcept
{
    try {
        // Walks up iteratively: the depth of a group nesting is the host's, not ours.
        for (Ref<DrawingObject> parent = object->Parent(); parent; parent = parent->Parent())
            if (parent->Type() == typeCode)
                return parent;
    } catch (...) {
    }
    return {};
}

bool HasConnectionsToPlace(const Ref<ICTObject>& proxy, std::int32_t& count)
{
    bool result = true;
    const QString names = SymbolInformationFor(proxy)->ConnectionNames();
    if (!names.isEmpty()) {
        count = CountConnectionsNotOnSheet(names);
        if (count == 0)
            result = false;
    } else {
        count = 0;
    }
    return result;
}

std::int32_t CountConnectionsNotOnSheet(const QString& names)
{
    // One name per connection, each followed by a space: the last field is the empty rest
    // after the final space and never takes part.
    QStringList fields = names.split(QLatin1Char(' '));
    const auto n = static_cast<std::int32_t>(fields.size() - 1);
    std::int32_t remaining = n;
    if (n <= 0)
        return remaining;

    // Each name with the fields still waiting for it, in field order. A connector matches
    // every waiting field of its name (a name listed twice is blanked twice), and a blanked
    // field matches nothing later: so one pass over the sheet with a hash lookup per
    // connector gives what comparing every field with every connector would.
    std::unordered_map<QString, std::int32_t> waiting;
    waiting.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        ++waiting[fields[i]];

    const auto sheetObjects =
        Shared().OstraApplication->ActiveDrawing()->ActiveSheet()->DrawingObjects();
    const auto proxies = Shared().DBServer->ProxyService();
    for (auto it = sheetObjects->begin(), end = sheetObjects->end(); it != end && !waiting.empty();
         ++it) {
        try {
            // Fetching the object is part of examining it: a failure loses only this one.
            const Ref<DrawingObject> object = *it;
            if (object->Type() != ObjectTypeConnector)
                continue;
            const auto item = proxies->ProxyFor(object)->EngineeringItem();
            QString name = item->ItemTag();
            if (name.isEmpty())
                name = item->ItemId();
            if (const auto found = waiting.find(name); found != waiting.end()) {
                remaining -= found->second;
                waiting.erase(found);
            }
        } catch (...) {
            // This object matches nothing; the scan goes on.
        }
    }
    return remaining;
}

void UpdateObject() noexcept
{
    ReportErrorsPrefixed(QStringLiteral("UpdateObject"), [] {
        auto& shared = Shared();
        if (!shared.RepresentedObject)
            return;
        if (shared.RepresentedObject->Kind() != object_kind::Document) {
            const auto document =
                CastInterface<DocumentProxy>(shared.DBServer->ProxyService()->ProxyFor(
                    shared.OstraApplication->ActiveDrawing()));
            document->BeginUpdate();
            document->UpdateRepresentedObject(shared.RepresentedObject);
            document->EndUpdate();
            return;
        }
        QString request;
        if (!shared.RepresentedObject->BuildModifyRequest(request, 0))
            return;
        const auto call = shared.DBServer->DataService()->NewDataServiceCall();
        call->SetComponent(data_service::Component);
        call->SetMethod(data_service::ModifyDiagram);
        call->SetCallOption(true);
        call->SetRequest(request);
        call->Execute(true);
    });
}

std::int32_t DefaultVisibleCategories(const Ref<Drawing>& activeDrawing,
                                      QStringList& categories) noexcept
{
    std::int32_t result = 0;
    try {
        const auto document = CastInterface<DocumentProxy>(
            Shared().DBServer->ProxyService()->ProxyFor(activeDrawing));
        if (!document)
            return 0;
        if (document->IsLinked())
            document->GetDefaultCategories(categories);
        else
            categories = QStringList{DefaultCategoryName};
    } catch (...) {
        const ComError error = CurrentError();
        ReportError(error, PrefixedProcedure(QStringLiteral("DefaultVisibleCategories")));
        result = error.Number();
    }
    return result;
}

} // namespace ct380
