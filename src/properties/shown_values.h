// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <utility>

namespace ct380 {

class ComboBox;
class Control;
struct PropertiesState;

// The values behind the texts the dialog showed in its unit fields and lists. The engine shows
// a value as the shortest text that reads back to it, but a value made by arithmetic may have
// no such text; a field whose text the user left as shown gives back the value it was read as,
// so OK never moves a value nobody edited.
class ShownValues {
public:
    // The field shows `text` for `value`; for a list, `entry` is the entry's position.
    void Remember(const Control& field, const QString& text, double value, int entry = -1);
    // The value behind the field's text while it is still a text the dialog showed there: its
    // own, or for a list the chosen entry's.
    const double* Find(const Control& field) const;

private:
    struct Shown {
        QString text;
        double value;
    };
    std::map<std::pair<const Control*, int>, Shown> shown_;
};

// Shows `value` in the field in the document's units and remembers it.
void ShowUnitValue(PropertiesState& state, Control& field, std::int32_t unitKind, double value);
// Adds `value` to the list as an entry in the document's units and remembers it.
void AddUnitEntry(PropertiesState& state, ComboBox& list, double value);
// The value a unit field stands for: the one shown while its text is as shown, else what the
// engine reads in the text.
double UnitValueOf(const PropertiesState& state, const Control& field, std::int32_t unitKind);

} // namespace ct380
