// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/control.h"
#include "resources/colours.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class QAbstractButton;

namespace ct380 {

class ColourPalette;

// What SelectedColor gives for the "no colour" choice.
inline constexpr std::int32_t ColourToolNoColour = -1;

// The name of a palette entry (its tool tip and accessible description); index 1 to 17.
QString PaletteColourName(std::int16_t index);

// The colour picker: a button showing the chosen colour that drops down the palette of
// sixteen colours and "no colour". ColourChanged is raised when the user picks another entry
// (a click, or arrows and Enter in the open palette); setting SelectedIndex from code raises
// nothing, so a form can show an object's colour without marking it changed. Down, Alt+Down,
// F4 and Space open the palette; Esc closes it with the choice unchanged.
class ColourTool final : public Control {
public:
    explicit ColourTool(const ControlSite& site);
    ~ColourTool() override;

    // 1 to 17; anything else is error 380.
    std::int16_t SelectedIndex() const noexcept { return selectedIndex_; }
    void SetSelectedIndex(std::int16_t index);
    // The engine colour of the chosen entry, ColourToolNoColour for "no colour".
    std::int32_t SelectedColor() const noexcept;
    // The picker's own switch: a disabled tool still shows its colour, in a greyed frame, and
    // does not open.
    bool ToolEnabled() const { return Enabled(); }
    void SetToolEnabled(bool enabled);
    bool PaletteOpen() const noexcept;

    Event<> ColourChanged{DeclareEvent("ColourChanged")};

protected:
    bool FilterWidgetEvent(QEvent& event) override;
    bool TakesNameFromLabel() const override { return true; }
    QString SpokenValue() const override;

private:
    friend class ColourPalette;

    QAbstractButton& Button() const;
    void OpenPalette();
    void UserPicked(std::int16_t index);
    void ShowSelection();

    // A popup over the button, so a modal form lets it take input; it goes with the button
    // or with this tool, whichever goes first.
    QPointer<ColourPalette> palette_;
    std::int16_t selectedIndex_ = FirstPaletteIndex;
};

} // namespace ct380
