#pragma once

#include <QString>

#include <cstdint>

namespace ct380 {

class ListRow;
class ListView;

// One item of a list view: its text, the texts of its further columns and its tick. The item
// belongs to its list and ends when it is removed or the list is cleared.
class ListItem final {
public:
    ListItem(const ListItem&) = delete;
    ListItem& operator=(const ListItem&) = delete;

    QString Text() const;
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
    friend class ListRow;
    friend class ListView;

    ListItem(ListView& view, ListRow& row, QString key, std::uint64_t serial);
    void CheckColumn(std::int32_t column) const;

    ListView& view_;
    ListRow& row_;
    QString key_;
    // Tells items apart for as long as the list lives, even after one has gone.
    std::uint64_t serial_;
    bool checked_ = false;
};

} // namespace ct380
