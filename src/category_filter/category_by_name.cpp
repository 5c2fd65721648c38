// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "category_filter/category_by_name.h"

#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380 {

// Keeps the categories in a vector in the order of adding, beside a hash from key to vector index,
// which stays right because entries are only appended and both containers are cleared together.
void CategoryByName::Add(const Ref<Category>& category, const QString& key)
{
    if (positions_.contains(key))
        RaiseError(error_number::KeyAlreadyAssociated);
    // The size is read before the push, so it is the new category's index: with two entries held,
    // the third gets 2.
    positions_.insert(key, categories_.size());
    categories_.push_back(category);
}

void CategoryByName::Reserve(std::size_t count)
{
    categories_.reserve(count);
    positions_.reserve(static_cast<qsizetype>(count));
}

const Ref<Category>& CategoryByName::Item(const QString& key) const
{
    const auto found = positions_.constFind(key);
    if (found == positions_.constEnd())
        RaiseError(error_number::InvalidProcedureCall);
    return categories_[*found];
}

Ref<Category> CategoryByName::Find(const QString& key) const
{
    const auto found = positions_.constFind(key);
    return found == positions_.constEnd() ? Ref<Category>() : categories_[*found];
}

void CategoryByName::Clear() noexcept
{
    categories_.clear();
    positions_.clear();
}

} // namespace ct380
