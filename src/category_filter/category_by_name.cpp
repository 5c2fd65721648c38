#include "category_filter/category_by_name.h"

#include "host/com_error.h"
#include "kit/kit_errors.h"

namespace ct380 {

void CategoryByName::Add(const Ref<Category>& category, const QString& key)
{
    if (positions_.contains(key))
        throw ComError(collection_error::KeyAlreadyAssociated,
                       QStringLiteral("This key is already associated with an element of this "
                                      "collection"));
    positions_.insert(key, categories_.size());
    categories_.push_back(category);
}

const Ref<Category>& CategoryByName::Item(const QString& key) const
{
    const auto found = positions_.constFind(key);
    if (found == positions_.constEnd())
        RaiseInvalidProcedureCall();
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
