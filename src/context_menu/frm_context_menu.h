#pragma once

#include "commands/command_form_base.h"

namespace ct380 {

class frmContextMenu final : public CommandFormBase {
public:
    frmContextMenu();

protected:
    void hvCommand1_Initialize() override;
};

} // namespace ct380
