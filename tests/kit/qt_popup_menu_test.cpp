// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "kit/form.h"
#include "kit/menu_control.h"
#include "kit/qt_ui_services.h"
#include "kit_test.h"
#include "resources/bitmap_resources.h"
#include "resources/picture_names.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMetaObject>
#include <QTest>

namespace ct380 {
namespace {

// Runs popup menus through the real Qt services with key presses in place of a user. A popup
// blocks its caller in an event loop of its own, so the keys are queued beforehand and delivered
// once that loop runs. One test calls the service with a plain QMenu and checks the returned
// action; the other goes through a band of the menu control and checks the tool it reports as
// clicked.
class QtPopupMenuTest : public KitTest {
protected:
    // Types the keys into the popup once it is up, as the user would.
    void TypeWhenShown(QMenu& menu, std::vector<Qt::Key> keys)
    {
        QMetaObject::invokeMethod(
            &menu,
            [this, &menu, keys] {
                // A menu that is not up yet records (-1, -1), which cannot equal the requested
                // position (40, 30), so the later comparison fails.
                shownAt_ = menu.isVisible() ? menu.pos() : QPoint(-1, -1);
                for (const Qt::Key key : keys)
                    QTest::keyClick(&menu, key);
            },
            Qt::QueuedConnection);
    }

    QtUiServices services_;
    QPoint shownAt_;
};

TEST_F(QtPopupMenuTest, TheRealPopupIsModalAndAnswersWithTheActionChosen)
{
    QMenu menu;
    QAction* disabled = menu.addAction(QStringLiteral("Paste"));
    disabled->setEnabled(false);
    menu.addSeparator();
    QAction* cut = menu.addAction(QStringLiteral("Cu&t"));
    const QPoint at(40, 30);

    // T is the access key in "Cu&t". The disabled item and the separator ahead of it must not get
    // in the way.
    TypeWhenShown(menu, {Qt::Key_T});
    EXPECT_EQ(services_.PopupMenu(menu, at), cut) << "by its access key";
    EXPECT_EQ(shownAt_, at);
    EXPECT_FALSE(menu.isVisible());

    TypeWhenShown(menu, {Qt::Key_Escape});
    EXPECT_EQ(services_.PopupMenu(menu, at), nullptr) << "dismissed";
    EXPECT_FALSE(menu.isVisible());
}

// The band's own menu on the desktop: the access key of a caption chooses its item.
TEST_F(QtPopupMenuTest, ABandsAccessKeyChoosesItsItemOnTheDesktop)
{
    // Installed before the form and its control are made, so that the band's popup goes to the
    // desktop and not to the recording services.
    SetUiServices(std::make_shared<QtUiServices>());
    Form form(QStringLiteral("frmMenu"));
    auto* bar = form.Add<ActiveBar>(QStringLiteral("mnuDDActiveBar"));
    const Ref<MenuBand> band = bar->Bands().Add(QStringLiteral("tbContext"));
    band->SetType(menu_band_type::Popup);
    const struct {
        std::int32_t id;
        const char* key;
        const char* caption;
    } tools[] = {{-7902, "tCopy", "&Copy Clipboard"}, {12146, "Clone Objects", "C&lone Objects"}};
    for (const auto& t : tools) {
        const Ref<MenuTool> tool = bar->Tools().Add(t.id, QString::fromUtf8(t.key));
        tool->SetCaption(QString::fromUtf8(t.caption));
        tool->SetPicture(0, LoadBitmapResource(picture::Clone.toString()));
        band->Tools().Insert(-1, tool);
    }
    std::vector<std::int32_t> clicked;
    bar->ToolClick.Connect([&](MenuTool& tool) { clicked.push_back(tool.Id()); });
    QMetaObject::invokeMethod(
        qApp,
        [] {
            // The band builds its menu itself, so the test has no pointer to it and asks Qt for
            // the popup on screen. L is marked in "C&lone Objects" alone, so the expected click is
            // 12146.
            if (QWidget* popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_L);
        },
        Qt::QueuedConnection);

    band->PopupMenu();

    EXPECT_EQ(clicked, std::vector<std::int32_t>{12146});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace
} // namespace ct380
