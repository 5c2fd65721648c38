// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/column_header.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QTreeWidget;

namespace ct380 {

// The columns of a list view, left to right. The collection owns its headers; a header lives
// until it is cleared away.
class ColumnHeaders final {
public:
    // A column is one inch wide unless told otherwise.
    static constexpr double DefaultWidth = 1440.0;

    ColumnHeaders(const ColumnHeaders&) = delete;
    ColumnHeaders& operator=(const ColumnHeaders&) = delete;

    // At index (from 1 to Count + 1; outside is error 35600), or at the right end. A key that
    // is already used is error 35602. Item texts keep their column positions.
    ColumnHeader& Add(std::optional<std::int32_t> index = std::nullopt, const QString& key = {},
                      const QString& text = {}, std::optional<double> width = std::nullopt);
    // From 1; error 35600 outside.
    ColumnHeader& Item(std::int32_t index) const;
    // Error 35601 when no header has the key.
    ColumnHeader& Item(const QString& key) const;
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(headers_.size()); }
    void Clear();

private:
    friend class ListView;

    explicit ColumnHeaders(QTreeWidget& tree);

    QTreeWidget& tree_;
    std::vector<std::unique_ptr<ColumnHeader>> headers_;
};

} // namespace ct380
