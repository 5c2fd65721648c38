// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/fit_layout.h"

#include "kit/column_header.h"
#include "kit/column_headers.h"
#include "kit/form.h"
#include "kit/list_view.h"
#include "kit/picture_box.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace ct380 {
namespace {

// The dialog font the forms were drawn for: its average character at 96 dpi, 15 twips a pixel.
constexpr double kDesignCharWidth = 6.0;
constexpr double kDesignCharHeight = 13.0;
constexpr double kTwipsPerDesignPixel = 15.0;
// QLineEdit keeps this much room between its frame and its text on either side.
constexpr int kLineEditMargin = 2;
// Between a combo's picture and its text.
constexpr int kIconSpacing = 4;

QSize Max(QSize a, QSize b)
{
    return a.expandedTo(b);
}

// What a text needs beside the room the style leaves it in a box of `size`.
QSize Chrome(QSize size, const QRect& room)
{
    return {std::max(0, size.width() - room.width()), std::max(0, size.height() - room.height())};
}

QSize LabelNeed(const QLabel& label, QSize size)
{
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return size;
    const QFontMetrics metrics(label.font());
    const int margin = label.margin();
    const QSize chrome = label.size() - label.contentsRect().size() + QSize(2 * margin, 2 * margin);
    if (label.wordWrap()) {
        const int width = std::max(1, size.width() - chrome.width());
        const QRect text = metrics.boundingRect(
            QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::TextShowMnemonic, label.text());
        return Max(size, text.size() + chrome);
    }
    return Max(size, metrics.size(Qt::TextShowMnemonic, label.text()) + chrome);
}

QSize LineEditNeed(const QLineEdit& edit, QSize size)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = QRect(QPoint(), size);
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect room = edit.style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                           .marginsRemoved(edit.textMargins())
                           .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
    const QFontMetrics metrics(edit.font());
    const QSize text(metrics.horizontalAdvance(edit.displayText()) + 1, metrics.height());
    return Max(size, text + Chrome(size, room));
}

// As wide as the widest entry with its picture, since any of them can be the one shown.
QSize ComboNeed(const QComboBox& combo, QSize size)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = QRect(QPoint(), size);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.iconSize = combo.iconSize();
    QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, &combo);
    if (combo.isEditable())
        room.adjust(kLineEditMargin, 0, -kLineEditMargin, 0);
    const QFontMetrics metrics(combo.font());
    QSize widest(metrics.horizontalAdvance(combo.currentText()) + 1, metrics.height());
    for (int i = 0; i < combo.count(); ++i) {
        const bool picture = !combo.itemIcon(i).isNull();
        const QSize iconSize = picture ? combo.iconSize() : QSize();
        const int width = metrics.horizontalAdvance(combo.itemText(i)) + 1 +
                          (picture ? iconSize.width() + kIconSpacing : 0);
        widest = widest.expandedTo({width, std::max(metrics.height(), iconSize.height())});
    }
    return Max(size, widest + Chrome(size, room));
}

QSize ButtonNeed(const QAbstractButton& button, QStyle::SubElement contents, QSize size)
{
    if (button.text().isEmpty())
        return size;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(), size);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    const QSize text = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text());
    return Max(size, text + Chrome(size, room));
}

QSize GroupBoxNeed(const QGroupBox& group, QSize size)
{
    if (group.title().isEmpty())
        return size;
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.rect = QRect(QPoint(), size);
    option.text = group.title();
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &group);
    // The caption keeps the room it has at its start at its end too.
    const int start = group.layoutDirection() == Qt::RightToLeft ? size.width() - 1 - label.right()
                                                                 : label.left();
    return Max(size, {label.width() + 2 * std::max(0, start), label.bottom() + 1});
}

// A list's header sections are at least as wide as their captions, and the list as wide as
// its sections.
QSize ListViewNeed(ListView& list, DialogUnits units, QSize size)
{
    auto* view = qobject_cast<QTreeView*>(&list.Widget());
    if (!view)
        return size;
    QTreeView& tree = *view;
    QHeaderView& header = *tree.header();
    const QFontMetrics metrics(header.font());
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    int total = 0;
    for (std::int32_t i = 1; i <= list.ColumnHeaders().Count(); ++i) {
        ColumnHeader& column = list.ColumnHeaders().Item(i);
        const int design = static_cast<int>(std::lround(column.Width() * units.across));
        const int caption = metrics.horizontalAdvance(column.Text()) + 2 * margin;
        const int width = std::max(design, caption);
        if (header.sectionSize(column.Index() - 1) != width)
            header.resizeSection(column.Index() - 1, width);
        total += width;
    }
    const int frame = 2 * tree.frameWidth();
    const int scrollBar = tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
    return Max(size, {total + frame + scrollBar, size.height()});
}

QSize TextNeed(Control& control, DialogUnits units, QSize size)
{
    QWidget& widget = control.Widget();
    if (auto* list = dynamic_cast<ListView*>(&control))
        return ListViewNeed(*list, units, size);
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return LabelNeed(*label, size);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        return LineEditNeed(*edit, size);
    if (auto* combo = qobject_cast<QComboBox*>(&widget))
        return ComboNeed(*combo, size);
    if (auto* button = qobject_cast<QPushButton*>(&widget))
        return ButtonNeed(*button, QStyle::SE_PushButtonContents, size);
    if (auto* check = qobject_cast<QCheckBox*>(&widget))
        return ButtonNeed(*check, QStyle::SE_CheckBoxContents, size);
    if (auto* option = qobject_cast<QRadioButton*>(&widget))
        return ButtonNeed(*option, QStyle::SE_RadioButtonContents, size);
    if (auto* group = qobject_cast<QGroupBox*>(&widget))
        return GroupBoxNeed(*group, size);
    if (auto* bar = widget.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        bar && bar->count() > 0)
        return Max(size, {bar->sizeHint().width(), size.height()});
    return size;
}

// One control as the fitting sees it.
struct Item {
    Control* control = nullptr;
    QRectF design;             // twips, in its container
    bool parked = false;       // wholly outside its container: not shown
    bool pushes = false;       // shown: moves its neighbours and sizes its container
    bool docked = false;       // along the bottom of its container, as wide as it
    Item* over = nullptr;      // the sibling it lies wholly over, if any
    std::vector<Item*> inside; // the siblings that lie wholly over it
    QRect mapped;              // pixels, relative to the origin of what it is arranged in
    QSize need;
    QRect placed;
};

class Fitter {
public:
    Fitter(Form& form, DialogUnits units) : form_(form), units_(units)
    {
        for (Control& control : form.Controls())
            children_[control.Container()].push_back(&control);
    }

    QSize Run()
    {
        const QSize size = Fit(nullptr, {form_.Width(), form_.Height()});
        Commit(nullptr, size);
        for (Control& control : form_.Controls()) {
            if (control.ChildArea() && items_.count(&control))
                Commit(&control, control.Widget().size());
        }
        return size;
    }

private:
    QRect Map(const QRectF& design, QPointF origin) const
    {
        const auto x = [&](double twips) {
            return static_cast<int>(std::lround((twips - origin.x()) * units_.across));
        };
        const auto y = [&](double twips) {
            return static_cast<int>(std::lround((twips - origin.y()) * units_.down));
        };
        const int left = x(design.left());
        const int top = y(design.top());
        return {left, top, std::max(0, x(design.right()) - left),
                std::max(0, y(design.bottom()) - top)};
    }

    // Arranges the controls of a container (the form when null) whose own design size is
    // `design`; gives the pixel size it needs to hold them.
    QSize Fit(Control* container, QSizeF design)
    {
        std::vector<Item>& items = items_[container];
        const auto found = children_.find(container);
        if (found == children_.end())
            return Map({{0, 0}, design}, {}).size();
        items.resize(found->second.size());
        const QRectF area({0, 0}, design);
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            item.control = found->second[i];
            Control& control = *item.control;
            item.design = {control.Left(), control.Top(), control.Width(), control.Height()};
            const auto* box = dynamic_cast<const PictureBox*>(&control);
            item.docked = box && box->Align() == picture_align::Bottom;
            if (item.docked)
                item.design = {0, design.height() - item.design.height(), design.width(),
                               item.design.height()};
            item.parked = !item.design.intersects(area);
            item.pushes = !item.parked && control.Visible();
        }
        FindWhatLiesOver(items);
        std::vector<Item*> top;
        for (Item& item : items) {
            if (item.parked)
                Park(item);
            else if (!item.over)
                top.push_back(&item);
        }
        const QRect mapped = Map(area, {});
        return Arrange(top, {0, 0}, mapped.size());
    }

    // Pages lie wholly over a tab strip: they move with it, and it grows to hold them.
    static void FindWhatLiesOver(std::vector<Item>& items)
    {
        for (Item& item : items) {
            if (item.parked)
                continue;
            for (Item& other : items) {
                if (&other == &item || !other.pushes || other.docked ||
                    !other.design.contains(item.design))
                    continue;
                // Of two in the same place, the one made first holds the other.
                if (other.design == item.design && &other > &item)
                    continue;
                const auto area = [](const QRectF& r) { return r.width() * r.height(); };
                if (!item.over || area(other.design) < area(item.over->design))
                    item.over = &other;
            }
            if (item.over)
                item.over->inside.push_back(&item);
        }
    }

    // A control out of sight keeps its design size and what it holds is left as it is: moving
    // it into sight asks for a fit again, which measures it then.
    void Park(Item& item)
    {
        item.mapped = Map(item.design, {0, 0});
        item.need = item.mapped.size();
        item.placed = item.mapped;
    }

    // The item's size: its design mapped, grown to its text and to what it holds.
    void Measure(Item& item, QPointF origin)
    {
        item.mapped = Map(item.design, origin);
        Control& control = *item.control;
        QSize need = TextNeed(control, units_, item.mapped.size());
        if (control.ChildArea())
            need = Max(need, Fit(&control, item.design.size()));
        if (!item.inside.empty())
            need = Max(need, Arrange(item.inside, item.design.topLeft(), item.mapped.size()));
        item.need = need;
        item.placed = {item.mapped.topLeft(), need};
    }

    // Places a group of siblings relative to `origin` (twips) in a room of `room` pixels, and
    // gives the size the room needs: what lies right of or below a control that grew moves
    // along by as much, and so does what stands in the same column or row as what moved.
    QSize Arrange(std::vector<Item*>& group, QPointF origin, QSize room)
    {
        int mappedRight = 0;
        int mappedBottom = 0;
        // A docked box is as wide as the room whatever it holds: it sets no margin across.
        int docked = 0;
        for (Item* item : group) {
            Measure(*item, origin);
            if (item->pushes) {
                if (!item->docked)
                    mappedRight = std::max(mappedRight, item->mapped.right() + 1);
                mappedBottom = std::max(mappedBottom, item->mapped.bottom() + 1);
            }
        }
        Shift(group, true);
        Shift(group, false);
        int right = 0;
        int bottom = 0;
        for (Item* item : group) {
            if (item->pushes) {
                if (item->docked)
                    docked = std::max(docked, item->need.width());
                else
                    right = std::max(right, item->placed.right() + 1);
                bottom = std::max(bottom, item->placed.bottom() + 1);
            }
            for (Item* held : item->inside)
                Translate(*held, item->placed.topLeft());
        }
        // The room keeps the margins it had around its controls.
        return Max(room, {std::max(docked, right + std::max(0, room.width() - mappedRight)),
                          bottom + std::max(0, room.height() - mappedBottom)});
    }

    static void Translate(Item& item, QPoint by)
    {
        item.placed.translate(by);
        for (Item* held : item.inside)
            Translate(*held, by);
    }

    static void Shift(std::vector<Item*>& group, bool across)
    {
        const auto start = [&](const QRect& r) { return across ? r.left() : r.top(); };
        const auto end = [&](const QRect& r) { return across ? r.right() + 1 : r.bottom() + 1; };
        // The other axis: across, rows are compared as designed; down, columns as placed.
        const auto sideBySide = [&](const Item& a, const Item& b) {
            const QRect& ra = across ? a.mapped : a.placed;
            const QRect& rb = across ? b.mapped : b.placed;
            return across ? (ra.top() < rb.bottom() + 1 && rb.top() < ra.bottom() + 1)
                          : (ra.left() < rb.right() + 1 && rb.left() < ra.right() + 1);
        };
        const auto grown = [&](const Item& item) {
            return across ? item.need.width() - item.mapped.width()
                          : item.need.height() - item.mapped.height();
        };
        std::vector<Item*> order(group);
        std::stable_sort(order.begin(), order.end(), [&](const Item* a, const Item* b) {
            return start(a->mapped) < start(b->mapped);
        });
        std::map<const Item*, int> shift;
        for (std::size_t i = 0; i < order.size();) {
            std::size_t j = i;
            int by = 0;
            // Controls that start at one place move together, so columns stay aligned.
            for (; j < order.size() && start(order[j]->mapped) == start(order[i]->mapped); ++j) {
                for (std::size_t k = 0; k < i; ++k) {
                    const Item& before = *order[k];
                    if (!before.pushes || !sideBySide(before, *order[j]))
                        continue;
                    // Down, a control that the one above runs into (by a pixel or two of the
                    // design) moves clear of it too.
                    const int into = end(before.mapped) - start(order[j]->mapped);
                    if (into <= 0 || !across)
                        by = std::max(by, shift[&before] + grown(before) + std::max(0, into));
                }
            }
            for (std::size_t k = i; k < j; ++k)
                shift[order[k]] = by;
            i = j;
        }
        for (Item* item : group) {
            if (across)
                item->placed.moveLeft(item->mapped.left() + shift[item]);
            else
                item->placed.moveTop(item->mapped.top() + shift[item]);
        }
    }

    // Gives the widgets of a container their places once its own size is known.
    void Commit(Control* container, QSize size)
    {
        const QWidget* area = container ? container->ChildArea() : &form_.Widget();
        const bool mirrored = area->layoutDirection() == Qt::RightToLeft;
        for (Item& item : items_[container]) {
            QRect placed = item.placed;
            if (item.docked)
                placed = {0, size.height() - item.need.height(), size.width(), item.need.height()};
            if (mirrored && !item.parked)
                placed.moveLeft(size.width() - placed.right() - 1);
            if (item.control->Widget().geometry() != placed)
                item.control->Widget().setGeometry(placed);
        }
    }

    Form& form_;
    DialogUnits units_;
    std::map<const Control*, std::vector<Control*>> children_;
    std::map<const Control*, std::vector<Item>> items_;
};

} // namespace

DialogUnits DialogUnitsOf(const QFont& font)
{
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(letters) / letters.size();
    return {width / (kDesignCharWidth * kTwipsPerDesignPixel),
            metrics.height() / (kDesignCharHeight * kTwipsPerDesignPixel)};
}

QSize FitLayout(Form& form)
{
    return Fitter(form, DialogUnitsOf(form.Widget().font())).Run();
}

} // namespace ct380
