#pragma once

#include "commands/hv_command.h"

namespace ct380 {

// What a command class needs of the form it owns.
class CommandForm {
public:
    virtual ~CommandForm() = default;

    // The form's command control; asking for it loads the form.
    virtual hvCommand& hvCommand1() = 0;
    // Closes the form for good; the class deletes it afterwards.
    virtual void UnloadForm() = 0;
};

} // namespace ct380
