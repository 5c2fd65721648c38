// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/attribute_set.h>
#include <CT380DUDeveviduze/host/collection.h>
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/host/ref.h>

#include <QString>

#include <cstdint>

namespace ct380 {

/// How a smart frame shows its picture (smart_frame_style).
class CT380_EXPORT SmartFrameFormat {
public:
    virtual ~SmartFrameFormat() = default;

    /// The frame's style (a smart_frame_style value).
    virtual std::int32_t Style() const { RaiseNotSupported(); }
    /// Sets the frame's style (a smart_frame_style value).
    virtual void SetStyle(std::int32_t) { RaiseNotSupported(); }
};

namespace smart_frame_style {
/// The picture is scaled to fit inside the frame, keeping its proportions.
inline constexpr std::int32_t Fit = 0;
inline constexpr std::int32_t Stretch = 1;
/// The picture keeps its size and is cut off at the frame.
inline constexpr std::int32_t Clip = 2;
/// The frame takes the picture's own size when a file is linked.
inline constexpr std::int32_t NaturalSize = 3;
} // namespace smart_frame_style

/// A frame on a sheet that shows a linked picture file. A frame is also one of the sheet's
/// drawing objects (ObjectTypeSmartFrame); this interface carries what is particular to frames
/// and the drawing-object members that frame code calls. Its range is (x1, y1) lower left to
/// (x2, y2) upper right; its position is the lower-left corner.
class CT380_EXPORT SmartFrame {
public:
    virtual ~SmartFrame() = default;

    /// Takes the frame off its sheet.
    virtual void Delete() { RaiseNotSupported(); }
    /// Whether the frame is shown.
    virtual bool Visible() const { RaiseNotSupported(); }
    /// Shows or hides the frame.
    virtual void SetVisible(bool) { RaiseNotSupported(); }
    /// Puts the frame behind every other object of its sheet.
    virtual void SendToBack() { RaiseNotSupported(); }
    /// Whether the frame has an attribute set of that name.
    virtual bool HasAttributeSet(const QString& /*name*/) const { RaiseNotSupported(); }
    /// The frame's attribute sets.
    virtual Ref<ct380::AttributeSets> AttributeSets() const { RaiseNotSupported(); }

    /// Links the picture file; raises an error when the file cannot be read as a picture.
    virtual void LinkToFile(const QString& /*path*/) { RaiseNotSupported(); }
    /// The picture file the frame is linked to; empty for none.
    virtual QString LinkedFile() const { RaiseNotSupported(); }
    /// The frame's corners.
    virtual void GetRange(double& /*x1*/, double& /*y1*/, double& /*x2*/, double& /*y2*/) const
    {
        RaiseNotSupported();
    }
    /// The frame's position.
    virtual void GetPosition(double& /*x*/, double& /*y*/) const { RaiseNotSupported(); }
    /// Moves the frame.
    virtual void SetPosition(double /*x*/, double /*y*/) { RaiseNotSupported(); }
    /// The frame's format.
    virtual Ref<SmartFrameFormat> Format() const { RaiseNotSupported(); }
    ///@{
    /// Whether a click on the sheet can select the frame.
    virtual bool Selectable() const { RaiseNotSupported(); }
    virtual void SetSelectable(bool) { RaiseNotSupported(); }
    ///@}
    ///@{
    /// Whether the frame's outline is drawn.
    virtual bool ShowBorder() const { RaiseNotSupported(); }
    virtual void SetShowBorder(bool) { RaiseNotSupported(); }
    ///@}
    ///@{
    /// Whether the frame's picture is printed with the sheet.
    virtual bool Printable() const { RaiseNotSupported(); }
    virtual void SetPrintable(bool) { RaiseNotSupported(); }
    ///@}
};

/// The smart frames of a sheet, in the order they were added.
class CT380_EXPORT SmartFrames : public Collection<SmartFrame> {
public:
    /// A new, empty frame over the corners (x1, y1) and (x2, y2), in front of the sheet's other
    /// objects. objectClass names what the frame embeds; empty for a frame that links a file.
    virtual Ref<SmartFrame> AddFrame(const QString& /*objectClass*/, double /*x1*/, double /*y1*/,
                                     double /*x2*/, double /*y2*/)
    {
        RaiseNotSupported();
    }
};

} // namespace ct380
