// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/help_window.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <QApplication>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ct380 {
namespace {

// Shows help pages in a text-browser dialog, at most one for each owner widget. ShowPage asks
// FindWindow for a window that already hangs from the owner, builds one only when there is none,
// then loads the page and brings the window to the front. Qt's parent links are the only record of
// these windows, so no list has to be kept in step when one is deleted on closing.
constexpr int kWidthPixels = 640;
constexpr int kHeightPixels = 520;

HelpWindow* FindWindow(QWidget* owner)
{
    const QObjectList candidates = [&] {
        if (owner)
            return owner->children();
        QObjectList windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            windows.push_back(window);
        return windows;
    }();
    for (QObject* candidate : candidates) {
        auto* window = dynamic_cast<HelpWindow*>(candidate);
        // The parent test matters most for a null owner: a dialog that has a parent is still a
        // top-level widget, so the list also holds the help windows of other owners.
        if (window && window->parent() == owner)
            return window;
    }
    return nullptr;
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing ends the object, so the reference ShowPage returns must not be kept past that; the
    // next ShowPage builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(LoadResString(res::HelpTitle));
    // The pages are our own and link only to each other.
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kWidthPixels, kHeightPixels);
    // Following a link changes the source too, so the title keeps up with the page; one without a
    // title gets the library's own.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? LoadResString(res::HelpTitle) : title);
    });
}

HelpWindow& HelpWindow::ShowPage(const QString& page, QWidget* owner)
{
    HelpWindow* window = FindWindow(owner);
    if (!window)
        window = new HelpWindow(owner);
    window->browser_->setSource(QUrl::fromLocalFile(page));
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

QString HelpWindow::Page() const
{
    return browser_->source().toLocalFile();
}

} // namespace ct380
