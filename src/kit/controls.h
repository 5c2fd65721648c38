// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace ct380 {

// The controls of one form in the order they were created, those inside frames and picture
// boxes included. The collection owns them.
class Controls final {
    using Storage = std::vector<std::unique_ptr<Control>>;

public:
    class Iterator final {
    public:
        explicit Iterator(Storage::const_iterator at) : at_(at) {}
        Control& operator*() const { return **at_; }
        Control* operator->() const { return at_->get(); }
        Iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        Storage::const_iterator at_;
    };

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(items_.size()); }
    // By position from 0; error 9 outside.
    Control& Item(std::int32_t position) const;
    // By name (case does not matter) and array index; error 730 when there is none.
    Control& Item(const QString& name, std::int16_t index = -1) const;
    Control* Find(const QString& name, std::int16_t index = -1) const noexcept;
    // Any control of that name, in an array or not.
    bool HasName(const QString& name) const noexcept;

    Iterator begin() const { return Iterator(items_.begin()); }
    Iterator end() const { return Iterator(items_.end()); }

private:
    friend class Form;

    void Append(std::unique_ptr<Control> control);
    Storage TakeAll() noexcept;
    // Every control of that name (an array's elements, or the one control), null for none.
    const std::vector<Control*>* Named(const QString& name) const noexcept;

    // Lower-case name to the controls of that name, in creation order: forms look controls up
    // by name all the time, and a form holds hundreds of them.
    QHash<QString, std::vector<Control*>> byName_;
    Storage items_;
};

} // namespace ct380
