// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "server/command_classes.h"

#include "category_filter/frm_category_visibility.h"
#include "context_menu/frm_context_menu.h"
#include "heal_gaps/frm_heal_gaps.h"
#include "properties/frm_properties.h"

namespace ct380 {
namespace {

// Each constructor here gives the CommandClass base a prefix and the address of one instantiation
// of this template, which makes the form and returns it as a CommandForm.
template <class Form> std::unique_ptr<CommandForm> CreateForm()
{
    return std::make_unique<Form>();
}

} // namespace

CategoryVisibility::CategoryVisibility() noexcept
    : CommandClass(QStringLiteral("CatagoryVisibility:"), &CreateForm<frmCategoryVisibility>)
{}

ContextMenu::ContextMenu() noexcept
    : CommandClass(QStringLiteral("ContextMenu:"), &CreateForm<frmContextMenu>)
{}

HealGaps::HealGaps() noexcept : CommandClass(QStringLiteral("HealGaps:"), &CreateForm<frmHealGaps>)
{}

// This class and Properties share frmProperties and differ only in the prefix and the last
// argument, so a change to that form reaches both.
DocProperties::DocProperties() noexcept
    : CommandClass(QStringLiteral("DocProperties:"), &CreateForm<frmProperties>, true)
{}

Properties::Properties() noexcept
    : CommandClass(QStringLiteral("Properties:"), &CreateForm<frmProperties>, false)
{}

} // namespace ct380
