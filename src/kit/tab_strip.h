// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QTabBar;

namespace ct380 {

class TabStrip;

// One tab of a tab strip. Its caption keeps the "&" of its access key.
class Tab final {
public:
    Tab(TabStrip& strip, QString key, QString caption);
    Tab(const Tab&) = delete;
    Tab& operator=(const Tab&) = delete;

    // From 1, as the tab stands now.
    std::int32_t Index() const;
    const QString& Key() const noexcept { return key_; }
    const QString& Caption() const noexcept { return caption_; }
    void SetCaption(const QString& caption);
    bool Selected() const;
    // Selecting a tab by code raises the strip's Click, as a click on it does.
    void SetSelected(bool selected);

private:
    friend class TabStrip;

    TabStrip& strip_;
    QString key_;
    QString caption_;
};

// The tabs of a strip in the order it shows them, indexed from 1.
class Tabs final {
public:
    explicit Tabs(TabStrip& strip) : strip_(strip) {}
    Tabs(const Tabs&) = delete;
    Tabs& operator=(const Tabs&) = delete;

    // At index (1 to Count + 1; outside is error 35600). A key already used is error 35602;
    // an empty key is none. The first tab of an empty strip becomes the selected one without
    // a Click.
    Tab& Add(std::int32_t index, const QString& key, const QString& caption);
    // Error 35600 outside 1 to Count; keys are told apart by case, error 35601 for none.
    Tab& Item(std::int32_t index) const;
    Tab& Item(const QString& key) const;
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(tabs_.size()); }
    // Removing the selected tab selects a neighbour without a Click.
    void Remove(std::int32_t index);
    void Remove(const QString& key);
    void Clear();

private:
    friend class Tab;

    std::int32_t PositionOf(const QString& key) const;
    std::int32_t IndexOf(const Tab& tab) const;

    TabStrip& strip_;
    std::vector<std::unique_ptr<Tab>> tabs_;
};

// A row of tabs over a framed panel (QTabBar). The strip holds no controls: a form places
// its pages on top of the panel and shows the one the selected tab stands for. Click is
// raised when the user selects a tab, or code does through SelectedItem or a tab's Selected.
// Ctrl+Tab and Ctrl+PageDown select the next tab from anywhere in the window, Ctrl+Shift+Tab
// and Ctrl+PageUp the previous one, round the strip. After the user switches tabs the focus
// is on the strip whenever the switch hid the control that had it, or left it on a button.
class TabStrip final : public Control {
public:
    explicit TabStrip(const ControlSite& site);
    ~TabStrip() override;

    ct380::Tabs& Tabs() noexcept { return tabs_; }
    const ct380::Tabs& Tabs() const noexcept { return tabs_; }
    // The selected tab; error 91 when the strip has none.
    Tab& SelectedItem() const;
    // A tab of this strip, else error 380.
    void SetSelectedItem(Tab& tab);

private:
    friend class Tab;
    friend class ct380::Tabs;

    QTabBar& Bar() const noexcept { return *bar_; }
    void SelectQuietly(int position);
    void Arrange();
    void Step(int by);
    void PlaceFocusAfterSwitch(const QWidget* before);

    QTabBar* bar_;
    ct380::Tabs tabs_;
    bool quiet_ = false;
    bool byCode_ = false;
};

} // namespace ct380
