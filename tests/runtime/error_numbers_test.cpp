// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "support/com_error_matchers.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/error_numbers.h>

#include <gtest/gtest.h>

namespace ct380 {
namespace {

using testing::ErrorOf;

// Raises errors through RaiseError and checks the number, text, source and help fields of the
// ComError that results. Raised runs the call inside ErrorOf and returns the error, so a test can
// compare its fields directly. The tests cover numbers with a standard text, numbers without one,
// and a std::bad_alloc converted by ToComError.
ComError Raised(std::int32_t number, const QString& detail = {}, const QString& source = {})
{
    return ErrorOf([&] { RaiseError(number, detail, source); });
}

TEST(ErrorNumbers, AnErrorIsRaisedWithItsStandardTextAndTheDetailWhereItBelongs)
{
    // The detail goes where the standard text has room for it: "width -1" follows the colon, while
    // "cboCategory" ends up between the quotes. Rows with an empty detail expect the standard text
    // alone.
    const struct {
        std::int32_t number;
        QString detail;
        QString description;
    } cases[] = {
        {error_number::NotSupported, {}, "Object doesn't support this property or method"},
        {error_number::InvalidPropertyValue, "width -1", "Invalid property value: width -1"},
        {error_number::ControlNotFound, "cboCategory", "Control 'cboCategory' not found"},
        {error_number::PropertyReadOnly, "Text", "'Text' property is read-only"},
        {error_number::ResourceNotFound, "IMG_COPY",
         "Resource with identifier 'IMG_COPY' not found"},
        {error_number::KeyNotUnique, {}, "Key is not unique in collection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const ComError error = Raised(c.number, c.detail, QStringLiteral("Ostra"));
        EXPECT_EQ(error.Number(), c.number);
        EXPECT_EQ(error.Description(), c.description);
        EXPECT_EQ(error.Source(), QStringLiteral("Ostra"));
        EXPECT_TRUE(error.HelpFile().isEmpty());
        EXPECT_EQ(error.HelpContext(), 0);
    }
}

TEST(ErrorNumbers, ANumberOutsideTheTableHasNoTextOfItsOwn)
{
    EXPECT_TRUE(ErrorText(49001).isEmpty());
    EXPECT_TRUE(ErrorText(0).isEmpty());
    // With no standard text to hold it, the detail becomes the whole description.
    EXPECT_EQ(Raised(49001, QStringLiteral("the detail")).Description(), "the detail");
}

TEST(ErrorNumbers, OutOfMemoryIsReportedAsItsOwnError)
{
    // The exception carries no error number, so both number and text have to come from the
    // conversion.
    const ComError error = ToComError(std::bad_alloc());
    EXPECT_EQ(error.Number(), error_number::OutOfMemory);
    EXPECT_EQ(error.Description(), QStringLiteral("Out of memory"));
}

} // namespace
} // namespace ct380
