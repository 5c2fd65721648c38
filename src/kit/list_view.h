// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/column_headers.h"
#include "kit/control.h"
#include "kit/list_item.h"
#include "kit/list_items.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QTreeWidget;

namespace ct380 {

// The list view's settings that take one of several values; the list offers only the report
// view and never edits a label in place.
namespace list_view_mode {
inline constexpr std::int16_t Report = 3;
} // namespace list_view_mode
namespace label_edit_mode {
inline constexpr std::int16_t Manual = 1;
} // namespace label_edit_mode
namespace list_sort_order {
inline constexpr std::int16_t Ascending = 0;
inline constexpr std::int16_t Descending = 1;
} // namespace list_sort_order

// A list of items in columns with headers (QTreeWidget), optionally with a tick in front of
// every item. ItemCheck is raised whenever a tick changes: by a click on it, by Space on the
// current item or by code setting Checked. A handler that changes the tick of that same item
// back is obeyed without a second ItemCheck, so a refused tick never loops.
//
// Besides the report view, the list has three display options of its own: FullRowSelect
// (highlight the whole row, not just the first column), HideColumnHeaders and HideSelection
// (show the selection only while the list has the focus).
class ListView final : public Control {
public:
    explicit ListView(const ControlSite& site);
    ~ListView() override;

    ct380::ColumnHeaders& ColumnHeaders() noexcept { return columns_; }
    ct380::ListItems& ListItems() noexcept { return items_; }
    // The current item while it is selected; null otherwise.
    ListItem* SelectedItem() const;
    // Shows every item added so far. Added items reach the widget together, the next time the
    // list is asked about its items or the widget draws or handles an event, so that filling
    // a list costs one update of the widget; code that reads the widget directly calls this
    // first.
    void Refresh();

    // A sorted list keeps its items in order of the SortKey column, ignoring case, as items
    // are added or their texts change.
    bool Sorted() const noexcept { return sorted_; }
    void SetSorted(bool sorted);
    // The column to sort by, from 0 for the items' own texts; negative is error 380.
    std::int16_t SortKey() const noexcept { return sortKey_; }
    void SetSortKey(std::int16_t sortKey);
    // list_sort_order; anything else is error 380.
    std::int16_t SortOrder() const noexcept { return sortOrder_; }
    void SetSortOrder(std::int16_t sortOrder);
    // Only list_view_mode::Report and label_edit_mode::Manual are offered; other values are
    // error 380.
    std::int16_t View() const noexcept { return list_view_mode::Report; }
    void SetView(std::int16_t view);
    std::int16_t LabelEdit() const noexcept { return label_edit_mode::Manual; }
    void SetLabelEdit(std::int16_t labelEdit);
    bool Checkboxes() const noexcept { return checkboxes_; }
    void SetCheckboxes(bool checkboxes);
    bool FullRowSelect() const noexcept { return fullRowSelect_; }
    void SetFullRowSelect(bool fullRowSelect);
    bool HideColumnHeaders() const noexcept { return hideColumnHeaders_; }
    void SetHideColumnHeaders(bool hide);
    bool HideSelection() const noexcept { return hideSelection_; }
    void SetHideSelection(bool hide);

    Event<ListItem&> ItemCheck{DeclareEvent("ItemCheck")};

protected:
    bool TakesNameFromLabel() const override { return true; }

private:
    friend class ListItem;
    friend class ListItems;
    friend class ListRow;

    // The widget with every added item in it.
    QTreeWidget& Tree() const;
    // The widget as it is, for the code that puts added items into it.
    QTreeWidget& RawTree() const;
    void AddItem(std::unique_ptr<ListItem> item);
    void FlushPendingRows() const;
    // Below 0 when a sorts before b, 0 when they tie, above 0 when it sorts after.
    int SortOrderOf(const QString& a, const QString& b) const;
    bool SortsBefore(const QString& a, const QString& b) const;
    // Where an item with this text in the sort column goes: after the items it ties with.
    int SortedPosition(const QString& text) const;
    void Reposition(ListItem& item);
    void Resort();
    bool RowSelected(const ListRow& row) const;
    void ApplyHideSelection();
    void NoteTickChanged(ListItem& item) noexcept;

    ct380::ColumnHeaders columns_;
    ct380::ListItems items_;
    // Added, in the order they came, and not yet in the widget; their rows are made as they go
    // in.
    mutable std::vector<std::unique_ptr<ListItem>> pending_;
    // Serials of the items whose ItemCheck is running, innermost last.
    std::vector<std::uint64_t> raising_;
    bool sorted_ = false;
    std::int16_t sortKey_ = 0;
    std::int16_t sortOrder_ = list_sort_order::Ascending;
    bool checkboxes_ = false;
    bool fullRowSelect_ = false;
    bool hideColumnHeaders_ = false;
    bool hideSelection_ = true;
};

} // namespace ct380
