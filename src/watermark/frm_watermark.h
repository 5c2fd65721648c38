// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/form.h"
#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/host_application.h>
#include <CT380DUDeveviduze/host/ref.h>
#include <CT380DUDeveviduze/host/sheet.h>
#include <CT380DUDeveviduze/watermark/watermark_test_form.h>

#include <QString>

namespace ct380 {

class CheckBox;
class CommandButton;
class Label;
class TextBox;

// The window's controls, one member for each row of its layout table in the table's order.
struct WatermarkPage {
    Label& Label1;
    TextBox& txtAdd;
    CommandButton& cmdAdd;
    CommandButton& cmdClear;
    CommandButton& cmdCurrent;
    CheckBox& chkVisible;
    CommandButton& cmdGet;
    CommandButton& cmdSet;
    CommandButton& cmdExit;
    static WatermarkPage Build(Form& form);
};

// A window for trying the Watermark service by hand on the active sheet of the running host:
// one button per member. Each button creates the service by its ProgID for its one call.
class frmWatermark final : public Form {
public:
    frmWatermark();

    const WatermarkPage& Page() const noexcept { return page_; }

    // Whether loading found the running host and its active sheet.
    bool Attached() const noexcept { return static_cast<bool>(sheet_); }

protected:
    void Form_Load() override;

private:
    void txtAdd_Change();
    void cmdAdd_Click();
    void cmdClear_Click();
    void cmdCurrent_Click();
    void cmdGet_Click();
    void cmdSet_Click();
    void cmdExit_Click();

    WatermarkPage page_;

    Ref<HostApplication> hostApplication_;
    Ref<Drawing> document_;
    Ref<Sheet> sheet_;
};

} // namespace ct380
