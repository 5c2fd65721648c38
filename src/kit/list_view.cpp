// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/list_view.h"

#include "kit/list_row_p.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>

namespace ct380 {
namespace {

// Brings in the items added since the last event before it handles the next, and ticks the
// current item on Space whichever of its columns has the focus (the widget alone would toggle
// only from the first column).
class ListTree final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    void Attach(ListView* view, std::function<void()> bringInRows)
    {
        view_ = view;
        bringInRows_ = std::move(bringInRows);
    }

protected:
    bool event(QEvent* event) override
    {
        if (bringInRows_)
            bringInRows_();
        return QTreeWidget::event(event);
    }

    bool viewportEvent(QEvent* event) override
    {
        if (bringInRows_)
            bringInRows_();
        return QTreeWidget::viewportEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (event->key() != Qt::Key_Space || !plain || !view_ || !view_->Checkboxes() ||
            !currentItem()) {
            QTreeWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        ListItem& item = RowOf(currentItem()).Item();
        item.SetChecked(!item.Checked());
    }

private:
    // Null until the control is built and again once it has gone.
    ListView* view_ = nullptr;
    std::function<void()> bringInRows_;
};

// Draws the selection of a list outside the active window hidden (as if nothing were
// selected) or as in the active window. It is decided item by item rather than by a palette
// of the list's own: Qt's style keys the pictures it caches (scroll bars, header sections) by
// the palette, so each list with its own palette would add pictures that no later list reuses.
class SelectionDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetHideSelection(bool hide) { hideSelection_ = hide; }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state.testFlag(QStyle::State_Active))
            return;
        if (hideSelection_)
            option->state.setFlag(QStyle::State_Selected, false);
        else
            option->state.setFlag(QStyle::State_Active, true);
    }

private:
    bool hideSelection_ = true;
};

// A row's sort text with its case folded once, so that sorting many rows folds each text once
// rather than at every comparison. Only texts of plain ASCII are folded ahead: their lower-case
// forms compare exactly as the case-blind comparison of the texts does; the rest are compared
// as they come.
class FoldedText final {
public:
    explicit FoldedText(QString text) : text_(std::move(text))
    {
        ascii_ = std::all_of(text_.cbegin(), text_.cend(),
                             [](QChar c) { return c.unicode() < kFirstBeyondAscii; });
        if (ascii_)
            folded_ = text_.toLower();
    }

    // Below 0 when a sorts before b ignoring case, 0 when they tie, above 0 otherwise.
    static int Compare(const FoldedText& a, const FoldedText& b)
    {
        if (a.ascii_ && b.ascii_)
            return QString::compare(a.folded_, b.folded_, Qt::CaseSensitive);
        return QString::compare(a.text_, b.text_, Qt::CaseInsensitive);
    }

private:
    static constexpr char16_t kFirstBeyondAscii = 0x80;

    QString text_;
    QString folded_;
    bool ascii_ = false;
};

} // namespace

ListView::ListView(const ControlSite& site)
    : Control(site, new ListTree(site.parent), EntryFieldTraits), columns_(RawTree()), items_(*this)
{
    QTreeWidget& tree = RawTree();
    tree.setRootIsDecorated(false);
    tree.setItemsExpandable(false);
    tree.setUniformRowHeights(true);
    tree.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree.setSelectionMode(QAbstractItemView::SingleSelection);
    tree.header()->setStretchLastSection(false);
    tree.header()->setSectionsMovable(false);
    tree.header()->setSectionsClickable(false);
    SetFullRowSelect(fullRowSelect_);
    tree.setItemDelegate(new SelectionDelegate(&tree));
    ApplyHideSelection();
    static_cast<ListTree&>(tree).Attach(this, [this] { FlushPendingRows(); });
}

ListView::~ListView()
{
    // The rows refer to this control, and the widget outlives it a little.
    static_cast<ListTree&>(RawTree()).Attach(nullptr, {});
    pending_.clear();
    RawTree().clear();
}

QTreeWidget& ListView::RawTree() const
{
    return static_cast<QTreeWidget&>(Widget());
}

QTreeWidget& ListView::Tree() const
{
    FlushPendingRows();
    return RawTree();
}

void ListView::Refresh()
{
    Tree().viewport()->update();
}

void ListView::AddItem(std::unique_ptr<ListItem> item)
{
    // Should nothing ask before then, the event loop brings the items in.
    if (pending_.empty())
        QTimer::singleShot(0, Context(), [this] { FlushPendingRows(); });
    pending_.push_back(std::move(item));
}

void ListView::FlushPendingRows() const
{
    if (pending_.empty())
        return;
    auto items = std::exchange(pending_, {});
    QTreeWidget& tree = RawTree();
    if (sorted_ && tree.topLevelItemCount() > 0) {
        for (auto& item : items) {
            const int position = SortedPosition(item->texts_.value(sortKey_));
            tree.insertTopLevelItem(position, new ListRow(std::move(item)));
        }
        return;
    }
    // Into an empty list, or at the end of an unsorted one: all in one insertion. The items are
    // put in order by their places, items that tie keeping the order they came in, and their
    // rows are made in that order, so that the widget walks them in the order they lie in memory.
    std::vector<std::uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), 0U);
    if (sorted_) {
        std::vector<FoldedText> keys;
        keys.reserve(items.size());
        for (const auto& item : items)
            keys.emplace_back(item->texts_.value(sortKey_));
        const bool descending = sortOrder_ == list_sort_order::Descending;
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int ignoringCase = FoldedText::Compare(keys[a], keys[b]);
            const int relation = descending ? -ignoringCase : ignoringCase;
            return relation < 0 || (relation == 0 && a < b);
        });
    }
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    for (const std::uint32_t index : order)
        rows.push_back(new ListRow(std::move(items[index])));
    tree.addTopLevelItems(rows);
}

ListItem* ListView::SelectedItem() const
{
    QTreeWidgetItem* current = Tree().currentItem();
    if (!current || !RowSelected(RowOf(current)))
        return nullptr;
    return &RowOf(current).Item();
}

bool ListView::RowSelected(const ListRow& row) const
{
    const QTreeWidget& tree = Tree();
    const int position = tree.indexOfTopLevelItem(const_cast<ListRow*>(&row));
    return position >= 0 && tree.selectionModel()->rowIntersectsSelection(position, {});
}

void ListView::SetSorted(bool sorted)
{
    sorted_ = sorted;
    Resort();
}

void ListView::SetSortKey(std::int16_t sortKey)
{
    if (sortKey < 0)
        RaiseError(error_number::InvalidPropertyValue);
    sortKey_ = sortKey;
    Resort();
}

void ListView::SetSortOrder(std::int16_t sortOrder)
{
    if (sortOrder != list_sort_order::Ascending && sortOrder != list_sort_order::Descending)
        RaiseError(error_number::InvalidPropertyValue);
    sortOrder_ = sortOrder;
    Resort();
}

void ListView::SetView(std::int16_t view)
{
    if (view != list_view_mode::Report)
        RaiseError(error_number::InvalidPropertyValue);
}

void ListView::SetLabelEdit(std::int16_t labelEdit)
{
    if (labelEdit != label_edit_mode::Manual)
        RaiseError(error_number::InvalidPropertyValue);
}

void ListView::SetCheckboxes(bool checkboxes)
{
    checkboxes_ = checkboxes;
    RawTree().viewport()->update();
}

void ListView::SetFullRowSelect(bool fullRowSelect)
{
    fullRowSelect_ = fullRowSelect;
    RawTree().setSelectionBehavior(fullRowSelect ? QAbstractItemView::SelectRows
                                                 : QAbstractItemView::SelectItems);
    RawTree().setAllColumnsShowFocus(fullRowSelect);
    RawTree().viewport()->update();
}

void ListView::SetHideColumnHeaders(bool hide)
{
    // Showing the header of a list that is not shown yet would polish it ahead of the list.
    if (hide == hideColumnHeaders_)
        return;
    hideColumnHeaders_ = hide;
    RawTree().setHeaderHidden(hide);
}

void ListView::SetHideSelection(bool hide)
{
    hideSelection_ = hide;
    ApplyHideSelection();
}

void ListView::ApplyHideSelection()
{
    static_cast<SelectionDelegate*>(RawTree().itemDelegate())->SetHideSelection(hideSelection_);
    RawTree().viewport()->update();
}

int ListView::SortOrderOf(const QString& a, const QString& b) const
{
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    return sortOrder_ == list_sort_order::Descending ? -order : order;
}

bool ListView::SortsBefore(const QString& a, const QString& b) const
{
    return SortOrderOf(a, b) < 0;
}

int ListView::SortedPosition(const QString& text) const
{
    const QTreeWidget& tree = RawTree();
    int first = 0;
    int last = tree.topLevelItemCount();
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (SortsBefore(text, tree.topLevelItem(middle)->text(sortKey_)))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}

void ListView::Reposition(ListItem& item)
{
    if (!sorted_)
        return;
    ListRow& row = item.Row();
    QTreeWidget& tree = RawTree();
    const bool current = tree.currentItem() == &row;
    const bool selected = RowSelected(row);
    tree.takeTopLevelItem(tree.indexOfTopLevelItem(&row));
    tree.insertTopLevelItem(SortedPosition(item.texts_.value(sortKey_)), &row);
    if (current)
        tree.setCurrentItem(&row, 0, QItemSelectionModel::NoUpdate);
    row.setSelected(selected);
}

void ListView::Resort()
{
    if (sorted_)
        Tree().sortItems(sortKey_, sortOrder_ == list_sort_order::Descending ? Qt::DescendingOrder
                                                                             : Qt::AscendingOrder);
}

void ListView::NoteTickChanged(ListItem& item) noexcept
{
    // The handler's own correction of the tick it is being told about.
    if (std::find(raising_.begin(), raising_.end(), item.serial_) != raising_.end())
        return;
    raising_.push_back(item.serial_);
    ItemCheck.Raise(item);
    raising_.pop_back();
}

} // namespace ct380
