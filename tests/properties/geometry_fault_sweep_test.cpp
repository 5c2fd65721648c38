// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "properties_fault_sweep.h"
#include "properties_fixture.h"

#include "kit/command_button.h"
#include "kit/text_box.h"
#include "sim/engine/sim_arc.h"
#include "sim/engine/sim_circle.h"
#include "sim/engine/sim_ellipse.h"
#include "sim/engine/sim_elliptical_arc.h"
#include "sim/engine/sim_point.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/engine/sim_text_box.h"
#include <CT380DUDeveviduze/host/object_types.h>

#include <utility>
#include <vector>

namespace ct380 {
namespace {

using sim::geometry::Point2;
using MakeObject = std::function<std::shared_ptr<sim::SimDrawingObject>(sim::SimDrawing&)>;

// Runs the properties dialog over each geometry kind while calls are made to fail, and expects the
// failures to be reported. Each table entry supplies a function that creates the object and the
// edits to type before OK. The parameterised test turns an entry into a host factory and a form
// script and passes both to ExpectEveryFaultHandled, which drives the sweep. The script has to
// reach OK even when an earlier failure has left the page incomplete, so that the writing calls
// are exercised as well as the reading ones.
struct GeometrySweep {
    const char* what;
    MakeObject make;
    // Fields edited before OK, each with its new text, so OK writes every value back.
    std::vector<std::pair<const char*, const char*>> edits;
};

// The texts carry their own units because the host built below does not set a distance unit. Edits
// are chosen to reach several write steps of a kind: the arc changes centre, start, end and sweep,
// the line both end points and the length.
const GeometrySweep kCases[] = {
    {"point",
     [](sim::SimDrawing& d) {
         return d.Add<sim::SimPoint>(Point2{0.1, 0.1});
     },
     {{"txtPointX", "20 mm"}}},
    {"circle",
     [](sim::SimDrawing& d) {
         return d.Add<sim::SimCircle>(Point2{0.1, 0.1}, 0.02);
     },
     {{"txtCircleCX", "10 mm"}, {"txtCircleR", "30 mm"}}},
    {"arc",
     [](sim::SimDrawing& d) {
         return d.Add<sim::SimArc>(Point2{0.1, 0.1}, 0.02, 0.0, 1.0);
     },
     {{"txtArcCPX", "10 mm"},
      {"txtArcSPX", "40 mm"},
      {"txtArcEPY", "50 mm"},
      {"txtArcSweepAngle", "90°"}}},
    {"ellipse",
     [](sim::SimDrawing& d) {
         return d.Add<sim::SimEllipse>(Point2{0.1, 0.1}, 0.04, 0.02, 0.0);
     },
     {{"txtEllipseCX", "10 mm"}, {"txtEllipseRA", "15°"}}},
    {"line",
     [](sim::SimDrawing& d) {
         return d.Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
     },
     {{"txtLineSPX", "10 mm"}, {"txtLineEPY", "20 mm"}, {"txtLineLength", "50 mm"}}},
    {"elliptical arc",
     [](sim::SimDrawing& d) {
         return d.Add<sim::SimEllipticalArc>(Point2{0, 0}, 0.2, 0.1, 0.0, 0.0, 1.0);
     },
     {{"txtEArcSPX", "10 mm"}, {"txtEArcEPY", "20 mm"}, {"txtEArcSweepAngle", "45°"}}},
    {"rectangle",
     [](sim::SimDrawing& d) {
         return d.Add<sim::SimRectangle>(Point2{0.1, 0.1}, 0.04, 0.02, 0.0);
     },
     {{"txtRectCX", "10 mm"}, {"txtRectAngle", "30°"}}},
    {"text box",
     [](sim::SimDrawing& d) {
         return d.Add<sim::SimTextBox>(Point2{0.1, 0.1}, QStringLiteral("Note"));
     },
     {{"txtMarginTop", "2 mm"}}},
};

// Derives from the plain simulation fixture and not from PropertiesTest, as the host under test is
// made by the factory in the test body.
class GeometryFaultSweep : public testing::SimFixture,
                           public ::testing::WithParamInterface<GeometrySweep> {};

TEST_P(GeometryFaultSweep, EveryFailingCallWhileShowingOrWritingGeometryIsReported)
{
    // The reference, and the lambdas that capture it, rely on the parameter outliving the test
    // body, which GoogleTest ensures.
    const GeometrySweep& sweep = GetParam();
    testing::ExpectEveryFaultHandled({
        .progId = testing::kProperties,
        .makeHost =
            [&sweep] {
                // Each call builds a complete host with a linked drawing, a selected object and
                // its proxy, and passes ownership to the caller, so one run does not inherit the
                // drawing state of another.
                auto host = std::make_unique<sim::SimHost>();
                host->LinkActiveDrawing();
                auto& drawing = host->Engine().ActiveSimDrawing();
                const auto object = sweep.make(drawing);
                drawing.Selection().Select({object});
                host->AddProxy(Ref<DrawingObject>(object), {.kind = object_kind::AnnotationItem});
                return host;
            },
        .script =
            [&sweep](frmProperties& form) {
                // An earlier failure may have left the page unfilled; OK runs all the same.
                for (const auto& [field, text] : sweep.edits) {
                    // Each edit has its own try, so one refused field does not keep the rest from
                    // being typed. Only ComError is swallowed; other exceptions still escape.
                    try {
                        form.Ctl<TextBox>(field).SetText(text);
                    } catch (const ComError&) {
                    }
                }
                // Outside the try on purpose: an error that escapes from OK must reach the sweep
                // instead of being dropped here.
                form.Ctl<CommandButton>("cmdOK").Press();
            },
        // The category lookup drops its errors too, and shows an empty category instead (the
        // start's own proxy lookups are swept with the shell).
        .moreIgnoredMembers = {QStringLiteral("ICTPFD.ProxyService"),
                               QStringLiteral("ProxyService.ProxyFor"),
                               QStringLiteral("ICTObject.Category")},
        .moreCallsThan = 10,
    });
}

// GoogleTest allows no spaces in test names, so labels such as "elliptical arc" go through
// SweepCaseName.
INSTANTIATE_TEST_SUITE_P(Kinds, GeometryFaultSweep, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return testing::SweepCaseName(info.param.what); });

} // namespace
} // namespace ct380
