// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "kit/msg_box_buttons.h"

#include <CT380DUDeveviduze/kit/msg_box_style.h>

namespace ct380 {

// Turns a message box style into the answers for its buttons, reading only the bits under
// ButtonsMask, so icon and default button bits change nothing; the list always holds at least one
// answer.
std::vector<int> MsgBoxButtons(std::int32_t style)
{
    using namespace msg_box_result;
    switch (style & msg_box::ButtonsMask) {
    case msg_box::OkCancel:
        return {Ok, Cancel};
    case msg_box::AbortRetryIgnore:
        return {Abort, Retry, Ignore};
    case msg_box::YesNoCancel:
        return {Yes, No, Cancel};
    case msg_box::YesNo:
        return {Yes, No};
    case msg_box::RetryCancel:
        return {Retry, Cancel};
    default:
        return {Ok};
    }
}

} // namespace ct380
