// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace ct380 {

/// One annotation category of a diagram. Visible decides whether the drawing shows the items
/// of the category.
class CT380_EXPORT Category {
public:
    virtual ~Category() = default;

    /// The category's name.
    virtual QString CategoryName() const { RaiseNotSupported(); }
    /// The number of items of the diagram that are in this category now.
    virtual std::int32_t ItemCount() const { RaiseNotSupported(); }
    /// Whether the category's items are shown.
    virtual bool Visible() const { RaiseNotSupported(); }
    /// Shows or hides the category's items.
    virtual void SetVisible(bool) { RaiseNotSupported(); }
};

/// The array of category objects a document proxy fills; empty stands for an array that was
/// never sized.
using Categories = std::vector<Ref<Category>>;

} // namespace ct380
