// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QStringList>

#include <cstdint>

namespace ct380 {

// Fills categories with the categories the drawing shows by default; 0, or the number of the
// error that stopped it (categories is then left as it was). Reports under ModulePrefix.
std::int32_t DefaultVisibleCategories(const Ref<Drawing>& activeDrawing,
                                      QStringList& categories) noexcept;

} // namespace ct380
