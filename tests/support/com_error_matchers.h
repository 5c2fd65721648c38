// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <CT380DUDeveviduze/host/com_error.h>

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>

namespace ct380::testing {

// Matches a call (anything callable without arguments) that raises a ComError with this
// number, and where given, whose description matches:
//   EXPECT_THAT([&] { combo.SetListIndex(7); }, RaisesComError(380));
//   EXPECT_THAT(load, RaisesComError(326, HasSubstr("IMG_PASTE")));
// A call that raises nothing, or anything other than a ComError, does not match.
inline auto RaisesComError(std::int32_t number)
{
    return ::testing::Throws<ComError>(::testing::Property("Number", &ComError::Number, number));
}

inline auto RaisesComError(std::int32_t number, ::testing::Matcher<const std::string&> description)
{
    return ::testing::Throws<ComError>(::testing::AllOf(
        ::testing::Property("Number", &ComError::Number, number),
        ::testing::ResultOf(
            "description", [](const ComError& error) { return error.Description().toStdString(); },
            description)));
}

// The ComError a call raised, for a test that looks at more of it than the number; fails the
// test, and answers error 0, when the call raises none.
inline ComError ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ComError& error) {
        return error;
    }
    ADD_FAILURE() << "no ComError was raised";
    return ComError(0, {});
}

} // namespace ct380::testing
