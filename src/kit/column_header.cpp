// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/column_header.h"

#include "kit/twips.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QTreeWidget>

namespace ct380 {

// Keeps a column's width in twips beside the tree and its text in the tree's header item. The
// width is read from the tree once, here; later Width returns the stored number, so a caller gets
// back what it set, free of pixel rounding.
ColumnHeader::ColumnHeader(QTreeWidget& tree, QString key, int position)
    : tree_(tree), key_(std::move(key)), position_(position),
      width_(PixelsToTwips(tree.columnWidth(position)))
{}

QString ColumnHeader::Text() const
{
    return tree_.headerItem()->text(position_);
}

void ColumnHeader::SetText(const QString& text)
{
    tree_.headerItem()->setText(position_, text);
}

double ColumnHeader::Width() const
{
    return width_;
}

void ColumnHeader::SetWidth(double width)
{
    if (width < 0)
        RaiseError(error_number::InvalidPropertyValue);
    width_ = width;
    tree_.setColumnWidth(position_, TwipsToPixels(width));
}

} // namespace ct380
