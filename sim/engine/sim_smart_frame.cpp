// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_smart_frame.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/json_state.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/sim_ostra_application.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace ct380::sim {
namespace {

// Implements a frame that holds a box on the sheet and a linked picture, of which it keeps just
// the path and the pixel size. Linking runs in two steps: ReadPictureSize finds and measures the
// file and may raise, then ApplyLink stores the result and may resize the box. The setters of the
// frame's own properties touch the fault injector and call BeginWrite before they change a field,
// while Link and Translate do neither. The format object is shared with callers and receives its
// write target on registration.
constexpr double MetresPerInch = 0.0254;

double PixelsToMetres(int pixels)
{
    return pixels * MetresPerInch / SimSmartFrame::PictureDotsPerInch;
}

// The picture's size without decoding it where the format allows.
QSize ReadPictureSize(const QString& path, const std::shared_ptr<SimDrawing>& drawing)
{
    // Without a drawing or an application there is no path map, so the path is used as given.
    const QString file =
        drawing && drawing->Application() ? drawing->Application()->Paths().Resolve(path) : path;
    // A directory fails this test as well as a missing file. The error carries the caller's path,
    // not the resolved one.
    if (!QFileInfo(file).isFile())
        RaiseFileNotFound(path);
    QImageReader reader(file);
    QSize size = reader.size();
    // QImageReader reports an invalid size when the format cannot tell it up front; only then is
    // the whole picture decoded.
    if (!size.isValid()) {
        const QImage image = reader.read();
        size = image.size();
    }
    // A failed read returns a null image of 0 by 0, which QSize counts as valid, so isEmpty is the
    // test that catches it.
    if (!size.isValid() || size.isEmpty())
        RaiseInvalidFileFormat(QStringLiteral("%1 is not a picture").arg(path));
    return size;
}

} // namespace

SimSmartFrame::SimSmartFrame(QString objectClass, geometry::Point2 corner1,
                             geometry::Point2 corner2)
    : objectClass_(std::move(objectClass)), format_(std::make_shared<SimSmartFrameFormat>())
{
    range_.Add(corner1);
    range_.Add(corner2);
}

std::int32_t SimSmartFrame::TypeCode() const noexcept
{
    return ObjectTypeSmartFrame;
}

geometry::Box SimSmartFrame::Extent() const
{
    return range_;
}

void SimSmartFrame::Translate(geometry::Point2 delta)
{
    range_.x1 += delta.x;
    range_.x2 += delta.x;
    range_.y1 += delta.y;
    range_.y2 += delta.y;
}

void SimSmartFrame::WriteState(nlohmann::json& state) const
{
    SimDrawingObject::WriteState(state);
    state["objectClass"] = json_state::Text(objectClass_);
    state["corner1"] = json_state::Point({range_.x1, range_.y1});
    state["corner2"] = json_state::Point({range_.x2, range_.y2});
    state["link"] = json_state::Text(link_);
    state["pictureSize"] = nlohmann::json::array({pictureSize_.width(), pictureSize_.height()});
    state["style"] = format_->StyleCode();
    state["selectable"] = selectable_;
    state["showBorder"] = showBorder_;
    state["printable"] = printable_;
}

void SimSmartFrame::ReadState(const nlohmann::json& state)
{
    SimDrawingObject::ReadState(state);
    objectClass_ = json_state::ReadText(state, "objectClass");
    // The box is cleared first because Add works on the box already there, and the old range would
    // otherwise remain part of the result.
    range_ = {};
    range_.Add(json_state::ReadPoint(state, "corner1"));
    range_.Add(json_state::ReadPoint(state, "corner2"));
    // The picture is not read again: a file that went away since keeps its frame and link.
    link_ = json_state::ReadText(state, "link");
    const auto& size = json_state::Member(state, "pictureSize");
    pictureSize_ = QSize(json_state::Integer<int>(json_state::Item(size, 0)),
                         json_state::Integer<int>(json_state::Item(size, 1)));
    const auto& style = json_state::Member(state, "style");
    // AssignStyle checks the code as SetStyle does, but without touching the fault injector or
    // beginning a write. The box keeps its stored corners whatever the style is.
    json_state::Located(style,
                        [&] { format_->AssignStyle(json_state::Integer<std::int32_t>(style)); });
    selectable_ = json_state::Flag(state, "selectable");
    showBorder_ = json_state::Flag(state, "showBorder");
    printable_ = json_state::Flag(state, "printable");
}

// This and the next five overrides only pass the call on to SimDrawingObject, so their behaviour
// has to be changed there.
void SimSmartFrame::Delete()
{
    SimDrawingObject::Delete();
}

bool SimSmartFrame::Visible() const
{
    return SimDrawingObject::Visible();
}

void SimSmartFrame::SetVisible(bool visible)
{
    SimDrawingObject::SetVisible(visible);
}

void SimSmartFrame::SendToBack()
{
    SimDrawingObject::SendToBack();
}

bool SimSmartFrame::HasAttributeSet(const QString& name) const
{
    return SimDrawingObject::HasAttributeSet(name);
}

Ref<ct380::AttributeSets> SimSmartFrame::AttributeSets() const
{
    return SimDrawingObject::AttributeSets();
}

void SimSmartFrame::LinkToFile(const QString& path)
{
    FaultInjector::Touch("SmartFrame.LinkToFile");
    // The size is read before BeginWrite, so a missing or unreadable file raises with no write
    // begun and the old link intact.
    const QSize size = ReadPictureSize(path, OwningDrawing());
    BeginWrite();
    ApplyLink(path, size);
}

QString SimSmartFrame::LinkedFile() const
{
    FaultInjector::Touch("SmartFrame.LinkedFile");
    return link_;
}

void SimSmartFrame::GetRange(double& x1, double& y1, double& x2, double& y2) const
{
    FaultInjector::Touch("SmartFrame.GetRange");
    x1 = range_.x1;
    y1 = range_.y1;
    x2 = range_.x2;
    y2 = range_.y2;
}

void SimSmartFrame::GetPosition(double& x, double& y) const
{
    FaultInjector::Touch("SmartFrame.GetPosition");
    x = range_.x1;
    y = range_.y1;
}

void SimSmartFrame::SetPosition(double x, double y)
{
    FaultInjector::Touch("SmartFrame.SetPosition");
    BeginWrite();
    // The delta is measured from (x1, y1), so the size is kept: a frame from (1, 1) to (3, 2) set
    // to (5, 5) moves by (4, 4) and ends at (7, 6).
    Translate({x - range_.x1, y - range_.y1});
}

Ref<SmartFrameFormat> SimSmartFrame::Format() const
{
    FaultInjector::Touch("SmartFrame.Format");
    // Callers get the frame's own format object, so a style set through it is the one ApplyLink
    // reads at the next link; setting it does not resize the box.
    return Ref<SmartFrameFormat>(format_);
}

bool SimSmartFrame::Selectable() const
{
    FaultInjector::Touch("SmartFrame.Selectable");
    return selectable_;
}

void SimSmartFrame::SetSelectable(bool selectable)
{
    FaultInjector::Touch("SmartFrame.Selectable");
    BeginWrite();
    selectable_ = selectable;
}

bool SimSmartFrame::ShowBorder() const
{
    FaultInjector::Touch("SmartFrame.ShowBorder");
    return showBorder_;
}

void SimSmartFrame::SetShowBorder(bool show)
{
    FaultInjector::Touch("SmartFrame.ShowBorder");
    BeginWrite();
    showBorder_ = show;
}

bool SimSmartFrame::Printable() const
{
    FaultInjector::Touch("SmartFrame.Printable");
    return printable_;
}

void SimSmartFrame::SetPrintable(bool printable)
{
    FaultInjector::Touch("SmartFrame.Printable");
    BeginWrite();
    printable_ = printable;
}

void SimSmartFrame::Link(const QString& path)
{
    ApplyLink(path, ReadPictureSize(path, OwningDrawing()));
}

void SimSmartFrame::ApplyLink(const QString& path, QSize size)
{
    link_ = path;
    pictureSize_ = size;
    // Only the far corner moves. A picture of 960 by 480 pixels in a frame at (1, 1) measures
    // 0.254 by 0.127 metres, so the corner goes to (1.254, 1.127). With other styles the box stays
    // as it is.
    if (format_->StyleCode() == smart_frame_style::NaturalSize) {
        range_.x2 = range_.x1 + PixelsToMetres(size.width());
        range_.y2 = range_.y1 + PixelsToMetres(size.height());
    }
}

void SimSmartFrame::OnRegistered()
{
    SimDrawingObject::OnRegistered();
    // Until this runs the format holds a default WriteTarget; from here on SetStyle begins its
    // writes on the frame's target.
    format_->SetTarget(PartsTarget());
}

} // namespace ct380::sim
