// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/case_chooser_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace ct380::pfd {
namespace {

// Builds a list of process cases from the host's request and reads the choice back from the same
// list. Each row carries its case id as item data, so Chosen depends on the rows and not on their
// translated text. The selection option decides both how many rows can be selected and which
// prompt is shown.
constexpr std::int32_t SingleCaseOption = 0;

} // namespace

CaseChooserDialog::CaseChooserDialog(const sim::CaseSelectionShown& shown, QWidget* parent)
    : QDialog(parent), list_(new QListWidget)
{
    setObjectName(QStringLiteral("CaseChooserDialog"));
    setWindowTitle(tr("Select Case"));
    const bool single = shown.selectionOption == SingleCaseOption;
    // MultiSelection toggles a row on a plain click, so several cases can be picked without
    // holding Ctrl.
    list_->setSelectionMode(single ? QAbstractItemView::SingleSelection
                                   : QAbstractItemView::MultiSelection);
    for (const auto& record : shown.cases) {
        auto* item =
            new QListWidgetItem(tr("%1  (case %2)").arg(record.name).arg(record.id), list_);
        item->setData(Qt::UserRole, record.id);
        if (shown.usePreselection && record.id == shown.preselectedCase) {
            item->setSelected(true);
            list_->setCurrentItem(item);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(single ? tr("Choose the process case:")
                                        : tr("Choose one or more process cases:")));
    // The list was made without a parent; adding it to the dialog's layout makes the dialog its
    // owner.
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

std::vector<std::int32_t> CaseChooserDialog::Chosen() const
{
    // Walking the rows keeps the order in which the cases were added. The result is empty when
    // nothing is selected, which OK does not prevent.
    std::vector<std::int32_t> chosen;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected())
            chosen.push_back(list_->item(row)->data(Qt::UserRole).toInt());
    }
    return chosen;
}

} // namespace ct380::pfd
