// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/image_list.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <QWidget>

#include <algorithm>

namespace ct380 {
namespace {

// An image list is only a store: it has nothing to show, whatever shows its form's controls.
class StoreWidget final : public QWidget {
public:
    using QWidget::QWidget;
    // QWidget's show and hide both come through here, so ignoring the argument keeps the widget
    // hidden whoever asks.
    void setVisible(bool) override { QWidget::setVisible(false); }
};

} // namespace

// There is no case for an image that is not found, since an image lives only while its list holds
// it. The index is worked out afresh: after Remove(1), the image that was at 2 answers 1.
std::int32_t ListImage::Index() const
{
    const auto& images = list_.images_;
    const auto at = std::find_if(images.begin(), images.end(),
                                 [this](const auto& image) { return image.get() == this; });
    return static_cast<std::int32_t>(at - images.begin()) + 1;
}

// Both checks come before the insertion, so a refused index or key leaves the list unchanged.
ListImage& ListImages::Add(std::optional<std::int32_t> index, const QString& key,
                           const QIcon& picture)
{
    if (index && (*index < 1 || *index > Count() + 1))
        RaiseError(error_number::IndexOutOfBounds);
    if (!key.isEmpty() && std::any_of(images_.begin(), images_.end(),
                                      [&](const auto& image) { return image->Key() == key; }))
        RaiseError(error_number::KeyNotUnique);
    // With two images, index 1 inserts at the front, while index 3 and no index both insert at the
    // end.
    const auto at = images_.begin() + (index ? *index - 1 : Count());
    // The list holds pointers, so references to images stay good when others are added or removed;
    // only their indexes shift.
    return **images_.insert(at, std::unique_ptr<ListImage>(new ListImage(*this, key, picture)));
}

ListImage& ListImages::Item(std::int32_t index) const
{
    if (index < 1 || index > Count())
        RaiseError(error_number::IndexOutOfBounds);
    return *images_[static_cast<std::size_t>(index - 1)];
}

ListImage& ListImages::Item(const QString& key) const
{
    const auto found = std::find_if(images_.begin(), images_.end(), [&](const auto& image) {
        // Images without a key all hold an empty one, so an empty search key is made to match
        // none.
        return !key.isEmpty() && image->Key() == key;
    });
    if (found == images_.end())
        RaiseError(error_number::ElementNotFound);
    return **found;
}

void ListImages::Remove(std::int32_t index)
{
    // Called for its range check alone: erasing outside the vector would be undefined.
    Item(index);
    images_.erase(images_.begin() + (index - 1));
}

ImageList::ImageList(const ControlSite& site) : Control(site, new StoreWidget(site.parent), {})
{
    Widget().setFocusPolicy(Qt::NoFocus);
    // Hidden outright, so it stays so when its form is shown.
    Widget().hide();
}

// Zero is accepted; only negative sizes are refused. An image combo copies the size when it is
// given the list, so set the size before that.
void ImageList::SetImageWidth(std::int32_t width)
{
    if (width < 0)
        RaiseError(error_number::InvalidPropertyValue);
    size_.setWidth(width);
}

void ImageList::SetImageHeight(std::int32_t height)
{
    if (height < 0)
        RaiseError(error_number::InvalidPropertyValue);
    size_.setHeight(height);
}

} // namespace ct380
