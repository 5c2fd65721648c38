#include "host/menu_control.h"

#include <QIcon>

namespace ct380 {

// Out of line: the header only declares QIcon.
QIcon MenuTool::Picture(std::int32_t) const
{
    RaiseNotSupported();
}

} // namespace ct380
