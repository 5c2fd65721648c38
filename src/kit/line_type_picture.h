// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>

#include <span>
#include <vector>

namespace ct380 {

class ImageList;

// Size of a line-type picture at a pixel ratio of 1, and the scale it draws lengths at.
inline constexpr QSize LineTypePictureSize{119, 13};
inline constexpr double LineTypePixelsPerMillimetre = 2.0;

// A line across the picture, one pixel thick at a pixel ratio of 1, dashed as given (lengths
// in millimetres, alternately drawn and left out, repeated; none is continuous) and with
// endGap left out at each end. The picture has the device pixels of devicePixelRatio, every
// one of them either ink or paper, so it is sharp at that ratio.
QImage LineTypePicture(std::span<const double> dashesInMillimetres, double endGapInMillimetres,
                       qreal devicePixelRatio, QColor ink = Qt::black, QColor paper = Qt::white);

// The picture as an icon that draws itself anew for each size and pixel ratio asked of it.
QIcon LineTypeIcon(std::vector<double> dashesInMillimetres, double endGapInMillimetres);

// Fills the list with the pictures of the ten line types in their order, each tagged with
// its line type's name, and gives the list the pictures' size.
void LoadLineTypePictures(ImageList& imageList);

} // namespace ct380
