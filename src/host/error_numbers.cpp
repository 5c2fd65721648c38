// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/host/error_numbers.h>

#include <CT380DUDeveviduze/host/com_error.h>

#include <algorithm>
#include <array>

namespace ct380 {
namespace {

struct StandardError {
    std::int32_t number;
    const char* text;
};

// Sorted by number.
constexpr std::array kStandardErrors{
    StandardError{error_number::InvalidProcedureCall, "Invalid procedure call or argument"},
    StandardError{error_number::Overflow, "Overflow"},
    StandardError{error_number::OutOfMemory, "Out of memory"},
    StandardError{error_number::SubscriptOutOfRange, "Subscript out of range"},
    StandardError{error_number::TypeMismatch, "Type mismatch"},
    StandardError{error_number::FileNotFound, "File not found"},
    StandardError{error_number::PermissionDenied, "Permission denied"},
    StandardError{error_number::PathFileAccess, "Path/File access error"},
    StandardError{error_number::ObjectVariableNotSet,
                  "Object variable or With block variable not set"},
    StandardError{error_number::InvalidUseOfNull, "Invalid use of Null"},
    StandardError{error_number::InvalidFileFormat, "Invalid file format"},
    StandardError{error_number::ResourceNotFound, "Resource with identifier '%1' not found"},
    StandardError{error_number::ObjectAlreadyLoaded, "Object already loaded"},
    StandardError{error_number::InvalidPropertyValue, "Invalid property value"},
    StandardError{error_number::InvalidPropertyArrayIndex, "Invalid property array index"},
    StandardError{error_number::PropertyReadOnly, "'%1' property is read-only"},
    StandardError{error_number::FormAlreadyDisplayed, "Form already displayed; can't show modally"},
    StandardError{error_number::ObjectRequired, "Object required"},
    StandardError{error_number::CannotCreateObject, "ActiveX component can't create object"},
    StandardError{error_number::NotSupported, "Object doesn't support this property or method"},
    StandardError{error_number::KeyAlreadyAssociated,
                  "This key is already associated with an element of this collection"},
    StandardError{error_number::ControlNotFound, "Control '%1' not found"},
    StandardError{error_number::ApplicationDefined, "Application-defined or object-defined error"},
    StandardError{error_number::IndexOutOfBounds, "Index out of bounds"},
    StandardError{error_number::ElementNotFound, "Element not found"},
    StandardError{error_number::KeyNotUnique, "Key is not unique in collection"},
};

static_assert(std::is_sorted(kStandardErrors.begin(), kStandardErrors.end(),
                             [](const StandardError& a, const StandardError& b) {
                                 return a.number < b.number;
                             }));

} // namespace

QString ErrorText(std::int32_t number)
{
    const auto found = std::lower_bound(
        kStandardErrors.begin(), kStandardErrors.end(), number,
        [](const StandardError& entry, std::int32_t wanted) { return entry.number < wanted; });
    if (found == kStandardErrors.end() || found->number != number)
        return {};
    return QString::fromLatin1(found->text);
}

void RaiseError(std::int32_t number, const QString& detail, const QString& source)
{
    QString text = ErrorText(number);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(detail);
    else if (text.isEmpty())
        text = detail;
    else if (!detail.isEmpty())
        text += QLatin1String(": ") + detail;
    throw ComError(number, std::move(text), source);
}

void RaiseNotSupported()
{
    RaiseError(error_number::NotSupported);
}

} // namespace ct380
