#include "kit/mouse_pointer.h"

#include "kit/kit_errors.h"

#include <array>

namespace ct380 {
namespace {

struct PointerShape {
    std::int16_t pointer;
    Qt::CursorShape shape;
};

// A custom pointer would need a picture of its own; the forms use it for links, so it shows
// the pointing hand.
constexpr std::array<PointerShape, 16> kShapes{{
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
    {mouse_pointer::Custom, Qt::PointingHandCursor},
}};

} // namespace

std::optional<Qt::CursorShape> CursorShapeForPointer(std::int16_t pointer)
{
    if (pointer == mouse_pointer::Default)
        return std::nullopt;
    for (const PointerShape& entry : kShapes) {
        if (entry.pointer == pointer)
            return entry.shape;
    }
    RaiseInvalidPropertyValue();
}

} // namespace ct380
