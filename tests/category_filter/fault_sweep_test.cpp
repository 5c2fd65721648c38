// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "category_filter_fixture.h"

#include "support/fault_sweep.h"

namespace ct380 {
namespace {

using testing::CategoryDialog;

// The procedures the category filter reports under, its prefix in front.
const QStringList kProcedures{
    "hvCommand1_Initialize", "hvCommand1_Deactivate", "SetHelpContextIDs", "BuildCategoryData",
    "ConfigureListView", "AddListViewData", "ApplyDisplayChanges", "HideTheForm",
    "lvwCategories_ItemCheck", "cmdApply_Click", "cmdCancel_Click", "cmdHelp_Click", "cmdOK_Click",
    "cmdRestore_Click", "Form_QueryUnload",
    // The shared procedure behind Defaults reports under the running command's prefix.
    "DefaultVisibleCategories"};
const QString kPrefix = QStringLiteral("CatagoryVisibility:");

// Unticks the first category other than Default, whatever the list came to hold.
void UntickOne(CategoryDialog& dialog)
{
    ListItems& items = dialog.List().ListItems();
    for (std::int32_t i = 1; i <= items.Count(); ++i) {
        if (items.Item(i).Text() != QStringLiteral("Default")) {
            items.Item(i).SetChecked(false);
            return;
        }
    }
}

struct SweepScript {
    const char* what;
    std::function<void(CategoryDialog&)> act;
    // Members whose failure the script meets only where the command drops errors on purpose.
    QStringList ignoredMembers;
    // Nothing applied: the diagram and its categories must stay as they were.
    bool changesNothing = false;
};

class CategoryFilterFaultSweep : public testing::CategoryFilterTest {};

TEST_F(CategoryFilterFaultSweep, EveryFailingHostCallEndsTheCommandOrLeavesTheDialogUsable)
{
    const SweepScript scripts[] = {
        {"untick, Apply, Exit",
         [](CategoryDialog& d) {
             UntickOne(d);
             d.Apply().Press();
             d.Exit().Press();
         },
         {}},
        {"Defaults, Exit",
         [](CategoryDialog& d) {
             d.Defaults().Press();
             d.Exit().Press();
         },
         // Switching the defaults on ignores its errors; the other Visible calls of this run
         // are the ones the first script sweeps.
         {QStringLiteral("Category.Visible")}},
        {"Exit at once", [](CategoryDialog& d) { d.Exit().Press(); }, {}, true},
        {"untick, Cancel",
         [](CategoryDialog& d) {
             UntickOne(d);
             d.Cancel().Press();
         },
         {},
         true},
        {"Help, Cancel",
         [](CategoryDialog& d) {
             d.Help().Press();
             d.Cancel().Press();
         },
         {},
         true},
        {"untick, close box",
         [](CategoryDialog& d) {
             UntickOne(d);
             d.form().Widget().close();
         },
         {},
         true},
    };
    for (const SweepScript& script : scripts) {
        SCOPED_TRACE(script.what);
        std::shared_ptr<ScriptedUiServices> ui;
        testing::FaultSweepOptions options;
        options.progId = testing::kCategoryVisibility;
        options.makeHost = [&] {
            ui = std::make_shared<ScriptedUiServices>();
            SetUiServices(ui);
            ui->QueueScript([&script](Form& form) {
                CategoryDialog dialog(form);
                script.act(dialog);
            });
            auto host = std::make_unique<sim::SimHost>();
            host->LinkActiveDrawing({.defaultCategories = {"Default", "Valves"}});
            host->AddCategory(QStringLiteral("Default"));
            host->AddCategory(QStringLiteral("Valves"), false);
            host->AddCategory(QStringLiteral("Pumps"));
            return host;
        };
        // The fatal start-up message and the Defaults warning come with a report of what
        // failed, so every fault is reported.
        options.check = [&](const testing::FaultRun& run) -> std::string {
            for (const auto& report : run.host->Reporter().Reports()) {
                const QString& procedure = report.procedure;
                if (!procedure.startsWith(kPrefix) ||
                    !kProcedures.contains(procedure.mid(kPrefix.size())))
                    return "reported under " + procedure.toStdString();
            }
            if (ui->ModalRuns().size() > 1)
                return "the dialog was shown more than once";
            if (ui->ModalRuns().empty() && ui->Messages().empty() &&
                run.host->Reporter().Reports().empty())
                return "the command ended without a word";
            return {};
        };
        // Giving the host back its interactivity is a clean-up step: its failure is dropped.
        options.ignoredMembers = script.ignoredMembers;
        options.ignoredMembers << QStringLiteral("HostApplication.Interactive");
        options.changesNothing = script.changesNothing;
        // Apply hands the hidden categories to the data service.
        options.failErrorPaths = true;

        const auto result = testing::SweepFaults(options);
        // Leaving without applying makes only the calls of the start and the end.
        EXPECT_GT(result.callsWithoutFault, script.changesNothing ? 15 : 20);
        testing::ExpectEveryFaultSurvived(result);
        SetUiServices(nullptr);
        ResetUi();
    }
}

} // namespace
} // namespace ct380
