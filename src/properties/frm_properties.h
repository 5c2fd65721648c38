// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

// The properties dialog, shared by the Properties and DocProperties commands.
//
// For the code of an area (geometry, line format, text box, represented object, sheet and
// window size, document):
// - Reach a control through its page: form.Pages().line.txtLineSPX (properties_pages.h). The
//   pages are built from the layout tables, one file per page (layout_*.cpp), and the compiler
//   checks every name.
// - The dialog's state (EditObject, the changed flags, the width tables, the set-up list
//   positions) is form.State(); properties_state.h lists it.
// - Every field's focus and change handlers come from the field table (field_table.cpp):
//   remember, validate, restore and set the marks. What a field does beyond that, an area adds
//   with form.AddFieldHook(field, hook) from its Connect... entry point, which the form's
//   constructor calls; a hook runs on every change of the field, before its marks are set.
// - The tabs are one table (PropertiesTabs()): a tab is added by its key, and a click shows
//   the page of the selected tab's key, whatever its caption reads.
// - The form-wide routines (ShowFrame, HideAllFrames, SetFocusOrder, EndCommand, ...) are the
//   public members below; the field routines (FormatUnits, ...) are in field_protocol.h.

#include "commands/command_form_base.h"
#include "properties/field_table.h"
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

class Control;
class PictureBox;
class TabStrip;

// The dialog's tabs, by the key the tab strip holds for each.
enum class PropertiesTabKey { Info, Sheet, Window, Format, Border };

// One tab: its key, its caption, the page it shows and the focus order of that page. The
// Information tab's page depends on what is edited; the one here is the document's.
struct PropertiesTab {
    PropertiesTabKey key;
    const char* keyText;
    std::int32_t captionId;
    PictureBox* frame;
    std::vector<Control*> focusOrder;
};

class frmProperties final : public CommandFormBase {
public:
    frmProperties();

    PropertiesState& State() noexcept { return state_; }
    // The dialog's controls, page by page.
    const PropertiesPages& Pages() const noexcept { return pages_; }

    const std::vector<PropertiesTab>& PropertiesTabs() const noexcept { return tabs_; }
    // The tab of that key added at that position of the tab strip (1 is the first).
    void AddTab(std::int32_t index, PropertiesTabKey key);

    // The control of that name (and array index), as the type it is: for tests and scripts,
    // which reach the dialog from outside; the dialog's own code names its pages' members.
    template <class T> T& Ctl(const QString& name, std::int16_t index = -1) const;

    // The dialog's editable fields with their checks and marks (field_table.cpp).
    const std::vector<FieldRow>& Fields() const noexcept { return fields_; }

    using FieldHook = std::function<void()>;
    void AddFieldHook(const Control& field, FieldHook hook);
    // Runs the field's hooks; used by the field handlers.
    void RunFieldHooks(const Control& field);

    // Every picture box but picButtons hidden, disabled and moved out of sight.
    void HideAllFrames() noexcept;
    // That page shown in the page place.
    void ShowFrame(PictureBox& frame) noexcept;
    void DisableTabStops() noexcept;
    // Everything but Cancel (and the never shown Help) disabled, on button face.
    void DisableAllFields() noexcept;
    void DisableFormatFields() noexcept;
    void EnableFormatFields() noexcept;
    void ClearChangedFlags() noexcept;
    // The value is not looked at: any call marks the line format changed.
    void MarkFormatChanged(std::int32_t value) noexcept;
    // TabIndex 0, 1, 2 ... and TabStop True in the order given, then OK, Cancel and Help; the
    // controls in withoutTabStop take only their TabIndex.
    void SetFocusOrder(const std::vector<Control*>& order,
                       const std::vector<Control*>& withoutTabStop = {});
    void ApplyChanges() noexcept;
    // Hides the dialog, releases the host references and finishes the command.
    void EndCommand() noexcept;
    // From EndCommand on: the references the handlers use are gone.
    bool Ending() const noexcept { return ended_; }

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
    std::vector<PropertiesTab> tabs_;
    std::vector<FieldRow> fields_;
    bool ended_ = false;
    std::map<const Control*, std::vector<FieldHook>> fieldHooks_;
};

template <class T> T& frmProperties::Ctl(const QString& name, std::int16_t index) const
{
    auto* control = dynamic_cast<T*>(&Controls().Item(name, index));
    if (!control)
        RaiseError(error_number::TypeMismatch);
    return *control;
}

} // namespace ct380
