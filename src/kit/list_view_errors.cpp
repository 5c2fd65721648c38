/*
 * Throws the errors of the list view's collections as ComError, each pairing a list_view_error
 * number with its fixed message.
 */
#include "kit/list_view_errors.h"

#include "host/com_error.h"

namespace ct380 {

void RaiseIndexOutOfBounds()
{
    throw ComError(list_view_error::IndexOutOfBounds, QStringLiteral("Index out of bounds"));
}

void RaiseElementNotFound()
{
    throw ComError(list_view_error::ElementNotFound, QStringLiteral("Element not found"));
}

void RaiseKeyNotUnique()
{
    throw ComError(list_view_error::KeyNotUnique,
                   QStringLiteral("Key is not unique in collection"));
}

} // namespace ct380
