#pragma once

#include "commands/server_object.h"

namespace ct380 {

// The watermark service object. It has no form and no command control.
class Watermark final : public ServerObject {
public:
    Watermark() noexcept;
    ~Watermark() override;
};

} // namespace ct380
