// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/active_bar_tool.h"

#include "kit/access_key.h"
#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380 {
namespace {

// Holds the checked parts of a menu tool. The style takes two values, the picture acts as a
// property array whose sole index is 0, and the owner is a raw pointer that becomes null on
// detaching, which is why Owner tests it before handing out a reference.
constexpr std::int32_t kOnlyPicture = 0;

void CheckPictureIndex(std::int32_t index)
{
    if (index != kOnlyPicture)
        RaiseError(error_number::InvalidPropertyArrayIndex);
}

} // namespace

ActiveBarTool::ActiveBarTool(ActiveBar& owner, std::int32_t id, QString key)
    : owner_(&owner), id_(id), key_(std::move(key))
{}

void ActiveBarTool::SetStyle(std::int16_t style)
{
    // Tested before the assignment, so a refused style leaves the old one in place.
    if (style != menu_tool_style::Button && style != menu_tool_style::Separator)
        RaiseError(error_number::InvalidPropertyValue);
    style_ = style;
}

QIcon ActiveBarTool::Picture(std::int32_t index) const
{
    CheckPictureIndex(index);
    return picture_;
}

void ActiveBarTool::SetPicture(std::int32_t index, const QIcon& picture)
{
    CheckPictureIndex(index);
    picture_ = picture;
}

QString ActiveBarTool::AccessibleName() const
{
    return StripAccessKeys(caption_);
}

ActiveBar& ActiveBarTool::Owner() const
{
    if (!owner_)
        RaiseError(error_number::InvalidProcedureCall);
    return *owner_;
}

} // namespace ct380
