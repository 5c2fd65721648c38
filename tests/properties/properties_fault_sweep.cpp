// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fault_sweep.h"

#include "kit/ui_services.h"
#include "testing/scripted_ui_services.h"

#include <gtest/gtest.h>

#include <cctype>

namespace ct380::testing {

void ExpectEveryFaultHandled(const PropertiesSweep& sweep)
{
    std::shared_ptr<ScriptedUiServices> ui;
    FaultSweepOptions options;
    options.progId = sweep.progId;
    options.makeHost = [&] {
        ui = std::make_shared<ScriptedUiServices>();
        SetUiServices(ui);
        ui->QueueScript([&sweep](Form& form) { sweep.script(dynamic_cast<frmProperties&>(form)); });
        return sweep.makeHost();
    };
    // A failed selection, lookup or query shows its message instead of reporting.
    options.showedFallback = [&](const FaultRun& run) {
        return !ui->Messages().empty() ||
               (sweep.hostErrorDisplayShows && !run.host->Dialogs().Errors().empty());
    };
    // Clean-up steps that drop their errors: the edit mode of the represented object, and
    // giving the host back its interactivity.
    options.ignoredMembers = QStringList{QStringLiteral("ICTObject.EditMode"),
                                         QStringLiteral("HostApplication.Interactive")} +
                             sweep.moreIgnoredMembers;
    options.check = sweep.check;
    options.changesNothing = sweep.changesNothing;
    // The dialog's queries and its write-back go through the data service.
    options.failErrorPaths = true;
    const FaultSweepResult result = SweepFaults(options);
    EXPECT_GT(result.callsWithoutFault, sweep.moreCallsThan);
    for (const auto& failure : result.failures)
        ADD_FAILURE() << failure;
    SetUiServices(nullptr);
}

std::string SweepCaseName(const char* what)
{
    std::string name;
    bool wordStart = true;
    for (const char* c = what; *c; ++c) {
        const auto ch = static_cast<unsigned char>(*c);
        if (!std::isalnum(ch)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
        wordStart = false;
    }
    return name;
}

} // namespace ct380::testing
