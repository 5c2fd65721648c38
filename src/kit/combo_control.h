// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"

#include <QString>

#include <cstdint>

class QComboBox;
class QIcon;

namespace ct380 {

enum class ComboBoxStyle : std::int16_t {
    DropdownCombo = 0, // free text with a list to pick from
    DropdownList = 2,  // list only
};

// What the combo controls (ComboBox, ImageCombo) share over the QComboBox they wrap: the
// style, the text, Click when the user picks an entry and Change when the text of a free-text
// combo is typed. Code that chooses an entry raises Click itself; adding or removing entries
// never chooses one.
class ComboControl : public Control {
public:
    ComboBoxStyle Style() const noexcept { return style_; }
    void SetStyle(ComboBoxStyle style);

    QString Text() const override;

    Event<> Change{DeclareEvent("Change")};

protected:
    // Built in its style, without the edit field of a free-text combo when it is list-only.
    explicit ComboControl(const ControlSite& site,
                          ComboBoxStyle style = ComboBoxStyle::DropdownCombo);

    bool TakesNameFromLabel() const override { return true; }

    QComboBox& Box() const;
    bool FreeText() const noexcept { return style_ == ComboBoxStyle::DropdownCombo; }
    // Qt's current entry; -1 when there is none, or when the text of a free-text combo is not
    // the current entry's.
    int ChosenEntry() const;
    // Makes entry (-1 for none) Qt's current one without a Click, keeping text as the text of
    // a free-text combo.
    void SelectQuietly(int entry, const QString& text);
    // Told after each SelectQuietly.
    virtual void SelectedQuietly() {}
    // Qt chooses the first entry put into an empty list; these entries choose nothing.
    void InsertEntry(int position, const QIcon& picture, const QString& text);
    // Qt would move on to a neighbour of the chosen entry; removing it leaves nothing chosen.
    void RemoveEntry(int position);
    void ClearEntries();

private:
    ComboBoxStyle style_ = ComboBoxStyle::DropdownList;
};

} // namespace ct380
