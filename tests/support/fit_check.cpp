// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#include "support/fit_check.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTreeView>

namespace ct380::testing {
namespace {

// QLineEdit keeps this much room between its frame and its text on either side.
constexpr int kLineEditMargin = 2;
// Between a combo's picture and its text.
constexpr int kIconSpacing = 4;

// Builds a dotted path from the outermost named ancestor down to the widget: an edit "name" on a
// page "general" of a window "options" becomes options.general.name. Unnamed widgets and Qt's own
// qt_ parts are left out, and with no name at all the widget's class name is used.
QString Named(const QWidget& widget)
{
    QStringList names;
    for (const QWidget* at = &widget; at; at = at->parentWidget()) {
        if (!at->objectName().isEmpty() && !at->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(at->objectName());
        // The window's own name still belongs to the path, but a dialog's parent window does not.
        if (at->isWindow())
            break;
    }
    return names.isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                           : names.join(QLatin1Char('.'));
}

// A kit control, not one of the parts Qt builds inside a widget.
bool IsControl(const QWidget& widget)
{
    return !widget.objectName().isEmpty() && !widget.objectName().startsWith(QLatin1String("qt_"));
}

QString Size(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Walks one window's widget tree from window_ down and gathers the faults in problems_ through
// Report. Run does not empty problems_ first, so a Checker serves for one run; a second would list
// the same faults twice.
class Checker {
public:
    explicit Checker(QWidget& window) : window_(window) {}

    QStringList Run()
    {
        Visit(window_);
        return problems_;
    }

private:
    void Report(const QWidget& widget, const QString& what)
    {
        problems_ << QStringLiteral("%1: %2").arg(Named(widget), what);
    }

    // Text that needs `need` in a room of `room`.
    void CheckRoom(const QWidget& widget, const QString& text, QSize need, QSize room)
    {
        // Text that fills its room exactly still fits; one pixel more in either direction is a
        // fault.
        if (need.width() > room.width() || need.height() > room.height())
            Report(widget,
                   QStringLiteral("\"%1\" needs %2, has %3").arg(text, Size(need), Size(room)));
    }

    // Checks the widget's own text, then each shown child with its subtree, and last the children
    // against one another. A child's geometry is in its parent's coordinates, so it can be
    // compared with widget.rect() directly.
    void Visit(QWidget& widget)
    {
        CheckText(widget);
        QList<QWidget*> shown;
        for (QObject* child : widget.children()) {
            auto* sub = qobject_cast<QWidget*>(child);
            // Child windows such as dialogs are not part of this window's picture. isVisibleTo
            // asks whether the child would show if window_ did, so a window not yet on screen can
            // be checked too, while the pages behind the current tab drop out.
            if (!sub || sub->isWindow() || !sub->isVisibleTo(&window_))
                continue;
            // Parked outside its parent: not shown to anyone.
            if (!sub->geometry().intersects(widget.rect()))
                continue;
            // In a parent 100 wide, a child at x 90 and 20 wide covers columns 90 to 109 and is
            // reported; at x 100 it would have been skipped above as parked.
            if (IsControl(*sub) && !widget.rect().contains(sub->geometry()))
                Report(*sub, QStringLiteral("sticks out of its parent (%1 in %2)")
                                 .arg(Rect(sub->geometry()), Size(widget.size())));
            // Unnamed and qt_ widgets are not held against their siblings, but they are still
            // visited, so the named controls inside them get checked.
            if (IsControl(*sub))
                shown << sub;
            // A combo's own edit field is measured as the combo's.
            if (!qobject_cast<QComboBox*>(sub) || !qobject_cast<QComboBox*>(&widget))
                Visit(*sub);
        }
        CheckOverlaps(shown);
    }

    static QString Rect(const QRect& rect)
    {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
    }

    // Siblings may lie wholly over one another (pages over a tab strip), never partly.
    void CheckOverlaps(const QList<QWidget*>& shown)
    {
        // Taking each pair once, with j above i, gives one line per overlap, filed under the child
        // that comes first in children().
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                const QRect a = shown[i]->geometry();
                const QRect b = shown[j]->geometry();
                // Boxes 50 wide at x 0 and x 40 on the same row share ten columns and neither
                // holds the other, so they are reported. At x 0 and x 50 they only touch, which
                // does not intersect.
                if (a.intersects(b) && !a.contains(b) && !b.contains(a))
                    Report(*shown[i], QStringLiteral("overlaps %1 (%2 and %3)")
                                          .arg(Named(*shown[j]), Rect(a), Rect(b)));
            }
        }
    }

    void CheckText(QWidget& widget)
    {
        // None of these classes derives from another, so the order of the tests does not matter. A
        // widget of some other type has no text check, but Visit still checks its place and its
        // children. The header of a tree view arrives here as a child of the view.
        if (auto* label = qobject_cast<QLabel*>(&widget))
            CheckLabel(*label);
        else if (auto* edit = qobject_cast<QLineEdit*>(&widget))
            CheckLineEdit(*edit);
        else if (auto* combo = qobject_cast<QComboBox*>(&widget))
            CheckCombo(*combo);
        else if (auto* button = qobject_cast<QPushButton*>(&widget))
            CheckButton(*button, QStyle::SE_PushButtonContents);
        else if (auto* check = qobject_cast<QCheckBox*>(&widget))
            CheckButton(*check, QStyle::SE_CheckBoxContents);
        else if (auto* option = qobject_cast<QRadioButton*>(&widget))
            CheckButton(*option, QStyle::SE_RadioButtonContents);
        else if (auto* group = qobject_cast<QGroupBox*>(&widget))
            CheckGroupBox(*group);
        else if (auto* bar = qobject_cast<QTabBar*>(&widget))
            CheckTabBar(*bar);
        else if (auto* header = qobject_cast<QHeaderView*>(&widget))
            CheckHeader(*header);
        else if (auto* menu = qobject_cast<QMenu*>(&widget))
            CheckMenu(*menu);
    }

    void CheckLabel(const QLabel& label)
    {
        // A label that shows a picture has no text either and ends here.
        if (label.text().isEmpty())
            return;
        const QFontMetrics metrics(label.font());
        const int margin = label.margin();
        // contentsRect does not take off the label's margin, so that is done by hand.
        const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags = Qt::TextShowMnemonic | (label.wordWrap() ? Qt::TextWordWrap : 0);
        // The height is left practically open at 1 << 20 pixels. Wrapped text breaks at the room's
        // width and shows up as too tall; unwrapped text keeps its lines and shows up as too wide.
        // The & of a mnemonic is not measured as a character.
        const QSize need =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, label.text()).size();
        CheckRoom(label, label.text(), need, room.size());
    }

    void CheckLineEdit(const QLineEdit& edit)
    {
        QStyleOptionFrame option;
        option.initFrom(&edit);
        // initFrom fills in only what all widgets share, so the frame width has to be set here; an
        // edit without a frame must give 0 or its room would come out too small.
        option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                       &option, &edit)
                                           : 0;
        const QMargins margins = edit.textMargins();
        // The room shrinks in steps: the style's contents, less the edit's text margins, less
        // kLineEditMargin on both sides. Contents 100 wide with margins of 3 left and right leave
        // 94, then 90 for the text.
        const QRect area = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                               .marginsRemoved(margins)
                               .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
        const QFontMetrics metrics(edit.font());
        // displayText is what the edit draws, so a password field is measured by its mask
        // characters.
        const QString text = edit.displayText();
        CheckRoom(edit, text, {metrics.horizontalAdvance(text), metrics.height()}, area.size());
    }

    void CheckCombo(const QComboBox& combo)
    {
        // A combo's own initStyleOption is protected, so the fields that decide the edit area are
        // copied by hand. A missing one would let the style compute the area for a different kind
        // of combo.
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        option.iconSize = combo.iconSize();
        QRect area = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, &combo);
        // An editable combo draws its text in a QLineEdit, which keeps its own margin inside the
        // area.
        if (combo.isEditable())
            area.adjust(kLineEditMargin, 0, -kLineEditMargin, 0);
        const QFontMetrics metrics(combo.font());
        const auto need = [&](const QString& text, const QIcon& icon) {
            // A picture 16 wide and a text 80 wide need 16 + 4 + 80 = 100; without a picture the
            // spacing goes too.
            const int picture = icon.isNull() ? 0 : combo.iconSize().width() + kIconSpacing;
            return QSize(picture + metrics.horizontalAdvance(text),
                         std::max(metrics.height(), icon.isNull() ? 0 : combo.iconSize().height()));
        };
        // Every item can become the current text, and the list is never narrower than the box.
        CheckRoom(combo, combo.currentText(), need(combo.currentText(), {}), area.size());
        // The current text was measured without its picture; here the picture counts. In an area
        // 90 wide, a text of 80 passes above, but the same item with a picture 16 wide needs 100
        // and is reported. Only widths are compared here.
        for (int i = 0; i < combo.count(); ++i) {
            const QSize item = need(combo.itemText(i), combo.itemIcon(i));
            if (item.width() > area.width())
                Report(combo, QStringLiteral("item \"%1\" needs %2 wide, has %3")
                                  .arg(combo.itemText(i))
                                  .arg(item.width())
                                  .arg(area.width()));
        }
    }

    void CheckButton(QAbstractButton& button, QStyle::SubElement contents)
    {
        if (button.text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        // The style decides where the text may go: for a check box or radio button, contents names
        // the part beside the indicator, for a push button the part inside its frame.
        const QRect area = button.style()->subElementRect(contents, &option, &button);
        const QSize need = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text());
        CheckRoom(button, button.text(), need, area.size());
    }

    void CheckGroupBox(const QGroupBox& group)
    {
        if (group.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.textAlignment = group.alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // The style sizes this rectangle by the caption and places it by the alignment, so a
        // caption that is too long reaches past the group box.
        const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, &group);
        if (!group.rect().contains(label))
            Report(group, QStringLiteral("caption \"%1\" needs %2, the frame is %3")
                              .arg(group.title(), Rect(label), Size(group.size())));
    }

    void CheckTabBar(const QTabBar& bar)
    {
        const QFontMetrics metrics(bar.font());
        const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
        for (int i = 0; i < bar.count(); ++i) {
            const QRect tab = bar.tabRect(i);
            // A caption 60 wide with a padding of 24 needs a tab of 84.
            const int need = metrics.size(Qt::TextShowMnemonic, bar.tabText(i)).width() + padding;
            // Width alone is not enough: a tab scrolled out of the bar, or cut by its end, is
            // reported even when its caption would fit.
            if (tab.width() < need || !bar.rect().contains(tab))
                Report(bar, QStringLiteral("tab \"%1\" needs %2 wide, shows %3 in %4")
                                .arg(bar.tabText(i))
                                .arg(need)
                                .arg(Rect(tab), Size(bar.size())));
        }
    }

    void CheckHeader(const QHeaderView& header)
    {
        const QAbstractItemModel* model = header.model();
        if (!model || header.isHidden())
            return;
        const QFontMetrics metrics(header.font());
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int i = 0; i < header.count(); ++i) {
            // A hidden section has size 0 and would otherwise be reported as too narrow.
            if (header.isSectionHidden(i))
                continue;
            // i is a logical index, which headerData, isSectionHidden and sectionSize all expect,
            // so captions and widths still match after columns were moved. A caption 60 wide with
            // a margin of 4 needs 60 + 2 * 4 = 68.
            const QString text = model->headerData(i, header.orientation()).toString();
            const int need = metrics.horizontalAdvance(text) + 2 * margin;
            if (header.sectionSize(i) < need)
                Report(header, QStringLiteral("section \"%1\" needs %2 wide, has %3")
                                   .arg(text)
                                   .arg(need)
                                   .arg(header.sectionSize(i)));
        }
    }

    void CheckMenu(QMenu& menu)
    {
        // The size hint already allows for icons and shortcuts, so the entries need no measuring
        // one by one.
        const QSize need = menu.sizeHint();
        if (menu.width() < need.width())
            Report(menu,
                   QStringLiteral("needs %1 wide, has %2").arg(need.width()).arg(menu.width()));
    }

    QWidget& window_;
    QStringList problems_;
};

} // namespace

QStringList FitProblems(QWidget& window)
{
    return Checker(window).Run();
}

} // namespace ct380::testing
