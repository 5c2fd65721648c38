// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

#include <QIcon>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ct380 {

class ListImages;

// One picture of an image list, with the key and tag it was given. It belongs to its list.
class ListImage final {
public:
    ListImage(const ListImage&) = delete;
    ListImage& operator=(const ListImage&) = delete;

    // Position from 1.
    std::int32_t Index() const;
    const QString& Key() const noexcept { return key_; }
    const QString& Tag() const noexcept { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }
    // An icon, so that it is drawn afresh for each size and pixel ratio it is shown at.
    const QIcon& Picture() const noexcept { return picture_; }

private:
    friend class ListImages;

    ListImage(const ListImages& list, QString key, QIcon picture)
        : list_(list), key_(std::move(key)), picture_(std::move(picture))
    {}

    const ListImages& list_;
    QString key_;
    QString tag_;
    QIcon picture_;
};

// The pictures of an image list. Indexes run from 1; keys are told apart by case and an empty
// key is none. Errors as the other list collections: 35600 for an index outside the list,
// 35601 for a key no picture has, 35602 for a key already in use.
class ListImages final {
public:
    ListImages() = default;
    ListImages(const ListImages&) = delete;
    ListImages& operator=(const ListImages&) = delete;

    // At index (1 to Count + 1) or at the end.
    ListImage& Add(std::optional<std::int32_t> index, const QString& key, const QIcon& picture);
    ListImage& Item(std::int32_t index) const;
    ListImage& Item(const QString& key) const;
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(images_.size()); }
    void Remove(std::int32_t index);
    void Clear() noexcept { images_.clear(); }

private:
    friend class ListImage;

    std::vector<std::unique_ptr<ListImage>> images_;
};

// A store of pictures of one size that image combos show; invisible on its form.
class ImageList final : public Control {
public:
    explicit ImageList(const ControlSite& site);

    ct380::ListImages& ListImages() noexcept { return images_; }
    const ct380::ListImages& ListImages() const noexcept { return images_; }
    // Pixels at a pixel ratio of 1; 16 by 16 until set. Negative is error 380.
    std::int32_t ImageWidth() const noexcept { return size_.width(); }
    std::int32_t ImageHeight() const noexcept { return size_.height(); }
    void SetImageWidth(std::int32_t width);
    void SetImageHeight(std::int32_t height);
    QSize ImageSize() const noexcept { return size_; }

private:
    ct380::ListImages images_;
    QSize size_{16, 16};
};

} // namespace ct380
