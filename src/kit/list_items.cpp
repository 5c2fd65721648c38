// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/list_items.h"

#include "kit/list_row_p.h"
#include "kit/list_view.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QTreeWidget>

#include <memory>

namespace ct380 {

// Finds a list view's items by position and by key: the widget's rows give order and count, while
// keys_ maps each non-empty key to its item. Tree() first brings waiting items into the widget, so
// positions and counts include them. A row owns its item, so a key has to leave keys_ before its
// row is deleted.
ListItems::ListItems(ListView& view) : view_(view) {}

QTreeWidget& ListItems::Tree() const
{
    return view_.Tree();
}

ListItem& ListItems::Add(std::optional<std::int32_t> index, const QString& key, const QString& text)
{
    // Count() is asked only when an index is given, so plain appends stay waiting and reach the
    // widget together.
    if (index && (*index < 1 || *index > Count() + 1))
        RaiseError(error_number::IndexOutOfBounds);
    if (!key.isEmpty() && keys_.contains(key))
        RaiseError(error_number::KeyNotUnique);
    auto owned = std::unique_ptr<ListItem>(new ListItem(view_, key, ++lastSerial_, text));
    ListItem& item = *owned;
    // A sorted list finds the place itself.
    if (index && !view_.Sorted())
        Tree().insertTopLevelItem(*index - 1, new ListRow(std::move(owned)));
    else
        view_.AddItem(std::move(owned));
    if (!key.isEmpty())
        keys_.insert(key, &item);
    return item;
}

ListItem& ListItems::Item(std::int32_t index) const
{
    if (index < 1 || index > Count())
        RaiseError(error_number::IndexOutOfBounds);
    return RowOf(Tree().topLevelItem(index - 1)).Item();
}

ListItem& ListItems::Item(const QString& key) const
{
    const auto found = keys_.constFind(key);
    if (found == keys_.constEnd())
        RaiseError(error_number::ElementNotFound);
    return **found;
}

std::int32_t ListItems::Count() const
{
    return Tree().topLevelItemCount();
}

void ListItems::Remove(std::int32_t index)
{
    ListItem& item = Item(index);
    keys_.remove(item.Key());
    delete Tree().takeTopLevelItem(index - 1);
}

void ListItems::Remove(const QString& key)
{
    Remove(Item(key).Index());
}

void ListItems::Clear()
{
    keys_.clear();
    // Dropped before Tree() is called, which would otherwise make rows for the waiting items just
    // to delete them.
    view_.pending_.clear();
    Tree().clear();
}

} // namespace ct380
