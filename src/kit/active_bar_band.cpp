// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/active_bar_band.h"

#include "kit/access_key.h"
#include "kit/form.h"
#include "kit/menu_control.h"
#include "kit/twips.h"
#include "kit/ui_services.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QCursor>
#include <QMenu>

namespace ct380 {
namespace {

constexpr std::int32_t kHorizontalFlags = popup_flags::AlignHCenter | popup_flags::AlignRight;
constexpr std::int32_t kVerticalFlags = popup_flags::AlignVCenter | popup_flags::AlignBottom;

// How far the popup's top left corner lies before the point, along one axis.
int AlignmentOffset(std::int32_t flag, std::int32_t centreFlag, std::int32_t endFlag, int extent)
{
    if (flag == 0)
        return 0;
    if (flag == centreFlag)
        return extent / 2;
    if (flag == endFlag)
        return extent;
    RaiseError(error_number::InvalidProcedureCall); // both flags of one axis
}

void CheckPopupFlags(std::int32_t flags)
{
    if ((flags & ~(kHorizontalFlags | kVerticalFlags)) != 0)
        RaiseError(error_number::InvalidProcedureCall);
}

QPoint PopupTopLeft(std::int32_t flags, std::optional<double> x, std::optional<double> y,
                    const QMenu& menu)
{
    const QPoint pointer = QCursor::pos();
    const QPoint at(x ? TwipsToPixels(*x) : pointer.x(), y ? TwipsToPixels(*y) : pointer.y());
    if (flags == 0)
        return at; // the menu is not laid out twice for the usual case
    const QSize size = menu.sizeHint();
    return at - QPoint(AlignmentOffset(flags & kHorizontalFlags, popup_flags::AlignHCenter,
                                       popup_flags::AlignRight, size.width()),
                       AlignmentOffset(flags & kVerticalFlags, popup_flags::AlignVCenter,
                                       popup_flags::AlignBottom, size.height()));
}

// One row per tool: the action's object name is the tool's key, and its text the caption, from
// which Qt gives the item its accessible name.
void AddRows(QMenu& menu, const ActiveBarBandTools::Shown& tools)
{
    for (const auto& tool : tools) {
        if (tool->Style() == menu_tool_style::Separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(tool->Picture(0), tool->Caption());
        action->setObjectName(tool->Key());
        action->setEnabled(tool->Enabled());
    }
}

} // namespace

ActiveBarBand::ActiveBarBand(ActiveBar& owner, QString name)
    : owner_(&owner), name_(std::move(name))
{}

void ActiveBarBand::SetType(std::int32_t type)
{
    if (type < menu_band_type::Toolbar || type > menu_band_type::Popup)
        RaiseError(error_number::InvalidPropertyValue);
    type_ = type;
}

ActiveBar& ActiveBarBand::Owner() const
{
    if (!owner_)
        RaiseError(error_number::InvalidProcedureCall);
    return *owner_;
}

void ActiveBarBand::PopupMenu(std::optional<std::int32_t> flags, std::optional<double> x,
                              std::optional<double> y)
{
    ActiveBar& owner = Owner();
    const std::int32_t alignment = flags.value_or(popup_flags::AlignLeft | popup_flags::AlignTop);
    CheckPopupFlags(alignment);
    // Handlers may end the command that owns the form, and with it this control: nothing is
    // touched once the form has gone. The band and the tools shown live on until the end.
    const auto alive = owner.Parent().AliveToken();
    const auto keep = shared_from_this();
    const ActiveBarBandTools::Shown shown = tools_.Tools();

    QMenu menu;
    menu.setObjectName(name_);
    menu.setTitle(caption_);
    menu.setAccessibleName(StripAccessKeys(caption_));
    // Two separators in a row are two rows, as the band has them.
    menu.setSeparatorsCollapsible(false);
    AddRows(menu, shown);
    const QPoint at = PopupTopLeft(alignment, x, y, menu);

    owner.BandActivated.Raise(*this);
    if (alive.expired())
        return;
    QAction* chosen = Ui().PopupMenu(menu, at);
    if (alive.expired())
        return;
    if (const qsizetype row = chosen ? menu.actions().indexOf(chosen) : -1; row >= 0) {
        owner.BandDeactivated.Raise(*this);
        if (alive.expired())
            return;
        owner.ToolClick.Raise(*shown[static_cast<std::size_t>(row)]);
        if (alive.expired())
            return;
    }
    owner.BandClosed.Raise(*this);
}

} // namespace ct380
