// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace ct380 {

// A window that shows the library's help pages and follows their links. Each owner window
// has at most one; it closes with its owner, or when the user closes it.
class HelpWindow final : public QDialog {
public:
    // Shows the page in owner's help window, opening one the first time; null owner gives a
    // window of its own.
    static HelpWindow& ShowPage(const QString& page, QWidget* owner);

    // The file shown.
    QString Page() const;

private:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* browser_;
};

} // namespace ct380
