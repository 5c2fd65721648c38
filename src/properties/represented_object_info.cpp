#include "properties/represented_object_info.h"

#include "host/object_types.h"
#include "kit/tab_strip.h"
#include "properties/frm_properties.h"
#include "properties/primitive_geometry_display.h"
#include "properties/primitive_geometry_editing.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "runtime/error_reporting.h"
#include "runtime/host_references.h"

namespace ct380 {
namespace {

constexpr std::int32_t kFormatTabIndex = 2;

// Drawing primitives show and write their own geometry: every object of a diagram that is not
// linked, and the annotation items of one that is.
bool ShownAsPrimitive()
{
    const auto& shared = Shared();
    if (!shared.LinkedDiagram)
        return true;
    const std::int32_t kind = shared.RepresentedObject->Kind();
    return kind == object_kind::AnnotationItem || kind == object_kind::AnnotationItemAlternate;
}

} // namespace

void DisplayProperInfoFrame(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("DisplayProperInfoFrame"), [&] {
        form.DisableTabStops();
        if (ShownAsPrimitive())
            DisplayProperOstraInfoFrame(form);
        // Not built yet: the pages of equipment, connectors, labels, holds and sheet connectors.
    });
}

void SetupObjectDialog(frmProperties& form) noexcept
{
    ReportErrorsPrefixed(QStringLiteral("SetupObjectDialog"), [&] {
        DisplayProperInfoFrame(form);
        if (form.State().EditObject->Type() != ObjectTypeArrow)
            form.Ctl<TabStrip>(QStringLiteral("tabMain"))
                .Tabs()
                .Add(kFormatTabIndex, QStringLiteral("Format"),
                     LoadResString(res::FormatTabCaption));
        if (ShownAsPrimitive())
            SetupOstraObjectDialog(form);
        // Not built yet: filling the pages of the represented engineering objects.
    });
}

void ApplyInfoSettings(frmProperties& form) noexcept
{
    TraceProcedure(QStringLiteral("ApplyInfoSettings"));
    ReportErrorsPrefixed(QStringLiteral("ApplyInfoSettings"), [&] {
        if (ShownAsPrimitive())
            ApplyOstraInfoSettings(form);
        // Not built yet: writing back the represented engineering objects and the document.
        form.State().InfoChanged = false;
        SetupOstraObjectDialog(form);
        form.Widget().update();
    });
}

// Not built yet: the other-diagram link does nothing.
void ConnectRepresentedObjectHandlers(frmProperties&) {}

} // namespace ct380
