// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/dialog_window.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace ct380 {

// Prepares dialogs for showing: fixes their size, places them over the active window and keeps
// them on their screen. The size must be final before CentreOnOwner, which centres by it and then
// has KeepOnScreen pull the result back into the available area.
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
    // A dialog that is already active cannot own itself; it goes to the primary screen instead.
    if (owner == &dialog)
        owner = nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = owner ? owner->frameGeometry() : screen->availableGeometry();
    QRect placed(QPoint(), dialog.size());
    placed.moveCenter(area.center());
    dialog.move(placed.topLeft());
    // Never off the screen, whatever the owner's position.
    KeepOnScreen(dialog);
    if (owner && owner->windowHandle()) {
        // Asking for the id creates the native window; until then windowHandle can be null, with
        // nothing to attach to the owner.
        dialog.winId();
        if (QWindow* window = dialog.windowHandle())
            window->setTransientParent(owner->windowHandle());
    }
}

void KeepOnScreen(QDialog& dialog)
{
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // A window's position is that of its frame.
    const QRect frame = dialog.frameGeometry();
    // QRect's right is left + width - 1, hence the + 1. With 0 to 1919 available, a frame 400 wide
    // at 1700 moves to 1520; one 2000 wide gives -80, which the outer max raises to 0.
    const int left =
        std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int top =
        std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        dialog.move(left, top);
}

} // namespace ct380
