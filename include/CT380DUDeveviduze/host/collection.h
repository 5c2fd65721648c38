// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <cstdint>
#include <iterator>

namespace ct380 {

/// An engine or host collection: counted, indexed from 1 and enumerable in order. Item outside
/// 1..Count raises error 9, as indexing any collection of the object model does.
template <class T> class CT380_EXPORT Collection {
public:
    virtual ~Collection() = default;

    /// The number of items.
    virtual std::int32_t Count() const = 0;
    /// The item at index, from 1 to Count().
    virtual Ref<T> Item(std::int32_t index) const = 0;

    /// Walks the items in order with a range-based for loop.
    class iterator {
    public:
        /// Read once, forward only.
        using iterator_category = std::input_iterator_tag;
        /// Each item is handed out as a Ref.
        using value_type = Ref<T>;
        /// The distance between two positions.
        using difference_type = std::ptrdiff_t;
        /// Items are handed out by value; there is nothing to point at.
        using pointer = void;
        /// Items are handed out by value.
        using reference = Ref<T>;

        /// The position index (from 1) in owner.
        iterator(const Collection* owner, std::int32_t index) : owner_(owner), index_(index) {}
        /// The item at this position.
        Ref<T> operator*() const { return owner_->Item(index_); }
        /// Moves on to the next item.
        iterator& operator++()
        {
            ++index_;
            return *this;
        }
        /// Whether both stand at the same position.
        bool operator==(const iterator& other) const { return index_ == other.index_; }

    private:
        const Collection* owner_;
        std::int32_t index_;
    };

    /// Enumeration takes the count once, like a For Each over the object model.
    iterator begin() const { return iterator(this, 1); }
    /// The position past the last item.
    iterator end() const { return iterator(this, Count() + 1); }
};

} // namespace ct380
