// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "commands/spare_forms.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace ct380 {
namespace {

using Kept = std::vector<std::pair<FormFactory, std::unique_ptr<CommandForm>>>;

// Where forms kept at the end of the process stay.
Kept* keptAtExit = nullptr;

struct SpareForms {
    Kept forms;

    ~SpareForms()
    {
        // Widgets cannot be deleted once the application object has gone: forms still kept at
        // the end of a process that never asked whether the library may unload stay as they
        // are, reachable, until the process ends.
        if (!QCoreApplication::instance() && !forms.empty())
            keptAtExit = new Kept(std::move(forms));
    }
};

SpareForms& Spares()
{
    static SpareForms spares;
    return spares;
}

} // namespace

std::unique_ptr<CommandForm> TakeSpareForm(FormFactory kind)
{
    Kept& forms = Spares().forms;
    const auto found = std::find_if(forms.begin(), forms.end(),
                                    [&](const auto& kept) { return kept.first == kind; });
    if (found == forms.end())
        return nullptr;
    auto form = std::move(found->second);
    forms.erase(found);
    return form;
}

void KeepSpareForm(FormFactory kind, std::unique_ptr<CommandForm> form)
{
    Kept& forms = Spares().forms;
    if (std::none_of(forms.begin(), forms.end(),
                     [&](const auto& kept) { return kept.first == kind; }))
        forms.emplace_back(kind, std::move(form));
}

void ReleaseSpareForms() noexcept
{
    Kept released;
    released.swap(Spares().forms);
}

} // namespace ct380
