// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/host_dialogs.h"

#include "pfd-host/app_identity.h"
#include "pfd-host/case_chooser_dialog.h"
#include "sim/sim_host.h"

#include <QApplication>
#include <QMessageBox>

namespace ct380::pfd {

// Registers two callbacks with the host, each of which builds its dialog when called, over the
// window active at that moment, and hands it to the runner. Each keeps its own copy of the runner,
// so both go on working after this function returns.
void InstallHostDialogs(sim::SimHost& host, DialogRunner runner)
{
    host.Dialogs().SetCaseChooser([runner](const sim::CaseSelectionShown& shown) {
        CaseChooserDialog dialog(shown, QApplication::activeWindow());
        if (runner(dialog) != QDialog::Accepted)
            return std::vector<std::int32_t>{};
        return dialog.Chosen();
    });
    host.Dialogs().SetErrorPresenter([runner](const sim::ErrorShown& shown) {
        QMessageBox box(QMessageBox::Critical,
                        shown.title.value_or(QString::fromLatin1(DisplayName)), shown.message,
                        QMessageBox::Ok, QApplication::activeWindow());
        box.setObjectName(QStringLiteral("HostErrorDisplay"));
        // Plain text keeps angle brackets in a message visible instead of letting Qt read them as
        // markup.
        box.setTextFormat(Qt::PlainText);
        if (!shown.detail.isEmpty())
            box.setDetailedText(shown.detail);
        runner(box);
    });
}

int ExecDialog(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace ct380::pfd
