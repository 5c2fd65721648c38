// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/tab_strip.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace ct380 {
namespace {

// The strip's widget: the tab row on top of the panel the pages are placed over. The tab row
// takes the focus for the whole strip.
class StripWidget final : public QWidget {
public:
    explicit StripWidget(QWidget* parent)
        : QWidget(parent), bar_(new QTabBar(this)), panel_(new QFrame(this))
    {
        bar_->setDrawBase(false);
        bar_->setExpanding(false);
        panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        panel_->lower();
        setFocusPolicy(Qt::StrongFocus);
        setFocusProxy(bar_);
    }

    QTabBar& Bar() const noexcept { return *bar_; }

    // The tab row is as tall as its tabs want; the panel starts just under it.
    void Arrange()
    {
        // An empty strip gives the row no height and the panel the whole area. With a row of 24 in
        // a widget 200 high, the panel starts at 24 and is 176 high; max stops the height going
        // negative.
        const int barHeight = bar_->count() > 0 ? bar_->sizeHint().height() : 0;
        bar_->setGeometry(0, 0, width(), barHeight);
        panel_->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Arrange();
    }

private:
    QTabBar* bar_;
    QFrame* panel_;
};

StripWidget& StripOf(QWidget& widget)
{
    return static_cast<StripWidget&>(widget);
}

// Keys that step through the tabs from anywhere in the strip's window, as in Qt's own tabbed
// dialogs. X11 reports Ctrl+Shift+Tab as Backtab.
QShortcut& AddTabKeys(QWidget& strip, std::initializer_list<QKeyCombination> keys)
{
    auto* shortcut = new QShortcut(&strip);
    QList<QKeySequence> sequences;
    for (const QKeyCombination key : keys)
        sequences.push_back(QKeySequence(key));
    shortcut->setKeys(sequences);
    shortcut->setContext(Qt::WindowShortcut);
    return *shortcut;
}

} // namespace

Tab::Tab(TabStrip& strip, QString key, QString caption)
    : strip_(strip), key_(std::move(key)), caption_(std::move(caption))
{}

std::int32_t Tab::Index() const
{
    return strip_.Tabs().IndexOf(*this);
}

void Tab::SetCaption(const QString& caption)
{
    caption_ = caption;
    strip_.Bar().setTabText(Index() - 1, caption_);
    strip_.Arrange();
}

bool Tab::Selected() const
{
    return strip_.Bar().currentIndex() == Index() - 1;
}

void Tab::SetSelected(bool selected)
{
    if (selected)
        strip_.SetSelectedItem(*this);
}

Tab& Tabs::Add(std::int32_t index, const QString& key, const QString& caption)
{
    if (index < 1 || index > Count() + 1)
        RaiseError(error_number::IndexOutOfBounds);
    if (!key.isEmpty() && PositionOf(key) >= 0)
        RaiseError(error_number::KeyNotUnique);
    // Both checks come before any change, so a refused call leaves list and row as they were. With
    // three tabs, index 2 becomes position 1, and the old second and third tabs become 3 and 4.
    const auto position = static_cast<std::size_t>(index - 1);
    auto tab = std::make_unique<Tab>(strip_, key, caption);
    // The vector holds pointers, so this reference stays valid through later inserts, until the
    // tab itself is removed.
    Tab& added = *tab;
    tabs_.insert(tabs_.begin() + static_cast<std::ptrdiff_t>(position), std::move(tab));
    // Asked of the row before insertTab, because tabs_ already holds the new tab.
    const bool wasEmpty = strip_.Bar().count() == 0;
    strip_.quiet_ = true;
    strip_.Bar().insertTab(static_cast<int>(position), caption);
    strip_.quiet_ = false;
    strip_.Arrange();
    if (wasEmpty)
        strip_.SelectQuietly(0);
    return added;
}

Tab& Tabs::Item(std::int32_t index) const
{
    if (index < 1 || index > Count())
        RaiseError(error_number::IndexOutOfBounds);
    return *tabs_[static_cast<std::size_t>(index - 1)];
}

Tab& Tabs::Item(const QString& key) const
{
    const std::int32_t position = PositionOf(key);
    if (position < 0)
        RaiseError(error_number::ElementNotFound);
    return *tabs_[static_cast<std::size_t>(position)];
}

void Tabs::Remove(std::int32_t index)
{
    if (index < 1 || index > Count())
        RaiseError(error_number::IndexOutOfBounds);
    strip_.quiet_ = true;
    strip_.Bar().removeTab(index - 1);
    strip_.quiet_ = false;
    strip_.Arrange();
    tabs_.erase(tabs_.begin() + (index - 1));
}

void Tabs::Remove(const QString& key)
{
    // The key is resolved to an index first, so it may be the Key() reference of the very tab
    // being removed.
    Remove(Item(key).Index());
}

void Tabs::Clear()
{
    strip_.quiet_ = true;
    while (strip_.Bar().count() > 0)
        strip_.Bar().removeTab(0);
    strip_.quiet_ = false;
    strip_.Arrange();
    tabs_.clear();
}

std::int32_t Tabs::PositionOf(const QString& key) const
{
    const auto at = std::find_if(tabs_.begin(), tabs_.end(),
                                 [&](const auto& tab) { return tab->Key() == key; });
    return at == tabs_.end() ? -1 : static_cast<std::int32_t>(at - tabs_.begin());
}

std::int32_t Tabs::IndexOf(const Tab& tab) const
{
    // Compares addresses, as several tabs may have an empty key. The tab must be in the list;
    // otherwise the result would be Count + 1.
    const auto at = std::find_if(tabs_.begin(), tabs_.end(),
                                 [&](const auto& held) { return held.get() == &tab; });
    return static_cast<std::int32_t>(at - tabs_.begin()) + 1;
}

TabStrip::TabStrip(const ControlSite& site)
    : Control(site, new StripWidget(site.parent),
              {.hasFont = true, .hasTabStop = true, .hasHelpContextId = true}),
      bar_(&StripOf(Widget()).Bar()), tabs_(*this)
{
    bar_->setObjectName(Name() + QStringLiteral("_tabs"));
    QObject::connect(bar_, &QTabBar::currentChanged, Context(), [this] {
        if (quiet_)
            return;
        const bool byUser = !byCode_;
        const QPointer<QWidget> before = QApplication::focusWidget();
        Click.Raise();
        if (byUser)
            PlaceFocusAfterSwitch(before);
    });
    QShortcut& next = AddTabKeys(Widget(), {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown});
    QShortcut& previous =
        AddTabKeys(Widget(), {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
                              Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp});
    QObject::connect(&next, &QShortcut::activated, Context(), [this] { Step(1); });
    QObject::connect(&previous, &QShortcut::activated, Context(), [this] { Step(-1); });
}

// Round the strip, as the user asks for the next or previous tab.
void TabStrip::Step(int by)
{
    const int count = bar_->count();
    if (count < 2 || !bar_->isEnabled())
        return;
    int position = bar_->currentIndex();
    for (int tried = 0; tried < count; ++tried) {
        position = (position + by + count) % count;
        if (bar_->isTabEnabled(position)) {
            bar_->setCurrentIndex(position);
            return;
        }
    }
}

// A page switch hides the field that had the focus, and Qt hands it to the next control in
// the chain, on another page or often the default button, so that Enter at once applies the
// dialog. The strip takes it instead, where the user's next key still means the tabs; so it
// does when the focus was or is on a button.
void TabStrip::PlaceFocusAfterSwitch(const QWidget* before)
{
    const QWidget* focused = QApplication::focusWidget();
    if (focused == bar_ || !bar_->isVisible())
        return;
    const bool hidden = before == nullptr || !before->isVisible();
    const auto button = [](const QWidget* widget) {
        return qobject_cast<const QPushButton*>(widget) != nullptr;
    };
    if (hidden || focused == nullptr || button(before) || button(focused))
        bar_->setFocus(Qt::TabFocusReason);
}

TabStrip::~TabStrip() = default;

Tab& TabStrip::SelectedItem() const
{
    const int current = bar_->currentIndex();
    if (current < 0 || current >= tabs_.Count())
        RaiseError(error_number::ObjectVariableNotSet);
    return tabs_.Item(current + 1);
}

void TabStrip::SetSelectedItem(Tab& tab)
{
    if (&tab.strip_ != this)
        RaiseError(error_number::InvalidPropertyValue);
    const int position = tab.Index() - 1;
    if (position == bar_->currentIndex()) {
        Click.Raise();
        return;
    }
    // currentChanged raises Click.
    byCode_ = true;
    bar_->setCurrentIndex(position);
    byCode_ = false;
}

void TabStrip::Arrange()
{
    StripOf(Widget()).Arrange();
}

void TabStrip::SelectQuietly(int position)
{
    // The flag is cleared at the end, not put back to its old value, so a caller's own quiet
    // section must be over before this runs, as it is in Add.
    quiet_ = true;
    bar_->setCurrentIndex(position);
    quiet_ = false;
}

} // namespace ct380
