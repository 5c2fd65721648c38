// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/report_log_dock.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace ct380::pfd {

// Builds a dock around a list widget in which each reported line becomes one item, stamped with
// the local time of its arrival, and a button empties the list. The list holds the only copy of
// the text, so counting and reading go straight to it, and rows number from zero again after a
// clear.
ReportLogDock::ReportLogDock(QWidget* parent)
    : QDockWidget(tr("Error reports"), parent), list_(new QListWidget)
{
    // QMainWindow matches docks by object name when it saves and restores a layout.
    setObjectName(QStringLiteral("ReportLogDock"));
    list_->setAlternatingRowColors(true);
    list_->setWordWrap(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* clear = new QPushButton(tr("Clear"));
    connect(clear, &QPushButton::clicked, list_, &QListWidget::clear);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    setWidget(body);
}

void ReportLogDock::AddLine(const QString& line)
{
    list_->addItem(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                   QStringLiteral("  ") + line);
    list_->scrollToBottom();
}

int ReportLogDock::LineCount() const
{
    return list_->count();
}

QString ReportLogDock::Line(int row) const
{
    // QListWidget::item gives null for a row out of range, which reads here as an empty string.
    const auto* item = list_->item(row);
    return item ? item->text() : QString();
}

} // namespace ct380::pfd
