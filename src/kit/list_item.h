// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace ct380 {

class ListRow;
class ListView;

// One item of a list view: its text, the texts of its further columns and its tick. The item
// belongs to its list and ends when it is removed or the list is cleared.
//
// The item holds its texts and tick itself; the widget's row reads them from here. An item
// added to a list gets its row only when the list brings its added items into the widget, so
// that rows are made in the order the widget shows them.
class ListItem final {
public:
    ListItem(const ListItem&) = delete;
    ListItem& operator=(const ListItem&) = delete;

    QString Text() const { return texts_.value(0); }
    // A sorted list moves the item to its new place.
    void SetText(const QString& text);
    // The text in column column + 1, for 1 to the number of column headers - 1; outside is
    // error 380.
    QString SubItems(std::int32_t column) const;
    void SetSubItems(std::int32_t column, const QString& text);
    bool Checked() const noexcept { return checked_; }
    // A change raises the list's ItemCheck; the same value raises nothing.
    void SetChecked(bool checked);
    const QString& Key() const noexcept { return key_; }
    // Position from 1 in the order the list shows.
    std::int32_t Index() const;
    bool Selected() const;
    // Selecting makes the item the current one; the list selects one item at a time.
    void SetSelected(bool selected);

private:
    friend class ListItems;
    friend class ListRow;
    friend class ListView;

    ListItem(ListView& view, QString key, std::uint64_t serial, const QString& text);
    void CheckColumn(std::int32_t column) const;
    // Null for a column that has had no text yet.
    const QString* TextIn(std::int32_t column) const;
    void StoreText(std::int32_t column, const QString& text);
    // The widget's row; the item has none until the list brings it into the widget.
    ListRow& Row() const;

    ListView& view_;
    ListRow* row_ = nullptr;
    QString key_;
    // Tells items apart for as long as the list lives, even after one has gone.
    std::uint64_t serial_;
    // By column; columns past the last one set have no text.
    QStringList texts_;
    bool checked_ = false;
};

} // namespace ct380
