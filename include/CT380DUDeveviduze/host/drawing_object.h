// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/ct380_export.h>

#include <CT380DUDeveviduze/host/attribute_set.h>
#include <CT380DUDeveviduze/host/collection.h>
#include <CT380DUDeveviduze/host/engine_object.h>
#include <CT380DUDeveviduze/host/linear_style.h>
#include <CT380DUDeveviduze/host/ref.h>
#include <CT380DUDeveviduze/host/text_edit.h>

#include <QString>

#include <cstdint>

namespace ct380 {

class DrawingObject;
class ConnectorExtension;

using DrawingObjects = Collection<DrawingObject>;

/// One object of a drawing. A single interface carries every member any command reads or calls
/// on a drawing object; a kind overrides what it supports and the rest raise error 438, which is
/// what the commands expect from an object that lacks the member.
///
/// Distances are in metres, angles in radians (counter-clockwise, from the x axis), colours are
/// engine colours (0x00BBGGRR, NoColour for none). Points are read into x, y (and z) by reference.
/// What writing one value does to the others is documented per kind in docs/geometry.md.
class CT380_EXPORT DrawingObject : public EngineObject {
public:
    /// The object that holds this one: a group, symbol or smart label; for an object on a sheet,
    /// the sheet's own object (ObjectTypeSheet), whose Parent is Nothing.
    virtual Ref<DrawingObject> Parent() const { RaiseNotSupported(); }
    /// The members of a group, a smart label or a symbol, in order.
    virtual Ref<ct380::DrawingObjects> DrawingObjects() const { RaiseNotSupported(); }
    /// Takes the object off its sheet (or out of its group).
    virtual void Delete() { RaiseNotSupported(); }
    /// Whether the object is shown.
    virtual bool Visible() const { RaiseNotSupported(); }
    /// Shows or hides the object.
    virtual void SetVisible(bool) { RaiseNotSupported(); }

    ///@{
    /// Display order among the objects of the same sheet or group.
    virtual void BringToFront() { RaiseNotSupported(); }
    virtual void BringForward() { RaiseNotSupported(); }
    virtual void SendBackward() { RaiseNotSupported(); }
    virtual void SendToBack() { RaiseNotSupported(); }
    ///@}

    ///@{
    /// Points.
    virtual double x() const { RaiseNotSupported(); }
    virtual double y() const { RaiseNotSupported(); }
    virtual void SetPoint(double /*x*/, double /*y*/) { RaiseNotSupported(); }
    virtual void GetStartPoint(double& /*x*/, double& /*y*/) const { RaiseNotSupported(); }
    virtual void SetStartPoint(double /*x*/, double /*y*/) { RaiseNotSupported(); }
    virtual void GetEndPoint(double& /*x*/, double& /*y*/) const { RaiseNotSupported(); }
    virtual void SetEndPoint(double /*x*/, double /*y*/) { RaiseNotSupported(); }
    virtual void GetCenterPoint(double& /*x*/, double& /*y*/) const { RaiseNotSupported(); }
    virtual void SetCenterPoint(double /*x*/, double /*y*/) { RaiseNotSupported(); }
    ///@}
    ///@{
    /// Symbols and smart labels: the insertion point. Text boxes: x, y and z.
    virtual void GetOrigin(double& /*x*/, double& /*y*/) const { RaiseNotSupported(); }
    virtual void GetOrigin(double& /*x*/, double& /*y*/, double& /*z*/) const
    {
        RaiseNotSupported();
    }
    virtual void SetOrigin(double /*x*/, double /*y*/) { RaiseNotSupported(); }
    ///@}
    /// Text boxes; mode text_origin_mode::Keep keeps the box's z.
    virtual void SetOrigin(double /*x*/, double /*y*/, std::int16_t /*mode*/)
    {
        RaiseNotSupported();
    }
    /// Smart labels: moves the label by (toX - fromX, toY - fromY).
    virtual void Move(double /*fromX*/, double /*fromY*/, double /*toX*/, double /*toY*/)
    {
        RaiseNotSupported();
    }

    ///@{
    /// Measures.
    virtual double Angle() const { RaiseNotSupported(); }
    virtual void SetAngle(double) { RaiseNotSupported(); }
    virtual double Length() const { RaiseNotSupported(); }
    virtual void SetLength(double) { RaiseNotSupported(); }
    virtual double Radius() const { RaiseNotSupported(); }
    virtual void SetRadius(double) { RaiseNotSupported(); }
    virtual double StartAngle() const { RaiseNotSupported(); }
    virtual void SetStartAngle(double) { RaiseNotSupported(); }
    virtual double SweepAngle() const { RaiseNotSupported(); }
    virtual void SetSweepAngle(double) { RaiseNotSupported(); }
    virtual double MajorRadius() const { RaiseNotSupported(); }
    virtual void SetMajorRadius(double) { RaiseNotSupported(); }
    virtual double MinorRadius() const { RaiseNotSupported(); }
    virtual void SetMinorRadius(double) { RaiseNotSupported(); }
    virtual double RotationAngle() const { RaiseNotSupported(); }
    virtual void SetRotationAngle(double) { RaiseNotSupported(); }
    ///@}
    ///@{
    /// Rectangles and text boxes: the size. Symbols: the line width of their format.
    virtual double Width() const { RaiseNotSupported(); }
    virtual void SetWidth(double) { RaiseNotSupported(); }
    virtual double Height() const { RaiseNotSupported(); }
    virtual void SetHeight(double) { RaiseNotSupported(); }
    virtual double ScaleFactor() const { RaiseNotSupported(); }
    virtual void SetScaleFactor(double) { RaiseNotSupported(); }
    ///@}

    ///@{
    /// Line format. LinearStyle is the object's own style; assigning a named style of the drawing
    /// gives the object a copy of it. Connectors keep theirs on their LineString.
    virtual Ref<ct380::LinearStyle> LinearStyle() const { RaiseNotSupported(); }
    virtual void SetLinearStyle(const Ref<ct380::LinearStyle>&) { RaiseNotSupported(); }
    virtual Ref<DrawingObject> LineString() const { RaiseNotSupported(); }
    ///@}
    ///@{
    /// Symbols: the format their members are drawn with ("As Drawn": their own).
    virtual QString LinearName() const { RaiseNotSupported(); }
    virtual void SetLinearName(const QString&) { RaiseNotSupported(); }
    virtual std::int32_t LinearColor() const { RaiseNotSupported(); }
    virtual void SetLinearColor(std::int32_t) { RaiseNotSupported(); }
    virtual QString DashName() const { RaiseNotSupported(); }
    virtual void SetDashName(const QString&) { RaiseNotSupported(); }
    ///@}

    ///@{
    /// Text boxes: layout (values in text_box_value).
    virtual std::int32_t WidthLock() const { RaiseNotSupported(); }
    virtual void SetWidthLock(std::int32_t) { RaiseNotSupported(); }
    virtual std::int32_t HeightLock() const { RaiseNotSupported(); }
    virtual void SetHeightLock(std::int32_t) { RaiseNotSupported(); }
    virtual std::int16_t FlowOrientation() const { RaiseNotSupported(); }
    virtual void SetFlowOrientation(std::int16_t) { RaiseNotSupported(); }
    virtual std::int32_t Units() const { RaiseNotSupported(); }
    virtual void SetUnits(std::int32_t) { RaiseNotSupported(); }
    virtual std::int16_t FlowDirection() const { RaiseNotSupported(); }
    virtual void SetFlowDirection(std::int16_t) { RaiseNotSupported(); }
    virtual double TopMargin() const { RaiseNotSupported(); }
    virtual void SetTopMargin(double) { RaiseNotSupported(); }
    virtual double BottomMargin() const { RaiseNotSupported(); }
    virtual void SetBottomMargin(double) { RaiseNotSupported(); }
    virtual double LeftMargin() const { RaiseNotSupported(); }
    virtual void SetLeftMargin(double) { RaiseNotSupported(); }
    virtual double RightMargin() const { RaiseNotSupported(); }
    virtual void SetRightMargin(double) { RaiseNotSupported(); }
    virtual std::int16_t HorizontalJustification() const { RaiseNotSupported(); }
    virtual void SetHorizontalJustification(std::int16_t) { RaiseNotSupported(); }
    virtual std::int16_t VerticalJustification() const { RaiseNotSupported(); }
    virtual void SetVerticalJustification(std::int16_t) { RaiseNotSupported(); }
    virtual std::int16_t TextBoxAlignment() const { RaiseNotSupported(); }
    virtual void SetTextBoxAlignment(std::int16_t) { RaiseNotSupported(); }
    ///@}

    ///@{
    /// Text boxes: border, shadow and fill.
    virtual bool Border() const { RaiseNotSupported(); }
    virtual void SetBorder(bool) { RaiseNotSupported(); }
    virtual std::int32_t BorderType() const { RaiseNotSupported(); }
    virtual void SetBorderType(std::int32_t) { RaiseNotSupported(); }
    ///@}
    ///@{
    /// A dash pattern name; empty for a continuous border.
    virtual QString BorderLineStyle() const { RaiseNotSupported(); }
    virtual void SetBorderLineStyle(const QString&) { RaiseNotSupported(); }
    ///@}
    /// The border's colour (an engine colour).
    virtual std::int32_t BorderLineColor() const { RaiseNotSupported(); }
    /// Sets the border's colour (an engine colour).
    virtual void SetBorderLineColor(std::int32_t) { RaiseNotSupported(); }
    /// The border's line width.
    virtual double BorderLineWidth() const { RaiseNotSupported(); }
    /// Sets the border's line width.
    virtual void SetBorderLineWidth(double) { RaiseNotSupported(); }
    /// Whether the box casts a shadow.
    virtual bool Shadow() const { RaiseNotSupported(); }
    /// Gives the box a shadow or takes it away.
    virtual void SetShadow(bool) { RaiseNotSupported(); }
    /// How far the shadow lies from the box.
    virtual double ShadowOffset() const { RaiseNotSupported(); }
    /// Sets how far the shadow lies from the box.
    virtual void SetShadowOffset(double) { RaiseNotSupported(); }
    /// Whether the box is filled.
    virtual bool Fill() const { RaiseNotSupported(); }
    /// Fills the box or makes it transparent.
    virtual void SetFill(bool) { RaiseNotSupported(); }
    /// The fill colour (an engine colour).
    virtual std::int32_t FillColor() const { RaiseNotSupported(); }
    /// Sets the fill colour (an engine colour).
    virtual void SetFillColor(std::int32_t) { RaiseNotSupported(); }
    /// The text box's text, with its format.
    virtual Ref<TextEdit> Edit() const { RaiseNotSupported(); }

    ///@{
    /// Smart labels (arrows). AttachedObject is the object the label points at (from 1), Nothing
    /// past the last; LabelObjects the objects whose information the label shows; GetLeader the
    /// leader line (from 1) among the members, Nothing past the last.
    virtual Ref<DrawingObject> AttachedObject(std::int32_t /*index*/) const { RaiseNotSupported(); }
    virtual Ref<ct380::DrawingObjects> LabelObjects() const { RaiseNotSupported(); }
    virtual Ref<DrawingObject> GetLeader(std::int32_t /*index*/) const { RaiseNotSupported(); }
    virtual bool GraphicsFitToText() const { RaiseNotSupported(); }
    virtual void SetGraphicsFitToText(bool) { RaiseNotSupported(); }
    virtual void UpdateGraphics() { RaiseNotSupported(); }
    ///@}

    /// Connectors.
    virtual Ref<ct380::ConnectorExtension> ConnectorExtension() const { RaiseNotSupported(); }

    ///@{
    /// Attribute sets, looked up by name without regard to case.
    virtual bool HasAttributeSet(const QString& /*name*/) const { RaiseNotSupported(); }
    virtual Ref<ct380::AttributeSets> AttributeSets() const { RaiseNotSupported(); }
    ///@}
};

/// Heals the gaps between the consecutive segments of a connector's line string.
class CT380_EXPORT GapService {
public:
    virtual ~GapService() = default;
    /// Connectors: closes the gaps of the connector's line string that are small enough to heal.
    virtual void Heal() { RaiseNotSupported(); }
};

/// What a connector offers beyond a drawing object.
class CT380_EXPORT ConnectorExtension {
public:
    virtual ~ConnectorExtension() = default;
    /// Nothing when the connector offers no gap healing.
    virtual Ref<ct380::GapService> GapService() const { RaiseNotSupported(); }
};

} // namespace ct380
