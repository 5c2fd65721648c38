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

// A window for trying the Watermark service by hand on the active sheet of the running host:
// one button per member. Each button creates the service by its ProgID for its one call.
class frmWatermark final : public Form {
public:
    frmWatermark();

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

    Label* Label1_;
    TextBox* txtAdd_;
    CommandButton* cmdAdd_;
    CommandButton* cmdClear_;
    CommandButton* cmdCurrent_;
    CheckBox* chkVisible_;
    CommandButton* cmdGet_;
    CommandButton* cmdSet_;
    CommandButton* cmdExit_;

    Ref<HostApplication> hostApplication_;
    Ref<Drawing> document_;
    Ref<Sheet> sheet_;
};

} // namespace ct380
