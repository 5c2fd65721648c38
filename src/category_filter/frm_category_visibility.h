// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "category_filter/category_by_name.h"
#include "commands/command_form_base.h"

#include <cstdint>

namespace ct380 {

class CommandButton;
class Form;
class ListItem;
class ListView;

// The dialog's controls, one member for each row of its layout table in the table's order.
struct CategoryVisibilityPage {
    ListView& lvwCategories;
    CommandButton& cmdOK;
    CommandButton& cmdApply;
    CommandButton& cmdRestore;
    CommandButton& cmdCancel;
    CommandButton& cmdHelp;
    static CategoryVisibilityPage Build(Form& form);
};

// The category filter: a modal dialog listing the diagram's categories with their item counts,
// whose ticks decide which categories the drawing shows. Exit and Apply share one place; Apply
// shows while there are ticks to apply.
class frmCategoryVisibility final : public CommandFormBase {
public:
    frmCategoryVisibility();

protected:
    void hvCommand1_Initialize() override;
    void hvCommand1_Deactivate() override;
    void hvCommand1_Terminate() override;
    void Form_QueryUnload(bool& cancel, std::int16_t unloadMode) override;
    void HideForm() override;

private:
    void SetHelpContextIDs() noexcept;
    bool BuildCategoryData() noexcept;
    void ConfigureListView() noexcept;
    void AddListViewData() noexcept;
    void ApplyDisplayChanges() noexcept;
    void HideTheForm() noexcept;
    void EndTheCommand() noexcept;

    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmdOK_Click();
    void cmdRestore_Click();
    void lvwCategories_ItemCheck(ListItem& item);

    void ShowApplyButton();
    void HideApplyButton();
    void ShowExitButton();

    CategoryVisibilityPage page_;

    CategoryByName categoryByName_;
    // A changed tick switches the buttons only once the list has been filled.
    bool listReady_ = false;
};

} // namespace ct380
