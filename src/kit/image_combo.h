// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/combo_control.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ct380 {

class ComboItems;
class ImageCombo;
class ImageList;

// One item of an image combo: its key, its text and the picture of the combo's image list it
// shows. It belongs to its combo and ends when it is removed or the items are cleared.
class ComboItem final {
public:
    ComboItem(const ComboItem&) = delete;
    ComboItem& operator=(const ComboItem&) = delete;

    // Position from 1.
    std::int32_t Index() const;
    const QString& Key() const noexcept { return key_; }
    QString Text() const;
    void SetText(const QString& text);
    // The index of its picture in the image list, 0 for none.
    std::int32_t Image() const noexcept { return image_; }
    bool Selected() const;
    // Selecting from code is a pick like any other: the combo raises Click.
    void SetSelected(bool selected);

private:
    friend class ComboItems;

    ComboItem(ImageCombo& combo, QString key, std::int32_t image)
        : combo_(combo), key_(std::move(key)), image_(image)
    {}

    ImageCombo& combo_;
    QString key_;
    std::int32_t image_;
};

// The items of an image combo in the order it shows them; indexes from 1. Errors as the other
// list collections: 35600 for an index outside the list, 35601 for a key no item has, 35602
// for a key already in use (an empty key is none).
class ComboItems final {
public:
    ComboItems(const ComboItems&) = delete;
    ComboItems& operator=(const ComboItems&) = delete;

    // At index (1 to Count + 1) or at the end. image is a picture of the combo's image list
    // by its index, 0 for none; one the list does not hold is error 35600. Adding raises
    // nothing and chooses nothing.
    ComboItem& Add(std::optional<std::int32_t> index = std::nullopt, const QString& key = {},
                   const QString& text = {}, std::int32_t image = 0);
    ComboItem& Item(std::int32_t index) const;
    ComboItem& Item(const QString& key) const;
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(items_.size()); }
    void Remove(std::int32_t index);
    void Clear();

private:
    friend class ComboItem;
    friend class ImageCombo;

    explicit ComboItems(ImageCombo& combo) : combo_(combo) {}
    std::int32_t IndexOf(const ComboItem& item) const;

    ImageCombo& combo_;
    std::vector<std::unique_ptr<ComboItem>> items_;
};

// A combo box whose items show a picture beside their text (QComboBox with icons). Click is
// raised when the user picks an item (mouse, arrow keys, wheel) or code selects one; Change
// when the text of a free-text combo is typed or set by code. The pictures come from the
// image list given, at its image size.
class ImageCombo final : public ComboControl {
public:
    explicit ImageCombo(const ControlSite& site);
    ~ImageCombo() override;

    ct380::ComboItems& ComboItems() noexcept { return items_; }
    ct380::ImageList* ImageList() const noexcept { return imageList_; }
    // Set before adding items that show pictures; null shows none.
    void SetImageList(ct380::ImageList* imageList);

    // The chosen item; null when none is, or when the typed text of a free-text combo is not
    // the chosen item's.
    ComboItem* SelectedItem() const;
    // An item of this combo or null (choose none); a change raises Click. An item of another
    // combo is error 380.
    void SetSelectedItem(ComboItem* item);

    // A list-only combo chooses the item with that text (error 383 when none has it).
    void SetText(const QString& text) override;

private:
    friend class ComboItem;
    friend class ComboItems;

    void InsertRow(int position, const ComboItem& item, const QString& text);
    void SelectedQuietly() override { ShowTextFromItsStart(); }
    // A picture leaves little room for the text: its start says more than its end.
    void ShowTextFromItsStart();

    ct380::ComboItems items_;
    ct380::ImageList* imageList_ = nullptr;
};

} // namespace ct380
