// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstdint>

class QTreeWidget;

namespace ct380 {

class ColumnHeaders;

// One column of a list view in report view: its header text and width. Texts live in the
// list's widget; the width is kept in twips as given, and the form makes the section at least
// as wide as its caption.
class ColumnHeader final {
public:
    ColumnHeader(const ColumnHeader&) = delete;
    ColumnHeader& operator=(const ColumnHeader&) = delete;

    QString Text() const;
    void SetText(const QString& text);
    // Twips; a negative width is error 380.
    double Width() const;
    void SetWidth(double width);
    const QString& Key() const noexcept { return key_; }
    // Position from 1, left to right.
    std::int32_t Index() const noexcept { return position_ + 1; }

private:
    friend class ColumnHeaders;

    ColumnHeader(QTreeWidget& tree, QString key, int position);

    QTreeWidget& tree_;
    QString key_;
    int position_;
    double width_;
};

} // namespace ct380
