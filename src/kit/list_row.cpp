#include "kit/list_row_p.h"

#include "kit/list_view.h"

namespace ct380 {
namespace {

constexpr Qt::ItemFlags kRowFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;

} // namespace

ListRow::ListRow(ListView& view, QString key, std::uint64_t serial)
    : QTreeWidgetItem(UserType), item_(view, *this, std::move(key), serial)
{
    // Never editable: labels are not edited in place.
    setFlags(kRowFlags);
}

QVariant ListRow::data(int column, int role) const
{
    if (role != Qt::CheckStateRole || column != 0)
        return QTreeWidgetItem::data(column, role);
    // Without check boxes the row has no check state, so the widget draws no box and a click
    // toggles nothing.
    if (!item_.view_.Checkboxes())
        return {};
    return static_cast<int>(item_.checked_ ? Qt::Checked : Qt::Unchecked);
}

void ListRow::setData(int column, int role, const QVariant& value)
{
    if (role != Qt::CheckStateRole || column != 0) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    const bool checked = value.toInt() == Qt::Checked;
    if (checked == item_.checked_)
        return;
    item_.checked_ = checked;
    if (treeWidget())
        emitDataChanged();
    // Last: a handler may remove this row.
    item_.view_.NoteTickChanged(item_);
}

bool ListRow::operator<(const QTreeWidgetItem& other) const
{
    const int column = item_.view_.SortKey();
    return QString::compare(text(column), other.text(column), Qt::CaseInsensitive) < 0;
}

} // namespace ct380
