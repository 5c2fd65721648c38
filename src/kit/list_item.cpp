// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/list_item.h"

#include "kit/list_row_p.h"
#include "kit/list_view.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QTreeWidget>

#include <algorithm>

namespace ct380 {

ListItem::ListItem(ListView& view, QString key, std::uint64_t serial, const QString& text)
    : view_(view), key_(std::move(key)), serial_(serial)
{
    // Room for every column, so that setting the further texts does not grow the list.
    texts_.reserve(std::max<qsizetype>(1, view.ColumnHeaders().Count()));
    texts_.push_back(text);
}

const QString* ListItem::TextIn(std::int32_t column) const
{
    return column >= 0 && column < texts_.size() ? &texts_[column] : nullptr;
}

void ListItem::StoreText(std::int32_t column, const QString& text)
{
    // Skipped columns become empty: setting column 3 on an item with one text grows it to four.
    if (column >= texts_.size())
        texts_.resize(column + 1);
    texts_[column] = text;
    if (row_)
        row_->NoteChanged();
}

ListRow& ListItem::Row() const
{
    // Asking the widget brings every added item into it, this one with the rest.
    view_.Tree();
    return *row_;
}

void ListItem::SetText(const QString& text)
{
    StoreText(0, text);
    if (view_.SortKey() == 0)
        view_.Reposition(*this);
}

void ListItem::CheckColumn(std::int32_t column) const
{
    // With three headers, 1 and 2 pass; column 0 is the item's own text.
    if (column < 1 || column >= view_.ColumnHeaders().Count())
        RaiseError(error_number::InvalidPropertyValue);
}

QString ListItem::SubItems(std::int32_t column) const
{
    CheckColumn(column);
    return texts_.value(column);
}

void ListItem::SetSubItems(std::int32_t column, const QString& text)
{
    CheckColumn(column);
    StoreText(column, text);
    // Stored before this, so the item is placed by its new text; other columns do not affect the
    // order.
    if (view_.SortKey() == column)
        view_.Reposition(*this);
}

void ListItem::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    // Set before the view is told, so a handler reads the new tick.
    checked_ = checked;
    if (row_)
        row_->NoteChanged();
    // Last: a handler may remove this item.
    view_.NoteTickChanged(*this);
}

std::int32_t ListItem::Index() const
{
    ListRow& row = Row();
    return view_.Tree().indexOfTopLevelItem(&row) + 1;
}

bool ListItem::Selected() const
{
    return view_.RowSelected(Row());
}

void ListItem::SetSelected(bool selected)
{
    ListRow& row = Row();
    // This also selects the row, while deselecting leaves the current item unchanged.
    if (selected)
        view_.Tree().setCurrentItem(&row);
    else
        row.setSelected(false);
}

} // namespace ct380
