// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/object_classification.h"

#include "runtime/host_references.h"
#include "runtime/report_errors.h"
#include "shared/connections_not_on_sheet.h"
#include <CT380DUDeveviduze/host/object_types.h>
#include <CT380DUDeveviduze/host/symbol_information.h>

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

} // namespace ct380
