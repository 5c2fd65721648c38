// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/list_row_p.h"

#include "kit/list_view.h"

namespace ct380 {
namespace {

constexpr Qt::ItemFlags kRowFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;

} // namespace

ListRow::ListRow(std::unique_ptr<ListItem> item) : QTreeWidgetItem(UserType), item_(std::move(item))
{
    item_->row_ = this;
    // Never editable: labels are not edited in place.
    setFlags(kRowFlags);
}

ListRow::~ListRow() = default;

QVariant ListRow::data(int column, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const QString* text = item_->TextIn(column);
        return text ? QVariant(*text) : QVariant();
    }
    if (role == Qt::AccessibleTextRole && column == 0)
        return SpokenRow();
    if (role != Qt::CheckStateRole || column != 0)
        return QTreeWidgetItem::data(column, role);
    // Without check boxes the row has no check state, so the widget draws no box and a click
    // toggles nothing.
    if (!item_->view_.Checkboxes())
        return {};
    return static_cast<int>(item_->checked_ ? Qt::Checked : Qt::Unchecked);
}

void ListRow::setData(int column, int role, const QVariant& value)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column >= 0)
            item_->StoreText(column, value.toString());
        return;
    }
    if (role != Qt::CheckStateRole || column != 0) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    item_->SetChecked(value.toInt() == Qt::Checked);
}

// The focus stays in the first column as the user moves through the rows, so its cell says
// the whole row: "Equipment, Number of Items: 9".
QString ListRow::SpokenRow() const
{
    const QString* first = item_->TextIn(0);
    QString spoken = first ? *first : QString();
    const QTreeWidget* tree = treeWidget();
    if (!tree)
        return spoken;
    for (int column = 1; column < tree->columnCount(); ++column) {
        const QString* text = item_->TextIn(column);
        if (!text || text->isEmpty())
            continue;
        QString header = tree->headerItem()->text(column);
        if (header.endsWith(QLatin1Char(':')))
            header.chop(1);
        spoken += header.isEmpty() ? QStringLiteral(", %1").arg(*text)
                                   : QStringLiteral(", %1: %2").arg(header, *text);
    }
    return spoken;
}

bool ListRow::operator<(const QTreeWidgetItem& other) const
{
    const int column = item_->view_.SortKey();
    return QString::compare(text(column), other.text(column), Qt::CaseInsensitive) < 0;
}

} // namespace ct380
