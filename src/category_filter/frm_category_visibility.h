#pragma once

#include "commands/command_form_base.h"

namespace ct380 {

class frmCategoryVisibility final : public CommandFormBase {
public:
    frmCategoryVisibility();

protected:
    void hvCommand1_Initialize() override;
};

} // namespace ct380
