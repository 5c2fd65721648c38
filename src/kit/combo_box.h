// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/combo_control.h"

#include <QString>

#include <cstdint>

class QLineEdit;

namespace ct380 {

// A combo box (QComboBox). Click is raised when the user picks an entry or code sets
// ListIndex; Change when the text of a free-text combo is typed or set by code. A list-only
// combo refuses a Text that is not in its list (error 383).
class ComboBox final : public ComboControl {
public:
    explicit ComboBox(const ControlSite& site, ComboBoxStyle style = ComboBoxStyle::DropdownCombo);

    void SetText(const QString& text) override;
    // The selected part of the text a free-text combo holds; a list-only combo has none (438).
    std::int32_t SelStart() const;
    void SetSelStart(std::int32_t start);
    std::int32_t SelLength() const;
    void SetSelLength(std::int32_t length);

    // -1 when no entry is chosen, or when the text of a free-text combo is not the chosen
    // entry's. Outside -1 to ListCount - 1 is error 380.
    std::int16_t ListIndex() const;
    void SetListIndex(std::int16_t listIndex);
    std::int16_t ListCount() const;
    // Entries and their data; an index outside the list is error 381.
    QString List(std::int16_t index) const;
    void SetList(std::int16_t index, const QString& item);
    std::int32_t ItemData(std::int16_t index) const;
    void SetItemData(std::int16_t index, std::int32_t data);
    // At index, or at the end (in order when Sorted); an index beyond the end is error 5.
    void AddItem(const QString& item, std::int16_t index = -1);
    // Error 5 for an index outside the list.
    void RemoveItem(std::int16_t index);
    void Clear();
    // Where the last AddItem put its entry; -1 after a removal.
    std::int16_t NewIndex() const noexcept { return newIndex_; }
    // Sorted lists keep their entries in alphabetical order, ignoring case.
    bool Sorted() const noexcept { return sorted_; }
    void SetSorted(bool sorted);

private:
    QLineEdit& TextEdit() const;
    int FindItem(const QString& text, Qt::CaseSensitivity sensitivity) const;
    int SortedPosition(const QString& item) const;
    void CheckItemIndex(std::int16_t index) const;

    bool sorted_ = false;
    std::int16_t newIndex_ = -1;
};

} // namespace ct380
