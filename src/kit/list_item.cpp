#include "kit/list_item.h"

#include "host/com_error.h"
#include "kit/list_row_p.h"
#include "kit/list_view.h"

#include <QTreeWidget>

namespace ct380 {

ListItem::ListItem(ListView& view, ListRow& row, QString key, std::uint64_t serial)
    : view_(view), row_(row), key_(std::move(key)), serial_(serial)
{}

QString ListItem::Text() const
{
    return row_.text(0);
}

void ListItem::SetText(const QString& text)
{
    row_.setText(0, text);
    if (view_.SortKey() == 0)
        view_.Reposition(*this);
}

void ListItem::CheckColumn(std::int32_t column) const
{
    if (column < 1 || column >= view_.ColumnHeaders().Count())
        RaiseError(error_number::InvalidPropertyValue);
}

QString ListItem::SubItems(std::int32_t column) const
{
    CheckColumn(column);
    return row_.text(column);
}

void ListItem::SetSubItems(std::int32_t column, const QString& text)
{
    CheckColumn(column);
    row_.setText(column, text);
    if (view_.SortKey() == column)
        view_.Reposition(*this);
}

void ListItem::SetChecked(bool checked)
{
    row_.setData(0, Qt::CheckStateRole, static_cast<int>(checked ? Qt::Checked : Qt::Unchecked));
}

std::int32_t ListItem::Index() const
{
    return view_.Tree().indexOfTopLevelItem(&row_) + 1;
}

bool ListItem::Selected() const
{
    return view_.RowSelected(row_);
}

void ListItem::SetSelected(bool selected)
{
    if (selected)
        view_.Tree().setCurrentItem(&row_);
    else
        row_.setSelected(false);
}

} // namespace ct380
