// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/mouse_pointer.h"

#include <CT380DUDeveviduze/host/com_error.h>

#include <array>

namespace ct380 {
namespace {

// Translates a MousePointer number into a Qt cursor: CursorForPointer settles the default and
// custom values first, then searches the table of fixed shapes, and raises an error when no row
// matches.
struct PointerShape {
    std::int16_t pointer;
    Qt::CursorShape shape;
};

// Default and Custom have no row because CursorForPointer returns before the search for both. Icon
// shows the plain arrow, and Size shares its shape with SizeAll.
constexpr std::array<PointerShape, 15> kShapes{{
    {mouse_pointer::Arrow, Qt::ArrowCursor},
    {mouse_pointer::Cross, Qt::CrossCursor},
    {mouse_pointer::IBeam, Qt::IBeamCursor},
    {mouse_pointer::Icon, Qt::ArrowCursor},
    {mouse_pointer::Size, Qt::SizeAllCursor},
    {mouse_pointer::SizeNESW, Qt::SizeBDiagCursor},
    {mouse_pointer::SizeNS, Qt::SizeVerCursor},
    {mouse_pointer::SizeNWSE, Qt::SizeFDiagCursor},
    {mouse_pointer::SizeWE, Qt::SizeHorCursor},
    {mouse_pointer::UpArrow, Qt::UpArrowCursor},
    {mouse_pointer::Hourglass, Qt::WaitCursor},
    {mouse_pointer::NoDrop, Qt::ForbiddenCursor},
    {mouse_pointer::ArrowHourglass, Qt::BusyCursor},
    {mouse_pointer::ArrowQuestion, Qt::WhatsThisCursor},
    {mouse_pointer::SizeAll, Qt::SizeAllCursor},
}};

} // namespace

std::optional<QCursor> CursorForPointer(std::int16_t pointer, const QCursor* mouseIcon)
{
    if (pointer == mouse_pointer::Default)
        return std::nullopt;
    if (pointer == mouse_pointer::Custom) {
        if (mouseIcon)
            return *mouseIcon;
        // No error here: the caller gets the same empty result as for the default pointer.
        return std::nullopt;
    }
    for (const PointerShape& entry : kShapes) {
        if (entry.pointer == pointer)
            return QCursor(entry.shape);
    }
    RaiseError(error_number::InvalidPropertyValue);
}

} // namespace ct380
