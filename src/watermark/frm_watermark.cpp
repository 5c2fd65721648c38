// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "watermark/frm_watermark.h"

#include "kit/check_box.h"
#include "kit/command_button.h"
#include "kit/event_boundary.h"
#include "kit/label.h"
#include "kit/layout_table.h"
#include "kit/text_box.h"
#include "kit/ui_services.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "shared/char_set_utils.h"
#include "watermark/new_watermark.h"
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/runtime/running_objects.h>

#include <QCoreApplication>

namespace ct380 {
namespace {

// The name the host registers its application object under while it runs.
const QString kHostName = QStringLiteral("CorvaneTevloPFD.Application");

constexpr double kFormWidth = 3390;
constexpr double kFormHeight = 4230;

using K = ControlKind;
using namespace layout_flag;

// One column of controls (twips): the file name, then the buttons and the check box below it,
// one row each.
constexpr LayoutRow kRows[] = {
    {K::Label, "Label1", QT_TRANSLATE_NOOP("Layout", "Watermark FileName:"), {120, 120, 3150, 255}},
    {K::TextBox, "txtAdd", "C:\\Pictures\\Watermark.png", {120, 400, 3150, 315}},
    {K::CommandButton,
     "cmdAdd",
     QT_TRANSLATE_NOOP("Layout", "Add Watermark"),
     {120, 840, 3150, 375},
     "",
     -1,
     Disabled},
    {K::CommandButton,
     "cmdClear",
     QT_TRANSLATE_NOOP("Layout", "Clear Watermark"),
     {120, 1320, 3150, 375}},
    {K::CommandButton,
     "cmdCurrent",
     QT_TRANSLATE_NOOP("Layout", "Current Watermark"),
     {120, 1800, 3150, 375}},
    {K::CheckBox,
     "chkVisible",
     QT_TRANSLATE_NOOP("Layout", "Visible Status"),
     {120, 2280, 3150, 315}},
    {K::CommandButton,
     "cmdGet",
     QT_TRANSLATE_NOOP("Layout", "Get Visible Status"),
     {120, 2760, 3150, 375}},
    {K::CommandButton,
     "cmdSet",
     QT_TRANSLATE_NOOP("Layout", "Set Visible Status"),
     {120, 3240, 3150, 375}},
    // Esc leaves the form as Exit does.
    {K::CommandButton,
     "cmdExit",
     QT_TRANSLATE_NOOP("Layout", "Exit"),
     {120, 3720, 3150, 375},
     "",
     -1,
     CancelButton},
};

} // namespace

WatermarkPage WatermarkPage::Build(Form& form)
{
    return BuildPage<WatermarkPage, kRows>(form);
}

frmWatermark::frmWatermark()
    : Form(QStringLiteral("frmWatermark")), page_(WatermarkPage::Build(*this))
{
    SetCaption(QCoreApplication::translate("frmWatermark", "Watermark Test Harness"));
    SetWidth(kFormWidth);
    SetHeight(kFormHeight);

    page_.txtAdd.Change.Connect([this] { txtAdd_Change(); });
    page_.cmdAdd.Click.Connect([this] { cmdAdd_Click(); });
    page_.cmdClear.Click.Connect([this] { cmdClear_Click(); });
    page_.cmdCurrent.Click.Connect([this] { cmdCurrent_Click(); });
    page_.cmdGet.Click.Connect([this] { cmdGet_Click(); });
    page_.cmdSet.Click.Connect([this] { cmdSet_Click(); });
    page_.cmdExit.Click.Connect([this] { cmdExit_Click(); });
}

void frmWatermark::Form_Load()
{
    SetControlsCharset(Controls());
    // Without a running host the user gets a message and sheet_ stays empty, which is what
    // Attached() tests.
    hostApplication_ = FindRunningObject(kHostName);
    if (!hostApplication_) {
        Ui().MsgBox(LoadResString(res::NoRunningHost) + QLatin1Char(' ') + kHostName,
                    msg_box::OkOnly | msg_box::Exclamation, QString());
        return;
    }
    document_ = hostApplication_->OstraApplication()->ActiveDocument();
    // Filled last, so Attached() turns true only once the application and the document were both
    // reached.
    sheet_ = document_->ActiveSheet();
}

void frmWatermark::txtAdd_Change()
{
    page_.cmdAdd.SetEnabled(!page_.txtAdd.Text().isEmpty());
}

void frmWatermark::cmdAdd_Click()
{
    NewWatermark()->AddWatermark(sheet_, page_.txtAdd.Text());
}

void frmWatermark::cmdClear_Click()
{
    NewWatermark()->ClearWatermark(sheet_);
}

void frmWatermark::cmdCurrent_Click()
{
    Ui().MsgBox(LoadResString(res::CurrentWatermarkIs) + QStringLiteral("\r\n") +
                    NewWatermark()->CurrentWatermark(sheet_),
                msg_box::OkOnly, QString());
}

void frmWatermark::cmdGet_Click()
{
    page_.chkVisible.SetValue(NewWatermark()->Visible(sheet_) ? check_value::Checked
                                                              : check_value::Unchecked);
}

void frmWatermark::cmdSet_Click()
{
    NewWatermark()->SetVisible(sheet_, page_.chkVisible.Value() == check_value::Checked);
}

void frmWatermark::cmdExit_Click()
{
    // Releases the references from the sheet up to the application before hiding, so the closed
    // form does not hold on to host objects. Attached() is false from here on.
    sheet_.reset();
    document_.reset();
    hostApplication_.reset();
    Hide();
}

bool ShowWatermarkTestForm(const QString& samplePath) noexcept
{
    bool opened = false;
    RunGuarded(QStringLiteral("ShowWatermarkTestForm"), [&] {
        frmWatermark form;
        form.Load();
        if (!form.Attached())
            return;
        if (!samplePath.isEmpty())
            form.Page().txtAdd.SetText(samplePath);
        opened = true;
        Ui().RunModal(form);
    });
    return opened;
}

} // namespace ct380
