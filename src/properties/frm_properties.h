#pragma once

#include "commands/command_form_base.h"

namespace ct380 {

class frmProperties final : public CommandFormBase {
public:
    frmProperties();

protected:
    void hvCommand1_Initialize() override;
};

} // namespace ct380
