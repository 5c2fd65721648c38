// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/dialog_window.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace ct380 {

void MakeFixedDialog(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setSizeGripEnabled(false);
    dialog.setFixedSize(dialog.size());
}

void CentreOnOwner(QDialog& dialog)
{
    QWidget* owner = QApplication::activeWindow();
    if (owner == &dialog)
        owner = nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = owner ? owner->frameGeometry() : screen->availableGeometry();
    QRect placed(QPoint(), dialog.size());
    placed.moveCenter(area.center());
    // Never off the screen, whatever the owner's position.
    const QRect available = screen->availableGeometry();
    placed.moveLeft(
        std::max(available.left(), std::min(placed.left(), available.right() - placed.width())));
    placed.moveTop(
        std::max(available.top(), std::min(placed.top(), available.bottom() - placed.height())));
    dialog.move(placed.topLeft());
    if (owner && owner->windowHandle()) {
        dialog.winId();
        if (QWindow* window = dialog.windowHandle())
            window->setTransientParent(owner->windowHandle());
    }
}

} // namespace ct380
