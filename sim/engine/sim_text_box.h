// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_drawing_object.h"
#include "sim/engine/sim_text_edit.h"

#include <array>

namespace ct380::sim {

// A text box: its text (the Edit object), layout, border, shadow and fill. The origin is the
// lower-left corner before rotation. Width and Height read the box's size as its locks give it:
// Exactly the size written, At least the larger of that and the text's, Auto the text's.
// Writing a size stores it whatever the lock, so the lock can be changed afterwards. The text's
// size is estimated from its longest line and its line count (TextWidthPerCharacter and
// TextLineHeight of the text size) plus the margins.
class SimTextBox final : public SimDrawingObject {
public:
    static constexpr double TextWidthPerCharacter = 0.6;
    static constexpr double TextLineHeight = 1.2;
    static constexpr double DefaultMargin = 0.0005;
    static constexpr double DefaultBorderWidth = 0.00025;
    static constexpr double DefaultShadowOffset = 0.001;

    SimTextBox(geometry::Point2 origin, QString text);

    std::string_view KindName() const noexcept override { return "TextBox"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    void GetOrigin(double& x, double& y) const override;
    void GetOrigin(double& x, double& y, double& z) const override;
    void SetOrigin(double x, double y) override;
    // Mode text_origin_mode::KeepZ or ZeroZ; any other raises error 5.
    void SetOrigin(double x, double y, std::int16_t mode) override;
    double RotationAngle() const override;
    void SetRotationAngle(double angle) override;
    double Width() const override;
    void SetWidth(double width) override;
    double Height() const override;
    void SetHeight(double height) override;

    // Each layout value outside its range (text_box_value) raises error 380.
    std::int32_t WidthLock() const override;
    void SetWidthLock(std::int32_t lock) override;
    std::int32_t HeightLock() const override;
    void SetHeightLock(std::int32_t lock) override;
    std::int16_t FlowOrientation() const override;
    void SetFlowOrientation(std::int16_t orientation) override;
    std::int32_t Units() const override;
    void SetUnits(std::int32_t units) override;
    std::int16_t FlowDirection() const override;
    void SetFlowDirection(std::int16_t direction) override;
    double TopMargin() const override;
    void SetTopMargin(double margin) override;
    double BottomMargin() const override;
    void SetBottomMargin(double margin) override;
    double LeftMargin() const override;
    void SetLeftMargin(double margin) override;
    double RightMargin() const override;
    void SetRightMargin(double margin) override;
    std::int16_t HorizontalJustification() const override;
    void SetHorizontalJustification(std::int16_t justification) override;
    std::int16_t VerticalJustification() const override;
    void SetVerticalJustification(std::int16_t justification) override;
    std::int16_t TextBoxAlignment() const override;
    void SetTextBoxAlignment(std::int16_t alignment) override;

    bool Border() const override;
    void SetBorder(bool border) override;
    std::int32_t BorderType() const override;
    void SetBorderType(std::int32_t type) override;
    QString BorderLineStyle() const override;
    // Empty, or the name of one of the drawing's dash patterns; any other raises error 380.
    void SetBorderLineStyle(const QString& style) override;
    std::int32_t BorderLineColor() const override;
    void SetBorderLineColor(std::int32_t color) override;
    double BorderLineWidth() const override;
    void SetBorderLineWidth(double width) override;
    bool Shadow() const override;
    void SetShadow(bool shadow) override;
    double ShadowOffset() const override;
    void SetShadowOffset(double offset) override;
    bool Fill() const override;
    void SetFill(bool fill) override;
    std::int32_t FillColor() const override;
    void SetFillColor(std::int32_t color) override;
    Ref<TextEdit> Edit() const override;

    SimTextEdit& TextEditor() const noexcept { return *edit_; }
    geometry::Point2 Origin() const noexcept { return origin_; }
    double Z() const noexcept { return z_; }
    double Rotation() const noexcept { return rotation_; }
    double BoxWidth() const;
    double BoxHeight() const;
    double NominalWidth() const noexcept { return width_; }
    double NominalHeight() const noexcept { return height_; }
    // Sets the size with both locks at Exactly.
    void SetFixedSize(double width, double height);
    // Both locks at Auto: the box takes its text's size.
    void FitToText();
    void SetRotation(double angle) { rotation_ = geometry::NormalizeAngle(angle); }
    // The box's corners, counter-clockwise from the origin.
    std::array<geometry::Point2, 4> Corners() const;
    bool HasBorder() const noexcept { return border_; }
    const QString& BorderPattern() const noexcept { return borderLineStyle_; }
    std::int32_t BorderColour() const noexcept { return borderLineColor_; }
    double BorderWidth() const noexcept { return borderLineWidth_; }
    bool HasShadow() const noexcept { return shadow_; }
    double ShadowDistance() const noexcept { return shadowOffset_; }
    bool IsFilled() const noexcept { return fill_; }
    std::int32_t FillColour() const noexcept { return fillColor_; }
    std::int16_t Justification() const noexcept { return horizontalJustification_; }

protected:
    void OnRegistered() override;

private:
    double TextWidth() const;
    double TextHeight() const;

    geometry::Point2 origin_;
    double z_ = 0.0;
    double rotation_ = 0.0;
    double width_ = 0.0;
    double height_ = 0.0;
    std::int32_t widthLock_;
    std::int32_t heightLock_;
    std::int16_t flowOrientation_;
    std::int32_t units_;
    std::int16_t flowDirection_;
    double topMargin_ = DefaultMargin;
    double bottomMargin_ = DefaultMargin;
    double leftMargin_ = DefaultMargin;
    double rightMargin_ = DefaultMargin;
    std::int16_t horizontalJustification_ = 0;
    std::int16_t verticalJustification_ = 0;
    std::int16_t textBoxAlignment_ = 0;
    bool border_ = false;
    std::int32_t borderType_;
    QString borderLineStyle_;
    std::int32_t borderLineColor_ = 0;
    double borderLineWidth_ = DefaultBorderWidth;
    bool shadow_ = false;
    double shadowOffset_ = DefaultShadowOffset;
    bool fill_ = false;
    std::int32_t fillColor_;
    std::shared_ptr<SimTextEdit> edit_;
};

} // namespace ct380::sim
