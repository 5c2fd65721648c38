// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/list_item.h"

#include <QTreeWidgetItem>

#include <memory>

namespace ct380 {

// The widget's row behind a ListItem, which it owns. The row keeps no texts or tick of its own:
// the widget reads the item's, and a click or Space writes the tick to the item, so code and
// user meet in one place.
class ListRow final : public QTreeWidgetItem {
public:
    explicit ListRow(std::unique_ptr<ListItem> item);
    ~ListRow() override;

    ListItem& Item() noexcept { return *item_; }
    // Tells the widget that the item's column changed.
    void NoteChanged() { emitDataChanged(); }

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    // By the list's sort column, ignoring case.
    bool operator<(const QTreeWidgetItem& other) const override;

private:
    QString SpokenRow() const;

    std::unique_ptr<ListItem> item_;
};

inline ListRow& RowOf(QTreeWidgetItem* row)
{
    // Every row of a list view's widget is one of these.
    return *static_cast<ListRow*>(row);
}

} // namespace ct380
