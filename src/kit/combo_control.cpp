// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/combo_control.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>

namespace ct380 {

// Wraps a Qt combo box so that picks and typing by the user raise events while changes made
// through the helpers here do not. SelectQuietly is the centre: InsertEntry and RemoveEntry call
// it to undo a choice Qt makes on its own, and derived classes hear of it through SelectedQuietly.
ComboControl::ComboControl(const ControlSite& site, ComboBoxStyle style)
    : Control(site, new QComboBox(site.parent), EntryFieldTraits)
{
    // Typed text is never added to the list.
    Box().setInsertPolicy(QComboBox::NoInsert);
    // activated comes only from the user (mouse, arrow keys, wheel); code raises Click itself.
    QObject::connect(&Box(), &QComboBox::activated, Context(), [this] { Click.Raise(); });
    SetStyle(style);
}

QComboBox& ComboControl::Box() const
{
    return static_cast<QComboBox&>(Widget());
}

void ComboControl::SetStyle(ComboBoxStyle style)
{
    style_ = style;
    // Compared with the widget, not the former style: a new box is not editable, so building it
    // list-only ends here.
    if (Box().isEditable() == FreeText())
        return;
    Box().setEditable(FreeText());
    if (!FreeText())
        return;
    // No completion: what the user types stays as typed.
    Box().setCompleter(nullptr);
    // Qt makes a new line edit each time the box becomes editable, so each one needs its own
    // connection.
    QObject::connect(Box().lineEdit(), &QLineEdit::textEdited, Context(),
                     [this] { Change.Raise(); });
}

QString ComboControl::Text() const
{
    return Box().currentText();
}

int ComboControl::ChosenEntry() const
{
    const int current = Box().currentIndex();
    // Qt keeps its current index while the user types, so the texts must be compared as well.
    if (FreeText() && current >= 0 && Box().itemText(current) != Box().currentText())
        return -1;
    return current;
}

void ComboControl::SelectQuietly(int entry, const QString& text)
{
    // This also rewrites the edit field, so the wanted text can only be put back afterwards.
    Box().setCurrentIndex(entry);
    if (FreeText() && Box().currentText() != text) {
        Box().setEditText(text);
        RequestFit();
    }
    SelectedQuietly();
}

void ComboControl::InsertEntry(int position, const QIcon& picture, const QString& text)
{
    // Noted before the insert: with "x" typed over an empty list, Qt moves to the new entry "a",
    // and SelectQuietly(-1, "x") takes that back.
    const bool noneChosen = Box().currentIndex() < 0;
    const QString shown = Box().currentText();
    Box().insertItem(position, picture, text);
    RequestFit();
    if (noneChosen)
        SelectQuietly(-1, shown);
}

void ComboControl::RemoveEntry(int position)
{
    // Must be asked before the removal, which shifts the indexes.
    const bool chosen = position == Box().currentIndex();
    const QString shown = Box().currentText();
    Box().removeItem(position);
    if (chosen)
        SelectQuietly(-1, FreeText() ? shown : QString());
}

void ComboControl::ClearEntries()
{
    Box().clear();
    if (FreeText())
        Box().clearEditText();
}

} // namespace ct380
