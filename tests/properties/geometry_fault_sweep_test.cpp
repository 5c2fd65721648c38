#include "properties_fixture.h"

#include "host/object_types.h"
#include "kit/command_button.h"
#include "kit/text_box.h"
#include "sim/engine/sim_elliptical_arc.h"
#include "sim/engine/sim_rectangle.h"
#include "sim/engine/sim_text_box.h"
#include "support/fault_sweep.h"

namespace ct380 {
namespace {

using sim::geometry::Point2;
using MakeObject = std::function<std::shared_ptr<sim::SimDrawingObject>(sim::SimDrawing&)>;

struct GeometrySweep {
    const char* what;
    MakeObject make;
    // A field edited before OK, so OK writes geometry back.
    const char* field;
    const char* text;
};

class GeometryFaultSweep : public testing::SimFixture {};

TEST_F(GeometryFaultSweep, EveryFailingCallWhileShowingOrWritingGeometryIsReported)
{
    const GeometrySweep cases[] = {
        {"line",
         [](sim::SimDrawing& d) {
             return d.Add<sim::SimLine>(Point2{0, 0}, Point2{0.1, 0});
         },
         "txtLineLength", "50 mm"},
        {"elliptical arc",
         [](sim::SimDrawing& d) {
             return d.Add<sim::SimEllipticalArc>(Point2{0, 0}, 0.2, 0.1, 0.0, 0.0, 1.0);
         },
         "txtEArcSweepAngle", "45°"},
        {"rectangle",
         [](sim::SimDrawing& d) {
             return d.Add<sim::SimRectangle>(Point2{0.1, 0.1}, 0.04, 0.02, 0.0);
         },
         "txtRectAngle", "30°"},
        {"text box",
         [](sim::SimDrawing& d) {
             return d.Add<sim::SimTextBox>(Point2{0.1, 0.1}, QStringLiteral("Note"));
         },
         "txtMarginTop", "2 mm"},
    };
    for (const GeometrySweep& sweep : cases) {
        SCOPED_TRACE(sweep.what);
        std::shared_ptr<ScriptedUiServices> ui;
        testing::FaultSweepOptions options;
        options.progId = testing::kProperties;
        options.makeHost = [&] {
            ui = std::make_shared<ScriptedUiServices>();
            SetUiServices(ui);
            ui->QueueScript([&sweep](Form& shown) {
                auto& form = dynamic_cast<frmProperties&>(shown);
                // An earlier failure may have left the page unfilled; OK runs all the same.
                try {
                    form.Ctl<TextBox>(sweep.field).SetText(sweep.text);
                } catch (const ComError&) {
                }
                form.Ctl<CommandButton>("cmdOK").Press();
            });
            auto host = std::make_unique<sim::SimHost>();
            host->LinkActiveDrawing();
            auto& drawing = host->Engine().ActiveSimDrawing();
            const auto object = sweep.make(drawing);
            drawing.Selection().Select({object});
            host->AddProxy(Ref<DrawingObject>(object), {.kind = object_kind::AnnotationItem});
            return host;
        };
        options.showedFallback = [&](const testing::FaultRun&) { return !ui->Messages().empty(); };
        // Clean-up steps drop their errors, and so does the category lookup, which shows an
        // empty category instead (the start's own proxy lookups are swept with the shell).
        options.ignoredMembers = {
            QStringLiteral("ICTObject.EditMode"), QStringLiteral("HostApplication.Interactive"),
            QStringLiteral("ICTPFD.ProxyService"), QStringLiteral("ProxyService.ProxyFor"),
            QStringLiteral("ICTObject.Category")};
        const auto result = testing::SweepFaults(options);
        EXPECT_GT(result.callsWithoutFault, 10);
        for (const auto& failure : result.failures)
            ADD_FAILURE() << failure;
    }
    SetUiServices(nullptr);
}

} // namespace
} // namespace ct380
