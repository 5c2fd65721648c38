// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "shared/connections_not_on_sheet.h"

#include "runtime/host_references.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <QStringView>

#include <cstdint>
#include <utility>
#include <vector>

namespace ct380 {
namespace {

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

} // namespace ct380
