#pragma once

namespace ct380 {

// The library's project name: first part of every ProgID and the default window title.
inline constexpr char16_t ProjectName[] = u"CT380DUDeveviduze";

} // namespace ct380
