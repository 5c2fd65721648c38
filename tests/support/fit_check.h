// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ct380::testing {

// What a person would see cut or crowded in a window as it is shown now, one line per fault,
// each naming the control: a caption or text wider (or taller) than the room its box gives
// it, a combo whose current text or any item (picture included) is wider than its edit area,
// a header section or tab narrower than its caption, a control that sticks out of its parent
// or overlaps a sibling. Controls parked wholly outside their parent are not shown and not
// looked at.
QStringList FitProblems(QWidget& window);

} // namespace ct380::testing
