// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

// The properties dialog, shared by the Properties and DocProperties commands.
//
// For the code of an area (geometry, line format, text box, represented object, sheet and
// window size, document):
// - Reach a control by its name, with its type: form.Ctl<TextBox>("txtLineSPX"), and an
//   element of a control array with its index: form.Ctl<OptionButton>("optSheetSizeMode", 1).
//   A name the form does not have is error 730, another type error 13.
// - The dialog's state (EditObject, the changed flags, the width tables, the set-up list
//   positions) is form.State(); properties_state.h lists it.
// - Every field's focus and change handlers come from the field table (field_table.cpp):
//   remember, validate, restore and set the marks. What a field does beyond that, an area adds
//   with form.AddFieldHook(name, hook) from its Connect... entry point, which the form's
//   constructor calls; a hook runs on every change of the field, before its marks are set.
// - The form-wide routines (ShowFrame, HideAllFrames, SetFocusOrder, EndCommand, ...) are the
//   public members below; the field routines (FormatUnits, ...) are in field_protocol.h.
// - Controls are placed by the layout tables, one file per page (layout_*.cpp).

#include "commands/command_form_base.h"
#include "properties/properties_pages.h"
#include "properties/properties_state.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace ct380 {

class TabStrip;

class frmProperties final : public CommandFormBase {
public:
    frmProperties();

    PropertiesState& State() noexcept { return state_; }
    // The dialog's controls, page by page.
    const PropertiesPages& Pages() const noexcept { return pages_; }

    // The control of that name (and array index), as the type it is.
    template <class T> T& Ctl(const QString& name, std::int16_t index = -1) const;

    using FieldHook = std::function<void()>;
    void AddFieldHook(const QString& field, FieldHook hook);
    // Runs the field's hooks; used by the field handlers.
    void RunFieldHooks(const QString& field);

    // Every picture box but picButtons hidden, disabled and moved out of sight.
    void HideAllFrames() noexcept;
    // The first picture box of that name (exact case) shown in the page place.
    void ShowFrame(const QString& frameName) noexcept;
    void DisableTabStops() noexcept;
    // Everything but Cancel (and the never shown Help) disabled, on button face.
    void DisableAllFields() noexcept;
    void DisableFormatFields() noexcept;
    void EnableFormatFields() noexcept;
    void ClearChangedFlags() noexcept;
    // The value is not looked at: any call marks the line format changed.
    void MarkFormatChanged(std::int32_t value) noexcept;
    // TabIndex 0, 1, 2 ... and TabStop True in the order given, then OK, Cancel and Help.
    // An array element is written "name(index)"; the names in withoutTabStop take only their
    // TabIndex.
    void SetFocusOrder(const QStringList& names, const QStringList& withoutTabStop = {});
    void ApplyChanges() noexcept;
    // Hides the dialog, releases the host references and finishes the command.
    void EndCommand() noexcept;

    // Where a shown page stands, and where a hidden one waits (twips).
    static constexpr double kFrameLeft = 120;
    static constexpr double kFrameTop = 480;
    static constexpr double kHiddenFrameLeft = 10000;

protected:
    void hvCommand1_Initialize() override;
    void hvCommand1_Terminate() override;
    void Form_QueryUnload(bool& cancel, std::int16_t unloadMode) override;
    void ReleaseFormReferences() noexcept override;

private:
    void Form_Initialize();
    void ConnectHandlers();
    bool StartDocumentMode();
    bool StartObjectMode();
    void SwitchFormatFields(bool enabled) noexcept;
    void tabMain_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    PropertiesState state_;
    PropertiesPages pages_;
    bool ended_ = false;
    std::map<QString, std::vector<FieldHook>> fieldHooks_;
};

template <class T> T& frmProperties::Ctl(const QString& name, std::int16_t index) const
{
    auto* control = dynamic_cast<T*>(&Controls().Item(name, index));
    if (!control)
        RaiseError(error_number::TypeMismatch);
    return *control;
}

} // namespace ct380
