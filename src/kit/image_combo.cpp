// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/image_combo.h"

#include "kit/image_list.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace ct380 {

// Keeps a list of keyed items in step with the rows of a combo box. The item at position n of the
// list belongs to row n of the box and has index n + 1. The text is held by the box alone, the key
// and picture index by the item. An item does not store its position: its index, and with it its
// text, is found by searching the list each time. Selection runs through the combo, which turns
// the box's chosen row back into an item.
std::int32_t ComboItem::Index() const
{
    return combo_.items_.IndexOf(*this);
}

QString ComboItem::Text() const
{
    return combo_.Box().itemText(Index() - 1);
}

void ComboItem::SetText(const QString& text)
{
    combo_.Box().setItemText(Index() - 1, text);
}

bool ComboItem::Selected() const
{
    return combo_.SelectedItem() == this;
}

// Deselecting an item that is not the selected one does nothing, so it cannot clear another item's
// selection.
void ComboItem::SetSelected(bool selected)
{
    if (selected)
        combo_.SetSelectedItem(this);
    else if (Selected())
        combo_.SetSelectedItem(nullptr);
}

std::int32_t ComboItems::IndexOf(const ComboItem& item) const
{
    const auto at = std::find_if(items_.begin(), items_.end(),
                                 [&](const auto& own) { return own.get() == &item; });
    return at == items_.end() ? 0 : static_cast<std::int32_t>(at - items_.begin()) + 1;
}

// Every check comes before the first change, so a refused call leaves list and box as they were.
ComboItem& ComboItems::Add(std::optional<std::int32_t> index, const QString& key,
                           const QString& text, std::int32_t image)
{
    if (index && (*index < 1 || *index > Count() + 1))
        RaiseError(error_number::IndexOutOfBounds);
    // Without an image list only image 0 passes, which is why InsertRow can use the list without a
    // null test.
    const ImageList* images = combo_.ImageList();
    if (image != 0 && (!images || image < 1 || image > images->ListImages().Count()))
        RaiseError(error_number::IndexOutOfBounds);
    if (!key.isEmpty() && std::any_of(items_.begin(), items_.end(),
                                      [&](const auto& item) { return item->Key() == key; }))
        RaiseError(error_number::KeyNotUnique);
    // With three items, index 2 gives position 1, between the first and second; no index gives
    // position 3, the end.
    const int position = index ? *index - 1 : Count();
    auto item = std::unique_ptr<ComboItem>(new ComboItem(combo_, key, image));
    // The item enters the list before its row enters the box, so no row is ever without an item.
    // The list holds pointers, so the returned reference outlasts later insertions.
    ComboItem& added = **items_.insert(items_.begin() + position, std::move(item));
    combo_.InsertRow(position, added, text);
    return added;
}

ComboItem& ComboItems::Item(std::int32_t index) const
{
    if (index < 1 || index > Count())
        RaiseError(error_number::IndexOutOfBounds);
    return *items_[static_cast<std::size_t>(index - 1)];
}

ComboItem& ComboItems::Item(const QString& key) const
{
    const auto found = std::find_if(items_.begin(), items_.end(), [&](const auto& item) {
        // Items added without a key all hold an empty one; an empty search key must not find the
        // first of them.
        return !key.isEmpty() && item->Key() == key;
    });
    if (found == items_.end())
        RaiseError(error_number::ElementNotFound);
    return **found;
}

void ComboItems::Remove(std::int32_t index)
{
    // Called for its range check alone, before anything changes.
    Item(index);
    // The row goes before the item, the reverse of Add: SelectedItem uses the box's row as a
    // position in the list. Clear keeps the same order.
    combo_.RemoveEntry(index - 1);
    items_.erase(items_.begin() + (index - 1));
}

void ComboItems::Clear()
{
    combo_.ClearEntries();
    items_.clear();
}

ImageCombo::ImageCombo(const ControlSite& site) : ComboControl(site), items_(*this)
{
    QObject::connect(&Box(), &QComboBox::currentIndexChanged, Context(),
                     [this] { ShowTextFromItsStart(); });
}

ImageCombo::~ImageCombo() = default;

// The picture size is read here only, so a later change of size in the image list needs another
// call. Rows already added keep their pictures.
void ImageCombo::SetImageList(ct380::ImageList* imageList)
{
    imageList_ = imageList;
    if (imageList_)
        Box().setIconSize(imageList_->ImageSize());
}

void ImageCombo::InsertRow(int position, const ComboItem& item, const QString& text)
{
    QIcon picture;
    if (item.Image() != 0)
        picture = imageList_->ListImages().Item(item.Image()).Picture();
    InsertEntry(position, picture, text);
}

void ImageCombo::ShowTextFromItsStart()
{
    // A list-only combo has no edit field, and a focused one is left alone so that the cursor does
    // not jump while the user types.
    if (QLineEdit* edit = Box().lineEdit(); edit && !edit->hasFocus())
        edit->setCursorPosition(0);
}

ComboItem* ImageCombo::SelectedItem() const
{
    const int row = ChosenEntry();
    return row < 0 ? nullptr : items_.items_[static_cast<std::size_t>(row)].get();
}

void ImageCombo::SetSelectedItem(ComboItem* item)
{
    // An item of another combo has index 0 and so row -1, the same as null; the next test tells
    // the two apart.
    const int row = item ? items_.IndexOf(*item) - 1 : -1;
    if (item && row < 0)
        RaiseError(error_number::InvalidPropertyValue);
    // Choosing what is already chosen raises no Click.
    if (row == ChosenEntry())
        return;
    SelectQuietly(row, row >= 0 ? Box().itemText(row) : QString());
    Click.Raise();
}

void ImageCombo::SetText(const QString& text)
{
    if (text == Text())
        return;
    if (!FreeText()) {
        // Of several items with the same text the first is chosen. The choice goes through
        // SetSelectedItem, so it raises Click and not Change.
        const int found = Box().findText(text, Qt::MatchExactly);
        if (found < 0)
            RaiseError(error_number::PropertyReadOnly, QStringLiteral("Text"));
        SetSelectedItem(items_.items_[static_cast<std::size_t>(found)].get());
        return;
    }
    // Free text need not match an item: the row is then -1 and the text is passed on its own.
    SelectQuietly(Box().findText(text, Qt::MatchExactly), text);
    Change.Raise();
}

} // namespace ct380
