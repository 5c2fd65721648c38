// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/engine/sim_linear_object.h"

#include "sim/engine/engine_errors.h"
#include "sim/engine/json_state.h"
#include "sim/engine/sim_drawing.h"
#include "sim/fault_injection.h"

namespace ct380::sim {
namespace {

// Gives a linear object its own style and ties it to the drawing the object belongs to. The
// constructor makes a stand-alone style, which serves until OnRegistered sets its write target and
// fills it from a named style. Later changes are written into that same style object and the
// pointer is not replaced, so a reference handed out by LinearStyle keeps showing the object's
// current format. A dash pattern is saved by name and looked up again in the owning drawing.
constexpr double FallbackWidth = 0.00025;

} // namespace

SimLinearObject::SimLinearObject()
    : style_(std::make_shared<SimLinearStyle>(QString::fromLatin1(SimDrawing::DefaultStyleName), 0,
                                              FallbackWidth, nullptr, true))
{}

Ref<ct380::LinearStyle> SimLinearObject::LinearStyle() const
{
    FaultInjector::Touch("DrawingObject.LinearStyle");
    return Ref<ct380::LinearStyle>(style_);
}

void SimLinearObject::SetLinearStyle(const Ref<ct380::LinearStyle>& style)
{
    FaultInjector::Touch("DrawingObject.LinearStyle");
    const auto source = CastInterface<SimLinearStyle>(style);
    // Refused before BeginWrite, so a missing style leaves the object untouched.
    if (!source)
        RaiseInvalidValue(QStringLiteral("a linear style is required"));
    BeginWrite();
    // The values are copied. Sharing the pointer instead would make a later change to either style
    // show in both.
    style_->CopyFrom(*source);
}

// Without an owning drawing there are no named styles to look up, and the style stays as it is.
void SimLinearObject::UseStyle(const QString& name)
{
    if (const auto drawing = OwningDrawing())
        style_->CopyFrom(*drawing->NewObjectStyle(name));
}

void SimLinearObject::WriteState(nlohmann::json& state) const
{
    SimDrawingObject::WriteState(state);
    const auto& pattern = style_->StylePattern();
    nlohmann::json& style = state["style"];
    style["name"] = json_state::Text(style_->StyleName());
    style["color"] = style_->StyleColor();
    style["width"] = style_->StyleWidth();
    // No pattern is saved as an empty name, which ReadState takes back as no pattern.
    style["pattern"] = pattern ? json_state::Text(pattern->PatternName()) : std::string();
    style["modifiable"] = style_->IsModifiable();
}

void SimLinearObject::ReadState(const nlohmann::json& state)
{
    SimDrawingObject::ReadState(state);
    const auto& style = json_state::Member(state, "style");
    const auto& patternEntry = json_state::Member(style, "pattern");
    const QString patternName = json_state::ReadText(patternEntry);
    std::shared_ptr<SimDashPattern> pattern;
    // A name that is not empty needs an owning drawing that knows it; otherwise reading fails
    // here, before the style has been changed.
    if (!patternName.isEmpty()) {
        const auto drawing = OwningDrawing();
        pattern = drawing ? drawing->FindDashPattern(patternName) : nullptr;
        if (!pattern)
            json_state::Fail(patternEntry,
                             QStringLiteral("unknown dash pattern \"%1\"").arg(patternName));
    }
    style_->SetNameAndModifiable(json_state::ReadText(style, "name"),
                                 json_state::Flag(style, "modifiable"));
    const auto color = json_state::Integer<std::int32_t>(style, "color");
    const auto& width = json_state::Member(style, "width");
    json_state::Located(
        width, [&] { style_->SetValues(color, json_state::Number(width), std::move(pattern)); });
}

QString SimLinearObject::InitialStyleName() const
{
    return QString::fromLatin1(SimDrawing::DefaultStyleName);
}

void SimLinearObject::OnRegistered()
{
    SimDrawingObject::OnRegistered();
    style_->SetTarget(PartsTarget());
    // InitialStyleName is virtual, and a call from the constructor would not reach a derived
    // class's override, so the named style is chosen here.
    UseStyle(InitialStyleName());
}

} // namespace ct380::sim
