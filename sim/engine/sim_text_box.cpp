// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_text_box.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/json_state.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/value_checks.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <QStringList>

#include <algorithm>

namespace ct380::sim {
namespace {

// Implements a text box whose effective size is worked out on demand from its text, margins and
// size locks. The path runs from edit_ through TextWidth and TextHeight to SizeByLock, and from
// there to Corners and Extent, so no cached size needs refreshing after a change. The helpers at
// the top raise on a bad code and return a good one, which lets ReadState pass them as checks
// while the setters use them just for the raise. The interface setters validate where needed, call
// BeginWrite and then assign; Translate, SetFixedSize and FitToText assign directly.
template <class T> T InRange(T value, T count, const char* what)
{
    // The upper bound is excluded: with a count of 3, the values 0, 1 and 2 pass and 3 raises.
    if (value < 0 || value >= count)
        RaiseInvalidValue(QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(value));
    return value;
}

std::int32_t Lock(std::int32_t lock)
{
    // The codes are compared one by one, so the test does not depend on their being consecutive.
    if (lock != text_box_value::LockAuto && lock != text_box_value::LockExactly &&
        lock != text_box_value::LockAtLeast)
        RaiseInvalidValue(QStringLiteral("size lock %1").arg(lock));
    return lock;
}

std::int32_t UnitsSpace(std::int32_t units)
{
    if (units != text_box_value::UnitsPaper && units != text_box_value::UnitsWorld)
        RaiseInvalidValue(QStringLiteral("units space %1").arg(units));
    return units;
}

std::int16_t Flow(std::int16_t value, const char* what)
{
    // Two choices mean that only 0 and 1 pass, for the orientation and the direction alike; the
    // what argument tells them apart in the error.
    constexpr std::int16_t FlowChoices = 2;
    return InRange(value, FlowChoices, what);
}

std::int32_t BorderKind(std::int32_t type)
{
    if (type != text_box_value::BorderNone && type != text_box_value::BorderShown)
        RaiseInvalidValue(QStringLiteral("border type %1").arg(type));
    return type;
}

// Picks the size of one side. With 5 written and 8 needed by the text, LockExactly gives 5 and
// both LockAtLeast and LockAuto give 8; if the text needs only 3, LockAtLeast gives 5 and LockAuto
// gives 3.
double SizeByLock(std::int32_t lock, double written, double text)
{
    if (lock == text_box_value::LockExactly)
        return written;
    if (lock == text_box_value::LockAtLeast)
        return std::max(written, text);
    return text;
}

} // namespace

// Both locks start as LockAuto, so a new box takes its size from its text, and the stored width_
// and height_ have no effect until a lock changes.
SimTextBox::SimTextBox(geometry::Point2 origin, QString text)
    : origin_(origin), widthLock_(text_box_value::LockAuto), heightLock_(text_box_value::LockAuto),
      flowOrientation_(text_box_value::FlowHorizontal), units_(text_box_value::UnitsWorld),
      flowDirection_(text_box_value::FlowLeftToRight), borderType_(text_box_value::BorderNone),
      fillColor_(NoColour), edit_(std::make_shared<SimTextEdit>())
{
    edit_->SetContent(std::move(text));
}

std::int32_t SimTextBox::TypeCode() const noexcept
{
    return ObjectTypeTextBox;
}

// Gives the upright box around the turned corners, so a rotated text box can report an extent
// larger than its own width and height.
geometry::Box SimTextBox::Extent() const
{
    geometry::Box box;
    for (const auto& corner : Corners())
        box.Add(corner);
    return box;
}

void SimTextBox::Translate(geometry::Point2 delta)
{
    origin_ = origin_ + delta;
}

// Lists the corners in order around the box, starting at the origin, which is also the point the
// box turns about. An unrotated box at (1, 1), 4 wide and 2 high, gives (1, 1), (5, 1), (5, 3) and
// (1, 3).
std::array<geometry::Point2, 4> SimTextBox::Corners() const
{
    const double w = BoxWidth();
    const double h = BoxHeight();
    return {origin_, origin_ + geometry::Rotate({w, 0.0}, rotation_),
            origin_ + geometry::Rotate({w, h}, rotation_),
            origin_ + geometry::Rotate({0.0, h}, rotation_)};
}

// Estimates the width from the number of characters in the longest line, not from font metrics.
// For a text with lines of 2 and 4 characters, it is 4 * TextWidthPerCharacter * the text size,
// plus the left and right margins.
double SimTextBox::TextWidth() const
{
    qsizetype longest = 0;
    // By default split keeps empty parts, so an empty text yields one empty line and the width
    // comes down to the margins.
    for (const auto& line : edit_->Content().split(QLatin1Char('\n')))
        longest = std::max(longest, line.size());
    return static_cast<double>(longest) * TextWidthPerCharacter * edit_->Size() + leftMargin_ +
           rightMargin_;
}

double SimTextBox::TextHeight() const
{
    // One line break means two lines. An empty text still counts as one line, and a trailing break
    // adds an empty one to the height.
    const auto lines = edit_->Content().count(QLatin1Char('\n')) + 1;
    return static_cast<double>(lines) * TextLineHeight * edit_->Size() + topMargin_ + bottomMargin_;
}

double SimTextBox::BoxWidth() const
{
    return SizeByLock(widthLock_, width_, TextWidth());
}

double SimTextBox::BoxHeight() const
{
    return SizeByLock(heightLock_, height_, TextHeight());
}

// Sets the locks along with the sizes, because under LockAuto the box would ignore the written
// values. It neither checks them nor begins a write.
void SimTextBox::SetFixedSize(double width, double height)
{
    width_ = width;
    height_ = height;
    widthLock_ = text_box_value::LockExactly;
    heightLock_ = text_box_value::LockExactly;
}

// The written width_ and height_ are kept, so a later LockExactly brings the earlier size back.
void SimTextBox::FitToText()
{
    widthLock_ = text_box_value::LockAuto;
    heightLock_ = text_box_value::LockAuto;
}

void SimTextBox::WriteState(nlohmann::json& state) const
{
    SimDrawingObject::WriteState(state);
    state["origin"] = json_state::Point(origin_);
    state["z"] = z_;
    state["rotation"] = rotation_;
    // The written sizes are stored along with their locks, not the computed ones, so a restored
    // box goes on following its text as before.
    state["width"] = width_;
    state["height"] = height_;
    state["widthLock"] = widthLock_;
    state["heightLock"] = heightLock_;
    state["flowOrientation"] = flowOrientation_;
    state["units"] = units_;
    state["flowDirection"] = flowDirection_;
    // ReadState picks the margins out by position, so this order and the indexes used there must
    // change together.
    state["margins"] =
        nlohmann::json::array_t{topMargin_, bottomMargin_, leftMargin_, rightMargin_};
    state["horizontalJustification"] = horizontalJustification_;
    state["verticalJustification"] = verticalJustification_;
    state["textBoxAlignment"] = textBoxAlignment_;
    // Subscripting a missing key adds a null value, which the next subscript turns into an object.
    // The shadow and fill groups below are built in the same way.
    nlohmann::json& border = state["border"];
    border["shown"] = border_;
    border["type"] = borderType_;
    border["style"] = json_state::Text(borderLineStyle_);
    border["color"] = borderLineColor_;
    border["width"] = borderLineWidth_;
    nlohmann::json& shadow = state["shadow"];
    shadow["shown"] = shadow_;
    shadow["offset"] = shadowOffset_;
    nlohmann::json& fill = state["fill"];
    fill["shown"] = fill_;
    fill["color"] = fillColor_;
    // The text and its settings belong to the edit object, which writes its own nested state.
    edit_->Write(state["edit"]);
}

void SimTextBox::ReadState(const nlohmann::json& state)
{
    SimDrawingObject::ReadState(state);
    origin_ = json_state::ReadPoint(state, "origin");
    z_ = json_state::Number(state, "z");
    rotation_ = geometry::NormalizeAngle(json_state::Number(state, "rotation"));
    // Zero is accepted here for the width and the height, while SetWidth and SetHeight demand a
    // value above zero.
    width_ = json_state::Number(state, "width", value_checks::NotNegative, "a width");
    height_ = json_state::Number(state, "height", value_checks::NotNegative, "a height");
    // Lock is passed as the check, so an unknown code raises during the read just as it does in
    // SetWidthLock.
    widthLock_ = json_state::Integer<std::int32_t>(state, "widthLock", Lock);
    heightLock_ = json_state::Integer<std::int32_t>(state, "heightLock", Lock);
    // The check is called with the value alone, so the lambda supplies the name that the error
    // message needs.
    flowOrientation_ = json_state::Integer<std::int16_t>(
        state, "flowOrientation", [](std::int16_t v) { return Flow(v, "flow orientation"); });
    units_ = json_state::Integer<std::int32_t>(state, "units", UnitsSpace);
    flowDirection_ = json_state::Integer<std::int16_t>(
        state, "flowDirection", [](std::int16_t v) { return Flow(v, "flow direction"); });
    const auto& margins = json_state::Member(state, "margins");
    // The length must be settled before the elements are read, because subscripting a const JSON
    // array past its end is undefined behaviour.
    if (json_state::Array(margins).size() != 4)
        json_state::Fail(margins, QStringLiteral("the margins are [top, bottom, left, right]"));
    // Passes the single element to Located together with its check, so a failure is tied to that
    // margin and not to the array as a whole.
    const auto margin = [&](std::size_t i) {
        return json_state::Located(margins[i], [&] {
            return value_checks::NotNegative(json_state::Number(margins[i]), "a margin");
        });
    };
    topMargin_ = margin(0);
    bottomMargin_ = margin(1);
    leftMargin_ = margin(2);
    rightMargin_ = margin(3);
    // Each of these three codes has its own count, which the lambda binds for InRange; the setters
    // test against the same counts.
    horizontalJustification_ =
        json_state::Integer<std::int16_t>(state, "horizontalJustification", [](std::int16_t v) {
            return InRange(v, text_box_value::HorizontalJustificationCount,
                           "horizontal justification");
        });
    verticalJustification_ =
        json_state::Integer<std::int16_t>(state, "verticalJustification", [](std::int16_t v) {
            return InRange(v, text_box_value::VerticalJustificationCount, "vertical justification");
        });
    textBoxAlignment_ =
        json_state::Integer<std::int16_t>(state, "textBoxAlignment", [](std::int16_t v) {
            return InRange(v, text_box_value::TextBoxAlignmentCount, "text box alignment");
        });
    const auto& border = json_state::Member(state, "border");
    border_ = json_state::Flag(border, "shown");
    borderType_ = json_state::Integer<std::int32_t>(border, "type", BorderKind);
    // The name is taken as stored; the pattern lookup done by SetBorderLineStyle is not repeated
    // here.
    borderLineStyle_ = json_state::ReadText(border, "style");
    borderLineColor_ = json_state::Integer<std::int32_t>(border, "color");
    borderLineWidth_ = json_state::Number(border, "width", value_checks::NotNegative, "a width");
    const auto& shadow = json_state::Member(state, "shadow");
    shadow_ = json_state::Flag(shadow, "shown");
    shadowOffset_ = json_state::Number(shadow, "offset", value_checks::NotNegative, "an offset");
    const auto& fill = json_state::Member(state, "fill");
    fill_ = json_state::Flag(fill, "shown");
    fillColor_ = json_state::Integer<std::int32_t>(fill, "color");
    edit_->Read(json_state::Member(state, "edit"));
}

void SimTextBox::GetOrigin(double& x, double& y) const
{
    FaultInjector::Touch("TextBox.GetOrigin");
    x = origin_.x;
    y = origin_.y;
}

void SimTextBox::GetOrigin(double& x, double& y, double& z) const
{
    // Both overloads touch the same name, so the fault injector sees them as one call.
    FaultInjector::Touch("TextBox.GetOrigin");
    x = origin_.x;
    y = origin_.y;
    z = z_;
}

void SimTextBox::SetOrigin(double x, double y)
{
    FaultInjector::Touch("TextBox.SetOrigin");
    const auto p = value_checks::FinitePoint(x, y, "an origin");
    BeginWrite();
    // Only x and y are replaced. z_ keeps its value, which matches the other overload with KeepZ.
    origin_ = p;
}

void SimTextBox::SetOrigin(double x, double y, std::int16_t mode)
{
    FaultInjector::Touch("TextBox.SetOrigin");
    // A bad mode raises an invalid call, whereas a bad property code raises an invalid value. Both
    // this and the point are checked before the write begins.
    if (mode != text_origin_mode::KeepZ && mode != text_origin_mode::ZeroZ)
        RaiseInvalidCall(QStringLiteral("origin mode %1").arg(mode));
    const auto p = value_checks::FinitePoint(x, y, "an origin");
    BeginWrite();
    origin_ = p;
    if (mode == text_origin_mode::ZeroZ)
        z_ = 0.0;
}

double SimTextBox::RotationAngle() const
{
    FaultInjector::Touch("TextBox.RotationAngle");
    return rotation_;
}

void SimTextBox::SetRotationAngle(double angle)
{
    FaultInjector::Touch("TextBox.RotationAngle");
    // NaN and infinity are refused before NormalizeAngle could be given them.
    value_checks::Finite(angle, "a rotation angle");
    BeginWrite();
    rotation_ = geometry::NormalizeAngle(angle);
}

double SimTextBox::Width() const
{
    FaultInjector::Touch("TextBox.Width");
    // Returns the effective width, which can differ from the value last given to SetWidth unless
    // the lock is LockExactly.
    return BoxWidth();
}

void SimTextBox::SetWidth(double width)
{
    FaultInjector::Touch("TextBox.Width");
    value_checks::Positive(width, "a width");
    BeginWrite();
    // The lock is not changed, so under LockAuto the new width is stored but the box stays as wide
    // as its text.
    width_ = width;
}

double SimTextBox::Height() const
{
    FaultInjector::Touch("TextBox.Height");
    return BoxHeight();
}

void SimTextBox::SetHeight(double height)
{
    FaultInjector::Touch("TextBox.Height");
    value_checks::Positive(height, "a height");
    BeginWrite();
    // The result depends on heightLock_: if the text needs 8 under LockAtLeast, writing 5 still
    // reads back as 8, while writing 10 reads back as 10.
    height_ = height;
}

std::int32_t SimTextBox::WidthLock() const
{
    FaultInjector::Touch("TextBox.WidthLock");
    return widthLock_;
}

void SimTextBox::SetWidthLock(std::int32_t lock)
{
    FaultInjector::Touch("TextBox.WidthLock");
    // Called only for its raise on an unknown code; the returned value is the argument itself.
    Lock(lock);
    BeginWrite();
    widthLock_ = lock;
}

std::int32_t SimTextBox::HeightLock() const
{
    FaultInjector::Touch("TextBox.HeightLock");
    return heightLock_;
}

void SimTextBox::SetHeightLock(std::int32_t lock)
{
    FaultInjector::Touch("TextBox.HeightLock");
    Lock(lock);
    BeginWrite();
    // Width and height are locked separately, so a box can have a fixed width and still grow in
    // height with its lines.
    heightLock_ = lock;
}

std::int16_t SimTextBox::FlowOrientation() const
{
    FaultInjector::Touch("TextBox.FlowOrientation");
    return flowOrientation_;
}

void SimTextBox::SetFlowOrientation(std::int16_t orientation)
{
    FaultInjector::Touch("TextBox.FlowOrientation");
    // Flow must run before BeginWrite, so that a code other than 0 or 1 leaves no write begun.
    Flow(orientation, "flow orientation");
    BeginWrite();
    flowOrientation_ = orientation;
}

std::int32_t SimTextBox::Units() const
{
    FaultInjector::Touch("TextBox.Units");
    return units_;
}

void SimTextBox::SetUnits(std::int32_t units)
{
    FaultInjector::Touch("TextBox.Units");
    UnitsSpace(units);
    BeginWrite();
    units_ = units;
}

std::int16_t SimTextBox::FlowDirection() const
{
    FaultInjector::Touch("TextBox.FlowDirection");
    return flowDirection_;
}

void SimTextBox::SetFlowDirection(std::int16_t direction)
{
    FaultInjector::Touch("TextBox.FlowDirection");
    Flow(direction, "flow direction");
    BeginWrite();
    flowDirection_ = direction;
}

double SimTextBox::TopMargin() const
{
    FaultInjector::Touch("TextBox.TopMargin");
    return topMargin_;
}

void SimTextBox::SetTopMargin(double margin)
{
    FaultInjector::Touch("TextBox.TopMargin");
    value_checks::NotNegative(margin, "a margin");
    BeginWrite();
    // The vertical margins are part of TextHeight, so a change here can alter the height of the
    // box unless its height is locked exactly.
    topMargin_ = margin;
}

double SimTextBox::BottomMargin() const
{
    FaultInjector::Touch("TextBox.BottomMargin");
    return bottomMargin_;
}

void SimTextBox::SetBottomMargin(double margin)
{
    FaultInjector::Touch("TextBox.BottomMargin");
    value_checks::NotNegative(margin, "a margin");
    BeginWrite();
    bottomMargin_ = margin;
}

double SimTextBox::LeftMargin() const
{
    FaultInjector::Touch("TextBox.LeftMargin");
    return leftMargin_;
}

void SimTextBox::SetLeftMargin(double margin)
{
    FaultInjector::Touch("TextBox.LeftMargin");
    value_checks::NotNegative(margin, "a margin");
    BeginWrite();
    // The left and right margins enter TextWidth in the same way and can widen the box unless its
    // width is locked exactly.
    leftMargin_ = margin;
}

double SimTextBox::RightMargin() const
{
    FaultInjector::Touch("TextBox.RightMargin");
    return rightMargin_;
}

void SimTextBox::SetRightMargin(double margin)
{
    FaultInjector::Touch("TextBox.RightMargin");
    value_checks::NotNegative(margin, "a margin");
    BeginWrite();
    rightMargin_ = margin;
}

std::int16_t SimTextBox::HorizontalJustification() const
{
    FaultInjector::Touch("TextBox.HorizontalJustification");
    return horizontalJustification_;
}

void SimTextBox::SetHorizontalJustification(std::int16_t justification)
{
    FaultInjector::Touch("TextBox.HorizontalJustification");
    InRange(justification, text_box_value::HorizontalJustificationCount,
            "horizontal justification");
    BeginWrite();
    horizontalJustification_ = justification;
}

std::int16_t SimTextBox::VerticalJustification() const
{
    FaultInjector::Touch("TextBox.VerticalJustification");
    return verticalJustification_;
}

void SimTextBox::SetVerticalJustification(std::int16_t justification)
{
    FaultInjector::Touch("TextBox.VerticalJustification");
    InRange(justification, text_box_value::VerticalJustificationCount, "vertical justification");
    BeginWrite();
    verticalJustification_ = justification;
}

std::int16_t SimTextBox::TextBoxAlignment() const
{
    FaultInjector::Touch("TextBox.TextBoxAlignment");
    return textBoxAlignment_;
}

void SimTextBox::SetTextBoxAlignment(std::int16_t alignment)
{
    FaultInjector::Touch("TextBox.TextBoxAlignment");
    InRange(alignment, text_box_value::TextBoxAlignmentCount, "text box alignment");
    BeginWrite();
    textBoxAlignment_ = alignment;
}

bool SimTextBox::Border() const
{
    FaultInjector::Touch("TextBox.Border");
    return border_;
}

void SimTextBox::SetBorder(bool border)
{
    FaultInjector::Touch("TextBox.Border");
    BeginWrite();
    // The flag and borderType_ are stored independently; setting one does not update the other.
    border_ = border;
}

std::int32_t SimTextBox::BorderType() const
{
    FaultInjector::Touch("TextBox.BorderType");
    return borderType_;
}

void SimTextBox::SetBorderType(std::int32_t type)
{
    FaultInjector::Touch("TextBox.BorderType");
    BorderKind(type);
    BeginWrite();
    borderType_ = type;
}

QString SimTextBox::BorderLineStyle() const
{
    FaultInjector::Touch("TextBox.BorderLineStyle");
    return borderLineStyle_;
}

void SimTextBox::SetBorderLineStyle(const QString& style)
{
    FaultInjector::Touch("TextBox.BorderLineStyle");
    const auto drawing = OwningDrawing();
    // An empty style needs no lookup. A box without a drawing has no patterns to search, so it
    // accepts any name.
    if (!style.isEmpty() && drawing && !drawing->FindDashPattern(style))
        RaiseInvalidValue(QStringLiteral("unknown dash pattern \"%1\"").arg(style));
    BeginWrite();
    // Only the name is kept, while SimSymbol::SetDashName stores the pattern it found.
    borderLineStyle_ = style;
}

std::int32_t SimTextBox::BorderLineColor() const
{
    FaultInjector::Touch("TextBox.BorderLineColor");
    return borderLineColor_;
}

void SimTextBox::SetBorderLineColor(std::int32_t color)
{
    FaultInjector::Touch("TextBox.BorderLineColor");
    BeginWrite();
    // Any integer is accepted as a colour here, and the same holds for the fill colour.
    borderLineColor_ = color;
}

double SimTextBox::BorderLineWidth() const
{
    FaultInjector::Touch("TextBox.BorderLineWidth");
    return borderLineWidth_;
}

void SimTextBox::SetBorderLineWidth(double width)
{
    FaultInjector::Touch("TextBox.BorderLineWidth");
    value_checks::NotNegative(width, "a line width");
    BeginWrite();
    borderLineWidth_ = width;
}

bool SimTextBox::Shadow() const
{
    FaultInjector::Touch("TextBox.Shadow");
    return shadow_;
}

void SimTextBox::SetShadow(bool shadow)
{
    FaultInjector::Touch("TextBox.Shadow");
    BeginWrite();
    shadow_ = shadow;
}

double SimTextBox::ShadowOffset() const
{
    FaultInjector::Touch("TextBox.ShadowOffset");
    return shadowOffset_;
}

void SimTextBox::SetShadowOffset(double offset)
{
    FaultInjector::Touch("TextBox.ShadowOffset");
    // Zero is a valid offset; a negative one raises before the write begins.
    value_checks::NotNegative(offset, "a shadow offset");
    BeginWrite();
    shadowOffset_ = offset;
}

bool SimTextBox::Fill() const
{
    FaultInjector::Touch("TextBox.Fill");
    return fill_;
}

void SimTextBox::SetFill(bool fill)
{
    FaultInjector::Touch("TextBox.Fill");
    BeginWrite();
    fill_ = fill;
}

std::int32_t SimTextBox::FillColor() const
{
    FaultInjector::Touch("TextBox.FillColor");
    return fillColor_;
}

void SimTextBox::SetFillColor(std::int32_t color)
{
    FaultInjector::Touch("TextBox.FillColor");
    BeginWrite();
    // Setting a colour does not switch the fill on; fill_ is a flag of its own.
    fillColor_ = color;
}

Ref<TextEdit> SimTextBox::Edit() const
{
    FaultInjector::Touch("TextBox.Edit");
    // Callers get the box's own edit object, so text changed through it also changes the size the
    // box reports under LockAuto.
    return Ref<TextEdit>(edit_);
}

void SimTextBox::OnRegistered()
{
    SimDrawingObject::OnRegistered();
    // The constructor creates edit_ without giving it a target. It is set here, after the base
    // class has handled the registration, as SimSmartFrame does for its format.
    edit_->SetTarget(PartsTarget());
}

} // namespace ct380::sim
