// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>
#include <optional>

class QIcon;

namespace ct380 {

namespace menu_tool_style {
inline constexpr std::int16_t Button = 0;
inline constexpr std::int16_t Separator = 5;
} // namespace menu_tool_style

namespace menu_band_type {
inline constexpr std::int32_t Toolbar = 0;
inline constexpr std::int32_t MenuBar = 1;
inline constexpr std::int32_t Popup = 2;
} // namespace menu_band_type

// How PopupMenu aligns the popup on its point: one horizontal and one vertical flag, or'ed.
namespace popup_flags {
inline constexpr std::int32_t AlignLeft = 0x00;
inline constexpr std::int32_t AlignHCenter = 0x04;
inline constexpr std::int32_t AlignRight = 0x08;
inline constexpr std::int32_t AlignTop = 0x00;
inline constexpr std::int32_t AlignVCenter = 0x10;
inline constexpr std::int32_t AlignBottom = 0x20;
} // namespace popup_flags

/// One command of a menu control: a button or a separator, shown in any number of bands.
class CT380_EXPORT MenuTool {
public:
    virtual ~MenuTool() = default;

    /// The number the owner dispatches on when the tool is chosen.
    virtual std::int32_t Id() const { RaiseNotSupported(); }
    /// Unique within the control; the tool is fetched by it.
    virtual QString Key() const { RaiseNotSupported(); }
    ///@{
    /// "&" marks the access key; "&&" shows one "&".
    virtual QString Caption() const { RaiseNotSupported(); }
    virtual void SetCaption(const QString&) { RaiseNotSupported(); }
    ///@}
    /// The category the tool is filed under.
    virtual QString Category() const { RaiseNotSupported(); }
    /// Sets the category the tool is filed under.
    virtual void SetCategory(const QString&) { RaiseNotSupported(); }
    ///@{
    /// A menu_tool_style value.
    virtual std::int16_t Style() const { RaiseNotSupported(); }
    virtual void SetStyle(std::int16_t) { RaiseNotSupported(); }
    ///@}
    /// Whether the tool can be chosen.
    virtual bool Enabled() const { RaiseNotSupported(); }
    /// Makes the tool available or greys it out.
    virtual void SetEnabled(bool) { RaiseNotSupported(); }
    ///@{
    /// The 16 by 16 picture shown beside the caption; index 0 is the only picture a tool has.
    virtual QIcon Picture(std::int32_t index) const;
    virtual void SetPicture(std::int32_t /*index*/, const QIcon&) { RaiseNotSupported(); }
    ///@}
    /// What assistive technology reads: the caption without its access-key markers.
    virtual QString AccessibleName() const { RaiseNotSupported(); }
};

/// The tools of a control, by key.
class CT380_EXPORT MenuTools {
public:
    virtual ~MenuTools() = default;

    /// The number of tools.
    virtual std::int32_t Count() const { RaiseNotSupported(); }
    /// A key already in use is an error.
    virtual Ref<MenuTool> Add(std::int32_t /*id*/, const QString& /*key*/) { RaiseNotSupported(); }
    /// The tool of that key; an error when there is none.
    virtual Ref<MenuTool> Item(const QString& /*key*/) const { RaiseNotSupported(); }
    /// The tool also leaves every band it was shown in.
    virtual void Remove(const QString& /*key*/) { RaiseNotSupported(); }
    /// Removes every tool.
    virtual void RemoveAll() { RaiseNotSupported(); }
};

/// The tools one band shows, in order, from position 0. One tool may appear many times.
class CT380_EXPORT MenuBandTools {
public:
    virtual ~MenuBandTools() = default;

    /// The number of tools in the band.
    virtual std::int32_t Count() const { RaiseNotSupported(); }
    /// The tool at position.
    virtual Ref<MenuTool> Item(std::int32_t /*position*/) const { RaiseNotSupported(); }
    /// Before the tool at position; -1 puts it after the last. The tool must be one of the
    /// control's.
    virtual void Insert(std::int32_t /*position*/, const Ref<MenuTool>& /*tool*/)
    {
        RaiseNotSupported();
    }
    /// Takes the tool at position out of the band.
    virtual void Remove(std::int32_t /*position*/) { RaiseNotSupported(); }
    /// Takes every tool out of the band.
    virtual void RemoveAll() { RaiseNotSupported(); }
};

/// A toolbar, menu bar or popup of a control.
class CT380_EXPORT MenuBand {
public:
    virtual ~MenuBand() = default;

    /// The band's name.
    virtual QString Name() const { RaiseNotSupported(); }
    /// The band's caption.
    virtual QString Caption() const { RaiseNotSupported(); }
    /// Sets the band's caption.
    virtual void SetCaption(const QString&) { RaiseNotSupported(); }
    ///@{
    /// A menu_band_type value.
    virtual std::int32_t Type() const { RaiseNotSupported(); }
    virtual void SetType(std::int32_t) { RaiseNotSupported(); }
    ///@}
    /// The tools the band shows, in order.
    virtual MenuBandTools& Tools() { RaiseNotSupported(); }
    /// Shows the band as a popup and returns once it has closed; the control's events arrive
    /// meanwhile. flags: popup_flags, left and top aligned when omitted; x and y: screen
    /// position in twips, the mouse pointer's when omitted.
    virtual void PopupMenu(std::optional<std::int32_t> /*flags*/ = std::nullopt,
                           std::optional<double> /*x*/ = std::nullopt,
                           std::optional<double> /*y*/ = std::nullopt)
    {
        RaiseNotSupported();
    }
};

/// The bands of a control, by name.
class CT380_EXPORT MenuBands {
public:
    virtual ~MenuBands() = default;

    /// The number of bands.
    virtual std::int32_t Count() const { RaiseNotSupported(); }
    /// A name already in use is an error.
    virtual Ref<MenuBand> Add(const QString& /*name*/) { RaiseNotSupported(); }
    /// The band of that name; an error when there is none.
    virtual Ref<MenuBand> Item(const QString& /*name*/) const { RaiseNotSupported(); }
    /// Removes every band.
    virtual void RemoveAll() { RaiseNotSupported(); }
};

/// A toolbar and menu control: tools, and the bands that show them. Objects that extend the
/// context menu are handed one.
class CT380_EXPORT MenuControl {
public:
    virtual ~MenuControl() = default;

    /// Every tool of the control.
    virtual MenuTools& Tools() { RaiseNotSupported(); }
    /// Every band of the control.
    virtual MenuBands& Bands() { RaiseNotSupported(); }
    /// Lays the bands out again after tools or bands changed.
    virtual void RecalcLayout() { RaiseNotSupported(); }
};

} // namespace ct380
