#include "shared/mod_vudorev_orer.h"

#include "host/document_proxy.h"
#include "host/object_types.h"
#include "host/symbol_information.h"
#include "runtime/error_reporting.h"
#include "runtime/host_references.h"
#include "shared/category_messages.h"
#include "shared/data_service_names.h"

#include <QStringView>

#include <cstdint>
#include <utility>
#include <vector>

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

// The names a count waits for, with how many fields list each: an open-addressed table of
// views into the listed text, so reading a thousand names allocates once.
class WaitingNames {
public:
    explicit WaitingNames(std::int32_t fields)
    {
        std::size_t size = 2;
        while (size < static_cast<std::size_t>(fields) * 2)
            size *= 2;
        slots_.resize(size);
    }

    void Add(QStringView name)
    {
        Slot& slot = SlotOf(name);
        if (slot.fields == 0) {
            slot.name = name;
            ++names_;
        }
        ++slot.fields;
    }

    // How many fields wait for the name; none do afterwards.
    std::int32_t Take(QStringView name)
    {
        Slot& slot = SlotOf(name);
        if (slot.fields <= 0)
            return 0;
        --names_;
        // The slot stays taken, so the names placed past it are still found.
        return std::exchange(slot.fields, Taken);
    }

    // Names with fields still waiting.
    std::int32_t Names() const { return names_; }

private:
    static constexpr std::int32_t Taken = -1;

    struct Slot {
        QStringView name;
        // 0 for a free slot, Taken once its name was found.
        std::int32_t fields = 0;
    };

    // FNV-1a over the UTF-16 units: names are a few characters long, and a sheet is looked up
    // once per connector, so the hash must cost little more than reading the name.
    static std::size_t HashOf(QStringView name)
    {
        constexpr std::uint64_t Offset = 14695981039346656037ULL;
        constexpr std::uint64_t Prime = 1099511628211ULL;
        std::uint64_t hash = Offset;
        for (const QChar unit : name)
            hash = (hash ^ unit.unicode()) * Prime;
        // The low bits pick the slot: fold the better mixed high ones into them.
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }

    Slot& SlotOf(QStringView name)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = HashOf(name) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.fields == 0 || slot.name == name)
                return slot;
        }
    }

    std::vector<Slot> slots_;
    std::int32_t names_ = 0;
};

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
    // One name per connection, each followed by a space: what follows the final space never
    // takes part.
    const qsizetype end = names.lastIndexOf(QLatin1Char(' ')) + 1;
    const QStringView listed = QStringView(names).first(end);
    const auto n = static_cast<std::int32_t>(listed.count(QLatin1Char(' ')));
    if (n <= 0)
        return n;

    // Each name with the fields still waiting for it. A connector matches every waiting field
    // of its name (a name listed twice is blanked twice), and a blanked field matches nothing
    // later: so one pass over the sheet with a hash lookup per connector gives what comparing
    // every field with every connector would.
    WaitingNames waiting(n);
    for (qsizetype from = 0; from < end;) {
        const qsizetype space = listed.indexOf(QLatin1Char(' '), from);
        waiting.Add(listed.sliced(from, space - from));
        from = space + 1;
    }

    std::int32_t remaining = n;
    const auto sheetObjects =
        Shared().OstraApplication->ActiveDrawing()->ActiveSheet()->DrawingObjects();
    const auto proxies = Shared().DBServer->ProxyService();
    for (auto it = sheetObjects->begin(), last = sheetObjects->end();
         it != last && waiting.Names() > 0; ++it) {
        try {
            // Fetching the object is part of examining it: a failure loses only this one.
            const Ref<DrawingObject> object = *it;
            if (object->Type() != ObjectTypeConnector)
                continue;
            const auto item = proxies->ProxyFor(object)->EngineeringItem();
            QString name = item->ItemTag();
            if (name.isEmpty())
                name = item->ItemId();
            remaining -= waiting.Take(name);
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
    const auto error = ReportedError(
        {.procedure = QStringLiteral("DefaultVisibleCategories"), .prefixed = true}, [&] {
            const auto document = CastInterface<DocumentProxy>(
                Shared().DBServer->ProxyService()->ProxyFor(activeDrawing));
            if (!document)
                return;
            if (document->IsLinked())
                document->GetDefaultCategories(categories);
            else
                categories = QStringList{DefaultCategoryName};
        });
    return error ? error->Number() : 0;
}

} // namespace ct380
