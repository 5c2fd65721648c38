// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <cstdint>
#include <iterator>

namespace ct380 {

// An engine or host collection: counted, indexed from 1 and enumerable in order. Item outside
// 1..Count raises error 9, as indexing any collection of the object model does.
template <class T> class CT380_EXPORT Collection {
public:
    virtual ~Collection() = default;

    virtual std::int32_t Count() const = 0;
    virtual Ref<T> Item(std::int32_t index) const = 0;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Ref<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Ref<T>;

        iterator(const Collection* owner, std::int32_t index) : owner_(owner), index_(index) {}
        Ref<T> operator*() const { return owner_->Item(index_); }
        iterator& operator++()
        {
            ++index_;
            return *this;
        }
        bool operator==(const iterator& other) const { return index_ == other.index_; }

    private:
        const Collection* owner_;
        std::int32_t index_;
    };

    // Enumeration takes the count once, like a For Each over the object model.
    iterator begin() const { return iterator(this, 1); }
    iterator end() const { return iterator(this, Count() + 1); }
};

} // namespace ct380
