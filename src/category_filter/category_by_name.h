// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/categories.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace ct380 {

// The diagram's categories keyed by name, enumerated in the order they were added. Keys are
// told apart by case, as the host tells its categories apart; the collection holds references
// only, the host owns the categories.
class CategoryByName final {
public:
    using const_iterator = std::vector<Ref<Category>>::const_iterator;

    // A key already in the collection is error 457 and adds nothing.
    void Add(const Ref<Category>& category, const QString& key);
    // Error 5 when no category has the key.
    const Ref<Category>& Item(const QString& key) const;
    // Nothing when no category has the key.
    Ref<Category> Find(const QString& key) const;
    // Room for this many categories, so that filling it does not grow it step by step.
    void Reserve(std::size_t count);
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(categories_.size()); }
    void Clear() noexcept;

    const_iterator begin() const noexcept { return categories_.begin(); }
    const_iterator end() const noexcept { return categories_.end(); }

private:
    std::vector<Ref<Category>> categories_;
    QHash<QString, std::size_t> positions_;
};

} // namespace ct380
