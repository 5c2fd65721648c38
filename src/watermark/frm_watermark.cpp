// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "watermark/frm_watermark.h"

#include "kit/check_box.h"
#include "kit/command_button.h"
#include "kit/event_boundary.h"
#include "kit/label.h"
#include "kit/text_box.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "shared/char_set_utils.h"
#include "watermark/new_watermark.h"
#include <CT380DUDeveviduze/host/ostra_application.h>
#include <CT380DUDeveviduze/kit/msg_box_style.h>
#include <CT380DUDeveviduze/kit/ui_services.h>
#include <CT380DUDeveviduze/runtime/running_objects.h>

#include <QCoreApplication>

namespace ct380 {
namespace {

// The name the host registers its application object under while it runs.
const QString kHostName = QStringLiteral("CorvaneTevloPFD.Application");

// The layout, in twips: one column of controls.
constexpr double kFormWidth = 3390;
constexpr double kFormHeight = 4230;
constexpr double kLeft = 120;
constexpr double kColumnWidth = 3150;
constexpr double kLabelHeight = 255;
constexpr double kFieldHeight = 315;
constexpr double kButtonHeight = 375;
constexpr double kLabelTop = 120;
constexpr double kFieldTop = 400;
// The buttons and the check box below the field, one row each.
constexpr double kFirstRowTop = 840;
constexpr double kRowPitch = 480;

constexpr double RowTop(int row)
{
    return kFirstRowTop + row * kRowPitch;
}

} // namespace

frmWatermark::frmWatermark() : Form(QStringLiteral("frmWatermark"))
{
    SetCaption(QCoreApplication::translate("frmWatermark", "Watermark Test Harness"));
    SetWidth(kFormWidth);
    SetHeight(kFormHeight);

    Label1_ = Add<Label>(QStringLiteral("Label1"));
    Label1_->SetCaption(QCoreApplication::translate("frmWatermark", "Watermark FileName:"));
    Label1_->Move(kLeft, kLabelTop, kColumnWidth, kLabelHeight);
    txtAdd_ = Add<TextBox>(QStringLiteral("txtAdd"));
    txtAdd_->SetText(QStringLiteral("C:\\Pictures\\Watermark.png"));
    txtAdd_->Move(kLeft, kFieldTop, kColumnWidth, kFieldHeight);

    const auto addButton = [this](const char* name, const char* caption, int row) {
        auto* button = Add<CommandButton>(QString::fromLatin1(name));
        button->SetCaption(QCoreApplication::translate("frmWatermark", caption));
        button->Move(kLeft, RowTop(row), kColumnWidth, kButtonHeight);
        return button;
    };
    cmdAdd_ = addButton("cmdAdd", QT_TRANSLATE_NOOP("frmWatermark", "Add Watermark"), 0);
    cmdClear_ = addButton("cmdClear", QT_TRANSLATE_NOOP("frmWatermark", "Clear Watermark"), 1);
    cmdCurrent_ =
        addButton("cmdCurrent", QT_TRANSLATE_NOOP("frmWatermark", "Current Watermark"), 2);
    chkVisible_ = Add<CheckBox>(QStringLiteral("chkVisible"));
    chkVisible_->SetCaption(QCoreApplication::translate("frmWatermark", "Visible Status"));
    chkVisible_->Move(kLeft, RowTop(3), kColumnWidth, kFieldHeight);
    cmdGet_ = addButton("cmdGet", QT_TRANSLATE_NOOP("frmWatermark", "Get Visible Status"), 4);
    cmdSet_ = addButton("cmdSet", QT_TRANSLATE_NOOP("frmWatermark", "Set Visible Status"), 5);
    cmdExit_ = addButton("cmdExit", QT_TRANSLATE_NOOP("frmWatermark", "Exit"), 6);
    cmdAdd_->SetEnabled(false);

    txtAdd_->Change.Connect([this] { txtAdd_Change(); });
    cmdAdd_->Click.Connect([this] { cmdAdd_Click(); });
    cmdClear_->Click.Connect([this] { cmdClear_Click(); });
    cmdCurrent_->Click.Connect([this] { cmdCurrent_Click(); });
    cmdGet_->Click.Connect([this] { cmdGet_Click(); });
    cmdSet_->Click.Connect([this] { cmdSet_Click(); });
    cmdExit_->Click.Connect([this] { cmdExit_Click(); });
}

void frmWatermark::Form_Load()
{
    SetControlsCharset(Controls());
    hostApplication_ = FindRunningObject(kHostName);
    if (!hostApplication_) {
        Ui().MsgBox(LoadResString(res::NoRunningHost) + QLatin1Char(' ') + kHostName,
                    msg_box::OkOnly | msg_box::Exclamation, QString());
        return;
    }
    document_ = hostApplication_->OstraApplication()->ActiveDocument();
    sheet_ = document_->ActiveSheet();
}

void frmWatermark::txtAdd_Change()
{
    cmdAdd_->SetEnabled(!txtAdd_->Text().isEmpty());
}

void frmWatermark::cmdAdd_Click()
{
    NewWatermark()->AddWatermark(sheet_, txtAdd_->Text());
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
    chkVisible_->SetValue(NewWatermark()->Visible(sheet_) ? check_value::Checked
                                                          : check_value::Unchecked);
}

void frmWatermark::cmdSet_Click()
{
    NewWatermark()->SetVisible(sheet_, chkVisible_->Value() == check_value::Checked);
}

void frmWatermark::cmdExit_Click()
{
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
            form.Controls().Item(QStringLiteral("txtAdd")).SetText(samplePath);
        opened = true;
        Ui().RunModal(form);
    });
    return opened;
}

} // namespace ct380
