// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QDockWidget>

class QListWidget;

namespace ct380::pfd {

// The dockable panel that lists every error the library and the host reported, newest last,
// each with the time it arrived.
class ReportLogDock final : public QDockWidget {
    Q_OBJECT

public:
    explicit ReportLogDock(QWidget* parent = nullptr);

    void AddLine(const QString& line);
    int LineCount() const;
    QString Line(int row) const;

private:
    QListWidget* list_;
};

} // namespace ct380::pfd
