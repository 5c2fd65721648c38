// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "commands/command_class.h"

namespace ct380 {

// The five command classes. Each differs only in the prefix it sets and the form it owns.
class CategoryVisibility final : public CommandClass {
public:
    CategoryVisibility() noexcept;
};

class ContextMenu final : public CommandClass {
public:
    ContextMenu() noexcept;
};

class HealGaps final : public CommandClass {
public:
    HealGaps() noexcept;
};

class DocProperties final : public CommandClass {
public:
    DocProperties() noexcept;
};

class Properties final : public CommandClass {
public:
    Properties() noexcept;
};

} // namespace ct380
