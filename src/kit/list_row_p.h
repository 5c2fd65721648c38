#pragma once

#include "kit/list_item.h"

#include <QTreeWidgetItem>

#include <cstdint>

namespace ct380 {

// The widget's row behind a ListItem. The item's tick is the row's check state: the widget
// reads it from here and a click or Space writes it here, so code and user meet in one place.
class ListRow final : public QTreeWidgetItem {
public:
    ListRow(ListView& view, QString key, std::uint64_t serial);

    ListItem& Item() noexcept { return item_; }

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    // By the list's sort column, ignoring case.
    bool operator<(const QTreeWidgetItem& other) const override;

private:
    ListItem item_;
};

inline ListRow& RowOf(QTreeWidgetItem* row)
{
    // Every row of a list view's widget is one of these.
    return *static_cast<ListRow*>(row);
}

} // namespace ct380
