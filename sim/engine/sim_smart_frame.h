// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "sim/engine/sim_drawing_object.h"
#include "sim/engine/sim_smart_frame_format.h"
#include <CT380DUDeveviduze/host/smart_frame.h>

#include <QSize>

namespace ct380::sim {

// A frame on a sheet that shows a linked picture. Linking reads the picture's size (pixels at
// PictureDotsPerInch); a frame whose format style is NaturalSize then takes that size, keeping
// its lower-left corner. The file is found through the engine's path map; the frame keeps the
// name as it was given.
class SimSmartFrame final : public SimDrawingObject, public SmartFrame {
public:
    static constexpr double PictureDotsPerInch = 96.0;

    SimSmartFrame(QString objectClass, geometry::Point2 corner1, geometry::Point2 corner2);

    std::string_view KindName() const noexcept override { return "SmartFrame"; }
    std::int32_t TypeCode() const noexcept override;
    geometry::Box Extent() const override;
    void Translate(geometry::Point2 delta) override;
    void WriteState(nlohmann::json& state) const override;
    void ReadState(const nlohmann::json& state) override;

    void Delete() override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    void SendToBack() override;
    bool HasAttributeSet(const QString& name) const override;
    Ref<ct380::AttributeSets> AttributeSets() const override;

    void LinkToFile(const QString& path) override;
    QString LinkedFile() const override;
    void GetRange(double& x1, double& y1, double& x2, double& y2) const override;
    void GetPosition(double& x, double& y) const override;
    void SetPosition(double x, double y) override;
    Ref<SmartFrameFormat> Format() const override;
    bool Selectable() const override;
    void SetSelectable(bool selectable) override;
    bool ShowBorder() const override;
    void SetShowBorder(bool show) override;
    bool Printable() const override;
    void SetPrintable(bool printable) override;

    const QString& ObjectClass() const noexcept { return objectClass_; }
    const QString& LinkPath() const noexcept { return link_; }
    QSize PictureSize() const noexcept { return pictureSize_; }
    const geometry::Box& Range() const noexcept { return range_; }
    SimSmartFrameFormat& FrameFormat() const noexcept { return *format_; }
    bool IsSelectable() const noexcept { return selectable_; }
    bool BorderShown() const noexcept { return showBorder_; }
    bool IsPrintable() const noexcept { return printable_; }
    // Links without counting a call; raises as LinkToFile does.
    void Link(const QString& path);

protected:
    void OnRegistered() override;

private:
    void ApplyLink(const QString& path, QSize size);

    QString objectClass_;
    geometry::Box range_;
    QString link_;
    QSize pictureSize_;
    std::shared_ptr<SimSmartFrameFormat> format_;
    bool selectable_ = true;
    bool showBorder_ = true;
    bool printable_ = true;
};

} // namespace ct380::sim
