// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/combo_box.h"

#include "kit/line_edit_selection.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace ct380 {
namespace {

// Adds list editing, sorting and text selection to the shared combo control. SetText and
// SetListIndex change the box through SelectQuietly, which raises nothing, and then raise Change
// or Click themselves. Sorting ignores case and acts in two places: AddItem looks for the right
// position when no index is given, and SetSorted reorders the entries already there. newIndex_
// follows AddItem and goes back to -1 when entries are removed.
bool SortsBefore(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

ComboBox::ComboBox(const ControlSite& site, ComboBoxStyle style) : ComboControl(site, style) {}

// The selection members all pass through here, because the line edit of a list-only box is null.
QLineEdit& ComboBox::TextEdit() const
{
    if (!FreeText())
        RaiseNotSupported();
    return *Box().lineEdit();
}

std::int32_t ComboBox::SelStart() const
{
    return line_edit_selection::Start(TextEdit());
}

void ComboBox::SetSelStart(std::int32_t start)
{
    if (start < 0)
        RaiseError(error_number::InvalidPropertyValue);
    line_edit_selection::SetStart(TextEdit(), start);
}

std::int32_t ComboBox::SelLength() const
{
    return line_edit_selection::Length(TextEdit());
}

void ComboBox::SetSelLength(std::int32_t length)
{
    if (length < 0)
        RaiseError(error_number::InvalidPropertyValue);
    line_edit_selection::SetLength(TextEdit(), length);
}

void ComboBox::SetText(const QString& text)
{
    // Setting the text already shown raises no event.
    if (text == Text())
        return;
    if (!FreeText()) {
        // An exact match wins over one that differs in case: with "abc" and "ABC" in the list,
        // "ABC" chooses the second. The choice goes through SetListIndex, so it raises Click, not
        // Change.
        int found = FindItem(text, Qt::CaseSensitive);
        if (found < 0)
            found = FindItem(text, Qt::CaseInsensitive);
        if (found < 0)
            RaiseError(error_number::PropertyReadOnly, QStringLiteral("Text"));
        SetListIndex(static_cast<std::int16_t>(found));
        return;
    }
    // When no entry matches exactly, FindItem gives -1 and the text stands with nothing chosen.
    SelectQuietly(FindItem(text, Qt::CaseSensitive), text);
    Change.Raise();
}

std::int16_t ComboBox::ListIndex() const
{
    return static_cast<std::int16_t>(ChosenEntry());
}

void ComboBox::SetListIndex(std::int16_t listIndex)
{
    if (listIndex < -1 || listIndex >= ListCount())
        RaiseError(error_number::InvalidPropertyValue);
    // ListIndex is -1 while typed text differs from the current entry, so choosing that same entry
    // again gets past this line and puts its text back. Setting -1 then changes nothing and keeps
    // the typed text.
    if (listIndex == ListIndex())
        return;
    SelectQuietly(listIndex, listIndex >= 0 ? Box().itemText(listIndex) : QString());
    Click.Raise();
}

std::int16_t ComboBox::ListCount() const
{
    return static_cast<std::int16_t>(Box().count());
}

// Checked before Qt is asked, since Qt reports no error for an index outside the list.
void ComboBox::CheckItemIndex(std::int16_t index) const
{
    if (index < 0 || index >= ListCount())
        RaiseError(error_number::InvalidPropertyArrayIndex);
}

QString ComboBox::List(std::int16_t index) const
{
    CheckItemIndex(index);
    return Box().itemText(index);
}

void ComboBox::SetList(std::int16_t index, const QString& item)
{
    CheckItemIndex(index);
    Box().setItemText(index, item);
}

std::int32_t ComboBox::ItemData(std::int16_t index) const
{
    CheckItemIndex(index);
    // An entry that was never given data reads as 0.
    return Box().itemData(index).toInt();
}

void ComboBox::SetItemData(std::int16_t index, std::int32_t data)
{
    CheckItemIndex(index);
    Box().setItemData(index, data);
}

int ComboBox::FindItem(const QString& text, Qt::CaseSensitivity sensitivity) const
{
    for (int i = 0; i < Box().count(); ++i) {
        if (Box().itemText(i).compare(text, sensitivity) == 0)
            return i;
    }
    return -1;
}

// Steps past each entry that does not sort after the new one, so equal texts keep their order of
// arrival: "pear" added to "Apple", "Pear" goes to position 2. An empty list gives 0.
int ComboBox::SortedPosition(const QString& item) const
{
    int position = 0;
    while (position < Box().count() && !SortsBefore(item, Box().itemText(position)))
        ++position;
    return position;
}

void ComboBox::AddItem(const QString& item, std::int16_t index)
{
    if (index < -1 || index > ListCount())
        RaiseError(error_number::InvalidProcedureCall);
    // An explicit index is used as given, in a sorted list too.
    const int position = index >= 0 ? index : sorted_ ? SortedPosition(item) : Box().count();
    InsertEntry(position, QIcon(), item);
    newIndex_ = static_cast<std::int16_t>(position);
}

void ComboBox::RemoveItem(std::int16_t index)
{
    if (index < 0 || index >= ListCount())
        RaiseError(error_number::InvalidProcedureCall);
    RemoveEntry(index);
    newIndex_ = -1;
}

void ComboBox::Clear()
{
    ClearEntries();
    newIndex_ = -1;
}

void ComboBox::SetSorted(bool sorted)
{
    sorted_ = sorted;
    // Turning sorting off leaves the entries where they are.
    if (!sorted_)
        return;
    struct Entry {
        QString text;
        QVariant data;
        bool chosen;
    };
    // The choice is kept as a flag on its entry, since indexes change in the sort.
    std::vector<Entry> entries;
    for (int i = 0; i < Box().count(); ++i)
        entries.push_back({Box().itemText(i), Box().itemData(i), i == Box().currentIndex()});
    // Stable, so entries that differ only in case keep their order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return SortsBefore(a.text, b.text); });
    // Read before the box is emptied, because refilling it makes Qt show the first entry.
    const QString text = Box().currentText();
    Box().clear();
    int chosen = -1;
    for (const Entry& entry : entries) {
        // The count before the add is the index this entry is about to get.
        if (entry.chosen)
            chosen = Box().count();
        Box().addItem(entry.text, entry.data);
    }
    // Puts back the former choice, or none, and the typed text without raising Click.
    SelectQuietly(chosen, text);
}

} // namespace ct380
