// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/column_headers.h"

#include "kit/twips.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QTreeWidget>

#include <algorithm>

namespace ct380 {

// Keeps an ordered set of header objects in step with the columns of a tree widget. Add checks its
// arguments, notes the texts and widths now shown, inserts the new header and writes each column
// back under its new position. Lookup goes by one-based index or by key. Construction runs Clear,
// so the widget starts out as it looks after every later clearing.
ColumnHeaders::ColumnHeaders(QTreeWidget& tree) : tree_(tree)
{
    Clear();
}

ColumnHeader& ColumnHeaders::Add(std::optional<std::int32_t> index, const QString& key,
                                 const QString& text, std::optional<double> width)
{
    // Without an index the column goes last: with 3 headers, 4 - 1 gives position 3, one past the
    // last. Index 0 gives -1 and is refused.
    const std::int32_t position = index.value_or(Count() + 1) - 1;
    if (position < 0 || position > Count())
        RaiseError(error_number::IndexOutOfBounds);
    if (width && *width < 0)
        RaiseError(error_number::InvalidPropertyValue);
    // An empty key means no key, so several headers may go without one.
    if (!key.isEmpty() && std::any_of(headers_.begin(), headers_.end(),
                                      [&](const auto& header) { return header->Key() == key; }))
        RaiseError(error_number::KeyNotUnique);

    // The widget has no column insertion of its own: the headers right of the new one move
    // along, texts and widths with them.
    struct Shown {
        QString text;
        int width;
    };
    // Filled before headers_ changes, while each position_ still names the column that has its
    // width.
    std::vector<Shown> shown;
    for (const auto& header : headers_)
        shown.push_back({header->Text(), tree_.columnWidth(header->position_)});
    shown.insert(shown.begin() + position, {text, TwipsToPixels(width.value_or(DefaultWidth))});
    auto added = std::unique_ptr<ColumnHeader>(new ColumnHeader(tree_, key, position));
    added->width_ = width.value_or(DefaultWidth);
    headers_.insert(headers_.begin() + position, std::move(added));

    // The count must grow first, so that the last column exists when it is written. The first
    // header keeps the count at 1 and takes over the empty column.
    tree_.setColumnCount(Count());
    for (int column = 0; column < Count(); ++column) {
        headers_[static_cast<std::size_t>(column)]->position_ = column;
        tree_.headerItem()->setText(column, shown[static_cast<std::size_t>(column)].text);
        tree_.setColumnWidth(column, shown[static_cast<std::size_t>(column)].width);
    }
    // The header itself is on the heap, so this reference stays good when later insertions move
    // the vector's pointers.
    return *headers_[static_cast<std::size_t>(position)];
}

ColumnHeader& ColumnHeaders::Item(std::int32_t index) const
{
    if (index < 1 || index > Count())
        RaiseError(error_number::IndexOutOfBounds);
    return *headers_[static_cast<std::size_t>(index - 1)];
}

ColumnHeader& ColumnHeaders::Item(const QString& key) const
{
    const auto found = std::find_if(headers_.begin(), headers_.end(),
                                    [&](const auto& header) { return header->Key() == key; });
    // An empty key is refused even when a header without a key would match it.
    if (key.isEmpty() || found == headers_.end())
        RaiseError(error_number::ElementNotFound);
    return **found;
}

void ColumnHeaders::Clear()
{
    // Ends the life of each header, and with it the references that Add and Item gave out.
    headers_.clear();
    // The widget always keeps one column for the items' own texts; without headers it shows
    // an empty one.
    tree_.setColumnCount(1);
    tree_.headerItem()->setText(0, QString());
    tree_.setColumnWidth(0, TwipsToPixels(DefaultWidth));
}

} // namespace ct380
