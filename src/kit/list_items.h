// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/list_item.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <optional>

class QTreeWidget;

namespace ct380 {

class ListView;

// The items of a list view in the order it shows them. Indexes run from 1; in a sorted list
// an item's index changes as others are added before it.
class ListItems final {
public:
    ListItems(const ListItems&) = delete;
    ListItems& operator=(const ListItems&) = delete;

    // At index (from 1 to Count + 1; outside is error 35600) or at the end; a sorted list puts
    // it where it sorts instead. A key that is already used is error 35602; an empty key is
    // none. The item starts unticked, and adding raises nothing.
    ListItem& Add(std::optional<std::int32_t> index = std::nullopt, const QString& key = {},
                  const QString& text = {});
    // Error 35600 outside 1 to Count.
    ListItem& Item(std::int32_t index) const;
    // Keys are told apart by case; error 35601 when no item has the key.
    ListItem& Item(const QString& key) const;
    std::int32_t Count() const;
    void Remove(std::int32_t index);
    void Remove(const QString& key);
    void Clear();

private:
    friend class ListView;

    explicit ListItems(ListView& view);
    QTreeWidget& Tree() const;

    ListView& view_;
    QHash<QString, ListItem*> keys_;
    std::uint64_t lastSerial_ = 0;
};

} // namespace ct380
