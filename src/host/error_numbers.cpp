// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include <CT380DUDeveviduze/host/error_numbers.h>

#include <CT380DUDeveviduze/host/com_error.h>

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace ct380 {
namespace {

// The texts are marked for translation here and translated where a text is taken out of the
// table, so an error raised under a German locale reads in German; the numbers never change.
constexpr const char* kStandardErrorContext = "StandardError";

// One row of the lookup table. The text is the untranslated literal, because ErrorText passes it
// to translate() as the lookup key; it must therefore stay the same literal that QT_TRANSLATE_NOOP
// marked. A "%1" in it decides where RaiseError puts the detail.
struct StandardError {
    std::int32_t number;
    const char* text;
};

// Sorted by number.
constexpr std::array kStandardErrors{
    StandardError{error_number::InvalidProcedureCall,
                  QT_TRANSLATE_NOOP("StandardError", "Invalid procedure call or argument")},
    StandardError{error_number::Overflow, QT_TRANSLATE_NOOP("StandardError", "Overflow")},
    StandardError{error_number::OutOfMemory, QT_TRANSLATE_NOOP("StandardError", "Out of memory")},
    StandardError{error_number::SubscriptOutOfRange,
                  QT_TRANSLATE_NOOP("StandardError", "Subscript out of range")},
    StandardError{error_number::TypeMismatch, QT_TRANSLATE_NOOP("StandardError", "Type mismatch")},
    StandardError{error_number::FileNotFound, QT_TRANSLATE_NOOP("StandardError", "File not found")},
    StandardError{error_number::PermissionDenied,
                  QT_TRANSLATE_NOOP("StandardError", "Permission denied")},
    StandardError{error_number::PathFileAccess,
                  QT_TRANSLATE_NOOP("StandardError", "Path/File access error")},
    StandardError{
        error_number::ObjectVariableNotSet,
        QT_TRANSLATE_NOOP("StandardError", "Object variable or With block variable not set")},
    StandardError{error_number::InvalidUseOfNull,
                  QT_TRANSLATE_NOOP("StandardError", "Invalid use of Null")},
    StandardError{error_number::InvalidFileFormat,
                  QT_TRANSLATE_NOOP("StandardError", "Invalid file format")},
    StandardError{error_number::ResourceNotFound,
                  QT_TRANSLATE_NOOP("StandardError", "Resource with identifier '%1' not found")},
    StandardError{error_number::ObjectAlreadyLoaded,
                  QT_TRANSLATE_NOOP("StandardError", "Object already loaded")},
    StandardError{error_number::InvalidPropertyValue,
                  QT_TRANSLATE_NOOP("StandardError", "Invalid property value")},
    StandardError{error_number::InvalidPropertyArrayIndex,
                  QT_TRANSLATE_NOOP("StandardError", "Invalid property array index")},
    StandardError{error_number::PropertyReadOnly,
                  QT_TRANSLATE_NOOP("StandardError", "'%1' property is read-only")},
    StandardError{error_number::FormAlreadyDisplayed,
                  QT_TRANSLATE_NOOP("StandardError", "Form already displayed; can't show modally")},
    StandardError{error_number::ObjectRequired,
                  QT_TRANSLATE_NOOP("StandardError", "Object required")},
    StandardError{error_number::CannotCreateObject,
                  QT_TRANSLATE_NOOP("StandardError", "ActiveX component can't create object")},
    StandardError{
        error_number::NotSupported,
        QT_TRANSLATE_NOOP("StandardError", "Object doesn't support this property or method")},
    StandardError{
        error_number::KeyAlreadyAssociated,
        QT_TRANSLATE_NOOP("StandardError",
                          "This key is already associated with an element of this collection")},
    StandardError{error_number::ControlNotFound,
                  QT_TRANSLATE_NOOP("StandardError", "Control '%1' not found")},
    StandardError{
        error_number::ApplicationDefined,
        QT_TRANSLATE_NOOP("StandardError", "Application-defined or object-defined error")},
    StandardError{error_number::IndexOutOfBounds,
                  QT_TRANSLATE_NOOP("StandardError", "Index out of bounds")},
    StandardError{error_number::ElementNotFound,
                  QT_TRANSLATE_NOOP("StandardError", "Element not found")},
    StandardError{error_number::KeyNotUnique,
                  QT_TRANSLATE_NOOP("StandardError", "Key is not unique in collection")},
};

// ErrorText searches the table by halving, which finds the right row only while the numbers
// ascend. A row added in the wrong place stops the build here instead of making some numbers
// unfindable at run time.
static_assert(std::is_sorted(kStandardErrors.begin(), kStandardErrors.end(),
                             [](const StandardError& a, const StandardError& b) {
                                 // Equal neighbours also pass this test; the search would then
                                 // give the first of them.
                                 return a.number < b.number;
                             }));

} // namespace

// Gives the text in the language of the translators installed at the time of the call, or an empty
// string for a number that has no row. A "%1" is still in the result, so a caller that shows the
// text itself has to fill it in.
QString ErrorText(std::int32_t number)
{
    // The search stops at the first row whose number is not below the wanted one. For a number
    // without a row that is the next higher row, or the end of the table, so both cases are tested
    // before the row is used.
    const auto found = std::lower_bound(
        kStandardErrors.begin(), kStandardErrors.end(), number,
        [](const StandardError& entry, std::int32_t wanted) { return entry.number < wanted; });
    if (found == kStandardErrors.end() || found->number != number)
        return {};
    // translate() gives the source text back when it finds no translation, so a known number still
    // has its English text.
    return QCoreApplication::translate(kStandardErrorContext, found->text);
}

// Builds the message from the table text and the detail, then throws; it never returns. With the
// detail "Caption", PropertyReadOnly reads "'Caption' property is read-only", TypeMismatch reads
// "Type mismatch: Caption", and a number without a row reads just "Caption".
void RaiseError(std::int32_t number, const QString& detail, const QString& source)
{
    QString text = ErrorText(number);
    // The placeholder is looked for in the translated text, so a translation that leaves out "%1"
    // gets the detail appended instead. An empty detail still replaces the placeholder, which
    // keeps a bare "%1" out of the message.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(detail);
    else if (text.isEmpty())
        text = detail;
    else if (!detail.isEmpty())
        text += QLatin1String(": ") + detail;
    // The number goes out unchanged even when the table has no row for it, so handlers can tell
    // errors apart by number whatever the language of the text.
    throw ComError(number, std::move(text), source);
}

// The whole body of the interface members that a class has not overridden. It always leaves by the
// exception from RaiseError, which is why members with a return type can call it without returning
// a value.
void RaiseNotSupported()
{
    RaiseError(error_number::NotSupported);
}

} // namespace ct380
